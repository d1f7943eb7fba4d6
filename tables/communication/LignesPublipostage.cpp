/*
 * Keeps the mail merge's in-memory table, with a row for each absence, lateness or missed meal
 * retained and, in one mode, a heading row per pupil. PublipostageRemplirPour empties the table
 * and walks the pupils; for each one, callbacks copy the events that pass the criteria into rows,
 * with their follow-ups summed up. PublipostageTrier then writes sort keys into the rows, and the
 * display positions used elsewhere come from those keys. Letter and SMS launches walk the ticked
 * rows through ParcourirLignesPub, which places the pupil or event table before calling back. The
 * mode, kinds and template choices are globals shared by all of this, so they must be set before
 * the fill and kept until the walks are over.
 */
#include "tables/communication/LignesPublipostage.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "foundation/Times.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

// Mode 2 takes every pupil under the criteria, mode 3 the pupils attached to a company, mode 4 the
// pupils listed in ElevesPublipostage; any other value takes the events of DateDuJourPublipostage
// without criteria.
uint8_t ModePublipostage = 1;
// A mask of the kinds to load, tested bit by bit during the fill.
uint8_t GenresPublipostage = kFiltrePublipostageAbsences;
bool CriteresEleveActifs = false;
// With this set, every ticked row goes out with the default letter, whatever letter the row
// carries.
bool LettreTypeUnique = false;
// The letter given to rows that have none; 0 leaves those rows out of the default's walk.
uint32_t LettreTypeParDefaut = 0;
bool EnvoiATousAutreType = false;
// The template used for rows without one, or for all rows under EnvoiATousAutreType; 0 while none
// is chosen.
uint32_t SMSTypeChoisi = 0;
bool AppelDepuisPublipostage = false;
double DateDuJourPublipostage = 0;
std::vector<uint32_t> ElevesPublipostage;

