/*
 * Hosts two sub-views, the class's services and the coefficient sets, in one panel with two small
 * buttons to switch between them. A click, or a call to AfficherSousVueServiceClasse, goes through
 * MontrerSousVueServiceClasse, which closes the other sub-view, places the panels and opens the
 * new one through the table of sub-views. The anchored screen at the end creates the form, records
 * its host and restores a sub-view at each showing. InitialiserDonneesServiceClasse has to fill
 * the table before the container is opened.
 */
#include "marks/examens/EcnAffDonneesServiceClasse.h"

#include <QEvent>
#include <QPointer>
#include <algorithm>

#include "controls/EcranAncre.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/TableVues.h"
#include "marks/examens/BoutonsSousVues.h"
#include "marks/examens/EcnAffJeuxCoefficients.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "people/FicheServices.h"
#include "platform/vcl/Builder.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

TFicheAffichageDonneesServiceClasse* FicheAffichageDonneesServiceClasse = nullptr;

namespace {

// Sub-views 1 (the class's services) and 2 (the coefficient sets): the one shown last comes back
// at the next opening, the services at the first.
TTableVues<3> sousVuesEcnAffDonneesServiceClasse(PorteeVues::Inscrites);
// A QPointer empties itself when the host widget is destroyed, so the tests on it also cover a
// host that has gone.
QPointer<QWidget> hoteConteneurEcnAffDonneesServiceClasse;
// Handed by address to the anchored screen below; refreshing and resizing do nothing while it is
// false.
bool ouvertEcnAffDonneesServiceClasse = false;

TFicheAffichageDonneesServiceClasse* F_EcnAffDonneesServiceClasse() { return FicheAffichageDonneesServiceClasse; }

// Docked under the services tab's own list of the class's services, the container does not show
// that list a second time: its first sub-view leaves the tab's service sheet in view.
bool DansOngletServices() {
    const TFicheServices* o = FicheServices();
    return o && hoteConteneurEcnAffDonneesServiceClasse && o->HoteFicheService == hoteConteneurEcnAffDonneesServiceClasse.data();
}

// In the services tab the panel is hidden instead of filled, which leaves the tab's own sheet
// visible, and no second list is opened.
void OuvrirServices(QWidget* hote) {
    if (F_EcnAffDonneesServiceClasse()) F_EcnAffDonneesServiceClasse()->PanelBoutonsDonneesServiceClasse->raise();
    if (DansOngletServices()) {
        if (F_EcnAffDonneesServiceClasse()) F_EcnAffDonneesServiceClasse()->PanelDonneesServiceClasse->hide();
        return;
    }
    OuvrirListeServicesClasse(hote, 0);
}
void FermerServices() { FermerListeServicesClasse(); }
void OuvrirJeux(QWidget* hote) {
    if (F_EcnAffDonneesServiceClasse()) {
        // OuvrirServices may have hidden the panel, so it is shown again here. The buttons are
        // raised after it, or the panel would cover them.
        F_EcnAffDonneesServiceClasse()->PanelDonneesServiceClasse->show();
        F_EcnAffDonneesServiceClasse()->PanelDonneesServiceClasse->raise();
        F_EcnAffDonneesServiceClasse()->PanelBoutonsDonneesServiceClasse->raise();
    }
    OuvrirJeuxCoefficients(hote);
}

// The panels for sub-view montree.
void Placer(int montree) {
    // With a host of 400 by 300 outside the tab, the buttons start at x 335, y 0 and the
    // coefficient sets get 380 by 265 from (5, 30). In the tab the buttons drop to y 270 and the
    // sets take 400 by 268 from the corner.
    auto* f = F_EcnAffDonneesServiceClasse();
    if (!f || !hoteConteneurEcnAffDonneesServiceClasse) return;
    const int w = hoteConteneurEcnAffDonneesServiceClasse->width(), h = hoteConteneurEcnAffDonneesServiceClasse->height();
    const bool boutons = ProfesseurConnecte != 1;
    // under the tab's service sheet, whose buttons hold the top right, the buttons go to the bottom
    const int y = DansOngletServices() ? std::max(0, h - 30) : 0;
    f->PanelBoutonsDonneesServiceClasse->SetBounds(std::max(0, w - 5 - 60), y, 60, 28);
    f->PanelBoutonsDonneesServiceClasse->setVisible(boutons);
    f->PanelBoutonsDonneesServiceClasse->raise();
    if (montree == 2 && DansOngletServices())
        f->PanelDonneesServiceClasse->SetBounds(0, 0, w, std::max(0, h - 32));
    else if (montree == 2)
        f->PanelDonneesServiceClasse->SetBounds(5, 30, std::max(0, w - 20), std::max(0, h - 35));
    else
        f->PanelDonneesServiceClasse->SetBounds(5, 30, std::max(0, w - 10), std::max(0, h - 35));
}
void Placer() { Placer(sousVuesEcnAffDonneesServiceClasse.Montree()); }

// The same sub-view again is activated again only when encore.
void MontrerSousVueServiceClasse(int v, bool encore) {
    // Sub-view 0 closes everything; numbers outside 0 to 2 are ignored. Even when nothing is
    // activated, the buttons and the layout are brought up to date.
    if (v < 0 || v > 2) return;
    TTableVues<3>& t = sousVuesEcnAffDonneesServiceClasse;
    auto* f = F_EcnAffDonneesServiceClasse();
    if (v != t.Montree() || encore) {
        if (v == 0) {
            t.FermerTout();
        } else if (f) {
            f->PanelDonneesServiceClasse->SetColor(t.Page(v).Couleur);
            t.DesactiverSauf(v);
            // The number is passed explicitly, so the layout does not depend on what Montree()
            // answers before Afficher has run.
            Placer(v);
            t.Afficher(v, f->PanelDonneesServiceClasse);
        } else {
            t.DesactiverSauf(v);
        }
        CoquilleEcrans.AdapterTailleEcran(true);
    }
    if (f) {
        // The buttons follow the table's state rather than v, so they show what is really
        // displayed.
        f->BtnAfficherServiceClasse->SetDown(t.Montree() == 1);
        f->BtnAfficherJeuxCoeff->SetDown(t.Montree() == 2);
    }
    RedimensionnerDonneesServiceClasse();
}

} // namespace

