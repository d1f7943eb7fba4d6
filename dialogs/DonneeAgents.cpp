#include "dialogs/DonneeAgents.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <algorithm>

#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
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

constexpr int kLargeursFiche[9] = {400, 500, 600, 700, 700, 800, 800, 800, 800};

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

// L'état d'un écran : sa table de pages, ses fiches (une instance chacune) et leurs drapeaux.
struct Ecran {
    const DescriptionEcran& D;
    bool Inspecteur;
    TTablePages Pages{3};
    QPointer<TFicheAffichageDonneeAgents> Fiche{};
    QPointer<QWidget> Hote{};
    bool Ouvert = false;
    QPointer<TFicheAffichagePageAgents> Liste{}, Infos{};
    bool ListeOuverte = false, InfosOuverte = false;
};
Ecran personnel{kPersonnel, false};
Ecran inspecteur{kInspecteur, true};

int ClasseAgents() {
    return std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 9, 1, 9);
}
int LargeurPage(int page) { return page == kPageFicheAgents ? kLargeursFiche[ClasseAgents() - 1] : 0; }

void InscrireOuverte(QPointer<TFicheAffichagePageAgents>& f) {
    if (!f) return;
    f->setParent(nullptr);
    QPointer<TFicheAffichagePageAgents>* v = &f;
    InscrireFicheOuverte(static_cast<QWidget*>(f.data()), [v] { *v = nullptr; });
}

// Une page se pose dans l'hôte des pages ; une fiche restée inscrite comme ouverte est reprise.
void Poser(QPointer<TFicheAffichagePageAgents>& f, bool infos, const DescriptionEcran& d, QWidget* hote) {
    if (!f) f = new TFicheAffichagePageAgents(infos ? d.FicheInfos : d.FicheListe, infos ? d.PanelInfos : d.PanelListe);
    DesinscrireFicheOuverte(f.data());
    if (infos && !f->PanelIdentite) {
        f->PanelIdentite = new QWidget(f->Panel);
        f->PanelIdentite->setObjectName(d.PanelIdentite);
        PoserDansHote(f->PanelIdentite, f->Panel);
    }
    PoserDansHote(f, hote);
    f->show();
}

void OuvrirListe(Ecran& e, QWidget* hote) {
    if (e.ListeOuverte) return;
    e.ListeOuverte = true;
    Poser(e.Liste, false, e.D, hote);
}
void FermerListe(Ecran& e) {
    if (!e.ListeOuverte) return;
    e.ListeOuverte = false;
    if (e.Liste) e.Liste->hide();
    InscrireOuverte(e.Liste);
}
void OuvrirInfos(Ecran& e, QWidget* hote) {
    if (e.InfosOuverte) return;
    e.InfosOuverte = true;
    Poser(e.Infos, true, e.D, hote);
    if (e.Inspecteur) OuvrirFicheIdentiteInspecteur(e.Infos->PanelIdentite);
    else OuvrirFicheIdentitePersonnel(e.Infos->PanelIdentite);
}
void FermerInfos(Ecran& e) {
    if (!e.InfosOuverte) return;
    e.InfosOuverte = false;
    if (e.Inspecteur) FermerFicheIdentiteInspecteur();
    else FermerFicheIdentitePersonnel();
    if (e.Infos) e.Infos->hide();
    InscrireOuverte(e.Infos);
}

void Initialiser(Ecran& e) {
    e.Pages.Vider();
    Ecran* p = &e;
    const uint32_t couleur = RegistreCoquille().CouleurOnglet(kOngletDonnees);
    TPageDonnees liste;
    liste.Couleur = couleur;
    liste.Ouvrir = [p](QWidget* h, int32_t) { OuvrirListe(*p, h); };
    liste.Fermer = [p] { FermerListe(*p); };
    e.Pages.Definir(kPageListeAgents, liste);
    TPageDonnees infos;
    infos.Couleur = couleur;
    infos.Ouvrir = [p](QWidget* h, int32_t) { OuvrirInfos(*p, h); };
    infos.Fermer = [p] { FermerInfos(*p); };
    infos.Actualiser = [p](int32_t, int32_t, int32_t) {
        if (p->Inspecteur) ActualiserFicheIdentiteInspecteur();
        else ActualiserFicheIdentitePersonnel();
    };
    e.Pages.Definir(kPageFicheAgents, infos);
}

