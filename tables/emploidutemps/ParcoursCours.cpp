/*
 * Walks the course table by class, group, subject, status or teacher, and builds on these walks
 * the searches, lists and counts of places that the timetable needs. An indexed walk starts from a
 * key, runs while the key still matches, filters the courses and calls an action, which reads the
 * current course from the table's buffer and in general returns true to stop. Walks save the
 * table's position, so they can be nested. Weeks run from 1 to 55, and a place is either absolute
 * or counted within its week. Two caches shared by the functions, the pupils' weeks and the copy
 * used by SeancesEleve, are checked against change counters before use.
 */
#include "tables/emploidutemps/ParcoursCours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "recordstore/ChangementsStockage.h"
#include "tables/EtatBase.h"
#include "tables/emploidutemps/EtatsCours.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlRelationCoursSubstitut.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlService.h"
#include "tables/emploidutemps/SemainesCours.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

namespace {

TTableStockage* T_ParcoursCours() { return UniteCours().Table(); }

// The walk of an index from the key the buffer is given, while `garder` holds for the current
// course; the courses `retenir` accepts go to the action.
template <class Garder, class Retenir>
bool ParcourirCoursDepuis(uint32_t index, const Cours& cle, Garder garder, Retenir retenir, const ActionCours& action) {
    TTableStockage* t = T_ParcoursCours();
    if (!t) return false;
    // Must come before the key is written: the next line overwrites the current record's buffer,
    // and the caller may itself be in the middle of a walk of this table.
    TPositionSauvee position(t);
    CoursCourant() = cle;
    // The first test ends the walk, the second only skips a course. The key must therefore be the
    // lowest one of its run in the index, or courses of the run lying before it would be missed.
    return ParcourirIndex(t, index, true, false, [&] { return garder(CoursCourant()); }, [&] { return retenir(CoursCourant()); },
                          [&] { return action(); });
}

bool TousParcours(const Cours&) { return true; }

// std::unique only drops neighbours that are equal, hence the sort first. The result is in
// ascending order and the order of discovery is lost: 7, 3, 7 becomes 3, 7.
void SansDoublonsParcours(std::vector<uint32_t>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// The half-day of a day index (0 Monday) is open in the calendar.
bool EstDemiJourneeOuverteIndice(int32_t indice, bool apresMidi) {
    // The calendar keeps two entries a day, morning then afternoon. Wednesday afternoon is day 2,
    // so entry 2 * 2 + 1 = 5. An index outside 0 to 6 counts as closed and never reaches the
    // array.
    return indice >= 0 && indice <= 6 && LireCalendrier().DemiJournees[size_t(2 * indice + (apresMidi ? 1 : 0))] != 0;
}

// A key with all its bytes at zero: the fields a caller does not set hold the lowest value, so the
// walk begins at the first course of the values that are set.
Cours CleParcours() {
    Cours c;
    std::memset(&c, 0, sizeof c);
    return c;
}

// The week of a date (its first place's week; the week is given on a closed day too).
int32_t SemaineDeDateParcours(double date) {
    int32_t semaine = 0;
    bool ouvre = false;
    ConvertirPlaceEnPlaceSemaine(ConvertirDateEnPlace(date), semaine, ouvre);
    return semaine;
}

// Also gives the place within the week when asked. Whether the day is open is dropped, so a caller
// that needs to know must convert the place itself.
int32_t SemaineDePlaceParcours(uint32_t place, int32_t* placeSemaine = nullptr) {
    int32_t semaine = 0;
    bool ouvre = false;
    const int32_t p = ConvertirPlaceEnPlaceSemaine(place, semaine, ouvre);
    if (placeSemaine) *placeSemaine = p;
    return semaine;
}

// Weeks below 1 are refused before the set is asked. The upper limit of 55 is not tested here; the
// loops over weeks apply it themselves.
bool EstTenuEnParcours(const Cours& c, int32_t semaine) { return semaine >= 1 && c.Semaines.Contient(semaine); }

// The course is held in some week from one to the other and, unless avecAnnulees, takes place
// normally in it.
bool TenuEntreSemaines(const Cours& c, uint32_t cours, int32_t premiere, int32_t derniere, bool avecAnnulees) {
    // The range is cut to 1..55, so 0 to 3 tests weeks 1, 2 and 3. The first suitable week settles
    // the answer, which is why a walk using this test hands a course over once and not once a
    // week.
    for (int32_t w = std::max(premiere, 1); w <= derniere && w <= 55; ++w)
        if (EstTenuEnParcours(c, w) && (avecAnnulees || !EstSeanceAnnuleeOuRemplacee(cours, w))) return true;
    return false;
}

// Courses of one key (class, group, subject) in walk order, each accepted by `retenir`.
bool ParcourirCoursDeCle(uint32_t index, uint32_t Cours::*champ, uint32_t valeur,
                         const std::function<bool(const Cours&)>& retenir, const ActionCours& action) {
    // A field at 0 means no class, group or subject. Without this line the walk would run over the
    // courses that have none.
    if (valeur == 0) return false;
    Cours cle = CleParcours();
    cle.*champ = valeur;
    // `champ` has to be the leading field of `index`: the guard stops at the first course whose
    // value differs, so the courses of one value must lie together.
    return ParcourirCoursDepuis(index, cle, [&](const Cours& c) { return c.*champ == valeur; }, retenir, action);
}

bool ParcourirCleEntreDates(uint32_t index, uint32_t Cours::*champ, uint32_t valeur, const ActionCours& action, bool avecAnnulees,
                            double debut, double fin) {
    // The dates are widened to their whole weeks. For a span from Thursday to Friday of one week,
    // w1 equals w2 and a course held on that week's Monday is accepted as well. The walks with
    // hours compare places instead.
    const int32_t w1 = SemaineDeDateParcours(debut), w2 = SemaineDeDateParcours(fin);
    return ParcourirCoursDeCle(
        index, champ, valeur, [&](const Cours& c) { return TenuEntreSemaines(c, CoursNumeroCourant(), w1, w2, avecAnnulees); }, action);
}

// An occurrence of the course (place p, duration n) in week w of W1..W2 meets the date-time span,
// whose places of the week are d in W1 and e in W2.
bool SeanceDansFenetre(const Cours& c, int32_t w, int32_t w1, int32_t w2, int32_t d, int32_t e) {
    // In a single week with d = 10 and e = 14, a course at place 8 lasting 3 covers 8 to 10 and is
    // accepted, while one starting at 14 is not. Weeks strictly between the two ends need no test
    // of places.
    const int32_t p = int32_t(c.Place), n = int32_t(c.Duree);
    if (w1 == w2) return p + n - 1 >= d && p < e;
    if (w == w1) return p >= d;
    if (w == w2) return p <= e;
    return true;
}

bool ParcourirCleEntreDatesHeures(uint32_t index, uint32_t Cours::*champ, uint32_t valeur, const ActionCours& action,
                                  bool avecAnnulees, double debut, double fin) {
    // d and e receive the places within their weeks, not absolute places, so that they compare
    // directly with a course's Place.
    int32_t d = 0, e = 0;
    const int32_t w1 = SemaineDePlaceParcours(ConvertirDateHeureEnPlace(debut), &d), w2 = SemaineDePlaceParcours(ConvertirDateHeureEnPlace(fin), &e);
    return ParcourirCoursDeCle(
        index, champ, valeur,
        [&](const Cours& c) {
            const uint32_t cours = CoursNumeroCourant();
            // One week that passes the three tests is enough, and the cheap ones come first: the
            // cancellation lookup is made only for a week in which the course is held and inside
            // the window.
            for (int32_t w = std::max(w1, 1); w <= w2 && w <= 55; ++w)
                if (EstTenuEnParcours(c, w) && SeanceDansFenetre(c, w, w1, w2, d, e) && (avecAnnulees || !EstSeanceAnnuleeOuRemplacee(cours, w)))
                    return true;
            return false;
        },
        action);
}

} // namespace

std::vector<uint32_t> GroupesDeLEleveEntreDates(uint32_t eleve, double debut, double fin) {
    std::vector<uint32_t> groupes;
    TTableStockage* te = UniteEleves().Table();
    if (eleve == 0 || !te || !UniteRelationsGroupeEleve().Table()) return groupes;
    TPositionSauvee position(te);
    // EleveParcourirGroupes is given no pupil and works on the current one, so the cursor must be
    // on his record first. A missing pupil gives an empty list.
    if (!StockageAllerAuRecord(te, eleve)) return groupes;
    EleveParcourirGroupes(
        [](void* p) {
            static_cast<std::vector<uint32_t>*>(p)->push_back(RelationGroupeEleveCourante().Groupe);
            return false;
        },
        &groupes, false, debut, fin);
    // A pupil can have several memberships of one group in the interval; each is met by the walk,
    // but the group is listed once.
    SansDoublonsParcours(groupes);
    return groupes;
}

namespace {

// The distinct groups holding pupils of the class over the interval.
std::vector<uint32_t> GroupesDeLaClasseEntreDates(uint32_t classe, double debut, double fin) {
    std::vector<uint32_t> groupes;
    // Pupils of a class usually share groups, so the same number is gathered many times before the
    // duplicates go.
    for (uint32_t eleve : ElevesDeClasseEntreDates(classe, debut, fin))
        for (uint32_t g : GroupesDeLEleveEntreDates(eleve, debut, fin)) groupes.push_back(g);
    SansDoublonsParcours(groupes);
    return groupes;
}

bool EleveDansClasseOuGroupe(uint32_t eleve, const Cours& k, double date) {
    // The class is tried first and the group is a second chance, so a course that has both
    // concerns a pupil who is in either. The same date is given as start and end, to read the
    // membership of that very day.
    if (k.Classe != 0) {
        const std::vector<uint32_t> classes = ClassesDeLEleveEntreDates(eleve, date, date);
        if (std::find(classes.begin(), classes.end(), k.Classe) != classes.end()) return true;
    }
    if (k.Groupe == 0 || !UniteRelationsGroupeEleve().Table()) return false;
    TPositionSauvee position(UniteRelationsGroupeEleve().Table());
    return RelationGroupeEleveTrouverDansPeriode(eleve, k.Groupe, date, date);
}

// A course's Place is counted within the week, so it needs the week to become an absolute place
// and then a date.
double DateSeanceParcours(const Cours& c, int32_t semaine) { return ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(c.Place), semaine)); }

