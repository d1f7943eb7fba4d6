/*
 * Keeps a working table with one row for each absence, lateness or missed meal to write to
 * families or companies about, and serves it to the screen and to the letter and SMS runs.
 * PublipostageRemplir rebuilds the table by walking pupils as the mode asks, and callbacks turn
 * each event into a row with its follow-ups. PublipostageTrier then writes the sort keys, the text
 * readers format the current row, and the walks hand selected rows to a callback. The mode, kind
 * and template settings must be set before filling, since filling, sorting and walking read them.
 * Everything goes through one row buffer and the current positions of the pupil and event tables,
 * so functions save and restore positions around their work.
 */
#include "communication/mailmerge/LignesPublipostage.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>

#include "dialogs/EtatVieScolaire.h"
#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/pupils/ExtractionEleves.h"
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
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

// Value 2 walks the pupils with the criteria, 3 those with a company under internship criteria, 4
// the pupils of ElevesPublipostage; any other value lists the events of one day.
uint8_t ModePublipostage = 1;
// Bit mask tested kind by kind when filling; a kind whose bit is missing gets no row.
uint8_t GenresPublipostage = kFiltrePublipostageAbsences;
// Read in modes 2, 3 and 4; the one-day listing ignores it.
bool CriteresEleveActifs = false;
// When true, every selected row goes with whatever template is being edited, and the rows' own
// templates are no longer compared.
bool LettreTypeUnique = false;
// Template taken by rows that have none of their own; 0 means there is no default and such rows
// bring no template.
uint32_t LettreTypeParDefaut = 0;
bool EnvoiATousAutreType = false;
uint32_t SMSTypeChoisi = 0;
bool AppelDepuisPublipostage = false;
double DateDuJourPublipostage = 0;
// Record numbers of the pupils for mode 4, handled in this order; more than one number turns on
// the heading rows.
std::vector<uint32_t> ElevesPublipostage;

namespace {

// The name orders whose positions the rows keep.
constexpr uint32_t kIndexNom = 2;
// These numbers must match the definitions in DefinirIndex. The value 2 here is the rows' own sort
// order, while kIndexNom is applied to the other tables.
constexpr uint32_t kIndexCle = 2, kIndexCourriers = 4, kIndexEleveCourriers = 5, kIndexEleve = 6, kIndexEcheance = 7,
                   kIndexSMS = 9, kIndexEleveSMS = 10;

// Null until PublipostageDefinirTable has created the table, hence the tests on it before use.
TTableStockage* lignes = nullptr;
uint32_t positionSauvee = 0;

// The reference is to the buffer of the current row: a move or a search in the table replaces what
// it reads, so values needed later must be copied first.
TLignePublipostage& L() { return EnregistrementCourant<TLignePublipostage>(lignes); }

bool CategorieEntreprise(uint8_t c) { return c == 14 || c == 15 || c == 16; }

// A template that cannot be read gives category 0, which CategorieEntreprise does not count as a
// company letter.
uint8_t CategorieLettre(uint32_t lettre) {
    const auto l = LireEnregistrement<LettreType>(UniteLettresTypes(), lettre);
    return l ? l->Categorie : 0;
}

// Both conditions are needed: mode 3 alone still follows the family side, but then offers no
// letter template (see LettreDeLaFamille).
bool VarianteEntreprise() { return ModePublipostage == 3 && AppelDepuisPublipostage; }

// Cut to the whole day so that a deadline falling today already counts as reached; the hook
// replaces the clock when one is set.
double Aujourdhui() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant()); }

// A place as a day plus the share of the day's places before it, so that rows sort by time.
double DateDePlace(uint32_t place) {
    // With 10 places a day, place 25 is the sixth of its day: 25 % 10 = 5, so 5 / 10 = 0.5 is
    // added to the date. The share stays below 1 and cannot reach the next day.
    const uint32_t n = uint32_t(PlacesParJourGrille());
    return ConvertirPlaceEnDate(place) + double(place % n) / double(n);
}

// What a pupil's rows share, read once.
struct ElevePublipostage {
    uint32_t Numero = 0;
    // A rank in the name order, not a record number, so comparing the integers sorts rows by name.
    // It is turned back with NumeroALaPosition and holds only while the name order stays as it was
    // at filling.
    uint32_t Position = 0;
    uint32_t Classe = 0;
    uint32_t Entreprise = 0, MaitreDeStage = 0;
    bool SMSAutorise = false;
    std::string Prenom;
    bool EnTetes = false; // mode 4 with several pupils
};

// The pupils table must already stand on the pupil. The result is a plain copy, so the callbacks
// can use it while other tables move.
ElevePublipostage LireEleveCourant(bool enTetes) {
    ElevePublipostage p;
    TTableStockage* t = UniteEleves().Table();
    p.Numero = StockageNumeroRecordCourant(t);
    p.Position = StockagePositionDuRecord(t, p.Numero, kIndexNom);
    // The class is looked up over the whole school year, from its first to its last day, and not
    // for the day of the event.
    const CalendrierBase c = LireCalendrier();
    p.Classe = PositionDansIndex(UniteClasses(), LireClasseEleveEntreDates(p.Numero, c.PremierJour, c.DernierJour), kIndexNom);
    const Eleve& e = EleveCourant();
    p.Entreprise = PositionDansIndex(UniteEntreprises(), e.Entreprise, kIndexNom);
    p.MaitreDeStage = PositionDansIndex(UniteMaitresDeStage(), e.MaitreStage, kIndexNom);
    {
        // Brings the pupils table back to this pupil after the SMS check, because the first name
        // is read from the current record just below.
        TPositionSauvee garde(t);
        p.SMSAutorise = !EleveSansSMSAutorise();
    }
    LirePrenomNormaliseEleveCourant(p.Prenom);
    p.EnTetes = enTetes;
    return p;
}

// A row refused by index 1 (same pupil, event and kind) is simply not there.
void Inserer() { StockageAjouterRecord(lignes); }

// Gives a pupil one heading row, recognised by its event 0, just before the first event row. The
// letter and SMS walks skip event 0, so a heading never produces a letter.
void InsererEnTeteSiAbsent(const ElevePublipostage& p, uint8_t genre) {
    if (!p.EnTetes) return;
    {
        TPositionSauvee garde(lignes);
        L() = TLignePublipostage{};
        L().Eleve = p.Position;
        // The search can stop on a later pupil when this one has no row yet, so the position must
        // be within the table and the row found must carry the same pupil.
        const uint32_t trouvee = StockageChercherCle(lignes, kIndexEleve);
        if (trouvee >= 1 && trouvee <= StockageNombreRecords(lignes) && L().Eleve == p.Position) return;
    }
    // The search and the restored position have gone through the same buffer, so the heading is
    // built again from a blank row.
    L() = TLignePublipostage{};
    L().Eleve = L().Cle1 = p.Position;
    L().Genre = genre;
    Inserer();
}

// Blanks the whole row first, so fields that a kind does not fill read 0 instead of the previous
// event's values. Cle1 starts as the pupil's rank, which gives an order by pupil until
// PublipostageTrier runs.
void Commencer(const ElevePublipostage& p, uint8_t genre, uint32_t evenement) {
    L() = TLignePublipostage{};
    L().Eleve = L().Cle1 = p.Position;
    L().Classe = p.Classe;
    L().Prenom.Affecter(p.Prenom);
    L().Genre = genre;
    L().Evenement = evenement;
}

// The follow-ups of one event read as the family of the row's variant asks.
struct SuivisEvenement {
    // Counts follow-ups of the asked family that have a sending action or an answer; one with
    // nothing but a template is left out.
    uint32_t Nombre = 0;
    const Suivi* Premier = nullptr;  // first latest-follow-up search
    const Suivi* Second = nullptr;   // second search
    // Premier and Second point into this vector. Moving the structure keeps them valid, but a copy
    // would still point into the original's elements.
    std::vector<Suivi> Tous;
};

