/*
 * Keeps the meals a pupil missed on a day as one record, with one bit for midday and one for
 * evening, and handles its storage, letters, SMS, payment and counts. Most functions take no
 * record argument: they work on the current pupil and the current absence, so a search or a move
 * of the cursor must come before a change. Creation and deletion carry the linked follow-ups with
 * them. The walks over a pupil first collect record numbers through the pupil and date index, then
 * visit them, which lets a callback delete what it is shown. Initialisation registers the table
 * and ties it to the deletion of pupils.
 */
#include "tables/viescolaire/TvlAbsenceRepas.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/viescolaire/FamilleEvenementsEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

namespace {

constexpr int kNumeroTableAbsenceRepas = 69;
// The same name must serve to subscribe and to unsubscribe, or the pupil deletion would keep
// calling this module after its end.
constexpr const char* kAbonneAbsencesRepas = "AbsencesRepas";
// Index 1 is the one used below to walk the whole table.
constexpr uint32_t kIndexEleveDateAbsenceRepas = 2, kIndexCleAbsenceRepas = 3;

using Ev_AbsenceRepas = FamilleEvenementsEleve<AbsenceRepas>;
constexpr auto T_AbsenceRepas = Ev_AbsenceRepas::T;
constexpr auto C_AbsenceRepas = Ev_AbsenceRepas::Courant;
constexpr auto NumeroAbsenceRepas = Ev_AbsenceRepas::Numero;

// Builds a key that sorts before all the real dates of the pupil, so a search from it lands ahead
// of his first absence.
void CleAvantEleveAbsenceRepas(AbsenceRepas& r, uint32_t eleve) {
    r.Eleve = eleve;
    r.Date = -1e300;
}

double PremiereAbsenceRepas() { return PremiereDateAnneeRelations(); }

// Reads the short layout, which stops after the meals byte. The file holds idents while memory
// holds record numbers, hence the translation of the pupil.
bool DecoderAncienAbsenceRepas(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<AbsenceRepas*>(m);
    r.Ident = LireU32(d);
    r.Eleve = NumeroDepuisIdentLu(Ev_AbsenceRepas::Eleves(), LireU32(d + 4));
    r.Date = LireDouble(d + 8);
    r.Repas = d[16];
    return true;
}
// The current layout starts with the same 17 bytes as the old one, so the old decoder reads them
// and this one adds the rest. Moving a field in that common part would break both layouts.
bool DecoderAbsenceRepas(const uint8_t* d, void* m, const DescriptionTable& desc) {
    DecoderAncienAbsenceRepas(d, m, desc);
    auto& r = *static_cast<AbsenceRepas*>(m);
    r.Regle = d[17];
    r.LettreType = NumeroDepuisIdentLu(Ev_AbsenceRepas::Lettres(), LireU32(d + 20));
    r.DateEcheance = LireDouble(d + 24);
    r.Selection = d[32];
    r.SMSType = NumeroDepuisIdentLu(Ev_AbsenceRepas::SMSTypes(), LireU32(d + 36));
    r.SelectionSMS = d[40];
    return true;
}
void CoderAbsenceRepas(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const AbsenceRepas*>(m);
    // Bytes 18, 19 and 33 to 35 belong to no field; clearing the whole block first gives them a
    // fixed value.
    std::memset(d, 0, kTailleAbsenceRepas);
    EcrireU32(r.Ident, d);
    // References go to disk as idents, the reverse of the translation made by the decoders,
    // because record numbers mean something only in the open base.
    EcrireU32(IdentPourDisque(Ev_AbsenceRepas::Eleves(), r.Eleve), d + 4);
    EcrireDouble(r.Date, d + 8);
    d[16] = r.Repas;
    d[17] = r.Regle;
    EcrireU32(IdentPourDisque(Ev_AbsenceRepas::Lettres(), r.LettreType), d + 20);
    EcrireDouble(r.DateEcheance, d + 24);
    d[32] = r.Selection;
    EcrireU32(IdentPourDisque(Ev_AbsenceRepas::SMSTypes(), r.SMSType), d + 36);
    d[40] = r.SelectionSMS;
}

void DefinirIndexAbsenceRepas(TTableStockage* t) {
    // The key parts point into the current record's own fields. A search therefore takes its key
    // from there, and its caller has to fill those fields beforehand.
    const auto& b = EnregistrementCourant<AbsenceRepas>(t);
    // Pupil first, then date: the records of one pupil lie side by side in date order, which the
    // pupil walks rely on to stop at the first record of another pupil.
    StockageDefinirIndex(t, kIndexEleveDateAbsenceRepas, 2, true);
    StockageDefinirPartieCle(t, kIndexEleveDateAbsenceRepas, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveDateAbsenceRepas, 2, &b.Date, 8, ComparerReels);
}

// Overwrites the pupil and date of the current record to form the key, then moves the cursor.
// Callers that need the previous position must save it before the call.
bool ChercherEleveDate(uint32_t eleve, double date) {
    C_AbsenceRepas().Eleve = eleve;
    C_AbsenceRepas().Date = date;
    return Ev_AbsenceRepas::Unite().Chercher(kIndexEleveDateAbsenceRepas);
}

// A merge pairs a record with the base's of the same ident, else of the same pupil and day, else
// creates it; only its pupil, day and meals come over.
void InsererLuAbsenceRepas(void* memoire, uint32_t identLu) {
    // Copied at the start because the searches and the creation below write into the current
    // record.
    const AbsenceRepas image = *static_cast<AbsenceRepas*>(memoire);
    // In a plain load the record goes in whole, with its payment, letter and SMS fields, and no
    // follow-up is created here.
    if (!ModeTransfert) {
        std::memcpy(&C_AbsenceRepas(), &image, sizeof image);
        StockageAjouterRecord(T_AbsenceRepas());
        VerifierChargementBase(".ABR");
        return;
    }
    auto apparier = [&](uint32_t identBase) {
        if (FichierBaseDonnees.AjouterCorrespondanceIdent) FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableAbsenceRepas, identLu, identBase);
    };
    // The ident is tried first, the pupil and day only if that fails. A record found either way
    // keeps its own values; just the pair of idents is noted.
    if (Ev_AbsenceRepas::Unite().TrouverParIdent(identLu) || ChercherEleveDate(image.Eleve, image.Date)) {
        apparier(C_AbsenceRepas().Ident);
    } else if (CreerAbsenceRepas(image.Eleve, image.Repas, image.Date)) {
        // Works because the creation ends with the cursor back on the new absence, after its
        // follow-up has been made.
        apparier(C_AbsenceRepas().Ident);
    }
}