// The bounds, places of the week, of a teacher's occurrence window in week w of W1..W2: in W1 from
// the first place on an open day at or after placeDebut, in W2 up to the last one at or before
// placeFin.
void BornesFenetreParcours(uint32_t placeDebut, uint32_t placeFin, int32_t w, int32_t w1, int32_t w2, int32_t& bas, int32_t& haut) {
    // The defaults cover the whole week. They stay as they are for a week strictly between W1 and
    // W2, and also when no open day is found in the span.
    bas = 0;
    haut = PlacesParSemaineGrille();
    int32_t semaine = 0;
    bool ouvre = false;
    if (w == w1)
        for (uint32_t p = placeDebut; p <= placeFin; ++p) {
            const int32_t ps = ConvertirPlaceEnPlaceSemaine(p, semaine, ouvre);
            if (ouvre) {
                bas = ps;
                break;
            }
        }
    if (w == w2)
        for (uint32_t p = placeFin + 1; p-- > placeDebut;) {
            const int32_t ps = ConvertirPlaceEnPlaceSemaine(p, semaine, ouvre);
            if (ouvre) {
                haut = ps;
                break;
            }
        }
}

int32_t SemaineDuJourDePlace(uint32_t place) {
    // The place is first brought back to the start of its day, so a day belongs wholly to the week
    // in which it begins. With 10 places a day and 70 a week, place 69 gives 60 / 70 + 1 = 1 and
    // place 75 gives 70 / 70 + 1 = 2.
    const uint32_t ppj = uint32_t(PlacesParJourGrille());
    return int32_t(place / ppj * ppj / uint32_t(PlacesParSemaineGrille())) + 1;
}

// The occurrences of the courses given (course table on each) between the places: held, on a
// worked place of an open half-day, within the window.
template <class Action>
bool ParcourirSeancesDesCours(const std::vector<uint32_t>& cours, uint32_t placeDebut, uint32_t placeFin, bool avecAnnulees,
                              Action action) {
    TTableStockage* t = T_ParcoursCours();
    // False also means that no action asked to stop, so a reversed span and a full walk give the
    // same answer.
    if (!t || placeFin < placeDebut) return false;
    const int32_t w1 = SemaineDuJourDePlace(placeDebut), w2 = SemaineDuJourDePlace(placeFin);
    TPositionSauvee position(t);
    for (uint32_t n : cours) {
        if (!StockageAllerAuRecord(t, n)) continue;
        // A copy, because the tests and the action below can change what the buffer holds while
        // the remaining weeks still need this course.
        const Cours c = CoursCourant();
        for (int32_t w = std::max(w1, 1); w <= w2 && w <= 55; ++w) {
            if (!EstTenuEnParcours(c, w) || !EstPlaceOuvree(ConvertirPlaceSemaineEnPlace(int32_t(c.Place), w))) continue;
            if (!avecAnnulees && EstSeanceAnnuleeOuRemplacee(n, w)) continue;
            int32_t bas = 0, haut = 0;
            BornesFenetreParcours(placeDebut, placeFin, w, w1, w2, bas, haut);
            // Overlap of the course with bas..haut, both included. With bas = 10, a course at 8
            // lasting 2 ends at 9 and is skipped; lasting 3 it reaches 10 and is kept.
            if (int32_t(c.Place + c.Duree) - 1 < bas || int32_t(c.Place) > haut) continue;
            // An earlier action may have moved the cursor or deleted the course.
            if (!StockageAllerAuRecord(t, n)) break;
            // True ends the whole walk, the remaining weeks and the remaining courses alike.
            if (action(w)) return true;
        }
    }
    return false;
}

