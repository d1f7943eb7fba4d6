// The school exams and their subjects: the standard content (each subject, series and matrix cell
// against the published tables, held here as their own data), the default creation run twice, the
// conversions of old bases by version, the disk records and what a load does with bad input.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "recordstore/FichierBasePourDonnees.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "recordstore/CoquillePourDonnees.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/ChargementTables.h"
#include "tables/EssaiTables.h"
#include "tables/notes/ExamensScolairesStandard.h"
#include "tables/OctetsHex.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"

using namespace tvl;

namespace {

using essai::Disque;

// The published tables, cell for cell: order/code, /c and the coefficient when it is not 1, then
// F (optional), H (out of total), V (validated skill); "-" for a subject that does not count.
const char* const kExaMatrice[28][18] = {
    /*  1 */ {"1/101", "1/101", "1/101", "1/101", "1/101", "1/101", "1/101", "1/101", "1/101", "1/101", "1/101", "1/101", "1/101", "1/101", "1/101", "1/101", "1/101", "1/101"},
    /*  2 */ {"2/102", "2/102", "2/102", "2/102", "2/102", "2/102", "2/102", "2/102", "2/102", "2/102", "2/102", "2/102", "2/102", "2/102", "2/102", "2/102", "2/102", "2/102"},
    /*  3 */ {"3/103", "3/103", "3/103", "3/103", "3/103", "3/103", "-", "3/103", "3/103", "3/103", "3/103", "3/103", "3/103", "3/103", "3/103", "3/103", "-", "3/103"},
    /*  4 */ {"4/104", "4/104", "4/104", "4/104", "4/104", "-", "-", "-", "-", "-", "4/104", "4/104", "4/104", "4/104", "4/104", "-", "-", "-"},
    /*  5 */ {"5/105", "5/105", "5/105", "5/105", "5/105", "-", "-", "-", "-", "-", "5/105", "5/105", "5/105", "5/105", "5/105", "-", "-", "-"},
    /*  6 */ {"6/106", "6/106", "6/106", "6/106", "6/106", "5/106", "5/106", "5/106", "6/106", "6/106", "6/106", "6/106", "6/106", "6/106", "6/106", "5/106", "5/106", "6/106"},
    /*  7 */ {"7/107", "7/107", "7/107", "7/107", "7/107", "-", "-", "-", "-", "-", "7/107", "7/107", "7/107", "7/107", "7/107", "-", "-", "-"},
    /*  8 */ {"8/108", "8/108", "8/108", "8/108", "8/108", "-", "-", "-", "-", "-", "8/108", "8/108", "8/108", "8/108", "8/108", "-", "-", "-"},
    /*  9 */ {"9/109", "9/109", "9/109", "9/109", "9/109", "7/108/c3", "7/108/c3", "7/108", "8/108/c2", "-", "9/109", "9/109", "9/109", "9/109", "9/109", "7/108/c2", "7/108/c2", "8/108"},
    /* 10 */ {"10/110", "10/110", "10/110", "12/113 F", "12/113 F", "-", "-", "-", "-", "-", "10/110", "-", "10/110", "-", "-", "-", "-", "-"},
    /* 11 */ {"12/113 F", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "12/113 F", "-", "-", "-", "-"},
    /* 12 */ {"-", "12/113 F", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "12/113 F", "-", "-", "-"},
    /* 13 */ {"-", "-", "12/113 F", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"},
    /* 14 */ {"13/121 H", "13/121 H", "13/121 H", "13/121 H", "13/121 H", "-", "-", "-", "-", "-", "12/121 H", "12/121 H", "13/121 H", "13/121 H", "13/121 H", "-", "-", "-"},
    /* 15 */ {"14/122 H", "14/122 H", "14/122 H", "14/122 H", "14/122 H", "-", "-", "-", "-", "-", "13/122 H", "13/122 H", "14/122 H", "14/122 H", "14/122 H", "-", "-", "-"},
    /* 16 */ {"-", "-", "-", "-", "-", "-", "3/104", "9/110", "4/104", "4/104", "-", "-", "-", "-", "-", "-", "3/104", "4/104"},
    /* 17 */ {"-", "-", "-", "-", "-", "4/105", "4/105", "-", "-", "-", "-", "-", "-", "-", "-", "4/105", "4/105", "-"},
    /* 18 */ {"-", "-", "-", "-", "-", "6/107", "6/107", "-", "7/107", "-", "-", "-", "-", "-", "-", "6/107", "6/107", "7/107"},
    /* 19 */ {"-", "-", "-", "-", "-", "9/121 H", "9/121 H", "11/121 H", "10/121 H", "11/121 H", "-", "-", "-", "-", "-", "10/121 H", "10/121 H", "11/121 H"},
    /* 20 */ {"-", "-", "-", "-", "-", "-", "-", "4/105", "5/105", "5/105", "-", "-", "-", "-", "-", "-", "-", "5/105"},
    /* 21 */ {"-", "-", "-", "-", "-", "-", "-", "6/107", "-", "7/107", "-", "-", "-", "-", "-", "-", "-", "-"},
    /* 22 */ {"-", "-", "-", "-", "-", "-", "-", "8/109", "-", "8/108", "-", "-", "-", "-", "-", "-", "-", "-"},
    /* 23 */ {"-", "-", "-", "-", "-", "-", "-", "-", "-", "9/109", "-", "-", "-", "-", "-", "-", "-", "-"},
    /* 24 */ {"-", "-", "-", "10/110/c2", "10/110/c2", "-", "-", "-", "-", "-", "-", "10/110/c2", "-", "10/110/c2", "10/110/c2", "8/111/c3", "8/111/c3", "9/110/c2"},
    /* 25 */ {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "12/113 F", "-", "-", "-", "-", "-"},
    /* 26 */ {"11/112", "11/112", "11/112", "11/112", "11/112", "8/112", "8/112", "10/112", "9/112", "10/112", "11/112", "11/112", "11/112", "11/112", "11/112", "9/112", "9/112", "10/112"},
    /* 27 */ {"15/114 H V", "15/114 H V", "15/114 H V", "15/114 H V", "15/114 H V", "10/114 H V", "10/114 H V", "11/114 H V", "11/114 H V", "12/114 H V", "14/114 H V", "14/114 H V", "15/114 H V", "15/114 H V", "15/114 H V", "11/114 H V", "11/114 H V", "12/114 H V"},
    /* 28 */ {"16/115 H V", "16/115 H V", "16/115 H V", "16/115 H V", "16/115 H V", "11/115 H V", "11/115 H V", "12/115 H V", "12/115 H V", "13/115 H V", "15/115 H V", "15/115 H V", "16/115 H V", "16/115 H V", "16/115 H V", "12/115 H V", "12/115 H V", "13/115 H V"},
};

// A row of the subject list. Nom is the key by which Matiere finds the reference subject. Libelle
// cannot serve for that, because LATIN, GREC, LANGUE REGIONALE and DECOUV. PROFESSION. 3H share
// the label "OPTION FACULTATIVE".
struct ExaMatiere {
    const char* Nom;
    const char* Libelle;
};
// The position gives the row number of kExaMatrice: entry 0 is row 1 and entry 23, DECOUV.
// PROFESSION. 6H, is row 24. Both arrays must be changed together, or the cells get compared with
// the wrong subject.
const ExaMatiere kExaMatieres[28] = {
    {"FRANCAIS", "FRANCAIS"},
    {"MATHEMATIQUES", "MATHEMATIQUES"},
    {"LV1", "PREMIERE LANGUE VIVANTE"},
    {"SVT", "SCIENCES DE LA VIE ET DE LA TERRE"},
    {"PHYSIQUE-CHIMIE", "PHYSIQUE-CHIMIE"},
    {"EPS", "EDUCATION PHYSIQUE ET SPORTIVE"},
    {"ARTS PLASTIQUES", "ARTS PLASTIQUES"},
    {"EDUCATION MUSICALE", "EDUCATION MUSICALE"},
    {"TECHNOLOGIE", "TECHNOLOGIE"},
    {"LV2", "DEUXIEME LANGUE VIVANTE"},
    {"LATIN", "OPTION FACULTATIVE"},
    {"GREC", "OPTION FACULTATIVE"},
    {"LANGUE REGIONALE", "OPTION FACULTATIVE"},
    {"HISTOIRE-GEOGRAPHIE", "HISTOIRE-GEOGRAPHIE"},
    {"EDUCATION CIVIQUE", "EDUCATION CIVIQUE"},
    {"SCIENCES PHYSIQUES", "SCIENCES PHYSIQUES"},
    {"VIE SOCIALE ET PROFESSIONNELLE", "VIE SOCIALE ET PROFESSIONNELLE"},
    {"EDUCATION ARTISTIQUE", "EDUCATION ARTISTIQUE"},
    {"HIST-GEO-ED.CIVIQUE", "HISTOIRE GEOGRAPHIE - EDUCATION CIVIQUE"},
    {"ECONOMIE FAMILIALE ET SOCIALE", "ECONOMIE FAMILIALE ET SOCIALE"},
    {"EDUCATION SOCIO-CULTURELLE", "EDUCATION SOCIO-CULTURELLE"},
    {"SCIENCES BIOLOGIQUES", "SCIENCES BIOLOGIQUES"},
    {"SECT.TECHN.AGRIC.TERT.", "SECTEURS TECHNIQUES, AGRICOLES, ACTIV. TERTIAIRES"},
    {"DECOUV. PROFESSION. 6H", "DECOUVERTE PROFESSIONNELLE 6H"},
    {"DECOUV. PROFESSION. 3H", "OPTION FACULTATIVE"},
    {"VIE SCOLAIRE", "VIE SCOLAIRE"},
    {"B2I", "B2I"},
    {"NIVEAU A2 EN LANGUE ETRANGERE", "NIVEAU A2 EN LANGUE"},
};

// A column of the matrix. Nom alone does not identify a series: SC-LV2 stands in five entries and
// SC DP6 in five others. The pair Nom and NomLong does, so lookups and duplicate checks use both.
struct ExaSerie {
    const char* Nom;
    const char* Serie;
    const char* NomLong;
    const char* Option;
};
// Entry 0 is series E1 and entry 17 is E18. Accented letters are single bytes written as hex
// escapes. A hex escape takes as many hex digits as follow it, so the literal must be closed after
// \xE9 when the next letter is c, as in "d\xE9" "couverte"; in "r\xE9gionale" the g ends the
// escape by itself.
const ExaSerie kExaSeries[18] = {
    {"SC-LV2", "coll\xE8ge option LV2", "coll\xE8ge, option LV2, option facultative Latin", "Option facultative Latin"},
    {"SC-LV2", "coll\xE8ge option LV2", "coll\xE8ge, option LV2, option facultative Grec", "Option facultative Grec"},
    {"SC-LV2", "coll\xE8ge option LV2", "coll\xE8ge, option LV2, option facultative Langue r\xE9gionale", "Option facultative Langue r\xE9gionale"},
    {"SC DP6", "coll\xE8ge option d\xE9" "couverte professionnelle", "coll\xE8ge, option d\xE9" "couverte professionnelle, option facultative Langue r\xE9gionale", "Option facultative Langue r\xE9gionale"},
    {"SC DP6", "coll\xE8ge option d\xE9" "couverte professionnelle", "coll\xE8ge, option d\xE9" "couverte professionnelle, option facultative LV2", "Option facultative LV2"},
    {"SP", "professionnelle sans option", "professionnelle LV1 sans option ", "Candidat inscrit en LV1"},
    {"SP", "professionnelle sans option", "professionnelle Sciences Physiques sans option", "Candidat inscrit en Sc. Physiques"},
    {"SPA", "professionnelle, option agricole", "professionnelle, option agricole", ""},
    {"ST", "technologique, sans option", "technologique, sans option", ""},
    {"STA", "technologique, option agricole", "technologique, option agricole", ""},
    {"SC-LV2", "coll\xE8ge option LV2", "coll\xE8ge, option LV2, sans option facultative", "Sans option facultative"},
    {"SC DP6", "coll\xE8ge option d\xE9" "couverte professionnelle", "coll\xE8ge, option d\xE9" "couverte professionnelle, sans option facultative", "Sans option facultative"},
    {"SC-LV2", "coll\xE8ge option LV2", "coll\xE8ge, option LV2, option facultative d\xE9" "couverte professionnelle", "Option facultative d\xE9" "couverte professionnelle 3h"},
    {"SC DP6", "coll\xE8ge option d\xE9" "couverte professionnelle", "coll\xE8ge, option d\xE9" "couverte professionnelle, option facultative Latin", "Option facultative Latin"},
    {"SC DP6", "coll\xE8ge option d\xE9" "couverte professionnelle", "coll\xE8ge, option d\xE9" "couverte professionnelle, option facultative Grec", "Option facultative Grec"},
    {"SP DP6", "professionnelle, option d\xE9" "couverte professionnelle", "professionnelle LV1 option d\xE9" "couverte professionnelle", "Candidat inscrit en LV1"},
    {"SP DP6", "professionnelle, option d\xE9" "couverte professionnelle", "professionnelle Sciences Physiques option d\xE9" "couverte professionnelle", "Candidat inscrit en Sc. Physiques"},
    {"ST DP6", "technologique, option d\xE9" "couverte professionnelle", "technologique, option d\xE9" "couverte professionnelle", ""},
};

// The published cell read into the program's form.
CelluleExamenMatiere ExaLireCellule(const std::string& texte) {
    // Starts from the default cell, so whatever the text does not mention (coefficient, flags)
    // keeps the program's own default. "7/108/c3" gives order 7, code "108" and coefficient 768.
    CelluleExamenMatiere c;
    // An empty cell is the untouched default, so the matrix comparison also checks that the
    // program leaves its unused cells at their defaults.
    if (texte == "-") return c;
    std::istringstream mots(texte);
    std::string premier, drapeau;
    mots >> premier;
    // With "7/108/c3", a is 1 and b is 5. With "10/114" there is no second slash, so b is npos and
    // the code runs to the end of the word.
    const size_t a = premier.find('/'), b = premier.find('/', a + 1);
    c.Ordre = uint32_t(std::stoul(premier.substr(0, a)));
    c.Code = premier.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    // b + 2 skips the "/c". Coefficients are fixed point with 8 fractional bits, so "c3" becomes 3
    // << 8 = 768 and the usual coefficient 1 is 256.
    if (b != std::string::npos) c.Coefficient = TNote(std::stoul(premier.substr(b + 2)) << 8);
    while (mots >> drapeau) {
        // The flags may come in whatever order, since each word is tested against the three
        // letters; another word would set nothing.
        c.Facultative |= drapeau == "F";
        c.HorsTotal |= drapeau == "H";
        c.CompetenceValidee |= drapeau == "V";
    }
    return c;
}

// Counts the cells that must become relations. sansLigne is a row number from 1 to 28 whose cells
// are left out; the default 0 matches no row. The full matrix gives 255, and without row 10, which
// has 7 filled cells, 248.
size_t ExaCellulesRemplies(int sansLigne = 0) {
    size_t n = 0;
    for (int i = 0; i < 28; ++i) {
        // The condition is a bool added as 0 or 1. The cell goes through std::string because
        // comparing the char pointers would compare addresses, not texts.
        for (int j = 0; j < 18; ++j) n += i + 1 != sansLigne && std::string(kExaMatrice[i][j]) != "-";
    }
    return n;
}

// Gives each test freshly defined tables and the helpers that address the published data by row
// and series numbers counted from 1. The helpers look records up by name and move the tables'
// cursors as they do so. Several tests rely on this to choose the current record, so the order of
// helper calls matters.
class ExamensScolaires : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        // The relation table is defined last, as its records point to an exam and a subject of the
        // two others.
        UniteMetaMatieres().DefinirTable();
        ExamensScolairesDefinirTable();
        RelationsExamenMetaMatiereDefinirTable();
        VersionFichierLu = {9, 0, 1, 6};
        ConversionEnCours = false;
        ModeTransfert = false;
    }
    void TearDown() override {
        // The globals outlive the fixture, so they are put back here even when a failed ASSERT
        // left a test halfway, for instance with ModeTransfert still true.
        VersionFichierLu = {9, 0, 1, 6};
        ConversionEnCours = false;
        ModeTransfert = false;
        essai::RendreBase();
    }
    // The reference subjects of the standard subjects, but the one named `sauf`.
    static void CreerMetaMatieres(const std::string& sauf = "") {
        for (const ExaMatiere& m : kExaMatieres) {
            if (m.Nom != sauf) {
                // An ASSERT in a helper returns from the helper and not from the test that called
                // it. The subject name is in the message because the loop would otherwise not say
                // which creation failed.
                ASSERT_TRUE(MetaMatieresCreer(m.Nom, m.Libelle, 1)) << m.Nom;
            }
        }
    }
    // Finds series e (1 to 18) by name and long name, returns its record number or 0, and leaves
    // it as the current exam. Calls such as Serie(12) are therefore also used to place the cursor.
    static uint32_t Serie(int e) { return ExamenScolaireParNomEtNomLong(kExaSeries[e - 1].Nom, kExaSeries[e - 1].NomLong); }
    // Record number of the subject of row i (1 to 28), or 0 when the base lacks it. A successful
    // search leaves the subject current.
    static uint32_t Matiere(int i) {
        return MetaMatieresTrouverParNom(kExaMatieres[i - 1].Nom) ? NumeroCourant(UniteMetaMatieres()) : 0;
    }
    // The relation of subject row i and series e, as a published cell ("-" when none).
    static std::string Cellule(int i, int e) {
        // Both numbers are searched again for each cell, so after a call the current exam and
        // subject are those of the cell. The relation found stays current too, which lets a caller
        // read its Ident straight afterwards.
        const uint32_t examen = Serie(e), matiere = Matiere(i);
        if (!RelationExamenMetaMatiereTrouver(examen, matiere)) return "-";
        const RelationExamenMetaMatiere& r = RelationExamenMetaMatiereCourante();
        std::string t = std::to_string(r.Ordre) + "/" + r.Code.Texte();
        // A coefficient of 256 is 1.00 and is not written, as in the published cells. The shift
        // keeps the whole part: 768 gives "/c3", while 384 (1.50) would read "/c1", so fractions
        // must be checked on the field itself.
        if (r.Coefficient != 256) t += "/c" + std::to_string(r.Coefficient >> 8);
        // F is written before H, and there is no V: a text to compare with this one must follow
        // the same order and carry validated skills as "F H".
        if (r.Facultative) t += " F";
        if (r.HorsTotal) t += " H";
        return t;
    }
};