namespace {
namespace lignespublipostage {

// The name orders whose positions the rows keep.
constexpr uint32_t kIndexNomLignesPub = 2;
// These numbers must match DefinirIndexLignesPub. Index 2 is the display order, and the positions
// passed to and from callers are positions in it.
constexpr uint32_t kIndexCleLignesPub = 2, kIndexCourriersLignesPub = 4, kIndexEleveCourriersLignesPub = 5,
                   kIndexEleveLignesPub = 6, kIndexEcheanceLignesPub = 7, kIndexSMSLignesPub = 9,
                   kIndexEleveSMSLignesPub = 10;

TTableStockage* tableLignesPub = nullptr;
uint32_t positionSauveeLignesPub = 0;
// The request of the fill under way.
const DemandeLignesPublipostage* demandeLignesPub = nullptr;

// A reference to the table's single buffer: moving the cursor replaces what it shows, so values
// needed after a move have to be copied first.
TLignePublipostage& LignePub() {
    return EnregistrementCourant<TLignePublipostage>(tableLignesPub);
}

bool CategorieEntrepriseLignesPub(uint8_t c) {
    return c == 14 || c == 15 || c == 16;
}

uint8_t CategorieLettreLignesPub(uint32_t lettre) {
    const auto l = LireEnregistrement<LettreType>(UniteLettresTypes(), lettre);
    // A letter that is missing or cannot be read has category 0, and therefore counts as an
    // ordinary letter and not as a company one.
    return l ? l->Categorie : 0;
}

bool VarianteEntrepriseLignesPub() {
    // Both conditions are needed: mode 3 without the call from the mail merge does not give
    // company rows.
    return ModePublipostage == 3 && AppelDepuisPublipostage;
}

double AujourdhuiLignesPub() {
    // Whole days are compared with the deadlines, so the time of day is dropped. The hook of the
    // period selection takes precedence when it is set.
    return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant());
}

// A place as a day plus the share of the day's places before it, so that rows sort by time.
double DateDePlaceLignesPub(uint32_t place) {
    // With 20 places a day, place 45 is the sixth of its day: 45 % 20 = 5, and 5 / 20 adds 0.25 to
    // the date. The grid must have at least one place, since n is a divisor.
    const uint32_t n = uint32_t(PlacesParJourGrille());
    return ConvertirPlaceEnDate(place) + double(place % n) / double(n);
}

// What a pupil's rows share, read once.
struct ElevePublipostage {
    uint32_t Numero = 0;
    // A position in the pupils' name order, not a record number; the class, the company and the
    // supervisor are held the same way. Rows can thus be sorted by name by comparing integers. The
    // positions hold as long as the name indexes do not change, and NumeroALaPosition turns them
    // back into record numbers.
    uint32_t Position = 0;
    uint32_t Classe = 0;
    uint32_t Entreprise = 0, MaitreDeStage = 0;
    bool SMSAutorise = false;
    std::string Prenom;
    bool EnTetes = false; // mode 4 with several pupils
};

// Reads the pupil the table stands on, so the caller must have placed it.
ElevePublipostage LireEleveCourantLignesPub(bool enTetes) {
    ElevePublipostage p;
    TTableStockage* t = UniteEleves().Table();
    p.Numero = StockageNumeroRecordCourant(t);
    p.Position = StockagePositionDuRecord(t, p.Numero, kIndexNomLignesPub);
    const CalendrierBase c = LireCalendrier();
    // The class is looked for over the whole school year, so a pupil's rows share it whatever the
    // date of the event.
    p.Classe =
        PositionDansIndex(UniteClasses(), LireClasseEleveEntreDates(p.Numero, c.PremierJour, c.DernierJour),
                          kIndexNomLignesPub);
    const Eleve& e = EleveCourant();
    p.Entreprise = PositionDansIndex(UniteEntreprises(), e.Entreprise, kIndexNomLignesPub);
    p.MaitreDeStage = PositionDansIndex(UniteMaitresDeStage(), e.MaitreStage, kIndexNomLignesPub);
    {
        // The guard closes before the first name is read: should the test of the guardians move
        // the pupils table, the cursor is back on this pupil by then.
        TPositionSauvee garde(t);
        p.SMSAutorise = !EleveSansSMSAutorise();
    }
    LirePrenomNormaliseEleveCourant(p.Prenom);
    p.EnTetes = enTetes;
    return p;
}

// A row refused by index 1 (same pupil, event and kind) is simply not there.
void InsererLignePub() {
    StockageAjouterRecord(tableLignesPub);
}

void InsererEnTeteSiAbsentPub(const ElevePublipostage& p, uint8_t genre) {
    // Headings exist in mode 4 with several pupils; elsewhere the call does nothing.
    if (!p.EnTetes)
        return;
    {
        TPositionSauvee garde(tableLignesPub);
        LignePub() = TLignePublipostage{};
        LignePub().Eleve = p.Position;
        // The key is set in the buffer and then searched. The search may stop on a later pupil, or
        // past the last row when no key is as great, hence the range test and the comparison of
        // the pupil.
        const uint32_t trouvee = StockageChercherCle(tableLignesPub, kIndexEleveLignesPub);
        if (trouvee >= 1 && trouvee <= StockageNombreRecords(tableLignesPub) &&
            LignePub().Eleve == p.Position)
            return;
    }
    // The buffer is filled again from nothing, as the search and the end of the guard have both
    // changed it.
    LignePub() = TLignePublipostage{};
    LignePub().Eleve = LignePub().Cle1 = p.Position;
    // The heading takes the kind of the pupil's first event and keeps Evenement at 0; this 0 is
    // what the counts and the walks of ticked rows use to leave headings out.
    LignePub().Genre = genre;
    InsererLignePub();
}

void CommencerLignePub(const ElevePublipostage& p, uint8_t genre, uint32_t evenement) {
    // Clearing the row first means that a field a kind does not set stays at 0 instead of keeping
    // the previous row's value. Cle1 takes the pupil's position, which gives the name order until
    // a sort is asked for.
    LignePub() = TLignePublipostage{};
    LignePub().Eleve = LignePub().Cle1 = p.Position;
    LignePub().Classe = p.Classe;
    LignePub().Prenom.Affecter(p.Prenom);
    LignePub().Genre = genre;
    LignePub().Evenement = evenement;
}

// The follow-ups of one event read as the family of the row's variant asks.
struct SuivisEvenementPub {
    uint32_t Nombre = 0;
    // Premier and Second point into Tous, which must therefore not grow once they are set. Moving
    // the structure keeps them right; in a copy they would still point into the source's vector.
    const Suivi* Premier = nullptr; // first latest-follow-up search
    const Suivi* Second = nullptr;  // second search
    std::vector<Suivi> Tous;
};

bool PlusRecentSuiviPub(const Suivi* trouve, const Suivi& s) {
    // The comparison is strict: of two follow-ups sent at the same date, the first one read is
    // kept.
    return !trouve || s.DateEnvoi > trouve->DateEnvoi;
}
bool AvecModeleSuiviPub(const Suivi& s) {
    return s.LettreType != 0 || s.SMSType != 0;
}
bool AvecActionSuiviPub(const Suivi& s) {
    return s.ActionEnvoi != 0;
}
bool AvecReponseSuiviPub(const Suivi& s) {
    // Either an action on reception or a date of reception is enough to count as an answer.
    return s.ActionReception != 0 || s.DateReception > 0;
}

// Reads an event's follow-ups once and draws from them the count and the two latest ones.
// `entreprise` selects the company letters, and `touteFamille` lifts the choice by letter category
// altogether.
SuivisEvenementPub LireSuivisLignesPub(uint8_t genre, uint32_t evenement, bool entreprise,
                                       bool touteFamille) {
    const uint8_t genreSuivi = genre == kGenrePublipostageAbsence  ? kSuiviAbsence
                               : genre == kGenrePublipostageRetard ? kSuiviRetard
                                                                   : kSuiviAbsenceRepas;
    SuivisEvenementPub r;
    // All of them are loaded before the loop that takes pointers into the vector.
    for (uint32_t n : SuivisDuFait(genreSuivi, evenement))
        if (const auto s = LireEnregistrement<Suivi>(UniteSuivis(), n))
            r.Tous.push_back(*s);
    auto famille = [&](const Suivi& s) {
        // Meals have no company variant, so their follow-ups are all kept.
        if (touteFamille || genre == kGenrePublipostageRepas)
            return true;
        const uint8_t c = CategorieLettreLignesPub(s.LettreType);
        if (entreprise)
            return CategorieEntrepriseLignesPub(c);
        // The two kinds do not filter alike: a follow-up with a letter of category 8 counts for an
        // absence but not for a lateness, which takes categories 0 to 2. A follow-up without a
        // readable letter is category 0 and counts for both.
        return genre == kGenrePublipostageAbsence ? !CategorieEntrepriseLignesPub(c) : c <= 2;
    };
    for (const Suivi& s : r.Tous) {
        const bool dans = famille(s);
        // A follow-up with a template but neither an action nor an answer is left out of the
        // count, though it can still become Premier below.
        if (dans && (AvecActionSuiviPub(s) || AvecReponseSuiviPub(s)))
            ++r.Nombre;
        // For a lateness, Premier is the latest with an action within the family and Second the
        // latest with an action in any family. For the other kinds, Premier is the latest with a
        // template and Second the latest with an action, both within the family.
        if (genre == kGenrePublipostageRetard) {
            if (dans && AvecActionSuiviPub(s) && PlusRecentSuiviPub(r.Premier, s))
                r.Premier = &s;
            if (AvecActionSuiviPub(s) && PlusRecentSuiviPub(r.Second, s))
                r.Second = &s;
        } else {
            // Take an absence with a letter without action dated day 10 and an action dated day 8:
            // Premier is the follow-up of day 10, Second the one of day 8.
            if (dans && AvecModeleSuiviPub(s) && PlusRecentSuiviPub(r.Premier, s))
                r.Premier = &s;
            if (dans && AvecActionSuiviPub(s) && PlusRecentSuiviPub(r.Second, s))
                r.Second = &s;
        }
    }
    return r;
}

void RemplirSuivisLignesPub(uint8_t genre, uint32_t evenement) {
    // The follow-up fields that are not set below keep the 0 given by CommencerLignePub.
    const SuivisEvenementPub s = LireSuivisLignesPub(genre, evenement, VarianteEntrepriseLignesPub(), false);
    LignePub().NombreSuivis = s.Nombre;
    if (s.Premier)
        LignePub().ActionCourrier =
            PositionDansIndex(UniteActionsDeSuivi(), s.Premier->ActionEnvoi, kIndexNomLignesPub);
    if (s.Second)
        LignePub().ActionDerniere =
            PositionDansIndex(UniteActionsDeSuivi(), s.Second->ActionEnvoi, kIndexNomLignesPub);
    // The day's view shows the answer and template of the latest action, the other modes those of
    // Premier.
    const Suivi* montre = ModePublipostage == 1 ? s.Second : s.Premier;
    if (!montre)
        return;
    LignePub().Reponse = AvecReponseSuiviPub(*montre) ? 1 : 0;
    // The test against 0 comes before the comparison, so that a follow-up without action is not
    // taken for an SMS if ActionDeSuiviSMS() gives 0. ModeleDernierSuivi then holds an SMS
    // template number or a letter number depending on this result.
    const bool parSMS =
        ModePublipostage != 3 && montre->ActionEnvoi != 0 && montre->ActionEnvoi == ActionDeSuiviSMS();
    LignePub().ModeleDernierSuivi = parSMS ? montre->SMSType : montre->LettreType;
}

// Gives the event's letter that suits the rows being built, or 0. In the company variant the
// company letter must be of category 14, 15 or 16. Otherwise the ordinary letter must be outside
// these three, and in mode 3 without the variant the row gets no letter.
uint32_t LettreDeLaFamillePub(uint32_t ordinaire, uint32_t entreprise) {
    if (VarianteEntrepriseLignesPub())
        return CategorieEntrepriseLignesPub(CategorieLettreLignesPub(entreprise)) ? entreprise : 0;
    return ModePublipostage != 3 && !CategorieEntrepriseLignesPub(CategorieLettreLignesPub(ordinaire))
               ? ordinaire
               : 0;
}

// Called for each absence of the current pupil, with what the rows of the pupil share. A refused
// absence also returns false, since true would stop the walk and lose the absences after it.
bool AjouterAbsenceLignesPub(void* donnees) {
    const auto& p = *static_cast<const ElevePublipostage*>(donnees);
    // The day's view has no criteria; the date was already applied by the walk.
    if (ModePublipostage != 1 && !AbsenceRespecteCriteres(demandeLignesPub->Absences))
        return false;
    // Copied, with its number, before the calls below read follow-ups, letters and actions.
    const Absence a = AbsenceCourante();
    const uint32_t numero = StockageNumeroRecordCourant(UniteAbsences().Table());
    // The heading must come before CommencerLignePub, because it is built in the same buffer and
    // would wipe out a row already begun.
    InsererEnTeteSiAbsentPub(p, kGenrePublipostageAbsence);
    CommencerLignePub(p, kGenrePublipostageAbsence, numero);
    LignePub().CourrierAEnvoyer = a.Selection;
    LignePub().CauseSante = a.CauseSante;
    LignePub().HorsEtablissement = a.HorsEtablissement;
    LignePub().Recevable = a.Recevable;
    LignePub().Reglee = a.Regle;
    LignePub().Debut = DateDePlaceLignesPub(a.PlaceDebut);
    LignePub().LettreType = LettreDeLaFamillePub(a.LettreType, a.LettreTypeEntreprise);
    LignePub().Echeance = a.DateEcheance;
    // In mode 3 the SMS fields stay at 0, so none of these rows can enter an SMS walk.
    if (ModePublipostage != 3) {
        LignePub().SMSAutorise = p.SMSAutorise ? 1 : 0;
        // The event's tick is carried over only for a pupil with a guardian who accepts SMS; the
        // event itself keeps its own.
        LignePub().SMSAEnvoyer = p.SMSAutorise && a.SelectionSMS ? 1 : 0;
        LignePub().SMSType = a.SMSType;
    }
    LignePub().Entreprise = p.Entreprise;
    LignePub().MaitreDeStage = p.MaitreDeStage;
    RemplirSuivisLignesPub(kGenrePublipostageAbsence, numero);
    // An absence still open has 0 as its end.
    LignePub().Fin = a.PlaceFin == kPlaceOuverte ? 0 : DateDePlaceLignesPub(a.PlaceFin);
    // The report-card value is a signed number of hundredths, so 150 is one and a half half-days.
    // A negative one is brought to 0, as the row's field is unsigned and would turn it into a huge
    // number.
    LignePub().DemiJournees = uint32_t(std::max<int32_t>(0, a.DJBulletin));
    LignePub().Motif = a.Motif;
    LignePub().LigneEntreprise = VarianteEntrepriseLignesPub() ? 1 : 0;
    InsererLignePub();
    return false;
}

// The same course as for an absence, with the criteria for lateness. A lateness has a single
// place, so Fin and DemiJournees stay at 0.
bool AjouterRetardLignesPub(void* donnees) {
    const auto& p = *static_cast<const ElevePublipostage*>(donnees);
    if (ModePublipostage != 1 && !RetardRespecteCriteres(demandeLignesPub->Retards))
        return false;
    const Retard r = RetardCourant();
    const uint32_t numero = StockageNumeroRecordCourant(UniteRetards().Table());
    InsererEnTeteSiAbsentPub(p, kGenrePublipostageRetard);
    CommencerLignePub(p, kGenrePublipostageRetard, numero);
    LignePub().CourrierAEnvoyer = r.Selection;
    LignePub().Reglee = r.Regle;
    LignePub().Motif = r.Motif;
    LignePub().Echeance = r.DateEcheance;
    LignePub().Debut = DateDePlaceLignesPub(r.Place);
    LignePub().LettreType = LettreDeLaFamillePub(r.LettreType, r.LettreTypeEntreprise);
    if (ModePublipostage != 3) {
        LignePub().SMSAutorise = p.SMSAutorise ? 1 : 0;
        LignePub().SMSAEnvoyer = p.SMSAutorise && r.SelectionSMS ? 1 : 0;
        LignePub().SMSType = r.SMSType;
    }
    LignePub().Entreprise = p.Entreprise;
    LignePub().MaitreDeStage = p.MaitreDeStage;
    RemplirSuivisLignesPub(kGenrePublipostageRetard, numero);
    LignePub().LigneEntreprise = VarianteEntrepriseLignesPub() ? 1 : 0;
    InsererLignePub();
    return false;
}

// No criteria are tested here: the walks that call it already select by date or by filter. The
// result is an int, 0 to go on, where the other two callbacks return a bool.
int AjouterRepasLignesPub(void* donnees) {
    const auto& p = *static_cast<const ElevePublipostage*>(donnees);
    const AbsenceRepas m = AbsenceRepasCourante();
    const uint32_t numero = StockageNumeroRecordCourant(UniteAbsencesRepas().Table());
    InsererEnTeteSiAbsentPub(p, kGenrePublipostageRepas);
    CommencerLignePub(p, kGenrePublipostageRepas, numero);
    // A meal belongs to a day and has no places, so both ends are its date.
    LignePub().Debut = LignePub().Fin = m.Date;
    LignePub().Reglee = m.Regle;
    LignePub().CourrierAEnvoyer = m.Selection;
    LignePub().Echeance = m.DateEcheance;
    LignePub().LettreType = m.LettreType;
    LignePub().SMSType = m.SMSType;
    LignePub().SMSAutorise = p.SMSAutorise ? 1 : 0;
    LignePub().SMSAEnvoyer = p.SMSAutorise && m.SelectionSMS ? 1 : 0;
    RemplirSuivisLignesPub(kGenrePublipostageRepas, numero);
    InsererLignePub();
    return 0;
}

// The meal test reads the absence criteria through the record the meals table knows.
CriteresPublipostage CriteresRepasLignesPub(const CriteresCourrier& c) {
    // Criteria with no counterpart in a CriteresCourrier stay at zero.
    CriteresPublipostage r{};
    r.DateDebut = c.DateDebut;
    r.DateFin = c.DateFin;
    r.Reglement = c.EtatRegle;
    r.EcheanceSeulement = c.Urgentes;
    return r;
}

void AjouterEvenementsDuJourPub(ElevePublipostage& p) {
    // The events are looked up by whole day, so a time left in the global is removed.
    const double jour = std::trunc(DateDuJourPublipostage);
    if (GenresPublipostage & kFiltrePublipostageAbsences)
        EleveParcourirAbsencesDuJour(AjouterAbsenceLignesPub, &p, jour);
    if (GenresPublipostage & kFiltrePublipostageRetards)
        EleveParcourirRetardsDuJour(AjouterRetardLignesPub, &p, jour);
    if (GenresPublipostage & kFiltrePublipostageRepas)
        ParcourirAbsencesRepasEleveDate(AjouterRepasLignesPub, &p, jour);
}

// Takes all the events of the pupil and lets the callbacks or the meal filter sort them out.
// `repas` is false in mode 3, which leaves meals out even when their bit is set.
void AjouterEvenementsSelonCriteresPub(ElevePublipostage& p, bool repas) {
    if (GenresPublipostage & kFiltrePublipostageAbsences)
        EleveParcourirAbsences(AjouterAbsenceLignesPub, &p);
    if (GenresPublipostage & kFiltrePublipostageRetards)
        EleveParcourirRetards(AjouterRetardLignesPub, &p);
    if (repas && (GenresPublipostage & kFiltrePublipostageRepas))
        ParcourirAbsencesRepasEleveFiltre(CriteresRepasLignesPub(demandeLignesPub->Absences),
                                          AjouterRepasLignesPub, &p);
}

uint32_t CompterLignesPub(const std::function<bool(const TLignePublipostage&)>& garder) {
    if (!tableLignesPub)
        return 0;
    uint32_t n = 0;
    // The guard returns the caller to his row, since the count visits the whole table.
    TPositionSauvee garde(tableLignesPub);
    for (bool ok = StockageAllerAuPremier(tableLignesPub, 0); ok;
         ok = StockageAllerAuSuivant(tableLignesPub, 0))
        if (garder(LignePub()))
            ++n;
    return n;
}

// The walk of the rows kept by `garder` in an index's order, from `depart` (a key set in the
// buffer) while `continuer` holds; fn sees each row with `avant` run first.
template <class Continuer, class Garder, class Avant>
bool ParcourirLignesPub(uint32_t index, const TLignePublipostage* depart, Continuer continuer, Garder garder,
                        Avant avant, RappelPublipostage fn, void* donnees) {
    // The walk has two passes: the first collects the record numbers of the rows kept, the second
    // visits them. `garder` is not asked again in the second, so a row changed by an earlier
    // callback is still visited.
    if (!tableLignesPub || StockageNombreRecords(tableLignesPub) == 0)
        return false;
    const uint32_t sauvee = StockageNumeroRecordCourant(tableLignesPub);
    // the rows to visit are read first: fn may rewrite a row and move it within the index
    std::vector<uint32_t> visites;
    bool ok;
    if (depart) {
        // the search stops on the first key at or after the one asked
        LignePub() = *depart;
        // A search past the last key gives a position outside the table, which the test below
        // turns into an empty walk.
        const uint32_t p = StockageChercherCle(tableLignesPub, index);
        ok = p >= 1 && p <= StockageNombreRecords(tableLignesPub) &&
             StockageNumeroRecordCourant(tableLignesPub) != 0;
    } else {
        ok = StockageAllerAuPremier(tableLignesPub, index);
    }
    for (; ok; ok = StockageAllerAuSuivant(tableLignesPub, index)) {
        // The rows come in key order, so the first one that fails ends the reading. `garder`, on
        // the contrary, skips a row and lets the reading go on.
        if (!continuer(LignePub()))
            break;
        if (garder(LignePub()))
            visites.push_back(StockageNumeroRecordCourant(tableLignesPub));
    }
    bool r = false;
    for (uint32_t n : visites) {
        // A row that can no longer be reached is passed over.
        if (!StockageAllerAuRecord(tableLignesPub, n))
            continue;
        avant(LignePub());
        r = fn(donnees);
        // True from the callback stops the walk and is what the walk returns; callers use it to
        // stop their own loops.
        if (r)
            break;
    }
    // Moving back also reloads the buffer with the saved row, including what the callback may have
    // written to it.
    if (sauvee)
        StockageAllerAuRecord(tableLignesPub, sauvee);
    return r;
}

// The pupils table on the row's pupil.
void PlacerEleveLignePub(const TLignePublipostage& l) {
    const uint32_t e = NumeroALaPosition(UniteEleves(), l.Eleve, kIndexNomLignesPub);
    // For a position without a record the pupils table stays where it was.
    if (e)
        StockageAllerAuRecord(UniteEleves().Table(), e);
}

TUniteTable& UniteDuGenreLignesPub(uint8_t genre) {
    return genre == kGenrePublipostageAbsence  ? UniteAbsences()
           : genre == kGenrePublipostageRetard ? UniteRetards()
                                               : UniteAbsencesRepas();
}

void PlacerEvenementLignePub(const TLignePublipostage& l) {
    if (l.Evenement)
        StockageAllerAuRecord(UniteDuGenreLignesPub(l.Genre).Table(), l.Evenement);
}

uint32_t PositionEleveCourantLignesPub() {
    TTableStockage* t = UniteEleves().Table();
    return t ? StockagePositionDuRecord(t, StockageNumeroRecordCourant(t), kIndexNomLignesPub) : 0;
}

// Rows of the current pupil, one kind, in index 5 (letters) or 10 (SMS) order.
template <class Garder>
bool ParcourirEleveLignesPub(bool sms, uint8_t genre, Garder garder, RappelPublipostage fn, void* donnees) {
    // The pupil comes from the pupils table's cursor, which the caller must have placed; without a
    // position there is nothing to walk.
    const uint32_t eleve = PositionEleveCourantLignesPub();
    if (eleve == 0)
        return false;
    TUniteTable& u = UniteDuGenreLignesPub(genre);
    // Each row visited moves the event table, so its cursor is kept for the caller.
    TPositionSauvee evenements(u.Table());
    // The start key is the pupil, the kind, the tick at 1 and template 0, which falls before every
    // ticked row of that kind whatever its template. The tick of the other medium is set to 0, but
    // it is not part of the index used.
    TLignePublipostage depart{};
    depart.Eleve = eleve;
    depart.Genre = genre;
    depart.CourrierAEnvoyer = sms ? 0 : 1;
    depart.SMSAEnvoyer = sms ? 1 : 0;
    return ParcourirLignesPub(
        sms ? kIndexEleveSMSLignesPub : kIndexEleveCourriersLignesPub, &depart,
        [&](const TLignePublipostage& l) { return l.Eleve == eleve; },
        [&](const TLignePublipostage& l) {
            return l.Genre == genre && l.Evenement != 0 &&
                   (sms ? l.SMSAEnvoyer == 1 : l.CourrierAEnvoyer == 1) && garder(l);
        },
        PlacerEvenementLignePub, fn, donnees);
}

uint32_t ModeleCourantLignesPub() {
    return NumeroCourant(UniteLettresTypes());
}

// The rows of the current pupil to print with a given letter. With a single letter for all, every
// ticked row qualifies; otherwise the rows carrying that letter, then the rows without a letter if
// it is the default one.
bool ParcourirAEditerLignesPub(uint8_t genre, uint32_t modele, RappelPublipostage fn, void* donnees) {
    if (LettreTypeUnique)
        return ParcourirEleveLignesPub(
            false, genre, [](const TLignePublipostage&) { return true; }, fn, donnees);
    if (ParcourirEleveLignesPub(
            false, genre, [&](const TLignePublipostage& l) { return l.LettreType == modele; }, fn, donnees))
        return true;
    if (LettreTypeParDefaut != 0 && LettreTypeParDefaut == modele && modele != 0)
        return ParcourirEleveLignesPub(
            false, genre, [](const TLignePublipostage& l) { return l.LettreType == 0; }, fn, donnees);
    return false;
}

bool ParcourirSMSAEnvoyerLignesPub(uint8_t genre, uint32_t modele, RappelPublipostage fn, void* donnees) {
    if (EnvoiATousAutreType)
        return ParcourirEleveLignesPub(
            true, genre, [](const TLignePublipostage&) { return true; }, fn, donnees);
    // The rows that carry the template come before those without one. The callback may give the
    // template to the rows of the second walk, as MarquerLigneSMS does; in the reverse order,
    // those rows would be met again here and listed twice in their group.
    if (ParcourirEleveLignesPub(
            true, genre, [&](const TLignePublipostage& l) { return l.SMSType == modele; }, fn, donnees))
        return true;
    if (SMSTypeChoisi != 0 && SMSTypeChoisi == modele && modele != 0)
        return ParcourirEleveLignesPub(
            true, genre, [](const TLignePublipostage& l) { return l.SMSType == 0; }, fn, donnees);
    return false;
}

// The key of one column for the current row; false for a name the sort does not know.
bool CleColonneLignesPub(const std::string& colonne, uint32_t& cle) {
    // Each column is reduced to an integer that sorts as the column should. Ticks are inverted, so
    // a ticked row has 0 and comes first. The start date is taken in hundredths of a day: 45000.25
    // gives 4500025, which keeps the order within the day at that precision.
    const TLignePublipostage& l = LignePub();
    if (colonne == "ColNomPublipostage")
        cle = l.Eleve;
    else if (colonne == "ColClassePublipostage")
        cle = l.Classe;
    else if (colonne == "ColDateDebutAbsence")
        cle = uint32_t(std::max(0.0, std::trunc(l.Debut * 100)));
    else if (colonne == "ColDemiJBulletin")
        cle = l.DemiJournees;
    else if (colonne == "ColEntreprise")
        cle = l.Entreprise;
    else if (colonne == "ColMaitreDeStage")
        cle = l.MaitreDeStage;
    else if (colonne == "ColMotifAbsence") {
        // Reasons for absence and for lateness live in two tables. Adding 1000 puts the lateness
        // reasons after the absence ones as long as there are fewer than 1000 of the latter;
        // headings and meals have 0 and come first.
        if (l.Evenement == 0 || l.Genre == kGenrePublipostageRepas)
            cle = 0;
        else if (l.Genre == kGenrePublipostageAbsence)
            cle = PositionDansIndex(UniteMotifsAbsence(), l.Motif, kIndexNomLignesPub);
        else
            cle = PositionDansIndex(UniteMotifsRetard(), l.Motif, kIndexNomLignesPub) + 1000;
    } else if (colonne == "ColEnvoye")
        cle = ModePublipostage == 1 ? l.ActionDerniere : l.ActionCourrier;
    else if (colonne == "ColEnvoyeLe")
        cle = l.ActionCourrier;
    else if (colonne == "ColSelectionne")
        cle = 1u - l.CourrierAEnvoyer;
    else if (colonne == "ColSelectionneSMS")
        cle = 1u - l.SMSAEnvoyer;
    else if (colonne == "ColReglee")
        cle = 1u - l.Reglee;
    else if (colonne == "ColEcheance")
        cle = StockagePositionDuRecord(tableLignesPub, StockageNumeroRecordCourant(tableLignesPub),
                                       kIndexEcheanceLignesPub);
    else if (colonne == "ColLettreType" || colonne == "ColLettreType1")
        cle = PositionDansIndex(UniteLettresTypes(), l.LettreType, kIndexNomLignesPub);
    // the SMS templates table comes with the SMS item; until then its record number orders it
    else if (colonne == "ColSMSType")
        cle = l.SMSType;
    else
        return false;
    return true;
}

void DefinirIndexLignesPub() {
    // The keys are described by the address of each field in the table's buffer. The size and the
    // comparison must agree with the field: 4 bytes for a cardinal, 1 for an octet, 8 for a real.
    TLignePublipostage& l = LignePub();
    auto partie = [](uint32_t index, uint32_t n, const void* champ, uint32_t taille, TFonctionComparaison f) {
        StockageDefinirPartieCle(tableLignesPub, index, n, champ, taille, f);
    };
    // The only unique index: it refuses a second row for the same pupil, event and kind.
    StockageDefinirIndex(tableLignesPub, 1, 3, true);
    partie(1, 1, &l.Eleve, 4, ComparerCardinal);
    partie(1, 2, &l.Evenement, 4, ComparerCardinal);
    partie(1, 3, &l.Genre, 1, ComparerOctet);
    // The display order. A change of Cle1, Cle2 or Cle3 moves the row and shifts the positions
    // already given out.
    StockageDefinirIndex(tableLignesPub, 2, 3, false);
    partie(2, 1, &l.Cle1, 4, ComparerCardinal);
    partie(2, 2, &l.Cle2, 4, ComparerCardinal);
    partie(2, 3, &l.Cle3, 4, ComparerCardinal);
    StockageDefinirIndex(tableLignesPub, 3, 1, false);
    partie(3, 1, &l.Prenom, sizeof l.Prenom, ComparerChaineCourte);
    // Sorted by tick and then by the first two display keys, so the ticked letters are met in the
    // order of the list.
    StockageDefinirIndex(tableLignesPub, 4, 3, false);
    partie(4, 1, &l.CourrierAEnvoyer, 1, ComparerOctet);
    partie(4, 2, &l.Cle1, 4, ComparerCardinal);
    partie(4, 3, &l.Cle2, 4, ComparerCardinal);
    // The order of the parts allows the start key of ParcourirEleveLignesPub: pupil, kind and tick
    // fixed, the letter last. Index 10 does the same for SMS.
    StockageDefinirIndex(tableLignesPub, 5, 4, false);
    partie(5, 1, &l.Eleve, 4, ComparerCardinal);
    partie(5, 2, &l.Genre, 1, ComparerOctet);
    partie(5, 3, &l.CourrierAEnvoyer, 1, ComparerOctet);
    partie(5, 4, &l.LettreType, 4, ComparerCardinal);
    StockageDefinirIndex(tableLignesPub, 6, 1, false);
    partie(6, 1, &l.Eleve, 4, ComparerCardinal);
    StockageDefinirIndex(tableLignesPub, 7, 1, false);
    partie(7, 1, &l.Echeance, 8, ComparerReels);
    StockageDefinirIndex(tableLignesPub, 8, 2, false);
    partie(8, 1, &l.Evenement, 4, ComparerCardinal);
    partie(8, 2, &l.Genre, 1, ComparerOctet);
    // Used by the SMS walk over all pupils: tick, then kind, then template.
    StockageDefinirIndex(tableLignesPub, 9, 3, false);
    partie(9, 1, &l.SMSAEnvoyer, 1, ComparerOctet);
    partie(9, 2, &l.Genre, 1, ComparerOctet);
    partie(9, 3, &l.SMSType, 4, ComparerCardinal);
    StockageDefinirIndex(tableLignesPub, 10, 4, false);
    partie(10, 1, &l.Eleve, 4, ComparerCardinal);
    partie(10, 2, &l.Genre, 1, ComparerOctet);
    partie(10, 3, &l.SMSAEnvoyer, 1, ComparerOctet);
    partie(10, 4, &l.SMSType, 4, ComparerCardinal);
}

// The letters already sent about an event and whether one of them was answered.
void CourriersEnvoyesEvenementPub(uint8_t genreSuivi, uint32_t evenement, uint32_t& nombre, bool& reponse) {
    nombre = 0;
    reponse = false;
    // Follow-ups without a letter, such as those of an SMS, are neither counted nor searched for
    // an answer.
    for (uint32_t n : SuivisDuFait(genreSuivi, evenement))
        if (const auto s = LireEnregistrement<Suivi>(UniteSuivis(), n); s && s->LettreType != 0) {
            ++nombre;
            reponse = reponse || AvecReponseSuiviPub(*s);
        }
}

bool MasqueCriteresPub(uint8_t masque, bool valeur) {
    // Bit 1 admits true and bit 2 admits false: 3 lets both through, 2 keeps the false ones only,
    // and 0 refuses everything.
    return valeur ? (masque & 1) != 0 : (masque & 2) != 0;
}

bool ReglementEtEcheancePub(const CriteresCourrier& c, bool regle, double echeance) {
    if (!MasqueCriteresPub(c.EtatRegle, regle))
        return false;
    // Under the urgent criterion the event needs a deadline that is today or earlier; a deadline
    // of 0 means none and is refused.
    return !c.Urgentes || (echeance != 0 && echeance <= AujourdhuiLignesPub());
}

bool CourriersEtReponsesPub(const CriteresCourrier& c, uint8_t genreSuivi, uint32_t evenement) {
    // When neither criterion is set, the follow-ups need not be read at all.
    if (!c.AuMoinsNCourriers && !c.SansReponse)
        return true;
    uint32_t nombre = 0;
    bool reponse = false;
    CourriersEnvoyesEvenementPub(genreSuivi, evenement, nombre, reponse);
    // Both sides are widened to signed 64 bits, so the comparison does not mix signed and unsigned
    // values.
    if (c.AuMoinsNCourriers && int64_t(nombre) < int64_t(c.N))
        return false;
    // One answered letter is enough to drop the event when unanswered ones are asked for.
    return !(c.SansReponse && reponse);
}

// The current absence's length in the filter's unit, in hundredths so that the computed and
// report-card half-days keep their fractions against a whole threshold.
int64_t DureeAbsenceCentiemesPub(uint8_t unite, uint32_t debut, uint32_t dernier) {
    // Units 0 and 1 are whole counts and are multiplied by 100; units 2 and 3 are already in
    // hundredths. An unknown unit gives 0, which exceeds no threshold of 0 or more.
    switch (unite) {
    case 0: return int64_t(AbsenceCompterPlacesCoursManquees()) * 100;
    case 1: return int64_t(AbsenceCompterDJBrutesEntre(debut, dernier)) * 100;
    case 2: return AbsenceCompterDJCalculees();
    case 3: return AbsenceDJBulletin();
    default: return 0;
    }
}

bool DansPeriodeCriteresPub(const CriteresCourrier& c, double premier, double dernier) {
    // Keeps an event that shares at least one day with the period, both ends included: days 10 to
    // 14 meet a period that runs from 14 to 20.
    return !(std::trunc(premier) > c.DateFin) && !(std::trunc(dernier) < c.DateDebut);
}

struct CompteFiltreLignesPub {
    const CriteresCourrier* Criteres;
    bool DemiJournees;
    // A number of events, or hundredths of half-days when DemiJournees is set.
    uint64_t N = 0;
};

bool CompterAbsenceFiltrePub(void* donnees) {
    auto& n = *static_cast<CompteFiltreLignesPub*>(donnees);
    if (!AbsenceRespecteCriteres(*n.Criteres))
        return false;
    // Negative report-card values count as 0 and do not reduce the sum.
    n.N += n.DemiJournees ? uint64_t(std::max<int32_t>(0, AbsenceCourante().DJBulletin)) : 1;
    return false;
}

bool CompterRetardFiltrePub(void* donnees) {
    auto& n = *static_cast<CompteFiltreLignesPub*>(donnees);
    if (RetardRespecteCriteres(*n.Criteres))
        ++n.N;
    return false;
}

} // namespace lignespublipostage
} // namespace

