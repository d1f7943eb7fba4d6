#include "tables/viescolaire/TvlNatureSanction.h"

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/Referentiels.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

namespace {

constexpr int kNumeroTableNatureSanction = 126;
constexpr int kEmplacementCompteurNatureSanction = 126;
constexpr uint32_t kIndexCleNatureSanction = 2, kIndexLibelleNatureSanction = 3, kIndexGenreNatureSanction = 4;

std::unique_ptr<TUniteTable> UniteNatureSanction;
TableVoisine LettresNatureSanction_, SMSTypesNatureSanction_;

TTableStockage* T_NatureSanction() { return UniteNatureSanction ? UniteNatureSanction->Table() : nullptr; }
NatureSanction& C_NatureSanction() { return Courant<NatureSanction>(*UniteNatureSanction); }

constexpr const char* kClesDefaut[] = {"TvlNatureSanctionAvertissement", "TvlNatureSanctionBlame", "TvlEvenementExcTemp",
                                       "TvlEvenementExcDef"};

bool Decoder64NatureSanction(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<NatureSanction*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    r.Genre = d[55];
    r.LettreType = NumeroDepuisIdentLu(LettresNatureSanction_, LireU32(d + 56));
    r.SMSType = NumeroDepuisIdentLu(SMSTypesNatureSanction_, LireU32(d + 60));
    return true;
}

void CoderNatureSanction(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const NatureSanction*>(m);
    std::memset(d, 0, kTailleNatureSanction);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
    d[55] = r.Genre;
    EcrireU32(IdentPourDisque(LettresNatureSanction_, r.LettreType), d + 56);
    EcrireU32(IdentPourDisque(SMSTypesNatureSanction_, r.SMSType), d + 60);
}

void DefinirIndexNatureSanction(TTableStockage* t) {
    const auto& b = EnregistrementCourant<NatureSanction>(t);
    StockageDefinirIndex(t, kIndexLibelleNatureSanction, 1, true);
    StockageDefinirPartieCle(t, kIndexLibelleNatureSanction, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexGenreNatureSanction, 2, true);
    StockageDefinirPartieCle(t, kIndexGenreNatureSanction, 1, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexGenreNatureSanction, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

bool AcceptableNatureSanction(const TableVoisine& table, uint32_t numero) { return numero == 0 || table.Existe(numero); }

// A partial load takes a nature by its label: the one of the base, or a new one made with the
// label and kind read (its templates left out); the ident read stands for it afterwards.
bool ApparierNatureSanction(const void* memoire, uint32_t, uint32_t) {
    if (!FichierBaseDonnees.EstTableSelectionnee(kNumeroTableNatureSanction)) return false;
    const auto& lu = *static_cast<const NatureSanction*>(memoire);
    if (!NaturesSanctionTrouverParLibelle(lu.Libelle.Texte()) && !NatureSanctionCreer(lu.Libelle.Texte(), lu.Genre)) return true;
    FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableNatureSanction, lu.Ident, C_NatureSanction().Ident);
    return true;
}

} // namespace

DescriptionTable DescriptionNaturesSanction() {
    DescriptionTable d;
    DecrireEnregistrement<NatureSanction>(d);
    d.Tag = ".NAS";
    d.NumeroTable = kNumeroTableNatureSanction;
    d.EmplacementCompteur = kEmplacementCompteurNatureSanction;
    d.OctetCommande = 0x8D;
    d.TailleDisque = kTailleNatureSanction;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleNatureSanction, Decoder64NatureSanction}};
    d.Coder = CoderNatureSanction;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexNatureSanction;
    d.IndexCleFichier = kIndexCleNatureSanction;
    d.IndexNom = kIndexLibelleNatureSanction;
    d.CreerParDefaut = NaturesSanctionCreerParDefaut;
    d.FusionEnTransfert = false;
    d.Ecarter = ApparierNatureSanction;
    return d;
}

void NatureSanctionVider(NatureSanction& r) { std::memset(&r, 0, sizeof r); }

TVL_DEFINIR_UNITE(NatureSanction, NaturesSanction, NatureSanctionCourante, *UniteNatureSanction)

uint32_t NaturesSanctionNombre() { return T_NatureSanction() ? UniteNatureSanction->Compter() : 0; }
uint32_t NaturesSanctionTailleDisque() { return NaturesSanctionNombre() * kTailleNatureSanction; }

bool NaturesSanctionTrouverParGenreEtLibelle(uint8_t genre, const std::string& libelle) {
    if (!T_NatureSanction()) return false;
    C_NatureSanction().Genre = genre;
    C_NatureSanction().Libelle.Affecter(libelle.substr(0, 50));
    return UniteNatureSanction->Chercher(kIndexGenreNatureSanction);
}

