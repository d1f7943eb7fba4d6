#pragma once
// A pupil's absence and lateness figures by period of his class and by month of the school year, as
// the annual documents and the pupil sheet show them. One shared set of results, overwritten by each
// call and read by the callers right after it.
#include <array>
#include <cstdint>
#include <string>

namespace tvl {

// One line of figures: half-days of absence, of which justified and not justified, lateness count.
struct TypeAffichageAbsencesVS {
    std::string Libelle;
    float DemiJournees = 0;
    float Justifiees = 0;
    float NonJustifiees = 0;
    float Retards = 0;
};

struct ChiffresAbsencesVS {
    // 3 trimesters, 2 semesters, 1 the year; 0 for a pupil without a class over the year.
    uint32_t NombrePeriodes = 0;
    std::array<TypeAffichageAbsencesVS, 3> Periodes;
    // In the order of the school year, its first month first.
    std::array<TypeAffichageAbsencesVS, 12> Mois;
    // For each calendar month (January 0) its 1-based position in the school year.
    std::array<uint32_t, 12> PositionsMois{};
};
extern ChiffresAbsencesVS AbsencesVS;

// Fills AbsencesVS for the pupils table's current pupil. Every figure and caption is cleared first,
// so a pupil without a class never shows the previous pupil's periods.
void DefinirLibellesPeriodesClasse();
// The offset-th month (0-based) of the school year, cut to the year's first and last days.
void BornesMoisScolaire(uint32_t decalage, double& premier, double& dernier);
// The month's French name (January 0); any other value leaves the text as it is.
void NomMois(int32_t mois, std::string& texte);

} // namespace tvl