using namespace lignespublipostage;

TTableStockage* TablePublipostage() {
    return tableLignesPub;
}
TLignePublipostage& LignePublipostageCourante() {
    // Meaningful with the table made and a row current. What is written through it reaches the
    // table with PublipostageEcrireLigne.
    return LignePub();
}

void PublipostageLibererTable() {
    if (!tableLignesPub)
        return;
    StockageLibererTable(tableLignesPub);
    tableLignesPub = nullptr;
    // The saved record number belongs to the table just freed and must not be used on the next
    // one.
    positionSauveeLignesPub = 0;
}

void PublipostageDefinirTable() {
    PublipostageLibererTable();
    // Room for ten indexes, the number defined just after.
    if (!StockageCreerTable(tableLignesPub, 0, sizeof(TLignePublipostage), 10))
        return;
    DefinirIndexLignesPub();
}

void PublipostageSauverPosition() {
    // One saved position, not a stack: a save made between another save and its restore replaces
    // it.
    positionSauveeLignesPub = tableLignesPub ? StockageNumeroRecordCourant(tableLignesPub) : 0;
}
void PublipostageRestaurerPosition() {
    if (tableLignesPub && positionSauveeLignesPub)
        StockageAllerAuRecord(tableLignesPub, positionSauveeLignesPub);
}

