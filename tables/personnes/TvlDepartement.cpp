#include "tables/personnes/TvlDepartement.h"

#include <memory>

#include "tables/CatalogueTables.h"
namespace tvl {

namespace {

constexpr uint32_t kIndexCode = 2;

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Departement*>(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Libelle.Lire(d + 7);
    return true;
}

// Before 3.0: labels of 20 characters.
bool Decoder28(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Departement*>(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    ShortString<20> libelle;
    libelle.Lire(d + 7);
    r.Libelle.Affecter(libelle.Texte());
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Departement*>(m);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    r.Libelle.Ecrire(d + 7);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Departement>(t);
    StockageDefinirIndex(t, kIndexCode, 1, true);
    StockageDefinirPartieCle(t, kIndexCode, 1, &b.Code, sizeof b.Code, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> Unite;

} // namespace

DescriptionTable DescriptionDepartements() {
    DescriptionTable d;
    DecrireEnregistrement<Departement>(d);
    d.Tag = ".DEP";
    d.NumeroTable = 26;
    d.EmplacementCompteur = 24;
    d.OctetCommande = 0x21;
    d.TailleDisque = 40;
    d.Dispositions = {{{0, 0, 0, 0}, 28, Decoder28, false}, {{3, 0, 0, 0}, 40, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.FusionEnTransfert = false;
    return d;
}

TUniteTable& UniteDepartements() { return *Unite; }
Departement& DepartementCourant() { return Courant<Departement>(*Unite); }

void DepartementsInitialiserEnregistrement(Departement& r) { Unite->InitialiserEnregistrement(&r); }

TVL_DEFINIR_FAMILLE(Departements, *Unite)

bool CreerDepartement(const std::string& code, const std::string& libelle) {
    Departement r;
    DepartementsInitialiserEnregistrement(r);
    r.Code.Affecter(code);
    r.Libelle.Affecter(libelle);
    return Unite->Creer(&r, CM_CREER_DEPARTEMENT);
}

bool DepartementsTrouverParCode(const std::string& code) {
    DepartementCourant().Code.Affecter(code);
    return Unite->Chercher(kIndexCode);
}

void InitialiserDepartements() {
    Unite = std::make_unique<TUniteTable>(DescriptionDepartements());
    Unite->Initialiser();
    InscrireUniteTable(".DEP", *Unite);
}

void FinaliserDepartements() { Unite.reset(); }

} // namespace tvl
