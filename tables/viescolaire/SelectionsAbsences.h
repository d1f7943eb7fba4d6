#pragma once
// The three selection blocks of the absence recaps and statistics: which classes, reasons,
// regimes, teachers, subjects, weekdays and slots they show. Filled with every item when a base is
// opened, kept in step as those items are created and deleted; the screens own the options.
// Also the two date-to-place conversions of their period bounds.
#include <array>
#include <cstdint>

#include "foundation/LongSet.h"

namespace tvl {

struct BlocSelectionAbsences {
    uint8_t Option1 = 0, Option2 = 0, Option3 = 0, Option4 = 0, Option5 = 0;
    LongSet Classes{}, MotifsAbsence{}, MotifsRetard{}, Regimes{}, Professeurs{}, Matieres{}, Jours{}, Creneaux{};
    std::array<uint8_t, 4> Options6A9{};
    std::array<uint32_t, 3> Options10A12{};
    uint8_t Option13 = 0;
    // The sets were built (an item created before is not added).
    bool Construits = false;
};

extern std::array<BlocSelectionAbsences, 3> SelectionsAbsences;
// Some chosen absence (lateness) reason is in use; recomputed by the screens.
extern bool MotifAbsenceChoisiUtilise, MotifRetardChoisiUtilise;

// The school-life dates to the current week, then the blocks built.
void SelectionsAbsencesReinitialiser();
void SelectionsAbsencesInitialiser();
void SelectionsAbsencesLiberer();
void SelectionsAbsencesRemplirJours();
void SelectionsAbsencesRemplirCreneaux();

void SelectionsAjouterMotifAbsence(uint32_t numero);
void SelectionsAjouterMotifRetard(uint32_t numero);
void SelectionsAjouterClasse(uint32_t numero);
void SelectionsAjouterRegime(uint32_t numero);
void SelectionsAjouterProfesseur(uint32_t numero);
void SelectionsAjouterMatiere(uint32_t numero);
void SelectionsRetirerMotifAbsence(uint32_t numero);
void SelectionsRetirerMotifRetard(uint32_t numero);
void SelectionsRetirerClasse(uint32_t numero);
void SelectionsRetirerRegime(uint32_t numero);
void SelectionsRetirerProfesseur(uint32_t numero);
void SelectionsRetirerMatiere(uint32_t numero);

// Days of equal places, without the grid's hour captions; both truncate toward zero.
uint32_t ConvertirDateHeureEnPlaceUniforme(double dateHeure);
// The last place of the date's day.
uint32_t ConvertirDateEnDernierePlace(double date);

void InitialiserSelectionsAbsences();
void FinaliserSelectionsAbsences();

} // namespace tvl
