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
#include "tables/personnes/Referentiels.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

namespace {

constexpr int kNumeroTable = 126;
constexpr int kEmplacementCompteur = 126;
constexpr uint32_t kIndexCle = 2, kIndexLibelle = 3, kIndexGenre = 4;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Lettres_, SMSTypes_;

TTableStockage* T() { return Unite ? Unite->Table() : nullptr; }
NatureSanction& C() { return Courant<NatureSanction>(*Unite); }

constexpr const char* kClesDefaut[] = {"TvlNatureSanctionAvertissement", "TvlNatureSanctionBlame", "TvlEvenementExcTemp",
                                       "TvlEvenementExcDef"};

bool Decoder64(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<NatureSanction*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    r.Genre = d[55];
    r.LettreType = NumeroDepuisIdentLu(Lettres_, LireU32(d + 56));
    r.SMSType = NumeroDepuisIdentLu(SMSTypes_, LireU32(d + 60));
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const NatureSanction*>(m);
    std::memset(d, 0, kTailleNatureSanction);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
    d[55] = r.Genre;
    EcrireU32(IdentPourDisque(Lettres_, r.LettreType), d + 56);
    EcrireU32(IdentPourDisque(SMSTypes_, r.SMSType), d + 60);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<NatureSanction>(t);
    StockageDefinirIndex(t, kIndexLibelle, 1, true);
    StockageDefinirPartieCle(t, kIndexLibelle, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexGenre, 2, true);
    StockageDefinirPartieCle(t, kIndexGenre, 1, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexGenre, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

bool Acceptable(const TableVoisine& table, uint32_t numero) { return numero == 0 || table.Existe(numero); }

// A partial load takes a nature by its label: the one of the base, or a new one made with the
// label and kind read (its templates left out); the ident read stands for it afterwards.
bool Apparier(const void* memoire, uint32_t, uint32_t) {
    if (!FichierBaseDonnees.EstTableSelectionnee(kNumeroTable)) return false;
    const auto& lu = *static_cast<const NatureSanction*>(memoire);
    if (!NaturesSanctionTrouverParLibelle(lu.Libelle.Texte()) && !NatureSanctionCreer(lu.Libelle.Texte(), lu.Genre)) return true;
    FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, lu.Ident, C().Ident);
    return true;
}

} // namespace

DescriptionTable DescriptionNaturesSanction() {
    DescriptionTable d;
    DecrireEnregistrement<NatureSanction>(d);
    d.Tag = ".NAS";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = kEmplacementCompteur;
    d.OctetCommande = 0x8D;
    d.TailleDisque = kTailleNatureSanction;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleNatureSanction, Decoder64}};
    d.Coder = Coder;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndex;
    d.IndexCleFichier = kIndexCle;
    d.IndexNom = kIndexLibelle;
    d.CreerParDefaut = NaturesSanctionCreerParDefaut;
    d.FusionEnTransfert = false;
    d.Ecarter = Apparier;
    return d;
}

TUniteTable& UniteNaturesSanction() { return *Unite; }
NatureSanction& NatureSanctionCourante() { return C(); }

void NatureSanctionVider(NatureSanction& r) { std::memset(&r, 0, sizeof r); }

TVL_DEFINIR_FAMILLE(NaturesSanction, *Unite)

uint32_t NaturesSanctionNombre() { return T() ? Unite->Compter() : 0; }
uint32_t NaturesSanctionTailleDisque() { return NaturesSanctionNombre() * kTailleNatureSanction; }

bool NaturesSanctionTrouverParGenreEtLibelle(uint8_t genre, const std::string& libelle) {
    if (!T()) return false;
    C().Genre = genre;
    C().Libelle.Affecter(libelle.substr(0, 50));
    return Unite->Chercher(kIndexGenre);
}

bool NaturesSanctionTrouverParLibelle(const std::string& libelle) {
    if (!T()) return false;
    C().Libelle.Affecter(libelle.substr(0, 50));
    return Unite->Chercher(kIndexLibelle);
}

