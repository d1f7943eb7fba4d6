#pragma once
// A command of the main window's menu bar clicked as the user clicks it: the menu opened on the bar,
// then its entry.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "Boucle.h"
#include "app/FicheMenus.h"

namespace essai_demo {

// The menu opened on the bar with the mouse (*ouvert), and the command's entry; null when the menu
// or the entry does not exist.
inline QAction* OuvrirMenuDeCommande(const char* menu, const char* id, QMenu** ouvert) {
    using namespace tvl;
    *ouvert = FicheMenus()->Menu(menu);
    if (!*ouvert) return nullptr;
    QMenuBar* barre = FicheMenus()->BarreMenus;
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry((*ouvert)->menuAction()).center());
    return FicheMenus()->Action(id);
}

// False, the menu closed again, when the entry is hidden or greyed.
inline bool CliquerCommandeMenu(const char* menu, const char* id) {
    QMenu* m = nullptr;
    QAction* a = OuvrirMenuDeCommande(menu, id, &m);
    if (!m) return false;
    essai_coquille::TournerJusquAOisivete();
    if (!m->isVisible() || !a || !a->isVisible() || !a->isEnabled()) {
        if (QApplication::activePopupWidget()) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        essai_coquille::TournerJusquAOisivete();
        return false;
    }
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    essai_coquille::TournerJusquAOisivete();
    return true;
}

} // namespace essai_demo
