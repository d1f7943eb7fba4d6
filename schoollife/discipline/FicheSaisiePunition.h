#pragma once
// The punishment entry window: the request, the execution, the state of the punishments selected
// in the list that opened it, written to every one of them through the punishments table's
// mutators. One window for the program: hidden, docked in the calling list's host, or floating.
#include <cstdint>
#include <functional>

#include "foundation/LongSet.h"
#include "schoollife/discipline/LignesPunitions.h"

class QWidget;

namespace tvl {

// The list that opened the window.
enum ListeAppelantePunition : int {
    kListePunitionsEleves = 0,     // punishments of the selected pupils
    kListePunitionsProgrammees = 1, // scheduled detentions and community work
    kListePunitions = 2,            // the punishment list
};

// 0 hidden, 1 docked beside the list, 2 floating; shared by the punishment list and the scheduled
// list (the pupils' view always docks).
extern int ModeFicheSaisiePunition;

// What the window asks of the list that opened it after every change: repaint, and its current
// row (the reference row is copied back from it). Either may stay empty.
struct AppelantSaisiePunition {
    ListeAppelantePunition Liste = kListePunitionsEleves;
    std::function<void()> Repeindre;
    std::function<bool(LignePunition& ligne)> LigneCourante;
};

// Nothing when the window exists. Mode 1 docks the entry panel in `hote`.
void CreerFicheSaisiePunition(int mode, bool avecBoutonFermer, QWidget* hote, AppelantSaisiePunition appelant);
// Nothing unless the window exists: the reference row, the selection and its shared fields, then
// the layout (the entry panel stays hidden unless the natures are shared).
void AfficherSaisiePunitions(const LignePunition& ligne, const LongSet& selection, ChampsCommunsPunitions champs);
// Pending texts stored, the panel back in the window, the window left to the open forms.
void FermerFicheSaisiePunition();
void AppliquerModeFicheSaisiePunition(bool rafraichir);
bool FicheSaisiePunitionCreee();
// The entry panel (docked or not) while the window exists, else null: callers size their host
// from it and test its visibility.
QWidget* PanneauSaisiePunition();

void InitialiserFicheSaisiePunition();
void FinaliserFicheSaisiePunition();

} // namespace tvl
