#pragma once
// Which stored report-card appraisals a pupil has in one teaching service, period by period and
// column by column, with the evolution signs and the annual appraisal: the index the pupil sheet
// draws from and the appraisals printout prints from. Beside it, per period whether the evolution
// sign is shown, whether other teachers' appraisals are masked for the connected teacher, and the
// service's two teachers.
#include <array>
#include <cstdint>
#include <vector>

namespace tvl {

// Period: its record number (trimesters 1-3, semesters 4-5, the year 6), or 10 for the annual
// appraisal. Column: the template's appraisal column 1..3, 0 the evolution sign, 4 the annual one.
struct ElementIndexAppreciations {
    uint32_t Periode = 0;
    uint32_t Appreciation = 0;
    uint8_t Colonne = 0;
};
constexpr uint32_t kPeriodeIndexAnnuelle = 10;
constexpr uint8_t kColonneEvolution = 0, kColonneAnnuelle = 4;

struct ResultatsIndexAppreciations {
    // One per period of the scheme, in order.
    std::array<uint8_t, 3> EvolutionAffichee{};
    bool Masquer = false;
    uint32_t Professeur = 0;
    uint32_t AutreProfesseur = 0;
};
extern ResultatsIndexAppreciations IndexAppreciations;

// What the pupil appraisal screen gives: whether it has a pupil list, its selected service (0 none)
// and the pupil chosen in its pupil combo.
struct EcranIndexAppreciations {
    bool ListeEleves = false;
    uint32_t ServiceSelectionne = 0;
    uint32_t EleveChoisi = 0;
};

// For the pupils table's current pupil and the classes table's current class. Nothing without the
// screen's pupil list.
void ConstruireIndexAppreciationsEleve(const EcranIndexAppreciations& ecran);
void AjouterSigneEvolution(const EcranIndexAppreciations& ecran, uint32_t periode);
// The rows in (period, column) order; the row of (period, column), null when absent.
const std::vector<ElementIndexAppreciations>& ElementsIndexAppreciations();
const ElementIndexAppreciations* TrouverElementIndexAppreciations(uint32_t periode, uint8_t colonne);
void LibererIndexAppreciationsEleve();

} // namespace tvl
