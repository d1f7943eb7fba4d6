/*
 * Runs the pupil data area: one anchored form whose button bar picks a sub-view to place in its
 * content panel. The sub-views are sets of callbacks held in a table, which
 * InitialiserSousVuesDonneeEleve must fill before one can be chosen. A button click and a menu
 * article both pass through BtnAfficherClick, then ChoisirSousVueDonneeEleve, which closes the
 * other sub-views before it activates the new one. The number of the current sub-view is shared by
 * the layout, the refresh and the callbacks of the anchored screen, and it outlives the removal of
 * the form.
 */
#include "people/pupils/EcnAffDonneeEleve.h"

#include <QEvent>
#include <QImage>
#include <QPointer>
#include <algorithm>
#include <array>
#include <utility>

#include "controls/AffichageEnListe.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/PanelElevesEcrans.h"
#include "controls/PictogrammesVues.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/TableVues.h"
#include "controls/VclBtns.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "people/FicheServices.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/pupils/EcnEleve.h"
#include "platform/vcl/Builder.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {

// Can be non-zero while nothing is displayed: after the screen is removed, or after a menu choice
// made without a form, it holds the sub-view that the next opening will activate.
int SousVueDonneeEleveCourante = 0;

namespace {

// Colours are laid out as $00BBGGRR: 0xFFFF00 is full blue and green, so cyan, and 0x00FFFF is
// full green and red, so yellow.
constexpr uint32_t kCouleurFiches = 0xFFFF00, kCouleurListe = 0x00FFFF;

// Les sous-vues 1 à 4 ; un changement de sous-vue ferme toutes les autres, qui qu'il les ait ouvertes.
TTableVues<kNombreSousVuesDonneeEleve> sousVues(PorteeVues::Inscrites);
// Slots filled by other subsystems. A slot counts as free as long as its Activer is empty, and the
// first registration keeps it until FinaliserDonneeEleve.
TVueCoquille statistiquesEcnAffDonneeEleve, pageClient;
// La couleur du fond sans sous-vue, une fois la table remplie.
uint32_t couleurAucuneSousVue = 0;
// L'écran d'attente d'une sous-vue qu'aucun sous-système n'a inscrite.
QPointer<TVyxPanel> attenteEcnAffDonneeEleve;

// Le panneau des sous-vues et celui des boutons passent cachés dans l'hôte ; au retour, la barre
// des boutons ne se voit que pour qui peut ouvrir les fiches.
TEcranAncre<TFicheAffichageDonneeEleve> ecranDonneeEleve = [] {
    using F = TFicheAffichageDonneeEleve;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelDonneeEleve, &F::PanelBoutonsDonneeEleve};
    e.Masquer = e.ParentQt = true;
    // The layout is computed first, so that the sub-view is activated in a panel that already has
    // its bounds. With no remembered number (0) the list opens.
    e.SurPoser = [](F&, QWidget*, int32_t) {
        RedimensionnerDonneeEleve();
        ChoisirSousVueDonneeEleve(SousVueDonneeEleveCourante ? SousVueDonneeEleveCourante : int(kSousVueListe), 0);
    };
    e.SurAfficher = [](F&, QWidget*, int32_t) { RedimensionnerDonneeEleve(); };
    e.SurRetirer = [](F& f) {
        f.PanelDonneeEleve->Hide();
        // la sous-vue courante est gardée pour la prochaine ouverture
        const int courante = SousVueDonneeEleveCourante;
        // Closing goes through the table for whichever sub-view is open; the pupil sheets are then
        // withdrawn by a call of their own, whatever the current number was.
        sousVues.FermerTout();
        RetirerFichesEleve();
        // Written back last, so that nothing done to the number during the closings reaches the
        // next opening.
        SousVueDonneeEleveCourante = courante;
    };
    e.SurRendre = [](F& f) {
        f.PanelDonneeEleve->Show();
        // One of the two rights is enough to see the bar; each button keeps its own visibility
        // besides.
        f.PanelBoutonsDonneeEleve->SetVisible(AdministrationEcrans.AutoriseAccesFicheEleve() ||
                                              AdministrationEcrans.AutoriseAccesSuiviAdministratif());
    };
    return e;
}();

std::string TexteEcnAffDonneeEleve(const char* cle) { return TraduireCle(cle); }

