#pragma once
// A resource view of the shell's registry shown in a host widget as the main window shows it: the
// current view and selection kind set, the window shown, the view activated, refreshed and laid out.
#include <QApplication>
#include <QWidget>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"

namespace tvl::test {

inline void MontrerVueRessource(QWidget& fenetre, QWidget* hote, int vue) {
    VueRessourceCourante = vue;
    SelectionRessources.Genre = vue;
    fenetre.show();
    QApplication::processEvents();
    const TVueCoquille& v = RegistreCoquille().VueRessource(vue);
    v.Activer(hote, 0);
    v.Actualiser(0);
    QApplication::processEvents();
    v.Redimensionner();
    QApplication::processEvents();
}

}  // namespace tvl::test
