/*
 * Docks the pupil sheet with its tabs in a host widget and shows, in the panel of the current tab,
 * the screen registered for it. Screens live in a view table, ecransFicheEleve, where screen e is
 * view e + 1; a screen with no registration gets a plain captioned panel. EcranFichesEleve holds
 * the docking callbacks: placing the panel, choosing the first tab, refreshing, resizing and
 * withdrawing. A tab change withdraws the docked screens before it activates the new one. Rights
 * decide which tabs are visible, and the current selection further decides the brevet tab.
 * OngletFichesEleveCourant keeps the last page between two dockings.
 */
#include "people/pupils/EcnAffInfosEleve.h"

#include <QPointer>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "controls/EtatFenetre.h"
#include "controls/PanelElevesEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "controls/TableVues.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "people/pupils/EcnEleve.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {

// Written at each tab change and at each docking, and put back to 0 by FinaliserFichesEleve. It is
// a page index, so the school-life absence screen is also kept here as page 10, kFicheAbsences.
int OngletFichesEleveCourant = 0;

namespace {

// Names of a tab and of its panel, and the translation keys of its label.
// LibellerOngletsFichesEleve picks CleLongue when the sheet is wide and the key is not null,
// otherwise Cle.
struct DescriptionOnglet {
    const char* Onglet;
    const char* Panel;
    const char* Cle;
    const char* CleLongue; // nulle : la même
};
// Indexed directly by page number, so the rows must stay in the order of PageFicheEleve. A row out
// of place would give a tab the label and object names of another page.
constexpr DescriptionOnglet kOnglets[kNombrePagesFicheEleve] = {
    {"TabIdentite", "PanelIdentiteEleve", "EcnAffInfosEleveIdentiteEleve", nullptr},
    {"TabResponsables", "PanelResponsablesEleve", "EcnAffInfosEleveResponsables", "EcnAffInfosEleveResponsablesLong"},
    {"TabEntrep", "PanelEntrepriseEleve", "EcnAffInfosEleveEntreprise", nullptr},
    {"TabEmploiDuTemps", "PanelEmploiDuTemps", "EcnAffInfosEleveEmploiDuTemps", "EcnAffInfosEleveEmploiDuTempsLong"},
    {"TabReleveDeNotes", "PanelReleveNotes", "EcnAffInfosEleveReleve", nullptr},
    {"TabBulletin", "PanelBulletin", "EcnAffInfosEleveBulletin", nullptr},
    {"TabSuiviPluriannuel", "PanelSuiviPluriannuel", "EcnAffInfosEleveSuiviPluriannuel", nullptr},
    {"TabBrevet", "PanelBrevet", "EcnAffInfosEleveBrevet", nullptr},
    {"TabOrientation", "PanelOrientation", "EcnAffInfosEleveOrientation", nullptr},
    {"TabSuivis", "PanelDossier", "EcnAffInfosEleveSuivi", nullptr},
    {"TabAbsences", "PanelAbsencesEleve", "EcnAffInfosEleveAbsences", "EcnAffInfosEleveAbsencesLong"},
    {"TabSanctions", "PanelSanctions", "EcnAffInfosEleveSanctions", nullptr},
};

// L'écran e est la vue e + 1 de la table.
constexpr int VueFicheEleve(int ecran) { return ecran + 1; }

// Les ordres fixes du retrait, du rafraîchissement (l'emploi du temps, dernier, prend l'argument)
// et de la disposition des écrans.
constexpr int kOrdreRetrait[] = {VueFicheEleve(kFicheIdentite), VueFicheEleve(kFicheResponsables),
                                 VueFicheEleve(kEcranAbsencesVieScolaire), VueFicheEleve(kFicheAbsences),
                                 VueFicheEleve(kFicheSuivis), VueFicheEleve(kFicheEntreprise),
                                 VueFicheEleve(kFicheReleve), VueFicheEleve(kFicheBulletin),
                                 VueFicheEleve(kFicheSuiviPluriannuel), VueFicheEleve(kFicheBrevet),
                                 VueFicheEleve(kFicheOrientation), VueFicheEleve(kFicheSanctions),
                                 VueFicheEleve(kFicheEmploiDuTemps)};
// The timetable is left out on purpose of this list: SurActualiser refreshes the views listed here
// with 0, then the timetable alone with the argument it received.
constexpr int kOrdreRafraichissement[] = {VueFicheEleve(kFicheIdentite), VueFicheEleve(kFicheResponsables),
                                          VueFicheEleve(kFicheAbsences),
                                          VueFicheEleve(kEcranAbsencesVieScolaire),
                                          VueFicheEleve(kFicheSuivis), VueFicheEleve(kFicheEntreprise),
                                          VueFicheEleve(kFicheReleve), VueFicheEleve(kFicheBulletin),
                                          VueFicheEleve(kFicheBrevet), VueFicheEleve(kFicheOrientation),
                                          VueFicheEleve(kFicheSuiviPluriannuel),
                                          VueFicheEleve(kFicheSanctions)};
// D'abord les écrans qui se disposent eux-mêmes ; les autres suivent la taille de leur panneau
// (ceux qui ne sont pas ancrés ne font rien).
constexpr int kOrdreDisposition[] = {VueFicheEleve(kFicheReleve), VueFicheEleve(kFicheBrevet),
                                     VueFicheEleve(kFicheOrientation), VueFicheEleve(kFicheSanctions),
                                     VueFicheEleve(kFicheIdentite), VueFicheEleve(kFicheResponsables),
                                     VueFicheEleve(kFicheEntreprise), VueFicheEleve(kFicheEmploiDuTemps),
                                     VueFicheEleve(kFicheBulletin), VueFicheEleve(kFicheSuiviPluriannuel),
                                     VueFicheEleve(kFicheSuivis), VueFicheEleve(kFicheAbsences),
                                     VueFicheEleve(kEcranAbsencesVieScolaire)};

TVueCoquille EcranAttente(int ecran);
// Les écrans inscrits, et l'écran d'attente de ceux que personne n'a inscrits ; chaque retrait les
// retire tous.
TTableVues<kNombreEcransFicheEleve + 1> ecransFicheEleve = [] {
    // The table has one more slot than there are screens because views start at 1: screens 0 to 12
    // become views 1 to 13. The callback below receives a view number and takes 1 off to find the
    // screen again.
    TTableVues<kNombreEcransFicheEleve + 1> t(PorteeVues::Inscrites);
    t.DefinirAttente([](int vue) { return EcranAttente(vue - 1); });
    return t;
}();
// Les écrans d'attente des onglets que personne n'a inscrits, ancrés un à la fois.
std::array<QPointer<TVyxPanel>, kNombreEcransFicheEleve> attentes;

// Declared ahead because OngletPremierAutorise and the docking functions reach the sheet through
// this accessor before its definition, further down, can be given.
TEcranAncre<TFicheAffichageInfosEleve>& EcranFichesEleve();
void DisposerPagesFichesEleve(TFicheAffichageInfosEleve& f);

std::string TexteEcnAffInfosEleve(const char* cle) { return TraduireCle(cle); }
const AdministrationPourEcrans& Droits() { return AdministrationEcrans; }
const AdministrationPourEcrans& DroitsFiche() { return AdministrationEcrans; }

// The school-life absence screen has number 12 but no row in kOnglets, which stops at 11. It is
// brought back to page 10, the absence page; the other screens have the number of their page.
int PageDeLEcran(int ecran) { return ecran == kEcranAbsencesVieScolaire ? kFicheAbsences : ecran; }

// Builds the four routines of a waiting panel. They capture the screen number by value, since they
// run long after this function has returned, and they share the panel through attentes.
TVueCoquille EcranAttente(int ecran) {
    TVueCoquille e;
    e.Activer = [ecran](QWidget* hote, int32_t) {
        // A second activation while the panel exists does nothing, so a screen never has two
        // waiting panels. Without a host there is nothing to dock in.
        if (attentes[size_t(ecran)] || !hote) return;
        auto* p = new TVyxPanel(hote);
        p->setObjectName(QStringLiteral("PanelAttente%1").arg(ecran));
        p->SetCaption(TexteEcnAffInfosEleve(kOnglets[PageDeLEcran(ecran)].Cle));
        p->Font().SetStyle(vcl::fsBold);
        p->SetBounds(0, 0, hote->width(), hote->height());
        p->SetAlign(vcl::TAlign::alClient);
        p->show();
        // The host is the Qt parent and destroys the panel with itself. The QPointer then becomes
        // null, so the deactivation and resizing routines do not touch a dead widget.
        attentes[size_t(ecran)] = p;
    };
    e.Desactiver = [ecran] {
        // Deleting a null pointer does nothing, so this routine can run for a screen that was not
        // docked, as happens when the whole table is closed.
        delete attentes[size_t(ecran)].data();
        attentes[size_t(ecran)] = nullptr;
    };
    e.Actualiser = [](int32_t) {};
    e.Redimensionner = [ecran] {
        TVyxPanel* p = attentes[size_t(ecran)];
        if (p && p->parentWidget()) p->SetBounds(0, 0, p->parentWidget()->width(), p->parentWidget()->height());
    };
    return e;
}

void RetirerTousLesEcrans() { ecransFicheEleve.FermerTout(kOrdreRetrait); }

bool AutoriseReleve() { return Droits().AutoriseAccesReleve(); }
// La page du bulletin montre les moyennes : hors mode enseignant, elle suit aussi l'accès aux notes.
bool BulletinAvecNotes() { return DroitsFiche().AutoriseAccesBulletin() && DroitsFiche().AutoriseAccesNotesResultats(); }
// Teacher mode or a connected teacher is enough to show the report tab; otherwise both the report
// right and the marks right are needed. OngletPremierAutorise uses the stricter BulletinAvecNotes
// for its own rule, so a teacher may see this tab without that rule choosing it.
bool AutoriseBulletin() { return ModeEnseignant() || BulletinAvecNotes() || DroitsFiche().DrapeauProfesseurConnecte(); }
bool AutoriseSanctions() { return DroitsFiche().AutoriseAccesPunition() || DroitsFiche().AutoriseAccesSanction(); }

// Un des élèves est dans une classe du niveau « 3EME » sur l'année.
bool ElevesEnTroisieme(const std::vector<uint32_t>& eleves) {
    TTableStockage* te = UniteEleves().Table();
    if (!te) return false;
    // The loop moves the current record of the pupil table, since EleveCourantEstEnTroisieme looks
    // at the current pupil. The position is therefore saved before the first move. A pupil that
    // cannot be reached is skipped, and an empty list gives false.
    TPositionSauvee garde(te);
    for (uint32_t e : eleves)
        if (StockageAllerAuRecord(te, e) && EleveCourantEstEnTroisieme()) return true;
    return false;
}

bool ClassesSelectionneesEnTroisieme(const std::vector<uint32_t>& classes) {
    return std::any_of(classes.begin(), classes.end(), [](uint32_t c) { return ClasseEstDeNiveauBrevet(c); });
}

} // namespace

