#include "tables/services/TvlSurMatiere.h"

#include <memory>

#include "tables/CatalogueTables.h"
#include "tables/services/CrochetsServices.h"
namespace tvl {

ServicesPourSurMatieres ServicesSurMatieres;

namespace {

constexpr uint32_t kIndexLibelle = 2;

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<SurMatiere*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const SurMatiere*>(m);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<SurMatiere>(t);
    StockageDefinirIndex(t, kIndexLibelle, 1, true);
    StockageDefinirPartieCle(t, kIndexLibelle, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> Unite;

} // namespace

DescriptionTable DescriptionSurMatieres() {
    DescriptionTable d;
    DecrireEnregistrement<SurMatiere>(d);
    d.Tag = ".SRM";
    d.NumeroTable = 15;
    d.EmplacementCompteur = 13;
    d.OctetCommande = 0x16;
    d.TailleDisque = 20;
    d.Dispositions = {{{0, 0, 0, 0}, 20, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    // A merge pairs a super-subject by its Ident, then by its label, and creates it otherwise.
    d.IndexNom = kIndexLibelle;
    return d;
}

TUniteTable& UniteSurMatieres() { return *Unite; }
SurMatiere& SurMatiereCourante() { return Courant<SurMatiere>(*Unite); }

void SurMatieresInitialiserEnregistrement(SurMatiere& r) { Unite->InitialiserEnregistrement(&r); }

TVL_DEFINIR_FAMILLE(SurMatieres, *Unite)

bool CreerSurMatiere(const std::string& libelle) {
    SurMatiere r;
    SurMatieresInitialiserEnregistrement(r);
    r.Libelle.Affecter(libelle);
    return Unite->Creer(&r, CM_CREER_SURMATIERE);
}

bool ModifierLibelleSurMatiere(const std::string& libelle) {
    return ModifierTexteCourant<12>(*Unite, CM_MODIFIER_LIBELLE_SURMATIERE, offsetof(SurMatiere, Libelle), libelle);
}

bool SurMatiereEstUtilisee() {
    return ReferenceTenue(ServicesSurMatieres.Services, ".SER", NumeroCourant(*Unite));
}

void SupprimerSurMatiere() {
    Unite->Supprimer(CM_SUPPRIMER_SURMATIERE,
                     [] { RetirerReferences(ServicesSurMatieres.Services, NumeroCourant(*Unite)); });
}

bool EstSurMatiereParDefaut() { return false; }

void RecupererLibelleSurMatiere(std::string& texte) { texte = SurMatiereCourante().Libelle.Texte(); }

void RecupererLibelleSurMatiereNumero(uint32_t numero, std::string& texte) {
    texte.clear();
    SurEnregistrement(*Unite, numero, [&] { RecupererLibelleSurMatiere(texte); });
}

uint32_t IdentSurMatiere(uint32_t numero) {
    uint32_t ident = 0;
    SurEnregistrement(*Unite, numero, [&] { ident = SurMatiereCourante().Ident; });
    return ident;
}

void InitialiserSurMatieres() {
    Unite = std::make_unique<TUniteTable>(DescriptionSurMatieres());
    Unite->Initialiser();
    InscrireUniteTable(".SRM", *Unite);
    ClassesServices.SurMatieres = VoisineParTag(".SRM");
}

void FinaliserSurMatieres() {
    ServicesSurMatieres = {};
    Unite.reset();
}

} // namespace tvl