uint32_t PublipostageNombreLignes() {
    return tableLignesPub ? StockageNombreRecords(tableLignesPub) : 0;
}

bool PublipostageAllerALaLigne(uint32_t position) {
    // Positions count from 1 in the display order, headings included.
    return tableLignesPub && position >= 1 &&
           StockageAllerALaPosition(tableLignesPub, kIndexCleLignesPub, position);
}

bool PublipostageEcrireLigne() {
    // Writes the buffer back to the current row, and fails when there is none.
    return tableLignesPub && StockageNumeroRecordCourant(tableLignesPub) != 0 && StockageModifierRecord(tableLignesPub);
}

uint32_t PublipostagePositionLigneCourante() {
    return tableLignesPub ? StockagePositionDuRecord(tableLignesPub, StockageNumeroRecordCourant(tableLignesPub),
                                                     kIndexCleLignesPub)
                          : 0;
}

bool AbsenceRespecteCriteres(const CriteresCourrier& c) {
    // The test bears on the current absence; without one it fails.
    if (!UniteAbsences().Table() || StockageNumeroRecordCourant(UniteAbsences().Table()) == 0)
        return false;
    const Absence a = AbsenceCourante();
    const uint32_t fin = AbsenceDonnerPlaceFin();
    // The end of an open absence is the place computed for it, but never one before its start: a
    // start at 50 with a computed end at 42 is read as 50 to 50.
    const uint32_t dernier = a.PlaceFin == kPlaceOuverte ? std::max(fin, a.PlaceDebut) : a.PlaceFin;
    if (!DansPeriodeCriteresPub(c, ConvertirPlaceEnDate(a.PlaceDebut), ConvertirPlaceEnDate(dernier)))
        return false;
    // Asking for all rows lifts the tests on reason, nature, letters and length. The period, the
    // settlement and the deadline still apply.
    if (!c.ToutesLesLignes) {
        // The reason must be in the set, so an empty set lets nothing through.
        if (!c.Motifs.count(a.Motif))
            return false;
        if (!MasqueCriteresPub(c.Recevable, a.Recevable) || !MasqueCriteresPub(c.MotifSante, a.CauseSante) ||
            !MasqueCriteresPub(c.HorsEtablissement, a.HorsEtablissement))
            return false;
        if (!CourriersEtReponsesPub(c, kSuiviAbsence, StockageNumeroRecordCourant(UniteAbsences().Table())))
            return false;
        // Strictly longer than the threshold: with a minimum of 1, a length of 100 hundredths is
        // refused and 150 is accepted.
        if (c.FiltreDuree &&
            !(DureeAbsenceCentiemesPub(c.UniteDuree, a.PlaceDebut, dernier) > int64_t(c.DureeMinimale) * 100))
            return false;
    }
    return ReglementEtEcheancePub(c, a.Regle, a.DateEcheance);
}

