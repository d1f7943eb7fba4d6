/*
 * Anchors a page that puts the guardians' resource view into a host panel and gives it back on
 * leaving. The attach, detach and resize functions pass through one anchoring object, whose
 * callbacks select, release and place.
 */
#include "people/pupils/guardians/EcnAffListeResponsable.h"

#include <algorithm>

#include "controls/EtatFenetre.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "platform/vcl/Builder.h"

namespace tvl {

namespace {

// La vue de ressources des responsables occupe l'hôte le temps que la page est ancrée.
TEcranAncre<TFicheAffichageListeResponsable> ecranListeResponsable = [] {
    TEcranAncre<TFicheAffichageListeResponsable> e;
    e.Panneaux = {&TFicheAffichageListeResponsable::PanelListeResponsable};
    e.Masquer = e.MasquerAuRetour = e.MontrerAuRetour = true;
    // The view receives the host itself and not PanelListeResponsable, so it does not depend on
    // the size of that panel.
    e.SurPoser = [](TFicheAffichageListeResponsable&, QWidget* hote, int32_t) { SelectionnerVueRessource(kVueRessourceResponsables, hote, 0); };
    // Counterpart of SurPoser: without it the resource view would stay selected in a host this
    // page has left.
    e.SurRendre = [](TFicheAffichageListeResponsable&) { DeselectionnerVueRessource(); };
    e.SurRedimensionner = [](TFicheAffichageListeResponsable& f, QWidget* hote) {
        const int w = LargeurListeResponsable();
        // Placed against the right edge, 30 pixels down. With a width of 0, a host of 600 by 400
        // gives x = 600 and a height of 370.
        f.PanelListeResponsable->SetBounds(hote->width() - w, 30, w, std::max(0, hote->height() - 30));
    };
    return e;
}();

} // namespace

TFicheAffichageListeResponsable::TFicheAffichageListeResponsable(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageListeResponsable");
    PanelListeResponsable = vcl::Child<TVyxPanel>(this, "PanelListeResponsable");
    PanelListeResponsable->SetBevelOuter(TBevelCut::bvNone);
}

TFicheAffichageListeResponsable::~TFicheAffichageListeResponsable() = default;

void AttacherListeResponsable(QWidget* hote) { ecranListeResponsable.Afficher(hote); }
void DetacherListeResponsable() { ecranListeResponsable.Retirer(); }
void ActualiserListeResponsable() {}

int LargeurListeResponsable() { return 0; }

void DisposerListeResponsable() { ecranListeResponsable.Redimensionner(); }

bool ListeResponsableAncree() { return ecranListeResponsable.Affichee(); }
TFicheAffichageListeResponsable* FicheListeResponsable() { return ecranListeResponsable.FicheAffichee(); }

void FinaliserListeResponsable() { ecranListeResponsable.Finaliser(); }

} // namespace tvl
