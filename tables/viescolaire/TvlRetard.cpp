/*
 * Keeps the pupils' lateness records: reads every stored layout into one memory form, indexes
 * them, and creates, changes, deletes, counts and converts them. Most operations act on the
 * table's current record, and the pupil ones on the pupils table's current pupil, so callers
 * position those cursors first and helpers that move them save and restore them. The generic work
 * is handed to FamilleEvenementsEleve, which receives the fields, callbacks and commands
 * particular to lateness. A pupil has at most one lateness per place, a rule the unique pupil and
 * place index enforces and on which creation, the toggle and the grid conversions rely.
 * InitialiserRetards registers the table and its reactions to other tables.
 */
#include "tables/viescolaire/TvlRetard.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/viescolaire/ElevesDuProfesseur.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/CrochetsTables.h"
#include "tables/DeplacementEnregistrements.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/Referentiels.h"
#include "tables/viescolaire/ReglesAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceFormatGEP.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/viescolaire/FamilleEvenementsEleve.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

namespace {

constexpr int kNumeroTableRetard = 65;
constexpr int kEmplacementCompteurRetard = 65;
// These numbers must match the definitions in DefinirIndexRetard: 2 is the unique key of pupil
// then place, 3 the place alone, 4 the pupil alone.
constexpr uint32_t kIndexElevePlaceRetard = 2, kIndexPlaceRetard = 3, kIndexEleveRetard = 4;

using Ev_Retard = FamilleEvenementsEleve<Retard>;
constexpr auto T_Retard = Ev_Retard::T;
constexpr auto C_Retard = Ev_Retard::Courant;
constexpr auto Numero_Retard = Ev_Retard::Numero;

// Prepares a search key at the start of a pupil's run in the pupil and place index. Places are
// unsigned and compared as such, so 0 sorts no later than any real place of that pupil.
void CleAvantEleveRetard(Retard& r, uint32_t eleve) {
    r.Eleve = eleve;
    r.Place = 0;
}

// ---------------------------------------------------------------- disk layouts

// A record as every layout gives it, idents not yet turned into record numbers.
struct Lu_Retard {
    // The defaults are what a layout gives for a field it does not have: 0 means no reference, no
    // duration or an unset flag. The readers below therefore set only what their bytes contain.
    uint32_t Ident = 0, Place = 0, Eleve = 0, Motif = 0;
    uint8_t Regle = 0;
    uint32_t Lettre = 0, LettreEntreprise = 0;
    double Echeance = 0;
    uint8_t Selection = 0, SelectionEntreprise = 0;
    uint32_t SMS = 0;
    uint8_t SelectionSMS = 0;
    // Points into the disk buffer rather than owning a copy, so it must be used while that buffer
    // is alive. It stays null for the layouts of 20, 40 and 48 bytes, which have no code.
    const uint8_t* Code = nullptr; // length byte and 8 characters
    int32_t Duree = 0;
    uint32_t Professeur = 0;
};

// Common end of every decoder. Pupil, reason, templates and teacher go from stored ident to record
// number, while place, duration, flags and due date are copied as they are. It always returns
// true, so no layout rejects a record here.
bool VersMemoireRetard(const Lu_Retard& l, void* m) {
    auto& r = *static_cast<Retard*>(m);
    r.Ident = l.Ident;
    r.Place = l.Place;
    r.Eleve = NumeroDepuisIdentLu(Ev_Retard::Eleves(), l.Eleve);
    r.Motif = NumeroDepuisIdentLu(Ev_Retard::Motifs(), l.Motif);
    r.Regle = l.Regle;
    r.LettreType = NumeroDepuisIdentLu(Ev_Retard::Lettres(), l.Lettre);
    r.LettreTypeEntreprise = NumeroDepuisIdentLu(Ev_Retard::Lettres(), l.LettreEntreprise);
    r.DateEcheance = l.Echeance;
    r.Selection = l.Selection;
    r.SMSType = NumeroDepuisIdentLu(Ev_Retard::SMSTypes(), l.SMS);
    r.SelectionSMS = l.SelectionSMS;
    // The empty text is assigned explicitly so that the field does not depend on what the
    // destination held before.
    if (l.Code)
        r.CodeEtablissement.Lire(l.Code);
    else
        r.CodeEtablissement.Affecter("");
    r.Duree = l.Duree;
    r.Professeur = NumeroDepuisIdentLu(Ev_Retard::Professeurs(), l.Professeur);
    r.SelectionEntreprise = l.SelectionEntreprise;
    return true;
}

// The oldest single-file bases have no settled byte.
Lu_Retard SansRegle20(const uint8_t* d) {
    Lu_Retard l;
    l.Ident = LireU32(d);
    l.Place = LireU32(d + 4);
    l.Eleve = LireU32(d + 8);
    l.Motif = LireU32(d + 12);
    return l;
}
// Each reader starts from an earlier one and adds the fields its longer record brought. An offset
// changed here therefore changes all the later layouts that call it.
Lu_Retard R20(const uint8_t* d) {
    Lu_Retard l = SansRegle20(d);
    l.Regle = d[17];
    return l;
}
Lu_Retard R40(const uint8_t* d) {
    Lu_Retard l = R20(d);
    l.Lettre = LireU32(d + 20);
    l.Echeance = LireDouble(d + 24);
    l.Selection = d[32];
    return l;
}
// The single-file base of these versions never carried the SMS selection; the per-table file did.
Lu_Retard R48Base(const uint8_t* d) {
    Lu_Retard l = R40(d);
    l.SMS = LireU32(d + 36);
    return l;
}
Lu_Retard R48(const uint8_t* d) {
    Lu_Retard l = R48Base(d);
    l.SelectionSMS = d[40];
    return l;
}
// The Base readers serve the single-file list and leave out byte 40, so the SMS selection stays 0.
// Their counterparts without Base read that byte.
Lu_Retard R56Base(const uint8_t* d) {
    Lu_Retard l = R48Base(d);
    // The settled flag moves from byte 17 to byte 16 in this layout. The chain through R20 has
    // already loaded byte 17, so this line has to come after it and overwrite the value.
    l.Regle = d[16];
    // One length byte at 41 and eight characters up to byte 49, which leaves the duration to start
    // at 52.
    l.Code = d + 41;
    return l;
}
Lu_Retard R56(const uint8_t* d) {
    Lu_Retard l = R56Base(d);
    l.SelectionSMS = d[40];
    return l;
}
// Built on R56Base and not on R56, so that adding the duration does not bring in the SMS selection
// byte.
Lu_Retard R56DureeBase(const uint8_t* d) {
    Lu_Retard l = R56Base(d);
    l.Duree = static_cast<int32_t>(LireU32(d + 52));
    return l;
}
Lu_Retard R56Duree(const uint8_t* d) {
    Lu_Retard l = R56(d);
    l.Duree = static_cast<int32_t>(LireU32(d + 52));
    return l;
}
// Used for both the per-table file and the single-file base, so here byte 40 counts in both. Its
// offsets must stay the mirror of those in CoderRetard.
Lu_Retard Courant72Retard(const uint8_t* d) {
    Lu_Retard l = R56Duree(d);
    l.Professeur = LireU32(d + 56);
    l.LettreEntreprise = LireU32(d + 60);
    l.SelectionEntreprise = d[64];
    return l;
}

// Taking the reader as a template argument yields one plain function per layout, with the
// signature the layout lists expect.
template <Lu_Retard (*Lire)(const uint8_t*)>
bool DecoderRetard(const uint8_t* d, void* m, const DescriptionTable&) {
    return VersMemoireRetard(Lire(d), m);
}

void CoderRetard(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Retard*>(m);
    // Clears the gaps between fields (bytes 17 to 19, 33 to 35, 50 and 51, and from 65 on) so that
    // no leftover memory reaches the disk.
    std::memset(d, 0, kTailleRetard);
    EcrireU32(r.Ident, d);
    EcrireU32(r.Place, d + 4);
    // References are written as idents, the reverse of VersMemoireRetard, because the disk form
    // never holds record numbers.
    EcrireU32(IdentPourDisque(Ev_Retard::Eleves(), r.Eleve), d + 8);
    EcrireU32(IdentPourDisque(Ev_Retard::Motifs(), r.Motif), d + 12);
    d[16] = r.Regle;
    EcrireU32(IdentPourDisque(Ev_Retard::Lettres(), r.LettreType), d + 20);
    EcrireDouble(r.DateEcheance, d + 24);
    d[32] = r.Selection;
    EcrireU32(IdentPourDisque(Ev_Retard::SMSTypes(), r.SMSType), d + 36);
    d[40] = r.SelectionSMS;
    r.CodeEtablissement.Ecrire(d + 41);
    EcrireU32(static_cast<uint32_t>(r.Duree), d + 52);
    EcrireU32(IdentPourDisque(Ev_Retard::Professeurs(), r.Professeur), d + 56);
    EcrireU32(IdentPourDisque(Ev_Retard::Lettres(), r.LettreTypeEntreprise), d + 60);
    d[64] = r.SelectionEntreprise;
}

void DefinirIndexRetard(TTableStockage* t) {
    // The key parts are addresses inside the current record's buffer. This is why a search such as
    // EleveARetardAPlace first writes the pupil and place into the current record and then names
    // the index.
    const auto& b = EnregistrementCourant<Retard>(t);
    // Unique: a second lateness for the same pupil and place is refused by the store. RetardCreer
    // returns False on it, and the conversions use the refusal to learn that a place is still
    // taken.
    StockageDefinirIndex(t, kIndexElevePlaceRetard, 2, true);
    StockageDefinirPartieCle(t, kIndexElevePlaceRetard, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexElevePlaceRetard, 2, &b.Place, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexPlaceRetard, 1, false);
    StockageDefinirPartieCle(t, kIndexPlaceRetard, 1, &b.Place, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexEleveRetard, 1, false);
    StockageDefinirPartieCle(t, kIndexEleveRetard, 1, &b.Eleve, 4, ComparerCardinal);
}

// ---------------------------------------------------------------- references

// The letter and SMS templates of a reason; False when the reason does not exist.
bool ModelesMotif(uint32_t motif, uint32_t& lettre, uint32_t& sms) {
    // Both results are zeroed before any test, so a False return never leaves an old template
    // number with the caller.
    lettre = sms = 0;
    TTableStockage* t = UniteMotifsRetard().Table();
    if (motif == 0 || !t) return false;
    // The reasons table may be standing on a record the caller is using; its cursor is put back on
    // every return.
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, motif)) return false;
    lettre = MotifRetardCourant().LettreType;
    sms = MotifRetardCourant().SMSType;
    return true;
}

