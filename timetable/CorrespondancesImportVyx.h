#pragma once
// The driver's steps that match the product's teachers, subjects, classes and groups with the
// base's, import the teachers and the pupils (timetable/PiloteImportVyx.h binds them): the
// correspondence forms when interactive, the correspondences kept earlier when unattended.
#include "timetable/FicheCorrespondanceVyx.h"

namespace tvl {

// What the correspondence forms of the running import are told: its kind, its courses, the
// relevance of each staged entity and the step each form's "Valider" hands on to.
ImportPourCorrespondance ImportPourCorrespondanceVyx();

// An unmatched staged teacher whose name is that of exactly one current base teacher takes that
// teacher's ident and first name.
void CompleterProfesseursParNomVyx();

// The correspondences of an import: with courses, the subjects', teachers', classes' and groups'
// forms in that order (each cancel sets `annule`); unattended, the kept correspondences only,
// False when a needed entity is still unmatched. Without courses, the teachers' form alone, the
// teachers then imported.
bool CorrespondancesImportVyx(bool automatique, bool& annule);
// The teachers made or updated, unless a form already did it in this import.
bool ProfesseursImportVyx();
// The pupils, their classes' and groups' forms first: False when one was cancelled.
bool ElevesImportVyx();

} // namespace tvl