// The records of a pupil in date order from a date; the cursor kept.
std::vector<uint32_t> DeLEleveAbsenceRepas(uint32_t eleve, double depuis) {
    // Returns numbers and not a live walk, so that callers may change or delete records while they
    // go through the list. Pupil 0 gives an empty list.
    std::vector<uint32_t> v;
    if (!T_AbsenceRepas() || eleve == 0) return v;
    // Must precede the search, which overwrites the key fields of the current record.
    TPositionSauvee position(T_AbsenceRepas());
    ChercherEleveDate(eleve, depuis);
    // The result of the search is not tested, since no absence need exist on the exact date; the
    // walk starts from where the search left the cursor, as told by the status.
    for (bool ok = StockageStatut > 0; ok && C_AbsenceRepas().Eleve == eleve; ok = StockageAllerAuSuivant(T_AbsenceRepas(), kIndexEleveDateAbsenceRepas))
        if (C_AbsenceRepas().Date >= depuis) v.push_back(NumeroAbsenceRepas());
    return v;
}

// Calls the callback on each record of the list still there, the cursor kept.
template <class Filtre>
int VisiterAbsenceRepas(const std::vector<uint32_t>& liste, RappelAbsencesRepas rappel, void* donnees, Filtre garder) {
    // The position comes back on every exit, including when a callback stops the visit.
    TPositionSauvee position(T_AbsenceRepas());
    for (uint32_t n : liste) {
        // An earlier callback may have deleted this number, so the move is checked. The filter
        // reads the current record and must therefore run after the move.
        if (!StockageAllerAuRecord(T_AbsenceRepas(), n) || !garder()) continue;
        // A non-zero result ends the visit and is handed to the caller; 0 means that the list was
        // gone through.
        if (const int r = rappel(donnees)) return r;
    }
    return 0;
}

