/*
 * Holds one record per pair of class and period, with a template, a coefficient, a rounding, two
 * closings and a closing date, and answers questions about a given pair. Records enter from the
 * base file through decoders chosen by file version, or from the creation functions, and both
 * paths meet two unique indexes that refuse a second link of one pair. Edits work on the table's
 * current record, so a search or a walk must position it first; the getters save and restore that
 * position. A load needs its preparation before the links are read and its ending afterwards,
 * because conversions from older files wait until the links exist.
 */
#include "tables/structure/TvlRelationPeriodeClasse.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetQa.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/ShortString.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {

namespace {

// Both indexes hold the same pair in opposite order: index 2 sorts by class then period, index 3
// by period then class. A walk picks the one whose first part is the value it keeps fixed.
constexpr uint32_t kIndexClasseRelationPeriodeClasse = 2, kIndexPeriodeRelationPeriodeClasse = 3;
constexpr uint32_t kTailleDisqueRelationPeriodeClasse = 32;
constexpr int kNumeroTableRelationPeriodeClasse = 62;

// Null before InitialiserRelationsPeriodeClasse and after FinaliserRelationsPeriodeClasse.
// TableRelationPeriodeClasse turns that into a null table, which the searches, walks and getters
// test before touching the record.
std::unique_ptr<TUniteTable> UniteRelationPeriodeClasse;
TableVoisine ClassesRelationPeriodeClasse, PeriodesRelationPeriodeClasse, Bulletins;
// Decided once by the preparation of the load and read again at its end, so that both steps agree
// on which conversions the file's version calls for.
bool PeriodesMarqueesPreparees = false, BulletinsPrepares = false;
uint32_t DoublonsEcartes = 0;

TTableStockage* TableRelationPeriodeClasse() { return UniteRelationPeriodeClasse ? UniteRelationPeriodeClasse->Table() : nullptr; }
// Refers to the table's current record, not to a copy: a search or a move changes what it shows,
// and writing Classe or Periode through it sets the key of the next search. The unit must exist.
RelationPeriodeClasse& C_RelationPeriodeClasse() { return Courant<RelationPeriodeClasse>(*UniteRelationPeriodeClasse); }

std::string NomPeriode(uint32_t periode) {
    std::string nom;
    if (EnregistrementExiste(UnitePeriodes(), periode)) RecupererNomPeriode(periode, nom);
    return nom;
}

// The default closing date of a standard period (record 1 to 6) found by its name; 0 otherwise.
double DateParDefautPeriodeStandard(uint32_t periode) {
    // The record number only admits the period; its name picks the date. Period 2 renamed to
    // something other than a default name therefore gets 0.
    if (periode == 0 || periode > 6 || !EnregistrementExiste(UnitePeriodes(), periode)) return 0;
    return DateFinPeriodeStandardParNom(NomPeriode(periode));
}

// The first twelve bytes are the same in all the disk layouts. Class and period are stored as
// identifiers and turned into record numbers here, since the indexes and searches work on record
// numbers.
void LireDebutRelationPeriodeClasse(const uint8_t* d, RelationPeriodeClasse& r) {
    r.Ident = LireU32(d);
    r.Classe = NumeroDepuisIdentLu(ClassesRelationPeriodeClasse, LireU32(d + 4));
    r.Periode = NumeroDepuisIdentLu(PeriodesRelationPeriodeClasse, LireU32(d + 8));
}

// Current layout of 32 bytes. Bytes 21 to 23 are skipped, and the date fills the last eight, from
// 24.
bool DecoderRelationPeriodeClasse(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationPeriodeClasse*>(m);
    LireDebutRelationPeriodeClasse(d, r);
    r.Bulletin = NumeroDepuisIdentLu(Bulletins, LireU32(d + 12));
    r.Coefficient = static_cast<int16_t>(LireU16(d + 16));
    r.Arrondi = d[18];
    r.ClotureNote = d[19];
    r.ClotureAppr = d[20];
    r.DateClotureVS = LireDouble(d + 24);
    return true;
}

// Before 4.0.0.0: the last byte is not read; the closings come from the periods marked closed.
bool Decoder3RelationPeriodeClasse(const uint8_t* d, void* m, const DescriptionTable&) {
    // The template, the closings and the date are not assigned, so they keep what the record held
    // before decoding.
    auto& r = *static_cast<RelationPeriodeClasse*>(m);
    LireDebutRelationPeriodeClasse(d, r);
    r.Coefficient = static_cast<int16_t>(LireU16(d + 12));
    r.Arrondi = d[14];
    return true;
}

// Same 16 bytes as the older layout, but byte 15 now counts: one flag that sets both closings.
bool Decoder4(const uint8_t* d, void* m, const DescriptionTable& desc) {
    Decoder3RelationPeriodeClasse(d, m, desc);
    auto& r = *static_cast<RelationPeriodeClasse*>(m);
    r.ClotureNote = r.ClotureAppr = d[15];
    return true;
}

// 20 and 24 bytes: the template is read from a per-table file only; the date follows the period's
// default name.
void LireMilieu(const uint8_t* d, RelationPeriodeClasse& r) {
    LireDebutRelationPeriodeClasse(d, r);
    if (DecodageDepuisFichierTable) r.Bulletin = NumeroDepuisIdentLu(Bulletins, LireU32(d + 12));
    r.Coefficient = static_cast<int16_t>(LireU16(d + 16));
    r.Arrondi = d[18];
}

// Needs the period's record to be present already. When it is missing the date is left as it was,
// whereas a period present under another name gets 0.
void DateParDefautSiStandard(RelationPeriodeClasse& r) {
    if (r.Periode >= 1 && r.Periode <= 6 && EnregistrementExiste(UnitePeriodes(), r.Periode))
        r.DateClotureVS = DateParDefautPeriodeStandard(r.Periode);
}

// Byte 19 is still one flag for both closings. The default date is given only when reading a
// per-table file.
bool Decoder5RelationPeriodeClasse(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationPeriodeClasse*>(m);
    LireMilieu(d, r);
    r.ClotureNote = r.ClotureAppr = d[19];
    if (DecodageDepuisFichierTable) DateParDefautSiStandard(r);
    return true;
}

// The closings have a byte each here, 19 and 20, but the 24 bytes have no room for the date, so it
// is derived whatever the source of the file.
bool Decoder8(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationPeriodeClasse*>(m);
    LireMilieu(d, r);
    r.ClotureNote = d[19];
    r.ClotureAppr = d[20];
    DateParDefautSiStandard(r);
    return true;
}

// Mirror of DecoderRelationPeriodeClasse: an offset changed here must change there too, and files
// already written then need a layout entry of their own. Record numbers go back to identifiers on
// the way out.
void CoderRelationPeriodeClasse(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationPeriodeClasse*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(ClassesRelationPeriodeClasse, r.Classe), d + 4);
    EcrireU32(IdentPourDisque(PeriodesRelationPeriodeClasse, r.Periode), d + 8);
    EcrireU32(IdentPourDisque(Bulletins, r.Bulletin), d + 12);
    EcrireU16(static_cast<uint16_t>(r.Coefficient), d + 16);
    d[18] = r.Arrondi;
    d[19] = r.ClotureNote;
    d[20] = r.ClotureAppr;
    EcrireDouble(r.DateClotureVS, d + 24);
}

