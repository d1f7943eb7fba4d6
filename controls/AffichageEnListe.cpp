#include "controls/AffichageEnListe.h"

#include <algorithm>

#include "controls/EcranAncre.h"
#include "platform/vcl/Builder.h"

namespace tvl {

using namespace vcl;

TFicheAffichageEnListe* FicheAffichageEnListe = nullptr;

namespace {
// Width of the side zone for each width class: this view has none.
constexpr int kLargeursLaterales[7] = {0, 0, 0, 0, 0, 0, 0};
void DisposerZonesEnListe();

// The panel fills its host, even a missing one (it then stands alone).
TEcranAncre<TFicheAffichageEnListe> ecranEnListe = [] {
    TEcranAncre<TFicheAffichageEnListe> e(&FicheAffichageEnListe);
    e.Panneaux = {&TFicheAffichageEnListe::PanelEnListe};
    e.Masquer = e.MasquerAuRetour = e.MontrerAuRetour = e.HoteFacultatif = true;
    e.SurPoser = [](TFicheAffichageEnListe& f, QWidget*, int32_t) { f.PanelEnListe->SetAlign(TAlign::alClient); };
    e.SurRedimensionner = [](TFicheAffichageEnListe&, QWidget*) { DisposerZonesEnListe(); };
    return e;
}();
} // namespace

TFicheAffichageEnListe::TFicheAffichageEnListe() {
    SetName("FicheAffichageEnListe");
    SetCaption("FicheAffichageEnListe");
    SetBounds(0, 0, 696, 480);
    SetColor(clBtnFace);
    TFont f;
    f.SetName("MS Sans Serif");
    f.SetHeight(-11);
    SetFont(f);
    PanelEnListe = vcl::Child<TVyxPanel>(this, "PanelEnListe").Bounds(0, 0, 688, 453);
    PanelEnListe->SetBevelInner(TBevelCut::bvRaised);
    PanelEnListe->OnPreResize = [](TObject*) {};
    PanelEnListe->Hide();
}

bool VueEnListeOuverte() { return ecranEnListe.Affichee(); }

void OuvrirVueEnListe(QWidget* hote) { ecranEnListe.Afficher(hote); }
void FermerVueEnListe() { ecranEnListe.Retirer(); }

void RafraichirVueEnListe() {}

void DisposerVueEnListe() { ecranEnListe.Redimensionner(); }

namespace {
void DisposerZonesEnListe() {
    TDispositionFenetrePrincipale& d = *DispositionFenetrePrincipale;
    const int classe = std::clamp(d.ClasseLargeur, 0, 6);
    d.ZoneLaterale = {kLargeursLaterales[classe], d.ZoneTravail.Hauteur - 20};
    d.ZonePrincipale.Largeur = d.ZoneTravail.Largeur - d.ZoneLaterale.Largeur;
    if (d.ZonePrincipale.Largeur > d.Marge + 10) {
        d.ZonePrincipale.Largeur -= 10;
        d.ZoneInterieure.Largeur = d.ZonePrincipale.Largeur - d.Marge;
    } else {
        d.ZoneInterieure.Largeur = 0;
    }
    d.ZoneInterieure.Hauteur = d.ZonePrincipale.Hauteur - d.Marge;
}
} // namespace

void InitialiserAffichageEnListe() {}

void FinaliserAffichageEnListe() { ecranEnListe.Finaliser(); }

} // namespace tvl
