/*
 * Keeps the table of letter templates: its disk layouts, its indexes, its default rows, and the
 * creation, change and deletion of a template. Most functions work on one shared cursor and its
 * record buffer: a search or a walk moves both, so a helper that must not disturb its caller saves
 * the position first. Creation and relabelling check the label inside the table bracket. Deletion
 * first asks whether a template is still used, then clears what names it, and removes the letter
 * file last. InitialiserLettresTypes must have built the unit before the record buffer is read.
 */
#include "tables/communication/TvlLettreType.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "recordstore/Commandes.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/CommunicationPourDonnees.h"
#include "tables/EtatBase.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

namespace {

// Identifies the table in the description and in the partial import. It differs from the counter's
// slot below, so the two are not interchangeable.
constexpr int kNumeroTableLettreType = 57;
// The catalogue's slot: the base file keeps this table's counter there.
constexpr int kEmplacementCompteurLettreType = 56;
// NombreIndex in the description must cover the highest number here, 4.
constexpr uint32_t kIndexCleLettreType = 2, kIndexLibelleLettreType = 3, kIndexCategorieLettreType = 4;

// Null before InitialiserLettresTypes and after FinaliserLettresTypes; T_LettreType turns that
// into a null table.
std::unique_ptr<TUniteTable> UniteLettreType;

// Gives null when the unit is not built, which is what the entry points test. C_LettreType
// dereferences the unit without a test, so it may only be called once the table is known to exist.
TTableStockage* T_LettreType() { return UniteLettreType ? UniteLettreType->Table() : nullptr; }
LettreType& C_LettreType() { return Courant<LettreType>(*UniteLettreType); }

// One row per category code. Ordre is the rank for display and is independent of the code.
struct CategorieLettreType {
    const char* Cle;       // the detailed key
    const char* ClePlate;  // the key without the supervisors' prefix
    uint32_t Ordre;
};
// The position in this array is the code stored in the records, so a new category goes at the end
// and existing rows never move. The last row shows it: code 19 was appended, yet its order 3
// places it between codes 1 (order 2) and 2 (order 4).
constexpr CategorieLettreType kCategoriesLettreType[kNombreCategoriesLettre] = {
    {"TvlLettreTypeAbsencesEtRetards", "TvlLettreTypeAbsencesEtRetards", 1},
    {"TvlLettreTypeAbsences", "TvlLettreTypeAbsences", 2},
    {"TvlLettreTypeRetards", "TvlLettreTypeRetards", 4},
    {"TvlLettreTypePunitionsDevoirs", "TvlLettreTypePunitionsDevoirs", 5},
    {"TvlLettreTypePunitionsRetenue", "TvlLettreTypePunitionsRetenue", 6},
    {"TvlLettreTypePunitionsExclusion", "TvlLettreTypePunitionsExclusion", 7},
    {"TvlLettreTypePunitionsTIG", "TvlLettreTypePunitionsTIG", 8},
    {"TvlLettreTypePunitionsAutrePunition", "TvlLettreTypePunitionsAutrePunition", 9},
    {"TvlLettreTypePunitionsRecapitulatif", "TvlLettreTypePunitionsRecapitulatif", 10},
    {"TvlLettreTypeSanctions", "TvlLettreTypeSanctions", 11},
    {"TvlLettreTypeDivers", "TvlLettreTypeDivers", 12},
    {"TvlLettreTypeProfesseurs", "TvlLettreTypeProfesseurs", 13},
    {"TvlLettreTypeResponsables", "TvlLettreTypeResponsables", 14},
    {"TvlLettreTypeMaitresDeStageDivers", "TvlLettreTypeDivers", 15},
    {"TvlLettreTypeMaitresDeStageAbsencesEtRetards", "TvlLettreTypeAbsencesEtRetards", 16},
    {"TvlLettreTypeMaitresDeStageAbsences", "TvlLettreTypeAbsences", 17},
    {"TvlLettreTypeMaitresDeStageRetards", "TvlLettreTypeRetards", 18},
    {"TvlLettreTypePersonnels", "TvlLettreTypePersonnels", 19},
    {"TvlLettreTypeIPR", "TvlLettreTypeIPR", 20},
    {"TvlLettreTypeAbsencesRepas", "TvlLettreTypeAbsencesRepas", 3},
};

// A template made for a new base. Categorie is a position in kCategoriesLettreType: "Retenue" has
// 4, the row of TvlLettreTypePunitionsRetenue.
struct ModeleLettreParDefaut {
    const char* Libelle;
    uint8_t Categorie;
    const char* Fichier;
};
// Labels must fit in 20 bytes, since creation cuts them there and EstLibelleLettreTypeParDefaut
// compares them whole; "Exclusion temporaire" fills the limit exactly. The literals split after
// \xE9 stop the hexadecimal escape from swallowing the f or c that follows.
constexpr ModeleLettreParDefaut kModelesLettresParDefaut[] = {
    {"1er envoi-Absence", 1, "ABS_ENV.COU"},
    {"1er rappel-Absence", 1, "ABS_RAP1.COU"},
    {"2eme rappel-Absence", 1, "ABS_RAP2.COU"},
    {"1er envoi-Retard", 2, "RET_ENV.COU"},
    {"Devoir supl", 3, "DEV_SUP.COU"},
    {"Exclusion_cours", 5, "EXC_COUR.COU"},
    {"Retenue", 4, "RETENUE.COU"},
    {"TIG", 6, "TIG.COU"},
    {"Avertissement", 9, "AVERTIS.COU"},
    {"Bl\xE2me", 9, "BLAME.COU"},
    {"Exclusion d\xE9" "finitive", 9, "EXC_DEF.COU"},
    {"Exclusion temporaire", 9, "EXC_TEMP.COU"},
    {"Certif_scolarit\xE9 (1)", 10, "CERTIF_1.COU"},
    {"Certif_scolarit\xE9 (2)", 10, "CERTI_2.COU"},
    {"D\xE9" "charge", 10, "DECHARGE.COU"},
    {"site internet", 12, "INTERNET.COU"},
    {"Mot de passe", 11, "MDP_PROF.COU"},
    {"Absences stagiaire", 15, "ABS_MDS.COU"},
    {"Espace Acad\xE9mie", 18, "ACADEMIE.COU"},
};

// The fields every layout shares; the versions differ only in two of them.
void DecoderCommunLettreType(const uint8_t* d, LettreType& r) {
    // These offsets mirror CoderLettreType: a field moved in one must move in the other, and files
    // already written need a new layout entry.
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    r.Categorie = d[25];
    r.LettreSuivante = LireU32(d + 28);
    // The delay is signed in memory and travels as the same four bytes, so a negative value
    // survives the round trip.
    r.Delai = static_cast<int32_t>(LireU32(d + 32));
    r.Fichier.Lire(d + 36);
    r.Date = LireDouble(d + 296);
    r.FichierPresent = d[304];
    r.Protegee = d[305];
    // a record a station creates is shown here too; one it changes keeps this station's choice
    if (!DecodageDepuisFichierTable || OperationDecodee == kOperationCreation) r.Affichee = 1;
}

bool DecoderLettreType(const uint8_t* d, void* m, const DescriptionTable&) {
    DecoderCommunLettreType(d, *static_cast<LettreType*>(m));
    return true;
}

// Version 8 stored the protected byte the other way round.
bool DecoderVersion8LettreType(const uint8_t* d, void* m, const DescriptionTable&) {
    // The common decoding comes first because it fills Protegee with the raw byte, which is then
    // replaced: 0 becomes 1, and a nonzero byte becomes 0.
    auto& r = *static_cast<LettreType*>(m);
    DecoderCommunLettreType(d, r);
    r.Protegee = d[305] == 0 ? 1 : 0;
    return true;
}

// Before version 8 the punishment kinds had no categories of their own: codes 3 to 14 moved up by 5.
bool DecoderAvant8LettreType(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<LettreType*>(m);
    DecoderCommunLettreType(d, r);
    // Old code 3 becomes 8 and old code 5 becomes 10, while 0 to 2 stay. Code 8 is only a first
    // landing place for the punishment letters: LettresTypesMettreAJourVersion then spreads the
    // protected ones over codes 3 to 6.
    if (r.Categorie >= 3) r.Categorie = static_cast<uint8_t>(r.Categorie + 5);
    return true;
}

void CoderLettreType(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const LettreType*>(m);
    // Clears the record first, so that the gaps between fields (bytes 26 and 27, for instance) are
    // written as zeros and not as leftovers. Affichee is not written at all: it belongs to the
    // station.
    std::memset(d, 0, kTailleLettreType);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
    d[25] = r.Categorie;
    EcrireU32(r.LettreSuivante, d + 28);
    EcrireU32(static_cast<uint32_t>(r.Delai), d + 32);
    r.Fichier.Ecrire(d + 36);
    EcrireDouble(r.Date, d + 296);
    d[304] = r.FichierPresent;
    d[305] = r.Protegee;
}

// A new record starts out shown; this field is the one whose default is not zero.
void InitialiserChampsLettreType(void* m) { static_cast<LettreType*>(m)->Affichee = 1; }

void DefinirIndexLettreType(TTableStockage* t) {
    // The key parts are addresses inside the unit's current record buffer. That is why a search is
    // made by writing the wanted values into that buffer.
    const auto& b = EnregistrementCourant<LettreType>(t);
    // Not unique in the store: a base may hold blank or twin labels, which still load; the unit's
    // own creation and renaming keep labels unique.
    StockageDefinirIndex(t, kIndexLibelleLettreType, 1, false);
    StockageDefinirPartieCle(t, kIndexLibelleLettreType, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    // Orders by category, then label, then the protected byte. Twins are accepted here too.
    StockageDefinirIndex(t, kIndexCategorieLettreType, 3, false);
    StockageDefinirPartieCle(t, kIndexCategorieLettreType, 1, &b.Categorie, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexCategorieLettreType, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexCategorieLettreType, 3, &b.Protegee, 1, ComparerOctet);
}

// Another template than record `sauf` has the label (case ignored). Cursor kept.
bool LibelleLettreTypePris(const std::string& libelle, uint32_t sauf) {
    if (!T_LettreType()) return false;
    // The search below overwrites the buffer and moves the cursor, hence the saved position. A
    // `sauf` of 0 excludes no record, which is what creation passes.
    TPositionSauvee position(T_LettreType());
    return TrouverLettreTypeParLibelle(libelle) && StockageNumeroRecordCourant(T_LettreType()) != sauf;
}

// A record read with no ident (a blank one) takes a free one, so that it loads beside its twins.
uint32_t IdentLibreLettreType() {
    // The counter moves forward until it gives an ident no record holds, so idents already loaded
    // with higher values are stepped over.
    uint32_t ident = ++UniteLettreType->Compteur();
    while (UniteLettreType->TrouverParIdent(ident)) ident = ++UniteLettreType->Compteur();
    return ident;
}

// A partial import takes a template by its label: the base's own, or one made with the values read;
// the ident read stands for it afterwards. A normal load inserts the record as read.
void InsererLuLettreType(void* memoire, uint32_t identFichier) {
    auto& lu = *static_cast<LettreType*>(memoire);
    // True only for a partial import that includes this table; the base's own templates are then
    // kept and matched by label.
    if (FichierBaseDonnees.EstTableSelectionnee(kNumeroTableLettreType)) {
        // Creation is tried only when the label is not found. Either way the template is left
        // current, and the correspondence below relies on that to read its ident.
        if (!TrouverLettreTypeParLibelle(lu.Libelle.Texte()) &&
            !CreerLettreType(lu.Libelle.Texte(), lu.Categorie, lu.LettreSuivante, lu.Delai, lu.Fichier.Texte(), lu.Date,
                             lu.FichierPresent != 0, lu.Protegee != 0))
            return;
        // Records read later may name the template by the file's ident; the pair lets them be led
        // to the ident used in this base.
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableLettreType, identFichier, C_LettreType().Ident);
        return;
    }
    // Must come before the copy into the buffer, so that the record is stored with its new ident.
    if (lu.Ident == 0) lu.Ident = IdentLibreLettreType();
    std::memcpy(UniteLettreType->Tampon(), memoire, sizeof(LettreType));
    StockageAjouterRecord(T_LettreType());
    VerifierChargementBase(".LTY");
}

// Tells whether some record of another table names the template in one of the given fields. With
// two fields, a record holding 0 and 7 answers true for 7. The walk stops at the first match. A
// number of 0 answers false at once, because 0 in such a field means no template and would match
// nearly everything.
template <class R, class... Champs>
bool NommeLettreType(const TUniteTable& unite, uint32_t lettre, Champs... champs) {
    TTableStockage* t = unite.Table();
    if (!t || lettre == 0) return false;
    bool trouve = false;
    ParcourirNumeros(t, [&] {
        const R& r = Courant<R>(unite);
        trouve = ((r.*champs == lettre) || ...);
        return trouve;
    });
    return trouve;
}

// 0 stands for no table or no current record; callers refuse to act on it.
uint32_t NumeroCourantLettreType() { return T_LettreType() ? StockageNumeroRecordCourant(T_LettreType()) : 0; }

// Reasons and templates that name the template lose it: what is left is no reason to refuse.
void OterReferencesLettreType(uint32_t numero, uint32_t ident) {
    // Two kinds of reference are cleared here: the reasons and the letters sent hold the record
    // number, while the chain and the parameters hold the ident. Mixing them up would detach
    // another template's references.
    TPositionSauvee position(T_LettreType());
    if (TTableStockage* t = UniteMotifsAbsence().Table())
        ParcourirNumeros(t, [&] {
            // Returning false keeps the walk going, since several reasons may name the same
            // template.
            if (MotifAbsenceCourant().LettreType == numero) MotifAbsenceModifierLettreType(0);
            return false;
        });
    if (TTableStockage* t = UniteMotifsRetard().Table())
        ParcourirNumeros(t, [&] {
            if (MotifRetardCourant().LettreType == numero) MotifRetardModifierLettreType(0);
            return false;
        });
    ParcourirNumeros(T_LettreType(), [&] {
        if (C_LettreType().LettreSuivante == ident) {
            // The delay is cleared with the link, as it only has a meaning towards a following
            // letter.
            ModifierLettreSuivanteLettreType(0);
            ModifierDelaiLettreType(0);
        }
        return false;
    });
    DetacherLettreTypeDesCourriersEnvoyes(numero);
    // the parameters name the template by Ident: an absence or lateness without reason takes none
    if (AdministrationDonnees.LettreTypeAbsenceDeMotifInconnu() == ident) AdministrationDonnees.ModifierLettreTypeAbsenceDeMotifInconnu(0);
    if (AdministrationDonnees.LettreTypeRetardDeMotifInconnu() == ident) AdministrationDonnees.ModifierLettreTypeRetardDeMotifInconnu(0);
}

// Another template naming the same file keeps it: only a file of no one else's is deleted.
bool FichierLettreTypeDAutrui(uint32_t numero, const std::string& fichier) {
    // Names are compared in upper case, so "Tig.cou" and "TIG.COU" count as one file. A `numero`
    // of 0 excludes no template.
    bool trouve = false;
    TPositionSauvee position(T_LettreType());
    ParcourirNumeros(T_LettreType(), [&] {
        trouve = NumeroCourantLettreType() != numero && win::UpperCase1252(C_LettreType().Fichier.Texte()) == win::UpperCase1252(fichier);
        return trouve;
    });
    return trouve;
}

} // namespace

