#pragma once
// What the lists of the punishments and of the sanctions of the selected pupils draw alike: the
// bold titles and the navy creation row whose one text runs across the row.
#include <string>

#include "controls/VclListe.h"

namespace tvl {

void DessinerTitreListeElevesDiscipline(TVyxCustomList* liste, vcl::TRect& r, const std::string& titre);
// The cell of column `col` of the creation row, with its share of the text of `cle`.
void DessinerCreationListeElevesDiscipline(TVyxCustomList* liste, int col, vcl::TRect& r, const char* cle);

} // namespace tvl
