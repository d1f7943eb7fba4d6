/*
 * Hosts two interchangeable views, the report card templates (1) and the per-period templates (2),
 * in one section with a pair of buttons to switch between them. InitialiserSectionMaquettes fills
 * the table of view callbacks and registers the section with the shell, and must run before the
 * section is shown. From then on the view changes go through ChangerVueMaquettes, which retires
 * the other views before activating the new one. VueMaquettesCourante holds the view on screen, 0
 * for none, and VueMaquettesMemorisee the one to come back to.
 */
#include "marks/modeles/EcnAffMaquetteBulletin.h"

#include <QEvent>
#include <QToolButton>
#include <array>
#include <functional>

#include "controls/EcranAncre.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclSaisie.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/modeles/EcnMaquettePeriode.h"
#include "marks/modeles/EcnModelesBulletins.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"

namespace tvl {

int VueMaquettesCourante = 0;
int VueMaquettesMemorisee = 1;
TFicheAffichageMaquetteBulletin* FicheAffichageMaquetteBulletin = nullptr;

namespace {

// Handed by address to the anchor below; refreshing and resizing do nothing while it is false.
bool sectionOuverte = false;

// The callbacks of one view. They may be empty, so callers test them before the call.
struct VueMaquettes {
    int32_t Argument = 0;
    std::function<void(QWidget*, int32_t)> Activer;
    std::function<void()> Desactiver;
    std::function<void(int32_t)> Actualiser;
    std::function<void()> Redimensionner;
};
// Indexed by view number; entry 0 stays empty and stands for no view.
std::array<VueMaquettes, 3> vuesEcnAffMaquetteBulletin;

QString TrS(const char* cle) { return win::ToQString(TraduireCle(cle)); }

// The buttons are checkable and toggle themselves on a click, so their state is set again from the
// current view; at 0 both are up.
void Boutons() {
    TFicheAffichageMaquetteBulletin* f = FicheAffichageMaquetteBulletin;
    if (!f) return;
    f->BtnAffModele->setChecked(VueMaquettesCourante == 1);
    f->BtnAffPerso->setChecked(VueMaquettesCourante == 2);
}

} // namespace

TFicheAffichageMaquetteBulletin::TFicheAffichageMaquetteBulletin() {
    setObjectName("FicheAffichageMaquetteBulletin");
    PanelAffichageMaquetteBulletin = vcl::Child<QWidget>(this, "PanelAffichageMaquetteBulletin");
    PanelBoutonsBulletin = vcl::Child<QWidget>(this, "PanelBoutonsBulletin");
    PanelBoutonsBulletin->resize(58, 25);
    auto bouton = [this](const char* nom, const char* texte, int tag) {
        auto* b = new QToolButton(PanelBoutonsBulletin);
        b->setObjectName(nom);
        b->setText(texte);
        b->setCheckable(true);
        b->setFixedSize(25, 25);
        // The form is the connection's context, so the link goes with it; the tag is captured by
        // value as the view number to select.
        QObject::connect(b, &QToolButton::clicked, this, [this, tag] { BtnAffichageClick(tag); });
        return b;
    };
    BtnAffModele = bouton("BtnAffModele", "M", 1);
    BtnAffPerso = bouton("BtnAffPerso", "P", 2);
    // Read once, when the form is built: a later change of access does not alter the tooltips.
    const bool consultation = AdministrationEcrans.AccesConsultation();
    BtnAffModele->setToolTip(TrS(consultation ? "EcnAffMaquetteBulletinMAquetteConsult" : "EcnAffMaquetteBulletinMAquette"));
    BtnAffPerso->setToolTip(TrS(consultation ? "EcnAffMaquetteBulletinPersoClasseConsult" : "EcnAffMaquetteBulletinPersoClasse"));
}

// Called each time the section is shown, so the administrator's right is read afresh. With both
// buttons the second sits at 33 and the panel is 62 wide; with one the panel is 33 wide.
void TFicheAffichageMaquetteBulletin::PoserBoutons() {
    BtnAffModele->setVisible(true);
    // The callback may be unset, which counts as not being an administrator.
    const bool admin = AdministrationEcrans.EstAdministrateur && AdministrationEcrans.EstAdministrateur();
    BtnAffPerso->setVisible(admin);
    BtnAffModele->move(4, 0);
    // the panel may be hidden still: the buttons' own flags count
    const bool modele = BtnAffModele->isVisibleTo(PanelBoutonsBulletin);
    BtnAffPerso->move(modele ? 4 + 25 + 4 : 4, 0);
    PanelBoutonsBulletin->resize(4 + 29 * ((modele ? 1 : 0) + (admin ? 1 : 0)), 25);
}

void TFicheAffichageMaquetteBulletin::BtnAffichageClick(int tag) {
    // a click during an entry ends the entry and leaves the view as it was
    if (TerminerSaisieEnCours(false)) {
        // Undoes the toggle Qt has already applied to the clicked button.
        Boutons();
        return;
    }
    SelectionnerVueMaquettes(tag);
    // Needed even when the view does not change: clicking the active view's button has just
    // unchecked it.
    Boutons();
}

void InitialiserVuesMaquettes() {
    vuesEcnAffMaquetteBulletin = {};
    vuesEcnAffMaquetteBulletin[1].Activer = [](QWidget* h, int32_t) { AfficherModelesBulletins(h); };
    vuesEcnAffMaquetteBulletin[1].Desactiver = [] {
        RetirerModelesBulletins();
        // ChangerVueMaquettes relies on this reset: when asked for view 0 it returns without
        // setting the number itself. A new view's Desactiver must do the same.
        VueMaquettesCourante = 0;
    };
    vuesEcnAffMaquetteBulletin[1].Actualiser = [](int32_t) { ActualiserModelesBulletins(); };
    vuesEcnAffMaquetteBulletin[1].Redimensionner = RedimensionnerModelesBulletins;
    vuesEcnAffMaquetteBulletin[2].Activer = [](QWidget* h, int32_t) { AfficherMaquettesParPeriode(h); };
    vuesEcnAffMaquetteBulletin[2].Desactiver = [] {
        RetirerMaquettesParPeriode();
        VueMaquettesCourante = 0;
    };
    vuesEcnAffMaquetteBulletin[2].Actualiser = [](int32_t) {};
    vuesEcnAffMaquetteBulletin[2].Redimensionner = RedimensionnerMaquettesParPeriode;
    VueMaquettesCourante = 0;
}

// Asking for the view and argument already in place does nothing; numbers outside 0 to 2 are
// ignored.
void ChangerVueMaquettes(int vue, int32_t argument) {
    if (vue < 0 || vue > 2) return;
    if (vue == VueMaquettesCourante && argument == vuesEcnAffMaquetteBulletin[size_t(vue)].Argument) return;
    // Retires the other views whether or not they are on screen, so Desactiver must bear being
    // called for a view that was not shown. For view 0 both are retired.
    for (int v : {1, 2})
        if (v != vue && vuesEcnAffMaquetteBulletin[size_t(v)].Desactiver) vuesEcnAffMaquetteBulletin[size_t(v)].Desactiver();
    if (vue == 0) return;
    // Must follow the loop, whose Desactiver calls put the number back to 0. Going from 1 to 2 it
    // passes through 0.
    VueMaquettesCourante = vue;
    Boutons();
    TFicheAffichageMaquetteBulletin* f = FicheAffichageMaquetteBulletin;
    if (f && vuesEcnAffMaquetteBulletin[size_t(vue)].Activer) vuesEcnAffMaquetteBulletin[size_t(vue)].Activer(f->PanelAffichageMaquetteBulletin, argument);
}

void DesactiverVuesMaquettes() { ChangerVueMaquettes(0, 0); }

// The buttons' way in: unlike ChangerVueMaquettes it refuses 0, and it lays the section out again
// afterwards, once the new view is the current one.
void SelectionnerVueMaquettes(int vue) {
    if (vue == VueMaquettesCourante || vue < 1 || vue > 2) return;
    ChangerVueMaquettes(vue, vuesEcnAffMaquetteBulletin[size_t(vue)].Argument);
    RedimensionnerSectionMaquettes();
    AdapterTailleEcran(true);
}

namespace {

// The section fills the host, its buttons at the top right; the view shown is the current one, else
// the one remembered at the last leave.
TEcranAncre<TFicheAffichageMaquetteBulletin> ecranSectionMaquettes = [] {
    using F = TFicheAffichageMaquetteBulletin;
    // This runs during static initialisation, before any widget may exist, so it only stores
    // addresses and callbacks.
    TEcranAncre<F> e(&FicheAffichageMaquetteBulletin, &sectionOuverte);
    e.SuivreTailleHote = true;
    e.SurCreer = [](F& f, QWidget* hote, int32_t) {
        f.PanelAffichageMaquetteBulletin->hide();
        f.PanelBoutonsBulletin->hide();
        // The panels leave the form for the host, hidden until SurAfficher has put a view in them.
        f.PanelAffichageMaquetteBulletin->setParent(hote);
        f.PanelBoutonsBulletin->setParent(hote);
        f.PanelAffichageMaquetteBulletin->setGeometry(0, 0, hote->width(), hote->height());
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        // Comes first because the choice of view below tests whether the per-period button is
        // shown.
        f.PoserBoutons();
        int vue = VueMaquettesCourante ? VueMaquettesCourante : VueMaquettesMemorisee;
        // the per-period view is an administrator's
        if (vue == 2 && !f.BtnAffPerso->isVisibleTo(f.PanelBoutonsBulletin)) vue = 1;
        // Otherwise ChangerVueMaquettes would take the view for one already in place and return
        // without activating it.
        VueMaquettesCourante = 0;
        ChangerVueMaquettes(vue, 0);
        Boutons();
        f.PanelAffichageMaquetteBulletin->show();
        f.PanelBoutonsBulletin->show();
        // Comes last, as it needs the button panel's final width and the current view.
        RedimensionnerSectionMaquettes();
    };
    e.SurRetirer = [](F& f) {
        f.PanelAffichageMaquetteBulletin->hide();
        f.PanelBoutonsBulletin->hide();
        // Noted before the next call resets the number; a current view of 0 does not overwrite the
        // remembered one.
        if (VueMaquettesCourante) VueMaquettesMemorisee = VueMaquettesCourante;
        ChangerVueMaquettes(0, 0);
        // Back under the form, so that destroying the host does not destroy the panels with it, as
        // Qt does with children.
        f.PanelAffichageMaquetteBulletin->setParent(&f);
        f.PanelBoutonsBulletin->setParent(&f);
        f.PanelAffichageMaquetteBulletin->show();
        f.PanelBoutonsBulletin->show();
    };
    e.SurRedimensionner = [](F&, QWidget*) { RedimensionnerSectionMaquettes(); };
    return e;
}();

} // namespace

void AfficherSectionMaquettes(QWidget* hote) { ecranSectionMaquettes.Afficher(hote); }
void RetirerSectionMaquettes() { ecranSectionMaquettes.Retirer(); }

void ActualiserSectionMaquettes(int32_t argument) {
    if (!sectionOuverte) return;
    // Only the templates view is refreshed; the per-period view's callback is empty.
    if (VueMaquettesCourante == 1 && vuesEcnAffMaquetteBulletin[1].Actualiser) vuesEcnAffMaquetteBulletin[1].Actualiser(argument);
}

void RedimensionnerSectionMaquettes() {
    TFicheAffichageMaquetteBulletin* f = FicheAffichageMaquetteBulletin;
    if (!sectionOuverte || !f) return;
    // The panel's parent is the host while the section is shown, which saves keeping a pointer to
    // it.
    QWidget* hote = f->PanelAffichageMaquetteBulletin->parentWidget();
    if (!hote) return;
    f->PanelAffichageMaquetteBulletin->setGeometry(0, 0, hote->width(), hote->height());
    if (VueMaquettesCourante >= 1 && VueMaquettesCourante <= 2 && vuesEcnAffMaquetteBulletin[size_t(VueMaquettesCourante)].Redimensionner)
        vuesEcnAffMaquetteBulletin[size_t(VueMaquettesCourante)].Redimensionner();
    // Two pixels from the right edge: in a host 800 wide, a panel of 62 starts at 736. It overlaps
    // the view's panel, hence the raise that keeps the buttons on top and clickable.
    f->PanelBoutonsBulletin->move(hote->width() - f->PanelBoutonsBulletin->width() - 2, 0);
    f->PanelBoutonsBulletin->raise();
}

void InitialiserSectionMaquettes() {
    VueMaquettesMemorisee = 1;
    InitialiserVuesMaquettes();
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t) { AfficherSectionMaquettes(hote); };
    v.Desactiver = RetirerSectionMaquettes;
    v.Actualiser = ActualiserSectionMaquettes;
    v.Redimensionner = RedimensionnerSectionMaquettes;
    InscrireEcranBulletins(kPageBulletinsMaquettes, std::move(v));
}

void FinaliserSectionMaquettes() {
    // The anchor goes before the two views, since its callbacks call into them.
    ecranSectionMaquettes.Finaliser();
    FinaliserModelesBulletins();
    FinaliserMaquettesParPeriode();
    VueMaquettesCourante = 0;
}

} // namespace tvl
