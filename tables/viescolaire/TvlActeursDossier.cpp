#include "tables/viescolaire/TvlActeursDossier.h"

#include <memory>

#include "tables/CatalogueTables.h"

namespace tvl {

namespace {

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<ActeurDossier*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const ActeurDossier*>(m);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<ActeurDossier>(t);
    StockageDefinirIndex(t, 2, 1, true);
    StockageDefinirPartieCle(t, 2, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

void CreerDefauts() {
    for (const char* nom : {"L'\xE9l\xE8ve", "Un professeur", "Un autre \xE9l\xE8ve"}) {
        ActeurDossier r;
        ActeursDossierInitialiserEnregistrement(r);
        r.Nom.Affecter(nom);
        CreerActeurDossier(r);
    }
}

std::unique_ptr<TUniteTable> Unite;

} // namespace

DescriptionTable DescriptionActeursDossier() {
    DescriptionTable d;
    DecrireEnregistrement<ActeurDossier>(d);
    d.Tag = ".ADO";
    d.NumeroTable = 119;
    d.EmplacementCompteur = 119;
    d.OctetCommande = 0x85;
    d.TailleDisque = 48;
    d.Dispositions = {{{0, 0, 0, 0}, 48, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.IndexNom = 2;
    d.CreerParDefaut = CreerActeursDossierParDefaut;
    return d;
}

TUniteTable& UniteActeursDossier() { return *Unite; }
ActeurDossier& ActeurDossierCourant() { return Courant<ActeurDossier>(*Unite); }

void ActeursDossierInitialiserEnregistrement(ActeurDossier& r) { Unite->InitialiserEnregistrement(&r); }
void CreerActeursDossierParDefaut() { Unite->CreerParDefaut(CM_CREER_ACTEUR_DOSSIER_PAR_DEFAUT, CreerDefauts); }
void ActeursDossierLibererTable() { Unite->LibererTable(); }
void ActeursDossierDefinirTable() { Unite->DefinirTable(); }
void ActeursDossierSauverPosition() { Unite->SauverPosition(); }
void ActeursDossierRestaurerPosition() { Unite->RestaurerPosition(); }
bool ActeursDossierTrouverParCleFichier(uint32_t cle) { return Unite->TrouverParCleFichier(cle); }
void ActeursDossierDeclarerTable() { Unite->DeclarerTable(); }
uint32_t ActeursDossierCompter() { return Unite->Compter(); }
uint32_t ActeursDossierTailleSurDisque(uint32_t nombre) { return Unite->TailleSurDisque(nombre); }
void ActeursDossierCharger(FluxBase& flux, uint32_t nombre) { Unite->Charger(flux, nombre); }
void ActeursDossierEnregistrer(FluxBase& flux, const std::vector<uint32_t>* idents) { Unite->Enregistrer(flux, idents); }
void ActeursDossierAjusterDernierIdent() { Unite->AjusterDernierIdent(); }
bool ActeursDossierTrouverParIdent(uint32_t ident) { return Unite->TrouverParIdent(ident); }

bool ActeursDossierTrouverParNom(const std::string& nom) {
    ActeurDossierCourant().Nom.Affecter(nom);
    return Unite->Chercher(2);
}

bool ActeurDossierEstUtilise() { return false; }
bool CreerActeurDossier(const ActeurDossier& r) { return Unite->Creer(&r, CM_CREER_ACTEUR_DOSSIER); }
bool ModifierActeurDossier(const ActeurDossier& r) { return Unite->Modifier(&r, CM_MODIFIER_ACTEUR_DOSSIER); }
void SupprimerActeurDossier() { Unite->Supprimer(CM_SUPPRIMER_ACTEUR_DOSSIER); }

void InitialiserActeursDossier() {
    Unite = std::make_unique<TUniteTable>(DescriptionActeursDossier());
    Unite->Initialiser();
    InscrireUniteTable(".ADO", *Unite);
}

void FinaliserActeursDossier() { Unite.reset(); }

} // namespace tvl