// The subject's courses the teacher gives, in the order of index 9 or 11.
std::vector<uint32_t> CoursProfesseurMatiere(uint32_t professeur, uint32_t matiere, bool decroissant) {
    std::vector<uint32_t> v;
    if (professeur == 0) return v;
    Cours cle = CleParcours();
    cle.Matiere = matiere;
    // The starting place has to be the first in the order of the index used: 0 when places go up,
    // the largest 32-bit value when they go down. Starting the inverse index at 0 would pass over
    // the courses at higher places.
    cle.Place = decroissant ? 0xFFFFFFFFu : 0;
    ParcourirCoursDepuis(
        decroissant ? kIndexCoursMatierePlaceInverse : kIndexCoursMatierePlace, cle, [&](const Cours& c) { return c.Matiere == matiere; },
        [&](const Cours&) { return EstProfesseurDuCoursDonne(professeur, CoursNumeroCourant()); },
        [&] {
            // The numbers are gathered before any action runs on them, so an action that changes
            // courses does not disturb the index walk.
            v.push_back(CoursNumeroCourant());
            return false;
        });
    return v;
}

// ---------------------------------------------------------------- the pupils' weeks kept

// What a pupil's week answers, place by place of the week (0: no course), kept while no record
// changes and the grid stays.
struct SemainesElevesGardees {
    // Key: pupil, then week. The vector has one entry per place of the open days and holds course
    // numbers.
    std::map<std::pair<uint32_t, int32_t>, std::vector<uint32_t>> Semaines;
    uint64_t Changements = ~0ull;
    int32_t Base = -1, Ppj = 0, Jours = 0, Midi = 0, PremierJour = 0;
    // the same number of open days on other weekdays puts the places on other dates
    std::array<uint8_t, 7> Ouverts{};
    double Origine = 0;
};
// Shared by the whole program. ValiderSemainesEleves must run before it is read, as nothing else
// removes stale weeks.
SemainesElevesGardees EtatSemainesEleves;
// Beyond this many weeks the whole map is emptied at the next check; there is no removal of single
// entries.
constexpr size_t kSemainesElevesGardeesMax = 20000;

void ValiderSemainesEleves() {
    SemainesElevesGardees& g = EtatSemainesEleves;
    const uint64_t changements = StockageChangements();
    const int32_t ppj = PlacesParJourGrille(), jours = NombreJoursOuvres(), midi = PremierePlaceApresMidiGrille();
    const int32_t premierJour = PremierJourSemaineGrille();
    const std::array<uint8_t, 7> ouverts = GrilleCourante().JoursOuvres;
    // The date of place 0 shows a calendar whose origin has moved although the grid has kept its
    // shape.
    const double origine = ConvertirPlaceEnDate(0);
    // The entries do not record which courses or memberships they came from, so a single
    // difference drops them all.
    if (g.Changements != changements || g.Base != int32_t(NumeroBaseCourante) || g.Ppj != ppj || g.Jours != jours || g.Midi != midi ||
        g.PremierJour != premierJour || g.Ouverts != ouverts || g.Origine != origine || g.Semaines.size() > kSemainesElevesGardeesMax)
        g.Semaines.clear();
    // Stamped after the comparison, so that the next call compares with the state the map is now
    // valid for.
    g.Changements = changements;
    g.Base = int32_t(NumeroBaseCourante);
    g.Ppj = ppj;
    g.Jours = jours;
    g.Midi = midi;
    g.PremierJour = premierJour;
    g.Ouverts = ouverts;
    g.Origine = origine;
}

// The course answering at a place of the week among those given in walk order, first one first.
void RemplirReponsesParcours(const std::vector<std::pair<uint32_t, Cours>>& candidats, uint32_t eleve, int32_t semaine, int32_t debutJour,
                     int32_t finJour, std::vector<uint32_t>& reponses) {
    for (const auto& [n, c] : candidats) {
        if (!EstTenuEnParcours(c, semaine)) continue;
        // The last place, cut to the end of the day. A course at 4 lasting 3 ends at 6, or at 5 if
        // finJour is 5. A duration of 0 is treated as 1 for this test.
        const int32_t p = int32_t(c.Place), fin = std::min(p + std::max(int32_t(c.Duree), 1) - 1, finJour);
        // If earlier courses already answer at all its places, the course has nothing to add, and
        // the costlier search for a replacement is spared.
        bool tous = true;
        for (int32_t i = std::max(p, debutJour); i <= fin; ++i) tous = tous && reponses[size_t(i)] != 0;
        if (tous) continue;
        // A cancelled lesson gives way only if a replacement or study course overlapping it takes
        // this pupil. Otherwise it goes on answering at its places.
        if (EstSeanceAnnuleeOuRemplacee(n, semaine) && ExisteCoursRemplacementSurCours(n, semaine, 0, eleve)) continue;
        if (c.Duree == 0) continue;
        // Only the places still free are filled, which is what gives priority to the first course
        // in walk order.
        for (int32_t i = std::max(p, debutJour); i <= fin; ++i)
            if (reponses[size_t(i)] == 0) reponses[size_t(i)] = n;
    }
}

std::vector<std::pair<uint32_t, Cours>> CoursDuJourParcours(uint32_t index, uint32_t Cours::*champ, const std::vector<uint32_t>& valeurs,
                                                    int32_t debutJour, int32_t finJour) {
    // Keeps the courses that start on the day. The records are copied with their numbers, so the
    // caller can go through them after the cursor has moved on.
    std::vector<std::pair<uint32_t, Cours>> v;
    for (uint32_t valeur : valeurs)
        ParcourirCoursDeCle(
            index, champ, valeur, [&](const Cours& c) { return int32_t(c.Place) >= debutJour && int32_t(c.Place) <= finJour; },
            [&] {
                v.emplace_back(CoursNumeroCourant(), CoursCourant());
                return false;
            });
    return v;
}

// A pupil's week: for each open day, the classes and groups he belongs to that day, their courses
// of the day in walk order; a place is answered by a class's course, else by a group's.
std::vector<uint32_t> ConstruireSemaineEleve(uint32_t eleve, int32_t semaine) {
    const int32_t ppj = PlacesParJourGrille(), jours = NombreJoursOuvres();
    // Places run day after day over the open days only: with 10 places a day, the third open day
    // covers 20 to 29.
    std::vector<uint32_t> reponses(size_t(std::max(jours, 0) * ppj), 0);
    for (int32_t j = 0; j < jours; ++j) {
        const int32_t debutJour = j * ppj, finJour = debutJour + ppj - 1;
        // Memberships are read for each day, so a pupil who changes class on a Wednesday gets the
        // old class's courses before it and the new one's from then on.
        const double jour = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(debutJour, semaine));
        std::vector<uint32_t> classe(reponses.size(), 0), groupe(reponses.size(), 0);
        RemplirReponsesParcours(CoursDuJourParcours(kIndexCoursClasse, &Cours::Classe, ClassesDeLEleveEntreDates(eleve, jour, jour), debutJour, finJour),
                        eleve, semaine, debutJour, finJour, classe);
        RemplirReponsesParcours(CoursDuJourParcours(kIndexCoursGroupe, &Cours::Groupe, GroupesDeLEleveEntreDates(eleve, jour, jour), debutJour, finJour),
                        eleve, semaine, debutJour, finJour, groupe);
        // Class and group are filled apart and merged only here. In one array, a group course
        // filled in first could otherwise hide a class's course.
        for (int32_t i = debutJour; i <= finJour; ++i) reponses[size_t(i)] = classe[size_t(i)] != 0 ? classe[size_t(i)] : groupe[size_t(i)];
    }
    return reponses;
}

} // namespace