// Describes the table to the generic unit: identity, disk layouts, indexes and the callbacks
// above.
DescriptionTable DescriptionLettresTypes() {
    DescriptionTable d;
    DecrireEnregistrement<LettreType>(d);
    d.Tag = ".LTY";
    d.NumeroTable = kNumeroTableLettreType;
    d.EmplacementCompteur = kEmplacementCompteurLettreType;
    d.OctetCommande = 0x6C;
    d.TailleDisque = kTailleLettreType;
    // Each entry begins with the first version it applies to: below 8 the categories are shifted,
    // in 8 the protected byte is inverted, from 9 the record is read as it is. A new layout is
    // added at the end with its own version.
    d.Dispositions = {{{0, 0, 0, 0}, kTailleLettreType, DecoderAvant8LettreType},
                      {{8, 0, 0, 0}, kTailleLettreType, DecoderVersion8LettreType},
                      {{9, 0, 0, 0}, kTailleLettreType, DecoderLettreType}};
    d.Coder = CoderLettreType;
    d.InitialiserChamps = InitialiserChampsLettreType;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexLettreType;
    d.IndexCleFichier = kIndexCleLettreType;
    d.IndexNom = kIndexLibelleLettreType;
    d.CreerParDefaut = LettresTypesInitialiserParDefaut;
    d.FusionEnTransfert = false;
    d.InsererLu = InsererLuLettreType;
    return d;
}

