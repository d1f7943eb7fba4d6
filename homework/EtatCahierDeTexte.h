#pragma once
// The notebook view's current page, apart from the view so that what the view docks can read it:
// 0 none, 1 entry per teacher, 2 entry per class, 3 recaps. Zero at start.
namespace tvl {

int PageCahierDeTexte();
void DefinirPageCahierDeTexte(int page);

} // namespace tvl
