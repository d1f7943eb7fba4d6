#pragma once
// Ce que les écrans de la vie scolaire partagent et gardent d'une ouverture à l'autre : la demande
// qu'ils font aux tables (la plage de dates, les semaines, le genre d'événements montré et les
// critères des courriers), la classe et la sélection de classes retenues par leurs listes de classes,
// le groupe retenu par leurs listes de groupes. Chacun les passe aux routines des tables qui les lisent.
#include <cstdint>

#include "foundation/LongSet.h"
#include "tables/viescolaire/FiltresVieScolaire.h"

namespace tvl {

extern EtatVieScolaire VieScolaire;
// La classe retenue par les listes de classes (0 pour toutes) et la sélection de classes retenue.
extern uint32_t ClasseMemoriseeComboBox;
extern LongSet SelectionClassesMemorisee;
// Le dernier groupe choisi dans une liste de groupes (numéro d'enregistrement), 0 sans choix.
extern uint32_t GroupeMemorise;

// La demande repart de la semaine courante de la base (ses dates, ses semaines, ses critères).
void ReinitialiserEtatVieScolaire();
// Une base ouverte ou créée : la demande repart de sa semaine courante, et le groupe retenu, qui est
// un enregistrement de la base d'avant, est oublié.
void EtatVieScolaireBaseOuverte();

void InitialiserEtatVieScolaire();
void FinaliserEtatVieScolaire();

} // namespace tvl
