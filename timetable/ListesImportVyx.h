#pragma once
// The lists of the timetable and planning products' files that each kind of import reads, built
// into the import file list (tables/ElementsImport.h) for the running import's kind and data kinds
// (timetable/ImportVyx.h), each file with its reader.
#include <functional>
#include <string>

#include "tables/ElementsImport.h"

namespace tvl {

// Builds the list again for ImportVyx().TypeImport and DonneesAImporter, the week range back to
// 1 .. 52 and the hour-label counter to 0. Always True.
bool ConstruireListeFichiersImport();

// The reader of a file of the lists by its name: the calendar and course files' own, else the one
// of the first resolver registered that gives one (the reference and pupil files' units register
// theirs); empty when none does.
using TResolveurLecteurVyx = std::function<TLecteurImport(const std::string& fichier)>;
TLecteurImport LecteurVyx(const std::string& fichier);
void InscrireLecteursVyx(const std::string& nom, TResolveurLecteurVyx resolveur);
void DesinscrireLecteursVyx(const std::string& nom);

// The pupils' section (data kinds 2 and 4) of the import list, added by the pupils' unit; nothing
// is added for it while none is registered.
void InscrireListeElevesVyx(std::function<void()> ajouter);

} // namespace tvl
