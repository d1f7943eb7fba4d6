#pragma once
// The choice of a pupil's national-exam series: the pupils' menu command and the pupils panel's
// exam cell ask it through the results port, and the pupils chosen take the series (or none) in one
// journalled change. A cancelled choice changes nothing.
#include <cstdint>
#include <vector>

namespace tvl {

// The pupils (record numbers) take the exam (0: none).
void AffecterSerieBrevetEleves(const std::vector<uint32_t>& eleves, uint32_t serie);

void InitialiserChoixSerieBrevet();
void FinaliserChoixSerieBrevet();

} // namespace tvl
