#include "tables/viescolaire/TvlNaturePunition.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/personnes/Referentiels.h"

namespace tvl {

namespace {

constexpr int kNumeroTable = 124;
constexpr uint32_t kTaille = 64;
constexpr uint32_t kIndexCle = 2, kIndexNom = 3, kIndexGenreNom = 4;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Lettres_, SMSTypes_;

NaturePunition& C() { return Courant<NaturePunition>(*Unite); }
TTableStockage* T() { return Unite ? Unite->Table() : nullptr; }

bool Decoder64(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<NaturePunition*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Genre = d[55];
    r.LettreType = NumeroDepuisIdentLu(Lettres_, LireU32(d + 56));
    r.SMSType = NumeroDepuisIdentLu(SMSTypes_, LireU32(d + 60));
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const NaturePunition*>(m);
    std::memset(d, 0, kTaille);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    d[55] = r.Genre;
    EcrireU32(IdentPourDisque(Lettres_, r.LettreType), d + 56);
    EcrireU32(IdentPourDisque(SMSTypes_, r.SMSType), d + 60);
}

void InitialiserChamps(void* m) { static_cast<NaturePunition*>(m)->Genre = kGenrePunitionAutre; }

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<NaturePunition>(t);
    StockageDefinirIndex(t, kIndexNom, 1, true);
    StockageDefinirPartieCle(t, kIndexNom, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexGenreNom, 2, true);
    StockageDefinirPartieCle(t, kIndexGenreNom, 1, &b.Genre, 1, ComparerOctets);
    StockageDefinirPartieCle(t, kIndexGenreNom, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

bool Acceptable(const TableVoisine& table, uint32_t numero) { return numero == 0 || table.Existe(numero); }

// A partial import with the natures chosen: a nature of the same name is used, else one is created
// (a new ident, no templates); the file's ident stands for it. A marks file's merge brings none.
bool Apparier(const void* memoire, uint32_t, uint32_t) {
    if (!FichierBaseDonnees.EstTableSelectionnee(kNumeroTable)) return false;
    const auto& lu = *static_cast<const NaturePunition*>(memoire);
    if (!NaturesPunitionTrouverParNom(lu.Nom.Texte()) && !NaturePunitionCreer(lu.Nom.Texte(), lu.Genre)) return true;
    FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, lu.Ident, C().Ident);
    return true;
}

constexpr const char* kClesParDefaut[] = {"TvlPunitionExclusionCours", "TvlPunitionRetenue", "TvlPunitionTIG",
                                          "TvlPunitionDevoir"};

} // namespace

DescriptionTable DescriptionNaturesPunition() {
    DescriptionTable d;
    DecrireEnregistrement<NaturePunition>(d);
    d.Tag = ".NAP";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = kNumeroTable;
    d.OctetCommande = 0x8C;
    d.TailleDisque = kTaille;
    d.Dispositions = {{{0, 0, 0, 0}, kTaille, Decoder64}};
    d.Coder = Coder;
    d.InitialiserChamps = InitialiserChamps;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndex;
    d.IndexCleFichier = kIndexCle;
    d.IndexNom = kIndexNom;
    d.CreerParDefaut = NaturesPunitionCreerParDefaut;
    // The single file holds natures from 7.0.1.4 on; an older one gets the defaults.
    d.Apparition = {7, 0, 1, 4};
    d.FusionEnTransfert = false;
    d.Ecarter = Apparier;
    return d;
}

TUniteTable& UniteNaturesPunition() { return *Unite; }
NaturePunition& NaturePunitionCourante() { return C(); }
TVL_DEFINIR_FAMILLE(NaturesPunition, *Unite)

void NaturePunitionVider(NaturePunition& r) { Unite->InitialiserEnregistrement(&r); }
uint32_t NaturesPunitionNombre() { return Unite->Compter(); }

bool NaturesPunitionTrouverParNom(const std::string& nom) {
    if (!T()) return false;
    C().Nom.Affecter(nom);
    return Unite->Chercher(kIndexNom);
}

bool NaturesPunitionTrouverParGenreEtNom(uint8_t genre, const std::string& nom) {
    if (!T()) return false;
    C().Genre = genre;
    C().Nom.Affecter(nom);
    return Unite->Chercher(kIndexGenreNom);
}

bool NaturePunitionPositionnerSurGenre(uint8_t genre) {
    if (!T()) return false;
    C().Genre = genre;
    C().Nom.Affecter("");
    StockageChercherCle(T(), kIndexGenreNom);
    return StockageStatut > 0 && C().Genre == genre;
}

uint32_t NaturePunitionDeGenre(uint8_t genre) {
    if (!T()) return 0;
    TPositionSauvee position(T());
    return NaturePunitionPositionnerSurGenre(genre) ? StockageNumeroRecordCourant(T()) : 0;
}

std::string NaturePunitionDonnerNom() { return T() ? C().Nom.Texte() : std::string(); }

uint8_t NaturePunitionGenreDe(uint32_t numero) {
    uint8_t genre = kGenrePunitionAutre;
    if (T() && numero != 0) SurEnregistrement(*Unite, numero, [&] { genre = C().Genre; });
    return genre;
}

bool NaturesPunitionParcourir(RappelNaturePunition rappel, void* donnees) {
    return ParcourirNumeros(T(), [&] { return rappel(donnees); });
}

bool NaturePunitionEstParDefaut(const NaturePunition& r) {
    const std::string nom = r.Nom.Texte();
    for (const char* cle : kClesParDefaut)
        if (nom == TraduireCle(cle)) return true;
    return false;
}

bool NaturePunitionCreer(const std::string& nom, uint8_t genre) {
    NaturePunition r;
    NaturePunitionVider(r);
    r.Nom.Affecter(nom);
    r.Genre = genre;
    return Unite->Creer(&r, CM_CREER_NATURE_PUNITION);
}

void NaturesPunitionCreerParDefaut() {
    if (!T()) return;
    TCommandeEnCours cmd(CM_CREER_NATURE_PUNITION_PAR_DEFAUT);
    TCrochetTable crochet;
    for (uint8_t genre = 0; genre < 4; ++genre) NaturePunitionCreer(TraduireCle(kClesParDefaut[genre]), genre);
}

bool NaturePunitionModifier(const NaturePunition& r) {
    if (!Acceptable(Lettres_, r.LettreType) || !Acceptable(SMSTypes_, r.SMSType)) return false;
    return Unite->Modifier(&r, CM_MODIFIER_NATURE_PUNITION);
}

bool NaturePunitionModifierLettreType(uint32_t lettre) {
    if (!Acceptable(Lettres_, lettre)) return false;
    return Unite->ModifierChamp(CM_MODIFIER_LETTRE_NATURE_PUNITION, offsetof(NaturePunition, LettreType), &lettre, 4);
}

bool NaturePunitionModifierSMSType(uint32_t smsType) {
    if (!Acceptable(SMSTypes_, smsType)) return false;
    return Unite->ModifierChamp(CM_MODIFIER_SMS_NATURE_PUNITION, offsetof(NaturePunition, SMSType), &smsType, 4);
}

bool NaturePunitionModifierGenre(uint8_t genre) {
    return Unite->ModifierChamp(CM_MODIFIER_GENRE_NATURE_PUNITION, offsetof(NaturePunition, Genre), &genre, 1);
}

void NaturePunitionSupprimer() { Unite->Supprimer(CM_SUPPRIMER_NATURE_PUNITION); }

void InitialiserNaturesPunition() {
    Unite = std::make_unique<TUniteTable>(DescriptionNaturesPunition());
    Unite->Initialiser();
    InscrireUniteTable(".NAP", *Unite);
    Lettres_ = VoisineParTag(".LTY");
    SMSTypes_ = VoisineParTag(".STY");
    DeclarationImport import;
    import.IndexCle = kIndexNom;
    import.Ecraser = false;
    import.CommandeCreation = CM_CREER_NATURE_PUNITION;
    DeclarerImport(*Unite, import);
}

void FinaliserNaturesPunition() {
    if (Unite) {
        RetirerImport(*Unite);
        DesinscrireUniteTable(*Unite);
    }
    Unite.reset();
}

} // namespace tvl
