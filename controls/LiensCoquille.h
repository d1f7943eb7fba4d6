#pragma once
// What the components and the screens need of the application shell: the registry of open forms,
// freed at the next idle time, the idle refresh of the menus, and the layout values of the main
// window.
#include <QWidget>
#include <cstddef>
#include <functional>

namespace tvl {

// Hands a form to the registry with the routine that clears the variable referencing it; False
// when the form is null or already registered. The registry frees it at the next idle time
// (LibererFichesOuvertes) unless it is taken back first; a form that its owner frees meanwhile
// leaves the registry at once and is never freed a second time.
bool InscrireFicheOuverte(QWidget* fiche, std::function<void()> effacerVariable);
// The usual form: the variable is cleared when it still designates the form.
template <class F> bool InscrireFicheOuverte(F* fiche, F** variable) {
    return InscrireFicheOuverte(static_cast<QWidget*>(fiche), [fiche, variable] {
        if (*variable == fiche) *variable = nullptr;
    });
}
inline bool InscrireFicheOuverte(QWidget* fiche, std::nullptr_t) { return InscrireFicheOuverte(fiche, std::function<void()>()); }
// Takes the form back out; True when it was registered (the caller then frees it).
bool DesinscrireFicheOuverte(QWidget* fiche);
// Frees every registered form and clears its variable.
void LibererFichesOuvertes();
size_t NombreFichesOuvertes();

// The idle refresh of the menus. A screen may put a routine that does nothing in its place while
// one of its modal dialogs is open, and put the previous one back afterwards.
extern std::function<void()> RafraichissementMenus;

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