// Builds a page whose three callbacks share the single panel pointer above, so one waiting panel
// exists at a time. The key is captured as a bare pointer and read again at each activation: pass
// a string literal or text that outlives the table.
TVueCoquille PageAttente(const char* cle) {
    TVueCoquille p;
    p.Activer = [cle](QWidget* hote, int32_t) {
        // An existing panel is kept with its caption. Going from one waiting page to another
        // therefore depends on the first being deactivated before the second is activated, which
        // is the order ChoisirSousVueDonneeEleve follows.
        if (attenteEcnAffDonneeEleve || !hote) return;
        auto* panel = vcl::Child<TVyxPanel>(hote, "PanelAttenteDonneeEleve")
                .Caption(TexteEcnAffDonneeEleve(cle))
                .Bounds(0, 0, hote->width(), hote->height()).Get();
        panel->SetAlign(vcl::TAlign::alClient);
        panel->show();
        attenteEcnAffDonneeEleve = panel;
    };
    p.Desactiver = [] {
        // The QPointer turns null by itself if the host has already destroyed the panel, and
        // deleting null does nothing, so this can run in either case.
        delete attenteEcnAffDonneeEleve.data();
        attenteEcnAffDonneeEleve = nullptr;
    };
    p.Redimensionner = [] {
        if (attenteEcnAffDonneeEleve && attenteEcnAffDonneeEleve->parentWidget()) attenteEcnAffDonneeEleve->SetBounds(0, 0, attenteEcnAffDonneeEleve->parentWidget()->width(), attenteEcnAffDonneeEleve->parentWidget()->height());
    };
    return p;
}

// Le professeur connecté n'a pas, par son profil, le droit de consulter les fiches des élèves.
bool ProfesseurSansFiches() { return ModeEnseignant() && !AdministrationEcrans.AutorisationProfConsulterFichesEleves(); }

// The services sub-view receives one pupil only, the first of the selection, even when several are
// selected.
uint32_t PremierEleve() { return SelectionRessources[kVueRessourceEleves].Premier(); }

QImage PictogrammeEcnAffDonneeEleve(int sousVue) {
    switch (sousVue) {
        case kSousVueListe: return PictogrammeVue("AFFLISTE");
        case kSousVueFiches: return PictogrammeVue("AFFELEVES");
        case kSousVueServices: return PictogrammeVue("AffichageServiceNotation");
        default: return PictogrammeVue("AFFSTATISTIQUES");
    }
}

} // namespace

// Refuses a screen without Activer as well as a second registration. The table is not touched: the
// page appears in it the next time InitialiserSousVuesDonneeEleve runs.
bool InscrireStatistiquesDonneeEleve(TVueCoquille ecran) {
    if (statistiquesEcnAffDonneeEleve.Activer || !ecran.Activer) return false;
    statistiquesEcnAffDonneeEleve = std::move(ecran);
    return true;
}

// Same rules as for the statistics. The page is used only when the table is built for a teacher
// whose profile withholds the pupil sheets.
bool InscrirePageInformationsEleveClient(TVueCoquille ecran) {
    if (pageClient.Activer || !ecran.Activer) return false;
    pageClient = std::move(ecran);
    return true;
}

// ---------------------------------------------------------------- la fiche

TFicheAffichageDonneeEleve::TFicheAffichageDonneeEleve(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageDonneeEleve");
    PanelDonneeEleve = vcl::Child<TVyxPanel>(this, "PanelDonneeEleve");
    PanelDonneeEleve->SetBevelOuter(TBevelCut::bvNone);
    PanelBoutonsDonneeEleve = vcl::Child<TVyxPanel>(this, "PanelBoutonsDonneeEleve");
    PanelBoutonsDonneeEleve->SetBevelOuter(TBevelCut::bvNone);
    auto bouton = [this](const char* nom, int etiquette, const char* hint) {
        auto* b = new TVyxSpeedButton(PanelBoutonsDonneeEleve);
        b->setObjectName(nom);
        // The Tag carries the sub-view number, and it is all BtnAfficherClick uses to know what to
        // open.
        b->Tag = etiquette;
        b->SetHint(hint);
        b->GroupIndex = 1;
        // Buttons of one group release each other; AllowAllUp also permits a state where none is
        // down, needed when no sub-view is current.
        b->SetAllowAllUp(true);
        b->Flat = true;
        b->OnClick = [this, b](vcl::TObject*) { BtnAfficherClick(b); };
        return b;
    };
    BtnAfficherInfosEleves = bouton("BtnAfficherInfosEleves", kSousVueFiches, "Fiches élèves");
    BtnAfficherListeClasses = bouton("BtnAfficherListeClasses", kSousVueListe, "Liste des élèves");
    BtnAfficherStatistique = bouton("BtnAfficherStatistique", kSousVueStatistiques, "");
    BtnAfficherServiceEleve = bouton("BtnAfficherServiceEleve", kSousVueServices, "");
    // Lets the form see the panel's resize events, which eventFilter passes on to the current
    // sub-view.
    PanelDonneeEleve->installEventFilter(this);
    // Must come after the panels and the four buttons are created, since it dereferences them all.
    // It also replaces the hints given above with translated ones.
    FormCreate();
}

