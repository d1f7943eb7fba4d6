/*
 * Hosts the three interchangeable guidance views in one page and switches between them with a row
 * of buttons. Each view is inscribed as a set of routines; selecting one deactivates the others,
 * shows or hides the classes list beside the page, then activates the chosen one in the common
 * panel. The current view, the view to restore and the page's widgets are shared at file level.
 * The page must be built before a view is activated, and views must be closed before it is
 * destroyed. Helpers also derive the period scheme and level common to the selected classes, and
 * the step labels.
 */
#include "guidance/ChoixVueOrientation.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "people/LignesRessources.h"
#include "people/OngletsNotesOrientation.h"
#include "platform/windows/CodePages.h"
#include "tables/UniteTable.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {

namespace {

constexpr uint32_t kCouleurOngletOrientation = 0x0080C0FF;

// Argument is the last one the view was activated with, reused when its button brings it back.
struct EntreeVue {
    int32_t Argument = 0;
    TVueCoquille Routines;
};

// Indexed by view number; slot 0 never receives routines, so views start at 1.
std::array<EntreeVue, 4> vues;
int vueCourante = kVueOrientationAucune;
// Saved when the page closes, so that leaving on view 3 reopens on view 3.
int vueARestaurer = kVueOrientationSaisie;
bool choixAffiche = false;
QPointer<QWidget> fiche, panneauVues, panneauBoutons;
std::array<QPointer<QToolButton>, 4> boutons;

// Qt toggles a checkable button on each click, so clicking the current view's button would leave
// it unchecked; this puts the checks back in line with vueCourante. setChecked does not emit
// clicked, so no view change follows.
void MettreBoutons() {
    for (int v = 1; v <= 3; ++v)
        if (boutons[size_t(v)])
            boutons[size_t(v)]->setChecked(v == vueCourante);
}

void Construire() {
    fiche = new QWidget;
    fiche->setObjectName("FicheAffichageOrientationEleve");
    panneauVues = new QWidget(fiche);
    panneauVues->setObjectName("PanelAffichageOrientationEleve");
    panneauBoutons = new QWidget(fiche);
    panneauBoutons->setObjectName("PanelBoutonsOrientationEleve");
    auto* l = new QHBoxLayout(panneauBoutons);
    l->setContentsMargins(0, 0, 0, 0);
    static const char* const kNoms[] = {nullptr, "BtnAffGrilleOrientation", "BtnAffListeOrientation",
                                        "BtnAffMoyenneOrientation"};
    static const char* const kTextes[] = {nullptr, "EcnAffOrientationEleveBoutonSaisie",
                                          "EcnAffOrientationEleveBoutonListe",
                                          "EcnAffOrientationEleveBoutonMoyennes"};
    for (int v = 1; v <= 3; ++v) {
        auto* b = new QToolButton(panneauBoutons);
        b->setObjectName(kNoms[v]);
        b->setCheckable(true);
        b->setText(win::ToQString(TraduireCle(kTextes[v])));
        QObject::connect(b, &QToolButton::clicked, b, [v] {
            // a click while a grid cell is being edited only ends the edit
            if (TerminerSaisieEnCours(false))
                return MettreBoutons();
            ChoisirVueOrientation(v);
        });
        l->addWidget(b);
        boutons[size_t(v)] = b;
    }
    // Chosen from the access mode at build time; a later change of mode shows only when the page
    // is built again.
    boutons[1]->setToolTip(win::ToQString(TraduireCle(ModeAccesEnModificationNonVerrouille()
                                                                  ? "EcnAffOrientationEleveSaisieParEleve"
                                                                  : "EcnAffOrientationEleveVisuParEleve")));
    boutons[2]->setToolTip(win::ToQString(TraduireCle("EcnAffOrientationEleveRecapitulatifEnListe")));
    boutons[3]->setToolTip(
        win::ToQString(TraduireCle("EcnAffOrientationEleveMoyenneAnnuelleParMatiere")));
}

} // namespace

bool InscrireVueOrientation(int vue, TVueCoquille routines) {
    if (vue < 1 || vue > 3)
        return false;
    vues[size_t(vue)].Routines = std::move(routines);
    return true;
}

int VueOrientationCourante() {
    return vueCourante;
}
bool ChoixVueOrientationAffiche() {
    return choixAffiche;
}
QWidget* BoutonsChoixVueOrientation() {
    return panneauBoutons;
}
// Found by name: for a host named X, the widget XListe is searched among all descendants of the
// host's parent. Null when the page is not built or has no such neighbour.
QWidget* HoteListesChoixVueOrientation() {
    QWidget* hote = fiche ? fiche->parentWidget() : nullptr;
    QWidget* page = hote ? hote->parentWidget() : nullptr;
    return page ? page->findChild<QWidget*>(hote->objectName() + "Liste") : nullptr;
}

QToolButton* BoutonVueOrientation(int vue) {
    return vue >= 1 && vue <= 3 ? boutons[size_t(vue)].data() : nullptr;
}

