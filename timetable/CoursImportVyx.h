#pragma once
// The staged timetable of the timetable or planning product made into the base's courses: each
// staged course expanded teacher by teacher and class or group by class or group, each result
// merged into an identical course of the base when one can take it, else created with its teachers
// and, by the course's treatment, its teaching service; then the substitutions and cancellations,
// the courses left without weeks, the exact duplicates; the teacher absences; the services' weekly
// volumes. Everything goes through the tables' own changes and orders (journal, bracket, record
// events), so the driver's snapshot takes it all back when the import is abandoned. A staged
// reference to nothing (a teacher, subject, class, group, course or absence not there) is skipped
// without a word.
#include <cstdint>

namespace tvl {

struct AnciensCoursCahiers;

// The courses of the staged timetable, their teachers and services, then (current product data) the
// substitutions and cancellations, the courses left without weeks and no notebook entry, and the
// exact duplicates. `annule` is never set here: the notebook entries the courses left outside their
// weeks are handed to the re-attachment by the driver.
void CreerCoursImportes(bool& annule);
// The courses' building replayed without a write over the course and teacher tables as they were
// before the import (CopierAnciensCours): True when some notebook entry would be left outside its
// course's weeks, none of the new courses equal to its old one in subject, class, group, place,
// duration, status and room, sharing a teacher and holding the entry's weeks.
bool VerifierPertesCahierDeTextes(const AnciensCoursCahiers& anciens);
// The substitutions and cancellations of the staged timetable on the courses it produced.
void ImporterRemplacementsVyx();
void ImporterAnnulationsVyx();
// The staged teacher absences into the base's: for the current product's data the whole list (an
// absence the product no longer has is deleted); for older data through the conversion of old-style
// absences, which cancels and replaces the courses they meet.
void ImporterAbsencesProfesseursVyx();
// Each teaching service's weekly volume from its courses.
void RecalculerVolumesServices();

// The place of the staged course of that ident, 0 when none.
int32_t LirePlaceCoursImporte(int32_t ident);
// The base course (Ident) the staged course of that ident last produced or merged into during the
// running import, 0 when none.
uint32_t CoursProduitParCoursImporte(int32_t ident);

} // namespace tvl
