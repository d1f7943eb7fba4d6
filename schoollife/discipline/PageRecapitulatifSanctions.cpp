// The recap page: its frame, its table of views, the period chooser and the week selector kept in
// step with the punishment criteria's request period, and its docking as page 2 of the discipline
// tab.
#include <QFontMetrics>
#include <QGroupBox>
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "controls/AdministrationPourEcrans.h"
#include "lessons/ChoixSemainesAnnee.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/PanelElevesEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/TableVues.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/Domaine.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/LiensPagePunitions.h"
#include "schoollife/discipline/ListesDiscipline.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "schoollife/discipline/RecapitulatifSanctions.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TextesPunitions.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr int kNombreVuesPageRecapitulatif = 2; // entry 0, the empty view, then the recap screen
// Both week searches in SemainesDePeriodeRecapitulatif stop at this number, so no date, however
// late, makes them count past week 54.
constexpr int kDerniereSemainePageRecapitulatif = 54;

// State shared by the page's routines and by the callbacks of ecranPageRecapitulatif. That screen
// is given the addresses of Fiche and Affiche, which lets RecapitulatifAffiche read both fields
// directly.
struct EtatPageRecapitulatif {
    bool Affiche = false;
    // set while the page refreshes itself: the period chooser's answer is not the user's
    bool EnActualisation = false;
    // AfficherVueRecapitulatif compares against this value but does not write it on opening a
    // view; DefinirVueRecapitulatifCourante is the setter. It also serves as the memory of which
    // view to reopen when the page is shown again.
    int VueCourante = kVueRecapitulatifAucune;
    // every registered view is closed on a switch, whoever opened it
    TTableVues<kNombreVuesPageRecapitulatif> Vues{PorteeVues::Inscrites};
    // Holds at most one week, the last of the selection as it stood before the user's change. It
    // is the fallback when the change leaves no week selected.
    TypeDomaineHebdomadaire SemaineAvant{};
    TFicheAffichageRecapitulatifPunitionSanction* Fiche = nullptr;
};
EtatPageRecapitulatif etatPageRecapitulatif;

// Returned by reference, so a period written through it lands directly in entry 0 of the shared
// criteria.
CriteresPunition& CriteresPageRecapitulatif() { return CriteresPunitions[0]; }

TVyxPanel* PanneauPageRecapitulatif(QWidget* parent, const char* nom, TAlign a) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetAlign(a);
    return p;
}

// The fraction of a day is dropped because the week searches compare this origin, plus multiples
// of 7, with truncated dates by exact equality.
double OriginePageRecapitulatif() { return std::trunc(OrigineGrille()); }

// The period chooser answers here, both after the user's choice and after
// DonnerPeriodePageRecapitulatif. The criteria are written in both cases, but the page is
// refreshed only when EnActualisation is down. Without that test a refresh, which itself gives the
// period to the chooser, would start another refresh.
void ModificationPeriodeRecapitulation(TFichePeriodeAbsence*, const PeriodeDates& p) {
    CriteresPageRecapitulatif().DemandeDe = std::trunc(p.Debut);
    CriteresPageRecapitulatif().DemandeA = std::trunc(p.Fin);
    if (!etatPageRecapitulatif.EnActualisation) ActualiserRecapitulatifPunitionSanction(false);
}

// The chooser takes the period and answers through ModificationPeriodeRecapitulation.
void DonnerPeriodePageRecapitulatif(double debut, double fin) { DonnerPeriodeAuChoixDiscipline(debut, fin, ModificationPeriodeRecapitulation); }