bool InscrireEcranFicheEleve(int ecran, TVueCoquille routines) {
    // Activer is tested first: routines without a docking function are refused before the table is
    // touched, and nothing has been moved out of them yet.
    return routines.Activer && ecransFicheEleve.Inscrire(VueFicheEleve(ecran), std::move(routines));
}

bool EcranFicheEleveInscrit(int ecran) { return ecransFicheEleve.Inscrite(VueFicheEleve(ecran)); }

void DesinscrireEcransFicheEleve() { ecransFicheEleve.Vider(); }

// ---------------------------------------------------------------- la fiche

TFicheAffichageInfosEleve::TFicheAffichageInfosEleve(QWidget* owner) : vcl::TForm(owner) {
    // Builds the sheet in the order its parts depend on: panel, tab widget, one page per entry of
    // kOnglets, then the signals, and FormCreate last because it needs the pages to exist.
    setObjectName("FicheAffichageInfosEleve");
    PanelInfosEleve = vcl::Child<TVyxPanel>(this, "PanelInfosEleve");
    PanelInfosEleve->SetBevelOuter(TBevelCut::bvNone);
    OngletInfosEleve = vcl::Child<TOngletsVeto>(PanelInfosEleve, "OngletInfosEleve");
    QFont police("Arial");
    police.setPixelSize(11);
    OngletInfosEleve->setFont(police);
    QFont policePanel("Arial");
    policePanel.setPixelSize(12);
    policePanel.setBold(true);
    // Pages are added in index order, so a tab's position in the widget equals its page number.
    // OngletVisible, setTabVisible and currentIndex all rely on that equality.
    for (int i = 0; i < kNombrePagesFicheEleve; ++i) {
        auto* tab = new QWidget;
        tab->setObjectName(kOnglets[i].Onglet);
        auto* l = new QVBoxLayout(tab);
        l->setContentsMargins(0, 0, 0, 0);
        Panels[size_t(i)] = new TVyxPanel(tab);
        Panels[size_t(i)]->setObjectName(kOnglets[i].Panel);
        Panels[size_t(i)]->SetBevelOuter(TBevelCut::bvNone);
        Panels[size_t(i)]->setFont(policePanel);
        // The layout has no margins, so the panel fills its page and follows its size. Screens
        // docked later take their own size from this panel.
        l->addWidget(Panels[size_t(i)]);
        Onglets[size_t(i)] = tab;
        OngletInfosEleve->addTab(tab, win::ToQString(TexteEcnAffInfosEleve(kOnglets[i].Cle)));
    }
    // The tab widget is not in a layout; its geometry is copied from the panel at each resize.
    // Without this it would keep the size set by FormCreate.
    PanelInfosEleve->OnResize = [this](vcl::TObject*) { OngletInfosEleve->setGeometry(PanelInfosEleve->rect()); };
    OngletInfosEleve->Barre()->SurChangement = [this](int) { return OngletInfosEleveChanging(); };
    // Connected after the pages are added: QTabWidget emits currentChanged when its first tab
    // arrives, which would otherwise activate a screen in a half-built sheet.
    QObject::connect(OngletInfosEleve, &QTabWidget::currentChanged, this, [this](int) { OngletInfosEleveChange(); });
    FormCreate();
}

