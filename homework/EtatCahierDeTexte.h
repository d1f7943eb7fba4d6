#pragma once
// The notebook view's current page, apart from the view so that what the view docks can read it:
// 0 none, 1 entry per teacher, 2 entry per class, 3 recaps. Zero at start.
#include "controls/RegistreCoquille.h"

namespace tvl {

int PageCahierDeTexte();
void DefinirPageCahierDeTexte(int page);

// The recap chooser's routines for the recap page, which the chooser gives at its module start
// (it docks the recaps, which read the view): empty until then.
TVueCoquille& VueRecapitulatifsCahierDeTexte();

} // namespace tvl