// Checks the program's constant tables without creating a record, so a failure here points at the
// data and a failure in the creation tests at the code that uses it.
TEST_F(ExamensScolaires, TablesStandardConformesCelluleParCellule) {
    for (int i = 0; i < 28; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(std::string(MatieresExamenStandard()[size_t(i)].Nom), kExaMatieres[i].Nom);
        EXPECT_EQ(std::string(MatieresExamenStandard()[size_t(i)].LibelleLong), kExaMatieres[i].Libelle);
    }
    for (int e = 0; e < 18; ++e) {
        SCOPED_TRACE(e + 1);
        const ExamenScolaireStandard& s = ExamensScolairesStandard()[size_t(e)];
        EXPECT_EQ(std::string(s.Nom), kExaSeries[e].Nom);
        EXPECT_EQ(std::string(s.Serie), kExaSeries[e].Serie);
        EXPECT_EQ(std::string(s.NomLong), kExaSeries[e].NomLong);
        EXPECT_EQ(std::string(s.LibelleOption), kExaSeries[e].Option);
    }
    // Checked apart from the loop because the blank is part of the key: trimming it in both tables
    // would keep the loop green while changing which exam the name designates.
    EXPECT_EQ(std::string(ExamensScolairesStandard()[5].NomLong), "professionnelle LV1 sans option ") << "the trailing blank";
    const MatriceExamenMatiere m = InitialiserMatriceExamenMatiere();
    for (int i = 0; i < 28; ++i)
        for (int j = 0; j < 18; ++j) {
            SCOPED_TRACE("row " + std::to_string(i + 1) + ", E" + std::to_string(j + 1) + ": " + kExaMatrice[i][j]);
            // The six fields are compared one by one so that a failure names the field, with the
            // row, the series and the published text coming from the trace.
            const CelluleExamenMatiere attendue = ExaLireCellule(kExaMatrice[i][j]);
            const CelluleExamenMatiere& c = m[size_t(i)][size_t(j)];
            EXPECT_EQ(c.Ordre, attendue.Ordre);
            EXPECT_EQ(c.Code, attendue.Code);
            EXPECT_EQ(c.Coefficient, attendue.Coefficient);
            EXPECT_EQ(c.Facultative, attendue.Facultative);
            EXPECT_EQ(c.HorsTotal, attendue.HorsTotal);
            EXPECT_EQ(c.CompetenceValidee, attendue.CompetenceValidee);
        }
    // The search by subject name ignores case, and an unknown name gives an empty text.
    EXPECT_EQ(LibelleLongMatiereExamen("hist-geo-ed.civique"), "HISTOIRE GEOGRAPHIE - EDUCATION CIVIQUE");
    EXPECT_EQ(LibelleLongMatiereExamen("Inconnue"), "");
}