TFicheAffichageDonneesServiceClasse::TFicheAffichageDonneesServiceClasse(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageDonneesServiceClasse");
    PanelDonneesServiceClasse = vcl::Child<TVyxPanel>(this, "PanelDonneesServiceClasse");
    PanelBoutonsDonneesServiceClasse = vcl::Child<TVyxPanel>(this, "PanelBoutonsDonneesServiceClasse");
    auto bouton = [this](const char* nom, int tag, const char* bulle, const char* texte) {
        // Each button carries its sub-view's number in its Tag, which BtnAfficherClick passes on.
        return BoutonSousVue(PanelBoutonsDonneesServiceClasse, nom, tag, bulle, texte, [this](TVyxSpeedButton* b) { BtnAfficherClick(b); });
    };
    BtnAfficherServiceClasse = bouton("BtnAfficherServiceClasse", 1, "EcnAffDonneesServiceClasseServicesDesClasses", "S");
    BtnAfficherJeuxCoeff = bouton("BtnAfficherJeuxCoeff", 2, "EcnAffDonneesServiceClasseLesJeux", "J");
    BtnAfficherServiceClasse->SetBounds(2, 2, 26, 24);
    BtnAfficherJeuxCoeff->SetBounds(30, 2, 26, 24);
}

TFicheAffichageDonneesServiceClasse::~TFicheAffichageDonneesServiceClasse() {
    if (FicheAffichageDonneesServiceClasse == this) FicheAffichageDonneesServiceClasse = nullptr;
}

