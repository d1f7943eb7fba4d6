/*
 * Keeps the follow-ups of four kinds of fact (absences, late arrivals, events, missed meals):
 * decoding and coding their bytes, creating, changing, deleting, walking and counting them.
 * Changes go through UniteSuivi and bear on the current record, so a caller places the cursor
 * first. Functions about one fact take the current record of that fact's table, gather the numbers
 * of its follow-ups through index 2, then act on that list. InitialiserSuivis has to come first:
 * it builds the table, finds its neighbours and subscribes to their deletions.
 * SuivisConvertirApresImport then repairs what an older base brought in.
 */
#include "tables/viescolaire/TvlSuivis.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include "foundation/ComparateursCles.h"
#include "recordstore/Commandes.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EcritureFusionnee.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/Referentiels.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl {

namespace {

constexpr int kNumeroTableSuivi = 101;
constexpr int kEmplacementCompteurSuivi = 102;
constexpr uint32_t kIndexFaitSuivi = 2, kIndexCleSuivi = 3, kIndexDateEnvoiSuivi = 4, kIndexFichierLettreSuivi = 5;
// The intermediate size serves three layouts that place their fields differently, so the file's
// version, not the record's size, selects the decoder.
constexpr uint32_t kTailleSuiviAncienne = 136, kTailleSuiviIntermediaire = 184;
constexpr const char* kAbonneSuivis = "Suivis";

// Null before InitialiserSuivis and after FinaliserSuivis. T_Suivi() passes that on as a null
// table, which callers test.
std::unique_ptr<TUniteTable> UniteSuivi;
// The table of each kind of fact, then the other tables a follow-up names.
TableVoisine FaitsSuivi_[4], ActionsSuivi_, AgentsSuivi_, LettresSuivi_, SMSTypesSuivi_;

TTableStockage* T_Suivi() { return UniteSuivi ? UniteSuivi->Table() : nullptr; }
// Dereferences the unit without a test, so T_Suivi() must be known to be non-null. The same buffer
// serves as current record and as search key: filling a key destroys the record seen there.
Suivi& C_Suivi() { return Courant<Suivi>(*UniteSuivi); }
uint32_t NumeroSuivi() { return T_Suivi() ? StockageNumeroRecordCourant(T_Suivi()) : 0; }

// Any kind outside the four names a pupil event.
const TableVoisine& FaitDuGenre(uint8_t genre) { return FaitsSuivi_[genre < 4 ? genre : kSuiviEvenement]; }

// A tag that has no unit does not count as a placeholder; its references then take the ordinary
// conversion between record numbers and idents.
bool EstPlaceholderSuivi(const TableVoisine& t) {
    const TUniteTable* u = UniteParTag(t.Tag);
    return u && EstSubstitut(*u);
}

// A table still kept as raw bytes cannot say which of its records exist: its references stay the
// idents read (through the merge's correspondence) and are written back as they came.
uint32_t ReferenceLueSuivi(const TableVoisine& t, uint32_t ident) {
    if (ident == 0 || !EstPlaceholderSuivi(t)) return NumeroDepuisIdentLu(t, ident);
    // During a merge, an ident that the correspondence does not know becomes 0, no reference,
    // instead of naming an unrelated record of this base.
    if (FichierBaseDonnees.CorrespondanceIdentExiste() && !FichierBaseDonnees.TraduireIdentImporte(t.Tag, ident)) return 0;
    return ident;
}

uint32_t ReferenceEcriteSuivi(const TableVoisine& t, uint32_t numero) {
    if (numero == 0) return 0;
    // For a placeholder the value held is already an ident. Converting it as if it were a record
    // number would write a different reference.
    return EstPlaceholderSuivi(t) ? numero : IdentPourDisque(t, numero);
}

bool ReferenceExisteSuivi(const TableVoisine& t, uint32_t numero) {
    // With a placeholder nothing can be checked, so any value other than 0 passes as existing.
    return numero != 0 && (EstPlaceholderSuivi(t) || t.Existe(numero));
}

// For optional references, where 0 means none. The fact itself is not optional, which is why
// CreerSuivi tests it with ReferenceExisteSuivi instead.
bool AcceptableSuivi(const TableVoisine& t, uint32_t numero) { return numero == 0 || ReferenceExisteSuivi(t, numero); }

void LireFaitEtReferences(Suivi& r, uint32_t fait, uint32_t actionEnvoi, uint32_t agentEnvoi, uint32_t lettre, uint32_t sms,
                          uint32_t actionReception, uint32_t agentReception) {
    // Genre chooses the table in which the fact is looked up, so a decoder has to set r.Genre
    // before it calls this function.
    r.Reference = ReferenceLueSuivi(FaitDuGenre(r.Genre), fait);
    r.ActionEnvoi = ReferenceLueSuivi(ActionsSuivi_, actionEnvoi);
    r.AgentEnvoi = ReferenceLueSuivi(AgentsSuivi_, agentEnvoi);
    r.LettreType = ReferenceLueSuivi(LettresSuivi_, lettre);
    r.SMSType = ReferenceLueSuivi(SMSTypesSuivi_, sms);
    r.ActionReception = ReferenceLueSuivi(ActionsSuivi_, actionReception);
    r.AgentReception = ReferenceLueSuivi(AgentsSuivi_, agentReception);
}

// 5.0.3.0 to 7.0.0.0: 184 bytes; from 7.0.0.0 the same and the archived letter's file name (200).
bool DecoderSuiviY(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Suivi*>(m);
    r.Ident = LireU32(d);
    r.AncienneLettre.Lire(d + 8);
    r.Genre = d[44];
    r.Commentaire.Lire(d + 45);
    r.Deploye = d[96];
    r.Web = d[97];
    r.DateEnvoi = LireDouble(d + 112);
    r.InterlocuteurEnvoi.Lire(d + 120);
    r.DateReception = LireDouble(d + 152);
    r.InterlocuteurReception.Lire(d + 160);
    // The arguments follow the parameter order, not the order on disk: the letter and SMS
    // templates at 36 and 40 come after the sending action and agent at 104 and 108.
    LireFaitEtReferences(r, LireU32(d + 4), LireU32(d + 104), LireU32(d + 108), LireU32(d + 36), LireU32(d + 40), LireU32(d + 144),
                         LireU32(d + 148));
    return true;
}

bool DecoderSuiviE(const uint8_t* d, void* m, const DescriptionTable& desc) {
    DecoderSuiviY(d, m, desc);
    static_cast<Suivi*>(m)->FichierLettre.Lire(d + 184);
    return true;
}

// The part that 5.0.1.0 to 6.0.0 place alike (184 bytes): the old label, the sending date and
// guardian, the comment and both flags.
void LireSuiviIntermediaire(const uint8_t* d, Suivi& r) {
    r.Ident = LireU32(d);
    r.AncienneLettre.Lire(d + 16);
    r.DateEnvoi = LireDouble(d + 56);
    r.InterlocuteurEnvoi.Lire(d + 64);
    r.Commentaire.Lire(d + 85);
    r.Deploye = d[136];
    r.Web = d[137];
}

// 5.0.1.0 to 5.0.3.0: no SMS template.
bool DecoderSuiviX(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Suivi*>(m);
    LireSuiviIntermediaire(d, r);
    // With no SMS template in this layout, the kind sits at 48. DecoderSuiviC finds the template
    // at 48 and the kind at 52, in a record of the same size.
    r.Genre = d[48];
    r.DateReception = LireDouble(d + 152);
    r.InterlocuteurReception.Lire(d + 160);
    LireFaitEtReferences(r, LireU32(d + 4), LireU32(d + 8), LireU32(d + 12), LireU32(d + 44), 0, LireU32(d + 144), LireU32(d + 148));
    return true;
}

// Per-table files of 5.0.3 to 6.0.0: the SMS template, but no reception part.
bool DecoderSuiviC(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Suivi*>(m);
    LireSuiviIntermediaire(d, r);
    r.Genre = d[52];
    LireFaitEtReferences(r, LireU32(d + 4), LireU32(d + 8), LireU32(d + 12), LireU32(d + 44), LireU32(d + 48), 0, 0);
    return true;
}

// Before 5.0.1.0: no letter or SMS template, no reception part.
bool DecoderSuiviA(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Suivi*>(m);
    r.Ident = LireU32(d);
    r.AncienneLettre.Lire(d + 16);
    r.Genre = d[41];
    r.DateEnvoi = LireDouble(d + 48);
    r.InterlocuteurEnvoi.Lire(d + 56);
    r.Commentaire.Lire(d + 77);
    r.Deploye = d[128];
    r.Web = d[129];
    LireFaitEtReferences(r, LireU32(d + 4), LireU32(d + 8), LireU32(d + 12), 0, 0, 0, 0);
    return true;
}

// Writes the layout that DecoderSuiviE reads, so an offset changed here has to change there too.
// References go out as idents, since record numbers mean something only in the loaded tables.
void CoderSuivi(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Suivi*>(m);
    // The fields leave gaps, for example bytes 98 to 103 between Web and the sending action;
    // clearing first writes them as zeros rather than as leftovers of the buffer.
    std::memset(d, 0, kTailleSuivi);
    EcrireU32(r.Ident, d);
    EcrireU32(ReferenceEcriteSuivi(FaitDuGenre(r.Genre), r.Reference), d + 4);
    r.AncienneLettre.Ecrire(d + 8);
    EcrireU32(ReferenceEcriteSuivi(LettresSuivi_, r.LettreType), d + 36);
    EcrireU32(ReferenceEcriteSuivi(SMSTypesSuivi_, r.SMSType), d + 40);
    d[44] = r.Genre;
    r.Commentaire.Ecrire(d + 45);
    d[96] = r.Deploye;
    d[97] = r.Web;
    EcrireU32(ReferenceEcriteSuivi(ActionsSuivi_, r.ActionEnvoi), d + 104);
    EcrireU32(ReferenceEcriteSuivi(AgentsSuivi_, r.AgentEnvoi), d + 108);
    EcrireDouble(r.DateEnvoi, d + 112);
    r.InterlocuteurEnvoi.Ecrire(d + 120);
    EcrireU32(ReferenceEcriteSuivi(ActionsSuivi_, r.ActionReception), d + 144);
    EcrireU32(ReferenceEcriteSuivi(AgentsSuivi_, r.AgentReception), d + 148);
    EcrireDouble(r.DateReception, d + 152);
    r.InterlocuteurReception.Ecrire(d + 160);
    r.FichierLettre.Ecrire(d + 184);
}

void DefinirIndexSuivi(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Suivi>(t);
    // Unique over 13 parts. Deploye, Web, AncienneLettre and FichierLettre are not among them, so
    // two follow-ups that differ only there have the same key.
    StockageDefinirIndex(t, kIndexFaitSuivi, 13, true);
    uint32_t p = 0;
    // Each call numbers the next part from 1, so the order of the calls is the sort order, and
    // their count has to match the 13 declared above.
    auto partie = [&](const void* champ, uint32_t taille, TFonctionComparaison comparer) {
        StockageDefinirPartieCle(t, kIndexFaitSuivi, ++p, champ, taille, comparer);
    };
    // Kind and reference come first so that the follow-ups of one fact stand next to each other in
    // the index; DuFaitSuivi depends on it.
    partie(&b.Genre, 1, ComparerOctet);
    partie(&b.Reference, 4, ComparerCardinal);
    partie(&b.ActionEnvoi, 4, ComparerCardinal);
    partie(&b.ActionReception, 4, ComparerCardinal);
    partie(&b.LettreType, 4, ComparerCardinal);
    partie(&b.SMSType, 4, ComparerCardinal);
    partie(&b.AgentEnvoi, 4, ComparerCardinal);
    partie(&b.DateEnvoi, 8, ComparerReels);
    partie(&b.InterlocuteurEnvoi, sizeof b.InterlocuteurEnvoi, ComparerChaineCourte);
    partie(&b.Commentaire, sizeof b.Commentaire, ComparerChaineCourte);
    partie(&b.AgentReception, 4, ComparerCardinal);
    partie(&b.DateReception, 8, ComparerReels);
    partie(&b.InterlocuteurReception, sizeof b.InterlocuteurReception, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexDateEnvoiSuivi, 1, false);
    StockageDefinirPartieCle(t, kIndexDateEnvoiSuivi, 1, &b.DateEnvoi, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexFichierLettreSuivi, 1, false);
    StockageDefinirPartieCle(t, kIndexFichierLettreSuivi, 1, &b.FichierLettre, sizeof b.FichierLettre, ComparerChaineCourte);
    // only the letters' archive walks these two: sorted at its first walk, not at each record read
    StockageDiffererIndex(t, kIndexDateEnvoiSuivi);
    StockageDiffererIndex(t, kIndexFichierLettreSuivi);
}

// A partial import that chose the follow-ups creates each one through the journal; otherwise it is
// inserted as read.
void InsererLuSuivi(void* memoire, uint32_t) {
    const Suivi& lu = *static_cast<const Suivi*>(memoire);
    if (FichierBaseDonnees.EstTableSelectionnee(kNumeroTableSuivi)) {
        CreerSuivi(lu);
        return;
    }
    std::memcpy(&C_Suivi(), &lu, sizeof lu);
    StockageAjouterRecord(T_Suivi());
    VerifierChargementBase(".SUI");
}

// The follow-ups of one fact in index 2 order; the cursor kept.
std::vector<uint32_t> DuFaitSuivi(uint8_t genre, uint32_t reference) {
    // Record numbers are returned, not visited in place, because callers then delete or change the
    // follow-ups, which would disturb a walk of this very index.
    std::vector<uint32_t> v;
    if (!T_Suivi() || reference == 0) return v;
    TPositionSauvee position(T_Suivi());
    // A cleared record with the kind and the reference set is the starting key, below the
    // follow-ups of that fact.
    SuiviVider(C_Suivi());
    C_Suivi().Genre = genre;
    C_Suivi().Reference = reference;
    // A date of 0 would not be low enough: a follow-up without actions, templates or agent and
    // dated -1 sorts before it and would be missed.
    C_Suivi().DateEnvoi = -std::numeric_limits<double>::infinity();
    StockageChercherCle(T_Suivi(), kIndexFaitSuivi);
    // A positive status is enough, exact hit or not, since the key with its infinite date is not
    // expected in the table. The tests on kind and reference end the walk where the next fact
    // begins.
    for (bool ok = StockageStatut > 0; ok && C_Suivi().Genre == genre && C_Suivi().Reference == reference;
         ok = StockageAllerAuSuivant(T_Suivi(), kIndexFaitSuivi))
        v.push_back(NumeroSuivi());
    return v;
}

// What a follow-up holds for a record of its fact's table: its number, or its ident while that
// table is a placeholder.
uint32_t ReferenceDuNumeroSuivi(uint8_t genre, uint32_t numero) {
    const TableVoisine& t = FaitDuGenre(genre);
    return EstPlaceholderSuivi(t) ? IdentPourDisque(t, numero) : numero;
}

// The fact is whichever record is current in its own table, so the caller has to place that table
// before using the functions by fact. 0 is returned for a table that gives no current number, and
// DuFaitSuivi answers 0 with an empty list.
uint32_t FaitCourantSuivi(uint8_t genre) {
    const TableVoisine& t = FaitDuGenre(genre);
    return ReferenceDuNumeroSuivi(genre, t.NumeroCourant ? t.NumeroCourant() : 0);
}

// The callback finds its follow-up as the current record and returns true to stop, which makes the
// whole visit return true. A number whose record has gone since the list was made is skipped, and
// the caller's cursor comes back at the end.
bool VisiterSuivis(const std::vector<uint32_t>& liste, RappelSuivi rappel, void* donnees) {
    if (!T_Suivi()) return false;
    TPositionSauvee position(T_Suivi());
    for (uint32_t n : liste)
        if (StockageAllerAuRecord(T_Suivi(), n) && rappel(donnees)) return true;
    return false;
}

template <class Garder>
uint32_t CompterSuivisDuFait(uint8_t genre, Garder garder) {
    uint32_t n = 0;
    for (uint32_t s : DuFaitSuivi(genre, FaitCourantSuivi(genre))) {
        const std::optional<Suivi> r = LireEnregistrement<Suivi>(s);
        // The read is empty for a number that no longer has a record, hence the test before the
        // filter.
        if (r && garder(*r)) ++n;
    }
    return n;
}

// Apart from kind and reference every key part stays zero. As index 2 is unique, a fact can hold
// only one such blank follow-up; the first must be filled in before another fits.
bool CreerSuiviVide(uint8_t genre) {
    const uint32_t fait = FaitCourantSuivi(genre);
    if (fait == 0) return false;
    Suivi r;
    SuiviVider(r);
    r.Genre = genre;
    r.Reference = fait;
    return CreerSuivi(r);
}

void SupprimerSuivisDuFait(uint8_t genre, uint32_t reference) {
    const std::vector<uint32_t> liste = DuFaitSuivi(genre, reference);
    if (liste.empty()) return;
    TCrochetTable crochet;
    for (uint32_t n : liste) SupprimerSuiviNumero(n);
}

// The common way to change one field: decalage and taille have to describe the same field of
// Suivi, and without a current follow-up nothing is attempted.
bool ChangerSuivi(uint32_t commande, uint32_t decalage, const void* valeur, uint32_t taille) {
    return T_Suivi() && NumeroSuivi() != 0 && UniteSuivi->ModifierChamp(commande, decalage, valeur, taille);
}

template <size_t N>
bool ChangerTexteSuivi(uint32_t commande, uint32_t decalage, const std::string& texte) {
    // N has to be the capacity of the target field, because sizeof v bytes are handed over: 50 for
    // the comment, 20 for both contact names.
    ShortString<N> v;
    v.Affecter(texte);
    return ChangerSuivi(commande, decalage, &v, sizeof v);
}

bool ChangerReferenceSuivi(uint32_t commande, uint32_t decalage, const TableVoisine& t, uint32_t valeur) {
    // 0 passes and removes the reference. An unknown number is refused here, before anything is
    // written.
    if (!AcceptableSuivi(t, valeur)) return false;
    return ChangerSuivi(commande, decalage, &valeur, 4);
}

// Says which follow-ups deserve copying: those with an action on either side or a template. One
// that holds only a comment or a date is left out.
bool AGarderSuivi(const Suivi& r) { return SuiviEstActif(r) || r.LettreType != 0 || r.SMSType != 0; }

std::vector<Suivi> CopierDuFaitSuivi(uint8_t genre) {
    std::vector<Suivi> v;
    for (uint32_t s : DuFaitSuivi(genre, FaitCourantSuivi(genre)))
        if (const std::optional<Suivi> r = LireEnregistrement<Suivi>(s); r && AGarderSuivi(*r)) v.push_back(*r);
    return v;
}

void RattacherSuivis(const std::vector<Suivi>& suivis, uint8_t genre) {
    const uint32_t fait = FaitCourantSuivi(genre);
    if (fait == 0 || suivis.empty()) return;
    TPositionSauvee position(T_Suivi());
    TCrochetTable crochet;
    // Each follow-up is taken by value: its kind and reference are replaced by those of the
    // current fact while the caller's list stays as it was.
    for (Suivi r : suivis) {
        r.Genre = genre;
        r.Reference = fait;
        CreerSuivi(r);
    }
}

// The follow-up with a letter or SMS template and the latest sending date, the first on a tie.
std::optional<Suivi> DerniereLettreSuivi(uint8_t genre) {
    std::optional<Suivi> dernier;
    for (uint32_t s : DuFaitSuivi(genre, FaitCourantSuivi(genre))) {
        const std::optional<Suivi> r = LireEnregistrement<Suivi>(s);
        if (!r || (r->LettreType == 0 && r->SMSType == 0)) continue;
        // The strict comparison keeps the earlier one in index order: with dates 45000, 45010 and
        // 45010, the second follow-up is returned.
        if (!dernier || r->DateEnvoi > dernier->DateEnvoi) dernier = r;
    }
    return dernier;
}

bool AttendReponseSuivi(uint8_t genre) {
    for (uint32_t s : DuFaitSuivi(genre, FaitCourantSuivi(genre))) {
        const std::optional<Suivi> r = LireEnregistrement<Suivi>(s);
        if (r && (r->LettreType != 0 || r->SMSType != 0) &&
            (r->DateReception > 0 || r->ActionReception != 0 || r->AgentReception != 0 || r->InterlocuteurReception.Longueur != 0))
            return true;
    }
    return false;
}

uint32_t CompterSMSSuivi(uint8_t genre) {
    // Without the table of actions there is no SMS action to look for. The test on 0 below then
    // stops follow-ups that have no sending action from matching it.
    const uint32_t sms = UniteActionsDeSuivi().Table() ? ActionDeSuiviSMS() : 0;
    return CompterSuivisDuFait(genre, [sms](const Suivi& r) { return r.SMSType != 0 && sms != 0 && r.ActionEnvoi == sms; });
}

bool SMSTypeUtiliseParSuivis(uint32_t sms) {
    bool utilise = false;
    // The assignment serves twice: its value is the function's answer and also what ends the walk
    // at the first match.
    ParcourirNumeros(T_Suivi(), [&] { return utilise = C_Suivi().SMSType == sms; });
    return utilise;
}

// Subscribed as a veto on the deletion of an action: nullopt means no follow-up uses it, while a
// string, here an empty one, means it is in use.
std::optional<std::string> ActionUtiliseeParSuivis(uint32_t action) {
    bool utilise = false;
    ParcourirNumeros(T_Suivi(), [&] { return utilise = C_Suivi().ActionEnvoi == action || C_Suivi().ActionReception == action; });
    if (!utilise) return std::nullopt;
    return std::string();
}

// A staff member who goes leaves the follow-ups he made or took: their record number would
// otherwise name whoever is created next in his place.
void RetirerAgentDesSuivis(uint32_t agent) {
    // Numbers are gathered first and the changes made after the walk, since both agents are parts
    // of the key of index 2.
    std::vector<uint32_t> liste;
    ParcourirNumeros(T_Suivi(), [&] {
        if (C_Suivi().AgentEnvoi == agent || C_Suivi().AgentReception == agent) liste.push_back(NumeroSuivi());
        return false;
    });
    TPositionSauvee position(T_Suivi());
    for (uint32_t n : liste) {
        if (!StockageAllerAuRecord(T_Suivi(), n)) continue;
        // The same person may be on both sides, so the second test is not an alternative to the
        // first. Passing 0 is accepted without looking for the agent, who is on the way out.
        if (C_Suivi().AgentEnvoi == agent) ModifierAgentSuivi(0);
        if (C_Suivi().AgentReception == agent) ModifierAgentReponseSuivi(0);
    }
}

} // namespace

