#pragma once
// What shows a table follows its changes here, whoever made them: this station's screens, an import,
// or another station whose notices this station applies. The tags touched are kept while an update
// bracket is open and handed once to each watcher when the outermost level closes; a change made
// outside any bracket is handed at once.
#include <functional>
#include <set>
#include <string>

namespace tvl {

using SuiviTablesModifiees = std::function<void(const std::set<std::string>& tags)>;

// Answers the ticket that stops the watch; a watcher may stop or start another while it is told.
int SuivreTablesModifiees(SuiviTablesModifiees suivi);
void CesserSuiviTables(int ticket);

void NoterTableModifiee(const std::string& tag);

// The update bracket's levels as the record-file layer opens and closes them; closing with `forcer`
// closes every level.
void OuvrirLotTablesModifiees();
void FermerLotTablesModifiees(bool forcer);

// A base closed or a test's end: no bracket left open, nothing kept to hand.
void ReinitialiserTablesModifiees();

} // namespace tvl