void TFicheAffichageDonneesServiceClasse::BtnAfficherClick(TVyxSpeedButton* bouton) {
    // A true answer drops the click: the sub-view stays, and both buttons are put back to match
    // it.
    if (TerminerSaisieEnCoursPourClic()) {
        BtnAfficherServiceClasse->SetDown(sousVuesEcnAffDonneesServiceClasse.Montree() == 1);
        BtnAfficherJeuxCoeff->SetDown(sousVuesEcnAffDonneesServiceClasse.Montree() == 2);
        return;
    }
    AfficherSousVueServiceClasse(int(bouton->Tag));
}

void InitialiserSousVuesServiceClasse() {
    auto vue = [](vcl::TColor couleur, TVueCoquille v) {
        v.Couleur = couleur;
        return v;
    };
    TTableVues<3>& t = sousVuesEcnAffDonneesServiceClasse;
    // Emptied first, so that a repeated initialisation starts from a clean table.
    t.Vider();
    // The services have no refresh routine; the sets have one, which ignores its argument.
    t.Inscrire(1, vue(vcl::clAqua, VueEcran(OuvrirServices, FermerServices, {}, RedimensionnerListeServicesClasse)));
    t.Inscrire(2, vue(vcl::clYellow, VueEcran(OuvrirJeux, FermerJeuxCoefficients, [](int32_t) { RafraichirJeuxCoefficients(); },
                                              RedimensionnerJeuxCoefficients)));
}

void AfficherSousVueServiceClasse(int v) { MontrerSousVueServiceClasse(v, false); }

namespace {

// The container and its buttons go to the host, which stays known after the leave; the sub-view
// shown is the current one, else the last one.
TEcranAncre<TFicheAffichageDonneesServiceClasse> ecranDonneesServiceClasse = [] {
    using F = TFicheAffichageDonneesServiceClasse;
    TEcranAncre<F> e(&FicheAffichageDonneesServiceClasse, &ouvertEcnAffDonneesServiceClasse);
    e.Panneaux = {&F::PanelDonneesServiceClasse, &F::PanelBoutonsDonneesServiceClasse};
    e.SuivreTailleHote = true;
    e.SurCreer = [](F&, QWidget* hote, int32_t) { hoteConteneurEcnAffDonneesServiceClasse = hote; };
    e.SurAfficher = [](F&, QWidget*, int32_t) {
        // No current sub-view gives 0, replaced by 1, the services. The true argument forces an
        // activation even if the table already holds that number.
        const int v = sousVuesEcnAffDonneesServiceClasse.Courante();
        Placer(0);
        MontrerSousVueServiceClasse(v ? v : 1, true);
    };
    e.SurRetirer = [](F&) {
        DesactiverSousVuesServiceClasse();
    };
    e.SurRedimensionner = [](F&, QWidget*) { RedimensionnerDonneesServiceClasse(); };
    return e;
}();

} // namespace

void OuvrirDonneesServiceClasse(QWidget* hote) { ecranDonneesServiceClasse.Afficher(hote); }
void FermerDonneesServiceClasse() { ecranDonneesServiceClasse.Retirer(); }

void DesactiverSousVuesServiceClasse() {
    sousVuesEcnAffDonneesServiceClasse.FermerTout();
}

void RafraichirDonneesServiceClasse() {
    // Nothing is refreshed while the container is closed or no sub-view is shown.
    if (const int v = sousVuesEcnAffDonneesServiceClasse.Montree(); ouvertEcnAffDonneesServiceClasse && v) sousVuesEcnAffDonneesServiceClasse.Actualiser(v, 0);
}

void RedimensionnerDonneesServiceClasse() {
    if (!ouvertEcnAffDonneesServiceClasse) return;
    // The container's panels are sized first, because the sub-view then fits itself to its panel.
    Placer();
    if (const int v = sousVuesEcnAffDonneesServiceClasse.Montree()) sousVuesEcnAffDonneesServiceClasse.Redimensionner(v);
}

int SousVueServiceClasse() { return sousVuesEcnAffDonneesServiceClasse.Montree(); }

void InitialiserDonneesServiceClasse() {
    InitialiserSousVuesServiceClasse();
}

void FinaliserDonneesServiceClasse() {
    ecranDonneesServiceClasse.Finaliser();
}

} // namespace tvl