DescriptionTable DescriptionSuivis() {
    DescriptionTable d;
    DecrireEnregistrement<Suivi>(d);
    d.Tag = ".SUI";
    d.NumeroTable = kNumeroTableSuivi;
    d.EmplacementCompteur = kEmplacementCompteurSuivi;
    d.OctetCommande = 0x66;
    d.TailleDisque = kTailleSuivi;
    // The per-table files: what a base opened in the compatibility mode for older shared files finds.
    d.Dispositions = {{{0, 0, 0, 0}, kTailleSuiviAncienne, DecoderSuiviA},
                      {{5, 0, 1, 0}, kTailleSuiviIntermediaire, DecoderSuiviX},
                      {{5, 0, 3, 0}, kTailleSuiviIntermediaire, DecoderSuiviC},
                      {{6, 0, 0, 0}, kTailleSuiviIntermediaire, DecoderSuiviY},
                      {{7, 0, 0, 0}, kTailleSuivi, DecoderSuiviE}};
    d.Coder = CoderSuivi;
    d.DispositionsBase = {{{0, 0, 0, 0}, kTailleSuiviAncienne, DecoderSuiviA, false},
                          {{5, 0, 1, 0}, kTailleSuiviIntermediaire, DecoderSuiviX, false},
                          {{5, 0, 3, 0}, kTailleSuiviIntermediaire, DecoderSuiviY, false},
                          {{7, 0, 0, 0}, kTailleSuivi, DecoderSuiviE, false}};
    d.CoderBase = CoderSuivi;
    d.TailleBase = kTailleSuivi;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndexSuivi;
    d.IndexCleFichier = kIndexCleSuivi;
    d.InsererLu = InsererLuSuivi;
    d.FusionEnTransfert = false;
    return d;
}

