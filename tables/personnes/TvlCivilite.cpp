#include "tables/personnes/TvlCivilite.h"

#include <memory>

#include "objectdb/Traduction.h"
#include "tables/CatalogueTables.h"
#include "recordstore/Commandes.h"

namespace tvl {

PersonnesPourCivilites PersonnesCivilites;

namespace {

constexpr uint32_t kIndexLibelle = 2;
constexpr int kNumeroTable = 0;
constexpr const char* kClesDefauts[] = {"TvlCiviliteMonsieur", "TvlCiviliteMelle", "TvlCiviliteMme", "TvlCiviliteMrEtMme"};

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Civilite*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Civilite*>(m);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Civilite>(t);
    StockageDefinirIndex(t, kIndexLibelle, 1, true);
    StockageDefinirPartieCle(t, kIndexLibelle, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> Unite;

} // namespace

DescriptionTable DescriptionCivilites() {
    DescriptionTable d;
    DecrireEnregistrement<Civilite>(d);
    d.Tag = ".CIV";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = 0;
    d.OctetCommande = 0x0C;
    d.TailleDisque = 28;
    d.Dispositions = {{{0, 0, 0, 0}, 28, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.IndexNom = kIndexLibelle;
    d.CreerParDefaut = CivilitesCreerParDefaut;
    d.Apparition = {1, 0, 4, 0};
    return d;
}

TUniteTable& UniteCivilites() { return *Unite; }
Civilite& CiviliteCourante() { return Courant<Civilite>(*Unite); }

void CivilitesInitialiserEnregistrement(Civilite& r) { Unite->InitialiserEnregistrement(&r); }

void CivilitesCreerParDefaut() {
    TCommandeEnCours cmd(CM_CREER_CIVILITES_PAR_DEFAUT);
    TCrochetTable crochet;
    CreerCivilite("");
    for (const char* cle : kClesDefauts) CreerCivilite(TraduireCle(cle));
}

TVL_DEFINIR_FAMILLE(Civilites, *Unite)

bool CreerCivilite(const std::string& libelle) {
    Civilite r;
    CivilitesInitialiserEnregistrement(r);
    r.Libelle.Affecter(libelle);
    return Unite->Creer(&r, CM_CREER_CIVILITE);
}

bool ModifierNomCivilite(const std::string& libelle) {
    return ModifierTexteCourant<20>(*Unite, CM_MODIFIER_NOM_CIVILITE, offsetof(Civilite, Libelle), libelle);
}

void SupprimerCivilite() {
    if (CiviliteEstPredefinie()) return;
    Unite->Supprimer(CM_SUPPRIMER_CIVILITE, [] {
        const uint32_t numero = NumeroCourant(*Unite);
        RetirerReferences(PersonnesCivilites.Professeurs, numero);
        RetirerReferences(PersonnesCivilites.Responsables, numero);
    });
}

bool CiviliteEstPredefinie() {
    const std::string libelle = CiviliteCourante().Libelle.Texte();
    if (libelle.empty()) return true;
    for (const char* cle : kClesDefauts)
        if (libelle == TraduireCle(cle)) return true;
    return false;
}

bool CiviliteEstUtilisee() {
    const uint32_t numero = NumeroCourant(*Unite);
    return (numero >= 1 && numero <= 5) || ReferenceTenue(PersonnesCivilites.Professeurs, ".PRO", numero) ||
           ReferenceTenue(PersonnesCivilites.Responsables, ".REP", numero);
}

bool CiviliteEstCouple(uint32_t civilite) {
    std::string libelle;
    if (!SurEnregistrement(*Unite, civilite, [&] { libelle = CiviliteCourante().Libelle.Texte(); })) return false;
    for (const char* couple : {"M. et Mme", "M. ou Mme", "M ou Mme", "M et Mme", "M,Mme", "M, Mme", "M.,Mme", "M., Mme"})
        if (libelle == couple) return true;
    return false;
}

bool CivilitesTrouverParLibelle(const std::string& libelle) {
    CiviliteCourante().Libelle.Affecter(libelle);
    return Unite->Chercher(kIndexLibelle);
}

uint32_t IdentCiviliteParLibelle(const std::string& libelle) {
    TPositionSauvee position(Unite->Table());
    return CivilitesTrouverParLibelle(libelle) ? CiviliteCourante().Ident : 0;
}

bool CiviliteExiste(uint32_t civilite) { return EnregistrementExiste(*Unite, civilite); }

void InitialiserCivilites() {
    Unite = std::make_unique<TUniteTable>(DescriptionCivilites());
    Unite->Initialiser();
    InscrireUniteTable(".CIV", *Unite);
}

void FinaliserCivilites() {
    PersonnesCivilites = {};
    Unite.reset();
}

} // namespace tvl
