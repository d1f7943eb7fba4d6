/*
 * Runs a page made of one panel, which holds the current view, and a strip of buttons that switch
 * views. A selection goes through SelectionnerVueDonneeResponsable, which stores the view's
 * argument, presses the matching button and has the view table place the view in the panel;
 * AfficherVueDonneeResponsable adds a test for no change and a screen resize. The view table, the
 * anchored screen and the statistics entry are shared by the whole code. Filling the table copies
 * the statistics entry, so a later registration takes effect only at the next filling.
 * DisposerDonneeResponsable sizes the host from the current view's width, then the view itself.
 */
#include "people/pupils/guardians/EcnAffDonneeResponsable.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <string>
#include <utility>

#include "controls/EtatFenetre.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/PictogrammesVues.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclBtns.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "people/pupils/guardians/EcnAffListeRespEleve.h"
#include "people/pupils/guardians/EcnAffListeResponsable.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "controls/TableVues.h"
#include "platform/vcl/Builder.h"

namespace tvl {

namespace {

TTableVues<kNombreVuesDonneeResponsable> vues(PorteeVues::Inscrites);
// Empty until a subsystem registers it; a missing Activer is what marks the slot as free.
TVueCoquille statistiquesEcnAffDonneeResponsable;

// Le panneau des vues et celui des boutons passent dans l'hôte ; l'hôte retrouve sa largeur libre au départ.
TEcranAncre<TFicheAffichageDonneeResponsable> ecranDonneeResponsable = [] {
    using F = TFicheAffichageDonneeResponsable;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelDonneeResponsable, &F::PanelBoutonsDonneeResponsable};
    e.MontrerAuRetour = true;
    // Both panels start hidden, so nothing shows before SurAfficher has chosen a view.
    e.SurCreer = [](F& f, QWidget*, int32_t) {
        f.PanelDonneeResponsable->Hide();
        f.PanelBoutonsDonneeResponsable->Hide();
    };
    // The view is selected while the panel is still hidden; the layout comes last because its
    // widths depend on the current view.
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        ReafficherVueDonneeResponsable();
        f.PanelDonneeResponsable->Show();
        DisposerDonneeResponsable();
    };
    e.SurDetacher = [](F& f) {
        f.PanelDonneeResponsable->Hide();
        f.PanelBoutonsDonneeResponsable->Hide();
        // la vue courante reste connue pour le prochain ancrage
        vues.FermerTout();
        DetacherListeRespEleve();
        // Undoes the width that DisposerDonneeResponsable fixes for the pupils' view; otherwise
        // the host would stay locked to that width.
        if (QWidget* hote = ecranDonneeResponsable.Hote()) {
            hote->setMinimumWidth(0);
            hote->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    };
    return e;
}();


// Les deux personnes de la liste des responsables sont dessinées ici, les autres images sont celles
// des boutons de vues.
QImage PictogrammeEcnAffDonneeResponsable(int vue) {
    if (vue == kVueListeRespEleve) return PictogrammeVue("AFFLISTE");
    if (vue != kVueListeResponsables) return PictogrammeVue("AFFSTATISTIQUES");
    QImage i(18, 18, QImage::Format_ARGB32);
    // The magenta background is the colour the constructor declares transparent for the glyphs, so
    // only the drawn shapes remain visible.
    i.fill(QColor(255, 0, 255));
    QPainter p(&i);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(0, 96, 160));
    p.drawEllipse(2, 2, 5, 5);
    p.drawRect(1, 8, 7, 7);
    p.drawEllipse(10, 4, 5, 5);
    p.drawRect(9, 10, 7, 6);
    return i;
}

// La largeur que la vue courante prend à droite de l'hôte.
int LargeurVue(int vue) {
    // The statistics view has no width of its own and gives 0: DisposerDonneeResponsable spreads
    // it over the host instead.
    switch (vue) {
    case kVueListeResponsables: return LargeurListeResponsable();
    case kVueListeRespEleve: return LargeurListeRespEleve();
    default: return 0;
    }
}

