/*
 * Builds and drives two tabbed binders, one for notes and one for orientation, whose pages host
 * screens registered from elsewhere. Opening a binder goes through its TEcranAncre, which creates
 * the sheet and calls PoserClasseur; that selects the page and then runs the page-change routine.
 * The same routine answers a user's click on a tab: it closes the open screens, drops the resource
 * view and opens what the new page needs. The current page is held in the Classeur and mirrored in
 * global variables. At shutdown the binders must close before their screen tables are emptied.
 */
#include "people/OngletsNotesOrientation.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/TableVues.h"
#include "people/ListeMetaMatiere.h"
#include "people/TextesEcrans.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

// Counted from 1, with 0 meaning that the binder is closed; Classeur::Page and PagesOnglets count
// from 0 instead.
int PageNotesCourante = 0;
int PageOrientationCourante = 0;
// Set when the notes binder is built, true if ProfesseurConnecte is 1, and cleared by the
// finaliser.
bool ClassesAvecGroupes = false;

namespace {

// Les écrans des classeurs, l'écran n étant la vue n + 1 : chaque changement de page les ferme
// tous, qui qu'il les ait ouverts, et le classeur les rafraîchit et les dispose tous.
TTableVues<4> ecransNotes(PorteeVues::Inscrites);
TTableVues<3> ecransOrientation(PorteeVues::Inscrites);

// Un classeur : ses pages, chacune avec un panneau (liste à gauche, écran à droite). Les premières
// pages des notes posent leur liste dans l'écran même, au-dessus du choix des services : l'écran la
// place et garde sa largeur à la grille.
struct Classeur {
    // Null until Construire has run. The widgets in the two vectors belong to their Qt parents,
    // and both vectors are indexed by page.
    QTabWidget* Onglets = nullptr;
    std::vector<QWidget*> Listes, Ecrans;
    // −1 means that no page has been applied yet, so the first real index counts as a change.
    int Page = -1;
    // Not assigned directly here: its address is given to the TEcranAncre of the binder.
    bool Ouvert = false;
};
Classeur notes, orientation;

// Creates the sheet without a parent and fills c as it goes. The first listesDansEcran pages nest
// their list panel inside the screen panel; the others set the two side by side in a 2 to 3 ratio.
QWidget* Construire(Classeur& c, const char* nomFiche, const char* nomOnglets, const std::vector<std::pair<const char*, const char*>>& pages,
                    size_t listesDansEcran = 0) {
    auto* f = new QWidget;
    f->setObjectName(nomFiche);
    auto* l = new QVBoxLayout(f);
    l->setContentsMargins(0, 0, 0, 0);
    c.Onglets = new QTabWidget(f);
    c.Onglets->setObjectName(nomOnglets);
    c.Onglets->hide();
    l->addWidget(c.Onglets);
    c.Listes.clear();
    c.Ecrans.clear();
    for (const auto& [tab, panel] : pages) {
        auto* t = new QWidget;
        t->setObjectName(tab);
        auto* lt = new QHBoxLayout(t);
        lt->setContentsMargins(0, 0, 0, 0);
        auto* gauche = new QWidget(t);
        auto* droite = new QWidget(t);
        gauche->setObjectName(QString(panel) + "Liste");
        droite->setObjectName(panel);
        for (QWidget* w : {gauche, droite}) {
            auto* lw = new QVBoxLayout(w);
            lw->setContentsMargins(0, 0, 0, 0);
        }
        // The list is pushed at the end of each turn, so its size is the index of the page being
        // built. With listesDansEcran = 4, pages 0 to 3 take this branch and pages 4 and 5 the
        // other.
        if (c.Listes.size() < listesDansEcran) {
            gauche->setParent(droite);
            // Without a layout slot the list keeps an empty rectangle until the screen gives it a
            // place.
            gauche->setGeometry(0, 0, 0, 0);
            lt->addWidget(droite, 1);
        } else {
            lt->addWidget(gauche, 2);
            lt->addWidget(droite, 3);
        }
        c.Listes.push_back(gauche);
        c.Ecrans.push_back(droite);
        c.Onglets->addTab(t, QString());
    }
    return f;
}

template <int N>
void OuvrirOngletsNotesOrientation(TTableVues<N>& ecrans, int ecran, QWidget* hote) {
    // Hands the view back the argument its table already holds, so changing page does not alter
    // it.
    ecrans.Activer(ecran + 1, hote, ecrans.Page(ecran + 1).Argument);
}
void FermerEcransNotes() { ecransNotes.FermerTout(); }
void FermerEcransOrientation() { ecransOrientation.FermerTout(); }

// ---- notes

void ChangerPageNotes() {
    // Screens close and the resource view is released before anything new opens, because pages 0
    // to 3 share one screen that moves from panel to panel.
    FermerEcransNotes();
    DeselectionnerVueRessource();
    const int page = notes.Onglets->currentIndex();
    notes.Page = page;
    // The third tab gives page = 2 and PageNotesCourante = 3.
    PageNotesCourante = page + 1;
    if (page >= 0 && page <= 3) {
        static const int vues[4] = {kVueRessourceMatieres, kVueRessourceProfesseurs, kVueRessourceClasses, kVueRessourceGroupes};
        int vue = vues[page];
        // When ProfesseurConnecte is 1 the class page opens with no resource list.
        if (page == 2 && ProfesseurConnecte == 1) vue = kVueRessourceAucune;
        // The list is put in its panel before the screen opens.
        SelectionnerVueRessource(vue, notes.Listes[size_t(page)], page == 0 ? 1 : 0);
        OuvrirOngletsNotesOrientation(ecransNotes, 0, notes.Ecrans[size_t(page)]);
    } else if (page == 4) {
        OuvrirOngletsNotesOrientation(ecransNotes, 1, notes.Ecrans[4]);
    } else if (page == 5) {
        OuvrirOngletsNotesOrientation(ecransNotes, 2, notes.Ecrans[5]);
    }
    PagesOnglets[kOngletNotes] = page;
    AdapterTailleEcran(true);
}

QWidget* ConstruireNotes() {
    QWidget* f = Construire(notes, "FicheNotes", "OngletNotes",
               {{"TabMatieres", "PanelMatieres"}, {"TabProfesseurs", "PanelProfesseurs"}, {"TabClasses", "PanelClasses"},
                {"TabGroupes", "PanelGroupes"}, {"TabReleve", "PanelReleve"}, {"TabListeDevoir", "PanelAffichageDevoir"}},
               4);
    QTabWidget* o = notes.Onglets;
    const bool generique = ProfesseurConnecte == 1;
    // Titles and visibility are worked out once, while building; a later change of rights shows
    // only when this function runs again.
    ClassesAvecGroupes = generique;
    const bool consultation = AdministrationEcrans.AccesConsultation();
    o->setTabText(2, Texte(consultation ? "EcnNoteVisuParClasse" : generique ? "EcnNoteSaisieParClasseGroupe" : "EcnNoteSaisieParClasse"));
    o->setTabText(1, Texte(consultation ? "EcnNoteVisuParProfesseur" : "EcnNoteSaisieParProfesseur"));
    o->setTabText(0, " " + Texte(consultation ? "EcnNoteVisuParMatiere" : "EcnNoteSaisieParMatiere"));
    o->setTabText(3, Texte(consultation ? "EcnNoteVisuParGroupe" : "EcnNoteSaisieParGroupe"));
    o->setTabText(4, Texte("EcnNoteReleveDeNotes"));
    o->setTabText(5, Texte("EcnNoteListeDesDevoirs"));
    const bool sansProf = ProfesseurConnecte == 0;
    // With ProfesseurConnecte = 0, pages 0 to 3 are all visible. With 1, pages 0, 1 and 3 are
    // hidden; with 2, only 0 and 1 are. The list of assignments stays visible throughout, and the
    // report page depends on the access rights.
    o->setTabVisible(0, sansProf);
    o->setTabVisible(1, sansProf);
    o->setTabVisible(2, true);
    o->setTabVisible(3, !generique);
    o->setTabVisible(4, AdministrationEcrans.AutoriseAccesReleve() || (ModeEnseignant() && AdministrationEcrans.AutorisationProfReleve()));
    o->setTabVisible(5, true);
    // Les pages du relevé et de la liste des devoirs ne prennent pas de vue de ressources : leur panneau
    // de liste vide laisserait deux cinquièmes de la page en blanc.
    notes.Listes[4]->hide();
    notes.Listes[5]->hide();
    // Connected last, because adding or hiding tabs can move the current index and would otherwise
    // open screens on a half-built binder.
    QObject::connect(o, &QTabWidget::currentChanged, o, [](int index) {
        if (index == notes.Page) return;
        // A true result refuses the change: the tab goes back to the page still in force, with
        // signals blocked so that this handler is not entered again.
        if (TerminerSaisieEnCoursPourClic()) {
            const QSignalBlocker b(notes.Onglets);
            notes.Onglets->setCurrentIndex(notes.Page);
            return;
        }
        ChangerPageNotes();
    });
    return f;
}

// ---- orientation

void ChangerPageOrientation() {
    // Same order as for the notes, but no resource view is selected afterwards. An index of −1
    // opens no screen.
    FermerEcransOrientation();
    DeselectionnerVueRessource();
    const int page = orientation.Onglets->currentIndex();
    orientation.Page = page;
    PagesOnglets[kOngletOrientation] = page;
    PageOrientationCourante = page + 1;
    if (page == 0) OuvrirOngletsNotesOrientation(ecransOrientation, 0, orientation.Ecrans[0]);
    else if (page == 1) OuvrirOngletsNotesOrientation(ecransOrientation, 1, orientation.Ecrans[1]);
    AdapterTailleEcran(true);
}

QWidget* ConstruireOrientation() {
    QWidget* f = Construire(orientation, "FicheOrientation", "OngletOrientation",
               {{"TabOrientation1", "PanelOrientation1"}, {"TabOrientation2", "PanelOrientation3"}});
    // Les vues de la page des statistiques posent leur liste de ressources dans leur propre panneau
    // de gauche : la page leur laisse toute sa largeur.
    orientation.Listes[1]->hide();
    QTabWidget* o = orientation.Onglets;
    o->setTabText(0, Texte(AdministrationEcrans.AutoriseSaisieOrientation() ? "EcnMenusAfficherSaisieOrientation"
                                                                              : "EcnMenusAfficherOrientations"));
    o->setTabText(1, Texte("EcnMenusAfficherStatOrientation"));
    o->setTabVisible(1, AdministrationEcrans.AutoriseStatOrientation());
    QObject::connect(o, &QTabWidget::currentChanged, o, [](int index) {
        if (index == orientation.Page) return;
        if (TerminerSaisieEnCoursPourClic()) {
            const QSignalBlocker b(orientation.Onglets);
            orientation.Onglets->setCurrentIndex(orientation.Page);
            return;
        }
        ChangerPageOrientation();
    });
    return f;
}

// Le classeur se pose dans l'hôte sur la page demandée (la suivante visible quand il est cyclique).
void PoserClasseur(Classeur& c, QWidget& f, QWidget* hote, int32_t page, bool cyclique, void (*changer)()) {
    PoserDansHote(&f, hote);
    const int n = c.Onglets->count();
    // A page outside the range falls back to the first.
    int p = page >= 0 && page < n ? page : 0;
    // With two pages and the second hidden, a request for 1 moves to (1 + 1) % 2 = 0. The count of
    // n turns ends the search even if no page is visible.
    if (cyclique)
        for (int k = 0; k < n && !c.Onglets->isTabVisible(p); ++k) p = (p + 1) % n;
    {
        // Blocking the signal keeps the page from being applied twice. The explicit call below is
        // needed anyway, since Qt emits nothing when the index does not change.
        const QSignalBlocker b(c.Onglets);
        c.Onglets->setCurrentIndex(p);
    }
    changer();
    c.Onglets->show();
    f.show();
}

// La fiche entière du classeur se pose dans l'hôte ; ses écrans se ferment avant qu'il ne parte, et
// elle repart sans parent. Le classeur des notes laisse aussi la vue de ressources.
TEcranAncre<QWidget> EcranClasseur(Classeur& c, QWidget* (*construire)(), void (*fermerEcrans)(), bool laisseVue, bool cyclique,
                                   void (*changer)()) {
    // The lambdas keep a pointer to the Classeur, so c must outlive the returned object; both
    // callers pass a global.
    TEcranAncre<QWidget> e(nullptr, &c.Ouvert);
    Classeur* classeur = &c;
    e.HoteFacultatif = true;
    e.Creer = construire;
    e.SurAfficher = [classeur, cyclique, changer](QWidget& f, QWidget* hote, int32_t page) { PoserClasseur(*classeur, f, hote, page, cyclique, changer); };
    e.SurRetirer = [classeur, fermerEcrans, laisseVue](QWidget&) {
        fermerEcrans();
        // Onglets is still null if the sheet was never built.
        if (classeur->Onglets) classeur->Onglets->hide();
        if (laisseVue) DeselectionnerVueRessource();
    };
    e.SurRendre = [classeur](QWidget& f) {
        // Forgetting the page makes HoteListeSaisieNotes return null. Detaching the sheet then
        // keeps it from being destroyed along with its host.
        classeur->Page = -1;
        f.hide();
        f.setParent(nullptr);
    };
    return e;
}

TEcranAncre<QWidget> ecranClasseurNotes = EcranClasseur(notes, ConstruireNotes, FermerEcransNotes, true, false, ChangerPageNotes);
TEcranAncre<QWidget> ecranClasseurOrientation =
    EcranClasseur(orientation, ConstruireOrientation, FermerEcransOrientation, false, true, ChangerPageOrientation);

// Déjà posé, le classeur passe à la page demandée.
void OuvrirClasseur(TEcranAncre<QWidget>& ecran, Classeur& c, QWidget* hote, int32_t page, bool cyclique, void (*changer)()) {
    // If Afficher returns false and a sheet is on show, that sheet is placed again with the new
    // page; with no sheet, nothing happens.
    if (!ecran.Afficher(hote, page))
        if (QWidget* f = ecran.FicheAffichee()) PoserClasseur(c, *f, hote, page, cyclique, changer);
}

} // namespace

