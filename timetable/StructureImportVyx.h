#pragma once
// The base entities an import of the timetable or planning product needs (civilities, levels,
// holidays, subjects, teachers, classes, groups, absence reasons, the pupils' classes, groups,
// options and exit dates), created or updated from the staging stores (tables/EcnDonnee.h), each
// staged row then keeping its match: the Ident of the base entity it stands for (a record number
// for pupils and guardians records, as the stores say). The steps run on the stores as the readers
// left them and read the running import's kind and data kinds (timetable/ImportVyx.h). A creation
// the base refuses leaves its row unmatched; a staged reference to nothing (a head teacher, level,
// calendar, civility, pupil or guardians record that is not there) is skipped. Nothing is asked
// and nothing reported: the driver brackets, journals and rolls back.
#include <cstdint>
#include <functional>

#include "tables/EcnDonnee.h"

namespace tvl {

class FichierDBase;

// Which staged entities matter for the running import (its data kinds).
bool MatiereNecessaire(const LigneImportMatiere& matiere);
bool ProfesseurACreer(const LigneImportProfesseur& professeur);
bool ProfesseurAMontrer(const LigneImportProfesseur& professeur);
bool ClasseNecessaire(const LigneImportClasse& classe);
bool GroupeNecessaire(const LigneImportGroupe& groupe);

// The first unmatched staged entity that counts, in ident order; with `apparier` a correspondence
// kept earlier is stored as its match first and the walk goes on. True when one was found.
bool MatiereSansCorrespondant(bool apparier);
bool ProfesseurSansCorrespondant(bool apparier);
bool ClasseSansCorrespondant(bool apparier);
bool GroupeSansCorrespondant(bool apparier);

void ImporterCivilitesVyx();
void ImporterNiveauxVyx();
void ImporterJoursFeriesVyx();
// The needed unmatched subjects created, then the pupils' options.
void ImporterMatieresVyx();
// Pupil imports: the staged subjects matched by correspondence or by code and label, then the
// pupils' options.
void ApparierMatieresVyx();
void ImporterOptionsElevesVyx();
// Once per import (ProfesseursImportes): creates the teachers that matter and, with updated
// teachers, rewrites the non-empty details of the matched ones.
void ImporterProfesseursVyx();
bool& ProfesseursImportes();
void ImporterClassesVyx();
void ImporterGroupesVyx();
void LierGroupesClassesVyx();
void ImporterMotifsAbsenceVyx();
void ImporterCivilitesResponsablesVyx();
// The staged pupils of the staged class (group) `ident` put in the base class (group) of record
// number `numero`, from the year's first date or from today clipped to the year, to its end.
void AffecterElevesClasse(int32_t ident, uint32_t numero, bool depuisDebutAnnee);
void AffecterElevesGroupe(int32_t ident, uint32_t numero, bool depuisDebutAnnee);
void AffecterElevesImportes();
void ImporterDatesSortieVyx();
// The civilities, levels, teachers, absence reasons, guardians' civilities, classes and groups.
void ConstruireStructureVyx();

// What the pupils' part of an import opens (each left empty: nothing to confirm, no update staged,
// the correspondence form of the classes (1) or groups (2) validated). The form answers 2 when the
// import is cancelled.
struct DialoguesElevesVyx {
    std::function<void()> ConfirmerEleves;
    std::function<int(uint8_t genre)> Correspondance;
    std::function<void()> MettreAJourEleves;
    // The pupils the reading proposed as the base's (by national number), settled by the user once
    // the others are placed; opened only when there is one.
    std::function<void()> CorrespondanceEleves;
};
// The pupils' part of an import, after the courses. False when a correspondence form was cancelled
// (no pupil imported).
bool ImporterElevesVyx(const DialoguesElevesVyx& dialogues = {});

// The steps of a build that belong to the grid and the courses (left empty: not run).
struct EtapesConstructionVyx {
    std::function<void()> HorairesDepuisLibelles, MarquerEmploiDuTempsImporte;
    std::function<void()> AbsencesProfesseurs, Cours, VolumesServices;
};
// A new base from the product's files (import kinds 2 and 3 in ImportVyx().TypeImport, the folder
// given to the import list, the product's version read): DonneesAImporter becomes 64, the list
// built and read into the stores (created empty, whatever an earlier import left in them; left for
// the caller to free), then every step in the build's order. Asks nothing, takes no snapshot, makes
// no calendar check. False when the stores cannot be created, or when a file was refused whole at
// its reading (nothing is built then).
bool ConstruireBaseDepuisVyx(const EtapesConstructionVyx& etapes = {});

// The row routine of a file read without being used.
bool IgnorerLigneVyx(const FichierDBase& fichier);

} // namespace tvl
