/*
 * Runs the results page of a class or group: it switches between the averages, chart and profile
 * views, lays out their panel, and keeps the button strip in step. Views are registered in a table
 * as sets of routines, and the page calls the current one through it. The anchored screen object
 * drives showing, withdrawal and resizing through its handlers, which read the global form
 * pointer, shown flag and current view. A click goes through the choice routine, which checks that
 * the view is offered, then the selection, which switches it. The views must be registered again
 * after initialisation, since it empties the table.
 */
#include "results/core/EcnAffResultatGroupeClasse.h"

#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/TableVues.h"
#include "dialogs/PanelEleves.h"
#include "marks/examens/BoutonsSousVues.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"

namespace tvl {

// The anchored screen below holds the addresses of this pointer and of the shown flag, so both
// must outlive it.
TFicheAffichageResultatGroupeClasse* FicheAffichageResultatGroupeClasse = nullptr;
int VueResultatGroupeClasse = kVueResultatAucune;
// The view to reopen when the page comes back on classes, stored at each withdrawal.
int VueClasseMemorisee = kVueResultatMoyenne;
bool ResultatGroupeClasseAffiche = false;

namespace {

constexpr int kLargeurBoutons = 90, kHauteurBoutons = 26, kHautResultats = 30;
// the resource list's width at most, a third of the page on a narrow window
constexpr int kLargeurListes = 200;

TTableVues<kNombreVuesResultatGroupeClasse> vuesResultatGroupeClasse;

bool PourGroupes() { return VueRessourceCourante == kVueRessourceGroupes; }

// Filled once at start-up; the handlers read the globals when they run, not when they are set
// here.
TEcranAncre<TFicheAffichageResultatGroupeClasse> ecranResultatGroupeClasse = [] {
    using F = TFicheAffichageResultatGroupeClasse;
    TEcranAncre<F> e(&FicheAffichageResultatGroupeClasse, &ResultatGroupeClasseAffiche);
    e.Panneaux = {&F::PanelResultatGroupeClasse, &F::PanelBoutonsResultatGroupeClasse};
    e.Masquer = true;
    e.SuivreTailleHote = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        // the groups always open on the averages table, the classes on the view left last
        int vue = VueResultatGroupeClasse;
        // A view already current is kept. The maximum turns a remembered "none", left when the
        // views were closed before the withdrawal, into the averages view.
        if (vue == kVueResultatAucune) vue = PourGroupes() ? kVueResultatMoyenne : std::max(VueClasseMemorisee, int(kVueResultatMoyenne));
        SelectionnerVueResultatGroupeClasse(vue, 0);
        f.AfficherEtatBoutons();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        // Groups are offered the averages view alone, so there is nothing to switch and the strip
        // is hidden.
        f.PanelBoutonsResultatGroupeClasse->setVisible(!PourGroupes());
        DisposerPanelResultatGroupeClasse();
    };
    e.SurRetirer = [](F& f) {
        f.PanelResultatGroupeClasse->hide();
        f.PanelBoutonsResultatGroupeClasse->hide();
        // Must come before the switch to no view on the next line, or "none" would be remembered
        // instead of the view being left.
        VueClasseMemorisee = VueResultatGroupeClasse;
        SelectionnerVueResultatGroupeClasse(kVueResultatAucune, 0);
    };
    e.MontrerAuRetour = true;
    e.SurRedimensionner = [](F&, QWidget*) { DisposerPanelResultatGroupeClasse(); };
    return e;
}();

} // namespace

