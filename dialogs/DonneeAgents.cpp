/*
 * Drives two twin screens, staff and inspectors, with the same functions; an Ecran object holds
 * the state of each and a table of names tells them apart. Opening a screen docks its main window
 * in a host, registers its two pages if needed and shows the list or the identity sheet. A page
 * change goes through the page table, which removes one page and docks the other, and then
 * Disposer fits the host to the width of the new page. The end of the code connects both screens
 * to the data tab, the menu and the printing state.
 */
#include "dialogs/DonneeAgents.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <algorithm>

#include "basefile/OuvertureBase.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/TableVues.h"
#include "dialogs/ChoixFonctions.h"
#include "dialogs/Civilites.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FichesIdentiteAgents.h"
#include "people/FicheDonnees.h"
#include "people/ListeAgents.h"
#include "people/TextesEcrans.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlFonctions.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {

namespace {

// Width of the identity sheet for width classes 1 to 9, read at index class - 1: class 1 gives
// 400, class 4 gives 700.
constexpr int kLargeursFiche[9] = {400, 500, 600, 700, 700, 800, 800, 800, 800};

// Names of the widgets of one screen. Boutons and Hints are indexed by page number, which is why
// their entry 0 is null and must not be read.
struct DescriptionEcran {
    const char* Fiche;
    const char* PanelBoutons;
    const char* PanelDonnee;
    const char* Boutons[3];
    const char* Hints[3];
    const char* FicheListe;
    const char* PanelListe;
    const char* FicheInfos;
    const char* PanelInfos;
    const char* PanelIdentite;
};
const DescriptionEcran kPersonnel = {
    "FicheAffichageDonneeDuPersonnel", "PanelBoutonsDonneeDuPersonnel", "PanelDonneeDuPersonnel",
    {nullptr, "BtnAfficherListePersonnelEtablissement", "BtnAfficherFichePersonnelEtablissement"},
    {nullptr, "EcnAffDonneePersonnelListePersonnel", "EcnAffDonneePersonnelFichePersonnel"},
    "FicheAffichageListeDuPersonnel", "PanelListeDuPersonnel", "FicheAffichageInfosPersonnel", "PanelInfosPersonnel",
    "PanelIdentitePersonnel"};
const DescriptionEcran kInspecteur = {
    "FicheAffichageDonneeInspecteur", "PanelBoutonsDonneeInspecteur", "PanelDonneeInspecteur",
    {nullptr, "BtnAfficherListeInspecteur", "BtnAfficherFicheInspecteur"},
    {nullptr, "EcnAffDonneeInspecteurListeInspecteurPedagogique", "EcnAffDonneeInspecteurFicheInspecteurPedagogique"},
    "FicheAffichageListeInspecteur", "PanelListeInspecteur", "FicheAffichageInfosInspecteur", "PanelInfosInspecteur",
    "PanelIdentiteInspecteur"};

struct Ecran;
// Declared ahead because the page anchors, built inside the Ecran constructor, call them from
// their handlers.
void OuvrirInfos(Ecran& e);
void FermerInfos(Ecran& e);

// L'écran entier se pose dans l'hôte ; ses pages se ferment avant qu'il ne parte, et l'hôte reprend
// toute largeur.
TEcranAncre<TFicheAffichageDonneeAgents> EcranDonneeAgents(Ecran& e);

// Une page (la liste ou la fiche) se pose dans l'hôte des pages ; une fiche restée inscrite comme
// ouverte est reprise.
TEcranAncre<TFicheAffichagePageAgents> EcranPageAgents(Ecran& e, bool infos);

// L'état d'un écran : sa table de pages, ses fiches (une instance chacune) et leurs drapeaux.
struct Ecran {
    // The factories receive an object still under construction: they may keep addresses in it but
    // not call its anchors. D has to stay the first member, because EcranPageAgents already reads
    // that reference. The handlers keep the address of the Ecran, so it must not be copied or
    // moved.
    Ecran(const DescriptionEcran& d, bool inspecteur)
        : D(d), Inspecteur(inspecteur), Principal(EcranDonneeAgents(*this)), Liste(EcranPageAgents(*this, false)),
          Infos(EcranPageAgents(*this, true)) {}
    const DescriptionEcran& D;
    bool Inspecteur;
    TTableVues<3> Pages{PorteeVues::Inscrites};
    // This flag and the two below are given by address to the anchors.
    bool Ouvert = false;
    bool ListeOuverte = false, InfosOuverte = false;
    TEcranAncre<TFicheAffichageDonneeAgents> Principal;
    TEcranAncre<TFicheAffichagePageAgents> Liste, Infos;
};
// Built before the program starts its main function, so no widget may be created here; the Creer
// handlers do that at the first display.
Ecran personnel{kPersonnel, false};
Ecran inspecteur{kInspecteur, true};

int ClasseAgents() {
    // Without a main window layout the widest class, 9, is taken; a value outside 1 to 9 is
    // brought back to the nearest bound so that the table of widths is not overrun.
    return std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 9, 1, 9);
}
// The list page gives 0: it asks for no width of its own in this screen, and Disposer then leaves
// just the strip of buttons.
int LargeurPage(int page) { return page == kPageFicheAgents ? kLargeursFiche[ClasseAgents() - 1] : 0; }