TFicheAffichageDonneeEleve::~TFicheAffichageDonneeEleve() = default;

TVyxSpeedButton* TFicheAffichageDonneeEleve::Bouton(int sousVue) const {
    switch (sousVue) {
        case kSousVueListe: return BtnAfficherListeClasses;
        case kSousVueFiches: return BtnAfficherInfosEleves;
        case kSousVueStatistiques: return BtnAfficherStatistique;
        case kSousVueServices: return BtnAfficherServiceEleve;
        default: return nullptr;
    }
}

void TFicheAffichageDonneeEleve::FormCreate() {
    PanelDonneeEleve->Hide();
    PanelBoutonsDonneeEleve->Hide();
    // Relies on the sub-view numbers being consecutive and on Bouton returning a button for each
    // of them; a new number in this range needs its case there, or this dereferences null.
    for (int v = kSousVueListe; v <= kSousVueServices; ++v) {
        Bouton(v)->SetGlyph(PictogrammeEcnAffDonneeEleve(v));
        Bouton(v)->SetGlyphTransparentColor(vcl::clFuchsia);
    }
    BtnAfficherInfosEleves->SetHint(TexteEcnAffDonneeEleve("EcnAffDonneeEleveDossiersEleves"));
    BtnAfficherListeClasses->SetHint(TexteEcnAffDonneeEleve("EcnAffDonneeEleveListeEleves"));
    BtnAfficherStatistique->SetHint(TexteEcnAffDonneeEleve("EcnAffDonneeEleveHintEleveStatistique"));
    BtnAfficherServiceEleve->SetHint(TexteEcnAffDonneeEleve("EcnAffDonneeEleveHintService"));
    BtnAfficherInfosEleves->SetVisible(AccesFichesElevesPossible());
    // Hiding the button does not close the way to the statistics: the menu article 153 reaches
    // them through BtnAfficherClick, which does not look at visibility.
    BtnAfficherStatistique->SetVisible(false);
    BtnAfficherServiceEleve->SetVisible(AdministrationEcrans.ParametreServices() != 1 &&
                                        AdministrationEcrans.AutoriseAccesService());
}

// A null button counts as number 0 and is ignored, like a Tag outside the four sub-views.
void TFicheAffichageDonneeEleve::BtnAfficherClick(TVyxSpeedButton* bouton) {
    const int t = bouton ? int(bouton->Tag) : 0;
    if (t < kSousVueListe || t > kSousVueServices) return;
    if (TerminerSaisieEnCoursPourClic()) {
        // la saisie est terminée, la sous-vue ne change pas : son bouton reste enfoncé
        for (int v = kSousVueListe; v <= kSousVueServices; ++v) Bouton(v)->SetDown(v == SousVueDonneeEleveCourante);
        return;
    }
    // Set even when the sub-view does not change: a second click on the current button could raise
    // it, as the group allows, and this puts it down again.
    for (int v = kSousVueListe; v <= kSousVueServices; ++v) Bouton(v)->SetDown(v == t);
    if (t != SousVueDonneeEleveCourante) {
        ChoisirSousVueDonneeEleve(t, sousVues.Page(t).Argument);
        AdapterTailleEcran(true);
    }
}

// A resize is passed on only while this form is the one displayed. Every event then goes to the
// base class, so nothing is swallowed here.
bool TFicheAffichageDonneeEleve::eventFilter(QObject* o, QEvent* e) {
    // le panneau de contenu change de taille : la sous-vue suit
    if (o == PanelDonneeEleve && e->type() == QEvent::Resize && ecranDonneeEleve.FicheAffichee() == this)
        sousVues.Redimensionner(SousVueDonneeEleveCourante);
    return vcl::TForm::eventFilter(o, e);
}

// ---------------------------------------------------------------- la table des sous-vues

