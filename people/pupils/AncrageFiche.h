#pragma once
// Les onglets de la fiche de l'élève prêtent leur panneau à un hôte, qu'il remplit, puis le rendent à
// leur fiche, gardée parmi les fiches ouvertes jusqu'au prochain ancrage.
#include <QWidget>

#include "controls/EcranAncre.h"
#include "controls/VclPanel.h"

namespace tvl {

// Le panneau change de parent caché, remplit l'hôte, puis la fiche est disposée et rafraîchie avant
// qu'il ne paraisse.
template <class Fiche>
TEcranAncre<Fiche> EcranPanneauFiche(TVyxPanel* Fiche::*panneau) {
    TEcranAncre<Fiche> e;
    e.Panneaux = {panneau};
    e.ParentQt = true;
    e.Masquer = e.MasquerAuRetour = e.MontrerAuRetour = true;
    e.SurPoser = [panneau](Fiche& f, QWidget* hote, int32_t) {
        TVyxPanel* p = f.*panneau;
        p->SetAlign(vcl::TAlign::alClient);
        p->SetBounds(0, 0, hote->width(), hote->height());
        f.Disposer();
        f.Rafraichir();
    };
    return e;
}

} // namespace tvl
