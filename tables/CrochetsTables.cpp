/*
 * Translates between the idents stored on disk and the record numbers used in memory. While a load
 * reads idents, each table gets a temporary map built from its records, stamped with the table's
 * birth and change counts, and dropped once the outermost scope ends. The other functions handle
 * references through a neighbour table and put the hooks back to their defaults.
 */
#include "tables/CrochetsTables.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "recordstore/ChangementsStockage.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"

namespace tvl {

namespace {

// The number of each ident of a table, made from its records while a load reads idents.
struct IdentsTable {
    uint64_t Naissance = 0;
    uint64_t Changements = 0;
    bool Fait = false;
    std::vector<uint32_t> ParIdent;                          // dense idents: the number, 0 for none
    std::vector<std::pair<uint32_t, uint32_t>> Paires;       // else (ident, number) ascending
};
// Scopes may nest, so they are counted; the maps live until the count falls back to 0.
int PorteesIdentsLus = 0;
std::unordered_map<TTableStockage*, IdentsTable> IdentsLus;

void Construire(IdentsTable& m, TTableStockage* table) {
    m.Fait = true;
    const uint32_t capacite = StockageCapacite(table);
    uint32_t plusGrand = 0;
    for (uint32_t n = 1; n <= capacite; ++n) {
        uint32_t entete[2];
        if (!StockageLireRecord(table, n, entete, sizeof entete)) continue;
        m.Paires.emplace_back(entete[1], n);
        plusGrand = std::max(plusGrand, entete[1]);
    }
    // Direct indexing is used while the idents are dense enough. With 1000 records the limit is
    // 6096: a highest ident of 5000 gives an array, one of 50000 gives sorted pairs and a binary
    // search.
    if (plusGrand <= 2 * m.Paires.size() + 4096) {
        m.ParIdent.assign(std::size_t(plusGrand) + 1, 0);
        for (const auto& [ident, n] : m.Paires) m.ParIdent[ident] = n;
        m.Paires.clear();
    } else {
        std::sort(m.Paires.begin(), m.Paires.end());
    }
}

} // namespace

// An empty result means that no map can answer and the caller must search by other means; 0 is a
// firm answer that no record has this ident.
std::optional<uint32_t> NumeroParIdentLu(TTableStockage* table, uint32_t ident) {
    if (PorteesIdentsLus == 0 && !ReseauChargementEnCours) {
        if (!IdentsLus.empty()) IdentsLus.clear();
        return std::nullopt;
    }
    IdentsTable& m = IdentsLus[table];
    const uint64_t naissance = StockageNaissanceTable(table), changements = StockageChangementsTable(table);
    // Changed stamps only get noted here. The map is built at a later call that finds them
    // unchanged, so a table modified between lookups does not pay for a full scan each time.
    if (m.Naissance != naissance || m.Changements != changements) {
        m = IdentsTable{};
        m.Naissance = naissance;
        m.Changements = changements;
        return std::nullopt;
    }
    if (StockageChargementEnCours(table)) return std::nullopt;
    if (!m.Fait) Construire(m, table);
    if (!m.ParIdent.empty() || m.Paires.empty()) return ident < m.ParIdent.size() ? m.ParIdent[ident] : 0;
    // Record numbers start at 1, so searching with number 0 lands on the first pair of that ident.
    const auto it = std::lower_bound(m.Paires.begin(), m.Paires.end(), std::make_pair(ident, uint32_t(0)));
    return it != m.Paires.end() && it->first == ident ? it->second : 0;
}

TPorteeIdentsLus::TPorteeIdentsLus() { ++PorteesIdentsLus; }

TPorteeIdentsLus::~TPorteeIdentsLus() {
    if (--PorteesIdentsLus == 0) IdentsLus.clear();
}

uint32_t NumeroDepuisIdentLu(const TableVoisine& table, uint32_t ident) {
    if (ident == 0) return 0;
    // During an import the ident goes through the correspondence first; if it has no translation,
    // the reference becomes 0.
    if (FichierBaseDonnees.CorrespondanceIdentExiste() && !FichierBaseDonnees.TraduireIdentImporte(table.Tag, ident)) return 0;
    return table.NumeroParIdent ? table.NumeroParIdent(ident) : 0;
}

// The way back when saving: 0, no reference, stays 0.
uint32_t IdentPourDisque(const TableVoisine& table, uint32_t numero) {
    return numero != 0 && table.IdentDe ? table.IdentDe(numero) : 0;
}

// Copies the default hooks from freshly built objects, so the defaults are stated only in their
// types.
void ReinitialiserCrochetsTables() {
    ReinitialiserEtatBase();
    // only the slots that the tables call; the header's calendar and grid (FichierBaseTables) are put
    // back by their units
    const FichierBasePourDonnees fichier;
    FichierBaseDonnees.MarquerBaseModifiee = fichier.MarquerBaseModifiee;
    FichierBaseDonnees.LecteurEnTete = fichier.LecteurEnTete;
    FichierBaseDonnees.EcrivainEnTete = fichier.EcrivainEnTete;
    FichierBaseDonnees.NumeroIdentificationBaseCourante = fichier.NumeroIdentificationBaseCourante;
    FichierBaseDonnees.EstTableNonSelectionnee = fichier.EstTableNonSelectionnee;
    FichierBaseDonnees.EstTableSelectionnee = fichier.EstTableSelectionnee;
    FichierBaseDonnees.AjouterCorrespondanceIdent = fichier.AjouterCorrespondanceIdent;
    FichierBaseDonnees.CorrespondanceIdentExiste = fichier.CorrespondanceIdentExiste;
    FichierBaseDonnees.TraduireIdentImporte = fichier.TraduireIdentImporte;
    FichierBaseDonnees.IdentReferenceFichier = fichier.IdentReferenceFichier;
    CoquilleDonnees.EstSuperviseurConnecte = CoquillePourDonnees{}.EstSuperviseurConnecte;
    ControlesDonnees.Attente = {};
}

} // namespace tvl
