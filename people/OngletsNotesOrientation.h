#pragma once
// Les onglets des notes (onglet principal 3 : matières, professeurs, classes, groupes, relevés,
// devoirs) et de l'orientation (onglet 12 : saisie et statistiques) : des classeurs dont les pages
// portent la liste de leur vue de ressources et l'écran que leur sous-système inscrit.
#include <QWidget>
#include <cstdint>

#include "controls/RegistreCoquille.h"
#include "people/ConteneurPages.h"

class QTabWidget;

namespace tvl {

constexpr int kOngletNotes = 3;
constexpr int kOngletOrientation = 12;

// Les écrans des notes : 0 la saisie des notes (posée sous la liste des pages 0 à 3), 1 le relevé,
// 2 la liste des devoirs. Ceux de l'orientation : 0 le choix des écrans, 1 les statistiques.
bool InscrireEcranNotes(int ecran, TVueCoquille routines);
bool InscrireEcranOrientation(int ecran, TVueCoquille routines);

// La page montrée plus 1, 0 hors de l'onglet.
extern int PageNotesCourante;
extern int PageOrientationCourante;
// La page des classes comprend les groupes (professeur générique connecté).
extern bool ClassesAvecGroupes;

QTabWidget* OngletNotes();
// L'hôte de la liste des ressources de la page de saisie montrée (pages 0 à 3), posé dans l'écran
// des notes qui le place ; nul ailleurs.
QWidget* HoteListeSaisieNotes();
QTabWidget* OngletOrientation();
void OuvrirOngletNotes(QWidget* hote, int32_t page);
void FermerOngletNotes();
void OuvrirOngletOrientation(QWidget* hote, int32_t page);
void FermerOngletOrientation();

// Les routines de l'onglet, que le sous-système qui remplit l'onglet inscrit au registre avec sa
// couleur (l'onglet sans écran n'a pas de bouton).
TVueCoquille VueOngletNotes();
TVueCoquille VueOngletOrientation();
void FinaliserOngletsNotesOrientation();

} // namespace tvl
