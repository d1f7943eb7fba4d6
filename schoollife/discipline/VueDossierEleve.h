#pragma once
// The pupil-files tab of the pupil information page: for the pupils selected, six counters of the
// year's events and the list of their extracted files, each followed by its items when expanded, drawn
// as one framed block per file. One instance, docked in the tab's panel and given back when another
// tab is chosen.
#include <QGroupBox>
#include <QMenu>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "schoollife/discipline/LignesDossier.h"

namespace tvl {

class TVyxSpeedButton;

class TFicheAffichageInfosEleveDossier : public vcl::TForm {
public:
    explicit TFicheAffichageInfosEleveDossier(QWidget* owner = nullptr);
    ~TFicheAffichageInfosEleveDossier() override;

    TVyxPanel* PanelInfosEleveDossier;
    TVyxPanel* PanelTitreEleveDossier;
    // The file reasons; shown in the modification access mode only.
    TVyxSpeedButton* BtnOutils = nullptr;
    QGroupBox* GBRecap;
    TVyxPanel* PanelRecapitulatif;
    // By kind (0 absences to 5 communications).
    std::array<TVyxPanel*, kNombreCompteursDossier> PanelsRecap{};
    QGroupBox* GBListe;
    TVyxSortedStringList* ListeDossierEleve;
    // The kinds of items a file row adds; rebuilt at each opening.
    QMenu* PopUpCreationElement;

    // The dates of the files shown: the period of the class or group display, else the school year.
    double DebutPeriode = 0, FinPeriode = 0;

    void FormCreate();
    void DefinirColonnesDossiers();
    void ActualiserTitre();
    void ActualiserListe();
    void Redimensionner();
    void ListeDossierEleveMouseUp(int x, int y);
    void ListeDossierEleveMouseMove(vcl::TShiftState etat, int x, int y);
    void ListeDossierEleveSurSelection();
    void BtnOutilsClick();
    // The item choice dialog: adding to the file of a row, or the records a counter counts.
    void AfficherPopUp(uint32_t dossier, const QPoint& global);
    void ClickerPopUpCreationElement(uint32_t dossier, uint8_t genre);
    void PanelsRecapitulatifsClick(uint8_t genre);

private:
    void CreerBtnOutils();
};

// The file whose row is selected (0 for an item row or nothing); its block is framed in the
// highlight colour.
extern uint32_t DossierSelectionne;

void AfficherDossiersEleve(QWidget* panel);
void MasquerDossiersEleve();
// Title and list again; nothing while the view is not docked.
void ActualiserDossiersEleve();
// Rows, row heights and counters.
void ActualiserListeDossiers();
bool DossiersEleveAffiche();
TFicheAffichageInfosEleveDossier* FicheDossiersEleve();

// The list's group-box caption: the period of a class or group display, the criteria of an
// extraction in force.
std::string TitreListeDossiersEleve();
// The user may change pupil files (creation row, adding items).
bool ModificationDossiersElevePermise();
// Column widths for a window size class 1 to 9: columns 1 to 6.
std::array<int, 6> LargeursColonnesDossiersEleve(int classe);
// The hint of an item row's cell in that column.
std::string TexteInfoElementDossierEleve(const LigneDossier& ligne, const std::string& colonne);
// The hint of a file row at that client x in that column.
std::string TexteInfoFichierDossierEleve(const std::string& colonne, int x);
// The client x bounds of a file row's zones.
bool DansZoneAjoutDossierEleve(int x);
bool DansZoneDeploiementDossierEleve(int x);
// The zone of a file row that opens its file, in a list that wide.
// `gaucheWeb`: where the web cell of the row begins (the list width - 30 when the columns fill it).
bool DansZoneModificationDossierEleve(int x, int gaucheWeb);

// What the rows do when edited, deleted or clicked in their right-hand zone. The actions and the file
// dialog work on the view, so they fill these in at start rather than the view calling up to them.
struct ActionsVueDossierEleve {
    std::function<TEditionColonne(const std::string& colonne)> EditionColonne;
    std::function<bool()> RequeteSuppression;
    std::function<void()> Suppression;
    std::function<void()> ModifierDossier;
};
ActionsVueDossierEleve& ActionsDossiersEleve();

void InitialiserVueDossierEleve();
void FinaliserVueDossierEleve();

} // namespace tvl