TVL_DEFINIR_UNITE(LettreType, LettresTypes, LettreTypeCourante, *UniteLettreType)

uint32_t LettresTypesTailleDisque(uint32_t nombre) { return nombre * kTailleLettreType; }

// A label already present makes CreerLettreType refuse that row only, and the loop goes on;
// running this on a base that has some of the defaults adds the others. The single bracket covers
// the whole series.
void LettresTypesInitialiserParDefaut() {
    if (!T_LettreType()) return;
    TCommandeEnCours cmd(CM_CREER_LETTRES_TYPES_PAR_DEFAUT);
    TCrochetTable crochet;
    TPositionSauvee position(T_LettreType());
    for (const ModeleLettreParDefaut& m : kModelesLettresParDefaut) CreerLettreType(m.Libelle, m.Categorie, 0, 0, m.Fichier, 0, true, true);
}

// Repairs categories after an older file has been loaded. It counts on the decoder having already
// shifted the old codes.
void LettresTypesMettreAJourVersion() {
    if (!T_LettreType()) return;
    TPositionSauvee position(T_LettreType());
    if (EstVersionFichierAnterieure(7, 0, 1, 2) && TrouverLettreTypeParLibelle("site internet"))
        ModifierCategorieLettreType(kCategorieLettreResponsables);
    if (!EstVersionFichierAnterieure(8, 0, 0, 0)) return;
    // Before version 8 these letters shared code 3, which the decoder turned into 8. The file name
    // tells them apart: a protected "TIG.COU" is read as 3, decoded as 8 and set to 6 here.
    constexpr std::pair<const char*, uint8_t> kPunitions[] = {
        {"DEV_SUP.COU", 3}, {"EXC_COUR.COU", 5}, {"RETENUE.COU", 4}, {"TIG.COU", 6}};
    ParcourirNumeros(T_LettreType(), [&] {
        const LettreType& r = C_LettreType();
        // An unprotected template keeps code 8, even with one of these file names.
        if (r.Protegee == 0 || r.Categorie != 8) return false;
        for (const auto& [fichier, categorie] : kPunitions)
            if (r.Fichier.Texte() == fichier) ModifierCategorieLettreType(categorie);
        return false;
    });
}

