#pragma once
// La liste des régimes des paramètres de l'établissement : le libellé, puis le repas de midi ("RM")
// et le repas du soir ("RS") de chaque régime. On y crée un régime (sans repas) sur la ligne de
// création, on le renomme en place, et un clic sur une case de repas donne ou retire ce repas au
// régime et, tous les jours de la semaine, aux élèves de ce régime.
#include <cstdint>
#include <functional>

#include "controls/VclListe.h"

namespace tvl {

class TVyxSortedStringList;

// Les trois colonnes ("1" libellé 280, "2" midi 40, "3" soir 40) et leurs routines.
void DeclarerColonnesRegimes(TVyxSortedStringList* liste);
// La ligne (depuis 1, sous les lignes fixes) des régimes dans l'ordre des libellés devient courante.
bool AllerALaLigneRegime(TVyxCustomList* liste, TListCoord cellule);
bool AvancerRegime(TVyxCustomList* liste, TListCoord cellule);

void DessinerCreationRegime(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
void DessinerLibelleRegime(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
void DessinerTitreRepasMidi(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
void DessinerTitreRepasSoir(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
void DessinerRepasMidiRegime(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
void DessinerRepasSoirRegime(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
void SaisirLibelleRegime(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
void BasculerRepasMidiRegime(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
void BasculerRepasSoirRegime(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);

// Le repas (1 midi, 2 soir) du régime courant donné ou retiré ; retiré d'un régime d'élèves après
// la question (non : rien). Les élèves du régime suivent, les sept jours. Vrai quand il a changé.
bool BasculerRepasRegime(int repas);

} // namespace tvl
