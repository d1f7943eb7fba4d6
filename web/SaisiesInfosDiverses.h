#pragma once
// The entry panel of the item selected in the news list: message, optional question, publication
// period and audience, and the check that validates it for publication. Every change is written at
// once, to the item and to the list's row.
#include <QWidget>
#include <cstdint>

namespace tvl {

void SaisiesInfosDiversesAncrer(QWidget* panneau);
void SaisiesInfosDiversesRetirer();
// Refills the panel from the selected row; nothing while the body is being typed.
void SaisiesInfosDiversesActualiser(bool visible);
void SaisiesInfosDiversesActualiserCorrecteur();
// The body is being typed in place: the list refuses another selection meanwhile.
bool SaisiesInfosDiversesCorpsEnEdition();
// Title, audience and body filled (the pending audience choice counted while one is open).
bool SaisiesInfosDiversesSaisieComplete();
// The answer list given to the selected item and its row (0 none).
void InformationDiverseAffecterEnumere(uint32_t enumere);

void InitialiserSaisiesInfosDiverses();
void FinaliserSaisiesInfosDiverses();

} // namespace tvl
