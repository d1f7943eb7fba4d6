#pragma once
// The structure kinds of the text import: subjects, teachers, classes and groups with their
// classes. Each line names one record, found by its name or created; its other fields are set from
// the columns the file holds (a field without column stays as the base holds it).
namespace tvl {

// Registers the four kinds' handlers (GestionnairesImport, idents 0 to 3).
void EnregistrerImportMatieresProfesseursClasses();

} // namespace tvl
