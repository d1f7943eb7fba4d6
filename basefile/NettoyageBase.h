#pragma once
// The cleaning that turns last year's base, loaded in memory, into the new school year's base: the
// structure (pupils, classes, teachers, subjects, services, settings) stays, the year's activity
// goes, step by step in a fixed order inside one update bracket. A step whose table is still a
// catalogue placeholder (its records kept as raw bytes) empties it all the same, so that nothing of
// last year's activity comes back with the unit that will read those records.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

// The options of the cleaning, kept for the whole run of the program and shown again by its dialog
// at each opening (all off at start).
struct OptionsNettoyage {
    bool SupprimerEleves = false;
    bool SupprimerOptionsEleves = false;
    bool SupprimerServices = false;
    bool SupprimerSousServices = false;
    bool ArchiverMoyennes = false;
    // The new year's first day, set by the dialog each time it is shown.
    double PremierJour = 0;
};
extern OptionsNettoyage OptionsNettoyageBase;

// Runs the cleaning on the current base with the options above. A record that its table refuses to
// delete, or a pupil or class that cannot be rewritten, is left as it was and the cleaning goes on.
void NettoyerBase();

// The tags of the tables whose ident counter restarts at 0 when the cleaning left them empty.
const std::vector<std::string>& TablesCompteursRemisAZero();

void InitialiserNettoyageBase();
void FinaliserNettoyageBase();

} // namespace tvl