// Sets up the anchor of one page without creating its window. The same function serves the list
// and the sheet; `infos` adds the identity panel and the opening and closing of the sheet placed
// in it.
TEcranAncre<TFicheAffichagePageAgents> EcranPageAgents(Ecran& e, bool infos) {
    TEcranAncre<TFicheAffichagePageAgents> p(nullptr, infos ? &e.InfosOuverte : &e.ListeOuverte);
    p.Reprendre = true;
    p.HoteFacultatif = true;
    const DescriptionEcran* d = &e.D;
    Ecran* ecran = &e;
    p.Creer = [d, infos] { return new TFicheAffichagePageAgents(infos ? d->FicheInfos : d->FicheListe, infos ? d->PanelInfos : d->PanelListe); };
    p.SurPoser = [d, infos](TFicheAffichagePageAgents& f, QWidget* hote, int32_t) {
        // The panel is created at the first docking and kept when the page is taken up again. It
        // has to exist before SurAfficher, since OuvrirInfos hands it to the identity sheet.
        if (infos && !f.PanelIdentite) {
            f.PanelIdentite = new QWidget(f.Panel);
            f.PanelIdentite->setObjectName(d->PanelIdentite);
            PoserDansHote(f.PanelIdentite, f.Panel);
        }
        PoserDansHote(&f, hote);
        f.show();
    };
    if (infos) p.SurAfficher = [ecran](TFicheAffichagePageAgents&, QWidget*, int32_t) { OuvrirInfos(*ecran); };
    p.SurDetacher = [ecran, infos](TFicheAffichagePageAgents& f) {
        // The identity sheet is closed while the panel that holds it is still there, then the page
        // is hidden.
        if (infos) FermerInfos(*ecran);
        f.hide();
    };
    // A Qt parent deletes its children, so the page is detached to outlive its host.
    p.SurRendre = [](TFicheAffichagePageAgents& f) { f.setParent(nullptr); };
    return p;
}

// Expects a current page window whose identity panel has been created, and tests neither.
void OuvrirInfos(Ecran& e) {
    TFicheAffichagePageAgents* f = e.Infos.FicheCourante();
    if (e.Inspecteur) OuvrirFicheIdentiteInspecteur(f->PanelIdentite);
    else OuvrirFicheIdentitePersonnel(f->PanelIdentite);
}
void FermerInfos(Ecran& e) {
    if (e.Inspecteur) FermerFicheIdentiteInspecteur();
    else FermerFicheIdentitePersonnel();
}

