#include "tables/viescolaire/TvlLieuDossier.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/personnes/Referentiels.h"

namespace tvl {

namespace {

constexpr int kNumeroTable = 118;
constexpr uint32_t kTaille = 48;
constexpr uint32_t kIndexNom = 2, kIndexCle = 3;

std::unique_ptr<TUniteTable> Unite;

LieuDossier& C() { return Courant<LieuDossier>(*Unite); }
TTableStockage* T() { return Unite ? Unite->Table() : nullptr; }

bool Decoder48(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<LieuDossier*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const LieuDossier*>(m);
    std::memset(d, 0, kTaille);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<LieuDossier>(t);
    StockageDefinirIndex(t, kIndexNom, 1, true);
    StockageDefinirPartieCle(t, kIndexNom, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

// Stored texts, not keys.
constexpr const char* kDefauts[kNombreLieuxDossierParDefaut] = {
    "L'\xE9tablissement", "Cours de r\xE9" "cr\xE9" "ation", "Salle de classe", "Gymnase", "Salle de retenue", "Maison"};

} // namespace

DescriptionTable DescriptionLieuxDossier() {
    DescriptionTable d;
    DecrireEnregistrement<LieuDossier>(d);
    d.Tag = ".LDO";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = kNumeroTable;
    d.OctetCommande = 0x84;
    d.TailleDisque = kTaille;
    d.Dispositions = {{{0, 0, 0, 0}, kTaille, Decoder48}};
    d.Coder = Coder;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.IndexCleFichier = kIndexCle;
    // A marks file's merge matches a place by ident, then by name, else creates it.
    d.IndexNom = kIndexNom;
    d.CreerParDefaut = LieuxDossierCreerParDefaut;
    return d;
}

TUniteTable& UniteLieuxDossier() { return *Unite; }
LieuDossier& LieuDossierCourant() { return C(); }
TVL_DEFINIR_FAMILLE(LieuxDossier, *Unite)

void LieuDossierVider(LieuDossier& r) { Unite->InitialiserEnregistrement(&r); }
uint32_t LieuxDossierNombre() { return Unite->Compter(); }

bool LieuxDossierTrouverParNom(const std::string& nom) {
    if (!T()) return false;
    C().Nom.Affecter(nom);
    return Unite->Chercher(kIndexNom);
}

std::string LieuDossierDonnerNom(uint32_t numero) {
    std::string nom;
    if (T() && numero != 0) SurEnregistrement(*Unite, numero, [&] { nom = C().Nom.Texte(); });
    return nom;
}

bool LieuxDossierParcourir(RappelLieuDossier rappel, void* donnees) {
    return T() && ParcourirIndex(*Unite, kIndexNom, rappel, donnees);
}

bool LieuDossierCreer(const LieuDossier& r) { return Unite->Creer(&r, CM_CREER_LIEU_DOSSIER); }

void LieuxDossierCreerParDefaut() {
    if (!T()) return;
    Unite->CreerParDefaut(CM_CREER_LIEU_DOSSIER_PAR_DEFAUT, [] {
        for (const char* nom : kDefauts) {
            LieuDossier r;
            LieuDossierVider(r);
            r.Nom.Affecter(nom);
            LieuDossierCreer(r);
        }
    });
}

bool LieuDossierModifier(const LieuDossier& r) { return Unite->Modifier(&r, CM_MODIFIER_LIEU_DOSSIER); }

void LieuDossierSupprimer() { Unite->Supprimer(CM_SUPPRIMER_LIEU_DOSSIER); }

void InitialiserLieuxDossier() {
    Unite = std::make_unique<TUniteTable>(DescriptionLieuxDossier());
    Unite->Initialiser();
    InscrireUniteTable(".LDO", *Unite);
    DeclarationImport import;
    import.IndexCle = kIndexNom;
    import.Ecraser = false;
    import.CommandeCreation = CM_CREER_LIEU_DOSSIER;
    DeclarerImport(*Unite, import);
}

void FinaliserLieuxDossier() {
    if (Unite) {
        RetirerImport(*Unite);
        DesinscrireUniteTable(*Unite);
    }
    Unite.reset();
}

} // namespace tvl
