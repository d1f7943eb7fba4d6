#pragma once
// The notebook categories as the entry screen offers them beside its category box: the pick list of
// the selection dialogs over the categories table, in label order, where a category is chosen,
// created, renamed (not a default one) and deleted (not a default one, nor one an entry holds).
#include <cstdint>

namespace tvl {

// The category the list leaves chosen: set by a selection or a creation, 0 after a deletion and
// when the list opens.
uint32_t CategorieCahierChoisie();

// Opens the list; True when it is closed with its OK button, the categories table then on the
// chosen category.
bool ChoisirCategorieCahier();
// The pick list's preparation: its one column and its routines.
void PreparerListeCategories();
// Rows read again, the chosen category selected, the column fitted.
void ActualiserListeCategories();
// The column narrowed by a scroll bar that the present rows brought, or widened by one they took away.
void AjusterColonneCategories(int32_t nombrePrecedent);

void FinaliserListeCategoriesCahier();

} // namespace tvl