// The callbacks hold what the page does at each stage of docking: create the form, place it and
// set its period, open a view, then put the period away and close the views.
TEcranAncre<TFicheAffichageRecapitulatifPunitionSanction> ecranPageRecapitulatif = [] {
    using F = TFicheAffichageRecapitulatifPunitionSanction;
    TEcranAncre<F> e(&etatPageRecapitulatif.Fiche, &etatPageRecapitulatif.Affiche);
    e.Panneaux = {&F::PanelAffichageRecapitulatifPunitionSanction};
    e.Masquer = true;
    e.MontrerAuRetour = true;
    e.SuivreTailleHote = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.FormCreate(); };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        CriteresPunition& c = CriteresPageRecapitulatif();
        // The period left by the discipline lists replaces the page's own only when it is usable:
        // a start above 0 and an end not before it. With a start of 0, for instance, the criteria
        // keep the period they had.
        if (PeriodeListesDisciplineDe > 0 && PeriodeListesDisciplineA >= PeriodeListesDisciplineDe) {
            c.DemandeDe = PeriodeListesDisciplineDe;
            c.DemandeA = PeriodeListesDisciplineA;
        }
        // The chooser is opened on the criteria's period, so this must come after the choice
        // above. Its text colour is the one the form's constructor gave PanelDates.
        AfficherPanelPeriodeAbsence(f.PanelDates, PeriodeDates{c.DemandeDe, c.DemandeA}, f.PanelDates->Font().Color(),
                                    ModificationPeriodeRecapitulation);
        // InitialiserSemaines makes the chooser answer through ModificationPeriodeRecapitulation.
        // The flag keeps that answer from refreshing a page that is still being placed.
        etatPageRecapitulatif.EnActualisation = true;
        f.InitialiserSemaines();
        etatPageRecapitulatif.EnActualisation = false;
    };
    e.SurAfficher = [](F&, QWidget*, int32_t) {
        // A remembered view is reopened; with none remembered, the recap list is the default.
        const int vue = etatPageRecapitulatif.VueCourante != kVueRecapitulatifAucune ? etatPageRecapitulatif.VueCourante : kVueRecapitulatifListe;
        // AfficherVueRecapitulatif returns at once when asked, with argument 0, for the view
        // already current. Without this reset the remembered view would be taken for one already
        // open and the page would stay empty.
        etatPageRecapitulatif.VueCourante = kVueRecapitulatifAucune;
        AfficherVueRecapitulatif(vue, 0);
        DimensionnerRecapitulatifPunitionSanction();
    };
    // The period goes back to the shared list period, where SurPoser picks it up at the next
    // docking. It is copied from the criteria, so a period chosen on this page is carried over
    // too.
    e.SurRetirer = [](F&) {
        RetirerPanelPeriodeAbsence();
        PeriodeListesDisciplineDe = CriteresPageRecapitulatif().DemandeDe;
        PeriodeListesDisciplineA = CriteresPageRecapitulatif().DemandeA;
        etatPageRecapitulatif.Vues.FermerTout();
    };
    e.SurRedimensionner = [](F&, QWidget*) { DimensionnerRecapitulatifPunitionSanction(); };
    return e;
}();

} // namespace

// ---------------------------------------------------------------- the form

