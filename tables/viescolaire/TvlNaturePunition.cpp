/*
 * Keeps the kinds of punishment in a stored table: a name, a genre and the letter and SMS
 * templates proposed. A description gives the shared table unit the 64-byte disk layout, the
 * indexes and the rules for import and defaults. InitialiserNaturesPunition builds the unit and
 * finds the two template tables, which the coding of records and the checks on changes both use.
 * Searches write their key into the current record, so they move the cursor unless the position is
 * saved around them.
 */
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
#include "tables/Referentiels.h"

namespace tvl {

namespace {

constexpr int kNumeroTableNaturePunition = 124;
constexpr uint32_t kTailleNaturePunition = 64;
// The file key is index 2 and the name index 3, the reverse of the places table.
constexpr uint32_t kIndexCleNaturePunition = 2, kIndexNomNaturePunition = 3, kIndexGenreNomNaturePunition = 4;

std::unique_ptr<TUniteTable> UniteNaturePunition;
// Decoding and encoding convert template numbers through these, so they must be set before records
// are read or written.
TableVoisine LettresNaturePunition_, SMSTypesNaturePunition_;

NaturePunition& C_NaturePunition() { return Courant<NaturePunition>(*UniteNaturePunition); }
TTableStockage* T_NaturePunition() { return UniteNaturePunition ? UniteNaturePunition->Table() : nullptr; }

bool Decoder64NaturePunition(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<NaturePunition*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Genre = d[55];
    r.LettreType = NumeroDepuisIdentLu(LettresNaturePunition_, LireU32(d + 56));
    r.SMSType = NumeroDepuisIdentLu(SMSTypesNaturePunition_, LireU32(d + 60));
    return true;
}

void CoderNaturePunition(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const NaturePunition*>(m);
    // The name starts at byte 4 and the next field is at 55; clearing first gives a fixed value to
    // bytes that no field fills.
    std::memset(d, 0, kTailleNaturePunition);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    d[55] = r.Genre;
    EcrireU32(IdentPourDisque(LettresNaturePunition_, r.LettreType), d + 56);
    EcrireU32(IdentPourDisque(SMSTypesNaturePunition_, r.SMSType), d + 60);
}

// Genre 0 is already that of the first default nature, so a new record is explicitly given the
// genre for the others.
void InitialiserChampsNaturePunition(void* m) { static_cast<NaturePunition*>(m)->Genre = kGenrePunitionAutre; }

// Key parts are addresses in the current record, which searches fill beforehand. The second index
// sorts by genre, then by name, which brings the natures of one genre together for
// NaturePunitionPositionnerSurGenre.
void DefinirIndexNaturePunition(TTableStockage* t) {
    const auto& b = EnregistrementCourant<NaturePunition>(t);
    StockageDefinirIndex(t, kIndexNomNaturePunition, 1, true);
    StockageDefinirPartieCle(t, kIndexNomNaturePunition, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexGenreNomNaturePunition, 2, true);
    StockageDefinirPartieCle(t, kIndexGenreNomNaturePunition, 1, &b.Genre, 1, ComparerOctets);
    StockageDefinirPartieCle(t, kIndexGenreNomNaturePunition, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

bool AcceptableNaturePunition(const TableVoisine& table, uint32_t numero) { return numero == 0 || table.Existe(numero); }

// A partial import with the natures chosen: a nature of the same name is used, else one is created
// (a new ident, no templates); the file's ident stands for it. A marks file's merge brings none.
bool ApparierNaturePunition(const void* memoire, uint32_t, uint32_t) {
    if (!FichierBaseDonnees.EstTableSelectionnee(kNumeroTableNaturePunition)) return false;
    const auto& lu = *static_cast<const NaturePunition*>(memoire);
    // Creation is tried only if the name is not found. If both fail, the function still returns
    // true, but no ident is matched. A nature found keeps its own genre; the file's genre serves
    // only for a creation.
    if (!NaturesPunitionTrouverParNom(lu.Nom.Texte()) && !NaturePunitionCreer(lu.Nom.Texte(), lu.Genre)) return true;
    // Relies on the current record being the one just found or created. If the file's nature has
    // ident 12 and the one here has 5, then 12 is matched to 5.
    FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableNaturePunition, lu.Ident, C_NaturePunition().Ident);
    return true;
}

// The position in this array is the genre: 0 for the exclusion, 1 for the detention, 2 for the
// TIG, 3 for the homework. Reordering the keys would change the genres of the defaults.
constexpr const char* kClesParDefautNaturePunition[] = {"TvlPunitionExclusionCours", "TvlPunitionRetenue", "TvlPunitionTIG",
                                          "TvlPunitionDevoir"};

} // namespace

DescriptionTable DescriptionNaturesPunition() {
    DescriptionTable d;
    DecrireEnregistrement<NaturePunition>(d);
    d.Tag = ".NAP";
    d.NumeroTable = kNumeroTableNaturePunition;
    d.EmplacementCompteur = kNumeroTableNaturePunition;
    d.OctetCommande = 0x8C;
    d.TailleDisque = kTailleNaturePunition;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleNaturePunition, Decoder64NaturePunition}};
    d.Coder = CoderNaturePunition;
    d.InitialiserChamps = InitialiserChampsNaturePunition;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexNaturePunition;
    d.IndexCleFichier = kIndexCleNaturePunition;
    d.IndexNom = kIndexNomNaturePunition;
    d.CreerParDefaut = NaturesPunitionCreerParDefaut;
    // The single file holds natures from 7.0.1.4 on; an older one gets the defaults.
    d.Apparition = {7, 0, 1, 4};
    d.FusionEnTransfert = false;
    d.Ecarter = ApparierNaturePunition;
    return d;
}

