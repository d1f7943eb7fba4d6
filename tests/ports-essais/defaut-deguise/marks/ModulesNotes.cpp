#include "tables/NotesPourDonnees.h"
// Each fill answers its slot's default, spelled otherwise; the last one answers something else.
void InitialiserNotes() {
    NotesDonnees.ANotes = [](uint32_t, uint32_t) { return !true; };
    NotesDonnees.NombreDevoirs = [](uint32_t) { return static_cast<uint32_t>(1 - 1); };
    NotesDonnees.Libelle = [] { return {}; };
    NotesDonnees.Rang = [] { return (0 - 1); };
    NotesDonnees.Ouvert = [] { return !false && OuvertNotes(); };
}
