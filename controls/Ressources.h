#pragma once
// The program's own pictures and cursors, drawn in code, and the shared set of custom cursors.
#include <cstdint>

namespace tvl {

// Numbers of the custom cursors in the screen's cursor table.
enum : int {
    crDoubleClic = 1, crClicDroit = 2, crFlecheVersLeBas = 3, crFlecheVersLeHaut = 4, crFlecheDoubleVerticale = 5,
    crFlecheVersLaDroite = 6, crFlecheVersLaGauche = 7, crFlecheDoubleHorizontale = 8, crDeplacerFichier = 9,
    crRangerFichier = 10, crDetruireFichier = 11, crAbsence = 12, crRetard = 13, crExclusion = 14,
    crSensInterdit = 15, crPinceau = 16, crPinceauVert = 23, crCliclong = 24, crMainOuverte = 25,
    crCreationCours = 26, crInfirmerie = 27, crClic = 28
};
constexpr int kNombreCurseurs = 28;

// Loads the 28 cursors into the screen's table on the first reference; counts the reference.
void ChargerCurseurs();
// Gives a reference back; the cursors stay loaded.
void LibererCurseurs();
int32_t CompteurCurseurs();

// Module: registers the drawn pictures and cursors with the window layer.
void InitialiserRessources();
void FinaliserRessources();

} // namespace tvl