bool RetardRespecteCriteres(const CriteresCourrier& c) {
    if (!UniteRetards().Table() || StockageNumeroRecordCourant(UniteRetards().Table()) == 0)
        return false;
    const Retard r = RetardCourant();
    // A lateness has one place, so its day serves as both ends of the period test.
    const double jour = ConvertirPlaceEnDate(r.Place);
    if (!DansPeriodeCriteresPub(c, jour, jour))
        return false;
    if (!c.ToutesLesLignes) {
        if (!c.Motifs.count(r.Motif))
            return false;
        if (!CourriersEtReponsesPub(c, kSuiviRetard, StockageNumeroRecordCourant(UniteRetards().Table())))
            return false;
    }
    return ReglementEtEcheancePub(c, r.Regle, r.DateEcheance);
}

bool AbsenceRepasRespecteCriteres(const CriteresCourrier& c) {
    return AbsenceRepasSatisfaitCriteres(CriteresRepasLignesPub(c));
}

// Measures the current pupil against the filter: 2 counts his latenesses, 1 adds up the half-days
// of his absences, any other value counts the absences.
uint64_t EleveCompterPourFiltrePublipostage(uint8_t genreNombre, const CriteresCourrier& absences,
                                            const CriteresCourrier& retards) {
    if (genreNombre == 2) {
        CompteFiltreLignesPub n{&retards, false};
        EleveParcourirRetards(CompterRetardFiltrePub, &n);
        return n.N;
    }
    CompteFiltreLignesPub n{&absences, genreNombre == 1};
    EleveParcourirAbsences(CompterAbsenceFiltrePub, &n);
    // The sum is in hundredths and the division drops the remainder: 250 gives 2 half-days.
    // Dividing at the end keeps the fractions of each absence until they are added.
    return genreNombre == 1 ? n.N / 100 : n.N;
}

