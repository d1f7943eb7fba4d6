#include "tables/viescolaire/TvlObjetDossier.h"

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"
#include "tables/personnes/Referentiels.h"

namespace tvl {

namespace {

constexpr int kNumeroTable = 120;
constexpr int kEmplacementCompteur = 120;
constexpr uint32_t kIndexCategorie = 2, kIndexCle = 3;
constexpr uint32_t kTaille = 52;
constexpr uint32_t kBlanc = 0xFFFFFF;

std::unique_ptr<TUniteTable> Unite;

TTableStockage* T() { return Unite ? Unite->Table() : nullptr; }
ObjetDossier& C() { return Courant<ObjetDossier>(*Unite); }

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<ObjetDossier*>(m);
    r.Ident = LireU32(d);
    r.Categorie = d[4];
    r.Libelle.Lire(d + 5);
    r.OuvreDossier = d[46];
    r.Couleur = LireU32(d + 48);
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const ObjetDossier*>(m);
    std::memset(d, 0, kTaille);
    EcrireU32(r.Ident, d);
    d[4] = r.Categorie;
    r.Libelle.Ecrire(d + 5);
    d[46] = r.OuvreDossier;
    EcrireU32(r.Couleur, d + 48);
}

void Blanc(void* m) { static_cast<ObjetDossier*>(m)->Couleur = kBlanc; }

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<ObjetDossier>(t);
    StockageDefinirIndex(t, kIndexCategorie, 2, true);
    StockageDefinirPartieCle(t, kIndexCategorie, 1, &b.Categorie, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexCategorie, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

// Another base's objects only map onto this base's: a merge adds none.
bool Ecarter(const void*, uint32_t, uint32_t) { return ModeTransfert; }

struct Defaut {
    uint8_t Categorie;
    const char* Cle;
    uint8_t Ouvre;
    uint32_t Couleur;
};
constexpr Defaut kDefauts[kNombreObjetsDossierParDefaut] = {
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
    if (!T()) return false;
    C().Categorie = categorie;
    C().Libelle.Affecter("");
    return ParcourirIndex(T(), kIndexCategorie, true, false, [&] { return C().Categorie == categorie; },
                          [] { return true; }, action);
}

} // namespace

DescriptionTable DescriptionObjetsDossier() {
    DescriptionTable d;
    DecrireEnregistrement<ObjetDossier>(d);
    d.Tag = ".ODO";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = kEmplacementCompteur;
    d.OctetCommande = 0x89;
    d.TailleDisque = kTaille;
    d.Dispositions = {{{0, 0, 0, 0}, kTaille, Decoder}};
    d.Coder = Coder;
    d.InitialiserChamps = Blanc;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.IndexNom = kIndexCategorie;
    d.IndexCleFichier = kIndexCle;
    d.CreerParDefaut = ObjetsDossierCreerParDefaut;
    d.FusionEnTransfert = false;
    d.Ecarter = Ecarter;
    return d;
}

TUniteTable& UniteObjetsDossier() { return *Unite; }
ObjetDossier& ObjetDossierCourant() { return C(); }

void ObjetDossierVider(ObjetDossier& r) {
    std::memset(&r, 0, sizeof r);
    r.Couleur = kBlanc;
}

TVL_DEFINIR_FAMILLE(ObjetsDossier, *Unite)

uint32_t ObjetsDossierNombre() { return Unite->Compter(); }

bool ObjetsDossierTrouverParCategorieEtLibelle(uint8_t categorie, const std::string& libelle) {
    if (!T()) return false;
    C().Categorie = categorie;
    C().Libelle.Affecter(libelle);
    return Unite->Chercher(kIndexCategorie);
}

bool ObjetsDossierAllerAuNieme(uint32_t n, uint8_t categorie) {
    if (!T()) return false;
    C().Categorie = categorie;
    C().Libelle.Affecter("");
    StockageChercherCle(T(), kIndexCategorie);
    bool ok = StockageStatut > 0;
    for (uint32_t i = 1; ok && i < n; ++i) ok = StockageAllerAuSuivant(T(), kIndexCategorie);
    return ok && C().Categorie == categorie;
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
    if (!T() || numero == 0) return 0;
    TPositionSauvee position(T());
    return StockageAllerAuRecord(T(), numero) ? C().OuvreDossier : 0;
}

std::string ObjetDossierLireLibelle() { return T() ? C().Libelle.Texte() : std::string(); }

void TexteCategorieObjetDossier(uint8_t categorie, std::string& texte) {
    if (categorie < 4) texte = TraduireCle(kCategories[categorie]);
}

bool ObjetDossierEstUtilise() {
    const uint32_t numero = T() ? NumeroCourant(*Unite) : 0;
    return numero != 0 && Unite->Veto(numero).has_value();
}

void ObjetsDossierImporterFichier(FluxBase& flux) {
    if (!T()) return;
    std::vector<uint8_t> disque(kTaille);
    if (!flux.Lire(disque.data(), kTaille)) return;
    while (flux.Lire(disque.data(), kTaille)) {
        ObjetDossier lu;
        ObjetDossierVider(lu);
        Decoder(disque.data(), &lu, Unite->Description());
        if (!ObjetsDossierTrouverParCategorieEtLibelle(lu.Categorie, lu.Libelle.Texte())) ObjetDossierCreer(lu);
    }
}

bool ObjetDossierCreer(const ObjetDossier& r) {
    ObjetDossier copie = r;
    copie.CleFichier = 0;
    return Unite->Creer(&copie, CM_CREER_OBJET_DOSSIER);
}

void ObjetsDossierCreerParDefaut() {
    if (!T()) return;
    Unite->CreerParDefaut(CM_CREER_OBJET_DOSSIER_PAR_DEFAUT, [] {
        for (const Defaut& d : kDefauts) {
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

bool ObjetDossierModifier(const ObjetDossier& r) { return T() && Unite->Modifier(&r, CM_MODIFIER_OBJET_DOSSIER); }

void ObjetDossierSupprimer() {
    if (T()) Unite->Supprimer(CM_SUPPRIMER_OBJET_DOSSIER);
}

void InitialiserObjetsDossier() {
    Unite = std::make_unique<TUniteTable>(DescriptionObjetsDossier());
    Unite->Initialiser();
    InscrireUniteTable(".ODO", *Unite);
}

void FinaliserObjetsDossier() {
    if (Unite) DesinscrireUniteTable(*Unite);
    Unite.reset();
}

} // namespace tvl