// Zero stands for none in references and dates and for an empty text, so this makes a blank
// follow-up as well as the base of a search key.
void SuiviVider(Suivi& r) { std::memset(&r, 0, sizeof r); }

TVL_DEFINIR_UNITE(Suivi, Suivis, SuiviCourant, *UniteSuivi)

uint32_t SuivisNombre() { return T_Suivi() ? UniteSuivi->Compter() : 0; }
// Counted at the current record size, whatever version the base was read from: 10 follow-ups of
// 200 bytes give 2000.
uint32_t SuivisTailleFichier() { return SuivisNombre() * kTailleSuivi; }
void SuivisRecalerDernierIdent() {
    if (T_Suivi()) UniteSuivi->AjusterDernierIdent();
}

// Wider than SuiviEstActif: a letter template is enough even without an action. An SMS template
// alone does not count here.
bool SuiviEstTraite(const Suivi& r) { return SuiviEstActif(r) || r.LettreType != 0; }
bool SuiviEstActif(const Suivi& r) { return r.ActionEnvoi != 0 || r.ActionReception != 0; }

// Overwrites whatever the reception part held, then empties the sending part, so the copies must
// come before the resets. The templates, the comment and the kind do not move.
void SuiviEnvoiVersReception(Suivi& r) {
    r.ActionReception = r.ActionEnvoi;
    r.AgentReception = r.AgentEnvoi;
    r.DateReception = r.DateEnvoi;
    r.InterlocuteurReception = r.InterlocuteurEnvoi;
    r.ActionEnvoi = r.AgentEnvoi = 0;
    r.DateEnvoi = 0;
    r.InterlocuteurEnvoi.Affecter("");
}

