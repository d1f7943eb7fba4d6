#pragma once
// Le panneau de réglages que chaque impression montre à côté de son rapport : imprimante, papier,
// copies, noir et blanc, ressources à imprimer, mise en page (police, orientation, marges), en-tête
// et pied, options de listes, boutons. Chaque choix passe aussitôt dans le rapport attaché. Les
// marges se gardent par orientation en dixièmes de millimètre et ne descendent jamais sous le
// minimum de l'imprimante ; les réglages s'enregistrent sous "OptionsVclQrImprimante".
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/VclPanel.h"
#include "print/options/Proprietes.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace tvl {

// Le numéro du bouton "Enregistrer en PDF..." dans OnClickButton (1 aperçu, 2 impression, 3 fermeture,
// 4 courriel, 5 configuration gardent le leur).
constexpr uint32_t kBoutonPdf = 6;

class TQRVCLListeParametrable;
class TQRVCLReport;
class TVyxSelection;

// Les grandeurs du périphérique que le panneau lit (pixels du périphérique, millimètres).
struct TMetriquesImprimante {
    int32_t LargeurPhysique = 0, HauteurPhysique = 0;
    int32_t DecalageX = 0, DecalageY = 0;
    double TailleMmH = 0, TailleMmV = 0;  // taille imprimable
    int32_t ResolutionH = 0, ResolutionV = 0;  // taille imprimable en pixels
};
// Les réglages du pilote que le panneau lit.
struct TReglagesPilote {
    int32_t Copies = 1;
    int32_t CodePapier = 9;
    bool Portrait = true;
    int32_t RectoVerso = 1;
    bool Present = false;
};

// Ce que le panneau demande à l'imprimante courante ; les essais y mettent une imprimante inventée.
// Une structure neuve lit l'imprimante du processus.
TMetriquesImprimante MetriquesImprimanteCourante();
TReglagesPilote ReglagesPiloteCourant();
void ConfigurerImprimanteCourante();
struct OperationsImprimanteCourante {
    std::function<TMetriquesImprimante()> Metriques = MetriquesImprimanteCourante;
    std::function<TReglagesPilote()> Reglages = ReglagesPiloteCourant;
    // Le dialogue de configuration de l'imprimante.
    std::function<void()> Configurer = ConfigurerImprimanteCourante;
};
extern OperationsImprimanteCourante ImprimantePanneau;

// Les marges minimales d'une imprimante, en millimètres au dixième : G, D, H, B pour une page portrait.
enum TCaseMarge { cmG = 0, cmD = 1, cmH = 2, cmB = 3 };
std::array<double, 4> CalculerMargesMinimales(const TMetriquesImprimante& m, bool portrait);

class TQRVCLImprimante : public TVyxPanel {
public:
    explicit TQRVCLImprimante(QWidget* parent = nullptr);
    ~TQRVCLImprimante() override;

    // ---- Propriétés publiées ----
    TQRVCLReport* Etat() const { return etat_; }
    void SetEtat(TQRVCLReport* r) { etat_ = r; }
    // La liste paramétrable dont la zone imprimée suit la page ; son gestionnaire de colonnes
    // reçoit les événements du sélecteur que le panneau laisse sans gestionnaire.
    TQRVCLListeParametrable* ListeParametrable = nullptr;
    void SetA_Titre(const std::string& t);
    void SetA_TitrePage(const std::string& t);
    void SetA_TitrePrecisPage(const std::string& t);
    void SetA_PiedPage(const std::string& t);
    void SetA_NomEtablissement(const std::string& t);
    std::string A_TitrePage() const { return titrePage_; }
    std::string A_PiedPage() const { return piedPage_; }
    bool ImprimerNoirEtBlanc() const { return noirEtBlanc_; }
    void SetImprimerNoirEtBlanc(bool b);
    void SetImprimerTraitSeparation(bool b);
    bool SelectionPortrait() const { return portrait_; }
    void SetSelectionPortrait(bool b);
    void SetMiseEnPageAffichage(bool b);
    void SetMargesAffichage(bool b);
    void SetPoliceAffichage(bool b);
    void SetOptionsDeListeAffichage(bool b);
    void SetRessourcesAffichage(bool b);
    void SetEnteteAffichage(bool b);
    void SetPiedAffichage(bool b);
    bool RessourceSelection() const { return ressources_[0]; }
    bool RessourceExtraction() const { return ressources_[1]; }
    bool RessourceTout() const { return ressources_[2]; }
    void SetRessourceSelection(bool b);
    void SetRessourceExtraction(bool b);
    void SetRessourceTout(bool b);
    void SetContenu_Affichage(bool b);
    void SetOptions_Affichage(bool b);
    void SetOptions2_Affichage(bool b);
    int32_t TailleFontMin() const { return tailleMin_; }
    int32_t TailleFontMax() const { return tailleMax_; }
    void SetTailleFontMin(int32_t n);
    void SetTailleFontMax(int32_t n);
    void SetDateAffichage(bool b);
    void SetEtablissementAffichage(bool b);
    void SetEncadreImpression(bool b);
    void SetImprimerTraitSeparationColonne(bool b);
    void SetNumeroPageAffichage(bool b);
    void SetBandeauTitreAffichage(bool b);
    void SetBoutonMailAffichage(bool b);
    void SetB_DetailRessources(bool b);

