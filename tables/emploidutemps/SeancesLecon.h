#pragma once
// The next and previous occurrences of a lesson: the same subject, teacher, class and group, on the
// same course or another (a subject taught on Tuesday and on Thursday has two courses). The notebook
// sets work due for the next one; the absence screens show what was done at the previous one.
//
// An occurrence is a course in a week; its date is the day of the course's place in that week. The
// teacher given stands when he teaches the course, else the course's first teacher does. Every
// search keeps the course table's cursor; nothing found gives the date 0 and the course 0.
#include <cstdint>

#include "foundation/Domaine.h"

namespace tvl {

// The general search from the course's occurrence in the weeks `semaines` (as a rule one week;
// `origine` the weeks of the occurrence searched from): week by week forward (suivante) or back,
// within weeks 1 to 52. A course not taking place normally in a week is taken only when no
// replacement or study course of the teacher covers it, and, going forward, only with
// avecAnnulees; unless memeJour, not on the given occurrence's day; going forward, the first
// `rang` occurrences found are passed over.
double ChercherSeance(const TypeDomaineHebdomadaire& semaines, const TypeDomaineHebdomadaire& origine, uint32_t cours,
                      uint32_t professeur, bool avecAnnulees, int32_t rang, bool memeJour, int32_t& semaine, uint32_t& coursTrouve,
                      bool suivante, bool premiereTrouvee);

double DateSeanceSuivante(const TypeDomaineHebdomadaire& semaines, uint32_t cours, uint32_t professeur, uint32_t& coursTrouve,
                          bool memeJour);
// The next occurrence on another day.
double DateSeanceSuivanteSelon(const TypeDomaineHebdomadaire& semaines, uint32_t cours, uint32_t professeur, bool avecAnnulees);
// The occurrence rang + 1 steps ahead, on other days.
double DateNiemeSeanceSuivante(const TypeDomaineHebdomadaire& semaines, uint32_t cours, uint32_t professeur, int32_t rang,
                               bool avecAnnulees);
double DateSeancePrecedenteSemaine(const TypeDomaineHebdomadaire& semaines, uint32_t cours, uint32_t professeur,
                                   uint32_t& coursTrouve, bool memeJour, int32_t& semaine);
double DateSeancePrecedente(const TypeDomaineHebdomadaire& semaines, uint32_t cours, uint32_t professeur, uint32_t& coursTrouve,
                            bool memeJour);

// The latest earlier occurrence of the class's (and its groups') courses of that teacher and
// subject, before the course's occurrence in the week: semaine becomes its week (1 when none).
uint32_t TrouverSeancePrecedente(uint32_t cours, uint32_t classe, uint32_t professeur, uint32_t matiere, int32_t& semaine);

// The first and last places of the occurrence of the lesson before the course's occurrence of the
// week, for that teacher; False when there is none.
bool SeancePrecedente(uint32_t cours, uint32_t professeur, int32_t semaine, uint32_t& premiere, uint32_t& derniere);

} // namespace tvl