void Presser(int vue) {
    TFicheAffichageDonneeResponsable* fiche = ecranDonneeResponsable.FicheCourante();
    if (!fiche) return;
    // Views start at 1, so passing 0 releases all the buttons.
    for (int v = kVueListeResponsables; v < kNombreVuesDonneeResponsable; ++v) fiche->Bouton(v)->SetDown(v == vue);
}

} // namespace

bool InscrireStatistiquesDonneeResponsable(TVueCoquille ecran) {
    // The first registration wins until FinaliserDonneeResponsable resets the slot; an entry
    // without Activer is refused.
    if (statistiquesEcnAffDonneeResponsable.Activer || !ecran.Activer) return false;
    statistiquesEcnAffDonneeResponsable = std::move(ecran);
    return true;
}

// ---- La fiche

TFicheAffichageDonneeResponsable::TFicheAffichageDonneeResponsable(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageDonneeResponsable");
    PanelDonneeResponsable = vcl::Child<TVyxPanel>(this, "PanelDonneeResponsable");
    PanelDonneeResponsable->SetBevelOuter(TBevelCut::bvNone);
    PanelBoutonsDonneeResponsable = vcl::Child<TVyxPanel>(this, "PanelBoutonsDonneeResponsable");
    PanelBoutonsDonneeResponsable->SetBevelOuter(TBevelCut::bvNone);
    auto bouton = [this](const char* nom, int vue, const char* hint) {
        auto* b = new TVyxSpeedButton(PanelBoutonsDonneeResponsable);
        b->setObjectName(nom);
        // The tag carries the view number that BtnAfficherClick reads back.
        b->Tag = vue;
        b->SetHint(TraduireCle(hint));
        b->GroupIndex = 1;
        b->Flat = true;
        b->SetGlyph(PictogrammeEcnAffDonneeResponsable(vue));
        b->SetGlyphTransparentColor(vcl::clFuchsia);
        b->OnClick = [this, b](vcl::TObject*) { BtnAfficherClick(b); };
        return b;
    };
    BtnAfficherListeResponsables =
        bouton("BtnAfficherListeResponsables", kVueListeResponsables, "EcnAffDonneeResponsableHintListeResponsables");
    BtnAfficherListeRespEleve = bouton("BtnAfficherListeRespEleve", kVueListeRespEleve, "EcnAffDonneeResponsableHintListeRespEleve");
    BtnAfficherListeRespStatistique =
        bouton("BtnAfficherListeRespStatistique", kVueRespStatistique, "EcnAffDonneeResponsableHintListeRespStatistique");
    // Must come after the buttons are created, since it places and hides them.
    FormCreate();
}

TFicheAffichageDonneeResponsable::~TFicheAffichageDonneeResponsable() = default;

void TFicheAffichageDonneeResponsable::FormCreate() {
    // The 62 pixels are 4 + 25 + 4 + 25 + 4. The first two buttons share position 4, which works
    // because the first one is hidden.
    PanelBoutonsDonneeResponsable->SetBounds(0, 0, 62, 25);
    BtnAfficherListeResponsables->SetBounds(4, 0, 25, 25);
    BtnAfficherListeResponsables->SetVisible(false);
    BtnAfficherListeRespEleve->SetBounds(4, 0, 25, 25);
    BtnAfficherListeRespStatistique->SetBounds(33, 0, 25, 25);
    BtnAfficherListeRespStatistique->SetVisible(false);
}

TVyxSpeedButton* TFicheAffichageDonneeResponsable::Bouton(int vue) const {
    switch (vue) {
    case kVueListeResponsables: return BtnAfficherListeResponsables;
    case kVueListeRespEleve: return BtnAfficherListeRespEleve;
    case kVueRespStatistique: return BtnAfficherListeRespStatistique;
    default: return nullptr;
    }
}

