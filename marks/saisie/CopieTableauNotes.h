#pragma once
// The marks grid's copy to the clipboard, the marks screen's answer to the edit menu's "copy the
// table" command.
#include <array>
#include <optional>
#include <string>

#include "marks/saisie/TvlAffNote.h"

namespace tvl {

// The grid's text: its titles, the names and coefficients of its sub-service and test columns,
// then one line per pupil in display order. Nothing for a grid without service or without pupil.
// The periods shown are those whose average column the screen shows; semestres names the first two.
std::optional<std::string> TexteTableauNotes(const GrilleNotes& g, const std::array<bool, 3>& periodes, bool semestres);
// Puts the marks screen's grid on the clipboard; the clipboard is left as it was when there is
// nothing to copy (False).
bool CopierTableauNotesPressePapier();

void InitialiserCopieTableauNotes();

} // namespace tvl
