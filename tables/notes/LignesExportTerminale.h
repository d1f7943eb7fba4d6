#pragma once
// The rows of the final-year marks export: for every final-year pupil and every subject he follows,
// his averages and his teachers' appraisals of the first two periods beside his class's averages,
// in a work table (one header row per pupil, one detail row per pupil and subject), and the text
// of the file the admissions platform reads. The export screen creates both tables, fills the
// subject-code table, sets the options, runs the computation (results/brevet/ExportNotesTerminale.h),
// lets the user correct pupils and asks for the file. Services of one subject are merged into one
// row whose averages are the plain mean of theirs, taken once from all of them.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

// Set by the export screen before a computation. Scope 0: the pupils of the marked classes, 1: the
// extracted pupils. Forced: a pupil whose only fault is an unlisted subject code is exported without
// that subject's lines (off at program start).
struct OptionsExportTerminale {
    uint8_t Portee = 0;
    bool ExportForce = false;
};
extern OptionsExportTerminale OptionsExportNotesTerminale;

// What the wait window does for the computation: the screen installs its window for one run; by
// default nothing is shown and nothing interrupts.
struct SuiviExportTerminale {
    std::function<bool()> Affichee = [] { return false; };
    std::function<void(const std::string& libelle, uint32_t maximum)> Demarrer = [](const std::string&, uint32_t) {};
    // Advances the gauge by one and lets pending messages run.
    std::function<void()> Avancer = [] {};
    std::function<bool()> Interrompu = [] { return false; };
};
extern SuiviExportTerminale SuiviExportNotesTerminale;

// A valid subject code; the rest of the record is the export screen's.
struct CodeMatiereExportTerminale {
    ShortString<5> Code;
    ShortString<80> Libelle;
};

constexpr uint8_t kErreurSansIdentifiant = 1, kErreurSansCodeEtablissement = 2, kErreurCodeMatiereInconnu = 4;

struct LigneExportTerminale {
    ShortString<11> Identifiant;
    ShortString<8> CodeEtablissement;
    uint32_t Eleve; // position in the pupils' name index
    ShortString<200> NomEleve;
    uint8_t Exporter;
    ShortString<8> NomClasse;
    ShortString<5> CodeMatiere;
    ShortString<200> LibelleMatiere;
    uint32_t Matiere; // position in the subjects' code index; 0 on header rows
    TNote MoyennesEleve[3];
    TNote MoyennesClasse[3];
    ShortString<255> Appreciations[3];
    uint32_t Service; // record numbers
    uint32_t Classe;
    uint8_t Erreurs;
    uint8_t AErreurs;
    uint8_t AErreursBloquantes;
    uint8_t EnTete;
    uint8_t Comptee;
    uint32_t LigneEnTete; // detail rows: the record of their pupil's header row
    uint16_t Poids;       // 1.00 per service merged into the row
};
static_assert(std::is_trivially_copyable_v<LigneExportTerminale>);

// The two sets of a header row: the positions (code index) of every subject met and of those whose
// code is not listed.
struct MatieresEnTeteExportTerminale {
    std::set<uint32_t> Matieres;
    std::set<uint32_t> NonListees;
};

void ExportTerminaleCreerCodes();
void ExportTerminaleLibererCodes();
TTableStockage* ExportTerminaleTableCodes();
CodeMatiereExportTerminale& ExportTerminaleCodeCourant();
void ExportTerminaleCreerLignes();
void ExportTerminaleLibererLignes();
TTableStockage* ExportTerminaleTableLignes();
LigneExportTerminale& ExportTerminaleLigneCourante();
// The sets of the header row of that record; empty sets for any other.
const MatieresEnTeteExportTerminale& ExportTerminaleMatieresEnTete(uint32_t enTete);
// Some subject code met by the last computation was not listed.
bool ExportTerminaleCodesNonListes();

bool ExportTerminaleCodeMatiereConnu(const std::string& code);
// The computation, with the base's establishment code.
void CalculerLignesExportTerminale(const std::string& codeEtablissement);
bool ExportTerminaleLigneExportable();
uint32_t ExportTerminaleCompterIncompletes();
uint32_t ExportTerminaleCompterExportables();
uint32_t ExportTerminaleCompterElevesIncomplets();
uint32_t ExportTerminaleCompterElevesAExporter(bool tous);
void ExportTerminalePropagerErreurs();
// What the export screen changes, by value: a listed code added (False when it is there already);
// the pupil of that header row marked or unmarked for the export, on his record and on every row of
// his; the number typed for a pupil without one, on his record and his rows (the missing-number
// fault cleared when it is not empty). False when the row or the pupil is gone.
bool ExportTerminaleAjouterCode(const std::string& code, const std::string& libelle = std::string());
// The listed codes and their labels, in code order.
std::vector<std::pair<std::string, std::string>> ExportTerminaleCodesListes();
// The subject of that detail row given a listed code in the base, then on every row of that subject;
// a pupil left with no unlisted subject loses that fault. False when the base refused the code.
bool ExportTerminaleChangerCodeMatiere(uint32_t ligne, const std::string& code);
// Exactly those classes chosen for the export; the names of the chosen ones, in name order.
void ExportTerminaleChoisirClasses(const std::set<uint32_t>& classes);
std::vector<std::string> ExportTerminaleNomsClassesChoisies();
bool ExportTerminaleBasculerExportEleve(uint32_t enTete);
bool ExportTerminaleDonnerIdentifiant(uint32_t enTete, const std::string& identifiant);
// The pupil's record behind a row's position in the pupils' name index; 0 when none.
uint32_t ExportTerminaleEleveDeLaLigne(const LigneExportTerminale& ligne);

// The file's bytes: the exportable detail rows in pupil order, CR LF between lines, none after the last.
std::string ContenuFichierExportTerminale();

} // namespace tvl