// The comparison is strict, so of two follow-ups with the same sending date the first one read is
// kept.
bool PlusRecent(const Suivi* trouve, const Suivi& s) { return !trouve || s.DateEnvoi > trouve->DateEnvoi; }
bool AvecModele(const Suivi& s) { return s.LettreType != 0 || s.SMSType != 0; }
bool AvecAction(const Suivi& s) { return s.ActionEnvoi != 0; }
// Either a reception action or a reception date is enough to count as an answer.
bool AvecReponse(const Suivi& s) { return s.ActionReception != 0 || s.DateReception > 0; }

// Reads the event's follow-ups once, then picks the latest ones for the row. With touteFamille the
// template category is not looked at.
SuivisEvenement LireSuivis(uint8_t genre, uint32_t evenement, bool entreprise, bool touteFamille) {
    // Any kind other than absence or lateness is read as a meal.
    const uint8_t genreSuivi = genre == kGenrePublipostageAbsence ? kSuiviAbsence
                               : genre == kGenrePublipostageRetard ? kSuiviRetard
                                                                    : kSuiviAbsenceRepas;
    SuivisEvenement r;
    for (uint32_t n : SuivisDuFait(genreSuivi, evenement))
        if (const auto s = LireEnregistrement<Suivi>(UniteSuivis(), n)) r.Tous.push_back(*s);
    // Decides whether a follow-up belongs to the row by its letter's category. With entreprise
    // false, category 5 is kept for an absence but refused for a lateness, which accepts up to 2;
    // category 15 is refused for both. Meals have no company side and accept everything.
    auto famille = [&](const Suivi& s) {
        if (touteFamille || genre == kGenrePublipostageRepas) return true;
        const uint8_t c = CategorieLettre(s.LettreType);
        if (entreprise) return CategorieEntreprise(c);
        return genre == kGenrePublipostageAbsence ? !CategorieEntreprise(c) : c <= 2;
    };
    // A separate loop, because the pointers taken here would dangle if the vector were still
    // growing.
    for (const Suivi& s : r.Tous) {
        const bool dans = famille(s);
        if (dans && (AvecAction(s) || AvecReponse(s))) ++r.Nombre;
        // For a lateness both searches want a sending action, and the second one ignores the
        // family. For the other kinds both stay in the family: the first wants a letter or SMS
        // template, the second an action.
        if (genre == kGenrePublipostageRetard) {
            if (dans && AvecAction(s) && PlusRecent(r.Premier, s)) r.Premier = &s;
            if (AvecAction(s) && PlusRecent(r.Second, s)) r.Second = &s;
        } else {
            if (dans && AvecModele(s) && PlusRecent(r.Premier, s)) r.Premier = &s;
            if (dans && AvecAction(s) && PlusRecent(r.Second, s)) r.Second = &s;
        }
    }
    return r;
}

// Completes the row started by Commencer. What finds no follow-up keeps the 0 set there.
void RemplirSuivis(uint8_t genre, uint32_t evenement) {
    const SuivisEvenement s = LireSuivis(genre, evenement, VarianteEntreprise(), false);
    L().NombreSuivis = s.Nombre;
    if (s.Premier) L().ActionCourrier = PositionDansIndex(UniteActionsDeSuivi(), s.Premier->ActionEnvoi, kIndexNom);
    if (s.Second) L().ActionDerniere = PositionDansIndex(UniteActionsDeSuivi(), s.Second->ActionEnvoi, kIndexNom);
    // The one-day listing shows the latest action; the other modes show the result of the first
    // search.
    const Suivi* montre = ModePublipostage == 1 ? s.Second : s.Premier;
    if (!montre) return;
    L().Reponse = AvecReponse(*montre) ? 1 : 0;
    // The action is also tested against 0 so that, should no SMS action be defined, a follow-up
    // without action is not taken for an SMS. Mode 3 always shows the letter template.
    const bool parSMS = ModePublipostage != 3 && montre->ActionEnvoi != 0 && montre->ActionEnvoi == ActionDeSuiviSMS();
    L().ModeleDernierSuivi = parSMS ? montre->SMSType : montre->LettreType;
}

// In the company variant the event's company template is kept only if its category is 14 to 16.
// Mode 3 outside that variant gives 0. Elsewhere the ordinary template is kept unless it is a
// company one: an ordinary template of category 15 gives 0.
uint32_t LettreDeLaFamille(uint32_t ordinaire, uint32_t entreprise) {
    if (VarianteEntreprise()) return CategorieEntreprise(CategorieLettre(entreprise)) ? entreprise : 0;
    return ModePublipostage != 3 && !CategorieEntreprise(CategorieLettre(ordinaire)) ? ordinaire : 0;
}

// Callback of the absence walks, with the absence current and donnees pointing to the pupil's
// shared data. It returns false in every case so that the walk goes on to the next absence.
bool AjouterAbsence(void* donnees) {
    const auto& p = *static_cast<const ElevePublipostage*>(donnees);
    // The one-day listing shows each absence of the day, whatever the criteria say.
    if (ModePublipostage != 1 && !AbsenceRespecteCriteres(VieScolaire.CriteresAbsences)) return false;
    const Absence a = AbsenceCourante();
    const uint32_t numero = StockageNumeroRecordCourant(UniteAbsences().Table());
    // The heading must come before Commencer: both write the same buffer, and the reverse order
    // would erase the row begun for the event.
    InsererEnTeteSiAbsent(p, kGenrePublipostageAbsence);
    Commencer(p, kGenrePublipostageAbsence, numero);
    L().CourrierAEnvoyer = a.Selection;
    L().CauseSante = a.CauseSante;
    L().HorsEtablissement = a.HorsEtablissement;
    L().Recevable = a.Recevable;
    L().Reglee = a.Regle;
    L().Debut = DateDePlace(a.PlaceDebut);
    L().LettreType = LettreDeLaFamille(a.LettreType, a.LettreTypeEntreprise);
    L().Echeance = a.DateEcheance;
    if (ModePublipostage != 3) {
        L().SMSAutorise = p.SMSAutorise ? 1 : 0;
        // An event selected for SMS is still left unticked when the pupil has no SMS
        // authorisation.
        L().SMSAEnvoyer = p.SMSAutorise && a.SelectionSMS ? 1 : 0;
        L().SMSType = a.SMSType;
    }
    L().Entreprise = p.Entreprise;
    L().MaitreDeStage = p.MaitreDeStage;
    RemplirSuivis(kGenrePublipostageAbsence, numero);
    // An absence still open has end 0 instead of a date.
    L().Fin = a.PlaceFin == kPlaceOuverte ? 0 : DateDePlace(a.PlaceFin);
    // A negative count is brought to 0 before the conversion, since -50 as unsigned would become a
    // figure above four billion. The unit is a hundredth of a half-day.
    L().DemiJournees = uint32_t(std::max<int32_t>(0, a.DJBulletin));
    L().Motif = a.Motif;
    L().LigneEntreprise = VarianteEntreprise() ? 1 : 0;
    Inserer();
    return false;
}