void Disposer(Ecran& e);

void AfficherPage(Ecran& e, int page, int32_t) {
    if (page == kPageAucuneAgents) {
        e.Pages.Masquer();
        if (e.Fiche)
            for (int b = 1; b <= 2; ++b) e.Fiche->Boutons[b]->setChecked(false);
        return;
    }
    if (!e.Fiche || page < kPageListeAgents || page > kPageFicheAgents) return;
    if (!e.Pages.Page(page).Ouvrir) Initialiser(e);
    e.Pages.Afficher(page, e.Fiche->PanelDonnee);
    for (int b = 1; b <= 2; ++b) e.Fiche->Boutons[b]->setChecked(b == page);
}

void ChoisirDonneeAgents(Ecran& e, int page) {
    if (page == e.Pages.Courante()) return;
    AfficherPage(e, page, 0);
    Disposer(e);
    AdapterTailleEcran(true);
}

void OuvrirDonneeAgents(Ecran& e, QWidget* hote) {
    if (e.Ouvert) return;
    if (e.Fiche) {
        DesinscrireFicheOuverte(e.Fiche.data());
        delete e.Fiche.data();
    }
    e.Ouvert = true;
    e.Hote = hote;
    e.Fiche = new TFicheAffichageDonneeAgents(e.Inspecteur);
    e.Fiche->hide();
    PoserDansHote(e.Fiche, hote);
    if (!e.Pages.Page(kPageListeAgents).Ouvrir) Initialiser(e);
    AfficherPage(e, e.Pages.Courante() != 0 ? e.Pages.Courante() : kPageListeAgents, 0);
    e.Fiche->show();
    Disposer(e);
}

