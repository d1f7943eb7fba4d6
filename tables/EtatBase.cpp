/*
 * Keeps the state shared by the open bases and ties the ident counters to the store's bracket
 * marks. The counters have one row per open base, and NumeroBaseCourante picks the row that reads,
 * marks and returns work on. Each mark pushes a copy of that row, and coming back or forgetting
 * pops one, so every mark needs exactly one of the two.
 */
#include "tables/EtatBase.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <vector>

#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"

namespace tvl {

int NumeroBaseCourante = 0;
uint32_t CompteursIdents[kNombreBasesOuvertes][kNombreCompteursIdents] = {};
VersionFichier VersionFichierLu;
bool ModeTransfert = false;

// The reference points into the current base's row, so fetch it again once NumeroBaseCourante has
// changed.
uint32_t& CompteurIdent(int emplacement) { return CompteursIdents[NumeroBaseCourante][emplacement]; }

namespace {
std::vector<std::vector<uint32_t>>& CompteursMarques() {
    static std::vector<std::vector<uint32_t>> marques;
    return marques;
}
} // namespace

void MarquerCrochetBase() {
    ReseauMarquerCrochet();
    const uint32_t* c = CompteursIdents[NumeroBaseCourante];
    CompteursMarques().emplace_back(c, c + kNombreCompteursIdents);
}

// The saved copy does not say which base it came from: the base current at the mark must be
// current again here, or another base's counters are overwritten.
void RevenirAuCrochetBaseMarque() {
    ReseauRevenirAuCrochetMarque();
    if (CompteursMarques().empty()) return;
    const std::vector<uint32_t>& c = CompteursMarques().back();
    std::copy(c.begin(), c.end(), CompteursIdents[NumeroBaseCourante]);
    CompteursMarques().pop_back();
}

void OublierCrochetBaseMarque() {
    ReseauOublierCrochetMarque();
    if (!CompteursMarques().empty()) CompteursMarques().pop_back();
}

namespace {
auto CleEtatBase(const VersionFichier& v) { return std::make_tuple(v.Majeure, v.Mineure, v.Revision, v.Construction); }
} // namespace

bool EstVersionFichierAnterieure(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    return CleEtatBase(VersionFichierLu) < std::make_tuple(a, b, c, d);
}

bool EstVersionFichierPosterieure(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    return CleEtatBase(VersionFichierLu) > std::make_tuple(a, b, c, d);
}

std::string TexteVersion(const VersionFichier& v) {
    return std::to_string(v.Majeure) + "." + std::to_string(v.Mineure) + "." + std::to_string(v.Revision) + "." +
           std::to_string(v.Construction);
}

void VerifierChargementBase(const std::string& tag) {
    if (StockageStatut != 1)
        throw EChargementBase("Table " + tag + " : enregistrement refus\xE9 au chargement (statut " +
                              std::to_string(StockageStatut) + ")");
}

bool FluxBaseMemoire::Lire(void* tampon, uint32_t n) {
    // The position never passes the size, so the subtraction cannot wrap; a short read copies
    // nothing and leaves the position where it was.
    if (octets_.size() - position_ < n) return false;
    std::memcpy(tampon, octets_.data() + position_, n);
    position_ += n;
    return true;
}

void FluxBaseMemoire::Ecrire(const void* tampon, uint32_t n) {
    const auto* o = static_cast<const uint8_t*>(tampon);
    octets_.insert(octets_.end(), o, o + n);
}

void ReinitialiserEtatBase() {
    NumeroBaseCourante = 0;
    std::memset(CompteursIdents, 0, sizeof CompteursIdents);
    VersionFichierLu = VersionFichier{};
    ModeTransfert = false;
}

} // namespace tvl
