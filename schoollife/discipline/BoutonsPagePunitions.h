#pragma once
// The punishments page's three buttons as its views see them: the active view lends them to its own
// title panel and gives them back when it goes. The page installs the routines from its module start,
// so that the views need not know the page that hosts them.
#include <functional>

class QWidget;

namespace tvl {

// Null, and borrowing does nothing, while the page does not exist.
QWidget* BoutonsPagePunitions();
void EmprunterBoutonsPagePunitions(QWidget* titre);
void RendreBoutonsPagePunitions();

struct RoutinesBoutonsPagePunitions {
    std::function<QWidget*()> Boutons;
    std::function<void(QWidget* titre)> Emprunter;
    std::function<void()> Rendre;
};
void InstallerBoutonsPagePunitions(RoutinesBoutonsPagePunitions routines);

} // namespace tvl
