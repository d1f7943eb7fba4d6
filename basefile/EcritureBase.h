#pragma once
// Writing the current base as a single file: the copies under a chosen name, the ".sav" copy and
// the timer's ".TVL.tmp" copy. Every copy is written beside its target under a name of its own,
// checked for its exact length, pushed to the disk, then renamed over the target in one step, so
// the previous copy survives any failure.
#include <functional>
#include <string>

#include "basefile/MultiFichier.h"
#include "recordstore/NetQa.h"
#include "tables/CrochetsTables.h"

namespace tvl {

// Set when a write is abandoned (the user, or no room on the drive).
extern bool RefusEcriture;
// The number of attempts of a write before it gives up.
constexpr int kTentativesEcriture = 5;

// What a write needs of the opening of a base (basefile/OuvertureBase, which fills it at its
// start); each member's initialiser fits a program without windows. The write puts it back at its
// finalisation.
struct OuverturePourEcriture {
    // The path of the current base (its main file).
    std::function<std::string()> CheminBaseCourante = [] { return CheminBase; };
    // The current base is modified and holds unsaved changes, for the timer's copy.
    std::function<bool()> BaseAEnregistrer = [] { return false; };
    // The base was written to path (not a temporary copy): it is no longer modified.
    std::function<void(const std::string& chemin)> BaseEnregistree = [](const std::string&) {};
};
extern OuverturePourEcriture OuvertureEcriture;

// Writes the header, then every table in the fixed order. False when a write error cut it short.
bool EcrireTablesBase(FluxBase& flux);
// Writes the current base to path; True when the file is in place.
bool EnregistrerFichierBase(const std::string& chemin, bool copieTemporaire);
// The ".sav" copy beside the base.
bool EnregistrerCopieSav(const std::string& texteAttente, bool verifier);
// The timer's copy: the base's path with ".TVL.tmp" as extension.
std::string NomFichierTemporaireBase();
// Changed with the current base's modified flag, cleared by each timer's copy: the timer writes
// the copy again only when something changed since the last one.
extern TFichier FichierSauvegarde;
// Writes the timer's copy of a modified base, unless it already holds the last change; True when it
// was written.
bool SauvegarderBaseTemporaire();
// The copy under a chosen name.
void DefinirNomCopieBase(const std::string& chemin);
bool EcrireBaseSousNomChoisi();

// The temporary file of a write to the target: its folder, the first four characters of its name
// and "SAV.$$$", or "SAV1.$$$" to "SAV9.$$$" when taken.
std::string NomFichierTemporaireEcriture(const std::string& cible);
// The name that keeps the replaced file: ".TVL.bak", or ".bak" with the 8-character option.
std::string NomFichierSecours(const std::string& cible);

void InitialiserEcritureBase();
void FinaliserEcritureBase();

} // namespace tvl
