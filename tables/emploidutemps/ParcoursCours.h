#pragma once
// The walks and searches of the course table: the courses of a class, group, subject, status,
// teacher or pupil, over a week, between dates or date-times; whether a course takes place normally
// in a week; the course at a place of a pupil's or a teacher's week; the worked places of courses.
// School life, the notebook and the people screens read the courses through these.
//
// A walk keeps the course table's cursor as it found it, puts the table on each course it meets and
// reads the next one before the action runs, so the action may move the cursor or delete the
// course; the first action answering True ends the walk, whose answer is then True. The class,
// group, subject, teacher or pupil is given by record number (0: an empty walk).
//
// Weeks count from 1; a week above 55 never holds a course. Places of the week are counted among
// the open days (tables/temps/PlacesHoraires.h).
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/LongSet.h"

namespace tvl {

// The course table is on the course met; True ends the walk.
using ActionCours = std::function<bool()>;
// The same for one occurrence: the course table on the course, the week given.
using ActionSeance = std::function<bool(int32_t semaine)>;

// ---------------------------------------------------------------- plain walks

// Every course, record-number order.
bool ParcourirCours(const ActionCours& action);
// The class's courses, ordered by group then place (a group's courses are not the class's).
bool ParcourirCoursDeClasse(uint32_t classe, const ActionCours& action);
bool ParcourirCoursDeGroupe(uint32_t groupe, const ActionCours& action);
bool ParcourirCoursDeMatiere(uint32_t matiere, const ActionCours& action);
// Courses of the status, in place order.
bool ParcourirCoursDeStatut(uint8_t statut, const ActionCours& action);
// The courses of the teaching service's subject and class (group) that the service's teacher
// gives; nothing for a service without a class (group).
bool ParcourirCoursDuServiceClasse(uint32_t service, const ActionCours& action);
bool ParcourirCoursDuServiceGroupe(uint32_t service, const ActionCours& action);
// An action adding the current course to the sorted set; it never ends the walk.
ActionCours AjouterCoursCourantAEnsemble(LongSet& ensemble);

// ---------------------------------------------------------------- week and period walks

// The pupil's groups over the interval, each once, ascending.
std::vector<uint32_t> GroupesDeLEleveEntreDates(uint32_t eleve, double debut, double fin);

// The class's (group's) courses held in the week; one that does not take place normally that week
// only when no replacement or study course of the pupil overlaps it (eleve 0: none is looked for).
bool ParcourirCoursDeClasseEnSemaine(uint32_t classe, uint32_t eleve, int32_t semaine, const ActionCours& action);
bool ParcourirCoursDeGroupeEnSemaine(uint32_t groupe, uint32_t eleve, int32_t semaine, const ActionCours& action);
// The courses held in some week from debut's to fin's and, unless avecAnnulees, taking place
// normally in it.
bool ParcourirCoursDeMatiereEntreDates(uint32_t matiere, const ActionCours& action, bool avecAnnulees, double debut, double fin);
bool ParcourirCoursDeClasseEntreDates(uint32_t classe, const ActionCours& action, bool avecAnnulees, double debut, double fin);
bool ParcourirCoursDeGroupeEntreDates(uint32_t groupe, const ActionCours& action, bool avecAnnulees, double debut, double fin);
// The courses of each class of the pupil over the period, then of each of his groups; True from
// an action ends only the walk of that class or group. Always True.
bool ParcourirCoursEleveEntreDates(uint32_t eleve, const ActionCours& action, bool avecAnnulees, double debut, double fin);
// The class's courses, then those of each group holding pupils of the class over the period.
// Always True.
bool ParcourirCoursDeClasseEtGroupes(uint32_t classe, const ActionCours& action, bool avecAnnulees, double debut, double fin);
// The same selection with date-times: an occurrence counts when it meets [debut, fin).
bool ParcourirCoursDeClasseEntreDatesHeures(uint32_t classe, const ActionCours& action, bool avecAnnulees, double debut, double fin);
bool ParcourirCoursDeGroupeEntreDatesHeures(uint32_t groupe, const ActionCours& action, bool avecAnnulees, double debut, double fin);
// The pupil's classes then groups; True when one of those walks ended on True.
bool ParcourirCoursEleveEntreDatesHeures(uint32_t eleve, const ActionCours& action, bool avecAnnulees, double debut, double fin);

// ---------------------------------------------------------------- teacher walks

bool ParcourirCoursProfesseur(uint32_t professeur, const ActionCours& action);
uint32_t CompterCoursProfesseur(uint32_t professeur);
// The occurrences of the teacher's courses meeting the places [placeDebut, placeFin], on worked
// places of open half-days; cancelled or replaced ones only with avecAnnulees. Each course in
// record-number order, its weeks in turn; the last action's answer.
bool ParcourirSeancesProfesseur(uint32_t professeur, const ActionSeance& action, uint32_t placeDebut, uint32_t placeFin,
                                bool avecAnnulees);
// The worked places of the teacher's courses between the two places (horsSpeciaux: replacement and
// study courses left out).
uint32_t CompterPlacesOuvreesProfesseur(uint32_t professeur, uint32_t placeDebut, uint32_t placeFin, bool horsSpeciaux = false);
bool CoursAPlusieursProfesseurs(uint32_t cours);
// The occurrences of the subject's courses the teacher gives, by course in place order. Every one
// is visited; the last action's answer.
bool ParcourirSeancesProfesseurMatiere(uint32_t professeur, uint32_t matiere, const ActionSeance& action, uint32_t placeDebut,
                                       uint32_t placeFin);
// The same selection course by course in place order (decroissant: from the highest place), each
// course's weeks in turn, until an action answers True.
bool ParcourirSeancesProfesseurMatiereOrdonnees(uint32_t professeur, uint32_t matiere, const ActionSeance& action,
                                                uint32_t placeDebut, uint32_t placeFin, bool decroissant);

// ---------------------------------------------------------------- tests and searches

// A normal course cancelled or replaced that week; False for another status, 0 or a missing
// course. Cursor kept.
bool EstSeanceAnnuleeOuRemplacee(uint32_t cours, int32_t semaine);
// The first course of the status held in the week that overlaps the course; with a teacher, one he
// gives; else with a pupil, one of a class or group he belongs to on the day of the course's
// occurrence. 0 when none. Cursor kept.
uint32_t TrouverCoursStatutSurCours(uint32_t cours, uint8_t statut, int32_t semaine, uint32_t professeur, uint32_t eleve);
bool ExisteRemplacementSurCours(uint32_t cours, int32_t semaine, uint32_t professeur, uint32_t eleve);
bool ExistePermanenceSurCours(uint32_t cours, int32_t semaine, uint32_t professeur, uint32_t eleve);
bool ExisteCoursRemplacementSurCours(uint32_t cours, int32_t semaine, uint32_t professeur, uint32_t eleve);
// The substitute courses of the course's links meeting the week, when it does not take place
// normally then; sorted, without repeats.
std::vector<uint32_t> ListerSubstitutsEnSemaine(uint32_t cours, int32_t semaine);

// The pupil's course covering the place of the week: his classes' courses on that day first, then
// his groups'; a course not taking place normally answers unless a replacement or study course of
// his overlaps it. 0 when none. The answers of a pupil's week are kept until a record changes.
uint32_t TrouverCoursEleveAPlace(uint32_t eleve, int32_t placeSemaine, int32_t semaine);
// The same at an absolute place; decalage gets the place's offset in the course (0 when none).
uint32_t TrouverCoursEleveAPlaceAbsolue(uint32_t eleve, uint32_t place, int32_t& decalage);
// The pupil's first course at or after the place, up to the end of its day; 0 when none.
uint32_t TrouverProchainCoursEleveDuJour(uint32_t eleve, uint32_t place);
// The teacher's first course covering the place of the week, held then, unless it does not take
// place normally and a replacement course of his overlaps it. 0 when none.
uint32_t TrouverCoursProfesseurAPlace(uint32_t professeur, int32_t placeSemaine, int32_t semaine);
// The course is the class's, or is a group's holding pupils of the class over the school year.
bool CoursConcerneClasse(uint32_t cours, uint32_t classe);
uint32_t CompterCoursDeStatut(uint8_t statut);
bool ProfesseurEnseigneUneSeuleMatiere(uint32_t professeur);
// The subjects of the teacher's occurrences taking place normally from debut's first place to
// fin's, of courses of that class and group (both 0: every course); sorted, without repeats.
std::vector<uint32_t> ListerMatieresProfesseur(uint32_t professeur, uint32_t classe, uint32_t groupe, double debut, double fin);
// The teachers of the subject's courses held and taking place normally between the dates, of that
// class and group (both 0: every course), study courses left out; sorted, without repeats.
std::vector<uint32_t> ListerProfesseursMatiere(uint32_t matiere, uint32_t classe, uint32_t groupe, double debut, double fin);

// ---------------------------------------------------------------- worked places

// The class's (group's) course slots on the date's day held that week, in open half-days.
uint32_t CompterPlacesCoursClasseJour(uint32_t classe, double date);
uint32_t CompterPlacesCoursGroupeJour(uint32_t groupe, double date);
// The day counts over the dates (both included), public holidays and closed days left out.
uint32_t CompterPlacesCoursClasseEntreDates(uint32_t classe, double debut, double fin);
uint32_t CompterPlacesCoursGroupeEntreDates(uint32_t groupe, double debut, double fin);
// The course's worked slots between the two places, public holidays and closed half-days left out.
uint32_t CompterPlacesSeanceEntre(uint32_t cours, uint32_t placeDebut, uint32_t placeFin);
// The same summed over the subject's courses, replacement and study courses left out.
uint32_t CompterPlacesMatiere(uint32_t matiere, uint32_t placeDebut, uint32_t placeFin);

// ---------------------------------------------------------------- occurrences read by other tables

// One occurrence of a course in a week: its first place among the open days of the week and its
// length in places.
struct SeanceCours {
    uint32_t Cours = 0;
    uint32_t Matiere = 0; // record number, 0 none
    int32_t Semaine = 0;  // from 1
    int32_t PlaceSemaine = 0;
    int32_t Duree = 0;
};

// The occurrences, in the weeks from one to the other, of the courses of the classes the pupil
// belongs to between the two dates, then of his groups; a week a course is not held, is cancelled
// or replaced gives none.
void SeancesEleve(uint32_t eleve, double de, double a, int32_t premiereSemaine, int32_t derniereSemaine,
                  std::vector<SeanceCours>& seances);
// While one lives, SeancesEleve reads each class's and group's occurrences from a copy made at its
// first request and kept until the last one ends or a course, cancellation or replacement changes:
// a build counting many absences unrolls each timetable once. The answers stay the same.
class SeancesGardeesPendantConstruction {
public:
    SeancesGardeesPendantConstruction();
    ~SeancesGardeesPendantConstruction();
    SeancesGardeesPendantConstruction(const SeancesGardeesPendantConstruction&) = delete;
    SeancesGardeesPendantConstruction& operator=(const SeancesGardeesPendantConstruction&) = delete;
};

// The occurrences of the teacher's courses (of one subject, or all for 0) meeting the places,
// cancelled and replaced ones included.
void SeancesProfesseur(uint32_t professeur, uint32_t matiere, int32_t premiere, int32_t derniere, std::vector<SeanceCours>& seances);

} // namespace tvl