// Compares the whole label byte for byte, case included: a renamed default template no longer
// counts as one.
bool EstLibelleLettreTypeParDefaut(const std::string& libelle) {
    for (const ModeleLettreParDefaut& m : kModelesLettresParDefaut)
        if (libelle == m.Libelle) return true;
    return false;
}

bool TrouverLettreTypeParIdent(uint32_t ident) { return T_LettreType() && UniteLettreType->TrouverParIdent(ident); }

// Makes the template found the current one. The buffer is overwritten even when nothing is found,
// so a caller that needs its record must save the position. The text is cut to 20 as at creation:
// a 25-character label finds the record stored under its first 20.
bool TrouverLettreTypeParLibelle(const std::string& libelle) {
    if (!T_LettreType()) return false;
    std::memset(&C_LettreType(), 0, sizeof(LettreType));
    C_LettreType().Libelle.Affecter(libelle.substr(0, 20));
    return UniteLettreType->Chercher(kIndexLibelleLettreType);
}

// Stops at the first true answer of the callback and returns it; false when the walk reached the
// end.
bool LettresTypesParcourir(bool (*rappel)(void* donnees), void* donnees) {
    bool r = false;
    ParcourirNumeros(T_LettreType(), [&] { return r = rappel(donnees); });
    return r;
}

