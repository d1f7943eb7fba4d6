#pragma once
// The staff and inspectors kinds of the text import: people who are neither pupils nor teachers,
// found by name and first names or created in the staff table, an inspector holding the inspectors'
// function; their details set from the columns the file holds.
namespace tvl {

// Registers both kinds' handlers (GestionnairesImport, idents 13 and 14).
void EnregistrerImportPersonnels();

} // namespace tvl