// Changes the criteria in place for mode 3: 3 admits both values of a mask and 2 keeps unsettled
// events only. The period and the reasons set by the caller are kept.
void CriteresStagePublipostage(CriteresCourrier& a, CriteresCourrier& r) {
    a.Recevable = a.MotifSante = a.HorsEtablissement = 3;
    a.EtatRegle = 2;
    a.Urgentes = 0;
    a.AuMoinsNCourriers = 0;
    a.N = 1;
    a.SansReponse = 0;
    a.DureeMinimale = 1;
    r.EtatRegle = 2;
    r.N = 1;
    r.SansCourrier = 1;
}

void PublipostageRemplirPour(const DemandeLignesPublipostage& d) {
    PublipostageDefinirTable();
    TTableStockage* eleves = UniteEleves().Table();
    if (!tableLignesPub || !eleves)
        return;
    TPositionSauvee garde(eleves);
    // A copy for mode 3, so that the caller's criteria are not altered. It is declared at this
    // level because the callbacks read it through demandeLignesPub until the end of the fill.
    DemandeLignesPublipostage stage;
    if (ModePublipostage == 3) {
        stage.Absences = d.Absences;
        stage.Retards = d.Retards;
        CriteresStagePublipostage(stage.Absences, stage.Retards);
    }
    // Must be set before the walks start: `retenu` and the callbacks for absences, latenesses and
    // meals read their criteria through this pointer.
    demandeLignesPub = ModePublipostage == 3 ? &stage : &d;
    auto retenu = [&d] {
        // A pupil is tested only when pupil criteria are active and the request brings a test;
        // otherwise all are kept.
        return !CriteresEleveActifs || !d.EleveRetenu ||
               d.EleveRetenu(demandeLignesPub->Absences, demandeLignesPub->Retards);
    };
    switch (ModePublipostage) {
    case 2:
        ParcourirNumeros(eleves, [&] {
            if (!retenu())
                return false;
            ElevePublipostage p = LireEleveCourantLignesPub(false);
            AjouterEvenementsSelonCriteresPub(p, true);
            return false;
        });
        break;
    case 3:
        ParcourirNumeros(eleves, [&] {
            // The company is checked first, so the pupil criteria are not run for pupils without
            // one.
            if (EleveCourant().Entreprise == 0 || !retenu())
                return false;
            ElevePublipostage p = LireEleveCourantLignesPub(false);
            AjouterEvenementsSelonCriteresPub(p, false);
            return false;
        });
        break;
    case 4: {
        // A heading separates one pupil from the next, which a single pupil does not need.
        const bool enTetes = ElevesPublipostage.size() > 1;
        for (uint32_t e : ElevesPublipostage) {
            // The list holds record numbers. One that no longer leads to a pupil is skipped, and
            // one listed twice adds no event rows the second time, as the unique index refuses
            // them.
            if (!StockageAllerAuRecord(eleves, e) || !retenu())
                continue;
            ElevePublipostage p = LireEleveCourantLignesPub(enTetes);
            AjouterEvenementsSelonCriteresPub(p, true);
        }
        break;
    }
    default:
        ParcourirNumeros(eleves, [] {
            ElevePublipostage p = LireEleveCourantLignesPub(false);
            AjouterEvenementsDuJourPub(p);
            return false;
        });
        break;
    }
    // The request belongs to the caller, or is a local of this function, so the pointer must not
    // outlive the fill.
    demandeLignesPub = nullptr;
}

// Adds one absence or lateness to the table as it stands, without criteria and ticked for both
// letter and SMS. The pupil is not looked up from the event: the pupils table must already be on
// him.
void PublipostageAjouterEvenement(uint32_t evenement, bool absence, double dernierJourCriteres) {
    if (!tableLignesPub || !UniteEleves().Table())
        return;
    TUniteTable& u = absence ? UniteAbsences() : UniteRetards();
    // The event's table is moved to the event asked for, and comes back to the caller's record on
    // the way out.
    TPositionSauvee garde(u.Table());
    if (!StockageAllerAuRecord(u.Table(), evenement))
        return;
    const ElevePublipostage p = LireEleveCourantLignesPub(false);
    const uint8_t genre = absence ? kGenrePublipostageAbsence : kGenrePublipostageRetard;
    LignePub() = TLignePublipostage{};
    LignePub().CourrierAEnvoyer = 1;
    LignePub().SMSAEnvoyer = 1;
    LignePub().SMSAutorise = p.SMSAutorise ? 1 : 0;
    LignePub().Eleve = p.Position;
    LignePub().Prenom.Affecter(p.Prenom);
    LignePub().Genre = genre;
    LignePub().Evenement = evenement;
    // Every letter family is taken here, so the count covers all the follow-ups that have an
    // action or an answer.
    const SuivisEvenementPub s = LireSuivisLignesPub(genre, evenement, false, true);
    LignePub().NombreSuivis = s.Nombre;
    const Suivi* dernier = nullptr;
    // Looks for the latest follow-up with a template; `dernier` points into s.Tous, which stays
    // alive until the end of the function.
    for (const Suivi& x : s.Tous)
        if (AvecModeleSuiviPub(x) && PlusRecentSuiviPub(dernier, x))
            dernier = &x;
    if (dernier)
        LignePub().ModeleDernierSuivi = dernier->LettreType;
    if (absence) {
        const Absence a = AbsenceCourante();
        LignePub().Debut = DateDePlaceLignesPub(a.PlaceDebut);
        LignePub().Reglee = a.Regle;
        LignePub().Echeance = a.DateEcheance;
        LignePub().Motif = a.Motif;
        LignePub().SMSType = a.SMSType;
        LignePub().CauseSante = a.CauseSante;
        LignePub().Recevable = a.Recevable;
        LignePub().Fin = a.PlaceFin == kPlaceOuverte ? 0 : DateDePlaceLignesPub(a.PlaceFin);
        LignePub().LettreType = a.LettreType;
        // the half-days within the year and up to the end of the criteria's last day
        const uint32_t n = uint32_t(PlacesParJourGrille());
        // The first place of the school year, below which nothing is counted.
        const uint32_t debutAnnee = ConvertirDateEnPlace(LireCalendrier().PremierJour);
        // The last place of the day: with 20 places a day and a day that starts at place 400, the
        // limit is 419.
        const uint32_t finCriteres = ConvertirDateEnPlace(std::trunc(dernierJourCriteres)) + n - 1;
        const uint32_t de = std::max(a.PlaceDebut, debutAnnee);
        const uint32_t a_ = std::min(AbsenceDonnerPlaceFin(), finCriteres);
        // The range is empty when the absence starts after the limit or ends before the year; the
        // count is then 0 and not asked of an inverted range.
        LignePub().DemiJournees = de <= a_ ? AbsenceCompterDJBrutesEntre(de, a_) : 0;
    } else {
        const Retard r = RetardCourant();
        LignePub().Debut = DateDePlaceLignesPub(r.Place);
        LignePub().Reglee = r.Regle;
        LignePub().Echeance = r.DateEcheance;
        LignePub().Motif = r.Motif;
        LignePub().SMSType = r.SMSType;
        LignePub().LettreType = r.LettreType;
    }
    InsererLignePub();
}