TFicheAffichageResultatGroupeClasse::TFicheAffichageResultatGroupeClasse(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageResultatGroupeClasse");
    SetCaption("FicheAffichageResultatGroupeClasse");
    PanelResultatGroupeClasse = vcl::Child<TVyxPanel>(this, "PanelResultatGroupeClasse");
    PanelResultatGroupeClasse->SetBevelOuter(TBevelCut::bvNone);
    PanelBoutonsResultatGroupeClasse = vcl::Child<TVyxPanel>(this, "PanelBoutonsResultatGroupeClasse");
    PanelBoutonsResultatGroupeClasse->SetBevelOuter(TBevelCut::bvNone);
    PanelBoutonsResultatGroupeClasse->SetBounds(0, 0, kLargeurBoutons, kHauteurBoutons);
    auto bouton = [this](const char* nom, int tag, const char* bulle, const char* texte) {
        TVyxSpeedButton* b =
            BoutonSousVue(PanelBoutonsResultatGroupeClasse, nom, tag, bulle, texte, [this](TVyxSpeedButton* c) { BtnAfficherClick(c); });
        // Lets all the buttons be up at once, which is the state when no view is selected.
        b->SetAllowAllUp(true);
        b->Flat = true;
        // Tag 1 starts at 5, tag 2 at 35 and tag 3 at 65; the last one ends at 90, the width of
        // the strip. A fourth button would need a wider kLargeurBoutons.
        b->SetBounds(5 + 30 * (tag - 1), 0, 25, 25);
        return b;
    };
    BtnAffResultatMoyenne = bouton("BtnAffResultatMoyenne", kVueResultatMoyenne, "EcnAffResultatGroupeClasseTabMoyenne", "M");
    BtnAffResultatGraphique = bouton("BtnAffResultatGraphique", kVueResultatGraphique, "EcnAffResultatGroupeClasseGraphiques", "G");
    BtnAffResultatProfil = bouton("BtnAffResultatProfil", kVueResultatProfil, "EcnAffResultatGroupeClasseProfil", "P");
    PanelResultatGroupeClasse->hide();
    PanelBoutonsResultatGroupeClasse->hide();
}

TFicheAffichageResultatGroupeClasse::~TFicheAffichageResultatGroupeClasse() {
    // The global is cleared only if it points at this form, so destroying another instance does
    // not lose the current one.
    if (FicheAffichageResultatGroupeClasse == this) FicheAffichageResultatGroupeClasse = nullptr;
}

void TFicheAffichageResultatGroupeClasse::AfficherEtatBoutons() {
    for (TVyxSpeedButton* b : {BtnAffResultatMoyenne, BtnAffResultatGraphique, BtnAffResultatProfil}) {
        b->setVisible(VueResultatGroupeClasseOfferte(int(b->Tag)));
        b->SetDown(VueResultatGroupeClasse == int(b->Tag));
    }
}

void TFicheAffichageResultatGroupeClasse::BtnAfficherClick(TVyxSpeedButton* b) {
    // a click during an entry in place only ends the entry
    if (!TerminerSaisieEnCoursPourClic()) ChoisirVueResultatGroupeClasse(int(b->Tag));
    // Done even when the click changed nothing, since the button may have gone down by itself: the
    // pressed look returns to the view really shown.
    AfficherEtatBoutons();
}

bool InscrireVueResultatGroupeClasse(int vue, TVueCoquille routines) {
    if (!vuesResultatGroupeClasse.Inscrire(vue, std::move(routines))) return false;
    // A view registered while the page is on screen gets its button at once.
    if (FicheAffichageResultatGroupeClasse && ResultatGroupeClasseAffiche) FicheAffichageResultatGroupeClasse->AfficherEtatBoutons();
    return true;
}

bool VueResultatGroupeClasseInscrite(int vue) { return vuesResultatGroupeClasse.Inscrite(vue); }

TVueCoquille RemplacerVueResultatGroupeClasse(int vue, TVueCoquille routines) {
    // Hands back the former routines, so the caller can put them back later.
    TVueCoquille ancienne = vuesResultatGroupeClasse.Remplacer(vue, std::move(routines));
    if (FicheAffichageResultatGroupeClasse && ResultatGroupeClasseAffiche) FicheAffichageResultatGroupeClasse->AfficherEtatBoutons();
    return ancienne;
}