// The default exams and relations made twice: the second run creates nothing, journals nothing and
// leaves the ident counters where they were; every published cell becomes its relation.
TEST_F(ExamensScolaires, CreationDeuxFoisNeCreeRien) {
    // The subjects must exist first: the default relations are made for subjects found in the
    // base, and a subject not found gives none, as BaseSansLV2 shows.
    CreerMetaMatieres();
    essai::Journal journal;
    CreerExamensScolairesParDefaut();
    // A wrong number of exams would make the relation checks fail in their hundreds, so the test
    // stops here instead.
    ASSERT_EQ(ExamensScolairesCompter(), 18u);
    EXPECT_EQ(UniteExamensScolaires().Compteur(), 18u);
    CreerRelationsExamenMetaMatiereParDefaut();
    ASSERT_EQ(RelationsExamenMetaMatiereCompter(), ExaCellulesRemplies());
    const uint32_t relations = UniteRelationsExamenMetaMatiere().Compteur();
    const std::string premier = journal.Texte();
    CreerExamensScolairesParDefaut();
    CreerRelationsExamenMetaMatiereParDefaut();
    EXPECT_EQ(ExamensScolairesCompter(), 18u);
    EXPECT_EQ(UniteExamensScolaires().Compteur(), 18u);
    EXPECT_EQ(RelationsExamenMetaMatiereCompter(), ExaCellulesRemplies());
    EXPECT_EQ(UniteRelationsExamenMetaMatiere().Compteur(), relations);
    // The journal is read as one growing text. Cutting it at the length it had after the first run
    // leaves what the second run wrote, and the letters S and M are looked for in that part alone.
    const std::string second = journal.Texte().substr(premier.size());
    EXPECT_EQ(second.find('S'), std::string::npos) << second;
    EXPECT_EQ(second.find('M'), std::string::npos) << second;
    // Each cell as published; the validated skills are stored as optional.
    for (int i = 1; i <= 28; ++i)
        for (int e = 1; e <= 18; ++e) {
            std::string attendue = kExaMatrice[i - 1][e - 1];
            // "15/114 H V" is cut before " H" to give "15/114" and becomes "15/114 F H". This
            // works because the cells with V, rows 27 and 28, carry H as well.
            if (attendue.find(" V") != std::string::npos) attendue = attendue.substr(0, attendue.find(" H")) + " F H";
            EXPECT_EQ(Cellule(i, e), attendue) << "row " << i << ", E" << e;
        }
    // E7 and E17 without LV1; E4 with LV2 as the optional subject of code 113.
    EXPECT_EQ(Cellule(3, 7), "-");
    EXPECT_EQ(Cellule(3, 17), "-");
    // Row 10 changes role with the series: LV2 is an ordinary subject, "10/110", in E1, but in E4
    // its cell is the optional one of order 12.
    EXPECT_EQ(Cellule(10, 4), "12/113 F");
}

