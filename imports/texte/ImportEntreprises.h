#pragma once
// The internship kinds of the text import: companies, and internship supervisors with their
// company and the pupil placed with them.
namespace tvl {

// Registers both kinds' handlers (GestionnairesImport, idents 11 and 12).
void EnregistrerImportEntreprises();

} // namespace tvl