// Fills the page table from scratch, so it can be called again without doubling the pages. The
// handlers hold a pointer to the Ecran, which is a global and outlives them.
void Initialiser(Ecran& e) {
    e.Pages.Vider();
    Ecran* p = &e;
    const uint32_t couleur = RegistreCoquille().CouleurOnglet(kOngletDonnees);
    TVueCoquille liste;
    liste.Couleur = couleur;
    liste.Activer = [p](QWidget* h, int32_t) { p->Liste.Afficher(h); };
    liste.Desactiver = [p] { p->Liste.Retirer(); };
    e.Pages.Inscrire(kPageListeAgents, liste);
    TVueCoquille infos;
    infos.Couleur = couleur;
    infos.Activer = [p](QWidget* h, int32_t) { p->Infos.Afficher(h); };
    infos.Desactiver = [p] { p->Infos.Retirer(); };
    // The sheet is the one page with a refresh; ActualiserDonneeAgents tests for it before
    // calling.
    infos.Actualiser = [p](int32_t) {
        if (p->Inspecteur) ActualiserFicheIdentiteInspecteur();
        else ActualiserFicheIdentitePersonnel();
    };
    e.Pages.Inscrire(kPageFicheAgents, infos);
}

void Disposer(Ecran& e);

// Shows a page without resizing anything; ChoisirDonneeAgents and the opening of the screen call
// Disposer afterwards. The last argument is ignored.
void AfficherPage(Ecran& e, int page, int32_t) {
    if (page == kPageAucuneAgents) {
        e.Pages.Masquer();
        if (TFicheAffichageDonneeAgents* f = e.Principal.FicheCourante())
            for (int b = 1; b <= 2; ++b) f->Boutons[b]->setChecked(false);
        return;
    }
    TFicheAffichageDonneeAgents* f = e.Principal.FicheCourante();
    // Nothing is done without a main window to receive the page, or for a number outside the two
    // pages.
    if (!f || page < kPageListeAgents || page > kPageFicheAgents) return;
    // An empty Activer means that the table has not been filled yet, or has been emptied since.
    if (!e.Pages.Page(page).Activer) Initialiser(e);
    e.Pages.Afficher(page, f->PanelDonnee);
    // Exactly one button stays pressed, the one whose number is the page.
    for (int b = 1; b <= 2; ++b) f->Boutons[b]->setChecked(b == page);
}

void ChoisirDonneeAgents(Ecran& e, int page) {
    // Choosing the page already shown changes nothing, not even the layout.
    if (page == e.Pages.Courante()) return;
    AfficherPage(e, page, 0);
    // The layout comes before AdapterTailleEcran, because Disposer writes the new page width into
    // the main window layout.
    Disposer(e);
    AdapterTailleEcran(true);
}

