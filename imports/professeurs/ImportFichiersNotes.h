#pragma once
// Bringing the teachers' marks files back: each file chosen is checked (there, readable, of this
// base, of the connected teacher), one file per teacher is kept, and each kept file is merged into
// the open base as one change: a file that fails half-way leaves the base exactly as it was.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

// What the check found wrong with a file, in the order the problems are reported.
enum DiagnosticFichierProfesseur : uint32_t {
    kDiagFichierAbsent = 1u << 0,
    kDiagFichierEnUsage = 1u << 1,
    kDiagDisquetteProtegee = 1u << 2,
    kDiagFichierCorrompu = 1u << 3,
    kDiagVersionRecente = 1u << 4,
    kDiagNonGenere = 1u << 5,
    kDiagAutreBase = 1u << 6,
    kDiagAutreProfesseur = 1u << 7,
    kDiagAnalyseAnnulee = 1u << 8,
};

// One file kept for one teacher.
struct FichierNotesAImporter {
    uint32_t Professeur = 0;   // the owner's ident, as the file's header gives it
    uint32_t Numero = 0;       // the trailing digits of its name
    std::string Nom;           // full path
    double Date = 0;           // last change on disk
    uint16_t NombreDevoirs = 0;
};

// The files to merge, one per teacher, in the order they were first kept.
class ListeFichiersImport {
public:
    // Keeps the file, or, for a teacher already there, keeps the one the numbering rules choose
    // (the date kept stays the first file's).
    void Ajouter(const FichierNotesAImporter& f, bool nomsCourts);
    const std::vector<FichierNotesAImporter>& Lignes() const { return lignes_; }
    size_t Nombre() const { return lignes_.size(); }

private:
    std::vector<FichierNotesAImporter> lignes_;
};

// The file's number: the decimal digits (at most 8) that end its name without extension; 0 without.
uint32_t NumeroFichierProfesseur(const std::string& chemin);

// Checks one file without touching the open base: fills the row and answers the problems found
// (0: none). The file's ".sem" lock is taken exclusively for the check and removed afterwards.
uint32_t LireEnTeteFichierProfesseur(const std::string& chemin, FichierNotesAImporter& ligne);
// The message of the first problem of the diagnostic.
std::string MessageProblemeFichierNotes(const std::string& chemin, uint32_t diagnostic);
// Tells the first problem; with other files following asks whether to go on (True: go on).
bool SignalerProblemeFichierProfesseur(const std::string& chemin, uint32_t diagnostic, bool suite);
// The base number a file stands for in the history: the teacher's stored number with short names,
// else the file's own number when it has one.
int32_t NumeroBaseFichierNotes(uint32_t professeur, uint32_t numeroFichier);
// The history's warnings on a file that passed the checks, asked Oui/Non ("déjà importé" first);
// True to import it.
bool ConfirmerAvertissementsImport(const FichierNotesAImporter& ligne);
// Checks each name in order and fills the list; the union of the problems met goes to diagnostics.
void VerifierFichiersProfesseurs(const std::vector<std::string>& noms, ListeFichiersImport& liste, uint32_t& diagnostics);

enum class ResultatFusionFichierNotes { Fusionne, Verrouille, ErreurLecture };
// Merges one file into the open base in one update bracket; on any failure every table comes back
// as it was and the base stays open. Only a merged file is marked imported.
ResultatFusionFichierNotes ImporterFichierProfesseur(const std::string& chemin);
// Merges each file of the list; stops after the first one that failed (False then).
bool ImporterFichiersListe(const ListeFichiersImport& liste);
// The whole import of a selection: check, then merge, then the end message.
void ImporterFichiersProfesseurs(const std::vector<std::string>& noms);
// The command of the menu and of the teachers' list: asks the files, then imports them.
void CommandeImporterFichiersProfesseurs();

// Writes the 16-bit value at byte 46 of the file (the "changed since generation" flag); a file
// that cannot be written is left as it is.
void MarquerFichierImporte(const std::string& chemin, uint16_t valeur);

// The generation of a teacher's file (record number), recorded in the history with what his data
// holds at that moment.
void EnregistrerGenerationFichierNotes(uint32_t professeur, uint32_t numero, bool parCourrier, double date);

void InitialiserImportFichiersNotes();
void FinaliserImportFichiersNotes();

} // namespace tvl