    std::function<void(QObject*, uint32_t& numero)> OnOnRecupererNoImpression;
    std::function<void(QObject*)> OnInitialiserLesParametres;
    std::function<void(QObject*, uint32_t bouton)> OnClickButton;
    std::function<void(QObject*)> PortraitOnClickButton, PaysageOnClickButton;
    std::function<void(QObject*)> MargeHautOnExit, MargeDroiteOnExit, MargeBasOnExit, MargeGaucheOnExit;
    std::function<void(QObject*, TVyxSelection*)> OnDefinirContenuListe;
    // Les événements du contrôle de sélection de l'onglet "Contenu", transmis quand ils sont posés.
    std::function<void(QObject*, TVyxSelection*)> OnVyxSelectionListeChange;
    std::function<void(QObject*, TVyxSelection*, uint32_t inf, uint32_t sup)> OnVyxSelectionClickBoutonBas,
        OnVyxSelectionClickBoutonHaut;
    std::function<bool(QObject*, TVyxSelection*, uint32_t element)> OnVyxSelectionSurRequetePassage;
    std::function<bool(QObject*, TVyxSelection*)> OnVyxSelectionSurAutoriserBoutonBas,
        OnVyxSelectionSurAutoriserBoutonHaut;
    std::function<void(QObject*)> OnChkSelectionClick, OnChkExtractionClick, OnChkToutClick;
    std::function<void(QObject*)> MailOnClickButton;
    std::function<void(QObject*)> ConfigurationOnClickButton;

    // ---- Opérations des impressions ----
    void AjouterControleOptions(QWidget* controle);
    void AjouterControleMiseEnPage(QWidget* controle);
    void DefinirLibelleOptions(const std::string& texte);
    void DefinirLibelleSelection(const std::string& texte);
    void DefinirLibelleExtraction(const std::string& texte);
    void DefinirLibelleTout(const std::string& texte);
    // Des libellés plus longs que la place par défaut : la sélection de cette largeur, l'extraction à
    // cette gauche et de cette largeur, gardées par chaque disposition du panneau.
    void PlacerRessources(int largeurSelection, int gaucheExtraction, int largeurExtraction);
    // « Tout » à cette gauche, gardée par chaque disposition du panneau (sauf boutons empilés).
    void PlacerRessourceTout(int gauche);
    // Les trois boutons l'un sous l'autre, de ces largeurs, dans un groupe deux fois plus haut.
    void EmpilerRessources(int largeurSelection, int largeurExtraction, int largeurTout);
    void AfficherRessourceSelection(bool v);
    void AfficherRessourceExtraction(bool v);
    void AfficherRessourceTout(bool v);
    void ActiverRessourceSelection(bool a);
    void ActiverRessourceExtraction(bool a);
    void ActiverRessourceTout(bool a);
    void CocherRessourceSelection(bool c);
    void CocherRessourceExtraction(bool c);
    void CocherRessourceTout(bool c);
    bool EstActiveRessourceSelection() const;
    bool EstCocheeRessourceSelection() const;
    bool EstActiveRessourceTout() const;
    bool EstCocheeRessourceTout() const;
    void DefinirNombreSelection(int32_t nombre, bool afficherNombre);
    void DefinirNombreExtraction(int32_t nombre, bool afficherNombre);
    void DefinirNombreTout(int32_t nombre, bool afficherNombre);
    void ActiverCaseEntete(bool actif);
    void ActiverChoixPolice(bool actif);
    void ActiverSaisieMarges(bool actif);
    void DefinirNombreCopies(int32_t n);
    int32_t NombreCopies() const { return copies_; }
    void DefinirModeImpression(uint8_t mode);
    void TraduireLibelles();

    void LireParametresImprimante(bool avecCopiesEtOrientation);
    static void DonnerNomFormatPapier(int32_t code, std::string& nom);
    static int32_t ConvertirFormatPapier(int32_t code);
    void InitialiserParametres(bool appelerEvenement);
    void ChargerProprietes(TProprietes* proprietes, bool propagerErreur);
    void SauverProprietes(TProprietes* proprietes);

    // La création de la fenêtre : listes, onglets, défauts, traduction, imprimante.
    void CreerFenetre();
    bool Pret() const { return pret_; }

    // Les huit textes de marges partagés par tous les panneaux (portrait puis paysage : haut, bas,
    // gauche, droite) et les minimums en millimètres des cases G, D, H, B.
    static std::array<std::string, 8>& TextesMarges();
    static std::array<double, 4>& MargesMinimales();
    static std::string TexteMinimum(TCaseMarge c);

