#pragma once
// The report-card template editor: the templates list (create, rename, duplicate, delete), the
// orientation, three tabs of options built from the declared options table, and the miniature.
// Every change is written at once through the templates table; there is no OK or Cancel.
#include <QWidget>
#include <map>
#include <string>

#include "tables/notes/TvlBulletin.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace tvl {

class TVyxStringList;
class TApercuBulletin;
struct OptionModele;

// The remembered state of the screen (lives as long as the program).
extern bool ModelesBulletinsOuvert;
extern int LigneModeleCourante;
extern int OngletModeleCourant;

class TFicheAffichageModelesBulletins : public QWidget {
public:
    TFicheAffichageModelesBulletins();

    QWidget* PanelModeles = nullptr;
    QLabel* PanelTitreModeles = nullptr;
    QWidget* VyxPanelParam1 = nullptr;
    QWidget* VyxPanelParam2 = nullptr;
    QWidget* PanelHautCoinGauche = nullptr;
    QWidget* PanelFenetreListe = nullptr;
    TVyxStringList* ListeModeles = nullptr;
    QPushButton* BtnCreer = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    TApercuBulletin* VyxPanelApercu = nullptr;
    QTabWidget* OngletParametresBulletin = nullptr;
    QRadioButton* RadioButtonEnTete = nullptr;
    QRadioButton* RadioButtonNom = nullptr;
    QRadioButton* RBASaisir = nullptr;
    QRadioButton* RBAbsolu = nullptr;
    QRadioButton* RBRelative = nullptr;
    QSpinBox* UpDownTolerance = nullptr;
    QLabel* LabelTolerance = nullptr;
    // Built from the declared tables, by object name.
    std::map<std::string, QCheckBox*> Cases;
    std::map<std::string, QGroupBox*> Groupes;
    std::map<std::string, QLabel*> PanneauxTexte;
    std::map<std::string, QLabel*> LibellesPeriodes;
    std::map<std::string, QPushButton*> BoutonsPeriodes;

    bool ChargementEnCours = false;

    void ChargerListeModeles();
    void RemplirListeModeles();
    void ChargerModeleDansFiche();
    // The single write path: the buffer written back; false when the store refuses.
    bool ModifierModeleCourant(const Bulletin& r);
    void ListeModelesSurSelection();
    void ListeModelesSurSuppression();
    void BtnCreerClick();
    void ActualiserLibellesPeriodesRubriques();
    void RafraichirApercu();
    void DisposerApercuOrientation();
    void Disposer();
    // The template of the list's selected row, 0 when none.
    uint32_t ModeleSelectionne() const;

    // Handlers, public for the declared tables.
    void CaseCliquee(const OptionModele& o);
    void EditerTexte(const std::string& panneau);
    void ChoisirPeriodes(int mode, int rubrique);

private:
    QWidget* ConstruireOnglet(int onglet);
    void AppliquerEnTete(bool parametres);
    void AppliquerOrientation(bool portrait);
    void AppliquerEvolution(int mode);
    void AppliquerTolerance(int valeur);
    bool AllerALaLigne(int row);
};

extern TFicheAffichageModelesBulletins* FicheAffichageModelesBulletins;

void AfficherModelesBulletins(QWidget* hote);
// Templates and their assignment to the classes' periods change only under the right to set up the
// report cards, whatever reached the change; true when refused (the message shown).
bool RefuserModificationModeles();
void RetirerModelesBulletins();
void ActualiserModelesBulletins();
void RedimensionnerModelesBulletins();

void FinaliserModelesBulletins();

} // namespace tvl
