#pragma once
// The plan of the former absence module's files, as the chooser shows it in mode 7: eight headings,
// each needing its file, four of them using another when present. The import itself reads the
// files on its own (tables/viescolaire/ImportAbsencesModule); the plan only says what is there.
#include <string>

#include "imports/PlanImport.h"

namespace tvl {

// The plan for the files of that folder, every heading chosen.
PlanImport PreparerPlanModuleAbsences(const std::string& dossier);

// The file of that name in the folder whatever the case of its letters (the module wrote upper
// case; a copy made elsewhere may not have kept it), or empty. Paths in the program's form.
std::string FichierDuDossier(const std::string& dossier, const std::string& nom);

} // namespace tvl
