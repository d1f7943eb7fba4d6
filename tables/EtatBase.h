#pragma once
// The state of the open bases that every table unit reads: the current base, the ident counters
// of each open base, the version of the file being read, the transfer of a teacher's marks file,
// the neighbouring tables a unit refers to and the stream of a whole base.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tvl {

constexpr int kNombreBasesOuvertes = 4;
constexpr int kNombreCompteursIdents = 151;

// Number of the current base (0 to 3): the slot of every unit's table handle.
extern int NumeroBaseCourante;
// Last ident given in each table, per open base, by ident-counter slot.
extern uint32_t CompteursIdents[kNombreBasesOuvertes][kNombreCompteursIdents];
uint32_t& CompteurIdent(int emplacement);

// The store's mark of the open bracket (ReseauMarquerCrochet) with the current base's ident
// counters, which the main file's header carries at the bracket's close: coming back puts both
// back, so that an abandoned change leaves every file as it was. Marks nest.
void MarquerCrochetBase();
void RevenirAuCrochetBaseMarque();
void OublierCrochetBaseMarque();

// Version of the file being read: major, minor, release, build.
struct VersionFichier {
    uint16_t Majeure = 9, Mineure = 0, Revision = 1, Construction = 6;
};
extern VersionFichier VersionFichierLu;
bool EstVersionFichierAnterieure(uint16_t a, uint16_t b, uint16_t c, uint16_t d);
bool EstVersionFichierPosterieure(uint16_t a, uint16_t b, uint16_t c, uint16_t d);
std::string TexteVersion(const VersionFichier& v);

// A teacher's marks file is being merged into the base.
extern bool ModeTransfert;

// Raised by a table's load when the file cannot be read as a base: the load of the base stops.
class EChargementBase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// Raises EChargementBase when the store refused the last insert of a load.
void VerifierChargementBase(const std::string& tag);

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

// Back to one empty base: slot 0, no ident given, the newest file version, no transfer.
void ReinitialiserEtatBase();

} // namespace tvl