TVL_DEFINIR_UNITE(NaturePunition, NaturesPunition, NaturePunitionCourante, *UniteNaturePunition)

void NaturePunitionVider(NaturePunition& r) { UniteNaturePunition->InitialiserEnregistrement(&r); }
uint32_t NaturesPunitionNombre() { return UniteNaturePunition->Compter(); }

bool NaturesPunitionTrouverParNom(const std::string& nom) {
    if (!T_NaturePunition()) return false;
    C_NaturePunition().Nom.Affecter(nom);
    return UniteNaturePunition->Chercher(kIndexNomNaturePunition);
}

bool NaturesPunitionTrouverParGenreEtNom(uint8_t genre, const std::string& nom) {
    if (!T_NaturePunition()) return false;
    C_NaturePunition().Genre = genre;
    C_NaturePunition().Nom.Affecter(nom);
    return UniteNaturePunition->Chercher(kIndexGenreNomNaturePunition);
}

// Moves the cursor. The record reached by the search can be of another genre, so its genre is read
// again: asked for 2 and stopped on a nature of genre 3, the function answers false.
bool NaturePunitionPositionnerSurGenre(uint8_t genre) {
    if (!T_NaturePunition()) return false;
    C_NaturePunition().Genre = genre;
    C_NaturePunition().Nom.Affecter("");
    StockageChercherCle(T_NaturePunition(), kIndexGenreNomNaturePunition);
    return StockageStatut > 0 && C_NaturePunition().Genre == genre;
}

uint32_t NaturePunitionDeGenre(uint8_t genre) {
    if (!T_NaturePunition()) return 0;
    // Puts the cursor back on leaving. The returned number is worked out before that, so it is
    // still the number of the nature found.
    TPositionSauvee position(T_NaturePunition());
    return NaturePunitionPositionnerSurGenre(genre) ? StockageNumeroRecordCourant(T_NaturePunition()) : 0;
}

std::string NaturePunitionDonnerNom() { return T_NaturePunition() ? C_NaturePunition().Nom.Texte() : std::string(); }

uint8_t NaturePunitionGenreDe(uint32_t numero) {
    uint8_t genre = kGenrePunitionAutre;
    // The table is tested first because the unit is dereferenced to make the visit. For number 0,
    // or a record that is not visited, the answer stays kGenrePunitionAutre.
    if (T_NaturePunition() && numero != 0) SurEnregistrement(*UniteNaturePunition, numero, [&] { genre = C_NaturePunition().Genre; });
    return genre;
}

