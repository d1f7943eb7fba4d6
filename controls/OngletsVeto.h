#pragma once
// A tab widget whose page change can be refused before it happens: a click on another tab, the
// arrow keys of its bar, the wheel over it, Ctrl+Tab and Ctrl+PgUp/PgDn first ask the permission
// event, and a refusal leaves the current page as it is (no change signal, no flicker). Changes made
// by the program (setCurrentIndex) are not asked.
#include <QTabBar>
#include <QTabWidget>
#include <functional>

namespace tvl {

class TBarreOngletsVeto : public QTabBar {
public:
    explicit TBarreOngletsVeto(QWidget* parent = nullptr);
    // Asked before the user's change to `index`; unset, every change is allowed.
    std::function<bool(int index)> SurChangement;
    // The permission for a change to `index` (none asked for the current page).
    bool Permis(int index) const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent* e) override;
#endif

private:
    // The visible, enabled tab `pas` steps from the current one, -1 when none.
    int Voisin(int pas) const;
};

class TOngletsVeto : public QTabWidget {
public:
    explicit TOngletsVeto(QWidget* parent = nullptr);
    TBarreOngletsVeto* Barre() const { return barre_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    TBarreOngletsVeto* barre_;
};

} // namespace tvl
