#pragma once
// The program's own save-as dialog with an explanatory note: a title band, an optional note, the
// drive, folder and file lists (or a browse button that opens them), a file name and two buttons,
// all set by a kind that the caller chooses (the exports of the brevet records and of the final-year
// marks choose the path of their text file with it).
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
    std::string Titre;           // the window caption, 50
    std::string TitrePanel;      // the title band, 50
    std::string TitreGroupe;     // 50
    std::string LibelleNom;      // 50
    std::string LibelleDossier;  // 50
    bool TitreVisible = false;
    std::string DossierDefaut;   // empty: the folder of the bases
    std::string NomDefaut;       // 255
    std::string Masque;          // 10
    bool GarderLecteurA = false;
    bool ParcourirDabord = false;
    bool ListeFichiersVisible = false;
    uint8_t PositionNote = 0;    // 0 none, 1 above the location group, 2 below it
    std::string Note;            // 255
    std::string LibelleAnnuler;  // 20
    std::string LibelleEnregistrer;  // 20
    std::function<void()> Action;
};

constexpr int kNombreGenresEnrSousCommente = 4;
// The kinds, filled at start-up from the translations, cut to their fields' widths.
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

    // The name of a new folder, asked to the user; nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& question)> DemanderNomDossier;
    // The folder shown by the folder list.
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

// The folder's label: without its final separator, the root included ("/" gives "").
std::string LibelleDossierSansSeparateur(const std::string& dossier);
// The dialog of the last call, handed to the registry of open forms once closed.
extern TFicheEnregistrerSousCommente* FicheEnregistrerSousCommente;
// Frees a dialog left by a previous call, shows a new one modally, then hands it to the registry
// of open forms. The proposed path is in chemin once the dialog is prepared; the chosen one when
// the user saves.
void OuvrirEnregistrerSousCommente(uint8_t genre, std::string& chemin, QWidget* parent = nullptr);

void InitialiserFicheEnregistrerSousCommente();
void FinaliserFicheEnregistrerSousCommente();

} // namespace tvl
