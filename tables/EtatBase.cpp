#include "tables/EtatBase.h"

#include <cstring>
#include <tuple>

#include "recordstore/Stockage.h"

namespace tvl {

int NumeroBaseCourante = 0;
uint32_t CompteursIdents[kNombreBasesOuvertes][kNombreCompteursIdents] = {};
VersionFichier VersionFichierLu;
bool ModeTransfert = false;

uint32_t& CompteurIdent(int emplacement) { return CompteursIdents[NumeroBaseCourante][emplacement]; }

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