// ---------------------------------------------------------------- plain walks

bool ParcourirCours(const ActionCours& action) { return ParcourirNumeros(T_ParcoursCours(), [&] { return action(); }); }

bool ParcourirCoursDeClasse(uint32_t classe, const ActionCours& action) {
    return ParcourirCoursDeCle(kIndexCoursClasse, &Cours::Classe, classe, TousParcours, action);
}

bool ParcourirCoursDeGroupe(uint32_t groupe, const ActionCours& action) {
    return ParcourirCoursDeCle(kIndexCoursGroupe, &Cours::Groupe, groupe, TousParcours, action);
}

bool ParcourirCoursDeMatiere(uint32_t matiere, const ActionCours& action) {
    // The index also orders by class, but the guard looks at the subject alone, so courses of all
    // classes are met.
    return ParcourirCoursDeCle(kIndexCoursMatiereClasse, &Cours::Matiere, matiere, TousParcours, action);
}

// Unlike the walks by class, group or subject, a value of 0 is not refused here: it is walked as a
// status like the others.
bool ParcourirCoursDeStatut(uint8_t statut, const ActionCours& action) {
    Cours cle = CleParcours();
    cle.Statut = statut;
    return ParcourirCoursDepuis(kIndexCoursStatut, cle, [&](const Cours& c) { return c.Statut == statut; }, TousParcours, action);
}

namespace {
bool ParcourirCoursDuService(uint32_t service, bool parGroupe, const ActionCours& action) {
    const std::optional<Service> s = LireEnregistrement<Service>(service);
    if (!s) return false;
    // A service is followed through its group or its class, as the caller chooses. If that field
    // is 0 the service has nothing to walk on this side and the answer is false.
    const uint32_t valeur = parGroupe ? s->Groupe : s->Classe;
    if (valeur == 0) return false;
    Cours cle = CleParcours();
    cle.Matiere = s->Matiere;
    uint32_t Cours::*champ = parGroupe ? &Cours::Groupe : &Cours::Classe;
    cle.*champ = valeur;
    // Subject and class or group form the key, so both are in the guard. The teacher is not part
    // of it and is checked course by course in the filter.
    return ParcourirCoursDepuis(
        parGroupe ? kIndexCoursMatiereGroupe : kIndexCoursMatiereClasse, cle,
        [&](const Cours& c) { return c.Matiere == s->Matiere && c.*champ == valeur; },
        [&](const Cours&) { return EstProfesseurDuCoursDonne(s->Professeur, CoursNumeroCourant()); }, action);
}
} // namespace

bool ParcourirCoursDuServiceClasse(uint32_t service, const ActionCours& action) { return ParcourirCoursDuService(service, false, action); }
bool ParcourirCoursDuServiceGroupe(uint32_t service, const ActionCours& action) { return ParcourirCoursDuService(service, true, action); }

// The action holds a reference to the set, which must outlive it. It returns false so that the
// walk goes to its end.
ActionCours AjouterCoursCourantAEnsemble(LongSet& ensemble) {
    return [&ensemble] {
        LongSetAjouter(CoursNumeroCourant(), ensemble);
        return false;
    };
}

// ---------------------------------------------------------------- week and period walks

namespace {
bool ParcourirCleEnSemaine(uint32_t index, uint32_t Cours::*champ, uint32_t valeur, uint32_t eleve, int32_t semaine,
                           const ActionCours& action) {
    // Without a pupil, all courses held in the week pass, cancelled ones included. With a pupil, a
    // cancelled or replaced lesson is dropped if a replacement or study course takes him in its
    // place, and kept if none does.
    return ParcourirCoursDeCle(
        index, champ, valeur,
        [&](const Cours& c) {
            const uint32_t cours = CoursNumeroCourant();
            return EstTenuEnParcours(c, semaine) && (!EstSeanceAnnuleeOuRemplacee(cours, semaine) || eleve == 0 ||
                                             !ExisteCoursRemplacementSurCours(cours, semaine, 0, eleve));
        },
        action);
}
} // namespace

bool ParcourirCoursDeClasseEnSemaine(uint32_t classe, uint32_t eleve, int32_t semaine, const ActionCours& action) {
    return ParcourirCleEnSemaine(kIndexCoursClasse, &Cours::Classe, classe, eleve, semaine, action);
}

bool ParcourirCoursDeGroupeEnSemaine(uint32_t groupe, uint32_t eleve, int32_t semaine, const ActionCours& action) {
    return ParcourirCleEnSemaine(kIndexCoursGroupe, &Cours::Groupe, groupe, eleve, semaine, action);
}

bool ParcourirCoursDeMatiereEntreDates(uint32_t matiere, const ActionCours& action, bool avecAnnulees, double debut, double fin) {
    return ParcourirCleEntreDates(kIndexCoursMatiereClasse, &Cours::Matiere, matiere, action, avecAnnulees, debut, fin);
}

bool ParcourirCoursDeClasseEntreDates(uint32_t classe, const ActionCours& action, bool avecAnnulees, double debut, double fin) {
    return ParcourirCleEntreDates(kIndexCoursClasse, &Cours::Classe, classe, action, avecAnnulees, debut, fin);
}

bool ParcourirCoursDeGroupeEntreDates(uint32_t groupe, const ActionCours& action, bool avecAnnulees, double debut, double fin) {
    return ParcourirCleEntreDates(kIndexCoursGroupe, &Cours::Groupe, groupe, action, avecAnnulees, debut, fin);
}

bool ParcourirCoursEleveEntreDates(uint32_t eleve, const ActionCours& action, bool avecAnnulees, double debut, double fin) {
    // True from the action ends only the walk of the class or group in hand; the next one still
    // begins. The answer is true in all cases and does not tell whether the action stopped.
    for (uint32_t classe : ClassesDeLEleveEntreDates(eleve, debut, fin)) ParcourirCoursDeClasseEntreDates(classe, action, avecAnnulees, debut, fin);
    for (uint32_t groupe : GroupesDeLEleveEntreDates(eleve, debut, fin)) ParcourirCoursDeGroupeEntreDates(groupe, action, avecAnnulees, debut, fin);
    return true;
}

bool ParcourirCoursDeClasseEtGroupes(uint32_t classe, const ActionCours& action, bool avecAnnulees, double debut, double fin) {
    ParcourirCoursDeClasseEntreDates(classe, action, avecAnnulees, debut, fin);
    // The groups come from the class's pupils during the interval, so a group shared with other
    // classes is walked whole, with its courses for all its pupils.
    for (uint32_t groupe : GroupesDeLaClasseEntreDates(classe, debut, fin)) ParcourirCoursDeGroupeEntreDates(groupe, action, avecAnnulees, debut, fin);
    return true;
}