// The coefficient 256 is also what RecupererCoefficientPeriodeClasse answers for a missing link,
// so a new link and an absent one weigh the same. Change both together.
void InitialiserChampsRelationPeriodeClasse(void* m) {
    auto& r = *static_cast<RelationPeriodeClasse*>(m);
    r.Bulletin = 1;
    r.Coefficient = 256;
}

// The key parts point into the current record itself, which is why a search is prepared by writing
// Classe and Periode there. The true passed for each index makes it unique.
void DefinirIndexRelationPeriodeClasse(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationPeriodeClasse>(t);
    StockageDefinirIndex(t, kIndexClasseRelationPeriodeClasse, 2, true);
    StockageDefinirPartieCle(t, kIndexClasseRelationPeriodeClasse, 1, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexClasseRelationPeriodeClasse, 2, &b.Periode, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexPeriodeRelationPeriodeClasse, 2, true);
    StockageDefinirPartieCle(t, kIndexPeriodeRelationPeriodeClasse, 1, &b.Periode, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexPeriodeRelationPeriodeClasse, 2, &b.Classe, 4, ComparerCardinal);
}

// Zero is ruled out first, otherwise a class with an empty slot would match a professor number of
// 0.
bool EstProfPrincipal(uint32_t classe, uint32_t professeur) {
    bool oui = false;
    SurEnregistrement(UniteClasses(), classe, [&] {
        oui = professeur != 0 && (ClasseCourante().ProfPrincipal == professeur || ClasseCourante().ProfPrincipal2 == professeur);
    });
    return oui;
}

// A link read from the base file. A second link of one class and period is refused by the unique
// indexes; it is dropped as before, but counted so that the load can report it.
void InsererLuRelationPeriodeClasse(void* m, uint32_t identFichier) {
    const auto lu = *static_cast<const RelationPeriodeClasse*>(m);
    if (!ModeTransfert) {
        // A link whose class resolves to 0 is dropped without being counted. A period of 0 is
        // kept: it is the class's link without a period.
        if (lu.Classe == 0) return;
        std::memcpy(UniteRelationPeriodeClasse->Tampon(), &lu, sizeof lu);
        StockageAjouterRecord(TableRelationPeriodeClasse());
        if (StockageStatut != 1) {
            ++DoublonsEcartes;
            TracerModule(FormaterTexte("Liens p\xE9riode-classe : lien %d \xE9" "cart\xE9 (un second lien de la classe et de la p\xE9riode)",
                                       {static_cast<int64_t>(identFichier)}));
        }
        return;
    }
    // In transfer mode no link is created; a link already in the base may only take the file's
    // rounding and coefficient. A file link with a period and its notes closed is not taken, while
    // one without a period passes this test even when closed.
    const bool permis = lu.Periode == 0 || !lu.ClotureNote;
    if (!UniteRelationPeriodeClasse->TrouverParIdent(identFichier)) return;
    // Read after TrouverParIdent, because these tests bear on the link it has just found. The
    // base's link must have its notes open and the connected professor must be one of the two of
    // its class. The correspondence of identifiers is recorded only for links that get through.
    if (!permis || C_RelationPeriodeClasse().ClotureNote || !EstProfPrincipal(C_RelationPeriodeClasse().Classe, ProfesseurConnecte)) return;
    ModifierArrondiRelationPeriodeClasse(lu.Arrondi);
    ModifierCoefficientRelationPeriodeClasse(lu.Coefficient);
    FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableRelationPeriodeClasse, identFichier, C_RelationPeriodeClasse().Ident);
}

