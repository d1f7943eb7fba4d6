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

// False, the menu closed again, when the entry is hidden or greyed.
inline bool CliquerCommandeMenu(const char* menu, const char* id) {
    using namespace tvl;
    QMenu* m = FicheMenus()->Menu(menu);
    if (!m) return false;
    QMenuBar* barre = FicheMenus()->BarreMenus;
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(m->menuAction()).center());
    essai_coquille::TournerJusquAOisivete();
    QAction* a = FicheMenus()->Action(id);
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