// Writes the sort keys of two columns into each row, and the display index then gives the order. A
// column without a known key leaves the matching key as it was.
void PublipostageTrier(const std::string& primaire, const std::string& secondaire) {
    if (!tableLignesPub)
        return;
    // In mode 4 the pupil takes Cle1 and the two columns move down to Cle2 and Cle3, so that a
    // pupil's rows stay together under his heading.
    const bool mode4 = ModePublipostage == 4;
    const bool motifPuisEleve =
        (ModePublipostage == 2 || ModePublipostage == 3) && primaire == "ColMotifAbsence";
    std::vector<uint32_t> numeros;
    // The numbers are listed first, because rewriting a row moves it within the index.
    ParcourirNumeros(tableLignesPub, [&] {
        numeros.push_back(StockageNumeroRecordCourant(tableLignesPub));
        return false;
    });
    for (uint32_t n : numeros) {
        if (!StockageAllerAuRecord(tableLignesPub, n))
            continue;
        // both keys read before the buffer is written: the deadline's position reloads it
        uint32_t c1 = 0, c2 = 0;
        const bool avec1 = CleColonneLignesPub(primaire, c1);
        const bool avec2 = CleColonneLignesPub(secondaire, c2);
        uint32_t& k1 = mode4 ? LignePub().Cle2 : LignePub().Cle1;
        uint32_t& k2 = mode4 ? LignePub().Cle3 : LignePub().Cle2;
        if (avec1)
            k1 = c1;
        // In modes 2 and 3 a sort by reason groups the pupils within each reason, unless a known
        // second column is given, which then replaces the pupil.
        if (motifPuisEleve)
            k2 = LignePub().Eleve;
        if (avec2)
            k2 = c2;
        if (mode4)
            LignePub().Cle1 = LignePub().Eleve;
        StockageModifierRecord(tableLignesPub);
    }
}

std::string PublipostageLireNomEleve() {
    if (!tableLignesPub || !UniteEleves().Table())
        return {};
    // The row holds a position in the name order, to be turned back into a record number before
    // the pupil can be read.
    const uint32_t e = NumeroALaPosition(UniteEleves(), LignePub().Eleve, kIndexNomLignesPub);
    if (!e)
        return {};
    TPositionSauvee garde(UniteEleves().Table());
    StockageAllerAuRecord(UniteEleves().Table(), e);
    std::string t;
    FormaterNomEleveCourant(2, t);
    return t;
}

std::string PublipostageLireClasse() {
    if (!tableLignesPub)
        return {};
    // A row without a class, or whose class cannot be read, gives an empty text.
    const auto c = LireEnregistrement<Classe>(
        UniteClasses(), NumeroALaPosition(UniteClasses(), LignePub().Classe, kIndexNomLignesPub));
    return c ? c->Nom.Texte() : std::string();
}

std::string PublipostageLireDate() {
    if (!tableLignesPub || LignePub().Evenement == 0)
        return {};
    TUniteTable& u = UniteDuGenreLignesPub(LignePub().Genre);
    TPositionSauvee garde(u.Table());
    // The texts below are made from the current event, so its table must be on it; the guard then
    // restores the cursor.
    if (!StockageAllerAuRecord(u.Table(), LignePub().Evenement))
        return {};
    if (LignePub().Genre == kGenrePublipostageAbsence)
        return AbsenceTextePeriode(false);
    if (LignePub().Genre == kGenrePublipostageRetard)
        return RetardTexteDate();
    std::string t;
    FormaterAbsenceRepas(t);
    return t;
}

std::string PublipostageLireHoraire() {
    if (!tableLignesPub || LignePub().Evenement == 0)
        return {};
    // Meals have no hours, so their date is shown instead.
    if (LignePub().Genre == kGenrePublipostageRepas)
        return PublipostageLireDate();
    TUniteTable& u = UniteDuGenreLignesPub(LignePub().Genre);
    TPositionSauvee garde(u.Table());
    if (!StockageAllerAuRecord(u.Table(), LignePub().Evenement))
        return {};
    const int32_t n = PlacesParJourGrille();
    std::string debut;
    if (LignePub().Genre == kGenrePublipostageRetard) {
        // The remainder by the places of a day is the place's rank within it.
        RecupererLibelleHeureDebut(int32_t(RetardCourant().Place % uint32_t(n)), debut);
        return debut;
    }
    const Absence a = AbsenceCourante();
    RecupererLibelleHeureDebut(int32_t(a.PlaceDebut % uint32_t(n)), debut);
    // Shown as the end of an absence still open.
    std::string fin = "...";
    if (a.PlaceFin != kPlaceOuverte) {
        const uint32_t p = AbsenceDonnerPlaceFin();
        const int32_t m = int32_t(p % uint32_t(n));
        // An absence ends when its last place ends, which is the start of the next one: rank 5
        // asks for the label of 6. For the last rank, 19 of 20, the label asked for is 20 and not
        // 0, which would be the start of the day.
        RecupererLibelleHeureDebut(m + 1 == n ? n : (m + 1) % n, fin);
    }
    return TraduireCle("EcnAffPublipostageHoraireDe") + " " + debut + " " +
           TraduireCle("EcnAffPublipostageHoraireA") + " " + fin;
}

std::string PublipostageLireDemiJournees() {
    if (!tableLignesPub || LignePub().DemiJournees == 0)
        return "-";
    char t[32];
    // Hundredths written with two decimals: 250 gives 2 and 50 around the separator, and 205 gives
    // 2 and 05 thanks to the zero padding.
    std::snprintf(t, sizeof t, "%u%c%02u", LignePub().DemiJournees / 100, SeparateurDecimal,
                  LignePub().DemiJournees % 100);
    return t;
}

std::string PublipostageLireMotif() {
    if (!tableLignesPub || LignePub().Genre == kGenrePublipostageRepas || LignePub().Motif == 0)
        return {};
    // The same number means different reasons in the two tables, so the row's kind decides which
    // one is read.
    if (LignePub().Genre == kGenrePublipostageAbsence) {
        const auto m = LireEnregistrement<MotifAbsence>(UniteMotifsAbsence(), LignePub().Motif);
        return m ? m->Libelle.Texte() : std::string();
    }
    const auto m = LireEnregistrement<MotifRetard>(UniteMotifsRetard(), LignePub().Motif);
    return m ? m->Libelle.Texte() : std::string();
}

bool PublipostageParcourirCourriers(RappelPublipostage fn, void* donnees) {
    // Each visit puts the pupils table on the row's pupil, hence the guard. The event's table is
    // not placed in this walk.
    TPositionSauvee eleves(UniteEleves().Table());
    return ParcourirLignesPub(
        kIndexCourriersLignesPub, nullptr, [](const TLignePublipostage&) { return true; },
        [](const TLignePublipostage& l) { return l.CourrierAEnvoyer == 1 && l.Evenement != 0; },
        PlacerEleveLignePub, fn, donnees);
}

bool PublipostageParcourirSMS(uint8_t genre, RappelPublipostage fn, void* donnees) {
    TPositionSauvee eleves(UniteEleves().Table());
    return ParcourirLignesPub(
        kIndexSMSLignesPub, nullptr, [](const TLignePublipostage&) { return true; },
        [=](const TLignePublipostage& l) {
            // The whole index is read and the rows of other kinds are dropped here, so the caller
            // makes one call per kind.
            return l.SMSAEnvoyer == 1 && l.Genre == genre && l.Evenement != 0;
        },
        PlacerEleveLignePub, fn, donnees);
}

// All rows, headings included, with neither the pupil nor the event placed for the callback.
bool PublipostageParcourirTout(RappelPublipostage fn, void* donnees) {
    return ParcourirLignesPub(
        0, nullptr, [](const TLignePublipostage&) { return true; },
        [](const TLignePublipostage&) { return true; }, [](const TLignePublipostage&) {}, fn, donnees);
}

bool PublipostageParcourirToutEntreprise(uint8_t ligneEntreprise, RappelPublipostage fn, void* donnees) {
    return ParcourirLignesPub(
        0, nullptr, [](const TLignePublipostage&) { return true; },
        [=](const TLignePublipostage& l) { return l.LigneEntreprise == ligneEntreprise; },
        [](const TLignePublipostage&) {}, fn, donnees);
}

