#pragma once
// What the components and the screens need of the application shell: the registry of open forms,
// freed at the next idle time, the idle refresh of the menus, and the layout values of the main
// window.
#include <QRect>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "controls/CoquillePourEcrans.h"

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

struct TTaille {
    int Largeur = 0;
    int Hauteur = 0;
};

// The layout values of the main window, read and written by the resize routine of every view.
// The main window writes the classes, the zones it knows and the remembered bounds at each size
// adaptation; the others are written by the views that own them and read by their neighbours.
struct TDispositionFenetrePrincipale {
    int ClasseLargeur = 1;
    TTaille ZoneTravail, ZoneLaterale, ZonePrincipale, ZoneInterieure;
    int Marge = 0;
    int ClasseHauteur = 1;
    // What AdapterTailleEcran last gave.
    int HauteurDisponible = 0;
    // The host of the views and the main window's client area (its height less the band of 32).
    TTaille TailleHote, TailleZoneClient, TailleContenuEcran;
    // The data page docked at the right: its width for the class, its height, and what it leaves to
    // the list at the left.
    int LargeurPageDonnees = 0;
    int HauteurPage = 0;
    int LargeurRestanteListe = 0;
    // The resource list: its extra width, its margin and its greatest width.
    int ListeLargeurSupplementaire = 0;
    int ListeMarge = 0;
    int ListeLargeurMax = 0;
    // The sub-view area: its height set by its container, its width by the sub-view's resize.
    TTaille ZoneSousVue;
    // The pupil file's area, the list's area and greatest size, and the room a scroll bar takes.
    TTaille ZoneFicheEleve, ZoneListe, TailleMaxListe;
    int LargeurAscenseur = 0;
    // The upper area's height and the largest list width.
    int HauteurZoneHaute = 0;
    int LargeurListeMax = 0;
    int BandeauHaut = 0;
    int MargeStandard = 0;
    int LargeurMaxChoixAncre = 0;
    // The window's left, top and client width when last adapted, and the menu form's height.
    int GaucheMemorisee = 0, HautMemorise = 0, LargeurClientMemorisee = 0;
    int HauteurFicheMenus = 0;
    // The part of the window where the views show, in the window's coordinates.
    QRect ZoneAffichagePrincipale;
};
// The width class counted from 0, which indexes the catalogue widths.
inline int ClasseLargeurEcran(const TDispositionFenetrePrincipale& d) { return d.ClasseLargeur - 1; }
extern TDispositionFenetrePrincipale* DispositionFenetrePrincipale;

// The main window's views through the shell's port (controls/CoquillePourEcrans.h); without a window
// each does nothing, and the size adaptation gives the work area's height of the layout values.
// ReinitialiserFenetreEcrans puts the window's slots and the state below back.
void ReinitialiserFenetreEcrans();
int AdapterTailleEcran(bool forcer);
void SelectionnerOnglet(int onglet, int32_t argument, bool forcer = false);
void SelectionnerVueRessource(int vue, QWidget* hote, int32_t argument);
void DeselectionnerVueRessource();
void ActualiserVueCourante(bool vueRessource, int32_t argument);
void RedimensionnerVueCourante();
// The tab (0: none) and the resource sub-view (0: none) shown; written by the main window only.
extern int OngletCourant;
extern int VueRessourceCourante;

// State, not a hook: a click that a screen received while an entry in place ran; the menu form's
// idle handler replays it once no entry runs, then clears it.
extern std::function<void()> ClicEnAttente;

} // namespace tvl
