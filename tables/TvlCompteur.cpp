/*
 * Turns a row number into display text, taking names and counter slots from the catalogue,
 * counters from the current base, and idents and record counts from the table's own unit.
 * EntreeCompteur rejects a number outside the catalogue, and UniteCompteur also a table without a
 * real unit; both lead to "NC". CompteurEnRetard compares the displayed texts, so "NC" on either
 * side means not behind.
 */
#include "tables/TvlCompteur.h"

#include <cstring>

#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"

namespace tvl {

namespace {

const EntreeCatalogue* EntreeCompteur(int32_t numero) {
    const auto catalogue = CatalogueTables();
    return numero >= 0 && size_t(numero) < catalogue.size() ? &catalogue[size_t(numero)] : nullptr;
}

// The table's unit when it has a real one: a placeholder keeps raw bytes.
TUniteTable* UniteCompteur(int32_t numero) {
    const EntreeCatalogue* e = EntreeCompteur(numero);
    if (!e) return nullptr;
    TUniteTable* u = UniteParPosition(e->Position);
    return u && u->Table() && !EstSubstitut(*u) ? u : nullptr;
}

} // namespace

int32_t NombreTablesCompteur() { return int32_t(CatalogueTables().size()); }

std::string NomTableCompteur(int32_t numero) {
    const EntreeCatalogue* e = EntreeCompteur(numero);
    return e ? std::string(e->Tag) + " " + e->Contenu : kTexteNonCompteur;
}

std::string CompteurTable(int32_t numero) {
    const EntreeCatalogue* e = EntreeCompteur(numero);
    if (!e || e->Emplacement < 0 || e->Emplacement >= kNombreCompteursIdents) return kTexteNonCompteur;
    return std::to_string(int32_t(CompteursIdents[NumeroBaseCourante][e->Emplacement]));
}

std::string DernierIdentTable(int32_t numero) {
    TUniteTable* u = UniteCompteur(numero);
    if (!u) return kTexteNonCompteur;
    TPositionSauvee position(u->Table());
    // When no last record can be reached the ident reads as 0, not as "NC".
    if (!StockageAllerAuDernier(u->Table(), 1)) return "0";
    uint32_t ident = 0;
    // Ident follows the 4-byte CleFichier in the record buffer.
    std::memcpy(&ident, u->Tampon() + 4, sizeof ident);
    return std::to_string(ident);
}

std::string NombreEnregistrementsTable(int32_t numero) {
    TUniteTable* u = UniteCompteur(numero);
    return u ? std::to_string(StockageNombreRecords(u->Table())) : kTexteNonCompteur;
}

bool CompteurEnRetard(int32_t numero) {
    const std::string compteur = CompteurTable(numero), ident = DernierIdentTable(numero);
    if (compteur == kTexteNonCompteur || ident == kTexteNonCompteur) return false;
    // Equal is not behind: 12 against 12 answers False, 11 against 12 True.
    return std::stoll(compteur) < std::stoll(ident);
}

} // namespace tvl
