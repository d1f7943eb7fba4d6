#include "tables/NotesPourDonnees.h"
void InitialiserNotes() {
    NotesDonnees.ANotes = [](uint32_t /*eleve*/, uint32_t /*classe*/) {
        return false;
    };
    auto& n = NotesDonnees;
    n.NombreDevoirs = [](uint32_t) { return 0; };
    n.Rafraichir = [] { RafraichirNotes(); };
}
void FinaliserNotes() {
    // putting the default back is no fill
    NotesDonnees.Rafraichir = [] {};
}
