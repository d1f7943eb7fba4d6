#include "tables/viescolaire/TvlObjetDossier.h"

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"
#include "tables/Referentiels.h"

namespace tvl {

namespace {

constexpr int kNumeroTableObjetDossier = 120;
constexpr int kEmplacementCompteurObjetDossier = 120;
constexpr uint32_t kIndexCategorie = 2, kIndexCleObjetDossier = 3;
constexpr uint32_t kTailleObjetDossier = 52;
constexpr uint32_t kBlanc = 0xFFFFFF;

std::unique_ptr<TUniteTable> UniteObjetDossier;

TTableStockage* T_ObjetDossier() { return UniteObjetDossier ? UniteObjetDossier->Table() : nullptr; }
ObjetDossier& C_ObjetDossier() { return Courant<ObjetDossier>(*UniteObjetDossier); }

bool DecoderObjetDossier(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<ObjetDossier*>(m);
    r.Ident = LireU32(d);
    r.Categorie = d[4];
    r.Libelle.Lire(d + 5);
    r.OuvreDossier = d[46];
    r.Couleur = LireU32(d + 48);
    return true;
}

void CoderObjetDossier(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const ObjetDossier*>(m);
    std::memset(d, 0, kTailleObjetDossier);
    EcrireU32(r.Ident, d);
    d[4] = r.Categorie;
    r.Libelle.Ecrire(d + 5);
    d[46] = r.OuvreDossier;
    EcrireU32(r.Couleur, d + 48);
}

void Blanc(void* m) { static_cast<ObjetDossier*>(m)->Couleur = kBlanc; }

void DefinirIndexObjetDossier(TTableStockage* t) {
    const auto& b = EnregistrementCourant<ObjetDossier>(t);
    StockageDefinirIndex(t, kIndexCategorie, 2, true);
    StockageDefinirPartieCle(t, kIndexCategorie, 1, &b.Categorie, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexCategorie, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

// Another base's objects only map onto this base's: a merge adds none.
bool EcarterObjetDossier(const void*, uint32_t, uint32_t) { return ModeTransfert; }

struct DefautObjetDossier {
    uint8_t Categorie;
    const char* Cle;
    uint8_t Ouvre;
    uint32_t Couleur;
};
constexpr DefautObjetDossier kDefautsObjetDossier[kNombreObjetsDossierParDefaut] = {
    {2, "TvlObjetDossierAccident", 0, kBlanc},       {2, "TvlObjetDossierDecesFratrie", 0, kBlanc},
    {2, "TvlObjetDossierDecesPArent", 0, kBlanc},    {2, "TvlObjetDossierDemenagement", 0, kBlanc},
    {2, "TvlObjetDossierDivorce", 0, kBlanc},        {2, "TvlObjetDossierMaladie", 0, kBlanc},
    {1, "TvlObjetDossierAccidentSante", 0, kBlanc},  {1, "TvlObjetDossierMaladieSante", 0, kBlanc},
    {1, "TvlObjetDossierHospitalisation", 0, kBlanc}, {0, "TvlObjetDossierViolencePhy", 1, 0x0000FF},
    {0, "TvlObjetDossierInsulte", 1, 0xFF0000},      {0, "TvlObjetDossierDegradation", 1, 0x00FFFF},
    {0, "TvlObjetDossierIncivisme", 0, 0x008000},    {0, "TvlObjetDossierDissipation", 0, 0x808000},
};

constexpr const char* kCategories[4] = {"TvlObjetDossierComportement", "TvlObjetDossierSante", "TvlObjetDossierSocial",
                                        "TvlObjetDossierDivers"};

// Walks the objects of one category in label order (the next one noted before each call).
template <class F>
bool ParcourirCategorie(uint8_t categorie, F&& action) {
    if (!T_ObjetDossier()) return false;
    C_ObjetDossier().Categorie = categorie;
    C_ObjetDossier().Libelle.Affecter("");
    return ParcourirIndex(T_ObjetDossier(), kIndexCategorie, true, false, [&] { return C_ObjetDossier().Categorie == categorie; },
                          [] { return true; }, action);
}

} // namespace

DescriptionTable DescriptionObjetsDossier() {
    DescriptionTable d;
    DecrireEnregistrement<ObjetDossier>(d);
    d.Tag = ".ODO";
    d.NumeroTable = kNumeroTableObjetDossier;
    d.EmplacementCompteur = kEmplacementCompteurObjetDossier;
    d.OctetCommande = 0x89;
    d.TailleDisque = kTailleObjetDossier;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleObjetDossier, DecoderObjetDossier}};
    d.Coder = CoderObjetDossier;
    d.InitialiserChamps = Blanc;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexObjetDossier;
    d.IndexNom = kIndexCategorie;
    d.IndexCleFichier = kIndexCleObjetDossier;
    d.CreerParDefaut = ObjetsDossierCreerParDefaut;
    d.FusionEnTransfert = false;
    d.Ecarter = EcarterObjetDossier;
    return d;
}

void ObjetDossierVider(ObjetDossier& r) {
    std::memset(&r, 0, sizeof r);
    r.Couleur = kBlanc;
}

TVL_DEFINIR_UNITE(ObjetDossier, ObjetsDossier, ObjetDossierCourant, *UniteObjetDossier)

uint32_t ObjetsDossierNombre() { return UniteObjetDossier->Compter(); }

bool ObjetsDossierTrouverParCategorieEtLibelle(uint8_t categorie, const std::string& libelle) {
    if (!T_ObjetDossier()) return false;
    C_ObjetDossier().Categorie = categorie;
    C_ObjetDossier().Libelle.Affecter(libelle);
    return UniteObjetDossier->Chercher(kIndexCategorie);
}

bool ObjetsDossierAllerAuNieme(uint32_t n, uint8_t categorie) {
    if (!T_ObjetDossier()) return false;
    C_ObjetDossier().Categorie = categorie;
    C_ObjetDossier().Libelle.Affecter("");
    StockageChercherCle(T_ObjetDossier(), kIndexCategorie);
    bool ok = StockageStatut > 0;
    for (uint32_t i = 1; ok && i < n; ++i) ok = StockageAllerAuSuivant(T_ObjetDossier(), kIndexCategorie);
    return ok && C_ObjetDossier().Categorie == categorie;
}

uint32_t ObjetsDossierCompter(uint8_t categorie) {
    uint32_t n = 0;
    ParcourirCategorie(categorie, [&] {
        ++n;
        return false;
    });
    return n;
}

bool ObjetsDossierParcourirCategorie(RappelObjetDossier rappel, uint8_t categorie, void* donnees) {
    return ParcourirCategorie(categorie, [&] { return rappel(donnees); });
}

uint8_t ObjetDossierOuvreDossier(uint32_t numero) {
    if (!T_ObjetDossier() || numero == 0) return 0;
    TPositionSauvee position(T_ObjetDossier());
    return StockageAllerAuRecord(T_ObjetDossier(), numero) ? C_ObjetDossier().OuvreDossier : 0;
}

std::string ObjetDossierLireLibelle() { return T_ObjetDossier() ? C_ObjetDossier().Libelle.Texte() : std::string(); }

void TexteCategorieObjetDossier(uint8_t categorie, std::string& texte) {
    if (categorie < 4) texte = TraduireCle(kCategories[categorie]);
}

bool ObjetDossierEstUtilise() {
    const uint32_t numero = T_ObjetDossier() ? NumeroCourant(*UniteObjetDossier) : 0;
    return numero != 0 && UniteObjetDossier->Veto(numero).has_value();
}

void ObjetsDossierImporterFichier(FluxBase& flux) {
    if (!T_ObjetDossier()) return;
    std::vector<uint8_t> disque(kTailleObjetDossier);
    if (!flux.Lire(disque.data(), kTailleObjetDossier)) return;
    while (flux.Lire(disque.data(), kTailleObjetDossier)) {
        ObjetDossier lu;
        ObjetDossierVider(lu);
        DecoderObjetDossier(disque.data(), &lu, UniteObjetDossier->Description());
        if (!ObjetsDossierTrouverParCategorieEtLibelle(lu.Categorie, lu.Libelle.Texte())) ObjetDossierCreer(lu);
    }
}

bool ObjetDossierCreer(const ObjetDossier& r) {
    ObjetDossier copie = r;
    copie.CleFichier = 0;
    return UniteObjetDossier->Creer(&copie, CM_CREER_OBJET_DOSSIER);
}

void ObjetsDossierCreerParDefaut() {
    if (!T_ObjetDossier()) return;
    UniteObjetDossier->CreerParDefaut(CM_CREER_OBJET_DOSSIER_PAR_DEFAUT, [] {
        for (const DefautObjetDossier& d : kDefautsObjetDossier) {
            ObjetDossier r;
            ObjetDossierVider(r);
            r.Categorie = d.Categorie;
            r.Libelle.Affecter(TraduireCle(d.Cle));
            r.OuvreDossier = d.Ouvre;
            r.Couleur = d.Couleur;
            ObjetDossierCreer(r);
        }
    });
}

bool ObjetDossierModifier(const ObjetDossier& r) { return T_ObjetDossier() && UniteObjetDossier->Modifier(&r, CM_MODIFIER_OBJET_DOSSIER); }

void ObjetDossierSupprimer() {
    if (T_ObjetDossier()) UniteObjetDossier->Supprimer(CM_SUPPRIMER_OBJET_DOSSIER);
}

void InitialiserObjetsDossier() {
    ConstruireUnite(UniteObjetDossier, DescriptionObjetsDossier());
}

void FinaliserObjetsDossier() {
    UniteObjetDossier.reset();
}

} // namespace tvl
