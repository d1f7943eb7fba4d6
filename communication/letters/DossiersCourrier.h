#pragma once
// The file services around the letter folders (FichiersCourrier.h): their making, with the
// originals a base lacks copied in, never over a file; deletion and restoring of a letter file;
// the pupil identity of archived letters following his record.
#include <cstdint>
#include <string>

namespace tvl {

struct Eleve;
class TTvlCourrier;

constexpr uint32_t CM_METTRE_A_JOUR_ELEVES_ARCHIVES = 0x80090003;
constexpr uint32_t CM_SUPPRIMER_FICHIER_COURRIER = 0x80090004;

// Makes the open base's two folders and copies into its letter folder every original it lacks.
// False when a folder cannot be made.
bool InitialiserDossiersCourrier();

// A file that opens and whose first number is a version 1 to 9.
bool EstFichierCourrierValide(const std::string& chemin);

// Deletes a letter file of the letter or archive folder, under its command; true when deleted.
bool SupprimerFichierCourrier(const std::string& nom);
// The original copied over the letter folder's file of that name; false without an original, or
// when the copy fails (the file then stays as it was).
bool RestaurerFichierLettreType(const std::string& nom);

// The pupil's identity stored in his archived letters follows a change of his record: every
// ".ACO" whose name, first name and birth date are those before takes those after (its header
// rewritten, the text left). The number of letters rewritten.
int MettreAJourElevesDansArchives(const Eleve& avant, const Eleve& apres);
bool MettreAJourEleveDansArchive(const std::string& nom, const Eleve& avant, const Eleve& apres);

// The check of every template's file, once per loaded base, inside one update bracket: a file
// missing, refused or belonging to another record makes its template's file absent; an older file
// that matches its record is upgraded to version 9 with the record's date.
void VerifierFichiersLettresTypes();
// The check of the current template; always lets the walk go on.
bool VerifierFichierLettreType(void* donnees);
bool FichiersLettresTypesVerifies();

// One file of the letter folder registered as a template: a template of its label whose file is
// absent takes it, else a template is made; refused when the label is a template's with a file.
bool EnregistrerLettreTypeImportee(const std::string& nom, TTvlCourrier& document);

void InitialiserDossiersCourrierModule();
void FinaliserDossiersCourrierModule();

} // namespace tvl
