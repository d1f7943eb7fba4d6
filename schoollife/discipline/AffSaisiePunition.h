#pragma once
// View 1 of the punishments page: the docked pupil panel on the left, every punishment of the
// selected pupils on the right with the entry window docked below, the contacts and guardians of a
// single pupil and his photo.
#include <cstdint>

#include "foundation/LongSet.h"

class QWidget;

namespace tvl {

void ActiverAffSaisiePunition(QWidget* hote);
void DesactiverAffSaisiePunition();
void ActualiserAffSaisiePunition();
void RedimensionnerAffSaisiePunition();
bool AffSaisiePunitionAffichee();
// Empties the set and adds the punishments of the selected lines; false when the view has no row
// table, else true when some line is selected.
bool LireSelectionPunitionsEleves(LongSet& ensemble);

void InitialiserAffSaisiePunition();
void FinaliserAffSaisiePunition();

} // namespace tvl