bool NaturesSanctionTrouverParLibelle(const std::string& libelle) {
    if (!T_NatureSanction()) return false;
    C_NatureSanction().Libelle.Affecter(libelle.substr(0, 50));
    return UniteNatureSanction->Chercher(kIndexLibelleNatureSanction);
}

uint8_t NatureSanctionDonnerGenre(uint32_t numero) {
    if (!T_NatureSanction() || numero == 0) return 0;
    TPositionSauvee position(T_NatureSanction());
    return StockageAllerAuRecord(T_NatureSanction(), numero) ? C_NatureSanction().Genre : 0;
}

std::string NatureSanctionLireLibelle() { return T_NatureSanction() ? C_NatureSanction().Libelle.Texte() : std::string(); }

bool NatureSanctionEstParDefaut(const NatureSanction& r) {
    for (const char* cle : kClesDefaut)
        if (r.Libelle.Texte() == TraduireCle(cle)) return true;
    return false;
}

bool NatureSanctionEstUtilisee() {
    return T_NatureSanction() && NatureParcourirSanctions([](void*) { return true; }, nullptr);
}

bool NatureSanctionEstProtegee() {
    if (!T_NatureSanction() || StockageNumeroRecordCourant(T_NatureSanction()) == 0) return false;
    return C_NatureSanction().Genre != kSanctionPropre || NatureSanctionEstUtilisee();
}

bool NaturesSanctionParcourir(RappelNatureSanction rappel, void* donnees) {
    return ParcourirNumeros(T_NatureSanction(), [&] { return rappel(donnees); });
}

std::vector<uint32_t> NaturesSanctionNumeros() {
    std::vector<uint32_t> v;
    ParcourirNumeros(T_NatureSanction(), [&] {
        v.push_back(StockageNumeroRecordCourant(T_NatureSanction()));
        return false;
    });
    return v;
}

bool NatureSanctionCreer(const std::string& libelle, uint8_t genre) {
    if (!T_NatureSanction()) return false;
    NatureSanction r;
    NatureSanctionVider(r);
    r.Libelle.Affecter(libelle.substr(0, 50));
    r.Genre = genre;
    return UniteNatureSanction->Creer(&r, CM_CREER_NATURE_SANCTION);
}

void NaturesSanctionCreerParDefaut() {
    if (!T_NatureSanction()) return;
    TCommandeEnCours cmd(CM_CREER_NATURE_SANCTION_PAR_DEFAUT);
    TCrochetTable crochet;
    uint8_t genre = kSanctionAvertissement;
    for (const char* cle : kClesDefaut) NatureSanctionCreer(TraduireCle(cle), genre++);
}

bool NatureSanctionModifier(const NatureSanction& r) {
    if (!T_NatureSanction() || StockageNumeroRecordCourant(T_NatureSanction()) == 0) return false;
    return UniteNatureSanction->Modifier(&r, CM_MODIFIER_NATURE_SANCTION);
}

bool NatureSanctionModifierLettreType(uint32_t lettre) {
    if (!T_NatureSanction() || !AcceptableNatureSanction(LettresNatureSanction_, lettre)) return false;
    return UniteNatureSanction->ModifierChamp(CM_MODIFIER_LETTRE_NATURE_SANCTION, offsetof(NatureSanction, LettreType), &lettre, 4);
}

bool NatureSanctionModifierSMSType(uint32_t smsType) {
    if (!T_NatureSanction() || !AcceptableNatureSanction(SMSTypesNatureSanction_, smsType)) return false;
    return UniteNatureSanction->ModifierChamp(CM_MODIFIER_SMS_NATURE_SANCTION, offsetof(NatureSanction, SMSType), &smsType, 4);
}

bool NatureSanctionSupprimer() {
    if (!T_NatureSanction() || StockageNumeroRecordCourant(T_NatureSanction()) == 0) return false;
    return UniteNatureSanction->Supprimer(CM_SUPPRIMER_NATURE_SANCTION);
}

void InitialiserNaturesSanction() {
    ConstruireUnite(UniteNatureSanction, DescriptionNaturesSanction());
    LettresNatureSanction_ = VoisineParTag(".LTY");
    SMSTypesNatureSanction_ = VoisineParTag(".STY");
    DeclarationImport import;
    import.IndexCle = kIndexLibelleNatureSanction;
    import.CommandeCreation = CM_CREER_NATURE_SANCTION;
    import.CommandeModification = CM_MODIFIER_NATURE_SANCTION;
    DeclarerImport(*UniteNatureSanction, import);
}

void FinaliserNaturesSanction() {
    if (UniteNatureSanction) RetirerImport(*UniteNatureSanction);
    UniteNatureSanction.reset();
}

} // namespace tvl