// ---------------------------------------------------------------- creation and change

bool CreerSuivi(const Suivi& image) {
    if (!T_Suivi()) return false;
    Suivi r = image;
    // The image may be a copy of an existing follow-up. Its file key must not be carried into the
    // new record.
    r.CleFichier = 0;
    return UniteSuivi->Creer(&r, CM_CREER_SUIVIS, [&r] {
        // An action is optional, but the one examined, the reception's if there is one, has to
        // exist. The fact is compulsory: a reference of 0 or to a missing record refuses the
        // creation.
        const uint32_t action = r.ActionReception != 0 ? r.ActionReception : r.ActionEnvoi;
        if (action != 0 && !ReferenceExisteSuivi(ActionsSuivi_, action)) return false;
        if (!ReferenceExisteSuivi(FaitDuGenre(r.Genre), r.Reference)) return false;
        // another station may have taken idents this one has not seen yet
        UniteSuivi->AjusterDernierIdent();
        return true;
    });
}

bool CreerSuiviAbsence() { return CreerSuiviVide(kSuiviAbsence); }
bool CreerSuiviRetard() { return CreerSuiviVide(kSuiviRetard); }
bool CreerSuiviEvenement() { return CreerSuiviVide(kSuiviEvenement); }
bool CreerSuiviAbsenceRepas() { return CreerSuiviVide(kSuiviAbsenceRepas); }