TEcranAncre<TFicheAffichageDonneeAgents> EcranDonneeAgents(Ecran& e) {
    using F = TFicheAffichageDonneeAgents;
    TEcranAncre<F> p(nullptr, &e.Ouvert);
    Ecran* ecran = &e;
    p.HoteFacultatif = true;
    p.Creer = [ecran] { return new F(ecran->Inspecteur); };
    // Created hidden, it appears in SurAfficher once its page is in place.
    p.SurCreer = [](F& f, QWidget*, int32_t) { f.hide(); };
    p.SurPoser = [ecran](F& f, QWidget* hote, int32_t) {
        PoserDansHote(&f, hote);
        if (!ecran->Pages.Page(kPageListeAgents).Activer) Initialiser(*ecran);
        // The current page is shown again if there is one, otherwise the list.
        AfficherPage(*ecran, ecran->Pages.Courante() != 0 ? ecran->Pages.Courante() : kPageListeAgents, 0);
    };
    p.SurAfficher = [ecran](F& f, QWidget*, int32_t) {
        f.show();
        Disposer(*ecran);
    };
    p.SurRetirer = [ecran](F& f) {
        f.hide();
        ecran->Pages.FermerTout();
    };
    // Undoes the fixed width that Disposer put on the host; without it the next screen docked
    // there would be held to this one's width.
    p.SurDetacher = [ecran](F&) {
        if (QWidget* hote = ecran->Principal.Hote()) {
            hote->setMinimumWidth(0);
            hote->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    };
    p.SurRendre = [](F& f) { f.setParent(nullptr); };
    return p;
}

void OuvrirDonneeAgents(Ecran& e, QWidget* hote) { e.Principal.Afficher(hote); }

void FermerDonneeAgents(Ecran& e) { e.Principal.Retirer(); }

void ActualiserDonneeAgents(Ecran& e) {
    // A closed screen is not refreshed, and an open one only when it shows the identity sheet.
    if (!e.Ouvert) return;
    if (e.Pages.Courante() == kPageFicheAgents) e.Pages.ActualiserCourante(0);
}

// Computes the whole geometry from the current page, the visible buttons and the height of the
// host. Does nothing while the screen is not displayed, so it can serve directly as the resize
// handler.
void Disposer(Ecran& e) {
    if (!e.Principal.FicheAffichee()) return;
    TFicheAffichageDonneeAgents& f = *e.Principal.FicheAffichee();
    QWidget* hote = e.Principal.Hote();
    const int largeur = LargeurPage(e.Pages.Courante());
    // Asks whether the button would show within f, whatever the state of the windows around it;
    // isVisible would say no under a hidden parent.
    const bool b1 = f.Boutons[1]->isVisibleTo(&f);
    f.Boutons[1]->setGeometry(4, 0, 25, 25);
    // Takes the place of the first button when that one is hidden: x is 33 next to it, 4 alone.
    f.Boutons[2]->setGeometry(4 + (b1 ? 29 : 0), 0, 25, 25);
    const int visibles = (b1 ? 1 : 0) + (f.Boutons[2]->isVisibleTo(&f) ? 1 : 0);
    // 29 pixels per visible button plus 8 of margin: 66 for two, 37 for one.
    const int bande = 29 * visibles + 8;
    // l'hôte de l'écran prend la largeur de la page (la liste garde le reste)
    const int w = std::max(largeur, bande);
    if (hote) hote->setFixedWidth(w);
    const int h = hote ? hote->height() : f.height();
    if (DispositionFenetrePrincipale) {
        // The layout receives the width of the page itself, so 0 for the list, and not the width w
        // given to the host.
        DispositionFenetrePrincipale->LargeurPageDonnees = largeur;
        DispositionFenetrePrincipale->HauteurPage = std::max(0, h - 20);
    }
    f.setGeometry(0, 0, w, h);
    // The strip is aligned to the right, at x = 334 for a width of 400. The page starts at 30,
    // below the 25 pixels of buttons, and its height stops at 0 when the host is too low.
    f.PanelBoutons->setGeometry(w - bande, 0, bande, 25);
    f.PanelDonnee->setGeometry(w - largeur, 30, largeur, std::max(0, h - 30));
    // The list window of the same kind of people is laid out again, if it exists, because the
    // width left to it has just changed.
    if (e.Inspecteur ? FicheListeInspecteurs() : FicheListePersonnels()) {
        if (e.Inspecteur) FicheListeInspecteurs()->Disposer();
        else FicheListePersonnels()->Disposer();
    }
}

// La commande d'affichage du menu : l'onglet des données sur la page de l'écran, puis la page
// choisie comme par son bouton.
void AfficherParMenu(Ecran& e, int page) {
    const int pageOnglet = e.Inspecteur ? kPageInspecteurs : kPagePersonnels;
    if (OngletCourant != kOngletDonnees || PageDonneesCourante() != pageOnglet) SelectionnerOnglet(kOngletDonnees, pageOnglet, true);
    // une page que l'utilisateur ne peut pas voir laisse l'onglet sur une autre
    if (OngletCourant != kOngletDonnees || PageDonneesCourante() != pageOnglet || !e.Ouvert) return;
    // As with a click on a button, a command that has just closed an entry in progress goes no
    // further and leaves the page as it is.
    if (TerminerSaisieEnCoursPourClic()) return;
    ChoisirDonneeAgents(e, page);
}

} // namespace

TFicheAffichageDonneeAgents::TFicheAffichageDonneeAgents(bool inspecteur, QWidget* parent)
    : QWidget(parent), Inspecteur(inspecteur) {
    const DescriptionEcran& d = inspecteur ? kInspecteur : kPersonnel;
    setObjectName(d.Fiche);
    PanelBoutons = new QWidget(this);
    PanelBoutons->setObjectName(d.PanelBoutons);
    PanelDonnee = new QWidget(this);
    PanelDonnee->setObjectName(d.PanelDonnee);
    // Entry 0 of Boutons is left unset: the loops over the buttons run from 1 to 2, like the page
    // numbers.
    for (int p = 1; p <= 2; ++p) {
        auto* b = new QToolButton(PanelBoutons);
        b->setObjectName(d.Boutons[p]);
        b->setText(p == 1 ? "L" : "F");
        b->setToolTip(Texte(d.Hints[p]));
        b->setCheckable(true);
        b->setProperty("tag", p);
        Boutons[p] = b;
        QObject::connect(b, &QToolButton::clicked, this, [this, p] { BtnAfficherClick(p); });
    }
}