// Like the other readers of the current record, needs the unit built and a record under the
// cursor.
std::string LireLibelleLettreType() { return C_LettreType().Libelle.Texte(); }
bool LettreTypeEstProtegee() { return C_LettreType().Protegee != 0; }
bool LettreTypeFichierPresent() { return C_LettreType().FichierPresent != 0; }

// Uses the short key, so codes 0 and 14 give the same text; the detailed version below tells them
// apart. A code beyond the table gives an empty text.
std::string LireLibelleCategorieLettreType() {
    const uint8_t c = C_LettreType().Categorie;
    return c < kNombreCategoriesLettre ? TraduireCle(kCategoriesLettreType[c].ClePlate) : std::string();
}

std::string LireLibelleCategorieLettreTypeDetaille() {
    const uint8_t c = C_LettreType().Categorie;
    return c < kNombreCategoriesLettre ? TraduireCle(kCategoriesLettreType[c].Cle) : std::string();
}

std::string LibelleCategorieLettre(uint8_t code) {
    // The high bit is dropped before the lookup: 0x8A is read as 10. The IPR category deliberately
    // gets no text here, unlike in the two readers above.
    code &= 0x7F;
    if (code == kCategorieLettreIPR || code >= kNombreCategoriesLettre) return {};
    return TraduireCle(kCategoriesLettreType[code].ClePlate);
}

std::string LireLibelleLettreSuivante() {
    // Copied before the search, which replaces the buffer. An ident that no longer leads to a
    // template gives an empty text, as does 0.
    const uint32_t suivante = C_LettreType().LettreSuivante;
    if (suivante == 0) return {};
    TPositionSauvee position(T_LettreType());
    return TrouverLettreTypeParIdent(suivante) ? LireLibelleLettreType() : std::string();
}

// No delay is shown as an empty text and not as "0".
std::string LireDelaiLettreType() {
    const int32_t delai = C_LettreType().Delai;
    return delai == 0 ? std::string() : std::to_string(delai);
}

