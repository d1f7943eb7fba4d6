#pragma once
// Small services the punishment and sanction screens share: a pupil's membership span in the year,
// the date bounds of a set of pupils, a record's date changed in place in a list, and the places'
// edit-and-select dialog.
#include <cstdint>
#include <utility>
#include <vector>

#include "controls/VclSaisie.h"

class QWidget;

namespace tvl {

class TVyxCustomList;

// The span of the pupil's class memberships within the school year; false when he has none there.
bool PeriodeEleveDansClasses(uint32_t eleve, double& debut, double& fin);
// The first and last dates of the school year, raised to the latest start and lowered to the
// earliest end of the pupils' memberships (whole days).
void BornesDatesEleves(const std::vector<uint32_t>& eleves, double& plusBasse, double& plusHaute);
// The pupils of a set of punishments, each once (a punishment that cannot be read is left out).
std::vector<uint32_t> ElevesDesPunitions(const std::vector<uint32_t>& punitions);
// Today, as the periods' clock gives it (the tests set it), without its time.
double AujourdhuiDiscipline();
// The pupils selected in the docked pupil panel, each with his row's class today.
std::vector<std::pair<uint32_t, uint32_t>> ElevesClassesDuPanneauDiscipline();
// Moved back to an open day, a date may leave the span of a pupil who arrived after it: the first
// open day from the lowest bound then, or the bound itself when the span has none. Pupils whose
// spans do not meet have no such day: the date stays.
double DateOuvreeDansBornes(double date, double basse, double haute);
// The in-place date picker over the list's cell, from `date`, bounded by the pupil's membership in
// classes and the year's last day; the date chosen brought to an open day with the calendar's
// message. False when the picker was left, or when that open day falls outside the membership.
bool SaisirDateEnPlaceDiscipline(TVyxCustomList* liste, int col, int row, uint32_t eleve, TypeToucheDeValidation& touche, double& date);
// The pupil-file places, editable there, one chosen: true and `lieu` (0 none) when validated.
bool EditerEtSelectionnerLieuDossier(QWidget* ancre, uint32_t& lieu);

} // namespace tvl