// Number of meals in the bits: 1 or 2 gives 1, 3 gives 2. Other bits do not count.
uint32_t Repas(uint8_t bits) { return (bits & 1 ? 1u : 0u) + (bits & 2 ? 1u : 0u); }

} // namespace

DescriptionTable DescriptionAbsencesRepas() {
    DescriptionTable d;
    DecrireEnregistrement<AbsenceRepas>(d);
    d.Tag = ".ABR";
    d.NumeroTable = kNumeroTableAbsenceRepas;
    d.EmplacementCompteur = 71;
    d.OctetCommande = 0x48;
    d.TailleDisque = kTailleAbsenceRepas;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleAbsenceRepasAncienne, DecoderAncienAbsenceRepas},
                      {{9, 0, 0, 0}, kTailleAbsenceRepas, DecoderAbsenceRepas}};
    d.Coder = CoderAbsenceRepas;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexAbsenceRepas;
    d.IndexCleFichier = kIndexCleAbsenceRepas;
    d.InsererLu = InsererLuAbsenceRepas;
    return d;
}

TVL_DEFINIR_UNITE(AbsenceRepas, AbsencesRepas, AbsenceRepasCourante, Ev_AbsenceRepas::Unite())
uint32_t AbsencesRepasTailleDisque(uint32_t nombre) { return nombre * kTailleAbsenceRepas; }

// ---------------------------------------------------------------- creation and deletion

bool CreerAbsenceRepas(uint32_t eleve, uint8_t repas, double date) {
    // The pupil is given by record number. Returns false without a table or when the creation is
    // refused, for which the check on the pupil's existence is passed along.
    if (!T_AbsenceRepas()) return false;
    AbsenceRepas r;
    AbsencesRepasInitialiserEnregistrement(r);
    r.Eleve = eleve;
    r.Date = date;
    r.Repas = repas;
    // Holds the absence and its follow-up in one bracket.
    TCrochetTable crochet;
    if (!Ev_AbsenceRepas::Unite().Creer(&r, CM_CREER_ABSENCEREPAS, [eleve] { return EnregistrementExiste(UniteEleves(), eleve); })) return false;
    // Creating the follow-up may move the cursor, so the number is noted here and the cursor
    // returns to it: callers read the new record straight afterwards.
    const uint32_t n = NumeroAbsenceRepas();
    CreerSuiviAbsenceRepas();
    StockageAllerAuRecord(T_AbsenceRepas(), n);
    return true;
}

// Meal 0 is midday (bit 1) and meal 1 is evening (bit 2); other values do nothing. With midday
// already recorded, marking the evening gives 1 | 2 = 3 in the same record instead of a second one
// for the day.
void MarquerRepasManque(int repas, double date) {
    if (!T_AbsenceRepas() || Ev_AbsenceRepas::EleveCourant() == 0 || repas < 0 || repas > 1) return;
    const uint8_t bit = static_cast<uint8_t>(1u << repas);
    // A successful search leaves the cursor on the absence, which the change then acts on.
    if (ChercherAbsenceRepasEleve(date))
        ModifierGenreRepasAbsenceRepas(static_cast<uint8_t>(C_AbsenceRepas().Repas | bit));
    else
        CreerAbsenceRepas(Ev_AbsenceRepas::EleveCourant(), bit, date);
}

// The reverse of the marking. From 3, clearing the evening leaves 1 and the record stays; clearing
// midday then leaves 0 and the record is deleted along with its follow-ups.
void EffacerRepasManque(int repas, double date) {
    if (!T_AbsenceRepas() || Ev_AbsenceRepas::EleveCourant() == 0 || repas < 0 || repas > 1 || !ChercherAbsenceRepasEleve(date)) return;
    const uint8_t reste = static_cast<uint8_t>(C_AbsenceRepas().Repas & ~(1u << repas));
    if (reste)
        ModifierGenreRepasAbsenceRepas(reste);
    else
        SupprimerAbsenceRepas();
}