void SelectionnerVueOrientation(int vue, int32_t argument) {
    if (vue < 0 || vue > 3)
        return;
    // The same view with another argument goes on: it is activated again without being deactivated
    // first.
    if (vue == vueCourante && argument == vues[size_t(vue)].Argument)
        return;
    // Runs for every other view, shown or not, so a Desactiver routine has to accept being called
    // while its view is inactive.
    for (int v = 1; v <= 3; ++v)
        if (v != vue && vues[size_t(v)].Routines.Desactiver)
            vues[size_t(v)].Routines.Desactiver();
    // Set before the routines below run, so that Activer already sees the new view as current.
    vueCourante = vue;
    // the list and the averages take the whole page: the classes list's place is given back to them
    if (QWidget* listes = HoteListesChoixVueOrientation()) {
        listes->setVisible(vue <= kVueOrientationSaisie);
        // at once, so that the views are laid out in the page's new width
        if (QLayout* page = listes->parentWidget() ? listes->parentWidget()->layout() : nullptr)
            page->activate();
    }
    if (vue == kVueOrientationAucune)
        return;
    vues[size_t(vue)].Argument = argument;
    if (vues[size_t(vue)].Routines.Activer)
        vues[size_t(vue)].Routines.Activer(panneauVues, argument);
}

// The path taken by the buttons: the view returns with its last argument, then is refreshed and
// laid out. Choosing the current view only restores the button checks.
void ChoisirVueOrientation(int vue) {
    if (vue != vueCourante) {
        SelectionnerVueOrientation(vue, vue >= 0 && vue <= 3 ? vues[size_t(vue)].Argument : 0);
        AdapterTailleEcran(true);
        ActualiserChoixVueOrientation();
        RedimensionnerChoixVueOrientation();
    }
    MettreBoutons();
}

void FermerVuesOrientation() {
    SelectionnerVueOrientation(kVueOrientationAucune, 0);
}

void ActiverChoixVueOrientation(QWidget* hote) {
    if (choixAffiche || !hote)
        return;
    delete fiche.data();
    choixAffiche = true;
    Construire();
    // setParent hides the widget, hence the explicit show further down.
    fiche->setParent(hote);
    if (hote->layout())
        hote->layout()->addWidget(fiche);
    fiche->show();
    // Needs the page built, since Activer receives panneauVues as its host. The argument restarts
    // at 0.
    SelectionnerVueOrientation(vueCourante != kVueOrientationAucune ? vueCourante : vueARestaurer, 0);
    MettreBoutons();
}

void DesactiverChoixVueOrientation() {
    if (!choixAffiche)
        return;
    // Must precede the closing below, which resets vueCourante.
    if (vueCourante != kVueOrientationAucune)
        vueARestaurer = vueCourante;
    // Done while fiche still exists: the classes list is reached through it and could not be shown
    // again otherwise.
    FermerVuesOrientation();
    choixAffiche = false;
    // Deletion waits for the event loop, so the pointer is cleared at once and a reopening in
    // between builds a fresh page.
    if (fiche)
        fiche->deleteLater();
    fiche = nullptr;
}

void ActualiserChoixVueOrientation() {
    if (choixAffiche && vues[size_t(vueCourante)].Routines.Actualiser)
        vues[size_t(vueCourante)].Routines.Actualiser(0);
}

void RedimensionnerChoixVueOrientation() {
    if (!choixAffiche || !fiche)
        return;
    QWidget* hote = fiche->parentWidget();
    const int largeur = hote ? hote->width() : fiche->width(),
              hauteur = hote ? hote->height() : fiche->height();
    fiche->setGeometry(0, 0, largeur, hauteur);
    // The buttons' real width is needed for the right alignment below: 200 wide in a host of 800,
    // they start at 595.
    panneauBoutons->adjustSize();
    if (vueCourante >= kVueOrientationListe) {
        panneauBoutons->move(0, 5);
        // The panel takes the full height here and lies under the buttons, which is why they are
        // raised at the end. In the other case it starts 30 lower, so 600 high leaves 570.
        panneauVues->setGeometry(5, 0, std::max(0, largeur - 15), hauteur);
        if (vues[size_t(vueCourante)].Routines.Redimensionner)
            vues[size_t(vueCourante)].Routines.Redimensionner();
    } else {
        panneauBoutons->move(std::max(0, largeur - panneauBoutons->width() - 5), 0);
        panneauVues->setGeometry(0, 30, std::max(0, largeur - 10), std::max(0, hauteur - 30));
        if (vues[size_t(vueCourante)].Routines.Redimensionner)
            vues[size_t(vueCourante)].Routines.Redimensionner();
    }
    panneauBoutons->raise();
}

// Schemes 1 and 1 give 1, while 1 and 2 give 4 (mixed), as does an empty selection. A class that
// cannot be read counts as 0.
uint8_t GenrePeriodesClasses() {
    const std::vector<uint32_t> classes = ClassesSelectionnees();
    if (classes.empty())
        return 4;
    uint8_t genre = 0;
    for (size_t i = 0; i < classes.size(); ++i) {
        const std::optional<Classe> c = LireEnregistrement<Classe>(classes[i]);
        const uint8_t g = c ? c->GenreNotation : 0;
        if (i == 0)
            genre = g;
        else if (g != genre)
            return 4;
    }
    return genre;
}

