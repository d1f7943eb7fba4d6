#pragma once
// La fenêtre « Enregistrer sous » propre au programme, avec une note explicative : un bandeau de titre,
// une note facultative, les listes des lecteurs, des dossiers et des fichiers (ou un bouton Parcourir
// qui les ouvre), un nom de fichier et deux boutons, tout cela réglé par un genre que choisit
// l'appelant (les exports des fiches brevet et des notes de dernière année y choisissent le chemin de
// leur fichier texte).
#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace tvl {

struct TypeEnrSousCommente {
    std::string Titre;           // le titre de la fenêtre, 50
    std::string TitrePanel;      // le bandeau de titre, 50
    std::string TitreGroupe;     // 50
    std::string LibelleNom;      // 50
    std::string LibelleDossier;  // 50
    bool TitreVisible = false;
    std::string DossierDefaut;   // vide : le dossier des bases
    std::string NomDefaut;       // 255
    std::string Masque;          // 10
    bool GarderLecteurA = false;
    bool ParcourirDabord = false;
    bool ListeFichiersVisible = false;
    uint8_t PositionNote = 0;    // 0 aucune, 1 au-dessus du groupe de l'emplacement, 2 dessous
    std::string Note;            // 255
    std::string LibelleAnnuler;  // 20
    std::string LibelleEnregistrer;  // 20
    std::function<void()> Action;
};

constexpr int kNombreGenresEnrSousCommente = 4;
// Les genres, remplis au démarrage depuis les traductions, coupés à la largeur de leurs champs.
extern TypeEnrSousCommente GenresEnrSousCommente[kNombreGenresEnrSousCommente];
void RemplirGenresEnrSousCommente();

class TFicheEnregistrerSousCommente : public QDialog {
public:
    TFicheEnregistrerSousCommente(int genre, std::string* chemin, QWidget* parent = nullptr);

    QWidget *PanelTitreEnrSousCommente, *PanelCommentaireEnrSousCommente, *PanelEnrSousCommente, *PanelRepertoire, *PanelCheminFichier,
        *PanelNomFichier, *PanelBoutons, *PanelCheminRepertoire;
    QGroupBox* GroupBoxFichier;
    QLabel *LabelTitreEnrSousCommente, *LabelCommentaire, *EditRepertoire, *LabelFichiersExistants;
    QComboBox* DriveComboBoxLecteurs;
    QListWidget *DirectoryListBoxRepertoires, *FileListBox1;
    QPushButton *ButtonCreerRepertoire, *BoutonParcourir, *BtnFermer, *BtnEnregistrerSous;
    QLineEdit* EditNomFichier;

    // Le nom d'un nouveau dossier, demandé à l'utilisateur ; rien en cas d'annulation.
    std::function<std::optional<std::string>(const std::string& question)> DemanderNomDossier;
    // Le dossier que montre la liste des dossiers.
    const std::string& DossierListe() const { return dossier_; }
    void ValiderCheminExportTexte();
    void BoutonParcourirClick();
    void ButtonCreerRepertoireClick();
    void OublierChemin() { chemin_ = nullptr; }

private:
    void InitialiserFicheEnregistrerSous();
    void DisposerFicheEnregistrerSous();
    void AllerDansDossier(const std::string& dossier);
    void DriveComboBoxLecteursChange();
    void RemplirListes();
    void ChoisirBouton();
    int genre_;
    std::string* chemin_;
    std::string dossier_;
    bool preparation_ = false;
};

// Le libellé du dossier : sans son séparateur final, la racine comprise ("/" donne "").
std::string LibelleDossierSansSeparateur(const std::string& dossier);
// La fenêtre du dernier appel, remise au registre des fiches ouvertes une fois fermée.
extern TFicheEnregistrerSousCommente* FicheEnregistrerSousCommente;
// Libère la fenêtre laissée par un appel précédent, en montre une nouvelle en modal, puis la remet au
// registre des fiches ouvertes. Le chemin proposé est dans chemin une fois la fenêtre préparée ; le
// chemin choisi quand l'utilisateur enregistre.
void OuvrirEnregistrerSousCommente(uint8_t genre, std::string& chemin, QWidget* parent = nullptr);

void InitialiserFicheEnregistrerSousCommente();
void FinaliserFicheEnregistrerSousCommente();

} // namespace tvl