// Follows the steps of AjouterAbsence for a lateness, which takes a single place: end and
// half-days stay at 0.
bool AjouterRetard(void* donnees) {
    const auto& p = *static_cast<const ElevePublipostage*>(donnees);
    if (ModePublipostage != 1 && !RetardRespecteCriteres(VieScolaire.CriteresRetards)) return false;
    const Retard r = RetardCourant();
    const uint32_t numero = StockageNumeroRecordCourant(UniteRetards().Table());
    InsererEnTeteSiAbsent(p, kGenrePublipostageRetard);
    Commencer(p, kGenrePublipostageRetard, numero);
    L().CourrierAEnvoyer = r.Selection;
    L().Reglee = r.Regle;
    L().Motif = r.Motif;
    L().Echeance = r.DateEcheance;
    L().Debut = DateDePlace(r.Place);
    L().LettreType = LettreDeLaFamille(r.LettreType, r.LettreTypeEntreprise);
    if (ModePublipostage != 3) {
        L().SMSAutorise = p.SMSAutorise ? 1 : 0;
        L().SMSAEnvoyer = p.SMSAutorise && r.SelectionSMS ? 1 : 0;
        L().SMSType = r.SMSType;
    }
    L().Entreprise = p.Entreprise;
    L().MaitreDeStage = p.MaitreDeStage;
    RemplirSuivis(kGenrePublipostageRetard, numero);
    L().LigneEntreprise = VarianteEntreprise() ? 1 : 0;
    Inserer();
    return false;
}

// No criteria are tested here: in the criteria modes the walk that calls it has already filtered,
// and the one-day listing wants each meal.
int AjouterRepas(void* donnees) {
    const auto& p = *static_cast<const ElevePublipostage*>(donnees);
    const AbsenceRepas m = AbsenceRepasCourante();
    const uint32_t numero = StockageNumeroRecordCourant(UniteAbsencesRepas().Table());
    InsererEnTeteSiAbsent(p, kGenrePublipostageRepas);
    Commencer(p, kGenrePublipostageRepas, numero);
    // A meal has a date and no place in the day, so start and end are equal.
    L().Debut = L().Fin = m.Date;
    L().Reglee = m.Regle;
    L().CourrierAEnvoyer = m.Selection;
    L().Echeance = m.DateEcheance;
    L().LettreType = m.LettreType;
    L().SMSType = m.SMSType;
    L().SMSAutorise = p.SMSAutorise ? 1 : 0;
    L().SMSAEnvoyer = p.SMSAutorise && m.SelectionSMS ? 1 : 0;
    RemplirSuivis(kGenrePublipostageRepas, numero);
    Inserer();
    return 0;
}

// The meal test reads the absence criteria through the record the meals table knows.
CriteresPublipostage CriteresRepas(const CriteresCourrier& c) {
    // Fields not copied below stay zero. Only dates, settlement and urgency reach the meal test;
    // motives, answers and letter counts are not passed on.
    CriteresPublipostage r{};
    r.DateDebut = c.DateDebut;
    r.DateFin = c.DateFin;
    r.Reglement = c.EtatRegle;
    r.EcheanceSeulement = c.Urgentes;
    return r;
}

void AjouterEvenementsDuJour(ElevePublipostage& p) {
    // The time of day is dropped so that the walks receive a whole day: 45000.6 becomes 45000.
    const double jour = std::trunc(DateDuJourPublipostage);
    if (GenresPublipostage & kFiltrePublipostageAbsences) EleveParcourirAbsencesDuJour(AjouterAbsence, &p, jour);
    if (GenresPublipostage & kFiltrePublipostageRetards) EleveParcourirRetardsDuJour(AjouterRetard, &p, jour);
    if (GenresPublipostage & kFiltrePublipostageRepas) ParcourirAbsencesRepasEleveDate(AjouterRepas, &p, jour);
}

// Mode 3 passes repas as false, so a meal never gets a row there even when its bit is set.
void AjouterEvenementsSelonCriteres(ElevePublipostage& p, bool repas) {
    if (GenresPublipostage & kFiltrePublipostageAbsences) EleveParcourirAbsences(AjouterAbsence, &p);
    if (GenresPublipostage & kFiltrePublipostageRetards) EleveParcourirRetards(AjouterRetard, &p);
    if (repas && (GenresPublipostage & kFiltrePublipostageRepas))
        ParcourirAbsencesRepasEleveFiltre(CriteresRepas(VieScolaire.CriteresAbsences), AjouterRepas, &p);
}

// Mode 3 reads the criteria with the internship defaults and gives them back exactly.
class CriteresStage {
public:
    // The copies are taken in the initialiser list, before the first assignment overwrites the
    // shared criteria.
    CriteresStage() : absences_(VieScolaire.CriteresAbsences), retards_(VieScolaire.CriteresRetards) {
        CriteresCourrier& a = VieScolaire.CriteresAbsences;
        // 3 has both bits of Masque set, so these three properties no longer exclude an absence.
        a.Recevable = a.MotifSante = a.HorsEtablissement = 3;
        // 2 keeps the unsettled events only, as Masque reads it.
        a.EtatRegle = 2;
        a.Urgentes = 0;
        a.AuMoinsNCourriers = 0;
        a.N = 1;
        a.SansReponse = 0;
        a.DureeMinimale = 1;
        CriteresCourrier& r = VieScolaire.CriteresRetards;
        r.EtatRegle = 2;
        r.N = 1;
        r.SansCourrier = 1;
    }
    // Runs on every way out of the scope, an exception included, so the user's criteria come back
    // even if the walk is cut short.
    ~CriteresStage() {
        VieScolaire.CriteresAbsences = absences_;
        VieScolaire.CriteresRetards = retards_;
    }
    // A copy would write the saved criteria back a second time, possibly over later changes.
    CriteresStage(const CriteresStage&) = delete;
    CriteresStage& operator=(const CriteresStage&) = delete;

private:
    CriteresCourrier absences_, retards_;
};

// Tests each row through the shared buffer and puts the table back where it stood. Without a table
// the count is 0.
uint32_t Compter(const std::function<bool(const TLignePublipostage&)>& garder) {
    if (!lignes) return 0;
    uint32_t n = 0;
    TPositionSauvee garde(lignes);
    for (bool ok = StockageAllerAuPremier(lignes, 0); ok; ok = StockageAllerAuSuivant(lignes, 0))
        if (garder(L())) ++n;
    return n;
}

// The walk of the rows kept by `garder` in an index's order, from `depart` (a key set in the
// buffer) while `continuer` holds; fn sees each row with `avant` run first.
template <class Continuer, class Garder, class Avant>
bool Parcourir(uint32_t index, const TLignePublipostage* depart, Continuer continuer, Garder garder, Avant avant,
               RappelPublipostage fn, void* donnees) {
    // An empty table returns false, the same result as a walk that no callback stopped.
    if (!lignes || StockageNombreRecords(lignes) == 0) return false;
    const uint32_t sauvee = StockageNumeroRecordCourant(lignes);
    // the rows to visit are read first: fn may rewrite a row and move it within the index
    std::vector<uint32_t> visites;
    bool ok;
    if (depart) {
        // the search stops on the first key at or after the one asked
        L() = *depart;
        const uint32_t p = StockageChercherCle(lignes, index);
        // A position outside 1 to the row count means that no key lies at or after the one asked,
        // so there is nothing to visit.
        ok = p >= 1 && p <= StockageNombreRecords(lignes) && StockageNumeroRecordCourant(lignes) != 0;
    } else {
        ok = StockageAllerAuPremier(lignes, index);
    }
    for (; ok; ok = StockageAllerAuSuivant(lignes, index)) {
        // The rows come in index order, so the first one past the range ends the search.
        if (!continuer(L())) break;
        if (garder(L())) visites.push_back(StockageNumeroRecordCourant(lignes));
    }
    bool r = false;
    for (uint32_t n : visites) {
        // A row that fn removed in the meantime is passed over.
        if (!StockageAllerAuRecord(lignes, n)) continue;
        avant(L());
        // True from fn stops the walk and becomes the result; false asks for the next row.
        r = fn(donnees);
        if (r) break;
    }
    if (sauvee) StockageAllerAuRecord(lignes, sauvee);
    return r;
}

