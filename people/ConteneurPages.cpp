#include "people/ConteneurPages.h"

#include <QLayout>
#include <QVBoxLayout>

#include "controls/VclSaisie.h"

namespace tvl {

bool TerminerSaisieEnCoursPourClic() { return TerminerSaisieEnCours(false); }

void PoserDansHote(QWidget* panneau, QWidget* hote) {
    if (!panneau) return;
    panneau->setParent(hote);
    if (!hote) return;
    if (!hote->layout()) {
        auto* l = new QVBoxLayout(hote);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
    }
    hote->layout()->addWidget(panneau);
}

} // namespace tvl
