#pragma once
// The sanction list (sub-screen 2 of the sanctions page): every sanction of the pupils of the chosen
// classes dated in a period, narrowed by deciders and natures, edited in place and in the entry
// window.
#include <cstdint>

#include "foundation/LongSet.h"

class QWidget;

namespace tvl {

void AfficherListeSanctions(QWidget* hote);
void MasquerListeSanctions();
void ActualiserListeSanctions();
void DisposerListeSanctions();
bool ListeSanctionsAffichee();
// The "select all" command: every row, then the selection handler.
void SelectionnerToutesSanctionsListe();
// Empties the set and adds the sanction of every selected row; true when some row is.
bool SanctionsSelectionneesListe(LongSet& ensemble);
// The same numbers appended in the selected rows' order, unsorted.
bool SanctionsSelectionneesDansOrdreListe(LongSet& ensemble);
// After the entry window changed them: each sanction's row rebuilt and selected, the entry window
// refreshed, the rows laid out again without rebuilding.
void RechargerSanctionsListe(const LongSet& sanctions);

void InitialiserListeSanctions();
void FinaliserListeSanctions();

} // namespace tvl

// ---------------------------------------------------------------- the form (FicheListeSanctions*.cpp)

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
#include "schoollife/discipline/LignesSanctions.h"
#include "schoollife/discipline/ListesDiscipline.h"

class QGroupBox;

namespace tvl {

// The entry window's mode the list's button chose (0 hidden, 1 docked, 2 floating), kept while the
// other sanction screen docks the window in its own mode.
extern int ModeSaisieListeSanctions;

// One form for the program; its main panel is lent to the sanctions page while the list is its
// sub-screen. The screen, the criteria, the weeks, the selection and the deletion are in
// FicheListeSanctions.cpp; the columns, blocks, drawing, hints and in-place editors in
// FicheListeSanctionsColonnes.cpp.
class TFicheAffListeSanction : public vcl::TForm {
public:
    explicit TFicheAffListeSanction(QWidget* owner = nullptr);
    ~TFicheAffListeSanction() override;

    TVyxPanel* PanelFond;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelDates;
    TObjetDomaine* DomaineSanction;
    QGroupBox* GBCriteresClasse;
    vcl::TLabel* LabelClasses;
    vcl::TLabel* LabelClassesChoisies;
    TVyxSpeedButton* BtnSelectionClasses;
    vcl::TLabel* LabelDemandeur;
    vcl::TLabel* LabelDemandeursChoisis;
    TVyxSpeedButton* BtnSelectionDemandeur;
    vcl::TLabel* LabelNature;
    vcl::TLabel* LabelNaturesChoisies;
    TVyxSpeedButton* BtnSelctionNature;
    TVyxSpeedButton* BtnAfficherInterfaceSaisie;
    TVyxSpeedButton* BtnParametresAffichage;
    TVyxPanel* PanelFondListe;
    TVyxSortedStringList* ListeSanctions;
    TVyxPanel* PanelInterfaceDeSaisie;
    QWidget* ScrollBoxInterfaceDeSaisie;
    QImage ImageHensb;
    TSemainesListeDiscipline SemainesListe;

    // ---- FicheListeSanctions.cpp
    void FormCreate();
    // Selecting, editing and deleting: the entry right in modification mode.
    bool Modifiable() const;
    // Criteria labels, title, rows from the criteria.
    void Actualiser();
    // The row count from the store (rebuilt first when asked), the kept selection, the entry window.
    void DisposerLignes(bool reconstruire);
    void ActualiserCriteres();
    void ActualiserTitre();
    void ActualiserSaisie();
    void DisposerSaisie();
    void Disposer();
    void ListeSanctionSurSelection();
    void ListeSanctionSurSuppression();
    void ListeSanctionsSurTrierColonnes();
    int ListeSanctionsSurParseur(const std::string& texte);
    void BtnSelectionClassesClick();
    void BtnSelectionDemandeurClick();
    void BtnSelctionNatureClick();
    void BtnAfficherInterfaceSaisieClick();
    void DefinirSemaines();

    // ---- FicheListeSanctionsColonnes.cpp
    void DeclarerColonnesListeSanctions();
    void AppliquerBlocsListeSanctions();
    std::string TexteBulleListeSanctions(int col, int row);
    std::string ListeSanctionsSurAccederInfoFantome(int row);
    // A click in the first title row: the block under the mouse toggled, or the blocks applied.
    void CliquerTitreBlocs(int col);
    void BrancherListeSanctions();
    void ListeSanctionsMouseDown(int x, int y);
    void DimensionnerColonnesListeSanctions(int classe);
    // The row at a list row (fixed rows counted), read once per position.
    const LigneSanction* LigneDeLaRangee(int rangee);
    uint32_t PositionLue = 0;
    std::optional<LigneSanction> LigneLue;
};

// The form while it exists (docked, or waiting among the open forms), else null.
TFicheAffListeSanction* FicheAffListeSanction();

} // namespace tvl