// The pupils table on the row's pupil.
void PlacerEleve(const TLignePublipostage& l) {
    // The row holds a rank, turned back into a record number here. When nothing stands at that
    // rank the pupils table is left where it was.
    const uint32_t e = NumeroALaPosition(UniteEleves(), l.Eleve, kIndexNom);
    if (e) StockageAllerAuRecord(UniteEleves().Table(), e);
}

TUniteTable& UniteDuGenre(uint8_t genre) {
    return genre == kGenrePublipostageAbsence ? UniteAbsences()
           : genre == kGenrePublipostageRetard ? UniteRetards()
                                                : UniteAbsencesRepas();
}

// Puts the event's own table on the event, so that the callback can read it as the current record;
// a heading row moves nothing.
void PlacerEvenement(const TLignePublipostage& l) {
    if (l.Evenement) StockageAllerAuRecord(UniteDuGenre(l.Genre).Table(), l.Evenement);
}

uint32_t PositionEleveCourant() {
    TTableStockage* t = UniteEleves().Table();
    return t ? StockagePositionDuRecord(t, StockageNumeroRecordCourant(t), kIndexNom) : 0;
}

// Rows of the current pupil, one kind, in index 5 (letters) or 10 (SMS) order.
template <class Garder>
bool ParcourirEleve(bool sms, uint8_t genre, Garder garder, RappelPublipostage fn, void* donnees) {
    // The pupil comes from the current position of the pupils table, which the caller must have
    // set.
    const uint32_t eleve = PositionEleveCourant();
    if (eleve == 0) return false;
    TUniteTable& u = UniteDuGenre(genre);
    // PlacerEvenement moves this table for each row; the guard gives it back its position at the
    // end.
    TPositionSauvee evenements(u.Table());
    // The start key is pupil, kind, flag 1 and template 0, which comes before the pupil's selected
    // rows of that kind. The search thus skips the unselected rows sorted ahead of them.
    TLignePublipostage depart{};
    depart.Eleve = eleve;
    depart.Genre = genre;
    depart.CourrierAEnvoyer = sms ? 0 : 1;
    depart.SMSAEnvoyer = sms ? 1 : 0;
    // The walk goes on to the pupil's last row, so rows of a later kind are read too and dropped
    // by the filter.
    return Parcourir(
        sms ? kIndexEleveSMS : kIndexEleveCourriers, &depart,
        [&](const TLignePublipostage& l) { return l.Eleve == eleve; },
        [&](const TLignePublipostage& l) {
            return l.Genre == genre && l.Evenement != 0 && (sms ? l.SMSAEnvoyer == 1 : l.CourrierAEnvoyer == 1) && garder(l);
        },
        PlacerEvenement, fn, donnees);
}

uint32_t ModeleCourant() { return NumeroCourant(UniteLettresTypes()); }

// Runs over the rows of one template, then over the rows without template if it is the default.
// With default 7, asking for 7 gives the rows of 7, then those of 0; asking for 9 gives the rows
// of 9 alone. A callback that stops the first pass prevents the second.
bool ParcourirAEditer(uint8_t genre, uint32_t modele, RappelPublipostage fn, void* donnees) {
    if (LettreTypeUnique) return ParcourirEleve(false, genre, [](const TLignePublipostage&) { return true; }, fn, donnees);
    if (ParcourirEleve(false, genre, [&](const TLignePublipostage& l) { return l.LettreType == modele; }, fn, donnees))
        return true;
    if (LettreTypeParDefaut != 0 && LettreTypeParDefaut == modele && modele != 0)
        return ParcourirEleve(false, genre, [](const TLignePublipostage& l) { return l.LettreType == 0; }, fn, donnees);
    return false;
}

// The same two passes for SMS, with EnvoiATousAutreType in the part of the single template and
// SMSTypeChoisi in that of the default.
bool ParcourirSMSAEnvoyer(uint8_t genre, uint32_t modele, RappelPublipostage fn, void* donnees) {
    if (EnvoiATousAutreType) return ParcourirEleve(true, genre, [](const TLignePublipostage&) { return true; }, fn, donnees);
    if (ParcourirEleve(true, genre, [&](const TLignePublipostage& l) { return l.SMSType == modele; }, fn, donnees))
        return true;
    if (SMSTypeChoisi != 0 && SMSTypeChoisi == modele && modele != 0)
        return ParcourirEleve(true, genre, [](const TLignePublipostage& l) { return l.SMSType == 0; }, fn, donnees);
    return false;
}

// The key of one column for the current row; false for a name the sort does not know.
bool CleColonne(const std::string& colonne, uint32_t& cle) {
    const TLignePublipostage& l = L();
    // Each column becomes an unsigned number sorted upwards. Dates are multiplied by 100 and cut,
    // so 45000.25 gives 4500025 and keeps part of the time of day. Flags are turned round, 1 -
    // flag, which puts ticked rows first.
    if (colonne == "ColNomPublipostage") cle = l.Eleve;
    else if (colonne == "ColClassePublipostage") cle = l.Classe;
    else if (colonne == "ColDateDebutAbsence") cle = uint32_t(std::max(0.0, std::trunc(l.Debut * 100)));
    else if (colonne == "ColDemiJBulletin") cle = l.DemiJournees;
    else if (colonne == "ColEntreprise") cle = l.Entreprise;
    else if (colonne == "ColMaitreDeStage") cle = l.MaitreDeStage;
    else if (colonne == "ColMotifAbsence") {
        // Rows without motive get 0 and come first. Lateness motives are moved up by 1000 to
        // follow the absence motives: rank 3 gives 3 for an absence and 1003 for a lateness.
        if (l.Evenement == 0 || l.Genre == kGenrePublipostageRepas) cle = 0;
        else if (l.Genre == kGenrePublipostageAbsence) cle = PositionDansIndex(UniteMotifsAbsence(), l.Motif, kIndexNom);
        else cle = PositionDansIndex(UniteMotifsRetard(), l.Motif, kIndexNom) + 1000;
    } else if (colonne == "ColEnvoye") cle = ModePublipostage == 1 ? l.ActionDerniere : l.ActionCourrier;
    else if (colonne == "ColEnvoyeLe") cle = l.ActionCourrier;
    else if (colonne == "ColSelectionne") cle = 1u - l.CourrierAEnvoyer;
    else if (colonne == "ColSelectionneSMS") cle = 1u - l.SMSAEnvoyer;
    else if (colonne == "ColReglee") cle = 1u - l.Reglee;
    else if (colonne == "ColEcheance") cle = StockagePositionDuRecord(lignes, StockageNumeroRecordCourant(lignes), kIndexEcheance);
    else if (colonne == "ColLettreType" || colonne == "ColLettreType1") cle = PositionDansIndex(UniteLettresTypes(), l.LettreType, kIndexNom);
    // the SMS templates table comes with the SMS item; until then its record number orders it
    else if (colonne == "ColSMSType") cle = l.SMSType;
    else return false;
    return true;
}