TFicheAffichageInfosEleve::~TFicheAffichageInfosEleve() = default;

bool TFicheAffichageInfosEleve::OngletVisible(int page) const {
    // The range is checked before Qt is asked, so callers may pass a remembered page or -1 and
    // simply get false.
    return page >= 0 && page < kNombrePagesFicheEleve && OngletInfosEleve->isTabVisible(page);
}

void TFicheAffichageInfosEleve::FormCreate() {
    // The panel stays hidden until it is docked, and SurRetirer hides it again. The tabs receive
    // their rights now, before a first page is chosen.
    PanelInfosEleve->Hide();
    AfficherOngletsAutorises(this);
    OngletInfosEleve->setGeometry(PanelInfosEleve->rect());
}

// The answer is inverted: when the click has just ended an entry in place, the change is refused
// and the user stays on the same tab. A second click then changes it.
bool TFicheAffichageInfosEleve::OngletInfosEleveChanging() { return !TerminerSaisieEnCoursPourClic(); }

void TFicheAffichageInfosEleve::OngletInfosEleveChange() {
    // The old screens leave before the new one is docked, so two pages do not hold docked screens
    // together. This comes before the index test, so a tab widget with no current page ends up
    // with nothing docked.
    RetirerTousLesEcrans();
    const int page = OngletInfosEleve->currentIndex();
    if (page < 0 || page >= kNombrePagesFicheEleve) return;
    OngletFichesEleveCourant = page;
    EcransAncres.PageFicheEleve = page;
    int ecran = page;
    // The absence page has two possible screens. With school-life management the view becomes 13
    // instead of 11, but it is still docked in the panel of page 10.
    if (page == kFicheAbsences && CoquilleEcrans.GestionVieScolaire()) ecran = kEcranAbsencesVieScolaire;
    ecransFicheEleve.Activer(VueFicheEleve(ecran), Panels[size_t(page)], 0);
    // This hook is optional and is tested before the call, like the other dialog hooks used while
    // docking.
    if (DialoguesEcrans.ConfigurerOptionsPanelEleves) DialoguesEcrans.ConfigurerOptionsPanelEleves(false);
    AdapterTailleEcran(true);
}

