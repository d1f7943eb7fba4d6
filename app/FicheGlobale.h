#pragma once
// The shared-resources form: made with the main window, it holds what every screen borrows — the
// open and save dialogs of the bases with what they remember, the drawing destination of the
// self-drawn pages, the backup task, the colour dialog, the custom cursors and the small pictures
// of lists and columns.
#include <QObject>
#include <QPixmap>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/DialogueOuvertureBase.h"

class QColorDialog;
class QWidget;

namespace tvl {

namespace spell {
class TCorrecteurOrthographique;
}
class TParametreZipSaveDialog;
class TTacheSauvegardeTavelin;
class TSauvegardeBase;
class TVyxCanvasDestination;

// What a file dialog remembers from one use to the next.
struct TReglagesDialogue {
    std::string Titre;
    std::string Dossier;
    std::string Nom;
    int IndexFiltre = 0;
    bool operator==(const TReglagesDialogue&) const = default;
};
struct TReglagesDialogues {
    TReglagesDialogue Ouverture, Enregistrement;
    bool operator==(const TReglagesDialogues&) const = default;
};

class TFicheGlobale : public QObject {
public:
    explicit TFicheGlobale(QWidget* fenetre);
    ~TFicheGlobale() override;

    // The base dialogs. An empty folder is the one used last. The chosen base (the program's form of
    // its path), nothing when cancelled. The backup waits while one is open.
    std::optional<std::string> ChoisirOuverture(const std::string& titre, const std::string& dossier);
    std::optional<std::string> ChoisirEnregistrement(const std::string& titre, const std::string& dossier, const std::string& nom);
    TReglagesDialogues Dialogues;
    // The archive commands lend the dialogs out and put back what they remembered.
    TReglagesDialogues MemoriserDialogues() const { return Dialogues; }
    void RestaurerDialogues(const TReglagesDialogues& r) { Dialogues = r; }

    TVyxCanvasDestination& Destination() { return *destination_; }
    // Made inactive, on a timer of its own; it waits while no base is loaded.
    TTacheSauvegardeTavelin* TacheSauvegarde() const { return tache_.get(); }
    QColorDialog* DialogueCouleur();
    // The save dialog of a compressed base: four options, its top and middle panels shown.
    TParametreZipSaveDialog* ParametreZipSaveDialog1();
    // The program's spell checker: the French dictionary of the system and the user's own words,
    // kept in the settings folder. Lent to the screens through CorrecteurPartage.
    spell::TCorrecteurOrthographique& Correcteur() { return *correcteur_; }

    // The pictures by their names: "Coche" (the 15-pixel tick of check columns and pick lists),
    // "CocheGrise", "TEL", "COURRIER1", "FAX", "MEL", "RDV", "SMS", "Trombonne", "Info", "InfoNonPub" (not published), "Deplier",
    // "Replier", "Regle", "AjouterSuivi", "COCHEVERTE", "COENSEIGNEMENT", "CoursMultiProfesseurs",
    // and the four of an evolution: "EvolutionPlus", "EvolutionMoins", "EvolutionEgal",
    // "EvolutionAucune" (blank). An unknown name gives a null picture.
    QPixmap Image(const std::string& nom) const;
    std::vector<QPixmap> ImagesEvolution() const {
        return {Image("EvolutionPlus"), Image("EvolutionMoins"), Image("EvolutionEgal"), Image("EvolutionAucune")};
    }
    // The one tick list: 0 green (or full), 1 grey (or partial).
    std::vector<QPixmap> ListeCoches() const { return {Image("Coche"), Image("CocheGrise")}; }
    static const std::vector<std::string>& NomsImages();

private:
    std::optional<std::string> Choisir(bool enregistrer, TReglagesDialogue& reglages, const std::string& titre, const std::string& dossier,
                                       const std::string& nom);
    QWidget* fenetre_;
    std::unique_ptr<TVyxCanvasDestination> destination_;
    std::unique_ptr<TTacheSauvegardeTavelin> tache_;
    std::unique_ptr<TSauvegardeBase> cible_;
    std::unique_ptr<spell::TCorrecteurOrthographique> correcteur_;
    QColorDialog* couleur_ = nullptr;
    TParametreZipSaveDialog* zip_ = nullptr;
    std::map<std::string, QPixmap> images_;
};

// The file of the user's own words, in the settings folder.
std::string FichierMotsUtilisateur();

// The one shared-resources form, while the main window lives.
TFicheGlobale* FicheGlobale();


} // namespace tvl