bool InscrireEcranNotes(int ecran, TVueCoquille routines) { return ecransNotes.Inscrire(ecran + 1, std::move(routines)); }

bool InscrireEcranOrientation(int ecran, TVueCoquille routines) { return ecransOrientation.Inscrire(ecran + 1, std::move(routines)); }

QTabWidget* OngletNotes() { return notes.Ouvert ? notes.Onglets : nullptr; }

QWidget* HoteListeSaisieNotes() {
    // Only pages 0 to 3 offer a list for entering notes; a closed binder or any other page gives
    // null.
    if (!notes.Ouvert || notes.Page < 0 || notes.Page > 3 || size_t(notes.Page) >= notes.Listes.size()) return nullptr;
    return notes.Listes[size_t(notes.Page)];
}
QTabWidget* OngletOrientation() { return orientation.Ouvert ? orientation.Onglets : nullptr; }

void OuvrirOngletNotes(QWidget* hote, int32_t page) { OuvrirClasseur(ecranClasseurNotes, notes, hote, page, false, ChangerPageNotes); }

void FermerOngletNotes() {
    // The page number is reset only when Retirer reports that it withdrew the binder.
    if (ecranClasseurNotes.Retirer()) PageNotesCourante = 0;
}

void OuvrirOngletOrientation(QWidget* hote, int32_t page) {
    OuvrirClasseur(ecranClasseurOrientation, orientation, hote, page, true, ChangerPageOrientation);
}

