#pragma once
// The readers of the timetable product's reference files (civilities to calendars): each takes the
// current record of the open file into its staging store, or, for countries, places, towns, MEF
// codes, regimes and disciplines, writes what the base lacks at once. Every reader answers False
// (read on); a value the file cannot convert ends the reading through the dBase reader's error.
#include <cstdint>
#include <string>

#include "tables/ElementsImport.h"

namespace tvl {

class FichierDBase;

// What a reader needs of the running import beyond its file.
struct ContexteLectureVyx {
    bool VersionVyx14 = false; // towns also become places of the base
    int32_t PlacesParHeure = 0; // of the product's grid; 0: the base's
};

bool LireCiviliteVyx(const FichierDBase& f);
bool LireNiveauVyx(const FichierDBase& f);
bool LireJourFerieVyx(const FichierDBase& f);
bool LireRegimeVyx(const FichierDBase& f);
bool LireMatiereVyx(const FichierDBase& f);
bool LireDisciplineVyx(const FichierDBase& f);
bool LireProfesseurVyx(const FichierDBase& f);
bool LireMotifAbsenceVyx(const FichierDBase& f);
bool LireAbsenceProfesseurVyx(const FichierDBase& f, const ContexteLectureVyx& contexte = {});
bool LireClasseVyx(const FichierDBase& f);
bool LireGroupeVyx(const FichierDBase& f);
bool LirePartitionVyx(const FichierDBase& f);
bool LireSalleVyx(const FichierDBase& f);
bool LirePartieVyx(const FichierDBase& f);
bool LireRelationRessourceVyx(const FichierDBase& f);
bool LirePaysVyx(const FichierDBase& f);
bool LireLieuVyx(const FichierDBase& f);
bool LireVilleVyx(const FichierDBase& f, const ContexteLectureVyx& contexte);
bool LireMefVyx(const FichierDBase& f);
bool LireRelationClasseMefVyx(const FichierDBase& f);
bool LireCalendrierVyx(const FichierDBase& f);
// The establishment's identity, written into the base's parameters through administration.
bool LireEtablissementVyx(const FichierDBase& f);

// The reader of a reference file by its name (upper case, "VYX_CIVILITE.DBF"), bound to the
// context; empty for a file that is not a reference file.
TLecteurImport LecteurReferenceVyx(const std::string& fichier, const ContexteLectureVyx& contexte);

// A number of the product's telephone fields is a mobile: more than 4 characters beginning "06".
bool EstNumeroPortable(const std::string& numero);
// The department of a town's code: trimmed; empty, and the overseas codes between "970" and "990"
// (both excluded), give none (0); otherwise the two characters after the first name the
// department, created when absent. Its record number.
uint32_t ChercherDepartementParCode(const std::string& code);

} // namespace tvl