// ---------------------------------------------------------------- les droits

bool AccesFichesElevesPossible() {
    const AdministrationPourEcrans& d = Droits();
    const AdministrationPourEcrans& f = DroitsFiche();
    if (ModeEnseignant() && d.AutorisationProfConsulterFichesEleves()) return true;
    // One right is enough, whichever it is. ModeEnseignant is itself one of the terms, so a
    // teacher always gets true.
    return d.AutoriseAccesFicheEleve() || f.AutoriseAccesEmploiDuTempsEleve() || f.AutoriseAccesSuiviAdministratif() ||
           f.AutoriseAccesAbsencesEleve() || d.AutoriseAccesReleve() || f.AutoriseAccesSuiviPluriannuel() ||
           f.AutoriseAccesFicheBrevet() || f.AutoriseAccesBulletin() || f.DrapeauProfesseurConnecte() || ModeEnseignant() ||
           f.AutoriseAccesOrientation() || AutoriseSanctions();
}

void AfficherOngletsAutorises(TFicheAffichageInfosEleve* fiche) {
    if (!fiche) return;
    const AdministrationPourEcrans& d = Droits();
    const AdministrationPourEcrans& f = DroitsFiche();
    // One answer per page, in the order of PageFicheEleve, because the loop below uses the index
    // as the page number. The company page needs both the pupil sheet right and the company
    // activity of the base.
    const bool visibles[kNombrePagesFicheEleve] = {
        d.AutoriseAccesFicheEleve(),
        d.AutoriseAccesFicheEleve(),
        d.AutoriseAccesFicheEleve() && d.ActiviteEntreprises(),
        f.AutoriseAccesEmploiDuTempsEleve(),
        AutoriseReleve(),
        AutoriseBulletin(),
        f.AutoriseAccesSuiviPluriannuel(),
        f.AutoriseAccesFicheBrevet(),
        f.AutoriseAccesOrientation(),
        f.AutoriseAccesSuiviAdministratif(),
        f.AutoriseAccesAbsencesEleve(),
        AutoriseSanctions(),
    };
    {
        // Hiding the current tab makes Qt move to another one and emit currentChanged. The signals
        // are blocked so that this setup does not dock a screen for each intermediate page.
        const QSignalBlocker b(fiche->OngletInfosEleve);
        for (int i = 0; i < kNombrePagesFicheEleve; ++i) fiche->OngletInfosEleve->setTabVisible(i, visibles[i]);
    }
    // The loop set the brevet tab from the right alone; this call then narrows it according to the
    // selection.
    AfficherOngletBrevet(fiche);
}