// Sort key for lists: category order first, then rank of the label. A code 19 template (order 3)
// whose label comes seventh in the whole table gives 30007. The two parts stay apart as long as
// the rank is below 10000. An unknown category counts as order 0 and sorts first.
uint32_t LireCleTriLettreType() {
    const uint8_t c = C_LettreType().Categorie;
    const uint32_t ordre = c < kNombreCategoriesLettre ? kCategoriesLettreType[c].Ordre : 0;
    // Number and category are taken before the walk, which moves the cursor. The walk follows the
    // label index from the start, so the cost of a call grows with the table.
    const uint32_t numero = NumeroCourantLettreType();
    uint32_t rang = 0;
    TPositionSauvee position(T_LettreType());
    for (bool ok = StockageAllerAuPremier(T_LettreType(), kIndexLibelleLettreType); ok;
         ok = StockageAllerAuSuivant(T_LettreType(), kIndexLibelleLettreType)) {
        ++rang;
        if (StockageNumeroRecordCourant(T_LettreType()) == numero) break;
    }
    return ordre * 10000 + rang;
}

bool EstLettreTypeMaitreDeStage(uint32_t numero) {
    // Reads the record by its number, so the result does not depend on the current template. Codes
    // 13 to 16 are the four MaitresDeStage rows of the category table; reordering that table would
    // break this range.
    const auto r = LireEnregistrement<LettreType>(numero);
    return r && r->Categorie >= 13 && r->Categorie <= 16;
}

// `suivante` is the ident of the following template, not its record number. Returns false when the
// label is already taken.
bool CreerLettreType(const std::string& libelle, uint8_t categorie, uint32_t suivante, int32_t delai,
                     const std::string& fichier, double date, bool fichierPresent, bool protegee) {
    if (!T_LettreType()) return false;
    LettreType r;
    UniteLettreType->InitialiserEnregistrement(&r);
    r.Libelle.Affecter(libelle.substr(0, 20));
    r.Categorie = categorie;
    r.LettreSuivante = suivante;
    r.Delai = delai;
    r.Fichier.Affecter(fichier);
    r.Date = date;
    r.FichierPresent = fichierPresent ? 1 : 0;
    r.Protegee = protegee ? 1 : 0;
    // Taken from the stored field, so the check bears on the label as cut, not as given.
    const std::string cle = r.Libelle.Texte();
    // asked inside the bracket: another station's creation of the same label is seen
    return UniteLettreType->Creer(&r, CM_CREER_LETTRE_TYPE, [cle] { return !LibelleLettreTypePris(cle, 0); });
}

namespace {
// The label is asked inside the bracket, which first takes the other stations' changes in: one that
// gave the label meanwhile refuses it here. The bracket may rewrite the buffer: the record is found again.
template <class Changer>
bool SousLibelleLettreTypeLibre(const std::string& libelle, Changer changer) {
    // The number is noted before the bracket opens, as it is the only way back to the record
    // afterwards.
    const uint32_t numero = NumeroCourantLettreType();
    if (numero == 0) return false;
    TCrochetTable crochet;
    // Going back fails if the record has disappeared meanwhile. Passing `numero` lets a template
    // keep its own label, and the check restores the cursor, so `changer` works on the right
    // record.
    if (!StockageAllerAuRecord(T_LettreType(), numero) || LibelleLettreTypePris(libelle, numero)) return false;
    return changer();
}
} // namespace

bool ModifierLettreType(const LettreType& r) {
    if (!T_LettreType()) return false;
    return SousLibelleLettreTypeLibre(r.Libelle.Texte(), [&] {
        // The file key and ident come from the stored record, whatever the caller's image holds,
        // so references by ident stay valid. They are read here, inside the bracket, once the
        // record has been found again.
        LettreType image = r;
        image.CleFichier = C_LettreType().CleFichier;
        image.Ident = C_LettreType().Ident;
        return UniteLettreType->Modifier(&image, CM_MODIFIER_LETTRE_TYPE);
    });
}

bool ModifierLibelleLettreType(const std::string& libelle) {
    if (!T_LettreType()) return false;
    // The label is cut first, so that what is checked for twins is exactly what will be written.
    ShortString<20> s;
    s.Affecter(libelle.substr(0, 20));
    return SousLibelleLettreTypeLibre(s.Texte(), [&] {
        return ModifierChampCourant(*UniteLettreType, CM_MODIFIER_LIBELLE_LETTRE_TYPE, &LettreType::Libelle, s);
    });
}

bool ModifierCategorieLettreType(uint8_t categorie) {
    return ModifierChampCourant(*UniteLettreType, CM_MODIFIER_CATEGORIE_LETTRE_TYPE, &LettreType::Categorie, categorie);
}

// Takes an ident; 0 ends the chain.
bool ModifierLettreSuivanteLettreType(uint32_t ident) {
    return ModifierChampCourant(*UniteLettreType, CM_MODIFIER_SUIVANTE_LETTRE_TYPE, &LettreType::LettreSuivante, ident);
}

