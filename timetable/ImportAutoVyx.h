#pragma once
// The scheduled import of the timetable or planning product's files: the base's settings block
// (mode, hour, frequency, folder, the watched files' dates at the last run, the problem word, the
// next run, the product), the check the menu form runs at idle time, the run through the import
// driver and the report of what went wrong. Only the supervisor's station, in modification, runs it.
//
// A run that cannot open the files keeps the saved dates, so that the change is imported later; it
// tries again at the next scheduled moment only (every five minutes in the permanent mode), and a
// failure already reported is not reported again. An error raised anywhere in a run leaves the
// bracket closed, the run flag clear, the base as it was and its own problem bit.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "basefile/BlocsParametres.h"

namespace tvl {

// The settings block, decoded (344 bytes in the base file; the reserved bytes stay as they are).
struct ParametresImportAuto {
    uint8_t Mode = 0;            // 0 off, 1 at a fixed hour, 2 every N hours, 3 every 5 minutes
    double Heure = 0;            // only its time of day counts (mode 1)
    int32_t Frequence = 2;       // N, 1 to 12 (mode 2)
    std::string Dossier;         // 255 characters at most
    std::array<double, 5> DatesSauvees{};
    uint16_t MotProblemes = 0;
    uint8_t JeuDonnees = 0;      // 0x21 timetable product, 0x01 planning product, 0 off
    double ProchaineExecution = 0; // 0 in mode 3
    uint8_t Produit = 0;         // 0 timetable product, 1 planning product
};

constexpr uint8_t kProduitImportAutoVyx = 0;
constexpr uint8_t kProduitImportAutoPlanning = 1;

// Problem bits of the run itself (the driver's are in timetable/PiloteImportVyx.h).
constexpr uint16_t kProblemePasDeDBF = 0x100;

ParametresImportAuto DecoderParametresImportAuto(const BlocImportAuto& b);
// Into `b`, whose reserved bytes are kept.
void CoderParametresImportAuto(const ParametresImportAuto& p, BlocImportAuto& b);
// The current base's block.
ParametresImportAuto ParametresImportAutoCourants();
// The block saved as one change of the base (an empty folder becomes the product's default); the
// problem word is left as the base holds it: only ModifierMotProblemesImport writes it.
bool ModifierParametresImportAuto(const ParametresImportAuto& p);

// The watched files, in the order of the saved dates.
extern const char* const kFichiersSurveillesVyx[5];
// The planning product watches the first and the last only.
bool FichierSurveilleVyx(uint8_t produit, size_t i);
// The session's folder of the product ("Base Vyx", "Base Dm").
std::string DossierParDefautImportAuto(uint8_t produit);

// The schedule's rules, over the clock's date-time.
// A fixed hour chosen now: one hour from now, today or, once passed, tomorrow.
void ChoisirHeureFixeImportAuto(ParametresImportAuto& p, double maintenant);
// The next run for an hour typed: today when now is before it, else tomorrow.
double ProchaineExecutionPourHeure(double heure, double maintenant);
// The radio buttons' choice (tag 1, 2, 3).
void ChoisirModeImportAuto(ParametresImportAuto& p, int32_t mode, double maintenant);
// The check is due: its moment has come, or changed files wait.
bool ImportAutoDu(const ParametresImportAuto& p, double maintenant, bool enAttente, bool aRevoir);
// The next run after a check without an import pending: a day, N hours, or 0 in mode 3; a moment
// still past after that step is taken from now (the hour's next occurrence, now + N hours).
void AvancerProchaineExecution(ParametresImportAuto& p, double maintenant);

// The program-wide state of the runs.
struct EtatImportAuto {
    bool EnCours = false;    // a run is in progress
    bool EnAttente = false;  // changed files are settled: the next check imports
    bool ARevoir = false;    // a changed file is too recent: the next check looks again
    bool BilanEnCours = false;
    bool DialogueOuvert = false;
    std::array<double, 5> DatesCourantes{};
    // The last failed attempt: the dates it met, the moment before which the same files are not
    // tried again (the permanent mode), and what was reported of it.
    std::array<double, 5> DatesEchec{};
    double EssaiSuivant = 0;
    std::string EchecSignale;
};
EtatImportAuto& EtatImportAutoVyx();
void ReinitialiserEtatImportAuto();

// Compares the watched files with the saved dates; True when a change was found. While one changed
// file is still recent nothing waits to be imported: the check looks again until all have settled.
bool DetecterFichiersModifies(const ParametresImportAuto& p, double maintenant);
// Every present file of the import list opens for reading and no missing file is required; else
// False and, in `echec`, the path of the first file that failed.
bool FichiersImportAccessibles(std::string* echec = nullptr);
// The report of the problem word to the supervisor, then the word cleared; False when it cannot be
// shown now (another user, a report already shown): the word waits.
bool AfficherBilanImportAuto();
// The menu form's idle check.
void VerifierImportAutomatique();

// Test seam, set by nothing in the program: the clock of the checks (the system's when empty).
extern std::function<double()> HorlogeImportAuto;

void InitialiserImportAutoVyx();
void FinaliserImportAutoVyx();

} // namespace tvl
