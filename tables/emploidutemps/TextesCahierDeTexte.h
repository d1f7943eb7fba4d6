#pragma once
// The texts of the current notebook entry, as the screens, the recaps and the printouts show them:
// its title, content, category, lesson date, work and documents. Kept apart from the entries' unit
// (tables/emploidutemps/TvlCahierDeTexte.h) because the categories and the documents read the
// entries: this unit reads all of them. Each text is empty when the entries table has no current
// entry; none moves the entries' cursor.
#include <string>

namespace tvl {

std::string LireTitreCahierDeTexte();
// The whole long text, empty without content.
std::string LireContenuCahierDeTexte();
// Its category's label, empty without category.
std::string LireCategorieCahierDeTexte();
// "mardi 15 septembre 2026": the lesson's date in the entry's first week, with the long day and
// month names; empty when its course is missing or it has no week.
std::string LireDateCahierDeTexte();
// Its work's texts by due date, then text, joined by " , ".
std::string LireTravauxCahierDeTexte();
// The labels of the documents of every link of the entry (its work's included), one per link in
// link order, joined by " , ".
std::string LireDocumentsCahierDeTexte();

} // namespace tvl