// ---------------------------------------------------------------- walks

// The day of a place, as a whole date.
double JourDeRetard(uint32_t place) { return std::floor(ConvertirPlaceEnDate(place)); }
// Compares whole days, both ends included, whatever the hour in the bounds. With de = 45000.75 and
// a = 45001.25, a lateness at 45000.33 counts, since 45000 lies between 45000 and 45001.
bool JourDans(uint32_t place, double de, double a) {
    const double j = JourDeRetard(place);
    return j >= std::floor(de) && j <= std::floor(a);
}

// ---------------------------------------------------------------- changes

} // namespace

DescriptionTable DescriptionRetards() {
    DescriptionTable d;
    DecrireEnregistrement<Retard>(d);
    d.Tag = ".RET";
    // a teacher marks only the pupils she teaches, whatever screen writes the lateness
    d.EcriturePermise = [](const void* m) {
        const auto& r = *static_cast<const Retard*>(m);
        return ElevePermisALaPlace(r.Eleve, r.Place);
    };
    d.NumeroTable = kNumeroTableRetard;
    d.EmplacementCompteur = kEmplacementCompteurRetard;
    d.OctetCommande = 0x45;
    d.TailleDisque = kTailleRetard;
    // Each entry gives the first version using a layout, its size and its decoder. The version has
    // to decide, not the size: the layouts of 6.0 and 7.0 are both 56 bytes, but only the second
    // reads a duration at byte 52.
    d.Dispositions = {{{0, 0, 0, 0}, 20, DecoderRetard<R20>},         {{5, 0, 1, 0}, 40, DecoderRetard<R40>},
                      {{5, 0, 3, 0}, 48, DecoderRetard<R48>},         {{6, 0, 0, 0}, 56, DecoderRetard<R56>},
                      {{7, 0, 0, 0}, 56, DecoderRetard<R56Duree>},    {{9, 0, 0, 0}, kTailleRetard, DecoderRetard<Courant72Retard>}};
    // The single-file list has its own history: one more entry, before 4.0, for records without a
    // settled byte, and the Base readers up to 7.0. A new layout has to be added to both lists.
    d.DispositionsBase = {{{0, 0, 0, 0}, 20, DecoderRetard<SansRegle20>}, {{4, 0, 0, 0}, 20, DecoderRetard<R20>},
                          {{5, 0, 1, 0}, 40, DecoderRetard<R40>},         {{5, 0, 3, 0}, 48, DecoderRetard<R48Base>},
                          {{6, 0, 0, 0}, 56, DecoderRetard<R56Base>},     {{7, 0, 0, 0}, 56, DecoderRetard<R56DureeBase>},
                          {{9, 0, 0, 0}, kTailleRetard, DecoderRetard<Courant72Retard>}};
    d.Coder = CoderRetard;
    d.CoderBase = CoderRetard;
    d.TailleBase = kTailleRetard;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndexRetard;
    // A teacher's marks file brings no lateness to keep.
    d.FusionEnTransfert = false;
    return d;
}

