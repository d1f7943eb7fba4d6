#pragma once
// The pupil absence grid's week grid over the grid model (tables/viescolaire/GrilleAbsences.h) and
// the pupil family of the zoom grid (lessons/TvlGrille.h): created for the absence grid's use,
// moved from week to week, given the pupil whose courses it draws, and the roll-call marks of the
// one shown pupil's half-days.
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Domaine.h"
#include "tables/viescolaire/GrilleAbsences.h"

namespace tvl {

class TGrilleZoom;
class TCustomGrilleZoom;

// The grid the attendance screens share (the pupil grid, its lists, the roll call, a pupil's day):
// they own its request and hand it to each call of the grid model.
GrilleAbsences& GrilleEcranAbsences();
inline std::vector<uint32_t>& ElevesGrilleAbsence() { return GrilleEcranAbsences().Demande.Eleves; }
inline TypeDomaineHebdomadaire& SemainesGrilleAbsence() { return GrilleEcranAbsences().Demande.Semaines; }
inline int32_t& MotifAbsenceChoisiGrille() { return GrilleEcranAbsences().Demande.Motif; }
inline int32_t& MotifRetardChoisiGrille() { return GrilleEcranAbsences().Demande.MotifRetard; }

// Frees any previous grid. The grid has one column per shown day and one row per place of the day;
// it shows the week and the pupil (0 none). pleinEcran gives the full-screen row cap.
void GrilleAbsenceCreerGrille(std::unique_ptr<TGrilleZoom>& grille, QWidget* parent, uint8_t contenuBlocs,
                              bool pleinEcran, double date, uint32_t eleve, int32_t semaine, int32_t nombreJours);
void GrilleAbsenceDefinirSemaine(TCustomGrilleZoom& grille, int32_t semaine, double date);
// The set's first week, its titles, and the pupil on the days of it that he attends.
void GrilleAbsenceAppliquerSemaines(TCustomGrilleZoom& grille, const TypeDomaineHebdomadaire& semaines);
void GrilleAbsenceDefinirEleveCours(TCustomGrilleZoom& grille, uint32_t eleve);
void GrilleAbsenceLibererGrille(std::unique_ptr<TGrilleZoom>& grille);

// The roll-call mark of a half-day from its lessons in time order, each flagged when its roll call
// is done that week: 0 none called; 4 the first and the last (a lone lesson); 1 the first only;
// 3 the last only; 2 only lessons between them.
uint8_t MarqueAppelDemiJournee(const std::vector<bool>& appelsFaits);
// The marks of every half-day of the week for the single shown pupil (all 0 with another count).
void GrilleAbsencePreparerAppels(int32_t semaine);
// The prepared mark of the half-day holding the place of the week; 0 out of the week.
uint8_t GrilleAbsenceMarqueAppel(int32_t placeSemaine);
// The mark of a sanction period (temporary or definitive exclusion, the school's own measure) over
// the half-day holding the place of the week, from the week's sanction marks of the grid model
// (CalculerMarquesSanctionsSemaine); 0 none.
uint8_t GrilleAbsenceMarqueSanction(int32_t placeSemaine);

} // namespace tvl