// Walks an index from (first, 0) while the first key part stays; cursor kept.
template <class Action>
bool ParcourirDeRelationPeriodeClasse(uint32_t index, uint32_t premier, Action action) {
    // For class 12 the walk starts at (12, 0), goes through (12, 1), (12, 4) and so on, and stops
    // at the first link of another class. An action returning true ends the walk and makes the
    // result true; false goes on. Without a table the answer is false.
    if (!TableRelationPeriodeClasse()) return false;
    RelationPeriodeClasse& b = C_RelationPeriodeClasse();
    // The second key part is set to 0 so that the start lies ahead of all the links of the first
    // value, the one without a period included.
    b.Classe = index == kIndexClasseRelationPeriodeClasse ? premier : 0;
    b.Periode = index == kIndexClasseRelationPeriodeClasse ? 0 : premier;
    return ParcourirIndex(
        TableRelationPeriodeClasse(), index, true, false, [&] { return (index == kIndexClasseRelationPeriodeClasse ? C_RelationPeriodeClasse().Classe : C_RelationPeriodeClasse().Periode) == premier; },
        [] { return true; }, action);
}

uint32_t ClasseCouranteNumeroRelationPeriodeClasse() { return NumeroCourant(UniteClasses()); }

// A getter over the link of (class, period): the default when it does not exist.
template <class T, class Lire>
T LireLien(uint32_t classe, uint32_t periode, T defaut, Lire lire) {
    if (!TableRelationPeriodeClasse()) return defaut;
    // The search below moves the current record. Restoring it lets a getter be called in the
    // middle of a walk or between two edits without losing the caller's link.
    TPositionSauvee position(TableRelationPeriodeClasse());
    return RelationsPeriodeClasseTrouver(classe, periode) ? lire(C_RelationPeriodeClasse()) : defaut;
}

bool ModifierOctetRelationPeriodeClasse(uint32_t commande, size_t decalage, uint8_t valeur) {
    return UniteRelationPeriodeClasse->ModifierChamp(commande, static_cast<uint32_t>(decalage), &valeur, 1);
}

// The batch choreography: one command, one bracket, one wait window above one link.
void Lot(uint32_t commande, LongSet& liens, const std::function<bool()>& modifier) {
    // The set serves both ways: links to change on entry, links really changed on return. With no
    // table it is left as given.
    if (liens.Nombre == 0 || !TableRelationPeriodeClasse()) return;
    TCommandeEnCours cmd(commande);
    TPositionSauvee position(TableRelationPeriodeClasse());
    TCrochetTable crochet;
    // The links are copied before the caller's set is emptied, since that set is refilled during
    // the loop. The copy owns its storage and is freed by hand at the end.
    LongSet copie{};
    LongSetCopier(liens, copie);
    LongSetVider(liens);
    const bool visible = copie.Nombre > 1;
    if (visible) ControlesDonnees.Attente.Montrer(TraduireCle("TvlRelationPeriodeClasseTraitementEnCours"), copie.Nombre);
    for (uint32_t i = 1; i <= copie.Nombre; ++i) {
        // A link that cannot be reached or whose change is refused stays out of the result: with
        // 4, 7 and 9 given and 7 refused, the caller gets back 4 and 9. The countdown runs outside
        // this test so that it still reaches its end.
        if (StockageAllerAuRecord(TableRelationPeriodeClasse(), copie[i]) && modifier()) LongSetAjouter(copie[i], liens);
        if (visible) ControlesDonnees.Attente.Decompter();
    }
    if (visible) ControlesDonnees.Attente.Cacher();
    LongSetLiberer(copie);
}

bool Cloturee(const RelationPeriodeClasse& r) { return r.ClotureNote || r.ClotureAppr; }

} // namespace

// Works from the name alone, so it serves renamed or moved periods as well; a name that is none of
// the six defaults gives 0.
double DateFinPeriodeStandardParNom(const std::string& nom) {
    static constexpr const char* kCles[] = {"TvlConstTrimestre1", "TvlConstTrimestre2", "TvlConstTrimestre3",
                                            "TvlConstSemestre1",  "TvlConstSemestre2",  "TvlPeriodeAnnuelle"};
    const CalendrierBase c = LireCalendrier();
    const auto& b = c.Bornes;
    // Same order as the keys above, and the two arrays must stay aligned since one index reads
    // both. With a first bound of 45000, the first term ends on 44999. The annual period ends at
    // the sixth bound when it is set, else on the calendar's last day.
    const double fins[] = {b[0] - 1, b[1] - 1, b[2], b[3] - 1, b[4], b[5] > 0 ? b[5] : c.DernierJour};
    for (int i = 0; i < 6; ++i) {
        ShortString<20> defaut;
        // The translated name goes through the short string before the comparison, so that the
        // match is made on that form and not on the raw translation.
        defaut.Affecter(TraduireCle(kCles[i]));
        if (defaut.Texte() == nom) return fins[i];
    }
    return 0;
}