void SupprimerAbsenceRepas() {
    if (!T_AbsenceRepas() || NumeroAbsenceRepas() == 0) return;
    // The follow-ups are removed from within the deletion of the absence, so both happen under the
    // same command.
    Ev_AbsenceRepas::Unite().Supprimer(CM_SUPPRIMER_ABSENCEREPAS, [] {
        SupprimerSuivisAbsenceRepas();
    });
}

// Moves the cursor to the record before deleting it. False for number 0 or a record no longer
// there.
bool SupprimerAbsenceRepasNumero(uint32_t numero) {
    if (!T_AbsenceRepas() || numero == 0 || !StockageAllerAuRecord(T_AbsenceRepas(), numero)) return false;
    SupprimerAbsenceRepas();
    return true;
}

// Numbers that no longer exist are passed over, since the result of each deletion is ignored. The
// set is read from 1 to its count.
void SupprimerAbsencesRepasListe(const LongSet& absences) {
    if (!T_AbsenceRepas()) return;
    TCrochetTable crochet;
    for (uint32_t i = 1; i <= absences.Nombre; ++i) SupprimerAbsenceRepasNumero(absences[i]);
}

void SupprimerAbsencesRepasEleve() {
    // Deleting during the visit is allowed because the numbers were collected beforehand; the
    // callback returns 0 so that the visit goes on.
    ParcourirAbsencesRepasEleve(
        [](void*) {
            SupprimerAbsenceRepas();
            return 0;
        },
        nullptr);
}

// ---------------------------------------------------------------- fields

bool ModifierGenreRepasAbsenceRepas(uint8_t repas) { return Ev_AbsenceRepas::Changer(CM_MODIFIER_GENREREPAS_ABSENCEREPAS, &AbsenceRepas::Repas, repas); }
bool ModifierReglementAbsenceRepas(bool regle) {
    return Ev_AbsenceRepas::Changer(CM_MODIFIER_REGLEMENT_ABSENCEREPAS, &AbsenceRepas::Regle, uint8_t(regle ? 1 : 0));
}
// A date of 0 stands for no due date: the due-date criterion then rejects the absence.
bool ModifierDateEcheanceAbsenceRepas(double date) {
    return Ev_AbsenceRepas::Changer(CM_MODIFIER_DATE_ECHEANCE_ABSENCEREPAS, &AbsenceRepas::DateEcheance, date);
}
bool ModifierSelectionAbsenceRepas(bool selection) {
    return Ev_AbsenceRepas::Changer(CM_MODIFIER_SELECTION_ABSENCEREPAS, &AbsenceRepas::Selection, uint8_t(selection ? 1 : 0));
}
bool ModifierSelectionSMSAbsenceRepas(bool selection) {
    return Ev_AbsenceRepas::Changer(CM_MODIFIER_SELECTION_SMS_ABSENCEREPAS, &AbsenceRepas::SelectionSMS, uint8_t(selection ? 1 : 0));
}
bool ModifierLettreTypeAbsenceRepas(uint32_t lettre) { return Ev_AbsenceRepas::ModifierLettreType(CM_MODIFIER_LETTRE_TYPE_ABSENCEREPAS, lettre); }
bool ModifierSMSTypeAbsenceRepas(uint32_t smsType) { return Ev_AbsenceRepas::ModifierSMSType(CM_MODIFIER_SMSTYPE_ABSENCEREPAS, smsType); }
bool ModifierAbsenceRepasPublipostage(uint32_t lettre, bool selection, double echeance) {
    return Ev_AbsenceRepas::ModifierPublipostage(CM_MODIFIER_ABSENCEREPAS_PUBLIPOSTAGE, lettre, selection, echeance);
}