uint8_t NatureSanctionDonnerGenre(uint32_t numero) {
    if (!T() || numero == 0) return 0;
    TPositionSauvee position(T());
    return StockageAllerAuRecord(T(), numero) ? C().Genre : 0;
}

std::string NatureSanctionLireLibelle() { return T() ? C().Libelle.Texte() : std::string(); }

bool NatureSanctionEstParDefaut(const NatureSanction& r) {
    for (const char* cle : kClesDefaut)
        if (r.Libelle.Texte() == TraduireCle(cle)) return true;
    return false;
}

bool NatureSanctionEstUtilisee() {
    return T() && NatureParcourirSanctions([](void*) { return true; }, nullptr);
}

bool NatureSanctionEstProtegee() {
    if (!T() || StockageNumeroRecordCourant(T()) == 0) return false;
    return C().Genre != kSanctionPropre || NatureSanctionEstUtilisee();
}

bool NaturesSanctionParcourir(RappelNatureSanction rappel, void* donnees) {
    return ParcourirNumeros(T(), [&] { return rappel(donnees); });
}

std::vector<uint32_t> NaturesSanctionNumeros() {
    std::vector<uint32_t> v;
    ParcourirNumeros(T(), [&] {
        v.push_back(StockageNumeroRecordCourant(T()));
        return false;
    });
    return v;
}

bool NatureSanctionCreer(const std::string& libelle, uint8_t genre) {
    if (!T()) return false;
    NatureSanction r;
    NatureSanctionVider(r);
    r.Libelle.Affecter(libelle.substr(0, 50));
    r.Genre = genre;
    return Unite->Creer(&r, CM_CREER_NATURE_SANCTION);
}

void NaturesSanctionCreerParDefaut() {
    if (!T()) return;
    TCommandeEnCours cmd(CM_CREER_NATURE_SANCTION_PAR_DEFAUT);
    TCrochetTable crochet;
    uint8_t genre = kSanctionAvertissement;
    for (const char* cle : kClesDefaut) NatureSanctionCreer(TraduireCle(cle), genre++);
}

bool NatureSanctionModifier(const NatureSanction& r) {
    if (!T() || StockageNumeroRecordCourant(T()) == 0) return false;
    return Unite->Modifier(&r, CM_MODIFIER_NATURE_SANCTION);
}

bool NatureSanctionModifierLettreType(uint32_t lettre) {
    if (!T() || !Acceptable(Lettres_, lettre)) return false;
    return Unite->ModifierChamp(CM_MODIFIER_LETTRE_NATURE_SANCTION, offsetof(NatureSanction, LettreType), &lettre, 4);
}

bool NatureSanctionModifierSMSType(uint32_t smsType) {
    if (!T() || !Acceptable(SMSTypes_, smsType)) return false;
    return Unite->ModifierChamp(CM_MODIFIER_SMS_NATURE_SANCTION, offsetof(NatureSanction, SMSType), &smsType, 4);
}

bool NatureSanctionSupprimer() {
    if (!T() || StockageNumeroRecordCourant(T()) == 0) return false;
    return Unite->Supprimer(CM_SUPPRIMER_NATURE_SANCTION);
}

void InitialiserNaturesSanction() {
    Unite = std::make_unique<TUniteTable>(DescriptionNaturesSanction());
    Unite->Initialiser();
    InscrireUniteTable(".NAS", *Unite);
    Lettres_ = VoisineParTag(".LTY");
    SMSTypes_ = VoisineParTag(".STY");
    DeclarationImport import;
    import.IndexCle = kIndexLibelle;
    import.CommandeCreation = CM_CREER_NATURE_SANCTION;
    import.CommandeModification = CM_MODIFIER_NATURE_SANCTION;
    DeclarerImport(*Unite, import);
}

void FinaliserNaturesSanction() {
    if (Unite) {
        RetirerImport(*Unite);
        DesinscrireUniteTable(*Unite);
    }
    Unite.reset();
}

} // namespace tvl