// Describes the keys by the address and size of fields in the row buffer, so the table must exist
// first. A field whose type changes needs its size and comparison changed here too.
void DefinirIndex() {
    TLignePublipostage& l = L();
    auto partie = [](uint32_t index, uint32_t n, const void* champ, uint32_t taille, TFonctionComparaison f) {
        StockageDefinirPartieCle(lignes, index, n, champ, taille, f);
    };
    // The one unique index: it prevents a second row for the same pupil, event and kind.
    StockageDefinirIndex(lignes, 1, 3, true);
    partie(1, 1, &l.Eleve, 4, ComparerCardinal);
    partie(1, 2, &l.Evenement, 4, ComparerCardinal);
    partie(1, 3, &l.Genre, 1, ComparerOctet);
    // The display order. Its three parts are what PublipostageTrier fills, and
    // PublipostageAllerALaLigne counts positions in it.
    StockageDefinirIndex(lignes, 2, 3, false);
    partie(2, 1, &l.Cle1, 4, ComparerCardinal);
    partie(2, 2, &l.Cle2, 4, ComparerCardinal);
    partie(2, 3, &l.Cle3, 4, ComparerCardinal);
    StockageDefinirIndex(lignes, 3, 1, false);
    partie(3, 1, &l.Prenom, sizeof l.Prenom, ComparerChaineCourte);
    // Groups the rows by the letter flag, then keeps the first two sort keys, so letters come out
    // in an order close to the screen's.
    StockageDefinirIndex(lignes, 4, 3, false);
    partie(4, 1, &l.CourrierAEnvoyer, 1, ComparerOctet);
    partie(4, 2, &l.Cle1, 4, ComparerCardinal);
    partie(4, 3, &l.Cle2, 4, ComparerCardinal);
    // The parts must stay in this order, since ParcourirEleve begins its search on pupil, kind and
    // flag.
    StockageDefinirIndex(lignes, 5, 4, false);
    partie(5, 1, &l.Eleve, 4, ComparerCardinal);
    partie(5, 2, &l.Genre, 1, ComparerOctet);
    partie(5, 3, &l.CourrierAEnvoyer, 1, ComparerOctet);
    partie(5, 4, &l.LettreType, 4, ComparerCardinal);
    StockageDefinirIndex(lignes, 6, 1, false);
    partie(6, 1, &l.Eleve, 4, ComparerCardinal);
    // Serves to turn a deadline, a real number, into a rank that fits an integer sort key.
    StockageDefinirIndex(lignes, 7, 1, false);
    partie(7, 1, &l.Echeance, 8, ComparerReels);
    StockageDefinirIndex(lignes, 8, 2, false);
    partie(8, 1, &l.Evenement, 4, ComparerCardinal);
    partie(8, 2, &l.Genre, 1, ComparerOctet);
    // Unlike the letters, SMS rows are grouped by kind and template and do not follow the screen's
    // sort.
    StockageDefinirIndex(lignes, 9, 3, false);
    partie(9, 1, &l.SMSAEnvoyer, 1, ComparerOctet);
    partie(9, 2, &l.Genre, 1, ComparerOctet);
    partie(9, 3, &l.SMSType, 4, ComparerCardinal);
    StockageDefinirIndex(lignes, 10, 4, false);
    partie(10, 1, &l.Eleve, 4, ComparerCardinal);
    partie(10, 2, &l.Genre, 1, ComparerOctet);
    partie(10, 3, &l.SMSAEnvoyer, 1, ComparerOctet);
    partie(10, 4, &l.SMSType, 4, ComparerCardinal);
}

// The letters already sent about an event and whether one of them was answered.
void CourriersEnvoyes(uint8_t genreSuivi, uint32_t evenement, uint32_t& nombre, bool& reponse) {
    // Both results are reset here, so the caller's former values do not count. Follow-ups without
    // a letter template, such as a plain SMS, are ignored.
    nombre = 0;
    reponse = false;
    for (uint32_t n : SuivisDuFait(genreSuivi, evenement))
        if (const auto s = LireEnregistrement<Suivi>(UniteSuivis(), n); s && s->LettreType != 0) {
            ++nombre;
            reponse = reponse || AvecReponse(*s);
        }
}

// Bit 1 accepts true and bit 2 accepts false: 3 accepts both, 1 only true, 2 only false and 0
// nothing.
bool Masque(uint8_t masque, bool valeur) { return valeur ? (masque & 1) != 0 : (masque & 2) != 0; }

bool ReglementEtEcheance(const CriteresCourrier& c, bool regle, double echeance) {
    if (!Masque(c.EtatRegle, regle)) return false;
    // Urgent means a deadline reached today or earlier; an event without deadline, stored as 0, is
    // never urgent.
    return !c.Urgentes || (echeance != 0 && echeance <= Aujourdhui());
}

bool CourriersEtReponses(const CriteresCourrier& c, uint8_t genreSuivi, uint32_t evenement) {
    // Spares reading the follow-ups when neither condition is asked.
    if (!c.AuMoinsNCourriers && !c.SansReponse) return true;
    uint32_t nombre = 0;
    bool reponse = false;
    CourriersEnvoyes(genreSuivi, evenement, nombre, reponse);
    // Both sides are widened to signed 64 bits so that they compare by value whatever the sign of
    // N.
    if (c.AuMoinsNCourriers && int64_t(nombre) < int64_t(c.N)) return false;
    return !(c.SansReponse && reponse);
}

// True when the two periods share a day, bounds included: for criteria from day 10 to day 20, an
// absence from 5 to 10 passes and one from 5 to 9 does not.
bool DansPeriode(const CriteresCourrier& c, double premier, double dernier) {
    return !(std::trunc(premier) > c.DateFin) && !(std::trunc(dernier) < c.DateDebut);
}

// The pair holds the running total and a flag: true adds up half-days in hundredths, false adds 1
// per absence. Absences outside the current criteria add nothing.
bool CompterAbsence(void* donnees) {
    auto& n = *static_cast<std::pair<uint64_t, bool>*>(donnees);
    if (!AbsenceRespecteCriteres(VieScolaire.CriteresAbsences)) return false;
    n.first += n.second ? uint64_t(std::max<int32_t>(0, AbsenceCourante().DJBulletin)) : 1;
    return false;
}

bool CompterRetard(void* donnees) {
    if (RetardRespecteCriteres(VieScolaire.CriteresRetards)) ++*static_cast<uint64_t*>(donnees);
    return false;
}

} // namespace

TTableStockage* TablePublipostage() { return lignes; }
// Hands out the shared buffer itself, so what the caller reads through it changes with the next
// move in the table.
TLignePublipostage& LignePublipostageCourante() { return L(); }

// Forgets the saved position too, as it named a row of the table being freed. A second call does
// nothing.
void PublipostageLibererTable() {
    if (!lignes) return;
    StockageLibererTable(lignes);
    lignes = nullptr;
    positionSauvee = 0;
}

void PublipostageDefinirTable() {
    PublipostageLibererTable();
    // 10 is the highest index number DefinirIndex sets up; another index needs this figure raised
    // with it.
    if (!StockageCreerTable(lignes, 0, sizeof(TLignePublipostage), 10)) return;
    DefinirIndex();
}

// There is one saved position, so a second save replaces the first and the calls cannot be nested.
void PublipostageSauverPosition() { positionSauvee = lignes ? StockageNumeroRecordCourant(lignes) : 0; }
void PublipostageRestaurerPosition() {
    if (lignes && positionSauvee) StockageAllerAuRecord(lignes, positionSauvee);
}

uint32_t PublipostageNombreLignes() { return lignes ? StockageNombreRecords(lignes) : 0; }

// Positions start at 1 in the sorted order, not in the order of insertion; 0 is refused.
bool PublipostageAllerALaLigne(uint32_t position) {
    return lignes && position >= 1 && StockageAllerALaPosition(lignes, kIndexCle, position);
}

