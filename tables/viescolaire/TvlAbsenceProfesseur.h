#pragma once
// The teachers' absences: a range of places of the time grid (first and last included) with a
// reason. Also the program's work table of old-style absences, which named a replacing teacher (or
// a study, or a cancellation) and a subject: each becomes an absence, and the timetable turns its
// courses into cancellations, replacement and study courses. And the selection of subjects and
// teachers of the teacher-absence statistics.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/emploidutemps/ConversionAbsencesProfesseurs.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/UniteTable.h"

namespace tvl {

struct AbsenceProfesseur {
    int32_t CleFichier;
    uint32_t Ident;
    int32_t PremierePlace;
    int32_t DernierePlace;
    uint32_t Motif;      // ".MAP", 0 none
    uint32_t Professeur; // ".PRO", 0 none
};
static_assert(sizeof(AbsenceProfesseur) == 24 && offsetof(AbsenceProfesseur, PremierePlace) == 8 &&
              offsetof(AbsenceProfesseur, Professeur) == 20);

constexpr uint32_t CM_CREER_ABSENCE_PROFESSEUR_PAR_DEFAUT = 0x80970000;
constexpr uint32_t CM_CREER_ABSENCE_PROFESSEUR = 0x80970100;
constexpr uint32_t CM_MODIFIER_ABSENCE_PROFESSEUR = 0x80970200;
constexpr uint32_t CM_SUPPRIMER_ABSENCE_PROFESSEUR = 0x80970300;

TVL_DECLARER_UNITE(AbsenceProfesseur, AbsencesProfesseurs, AbsenceProfesseurCourante)

uint32_t AbsencesProfesseursNombre();
// Teacher, reason and first place (unique).
bool AbsencesProfesseursTrouver(uint32_t professeur, uint32_t motif, int32_t premiere);
uint32_t AbsenceProfesseurIdentDe(uint32_t numero);

// Only into an empty table: the command and an empty bracket, no record.
void AbsencesProfesseursCreerParDefaut();
// False, the counter put back, when the teacher has an absence of that reason from that place.
bool CreerAbsenceProfesseur(const AbsenceProfesseur& r);
bool ModifierAbsenceProfesseur(const AbsenceProfesseur& r);
void SupprimerAbsenceProfesseur();
bool SupprimerAbsenceProfesseurNumero(uint32_t numero);
// Nothing for an empty set.
void SupprimerAbsencesProfesseurs(const LongSet& absences);
void SupprimerToutesAbsencesProfesseurs();

// After the grid's origin moved (the current one already the new one), in one bracket: each absence
// keeps its dates and hours, cut to the year; one with nothing left in it is deleted.
void AbsencesProfesseursDecalerOrigine(double ancienneOrigine);
// After the hour grid changed (the old minutes per place and places per day given; the new ones are
// the base's), in one bracket: each absence keeps its hours, its end cut to the day's end; one that
// starts past the new day starts with the next one, and one with no place left is deleted.
void AbsencesProfesseursConvertirGrille(int32_t anciennesMinutesParPlace, int32_t anciennesPlacesParJour);

using RappelAbsenceProfesseur = bool (*)(void* donnees);
bool AbsencesProfesseursParcourir(RappelAbsenceProfesseur rappel, void* donnees);
bool ProfesseurParcourirAbsences(uint32_t professeur, RappelAbsenceProfesseur rappel, void* donnees);
// The course occurrences of the teacher (of the subject, for every absent teacher) that his
// absences hide between the two dates, through the timetable; none while no course exists.
using RappelSeanceAbsente = bool (*)(const SeanceCours& seance, void* donnees);
bool ProfesseurParcourirSeancesAbsentes(uint32_t professeur, RappelSeanceAbsente rappel, void* donnees, double debut, double fin);
bool AbsencesParcourirSeancesDeLaMatiere(uint32_t matiere, RappelSeanceAbsente rappel, void* donnees, double debut, double fin);

// "le 12/03 de 08h00 à 09h00" (the first word when `large`), or " du 12/03 à 08h00 au 13/03 à 17h00".
std::string AbsenceProfesseurLibellePeriode(int32_t premiere, int32_t derniere, bool large);

// The old-style absences waiting for their conversion (the work table; filled by the reading of an
// old per-table file and by the timetable import).
std::vector<AbsenceProfesseurAncienne>& TableAbsencesProfesseursAnciennes();
void AbsencesProfesseursLibererTableDeTravail();
// Each old absence becomes an absence, then the courses it meets are cancelled and replaced
// (tables/emploidutemps/ConversionAbsencesProfesseurs.h). False unless forced or a base is being
// converted, and when there is nothing to convert; else True when the walk of the courses did not
// see every ordinary course it counted.
bool ConvertirAnciennesAbsencesProfesseurs(bool forcer);

struct SelectionAbsencesProfesseurs {
    LongSet Matieres{};
    LongSet Professeurs{};
};
// The selection is the statistics screen's (timetable/StatAbsencesProfesseurs.h): the screen gives it
// here at its start and this module keeps it in step with the subjects and teachers; none, nothing is
// followed. Returns the one followed before, for whoever gives it back.
SelectionAbsencesProfesseurs* SuivreSelectionAbsencesProfesseurs(SelectionAbsencesProfesseurs* selection);
// The followed selection to every subject with a label and every present teacher with a name.
void StatistiquesAbsencesProfesseursInitialiserSelection();
// A new subject or teacher joins the followed selection while it holds some; a deleted one leaves
// it. The module follows the subjects' and teachers' records through these.
void StatistiquesAbsencesProfesseursAjouterProfesseur(uint32_t professeur);
void StatistiquesAbsencesProfesseursAjouterMatiere(uint32_t matiere);
void StatistiquesAbsencesProfesseursRetirerProfesseur(uint32_t professeur);
void StatistiquesAbsencesProfesseursRetirerMatiere(uint32_t matiere);

} // namespace tvl