void ModifierReglementAbsencesRepasDuTableau(LongSet& absences, bool regle) {
    // The action takes no record: it changes the current absence, like the single setters it
    // calls. The other changes by set follow the same pattern.
    Ev_AbsenceRepas::ChangerEnsemble(CM_MODIFIER_REGLEMENT_ABSENCEREPAS_DU_TABLEAU, absences, [=] { return ModifierReglementAbsenceRepas(regle); });
}
void ModifierLettreTypeAbsencesRepasDuTableau(LongSet& absences, uint32_t lettre) {
    Ev_AbsenceRepas::ChangerReferenceEnsemble(CM_MODIFIER_LETTRE_TYPE_ABSENCEREPAS_DU_TABLEAU, Ev_AbsenceRepas::Lettres(), absences, lettre,
                                 ModifierLettreTypeAbsenceRepas);
}
void ModifierDateEcheanceAbsencesRepasDuTableau(LongSet& absences, double date) {
    Ev_AbsenceRepas::ChangerEnsemble(CM_MODIFIER_DATE_ECHEANCE_ABSENCEREPAS_DU_TABLEAU, absences, [=] { return ModifierDateEcheanceAbsenceRepas(date); });
}
void ModifierSelectionAbsencesRepasDuTableau(LongSet& absences, bool selection) {
    Ev_AbsenceRepas::ChangerEnsemble(CM_MODIFIER_SELECTION_ABSENCEREPAS_DU_TABLEAU, absences, [=] { return ModifierSelectionAbsenceRepas(selection); });
}
void ModifierSelectionSMSAbsencesRepasDuTableau(LongSet& absences, bool selection) {
    Ev_AbsenceRepas::ChangerEnsemble(CM_MODIFIER_SELECTION_SMS_ABSENCEREPAS_DU_TABLEAU, absences,
                    [=] { return ModifierSelectionSMSAbsenceRepas(selection); });
}

void ModifierSMSTypeAbsencesRepasDuTableau(LongSet& absences, uint32_t smsType) {
    Ev_AbsenceRepas::ChangerEnsemble(CM_MODIFIER_SMSTYPE_ABSENCEREPAS, absences,
                    [=] { return ModifierSMSTypeAbsenceRepas(smsType); });
}

// ---------------------------------------------------------------- queries and walks

bool ChercherAbsenceRepasEleve(double date) { return T_AbsenceRepas() && ChercherEleveDate(Ev_AbsenceRepas::EleveCourant(), date); }

int AbsencesRepasParcourir(RappelAbsencesRepas rappel, void* donnees) {
    int r = 0;
    // The callback's result is kept outside the walk because the walk itself just needs to know
    // whether to stop.
    if (T_AbsenceRepas()) ParcourirIndex(Ev_AbsenceRepas::Unite(), 1, [&] { return (r = rappel(donnees)) != 0; });
    return r;
}

int ParcourirAbsencesRepasEleve(RappelAbsencesRepas rappel, void* donnees) {
    // Starts at the first date of the year, so earlier absences are not visited. Without a current
    // pupil the list is empty and the result is 0.
    return VisiterAbsenceRepas(DeLEleveAbsenceRepas(Ev_AbsenceRepas::EleveCourant(), PremiereAbsenceRepas()), rappel, donnees, [] { return true; });
}

int ParcourirAbsencesRepasElevePlaces(RappelAbsencesRepas rappel, void* donnees, int32_t premiere, int32_t derniere) {
    return VisiterAbsenceRepas(DeLEleveAbsenceRepas(Ev_AbsenceRepas::EleveCourant(), PremiereAbsenceRepas()), rappel, donnees, [=] {
        // a meal before the grid's origin has no place: outside every range
        uint32_t place = 0;
        if (!EssayerConvertirDateEnPlace(C_AbsenceRepas().Date, place)) return false;
        // The place is unsigned and the bounds are signed. Compared directly, a first place of -1
        // would turn into 4294967295 and exclude everything; in 64 bits it stays below every
        // place. Both bounds are included.
        return int64_t(place) >= premiere && int64_t(place) <= derniere;
    });
}

