#pragma once
// A resource view of the shell's registry shown in a host widget as the main window shows it: the
// current view and selection kind set, the window shown, the view activated, refreshed and laid out.
#include <QApplication>
#include <QHBoxLayout>
#include <QWidget>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"

namespace tvl::test {

// The host the views dock in, filling the window at the given size, and the registry's views made.
inline QWidget* PoserHoteDeVues(QWidget& fenetre, int largeur, int hauteur) {
    auto* l = new QHBoxLayout(&fenetre);
    l->setContentsMargins(0, 0, 0, 0);
    auto* hote = new QWidget(&fenetre);
    l->addWidget(hote);
    fenetre.resize(largeur, hauteur);
    RegistreCoquille().InitialiserVues();
    return hote;
}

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
