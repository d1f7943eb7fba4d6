#pragma once
// What the components and the screens ask of the application shell: the idle refresh of the
// menus, the main window's views, the end of the desktop session, the shell's colour box and its
// file dialogs. The shell fills it at start-up and its main window when it is made. Without a
// shell each slot does nothing: the idle time refreshes nothing, the views stay as they are, no
// colour is chosen.
#include <cstdint>
#include <functional>

class QWidget;

namespace tvl {

// The work area's height of the main window's layout values (controls/LiensCoquille.h).
int HauteurZoneTravailEcrans();

struct CoquillePourEcrans {
    // The idle refresh of the menus; by default the idle time refreshes nothing. A screen may put a
    // routine that does nothing in its place while one of its modal dialogs is open, and put the
    // previous one back afterwards.
    std::function<void()> RafraichissementMenus = [] {};
    // Computes the size classes again (relays out the current view when one changed or when
    // forced); the height available to a view. By default the work area's height of the layout values.
    std::function<int(bool forcer)> AdapterTailleEcran = [](bool) { return HauteurZoneTravailEcrans(); };
    // Tab 0..12 with its argument; the current view is always deactivated before the next one is
    // activated. Without a window this and the view calls below do nothing.
    std::function<void(int onglet, int32_t argument, bool forcer)> SelectionnerOnglet = [](int, int32_t, bool) {};
    // Resource sub-view 0..9 in its host: the others deactivated, this one activated and refreshed.
    std::function<void(int vue, QWidget* hote, int32_t argument)> SelectionnerVueRessource = [](int, QWidget*, int32_t) {};
    std::function<void()> DeselectionnerVueRessource = [] {};
    // Ends any entry in place, then refreshes the sub-view when asked and one is shown, else the tab.
    std::function<void(bool vueRessource, int32_t argument)> ActualiserVueCourante = [](bool, int32_t) {};
    std::function<void()> RedimensionnerVueCourante = [] {};
    // The desktop session ends: the window writes its temporary copy of the base. Default: nothing.
    std::function<void()> AvantFinSession = [] {};
    // The height of the main window's monitor, while the window exists; 0 without it.
    std::function<int()> HauteurEcranPrincipal = [] { return 0; };
    // The shell's colour box is there; by default not, and the commands that would open it are greyed.
    std::function<bool()> ChoixCouleurOffert = [] { return false; };
    // The shell's colour box: True and the confirmed colour. By default no choice.
    std::function<bool(uint32_t& couleur)> ChoisirCouleur = [](uint32_t&) { return false; };
    // Hides the start screen's logo once the file search loaded a base (the base's views take its
    // place). Default: no logo to hide.
    std::function<void()> MasquerLogo = [] {};
    // Remembers what the shell's open and save dialogs hold (folder, filter, title, file name) and
    // gives the routine that puts it back. Default: nothing to put back.
    std::function<std::function<void()>()> MemoriserDialogues = [] { return std::function<void()>([] {}); };
    // The school-life switch: a pupil's file shows the school-life absences rather than the plain
    // ones. On by default.
    std::function<bool()> GestionVieScolaire = [] { return true; };
    // The user's automatic copy: the menu form's timer on or off and its delay list on that entry,
    // every (index + 1) x 5 minutes, both kept for the next sessions. Default: no menu form.
    std::function<void(bool active, int index)> ReglerSauvegardeAutomatique = [](bool, int) {};
};
extern CoquillePourEcrans CoquilleEcrans;

} // namespace tvl
