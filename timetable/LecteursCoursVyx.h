#pragma once
// The readers of the timetable product's calendar and course files: the hour labels, the A and B
// weeks, the courses with their resources, cancellations, substitutions and precisions, each row
// taken into its staging store over the values the constants file left (tables/EcnDonnee.h,
// timetable/ImportVyx.h). Each reader is called with the file positioned on one record and answers
// False (read on); a value the file cannot convert ends the reading through the dBase reader.
#include <cstdint>
#include <string>

#include "tables/ElementsImport.h"

namespace tvl {

class FichierDBase;

bool LireLibelleHeureVyx(const FichierDBase& f);
bool LirePeriodeVyx(const FichierDBase& f);
bool LireCoursVyx(const FichierDBase& f);
// After VYX_COURS.DBF: each son course takes its father's place for the first week's test, and
// goes when no week is left.
void ApresLectureCoursVyx();
bool LireRelationCoursVyx(const FichierDBase& f);
bool LireAnnulationCoursVyx(const FichierDBase& f);
bool LireCoursSubstitutionVyx(const FichierDBase& f);
bool LirePrecisionVyx(const FichierDBase& f);

// The reader and after-read routine of one of these files by its name (upper case,
// "VYX_COURS.DBF"); empty for another file.
TLecteurImport LecteurCoursVyx(const std::string& fichier);
TApresLectureImport ApresLectureVyx(const std::string& fichier);

} // namespace tvl