// Judges the current absence, and refuses when there is none. The cheap tests on dates and motives
// come before the reading of the follow-ups.
bool AbsenceRespecteCriteres(const CriteresCourrier& c) {
    if (!UniteAbsences().Table() || StockageNumeroRecordCourant(UniteAbsences().Table()) == 0) return false;
    const Absence a = AbsenceCourante();
    const uint32_t fin = AbsenceDonnerPlaceFin();
    // An open absence has no end place of its own, so the computed one is used, but never one
    // earlier than the start, which would turn the period round.
    const uint32_t dernier = a.PlaceFin == kPlaceOuverte ? std::max(fin, a.PlaceDebut) : a.PlaceFin;
    if (!DansPeriode(c, ConvertirPlaceEnDate(a.PlaceDebut), ConvertirPlaceEnDate(dernier))) return false;
    // ToutesLesLignes lifts the tests on motives, properties and letters; period, settlement and
    // urgency still apply.
    if (!c.ToutesLesLignes) {
        // The motive must be in the set, so an empty set refuses every absence here.
        if (!c.Motifs.count(a.Motif)) return false;
        if (!Masque(c.Recevable, a.Recevable) || !Masque(c.MotifSante, a.CauseSante) ||
            !Masque(c.HorsEtablissement, a.HorsEtablissement))
            return false;
        if (!CourriersEtReponses(c, kSuiviAbsence, StockageNumeroRecordCourant(UniteAbsences().Table()))) return false;
    }
    return ReglementEtEcheance(c, a.Regle, a.DateEcheance);
}

bool RetardRespecteCriteres(const CriteresCourrier& c) {
    if (!UniteRetards().Table() || StockageNumeroRecordCourant(UniteRetards().Table()) == 0) return false;
    const Retard r = RetardCourant();
    const double jour = ConvertirPlaceEnDate(r.Place);
    // A lateness lies in one day, which serves as both ends of the period.
    if (!DansPeriode(c, jour, jour)) return false;
    if (!c.ToutesLesLignes) {
        if (!c.Motifs.count(r.Motif)) return false;
        if (!CourriersEtReponses(c, kSuiviRetard, StockageNumeroRecordCourant(UniteRetards().Table()))) return false;
    }
    return ReglementEtEcheance(c, r.Regle, r.DateEcheance);
}

bool AbsenceRepasRespecteCriteres(const CriteresCourrier& c) { return AbsenceRepasSatisfaitCriteres(CriteresRepas(c)); }

bool EleveSatisfaitCriteresPublipostage() {
    const CriteresPublipostageEleve& c = CriteresPublipostageEleves;
    // The count is made on events that meet the current letter criteria, so changing those also
    // changes which pupils pass.
    if (c.FiltreNombre) {
        uint64_t compte = 0;
        if (c.GenreNombre == 2) {
            EleveParcourirRetards(CompterRetard, &compte);
        } else {
            std::pair<uint64_t, bool> n{0, c.GenreNombre == 1};
            EleveParcourirAbsences(CompterAbsence, &n);
            // Hundredths are divided after the sum: two absences of 50 make 100, hence 1 half-day,
            // where dividing each first would give 0.
            compte = c.GenreNombre == 1 ? n.first / 100 : n.first;
        }
        // The threshold must be exceeded: with 3, a pupil needs 4.
        if (!(compte > c.Seuil)) return false;
    }
    return EleveRespecteCriteresPublipostage(c);
}

// Starts from a fresh table, so former rows and their sort keys are gone and PublipostageTrier has
// to run again for the chosen columns.
void PublipostageRemplir() {
    PublipostageDefinirTable();
    TTableStockage* eleves = UniteEleves().Table();
    if (!lignes || !eleves) return;
    // The walks below move the pupils table; the caller finds it back on its pupil.
    TPositionSauvee garde(eleves);
    switch (ModePublipostage) {
    case 2:
        ParcourirNumeros(eleves, [] {
            if (CriteresEleveActifs && !EleveSatisfaitCriteresPublipostage()) return false;
            ElevePublipostage p = LireEleveCourant(false);
            AjouterEvenementsSelonCriteres(p, true);
            return false;
        });
        break;
    case 3: {
        // Must live through the whole walk: the event filters and the count per pupil both read
        // the criteria it replaces.
        CriteresStage stage;
        ParcourirNumeros(eleves, [] {
            if (EleveCourant().Entreprise == 0) return false;
            if (CriteresEleveActifs && !EleveSatisfaitCriteresPublipostage()) return false;
            ElevePublipostage p = LireEleveCourant(false);
            AjouterEvenementsSelonCriteres(p, false);
            return false;
        });
        break;
    }
    case 4: {
        const bool enTetes = ElevesPublipostage.size() > 1;
        // A number listed twice adds no event twice, since the unique index refuses the repeated
        // rows.
        for (uint32_t e : ElevesPublipostage) {
            // A pupil whose record is gone is passed over and the others are still handled.
            if (!StockageAllerAuRecord(eleves, e)) continue;
            if (CriteresEleveActifs && !EleveSatisfaitCriteresPublipostage()) continue;
            ElevePublipostage p = LireEleveCourant(enTetes);
            AjouterEvenementsSelonCriteres(p, true);
        }
        break;
    }
    default:
        // The one-day listing takes every pupil and does not apply the pupil criteria.
        ParcourirNumeros(eleves, [] {
            ElevePublipostage p = LireEleveCourant(false);
            AjouterEvenementsDuJour(p);
            return false;
        });
        break;
    }
}

void PublipostageAjouterEvenement(uint32_t evenement, bool absence) {
    if (!lignes || !UniteEleves().Table()) return;
    TUniteTable& u = absence ? UniteAbsences() : UniteRetards();
    TPositionSauvee garde(u.Table());
    if (!StockageAllerAuRecord(u.Table(), evenement)) return;
    // The pupil is taken from the current position of the pupils table, not from the event, so the
    // caller must have placed it on the event's pupil.
    const ElevePublipostage p = LireEleveCourant(false);
    const uint8_t genre = absence ? kGenrePublipostageAbsence : kGenrePublipostageRetard;
    L() = TLignePublipostage{};
    // Both selections are set outright and not read from the event.
    L().CourrierAEnvoyer = 1;
    L().SMSAEnvoyer = 1;
    L().SMSAutorise = p.SMSAutorise ? 1 : 0;
    L().Eleve = p.Position;
    L().Prenom.Affecter(p.Prenom);
    L().Genre = genre;
    L().Evenement = evenement;
    // Follow-ups of all letter categories count here, since the last argument lifts the family
    // test.
    const SuivisEvenement s = LireSuivis(genre, evenement, false, true);
    L().NombreSuivis = s.Nombre;
    // Neither search of LireSuivis is used: the latest follow-up with a template is looked for
    // again over the whole list. If it was an SMS alone, the letter template noted is 0.
    const Suivi* dernier = nullptr;
    for (const Suivi& x : s.Tous)
        if (AvecModele(x) && PlusRecent(dernier, x)) dernier = &x;
    if (dernier) L().ModeleDernierSuivi = dernier->LettreType;
    if (absence) {
        const Absence a = AbsenceCourante();
        L().Debut = DateDePlace(a.PlaceDebut);
        L().Reglee = a.Regle;
        L().Echeance = a.DateEcheance;
        L().Motif = a.Motif;
        L().SMSType = a.SMSType;
        L().CauseSante = a.CauseSante;
        L().Recevable = a.Recevable;
        L().Fin = a.PlaceFin == kPlaceOuverte ? 0 : DateDePlace(a.PlaceFin);
        L().LettreType = a.LettreType;
        // the half-days within the year and up to the end of the criteria's last day
        const uint32_t n = uint32_t(PlacesParJourGrille());
        const uint32_t debutAnnee = ConvertirDateEnPlace(LireCalendrier().PremierJour);
        // The last place of the final day. With 10 places a day and a day that starts at place
        // 190, it is 190 + 10 - 1 = 199, so an absence from 185 to 230 is counted from 185 to 199.
        const uint32_t finCriteres = ConvertirDateEnPlace(std::trunc(VieScolaire.CriteresAbsences.DateFin)) + n - 1;
        const uint32_t de = std::max(a.PlaceDebut, debutAnnee);
        const uint32_t a_ = std::min(AbsenceDonnerPlaceFin(), finCriteres);
        // An absence wholly outside these limits gives a start after the end, and counts 0.
        L().DemiJournees = de <= a_ ? AbsenceCompterDJBrutesEntre(de, a_) : 0;
    } else {
        const Retard r = RetardCourant();
        L().Debut = DateDePlace(r.Place);
        L().Reglee = r.Regle;
        L().Echeance = r.DateEcheance;
        L().Motif = r.Motif;
        L().SMSType = r.SMSType;
        L().LettreType = r.LettreType;
    }
    Inserer();
}