TUniteTable& UniteRetards() { return Ev_Retard::Unite(); }
Retard& RetardCourant() { return Ev_Retard::Courant(); }
TVL_DEFINIR_FAMILLE(Retards, Ev_Retard::Unite())
void RetardInitialiserEnregistrement(Retard& r) { Ev_Retard::Unite().InitialiserEnregistrement(&r); }
bool RetardsTrouverParCle(uint32_t cle) { return Ev_Retard::TrouverParCle(cle); }
uint32_t RetardsNombre() { return Ev_Retard::Nombre(); }
void RetardsRecalerDernierIdent() { Ev_Retard::RecalerDernierIdent(); }

// ---------------------------------------------------------------- creation

bool RetardCreer(uint32_t eleve, uint32_t place, uint32_t motif, uint32_t professeur, const std::string& code, int32_t duree) {
    if (!T_Retard()) return false;
    TCommandeEnCours cmd(CM_CREER_RETARD);
    TCrochetTable crochet;
    // The pupil must exist, and a non-zero reason too; reason 0 is accepted and means that none
    // was given.
    if (!EnregistrementExiste(UniteEleves(), eleve)) return false;
    uint32_t lettre = 0, sms = 0;
    if (motif != 0 && !ModelesMotif(motif, lettre, sms)) return false;
    Retard r;
    RetardInitialiserEnregistrement(r);
    r.Eleve = eleve;
    r.Place = place;
    r.Motif = motif;
    // The stored field has room for eight characters, so a longer code is cut: "ABCDEFGHIJ" is
    // kept as "ABCDEFGH".
    r.CodeEtablissement.Affecter(code.substr(0, 8));
    r.Duree = duree;
    r.Professeur = professeur;
    // Without a reason there is no record to supply the templates, so they come from the
    // administration's settings for an unknown reason.
    if (motif == 0) {
        lettre = Ev_Retard::NumeroParametre(Ev_Retard::Lettres(), AdministrationDonnees.LettreTypeRetardDeMotifInconnu());
        sms = Ev_Retard::NumeroParametre(Ev_Retard::SMSTypes(), AdministrationDonnees.SMSTypeRetardDeMotifInconnu());
    }
    r.LettreType = lettre;
    // The due date follows the letter: 1.0 when there is one, 0 when there is none.
    // RetardModifierMotif applies the same rule.
    r.DateEcheance = lettre != 0 ? 1.0 : 0.0;
    // A pupil who does not accept SMS keeps the value set by RetardInitialiserEnregistrement, even
    // when the reason has a template.
    if (Ev_Retard::EleveAccepteSMS(eleve)) r.SMSType = sms;
    // The unit gives the ident back when the store refuses the record (a second one at the place).
    if (!Ev_Retard::Unite().Creer(&r, CM_CREER_RETARD)) return false;
    // The number is noted before the follow-up is created and the cursor is set on it again
    // afterwards, so that the new lateness is the current one when the caller gets True.
    const uint32_t n = Numero_Retard();
    CreerSuiviRetard();
    StockageAllerAuRecord(T_Retard(), n);
    return true;
}

