#pragma once
// The punishment list (view 2 of the punishments page): every punishment of the pupils of the
// chosen classes over a period, narrowed by natures, requesters, reasons and stage, with its
// seventeen columns in three collapsible blocks, edited in place and in the entry window.
#include <cstdint>

#include "foundation/LongSet.h"
#include "schoollife/discipline/ListesDiscipline.h"

class QWidget;

namespace tvl {

// --- What the rest of the program calls (fixed) ---
void AfficherListePunitions(QWidget* hote);
void MasquerListePunitions();
void ActualiserListePunitions();
void DisposerListePunitions();
bool ListePunitionsAffichee();
// The "select all" command: every row, then the selection handler.
void SelectionnerToutesPunitionsListe();
// Empties the set and adds the punishment of every selected row; true when some row is.
bool PunitionsSelectionneesListe(LongSet& ensemble);
// The same numbers appended in the selected rows' order, unsorted (the printout's).
bool PunitionsSelectionneesDansOrdreListe(LongSet& ensemble);
// After an in-place change: each punishment's row rebuilt and selected, the entry window refreshed,
// the rows laid out again without rebuilding.
void RechargerPunitionsListe(const LongSet& punitions);

// The display blocks of the punishment list, kept in the per-base user settings file with the
// sanction list's byte after it: bit 0 "notification" expanded, bit 1 "programmation", bit 2
// "publipostage", bit 3 the done-date column. Defaults 15 and 3.
extern uint8_t BlocsListePunition;
extern uint8_t BlocsListeSanction;
constexpr uint8_t kBlocsListePunitionParDefaut = 15;
constexpr uint8_t kBlocsListeSanctionParDefaut = 3;

void InitialiserListePunitions();
void FinaliserListePunitions();

} // namespace tvl

// ---------------------------------------------------------------- the form (FicheListePunitions*.cpp)

#include <QImage>
#include <span>
#include <string>

#include "schoollife/discipline/FicheListeDiscipline.h"
#include "schoollife/discipline/LignesPunitions.h"

class QCheckBox;
class QRadioButton;

namespace tvl {

// The punishments' descriptor of the list both kinds share, with the punishments' own rules: the
// natures, reasons and stage criteria, a teacher's own requests only, the state pictures, the
// exclusions' and homework's greyed cells, the in-place editors. One form for the program; its main
// panel is lent to the punishments page while the list is its view. The criteria and the docking
// are in FicheListePunitions.cpp; the columns, cells, hints and editors in
// FicheListePunitionsColonnes.cpp.
class TFicheAffListePunition : public TFicheListeDiscipline<LignePunition> {
public:
    explicit TFicheAffListePunition(QWidget* owner = nullptr);
    ~TFicheAffListePunition() override;

    TObjetDomaine* DomainePunition;
    vcl::TLabel* LabelNaturePunitions;
    vcl::TLabel* LabelNaturesChoisies;
    TVyxSpeedButton* BtnSelectionPunition;
    vcl::TLabel* LabelMotif;
    vcl::TLabel* LabelMotifsChoisis;
    TVyxSpeedButton* BtnSelctionMotif;
    TVyxPanel* PanelEtape;
    QCheckBox* CBCritereEtape;
    QRadioButton* RBAProgrammer;
    QRadioButton* RBAEffectuer;
    QRadioButton* RBEffectuees;
    QRadioButton* RBSelonDate;
    TVyxPanel* DTDateCritereDate;
    TVyxSortedStringList* ListePunitions;
    TVyxSpeedButton* BtnAfficherBloc1;
    TVyxSpeedButton* BtnAfficherBloc2;
    TVyxSpeedButton* BtnAfficherBloc3;
    QImage ImageReal, ImageNonReal, ImageProg, ImageRENORE;

    // ---- FicheListePunitions.cpp
    void ActualiserSaisie() override;
    void ListePunitionSurSelection() { ListeSurSelection(); }
    void ListePunitionSurSuppression() { ListeSurSuppression(); }
    void ListePunitionsSurTrierColonnes() { ListeSurTrierColonnes(); }
    int ListePunitionsSurParseur(const std::string& texte) { return SurParseur(texte); }
    int SurParseur(const std::string& texte) override;
    void BtnSelectionPunitionClick();
    void BtnSelectionDemandeurClick();
    void BtnSelctionMotifClick();
    void CBCritereEtapeClick();
    void RBCritereEtapeClick(int tag);
    void DTDateCritereDateDblClick();
    // A change of the weeks gives the chooser its period.
    void DomaineSurPreModificationDomaine();
    void DomaineSurPostModificationDomaine();

    // ---- FicheListePunitionsColonnes.cpp
    void DeclarerColonnesListePunitions() { DeclarerColonnes(); }
    void AppliquerBlocsListePunitions() { AppliquerBlocs(); }
    std::string TexteBulleListePunitions(int col, int row) { return TexteBulle(col, row); }
    std::string ListePunitionsSurAccederInfoFantome(int row) { return InfoFantome(row); }
    void BrancherListePunitions() { Brancher(); }
    void ListePunitionsMouseDown(int x, int y) { ListeMouseDown(x, y); }
    void DimensionnerColonnesListePunitions(int classe) { DimensionnerColonnes(classe); }
    // The buttons sit on a hidden panel: only their state follows the blocks, at the block's title end.
    void PlacerBoutonsBlocs() override;
    // The state pictures drawn once per form.
    void PreparerImagesListePunitions();

protected:
    void PreparerCriteres() override;
    void ActualiserCriteresDuGenre() override;
    void SaisieApresLignes(bool enAffichage) override;
    void AppliquerModeSaisie(bool ouverte) override;
    void SupprimerEvenements(LongSet& choisies) override;
    void MarquerBlocs() override;
    bool DessinerCelluleDuGenre(vcl::TCanvas& c, vcl::TRect& r, const LignePunition& l, const ColonneListeDiscipline& colonne) override;
    std::string TexteCellule(const LignePunition& l, const std::string& nom) override;
    std::string TexteBulleDuGenre(const LignePunition& l, const std::string& nom) override;
    std::string InfoFantomeDuGenre(const LignePunition& l) override;
    void EditerCellule(int editeur, const LignePunition& l, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) override;
};

// The list's columns, in their order (FicheListePunitionsColonnes.cpp).
std::span<const ColonneListeDiscipline> ColonnesListePunitions();

// The form while it exists (docked, or waiting among the open forms), else null.
TFicheAffListePunition* FicheAffListePunition();

} // namespace tvl