DescriptionTable DescriptionRelationsPeriodeClasse() {
    DescriptionTable d;
    DecrireEnregistrement<RelationPeriodeClasse>(d);
    d.Tag = ".RPC";
    d.NumeroTable = kNumeroTableRelationPeriodeClasse;
    d.EmplacementCompteur = 67;
    d.OctetCommande = 0x42;
    d.TailleDisque = kTailleDisqueRelationPeriodeClasse;
    // Each entry gives the first file version of a layout, its size and its decoder: a 4.x file
    // goes to Decoder4, a 7.x file to the 20-byte layout. A new disk format needs a new entry at
    // the end, the earlier ones staying for old files.
    d.Dispositions = {{{0, 0, 0, 0}, 16, Decoder3RelationPeriodeClasse, false},
                      {{4, 0, 0, 0}, 16, Decoder4, false},
                      {{5, 0, 0, 0}, 20, Decoder5RelationPeriodeClasse},
                      {{8, 0, 0, 0}, 24, Decoder8},
                      {{9, 0, 0, 0}, kTailleDisqueRelationPeriodeClasse, DecoderRelationPeriodeClasse}};
    d.Coder = CoderRelationPeriodeClasse;
    d.InitialiserChamps = InitialiserChampsRelationPeriodeClasse;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexRelationPeriodeClasse;
    d.CreerParDefaut = CreerRelationsPeriodeClasseParDefaut;
    d.InsererLu = InsererLuRelationPeriodeClasse;
    return d;
}

// No link is made by default here; links come with CreerRelationsPeriodeClassePourClasse and
// CreerRelationsPeriodeClassePourPeriode.
void CreerRelationsPeriodeClasseParDefaut() {}
TVL_DEFINIR_UNITE(RelationPeriodeClasse, RelationsPeriodeClasse, RelationPeriodeClasseCourante, *UniteRelationPeriodeClasse)

bool CreerRelationPeriodeClasse(uint32_t periode, uint32_t classe) {
    if (!TableRelationPeriodeClasse()) return false;
    RelationPeriodeClasse r;
    RelationsPeriodeClasseInitialiserEnregistrement(r);
    r.Classe = classe;
    r.Periode = periode;
    // Periods 1 to 6 start with their default closing date. For period 0 or one above 6 the field
    // keeps its initial value.
    if (periode != 0 && periode < 7) r.DateClotureVS = DateParDefautPeriodeStandard(periode);
    return UniteRelationPeriodeClasse->Creer(&r, CM_CREER_RELATION_PERIODE_CLASSE, [&] {
        // The class must exist, and the period too unless it is 0. A pair already linked is not
        // tested here: the unique indexes stand against it.
        if (!EnregistrementExiste(UniteClasses(), classe)) return false;
        if (periode != 0 && !EnregistrementExiste(UnitePeriodes(), periode)) return false;
        return true;
    });
}

// One link without a period, then one for each period: six periods give seven attempts. The single
// results are ignored, so one refusal does not stop the others and the answer is always True.
bool CreerRelationsPeriodeClassePourClasse(uint32_t classe) {
    CreerRelationPeriodeClasse(0, classe);
    ParcourirNumeros(UnitePeriodes().Table(), [&] {
        CreerRelationPeriodeClasse(NumeroCourant(UnitePeriodes()), classe);
        return false;
    });
    return true;
}

bool CreerRelationsPeriodeClassePourPeriode(uint32_t periode) {
    ParcourirNumeros(UniteClasses().Table(), [&] {
        CreerRelationPeriodeClasse(periode, NumeroCourant(UniteClasses()));
        return false;
    });
    return true;
}

// Like the other single-link edits below, changes the current link only; the caller positions it
// first. The size passed must match the field's, two bytes here.
bool ModifierCoefficientRelationPeriodeClasse(int16_t coefficient) {
    return UniteRelationPeriodeClasse->ModifierChamp(CM_MODIFIER_COEFFICIENT_RELATION_PERIODE_CLASSE, offsetof(RelationPeriodeClasse, Coefficient),
                                &coefficient, 2);
}
bool ModifierArrondiRelationPeriodeClasse(uint8_t arrondi) {
    return ModifierOctetRelationPeriodeClasse(CM_MODIFIER_ARRONDI_RELATION_PERIODE_CLASSE, offsetof(RelationPeriodeClasse, Arrondi), arrondi);
}
bool ModifierClotureNoteRelationPeriodeClasse(bool close) {
    return ModifierOctetRelationPeriodeClasse(CM_MODIFIER_CLOTURE_NOTE_RELATION_PERIODE_CLASSE, offsetof(RelationPeriodeClasse, ClotureNote), close);
}
bool ModifierClotureApprRelationPeriodeClasse(bool close) {
    return ModifierOctetRelationPeriodeClasse(CM_MODIFIER_CLOTURE_APPR_RELATION_PERIODE_CLASSE, offsetof(RelationPeriodeClasse, ClotureAppr), close);
}
bool ModifierBulletinRelationPeriodeClasse(uint32_t bulletin) {
    // An unchanged template raises no command, and in a batch the False keeps the link out of the
    // set of changed ones.
    if (C_RelationPeriodeClasse().Bulletin == bulletin) return false;
    return UniteRelationPeriodeClasse->ModifierChamp(CM_MODIFIER_BULLETIN_RELATION_PERIODE_CLASSE, offsetof(RelationPeriodeClasse, Bulletin),
                                &bulletin, 4);
}
namespace {
// A school-life closing date lies in the year (none: 0); the load puts back any other.
bool DateClotureVSDansAnnee(double date) {
    // The window is 365 days, both ends included: from a first day of 45000, dates 45000 to 45364
    // pass and 45365 does not. Zero or less means no date and passes.
    const double debut = LireCalendrier().PremierJour;
    return date <= 0 || (date >= debut && date <= debut + 364);
}
} // namespace

