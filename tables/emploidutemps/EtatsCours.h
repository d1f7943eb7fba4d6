#pragma once
// What a course is in a given week, read from the course and what hangs on it: how a substitute
// course compares with the course it replaces, and the label of a course's state in a week.
#include <cstdint>
#include <string>

namespace tvl {

// How the substitute course compares with the normal course it replaces: 0 same subject, class,
// group, room and teachers at the same place and length; 1 the same held within it; 2 the same moved
// with its length kept; 3 the same moved with another length; 4 another lesson at the same place and
// length; 5 another lesson within it; 6 no normal course; 7 none of these, or no such course. The
// course table's cursor is kept.
int ComparerCoursSubstitut(uint32_t substitut);
// The course is cancelled or replaced in that week (a week above 55 never is).
bool EstCoursAnnuleOuRemplaceEnSemaine(uint32_t cours, int32_t semaine);
// The translated label of the course's state in the week: empty for a normal course held normally.
std::string CoursLibelleEtat(uint32_t cours, int32_t semaine, bool avecProfesseur);

} // namespace tvl
