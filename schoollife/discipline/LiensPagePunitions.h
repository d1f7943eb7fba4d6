#pragma once
// What the discipline views call of the page and the tab that host them, kept apart so that a view
// does not include its host: the page's view buttons, which a view borrows into its own title while
// it is shown, and the screens keeping a period of their own, which the period chooser asks about.
class QWidget;

namespace tvl {

// The page's three buttons, lent to the active view's title panel and given back when it goes.
// Null and nothing while the page is not shown.
QWidget* BoutonsPagePunitions();
void EmprunterBoutonsPagePunitions(QWidget* titre);
void RendreBoutonsPagePunitions();

// The sanctions page's button bar, lent the same way to its shown sub-screen (1 the sanctions of the
// selected pupils, 2 the sanction list), and the sub-screen shown (0 none), which the sub-screens set
// as they show and hide.
QWidget* BoutonsPageSanctions();
void EmprunterBoutonsPageSanctions(QWidget* titre);
void RendreBoutonsPageSanctions();
int SousEcranSanctionsCourant();
void DefinirSousEcranSanctionsCourant(int sousEcran);

// A screen docked outside the attendance page that keeps its own period (the discipline lists; the
// recaps and the notebook's join later): the period chooser asks whether one is docked.
void InscrireEcranHorsAbsences(bool (*ancre)());

// ---- For the page and the tab that answer the above
struct PretBoutonsPagePunitions {
    QWidget* (*Boutons)() = nullptr;
    void (*Emprunter)(QWidget* titre) = nullptr;
    void (*Rendre)() = nullptr;
};
void DefinirPretBoutonsPagePunitions(PretBoutonsPagePunitions pret);
void DefinirPretBoutonsPageSanctions(PretBoutonsPagePunitions pret);
// Some registered screen is docked now.
bool EcranHorsAbsencesAncre();
void OublierEcransHorsAbsences();

} // namespace tvl