    // Les contrôles, nommés pour les essais.
    QLabel* BandeauTitre = nullptr;
    QWidget* ZoneImprimante = nullptr;
    QLabel* LabelImprimante = nullptr;
    QLabel* LabelNomImprimante = nullptr;
    QLabel* LabelFormat = nullptr;
    QLabel* LabelNomFormat = nullptr;
    QLabel* LabelCopies = nullptr;
    QComboBox* ComboCopies = nullptr;
    QCheckBox* CheckNoirEtBlanc = nullptr;
    QPushButton* BtnConfiguration = nullptr;
    QGroupBox* GroupeRessources = nullptr;
    QRadioButton* RadioSelection = nullptr;
    QRadioButton* RadioExtraction = nullptr;
    QRadioButton* RadioTout = nullptr;
    QLabel* LabelDetail = nullptr;
    QLabel* LabelTexteDetail = nullptr;
    QTabWidget* Onglets = nullptr;
    QWidget* OngletMiseEnPage = nullptr;
    QWidget* OngletContenu = nullptr;
    QWidget* OngletOptions = nullptr;
    QWidget* OngletAutresOptions = nullptr;
    QWidget* ZoneMiseEnPage = nullptr;
    QGroupBox* GroupePolice = nullptr;
    QComboBox* ComboPolice = nullptr;
    QLabel* LabelTaille = nullptr;
    QComboBox* ComboTaille = nullptr;
    QGroupBox* GroupeOrientation = nullptr;
    QToolButton* BtnPortrait = nullptr;
    QToolButton* BtnPaysage = nullptr;
    QLabel* LabelPortrait = nullptr;
    QLabel* LabelPaysage = nullptr;
    QGroupBox* GroupeMarges = nullptr;
    std::array<QLabel*, 4> LabelsMarges{};  // haut, bas, gauche, droite
    std::array<QLineEdit*, 4> EditsMarges{};
    QGroupBox* GroupeEntetePied = nullptr;
    QLabel* LabelEntete = nullptr;
    QCheckBox* CheckDate = nullptr;
    QCheckBox* CheckNumeroPage = nullptr;
    QCheckBox* CheckEtablissement = nullptr;
    QLabel* LabelTitrePage = nullptr;
    QCheckBox* CheckTitrePage = nullptr;
    QLineEdit* EditTitrePage = nullptr;
    QLabel* LabelPiedPage = nullptr;
    QCheckBox* CheckPiedPage = nullptr;
    QLineEdit* EditPiedPage = nullptr;
    QGroupBox* GroupeOptionsListes = nullptr;
    QCheckBox* CheckTraitLignes = nullptr;
    QCheckBox* CheckTraitColonnes = nullptr;
    QCheckBox* CheckEncadrer = nullptr;
    TVyxSelection* Selection = nullptr;
    QWidget* PanneauOptions = nullptr;
    QWidget* PanneauAutresOptions = nullptr;
    QWidget* BarreBoutons = nullptr;
    QPushButton* BtnApercu = nullptr;
    QPushButton* BtnImprimer = nullptr;
    QPushButton* BtnPdf = nullptr;
    QPushButton* BtnFermer = nullptr;
    QPushButton* BtnMail = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    enum Cote { Haut = 0, Bas = 1, Gauche = 2, Droite = 3 };
    void Construire();
    void Disposer();
    void DisposerBoutons();
    void DisposerTextes();
    void HauteurMiseEnPage();
    void HauteurRessources();
    void TravailOrientation(bool portrait);
    void VerifierCote(Cote cote, bool portrait, const std::string& texte, bool garderTexte);
    void SortieMarge(Cote cote);
    void MettreAJourZoneListe();
    void ClicRessource(QRadioButton* radio);
    void Bouton(int numero);
    void ChoisirTaille8();
    void AfficherDetail();
    void RemplacerCoche(QRadioButton* coche, QRadioButton* premier, QRadioButton* second);
    void DefinirNombre(int i, int32_t nombre, bool afficherNombre);
    void AppliquerMarge(Cote cote, double mm);
    QRadioButton* Radio(int i) const;

    TQRVCLReport* etat_ = nullptr;
    bool pret_ = false;
    bool chargement_ = false;
    bool portrait_ = false;
    bool noirEtBlanc_ = false;
    bool miseEnPage_ = false, marges_ = false, police_ = false, optionsListes_ = false;
    bool ressourcesAffichage_ = false, detailRessources_ = false, boutonMail_ = false;
    std::array<int, 3> placeRessources_{};
    std::array<int, 3> ressourcesEmpilees_{};
    int gaucheTout_ = 0;
    std::array<bool, 3> ressources_{true, false, false};
    std::array<bool, 3> ongletsVisibles_{};
    std::array<std::string, 3> libellesRessources_;
    std::array<std::string, 3> detailsRessources_;
    std::array<int32_t, 3> nombres_{};
    std::string titrePage_, piedPage_;
    int32_t tailleMin_ = 1, tailleMax_ = 40;
    int32_t copies_ = 1;
    uint8_t mode_ = 0;
    int32_t tailleStandard_ = 8;
};

} // namespace tvl