void PublipostageTrier(const std::string& primaire, const std::string& secondaire) {
    if (!lignes) return;
    // Mode 4 keeps Cle1 for the pupil and moves the chosen columns to Cle2 and Cle3, so a pupil's
    // rows stay together with their heading.
    const bool mode4 = ModePublipostage == 4;
    const bool motifPuisEleve = (ModePublipostage == 2 || ModePublipostage == 3) && primaire == "ColMotifAbsence";
    std::vector<uint32_t> numeros;
    // Numbers are gathered first because rewriting a key moves the row in the index during the
    // walk.
    ParcourirNumeros(lignes, [&] {
        numeros.push_back(StockageNumeroRecordCourant(lignes));
        return false;
    });
    for (uint32_t n : numeros) {
        if (!StockageAllerAuRecord(lignes, n)) continue;
        // both keys read before the buffer is written: the deadline's position reloads it
        uint32_t c1 = 0, c2 = 0;
        const bool avec1 = CleColonne(primaire, c1);
        const bool avec2 = CleColonne(secondaire, c2);
        uint32_t& k1 = mode4 ? L().Cle2 : L().Cle1;
        uint32_t& k2 = mode4 ? L().Cle3 : L().Cle2;
        // A column name the sort does not know leaves the former key as it is.
        if (avec1) k1 = c1;
        // Sorted by motive, rows of the same motive follow the pupils' order, unless a known
        // second column takes the place of this key just below.
        if (motifPuisEleve) k2 = L().Eleve;
        if (avec2) k2 = c2;
        if (mode4) L().Cle1 = L().Eleve;
        StockageModifierRecord(lignes);
    }
}

// Needs the pupils table on the row's pupil for the formatter, and puts it back afterwards. A rank
// that leads to no pupil gives an empty text.
std::string PublipostageLireNomEleve() {
    if (!lignes || !UniteEleves().Table()) return {};
    const uint32_t e = NumeroALaPosition(UniteEleves(), L().Eleve, kIndexNom);
    if (!e) return {};
    TPositionSauvee garde(UniteEleves().Table());
    StockageAllerAuRecord(UniteEleves().Table(), e);
    std::string t;
    FormaterNomEleveCourant(2, t);
    return t;
}

std::string PublipostageLireClasse() {
    if (!lignes) return {};
    const auto c = LireEnregistrement<Classe>(UniteClasses(), NumeroALaPosition(UniteClasses(), L().Classe, kIndexNom));
    return c ? c->Nom.Texte() : std::string();
}

// The formatters read the current event, so the event's table is moved to it and restored on
// return. A heading row gives an empty text.
std::string PublipostageLireDate() {
    if (!lignes || L().Evenement == 0) return {};
    TUniteTable& u = UniteDuGenre(L().Genre);
    TPositionSauvee garde(u.Table());
    if (!StockageAllerAuRecord(u.Table(), L().Evenement)) return {};
    if (L().Genre == kGenrePublipostageAbsence) return AbsenceTextePeriode(false);
    if (L().Genre == kGenrePublipostageRetard) return RetardTexteDate();
    std::string t;
    FormaterAbsenceRepas(t);
    return t;
}

std::string PublipostageLireHoraire() {
    if (!lignes || L().Evenement == 0) return {};
    // A meal has no hours, so its date text stands in their place.
    if (L().Genre == kGenrePublipostageRepas) return PublipostageLireDate();
    TUniteTable& u = UniteDuGenre(L().Genre);
    TPositionSauvee garde(u.Table());
    if (!StockageAllerAuRecord(u.Table(), L().Evenement)) return {};
    const int32_t n = PlacesParJourGrille();
    std::string debut;
    if (L().Genre == kGenrePublipostageRetard) {
        // The remainder is the place within the day: with 10 places a day, place 25 gives 5.
        RecupererLibelleHeureDebut(int32_t(RetardCourant().Place % uint32_t(n)), debut);
        return debut;
    }
    const Absence a = AbsenceCourante();
    RecupererLibelleHeureDebut(int32_t(a.PlaceDebut % uint32_t(n)), debut);
    // Kept as it is when the absence is still open.
    std::string fin = "...";
    if (a.PlaceFin != kPlaceOuverte) {
        const uint32_t p = AbsenceDonnerPlaceFin();
        const int32_t m = int32_t(p % uint32_t(n));
        // The end is shown as the start of the following place: with 10 places, place 4 asks for
        // the label of 5. After the last place, 9, it asks for 10 and not 0, which would be the
        // start of the day.
        RecupererLibelleHeureDebut(m + 1 == n ? n : (m + 1) % n, fin);
    }
    return TraduireCle("EcnAffPublipostageHoraireDe") + " " + debut + " " + TraduireCle("EcnAffPublipostageHoraireA") + " " + fin;
}

std::string PublipostageLireDemiJournees() {
    if (!lignes || L().DemiJournees == 0) return "-";
    char t[32];
    // The value is in hundredths and the remainder has two digits: 150 gives "1,50" and 5 gives
    // "0,05".
    std::snprintf(t, sizeof t, "%u,%02u", L().DemiJournees / 100, L().DemiJournees % 100);
    return t;
}

// The kind must be tested before reading, since the same motive number means different records in
// the absence and lateness tables.
std::string PublipostageLireMotif() {
    if (!lignes || L().Genre == kGenrePublipostageRepas || L().Motif == 0) return {};
    if (L().Genre == kGenrePublipostageAbsence) {
        const auto m = LireEnregistrement<MotifAbsence>(UniteMotifsAbsence(), L().Motif);
        return m ? m->Libelle.Texte() : std::string();
    }
    const auto m = LireEnregistrement<MotifRetard>(UniteMotifsRetard(), L().Motif);
    return m ? m->Libelle.Texte() : std::string();
}

bool PublipostageParcourirCourriers(RappelPublipostage fn, void* donnees) {
    // PlacerEleve moves the pupils table for each row; the guard restores it when the walk ends.
    // The event tables are not placed by this walk.
    TPositionSauvee eleves(UniteEleves().Table());
    return Parcourir(
        kIndexCourriers, nullptr, [](const TLignePublipostage&) { return true; },
        [](const TLignePublipostage& l) { return l.CourrierAEnvoyer == 1 && l.Evenement != 0; }, PlacerEleve, fn, donnees);
}

bool PublipostageParcourirSMS(uint8_t genre, RappelPublipostage fn, void* donnees) {
    TPositionSauvee eleves(UniteEleves().Table());
    return Parcourir(
        kIndexSMS, nullptr, [](const TLignePublipostage&) { return true; },
        [=](const TLignePublipostage& l) { return l.SMSAEnvoyer == 1 && l.Genre == genre && l.Evenement != 0; }, PlacerEleve,
        fn, donnees);
}

// Brings the heading rows as well, and places neither the pupil nor the event: the callback has
// only the row to go by.
bool PublipostageParcourirTout(RappelPublipostage fn, void* donnees) {
    return Parcourir(
        0, nullptr, [](const TLignePublipostage&) { return true; }, [](const TLignePublipostage&) { return true; },
        [](const TLignePublipostage&) {}, fn, donnees);
}