bool ParcourirCoursDeClasseEntreDatesHeures(uint32_t classe, const ActionCours& action, bool avecAnnulees, double debut, double fin) {
    return ParcourirCleEntreDatesHeures(kIndexCoursClasse, &Cours::Classe, classe, action, avecAnnulees, debut, fin);
}

bool ParcourirCoursDeGroupeEntreDatesHeures(uint32_t groupe, const ActionCours& action, bool avecAnnulees, double debut, double fin) {
    return ParcourirCleEntreDatesHeures(kIndexCoursGroupe, &Cours::Groupe, groupe, action, avecAnnulees, debut, fin);
}

bool ParcourirCoursEleveEntreDatesHeures(uint32_t eleve, const ActionCours& action, bool avecAnnulees, double debut, double fin) {
    bool fini = false;
    // memberships are whole days: one ending on the span's first day still holds at its hours
    const double premierJour = std::trunc(debut), dernierJour = std::trunc(fin);
    // The walk stands to the left of ||, so it is made even when `fini` is already true. The other
    // way round, a stop in one class would skip the classes after it. `fini` ends up true if at
    // least one walk was stopped.
    for (uint32_t classe : ClassesDeLEleveEntreDates(eleve, premierJour, dernierJour))
        fini = ParcourirCoursDeClasseEntreDatesHeures(classe, action, avecAnnulees, debut, fin) || fini;
    for (uint32_t groupe : GroupesDeLEleveEntreDates(eleve, premierJour, dernierJour))
        fini = ParcourirCoursDeGroupeEntreDatesHeures(groupe, action, avecAnnulees, debut, fin) || fini;
    return fini;
}

// ---------------------------------------------------------------- teacher walks

bool ParcourirCoursProfesseur(uint32_t professeur, const ActionCours& action) {
    TTableStockage* t = T_ParcoursCours();
    if (!t || professeur == 0) return false;
    TPositionSauvee position(t);
    // The teacher's courses are listed before the first action, so an action may change his links
    // during the walk. A course whose record has gone is skipped.
    for (uint32_t n : ListerCoursDuProfesseur(professeur))
        if (StockageAllerAuRecord(t, n) && action()) return true;
    return false;
}

uint32_t CompterCoursProfesseur(uint32_t professeur) { return NombreCoursDuProfesseurDonne(professeur); }

bool ParcourirSeancesProfesseur(uint32_t professeur, const ActionSeance& action, uint32_t placeDebut, uint32_t placeFin,
                                bool avecAnnulees) {
    // Returns the last answer of the action: true when it stopped the walk, false when it never
    // did or when there was no occurrence.
    bool dernier = false;
    ParcourirSeancesDesCours(ListerCoursDuProfesseur(professeur), placeDebut, placeFin, avecAnnulees, [&](int32_t w) {
        dernier = action(w);
        return dernier;
    });
    return dernier;
}

uint32_t CompterPlacesOuvreesProfesseur(uint32_t professeur, uint32_t placeDebut, uint32_t placeFin, bool horsSpeciaux) {
    uint32_t n = 0;
    for (uint32_t cours : ListerCoursDuProfesseur(professeur)) {
        const uint8_t statut = CoursLireStatut(cours);
        // Replacement and study courses are left out on request only. Cancellations play no part
        // in the count, as CompterPlacesSeanceEntre does not look at them.
        if (horsSpeciaux && (statut == kCoursRemplacement || statut == kCoursPermanence)) continue;
        n += CompterPlacesSeanceEntre(cours, placeDebut, placeFin);
    }
    return n;
}

bool CoursAPlusieursProfesseurs(uint32_t cours) { return NombreProfesseursDuCoursDonne(cours) > 1; }

bool ParcourirSeancesProfesseurMatiere(uint32_t professeur, uint32_t matiere, const ActionSeance& action, uint32_t placeDebut,
                                       uint32_t placeFin) {
    // Here true does not stop the walk: all occurrences are visited, cancelled ones included, and
    // the answer for the last one is returned. The ordered variant below does stop at the first
    // true.
    bool dernier = false;
    ParcourirSeancesDesCours(CoursProfesseurMatiere(professeur, matiere, false), placeDebut, placeFin, true, [&](int32_t w) {
        dernier = action(w);
        return false;
    });
    return dernier;
}

bool ParcourirSeancesProfesseurMatiereOrdonnees(uint32_t professeur, uint32_t matiere, const ActionSeance& action,
                                                uint32_t placeDebut, uint32_t placeFin, bool decroissant) {
    return ParcourirSeancesDesCours(CoursProfesseurMatiere(professeur, matiere, decroissant), placeDebut, placeFin, true, action);
}

// ---------------------------------------------------------------- tests and searches

bool EstSeanceAnnuleeOuRemplacee(uint32_t cours, int32_t semaine) {
    // Only a normal course can be cancelled or replaced. A replacement or study course answers
    // false whatever the week, and so does a number with no record.
    return CoursExiste(cours) && CoursLireStatut(cours) == kCoursNormal && EstCoursAnnuleOuRemplaceEnSemaine(cours, semaine);
}

uint32_t TrouverCoursStatutSurCours(uint32_t cours, uint8_t statut, int32_t semaine, uint32_t professeur, uint32_t eleve) {
    const std::optional<Cours> c = LireEnregistrement<Cours>(cours);
    if (!c) return 0;
    // `fin` is the first place after the lesson. A lesson without duration is given one place, as
    // otherwise nothing could overlap it.
    const int32_t a = int32_t(c->Place), fin = a + int32_t(std::max(c->Duree, 1u));
    const double date = DateSeanceParcours(*c, semaine);
    uint32_t trouve = 0;
    ParcourirCoursDeStatut(statut, [&] {
        const Cours& k = CoursCourant();
        const uint32_t n = CoursNumeroCourant();
        // With a lesson on 4 to 6 (a = 4, fin = 7), a course at 6 lasting 2 overlaps, since 6 < 7
        // and 4 < 8; one starting at 7 only touches it and is refused.
        const int32_t d = int32_t(k.Place), e = int32_t(std::max(k.Duree, 1u));
        // Any overlap: a special course enclosing the lesson covers it as well.
        if (n == cours || !EstTenuEnParcours(k, semaine) || !(d < fin && a < d + e)) return false;
        // A teacher takes precedence: when one is given, the pupil is not looked at. With both at
        // 0, the first overlapping course of the status is the answer.
        if (professeur != 0) {
            if (!EstProfesseurDuCoursDonne(professeur, n)) return false;
        } else if (eleve != 0 && !EleveDansClasseOuGroupe(eleve, k, date)) {
            return false;
        }
        trouve = n;
        return true;
    });
    return trouve;
}

bool ExisteRemplacementSurCours(uint32_t cours, int32_t semaine, uint32_t professeur, uint32_t eleve) {
    return TrouverCoursStatutSurCours(cours, kCoursRemplacement, semaine, professeur, eleve) != 0;
}

bool ExistePermanenceSurCours(uint32_t cours, int32_t semaine, uint32_t professeur, uint32_t eleve) {
    return TrouverCoursStatutSurCours(cours, kCoursPermanence, semaine, professeur, eleve) != 0;
}

