#pragma once
// The notebook recap's screen, view 2 of the recap chooser: the classes or groups list and the
// subject picker at the left, the period chooser and the week selector at the top, the list of the
// recap's rows (course rows and entry rows that open and close), and its options dialog.
#include <QComboBox>
#include <QRadioButton>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "homework/EcranCahierRecapFamille.h"
#include "homework/ListeDesMatieresRecap.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TFicheRecapitulatifCahierDeTexte : public TFicheEcranRecapCdT {
public:
    TFicheRecapitulatifCahierDeTexte();

    TVyxPanel* PanelAffRecapitulatifCahierDeTexte;
    TVyxPanel* PanelListeMatiere;
    TVyxPanel* PanelCahierTexte;
    TVyxPanel* Titre;
    TVyxSpeedButton* BtnDeploiement;
    TVyxSpeedButton* BtnParam;
    TVyxStringList* ListeRecap;

    bool ListeMatieresVisible = true;
    vcl::TColor CouleurClaire = 0;
    QImage FlecheHaut, FlecheBas;

    bool Groupes() const { return CBChoixListeClasseGroupe->currentIndex() == 1; }
    void CBChoixListeClasseGroupeChange();
    void BtnDeploiementMouseDown();
    void BtnParamClick();
    // A left-button release on a list cell (grid coordinates).
    void ListeClic(int col, int row);
    void ListeMouseMove(int x, int y);
    void OuvrirSaisieLigneRecap(int row);
    void DomaineModifie();
    void DeclarerColonnes();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

class TFicheParamAffRecapitulatifCahierDeTexte : public vcl::TForm {
public:
    TFicheParamAffRecapitulatifCahierDeTexte();

    vcl::TCheckBox* CBTAF;
    vcl::TCheckBox* CBCDTRempli;
    vcl::TCheckBox* CBCoursEnGroupe;
    QRadioButton* RBDate;
    QRadioButton* RBMatiere;
    vcl::TCheckBox* CBJ[7];
    vcl::TButton* BtnFermer;
    bool Modifie = false;

private:
    bool enRemplissage_ = false;
};

// The chooser's view 2.
void AfficherRecapCahierDeTexte(QWidget* hote);
void RetirerRecapCahierDeTexte();
void ActualiserRecapCahierDeTexte(bool remplirMatieres);
void DisposerRecapCahierDeTexte();
bool RecapCahierDeTexteAffiche();
TFicheRecapitulatifCahierDeTexte* FicheRecapitulatifCahierDeTexte();
// The class or group the recap shows: the docked resource list's kind and current record, the
// screen's own, which its refresh writes and gives the rows' build.
extern CibleRecapCahierDeTexte CibleRecapCDT;
// The request the screen builds its rows with: its class or group, the picker's subjects, the saved
// options, the recap period and its list's widths.
DemandeRecapCahierDeTexte DemandeRecapDeLEcran();
// The screen's rows, those of its last build (null before the first and once it is hidden).
const std::vector<LigneRecapCahierDeTexte>* TableRecapCahierDeTexte();
void LibererTableRecapCahierDeTexte();
uint32_t NombreLignesRecapCahierDeTexte();
// The current row, at that position of the display order (from 1).
bool AllerALigneRecapCahierDeTexte(uint32_t position);
const LigneRecapCahierDeTexte& LigneRecapCourante();
// The subject picker's rows for the screen's class or group over the dates.
std::vector<MatiereListeRecap> ListerMatieresRecap(double debut, double fin);
// The chooser's button panel, which the screen takes into its title while shown (the chooser
// gives it once; null: none).
void DefinirBoutonsChoixRecapCahier(QWidget* boutons);

// The options dialog; True when the user changed something. Not opened while a cell was being
// entered: that entry is ended instead.
bool OuvrirParametresRecapCahierDeTexte();
TFicheParamAffRecapitulatifCahierDeTexte* FicheParamAffRecapitulatifCahierDeTexte();

void InitialiserFicheRecapitulatifCahierDeTexte();
void FinaliserFicheRecapitulatifCahierDeTexte();

} // namespace tvl