bool EleveParcourirCourriers(uint8_t genre, RappelPublipostage fn, void* donnees) {
    return ParcourirEleveLignesPub(
        false, genre, [](const TLignePublipostage&) { return true; }, fn, donnees);
}

bool EleveParcourirCourriersLettreType(uint8_t genre, RappelPublipostage fn, void* donnees) {
    // Read once before the walk, so a callback that moves the letters table does not change the
    // letter being looked for.
    const uint32_t modele = ModeleCourantLignesPub();
    return ParcourirEleveLignesPub(
        false, genre, [=](const TLignePublipostage& l) { return l.LettreType == modele; }, fn, donnees);
}

bool EleveParcourirCourriersAEditer(uint8_t genre, RappelPublipostage fn, void* donnees) {
    return ParcourirAEditerLignesPub(genre, ModeleCourantLignesPub(), fn, donnees);
}

bool EleveParcourirSMS(uint8_t genre, RappelPublipostage fn, void* donnees) {
    return ParcourirEleveLignesPub(
        true, genre, [](const TLignePublipostage&) { return true; }, fn, donnees);
}

bool EleveParcourirSMSType(uint8_t genre, uint32_t smsType, RappelPublipostage fn, void* donnees) {
    return ParcourirEleveLignesPub(
        true, genre, [=](const TLignePublipostage& l) { return l.SMSType == smsType; }, fn, donnees);
}

bool EleveParcourirSMSAEnvoyer(uint8_t genre, RappelPublipostage fn, void* donnees) {
    // The template is the current one of the SMS templates table, which the caller must have
    // placed beforehand.
    return ParcourirSMSAEnvoyerLignesPub(genre, NumeroCourant(UniteSMSTypes()), fn, donnees);
}

namespace {
namespace lignespublipostage {

// What the collector needs for either medium: the set to fill, whether one template serves all,
// the default one, and which of the row's two template fields to read.
struct CollecteModelesLignesPub {
    LongSet* Ensemble;
    bool Unique;
    uint32_t ParDefaut;
    bool Sms;
};

bool CollecterModeleLignesPub(void* donnees) {
    auto& c = *static_cast<CollecteModelesLignesPub*>(donnees);
    if (c.Unique) {
        if (c.ParDefaut)
            LongSetAjouter(c.ParDefaut, *c.Ensemble);
        // With one template for all, the first ticked row settles the matter and true ends the
        // walk. If no default is chosen the set stays empty.
        return true;
    }
    // The row's own template comes first, then the default. A row with neither adds nothing, so it
    // will be in no letter or SMS of the batch.
    const uint32_t m = c.Sms ? LignePub().SMSType : LignePub().LettreType;
    if (m)
        LongSetAjouter(m, *c.Ensemble);
    else if (c.ParDefaut)
        LongSetAjouter(c.ParDefaut, *c.Ensemble);
    return false;
}

} // namespace lignespublipostage
} // namespace

bool EleveLettresTypesPublipostage(LongSet& ensemble) {
    LongSetVider(ensemble);
    CollecteModelesLignesPub c{&ensemble, LettreTypeUnique, LettreTypeParDefaut, false};
    // The walk returns true when the collector stopped it, which happens in the single-letter
    // case; the other kinds could then add nothing new.
    for (uint8_t g : {kGenrePublipostageAbsence, kGenrePublipostageRetard, kGenrePublipostageRepas})
        if (EleveParcourirCourriers(g, CollecterModeleLignesPub, &c) && LettreTypeUnique)
            break;
    return ensemble.Nombre != 0;
}

bool EleveSMSTypesPublipostage(LongSet& ensemble) {
    LongSetVider(ensemble);
    // The same collection for SMS, with the SMS choices in place of the letter ones. The set comes
    // out without duplicates, one entry for each template the pupil needs.
    CollecteModelesLignesPub c{&ensemble, EnvoiATousAutreType, SMSTypeChoisi, true};
    for (uint8_t g : {kGenrePublipostageAbsence, kGenrePublipostageRepas, kGenrePublipostageRetard})
        if (EleveParcourirSMS(g, CollecterModeleLignesPub, &c) && EnvoiATousAutreType)
            break;
    return ensemble.Nombre != 0;
}

uint32_t PublipostageCompterCourriers() {
    return CompterLignesPub(
        [](const TLignePublipostage& l) { return l.Evenement != 0 && l.CourrierAEnvoyer == 1; });
}

uint32_t PublipostageCompterSMS() {
    return CompterLignesPub(
        [](const TLignePublipostage& l) { return l.Evenement != 0 && l.SMSAEnvoyer == 1; });
}

uint32_t PublipostageCompterElevesLettreType() {
    if (!tableLignesPub)
        return 0;
    const uint32_t modele = ModeleCourantLignesPub();
    const bool entreprise = VarianteEntrepriseLignesPub();
    // Pupils are held by position in a set, so a pupil with three matching rows counts once.
    std::set<uint32_t> eleves;
    TPositionSauvee garde(tableLignesPub);
    for (bool ok = StockageAllerAuPremier(tableLignesPub, 0); ok;
         ok = StockageAllerAuSuivant(tableLignesPub, 0)) {
        // Copied, so that the tests below do not depend on what the buffer holds after the event
        // is read.
        const TLignePublipostage l = LignePub();
        if (l.Evenement == 0 || l.CourrierAEnvoyer != 1 || l.LigneEntreprise != (entreprise ? 1 : 0))
            continue;
        // The template is taken from the event's record and not from the row. An event that cannot
        // be read, or has no letter, stays at 0.
        uint32_t propre = 0;
        if (l.Genre == kGenrePublipostageAbsence) {
            if (const auto a = LireEnregistrement<Absence>(UniteAbsences(), l.Evenement))
                propre = entreprise ? a->LettreTypeEntreprise : a->LettreType;
        } else if (l.Genre == kGenrePublipostageRetard) {
            if (const auto r = LireEnregistrement<Retard>(UniteRetards(), l.Evenement))
                propre = entreprise ? r->LettreTypeEntreprise : r->LettreType;
        } else if (!entreprise) {
            if (const auto m = LireEnregistrement<AbsenceRepas>(UniteAbsencesRepas(), l.Evenement))
                propre = m->LettreType;
        } else {
            // A meal has no company letter, so it cannot count in that variant.
            continue;
        }
        if (propre == modele)
            eleves.insert(l.Eleve);
    }
    return uint32_t(eleves.size());
}

uint32_t PublipostageCompterElevesSMSType(uint32_t smsType) {
    if (!tableLignesPub)
        return 0;
    std::set<uint32_t> eleves;
    TPositionSauvee garde(tableLignesPub);
    for (bool ok = StockageAllerAuPremier(tableLignesPub, 0); ok;
         ok = StockageAllerAuSuivant(tableLignesPub, 0)) {
        const TLignePublipostage l = LignePub();
        if (l.Evenement == 0 || l.SMSAEnvoyer != 1)
            continue;
        // Read on the event as for letters. It stays at 0 for an event without template, so asking
        // for 0 counts the pupils whose ticked events still need one; the launch list uses that
        // for its first row.
        uint32_t propre = 0;
        if (l.Genre == kGenrePublipostageAbsence) {
            if (const auto a = LireEnregistrement<Absence>(UniteAbsences(), l.Evenement))
                propre = a->SMSType;
        } else if (l.Genre == kGenrePublipostageRetard) {
            if (const auto r = LireEnregistrement<Retard>(UniteRetards(), l.Evenement))
                propre = r->SMSType;
        } else if (const auto m = LireEnregistrement<AbsenceRepas>(UniteAbsencesRepas(), l.Evenement)) {
            propre = m->SMSType;
        }
        if (propre == smsType)
            eleves.insert(l.Eleve);
    }
    return uint32_t(eleves.size());
}

// Puts the choices back to the day's view of absences, with nothing selected. The table, if there
// is one, is left as it is.
void InitialiserLignesPublipostage() {
    ModePublipostage = 1;
    GenresPublipostage = kFiltrePublipostageAbsences;
    CriteresEleveActifs = false;
    LettreTypeUnique = false;
    LettreTypeParDefaut = 0;
    EnvoiATousAutreType = false;
    SMSTypeChoisi = 0;
    DateDuJourPublipostage = 0;
    ElevesPublipostage.clear();
}

void FinaliserLignesPublipostage() {
    // Frees the table along with its saved position; calling it without a table does nothing.
    PublipostageLibererTable();
    ElevesPublipostage.clear();
}

} // namespace tvl