bool NaturesPunitionParcourir(RappelNaturePunition rappel, void* donnees) {
    return ParcourirNumeros(T_NaturePunition(), [&] { return rappel(donnees); });
}

// Compares the name with the translated default names, letter case included. A default nature that
// has been renamed no longer counts as one, and the genre plays no part.
bool NaturePunitionEstParDefaut(const NaturePunition& r) {
    const std::string nom = r.Nom.Texte();
    for (const char* cle : kClesParDefautNaturePunition)
        if (nom == TraduireCle(cle)) return true;
    return false;
}

bool NaturePunitionCreer(const std::string& nom, uint8_t genre) {
    NaturePunition r;
    // Clearing comes first, as it also sets the genre, which the caller's value then replaces.
    NaturePunitionVider(r);
    r.Nom.Affecter(nom);
    r.Genre = genre;
    return UniteNaturePunition->Creer(&r, CM_CREER_NATURE_PUNITION);
}

void NaturesPunitionCreerParDefaut() {
    if (!T_NaturePunition()) return;
    TCommandeEnCours cmd(CM_CREER_NATURE_PUNITION_PAR_DEFAUT);
    TCrochetTable crochet;
    // The bound 4 is the number of default keys, and the index serves as both key position and
    // genre. One refused creation does not stop the rest.
    for (uint8_t genre = 0; genre < 4; ++genre) NaturePunitionCreer(TraduireCle(kClesParDefautNaturePunition[genre]), genre);
}

bool NaturePunitionModifier(const NaturePunition& r) {
    // Both templates are checked before the write, so a refusal leaves the record as it was. 0
    // passes, as it means no template.
    if (!AcceptableNaturePunition(LettresNaturePunition_, r.LettreType) || !AcceptableNaturePunition(SMSTypesNaturePunition_, r.SMSType)) return false;
    return UniteNaturePunition->Modifier(&r, CM_MODIFIER_NATURE_PUNITION);
}

bool NaturePunitionModifierLettreType(uint32_t lettre) {
    if (!AcceptableNaturePunition(LettresNaturePunition_, lettre)) return false;
    return UniteNaturePunition->ModifierChamp(CM_MODIFIER_LETTRE_NATURE_PUNITION, offsetof(NaturePunition, LettreType), &lettre, 4);
}

bool NaturePunitionModifierSMSType(uint32_t smsType) {
    if (!AcceptableNaturePunition(SMSTypesNaturePunition_, smsType)) return false;
    return UniteNaturePunition->ModifierChamp(CM_MODIFIER_SMS_NATURE_PUNITION, offsetof(NaturePunition, SMSType), &smsType, 4);
}

// The genre is the first part of index 4, so this change also moves the nature within that index.
bool NaturePunitionModifierGenre(uint8_t genre) {
    return UniteNaturePunition->ModifierChamp(CM_MODIFIER_GENRE_NATURE_PUNITION, offsetof(NaturePunition, Genre), &genre, 1);
}

void NaturePunitionSupprimer() { UniteNaturePunition->Supprimer(CM_SUPPRIMER_NATURE_PUNITION); }

void InitialiserNaturesPunition() {
    // The unit is built first, as the import declaration at the end is attached to it.
    ConstruireUnite(UniteNaturePunition, DescriptionNaturesPunition());
    LettresNaturePunition_ = VoisineParTag(".LTY");
    SMSTypesNaturePunition_ = VoisineParTag(".STY");
    DeclarationImport import;
    import.IndexCle = kIndexNomNaturePunition;
    import.Ecraser = false;
    import.CommandeCreation = CM_CREER_NATURE_PUNITION;
    DeclarerImport(*UniteNaturePunition, import);
}

void FinaliserNaturesPunition() {
    // Withdrawn while the unit still exists, since the call takes a reference to it. The test lets
    // this run when no unit was built.
    if (UniteNaturePunition) RetirerImport(*UniteNaturePunition);
    UniteNaturePunition.reset();
}

} // namespace tvl