bool ModifierDelaiLettreType(int32_t jours) {
    return ModifierChampCourant(*UniteLettreType, CM_MODIFIER_DELAI_LETTRE_TYPE, &LettreType::Delai, jours);
}

bool ModifierFichierLettreType(const std::string& fichier) {
    if (!T_LettreType() || NumeroCourantLettreType() == 0) return false;
    // the file itself is the letter folders' to rename; the record takes the new name
    LettreType image = C_LettreType();
    image.Fichier.Affecter(fichier);
    // Name and presence change in one modification, so no state exists in which the new name is
    // stored with the old presence flag.
    image.FichierPresent = 1;
    return UniteLettreType->Modifier(&image, CM_MODIFIER_FICHIER_LETTRE_TYPE);
}

bool ModifierFichierPresentLettreType(bool present) {
    return ModifierChampCourant(*UniteLettreType, CM_MODIFIER_FICHIER_PRESENT_LETTRE_TYPE, &LettreType::FichierPresent,
                                uint8_t(present ? 1 : 0));
}

void ModifierAfficheeLettreType(bool affichee) {
    if (!T_LettreType() || NumeroCourantLettreType() == 0) return;
    // this station's choice: neither journalled nor marking the base
    C_LettreType().Affichee = affichee ? 1 : 0;
    // Writes straight to the store without a command, unlike the other modifiers.
    StockageModifierRecord(T_LettreType());
}

void ModifierAfficheeLettreTypeParPointeur(uint32_t numero, bool affichee) {
    if (!T_LettreType()) return;
    TPositionSauvee position(T_LettreType());
    if (StockageAllerAuRecord(T_LettreType(), numero)) ModifierAfficheeLettreType(affichee);
}

void AfficherToutesLettresTypes(bool affichee) {
    ParcourirNumeros(T_LettreType(), [&] {
        ModifierAfficheeLettreType(affichee);
        return false;
    });
}

// Lateness and meal absences name their templates as absences do: they count with them, so that
// no letter planned for them is left naming a template number handed out again.
bool LettreTypeUtiliseeDansAbsence() {
    // Absences and lateness can each name two templates, a meal absence only one; a match in one
    // field is enough.
    const uint32_t n = NumeroCourantLettreType();
    return NommeLettreType<Absence>(UniteAbsences(), n, &Absence::LettreType, &Absence::LettreTypeEntreprise) ||
           NommeLettreType<Retard>(UniteRetards(), n, &Retard::LettreType, &Retard::LettreTypeEntreprise) ||
           NommeLettreType<AbsenceRepas>(UniteAbsencesRepas(), n, &AbsenceRepas::LettreType);
}
bool LettreTypeUtiliseeDansSuivi() { return NommeLettreType<Suivi>(UniteSuivis(), NumeroCourantLettreType(), &Suivi::LettreType); }
bool LettreTypeUtiliseeDansSanction() {
    return NommeLettreType<Sanction>(UniteSanctions(), NumeroCourantLettreType(), &Sanction::LettreType);
}
bool LettreTypeUtiliseeDansNatureSanction() {
    return NommeLettreType<NatureSanction>(UniteNaturesSanction(), NumeroCourantLettreType(), &NatureSanction::LettreType);
}
bool LettreTypeUtiliseeDansPunition() {
    return NommeLettreType<Punition>(UnitePunitions(), NumeroCourantLettreType(), &Punition::LettreType);
}
bool LettreTypeUtiliseeDansCourrierEnvoye() { return CourriersEnvoyesNommentLettreType(NumeroCourantLettreType()); }
bool LettreTypeUtiliseeDansGenrePunition() {
    return NommeLettreType<NaturePunition>(UniteNaturesPunition(), NumeroCourantLettreType(), &NaturePunition::LettreType);
}
bool LettreTypeUtiliseeDansChainage() {
    if (!T_LettreType() || NumeroCourantLettreType() == 0) return false;
    // The chain links by ident, while the record number serves to skip the template itself: one
    // that names itself as its own follower is not held to be in use. Both are read before the
    // walk moves the buffer.
    const uint32_t ident = C_LettreType().Ident, numero = NumeroCourantLettreType();
    bool trouve = false;
    ParcourirNumeros(T_LettreType(), [&] {
        trouve = StockageNumeroRecordCourant(T_LettreType()) != numero && C_LettreType().LettreSuivante == ident;
        return trouve;
    });
    return trouve;
}