// With one reference subject absent, its row is passed over and the rest is made as usual. Row 10
// has 7 filled cells, so 248 relations are expected instead of 255.
TEST_F(ExamensScolaires, BaseSansLV2) {
    CreerMetaMatieres("LV2");
    CreerExamensScolairesParDefaut();
    CreerRelationsExamenMetaMatiereParDefaut();
    EXPECT_EQ(RelationsExamenMetaMatiereCompter(), ExaCellulesRemplies(10));
    // The optional subject of E1 keeps order 12: the orders come from the matrix and do not close
    // up when a subject is absent.
    EXPECT_EQ(Cellule(11, 1), "12/113 F");
}

// A duplicate name and long name is refused with the counter given back; the trailing blank makes
// another exam; the texts are cut to their widths.
TEST_F(ExamensScolaires, DoublonsEtBlancFinal) {
    CreerExamensScolairesParDefaut();
    essai::Journal journal;
    // The series text differs ("autre") and the creation is refused all the same, because the key
    // is the pair of name and long name.
    EXPECT_FALSE(CreerExamenScolaire("SP", "autre", "professionnelle LV1 sans option ", ""));
    EXPECT_FALSE(CreerExamenScolaire("sp", "", "PROFESSIONNELLE LV1 SANS OPTION ", "")) << "case ignored by the index";
    // A refused creation must not use up an ident: after two refusals the counter still stands at
    // 18.
    EXPECT_EQ(UniteExamensScolaires().Compteur(), 18u);
    EXPECT_EQ(journal.Texte().find('S'), std::string::npos);
    // Without the final blank the long name is another key, so this creation succeeds and makes
    // the nineteenth exam.
    ASSERT_TRUE(CreerExamenScolaire("SP", "professionnelle sans option", "professionnelle LV1 sans option", ""));
    EXPECT_EQ(ExamensScolairesCompter(), 19u);
    // Each text is longer than its field, which keeps 20, 50, 80 and 50 characters. The same
    // widths fix the layout of the disk record.
    ASSERT_TRUE(CreerExamenScolaire(std::string(25, 'n'), std::string(60, 's'), std::string(90, 'l'), std::string(60, 'o')));
    EXPECT_EQ(ExamenScolaireCourant().Nom.Texte(), std::string(20, 'n'));
    EXPECT_EQ(ExamenScolaireCourant().Serie.Texte(), std::string(50, 's'));
    EXPECT_EQ(ExamenScolaireCourant().NomLong.Texte(), std::string(80, 'l'));
    EXPECT_EQ(ExamenScolaireCourant().LibelleOption.Texte(), std::string(50, 'o'));
    // A relation twice: the second brings the values, never a second record.
    CreerMetaMatieres();
    // The creation takes the subject before the exam, whereas RelationExamenMetaMatiereTrouver
    // takes the exam first. Both are plain numbers, so the compiler does not notice a swap. The
    // code "1011" is cut to its three characters.
    ASSERT_TRUE(CreerRelationExamenMetaMatiere(Matiere(1), Serie(1), 1, "1011", 256, false, false));
    EXPECT_EQ(RelationExamenMetaMatiereCourante().Code.Texte(), "101");
    const uint32_t compteur = UniteRelationsExamenMetaMatiere().Compteur();
    // The pair already has its relation, so order, coefficient and flags are replaced in place and
    // the counter does not move. The result "2/101/c2 H" also shows that the first flag is the one
    // out of total and the second the optional one.
    ASSERT_TRUE(CreerRelationExamenMetaMatiere(Matiere(1), Serie(1), 2, "101", 512, true, false));
    EXPECT_EQ(RelationsExamenMetaMatiereCompter(), 1u);
    EXPECT_EQ(UniteRelationsExamenMetaMatiere().Compteur(), compteur);
    EXPECT_EQ(Cellule(1, 1), "2/101/c2 H");
    // A missing exam or subject creates nothing.
    EXPECT_FALSE(CreerRelationExamenMetaMatiere(Matiere(1), 999, 1, "101", 256, false, false));
    EXPECT_FALSE(CreerRelationExamenMetaMatiere(999, Serie(1), 1, "101", 256, false, false));
    EXPECT_EQ(RelationsExamenMetaMatiereCompter(), 1u);
    // The refusals for exam 999 and subject 999 leave the ident counter untouched as well.
    EXPECT_EQ(UniteRelationsExamenMetaMatiere().Compteur(), compteur);
}