void TFicheAffichageDonneeAgents::BtnAfficherClick(int page) {
    Ecran& e = Inspecteur ? inspecteur : personnel;
    // Clicking a checkable button toggles it, so a click on the current page would release its
    // button. ChoisirDonneeAgents returns at once in that case, hence the correction here.
    Boutons[page]->setChecked(true);
    // le clic qui ne fait que clore une saisie laisse la page, et son seul bouton enfoncé
    if (TerminerSaisieEnCoursPourClic()) {
        for (int b = 1; b <= 2; ++b) Boutons[b]->setChecked(b == e.Pages.Courante());
        return;
    }
    ChoisirDonneeAgents(e, page);
}

// Creates the outer panel, common to both pages; the identity panel is added at docking, for the
// sheet alone.
TFicheAffichagePageAgents::TFicheAffichagePageAgents(const char* nom, const char* panel, QWidget* parent) : QWidget(parent) {
    setObjectName(nom);
    Panel = new QWidget(this);
    Panel->setObjectName(panel);
    PoserDansHote(Panel, this);
}

// From here on, the public functions bind the shared ones to one of the two global screens; the
// second group repeats the first for the inspectors.
void InitialiserPagesDonneePersonnel() { Initialiser(personnel); }
void OuvrirDonneePersonnel(QWidget* hote) { OuvrirDonneeAgents(personnel, hote); }
void FermerDonneePersonnel() { FermerDonneeAgents(personnel); }
void ActualiserDonneePersonnel() { ActualiserDonneeAgents(personnel); }
void DisposerDonneePersonnel() { Disposer(personnel); }
void ChoisirPageDonneePersonnel(int page) { ChoisirDonneeAgents(personnel, page); }
void AfficherPageDonneePersonnel(int page, int32_t argument) { AfficherPage(personnel, page, argument); }
void MasquerPagesDonneePersonnel() { AfficherPage(personnel, kPageAucuneAgents, 0); }
int PageDonneePersonnelCourante() { return personnel.Pages.Courante(); }
// Gives the main window as long as it is displayed, so callers must expect null.
TFicheAffichageDonneeAgents* FicheDonneePersonnel() { return personnel.Principal.FicheAffichee(); }
// The width does not depend on the screen: both groups share the same table.
int LargeurPageDonneePersonnel(int page) { return LargeurPage(page); }

void InitialiserPagesDonneeInspecteur() { Initialiser(inspecteur); }
void OuvrirDonneeInspecteur(QWidget* hote) { OuvrirDonneeAgents(inspecteur, hote); }
void FermerDonneeInspecteur() { FermerDonneeAgents(inspecteur); }
void ActualiserDonneeInspecteur() { ActualiserDonneeAgents(inspecteur); }
void DisposerDonneeInspecteur() { Disposer(inspecteur); }
void ChoisirPageDonneeInspecteur(int page) { ChoisirDonneeAgents(inspecteur, page); }
void AfficherPageDonneeInspecteur(int page, int32_t argument) { AfficherPage(inspecteur, page, argument); }
void MasquerPagesDonneeInspecteur() { AfficherPage(inspecteur, kPageAucuneAgents, 0); }
int PageDonneeInspecteurCourante() { return inspecteur.Pages.Courante(); }
TFicheAffichageDonneeAgents* FicheDonneeInspecteur() { return inspecteur.Principal.FicheAffichee(); }
int LargeurPageDonneeInspecteur(int page) { return LargeurPage(page); }

