#pragma once
// One pupil's timetable for the roll-call day, beside the roll-call list, with what the roll call
// holds for him drawn over the lessons. Everything it draws comes from the current roll-call row
// (schoollife/rollcall/LignesAppel.h), which the roll-call screen keeps on the selected pupil.
#include <QWidget>
#include <cstdint>

namespace tvl {

class TCustomGrilleZoom;

// Shows the day grid in the host for that pupil (0 none), open-day index and week; nothing when
// the pupil is set and already shown.
void JourEleveOuvrir(QWidget* hote, uint32_t eleve, int32_t jourOuvre, int32_t semaine);
void JourEleveChanger(uint32_t eleve, int32_t jourOuvre, int32_t semaine);
void JourEleveFermer();
bool JourEleveAffiche();
// The day grid while shown, else null (refreshed by the screen after each mark).
TCustomGrilleZoom* GrilleJourEleve();

// What the week grids ask of the shown day, for a place of the week.
bool JourEleveRetardSurGrille(uint32_t place);
bool JourEleveExclusionSurGrille(uint32_t place);
bool JourEleveInfirmerieSurGrille(uint32_t place, uint32_t& visite);
uint32_t CouleurPlaceJourEleve(uint32_t place);

} // namespace tvl
