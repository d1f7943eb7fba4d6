#include "controls/OngletsVeto.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace tvl {

TBarreOngletsVeto::TBarreOngletsVeto(QWidget* parent) : QTabBar(parent) {}

bool TBarreOngletsVeto::Permis(int index) const {
    if (index < 0 || index == currentIndex()) return true;
    return !SurChangement || SurChangement(index);
}

int TBarreOngletsVeto::Voisin(int pas) const {
    for (int i = currentIndex() + pas; i >= 0 && i < count(); i += pas)
        if (isTabVisible(i) && isTabEnabled(i)) return i;
    return -1;
}

void TBarreOngletsVeto::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        const int i = tabAt(e->position().toPoint());
        if (i >= 0 && !Permis(i)) {
            e->accept();
            return;
        }
    }
    QTabBar::mousePressEvent(e);
}

void TBarreOngletsVeto::keyPressEvent(QKeyEvent* e) {
    int cible = -1;
    switch (e->key()) {
        case Qt::Key_Left: cible = Voisin(-1); break;
        case Qt::Key_Right: cible = Voisin(1); break;
        case Qt::Key_Home:
        case Qt::Key_End: {
            const bool debut = e->key() == Qt::Key_Home;
            for (int i = debut ? 0 : count() - 1; i >= 0 && i < count(); i += debut ? 1 : -1)
                if (isTabVisible(i) && isTabEnabled(i)) {
                    cible = i;
                    break;
                }
            break;
        }
        default: break;
    }
    if (cible >= 0 && !Permis(cible)) {
        e->accept();
        return;
    }
    QTabBar::keyPressEvent(e);
}

#if QT_CONFIG(wheelevent)
void TBarreOngletsVeto::wheelEvent(QWheelEvent* e) {
    // the wheel over the bar changes pages like the arrow keys: the same permission is asked
    const int delta = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
    if (delta != 0) {
        const int cible = Voisin(delta > 0 ? -1 : 1);
        if (cible >= 0 && !Permis(cible)) {
            e->accept();
            return;
        }
    }
    QTabBar::wheelEvent(e);
}
#endif

TOngletsVeto::TOngletsVeto(QWidget* parent) : QTabWidget(parent), barre_(new TBarreOngletsVeto(this)) {
    setTabBar(barre_);
}

void TOngletsVeto::keyPressEvent(QKeyEvent* e) {
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    int pas = 0;
    if (ctrl && (e->key() == Qt::Key_Tab || e->key() == Qt::Key_PageDown)) pas = 1;
    else if (ctrl && (e->key() == Qt::Key_Backtab || e->key() == Qt::Key_PageUp)) pas = -1;
    if (pas != 0 && count() > 1) {
        // the next visible page, going round as the tab widget does
        int cible = currentIndex();
        for (int n = 0; n < count(); ++n) {
            cible = (cible + pas + count()) % count();
            if (isTabVisible(cible) && isTabEnabled(cible)) break;
        }
        if (!barre_->Permis(cible)) {
            e->accept();
            return;
        }
    }
    QTabWidget::keyPressEvent(e);
}

} // namespace tvl
