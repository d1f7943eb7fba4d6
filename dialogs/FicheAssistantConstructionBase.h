#pragma once
// L'assistant de construction d'une base : il explique les six manières de construire une base
// (GEP, VYX, base de l'année précédente, base vide, Drumelin, STSWEB) et rend celle que l'utilisateur
// a choisie ; l'appelant lance ensuite la commande qui construit. Une manière sans commande dans ce
// programme est grisée ; la base vide, toujours possible, est choisie d'emblée. Chaque manière montre ses textes,
// ses conseils et la liste des données qu'elle récupère ; la fenêtre ne garde que le souhait de voir
// le détail des données.
#include <QDialog>
#include <array>

class QLabel;
class QRadioButton;

namespace tvl {

class TQzhtmlLite;
class TVyxPanel;
class TVyxSpeedButton;

// Les manières, par leur étiquette.
enum VoieConstruction : int {
    kVoieAucune = 0,
    kVoieGEP = 1,
    kVoieVYX = 2,
    kVoieAnneePrecedente = 3,
    kVoieBaseVide = 4,
    kVoieDm = 5,
    kVoieStsWeb = 6,
};

class TFicheAssistantConstructionBase : public QDialog {
public:
    explicit TFicheAssistantConstructionBase(QWidget* parent = nullptr);

    QRadioButton *RBConstructionGEP, *RBConstructionVYX, *RBConstructionAnneePrec, *RBConstructionBaseVide, *RBConstructionDm,
        *RbConstructionStsWeb;
    QLabel *ImageFlecheGEP, *ImageFlecheVYX, *ImageFlecheAnneePrec, *ImageFlecheBaseVide, *ImageFlecheDm, *ImageFlecheStsWeb;
    QLabel* LabelVousRecuperez;
    // Sous les manières, quand certaines sont grisées : pourquoi.
    QLabel* LabelVoiesIndisponibles;
    TVyxSpeedButton *BtnDetailsDonnees, *BtnConseilsConstruction, *BtnFermer, *BtnConstruire, *BtnAnnuler;
    TVyxPanel *PanelDetails, *PanelDesConseils, *PanelConseil;
    TQzhtmlLite *QzhtmlLiteDetails, *QzhtmlLiteRecuperez, *QzhtmlLiteConseils, *QzhtmlLiteConstruction;

    // L'étiquette de la manière choisie.
    int VoieChoisie() const;
    // Le souhait de voir le détail des données récupérées.
    bool DetailsVoulus() const { return detailsVoulus_; }

    void RBConstructionClick(QRadioButton* bouton);
    void BtnDetailsDonneesClick();
    void BtnConseilsConstructionClick();
    void BtnFermerClick();

private:
    struct Voie {
        QRadioButton* Bouton;
        QLabel* Fleche;
    };
    void ReinitialiserVoies();
    void AfficherPage(int voie);
    void Disposer();
    std::array<Voie, 6> voies_{};
    bool detailsVoulus_ = false;
};

// La fenêtre du dernier appel, rendue au registre des fiches ouvertes une fois fermée.
extern TFicheAssistantConstructionBase* FicheAssistantConstruction;
// Montre l'assistant en modal : 0 quand il n'a pas été fermé par « Construire », sinon l'étiquette de
// la manière choisie.
int OuvrirAssistantConstruction(QWidget* parent = nullptr);

// La commande de l'assistant, que lance aussi le bouton de création de l'écran d'accueil.
inline constexpr char kCmdAssistantConstruction[] = "AssistantDeConstructionDeBase";
// La commande qui construit selon chaque manière (vide pour « aucune »).
const char* CommandeDeVoie(int voie);
// La commande de la manière existe dans ce programme ; sinon l'assistant la grise.
bool VoieDisponible(int voie);
// Les entrées des paramètres qu'une base vide ouvre après sa création.
inline constexpr char kCmdParametresEtablissement[] = "CmdParametresEtablissement";
inline constexpr char kCmdParametresAnneeScolaire[] = "CmdParametresAnneeScolaire";
// Lance la commande de la manière ; une manière dont la commande n'existe pas encore le dit et ne
// crée rien. False quand rien n'a été lancé.
bool ConstruireSelonVoie(int voie);

void InitialiserAssistantConstruction();
void FinaliserAssistantConstruction();

} // namespace tvl
