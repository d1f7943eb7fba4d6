#pragma once
// The appraisal-entry sheet of the report-cards tab: one host panel that shows one of five views
// (the report card of a pupil or a class, the appraisals by service of classes, of groups, the pupil
// appraisals of the class council, the footer appraisals), switched by a row of toggle buttons, a
// classes-or-groups combo and the main menu. Each view's folder registers its four routines in the
// table of views; a view not registered has no button and nothing switches to it. The view shown
// is remembered when the sheet is left, for the life of the process.
#include <QWidget>
#include <cstdint>

#include "controls/FicheChoixVues.h"
#include "controls/RegistreCoquille.h"

class QComboBox;
class QToolButton;

namespace tvl {

enum ModeVueBulletin : int {
    kVueBulletinAucune = 0,
    kVueBulletinEleve = 1,        // the report card of a pupil or of a class
    kVueBulletinServicesClasses = 2,
    kVueBulletinServicesGroupes = 3,
    kVueBulletinAppreciationsEleve = 4,
    kVueBulletinPied = 5,
    kNombreVuesBulletin = 6,
};

class TFicheAffichageSaisieBulletin : public TFicheChoixVues {
public:
    TFicheAffichageSaisieBulletin();
    QWidget* PanelAffichageBulletin;
    QWidget* PanelBoutonsBulletin;
    QWidget* PanelClasseGroupeBulletinClient;
    QComboBox* CBClasseGroupeBulletinClient;
    QToolButton* BtnAffBulletin;
    QToolButton* BtnAffListeParClasse;
    QToolButton* BtnAffEleve;
    QToolButton* BtnAffPiedBulletin;

};

extern TFicheAffichageSaisieBulletin* FicheAffichageSaisieBulletin;

// The view shown (0 none): the views set it themselves when they are activated, and clear it when
// they leave, as the chooser does. The one to show again when the sheet comes back (1 at start).
extern int VueBulletinCourante;
extern int VueBulletinMemorisee;

// A view's routines: Activer (host panel, argument), Desactiver, Actualiser (argument),
// Redimensionner. False for mode 0, a mode out of range or one already registered. The first view
// registered makes the entry sheet of the report-cards tab available.
bool InscrireVueBulletin(int mode, TVueCoquille vue);
bool VueBulletinInscrite(int mode);

// The entry sheet's routines in the report-cards tab.
void ActiverChoixVuesBulletin(QWidget* hote);
void DesactiverChoixVuesBulletin();
void ActualiserVueBulletin(int32_t argument);
void DimensionnerChoixVuesBulletin();
void AfficherChoixClasseGroupe();
void MasquerChoixClasseGroupe();

// The main menu's display items and the reset of the views.
void ChoisirVueBulletin(int mode);
void DeselectionnerVuesBulletin();

void ActiverVueBulletin(int mode, int32_t argument);
void RestaurerVueBulletin();
void MemoriserVueBulletin();

void InitialiserChoixVuesBulletin();
void FinaliserChoixVuesBulletin();

} // namespace tvl
