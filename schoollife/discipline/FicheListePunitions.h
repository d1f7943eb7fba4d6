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
#include <optional>
#include <string>

#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/ListesDiscipline.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace tvl {

// One form for the program; its main panel is lent to the punishments page while the list is its
// view. The screen, the criteria, the weeks, the selection and the deletion are in
// FicheListePunitions.cpp; the columns, blocks, drawing, hints and in-place editors in
// FicheListePunitionsColonnes.cpp. Each file adds the members it needs under its own heading.
class TFicheAffListePunition : public vcl::TForm {
public:
    explicit TFicheAffListePunition(QWidget* owner = nullptr);
    ~TFicheAffListePunition() override;

    TVyxPanel* PanelFond;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelDates;
    TObjetDomaine* DomainePunition;
    QGroupBox* GBCriteresClasse;
    vcl::TLabel* LabelClasses;
    vcl::TLabel* LabelClassesChoisies;
    TVyxSpeedButton* BtnSelectionClasses;
    vcl::TLabel* LabelNaturePunitions;
    vcl::TLabel* LabelNaturesChoisies;
    TVyxSpeedButton* BtnSelectionPunition;
    vcl::TLabel* LabelDemandeur;
    vcl::TLabel* LabelDemandeursChoisis;
    TVyxSpeedButton* BtnSelectionDemandeur;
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
    TVyxSpeedButton* BtnAfficherInterfaceSaisie;
    TVyxSpeedButton* BtnParametresAffichage;
    TVyxPanel* PanelFondListe;
    TVyxSortedStringList* ListePunitions;
    TVyxSpeedButton* BtnAfficherBloc1;
    TVyxSpeedButton* BtnAfficherBloc2;
    TVyxSpeedButton* BtnAfficherBloc3;
    TVyxPanel* PanelInterfaceDeSaisie;
    QWidget* ScrollBoxInterfaceDeSaisie;
    QImage ImageReal, ImageNonReal, ImageProg, ImageRENORE, ImageHensb;
    TSemainesListeDiscipline SemainesListe;

    // ---- FicheListePunitions.cpp
    void FormCreate();
    // Criteria labels, title, rows from the criteria.
    void Actualiser();
    // The row count from the store (rebuilt first when asked), the kept selection, the entry window.
    void DisposerLignes(bool reconstruire);
    void ActualiserSaisie();
    void DisposerSaisie();
    void Disposer();
    void ListePunitionSurSelection();
    void ListePunitionSurSuppression();
    void ListePunitionsSurTrierColonnes();
    int ListePunitionsSurParseur(const std::string& texte);
    bool Modifiable() const;
    void ActualiserCriteres();
    void ActualiserTitre();
    void BtnSelectionClassesClick();
    void BtnSelectionPunitionClick();
    void BtnSelectionDemandeurClick();
    void BtnSelctionMotifClick();
    void CBCritereEtapeClick();
    void RBCritereEtapeClick(int tag);
    void DTDateCritereDateDblClick();
    void BtnAfficherInterfaceSaisieClick();
    // The weeks shown from the request period; a change of the weeks gives the chooser its period.
    void DefinirSemaines();
    void DomaineSurPreModificationDomaine();
    void DomaineSurPostModificationDomaine();

    // ---- FicheListePunitionsColonnes.cpp
    void DeclarerColonnesListePunitions();
    void AppliquerBlocsListePunitions();
    std::string TexteBulleListePunitions(int col, int row);
    std::string ListePunitionsSurAccederInfoFantome(int row);
    // A click in the first title row: the block under the mouse toggled, or the blocks applied.
    void CliquerTitreBlocs(int col);
    void PlacerBoutonsBlocs();
    // The list's events, the mouse on its title rows and its hints.
    void BrancherListePunitions();
    void ListePunitionsMouseDown(int x, int y);
    // The column widths of the screen-size class (1..10).
    void DimensionnerColonnesListePunitions(int classe);
    // The state pictures drawn once per form.
    void PreparerImagesListePunitions();
    // The row at a list row (fixed rows counted), read once per position.
    const LignePunition* LigneDeLaRangee(int rangee);
    uint32_t PositionLue = 0;
    std::optional<LignePunition> LigneLue;
};

// The form while it exists (docked, or waiting among the open forms), else null.
TFicheAffListePunition* FicheAffListePunition();

} // namespace tvl