// Gives the translated reason why the current template is in use, or an empty text when nothing
// holds it.
std::string LettreTypeRaisonUtilisation() {
    if (!T_LettreType() || NumeroCourantLettreType() == 0) return {};
    // The order is a priority, the lowest row winning: a default template that a punishment kind
    // also names is reported as used by the punishment kind. Reasons for absence or lateness do
    // not appear, as deletion simply detaches them.
    const std::pair<bool (*)(), const char*> verifications[] = {
        {[] { return EstLibelleLettreTypeParDefaut(LireLibelleLettreType()); }, "TvlLettreTypeLettreTypeParDefaut"},
        {LettreTypeUtiliseeDansChainage, "TvlLettreTypeUtiliseeChainage"},
        {LettreTypeUtiliseeDansAbsence, "TvlLettreTypeLettreTypeUtiliseeDansAbsence"},
        {LettreTypeUtiliseeDansSuivi, "TvlLettreTypeLettreTypeUtiliseeDansSuivi"},
        {LettreTypeUtiliseeDansSanction, "TvlLettreTypeLettreTypeUtiliseeDansSanction"},
        {LettreTypeUtiliseeDansNatureSanction, "TvlLettreTypeLettreTypeUtiliseeDansNatureSanction"},
        {LettreTypeUtiliseeDansPunition, "TvlLettreTypeLettreTypeUtiliseeDansPunition"},
        {LettreTypeUtiliseeDansCourrierEnvoye, "TvlLettreTypeLettreTypeUtiliseeDansCourrierEnvoye"},
        {LettreTypeUtiliseeDansGenrePunition, "TvlLettreTypeLettreTypeUtiliseeDansGenrePunition"},
    };
    // the last reason that applies is the one given: asked from the last, the walks before it are spared
    for (auto i = std::size(verifications); i-- > 0;)
        if (verifications[i].first()) return TraduireCle(verifications[i].second);
    return {};
}

namespace {
// True means refused, with the message already shown to the user; false means nothing was
// displayed and the caller may go on.
bool RefuserLettreType(const char* cle) {
    const std::string raison = LettreTypeRaisonUtilisation();
    if (raison.empty()) return false;
    ControlesDonnees.AfficherMessageDeGenre(TraduireCle(cle) + "\r\n" + raison, {}, kGenreMessageInformation);
    return true;
}
} // namespace

bool LettreTypeSuppressionImpossible() { return RefuserLettreType("TvlLettreTypeSuppressionImpossible"); }
bool LettreTypeModificationImpossible() { return RefuserLettreType("TvlLettreTypeModificationImpossible"); }

bool FichierLettreTypeNomme(const std::string& fichier, const std::string& saufLibelle) {
    if (!T_LettreType() || fichier.empty()) return false;
    TPositionSauvee position(T_LettreType());
    // An empty or unknown `saufLibelle` gives 0, so that every template is then considered.
    const uint32_t sauf = !saufLibelle.empty() && TrouverLettreTypeParLibelle(saufLibelle) ? NumeroCourantLettreType() : 0;
    return FichierLettreTypeDAutrui(sauf, fichier);
}

bool SupprimerLettreType() {
    if (!T_LettreType() || NumeroCourantLettreType() == 0) return false;
    if (LettreTypeSuppressionImpossible()) return false;
    // Both are filled inside the deletion, while the record can still be read, and used after it.
    std::string fichier;
    uint32_t numero = 0;
    // The usage test above ran outside the bracket; clearing the references again here catches
    // those added since, so none is left naming a deleted template.
    const bool supprimee = UniteLettreType->Supprimer(CM_SUPPRIMER_LETTRE_TYPE, [&] {
        // read again under the bracket: another station may have chained or used it meanwhile
        numero = NumeroCourantLettreType();
        // Without the presence flag the name stays empty, and no file will be deleted.
        if (C_LettreType().FichierPresent) fichier = C_LettreType().Fichier.Texte();
        OterReferencesLettreType(numero, C_LettreType().Ident);
    });
    // the file goes once its record is gone: a refused deletion keeps both
    if (supprimee && !fichier.empty() && !FichierLettreTypeDAutrui(numero, fichier)) CommunicationDonnees.SupprimerFichierCourrier(fichier);
    return supprimee;
}

// Restores the caller's position afterwards, whether or not the record was found or deleted.
bool SupprimerLettreTypeParPointeur(uint32_t numero) {
    if (!T_LettreType()) return false;
    TPositionSauvee position(T_LettreType());
    return StockageAllerAuRecord(T_LettreType(), numero) && SupprimerLettreType();
}

void InitialiserLettresTypes() { ConstruireUnite(UniteLettreType, DescriptionLettresTypes()); }

// From here T_LettreType gives null. The communication data is reset to its initial state along
// with the table.
void FinaliserLettresTypes() {
    UniteLettreType.reset();
    CommunicationDonnees = {};
}

} // namespace tvl