TEST_F(ExamensScolaires, TextesEtPredicats) {
    CreerMetaMatieres();
    CreerExamensScolairesParDefaut();
    CreerRelationsExamenMetaMatiereParDefaut();
    std::string t;
    // Beyond the check, this makes E12 the current exam, which the text functions below read since
    // they receive no record number.
    ASSERT_NE(Serie(12), 0u);
    // True puts the short series text after the translated word, false the long name.
    ExamenScolaireDonnerLibelleSerie(true, t);
    EXPECT_EQ(t, TraduireCle("TvlExamenScolaireSerie") + " coll\xE8ge option d\xE9" "couverte professionnelle");
    // Without this, the comparisons above would still pass if the key came back untranslated on
    // both sides.
    EXPECT_NE(TraduireCle("TvlExamenScolaireSerie"), "TvlExamenScolaireSerie") << "a French text";
    ExamenScolaireDonnerLibelleSerie(false, t);
    EXPECT_EQ(t, TraduireCle("TvlExamenScolaireSerie") + " " + kExaSeries[11].NomLong);
    ExamenScolaireDonnerLibelleOption(t);
    EXPECT_EQ(t, "Sans option facultative");
    ExamenScolaireDonnerNom(t);
    EXPECT_EQ(t, "SC DP6");
    // Predicates by record number, cursor kept.
    const uint32_t e12 = Serie(12);
    std::string filieres, physiques, dp, grecDp3;
    for (int e = 1; e <= 18; ++e) {
        const uint32_t n = Serie(e);
        // Placing the cursor on E1 after taking n makes the two differ from the second turn on. A
        // predicate that read the current exam instead of its argument would answer for E1, and
        // one that moved the cursor would fail the check at the end of the turn.
        const uint32_t e1 = Serie(1);
        filieres += std::to_string(ExamenScolaireDonnerFiliere(n));
        physiques += ExamenScolaireEstSciencesPhysiques(n) ? "1" : "0";
        dp += ExamenScolaireEstAvecDecouverteProfessionnelle(n) ? "1" : "0";
        grecDp3 += ExamenScolaireEstAvecGrecOuDP3(n) ? "1" : "0";
        EXPECT_EQ(StockageNumeroRecordCourant(UniteExamensScolaires().Table()), e1) << "cursor kept";
    }
    // One digit per series, E1 first: E6, E7, E16 and E17 give 1, E8 to E10 and E18 give 2, and
    // the college series give 0.
    EXPECT_EQ(filieres, "000001122200000112");
    EXPECT_EQ(physiques, "000000100000000010");
    // E13, whose discovery is the optional 3h subject, stays at 0 here; it is counted in the next
    // string, with the two Greek series E2 and E15.
    EXPECT_EQ(dp, "000110000001011111");
    EXPECT_EQ(grecDp3, "010000000000101000");
    // A number without a record must give a plain answer: false for a predicate, kFiliereAutre for
    // the stream. Zero, which Serie returns when it finds nothing, is covered too.
    EXPECT_FALSE(ExamenScolaireEstSciencesPhysiques(e12 + 100));
    EXPECT_FALSE(ExamenScolaireEstSciencesPhysiques(0));
    EXPECT_EQ(ExamenScolaireDonnerFiliere(e12 + 100), kFiliereAutre);
    // The optional flag of a link, and the subjects that may stay without a mark.
    EXPECT_TRUE(RelationExamenMetaMatiereEstFacultative(Matiere(11), Serie(1)));
    EXPECT_FALSE(RelationExamenMetaMatiereEstFacultative(Matiere(1), Serie(1)));
    // Latin has no cell in E2, and a pair without a relation counts as not optional.
    EXPECT_FALSE(RelationExamenMetaMatiereEstFacultative(Matiere(11), Serie(2)));
    struct {
        int Ligne, Serie;
        bool Admet;
    } nonNotes[] = {{6, 1, true}, {7, 1, true}, {8, 1, true}, {9, 6, false}, {6, 6, true}, {18, 6, true},
                    {9, 9, false}, {1, 1, false}, {21, 8, true}, {22, 10, false}};
    for (const auto& c : nonNotes) {
        // The predicate takes no argument and reads the current relation, so the search must come
        // first; the ASSERT keeps it from answering for the previous case.
        ASSERT_TRUE(RelationExamenMetaMatiereTrouver(Serie(c.Serie), Matiere(c.Ligne)));
        EXPECT_EQ(RelationExamenMetaMatiereAdmetNonNote(), c.Admet) << "row " << c.Ligne << ", E" << c.Serie;
    }
}