// Accepts dates from the year's first day p up to, but not including, p + 364. With p = 45000,
// 45363 is looked up and 45364 returns 0 at once. The match is exact, so a date with an hour part
// does not find a record stored without one.
int ParcourirAbsencesRepasEleveDate(RappelAbsencesRepas rappel, void* donnees, double date) {
    const double p = PremiereAbsenceRepas();
    if (date < p || date >= p + 364) return 0;
    return VisiterAbsenceRepas(DeLEleveAbsenceRepas(Ev_AbsenceRepas::EleveCourant(), date), rappel, donnees, [=] { return C_AbsenceRepas().Date == date; });
}

int ParcourirAbsencesRepasEleveFiltre(const CriteresPublipostage& criteres, RappelAbsencesRepas rappel, void* donnees) {
    // Starts before any date, unlike the other pupil walks: the criteria alone bound the period.
    return VisiterAbsenceRepas(DeLEleveAbsenceRepas(Ev_AbsenceRepas::EleveCourant(), -1e300), rappel, donnees, [&] { return AbsenceRepasSatisfaitCriteres(criteres); });
}

// Works on the current class. The two dates choose which pupils belong to it; they do not filter
// the absences, which are those of the pupil walk.
int ParcourirAbsencesRepasClasse(RappelAbsencesRepas rappel, void* donnees, double debut, double fin) {
    if (!T_AbsenceRepas() || !Ev_AbsenceRepas::TE()) return 0;
    const uint32_t classe = UniteClasses().Table() ? StockageNumeroRecordCourant(UniteClasses().Table()) : 0;
    // The pupil walk reads the current pupil, so the loop has to move that cursor; it is put back
    // at the end.
    TPositionSauvee pe(Ev_AbsenceRepas::TE());
    for (uint32_t eleve : ElevesDeClasseEntreDates(classe, debut, fin)) {
        if (!StockageAllerAuRecord(Ev_AbsenceRepas::TE(), eleve)) continue;
        if (const int r = ParcourirAbsencesRepasEleve(rappel, donnees)) return r;
    }
    return 0;
}

namespace {
// Adds up the meals of the records of the pupil from the year's first date kept by `garder`.
template <class Garder>
uint32_t CompterRepas(uint32_t eleve, Garder garder) {
    // Counts meals, not records: two absences holding 3 and 1 add up to 3.
    uint32_t n = 0;
    TPositionSauvee position(T_AbsenceRepas());
    for (uint32_t a : DeLEleveAbsenceRepas(eleve, PremiereAbsenceRepas()))
        if (StockageAllerAuRecord(T_AbsenceRepas(), a) && garder()) n += Repas(C_AbsenceRepas().Repas);
    return n;
}
} // namespace

uint32_t CompterRepasManquesEleve(double debut, double fin) {
    if (!T_AbsenceRepas()) return 0;
    return CompterRepas(Ev_AbsenceRepas::EleveCourant(), [=] { return AbsenceRepasDansPeriode(debut, fin); });
}

uint32_t CompterRepasNonReglesClasse(uint32_t classe, double debut, double fin) {
    if (!T_AbsenceRepas()) return 0;
    // Reads the current absence, so it can serve both the whole-table walk and the count by pupil.
    auto garder = [=] { return AbsenceRepasDansPeriode(debut, fin) && !C_AbsenceRepas().Regle; };
    uint32_t n = 0;
    // Class 0 means the whole table, with no regard to class membership. Otherwise the pupils are
    // those of the class between the two dates.
    if (classe == 0) {
        ParcourirIndex(Ev_AbsenceRepas::Unite(), 1, [&] {
            if (garder()) n += Repas(C_AbsenceRepas().Repas);
            return false;
        });
        return n;
    }
    for (uint32_t eleve : ElevesDeClasseEntreDates(classe, debut, fin)) n += CompterRepas(eleve, garder);
    return n;
}

