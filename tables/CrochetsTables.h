#pragma once
// What the table units need of the base-file layer and of the application: the current base, the
// ident counters of each open base, the version of the file being read, the partial import and the
// transfer of a teacher's marks file. The layers above install the hooks at start-up; each default
// is safe for a program with one base and no windows.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "recordstore/CrochetsReseau.h" // MarquerBaseModifiee, shared with the orders

namespace tvl {

constexpr int kNombreBasesOuvertes = 4;
constexpr int kNombreCompteursIdents = 151;

// Number of the current base (0 to 3): the slot of every unit's table handle.
extern int NumeroBaseCourante;
// Last ident given in each table, per open base, by ident-counter slot.
extern uint32_t CompteursIdents[kNombreBasesOuvertes][kNombreCompteursIdents];
uint32_t& CompteurIdent(int emplacement);

// Version of the file being read: major, minor, release, build.
struct VersionFichier {
    uint16_t Majeure = 9, Mineure = 0, Revision = 1, Construction = 6;
};
extern VersionFichier VersionFichierLu;
bool EstVersionFichierAnterieure(uint16_t a, uint16_t b, uint16_t c, uint16_t d);
bool EstVersionFichierPosterieure(uint16_t a, uint16_t b, uint16_t c, uint16_t d);
std::string TexteVersion(const VersionFichier& v);

// Raised by a table's load when the file cannot be read as a base: the load of the base stops.
class EChargementBase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// Raises EChargementBase when the store refused the last insert of a load.
void VerifierChargementBase(const std::string& tag);

// The logged-in user is the supervisor. The form with a variable asks once and keeps the answer
// there; a variable that already holds one is answered from it.
struct TEstSuperviseurConnecte : std::function<bool()> {
    using std::function<bool()>::function;
    using std::function<bool()>::operator=;
    using std::function<bool()>::operator();
    bool operator()(std::optional<bool>& retenu) const;
};
extern TEstSuperviseurConnecte EstSuperviseurConnecte;
// A partial import is running and the table (by table number) was not chosen.
extern std::function<bool(int numeroTable)> EstTableNonSelectionnee;
// A teacher's marks file is being merged into the base.
extern bool ModeTransfert;
extern std::function<void(int numeroTable, uint32_t identFichier, uint32_t identBase)> AjouterCorrespondanceIdent;
// A partial import is running and the table was chosen.
extern std::function<bool(int numeroTable)> EstTableSelectionnee;
// Sets a bit of the flag word of the partial import (8: the holidays differ).
extern std::function<void(uint32_t bit)> NoterDifferenceImportPartiel;
// The ident correspondence of a running import or transfer: whether there is one, and the ident of
// the base for an ident read from the file (False when it has none), by the table's tag.
extern std::function<bool()> CorrespondanceIdentExiste;
extern std::function<bool(const std::string& tag, uint32_t& ident)> TraduireIdentImporte;
// The identifying number of the current base.
extern std::function<uint16_t()> NumeroIdentificationBaseCourante;

// The wait window with a counter shown by the changes of many records at once.
struct AttenteTables {
    std::function<void(const std::string& texte, uint32_t nombre)> Montrer;
    std::function<void()> Decompter;
    std::function<void()> Cacher;
};
extern AttenteTables FenetreAttenteTables;

// A table of another subsystem that a table unit refers to by record number in memory and by
// Ident on disk. Each routine keeps the table's cursor unless it says otherwise; unset routines
// answer "absent".
struct TableVoisine {
    std::string Tag;
    std::function<uint32_t(uint32_t ident)> NumeroParIdent; // 0 when absent
    std::function<uint32_t(uint32_t numero)> IdentDe;       // 0 when absent
    std::function<uint32_t()> NumeroCourant;                // 0 when none
    std::function<void()> SauverPosition;
    std::function<void()> RestaurerPosition;
    std::function<bool(uint32_t numero)> AllerA;            // moves the cursor
    bool Existe(uint32_t numero) const { return numero != 0 && IdentDe && IdentDe(numero) != 0; }
};
// A neighbouring table not installed yet: every record absent.
inline TableVoisine VoisineAbsente(const char* tag) {
    TableVoisine t;
    t.Tag = tag;
    return t;
}
// The record number in this base of an Ident read from a file: translated through the import's
// correspondence when there is one (0 when it has none), then looked up.
uint32_t NumeroDepuisIdentLu(const TableVoisine& table, uint32_t ident);
uint32_t IdentPourDisque(const TableVoisine& table, uint32_t numero);

// The stream of a whole base: bytes read and written in order. A short read fails the load.
class FluxBase {
public:
    virtual ~FluxBase() = default;
    virtual bool Lire(void* tampon, uint32_t n) = 0;
    virtual void Ecrire(const void* tampon, uint32_t n) = 0;
};
// A stream kept in memory (copies, tests).
class FluxBaseMemoire : public FluxBase {
public:
    FluxBaseMemoire() = default;
    explicit FluxBaseMemoire(std::vector<uint8_t> octets) : octets_(std::move(octets)) {}
    bool Lire(void* tampon, uint32_t n) override;
    void Ecrire(const void* tampon, uint32_t n) override;
    const std::vector<uint8_t>& Octets() const { return octets_; }
    size_t Position() const { return position_; }
    void Rembobiner() { position_ = 0; }

private:
    std::vector<uint8_t> octets_;
    size_t position_ = 0;
};

void ReinitialiserCrochetsTables();

} // namespace tvl
