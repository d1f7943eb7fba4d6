#pragma once
// The brevet page of the results tab: three buttons switching between the brevet sheet of a pupil,
// the appraisals of a discipline for a class and the recap, each shown in the page's host panel,
// with the classes and disciplines lists at the left. The sheet and the recap register themselves
// here from their own module start; until one has, its button opens a "not yet" panel.
#include <QWidget>
#include <cstdint>

#include "controls/VueCoquille.h"
#include "platform/vcl/Forms.h"

class QLabel;

namespace tvl {

class TVyxPanel;
class TVyxSpeedButton;

enum : int {
    kEcranFicheBrevetAucun = 0,
    kEcranFicheBrevetFiche = 1,
    kEcranFicheBrevetAppreciations = 2,
    kEcranFicheBrevetRecap = 3,
    kNombreEcransFicheBrevet = 4
};

// Each sub-screen (the sheet 1, the appraisals 2, the recap 3) from its module start, after this
// page's; False for another number or one already registered.
bool InscrireEcranFicheBrevet(int ecran, TVueCoquille vue);
bool EcranFicheBrevetInscrit(int ecran);

void AfficherSaisieFicheBrevet(QWidget* hote);
void MasquerSaisieFicheBrevet();
void ActualiserSaisieFicheBrevet(int32_t argument);
void DisposerSaisieFicheBrevet();
// The buttons and the display menu's commands.
void ChoisirEcranFicheBrevet(int ecran);
void SelectionnerEcranFicheBrevet(int ecran, int32_t argument);
void MasquerEcransFicheBrevet();
// The sub-screen shown (0 none) and the one the next showing opens.
int EcranFicheBrevetCourant();
int EcranFicheBrevetMemorise();
bool SaisieFicheBrevetAffichee();
// Where the sub-screens dock the classes list and the disciplines list; null while not shown.
QWidget* HoteListesFicheBrevet();
// The classes list's host inside it (its upper half).
QWidget* HoteClassesFicheBrevet();

class TFicheAffichageSaisieFicheBrevet : public vcl::TForm {
public:
    TFicheAffichageSaisieFicheBrevet();
    TVyxPanel* PanelAffichageSaisieFicheBrevet;
    TVyxPanel* PanelBoutonsFicheBrevet;
    TVyxSpeedButton* BtnAffFicheBrevet;
    TVyxSpeedButton* BtnAffListe;
    TVyxSpeedButton* BtnAffRecap;
    // The classes and disciplines lists' host, at the left, and the classes' in its upper half.
    TVyxPanel* PanelListesFicheBrevet;
    TVyxPanel* PanelClassesFicheBrevet;
    // What a sub-screen not yet registered shows.
    QLabel* LabelPasEncore;

    void BtnAffichageClick(TVyxSpeedButton* bouton);
    TVyxSpeedButton* Bouton(int ecran) const;
};
TFicheAffichageSaisieFicheBrevet* FicheAffichageSaisieFicheBrevet();

void InitialiserEcransFicheBrevet();
void FinaliserEcransFicheBrevet();

} // namespace tvl