bool ModifierDateClotureVSRelationPeriodeClasse(double date) {
    if (!DateClotureVSDansAnnee(date)) return false;
    return UniteRelationPeriodeClasse->ModifierChamp(CM_MODIFIER_DATECLOTUREVS_RELATION_PERIODE_CLASSE,
                                offsetof(RelationPeriodeClasse, DateClotureVS), &date, 8);
}
void RecalculerDateClotureVSRelationPeriodeClasse() {
    // A link without a period, or whose period bears no default name, gets 0, which clears its
    // date.
    const uint32_t periode = C_RelationPeriodeClasse().Periode;
    ModifierDateClotureVSRelationPeriodeClasse(periode == 0 ? 0 : DateFinPeriodeStandardParNom(NomPeriode(periode)));
}

void ModifierClotureNoteRelationsPeriodeClasseDuTableau(LongSet& liens, bool close) {
    Lot(CM_MODIFIER_CLOTURE_NOTE_RELATION_PERIODE_CLASSE_DU_TABLEAU, liens,
        [close] { return ModifierClotureNoteRelationPeriodeClasse(close); });
}
void ModifierClotureApprRelationsPeriodeClasseDuTableau(LongSet& liens, bool close) {
    Lot(CM_MODIFIER_CLOTURE_APPR_RELATION_PERIODE_CLASSE_DU_TABLEAU, liens,
        [close] { return ModifierClotureApprRelationPeriodeClasse(close); });
}
void ModifierBulletinRelationsPeriodeClasseDuTableau(LongSet& liens, uint32_t bulletin) {
    // An unknown template refuses the whole batch and leaves the set as given; 0 is accepted.
    if (bulletin != 0 && !Bulletins.Existe(bulletin)) return;
    // A link with either closing set keeps its template, and so is missing from the set on return.
    Lot(CM_MODIFIER_BULLETIN_RELATION_PERIODE_CLASSE_DU_TABLEAU, liens,
        [bulletin] { return !Cloturee(C_RelationPeriodeClasse()) && ModifierBulletinRelationPeriodeClasse(bulletin); });
}
void ModifierDateClotureVSRelationsPeriodeClasseDuTableau(LongSet& liens, double date) {
    // Tested once for the batch so that a single message appears. The set is emptied because it
    // stands for the links changed, and there are none.
    if (!DateClotureVSDansAnnee(date)) {
        ControlesDonnees.AfficherMessage(TraduireCle("TvlRelationPeriodeClasseDateClotureHorsAnnee"), {});
        LongSetVider(liens);
        return;
    }
    Lot(CM_MODIFIER_DATECLOTUREVS_RELATION_PERIODE_CLASSE_DU_TABLEAU, liens,
        [date] { return ModifierDateClotureVSRelationPeriodeClasse(date); });
}
void ModifierDateClotureVSRelationsPeriodeClasseParDateConseil(LongSet& liens) {
    Lot(CM_MODIFIER_DATECLOTUREVS_RELATION_PERIODE_CLASSE_DU_TABLEAU_PAR_DATECONSEIL, liens, [] {
        // Only ranks 1 to 3 have a date in the class, rank 2 reading DatesConseil[1]. With another
        // rank or no date set, the link keeps the closing date it has instead of losing it.
        const int rang = CalculerRangPeriodeStandard(C_RelationPeriodeClasse().Periode);
        double date = 0;
        if (rang >= 1 && rang <= 3)
            SurEnregistrement(UniteClasses(), C_RelationPeriodeClasse().Classe, [&] { date = ClasseCourante().DatesConseil[rang - 1]; });
        return date > 0 && ModifierDateClotureVSRelationPeriodeClasse(date);
    });
}

void ReporterDateFinPeriodeSurRelationsPeriodeClasse(int numero, double ancienne, double nouvelle) {
    // The period is looked up by these fixed names, not by record number; under any other name it
    // is not followed and nothing changes.
    static constexpr const char* kNoms[] = {"Trimestre 1", "Trimestre 2", "Trimestre 3", "Semestre 1", "Semestre 2"};
    if (numero < 0 || numero > 4 || !TableRelationPeriodeClasse() || !UnitePeriodes().Table()) return;
    uint32_t periode = 0;
    {
        TPositionSauvee position(UnitePeriodes().Table());
        if (PeriodesTrouverParNom(kNoms[numero])) periode = NumeroCourant(UnitePeriodes());
    }
    if (periode == 0) return;
    ParcourirDeRelationPeriodeClasse(kIndexPeriodeRelationPeriodeClasse, periode, [&] {
        // Only links still carrying the old end date follow the move, so a date chosen for one
        // class survives it. The stored date is truncated, hence the old one must be a whole day.
        // The date belongs to neither index, so changing it does not disturb the walk.
        if (std::trunc(C_RelationPeriodeClasse().DateClotureVS) == ancienne) ModifierDateClotureVSRelationPeriodeClasse(nouvelle);
        return false;
    });
}