bool PublipostageParcourirToutEntreprise(uint8_t ligneEntreprise, RappelPublipostage fn, void* donnees) {
    return Parcourir(
        0, nullptr, [](const TLignePublipostage&) { return true; },
        [=](const TLignePublipostage& l) { return l.LigneEntreprise == ligneEntreprise; }, [](const TLignePublipostage&) {},
        fn, donnees);
}

// Visits the current pupil's rows ticked for a letter, whatever their template, with the event's
// table placed before each call.
bool EleveParcourirCourriers(uint8_t genre, RappelPublipostage fn, void* donnees) {
    return ParcourirEleve(false, genre, [](const TLignePublipostage&) { return true; }, fn, donnees);
}

bool EleveParcourirCourriersLettreType(uint8_t genre, RappelPublipostage fn, void* donnees) {
    // Read once before the walk, so a callback that moves the templates table does not change the
    // filter.
    const uint32_t modele = ModeleCourant();
    return ParcourirEleve(false, genre, [=](const TLignePublipostage& l) { return l.LettreType == modele; }, fn, donnees);
}

bool EleveParcourirCourriersAEditer(uint8_t genre, RappelPublipostage fn, void* donnees) {
    return ParcourirAEditer(genre, ModeleCourant(), fn, donnees);
}

bool EleveParcourirSMS(uint8_t genre, RappelPublipostage fn, void* donnees) {
    return ParcourirEleve(true, genre, [](const TLignePublipostage&) { return true; }, fn, donnees);
}

bool EleveParcourirSMSType(uint8_t genre, uint32_t smsType, RappelPublipostage fn, void* donnees) {
    return ParcourirEleve(true, genre, [=](const TLignePublipostage& l) { return l.SMSType == smsType; }, fn, donnees);
}

bool EleveParcourirSMSAEnvoyer(uint8_t genre, RappelPublipostage fn, void* donnees) {
    // The chosen template is passed as the one asked for, so when it is not 0 the rows without
    // template follow its own.
    return ParcourirSMSAEnvoyer(genre, SMSTypeChoisi, fn, donnees);
}

namespace {

struct CollecteModeles {
    // Belongs to the caller and is filled in place.
    LongSet* Ensemble;
    bool Unique;
    uint32_t ParDefaut;
    bool Sms;
};

bool CollecterModele(void* donnees) {
    auto& c = *static_cast<CollecteModeles*>(donnees);
    // With a single template the first row settles the matter: the default is the only possible
    // answer, and true stops the walk.
    if (c.Unique) {
        if (c.ParDefaut) LongSetAjouter(c.ParDefaut, *c.Ensemble);
        return true;
    }
    // A row without template counts for the default; when there is no default either, it adds
    // nothing.
    const uint32_t m = c.Sms ? L().SMSType : L().LettreType;
    if (m) LongSetAjouter(m, *c.Ensemble);
    else if (c.ParDefaut) LongSetAjouter(c.ParDefaut, *c.Ensemble);
    return false;
}

} // namespace

// Gathers the templates needed for the current pupil's letters over the three kinds. The result is
// false when the set stays empty, which also happens with a single template but no default chosen.
bool EleveLettresTypesPublipostage(LongSet& ensemble) {
    LongSetVider(ensemble);
    CollecteModeles c{&ensemble, LettreTypeUnique, LettreTypeParDefaut, false};
    for (uint8_t g : {kGenrePublipostageAbsence, kGenrePublipostageRetard, kGenrePublipostageRepas})
        if (EleveParcourirCourriers(g, CollecterModele, &c) && LettreTypeUnique) break;
    return ensemble.Nombre != 0;
}

// The SMS counterpart, under its own settings. The order of the kinds does not affect the set
// obtained.
bool EleveSMSTypesPublipostage(LongSet& ensemble) {
    LongSetVider(ensemble);
    CollecteModeles c{&ensemble, EnvoiATousAutreType, SMSTypeChoisi, true};
    for (uint8_t g : {kGenrePublipostageAbsence, kGenrePublipostageRepas, kGenrePublipostageRetard})
        if (EleveParcourirSMS(g, CollecterModele, &c) && EnvoiATousAutreType) break;
    return ensemble.Nombre != 0;
}

uint32_t PublipostageCompterCourriers() {
    return Compter([](const TLignePublipostage& l) { return l.Evenement != 0 && l.CourrierAEnvoyer == 1; });
}

uint32_t PublipostageCompterSMS() {
    return Compter([](const TLignePublipostage& l) { return l.Evenement != 0 && l.SMSAEnvoyer == 1; });
}

// Counts pupils, not letters: the set keeps one entry for a pupil with three absences on the same
// template.
uint32_t PublipostageCompterElevesLettreType() {
    if (!lignes) return 0;
    const uint32_t modele = ModeleCourant();
    const bool entreprise = VarianteEntreprise();
    std::set<uint32_t> eleves;
    TPositionSauvee garde(lignes);
    for (bool ok = StockageAllerAuPremier(lignes, 0); ok; ok = StockageAllerAuSuivant(lignes, 0)) {
        const TLignePublipostage l = L();
        // Headings, unticked rows and rows of the other variant are left out before an event is
        // read.
        if (l.Evenement == 0 || l.CourrierAEnvoyer != 1 || l.LigneEntreprise != (entreprise ? 1 : 0)) continue;
        // The template is read again from the event and not from the row, so a change made to the
        // event since filling is counted. It stays 0 when the event can no longer be read.
        uint32_t propre = 0;
        if (l.Genre == kGenrePublipostageAbsence) {
            if (const auto a = LireEnregistrement<Absence>(UniteAbsences(), l.Evenement))
                propre = entreprise ? a->LettreTypeEntreprise : a->LettreType;
        } else if (l.Genre == kGenrePublipostageRetard) {
            if (const auto r = LireEnregistrement<Retard>(UniteRetards(), l.Evenement))
                propre = entreprise ? r->LettreTypeEntreprise : r->LettreType;
        } else if (!entreprise) {
            if (const auto m = LireEnregistrement<AbsenceRepas>(UniteAbsencesRepas(), l.Evenement)) propre = m->LettreType;
        } else {
            continue;
        }
        if (propre == modele) eleves.insert(l.Eleve);
    }
    return uint32_t(eleves.size());
}

// Counts pupils in the same way for one SMS template; SMS have no company variant, so
// LigneEntreprise is not looked at.
uint32_t PublipostageCompterElevesSMSType(uint32_t smsType) {
    if (!lignes) return 0;
    std::set<uint32_t> eleves;
    TPositionSauvee garde(lignes);
    for (bool ok = StockageAllerAuPremier(lignes, 0); ok; ok = StockageAllerAuSuivant(lignes, 0)) {
        const TLignePublipostage l = L();
        if (l.Evenement == 0 || l.SMSAEnvoyer != 1) continue;
        uint32_t propre = 0;
        if (l.Genre == kGenrePublipostageAbsence) {
            if (const auto a = LireEnregistrement<Absence>(UniteAbsences(), l.Evenement)) propre = a->SMSType;
        } else if (l.Genre == kGenrePublipostageRetard) {
            if (const auto r = LireEnregistrement<Retard>(UniteRetards(), l.Evenement)) propre = r->SMSType;
        } else if (const auto m = LireEnregistrement<AbsenceRepas>(UniteAbsencesRepas(), l.Evenement)) {
            propre = m->SMSType;
        }
        if (propre == smsType) eleves.insert(l.Eleve);
    }
    return uint32_t(eleves.size());
}

// Puts the settings back to a one-day listing of absences. An existing table is kept with its rows
// until it is filled again or freed.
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
    PublipostageLibererTable();
    ElevesPublipostage.clear();
}

} // namespace tvl
