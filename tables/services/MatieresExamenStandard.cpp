/*
 * Holds the constant table of the school exam subjects and serves it two ways: as a whole, by
 * reference, and as the long label that goes with one name. The lookup upper-cases its argument by
 * the 1252 rules and scans the rows in order, so it relies on the names of the table being written
 * in capitals. Nothing here changes at run time.
 */
#include "tables/services/MatieresExamenStandard.h"

#include "platform/windows/Collation.h"

namespace tvl {

namespace {

// A std::array accepts fewer rows than its size and would leave null pointers in the rest, which
// the comparison in LibelleLongMatiereExamen would read; a subject added or removed must change
// kNombreMatieresExamen with it. Four rows share OPTION FACULTATIVE, so a long label does not
// identify a subject.
constexpr std::array<MatiereExamenStandard, kNombreMatieresExamen> kMatieresExamenStandard{{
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
}};

} // namespace

const std::array<MatiereExamenStandard, kNombreMatieresExamen>& MatieresExamenStandard() { return kMatieresExamenStandard; }

std::string LibelleLongMatiereExamen(const std::string& nom) {
    const std::string cherche = win::UpperCase1252(nom);
    // The whole name must match: "lv2" becomes LV2 and gives DEUXIEME LANGUE VIVANTE, while "LV"
    // gives an empty string.
    for (const MatiereExamenStandard& m : kMatieresExamenStandard)
        if (cherche == m.Nom) return m.LibelleLong;
    return {};
}

} // namespace tvl