void ReporterBorneSurRelationsPeriodeClasse(int indice, double ancienne, double nouvelle) {
    // B0, B1 and B3 are the first days of the next period; B2 and B4 are last days.
    static constexpr struct {
        int Numero;
        double Decalage;
    } kBornes[] = {{0, -1}, {1, -1}, {2, 0}, {3, -1}, {4, 0}};
    if (indice < 0 || indice > 4) return;
    const auto& b = kBornes[indice];
    // Index 0 moving from 45000 to 45010 turns links dated 44999 into 45009. The old bound is
    // truncated to a whole day for the comparison made by the function called.
    ReporterDateFinPeriodeSurRelationsPeriodeClasse(b.Numero, std::trunc(ancienne) + b.Decalage, nouvelle + b.Decalage);
}

void SupprimerRelationPeriodeClasse() { UniteRelationPeriodeClasse->Supprimer(CM_SUPPRIMER_RELATION_PERIODE_CLASSE); }

// The walk starts at period 0, so the class's link without a period goes too.
void SupprimerRelationsPeriodeClasseDeClasse(uint32_t classe) {
    ParcourirDeRelationPeriodeClasse(kIndexClasseRelationPeriodeClasse, classe, [] {
        SupprimerRelationPeriodeClasse();
        return false;
    });
}

// Given 0, this would delete the link without a period of every class.
void SupprimerRelationsPeriodeClasseDePeriode(uint32_t periode) {
    ParcourirDeRelationPeriodeClasse(kIndexPeriodeRelationPeriodeClasse, periode, [] {
        SupprimerRelationPeriodeClasse();
        return false;
    });
}

// Writes the key into the current record and moves the table, whether or not the link is found.
// Code that must keep its position saves it first, as LireLien does.
bool RelationsPeriodeClasseTrouver(uint32_t classe, uint32_t periode) {
    if (!TableRelationPeriodeClasse()) return false;
    C_RelationPeriodeClasse().Classe = classe;
    C_RelationPeriodeClasse().Periode = periode;
    return UniteRelationPeriodeClasse->Chercher(kIndexClasseRelationPeriodeClasse);
}

bool RelationsPeriodeClasseTrouverPourClasseCourante(uint32_t periode) {
    return RelationsPeriodeClasseTrouver(ClasseCouranteNumeroRelationPeriodeClasse(), periode);
}

// Genre 1 has periods 1 to 3, genre 2 periods 4 and 5, genre 3 period 6. Periods from 7 on suit
// every genre; period 0 suits none.
bool PeriodeDuGenreClasse(uint32_t periode, uint8_t genre) {
    if (periode >= 7) return true;
    switch (genre) {
    case 1: return periode >= 1 && periode <= 3;
    case 2: return periode == 4 || periode == 5;
    case 3: return periode == 6;
    default: return false;
    }
}

uint32_t RecupererBulletinPeriodeDeClasse(uint32_t classe, uint32_t periode) {
    // A period outside the class's genre answers 0 without looking at the link: period 2 for a
    // class of genre 2 gives 0 even when a link with a template exists.
    if (classe == 0 || !PeriodeDuGenreClasse(periode, LireGenreNotationClasse(classe))) return 0;
    return LireLien<uint32_t>(classe, periode, 0, [](const RelationPeriodeClasse& r) { return r.Bulletin; });
}
uint32_t RecupererBulletinPeriodeClasse(uint32_t periode) {
    return RecupererBulletinPeriodeDeClasse(ClasseCouranteNumeroRelationPeriodeClasse(), periode);
}
int16_t RecupererCoefficientPeriodeClasse(uint32_t classe, uint32_t periode) {
    return LireLien<int16_t>(classe, periode, 256, [](const RelationPeriodeClasse& r) { return r.Coefficient; });
}
uint8_t RecupererArrondiPeriodeClasse(uint32_t classe, uint32_t periode) {
    return LireLien<uint8_t>(classe, periode, 0, [](const RelationPeriodeClasse& r) { return r.Arrondi; });
}
// The three closing tests take the period first, unlike the getters above, which take the class
// first. Both are plain numbers, so the compiler does not notice a swap. A missing link counts as
// open.
bool TesterClotureNotesPeriodeClasse(uint32_t periode, uint32_t classe) {
    return LireLien<bool>(classe, periode, false, [](const RelationPeriodeClasse& r) { return r.ClotureNote != 0; });
}
bool TesterClotureAppreciationsPeriodeClasse(uint32_t periode, uint32_t classe) {
    return LireLien<bool>(classe, periode, false, [](const RelationPeriodeClasse& r) { return r.ClotureAppr != 0; });
}
bool TesterCloturePeriodeClasse(uint32_t periode, uint32_t classe) {
    return LireLien<bool>(classe, periode, false, [](const RelationPeriodeClasse& r) { return Cloturee(r); });
}