// An exam's subjects walked by order, the reference subject current in each call, both cursors kept.
TEST_F(ExamensScolaires, ParcoursDesMatieresDUnExamen) {
    CreerMetaMatieres();
    CreerExamensScolairesParDefaut();
    CreerRelationsExamenMetaMatiereParDefaut();
    // Physics and chemistry is not a subject of E6, so the walk has no reason to end on it:
    // finding it current afterwards proves that the cursor was restored.
    const uint32_t matiere = Matiere(5);
    // The walk takes its exam from the cursor, so this call is what selects E6.
    const uint32_t e6 = Serie(6);
    std::string vus;
    ExamenScolaireParcourirMetaMatieres(
        [](void* d) {
            auto& s = *static_cast<std::string*>(d);
            s += std::to_string(RelationExamenMetaMatiereCourante().Ordre) + ":" + MetaMatiereCourante().Nom.Texte() + " ";
            // False asks for the next subject. The subjects come by their order in the exam and
            // not by matrix row: row 17 comes fourth, before EPS of row 6.
            return false;
        },
        &vus);
    EXPECT_EQ(vus, "1:FRANCAIS 2:MATHEMATIQUES 3:LV1 4:VIE SOCIALE ET PROFESSIONNELLE 5:EPS 6:EDUCATION ARTISTIQUE "
                   "7:TECHNOLOGIE 8:VIE SCOLAIRE 9:HIST-GEO-ED.CIVIQUE 10:B2I 11:NIVEAU A2 EN LANGUE ETRANGERE ");
    EXPECT_EQ(StockageNumeroRecordCourant(UniteExamensScolaires().Table()), e6);
    EXPECT_EQ(StockageNumeroRecordCourant(UniteMetaMatieres().Table()), matiere);
    // The first True stops the walk.
    int n = 0;
    // The callback returns true on its third call, and n staying at 3 shows that no further call
    // was made. The walk itself then returns true.
    EXPECT_TRUE(ExamenScolaireParcourirMetaMatieres([](void* d) { return ++*static_cast<int*>(d) == 3; }, &n));
    EXPECT_EQ(n, 3);
}

