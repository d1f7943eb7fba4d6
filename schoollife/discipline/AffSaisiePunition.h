#pragma once
// View 1 of the punishments page: the docked pupil panel on the left, every punishment of the
// selected pupils on the right with the entry window docked below, the contacts and guardians of a
// single pupil and his photo.
#include <cstdint>

#include "foundation/LongSet.h"

class QWidget;

namespace tvl {

void ActiverAffSaisiePunition(QWidget* hote);
void DesactiverAffSaisiePunition();
void ActualiserAffSaisiePunition();
void RedimensionnerAffSaisiePunition();
bool AffSaisiePunitionAffichee();
// Empties the set and adds the punishments of the selected lines; false when the view has no row
// table, else true when some line is selected.
bool LireSelectionPunitionsEleves(LongSet& ensemble);

void InitialiserAffSaisiePunition();
void FinaliserAffSaisiePunition();

} // namespace tvl

// ---------------------------------------------------------------- the form (AffSaisiePunition.cpp)

#include <QImage>
#include <string>
#include <vector>

#include "schoollife/discipline/AffSaisieDiscipline.h"

namespace tvl {

struct LignePunition;

// The punishments' descriptor of the form both kinds share, with the punishments' own rules: a
// connected teacher changes only his own requests, an exclusion has no state and keeps its course's
// date, the reason is chosen in place.
class TFicheAffSaisiePunition : public TFicheAffSaisieDiscipline {
public:
    explicit TFicheAffSaisiePunition(QWidget* owner = nullptr);
    ~TFicheAffSaisiePunition() override;

    TVyxSortedStringList* ListePunition;
    // "Real", "NonReal", "Prog", "RE_NORE"
    QImage ImageRealisee, ImageNonRealisee, ImageProgrammee, ImageDepassee;

    void FormCreate();
    // A row this user may change or delete: a connected teacher only his own requests.
    bool LigneModifiable(const LignePunition& l) const;
    std::vector<uint32_t> PunitionsDesLignesSelectionnees() const { return EvenementsDesLignesSelectionnees(); }
    void SelectionnerPunitions(const LongSet& punitions) { SelectionnerEvenements(punitions); }
    void EditerDate(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche);
    void EditerMotif(TVyxCustomList* liste, int row);

protected:
    void ActualiserSaisie() override;
    bool SuppressionPermise(const std::vector<uint32_t>& punitions) const override;
    void SupprimerEvenements(const std::vector<uint32_t>& punitions) override;
    void DessinerContenuCellule(vcl::TCanvas& c, vcl::TRect& r, uint32_t position, const std::string& nom) override;
    std::string InfoBulleCellule(uint32_t position, const std::string& nom) const override;
    std::string InfoFantomeLigne(uint32_t position) const override;
    void EditerCellule(const std::string& nom, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) override;
};

// A column's title as the list draws it (the kind's column is "Genre" beside the pupil column).
std::string TitreColonneAffSaisiePunition(const std::string& nom);

// The form while docked, else null.
TFicheAffSaisiePunition* FicheAffSaisiePunition();

} // namespace tvl