TFicheAffichageRecapitulatifPunitionSanction::TFicheAffichageRecapitulatifPunitionSanction(QWidget* owner) : TForm(owner) {
    // Builds the panel tree only: colours from the tab, texts and week events are set later by
    // FormCreate. Panels aligned alNone take no place from their parent's alignment; the outermost
    // one gets its bounds from DimensionnerRecapitulatifPunitionSanction.
    setObjectName("FicheAffichageRecapitulatifPunitionSanction");
    SetBorderStyle(TFormBorderStyle::bsNone);
    PanelAffichageRecapitulatifPunitionSanction = PanneauPageRecapitulatif(this, "PanelAffichageRecapitulatifPunitionSanction", TAlign::alNone);
    TVyxPanel* fond = PanelAffichageRecapitulatifPunitionSanction;
    PanelTitrePeriode = PanneauPageRecapitulatif(fond, "PanelTitrePeriode", TAlign::alTop);
    PanelTitrePeriode->SetHeight(22);
    PanelDates = PanneauPageRecapitulatif(PanelTitrePeriode, "PanelDates", TAlign::alRight);
    PanelDates->SetWidth(418);
    PanelDates->Font().SetColor(clWhite);
    PanelTitre = PanneauPageRecapitulatif(PanelTitrePeriode, "PanelTitre", TAlign::alClient);
    PanelTitre->SetAlignment(TAlignment::taLeftJustify);
    PanelTitre->Font().SetStyle(fsBold);
    PanelTitre->Font().SetColor(clWhite);
    PanelTitre->Font().SetHeight(-13);
    // The bar and its single button exist but the bar is hidden just below, so the view is opened
    // by the page's own display step rather than by a click.
    PanelBoutons = PanneauPageRecapitulatif(fond, "PanelBoutons", TAlign::alNone);
    BtnRecapListe = vcl::Child<TVyxSpeedButton>(PanelBoutons, "BtnRecapListe").Tag(kVueRecapitulatifListe);
    BtnRecapListe->GroupIndex = 1;
    BtnRecapListe->OnClick = [](TObject*) { AfficherVueRecapitulatif(kVueRecapitulatifListe, 0); };
    static_cast<QWidget*>(PanelBoutons)->hide();

    PanelAffStatGauche = PanneauPageRecapitulatif(fond, "PanelAffStatGauche", TAlign::alLeft);
    PanelAffStatGauche->SetWidth(262);
    PanelChoixRecapitulatif = PanneauPageRecapitulatif(PanelAffStatGauche, "PanelChoixRecapitulatif", TAlign::alTop);
    PanelChoixRecapitulatif->SetHeight(28);
    PanelCriteresOuListe = PanneauPageRecapitulatif(PanelAffStatGauche, "PanelCriteresOuListe", TAlign::alClient);
    PanelElevesRecapitulatif = PanneauPageRecapitulatif(PanelCriteresOuListe, "PanelElevesRecapitulatif", TAlign::alClient);
    // Marks this panel as the place for the pupil panel, which the page later refreshes and
    // resizes through the ...PanelElevesSelection calls.
    MarquerEmplacementPanelEleves(PanelElevesRecapitulatif);

    PanelAffStatDroit = PanneauPageRecapitulatif(fond, "PanelAffStatDroit", TAlign::alClient);
    PanelDomaineEtTitre = PanneauPageRecapitulatif(PanelAffStatDroit, "PanelDomaineEtTitre", TAlign::alTop);
    PanelDomaineEtTitre->SetHeight(64);
    PanelDomaine = PanneauPageRecapitulatif(PanelDomaineEtTitre, "PanelDomaine", TAlign::alTop);
    PanelDomaine->SetHeight(40);
    DomaineRecapitulatif = vcl::Child<TObjetDomaine>(PanelDomaine, "DomaineRecapitulatif");
    DomaineRecapitulatif->SetBounds(4, 2, 560, 36);
    PanelTitreEtChoixAffichageRecapitulatif = PanneauPageRecapitulatif(PanelDomaineEtTitre, "PanelTitreEtChoixAffichageRecapitulatif", TAlign::alClient);
    PanelBoutonLigneColonne = PanneauPageRecapitulatif(PanelTitreEtChoixAffichageRecapitulatif, "PanelBoutonLigneColonne", TAlign::alRight);
    PanelBoutonLigneColonne->SetWidth(30);
    PanelChoixTypesRecapitulatif = PanneauPageRecapitulatif(PanelTitreEtChoixAffichageRecapitulatif, "PanelChoixTypesRecapitulatif", TAlign::alRight);
    PanelChoixTypesRecapitulatif->SetWidth(340);
    PanelTitreRecapitulatif = PanneauPageRecapitulatif(PanelTitreEtChoixAffichageRecapitulatif, "PanelTitreRecapitulatif", TAlign::alClient);
    PanelTitreRecapitulatif->SetAlignment(TAlignment::taLeftJustify);
    PanelTitreRecapitulatif->Font().SetStyle(fsBold);
    PanelTitreRecapitulatif->SetCaption(" Titre ...");
    PanelAffichageRecapitulatif = PanneauPageRecapitulatif(PanelAffStatDroit, "PanelAffichageRecapitulatif", TAlign::alClient);
    // A change in this panel's size reruns the page's layout, which passes the new room on to the
    // current view.
    PanelAffichageRecapitulatif->OnPostResize = [](TObject*) { DimensionnerRecapitulatifPunitionSanction(); };
}

