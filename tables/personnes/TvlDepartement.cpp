/*
 * Keeps the table of departments: one description gives the generic unit the disk layouts, the
 * encoder and the index by code, and the functions below work through that unit.
 * InitialiserDepartements has to run before a creation or a search, since both dereference the
 * unit, and FinaliserDepartements destroys it. Codes and labels pass through ShortString fields,
 * so an overlong text is cut before it is compared or stored.
 */
#include "tables/personnes/TvlDepartement.h"

#include <memory>

#include "tables/CatalogueTables.h"
namespace tvl {

namespace {

constexpr uint32_t kIndexCodeDepartement = 2;

// The ident takes 4 bytes, the code 1 + 2 bytes at 4 and the label 1 + 30 at 7, so 38 of the 40
// bytes carry data. CleFichier is left as it was.
bool DecoderDepartement(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Departement*>(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Libelle.Lire(d + 7);
    return true;
}

// Before 3.0: labels of 20 characters.
bool Decoder28Departement(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Departement*>(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    // Read at its own width of 21 bytes, then copied: 4 + 3 + 21 gives the 28 bytes of that
    // layout.
    ShortString<20> libelle;
    libelle.Lire(d + 7);
    r.Libelle.Affecter(libelle.Texte());
    return true;
}

void CoderDepartement(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Departement*>(m);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    r.Libelle.Ecrire(d + 7);
}

void DefinirIndexDepartement(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Departement>(t);
    StockageDefinirIndex(t, kIndexCodeDepartement, 1, true);
    StockageDefinirPartieCle(t, kIndexCodeDepartement, 1, &b.Code, sizeof b.Code, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> UniteDepartement;

} // namespace

DescriptionTable DescriptionDepartements() {
    DescriptionTable d;
    DecrireEnregistrement<Departement>(d);
    d.Tag = ".DEP";
    d.NumeroTable = 26;
    d.EmplacementCompteur = 24;
    d.OctetCommande = 0x21;
    d.TailleDisque = 40;
    d.Dispositions = {{{0, 0, 0, 0}, 28, Decoder28Departement, false}, {{3, 0, 0, 0}, 40, DecoderDepartement}};
    d.Coder = CoderDepartement;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexDepartement;
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(Departement, Departements, DepartementCourant, *UniteDepartement)

bool CreerDepartement(const std::string& code, const std::string& libelle) {
    Departement r;
    DepartementsInitialiserEnregistrement(r);
    r.Code.Affecter(code);
    r.Libelle.Affecter(libelle);
    return UniteDepartement->Creer(&r, CM_CREER_DEPARTEMENT);
}

bool DepartementsTrouverParCode(const std::string& code) {
    // The key is written into the current record's buffer, so the former current department's code
    // is overwritten whatever the answer.
    DepartementCourant().Code.Affecter(code);
    return UniteDepartement->Chercher(kIndexCodeDepartement);
}

void InitialiserDepartements() {
    ConstruireUnite(UniteDepartement, DescriptionDepartements());
}

void FinaliserDepartements() { UniteDepartement.reset(); }

} // namespace tvl