double RecupererDateClotureVS(uint32_t classe, uint32_t periode) {
    // Above 6 the date comes from the period's own end, whatever the link holds, and is the same
    // for all classes.
    if (periode > 6) {
        double fin = 0;
        SurEnregistrement(UnitePeriodes(), periode, [&] { fin = PeriodeCourante().DateFin; });
        return fin;
    }
    return LireLien<double>(classe, periode, 0, [](const RelationPeriodeClasse& r) { return r.DateClotureVS; });
}

bool ClasseAPeriodeClotureeDeSonGenre(uint32_t classe) {
    const uint8_t genre = LireGenreNotationClasse(classe);
    // Stops at the first link that matches. The link without a period is ruled out before its
    // genre is asked for.
    return ParcourirDeRelationPeriodeClasse(kIndexClasseRelationPeriodeClasse, classe, [genre] {
        return C_RelationPeriodeClasse().Periode != 0 && GenreDuMot(GenrePeriode(C_RelationPeriodeClasse().Periode)) == genre && Cloturee(C_RelationPeriodeClasse());
    });
}
// Counts all the class's links, the one without a period included. This and the next function can
// both be true for one class, and are both false for a class without links, so neither is the
// negation of the other.
bool ClasseAPeriodeCloturee(uint32_t classe) {
    return ParcourirDeRelationPeriodeClasse(kIndexClasseRelationPeriodeClasse, classe, [] { return Cloturee(C_RelationPeriodeClasse()); });
}
bool ClasseAPeriodeNonCloturee(uint32_t classe) {
    return ParcourirDeRelationPeriodeClasse(kIndexClasseRelationPeriodeClasse, classe, [] { return !Cloturee(C_RelationPeriodeClasse()); });
}

void AnnulerArrondisRelationsPeriodeClasse() {
    ParcourirDeRelationPeriodeClasse(kIndexClasseRelationPeriodeClasse, ClasseCouranteNumeroRelationPeriodeClasse(), [] {
        // The test avoids a modification command for links that have no rounding already.
        if (C_RelationPeriodeClasse().Arrondi != 0) ModifierArrondiRelationPeriodeClasse(0);
        return false;
    });
}

bool BulletinUniqueRelationsPeriodeClasse() {
    bool fixe = false;
    uint32_t reference = 0;
    // The walk looks for a difference, and its answer is negated. Links come in period order;
    // those from period 6 on are passed over, as are links with no template until a first one
    // fixes the reference. After that an empty template counts as different: 0, 3, 3 gives True
    // and 3, 0 gives False. No link at all gives True.
    return !ParcourirDeRelationPeriodeClasse(kIndexClasseRelationPeriodeClasse, ClasseCouranteNumeroRelationPeriodeClasse(), [&] {
        if (C_RelationPeriodeClasse().Periode >= 6) return false;
        if (!fixe) {
            if (C_RelationPeriodeClasse().Bulletin != 0) fixe = true, reference = C_RelationPeriodeClasse().Bulletin;
            return false;
        }
        return C_RelationPeriodeClasse().Bulletin != reference;
    });
}

uint32_t PeriodeDeRangPourClasse(uint32_t rang) {
    if (rang == 0) return 0;
    // The rank counts within the class's genre: rank 2 is period 2 in genre 1 and period 5 in
    // genre 2, and rank 1 is period 6 in genre 3. A rank past the end of the genre gives 0.
    switch (LireGenreNotationClasse(ClasseCouranteNumeroRelationPeriodeClasse())) {
    case 1: return rang <= 3 ? rang : 0;
    case 2: return rang <= 2 ? rang + 3 : 0;
    case 3: return rang <= 1 ? rang + 5 : 0;
    default: return 0;
    }
}

bool RelationsPeriodeClasseParcourir(RappelRelationPeriodeClasse rappel, void* donnees) {
    return ParcourirNumeros(TableRelationPeriodeClasse(), [&] { return rappel(donnees); });
}
bool PourChaqueRelationPeriodeClasse(RappelRelationPeriodeClasse rappel, void* donnees) {
    return ParcourirDeRelationPeriodeClasse(kIndexClasseRelationPeriodeClasse, ClasseCouranteNumeroRelationPeriodeClasse(), [&] { return rappel(donnees); });
}
bool PourChaqueRelationPeriodeClasseDePeriode(RappelRelationPeriodeClasse rappel, void* donnees) {
    return ParcourirDeRelationPeriodeClasse(kIndexPeriodeRelationPeriodeClasse, NumeroCourant(UnitePeriodes()), [&] { return rappel(donnees); });
}

void RelationsPeriodeClassePreparerChargement() {
    DoublonsEcartes = 0;
    // The lists shared with the rest of the load are emptied before reading, so that marks left by
    // an earlier load are not applied to this one.
    PeriodesMarqueesPreparees = EstVersionFichierAnterieure(4, 0, 0, 0);
    if (PeriodesMarqueesPreparees) LongSetVider(PeriodesMarquees);
    BulletinsPrepares = EstVersionFichierAnterieure(5, 0, 0, 0);
    if (BulletinsPrepares) MaquettesBulletinAConvertir.clear();
}