bool OngletBrevetPourSelection() {
    // Decides from the most precise selection to the least: chosen pupils first, then classes or
    // groups according to the current view. For example, in the class view with two pupils chosen,
    // the classes of those two pupils decide and the selected classes are not consulted.
    if (!ClassesExistentEnTroisieme()) return false;
    // les élèves choisis (liste des élèves ou panneau de sélection) : leurs propres classes
    const std::vector<uint32_t>& eleves = SelectionRessources[kVueRessourceEleves].OrdreSelection();
    const int vue = GenreSelectionCourante();
    if ((vue == kVueRessourceEleves || vue == kVueRessourceClasses || vue == kVueRessourceGroupes) && !eleves.empty())
        return ElevesEnTroisieme(eleves);
    if (vue == kVueRessourceClasses) {
        const std::vector<uint32_t>& classes = SelectionRessources[kVueRessourceClasses].OrdreSelection();
        if (!classes.empty()) return ClassesSelectionneesEnTroisieme(classes);
    }
    if (vue == kVueRessourceGroupes) {
        const std::vector<uint32_t>& groupes = SelectionRessources[kVueRessourceGroupes].OrdreSelection();
        if (!groupes.empty()) {
            const SelectionPeriode& s = AffichagePeriodes.Selection;
            double debut = s.DateDebut, fin = s.DateFin;
            // An end date of zero or less means that no period is set, so the dates of the school
            // year are used to look up the groups.
            if (fin <= 0) AnneeScolaire(debut, fin);
            return GroupesSelectionnesEnTroisieme(groupes, debut, fin);
        }
    }
    // With nothing selected, or in another kind of view, the tab stays available as long as a
    // class of that level exists.
    return true;
}