void FormaterAbsenceRepas(std::string& texte) {
    texte = FormaterDateHeure("ddd", C_AbsenceRepas().Date) + " " + FormaterDateHeure("dd/mm", C_AbsenceRepas().Date);
    // The bits are tested separately: a record holding 3 shows both words, midday first.
    if (C_AbsenceRepas().Repas & 1) texte += " " + TraduireCle("TvlAbsenceRepasMidi");
    if (C_AbsenceRepas().Repas & 2) texte += " " + TraduireCle("TvlAbsenceRepasSoir") + " ";
}

// A meal has a single day, so both ends are equal. On false the two outputs are left as they were.
bool DatesAbsenceRepasCourante(double& debut, double& fin) {
    if (!T_AbsenceRepas() || NumeroAbsenceRepas() == 0) return false;
    debut = fin = C_AbsenceRepas().Date;
    return true;
}

// Both ends are included, and the test applies to the current absence.
bool AbsenceRepasDansPeriode(double debut, double fin) { return debut <= C_AbsenceRepas().Date && C_AbsenceRepas().Date <= fin; }

bool AbsenceRepasSatisfaitCriteres(const CriteresPublipostage& c) {
    if (C_AbsenceRepas().Date < c.DateDebut || C_AbsenceRepas().Date > c.DateFin) return false;
    // Bit 1 of the criterion lets paid absences through and bit 2 unpaid ones: 3 accepts both, 0
    // accepts none.
    if (C_AbsenceRepas().Regle ? !(c.Reglement & 1) : !(c.Reglement & 2)) return false;
    if (c.EcheanceSeulement) {
        // The hour is dropped so that whole days are compared: at 45010.7 the day is 45010, so a
        // due date of 45010 passes and 45011 does not. The replaceable clock is used when one is
        // set.
        const double aujourdhui = std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant());
        if (C_AbsenceRepas().DateEcheance == 0 || aujourdhui < C_AbsenceRepas().DateEcheance) return false;
    }
    return true;
}

void DatesExtremesAbsencesRepas(double& premiere, double& derniere) {
    // Start values that any ordinary date replaces. With an empty or absent table they stay as
    // they are, and the first date being greater than the last tells the caller that there is
    // none.
    premiere = 9223372036854775808.0;
    derniere = 0;
    if (!T_AbsenceRepas()) return;
    ParcourirIndex(Ev_AbsenceRepas::Unite(), 1, [&] {
        premiere = std::min(premiere, C_AbsenceRepas().Date);
        derniere = std::max(derniere, C_AbsenceRepas().Date);
        return false;
    });
}

// ---------------------------------------------------------------- after a load

void AbsencesRepasCompleterSuivis() {
    if (!T_AbsenceRepas() || !EstVersionFichierAnterieure(9, 0, 0, 0)) return;
    ParcourirIndex(Ev_AbsenceRepas::Unite(), 1, [] {
        CreerSuiviAbsenceRepas();
        return false;
    });
}

void AbsencesRepasCompleterSuivisApresChargement(bool fusion) {
    // In a merge, new absences go through the ordinary creation, which already makes their
    // follow-up.
    if (!fusion) AbsencesRepasCompleterSuivis();
}

void InitialiserAbsencesRepas() {
    Ev_AbsenceRepas::Initialiser(DescriptionAbsencesRepas(), {nullptr, kIndexEleveDateAbsenceRepas, CleAvantEleveAbsenceRepas});
    // The pupil's deletion takes his meal absences at their step; the deletion question does not count them.
    AbonnerSuppressionEleve(kAbonneAbsencesRepas, CascadeEleve::Repas, [](uint32_t) {
        // The number received is ignored: the deletion acts on the current pupil, so the pupil
        // being deleted must still be the current one at this step.
        if (T_AbsenceRepas()) SupprimerAbsencesRepasEleve();
    });
}

void FinaliserAbsencesRepas() {
    // Unsubscribed before the table is released, so that no pupil deletion reaches it afterwards.
    EvenementsEnregistrements.Desabonner(kAbonneAbsencesRepas);
    Ev_AbsenceRepas::Finaliser();
}

} // namespace tvl
