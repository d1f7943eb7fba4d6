#pragma once
// View 1 of the sanctions page: the docked pupil panel on the left, every sanction of the selected
// pupils on the right with the entry window docked below, the contacts and guardians of a single
// pupil and his photo.
#include <cstdint>

#include "foundation/LongSet.h"

class QWidget;

namespace tvl {

void ActiverAffSaisieSanction(QWidget* hote);
void DesactiverAffSaisieSanction();
void ActualiserAffSaisieSanction();
void RedimensionnerAffSaisieSanction();
bool AffSaisieSanctionAffichee();
// Empties the set and adds the sanctions of the selected lines; false when the view has no row
// table, else true when some line is selected.
bool LireSelectionSanctionsEleves(LongSet& ensemble);

void InitialiserAffSaisieSanction();
void FinaliserAffSaisieSanction();

} // namespace tvl

// ---------------------------------------------------------------- the form (AffSaisieSanction.cpp)

#include <string>
#include <vector>

#include "schoollife/discipline/AffSaisieDiscipline.h"

namespace tvl {

struct LigneSanction;

// The sanctions' descriptor of the form both kinds share, with the sanctions' own rules: every
// selected row may go, the refusals said; the creation dialog's walks leave the cursors as they were;
// the entry window sends back the sanctions it changed.
class TFicheAffSaisieSanction : public TFicheAffSaisieDiscipline {
public:
    explicit TFicheAffSaisieSanction(QWidget* owner = nullptr);
    ~TFicheAffSaisieSanction() override;

    TVyxSortedStringList* ListeSanction;

    std::vector<uint32_t> SanctionsDesLignesSelectionnees() const { return EvenementsDesLignesSelectionnees(); }
    void SelectionnerSanctions(const LongSet& sanctions) { SelectionnerEvenements(sanctions); }
    void CreerDepuisLigneCreation() override;
    void EditerDate(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche);
    // The sanctions the entry window changed: their rows again, selected.
    void Recharger(const LongSet& sanctions);

protected:
    void ActualiserSaisie() override;
    bool SuppressionPermise(const std::vector<uint32_t>& sanctions) const override;
    void SupprimerEvenements(const std::vector<uint32_t>& sanctions) override;
    void DessinerContenuCellule(vcl::TCanvas& c, vcl::TRect& r, uint32_t position, const std::string& nom) override;
    std::string InfoBulleCellule(uint32_t position, const std::string& nom) const override;
    std::string InfoFantomeLigne(uint32_t position) const override;
    void EditerCellule(const std::string& nom, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) override;
};

// A column's title as the list draws it.
std::string TitreColonneAffSaisieSanction(const std::string& nom);

// The form while docked, else null.
TFicheAffSaisieSanction* FicheAffSaisieSanction();

} // namespace tvl