void TFicheAffichageRecapitulatifPunitionSanction::FormCreate() {
    // A colour of 0 means none was given, and the title bar then keeps the one it has. The two
    // inner panels copy the bar afterwards, so they match it in either case.
    if (const uint32_t couleur = CouleurOngletCourant()) PanelTitrePeriode->SetColor(TColor(couleur));
    for (TVyxPanel* p : {PanelTitre, PanelDates}) p->SetColor(PanelTitrePeriode->Color());
    const bool punitions = AdministrationEcrans.AutoriseAccesPunition(), sanctions = AdministrationEcrans.AutoriseAccesSanction();
    // The title names what the user may see: both kinds with both rights, punishments alone with
    // that right only, and sanctions in the remaining cases.
    const char* cle = punitions && sanctions ? "EcnAffRecapitulatifPunitionSanctionRecapDesPunitionsEtSanctions"
                      : punitions            ? "EcnAffRecapitulatifPunitionSanctionRecapDesPunitions"
                                             : "EcnAffRecapitulatifPunitionSanctionRecapDesSanctions";
    PanelTitre->SetCaption("  " + TraduireCle(cle));
    PreparerChoixSemainesAnnee(*DomaineRecapitulatif, meDomaineCommeListe, TypeDomaineHebdomadaire{});
    const std::string semaines = TraduireCle("EcnAffRecapitulatifPunitionSanctionSemaines");
    // One label is given; the week handlers below read and write domain number 1.
    DomaineRecapitulatif->SetLibelleDomaines({semaines});
    ElargirLibelleSemainesDiscipline(*DomaineRecapitulatif);
    // The two events work as a pair: the first stores a fallback week before the selection
    // changes, the second uses it if the change emptied the selection.
    DomaineRecapitulatif->SurPreModificationDomaine = [this](TObject*, int) { DomaineSurPreModificationDomaine(); };
    DomaineRecapitulatif->SurPostModificationDomaine = [this](TObject*, int) { DomaineSurPostModificationDomaine(); };
}

// Brings the week selector, the period chooser and the pupil panel into line with the criteria's
// period. Callers raise EnActualisation around it, because the chooser's answer would otherwise
// refresh the page.
void TFicheAffichageRecapitulatifPunitionSanction::InitialiserSemaines() {
    const CriteresPunition& c = CriteresPageRecapitulatif();
    if (TCustomDomaine* d = DomaineRecapitulatif->LireDomaine(1)) {
        const SemainesRecapitulatif s = SemainesDePeriodeRecapitulatif(c.DemandeDe, c.DemandeA);
        TypeDomaineHebdomadaire semaines{};
        // Both ends are included: a period falling in weeks 3 to 5 selects 3, 4 and 5.
        for (int32_t w = s.Premiere; w <= s.Derniere; ++w) semaines.Ajouter(w);
        d->DefinirDomaine(semaines);
        DomaineRecapitulatif->Invalidate();
    }
    DonnerPeriodePageRecapitulatif(c.DemandeDe, c.DemandeA);
    ActualiserPanelElevesSelection(true);
}

void TFicheAffichageRecapitulatifPunitionSanction::DomaineSurPreModificationDomaine() {
    const TCustomDomaine* d = DomaineRecapitulatif->LireDomaine(1);
    // Cleared first, so an empty selection does not leave the fallback of an earlier change. A
    // selection of weeks 3 to 6 stores week 6 alone.
    etatPageRecapitulatif.SemaineAvant = {};
    if (d && !d->Domaine.EstVide()) etatPageRecapitulatif.SemaineAvant.Ajouter(TMethodesDomaine::DerniereSemaine(d->Domaine));
}

// Turns the user's selection into one unbroken run of weeks, then into a period. The period is
// handed to the chooser rather than written to the criteria here; the chooser's answer does that
// and, outside a refresh, updates the page.
void TFicheAffichageRecapitulatifPunitionSanction::DomaineSurPostModificationDomaine() {
    TCustomDomaine* d = DomaineRecapitulatif->LireDomaine(1);
    if (!d) return;
    TypeDomaineHebdomadaire choisies = d->Domaine;
    // Deselecting everything brings back the stored week, since the page needs a period. If there
    // was none either, nothing is changed.
    if (choisies.EstVide()) choisies = etatPageRecapitulatif.SemaineAvant;
    if (choisies.EstVide()) return;
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(choisies), derniere = TMethodesDomaine::DerniereSemaine(choisies);
    TypeDomaineHebdomadaire continues{};
    // Gaps are filled because a period has just a start and an end: choosing weeks 4 and 7 selects
    // 4, 5, 6 and 7.
    for (int32_t w = premiere; w <= derniere; ++w) continues.Ajouter(w);
    d->DefinirDomaine(continues);
    DomaineRecapitulatif->Invalidate();
    double debut = 0, fin = 0;
    PeriodeDeSemainesRecapitulatif(premiere, derniere, debut, fin);
    DonnerPeriodePageRecapitulatif(debut, fin);
    ActualiserPanelElevesSelection(true);
}

