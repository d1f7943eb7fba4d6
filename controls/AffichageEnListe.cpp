#include "controls/AffichageEnListe.h"

#include <algorithm>

#include "controls/LiensCoquille.h"
#include "platform/vcl/Builder.h"

namespace tvl {

using namespace vcl;

TFicheAffichageEnListe* FicheAffichageEnListe = nullptr;

namespace {
bool ouverte = false;
// Width of the side zone for each width class: this view has none.
constexpr int kLargeursLaterales[7] = {0, 0, 0, 0, 0, 0, 0};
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

bool VueEnListeOuverte() { return ouverte; }

void OuvrirVueEnListe(QWidget* hote) {
    if (ouverte) return;
    // The form released by the last deactivation is freed now.
    if (FicheAffichageEnListe && DesinscrireFicheOuverte(FicheAffichageEnListe)) {
        delete FicheAffichageEnListe;
        FicheAffichageEnListe = nullptr;
    }
    ouverte = true;
    FicheAffichageEnListe = new TFicheAffichageEnListe();
    TVyxPanel* p = FicheAffichageEnListe->PanelEnListe;
    p->Hide();
    p->SetParent(hote);
    p->SetAlign(TAlign::alClient);
    p->Show();
}

void FermerVueEnListe() {
    if (!ouverte) return;
    TVyxPanel* p = FicheAffichageEnListe->PanelEnListe;
    p->Hide();
    p->SetParent(FicheAffichageEnListe);
    p->Show();
    InscrireFicheOuverte(FicheAffichageEnListe, &FicheAffichageEnListe);
    ouverte = false;
}

void RafraichirVueEnListe() {}

void DisposerVueEnListe() {
    if (!ouverte) return;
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

void InitialiserAffichageEnListe() {}

void FinaliserAffichageEnListe() {
    if (FicheAffichageEnListe) DesinscrireFicheOuverte(FicheAffichageEnListe);
    delete FicheAffichageEnListe;
    FicheAffichageEnListe = nullptr;
    ouverte = false;
}

} // namespace tvl
