#include "people/ConteneurPages.h"

#include <QLayout>
#include <QVBoxLayout>

#include "controls/VclSaisie.h"

namespace tvl {

namespace {
const TVueCoquille& PageVide() {
    static const TVueCoquille vide;
    return vide;
}
} // namespace

TTablePages::TTablePages(int nombre) : pages_(size_t(nombre > 1 ? nombre : 1)) {}

bool TTablePages::Definir(int page, TVueCoquille p) {
    if (page <= 0 || page >= Nombre()) return false;
    pages_[size_t(page)] = std::move(p);
    return true;
}

const TVueCoquille& TTablePages::Page(int page) const {
    if (page <= 0 || page >= Nombre()) return PageVide();
    return pages_[size_t(page)];
}

void TTablePages::Vider() {
    for (TVueCoquille& p : pages_) p = TVueCoquille{};
    courante_ = 0;
}

void TTablePages::Afficher(int page, QWidget* hote) {
    if (page <= 0 || page >= Nombre()) return;
    if (page != courante_) {
        for (int i = 1; i < Nombre(); ++i)
            if (i != page && pages_[size_t(i)].Desactiver) pages_[size_t(i)].Desactiver();
        courante_ = 0;
    }
    courante_ = page;
    const TVueCoquille& p = pages_[size_t(page)];
    if (p.Activer) p.Activer(hote, p.Argument);
}

void TTablePages::FermerTout() {
    for (int i = 1; i < Nombre(); ++i)
        if (pages_[size_t(i)].Desactiver) pages_[size_t(i)].Desactiver();
}

void TTablePages::Masquer() {
    FermerTout();
    courante_ = 0;
}

void TTablePages::Actualiser(int32_t argument) const {
    const TVueCoquille& p = Page(courante_);
    if (p.Actualiser) p.Actualiser(argument);
}

void TTablePages::Disposer() const {
    const TVueCoquille& p = Page(courante_);
    if (p.Redimensionner) p.Redimensionner();
}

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
