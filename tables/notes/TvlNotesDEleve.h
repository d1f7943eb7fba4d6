#pragma once
// The pupils' marks: one record per pupil and test holding his mark (a number or a code), with the
// walks over a test's or a pupil's marks, the journalled changes, and the questions the averages,
// the tests and the class changes ask of them. The tests themselves (date, coefficient, service)
// are the tests table's, read through NotesDonnees; the unit announces created, modified and
// deleted through the common path of TUniteTable.
#include <cstddef>
#include <cstdint>

#include "tables/NotesPourDonnees.h"
#include "tables/UniteTable.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

struct EtatAffichagePeriodes;

struct NoteDEleve {
    int32_t CleFichier;
    uint32_t Ident;
    TNote Note;
    uint8_t Remplissage[2];
    uint32_t Eleve;  // record number, 0 unknown
    uint32_t Devoir; // record number of the test, 0 unknown
};
static_assert(sizeof(NoteDEleve) == 20 && offsetof(NoteDEleve, Eleve) == 12);

constexpr uint32_t CM_CREER_NOTES_D_ELEVE_PAR_DEFAUT = 0x80380000;
constexpr uint32_t CM_CREER_NOTE_D_ELEVE = 0x80380100;
constexpr uint32_t CM_CREERMODIFIER_TABLEAUNOTES_D_ELEVE = 0x80380101;
constexpr uint32_t CM_MODIFIER_NOTE_D_ELEVE = 0x80380200;
constexpr uint32_t CM_MODIFIER_VALEUR_NOTE_D_ELEVE = 0x80380201;
constexpr uint32_t CM_SUPPRIMER_NOTE_D_ELEVE = 0x80380300;
constexpr uint32_t CM_SUPPRIMER_TOUTES_NOTES_D_ELEVE = 0x80380301;

TVL_DECLARER_UNITE(NoteDEleve, NotesDEleve, NoteDEleveCourante)

void NotesDEleveViderBuffer();
// Positions the table on the pupil's mark in the test; True on an exact match.
bool NotesDEleveChercher(uint32_t devoir, uint32_t eleve);
bool NotesDEleveChercherParPlace(int32_t place);
uint32_t NotesDEleveNombre();
uint32_t NotesDEleveTailleDisque(uint32_t nombre);
// Raises the ident counter to the highest ident, and marks the base modified when it moved.
void NotesDEleveAjusterCompteur();
// Deletes, without recomputing, every mark whose test is unknown.
void NotesDEleveVerifier();
// Once a base is read, every test's statistics are computed again; once a teacher's file is
// read, those of the tests it brought marks to, once each.
void NotesDEleveTerminerChargement(bool fusion);

// False, with the counter unchanged, for a second mark of the pupil in the test or an unknown
// pupil or test.
bool NoteDEleveCreer(TNote note, uint32_t eleve, uint32_t devoir, bool recalculer);
// False when the mark is already that value.
bool NoteDEleveModifierValeur(TNote note, bool recalculer);
// Deletes the current mark; `recalculer` points to a bool (or is null). Always False, so that it
// serves as a walk's routine.
bool NoteDEleveSupprimer(void* recalculer);
// The marks entry's writes of the current mark, the test's statistics recomputed: inside the
// bracket, on the base as the other stations left it, the test's lock and the closure of the
// period of the pupil's link are checked again. False, said, when refused or when another station
// deleted the mark.
bool NoteDEleveSaisirValeur(TNote note);
bool NoteDEleveEffacer();
// The same entry of the pupil's mark in the test, both given by number: the mark changed, erased
// with kNoteSansValeur, created where there is none (its statistics recomputed); the marks' cursor
// is left on the mark when there is one. False when the tables refused it, as the three it stands for.
bool SaisirNoteDEleve(uint32_t devoir, uint32_t eleve, TNote note);
void EleveSupprimerNotes(void* recalculer);

