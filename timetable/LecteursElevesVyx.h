#pragma once
// The readers of the timetable product's pupils, guardians, pupil-guardian links and pupils'
// subjects. A build (import kinds 2 and 3) and an import of new pupils create the pupils and their
// guardians records in the base at once; the classes and groups a pupil joins are staged for the
// import engine. Every reader answers False (read on).
#include <array>
#include <cstdint>
#include <optional>

#include "tables/ElementsImport.h"

namespace tvl {

class FichierDBase;

// What the pupils' readers need of the running import.
struct ContexteElevesVyx {
    uint8_t TypeImport = 2;
    uint32_t DonneesAImporter = 64;
    double PremiereDateAnnee = 0; // the school year's first date
    // The open days, Monday first, of the product's grid in a build; none: the base's.
    std::optional<std::array<uint8_t, 7>> JoursOuvres;
};

// VYX_ELEVE.DBF of a build or of new pupils: an unknown pupil is created (a former-year pupil of
// the same identity revived); one whose identity is a current pupil's is skipped.
bool LireEleveVyx(const FichierDBase& f, const ContexteElevesVyx& contexte);
// VYX_ELEVE.DBF of an update of known pupils: a current pupil of the same name, first name and
// birth date gets its ImportEleves row and the file's fields (empty contact fields keep its own);
// the others are skipped, except, during an import that matches its pupils, a current pupil known by
// the row's national number under other names: proposed, his image his own record with the file's
// fields, his staged row naming the image only until the user answers (with the new pupils' choice
// too, with his staged class and groups, as a new pupil's row). The class and group changes are the
// pupil import's to stage.
bool MettreAJourEleveVyx(const FichierDBase& f);
// VYX_RESPONSABLE.DBF into the guardians' staging store.
bool LireResponsableVyx(const FichierDBase& f);
// VYX_RESPONSABLESELEVE.DBF: the pupil's guardians record made from its two guardians' rows.
bool LierResponsablesEleveVyx(const FichierDBase& f);
// VYX_MATIEREELEVE.DBF into the pupils' subjects staging store.
bool LireMatiereEleveVyx(const FichierDBase& f);

// The reader of one of these files by name (upper case), bound to the context; empty otherwise.
TLecteurImport LecteurElevesVyx(const std::string& fichier, const ContexteElevesVyx& contexte);

// Names compared as the guardians' change test does: trimmed, accents dropped, upper case.
bool MemesNomsSansAccents(const std::string& a, const std::string& b);

} // namespace tvl
