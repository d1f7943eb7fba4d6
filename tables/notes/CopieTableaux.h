#pragma once
// The plain text of a results or marks table as it goes to the clipboard, ready to be pasted into
// a spreadsheet: cells separated by a tab, every line ended by CR LF, so that each line is one row
// for every spreadsheet, Linux's included.
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"

namespace tvl {

constexpr char kFinLigneCopie[] = "\r\n";

// The cells joined by tabs, then the line end.
void AjouterLigneCopie(const std::vector<std::string>& cellules, std::string& texte);
// The marks as cells, each written with its two-digit integer part ("08.50").
void AjouterNotesCellules(const std::vector<TNote>& notes, std::vector<std::string>& cellules);

} // namespace tvl
