#pragma once
// The two small pages of the attendance tab: the absence page (the pupil absence grid, the roll
// call by teacher, a pupil's absence list, the course list, the teacher-absence grid) and the
// exemption page (the exemption list, the exemption recap). Each shows one screen, a "mode", at a
// time and switches with a row of buttons. The screens are not known here: each registers its mode
// from its own module start; a mode nobody registered does nothing and its button stays hidden.
#include <QWidget>
#include <cstdint>
#include <functional>

#include "controls/RegistreCoquille.h"

namespace tvl {

// The absence page's modes.
enum : int {
    kModeGrilleAbsences = 1,
    kModeSaisieProfesseur = 2,
    kModeListeAbsencesEleve = 3,
    kModeListeCours = 4,
    kModeGrilleAbsenceProf = 5
};
// The exemption page's modes.
enum : int { kModeListeDispenses = 1, kModeRecapDispenses = 2 };

// A mode of a page is a view of the page: the page calls it to dock, undock, refresh (argument 0)
// and lay out its screen. From a screen's module start; a second registration of a mode replaces
// the first.
void InscrireModeAbsences(int mode, TVueCoquille m);
void InscrireModeDispenses(int mode, TVueCoquille m);
bool ModeAbsencesInscrit(int mode);
bool ModeDispensesInscrit(int mode);
// What a mode holds, put in place of what it held, which is given back (tests watch a page this way).
struct TInscriptionModePage {
    bool Inscrit = false;
    TVueCoquille Mode;
};
TInscriptionModePage RemplacerModeAbsences(int mode, TInscriptionModePage m);
TInscriptionModePage RemplacerModeDispenses(int mode, TInscriptionModePage m);

// The mode shown (0: none). A docked screen records itself on activation and clears itself on
// deactivation.
int ModeCourantAbsences();
void DefinirModeCourantAbsences(int mode);
int ModeCourantDispenses();
void DefinirModeCourantDispenses(int mode);
// The mode the page shows at its next activation.
int ModeMemoriseAbsences();
int ModeMemoriseDispenses();
void DefinirModeMemoriseAbsences(int mode);
void DefinirModeMemoriseDispenses(int mode);

// The buttons' and the menu commands' way to switch: the size classes are computed again when
// the mode changes, and exactly the current mode's button is down.
void SelectionnerModeAbsences(int mode);
void SelectionnerModeDispenses(int mode);
// Switching: nothing when the mode and the argument are those already shown; every other mode
// deactivated, then this one activated in the page's content panel.
void ChangerModeAbsences(int mode, int32_t argument);
void ChangerModeDispenses(int mode, int32_t argument);

// The page's switch buttons, that a docked screen borrows into its title bar and gives back on
// undock; null while the page is not docked, and while a teacher is connected, who sees none.
QWidget* PanneauBoutonsAbsences();
void RendrePanneauBoutonsAbsences();
QWidget* PanneauBoutonsDispenses();
void RendrePanneauBoutonsDispenses();

// The pages in a tab of the attendance tab.
void AfficherPageAbsences(QWidget* hote);
void RetirerPageAbsences();
void ActualiserPageAbsences(bool reconstruire, int32_t a, int32_t b);
void RedimensionnerPageAbsences();
bool PageAbsencesAffichee();
void AfficherPageDispenses(QWidget* hote);
void RetirerPageDispenses();
void ActualiserPageDispenses(bool reconstruire);
void RedimensionnerPageDispenses();
bool PageDispensesAffichee();

// The button of a mode (null when the page is not docked), for tests and the title bars.
QWidget* BoutonModeAbsences(int mode);
QWidget* BoutonModeDispenses(int mode);

// A base is closed: both pages show no screen.
void ReinitialiserPagesAbsence();

void InitialiserPagesAbsence();
void FinaliserPagesAbsence();

} // namespace tvl