void TFicheAffichageDonneeResponsable::BtnAfficherClick(TVyxSpeedButton* bouton) {
    // A null button gives 0, which the range test below rejects like any number that has no
    // button.
    const int vue = bouton ? int(bouton->Tag) : 0;
    if (vue < kVueListeResponsables || vue >= kNombreVuesDonneeResponsable) return;
    // une saisie qu'il a fallu clore : aucune vue ne change, le bouton de la vue montrée reste enfoncé
    if (TerminerSaisieEnCoursPourClic()) {
        Presser(vues.Courante());
        return;
    }
    bouton->SetDown(true);
    AfficherVueDonneeResponsable(vue);
}

// ---- La table des vues

void InitialiserVuesDonneeResponsable() {
    // Emptied first so that the routine can run again, as it does when
    // SelectionnerVueDonneeResponsable finds the table unfilled.
    vues.Vider();
    const uint32_t couleur = RegistreCoquille().CouleurOnglet(kOngletDonnees);
    TVueCoquille liste;
    liste.Couleur = couleur;
    liste.Activer = [](QWidget* h, int32_t) { AttacherListeResponsable(h); };
    liste.Desactiver = DetacherListeResponsable;
    liste.Actualiser = [](int32_t) { ActualiserListeResponsable(); };
    liste.Redimensionner = DisposerListeResponsable;
    vues.Inscrire(kVueListeResponsables, liste);
    TVueCoquille eleves;
    eleves.Couleur = couleur;
    eleves.Activer = [](QWidget* h, int32_t) { AttacherListeRespEleve(h); };
    eleves.Desactiver = DetacherListeRespEleve;
    // A non-zero argument asks for the list to be rebuilt.
    eleves.Actualiser = [](int32_t a) { ActualiserListeRespEleve(a != 0); };
    eleves.Redimensionner = DisposerListeRespEleve;
    vues.Inscrire(kVueListeRespEleve, eleves);
    // This is a copy: colour and argument are set on it whatever the registered entry held.
    // Without a registration it stays empty and view 3 shows nothing.
    TVueCoquille stat = statistiquesEcnAffDonneeResponsable;
    stat.Couleur = couleur;
    stat.Argument = 0;
    vues.Inscrire(kVueRespStatistique, stat);
}

uint32_t CouleurVueDonneeResponsable(int vue) {
    if (vue == kVueAucuneResponsable) return vcl::clBtnFace;
    return vue > 0 && vue < kNombreVuesDonneeResponsable ? vues.Page(vue).Couleur : 0;
}

void SelectionnerVueDonneeResponsable(int vue, int32_t argument) {
    if (vue < 0 || vue >= kNombreVuesDonneeResponsable) return;
    if (vue == kVueAucuneResponsable) {
        // View 0 needs neither the form nor a filled table, so it is handled before both are
        // looked up.
        vues.Masquer();
        Presser(0);
        return;
    }
    TFicheAffichageDonneeResponsable* fiche = ecranDonneeResponsable.FicheCourante();
    if (!fiche) return;
    // The pupils' entry is given an Activer at each filling, so its absence means that the table
    // is empty.
    if (!vues.Page(kVueListeRespEleve).Activer) InitialiserVuesDonneeResponsable();
    // The argument is stored first so that it is in place when the view is shown.
    vues.DefinirArgument(vue, argument);
    Presser(vue);
    vues.Afficher(vue, fiche->PanelDonneeResponsable);
}

void AfficherVueDonneeResponsable(int vue) {
    if (vue == vues.Courante()) return;
    // Passing the stored argument back keeps the one from the view's last selection.
    SelectionnerVueDonneeResponsable(vue, vues.Page(vue).Argument);
    AdapterTailleEcran(true);
}

void ReafficherVueDonneeResponsable() {
    // With no current view, as on the first anchoring, the pupils' list is chosen.
    const int v = vues.Courante() != kVueAucuneResponsable ? vues.Courante() : int(kVueListeRespEleve);
    SelectionnerVueDonneeResponsable(v, vues.Page(v).Argument);
}

void ViderVueDonneeResponsable() { SelectionnerVueDonneeResponsable(kVueAucuneResponsable, 0); }

