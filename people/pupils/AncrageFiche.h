#pragma once
// Les onglets de la fiche de l'élève prêtent leur panneau à un hôte, puis le rendent à leur fiche,
// gardée parmi les fiches ouvertes jusqu'au prochain ancrage.
#include <QPointer>
#include <QWidget>

#include "controls/LiensCoquille.h"
#include "controls/VclPanel.h"

namespace tvl {

// Une fiche neuve dont le panneau remplit l'hôte, disposée puis rafraîchie ; la fiche gardée est
// libérée. Faux quand déjà ancrée ou sans hôte.
template <class Fiche>
bool AncrerPanneauFiche(QPointer<Fiche>& fiche, bool& ancree, QWidget* hote, TVyxPanel* Fiche::*panneau) {
    if (ancree || !hote) return false;
    if (fiche && DesinscrireFicheOuverte(fiche.data())) delete fiche.data();
    ancree = true;
    fiche = new Fiche();
    TVyxPanel* p = fiche->*panneau;
    p->Hide();
    p->setParent(hote);
    p->SetAlign(vcl::TAlign::alClient);
    p->SetBounds(0, 0, hote->width(), hote->height());
    fiche->Disposer();
    fiche->Rafraichir();
    p->Show();
    return true;
}

// Le panneau revient à sa fiche, inscrite parmi les fiches ouvertes (la variable s'efface quand
// la fiche part).
template <class Fiche>
void RendrePanneauFiche(QPointer<Fiche>& fiche, bool& ancree, TVyxPanel* Fiche::*panneau) {
    if (!ancree || !fiche) return;
    TVyxPanel* p = fiche->*panneau;
    p->Hide();
    p->setParent(fiche.data());
    p->Show();
    Fiche* f = fiche.data();
    QPointer<Fiche>* variable = &fiche;
    InscrireFicheOuverte(f, [variable, f] {
        if (*variable == f) *variable = nullptr;
    });
    ancree = false;
}

} // namespace tvl
