#pragma once
// The two combos of the averages printouts' option panels.
#include <QComboBox>
#include <cstdint>

namespace tvl {

// Items "1" to "99", the index selected.
void RemplirComboNombres(QComboBox* combo, int32_t index);
// The table mode and the comparative mode of the results page shown (teachers, classes, groups),
// the index selected.
void RemplirComboModesImpression(QComboBox* combo, int32_t index);

} // namespace tvl
