#pragma once
// What the table units need of the base-file layer and of the application: the current base, the
// ident counters of each open base, the version of the file being read, the partial import and the
// transfer of a teacher's marks file. The layers above install the hooks at start-up; each default
// is safe for a program with one base and no windows.
#include <cstdint>
#include <functional>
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

// The interface text of a key in the user's language.
extern std::function<std::string(const std::string& cle)> TraduireCleTable;
extern std::function<bool()> EstSuperviseurConnecte;
// A partial import is running and the table (by table number) was not chosen.
extern std::function<bool(int numeroTable)> EstTableNonSelectionnee;
// A teacher's marks file is being merged into the base.
extern bool ModeTransfert;
extern std::function<void(int numeroTable, uint32_t identFichier, uint32_t identBase)> AjouterCorrespondanceIdent;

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