int VueDonneeResponsableCourante() { return vues.Courante(); }

// ---- L'ancrage

void AttacherDonneeResponsable(QWidget* hote) { ecranDonneeResponsable.Afficher(hote); }
void DetacherDonneeResponsable() { ecranDonneeResponsable.Retirer(); }

void ActualiserDonneeResponsable(bool reconstruire) {
    if (ecranDonneeResponsable.Affichee()) ActualiserListeRespEleve(reconstruire);
}

void DisposerDonneeResponsable() {
    TFicheAffichageDonneeResponsable* fiche = ecranDonneeResponsable.FicheAffichee();
    QWidget* hote = ecranDonneeResponsable.Hote();
    if (!fiche || !hote) return;
    TFicheAffichageDonneeResponsable& f = *fiche;
    const int vue = vues.Courante();
    const int largeur = LargeurVue(vue);
    // l'hôte prend la largeur de la page, la liste des responsables garde le reste
    if (vue == kVueListeRespEleve) hote->setFixedWidth(largeur + 5);
    else {
        hote->setMinimumWidth(0);
        hote->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // Read only now, because the limits set above may have resized the host.
    const int W = hote->width(), H = hote->height();
    if (DispositionFenetrePrincipale) {
        DispositionFenetrePrincipale->LargeurPageDonnees = largeur;
        DispositionFenetrePrincipale->HauteurPage = std::max(0, H - 20);
    }
    // The statistics take the full height; the other views leave 30 pixels free at the top.
    if (vue == kVueRespStatistique) f.PanelDonneeResponsable->SetBounds(0, 0, std::max(0, W - 5), H);
    else f.PanelDonneeResponsable->SetBounds(W - largeur, 30, largeur, std::max(0, H - 30));
    // la vue se pose dans le panneau à sa taille nouvelle
    vues.RedimensionnerCourante();
    // les boutons serrés depuis la gauche, celui des statistiques après celui des élèves s'il se voit
    const bool eleves = f.BtnAfficherListeRespEleve->Visible();
    const bool stat = f.BtnAfficherListeRespStatistique->Visible();
    f.BtnAfficherListeRespEleve->SetBounds(3, 0, 25, 25);
    f.BtnAfficherListeRespStatistique->SetBounds(eleves ? 3 + 25 : 3, 0, 25, 25);
    // Each visible button takes 28 pixels, plus 3 on the left: one gives 31, two give 59. In a
    // host 405 wide, a single button puts the strip at 405 - 31 - 5 = 369.
    const int bande = 28 * ((eleves ? 1 : 0) + (stat ? 1 : 0)) + 3;
    f.PanelBoutonsDonneeResponsable->SetBounds(W - bande - 5, 0, bande, 25);
    DimensionnerListeResponsables();
}

bool DonneeResponsableAncree() { return ecranDonneeResponsable.Affichee(); }
TFicheAffichageDonneeResponsable* FicheDonneeResponsable() { return ecranDonneeResponsable.FicheAffichee(); }

// ---- Module

void InscrireDonneeResponsable() {
    TVueCoquille ecran;
    ecran.Activer = [](QWidget* h, int32_t) { AttacherDonneeResponsable(h); };
    ecran.Desactiver = DetacherDonneeResponsable;
    ecran.Actualiser = [](int32_t a) { ActualiserDonneeResponsable(a != 0); };
    ecran.Redimensionner = DisposerDonneeResponsable;
    InscrireEcranDonnees(kPageResponsables, ecran);
    // The table is not filled here but later, which leaves time for the statistics to be
    // registered.
    RegistreCoquille().AjouterInitialisationVues(InitialiserVuesDonneeResponsable);
}

void FinaliserDonneeResponsable() {
    ecranDonneeResponsable.Finaliser();
    FinaliserListeRespEleve();
    FinaliserListeResponsable();
    // Emptied only after the screen and both lists are finalised, because its entries hold their
    // detach routines.
    vues.Vider();
    statistiquesEcnAffDonneeResponsable = {};
}

} // namespace tvl
