#pragma once
// What both discipline creation dialogs share: their bare panels and bold titles, the navy
// "Nouveau" creation row of their lists and a chosen row's colours; the pupils they are run for,
// the date they propose and the date picked in their date field.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"

namespace tvl {

TVyxPanel* PanneauCreationDiscipline(QWidget* parent, const char* nom, vcl::TAlign a);
TVyxPanel* TitreCreationDiscipline(QWidget* parent, const char* nom, const char* cle);
void DessinerLigneCreationDiscipline(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
void PreparerCouleursCreationDiscipline(vcl::TCanvas& c, vcl::TRect& r, TListVyxDrawState etat);

// The records of the selected rows, `numero` giving the record of a row (from 1, 0 none).
std::vector<uint32_t> ChoixCreationDiscipline(const TVyxCustomList* liste, const std::function<uint32_t(uint32_t)>& numero);
// The selection put back on those records where they now are, `position` giving a record's row
// (0: gone); a settings dialog may have added rows before them or taken them away.
void RechoisirCreationDiscipline(TVyxCustomList* liste, const std::vector<uint32_t>& choix, const std::function<uint32_t(uint32_t)>& position);
// The first `eleves` pupils selected in the docked pupil panel, in its order, each with the class
// of his row today.
std::vector<std::pair<uint32_t, uint32_t>> ElevesClassesCreationDiscipline(uint32_t eleves);
// The date bounds the pupils' memberships leave in the year, and the date proposed: today brought
// to an open day without message when it lies within them, else the lower bound.
double DateProposeeCreationDiscipline(const std::vector<std::pair<uint32_t, uint32_t>>& elevesClasses, double& basse, double& haute);
// The in-place date picker over the field, within the bounds; a validated date brought to an open
// day with the calendar's message. False when the picker was left without a date.
bool SaisirDateCreationDiscipline(QWidget* champ, double basse, double haute, double& date);

} // namespace tvl