void AfficherOngletBrevet(TFicheAffichageInfosEleve* fiche) {
    // Without the right, nothing is done: AfficherOngletsAutorises has already hidden the tab, and
    // the selection must not bring it back.
    if (!fiche || !DroitsFiche().AutoriseAccesFicheBrevet()) return;
    const bool visible = OngletBrevetPourSelection();
    TOngletsVeto* o = fiche->OngletInfosEleve;
    if (o->isTabVisible(kFicheBrevet) == visible) return;
    bool repli = false;
    {
        // The page is moved before the tab is hidden, otherwise Qt would choose the replacement
        // itself. The blocked signals leave the docking of the new screen to the explicit call at
        // the end.
        const QSignalBlocker b(o);
        if (!visible && o->currentIndex() == kFicheBrevet) {
            // la fiche brevet disparaît sous l'utilisateur : l'identité, sinon le relevé
            o->setCurrentIndex(fiche->OngletVisible(kFicheIdentite) ? kFicheIdentite : kFicheReleve);
            repli = true;
        }
        o->setTabVisible(kFicheBrevet, visible);
    }
    // The new page is activated by hand only if this sheet is the docked one. During construction,
    // or when the sheet is not shown, there is no screen to replace.
    if (repli && fiche && FicheAffichageInfosEleve() == fiche) fiche->OngletInfosEleveChange();
}

// Looks for the page to open: the last one shown if it is still visible, then the rules below,
// then the first visible tab, and finally page 0. Without a docked or built sheet, the rights
// alone decide and the brevet rule cannot match.
int OngletPremierAutorise() {
    TFicheAffichageInfosEleve* f = EcranFichesEleve().FicheCourante();
    auto visible = [f](int page) { return f && f->OngletVisible(page); };
    if (visible(OngletFichesEleveCourant)) return OngletFichesEleveCourant;
    const AdministrationPourEcrans& d = Droits();
    const AdministrationPourEcrans& a = DroitsFiche();
    // The order of this list is the priority, not the order of the tabs: the brevet comes last
    // although it is page 7.
    const std::pair<bool, int> regles[] = {
        {ModeEnseignant() || d.AutoriseAccesFicheEleve(), kFicheIdentite},
        {a.AutoriseAccesEmploiDuTempsEleve(), kFicheEmploiDuTemps},
        {AutoriseReleve(), kFicheReleve},
        {BulletinAvecNotes(), kFicheBulletin},
        {a.AutoriseAccesSuiviPluriannuel(), kFicheSuiviPluriannuel},
        {a.AutoriseAccesOrientation(), kFicheOrientation},
        {a.AutoriseAccesSuiviAdministratif(), kFicheSuivis},
        {a.AutoriseAccesAbsencesEleve(), kFicheAbsences},
        {AutoriseSanctions(), kFicheSanctions},
        {a.AutoriseAccesFicheBrevet() && visible(kFicheBrevet), kFicheBrevet},
    };
    for (const auto& [permis, page] : regles)
        // une règle qui désigne un onglet caché (le professeur sans le droit de la fiche) passe à la suivante
        if (permis && (!f || visible(page))) return page;
    // sinon le premier onglet montré, à défaut la page 0
    for (int page = 0; f && page < kNombrePagesFicheEleve; ++page)
        if (visible(page)) return page;
    return kFicheIdentite;
}

