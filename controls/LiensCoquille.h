#pragma once
// What the components need of the application shell: the registry of open forms and the layout values
// of the main window. The shell installs its own at start-up; until then the defaults keep a registry
// of their own.
#include <QWidget>

namespace tvl {

// Adds the form and the address of the variable that references it; false when null or already there.
extern bool (*InscrireFicheOuverte)(QWidget* fiche, void* adresseVariable);
// Takes the form out; true when it was registered.
extern bool (*DesinscrireFicheOuverte)(QWidget* fiche);

struct TTaille {
    int Largeur = 0;
    int Hauteur = 0;
};

// The layout values of the main window, read and written by the resize routine of every view.
struct TDispositionFenetrePrincipale {
    int ClasseLargeur = 1;
    TTaille ZoneTravail, ZoneLaterale, ZonePrincipale, ZoneInterieure;
    int Marge = 0;
};
extern TDispositionFenetrePrincipale* DispositionFenetrePrincipale;

} // namespace tvl