// ---------------------------------------------------------------- fields

bool RetardModifier(const Retard& r) {
    // Number 0 means that no record is current, so there is nothing to change and the call reports
    // failure.
    if (!T_Retard() || Numero_Retard() == 0) return false;
    return Ev_Retard::Unite().Modifier(&r, CM_MODIFIER_RETARD);
}

// Refused when the same pupil already has another lateness at the new place, because of the unique
// index. The grid and origin conversions depend on that False.
bool RetardModifierPlace(uint32_t place) { return Ev_Retard::Changer(CM_MODIFIER_PLACE_RETARD, &Retard::Place, place); }
bool RetardModifierReglement(bool v) { return Ev_Retard::Changer(CM_MODIFIER_REGLEMENT_RETARD, &Retard::Regle, Ev_Retard::Octet(v)); }

bool RetardModifierMotif(uint32_t motif) {
    if (!T_Retard() || Numero_Retard() == 0) return false;
    uint32_t lettre = 0, sms = 0;
    if (motif != 0 && !ModelesMotif(motif, lettre, sms)) return false;
    // Works on a copy, so the current record is not touched before the unit takes the change.
    // Reason, letter and due date then go in a single modification. With reason 0, letter and date
    // both become 0.
    Retard image = C_Retard();
    image.Motif = motif;
    image.LettreType = lettre;
    image.DateEcheance = lettre != 0 ? 1.0 : 0.0;
    return Ev_Retard::Unite().Modifier(&image, CM_MODIFIER_MOTIFRETARD_RETARD);
}

bool RetardModifierLettreType(uint32_t lettre) { return Ev_Retard::ModifierLettreType(CM_MODIFIER_LETTRE_TYPE_RETARD, lettre); }
bool RetardModifierLettreTypeEntreprise(uint32_t lettre) {
    return Ev_Retard::ModifierLettreTypeEntreprise(CM_MODIFIER_LETTRE_TYPE_ENTREPRISE_RETARD, lettre);
}
bool RetardModifierSMSType(uint32_t smsType) { return Ev_Retard::ModifierSMSType(CM_MODIFIER_SMSTYPE_RETARD, smsType); }
bool RetardModifierDateEcheance(double date) { return Ev_Retard::Changer(CM_MODIFIER_DATE_ECHEANCE_RETARD, &Retard::DateEcheance, date); }
bool RetardModifierSelection(bool v) { return Ev_Retard::Changer(CM_MODIFIER_SELECTION_RETARD, &Retard::Selection, Ev_Retard::Octet(v)); }
bool RetardModifierSelectionSMS(bool v) { return Ev_Retard::Changer(CM_MODIFIER_SELECTION_SMS_RETARD, &Retard::SelectionSMS, Ev_Retard::Octet(v)); }
bool RetardModifierDuree(int32_t minutes) { return Ev_Retard::Changer(CM_MODIFIER_DUREE_RETARD, &Retard::Duree, minutes); }

bool RetardModifierPublipostage(uint32_t lettre, bool selection, double echeance) {
    return Ev_Retard::ModifierPublipostage(CM_MODIFIER_RETARD_PUBLIPOSTAGE, lettre, selection, echeance);
}

void RetardsModifierReglementDuTableau(LongSet& a, bool v) {
    // The callback takes no record number: it applies the single-record function to the record
    // made current for it. The other set operations below follow the same pattern.
    Ev_Retard::ChangerEnsemble(CM_MODIFIER_REGLEMENT_RETARDS_DU_TABLEAU, a, [=] { return RetardModifierReglement(v); });
}
void RetardsModifierMotifDuTableau(LongSet& a, uint32_t motif) {
    Ev_Retard::ChangerReferenceEnsemble(CM_MODIFIER_MOTIF_RETARDS_DU_TABLEAU, Ev_Retard::Motifs(), a, motif, RetardModifierMotif);
}
void RetardsModifierLettreTypeDuTableau(LongSet& a, uint32_t lettre) {
    Ev_Retard::ChangerReferenceEnsemble(CM_MODIFIER_LETTRE_TYPE_RETARDS_DU_TABLEAU, Ev_Retard::Lettres(), a, lettre, RetardModifierLettreType);
}
void RetardsModifierLettreTypeEntrepriseDuTableau(LongSet& a, uint32_t lettre) {
    Ev_Retard::ChangerReferenceEnsemble(CM_MODIFIER_LETTRE_TYPE_ENTREPRISE_RETARDS_DU_TABLEAU, Ev_Retard::Lettres(), a, lettre,
                                 RetardModifierLettreTypeEntreprise);
}
void RetardsModifierDateEcheanceDuTableau(LongSet& a, double date) {
    Ev_Retard::ChangerEnsemble(CM_MODIFIER_DATE_ECHEANCE_RETARDS_DU_TABLEAU, a, [=] { return RetardModifierDateEcheance(date); });
}
void RetardsModifierSelectionDuTableau(LongSet& a, bool v) {
    Ev_Retard::ChangerEnsembleSansCompteur(CM_MODIFIER_SELECTION_RETARDS_DU_TABLEAU, a, [=] { return RetardModifierSelection(v); });
}
void RetardsModifierSMSTypeDuTableau(LongSet& a, uint32_t smsType) {
    Ev_Retard::ChangerReferenceEnsemble(CM_MODIFIER_SMSTYPE_RETARDS_DU_TABLEAU, Ev_Retard::SMSTypes(), a, smsType, RetardModifierSMSType);
}
void RetardsModifierSelectionSMSDuTableau(LongSet& a, bool v) {
    Ev_Retard::ChangerEnsembleSansCompteur(CM_MODIFIER_SELECTION_SMS_RETARDS_DU_TABLEAU, a, [=] { return RetardModifierSelectionSMS(v); });
}