bool ModifierSuivi(const Suivi& image) {
    if (!T_Suivi() || NumeroSuivi() == 0) return false;
    Suivi r = image;
    // The target is the current record, not the one the image was copied from. Its file key and
    // ident are kept, so an image can change the contents but never the identity of the follow-up.
    r.CleFichier = C_Suivi().CleFichier;
    r.Ident = C_Suivi().Ident;
    return UniteSuivi->Modifier(&r, CM_MODIFIER_SUIVIS);
}

bool ModifierDeploiementSuivi(bool deploye) {
    const uint8_t v = deploye ? 1 : 0;
    return ChangerSuivi(CM_MODIFIER_DEPLOIEMENT_SUIVIS, offsetof(Suivi, Deploye), &v, 1);
}
bool ModifierCommentaireSuivi(const std::string& texte) {
    return ChangerTexteSuivi<50>(CM_MODIFIER_COMMENTAIRE_SUIVIS, offsetof(Suivi, Commentaire), texte);
}
bool ModifierInterlocuteurSuivi(const std::string& texte) {
    return ChangerTexteSuivi<20>(CM_MODIFIER_INTERLOCUTEUR_SUIVIS, offsetof(Suivi, InterlocuteurEnvoi), texte);
}
bool ModifierInterlocuteurReponseSuivi(const std::string& texte) {
    return ChangerTexteSuivi<20>(CM_MODIFIER_INTERLOCUTEUR_REPONSE_SUIVIS, offsetof(Suivi, InterlocuteurReception), texte);
}
bool ModifierDateSuivi(double date) { return ChangerSuivi(CM_MODIFIER_DATE_SUIVIS, offsetof(Suivi, DateEnvoi), &date, 8); }
bool ModifierDateReponseSuivi(double date) { return ChangerSuivi(CM_MODIFIER_DATE_REPONSE_SUIVIS, offsetof(Suivi, DateReception), &date, 8); }
bool ModifierAgentSuivi(uint32_t agent) {
    return ChangerReferenceSuivi(CM_MODIFIER_AGENT_SUIVIS, offsetof(Suivi, AgentEnvoi), AgentsSuivi_, agent);
}
bool ModifierAgentReponseSuivi(uint32_t agent) {
    return ChangerReferenceSuivi(CM_MODIFIER_AGENT_REPONSE_SUIVIS, offsetof(Suivi, AgentReception), AgentsSuivi_, agent);
}
bool ModifierActionSuivi(uint32_t action) {
    return ChangerReferenceSuivi(CM_MODIFIER_ACTION_SUIVIS, offsetof(Suivi, ActionEnvoi), ActionsSuivi_, action);
}
bool ModifierActionReponseSuivi(uint32_t action) {
    return ChangerReferenceSuivi(CM_MODIFIER_ACTION_REPONSE_SUIVIS, offsetof(Suivi, ActionReception), ActionsSuivi_, action);
}

