#include "tables/CrochetsTables.h"

#include <cstring>
#include <tuple>

#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"

namespace tvl {

int NumeroBaseCourante = 0;
uint32_t CompteursIdents[kNombreBasesOuvertes][kNombreCompteursIdents] = {};
VersionFichier VersionFichierLu;
TEstSuperviseurConnecte EstSuperviseurConnecte;

bool TEstSuperviseurConnecte::operator()(std::optional<bool>& retenu) const {
    if (!retenu) retenu = (*this)();
    return *retenu;
}
std::function<bool(int)> EstTableNonSelectionnee;
bool ModeTransfert = false;
std::function<void(int, uint32_t, uint32_t)> AjouterCorrespondanceIdent;
std::function<bool(int)> EstTableSelectionnee;
std::function<void(uint32_t)> NoterDifferenceImportPartiel;
std::function<bool()> CorrespondanceIdentExiste;
std::function<bool(const std::string&, uint32_t&)> TraduireIdentImporte;
std::function<uint16_t()> NumeroIdentificationBaseCourante;
AttenteTables FenetreAttenteTables;

uint32_t& CompteurIdent(int emplacement) { return CompteursIdents[NumeroBaseCourante][emplacement]; }

uint32_t NumeroDepuisIdentLu(const TableVoisine& table, uint32_t ident) {
    if (ident == 0) return 0;
    if (CorrespondanceIdentExiste() && !TraduireIdentImporte(table.Tag, ident)) return 0;
    return table.NumeroParIdent ? table.NumeroParIdent(ident) : 0;
}

uint32_t IdentPourDisque(const TableVoisine& table, uint32_t numero) {
    return numero != 0 && table.IdentDe ? table.IdentDe(numero) : 0;
}

namespace {
auto Cle(const VersionFichier& v) { return std::make_tuple(v.Majeure, v.Mineure, v.Revision, v.Construction); }
} // namespace

bool EstVersionFichierAnterieure(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    return Cle(VersionFichierLu) < std::make_tuple(a, b, c, d);
}

bool EstVersionFichierPosterieure(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    return Cle(VersionFichierLu) > std::make_tuple(a, b, c, d);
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

void ReinitialiserCrochetsTables() {
    NumeroBaseCourante = 0;
    std::memset(CompteursIdents, 0, sizeof CompteursIdents);
    VersionFichierLu = VersionFichier{};
    MarquerBaseModifiee = [] {};
    EstSuperviseurConnecte = [] { return false; };
    EstTableNonSelectionnee = [](int) { return false; };
    ModeTransfert = false;
    AjouterCorrespondanceIdent = [](int, uint32_t, uint32_t) {};
    EstTableSelectionnee = [](int) { return false; };
    NoterDifferenceImportPartiel = [](uint32_t) {};
    CorrespondanceIdentExiste = [] { return false; };
    TraduireIdentImporte = [](const std::string&, uint32_t&) { return false; };
    NumeroIdentificationBaseCourante = [] { return uint16_t(0); };
    FenetreAttenteTables = {};
}

} // namespace tvl