// ---------------------------------------------------------------- deletion

bool RetardSupprimer() {
    // The follow-ups' removal is passed along so that they go together with the lateness they
    // belong to.
    return Ev_Retard::Supprimer(CM_SUPPRIMER_RETARD, SupprimerSuivisRetard);
}

bool RetardsSupprimerParNumero(uint32_t numero) { return Ev_Retard::SupprimerParNumero(numero, RetardSupprimer); }

void RetardsSupprimerDuTableau(LongSet& a) {
    SupprimerEnsembleUnite(Ev_Retard::Unite(), CM_SUPPRIMER_RETARDS_DU_TABLEAU, a, RetardsSupprimerParNumero);
}

void EleveSupprimerRetards() {
    // The pupil's record numbers are gathered in a list before the walk, so deleting the current
    // record does not upset it. The callback's False means continue; True would stop the walk.
    Ev_Retard::PourChaque(Ev_Retard::DeLEleve(Ev_Retard::EleveCourant()), [] {
        RetardSupprimer();
        return false;
    });
}

// ---------------------------------------------------------------- walks and finders

bool RetardsParcourir(RappelRetard rappel, void* donnees) {
    // The last argument is a filter tested with the record current; here it accepts every one.
    return Ev_Retard::Visiter(Ev_Retard::Tous(), rappel, donnees, [] { return true; });
}

bool EleveParcourirRetards(RappelRetard rappel, void* donnees) {
    return Ev_Retard::Visiter(Ev_Retard::DeLEleve(Ev_Retard::EleveCourant()), rappel, donnees, [] { return true; });
}

bool EleveParcourirRetardsDuJour(RappelRetard rappel, void* donnees, double date) {
    return Ev_Retard::VisiterEleveDuJour(rappel, donnees, date, &Retard::Place);
}

bool EleveParcourirRetardsEntrePlaces(uint32_t de, uint32_t a, RappelRetard rappel, void* donnees) {
    // Both places are included, and a range with de above a matches nothing. The whole list of the
    // pupil's lateness is filtered, not just a part of the index.
    return Ev_Retard::Visiter(Ev_Retard::DeLEleve(Ev_Retard::EleveCourant()), rappel, donnees, [=] { return C_Retard().Place >= de && C_Retard().Place <= a; });
}

bool ClasseParcourirRetards(RappelRetard rappel, void* donnees, double de, double a) {
    if (!T_Retard() || !Ev_Retard::TE()) return false;
    const uint32_t classe = UniteClasses().Table() ? StockageNumeroRecordCourant(UniteClasses().Table()) : 0;
    // EleveParcourirRetards works on the current pupil, so the loop moves that cursor, and this
    // restores it even when a callback stops the walk early.
    TPositionSauvee pe(Ev_Retard::TE());
    // The dates choose the pupils by their membership of the class; they do not filter the
    // lateness. A callback interested only in the period can test RetardEstDansPeriode.
    for (uint32_t eleve : ElevesDeClasseEntreDates(classe, de, a)) {
        if (!StockageAllerAuRecord(Ev_Retard::TE(), eleve)) continue;
        if (EleveParcourirRetards(rappel, donnees)) return true;
    }
    return false;
}

uint32_t EleveCompterRetards(double de, double a) {
    uint32_t n = 0;
    Ev_Retard::PourChaque(Ev_Retard::DeLEleve(Ev_Retard::EleveCourant()), [&] {
        n += JourDans(C_Retard().Place, de, a) ? 1 : 0;
        return false;
    });
    return n;
}

uint32_t CompterRetardsNonRegles(uint32_t classe, double de, double a) {
    std::vector<uint32_t> liste;
    // Class 0 means the whole table. For a real class, a pupil who belonged to it at some time in
    // the period brings all the unsettled lateness of the period, whereas NombreRetardsClasse
    // checks membership day by day.
    if (classe == 0) {
        liste = Ev_Retard::Tous();
    } else {
        for (uint32_t eleve : ElevesDeClasseEntreDates(classe, de, a)) {
            const auto v = Ev_Retard::DeLEleve(eleve);
            liste.insert(liste.end(), v.begin(), v.end());
        }
    }
    uint32_t n = 0;
    Ev_Retard::PourChaque(liste, [&] {
        // The && binds tighter than the ?:, so 1 is added only when the lateness is both unsettled
        // and within the days.
        n += !C_Retard().Regle && JourDans(C_Retard().Place, de, a) ? 1 : 0;
        return false;
    });
    return n;
}

bool RetardEstDansPeriode(double de, double a) { return T_Retard() && Numero_Retard() != 0 && JourDans(C_Retard().Place, de, a); }

