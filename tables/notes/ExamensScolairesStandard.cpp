/*
 * Holds the fixed reference data for the eighteen exam series and, for each pair of subject and
 * series, the subject's place, code, coefficient and flags. Two parallel tables carry it, and they
 * are tied only by position: entry j of the series list names column j of the matrix, so neither
 * can be reordered alone. The series list is handed out as a shared read-only reference. The
 * matrix is written in a compact form that short helpers keep legible, and is expanded cell by
 * cell into a new caller-owned object on each request.
 */
#include "tables/notes/ExamensScolairesStandard.h"

namespace tvl {

namespace {

// 1252 texts: è 0xE8, é 0xE9.
#define TVL_COLLEGE "coll\xE8ge"
// The literal is cut after the escape because a hexadecimal escape takes in as many hex digits as
// follow it. The c of "couverte" is one, so an uncut \xE9c would be read as a single value too
// large for a char. Adjacent literals are joined only after escapes are decoded, so the text comes
// out whole.
#define TVL_DECOUVERTE "d\xE9" "couverte professionnelle"
// No cut is needed here: g is not a hexadecimal digit, so the escape ends by itself after E9.
#define TVL_REGIONALE "Langue r\xE9gionale"

// Position is the series' identity: the first entry is E1 and matches the first column of
// kMatrice. The first two strings are not a key, since E1, E2, E3, E11 and E13 share both; only
// the third differs in every entry. Insert, remove or move an entry together with its matrix
// column. An initialiser that is too short still compiles and leaves empty entries at the end.
constexpr std::array<ExamenScolaireStandard, kNombreExamensScolaires> kExamens{{
    {"SC-LV2", TVL_COLLEGE " option LV2", TVL_COLLEGE ", option LV2, option facultative Latin", "Option facultative Latin"},
    {"SC-LV2", TVL_COLLEGE " option LV2", TVL_COLLEGE ", option LV2, option facultative Grec", "Option facultative Grec"},
    {"SC-LV2", TVL_COLLEGE " option LV2", TVL_COLLEGE ", option LV2, option facultative " TVL_REGIONALE,
     "Option facultative " TVL_REGIONALE},
    {"SC DP6", TVL_COLLEGE " option " TVL_DECOUVERTE,
     TVL_COLLEGE ", option " TVL_DECOUVERTE ", option facultative " TVL_REGIONALE, "Option facultative " TVL_REGIONALE},
    {"SC DP6", TVL_COLLEGE " option " TVL_DECOUVERTE, TVL_COLLEGE ", option " TVL_DECOUVERTE ", option facultative LV2",
     "Option facultative LV2"},
    // The trailing blank belongs to the name: the series is known by it.
    {"SP", "professionnelle sans option", "professionnelle LV1 sans option ", "Candidat inscrit en LV1"},
    {"SP", "professionnelle sans option", "professionnelle Sciences Physiques sans option",
     "Candidat inscrit en Sc. Physiques"},
    {"SPA", "professionnelle, option agricole", "professionnelle, option agricole", ""},
    {"ST", "technologique, sans option", "technologique, sans option", ""},
    {"STA", "technologique, option agricole", "technologique, option agricole", ""},
    {"SC-LV2", TVL_COLLEGE " option LV2", TVL_COLLEGE ", option LV2, sans option facultative", "Sans option facultative"},
    {"SC DP6", TVL_COLLEGE " option " TVL_DECOUVERTE, TVL_COLLEGE ", option " TVL_DECOUVERTE ", sans option facultative",
     "Sans option facultative"},
    {"SC-LV2", TVL_COLLEGE " option LV2", TVL_COLLEGE ", option LV2, option facultative " TVL_DECOUVERTE,
     "Option facultative " TVL_DECOUVERTE " 3h"},
    {"SC DP6", TVL_COLLEGE " option " TVL_DECOUVERTE, TVL_COLLEGE ", option " TVL_DECOUVERTE ", option facultative Latin",
     "Option facultative Latin"},
    {"SC DP6", TVL_COLLEGE " option " TVL_DECOUVERTE, TVL_COLLEGE ", option " TVL_DECOUVERTE ", option facultative Grec",
     "Option facultative Grec"},
    {"SP DP6", "professionnelle, option " TVL_DECOUVERTE, "professionnelle LV1 option " TVL_DECOUVERTE,
     "Candidat inscrit en LV1"},
    {"SP DP6", "professionnelle, option " TVL_DECOUVERTE, "professionnelle Sciences Physiques option " TVL_DECOUVERTE,
     "Candidat inscrit en Sc. Physiques"},
    {"ST DP6", "technologique, option " TVL_DECOUVERTE, "technologique, option " TVL_DECOUVERTE, ""},
}};

#undef TVL_COLLEGE
#undef TVL_DECOUVERTE
#undef TVL_REGIONALE

// A declared cell: order, code, coefficient in units, flags F (optional), H (out of total),
// V (validated skill). Order 0: the subject does not count in that series.
struct Cellule {
    // Rank of the subject inside its own series, independent of the row's place in the matrix. In
    // E1, school life is row 26 with rank 11 and so comes before Latin, which is row 11 with rank
    // 12.
    uint8_t Ordre;
    // Meaningful only together with the series: "108" is music in E1 but technology in E6, and
    // "113" stands for whichever optional subject the series has. An empty string marks an absent
    // cell. It must not be null, because the expansion reads its first character without testing
    // the pointer.
    const char* Code;
    // Whole units here, unlike the 256-per-unit coefficients used elsewhere; the conversion is
    // made during expansion.
    uint8_t Coefficient;
    uint8_t Drapeaux;
};
// One bit each, so they can be combined: H | V gives 6, as in the B2I and A2 rows, and the
// expansion tests each bit separately. A further flag would have to take the next free bit, 8.
constexpr uint8_t F_ExamensScolairesStandard = 1, H_ExamensScolairesStandard = 2, V = 4;
// Filler for a subject that the series does not have. It has to be written out even at the end of
// a row: a cell left out of the braces would be zero-initialised with a null Code instead of an
// empty one.
constexpr Cellule _{0, "", 1, 0};
// Ordinary cell, with a coefficient of 1 and no flag unless given: c(7, "108", 3) yields order 7,
// code 108, coefficient 3, flags 0.
constexpr Cellule c(uint8_t ordre, const char* code, uint8_t coefficient = 1, uint8_t drapeaux = 0) {
    return {ordre, code, coefficient, drapeaux};
}
// Flagged cell: the flags are mandatory and the coefficient is fixed at 1. The third argument
// therefore differs from that of c, where it is the coefficient; swapping one helper for the other
// still compiles but turns flags into a coefficient.
constexpr Cellule f(uint8_t ordre, const char* code, uint8_t drapeaux) { return {ordre, code, 1, drapeaux}; }

// Row: subject; column: series E1 to E18.
constexpr Cellule kMatrice[kNombreMatieresExamen][kNombreExamensScolaires] = {
    /* 1 FRANCAIS */ {c(1, "101"), c(1, "101"), c(1, "101"), c(1, "101"), c(1, "101"), c(1, "101"), c(1, "101"), c(1, "101"), c(1, "101"),
                      c(1, "101"), c(1, "101"), c(1, "101"), c(1, "101"), c(1, "101"), c(1, "101"), c(1, "101"), c(1, "101"), c(1, "101")},
    /* 2 MATHEMATIQUES */ {c(2, "102"), c(2, "102"), c(2, "102"), c(2, "102"), c(2, "102"), c(2, "102"), c(2, "102"), c(2, "102"), c(2, "102"),
                           c(2, "102"), c(2, "102"), c(2, "102"), c(2, "102"), c(2, "102"), c(2, "102"), c(2, "102"), c(2, "102"), c(2, "102")},
    /* 3 LV1 */ {c(3, "103"), c(3, "103"), c(3, "103"), c(3, "103"), c(3, "103"), c(3, "103"), _, c(3, "103"), c(3, "103"),
                 c(3, "103"), c(3, "103"), c(3, "103"), c(3, "103"), c(3, "103"), c(3, "103"), c(3, "103"), _, c(3, "103")},
    /* 4 SVT */ {c(4, "104"), c(4, "104"), c(4, "104"), c(4, "104"), c(4, "104"), _, _, _, _,
                 _, c(4, "104"), c(4, "104"), c(4, "104"), c(4, "104"), c(4, "104"), _, _, _},
    /* 5 PHYSIQUE-CHIMIE */ {c(5, "105"), c(5, "105"), c(5, "105"), c(5, "105"), c(5, "105"), _, _, _, _,
                             _, c(5, "105"), c(5, "105"), c(5, "105"), c(5, "105"), c(5, "105"), _, _, _},
    /* 6 EPS */ {c(6, "106"), c(6, "106"), c(6, "106"), c(6, "106"), c(6, "106"), c(5, "106"), c(5, "106"), c(5, "106"), c(6, "106"),
                 c(6, "106"), c(6, "106"), c(6, "106"), c(6, "106"), c(6, "106"), c(6, "106"), c(5, "106"), c(5, "106"), c(6, "106")},
    /* 7 ARTS PLASTIQUES */ {c(7, "107"), c(7, "107"), c(7, "107"), c(7, "107"), c(7, "107"), _, _, _, _,
                             _, c(7, "107"), c(7, "107"), c(7, "107"), c(7, "107"), c(7, "107"), _, _, _},
    /* 8 EDUCATION MUSICALE */ {c(8, "108"), c(8, "108"), c(8, "108"), c(8, "108"), c(8, "108"), _, _, _, _,
                                _, c(8, "108"), c(8, "108"), c(8, "108"), c(8, "108"), c(8, "108"), _, _, _},
    /* 9 TECHNOLOGIE */ {c(9, "109"), c(9, "109"), c(9, "109"), c(9, "109"), c(9, "109"), c(7, "108", 3), c(7, "108", 3), c(7, "108"),
                         c(8, "108", 2), _, c(9, "109"), c(9, "109"), c(9, "109"), c(9, "109"), c(9, "109"), c(7, "108", 2),
                         c(7, "108", 2), c(8, "108")},
    /* 10 LV2 */ {c(10, "110"), c(10, "110"), c(10, "110"), f(12, "113", F_ExamensScolairesStandard), f(12, "113", F_ExamensScolairesStandard), _, _, _, _,
                  _, c(10, "110"), _, c(10, "110"), _, _, _, _, _},
    /* 11 LATIN */ {f(12, "113", F_ExamensScolairesStandard), _, _, _, _, _, _, _, _, _, _, _, _, f(12, "113", F_ExamensScolairesStandard), _, _, _, _},
    /* 12 GREC */ {_, f(12, "113", F_ExamensScolairesStandard), _, _, _, _, _, _, _, _, _, _, _, _, f(12, "113", F_ExamensScolairesStandard), _, _, _},
    /* 13 LANGUE REGIONALE */ {_, _, f(12, "113", F_ExamensScolairesStandard), _, _, _, _, _, _, _, _, _, _, _, _, _, _, _},
    /* 14 HISTOIRE-GEOGRAPHIE */ {f(13, "121", H_ExamensScolairesStandard), f(13, "121", H_ExamensScolairesStandard), f(13, "121", H_ExamensScolairesStandard), f(13, "121", H_ExamensScolairesStandard), f(13, "121", H_ExamensScolairesStandard), _, _, _, _,
                                  _, f(12, "121", H_ExamensScolairesStandard), f(12, "121", H_ExamensScolairesStandard), f(13, "121", H_ExamensScolairesStandard), f(13, "121", H_ExamensScolairesStandard), f(13, "121", H_ExamensScolairesStandard), _, _, _},
    /* 15 EDUCATION CIVIQUE */ {f(14, "122", H_ExamensScolairesStandard), f(14, "122", H_ExamensScolairesStandard), f(14, "122", H_ExamensScolairesStandard), f(14, "122", H_ExamensScolairesStandard), f(14, "122", H_ExamensScolairesStandard), _, _, _, _,
                                _, f(13, "122", H_ExamensScolairesStandard), f(13, "122", H_ExamensScolairesStandard), f(14, "122", H_ExamensScolairesStandard), f(14, "122", H_ExamensScolairesStandard), f(14, "122", H_ExamensScolairesStandard), _, _, _},
    /* 16 SCIENCES PHYSIQUES */ {_, _, _, _, _, _, c(3, "104"), c(9, "110"), c(4, "104"), c(4, "104"), _, _, _, _, _, _, c(3, "104"),
                                 c(4, "104")},
    /* 17 VIE SOCIALE ET PROFESSIONNELLE */ {_, _, _, _, _, c(4, "105"), c(4, "105"), _, _, _, _, _, _, _, _, c(4, "105"), c(4, "105"), _},
    /* 18 EDUCATION ARTISTIQUE */ {_, _, _, _, _, c(6, "107"), c(6, "107"), _, c(7, "107"), _, _, _, _, _, _, c(6, "107"), c(6, "107"),
                                   c(7, "107")},
    /* 19 HIST-GEO-ED.CIVIQUE */ {_, _, _, _, _, f(9, "121", H_ExamensScolairesStandard), f(9, "121", H_ExamensScolairesStandard), f(11, "121", H_ExamensScolairesStandard), f(10, "121", H_ExamensScolairesStandard), f(11, "121", H_ExamensScolairesStandard), _,
                                  _, _, _, _, f(10, "121", H_ExamensScolairesStandard), f(10, "121", H_ExamensScolairesStandard), f(11, "121", H_ExamensScolairesStandard)},
    /* 20 ECONOMIE FAMILIALE ET SOCIALE */ {_, _, _, _, _, _, _, c(4, "105"), c(5, "105"), c(5, "105"), _, _, _, _, _, _, _, c(5, "105")},
    /* 21 EDUCATION SOCIO-CULTURELLE */ {_, _, _, _, _, _, _, c(6, "107"), _, c(7, "107"), _, _, _, _, _, _, _, _},
    /* 22 SCIENCES BIOLOGIQUES */ {_, _, _, _, _, _, _, c(8, "109"), _, c(8, "108"), _, _, _, _, _, _, _, _},
    /* 23 SECT.TECHN.AGRIC.TERT. */ {_, _, _, _, _, _, _, _, _, c(9, "109"), _, _, _, _, _, _, _, _},
    /* 24 DECOUV. PROFESSION. 6H */ {_, _, _, c(10, "110", 2), c(10, "110", 2), _, _, _, _, _, _, c(10, "110", 2), _, c(10, "110", 2),
                                     c(10, "110", 2), c(8, "111", 3), c(8, "111", 3), c(9, "110", 2)},
    /* 25 DECOUV. PROFESSION. 3H */ {_, _, _, _, _, _, _, _, _, _, _, _, f(12, "113", F_ExamensScolairesStandard), _, _, _, _, _},
    /* 26 VIE SCOLAIRE */ {c(11, "112"), c(11, "112"), c(11, "112"), c(11, "112"), c(11, "112"), c(8, "112"), c(8, "112"), c(10, "112"),
                          c(9, "112"), c(10, "112"), c(11, "112"), c(11, "112"), c(11, "112"), c(11, "112"), c(11, "112"), c(9, "112"),
                          c(9, "112"), c(10, "112")},
    /* 27 B2I */ {f(15, "114", H_ExamensScolairesStandard | V), f(15, "114", H_ExamensScolairesStandard | V), f(15, "114", H_ExamensScolairesStandard | V), f(15, "114", H_ExamensScolairesStandard | V), f(15, "114", H_ExamensScolairesStandard | V),
                 f(10, "114", H_ExamensScolairesStandard | V), f(10, "114", H_ExamensScolairesStandard | V), f(11, "114", H_ExamensScolairesStandard | V), f(11, "114", H_ExamensScolairesStandard | V), f(12, "114", H_ExamensScolairesStandard | V),
                 f(14, "114", H_ExamensScolairesStandard | V), f(14, "114", H_ExamensScolairesStandard | V), f(15, "114", H_ExamensScolairesStandard | V), f(15, "114", H_ExamensScolairesStandard | V), f(15, "114", H_ExamensScolairesStandard | V),
                 f(11, "114", H_ExamensScolairesStandard | V), f(11, "114", H_ExamensScolairesStandard | V), f(12, "114", H_ExamensScolairesStandard | V)},
    /* 28 NIVEAU A2 */ {f(16, "115", H_ExamensScolairesStandard | V), f(16, "115", H_ExamensScolairesStandard | V), f(16, "115", H_ExamensScolairesStandard | V), f(16, "115", H_ExamensScolairesStandard | V), f(16, "115", H_ExamensScolairesStandard | V),
                       f(11, "115", H_ExamensScolairesStandard | V), f(11, "115", H_ExamensScolairesStandard | V), f(12, "115", H_ExamensScolairesStandard | V), f(12, "115", H_ExamensScolairesStandard | V), f(13, "115", H_ExamensScolairesStandard | V),
                       f(15, "115", H_ExamensScolairesStandard | V), f(15, "115", H_ExamensScolairesStandard | V), f(16, "115", H_ExamensScolairesStandard | V), f(16, "115", H_ExamensScolairesStandard | V), f(16, "115", H_ExamensScolairesStandard | V),
                       f(12, "115", H_ExamensScolairesStandard | V), f(12, "115", H_ExamensScolairesStandard | V), f(13, "115", H_ExamensScolairesStandard | V)},
};

} // namespace

// The table is a compile-time constant, so the reference stays valid for the whole run and can be
// used even while other static objects are being initialised. An index into it is also the second
// index of the matrix built below.
const std::array<ExamenScolaireStandard, kNombreExamensScolaires>& ExamensScolairesStandard() { return kExamens; }

// Expands kMatrice into a matrix indexed by subject, then series, both from 0: Latin in E1 is
// m[10][0]. Each call builds a separate object returned by value, so a caller can alter its own
// without touching the reference data or another caller's copy.
MatriceExamenMatiere InitialiserMatriceExamenMatiere() {
    // default-initialised, each cell set below: clang 14 crashes evaluating "m{}" of this matrix
    MatriceExamenMatiere m;
    for (int i = 0; i < kNombreMatieresExamen; ++i)
        for (int j = 0; j < kNombreExamensScolaires; ++j) {
            const Cellule& d = kMatrice[i][j];
            CelluleExamenMatiere& cellule = m[size_t(i)][size_t(j)];
            // The reset must come before the test for an absent cell, since that test skips the
            // rest of the body. Otherwise absent cells would keep whatever default initialisation
            // left in them.
            cellule = CelluleExamenMatiere{};
            // Absence is decided by the empty code, not by order 0. The cell then keeps its type's
            // default values, so the coefficient of 1 written in the filler is never copied.
            if (d.Code[0] == 0) continue;
            cellule.Ordre = d.Ordre;
            cellule.Code = d.Code;
            // Units become 256ths, the scale on which 256 means 1: a coefficient of 3 gives 768.
            // The 8-bit value is promoted to int before the shift, so no bits are lost at that
            // step.
            cellule.Coefficient = TNote(d.Coefficient << 8);
            cellule.Facultative = (d.Drapeaux & F_ExamensScolairesStandard) != 0;
            // Independent of the validated-skill flag: history-geography carries H alone, whereas
            // B2I, with flags 6, sets both this and the next field and leaves Facultative false.
            cellule.HorsTotal = (d.Drapeaux & H_ExamensScolairesStandard) != 0;
            cellule.CompetenceValidee = (d.Drapeaux & V) != 0;
        }
    return m;
}

} // namespace tvl
