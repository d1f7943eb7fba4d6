#include "tables/viescolaire/TvlActeursDossier.h"

#include <memory>

#include "tables/CatalogueTables.h"
#include "tables/Referentiels.h"

namespace tvl {

namespace {

bool DecoderActeursDossier(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<ActeurDossier*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    return true;
}

void CoderActeursDossier(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const ActeurDossier*>(m);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
}

void DefinirIndexActeursDossier(TTableStockage* t) {
    const auto& b = EnregistrementCourant<ActeurDossier>(t);
    StockageDefinirIndex(t, 2, 1, true);
    StockageDefinirPartieCle(t, 2, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

void CreerDefautsActeursDossier() {
    for (const char* nom : {"L'\xE9l\xE8ve", "Un professeur", "Un autre \xE9l\xE8ve"}) {
        ActeurDossier r;
        ActeursDossierInitialiserEnregistrement(r);
        r.Nom.Affecter(nom);
        CreerActeurDossier(r);
    }
}

std::unique_ptr<TUniteTable> Unite_ActeursDossier;

} // namespace

DescriptionTable DescriptionActeursDossier() {
    DescriptionTable d;
    DecrireEnregistrement<ActeurDossier>(d);
    d.Tag = ".ADO";
    d.NumeroTable = 119;
    d.EmplacementCompteur = 119;
    d.OctetCommande = 0x85;
    d.TailleDisque = 48;
    d.Dispositions = {{{0, 0, 0, 0}, 48, DecoderActeursDossier}};
    d.Coder = CoderActeursDossier;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexActeursDossier;
    d.IndexNom = 2;
    d.CreerParDefaut = CreerActeursDossierParDefaut;
    return d;
}

TUniteTable& UniteActeursDossier() { return *Unite_ActeursDossier; }
ActeurDossier& ActeurDossierCourant() { return Courant<ActeurDossier>(*Unite_ActeursDossier); }

void ActeursDossierInitialiserEnregistrement(ActeurDossier& r) { Unite_ActeursDossier->InitialiserEnregistrement(&r); }
void CreerActeursDossierParDefaut() { Unite_ActeursDossier->CreerParDefaut(CM_CREER_ACTEUR_DOSSIER_PAR_DEFAUT, CreerDefautsActeursDossier); }
void ActeursDossierLibererTable() { Unite_ActeursDossier->LibererTable(); }
void ActeursDossierDefinirTable() { Unite_ActeursDossier->DefinirTable(); }
void ActeursDossierSauverPosition() { Unite_ActeursDossier->SauverPosition(); }
void ActeursDossierRestaurerPosition() { Unite_ActeursDossier->RestaurerPosition(); }
bool ActeursDossierTrouverParCleFichier(uint32_t cle) { return Unite_ActeursDossier->TrouverParCleFichier(cle); }
void ActeursDossierDeclarerTable() { Unite_ActeursDossier->DeclarerTable(); }
uint32_t ActeursDossierCompter() { return Unite_ActeursDossier->Compter(); }
uint32_t ActeursDossierTailleSurDisque(uint32_t nombre) { return Unite_ActeursDossier->TailleSurDisque(nombre); }
void ActeursDossierCharger(FluxBase& flux, uint32_t nombre) { Unite_ActeursDossier->Charger(flux, nombre); }
void ActeursDossierEnregistrer(FluxBase& flux, const std::vector<uint32_t>* idents) { Unite_ActeursDossier->Enregistrer(flux, idents); }
void ActeursDossierAjusterDernierIdent() { Unite_ActeursDossier->AjusterDernierIdent(); }
bool ActeursDossierTrouverParIdent(uint32_t ident) { return Unite_ActeursDossier->TrouverParIdent(ident); }

bool ActeursDossierTrouverParNom(const std::string& nom) {
    ActeurDossierCourant().Nom.Affecter(nom);
    return Unite_ActeursDossier->Chercher(2);
}

bool ActeurDossierEstUtilise() {
    const uint32_t numero = Unite_ActeursDossier && Unite_ActeursDossier->Table() ? NumeroCourant(*Unite_ActeursDossier) : 0;
    return numero != 0 && Unite_ActeursDossier->Veto(numero).has_value();
}
bool CreerActeurDossier(const ActeurDossier& r) { return Unite_ActeursDossier->Creer(&r, CM_CREER_ACTEUR_DOSSIER); }
bool ModifierActeurDossier(const ActeurDossier& r) { return Unite_ActeursDossier->Modifier(&r, CM_MODIFIER_ACTEUR_DOSSIER); }
void SupprimerActeurDossier() { Unite_ActeursDossier->Supprimer(CM_SUPPRIMER_ACTEUR_DOSSIER); }

void InitialiserActeursDossier() {
    Unite_ActeursDossier = std::make_unique<TUniteTable>(DescriptionActeursDossier());
    Unite_ActeursDossier->Initialiser();
    InscrireUniteTable(".ADO", *Unite_ActeursDossier);
}

void FinaliserActeursDossier() { Unite_ActeursDossier.reset(); }

} // namespace tvl
