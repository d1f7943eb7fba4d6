#pragma once
// The changes that touch every course at once: the weeks moved with the grid's origin, the places
// put on a new hour grid, the courses of a closed half-day, the substitutes' roll calls carried onto
// their normal courses, and a new timetable's cut from a date. Each walks the courses and writes them
// through the course table's own changes and orders; cancellations and substitute links follow.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Domaine.h"

namespace tvl {

// Whole weeks between two grid origins, (trunc(ancienne) - trunc(nouvelle)) div 7.
int32_t SemainesEntreOrigines(double ancienneOrigine, double nouvelleOrigine);
// Week i becomes week i + n; a week that leaves 1..52 is lost.
TypeDomaineHebdomadaire DecalerSemaines(const TypeDomaineHebdomadaire& semaines, int32_t n);

// Every course's weeks and roll-call weeks moved by the whole weeks between the origins.
void CoursDecalerSemaines(double ancienneOrigine, double nouvelleOrigine);
// The same for the cancellations and the substitute links; one left with no week is deleted.
void AnnulationsCoursDecalerSemaines(double ancienneOrigine, double nouvelleOrigine);
void RelationsCoursSubstitutDecalerSemaines(double ancienneOrigine, double nouvelleOrigine);

// Every course put on the base's hour grid from the old minutes per place and places per day, at the
// same time of day for the same length (one place at least). A course that no longer fits in its day
// ends with the day; those are answered (record numbers, ascending).
std::vector<uint32_t> CoursConvertirGrille(int32_t anciennesMinutesParPlace, int32_t anciennesPlacesParJour);
// Tells the user which courses now end with their day; nothing for an empty list.
void SignalerCoursFinisAvecLaJournee(const std::vector<uint32_t>& cours);
// "MATHS 6A, lundi 10h00-11h00": subject, class or group, day and hours of the course.
std::string CoursDecrireSeance(uint32_t cours);

// The places of the week [debut, fin) of a half-day (0 morning, 1 afternoon) of the open day of that
// number, on the base's grid.
void PlacesDemiJournee(int32_t jourOuvre, int32_t demiJournee, uint32_t& debut, uint32_t& fin);
// True when some course overlaps the half-day; avecCahier is set, and the walk stops, at the first of
// them that has notebook content.
bool ChercherCoursSurDemiJournee(int32_t jourOuvre, int32_t demiJournee, bool& avecCahier);
// Deletes every course overlapping the half-day (those with notebook content stay).
void CoursSupprimerDemiJournee(int32_t jourOuvre, int32_t demiJournee);
// The same for every closed half-day of every open day.
void CoursSupprimerDemiJourneesFermees();

// Every normal course takes into its roll-call weeks those of its substitute courses.
void CoursReporterSubstituts();

// Every course of the subject gets no subject; run at the subject's deletion, so that no course
// names the record number a later subject takes.
void CoursDetacherMatiere(uint32_t matiere);
// Every course of the class (or, classe 0, of the group) is deleted; one kept for its notebook
// entries loses the class (the group) instead. Run at the class's or group's deletion.
void CoursQuitterClasseOuGroupe(uint32_t classe, uint32_t groupe);

// The weeks among `semaines` that a cut at the absolute place `place` takes from the course (its
// occurrence wholly before the place, in the first of those weeks, stays). False, coupees unchanged,
// for a missing course; else True when some week is cut. The course table's cursor is kept.
bool CoursCouperSemaines(uint32_t cours, uint32_t place, const TypeDomaineHebdomadaire& semaines, TypeDomaineHebdomadaire& coupees);
// Cancellations and substitute links lose the weeks their courses lose at the cut.
void AnnulationsCoursCouperAPartirDe(uint32_t place, const TypeDomaineHebdomadaire& semaines);
void RelationsCoursSubstitutCouperAPartirDe(uint32_t place, const TypeDomaineHebdomadaire& semaines);
// A new timetable applies to `semaines` from the date and time: the cancellations, the substitute
// links and the courses lose what they held from then on.
void CoursCouperAPartirDe(const TypeDomaineHebdomadaire& semaines, double dateHeure);

// Deletes every replacement and study-period course (those with notebook content stay).
void CoursSupprimerSpeciaux();
// The courses made ready for a new timetable applying to `semaines` from the date and time: for the
// timetable product's data older than its cancellations (`importVyx` without `versionVyx13`), the
// substitutes' roll calls carried onto their normal courses, the special courses and every teacher
// absence deleted, as those data bring them again; then the cut. The courses are already on the new
// grid: its change goes through the dated tables, which convert them with the rest.
void CoursApresChangementEmploiDuTemps(bool importVyx, bool versionVyx13, const TypeDomaineHebdomadaire& semaines, double dateHeure);

// The first and last dates of the occurrences that the cancellations and the substitute links
// name; each widens from what it is given.
void AnnulationsCoursBornesDates(double& premiere, double& derniere);
void RelationsCoursSubstitutBornesDates(double& premiere, double& derniere);

void InitialiserMaintenanceCours();
void FinaliserMaintenanceCours();

} // namespace tvl
