#pragma once
// The transcript templates page of the transcripts sheet: the list of templates (created, renamed
// and deleted in place), the options of the selected one in four tabs (header, body, subject order,
// footer), its orientation, and a schematic preview of a transcript page whose part governed by the
// group box under the pointer is highlighted. Every change is sent as the templates table's order,
// so that it is carried out by the station that holds the base.
#include <QColor>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace tvl {

class TVyxStringList;

// One part of the preview: a filled rectangle, with a caption or a drawing of its own.
class TPartieApercuReleve : public QWidget {
public:
    TPartieApercuReleve(QWidget* parent, const char* nom);
    QColor Fond;
    std::string Texte;
    std::function<void(QPainter& p)> Dessin;

protected:
    void paintEvent(QPaintEvent*) override;
};

class TFicheMaquetteReleve : public QWidget {
public:
    TFicheMaquetteReleve();

    QWidget* PanelModeles;
    QLabel* PanelTitreModeles;
    QWidget* VyxPanelParam1;
    QWidget* VyxPanelParam2;
    QWidget* PanelHautCoinGauche;
    TVyxStringList* ListeModeles;
    QToolButton* BtnPortrait;
    QToolButton* BtnPaysage;
    QTabWidget* OngletParametresReleve;
    QWidget *TabEnTete, *TabCorps, *TabOrdreMatieres, *TabPied;
    QGroupBox *GroupBoxEnTeteEts, *GroupBoxEnTeteEleve, *GroupBoxAdresseEnvoi, *GroupBoxDetailMoyennes,
        *GroupBoxDetailDevoirs, *GroupBoxAppreciationsProfs, *GroupBoxDetailMatieres, *GroupBoxPied;
    QCheckBox *CheckBoxEnteteEtablissement, *CheckBoxNoNational, *CheckBoxRegime, *CheckBoxRedoublant,
        *CheckBoxEtabPrecedent, *CheckBoxProfPrincipal, *CheckBoxAbsences, *CheckBoxRetards, *CheckBoxPhoto,
        *CheckBoxAdresseEnvoi, *CheckBoxMoyenneDevoirs, *CheckBoxMoyennesInfEtSup, *CheckBoxMoyenneAnnuelle,
        *CheckBoxCentrerMoyenne, *CheckBoxComentaireDevoir, *CheckBoxCoefficientDevoir, *CheckBoxDateDevoir,
        *CheckBoxAppreciationService, *CheckBoxAppreciationSousService, *CheckBoxAppreciationPiedReleve;
    QPushButton* BtnPersonnaliser;
    QRadioButton *RadioButtonPrenomNom, *RadioButtonNomPrenom, *RBParametrageBulletin, *RBParametrageNiveau;
    QWidget* PanelAffichageParametrageParMatiere;

    // The preview and its parts.
    QWidget* VyxPanelApercu;
    TPartieApercuReleve *ApercuEntete, *ApercuCorps, *ApercuPied;
    TPartieApercuReleve *PanelApercuEtab, *PanelApercuEleve, *PanelApercuEnteteAdresse, *ApercuPhoto;
    TPartieApercuReleve *ApercuMatieres, *ApercuNotes, *ApercuAppreciations;

    bool ChargementEnCours = false;
    bool Portrait = true;
    // The template shown (record number), 0 none.
    uint32_t MaquetteChoisie = 0;

    // The check box of a tag (1 to 20), nullptr otherwise.
    QCheckBox* CaseDuTag(int tag) const;
    void CheckBoxClick(QCheckBox* c);
    void RadioButtonPrenomNomClick();
    void RBParametrageBulletinClick();
    void BtnPortraitMouseDown(bool portrait);
    void OngletParametresReleveChange(int onglet);
    void BtnPersonnaliserClick();
    // The preview's colours for the active tab and the group box under the pointer (nullptr none).
    void MAJApercuBulletin(QGroupBox* sousPointeur);

    void ListeModelesSurSelection();
    void ListeModelesSurSuppression();
    // The edit routine of the name column (creation row or rename).
    void EditerNom(int col, int row, uint8_t& touche, bool& continuer);
    // Whether the list offers creation, deletion and renaming.
    static bool ListeModifiable();
    void RemplirListeModeles();
    // The controls from the template shown.
    void ChargerMaquette();
    void DisposerApercu();
    void Disposer();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

extern TFicheMaquetteReleve* FicheMaquetteReleve;
// The options tab last shown (0 header, 1 body, 2 subject order, 3 footer).
extern int OngletMaquetteReleveCourant;

void AfficherPanelMaquetteReleve(QWidget* hote);
void RetirerPanelMaquetteReleve();
void ActualiserPanelMaquetteReleve();
void DimensionnerPanelMaquetteReleve();

void InitialiserMaquetteReleveEcran();
void FinaliserMaquetteReleveEcran();

} // namespace tvl
