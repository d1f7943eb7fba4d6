#pragma once
// L'onglet de l'établissement de la fenêtre des paramètres : la page de l'identité (noms, numéro,
// adresse sur deux lignes, téléphones, site) et la page de l'en-tête (logo et cinq lignes de texte
// imprimés en tête des bulletins et des courriers). Chaque changement s'écrit aussitôt dans les
// paramètres de la base courante, par leurs modificateurs journalisés.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QStackedWidget;
class QToolButton;
class QPushButton;

namespace tvl {

class TBarreOngletsVeto;
class TImageApercu;

// Les dix champs de l'identité, par leur étiquette, dans l'ordre de l'enchaînement des saisies.
enum ChampIdentiteEtablissement : int {
    ciNomInfos = 1,
    ciAdresse1,
    ciAdresse2,
    ciCodePostal,
    ciVille,
    ciAcademie,
    ciDepartement,
    ciTelSecretariat,
    ciTelScolarite,
    ciFax,
};
// Les deux lignes de l'adresse tiennent dans un seul texte : la première sur 40 caractères
// complétés de blancs, la seconde après.
constexpr size_t kLongueurLigneAdresse = 40;
// La plus longue saisie de chaque champ (le département en accepte 40, son modificateur en garde 30).
int LongueurSaisieIdentite(int champ);
// Le texte d'un champ tel que la page le montre.
std::string TexteChampIdentite(int champ);
// Stocke un champ par son modificateur ; Vrai quand la valeur a changé.
bool EnregistrerChampIdentite(int champ, const std::string& texte);

// Le bloc de l'en-tête d'une base neuve, écrit sans journal dans la base courante.
void InitialiserEnTeteEtablissement();

// Au-delà de cette taille, un logo n'est pris que sur confirmation.
constexpr size_t kTailleLogoSansQuestion = 1000000;

class TFicheParametreEtablissement : public vcl::TForm {
public:
    explicit TFicheParametreEtablissement(QWidget* owner = nullptr);
    ~TFicheParametreEtablissement() override;

    TVyxPanel* PanelParametresEtablissement;
    TBarreOngletsVeto* OngletParametreEtablissement;
    QStackedWidget* PagesEtablissement;
    QWidget* TabFicheBrevet;
    QWidget* TabEnTete;

    // La page de l'identité.
    QWidget* PanelIdentite;
    std::array<TVyxPanel*, 11> ChampsIdentite{};  // par étiquette 1 à 10
    TVyxPanel* PanelNomEtablissement;
    TVyxPanel* PanelNumeroEtablissement;
    TVyxPanel* PanelSiteInternet;
    // Le service SMS de la base, à côté du numéro que chaque SMS porte.
    QCheckBox* CheckServiceSMS;

    // La page de l'en-tête.
    QWidget* GroupBox2;
    QCheckBox* CheckAfficherLogo;
    QPushButton* ButtonModifier;
    QPushButton* ButtonSupprimer;
    QCheckBox* CheckGarderProportions;
    QScrollBar* ScrollW;
    QScrollBar* ScrollH;
    QCheckBox* CheckAfficherTexte;
    QRadioButton* RadioTexteADroite;
    QRadioButton* RadioTexteDessous;
    QCheckBox* CheckAfficherCadre;
    std::array<QLineEdit*, 5> Lignes{};
    std::array<QComboBox*, 5> Tailles{};
    std::array<QComboBox*, 5> Styles{};
    QComboBox* Police1;
    QComboBox* Police2;
    std::array<QLabel*, 5> Polices{};  // 2 à 4 : Font3 à Font5
    QToolButton* Fer_Gauche;
    QToolButton* Fer_Centrer;
    QToolButton* Fer_Droit;
    QFrame* Cadre;
    TImageApercu* CadreCanvas;
    // L'image du logo montrée dans l'aperçu.
    vcl::TBitmap Image1;

    // La boîte d'ouverture d'une image : le chemin choisi, vide pour un abandon. Les essais la
    // remplacent.
    std::function<std::string(const std::string& cheminInitial)> OpenPictureDialog1;

    void SelectionnerPage(int page);
    int PageCourante() const;
    void MontrerIdentite();
    void MontrerEnTete();
    void RedessinerApercu();
    // Les gestionnaires de l'en-tête.
    void AffichageTexte();
    void DeterminerLesMaximas();
    void ScrollWChange();
    void ScrollHChange();
    void Aligner(uint8_t alignement);
    void ButtonModifierClick();
    void ButtonSupprimerClick();
    // Ouvre la saisie en place d'un champ de l'identité (étiquette 1 à 10).
    void SaisirChampIdentite(int champ);
    void SaisirPanneau(TVyxPanel* panneau);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CalculerRapports();
    void FixerBornes();
    TVyxPanel* Champ(QWidget* parent, const char* nom, int x, int y, int w);
    bool chargement_ = true;
    bool garde_ = false;
    double rapportLH_ = 1, rapportHL_ = 1;
    // Les dimensions du logo que les barres prennent pendant le remplissage : rien n'est écrit
    // avant la fin, où elles ne vont dans la base, journalisées, que si elles la changent.
    int largeurChargee_ = -1, hauteurChargee_ = -1;
};

extern TFicheParametreEtablissement* FicheParametreEtablissement;

int32_t OuvrirOngletEtablissement(QWidget* hote, int32_t page);
void FermerOngletEtablissement();

// L'onglet 0 de la fenêtre des paramètres.
void InitialiserOngletEtablissement();
void FinaliserOngletEtablissement();

} // namespace tvl