bool EleveARetardAPlace(uint32_t place) {
    const uint32_t eleve = Ev_Retard::EleveCourant();
    if (!T_Retard() || eleve == 0) return false;
    const uint32_t avant = Numero_Retard();
    // The search key is written over the current record's buffer. On success the cursor stays on
    // the lateness found, which ElevesBasculerRetard then reads; on failure the former record is
    // read again, which also replaces the altered buffer.
    C_Retard().Eleve = eleve;
    C_Retard().Place = place;
    if (Ev_Retard::Unite().Chercher(kIndexElevePlaceRetard)) return true;
    if (avant != 0) StockageAllerAuRecord(T_Retard(), avant);
    return false;
}

bool EleveARetardEntrePlaces(uint32_t de, uint32_t a) {
    // The callback returns True at once, so the walk ends at the first lateness in the range.
    return EleveParcourirRetardsEntrePlaces(de, a, [](void*) { return true; }, nullptr);
}

uint32_t EleveDernierRetard() { return Ev_Retard::DernierDeLEleve(); }
uint32_t ElevePlaceDernierRetard() { return Ev_Retard::PlaceDuDernierDeLEleve(&Retard::Place); }

void RetardsBornesDates(double& premiere, double& derniere) {
    // Starting at 2^63 lets any real date become the minimum. An empty table leaves 2^63 and 0, a
    // first date later than the last, which callers can recognise. The dates keep their time of
    // day.
    premiere = 9223372036854775808.0;
    derniere = 0;
    Ev_Retard::PourChaque(Ev_Retard::Tous(), [&] {
        const double j = ConvertirPlaceEnDate(C_Retard().Place);
        premiere = std::min(premiere, j);
        derniere = std::max(derniere, j);
        return false;
    });
}

bool MotifRetardEstUtilise(uint32_t motif) {
    // None of the indexes defined here covers the reason, so this reads the records in turn until
    // one matches.
    return Ev_Retard::PourChaque(Ev_Retard::Tous(), [=] { return C_Retard().Motif == motif; });
}

namespace {
uint32_t CoursDuRetardCourantTvlRetard() {
    int32_t semaine = 0;
    bool ouvre = false;
    // The place counts from the grid's origin, while courses are found by place in the week and
    // week number. When the place is not in an open slot the result is 0, meaning no course.
    const int32_t place = ConvertirPlaceEnPlaceSemaine(C_Retard().Place, semaine, ouvre);
    return ouvre ? TrouverCoursEleveAPlace(C_Retard().Eleve, place, semaine) : 0;
}
} // namespace

uint32_t RetardDonnerProfesseurDuCours() {
    const uint32_t cours = CoursDuRetardCourantTvlRetard();
    return cours ? LirePremierProfesseurCours(cours) : 0;
}

uint32_t RetardDonnerMatiereDuCours() {
    const uint32_t cours = CoursDuRetardCourantTvlRetard();
    Cours r{};
    return cours && StockageLireRecord(UniteCours().Table(), cours, &r, sizeof r) ? r.Matiere : 0;
}

std::string RetardTexteDate() { return FormaterDateHeure("dd/mm", ConvertirPlaceEnDate(C_Retard().Place)); }

std::string RetardTexteHeure() {
    std::string t;
    // The remainder is the place within the day: with 20 places a day, place 47 gives 7. The grid
    // must have at least one place per day for this division.
    RecupererLibelleHeureDebut(int32_t(C_Retard().Place % uint32_t(PlacesParJourGrille())), t);
    return t;
}

std::string RetardDonnerDureeTexte() { return RetardTexteDuree(C_Retard().Duree); }

std::string RetardTexteDuree(int32_t minutes) {
    if (minutes == 0) return "-";
    return std::to_string(minutes) + " " + TraduireCle("TvlRetardMn");
}

// ---------------------------------------------------------------- entry on the grids

int EleveConflitAbsence(uint32_t place) {
    // Returns 1 when the pupil is absent at that place, 2 when an open absence began strictly
    // before it, and 0 otherwise. An absence starting at this very place does not give 2. The
    // first test wins when both hold.
    if (EleveCompterPlacesOuvreesAbsentEntre(place, place) != 0) return 1;
    TTableStockage* ta = UniteAbsences().Table();
    if (!ta) return 0;
    TPositionSauvee position(ta);
    return EleveAbsenceOuverte() && AbsenceCourante().PlaceDebut < place ? 2 : 0;
}

uint32_t ElevesSaisirRetard(const std::vector<uint32_t>& eleves, uint32_t place, uint32_t motif, uint32_t professeur,
                            int32_t duree) {
    if (!T_Retard() || !Ev_Retard::TE()) return 0;
    uint32_t crees = 0, absents = 0, ouvertes = 0;
    {
        // The inner block puts the pupils' cursor back before the message is shown.
        TPositionSauvee pe(Ev_Retard::TE());
        for (uint32_t eleve : eleves) {
            if (!StockageAllerAuRecord(Ev_Retard::TE(), eleve)) continue;
            switch (EleveConflitAbsence(place)) {
            case 1: ++absents; break;
            case 2: ++ouvertes; break;
            // A creation that is refused, for instance because the pupil already has a lateness at
            // the place, is simply not counted and has no message of its own.
            default: crees += RetardCreer(eleve, place, motif, professeur, "", duree) ? 1 : 0;
            }
        }
    }
    std::string texte;
    // Only one message is shown, and absences come before open absences. With five pupils, two
    // absent and one with an open absence, the text gives the 2 absent ones and at most 2 lateness
    // are created.
    if (eleves.size() == 1) {
        if (absents) texte = TraduireCle("TvlRetardEleveAbsent");
        else if (ouvertes) texte = TraduireCle("TvlRetardEleveAbsenceOuverte");
    } else if (absents == 1) {
        texte = TraduireCle("TvlRetardUnEleveAbsent");
    } else if (absents > 1) {
        texte = std::to_string(absents) + " " + TraduireCle("TvlRetardElevesAbsents");
    } else if (ouvertes == 1) {
        texte = TraduireCle("TvlRetardUnEleveAbsenceOuverte");
    } else if (ouvertes > 1) {
        texte = std::to_string(ouvertes) + " " + TraduireCle("TvlRetardElevesAbsencesOuvertes");
    }
    if (!texte.empty()) ControlesDonnees.AfficherMessage(texte, "");
    return crees;
}