// ---------------------------------------------------------------- weeks and period

SemainesRecapitulatif SemainesDePeriodeRecapitulatif(double debut, double fin) {
    // Finds the weeks holding the first and last day of a period, week 1 starting on the origin.
    // With origin 100, a period from 110 to 120 gives weeks 2 (107 to 113) and 3 (114 to 120).
    const double d = OriginePageRecapitulatif();
    const double start = std::trunc(debut), end = std::trunc(fin);
    int32_t k = 1;
    double t = d;
    // Advances to the first week start that is not before the period, with k the number of that
    // week. For start 110, t goes 100, 107, 114 and k ends at 3.
    while (t < start && k < kDerniereSemainePageRecapitulatif) {
        t = d + 7.0 * k;
        ++k;
    }
    // Stepping past the start means it lies inside the week before, so k goes back from 3 to 2. A
    // start of exactly 107 stops with k at 2 and needs no correction.
    if (t != start) --k;
    SemainesRecapitulatif s;
    s.Premiere = k;
    int32_t m = k;
    // From here t is the last day of week m, no longer its first. The search starts at the first
    // week found, so an end earlier than the start gives that same week.
    t = d + 7.0 * m - 1;
    while (t < end && m < kDerniereSemainePageRecapitulatif) {
        ++m;
        t = d + 7.0 * m - 1;
    }
    s.Derniere = m;
    return s;
}

void PeriodeDeSemainesRecapitulatif(int32_t premiere, int32_t derniere, double& debut, double& fin) {
    std::tie(debut, fin) = PeriodeDesSemainesDiscipline(premiere, derniere);
}

// ---------------------------------------------------------------- the page's routines

void InitialiserVuesRecapitulatif() { etatPageRecapitulatif.VueCourante = kVueRecapitulatifAucune; }

void AfficherRecapitulatifPunitionSanction(QWidget* hote) {
    // A second call while the page is docked does nothing; moving it to another host requires
    // taking it away first.
    if (etatPageRecapitulatif.Affiche) return;
    ecranPageRecapitulatif.Afficher(hote);
}

void RetirerRecapitulatifPunitionSanction() { ecranPageRecapitulatif.Retirer(); }

// Does nothing unless the form is displayed. The controls are set from the criteria first, then
// the current view is refreshed and resized, and the pupil panel follows.
void ActualiserRecapitulatifPunitionSanction(bool reconstruire) {
    TFicheAffichageRecapitulatifPunitionSanction* f = ecranPageRecapitulatif.FicheAffichee();
    if (!f) return;
    EtatPageRecapitulatif& etat = etatPageRecapitulatif;
    // The former value is restored rather than false, so a refresh called while the flag is
    // already up does not lower it for its caller.
    const bool avant = etat.EnActualisation;
    etat.EnActualisation = true;
    f->InitialiserSemaines();
    etat.Vues.Actualiser(etat.VueCourante, 0);
    etat.Vues.Redimensionner(etat.VueCourante);
    ActualiserPanelElevesSelection(reconstruire);
    etat.EnActualisation = avant;
}

void DimensionnerRecapitulatifPunitionSanction() {
    TFicheAffichageRecapitulatifPunitionSanction* f = ecranPageRecapitulatif.FicheAffichee();
    QWidget* hote = ecranPageRecapitulatif.Hote();
    if (!f || !hote) return;
    // Leaves 5 pixels on the left and 10 on the right: a host 800 wide gives a panel from 5 to
    // 790. A host narrower than 15 gives width 0 instead of a negative one.
    f->PanelAffichageRecapitulatifPunitionSanction->SetBounds(5, 0, std::max(0, hote->width() - 15), hote->height());
    // the nested panels follow at once, whether or not the host is shown yet
    for (TVyxPanel* p : {f->PanelAffichageRecapitulatifPunitionSanction, f->PanelTitrePeriode, f->PanelAffStatGauche, f->PanelCriteresOuListe,
                         f->PanelAffStatDroit, f->PanelDomaineEtTitre, f->PanelTitreEtChoixAffichageRecapitulatif, f->PanelChoixTypesRecapitulatif,
                         f->PanelAffichageRecapitulatif})
        p->Realign();
    // The view is sized after the realignment, when its host panel has its final bounds.
    etatPageRecapitulatif.Vues.Redimensionner(etatPageRecapitulatif.VueCourante);
    DimensionnerPanelElevesSelection();
}