// Walks: the routine is called with `donnees` for each mark made current and stops the walk by
// answering True, which the walk answers. The table's position is kept around the walk and the
// next mark is found first, so the routine may delete the current one.
using RappelNoteDEleve = bool (*)(void* donnees);
bool NotesDEleveParcourir(RappelNoteDEleve rappel, void* donnees);
// The marks of the tests table's current test; with the pupils table on each mark's pupil.
bool NotesDEleveParcourirDevoir(RappelNoteDEleve rappel, void* donnees);
bool NotesDEleveParcourirDevoirEleves(RappelNoteDEleve rappel, void* donnees);
// The marks of the pupils table's current pupil.
bool NotesDEleveParcourirEleve(RappelNoteDEleve rappel, void* donnees);
// The current pupil's marks whose test date d has debut <= d <= fin, the tests table on the
// mark's test during the call; fin 0 walks nothing.
bool NotesDEleveParcourirEleveEntreDates(RappelNoteDEleve rappel, void* donnees, double debut, double fin);
// The same walks for a test or a pupil given by record number.
bool NotesDEleveParcourirDevoirDonne(uint32_t devoir, RappelNoteDEleve rappel, void* donnees);
bool NotesDEleveParcourirEleveDonne(uint32_t eleve, RappelNoteDEleve rappel, void* donnees);
bool NotesDEleveParcourirEleveDonneEntreDates(uint32_t eleve, RappelNoteDEleve rappel, void* donnees, double debut, double fin);

// Counts and dates of the current test or pupil. (0, kAucuneNoteApres) counts every mark of the
// pupil without reading the tests.
uint32_t NotesDEleveCompterDevoir();
uint32_t NotesDEleveCompterEntreDates(double debut, double fin);
uint32_t NotesDEleveCompterEleveEntreDates(uint32_t eleve, double debut, double fin);
// The latest test date not after the limit, 0 when none; the earliest not before it,
// kAucuneNoteApres when none.
double NotesDEleveDerniereDateAvant(double limite);
double NotesDEleveProchaineDateApres(double limite);
double NotesDEleveDerniereDateAvantDe(uint32_t eleve, double limite);
double NotesDEleveProchaineDateApresDe(uint32_t eleve, double limite);
// The same over the marks whose service for the pupil belongs to the group.
double NotesDEleveDerniereDateGroupe(uint32_t groupe, double limite);
double NotesDEleveProchaineDateGroupe(uint32_t groupe, double limite);
double NotesDEleveDerniereDateGroupeDe(uint32_t eleve, uint32_t groupe, double limite);
double NotesDEleveProchaineDateGroupeDe(uint32_t eleve, uint32_t groupe, double limite);

// Questions on the current pupil and the current test (the tests walks' actions), the test counted
// only when it lies in the selection.
bool EleveANoteDevoir(const EtatAffichagePeriodes& affichage);
bool EleveANoteNumeriqueDevoir(const EtatAffichagePeriodes& affichage);
bool EleveEstAbsentDevoir(const EtatAffichagePeriodes& affichage);
bool EleveEstDispenseDevoir(const EtatAffichagePeriodes& affichage);
bool EleveEstNonNoteDevoir(const EtatAffichagePeriodes& affichage);
bool EleveEstInapteDevoir(const EtatAffichagePeriodes& affichage);
bool EleveNAPasRenduDevoir(const EtatAffichagePeriodes& affichage);
// `classe` points to a class record number, 0 for any class.
bool EleveANoteDevoirDansClasse(const EtatAffichagePeriodes& affichage, void* classe);
bool DevoirANotes();
// The current mark's pupil was in the classes table's current class at the date of its test.
bool NoteDEleveEstDeLaClasseCourante();

// Walk actions deleting marks: the first's data is a DonneesSupprimerNoteDeClasse, the second's
// points to a bool.
struct DonneesSupprimerNoteDeClasse {
    uint32_t Classe;
    bool Recalculer;
};
bool RappelSupprimerNoteDeClasse(void* donnees);
bool RappelSupprimerNoteHorsCloture(void* recalculer);
// Appends the current mark to the list with coefficient 1.00, scale 20.00, not brought to /20.
struct DonneesAjouterNoteAListe {
    bool Optionnelle;
    bool SurMoitie;
    bool Bonus;
    TListeNotes* Liste;
};
bool RappelAjouterNoteAListe(void* donnees);

} // namespace tvl
