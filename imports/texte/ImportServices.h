#pragma once
// The services kind of the text import: from lines naming a subject, a teacher and a class or a
// group (an optional sub-subject, optional flag and general coefficient), the teaching services of
// the school, every record the line names found or created on the way.
namespace tvl {

// Registers the kind's handlers (GestionnairesImport, ident 5).
void EnregistrerImportServices();

} // namespace tvl