void FermerOngletOrientation() {
    if (ecranClasseurOrientation.Retirer()) PageOrientationCourante = 0;
}

TVueCoquille VueOngletNotes() {
    TVueCoquille n;
    n.Activer = [](QWidget* hote, int32_t page) { OuvrirOngletNotes(hote, page); };
    n.Desactiver = FermerOngletNotes;
    n.Actualiser = [](int32_t a) {
        // Refreshes and resizes are ignored while the binder is closed, even though its screens
        // remain registered.
        if (notes.Ouvert) ecransNotes.ActualiserToutes(a);
    };
    n.Redimensionner = [] {
        if (notes.Ouvert) ecransNotes.RedimensionnerToutes();
    };
    return n;
}

TVueCoquille VueOngletOrientation() {
    TVueCoquille o;
    o.Activer = [](QWidget* hote, int32_t page) { OuvrirOngletOrientation(hote, page); };
    o.Desactiver = FermerOngletOrientation;
    o.Actualiser = [](int32_t a) {
        if (!orientation.Ouvert) return;
        ecransOrientation.ActualiserToutes(a);
        // la liste des disciplines d'examen, quand elle est posée pour les fiches du brevet
        RemplirListeDisciplinesBrevet();
    };
    o.Redimensionner = [] {
        if (orientation.Ouvert) ecransOrientation.RedimensionnerToutes();
    };
    return o;
}

void FinaliserOngletsNotesOrientation() {
    // Closing calls FermerTout on the screen tables, so it has to come before Vider empties them.
    FermerOngletNotes();
    FermerOngletOrientation();
    ecranClasseurNotes.Finaliser();
    ecranClasseurOrientation.Finaliser();
    ecransNotes.Vider();
    ecransOrientation.Vider();
    ClassesAvecGroupes = false;
}

} // namespace tvl