void RelationsPeriodeClasseTerminerChargement() {
    // Done here and not in the decoder because the links must all be in the table before they can
    // be found by period. A transfer applies nothing but still empties the list.
    if (PeriodesMarqueesPreparees && !ModeTransfert) {
        for (uint32_t i = 1; i <= PeriodesMarquees.Nombre; ++i)
            ParcourirDeRelationPeriodeClasse(kIndexPeriodeRelationPeriodeClasse, PeriodesMarquees[i], [] {
                ModifierClotureNoteRelationPeriodeClasse(true);
                ModifierClotureApprRelationPeriodeClasse(true);
                return false;
            });
    }
    if (PeriodesMarqueesPreparees) LongSetVider(PeriodesMarquees);
    if (BulletinsPrepares && !ModeTransfert) {
        const std::vector<uint32_t> liste = MaquettesBulletinAConvertir;
        // The place in the list is the class's record number, so class 1 takes the first template.
        // It goes to all the links of the class, and numbers with no class are skipped.
        for (uint32_t i = 1; i <= liste.size(); ++i) {
            if (!EnregistrementExiste(UniteClasses(), i)) continue;
            ParcourirDeRelationPeriodeClasse(kIndexClasseRelationPeriodeClasse, i, [&] {
                ModifierBulletinRelationPeriodeClasse(liste[i - 1]);
                return false;
            });
        }
    }
    if (BulletinsPrepares) MaquettesBulletinAConvertir.clear();
    // Cleared so that a second call without a new preparation converts nothing. The count of
    // dropped links is kept for RelationsPeriodeClasseDoublonsEcartes.
    PeriodesMarqueesPreparees = BulletinsPrepares = false;
    // A second link of a class and period is dropped at load: said, so that it is never silent.
    if (DoublonsEcartes > 0)
        ControlesDonnees.AfficherMessage(TraduireCle("TvlRelationPeriodeClasseDoublonsEcartes") + " " + std::to_string(DoublonsEcartes),
                                        "");
}

void RelationsPeriodeClasseCorrigerBulletinsSelonGenre() {
    // Works on the current link. Period 0 suits no genre, so the link without a period is brought
    // back to template 1 as well.
    if (!PeriodeDuGenreClasse(C_RelationPeriodeClasse().Periode, LireGenreNotationClasse(C_RelationPeriodeClasse().Classe)) && C_RelationPeriodeClasse().Bulletin != 1)
        ModifierBulletinRelationPeriodeClasse(1);
}

void RelationsPeriodeClasseVerifier() {
    if (!TableRelationPeriodeClasse()) return;
    const std::string annuelle = TraduireCle("TvlPeriodeAnnuelle");
    if (ConversionEnCours) {
        // Conversion only: templates are aligned with the class's genre, and the link without a
        // period loses its closings.
        ParcourirNumeros(TableRelationPeriodeClasse(), [&] {
            RelationsPeriodeClasseCorrigerBulletinsSelonGenre();
            if (C_RelationPeriodeClasse().Periode == 0) {
                if (C_RelationPeriodeClasse().ClotureNote) ModifierClotureNoteRelationPeriodeClasse(false);
                if (C_RelationPeriodeClasse().ClotureAppr) ModifierClotureApprRelationPeriodeClasse(false);
            }
            return false;
        });
        ParcourirNumeros(TableRelationPeriodeClasse(), [&] {
            // An annual period recognised by its translated name and still without a date gets the
            // end of the year; other empty dates stay empty.
            if (C_RelationPeriodeClasse().Periode != 0 && C_RelationPeriodeClasse().DateClotureVS == 0 && NomPeriode(C_RelationPeriodeClasse().Periode) == annuelle)
                ModifierDateClotureVSRelationPeriodeClasse(DateFinPeriodeStandardParNom(annuelle));
            return false;
        });
    }
    ParcourirNumeros(TableRelationPeriodeClasse(), [&] {
        // Runs at each check, converted file or not. A date outside the year is replaced by the
        // default its period's name gives, or by 0 when the name is not a default one. An empty
        // date passes the test and is not filled.
        if (!DateClotureVSDansAnnee(C_RelationPeriodeClasse().DateClotureVS))
            ModifierDateClotureVSRelationPeriodeClasse(DateFinPeriodeStandardParNom(NomPeriode(C_RelationPeriodeClasse().Periode)));
        return false;
    });
}

// Classes that have this link already keep it unchanged, since the unique indexes refuse a second
// one.
void CreerRelationsSansPeriodeDesClasses() {
    ParcourirNumeros(UniteClasses().Table(), [] {
        CreerRelationPeriodeClasse(0, NumeroCourant(UniteClasses()));
        return false;
    });
}

uint32_t RelationsPeriodeClasseDoublonsEcartes() { return DoublonsEcartes; }

void InitialiserRelationsPeriodeClasse() {
    ConstruireUnite(UniteRelationPeriodeClasse, DescriptionRelationsPeriodeClasse());
    ClassesRelationPeriodeClasse = VoisineDeUnite(UniteClasses);
    PeriodesRelationPeriodeClasse = VoisineDeUnite(UnitePeriodes);
    // This neighbour is reached by its tag through a function, so the unit is looked up when it is
    // needed and not when this line runs.
    Bulletins = VoisineDeUnite(std::function<TUniteTable*()>([] { return UniteParTag(".BUL"); }));
    Bulletins.Tag = ".BUL";
    DoublonsEcartes = 0;
}

void FinaliserRelationsPeriodeClasse() {
    UniteRelationPeriodeClasse.reset();
}

} // namespace tvl
