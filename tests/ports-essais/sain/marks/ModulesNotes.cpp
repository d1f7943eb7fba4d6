/*
 * Fills the shared slots, then restores their defaults by assigning a fresh struct.
 */
#include "tables/NotesPourDonnees.h"
static unsigned NombreNotes() { return 3; }
void InitialiserNotes() {
    NotesDonnees.ANotes = [](unsigned e) { return e != 0; };
    NotesDonnees.Supprimer = SupprimerNotes;
    // Appended, not assigned: a second InitialiserNotes without FinaliserNotes between would leave
    // two entries.
    NotesDonnees.Rafraichir.push_back([] { Redessiner(); });
    NotesDonnees.Compter[0] = [] { return 1; };
    NotesDonnees.Nombre = NombreNotes;
}
void FinaliserNotes() { NotesDonnees = {}; }
