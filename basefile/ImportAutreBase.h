#pragma once
// Bringing data over from another base. The source is first read whole, read-only, into the first
// base slot that no open base uses (a single file through the loader, a base in per-table files
// through the files of the tables wanted); only once every file of it was read without fault is
// the chosen data applied to the open base, in one update bracket. A damaged source, a source in
// use or no free slot therefore costs nothing: the open base stays exactly as it was, and nothing
// is ever written beside the source.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "basefile/EnteteBase.h"

namespace tvl {

// --- The partial-import set: table numbers 0 to 151, 152 bits ---
class EnsembleTablesImport {
public:
    static constexpr int kNombre = 152;
    void Ajouter(int n);
    void Retirer(int n);
    bool Contient(int n) const;
    bool EstVide() const;
    void Vider() { Octets.fill(0); }
    void Unir(const EnsembleTablesImport& e);
    void Soustraire(const EnsembleTablesImport& e);
    bool operator==(const EnsembleTablesImport&) const = default;
    std::array<uint8_t, 19> Octets{};
};

// The tables chosen for the import that runs. Empty whenever none runs: to the loader, a
// non-empty set means that only its tables are read.
extern EnsembleTablesImport TablesSelectionneesImport;

// The set holds the given tables for the life of this object and is emptied when it ends, however
// it ends.
class TPorteeSelectionImport {
public:
    TPorteeSelectionImport() = default;
    explicit TPorteeSelectionImport(const EnsembleTablesImport& tables) { TablesSelectionneesImport = tables; }
    ~TPorteeSelectionImport() { TablesSelectionneesImport.Vider(); }
    TPorteeSelectionImport(const TPorteeSelectionImport&) = delete;
    TPorteeSelectionImport& operator=(const TPorteeSelectionImport&) = delete;
};

// A partial import runs and table n was not chosen (numbers above 151 are never chosen).
bool EstTableNonSelectionnee(int n);
// A partial import runs and table n was chosen.
bool EstTableSelectionnee(int n);
bool ImportPartielEnCours();
void InitialiserTablesImportOrientation(EnsembleTablesImport& e);
void InitialiserTablesImportAbsences(EnsembleTablesImport& e);

// The groups of tables the import dialog offers.
enum class GroupeImport { Orientation, Bulletin, MotifAbsence, Appreciations, MotifPunitionSanction, InternetAliment, SMSType };
EnsembleTablesImport TablesDuGroupe(GroupeImport g);

// --- The spare slot ---
// The first base slot that no open base uses; -1 when every slot is taken.
int BaseSecondaireLibre();

enum class ResultatLectureSource {
    Lue,
    SansPlace,  // every base slot is taken
    EnUsage,    // another program holds the source's lock
    Endommagee, // a file of the source is missing, short or cut inside a record
};

// A source read into the spare slot. Its tables are freed and the current base number given back
// when it ends, however it ends.
class TBaseSource {
public:
    TBaseSource();
    ~TBaseSource();
    TBaseSource(const TBaseSource&) = delete;
    TBaseSource& operator=(const TBaseSource&) = delete;

    // Reads the source at path (its main file or its single file), only the tables of the set when
    // one is given. The reason of a refusal is kept in Message. sansVerrou: the caller holds the
    // source's lock, or reads a base that another station holds, for a copy of it.
    ResultatLectureSource Lire(const std::string& chemin, const EnsembleTablesImport* tables, bool sansVerrou = false);
    int Numero() const { return numero_; }
    std::string Message;
    // The header values the source gave, as read (the process keeps the open base's).
    ValeursEntete EnteteSource;

private:
    bool LireFichiersTables(const std::string& chemin, const EnsembleTablesImport* tables);
    int numero_ = -1;
    int precedent_ = 0;
};

// Reads the base at path (the main file of a base kept in per-table files) whole into the current
// base slot, which holds no base, as a source is read: no lock taken, no file of it opened for
// writing, nothing written beside it. Its header values and parameters become the current ones.
// Any refusal leaves the slot empty and the header values as they were, the reason in message.
ResultatLectureSource LireBaseEnMemoire(const std::string& chemin, std::string& message);

// --- The import of reference data (the dialog's validation) ---
// Imports every table of TablesSelectionneesImport from the base at path into the open base;
// every outcome is shown to the user. The set is left as given: the caller empties it.
void ImporterDonneesAutreBase(const std::string& chemin);
// The same, with the report of what was added returned rather than shown (for the tests): the
// message shown at the end.
std::string ImporterDonneesAutreBaseRapport(const std::string& chemin);

void InitialiserImportAutreBase();
void FinaliserImportAutreBase();

} // namespace tvl