// Levels 7 and 7 give 7; differing levels, no class or an unreadable one give 0.
uint32_t NiveauCommunClasses() {
    const std::vector<uint32_t> classes = ClassesSelectionnees();
    uint32_t niveau = 0;
    for (size_t i = 0; i < classes.size(); ++i) {
        const std::optional<Classe> c = LireEnregistrement<Classe>(classes[i]);
        const uint32_t n = c ? c->Niveau : 0;
        if (i == 0)
            niveau = n;
        else if (n != niveau)
            return 0;
    }
    return niveau;
}

std::string LibelleEtape(uint8_t genre, bool formeLongue, uint8_t genrePeriodes) {
    // by kind, then scheme (1 trimesters, 2 semesters, 4 mixed, else generic), short then long
    struct Cles {
        const char* Court;
        const char* Long;
    };
    static const Cles kCles[5][4] = {
        {},
        {{"EcnChoixOrientationT2DemandeF", "EcnChoixOrientationDemandeFT2"},
         {"EcnChoixOrientationS1DemandeF", "EcnChoixOrientationDemandeFS1"},
         {"EcnChoixOrientationP1DemandeF", "EcnChoixOrientationDemandeFP1"},
         {"EcnChoixOrientationDemandeFamille", "EcnChoixOrientationDemandeDesFamilles"}},
        {{"EcnChoixOrientationT3DemandeF", "EcnChoixOrientationDemandeFT3"},
         {"EcnChoixOrientationS2DemandeF", "EcnChoixOrientationDemandeFS2"},
         {"EcnChoixOrientationP2DemandeF", "EcnChoixOrientationDemandeFP2"},
         {"EcnChoixOrientationDemandeFamille", "EcnChoixOrientationDemandeDesFamilles"}},
        {{"EcnChoixOrientationT2AvisConseil", "EcnChoixOrientationAvisConseilT2"},
         {"EcnChoixOrientationS1AvisConseil", "EcnChoixOrientationAvisConseilS1"},
         {"EcnChoixOrientationP1AvisConseil", "EcnChoixOrientationAvisConseilP1"},
         {"EcnChoixOrientationAvisDuConseil", "EcnChoixOrientationAvisDuConseil"}},
        {{"EcnChoixOrientationT3Decision", "EcnChoixOrientationDecisionT3"},
         {"EcnChoixOrientationS2Decision", "EcnChoixOrientationDecisionS2"},
         {"EcnChoixOrientationP2Decision", "EcnChoixOrientationDecisionP2"},
         {"EcnChoixOrientationDecision", "EcnChoixOrientationDecision"}},
    };
    // Kinds 5 and 6 have a single label, whatever the scheme and the requested length.
    if (genre == 5)
        return TraduireCle("EcnChoixOrientationDecisionDef");
    if (genre == 6)
        return TraduireCle("EcnChoixOrientationOrientationEff");
    // Keeps the index within the filled rows of the table; row 0 is only there so that the kind
    // can index directly.
    if (genre < 1 || genre > 4)
        return std::string();
    // Schemes 3 and 0 fall in the generic last column. Kind 3 under scheme 2 in short form reads
    // row 3, column 1: EcnChoixOrientationS1AvisConseil.
    const int colonne = genrePeriodes == 1 ? 0 : genrePeriodes == 2 ? 1 : genrePeriodes == 4 ? 2 : 3;
    const Cles& c = kCles[genre][colonne];
    return TraduireCle(formeLongue ? c.Long : c.Court);
}

void InitialiserChoixVueOrientation() {
    TVueCoquille choix;
    choix.Activer = [](QWidget* hote, int32_t) { ActiverChoixVueOrientation(hote); };
    choix.Desactiver = DesactiverChoixVueOrientation;
    choix.Actualiser = [](int32_t) { ActualiserChoixVueOrientation(); };
    choix.Redimensionner = RedimensionnerChoixVueOrientation;
    InscrireEcranOrientation(0, std::move(choix));
    TVueCoquille onglet = VueOngletOrientation();
    // Set before the move below hands the routines over; being a function, the right is evaluated
    // at each call.
    onglet.Autorisee = [] { return AdministrationEcrans.AutoriseAccesOrientation(); };
    RegistreCoquille().AjouterVueOnglet(kOngletOrientation, kCouleurOngletOrientation, std::move(onglet));
}

// Views are closed first, while their Desactiver routines and the page still exist. The routines
// are then erased, so each view must be inscribed again before further use.
void FinaliserChoixVueOrientation() {
    FermerVuesOrientation();
    choixAffiche = false;
    delete fiche.data();
    fiche = nullptr;
    for (EntreeVue& v : vues)
        v = EntreeVue{};
    vueCourante = kVueOrientationAucune;
    vueARestaurer = kVueOrientationSaisie;
}

} // namespace tvl