void AfficherVueRecapitulatif(int vue, int32_t argument) {
    EtatPageRecapitulatif& etat = etatPageRecapitulatif;
    if (vue < 0 || vue >= kNombreVuesPageRecapitulatif) return;
    // A nonzero argument passes even for the current view, which is then activated again with it.
    if (vue == etat.VueCourante && argument == 0) return;
    // The other views are closed even when the page is not displayed; opening the requested one
    // needs the form's panel as host.
    etat.Vues.DesactiverSauf(vue);
    TFicheAffichageRecapitulatifPunitionSanction* f = ecranPageRecapitulatif.FicheAffichee();
    if (f) etat.Vues.Activer(vue, f->PanelAffichageRecapitulatif, argument);
    DimensionnerRecapitulatifPunitionSanction();
}

bool RecapitulatifAffiche() { return etatPageRecapitulatif.Affiche && etatPageRecapitulatif.Fiche; }

TFicheAffichageRecapitulatifPunitionSanction* FicheRecapitulatif() { return ecranPageRecapitulatif.FicheAffichee(); }

int VueRecapitulatifCourante() { return etatPageRecapitulatif.VueCourante; }

void DefinirVueRecapitulatifCourante(int vue) {
    // Entry 0, no view, is accepted; a number outside the table leaves the current view as it was.
    if (vue >= 0 && vue < kNombreVuesPageRecapitulatif) etatPageRecapitulatif.VueCourante = vue;
}

TVueCoquille RemplacerVueRecapitulatif(int vue, TVueCoquille routines) { return etatPageRecapitulatif.Vues.Echanger(vue, std::move(routines)); }

// Makes two registrations at different levels: the recap screen as a view inside this page, and
// the page itself in the discipline tab. The page's routines then relay refresh and resize to the
// view.
void InitialiserPageRecapitulatifSanctions() {
    EtatPageRecapitulatif& etat = etatPageRecapitulatif;
    TVueCoquille recap;
    recap.Activer = [](QWidget* hote, int32_t) { AfficherRecapPunitionSanction(hote); };
    recap.Desactiver = RetirerRecapPunitionSanction;
    recap.Actualiser = [](int32_t) { ActualiserRecapPunitionSanction(); };
    recap.Redimensionner = DimensionnerRecapPunitionSanction;
    etat.Vues.Inscrire(kVueRecapitulatifListe, std::move(recap));
    RegistreCoquille().AjouterInitialisationVues(InitialiserVuesRecapitulatif);
    // the page keeps its own period: the period chooser must know when it is docked
    InscrireEcranHorsAbsences(RecapitulatifAffiche);
    TVueCoquille page;
    page.Activer = [](QWidget* hote, int32_t) { AfficherRecapitulatifPunitionSanction(hote); };
    page.Desactiver = RetirerRecapitulatifPunitionSanction;
    page.Actualiser = [](int32_t) { ActualiserRecapitulatifPunitionSanction(false); };
    page.Redimensionner = DimensionnerRecapitulatifPunitionSanction;
    InscrirePageSanctions(kPageRecapitulatifSanctions, std::move(page));
}

void FinaliserPageRecapitulatifSanctions() {
    // The screen is ended before the table is emptied, so that the views' closing routines are
    // still there should SurRetirer run.
    ecranPageRecapitulatif.Finaliser();
    EtatPageRecapitulatif& etat = etatPageRecapitulatif;
    etat.Vues.Vider();
    etat.VueCourante = kVueRecapitulatifAucune;
    etat.EnActualisation = false;
    etat.SemaineAvant = {};
}

} // namespace tvl