bool ExisteCoursRemplacementSurCours(uint32_t cours, int32_t semaine, uint32_t professeur, uint32_t eleve) {
    // Either kind of special course will do. The study courses are searched only when no
    // replacement is found.
    return ExisteRemplacementSurCours(cours, semaine, professeur, eleve) || ExistePermanenceSurCours(cours, semaine, professeur, eleve);
}

std::vector<uint32_t> ListerSubstitutsEnSemaine(uint32_t cours, int32_t semaine) {
    std::vector<uint32_t> liste;
    // A lesson taking place normally has no substitutes to list, even if links exist for other
    // weeks.
    if (!EstSeanceAnnuleeOuRemplacee(cours, semaine) || !UniteRelationsCoursSubstitut().Table()) return liste;
    TPositionSauvee position(T_ParcoursCours());
    ParcourirSubstitutsDeCours(
        cours,
        [](void* p) {
            static_cast<std::vector<uint32_t>*>(p)->push_back(RelationCoursSubstitutCourante().CoursSubstitut);
            return false;
        },
        &liste, SemaineSeule(semaine));
    SansDoublonsParcours(liste);
    return liste;
}

uint32_t TrouverCoursEleveAPlace(uint32_t eleve, int32_t placeSemaine, int32_t semaine) {
    if (eleve == 0 || !T_ParcoursCours() || placeSemaine < 0 || semaine < 1 || semaine > 55) return 0;
    // Has to come before the entry is looked up, because it may empty the map.
    ValiderSemainesEleves();
    // The entry is created and filled in the same call, so a week is built once for all its
    // places. A pupil without courses keeps a week of zeros and is not built again.
    auto [it, nouveau] = EtatSemainesEleves.Semaines.try_emplace({eleve, semaine});
    if (nouveau) it->second = ConstruireSemaineEleve(eleve, semaine);
    // A place beyond the open days of the week is not in the vector and answers 0.
    return size_t(placeSemaine) < it->second.size() ? it->second[size_t(placeSemaine)] : 0;
}

uint32_t TrouverCoursEleveAPlaceAbsolue(uint32_t eleve, uint32_t place, int32_t& decalage) {
    decalage = 0;
    int32_t semaine = 0;
    bool ouvre = false;
    const int32_t ps = ConvertirPlaceEnPlaceSemaine(place, semaine, ouvre);
    if (!ouvre) return 0;
    const uint32_t cours = TrouverCoursEleveAPlace(eleve, ps, semaine);
    if (cours != 0) {
        const std::optional<Cours> c = LireEnregistrement<Cours>(cours);
        // How far the place lies into the course: at place 14 of a course starting at 12 the
        // offset is 2. It stays 0 on a closed day or when no course answers.
        if (c) decalage = ps - int32_t(c->Place);
    }
    return cours;
}

uint32_t TrouverProchainCoursEleveDuJour(uint32_t eleve, uint32_t place) {
    int32_t semaine = 0;
    bool ouvre = false;
    int32_t ps = ConvertirPlaceEnPlaceSemaine(place, semaine, ouvre);
    if (!ouvre) return 0;
    // Last absolute place of the day: with 10 places a day, place 23 gives 10 * (2 + 1) - 1 = 29.
    const uint32_t derniere = uint32_t(PlacesParJourGrille()) * (place / uint32_t(PlacesParJourGrille()) + 1) - 1;
    // Starts at the place itself, so a course already under way there is the one returned. The
    // test is made on the absolute place, which keeps the search within the day.
    for (; ConvertirPlaceSemaineEnPlace(ps, semaine) <= derniere; ++ps)
        if (const uint32_t cours = TrouverCoursEleveAPlace(eleve, ps, semaine)) return cours;
    return 0;
}

uint32_t TrouverCoursProfesseurAPlace(uint32_t professeur, int32_t placeSemaine, int32_t semaine) {
    uint32_t trouve = 0;
    ParcourirCoursProfesseur(professeur, [&] {
        const Cours& c = CoursCourant();
        const uint32_t n = CoursNumeroCourant();
        if (int32_t(c.Place) > placeSemaine || placeSemaine > int32_t(c.Place + c.Duree) - 1 || !EstTenuEnParcours(c, semaine)) return false;
        // A cancelled lesson is passed over only if a replacement course of the same teacher
        // overlaps it that week; that course may then answer in its turn. A study course does not
        // have this effect.
        if (EstSeanceAnnuleeOuRemplacee(n, semaine) && ExisteRemplacementSurCours(n, semaine, professeur, 0)) return false;
        trouve = n;
        return true;
    });
    return trouve;
}

bool CoursConcerneClasse(uint32_t cours, uint32_t classe) {
    const std::optional<Cours> c = LireEnregistrement<Cours>(cours);
    if (!c || classe == 0) return false;
    // When the course has a class, that class alone decides and the group is not consulted.
    if (c->Classe != 0) return c->Classe == classe;
    // Without a class, the course concerns this one if its group held one of the class's pupils at
    // some time in the 365 days from that first date, both ends included.
    const double debut = PremiereDateAnneeRelations();
    const std::vector<uint32_t> groupes = GroupesDeLaClasseEntreDates(classe, debut, debut + 364);
    return std::find(groupes.begin(), groupes.end(), c->Groupe) != groupes.end();
}

uint32_t CompterCoursDeStatut(uint8_t statut) {
    uint32_t n = 0;
    ParcourirCoursDeStatut(statut, [&] {
        ++n;
        return false;
    });
    return n;
}

bool ProfesseurEnseigneUneSeuleMatiere(uint32_t professeur) {
    std::vector<uint32_t> matieres;
    ParcourirCoursProfesseur(professeur, [&] {
        const uint32_t m = CoursCourant().Matiere;
        if (std::find(matieres.begin(), matieres.end(), m) == matieres.end()) matieres.push_back(m);
        // Stops at the second subject, since the answer is then known. A teacher without courses
        // leaves the list empty and gets false.
        return matieres.size() > 1;
    });
    return matieres.size() == 1;
}

namespace {
bool DeClasseEtGroupeParcours(const Cours& c, uint32_t classe, uint32_t groupe) {
    // Both at 0 means no filter. Otherwise both fields must match exactly: class 5 with group 0
    // refuses a course of class 5 that also has a group.
    return (classe == 0 && groupe == 0) || (c.Classe == classe && c.Groupe == groupe);
}
} // namespace

std::vector<uint32_t> ListerMatieresProfesseur(uint32_t professeur, uint32_t classe, uint32_t groupe, double debut, double fin) {
    std::vector<uint32_t> liste;
    const uint32_t ppj = uint32_t(PlacesParJourGrille());
    // The end is moved from the first place of its day to the last, so that the final day counts
    // in full: with 10 places a day, 40 becomes 49. Cancelled occurrences are left out.
    ParcourirSeancesProfesseur(
        professeur,
        [&](int32_t) {
            if (DeClasseEtGroupeParcours(CoursCourant(), classe, groupe)) liste.push_back(CoursCourant().Matiere);
            return false;
        },
        ConvertirDateEnPlace(debut), ConvertirDateEnPlace(fin) + ppj - 1, false);
    SansDoublonsParcours(liste);
    return liste;
}