void ElevesBasculerRetard(const std::vector<uint32_t>& eleves, uint32_t place, uint32_t motif, uint32_t professeur,
                          int32_t duree) {
    if (!T_Retard() || !Ev_Retard::TE()) return;
    // The existing lateness are listed first and deleted after the block, once both cursors are
    // restored. The same pass notes whether they share one reason.
    std::vector<uint32_t> presents;
    bool mixte = false;
    uint32_t commun = 0;
    {
        TPositionSauvee pe(Ev_Retard::TE());
        TPositionSauvee pr(T_Retard());
        for (uint32_t eleve : eleves) {
            if (!StockageAllerAuRecord(Ev_Retard::TE(), eleve) || !EleveARetardAPlace(place)) continue;
            if (presents.empty()) commun = C_Retard().Motif;
            else if (C_Retard().Motif != commun) mixte = true;
            presents.push_back(Numero_Retard());
        }
    }
    if (!presents.empty()) {
        TCrochetTable crochet;
        for (uint32_t n : presents) RetardsSupprimerParNumero(n);
        // Entering the reason they all had already means removal, so nothing is entered again. If
        // A has reason 3 and B nothing, entering 3 only clears A. Entering 5 clears A, then gives
        // 5 to both. If A has 3 and B has 4, the reasons are mixed, and entering 3 gives 3 to
        // both.
        if (!mixte && commun == motif) return;
    }
    ElevesSaisirRetard(eleves, place, motif, professeur, duree);
}

// ---------------------------------------------------------------- conversions

void RetardsSupprimerJoursNonOuvres() {
    if (!T_Retard()) return;
    TCommandeEnCours cmd(CM_CONVERTIRRET_JOURSOUVRES);
    TCrochetTable crochet;
    Ev_Retard::PourChaque(Ev_Retard::Tous(), [] {
        const double jour = JourDeRetard(C_Retard().Place);
        // A lateness goes when its day is a holiday or when its weekday is not a working one;
        // either is enough.
        if (EstJourFerie(jour) || !EstJourOuvre(CalculerIndiceJourDate(jour))) RetardSupprimer();
        return false;
    });
}

void RetardsConvertirGrilleHoraire(int32_t anciennesMinutesParPlace, int32_t anciennesPlacesParJour) {
    // The arguments describe the old grid and the new one is read from the current settings, so
    // this must run after the grid has changed.
    const int32_t minutes = GrilleHoraireBase.MinutesParPlace, placesParJour = GrilleCourante().PlacesParJour;
    // A damaged grid on either side would delete every lateness: nothing is converted.
    if (!T_Retard() || anciennesMinutesParPlace <= 0 || anciennesPlacesParJour <= 0 || minutes <= 0 || placesParJour <= 0) return;
    TCommandeEnCours cmd(CM_CONVERTIR_GRILLE_RETARDS);
    TCrochetTable crochet;
    // Each lateness moves in place, its follow-ups staying on it; one whose new place another one still
    // holds waits for that one to move.
    const std::vector<uint32_t> restes = DeplacerEnregistrements(T_Retard(), Ev_Retard::Tous(), [&] {
        uint32_t nouvelle = 0;
        if (!ConvertirPlaceEntreGrilles(C_Retard().Place, anciennesMinutesParPlace, anciennesPlacesParJour, minutes, placesParJour,
                                        nouvelle)) {
            // A place with no equivalent in the new grid cannot be kept. Returning True tells the
            // mover that this record is dealt with.
            RetardSupprimer();
            return true;
        }
        // An unchanged place counts as done without a write. For one pupil with lateness going
        // from 10 to 11 and from 11 to 12, the first is refused while the second still holds 11,
        // then succeeds once that one has moved.
        return nouvelle == C_Retard().Place || RetardModifierPlace(nouvelle);
    });
    // Still held once every other has moved: two lateness in one slot of the new grid, one stays.
    for (uint32_t n : restes)
        if (StockageAllerAuRecord(T_Retard(), n)) RetardSupprimer();
}

