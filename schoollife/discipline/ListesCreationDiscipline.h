#pragma once
// What both discipline creation dialogs draw alike: their bare panels and bold titles, the navy
// "Nouveau" creation row of their lists and a chosen row's colours.
#include "controls/VclListe.h"
#include "controls/VclPanel.h"

namespace tvl {

TVyxPanel* PanneauCreationDiscipline(QWidget* parent, const char* nom, vcl::TAlign a);
TVyxPanel* TitreCreationDiscipline(QWidget* parent, const char* nom, const char* cle);
void DessinerLigneCreationDiscipline(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
void PreparerCouleursCreationDiscipline(vcl::TCanvas& c, vcl::TRect& r, TListVyxDrawState etat);

} // namespace tvl