bool ModifierLettreTypeSuivi(uint32_t lettre) {
    if (!T_Suivi() || NumeroSuivi() == 0 || !AcceptableSuivi(LettresSuivi_, lettre)) return false;
    if (lettre != 0) return ChangerSuivi(CM_MODIFIER_LETTRETYPE_SUIVIS, offsetof(Suivi, LettreType), &lettre, 4);
    // without a letter there is no archived letter either
    Suivi r = C_Suivi();
    r.LettreType = 0;
    r.FichierLettre.Affecter("");
    // Two fields change together, so the whole record goes through Modifier, under the same
    // command as the change of the letter alone.
    return UniteSuivi->Modifier(&r, CM_MODIFIER_LETTRETYPE_SUIVIS);
}

bool SupprimerSuiviOuReception() {
    if (!T_Suivi() || NumeroSuivi() == 0) return false;
    // decided on the record as the base holds it: a sending another station gave it keeps it
    const uint32_t numero = NumeroSuivi(), ident = C_Suivi().Ident;
    TCrochetTable crochet;
    if (!RetrouverPourEcrire(*UniteSuivi, numero, ident)) return false;
    // Without a sending action nothing would remain once the reception is removed, so the whole
    // follow-up goes. With a sending action 3 and a reception action 7, the record stays with 3
    // and its four reception fields are emptied.
    if (C_Suivi().ActionEnvoi == 0) return SupprimerSuivi();
    Suivi r = C_Suivi();
    r.ActionReception = 0;
    r.AgentReception = 0;
    r.DateReception = 0;
    r.InterlocuteurReception.Affecter("");
    return ModifierSuivi(r);
}

// ---------------------------------------------------------------- deletion

bool SupprimerSuivi() {
    if (!T_Suivi() || NumeroSuivi() == 0) return false;
    return UniteSuivi->Supprimer(CM_SUPPRIMER_SUIVIS);
}

// Deletes by number and brings the cursor back to the caller's record. The result says that the
// number was found; it does not report the outcome of the deletion itself.
bool SupprimerSuiviNumero(uint32_t numero) {
    if (!T_Suivi() || numero == 0) return false;
    TPositionSauvee position(T_Suivi());
    if (!StockageAllerAuRecord(T_Suivi(), numero)) return false;
    SupprimerSuivi();
    return true;
}

void SupprimerSuivisAbsence() { SupprimerSuivisDuFait(kSuiviAbsence, FaitCourantSuivi(kSuiviAbsence)); }
void SupprimerSuivisRetard() { SupprimerSuivisDuFait(kSuiviRetard, FaitCourantSuivi(kSuiviRetard)); }
void SupprimerSuivisEvenement() { SupprimerSuivisDuFait(kSuiviEvenement, FaitCourantSuivi(kSuiviEvenement)); }
void SupprimerSuivisAbsenceRepas() { SupprimerSuivisDuFait(kSuiviAbsenceRepas, FaitCourantSuivi(kSuiviAbsenceRepas)); }

void SupprimerSuivisDeGenre(uint8_t genre) {
    // The kind alone is asked for, whatever the fact, so the whole table is walked. The numbers
    // are collected before the first deletion.
    std::vector<uint32_t> liste;
    ParcourirNumeros(T_Suivi(), [&] {
        if (C_Suivi().Genre == genre) liste.push_back(NumeroSuivi());
        return false;
    });
    if (liste.empty()) return;
    TCrochetTable crochet;
    for (uint32_t n : liste) SupprimerSuiviNumero(n);
}

// ---------------------------------------------------------------- walks and counts

bool ParcourirSuivis(RappelSuivi rappel, void* donnees) {
    return ParcourirNumeros(T_Suivi(), [&] { return rappel(donnees); });
}

bool ParcourirSuivisEvenements(RappelSuivi rappel, void* donnees) {
    // Index 2 gives the follow-ups event by event. The callback only runs on the finished list, so
    // it may change records without affecting this walk.
    std::vector<uint32_t> liste;
    if (T_Suivi())
        UniteSuivi->Parcourir(kIndexFaitSuivi, [&] {
            if (C_Suivi().Genre == kSuiviEvenement) liste.push_back(NumeroSuivi());
            return false;
        });
    return VisiterSuivis(liste, rappel, donnees);
}

bool AbsenceParcourirSuivis(RappelSuivi rappel, void* donnees) {
    return VisiterSuivis(DuFaitSuivi(kSuiviAbsence, FaitCourantSuivi(kSuiviAbsence)), rappel, donnees);
}
bool RetardParcourirSuivis(RappelSuivi rappel, void* donnees) {
    return VisiterSuivis(DuFaitSuivi(kSuiviRetard, FaitCourantSuivi(kSuiviRetard)), rappel, donnees);
}
bool EvenementParcourirSuivis(RappelSuivi rappel, void* donnees) {
    return VisiterSuivis(DuFaitSuivi(kSuiviEvenement, FaitCourantSuivi(kSuiviEvenement)), rappel, donnees);
}
bool AbsenceRepasParcourirSuivis(RappelSuivi rappel, void* donnees) {
    return VisiterSuivis(DuFaitSuivi(kSuiviAbsenceRepas, FaitCourantSuivi(kSuiviAbsenceRepas)), rappel, donnees);
}