// An unregistered view is never offered. The profile needs classes and the statistics right, the
// chart needs classes, and the averages are offered for groups too.
bool VueResultatGroupeClasseOfferte(int vue) {
    if (!vuesResultatGroupeClasse.Inscrite(vue)) return false;
    if (vue == kVueResultatProfil) return !PourGroupes() && AdministrationEcrans.AutoriseStatistiquesResultats();
    return vue == kVueResultatMoyenne || !PourGroupes();
}

// Does not check that the view is offered; ChoisirVueResultatGroupeClasse does so before calling
// it.
void SelectionnerVueResultatGroupeClasse(int vue, int32_t argument) {
    TFicheAffichageResultatGroupeClasse* f = FicheAffichageResultatGroupeClasse;
    // a view not built yet docks nothing: the results panel stays empty
    vuesResultatGroupeClasse.Basculer(VueResultatGroupeClasse, vue, argument, f ? f->PanelResultatGroupeClasse : nullptr);
}

void ChoisirVueResultatGroupeClasse(int vue) {
    // Choosing the current view again, or one not offered, only refreshes the buttons. "None"
    // passes without the offer test.
    if (vue != VueResultatGroupeClasse && (vue == kVueResultatAucune || VueResultatGroupeClasseOfferte(vue))) {
        // The view reopens with the argument stored for it in the table.
        SelectionnerVueResultatGroupeClasse(vue, vuesResultatGroupeClasse.Page(vue).Argument);
        AdapterTailleEcran(true);
    }
    if (FicheAffichageResultatGroupeClasse) FicheAffichageResultatGroupeClasse->AfficherEtatBoutons();
}

void FermerVuesResultatGroupeClasse() { SelectionnerVueResultatGroupeClasse(kVueResultatAucune, 0); }

void AfficherPanelResultatGroupeClasse(QWidget* hote) { ecranResultatGroupeClasse.Afficher(hote); }

void RetirerPanelResultatGroupeClasse() { ecranResultatGroupeClasse.Retirer(); }

void ActualiserPanelResultatGroupeClasse(int32_t argument) {
    if (!ResultatGroupeClasseAffiche) return;
    // The argument concerns the pupils panel only; the view is given 0.
    vuesResultatGroupeClasse.Actualiser(VueResultatGroupeClasse, 0);
    if (PanelElevesSelectionAffiche) ActualiserPanelElevesSelection(argument != 0);
}

// Does nothing until the page is shown and has a host. The view is resized before the widths are
// computed, because the averages view's width is read from the window layout, where a view can ask
// for it.
void DisposerPanelResultatGroupeClasse() {
    TFicheAffichageResultatGroupeClasse* f = FicheAffichageResultatGroupeClasse;
    QWidget* hote = ecranResultatGroupeClasse.Hote();
    if (!ResultatGroupeClasseAffiche || !f || !hote) return;
    const int w = hote->width(), h = hote->height();
    // The height is published before the view's own resize so that it finds the current value: a
    // host 600 high gives 580.
    if (VueResultatGroupeClasse != kVueResultatProfil && DispositionFenetrePrincipale)
        DispositionFenetrePrincipale->ZoneSousVue.Hauteur = std::max(0, h - 20);
    vuesResultatGroupeClasse.Redimensionner(VueResultatGroupeClasse);
    // the results at the width their view asked for, against the right; the lists on what is left
    const int largeur = LargeurContenuResultats(w);
    const int listes = LargeurListesResultats(w, largeur);
    if (VueResultatGroupeClasse == kVueResultatProfil) {
        // The profile takes the full height from the top; the other views start lower, leaving
        // room for the buttons.
        f->PanelResultatGroupeClasse->SetBounds(w - largeur, 0, largeur, h);
    } else {
        f->PanelBoutonsResultatGroupeClasse->SetBounds(std::max(0, w - 5 - kLargeurBoutons), 0, kLargeurBoutons, kHauteurBoutons);
        f->PanelResultatGroupeClasse->SetBounds(w - largeur, kHautResultats, largeur, std::max(0, h - kHautResultats));
    }
    // Keeps the strip above the results panel wherever the two overlap.
    f->PanelBoutonsResultatGroupeClasse->raise();
    if (PanelElevesSelectionAffiche) DimensionnerPanelElevesSelection();
    // A list docked in another host is left alone, as its size belongs to that page.
    for (TFicheListeRessources* liste : {FicheListeClasses(), FicheListeGroupes()})
        if (liste && liste->parentWidget() == hote) liste->setGeometry(0, 0, listes, h);
}