std::vector<uint32_t> ListerProfesseursMatiere(uint32_t matiere, uint32_t classe, uint32_t groupe, double debut, double fin) {
    std::vector<uint32_t> liste;
    // The interval works by whole weeks, as in the walks between dates. Study courses are
    // excluded, so supervising one does not make someone a teacher of the subject; replacement
    // courses do count.
    ParcourirCoursDeMatiereEntreDates(
        matiere,
        [&] {
            const Cours& c = CoursCourant();
            if (c.Statut != kCoursPermanence && DeClasseEtGroupeParcours(c, classe, groupe))
                for (uint32_t p : ListerProfesseursDuCours(CoursNumeroCourant())) liste.push_back(p);
            return false;
        },
        false, debut, fin);
    SansDoublonsParcours(liste);
    return liste;
}

// ---------------------------------------------------------------- worked places

namespace {
uint32_t CompterPlacesCleJour(uint32_t index, uint32_t Cours::*champ, uint32_t valeur, double date) {
    const int32_t ppj = PlacesParJourGrille(), midi = PremierePlaceApresMidiGrille();
    int32_t ps = 0;
    const int32_t semaine = SemaineDePlaceParcours(ConvertirDateEnPlace(date), &ps);
    // A negative place within the week stands for no usable place on that date, hence nothing to
    // count.
    if (ps < 0) return 0;
    // First and last place of the day: place 23 with 10 a day gives 20 to 29.
    const int32_t debutJour = ps / ppj * ppj, finJour = debutJour + ppj - 1;
    const int32_t indice = CalculerIndiceJourDate(date);
    uint32_t n = 0;
    // A cancelled or replaced lesson gives its places to the study or substitute course held
    // instead: counting both would expect the pupils twice.
    ParcourirCoursDeCle(
        index, champ, valeur, [&](const Cours& c) { return int32_t(c.Place) >= debutJour && int32_t(c.Place) <= finJour && EstTenuEnParcours(c, semaine); },
        [&] {
            if (EstSeanceAnnuleeOuRemplacee(CoursNumeroCourant(), semaine)) return false;
            const Cours& c = CoursCourant();
            // Places are counted one by one because a course may run across noon with only one
            // half-day open. With 10 places a day and the afternoon from 5, place 24 is in the
            // morning and 25 in the afternoon.
            for (int32_t i = int32_t(c.Place); i < int32_t(c.Place + c.Duree); ++i)
                if (EstDemiJourneeOuverteIndice(indice, i % ppj >= midi)) ++n;
            return false;
        });
    return n;
}

uint32_t CompterPlacesCleEntreDates(uint32_t index, uint32_t Cours::*champ, uint32_t valeur, double debut, double fin) {
    uint32_t n = 0;
    // Hours are cut off both ends, so the first and the last day are counted whole.
    for (double d = std::trunc(debut); d <= std::trunc(fin); d += 1) {
        const int32_t indice = CalculerIndiceJourDate(d);
        // Holidays are tested in this loop; CompterPlacesCleJour has no such test of its own.
        if ((EstDemiJourneeOuverteIndice(indice, false) || EstDemiJourneeOuverteIndice(indice, true)) && !EstJourFerie(d))
            n += CompterPlacesCleJour(index, champ, valeur, d);
    }
    return n;
}
} // namespace

uint32_t CompterPlacesCoursClasseJour(uint32_t classe, double date) {
    return CompterPlacesCleJour(kIndexCoursClasse, &Cours::Classe, classe, date);
}
uint32_t CompterPlacesCoursGroupeJour(uint32_t groupe, double date) {
    return CompterPlacesCleJour(kIndexCoursGroupe, &Cours::Groupe, groupe, date);
}
uint32_t CompterPlacesCoursClasseEntreDates(uint32_t classe, double debut, double fin) {
    return CompterPlacesCleEntreDates(kIndexCoursClasse, &Cours::Classe, classe, debut, fin);
}
uint32_t CompterPlacesCoursGroupeEntreDates(uint32_t groupe, double debut, double fin) {
    return CompterPlacesCleEntreDates(kIndexCoursGroupe, &Cours::Groupe, groupe, debut, fin);
}

uint32_t CompterPlacesSeanceEntre(uint32_t cours, uint32_t placeDebut, uint32_t placeFin) {
    const std::optional<Cours> c = LireEnregistrement<Cours>(cours);
    if (!c || placeFin < placeDebut) return 0;
    const int32_t w1 = SemaineDePlaceParcours(placeDebut), w2 = SemaineDePlaceParcours(placeFin);
    const int32_t ppj = PlacesParJourGrille(), midi = PremierePlaceApresMidiGrille();
    const int32_t p = int32_t(c->Place), n = int32_t(c->Duree);
    uint32_t total = 0;
    for (int32_t f = std::max(w1, 1); f <= w2 && f <= 55; ++f) {
        // An end on a closed day stands for the open places next to it within the span.
        int32_t bas = 0, haut = 0;
        BornesFenetreParcours(placeDebut, placeFin, f, w1, w2, bas, haut);
        // Before the last week the window has no upper end, so `haut` is put beyond the last open
        // place.
        if (f != w2) haut = NombreJoursOuvres() * ppj;
        // Keeps a course that touches the window, even if it begins before it; the loop below then
        // counts only the places inside.
        if (!((bas <= p || bas < p + n) && p <= haut) || !EstTenuEnParcours(*c, f)) continue;
        const double date = DateSeanceParcours(*c, f);
        if (EstJourFerie(date)) continue;
        const int32_t indice = CalculerIndiceJourDate(date);
        // Each place is checked against the window and its half-day. A course on 12 to 15 with bas
        // = 14 and haut = 20 counts 14 and 15, so 2 if that half-day is open.
        for (int32_t i = p; i < p + n; ++i)
            if (i >= bas && i <= haut && EstDemiJourneeOuverteIndice(indice, i % ppj >= midi)) ++total;
    }
    return total;
}

uint32_t CompterPlacesMatiere(uint32_t matiere, uint32_t placeDebut, uint32_t placeFin) {
    uint32_t n = 0;
    ParcourirCoursDeMatiere(matiere, [&] {
        const uint8_t s = CoursCourant().Statut;
        // Replacement and study courses are not counted for a subject, even when they carry it.
        if (s != kCoursRemplacement && s != kCoursPermanence) n += CompterPlacesSeanceEntre(CoursNumeroCourant(), placeDebut, placeFin);
        return false;
    });
    return n;
}

// ---------------------------------------------------------------- occurrences read by other tables