// The conversions of an old base by its version: (a) the exams rebuilt below 7.0.2.9, (b) the fixes of
// E12, E16 and E17 below 7.0.2.11, the relations rebuilt below 9.0.1.0 or when a conversion is forced.
TEST_F(ExamensScolaires, ConversionsSelonLaVersion) {
    struct Cas {
        VersionFichier Version;
        bool Forcee, Reconstruits, Corriges, Relations;
    } cas[] = {
        {{7, 0, 2, 8}, false, true, true, true},      {{7, 0, 2, 9}, false, false, true, true},
        {{7, 0, 2, 10}, false, false, true, true},    {{7, 0, 2, 11}, false, false, false, true},
        {{8, 0, 0, 0}, false, false, false, true},    {{9, 0, 0, 9}, false, false, false, true},
        {{9, 0, 1, 0}, false, false, false, false},   {{9, 0, 1, 0}, true, false, false, true},
        {{9, 0, 1, 6}, false, false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(TexteVersion(c.Version) + (c.Forcee ? " forced" : ""));
        // SetUp runs once for the whole test, so each case prepares its own base; otherwise it
        // would start from what the previous case had converted.
        essai::PreparerBase();
        UniteMetaMatieres().DefinirTable();
        ExamensScolairesDefinirTable();
        RelationsExamenMetaMatiereDefinirTable();
        // The idents checked below are absolute (1 or 2), so the counting must start again from 0
        // in each case.
        CompteurIdent(2) = CompteurIdent(17) = 0;
        VersionFichierLu = {9, 0, 1, 6};
        CreerMetaMatieres();
        // An exam of no standard series first, so the standard ones do not start at ident 1.
        ASSERT_TRUE(CreerExamenScolaire("XX", "", "hors liste", ""));
        CreerExamensScolairesParDefaut();
        CreerRelationsExamenMetaMatiereParDefaut();
        // What the old versions held: E12's technology at 2.00, the discovery of E16 and E17 in code 110.
        ASSERT_TRUE(CreerRelationExamenMetaMatiere(Matiere(9), Serie(12), 9, "109", 512, false, false));
        ASSERT_TRUE(CreerRelationExamenMetaMatiere(Matiere(24), Serie(16), 8, "110", 768, false, false));
        ASSERT_TRUE(CreerRelationExamenMetaMatiere(Matiere(24), Serie(17), 8, "110", 768, false, false));
        // Order 99 marks a value that the corrections of E12, E16 and E17 do not concern. It
        // survives unless the relations are rebuilt, which gives back "1/101".
        ASSERT_TRUE(CreerRelationExamenMetaMatiere(Matiere(1), Serie(1), 99, "101", 256, false, false));
        ASSERT_TRUE(RelationExamenMetaMatiereTrouver(Serie(1), Matiere(1)));
        const uint32_t identFrancais = RelationExamenMetaMatiereCourante().Ident;
        // Set after the content is made, so that the conversions alone see the old version.
        VersionFichierLu = c.Version;
        ConversionEnCours = c.Forcee;
        ExamensScolairesConvertir();
        EXPECT_EQ(ExamensScolairesCompter(), c.Reconstruits ? 18u : 19u);
        EXPECT_EQ(ExamenScolaireParNomEtNomLong("XX", "hors liste") != 0, !c.Reconstruits);
        // Makes E1 the current exam, whose ident is read on the next line.
        ASSERT_NE(Serie(1), 0u);
        EXPECT_EQ(ExamenScolaireCourant().Ident, c.Reconstruits ? 1u : 2u) << "the counter back to 0";
        // When the exams are rebuilt, their relations are looked at only after the relations' own
        // conversion below.
        if (!c.Reconstruits) {
            EXPECT_EQ(Cellule(9, 12), c.Corriges ? "9/109" : "9/109/c2");
            EXPECT_EQ(Cellule(24, 16), c.Corriges ? "8/111/c3" : "8/110/c3");
            EXPECT_EQ(Cellule(24, 17), c.Corriges ? "8/111/c3" : "8/110/c3");
        }
        // Follows the conversion of the exams, since the rebuilt relations must point to the exams
        // that remain after it.
        RelationsExamenMetaMatiereConvertir();
        if (c.Relations) {
            EXPECT_EQ(RelationsExamenMetaMatiereCompter(), ExaCellulesRemplies());
            EXPECT_EQ(Cellule(1, 1), "1/101");
            EXPECT_EQ(Cellule(24, 16), "8/111/c3");
            EXPECT_NE(RelationExamenMetaMatiereCourante().Ident, identFrancais);
        } else {
            // Cellule leaves the relation it found current, so the ident compared next is that of
            // French in E1: same order 99 and same ident mean an untouched record.
            EXPECT_EQ(Cellule(1, 1), "99/101");
            EXPECT_EQ(RelationExamenMetaMatiereCourante().Ident, identFrancais);
        }
        // Put back before the next turn, whose standard content must be created under the current
        // version and without a forced conversion.
        ConversionEnCours = false;
        VersionFichierLu = {9, 0, 1, 6};
    }
}

// Golden records of both tables, read back into the same records.
TEST_F(ExamensScolaires, OctetsSurDisque) {
    CreerMetaMatieres();
    CreerExamensScolairesParDefaut();
    ASSERT_TRUE(ExamensScolairesTrouverParIdent(6));
    FluxBaseMemoire exa;
    const std::vector<uint32_t> six{6};
    // The list restricts the writing to the idents it holds, here E6 alone.
    UniteExamensScolaires().Enregistrer(exa, &six);
    // The size follows from the widths: 4 bytes of ident, then each text with its length byte, so
    // 4 + 21 + 51 + 81 + 51 = 208. The offsets 4, 25, 76 and 157 are the running sums, and the
    // unused bytes of a text must be zero.
    const std::vector<uint8_t> attendu = Disque(208)
                                             .U32(0, 6)
                                             .Chaine(4, "SP")
                                             .Chaine(25, "professionnelle sans option")
                                             .Chaine(76, "professionnelle LV1 sans option ")
                                             .Chaine(157, "Candidat inscrit en LV1");
    EXPECT_EQ(exa.Octets(), attendu);
    // 0x0180 is 1.50, a coefficient with a fraction, so that both of its bytes are checked on
    // disk.
    ASSERT_TRUE(CreerRelationExamenMetaMatiere(Matiere(27), Serie(6), 10, "114", 0x0180, true, true));
    const uint32_t ident = RelationExamenMetaMatiereCourante().Ident;
    FluxBaseMemoire rem;
    const std::vector<uint32_t> idents{ident};
    UniteRelationsExamenMetaMatiere().Enregistrer(rem, &idents);
    // The record takes 24 bytes: relation ident 1, exam 6, subject 27 (1b), order 10 (0a), the
    // length 3 and "114", the coefficient with its low byte first (80 01), then the two flags.
    // Exam and subject are written as idents, not as the record numbers held in memory.
    EXPECT_EQ(rem.Octets(), essai::Hex("01000000 06000000 1b000000 0a000000 03313134 8001 01 01"));
    // Read back into an empty base of the same exams and subjects.
    RelationsExamenMetaMatiereDefinirTable();
    ExamensScolairesDefinirTable();
    // Writing left the stream at its end, so it must be rewound before it is read.
    exa.Rembobiner();
    // The exam is loaded before the relation, which looks for its exam by ident while loading; in
    // the other order it would find none and keep 0.
    UniteExamensScolaires().Charger(exa, 1);
    ASSERT_TRUE(ExamensScolairesTrouverParIdent(6));
    EXPECT_EQ(ExamenScolaireCourant().NomLong.Texte(), "professionnelle LV1 sans option ");
    rem.Rembobiner();
    UniteRelationsExamenMetaMatiere().Charger(rem, 1);
    ASSERT_TRUE(RelationsExamenMetaMatiereTrouverParIdent(1));
    const RelationExamenMetaMatiere& r = RelationExamenMetaMatiereCourante();
    // In memory the field holds the record number. E6 is now the only exam, so the number must
    // come from the search by ident and not from the 6 in the file.
    EXPECT_EQ(r.Examen, NumeroCourant(UniteExamensScolaires()));
    EXPECT_EQ(r.MetaMatiere, Matiere(27));
    EXPECT_EQ(r.Coefficient, 0x0180);
    EXPECT_EQ(r.Facultative, 1);
    EXPECT_EQ(r.HorsTotal, 1);
}

// Bad input: a table cut short fails with a French message and keeps nothing; a reference not found
// becomes 0; a merge reads and keeps nothing; in a merge's per-table record the idents are mapped.
TEST_F(ExamensScolaires, ChargementsDefectueux) {
    CreerMetaMatieres();
    CreerExamensScolairesParDefaut();
    // Relation 7: exam 6, subject 27, order 10, code "114", coefficient 0x0100 or 1.00, no flag.
    const std::vector<uint8_t> un = essai::Hex("07000000 06000000 1b000000 0a000000 03313134 0001 00 00");
    // Relation 8 points to exam 0x63, that is 99, which the base does not have. Its subject 27
    // exists.
    const std::vector<uint8_t> orphelin = essai::Hex("08000000 63000000 1b000000 01000000 03313031 0001 00 00");
    std::vector<uint8_t> court = un;
    // 24 bytes and then 23, since the last byte of the second record is left off.
    court.insert(court.end(), orphelin.begin(), orphelin.end() - 1);
    for (uint32_t n : {1u, 2u}) {
        // With one record announced the stream holds 10 bytes, less than half a record. With two
        // it holds 47, so the first record is whole and must still be dropped when the second
        // fails.
        FluxBaseMemoire flux(std::vector<uint8_t>(court.begin(), court.begin() + (n == 1 ? 10 : long(court.size()))));
        try {
            // A try block rather than EXPECT_THROW, because the text of the message is checked
            // too.
            UniteRelationsExamenMetaMatiere().Charger(flux, n);
            ADD_FAILURE() << "no error";
        } catch (const EChargementBase& e) {
            EXPECT_EQ(std::string(e.what()), "Table .REM : fichier tronqu\xE9");
        }
        EXPECT_EQ(RelationsExamenMetaMatiereCompter(), 0u) << n << " record(s): nothing kept";
    }
    // One byte less than the 208 of an exam record. The failure must also leave the 18 exams
    // already in the table.
    std::vector<uint8_t> exaCourt(207, 0);
    FluxBaseMemoire fluxExa(exaCourt);
    EXPECT_THROW(UniteExamensScolaires().Charger(fluxExa, 1), EChargementBase);
    EXPECT_EQ(ExamensScolairesCompter(), 18u);
    // Exam ident 99 is in no record: the relation keeps exam 0.
    std::vector<uint8_t> deux = un;
    deux.insert(deux.end(), orphelin.begin(), orphelin.end());
    FluxBaseMemoire flux(deux);
    UniteRelationsExamenMetaMatiere().Charger(flux, 2);
    ASSERT_TRUE(RelationsExamenMetaMatiereTrouverParIdent(8));
    EXPECT_EQ(RelationExamenMetaMatiereCourante().Examen, 0u);
    // The two references are resolved apart: losing the exam does not lose the subject.
    EXPECT_EQ(RelationExamenMetaMatiereCourante().MetaMatiere, Matiere(27));
    // A merge keeps none of the file's exams or relations.
    RelationsExamenMetaMatiereDefinirTable();
    ModeTransfert = true;
    // The same two records that were kept outside a merge are read again, so the merge mode alone
    // explains the empty table.
    flux.Rembobiner();
    UniteRelationsExamenMetaMatiere().Charger(flux, 2);
    // Ident 40 and the name "ZZ" match no exam of the base, so refusing a duplicate cannot be what
    // keeps the count at 18.
    FluxBaseMemoire exa(std::vector<uint8_t>(Disque(208).U32(0, 40).Chaine(4, "ZZ").Chaine(76, "autre")));
    UniteExamensScolaires().Charger(exa, 1);
    EXPECT_EQ(RelationsExamenMetaMatiereCompter(), 0u);
    EXPECT_EQ(ExamensScolairesCompter(), 18u);
    ModeTransfert = false;
    // A merge's record: the file's idents through the correspondence, 0 without one.
    essai::GardeCrochet<FichierBasePourDonnees> fichier{FichierBaseDonnees};
    FichierBaseDonnees.CorrespondanceIdentExiste = [] { return true; };
    FichierBaseDonnees.TraduireIdentImporte = [](const std::string& tag, uint32_t& ident) {
        // The hook rewrites the ident through its reference and returns whether it knew it. The
        // comma sets 6 and then returns true. Exam 40 is the one ident that has a correspondence.
        if (tag == ".EXA" && ident == 40) return ident = 6, true;
        return false;
    };
    RelationExamenMetaMatiere lu{};
    // Exam 0x28 is 40 and goes to 6 through the hook, then to the record number of E6. Subject
    // 0x1b is 27, which exists in the base.
    const std::vector<uint8_t> fusion = essai::Hex("09000000 28000000 1b000000 0a000000 03313134 0001 00 00");
    // Converts a single record straight into lu, without passing through a load of the table.
    ASSERT_TRUE(UniteRelationsExamenMetaMatiere().ConvertirDepuisDisque(fusion.data(), &lu, 3, 0));
    ASSERT_TRUE(ExamensScolairesTrouverParIdent(6));
    EXPECT_EQ(lu.Examen, NumeroCourant(UniteExamensScolaires()));
    // Ident 27 would be found in this base, but in a merge it belongs to the file's numbering.
    // Taking it as it stands could attach the relation to an unrelated subject, so 0 is kept.
    EXPECT_EQ(lu.MetaMatiere, 0u) << "no correspondence for the subject";
}

// The after-read hook of a per-table file makes the standard content for the supervisor only, and
// never stops the load; the load's after-read pass runs the conversions, not for a teacher's file.
TEST_F(ExamensScolaires, ApresLectureEtPasseDeChargement) {
    essai::GardeCrochet<CoquillePourDonnees> coquille{CoquilleDonnees};
    CreerMetaMatieres();
    // Passed to the hooks by address; their false return is what says that the load goes on.
    bool suspendu = false;
    CoquilleDonnees.EstSuperviseurConnecte = [] { return false; };
    EXPECT_FALSE(UniteExamensScolaires().ApresChargementFichiers(&suspendu));
    EXPECT_EQ(ExamensScolairesCompter(), 0u);
    CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
    EXPECT_FALSE(UniteExamensScolaires().ApresChargementFichiers(&suspendu));
    // Comes after the hook of the exams, because the default relations need the exams that it has
    // just made.
    EXPECT_FALSE(UniteRelationsExamenMetaMatiere().ApresChargementFichiers(&suspendu));
    EXPECT_EQ(ExamensScolairesCompter(), 18u);
    EXPECT_EQ(RelationsExamenMetaMatiereCompter(), ExaCellulesRemplies());
    // Order 99 replaces the published 1 and serves as a witness: it disappears when the relations
    // are rebuilt.
    ASSERT_TRUE(CreerRelationExamenMetaMatiere(Matiere(1), Serie(1), 99, "101", 256, false, false));
    VersionFichierLu = {8, 0, 0, 0};
    ContexteChargement professeur;
    professeur.FichierProfesseur = true;
    ApresChargementUnites(professeur);
    EXPECT_EQ(Cellule(1, 1), "99/101") << "a teacher's file converts nothing";
    // The same base and the same version with a default context: the teacher flag alone made the
    // difference.
    ApresChargementUnites(ContexteChargement{});
    EXPECT_EQ(Cellule(1, 1), "1/101");
}

TEST_F(ExamensScolaires, GenreArrondiParDefaut) {
    essai::GardeCrochet<AdministrationPourDonnees> administration{AdministrationDonnees};
    // Clears the administration hooks, so the value 1 below is the function's answer when nobody
    // supplies a setting.
    AdministrationDonnees = {};
    EXPECT_EQ(GenreArrondiPointsExamen(), 1);
}

} // namespace