// The averages view gets the width it asked for, cut to the zone: 640 asked in 900 gives 640. The
// others leave the lists a third of the zone, at most 200: a zone of 900 gives 700, and one of 450
// gives 300.
int LargeurContenuResultats(int zone) {
    zone = std::max(0, zone);
    if (VueResultatGroupeClasse == kVueResultatMoyenne && DispositionFenetrePrincipale && DispositionFenetrePrincipale->ZoneSousVue.Largeur > 0)
        return std::min(zone, DispositionFenetrePrincipale->ZoneSousVue.Largeur);
    return std::max(0, zone - std::min(kLargeurListes, zone / 3));
}

int LargeurListesResultats(int zone, int contenu) {
    const int reste = std::max(0, zone - contenu);
    const int marge = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ListeMarge : 0;
    // Ten pixels of gap are taken only when more than the margin remains after them. With a margin
    // of 0, a remainder of 200 gives 190, while 8 stays 8.
    return reste > marge + 10 ? reste - 10 : reste;
}

bool ActiverVueResultatGroupeClasse(int vue, QWidget* hote, int32_t argument) {
    if (vue <= kVueResultatAucune || vue >= kNombreVuesResultatGroupeClasse || !vuesResultatGroupeClasse.Inscrite(vue)) return false;
    vuesResultatGroupeClasse.DesactiverSauf(vue);
    vuesResultatGroupeClasse.DefinirArgument(vue, argument);
    // Set before the activation, so that code run by it already sees the new current view.
    VueResultatGroupeClasse = vue;
    vuesResultatGroupeClasse.Activer(vue, hote, argument);
    return true;
}

void DesactiverVueResultatGroupeClasse(int vue) {
    vuesResultatGroupeClasse.Desactiver(vue);
    // Taking down a view that is not the current one leaves the current one as it is.
    if (VueResultatGroupeClasse == vue) VueResultatGroupeClasse = kVueResultatAucune;
}

void ActualiserVueResultatGroupeClasse(int vue, int32_t argument) {
    // A request for a view that is not current is ignored.
    if (vue == VueResultatGroupeClasse) vuesResultatGroupeClasse.Actualiser(vue, argument);
}

void RedimensionnerVueResultatGroupeClasse(int vue) {
    if (vue == VueResultatGroupeClasse) vuesResultatGroupeClasse.Redimensionner(vue);
}

// Unlike RemplacerVueResultatGroupeClasse, this leaves the buttons as they are.
TVueCoquille EchangerVueResultatGroupeClasse(int vue, TVueCoquille routines) {
    return vuesResultatGroupeClasse.Echanger(vue, std::move(routines));
}

void InitialiserVuesResultatGroupeClasse() {
    vuesResultatGroupeClasse.Vider();
    VueResultatGroupeClasse = kVueResultatAucune;
    VueClasseMemorisee = kVueResultatMoyenne;
    ResultatGroupeClasseAffiche = false;
    // the main window closing takes every view down
    RegistreCoquille().AjouterFermetureVues(FermerVuesResultatGroupeClasse);
}

void FinaliserVuesResultatGroupeClasse() {
    // The screen goes first because its withdrawal handler switches views through the table, which
    // must still hold their routines.
    ecranResultatGroupeClasse.Finaliser();
    vuesResultatGroupeClasse.Vider();
    VueResultatGroupeClasse = kVueResultatAucune;
    VueClasseMemorisee = kVueResultatMoyenne;
}

} // namespace tvl