void InitialiserSousVuesDonneeEleve() {
    // Starts again from an empty table with no remembered sub-view, so the next opening shows the
    // list.
    SousVueDonneeEleveCourante = 0;
    sousVues.Vider();
    TVueCoquille liste;
    liste.Couleur = kCouleurListe;
    liste.Activer = [](QWidget* hote, int32_t) { OuvrirVueEnListe(hote); };
    liste.Desactiver = FermerVueEnListe;
    liste.Actualiser = [](int32_t) { RafraichirVueEnListe(); };
    liste.Redimensionner = DisposerVueEnListe;
    TVueCoquille fiches;
    // The right is tested once, while the table is built. If the user or the profile changes, page
    // 2 stays as it is until this function runs again.
    if (ProfesseurSansFiches()) {
        fiches = pageClient.Activer ? pageClient : PageAttente("EcnAffDonneeEleveDossiersEleves");
    } else {
        fiches.Activer = [](QWidget* hote, int32_t) { DisposerFichesEleve(hote); };
        fiches.Desactiver = RetirerFichesEleve;
        fiches.Actualiser = [](int32_t a) { RafraichirFichesEleve(a); };
        fiches.Redimensionner = RedimensionnerFichesEleve;
    }
    // Set after the branch, so a registered page also takes the colour of the sheets, whatever
    // colour it came with.
    fiches.Couleur = kCouleurFiches;
    const uint32_t couleurDonnees = RegistreCoquille().CouleurOnglet(kOngletDonnees);
    TVueCoquille statistiques = statistiquesEcnAffDonneeEleve.Activer ? statistiquesEcnAffDonneeEleve : PageAttente("EcnAffDonneeEleveHintEleveStatistique");
    statistiques.Couleur = couleurDonnees;
    TVueCoquille services;
    services.Couleur = couleurDonnees;
    // The selection is read when the callback runs, not when the table is built, so each opening
    // or refresh follows the pupil selected at that moment.
    services.Activer = [](QWidget* hote, int32_t) { DisposerAffichageServices(hote, int32_t(PremierEleve())); };
    services.Desactiver = RetirerAffichageServices;
    services.Actualiser = [](int32_t) { RafraichirAffichageServices(int32_t(PremierEleve())); };
    services.Redimensionner = RedimensionnerAffichageServices;
    int v = kSousVueListe;
    // The order of this list gives the numbers: list 1, sheets 2, statistics 3, services 4. Moving
    // an entry would put a page behind another button.
    for (TVueCoquille* p : {&liste, &fiches, &statistiques, &services}) {
        p->Argument = 0;
        sousVues.Inscrire(v++, std::move(*p));
    }
    couleurAucuneSousVue = vcl::clBtnFace;
}

uint32_t CouleurSousVueDonneeEleve(int sousVue) { return sousVue == kSousVueAucune ? couleurAucuneSousVue : sousVues.Page(sousVue).Couleur; }

// An invalid number is refused before anything is closed. Without a form the number is still
// recorded, and the placing callback activates that sub-view when the screen opens.
void ChoisirSousVueDonneeEleve(int v, int32_t argument) {
    if (v < 0 || v >= kNombreSousVuesDonneeEleve) return;
    sousVues.DesactiverSauf(v);
    SousVueDonneeEleveCourante = 0;
    if (v == 0) return;
    // Recorded before the activation, so that a resize of the panel during it already reaches the
    // new sub-view.
    SousVueDonneeEleveCourante = v;
    TFicheAffichageDonneeEleve* fiche = ecranDonneeEleve.FicheCourante();
    if (fiche)
        for (int i = kSousVueListe; i < kNombreSousVuesDonneeEleve; ++i) fiche->Bouton(i)->SetDown(i == v);
    if (fiche) sousVues.Activer(v, fiche->PanelDonneeEleve, argument);
}

void AfficherDonneeEleveDepuisMenu(int32_t etiquette) {
    // Label 152 gives 2, the sheets; labels outside 151 to 154 are ignored.
    const int t = int(etiquette) - 150;
    if (t < kSousVueListe || t > kSousVueServices) return;
    // The tab is selected before the form is looked up, because selecting it can be what places
    // the form.
    SelectionnerOnglet(kOngletDonnees, kPageEleves);
    TFicheAffichageDonneeEleve* fiche = ecranDonneeEleve.FicheAffichee();
    if (!fiche) {
        // sans fenêtre principale : la sous-vue attend la prochaine ouverture de l'écran
        SousVueDonneeEleveCourante = t;
        return;
    }
    fiche->BtnAfficherClick(fiche->Bouton(t));
}

// ---------------------------------------------------------------- l'ancrage

bool DonneeEleveAncree() { return ecranDonneeEleve.Affichee(); }
TFicheAffichageDonneeEleve* FicheAffichageDonneeEleve() { return ecranDonneeEleve.FicheAffichee(); }