void LibellerOngletsFichesEleve(TFicheAffichageInfosEleve* fiche, int classe) {
    if (!fiche) return;
    for (int i = 0; i < kNombrePagesFicheEleve; ++i) {
        // Class 5 and above take the long label where there is one; class 4 still takes the short
        // one. Pages without a long key keep the same text at every width.
        const char* cle = classe > 4 && kOnglets[i].CleLongue ? kOnglets[i].CleLongue : kOnglets[i].Cle;
        fiche->OngletInfosEleve->setTabText(i, win::ToQString(TexteEcnAffInfosEleve(cle)));
    }
}

int LargeurFichesEleve(int classe) {
    static constexpr int kLargeurs[] = {400, 500, 600, 700, 800, 900, 1000, 1100, 1100, 1100};
    // The class is brought back to 1 to 10 before it is used as an index: class 3 gives 600, class
    // 0 gives 400 and class 12 gives 1100. Classes 8 to 10 share the same width.
    return kLargeurs[std::clamp(classe, 1, 10) - 1];
}

// ---------------------------------------------------------------- l'ancrage

bool FichesEleveAncrees() { return EcranFichesEleve().Affichee(); }
TFicheAffichageInfosEleve* FicheAffichageInfosEleve() { return EcranFichesEleve().FicheAffichee(); }

namespace {

// L'emplacement du choix des élèves que l'ancrage en cours a reçu (nul : le parent de l'hôte).
QWidget* emplacementChoixFichesEleve = nullptr;

TEcranAncre<TFicheAffichageInfosEleve>& EcranFichesEleve() {
    using F = TFicheAffichageInfosEleve;
    // The screen description is built once, at the first call, and kept until the program ends.
    // Every docking function of the sheet goes through this single object.
    static TEcranAncre<F> e = [] {
        TEcranAncre<F> d;
        d.Panneaux = {&F::PanelInfosEleve};
        d.ParentQt = d.Masquer = d.MontrerAuRetour = true;
        d.SurPoser = [](F& f, QWidget* hote, int32_t) {
            TVyxPanel* p = f.PanelInfosEleve;
            p->SetBounds(0, 0, hote->width(), hote->height());
            p->SetAlign(vcl::TAlign::alClient);
            // The choice panel is placed here only when the pupil view is not the current one. It
            // goes in the slot given to DisposerFichesEleve, or else in the host's parent; with
            // neither, it is not placed.
            if (QWidget* choix = emplacementChoixFichesEleve ? emplacementChoixFichesEleve : hote->parentWidget();
                VueRessourceCourante != kVueRessourceEleves && DialoguesEcrans.AfficherPanelEleves && choix)
                DialoguesEcrans.AfficherPanelEleves(choix);
            if (DialoguesEcrans.ActualiserPanelEleves) DialoguesEcrans.ActualiserPanelEleves(true);
            AutoriserSuppressionListeEleves(false);
            EcransAncres.FicheEleve = true;
        };
        d.SurAfficher = [](F& f, QWidget*, int32_t) {
            OngletFichesEleveCourant = OngletPremierAutorise();
            {
                // The index is set silently and the change handler is then called once. If the
                // page was already the current one, Qt would emit nothing and no screen would be
                // docked; without the blocking, a different page would be activated twice.
                const QSignalBlocker b(f.OngletInfosEleve);
                f.OngletInfosEleve->setCurrentIndex(OngletFichesEleveCourant);
            }
            f.OngletInfosEleveChange();
        };
        d.SurRetirer = [](F& f) {
            f.PanelInfosEleve->Hide();
            AutoriserSuppressionListeEleves(true);
            if (DialoguesEcrans.RetirerPanelEleves) DialoguesEcrans.RetirerPanelEleves();
            RetirerTousLesEcrans();
            EcransAncres.FicheEleve = false;
        };
        d.SurActualiser = [](F& f, int32_t argument) {
            // The brevet tab is settled first, because it can disappear and change the current
            // page. The refresh that follows then reaches the screens of the page that remains.
            AfficherOngletBrevet(&f);
            ecransFicheEleve.ActualiserToutes(0, kOrdreRafraichissement);
            ecransFicheEleve.Actualiser(VueFicheEleve(kFicheEmploiDuTemps), argument);
        };
        d.SurRedimensionner = [](F& f, QWidget*) { DisposerPagesFichesEleve(f); };
        return d;
    }();
    return e;
}

} // namespace

