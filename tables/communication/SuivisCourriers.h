#pragma once
// The follow-ups of the current absence or lateness that carry a letter, counted by the category of
// their letter template, which the follow-ups' own room does not reach.
#include <cstdint>

namespace tvl {

// The follow-ups with a letter template; with sansStages, those of the internship masters'
// templates (categories 13 to 16) are not counted.
uint32_t AbsenceCompterLettres(bool sansStages);
uint32_t RetardCompterLettres(bool sansStages);

} // namespace tvl
