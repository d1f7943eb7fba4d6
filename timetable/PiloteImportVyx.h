#pragma once
// The driver of an import of the timetable or planning product's files into the open base (kinds
// 5, 6, 9 and 10): it keeps what an abandoned import must put back, checks that the product's
// calendar fits the base's, runs the correspondences, the teacher absences before or after the
// courses, the courses and the re-attachment of the notebook entries they leave behind, then
// journals the import. An abandoned import swaps every registered table back to the store's
// snapshot and puts the header's calendar and grid back: the base is as it was, byte for byte.
// The whole run is one update bracket, closed on every path.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tvl {

// Problem bits an automatic import leaves for its report.
constexpr uint16_t kProblemeAnneeDifferente = 2;
constexpr uint16_t kProblemePremierLundi = 4;
constexpr uint16_t kProblemeJoursOuvres = 8;
constexpr uint16_t kProblemeCorrespondance = 16;
constexpr uint16_t kProblemeLibellesHeure = 32;
constexpr uint16_t kProblemeParametresGrille = 64;
constexpr uint16_t kProblemeCahierDeTextes = 2048;
constexpr uint16_t kProblemePremierJourSemaine = 8192;
// An error raised in the run: the import was abandoned and the base put back.
constexpr uint16_t kProblemeErreurImport = 0x1000;

// What the calendar checks compare: the product's calendar against the base's as saved before the
// import.
struct CalendrierCompareVyx {
    double PremiereDateProduit = 0; // 0 when the product gives none
    double OrigineBase = 0;
    int32_t PremierJourSemaineProduit = 0; // weekday number, 0 when the product gives none
    int32_t PremierJourSemaineBase = 2;
    std::array<uint8_t, 7> JoursOuvresBase{}, JoursOuvresProduit{}; // Monday first
    bool LibelleDebutChange = false;
    bool PlacesParJourChange = false;
    bool Planning = false; // the planning product's kinds name it in the questions
};

struct VerdictCalendrierVyx {
    bool Annule = false;
    uint16_t Problemes = 0;
    // The days open in the base and closed in the product's data (Monday first): their half-days
    // are closed once the user accepts.
    std::array<bool, 7> JoursFermes{};
};

// |whole days of the product's first date - whole days of the origin| div 7; 0 without a first date.
int32_t EcartSemainesVyx(double premiereDateProduit, double origine);

// The checks in their order, each only while the import stands: questions (Yes True) and
// information when interactive, abandons with a problem bit when automatic.
VerdictCalendrierVyx VerifierCalendrierVyx(const CalendrierCompareVyx& c, bool automatique,
                                           const std::function<bool(const std::string&)>& question,
                                           const std::function<void(const std::string&)>& information);
// The same verdict told in advance, without a question: the import will be refused.
bool ImportVyxSeraRefuse(const CalendrierCompareVyx& c, bool automatique);

// The steps of other units the driver runs, each answering True when done; a step that cannot be
// done abandons the import. `annule` is the user's cancel of a form.
struct EtapesImportVyx {
    // The product's files read into the staging stores.
    std::function<bool()> LireFichiers;
    // Teachers, subjects, classes and groups matched with the base's (forms when interactive).
    std::function<bool(bool automatique, bool& annule)> Correspondances;
    // Teacher absences turned into the base's.
    std::function<bool()> AbsencesProfesseurs;
    // The courses of the week grid with their teachers, cancellations and substitutes.
    std::function<bool(bool& annule)> Cours;
    // The services' weekly volumes from the new courses.
    std::function<bool()> RecalculerServices;
    // Teachers created or updated, pupils imported, after the courses. The pupils' False is a
    // cancelled form: it ends that step, not the import.
    std::function<bool()> Professeurs;
    std::function<bool()> Eleves;
    // The notebook entries the new courses left outside their weeks attached again: False cancels.
    std::function<bool()> RattacherCahiers;
};
EtapesImportVyx& EtapesImportVyxCourantes();
// The steps as the program binds them.
EtapesImportVyx EtapesImportVyxParDefaut();

// The problem word of the automatic import, kept in the base's settings block: the bits of the runs
// not yet reported. Written only through ModifierMotProblemesImport, one change of the base.
uint16_t MotProblemesImportVyx();
bool ModifierMotProblemesImport(uint16_t mot);

// The import of the running kind and data choice (ImportVyx()); True in `annule` when abandoned.
void ImporterDonneesVyx(bool& annule);

// Test seam, set by nothing in the program: asked after each step with its name; True makes the
// run fail there as a step's error would.
extern std::function<bool(const char* etape)> PanneImportVyx;

} // namespace tvl