// Connects both screens to the rest of the program without opening them. The handlers and commands
// registered here refer to the two global screens.
void InscrireDonneesAgents() {
    InscrireLecteurEtatEcrans("personnels", [](EtatEcransImpression& e) {
        e.FichePersonnelAffichee = PageDonneePersonnelCourante() == kPageFicheAgents;
        e.FicheInspecteurAffichee = PageDonneeInspecteurCourante() == kPageFicheAgents;
    });
    // les choix des listes des personnels et des inspecteurs
    DialoguesEcrans.SelectionnerDisciplines = [](QWidget* sous, std::vector<uint32_t>& disciplines) {
        // A cancelled choice returns before the assignment, so the caller's list keeps its
        // content.
        if (!SelectionnerDisciplines(sous, false)) return false;
        disciplines = ElementsChoisis();
        return true;
    };
    DialoguesEcrans.ChoisirFonction = [](QWidget*, uint32_t& fonction) {
        if (!SelectionnerOuEditerFonction()) return false;
        // The dialog leaves its choice as the current record of the functions table, where the
        // number is read. A number of 0 counts as no choice.
        fonction = StockageNumeroRecordCourant(UniteFonctions().Table());
        return fonction != 0;
    };
    RegistreCoquille().AjouterInitialisationVues(InitialiserPagesDonneePersonnel);
    RegistreCoquille().AjouterInitialisationVues(InitialiserPagesDonneeInspecteur);
    TVueCoquille p;
    p.Activer = [](QWidget* h, int32_t) { OuvrirDonneePersonnel(h); };
    p.Desactiver = FermerDonneePersonnel;
    p.Actualiser = [](int32_t) { ActualiserDonneePersonnel(); };
    p.Redimensionner = DisposerDonneePersonnel;
    // The data tab opens, closes, refreshes and resizes the screen through these four handlers.
    InscrireEcranDonnees(kPagePersonnels, p);
    TVueCoquille i;
    i.Activer = [](QWidget* h, int32_t) { OuvrirDonneeInspecteur(h); };
    i.Desactiver = FermerDonneeInspecteur;
    i.Actualiser = [](int32_t) { ActualiserDonneeInspecteur(); };
    i.Redimensionner = DisposerDonneeInspecteur;
    InscrireEcranDonnees(kPageInspecteurs, i);
    struct Affichage {
        const char* Id;
        Ecran* E;
        int Page;
        int Ordre;
    };
    for (const Affichage& a : {Affichage{"CmdAfficherListePersonnel", &personnel, kPageListeAgents, 80},
                               Affichage{"CmdAfficherFichePersonnel", &personnel, kPageFicheAgents, 81},
                               Affichage{"CmdAfficherListeInspecteur", &inspecteur, kPageListeAgents, 90},
                               Affichage{"CmdAfficherFicheInspecteur", &inspecteur, kPageFicheAgents, 91}}) {
        TCommandeCoquille c;
        c.Id = a.Id;
        // Each command takes the tooltip key of the button for its page as its label, so menu and
        // button share one text.
        c.Libelle = a.E->D.Hints[a.Page];
        c.Menu = "MenuAffichage";
        c.Ordre = a.Ordre;
        c.Tag = a.Page;
        // The pointer is copied out because `a` refers to an element of a temporary list that is
        // gone when the command runs.
        Ecran* e = a.E;
        c.Executer = [e](int32_t page) { AfficherParMenu(*e, page); };
        // une page que l'utilisateur ne voit pas n'est pas offerte : grisée
        const int pageOnglet = a.E->Inspecteur ? kPageInspecteurs : kPagePersonnels;
        // Evaluated when the state of the command is asked for, so it follows the loading of a
        // database and the rights on the page.
        c.Active = [pageOnglet] { return BaseChargee() && PageDonneesAutorisee(pageOnglet); };
        RegistreCoquille().AjouterCommande(c);
    }
}

// Closes both screens, then their pages, before releasing the windows, and empties the page tables
// last.
void FinaliserDonneesAgents() {
    DesinscrireLecteurEtatEcrans("personnels");
    for (Ecran* e : {&personnel, &inspecteur}) {
        FermerDonneeAgents(*e);
        e->Liste.Retirer();
        e->Infos.Retirer();
        e->Principal.Finaliser();
        e->Liste.Finaliser();
        e->Infos.Finaliser();
        e->Pages.Vider();
    }
    // Comes after the loop, because removing a sheet page calls FermerInfos, which still needs the
    // identity sheets.
    FinaliserFichesIdentiteAgents();
}

} // namespace tvl
