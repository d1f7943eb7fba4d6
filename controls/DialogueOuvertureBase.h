#pragma once
// The main window's open dialog of bases, lent to the commands that read files other than the open
// base (teachers' files, another base): the caller sets the title, the filter, the filter index, the
// folder and the multiple selection, runs it and reads the chosen files. What it was given stays
// set until a caller changes it: a caller that changes the filter or the multiple selection puts
// them back afterwards.
#include <string>
#include <vector>

class QWidget;

namespace tvl {

// True while a file dialog of the bases is open: the timer's copy of the base waits for the next
// tick, so that it never runs under the dialog.
extern bool DialogueFichierOuvert;

class TDialogueOuvertureBase {
public:
    std::string Titre;
    // Descriptions and patterns, alternating, separated by "|" ("Bases|*.TVL|Tous|*.*"); the
    // patterns of one description separated by ";". Empty: every file.
    std::string Filtre;
    // The pair of the filter shown, 1 for the first; set to the one the user left shown.
    int IndexFiltre = 1;
    std::string DossierInitial;
    // The file proposed; after a run, the first file chosen.
    std::string NomFichier;
    bool SelectionMultiple = false;
    // The files chosen by the last run, in the program's form of their paths; a name the program's
    // code page cannot hold is left out with a message.
    std::vector<std::string> Fichiers;
    QWidget* Parent = nullptr;

    // True when at least one file was chosen.
    bool Executer();
};

// The one dialog, made on first use, freed at the end of the module.
TDialogueOuvertureBase& DialogueOuvertureBase();

// The name filters of the dialog for a filter of the form above: "*.*" is every file, and each
// pattern also takes the other case of its letters (names are told apart by case on this system).
std::vector<std::string> FiltresDialogue(const std::string& filtre);

void InitialiserDialogueOuvertureBase();
void FinaliserDialogueOuvertureBase();

} // namespace tvl
