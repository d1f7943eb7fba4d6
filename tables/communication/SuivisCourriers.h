#pragma once
// The follow-ups of the current absence or lateness that carry a letter, counted by the category of
// their letter template, and those that record the SMS sent about one: what the follow-ups' own
// room cannot reach.
#include <cstdint>

#include "tables/communication/TableauSMS.h"

namespace tvl {

// The follow-ups with a letter template; with sansStages, those of the internship masters'
// templates (categories 13 to 16) are not counted.
uint32_t AbsenceCompterLettres(bool sansStages);
uint32_t RetardCompterLettres(bool sansStages);

// One follow-up of the fact (kind 0 absence, 1 lateness, its record) per SMS of entries 1 to nombre
// that left, its recipient's name as the guardian spoken to (20 characters), with the SMS action, the
// template and the time now; no staff member (no user is tied to one). The follow-ups' cursor kept.
// The number made.
uint32_t CreerSuivisPourSMS(uint8_t genre, uint32_t reference, uint32_t smsType, uint32_t nombre, const TTableauSMS& tableau);

} // namespace tvl