namespace {

// A course of a class or group as SeancesEleve reads it; bit w of Semaines: held and taking place
// normally in week w.
struct CoursGardeParcours {
    uint32_t Cours = 0, Matiere = 0;
    int32_t Place = 0, Duree = 0;
    // Weeks 1 to 55 use bits 1 to 55, so 64 bits are enough and bit 0 stays clear.
    uint64_t Semaines = 0;
};

struct SeancesGardeesParcours {
    // Number of SeancesGardeesPendantConstruction objects alive; the copy is used only while it is
    // above 0.
    int Portees = 0;
    std::unordered_map<uint32_t, std::vector<CoursGardeParcours>> Classes, Groupes;
    // the courses, cancellations and substitute links the copy was made from
    std::array<TTableStockage*, 3> Tables{};
    std::array<uint64_t, 3> Naissances{}, Changements{};
    int32_t Base = -1;
};
SeancesGardeesParcours EtatSeancesGardeesParcours;

void ValiderSeancesGardeesParcours() {
    SeancesGardeesParcours& g = EtatSeancesGardeesParcours;
    const std::array<TTableStockage*, 3> tables{T_ParcoursCours(), UniteAnnulationsCours().Table(), UniteRelationsCoursSubstitut().Table()};
    std::array<uint64_t, 3> naissances{}, changements{};
    for (size_t i = 0; i < tables.size(); ++i) {
        naissances[i] = StockageNaissanceTable(tables[i]);
        changements[i] = StockageChangementsTable(tables[i]);
    }
    // Comparing table addresses alone could miss a table opened anew at the same address, so the
    // birth and change counters are compared too. The memberships of pupils are not watched
    // because they are not kept: they are read again at each call.
    if (g.Tables == tables && g.Naissances == naissances && g.Changements == changements && g.Base == int32_t(NumeroBaseCourante)) return;
    g.Classes.clear();
    g.Groupes.clear();
    g.Tables = tables;
    g.Naissances = naissances;
    g.Changements = changements;
    g.Base = int32_t(NumeroBaseCourante);
}

const std::vector<CoursGardeParcours>& CoursGardesParcours(bool groupe, uint32_t valeur) {
    auto& carte = groupe ? EtatSeancesGardeesParcours.Groupes : EtatSeancesGardeesParcours.Classes;
    // The entry is made before the walk, so a class or group without courses is remembered as
    // empty too. References to elements of an unordered_map survive later insertions, which lets
    // `garder` and the caller hold one; it ends when the copy is emptied.
    auto [it, nouveau] = carte.try_emplace(valeur);
    if (!nouveau) return it->second;
    auto garder = [&v = it->second] {
        const Cours& c = CoursCourant();
        const uint32_t n = CoursNumeroCourant();
        CoursGardeParcours k{n, c.Matiere, int32_t(c.Place), int32_t(c.Duree), 0};
        for (int32_t w = 1; w <= 55; ++w)
            if (EstTenuEnParcours(c, w) && !EstSeanceAnnuleeOuRemplacee(n, w)) k.Semaines |= uint64_t(1) << w;
        // A course that never takes place normally can give no occurrence and is not kept.
        if (k.Semaines != 0) v.push_back(k);
        return false;
    };
    if (groupe)
        ParcourirCoursDeGroupe(valeur, garder);
    else
        ParcourirCoursDeClasse(valeur, garder);
    return it->second;
}

void SeancesGardeesEleveParcours(uint32_t eleve, double de, double a, int32_t premiere, int32_t derniere, std::vector<SeanceCours>& seances) {
    // The check comes once per call, before the first reference into the copy is taken, as it may
    // empty the maps.
    ValiderSeancesGardeesParcours();
    // The shift below needs a week from 0 to 63; cutting the range to 1..55 guarantees it. With
    // bits 3 and 5 set and weeks 4 to 6 asked for, only week 5 is added.
    const int32_t w1 = std::max(premiere, 1), w2 = std::min(derniere, 55);
    auto ajouter = [&](const std::vector<CoursGardeParcours>& cours) {
        for (const CoursGardeParcours& c : cours)
            for (int32_t w = w1; w <= w2; ++w)
                if ((c.Semaines >> w) & 1) seances.push_back({c.Cours, c.Matiere, w, c.Place, c.Duree});
    };
    for (uint32_t classe : ClassesDeLEleveEntreDates(eleve, de, a)) ajouter(CoursGardesParcours(false, classe));
    for (uint32_t groupe : GroupesDeLEleveEntreDates(eleve, de, a)) ajouter(CoursGardesParcours(true, groupe));
}

} // namespace

// Scopes may be nested: each adds one, and the copy lasts until the outermost ends.
SeancesGardeesPendantConstruction::SeancesGardeesPendantConstruction() { ++EtatSeancesGardeesParcours.Portees; }

SeancesGardeesPendantConstruction::~SeancesGardeesPendantConstruction() {
    // The assignment frees both maps and forgets the stamps, so the next scope starts from an
    // empty copy.
    if (--EtatSeancesGardeesParcours.Portees == 0) EtatSeancesGardeesParcours = SeancesGardeesParcours{};
}

void SeancesEleve(uint32_t eleve, double de, double a, int32_t premiereSemaine, int32_t derniereSemaine,
                  std::vector<SeanceCours>& seances) {
    // Both ways apply the same tests for weeks and cancellations; the copy spares repeated walks
    // when many pupils share classes and groups. Occurrences are appended, and what `seances`
    // already holds is left in place.
    if (EtatSeancesGardeesParcours.Portees > 0) return SeancesGardeesEleveParcours(eleve, de, a, premiereSemaine, derniereSemaine, seances);
    auto ajouter = [&] {
        const Cours c = CoursCourant();
        const uint32_t n = CoursNumeroCourant();
        for (int32_t w = std::max(premiereSemaine, 1); w <= derniereSemaine && w <= 55; ++w)
            if (EstTenuEnParcours(c, w) && !EstSeanceAnnuleeOuRemplacee(n, w))
                seances.push_back({n, c.Matiere, w, int32_t(c.Place), int32_t(c.Duree)});
        return false;
    };
    for (uint32_t classe : ClassesDeLEleveEntreDates(eleve, de, a)) ParcourirCoursDeClasse(classe, ajouter);
    for (uint32_t groupe : GroupesDeLEleveEntreDates(eleve, de, a)) ParcourirCoursDeGroupe(groupe, ajouter);
}

void SeancesProfesseur(uint32_t professeur, uint32_t matiere, int32_t premiere, int32_t derniere, std::vector<SeanceCours>& seances) {
    // The bounds are absolute places here, not weeks as in SeancesEleve. A negative one is refused
    // before the cast below, where -1 would turn into 4294967295.
    if (premiere < 0 || derniere < premiere) return;
    std::vector<uint32_t> cours = ListerCoursDuProfesseur(professeur);
    // Subject 0 keeps all the teacher's courses. With a subject, a course whose record cannot be
    // read is dropped as well.
    if (matiere != 0) cours.erase(std::remove_if(cours.begin(), cours.end(), [&](uint32_t c) {
                                      const std::optional<Cours> r = LireEnregistrement<Cours>(c);
                                      return !r || r->Matiere != matiere;
                                  }),
                                  cours.end());
    // Cancelled and replaced occurrences are included, whereas SeancesEleve leaves them out.
    ParcourirSeancesDesCours(cours, uint32_t(premiere), uint32_t(derniere), true, [&](int32_t w) {
        const Cours& c = CoursCourant();
        seances.push_back({CoursNumeroCourant(), c.Matiere, w, int32_t(c.Place), int32_t(c.Duree)});
        return false;
    });
}

} // namespace tvl