void FermerDonneeAgents(Ecran& e) {
    if (!e.Ouvert) return;
    if (e.Fiche) e.Fiche->hide();
    e.Pages.FermerTout();
    e.Ouvert = false;
    if (e.Hote) {
        e.Hote->setMinimumWidth(0);
        e.Hote->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    if (e.Fiche) {
        e.Fiche->setParent(nullptr);
        QPointer<TFicheAffichageDonneeAgents>* v = &e.Fiche;
        InscrireFicheOuverte(static_cast<QWidget*>(e.Fiche.data()), [v] { *v = nullptr; });
    }
}

void ActualiserDonneeAgents(Ecran& e) {
    if (!e.Ouvert) return;
    if (e.Pages.Courante() == kPageFicheAgents) e.Pages.Actualiser(0, 0, 0);
}

void Disposer(Ecran& e) {
    if (!e.Ouvert || !e.Fiche) return;
    TFicheAffichageDonneeAgents& f = *e.Fiche;
    const int largeur = LargeurPage(e.Pages.Courante());
    const bool b1 = f.Boutons[1]->isVisibleTo(&f);
    f.Boutons[1]->setGeometry(4, 0, 25, 25);
    f.Boutons[2]->setGeometry(4 + (b1 ? 29 : 0), 0, 25, 25);
    const int visibles = (b1 ? 1 : 0) + (f.Boutons[2]->isVisibleTo(&f) ? 1 : 0);
    const int bande = 29 * visibles + 8;
    // l'hôte de l'écran prend la largeur de la page (la liste garde le reste)
    const int w = std::max(largeur, bande);
    if (e.Hote) e.Hote->setFixedWidth(w);
    const int h = e.Hote ? e.Hote->height() : f.height();
    if (DispositionFenetrePrincipale) {
        DispositionFenetrePrincipale->LargeurPageDonnees = largeur;
        DispositionFenetrePrincipale->HauteurPage = std::max(0, h - 20);
    }
    f.setGeometry(0, 0, w, h);
    f.PanelBoutons->setGeometry(w - bande, 0, bande, 25);
    f.PanelDonnee->setGeometry(w - largeur, 30, largeur, std::max(0, h - 30));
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
    Boutons[page]->setChecked(true);
    // le clic qui ne fait que clore une saisie laisse la page, et son seul bouton enfoncé
    if (TerminerSaisieEnCoursPourClic()) {
        for (int b = 1; b <= 2; ++b) Boutons[b]->setChecked(b == e.Pages.Courante());
        return;
    }
    ChoisirDonneeAgents(e, page);
}

TFicheAffichagePageAgents::TFicheAffichagePageAgents(const char* nom, const char* panel, QWidget* parent) : QWidget(parent) {
    setObjectName(nom);
    Panel = new QWidget(this);
    Panel->setObjectName(panel);
    PoserDansHote(Panel, this);
}

void InitialiserPagesDonneePersonnel() { Initialiser(personnel); }
void OuvrirDonneePersonnel(QWidget* hote) { OuvrirDonneeAgents(personnel, hote); }
void FermerDonneePersonnel() { FermerDonneeAgents(personnel); }
void ActualiserDonneePersonnel() { ActualiserDonneeAgents(personnel); }
void DisposerDonneePersonnel() { Disposer(personnel); }
void ChoisirPageDonneePersonnel(int page) { ChoisirDonneeAgents(personnel, page); }
void AfficherPageDonneePersonnel(int page, int32_t argument) { AfficherPage(personnel, page, argument); }
void MasquerPagesDonneePersonnel() { AfficherPage(personnel, kPageAucuneAgents, 0); }
int PageDonneePersonnelCourante() { return personnel.Pages.Courante(); }
TFicheAffichageDonneeAgents* FicheDonneePersonnel() { return personnel.Ouvert ? personnel.Fiche.data() : nullptr; }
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
TFicheAffichageDonneeAgents* FicheDonneeInspecteur() { return inspecteur.Ouvert ? inspecteur.Fiche.data() : nullptr; }
int LargeurPageDonneeInspecteur(int page) { return LargeurPage(page); }

void InscrireDonneesAgents() {
    // les choix des listes des personnels et des inspecteurs
    DialoguesEcrans.SelectionnerDisciplines = [](QWidget* sous, std::vector<uint32_t>& disciplines) {
        if (!SelectionnerDisciplines(sous, false)) return false;
        disciplines = ElementsChoisis();
        return true;
    };
    DialoguesEcrans.ChoisirFonction = [](QWidget*, uint32_t& fonction) {
        if (!SelectionnerOuEditerFonction()) return false;
        fonction = StockageNumeroRecordCourant(UniteFonctions().Table());
        return fonction != 0;
    };
    RegistreCoquille().AjouterInitialisationVues(InitialiserPagesDonneePersonnel);
    RegistreCoquille().AjouterInitialisationVues(InitialiserPagesDonneeInspecteur);
    TPageDonnees p;
    p.Ouvrir = [](QWidget* h, int32_t) { OuvrirDonneePersonnel(h); };
    p.Fermer = FermerDonneePersonnel;
    p.Actualiser = [](int32_t, int32_t, int32_t) { ActualiserDonneePersonnel(); };
    p.Disposer = DisposerDonneePersonnel;
    InscrireEcranDonnees(kPagePersonnels, p);
    TPageDonnees i;
    i.Ouvrir = [](QWidget* h, int32_t) { OuvrirDonneeInspecteur(h); };
    i.Fermer = FermerDonneeInspecteur;
    i.Actualiser = [](int32_t, int32_t, int32_t) { ActualiserDonneeInspecteur(); };
    i.Disposer = DisposerDonneeInspecteur;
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
        c.Libelle = a.E->D.Hints[a.Page];
        c.Menu = "MenuAffichage";
        c.Ordre = a.Ordre;
        c.Tag = a.Page;
        Ecran* e = a.E;
        c.Executer = [e](int32_t page) { AfficherParMenu(*e, page); };
        // une page que l'utilisateur ne voit pas n'est pas offerte : grisée
        const int pageOnglet = a.E->Inspecteur ? kPageInspecteurs : kPagePersonnels;
        c.Active = [pageOnglet] { return BaseChargee() && PageDonneesAutorisee(pageOnglet); };
        RegistreCoquille().AjouterCommande(c);
    }
}

void FinaliserDonneesAgents() {
    for (Ecran* e : {&personnel, &inspecteur}) {
        FermerDonneeAgents(*e);
        FermerListe(*e);
        FermerInfos(*e);
        for (QWidget* w : {static_cast<QWidget*>(e->Fiche.data()), static_cast<QWidget*>(e->Liste.data()),
                           static_cast<QWidget*>(e->Infos.data())})
            if (w) {
                DesinscrireFicheOuverte(w);
                delete w;
            }
        e->Fiche = nullptr;
        e->Liste = nullptr;
        e->Infos = nullptr;
        e->Pages.Vider();
    }
    FinaliserFichesIdentiteAgents();
}

} // namespace tvl
