/*
 * Builds clipboard rows in two steps: marks are first turned into text cells, then the cells are
 * appended as one tabbed line.
 */
#include "tables/notes/CopieTableaux.h"

namespace tvl {

void AjouterLigneCopie(const std::vector<std::string>& cellules, std::string& texte) {
    for (size_t i = 0; i < cellules.size(); ++i) {
        if (i > 0) texte += '\t';
        texte += cellules[i];
    }
    texte += kFinLigneCopie;
}

void AjouterNotesCellules(const std::vector<TNote>& notes, std::vector<std::string>& cellules) {
    for (TNote n : notes) cellules.push_back(NoteEnTexte(n, true, false));
}

} // namespace tvl
