#pragma once
// The differences found, while another base's absences are imported, between its calendar and
// hour grid and this base's: each a bit (8: the public holidays differ). While some is noted, the
// loaders of the reasons, SMS templates, follow-up actions and exemptions take nothing of that
// base. The word lasts for one reading of a base.
#include <cstdint>

namespace tvl {

constexpr uint32_t kDifferenceImportJoursFeries = 8;

uint32_t DifferencesImportAbsences();
void NoterDifferenceImportAbsences(uint32_t bit);
void EffacerDifferencesImportAbsences();

} // namespace tvl