void RetardsConvertirEnAbsencesFormatGEP() {
    if (!T_Retard() || RetardsNombre() == 0) return;
    TCrochetTable crochet;
    CalculerDebutSemaineAnnee();
    const GrilleLibelles g = GrilleCourante();
    // The first label's hour is a fraction of a day. 8:00 times 24 may come out just under 8, and
    // the tiny addition stops the rounding down from giving 7. Without labels the hour is 0.
    const int32_t h = g.Debut && !g.Debut->empty() ? int32_t(std::floor(HeureLibelle((*g.Debut)[0]) * 24 + 1e-9)) : 0;
    // At least 1, as the next line divides by it. With no sequence length, 60 minutes and 4 places
    // per hour give 15 minutes per place.
    const int32_t pph = std::max(g.PlacesParHeure, 1);
    const double minutesParPlace = double((g.DureeSequence > 0 ? g.DureeSequence : 60) / pph);
    Ev_Retard::PourChaque(Ev_Retard::Tous(), [&] {
        // A copy, so the values stay the same whatever the creation of the absence does to the
        // current record.
        const Retard r = C_Retard();
        const double debut = std::floor(ConvertirPlaceEnDate(r.Place)) + AbsenceHeureDePlace(r.Place, h, false);
        // Dividing by 1440 turns minutes into a fraction of a day. The lateness is deleted only
        // when its absence was created, so a refused one remains.
        if (CreerAbsenceFormatGEP(kGenreGEPRetard, r.Eleve, r.Motif, debut, debut + minutesParPlace / 1440, 0, 1)) RetardSupprimer();
        return false;
    });
}

void RetardsDecalerOrigine(double ancienneOrigine) {
    const double origine = OrigineGrille();
    if (!T_Retard() || RetardsNombre() == 0 || ancienneOrigine == origine) return;
    // Without a school year or with a grid of no place, every lateness would go: nothing moves.
    const int32_t placesParJour = GrilleCourante().PlacesParJour;
    // Written as "not above 0" so that a date that is not a number is turned away as well.
    if (!(origine > 0) || !(ancienneOrigine > 0) || placesParJour <= 0) return;
    TCommandeEnCours cmd(CM_DECALER_ORIGINE_RETARDS);
    TCrochetTable crochet;
    // Moves the current lateness; False when its place is held by another one still to move.
    auto deplacer = [&] {
        uint32_t nouvelle = 0;
        if (!DecalerPlaceOrigine(C_Retard().Place, ancienneOrigine, origine, placesParJour, nouvelle)) {
            RetardSupprimer();
            return true;
        }
        return nouvelle == C_Retard().Place || RetardModifierPlace(nouvelle);
    };
    // what could not move is deleted
    for (uint32_t n : DeplacerEnregistrements(T_Retard(), Ev_Retard::Tous(), deplacer)) RetardsSupprimerParNumero(n);
}

bool DatesRetardCourant(double& debut, double& fin) {
    if (!T_Retard() || Numero_Retard() == 0) return false;
    // A lateness is a moment, not a span, so start and end are the same date.
    debut = fin = ConvertirPlaceEnDate(C_Retard().Place);
    return true;
}

// ---------------------------------------------------------------- module

namespace {

uint32_t CompterRetardsEleve(uint32_t eleve, double debut, double fin) {
    if (!Ev_Retard::TE()) return 0;
    // EleveCompterRetards counts for the current pupil, so the one asked for is made current for
    // the call and the caller's is restored.
    TPositionSauvee pe(Ev_Retard::TE());
    return StockageAllerAuRecord(Ev_Retard::TE(), eleve) ? EleveCompterRetards(debut, fin) : 0;
}

void SupprimerRetardsDe(uint32_t eleve) {
    if (!T_Retard() || !Ev_Retard::TE() || eleve == 0) return;
    TPositionSauvee pe(Ev_Retard::TE());
    if (StockageAllerAuRecord(Ev_Retard::TE(), eleve)) EleveSupprimerRetards();
}

// The lateness of the class's pupils within [de, a], each counted only on a day the pupil belonged
// to the class.
uint32_t NombreRetardsClasse(uint32_t classe, double de, double a) {
    uint32_t n = 0;
    for (uint32_t eleve : ElevesDeClasseEntreDates(classe, de, a)) {
        Ev_Retard::PourChaque(Ev_Retard::DeLEleve(eleve), [&] {
            if (!JourDans(C_Retard().Place, de, a)) return false;
            const double jour = JourDeRetard(C_Retard().Place);
            // Membership is asked for the lateness's own day. A pupil in class 3 until Tuesday and
            // in class 5 from Wednesday has a Thursday lateness counted for class 5 only.
            const auto classes = ClassesDeLEleveEntreDates(eleve, jour, jour);
            n += std::find(classes.begin(), classes.end(), classe) != classes.end() ? 1 : 0;
            return false;
        });
    }
    return n;
}

} // namespace

constexpr const char* kAbonneRetards = "Retards";

// The table is set up before the rest is connected: the class count used by other modules, the
// reaction to a pupil's deletion with its count, the in-use tests for SMS templates and reasons,
// and the detachment of deleted teachers, which is given RetardModifier to write the records.
void InitialiserRetards() {
    Ev_Retard::Initialiser(DescriptionRetards(), {".MOR", kIndexElevePlaceRetard, CleAvantEleveRetard});
    VieScolaireDonnees.NombreRetardsClasse = NombreRetardsClasse;
    Ev_Retard::SuivreEleve(kAbonneRetards, CascadeEleve::Retards, SupprimerRetardsDe, DonneeEleve::Retards, CompterRetardsEleve);
    SuivreReferences(".STY", kAbonneRetards, kSMSTypeRetards, {Ev_Retard::SMSTypeUtilise, nullptr});
    // Reason 0 stands for "no reason": some lateness has none.
    SuivreReferences(".MOR", kAbonneRetards, kMotifRetardRetards, {MotifRetardEstUtilise, nullptr});
    Ev_Retard::DetacherProfesseursSupprimes(kAbonneRetards, RetardModifier);
}

void FinaliserRetards() { Ev_Retard::Finaliser(); }

} // namespace tvl