void DisposerFichesEleve(QWidget* hote, QWidget* emplacementChoix) {
    // The docking callback has no parameter for this slot, so it travels through a variable set
    // just for the duration of the call. It is cleared afterwards so that a later docking does not
    // reuse an old widget.
    emplacementChoixFichesEleve = emplacementChoix;
    EcranFichesEleve().Afficher(hote);
    emplacementChoixFichesEleve = nullptr;
}

void RetirerFichesEleve() { EcranFichesEleve().Retirer(); }

void RafraichirFichesEleve(int32_t argument) { EcranFichesEleve().Actualiser(argument); }

void RedimensionnerFichesEleve() { EcranFichesEleve().Redimensionner(); }

namespace {

void DisposerPagesFichesEleve(TFicheAffichageInfosEleve& f) {
    TDispositionFenetrePrincipale* d = DispositionFenetrePrincipale;
    // Without a main window layout, class 1 applies: a width of 400 and short labels, and no zone
    // is written.
    const int classe = d ? d->ClasseLargeur : 1;
    QWidget* hote = f.PanelInfosEleve->parentWidget();
    // la zone de la liste se mesure dans l'hôte de l'écran des données qui porte la fiche
    QWidget* zone = hote && hote->parentWidget() ? hote->parentWidget() : hote;
    const int W = zone ? zone->width() : 0, H = zone ? zone->height() : 0;
    const int w = LargeurFichesEleve(classe);
    if (d) {
        d->ZoneFicheEleve = {w, H - 20};
        const int ascenseur = d->LargeurAscenseur;
        // The list gets what the sheet leaves. With W = 1000, class 3 and a scroll bar of 17, 1000
        // - 600 = 400 exceeds 27, so the zone is 390 wide and the list at most 373. With W = 620,
        // the remaining 20 is too narrow: the maximum list width is 0 and the zone keeps 20.
        int largeurListe = W - w;
        if (largeurListe > ascenseur + 10) {
            largeurListe -= 10;
            d->TailleMaxListe = {largeurListe - ascenseur, H - ascenseur};
        } else {
            d->TailleMaxListe = {0, H - ascenseur};
        }
        d->ZoneListe = {largeurListe, H};
    }
    LibellerOngletsFichesEleve(&f, classe);
    if (hote) f.PanelInfosEleve->SetBounds(0, 0, hote->width(), hote->height());
    DimensionnerListeEleves();
    // Comes after the panel has its new bounds, since a docked screen such as the waiting panel
    // measures its parent to resize itself.
    ecransFicheEleve.RedimensionnerToutes(kOrdreDisposition);
}

} // namespace

// ---------------------------------------------------------------- module

void InscrireFichesEleve() {
    InscrireEcranFicheEleve(kFicheIdentite, VueEcran(DisposerInfosEleveIdent, RetirerInfosEleveIdent,
                                                     [](int32_t) { RafraichirInfosEleveIdent(); }, [] {
                                                         // The resizing can be asked while the identity
                                                         // screen is not docked; the accessor is then null
                                                         // and nothing is done.
                                                         if (TFicheAffichageInfosEleveIdent* f = FicheAffichageInfosEleveIdent()) f->Disposer();
                                                     }));
}

void FinaliserFichesEleve() {
    // The sheet is finalised while the registered routines are still in the table. The remaining
    // waiting panels are deleted next, and the registrations are emptied last.
    EcranFichesEleve().Finaliser();
    for (auto& a : attentes) {
        delete a.data();
        a = nullptr;
    }
    OngletFichesEleveCourant = 0;
    DesinscrireEcransFicheEleve();
}

} // namespace tvl
