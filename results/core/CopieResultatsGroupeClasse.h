#pragma once
// The averages table of the classes or groups chosen, as the edit menu's "copy the table" command
// puts it on the clipboard: the second answer of that command, beside the marks grid's. It reads
// the table's data (rows, columns, the class's figures), never the screen that draws them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/notes/TableauMoyennes.h"

namespace tvl {

// What the averages screen shows of the table: its general-average column, its rank column, its
// median, highest and lowest lines.
struct OptionsCopieResultats {
    bool MoyenneGenerale = true;
    bool Rang = false;
    bool Mediane = false;
    bool Haute = false;
    bool Basse = false;
};

// The averages screen gives how its options are read at the time of the copy (nullptr: the
// default, the base's general-average setting and the rank flag of the table).
void InscrireOptionsCopieResultats(OptionsCopieResultats (*lire)());

// What the copy is about: the resource sub-view (3 classes, 4 groups), the classes or groups chosen
// in its list, the text of the period chosen and whether it is the whole year.
struct SujetCopieResultats {
    uint32_t Vue = 3;
    std::vector<uint32_t> Ressources;
    std::string TextePeriode;
    bool Annee = false;
};

// The table's text, cells separated by tabs, every line ended by CR LF; nothing without a rows table.
std::optional<std::string> TexteResultatsGroupeClasse(const TEtatTableauMoyennes& etat, const SujetCopieResultats& sujet,
                                                      const OptionsCopieResultats& options);
// The averages table shown on the results page goes to the clipboard; without a table the clipboard
// keeps its content (False).
bool CopierResultatsGroupeClassePressePapier();

void InitialiserCopieResultatsGroupeClasse();
void FinaliserCopieResultatsGroupeClasse();

} // namespace tvl