uint32_t AbsenceCompterSuivis() { return uint32_t(DuFaitSuivi(kSuiviAbsence, FaitCourantSuivi(kSuiviAbsence)).size()); }
uint32_t RetardCompterSuivis() { return uint32_t(DuFaitSuivi(kSuiviRetard, FaitCourantSuivi(kSuiviRetard)).size()); }
uint32_t EvenementCompterSuivis() { return uint32_t(DuFaitSuivi(kSuiviEvenement, FaitCourantSuivi(kSuiviEvenement)).size()); }
uint32_t AbsenceRepasCompterSuivis() { return uint32_t(DuFaitSuivi(kSuiviAbsenceRepas, FaitCourantSuivi(kSuiviAbsenceRepas)).size()); }
uint32_t AbsenceCompterSuivisActifs() { return CompterSuivisDuFait(kSuiviAbsence, SuiviEstActif); }
uint32_t RetardCompterSuivisActifs() { return CompterSuivisDuFait(kSuiviRetard, SuiviEstActif); }
uint32_t AbsenceRepasCompterSuivisActifs() { return CompterSuivisDuFait(kSuiviAbsenceRepas, SuiviEstActif); }
uint32_t AbsenceCompterSMS() { return CompterSMSSuivi(kSuiviAbsence); }
uint32_t RetardCompterSMS() { return CompterSMSSuivi(kSuiviRetard); }

uint32_t AbsenceDerniereLettre() {
    const std::optional<Suivi> r = DerniereLettreSuivi(kSuiviAbsence);
    // 0 covers two cases: no follow-up with a template, or a latest one that carries only an SMS
    // template. A letter dated 45000 followed by an SMS dated 45002 gives 0.
    return r ? r->LettreType : 0;
}
uint32_t RetardDerniereLettre() {
    const std::optional<Suivi> r = DerniereLettreSuivi(kSuiviRetard);
    return r ? r->LettreType : 0;
}
bool AbsenceAttendReponse() { return AttendReponseSuivi(kSuiviAbsence); }
bool RetardAttendReponse() { return AttendReponseSuivi(kSuiviRetard); }

bool ParcourirSuivisLettresEntreDates(RappelSuivi rappel, void* donnees, double debut, double fin) {
    std::vector<uint32_t> liste;
    if (!T_Suivi()) return false;
    {
        TPositionSauvee position(T_Suivi());
        SuiviVider(C_Suivi());
        // The date is the only part of this index, so the search lands on the first sending at or
        // after debut and the walk runs forward in date order.
        C_Suivi().DateEnvoi = debut;
        StockageChercherCle(T_Suivi(), kIndexDateEnvoiSuivi);
        // Both bounds are included and compared as plain numbers: with fin at 45006, a sending at
        // 45006.5 is outside.
        for (bool ok = StockageStatut > 0; ok && C_Suivi().DateEnvoi <= fin; ok = StockageAllerAuSuivant(T_Suivi(), kIndexDateEnvoiSuivi))
            if (C_Suivi().DateEnvoi >= debut && C_Suivi().LettreType != 0) liste.push_back(NumeroSuivi());
    }
    return VisiterSuivis(liste, rappel, donnees);
}

bool ParcourirSuivisLettreFichierEntreDates(const std::string& fichier, RappelSuivi rappel, void* donnees, double debut, double fin) {
    std::vector<uint32_t> liste;
    if (!T_Suivi()) return false;
    // The name takes the type of the field so that it can serve as the key and be compared below
    // as the index compares.
    ShortString<12> nom;
    nom.Affecter(fichier);
    {
        TPositionSauvee position(T_Suivi());
        SuiviVider(C_Suivi());
        C_Suivi().FichierLettre = nom;
        StockageChercherCle(T_Suivi(), kIndexFichierLettreSuivi);
        // Uses the comparison of the index, which ignores case. A strict comparison could end the
        // walk at a name that differs only in case while others still follow.
        for (bool ok = StockageStatut > 0; ok && ComparerChaineCourte(&C_Suivi().FichierLettre, &nom, sizeof nom) == 0;
             ok = StockageAllerAuSuivant(T_Suivi(), kIndexFichierLettreSuivi))
            if (C_Suivi().DateEnvoi >= debut && C_Suivi().DateEnvoi <= fin && C_Suivi().LettreType != 0) liste.push_back(NumeroSuivi());
    }
    // in sending-date order, as the archive lists them
    std::stable_sort(liste.begin(), liste.end(), [](uint32_t a, uint32_t b) {
        // The read is dereferenced without a test, which relies on the numbers gathered just above
        // still having their records. Equal dates keep the order of the file index.
        return LireEnregistrement<Suivi>(a)->DateEnvoi < LireEnregistrement<Suivi>(b)->DateEnvoi;
    });
    return VisiterSuivis(liste, rappel, donnees);
}

bool SuiviChercherPremier() {
    if (!T_Suivi()) return false;
    // The caller leaves the kind and the reference in the current record as its question. They are
    // set aside because clearing the buffer for the key would erase them.
    const uint8_t genre = C_Suivi().Genre;
    const uint32_t reference = C_Suivi().Reference;
    SuiviVider(C_Suivi());
    C_Suivi().Genre = genre;
    C_Suivi().Reference = reference;
    // the empty follow-up has the smallest key of its fact: an exact hit is that one
    return UniteSuivi->Chercher(kIndexFaitSuivi);
}

bool SuiviPremierEstDeploye() {
    if (!T_Suivi() || NumeroSuivi() == 0) return false;
    // The first in index order is the one examined; a blank follow-up precedes those of its fact
    // that carry an action or a template.
    const std::vector<uint32_t> liste = DuFaitSuivi(C_Suivi().Genre, C_Suivi().Reference);
    const std::optional<Suivi> premier = liste.empty() ? std::nullopt : LireEnregistrement<Suivi>(liste.front());
    return premier && premier->Deploye != 0;
}

std::vector<uint32_t> SuivisDuFait(uint8_t genre, uint32_t reference) { return DuFaitSuivi(genre, reference); }

// ---------------------------------------------------------------- copies kept across a rebuild