void DisposerDonneeEleve(QWidget* hote) { ecranDonneeEleve.Afficher(hote); }
void RetirerDonneeEleve() { ecranDonneeEleve.Retirer(); }

void RafraichirDonneeEleve() {
    if (!ecranDonneeEleve.Affichee()) return;
    // Done whatever the current sub-view is, whereas the replacement page and the services are
    // refreshed only while they are shown.
    RafraichirFichesEleve(0);
    if (ProfesseurSansFiches() && SousVueDonneeEleveCourante == kSousVueFiches && pageClient.Actualiser)
        pageClient.Actualiser(0);
    if (SousVueDonneeEleveCourante == kSousVueServices) RafraichirAffichageServices(int32_t(PremierEleve()));
}

void RedimensionnerDonneeEleve() {
    TFicheAffichageDonneeEleve* f = ecranDonneeEleve.FicheAffichee();
    if (!f) return;
    QWidget* hote = f->PanelDonneeEleve->parentWidget();
    if (!hote) return;
    const int W = hote->width(), H = hote->height();
    const TDispositionFenetrePrincipale* d = DispositionFenetrePrincipale;
    // Without a main window layout, width class 1 is used.
    const int w = LargeurFichesEleve(d ? d->ClasseLargeur : 1);
    // The content panel still has its former size here. When the bounds set below change it, the
    // resize event makes the sub-view follow.
    sousVues.Redimensionner(SousVueDonneeEleveCourante);
    // les boutons serrés depuis la gauche, un bouton caché ne prenant pas de place
    int gauche = 3, visibles = 0;
    for (TVyxSpeedButton* b : {f->BtnAfficherListeClasses, f->BtnAfficherInfosEleves, f->BtnAfficherServiceEleve,
                               f->BtnAfficherStatistique}) {
        // A hidden button gets bounds too but does not move the next one: with all visible, the
        // left edges are 3, 28, 53 and 78.
        b->SetBounds(gauche, 0, 25, 25);
        if (b->Visible()) {
            gauche += b->Width();
            ++visibles;
        }
    }
    // Three visible buttons give 28 * 3 + 3 = 87, so the bar starts at W - 92 and leaves 5 pixels
    // on the right.
    const int largeurBarre = 28 * visibles + 3;
    f->PanelBoutonsDonneeEleve->SetBounds(W - largeurBarre - 5, 0, largeurBarre, 25);
    if (SousVueDonneeEleveCourante == kSousVueStatistiques) {
        // The statistics take the full height; the other sub-views start 30 pixels down, below the
        // bar, against the right edge. With W = 1000 and w = 700 the panel covers 300 to 1000;
        // with W = 500 it covers 0 to 500.
        f->PanelDonneeEleve->SetBounds(0, 0, W - 5, H);
    } else {
        // un hôte plus étroit que la fiche : la fiche prend toute sa largeur
        const int largeur = std::min(w, W);
        f->PanelDonneeEleve->SetBounds(W - largeur, 30, largeur, H - 30);
    }
    // An optional hook, called only if set, and after the panels have their final bounds.
    if (DialoguesEcrans.DimensionnerPanelEleves) DialoguesEcrans.DimensionnerPanelEleves();
    DimensionnerListeEleves();
}

// ---------------------------------------------------------------- module

void InscrireDonneeEleve() {
    TVueCoquille ecran;
    ecran.Activer = [](QWidget* hote, int32_t) { DisposerDonneeEleve(hote); };
    ecran.Desactiver = RetirerDonneeEleve;
    ecran.Actualiser = [](int32_t) { RafraichirDonneeEleve(); };
    ecran.Redimensionner = RedimensionnerDonneeEleve;
    InscrireEcranDonnees(kPageEleves, ecran);
    // The initialisation is handed to the registry for later runs and also called directly, so the
    // table is filled as soon as the screen is registered.
    RegistreCoquille().AjouterInitialisationVues(InitialiserSousVuesDonneeEleve);
    InitialiserSousVuesDonneeEleve();
}

void FinaliserDonneeEleve() {
    // The screen goes first, while the table its callbacks use still holds its pages.
    ecranDonneeEleve.Finaliser();
    delete attenteEcnAffDonneeEleve.data();
    attenteEcnAffDonneeEleve = nullptr;
    sousVues.Vider();
    couleurAucuneSousVue = 0;
    // Emptying the two slots makes them free for a new registration.
    statistiquesEcnAffDonneeEleve = {};
    pageClient = {};
    // Reset at the end, because the removal callback writes the remembered number back.
    SousVueDonneeEleveCourante = 0;
}

} // namespace tvl
