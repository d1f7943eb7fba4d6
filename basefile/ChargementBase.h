#pragma once
// Loading a base kept as a single file into the current base slot: the header, then every table
// in the order of the file's version, each record inserted through the record store's in-order
// path. A refused file leaves the load-failure flag set and says why.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"

namespace tvl {

// Set by every failure of a load or a write; tested by the callers afterwards.
extern bool EchecChargement;
// The file predates 9.0.1.0, or Shift was held: its tables run their conversions and repairs.
extern bool DrapeauConversion;
extern bool DrapeauMajuscule;
// Another base is read into the secondary slot (the current base number, set by the caller) as a
// source of data.
extern bool LectureDansBaseSecondaire;
// An analysis runs: a teacher's file is read alone into the spare slot, where the loader changes
// nothing more than the records it reads.
extern bool AnalyseFichierProfesseurEnCours;
// The source of an import is read: its tables as the file holds them, nothing added after the read.
extern bool LectureSourceImport;
// The base is opened for consultation only (no lock file).
extern bool OuvertureEnConsultation;

// What the load needs of the opening of a base (basefile/OuvertureBase, which fills it at its
// start); each member's initialiser fits a program without windows. The load puts it back at its
// finalisation.
struct OuverturePourChargement {
    // Takes the ".sem" lock of the base at path: False when another program holds it.
    std::function<bool(const std::string& chemin)> VerrouillerBase = [](const std::string&) { return true; };
    std::function<void()> LibererVerrouBase = [] {};
    // Declares the tables of the current base to the record-file layer.
    std::function<void()> DeclarerTables = [] {};
    // Closes the current base after a refused load.
    std::function<void()> FermerBase = [] { LibererTables(); };
    // The base at path is loaded: list of open bases, caption, sidecar files, recent bases.
    std::function<void(const std::string& chemin)> BaseChargee = [](const std::string&) {};
    // Opens the base at path as the open command does.
    std::function<void(const std::string& chemin)> OuvrirBase = [](const std::string&) {};
};
extern OuverturePourChargement OuvertureChargement;

// Loads the single-file base at path; False (EchecChargement set) when refused. A base loaded as
// the current one then takes the settings of its sidecar files.
bool LireFichierBase(const std::string& chemin);
// The ".imp" then ".cfg" files that an older installation kept for the base of that name: what
// they hold is applied, their defaults when there are none. A base older than 5.0.0.0 also takes
// its appraisal bank from its ".app" (a teacher's beside his base, in dossierBase).
void LireFichiersAnnexesBase(const std::string& nomBase, const std::string& dossierBase = {});
// Reads every table; False when a record was refused (message shown, base closed).
bool ChargerTablesBase(FluxBase& flux);
// The fixed-order reading of the tables with the counts of the header. Raises EChargementBase.
void LireTablesBase(FluxBase& flux, const int32_t* comptes);

// The program's form (1252) of a name the system gave (the command line, a dialog, a listing);
// a name with a character that 1252 cannot hold is refused with a message and gives nothing.
std::optional<std::string> CheminDuSysteme(const std::string& natif);

// At start-up: opens the base named by the parameters (as the system gives them). Options ("/x") are left to their readers; a
// name with spaces given in several parameters is joined again when its first word names no file.
void OuvrirBaseLigneDeCommande(bool actif, const std::vector<std::string>& parametres);

void InitialiserChargementBase();
void FinaliserChargementBase();

} // namespace tvl