std::vector<Suivi> AbsenceCopierSuivisTraites() { return CopierDuFaitSuivi(kSuiviAbsence); }
std::vector<Suivi> RetardCopierSuivisTraites() { return CopierDuFaitSuivi(kSuiviRetard); }
void SuivisRattacherAAbsenceCourante(const std::vector<Suivi>& suivis) { RattacherSuivis(suivis, kSuiviAbsence); }
void SuivisRattacherARetardCourant(const std::vector<Suivi>& suivis) { RattacherSuivis(suivis, kSuiviRetard); }

// Unlike RattacherSuivis, this keeps the kind and reference of each copy, so their facts have to
// exist again by now: CreerSuivi refuses a follow-up whose fact is missing.
void SuivisRecreer(const std::vector<Suivi>& suivis) {
    if (!T_Suivi() || suivis.empty()) return;
    TPositionSauvee position(T_Suivi());
    TCrochetTable crochet;
    for (const Suivi& r : suivis) CreerSuivi(r);
}

void CopierSuivisAbsence(uint32_t absence, uint32_t autreAbsence) {
    if (!T_Suivi() || absence == 0 || autreAbsence == 0) return;
    // The copies are complete before the first creation, and the originals stay with their
    // absence. Both arguments are in the form that Reference holds.
    std::vector<Suivi> copies;
    for (uint32_t s : DuFaitSuivi(kSuiviAbsence, absence))
        if (std::optional<Suivi> r = LireEnregistrement<Suivi>(s); r && AGarderSuivi(*r)) {
            r->Reference = autreAbsence;
            copies.push_back(*r);
        }
    SuivisRecreer(copies);
}

// ---------------------------------------------------------------- after a load

namespace {

// Before 5.0.1 (an event's follow-ups: before 6.0.0) the family's answer was kept as the sending
// part: an action the family takes there moves to the reception part.
void DeplacerReponsesEnvoyees() {
    if (!ConversionEnCours || !EstVersionFichierAnterieure(6, 0, 0, 0)) return;
    const bool avant501 = EstVersionFichierAnterieure(5, 0, 1, 0);
    std::vector<uint32_t> liste;
    ParcourirNumeros(T_Suivi(), [&] {
        const Suivi& r = C_Suivi();
        if (r.ActionEnvoi == 0 || (r.Genre != kSuiviEvenement && !avant501)) return false;
        const std::optional<ActionDeSuivi> action = LireEnregistrement<ActionDeSuivi>(r.ActionEnvoi);
        // An action with Envoi at 0 is one the family takes, so its place is in the reception
        // part. An action that cannot be read leaves the follow-up unchanged.
        if (action && action->Envoi == 0) liste.push_back(NumeroSuivi());
        return false;
    });
    TPositionSauvee position(T_Suivi());
    for (uint32_t n : liste) {
        if (!StockageAllerAuRecord(T_Suivi(), n)) continue;
        // Worked on as a copy, because ModifierSuivi still needs the current record for the file
        // key and the ident.
        Suivi r = C_Suivi();
        SuiviEnvoiVersReception(r);
        ModifierSuivi(r);
    }
}

} // namespace

void SuivisConvertirApresImport() {
    if (!T_Suivi()) return;
    // a maintenance opening (Shift held, or a base older than 9.0.1.0) drops them whatever the version
    if (ConversionEnCours || EstVersionFichierAnterieure(9, 0, 1, 0)) {
        // DuFaitSuivi returns nothing for a reference of 0, so no walk or deletion by fact would
        // ever reach these. They go before the answers are moved, which spares converting them.
        std::vector<uint32_t> sansFait;
        ParcourirNumeros(T_Suivi(), [&] {
            if (C_Suivi().Reference == 0) sansFait.push_back(NumeroSuivi());
            return false;
        });
        if (!sansFait.empty()) {
            TCrochetTable crochet;
            for (uint32_t n : sansFait) SupprimerSuiviNumero(n);
        }
    }
    DeplacerReponsesEnvoyees();
}

void InitialiserSuivis() {
    ConstruireUnite(UniteSuivi, DescriptionSuivis());
    FaitsSuivi_[kSuiviAbsence] = VoisineParTag(".ABE");
    FaitsSuivi_[kSuiviRetard] = VoisineParTag(".RET");
    FaitsSuivi_[kSuiviEvenement] = VoisineParTag(".EVE");
    FaitsSuivi_[kSuiviAbsenceRepas] = VoisineParTag(".ABR");
    ActionsSuivi_ = VoisineParTag(".ADS");
    AgentsSuivi_ = VoisineParTag(".AGE");
    LettresSuivi_ = VoisineParTag(".LTY");
    SMSTypesSuivi_ = VoisineParTag(".STY");
    SuivreReferences(".STY", kAbonneSuivis, kSMSTypeSuivis, {SMSTypeUtiliseParSuivis, nullptr});
    // The neighbours are treated differently: an action in use blocks its own deletion, whereas a
    // staff member may go and is first taken out of the follow-ups.
    EvenementsDe(".ADS").AbonnerVeto(kAbonneSuivis, ActionUtiliseeParSuivis);
    EvenementsDe(".AGE").AbonnerAvantSuppression(kAbonneSuivis, RetirerAgentDesSuivis, 0);
    // Whatever way a fact goes (a table emptied whole included), its follow-ups go with it.
    const char* faits[4] = {".ABE", ".RET", ".EVE", ".ABR"};
    // The index serves as position in the list above and as the kind stored in the follow-ups, so
    // the tags have to stay in the order of the four kSuivi constants. It is captured by value
    // because the callback outlives the loop.
    for (uint8_t genre = 0; genre < 4; ++genre)
        EvenementsDe(faits[genre]).AbonnerSuppression(kAbonneSuivis, [genre](uint32_t fait) {
            // The event gives a record number, but follow-ups of a placeholder table hold idents,
            // hence the conversion before the search.
            SupprimerSuivisDuFait(genre, ReferenceDuNumeroSuivi(genre, fait));
        });
}

void FinaliserSuivis() {
    // Unsubscribed before the table is destroyed, so that a later deletion elsewhere no longer
    // calls into it.
    EvenementsEnregistrements.Desabonner(kAbonneSuivis);
    UniteSuivi.reset();
}

} // namespace tvl
