/*
 * Runs the group data screen: a strip of buttons over a panel that shows one of five views of the
 * selected groups. Two tables are kept: one stores what other subsystems register at startup, the
 * other is built from it and from the built-in views, and is the one that shows pages. A click
 * goes through AfficherVueDonneeGroupe to SelectionnerVueDonneeGroupe, which shows the page and
 * sets the buttons, and then the layout is redone. The screen object anchors the whole form in its
 * host and takes it back, and InscrireDonneeGroupe connects it to the data page.
 */
#include "people/DonneeGroupe.h"

#include <QBitmap>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QWidget>
#include <QPointer>
#include <QToolButton>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/PanelElevesEcrans.h"
#include "controls/PictogrammesVues.h"
#include "people/AffichageEleve.h"
#include "people/FicheDonnees.h"
#include "people/FicheServices.h"
#include "people/ListesRessources.h"
#include "people/TextesEcrans.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/pupils/EcnEleve.h"
#include "controls/TableVues.h"
#include "platform/vcl/Builder.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/ListeServices.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {

namespace {

struct DescriptionBoutonDonneeGroupe {
    const char* Nom;
    const char* Hint;
    const char* Image;
    // ce que montre le bouton quand son image manque
    const char* Libelle;
};
// Indexed by view number, so row 0 is an empty filler and the row order must follow the view
// numbers. The order on screen comes from kOrdre instead.
const DescriptionBoutonDonneeGroupe kBoutonsDonneeGroupe[kNombreVuesGroupe] = {
    {nullptr, nullptr, nullptr, nullptr},
    {"BtnAfficherListeGroupes", "EcnAffDonneeGroupeHintListeGroupes", "AFFLISTE", "L"},
    {"BtnAfficherInfosEleves", "EcnAffDonneeGroupeHintInfosEleves", "AFFELEVES", "E"},
    {"BtnAfficherTrombinoscope", "EcnAffDonneeGroupeHintTrombinoscope", "AFFTROMBINOSCOPE", "T"},
    {"BtnAfficherCahierTexte", "EcnAffDonneeGroupeHintCahierTexte", "AFFCAHIERTEXTE", "C"},
    {"BtnAfficherServiceGroupe", "EcnAffDonneeGroupeHintService", "AffichageServiceNotation", "S"},
};

// L'image nommée, le fuchsia rendu transparent ; nulle quand l'image manque.
QIcon IconeVue(const char* nom) {
    const QImage image = PictogrammeVue(nom);
    if (image.isNull()) return {};
    QPixmap px = QPixmap::fromImage(image);
    px.setMask(px.createMaskFromColor(QColor(255, 0, 255)));
    return QIcon(px);
}
// L'ordre à l'écran : liste, élèves, services, trombinoscope, cahier de textes.
constexpr int kOrdre[] = {1, 2, 5, 3, 4};

TTableVues<kNombreVuesGroupe> vues(PorteeVues::Inscrites);
// Ce que les autres dossiers inscrivent depuis leur démarrage, gardé jusqu'à ce que le chargement
// d'une base construise la table montrée.
TTableVues<kNombreVuesGroupe> inscritesDonneeGroupe;
// La fiche entière se pose dans l'hôte ; elle repart sans parent.
TEcranAncre<TFicheAffichageDonneeGroupe> ecranDonneeGroupe = [] {
    using F = TFicheAffichageDonneeGroupe;
    // Starts from the whole-form screen, which supplies the anchoring, and adds what happens on
    // showing and on giving back.
    TEcranAncre<F> e = EcranFicheEntiere<F>();
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        ReafficherVueDonneeGroupe();
        f.PanelDonneeGroupe->show();
        f.PanelBoutonsDonneeGroupe->show();
        f.show();
        DisposerDonneeGroupe();
    };
    e.SurRendre = [](F& f) {
        f.PanelBoutonsDonneeGroupe->hide();
        f.PanelDonneeGroupe->hide();
        // The pages are closed while both panels are hidden. The panels are then made ready for
        // the next showing, the strip depending on the user's rights, before the form itself is
        // hidden.
        FermerVuesDonneeGroupe();
        f.PanelDonneeGroupe->show();
        f.PanelBoutonsDonneeGroupe->setVisible(AdministrationEcrans.AutoriseAccesFicheEleve() ||
                                               AdministrationEcrans.AutoriseAccesSuiviAdministratif());
        f.hide();
        // Detached from the host, since Qt would otherwise destroy the form together with it.
        f.setParent(nullptr);
    };
    return e;
}();

// ---- Vue 5 : les services des groupes choisis

QPointer<TFicheAffichageService> services;

// The ordered selection of the group resource list comes first; when it is empty,
// GroupesSelectionnes answers instead.
std::vector<uint32_t> GroupesChoisis() {
    const std::vector<uint32_t>& s = SelectionRessources[kVueRessourceGroupes].OrdreSelection();
    return !s.empty() ? s : GroupesSelectionnes();
}

void DisposerServices() {
    // Sets the size by hand only when the host has no layout; where there is one, it places the
    // panel itself.
    if (services && services->parentWidget() && !services->parentWidget()->layout()) services->setGeometry(services->parentWidget()->rect());
}

void RafraichirServices(int32_t) {
    if (services) services->Construire(kListeParGroupes, GroupesChoisis());
}

// Creates the services panel if needed, anchors it, then fills it. FermerServices deletes it, so
// the next opening starts with a new panel.
void OuvrirServices(QWidget* h, int32_t argument) {
    if (!services) {
        services = vcl::Child<TFicheAffichageService>(nullptr, "ServicesGroupe");
    }
    PoserDansHote(services, h);
    services->show();
    RafraichirServices(argument);
}

void FermerServices() {
    delete services.data();
    services = nullptr;
}

// ---- Vue 2 : la fiche des élèves à onglets, le choix des élèves dans son propre emplacement à sa
// gauche ; le professeur connecté qui ne consulte pas les fiches a la page inscrite à sa place.

bool FicheCompleteGroupe() { return !ModeEnseignant() || AdministrationEcrans.AutorisationProfConsulterFichesEleves(); }

QPointer<QWidget> cadreFiche, emplacementChoix, zoneFiche;
// Records which variant was opened. Closing, refreshing and layout test this flag rather than the
// rights, so they act on the variant really on screen even if the rights have changed since.
bool ficheComplete = false;

// Splits the host between the pupil chooser on the left and the file on the right. With a slot
// width of 250, a host 1000 wide gives 250 and 750.
void DisposerFicheGroupe() {
    if (!ficheComplete) {
        if (const auto& d = inscritesDonneeGroupe.Page(kVueInfosElevesGroupe).Redimensionner) d();
        return;
    }
    if (!cadreFiche || !cadreFiche->parentWidget()) return;
    const QWidget* h = cadreFiche->parentWidget();
    const int w = h->width(), ht = h->height();
    // The minimum keeps the right side from a negative width: a host 200 wide with a slot of 250
    // gives 200 and 0.
    const int gauche = std::min(w, LargeurEmplacementPanelEleves(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 10));
    cadreFiche->setGeometry(0, 0, w, ht);
    emplacementChoix->setGeometry(0, 0, gauche, ht);
    zoneFiche->setGeometry(gauche, 0, w - gauche, ht);
    // The chooser and the files are resized last, once the areas that hold them have their new
    // geometry.
    DialoguesEcrans.DimensionnerPanelEleves();
    RedimensionnerFichesEleve();
}

void OuvrirFicheGroupe(QWidget* h, int32_t argument) {
    // Does nothing if the full file is already open here, if the pupil files report that they are
    // anchored, or without a host.
    if (ficheComplete || FichesEleveAncrees() || !h) return;
    if (!FicheCompleteGroupe()) {
        if (const auto& o = inscritesDonneeGroupe.Page(kVueInfosElevesGroupe).Activer) o(h, argument);
        return;
    }
    ficheComplete = true;
    cadreFiche = vcl::Child<QWidget>(h, "PanelFicheEleveGroupe");
    emplacementChoix = vcl::Child<QWidget>(cadreFiche, "PanelChoixElevesGroupe");
    MarquerEmplacementPanelEleves(emplacementChoix);
    zoneFiche = vcl::Child<QWidget>(cadreFiche, "PanelDossierEleveGroupe");
    cadreFiche->setGeometry(h->rect());
    // Laid out once so that the two areas have a size before the files are anchored in them, and
    // again below so that the anchored content is fitted as well.
    DisposerFicheGroupe();
    cadreFiche->show();
    DisposerFichesEleve(zoneFiche, emplacementChoix);
    DisposerFicheGroupe();
}

void FermerFicheGroupe() {
    if (!ficheComplete) {
        if (const auto& f = inscritesDonneeGroupe.Page(kVueInfosElevesGroupe).Desactiver) f();
        return;
    }
    ficheComplete = false;
    // The files are withdrawn before the frame is deleted, because widgets still parented inside
    // it would be destroyed with it. The two inner areas are its children, so their QPointers
    // become null on their own.
    RetirerFichesEleve();
    delete cadreFiche.data();
    cadreFiche = nullptr;
}

void RafraichirFicheGroupe(int32_t argument) {
    if (ficheComplete) RafraichirFichesEleve(argument);
    else if (const auto& a = inscritesDonneeGroupe.Page(kVueInfosElevesGroupe).Actualiser) a(argument);
}

// ---- Vue 4 : le cahier de textes, tant que son sous-système ne l'a pas inscrite, un écran
// d'attente qui en porte le nom.

QPointer<QLabel> attenteDonneeGroupe;

// Builds the placeholder page: one centred label, created on opening and deleted on closing. A
// second opening while the label exists does nothing.
TVueCoquille PageAttenteCahier() {
    TVueCoquille p;
    p.Activer = [](QWidget* h, int32_t) {
        if (attenteDonneeGroupe || !h) return;
        attenteDonneeGroupe = new QLabel(Texte("EcnAffDonneeGroupeHintCahierTexte"));
        attenteDonneeGroupe->setObjectName("PanelAttenteCahierTexte");
        attenteDonneeGroupe->setAlignment(Qt::AlignCenter);
        PoserDansHote(attenteDonneeGroupe, h);
        attenteDonneeGroupe->show();
    };
    p.Desactiver = [] {
        delete attenteDonneeGroupe.data();
        attenteDonneeGroupe = nullptr;
    };
    p.Redimensionner = [] {
        if (attenteDonneeGroupe && attenteDonneeGroupe->parentWidget() && !attenteDonneeGroupe->parentWidget()->layout()) attenteDonneeGroupe->setGeometry(attenteDonneeGroupe->parentWidget()->rect());
    };
    return p;
}

} // namespace

// Accepts the views strictly between the list and the services, which are both built in. A view
// counts as taken once its page has an Activer, so the first registration wins. The page reaches
// the screen when InitialiserVuesDonneeGroupe next builds the shown table.
bool InscrireVueDonneeGroupe(int vue, TVueCoquille page) {
    if (vue <= kVueListeGroupe || vue >= kVueServicesGroupe || inscritesDonneeGroupe.Page(vue).Activer) return false;
    inscritesDonneeGroupe.Echanger(vue, std::move(page));
    return true;
}

// Empties both tables. The missing list page then tells SelectionnerVueDonneeGroupe to build the
// shown table again.
void DesinscrireVuesDonneeGroupe() {
    inscritesDonneeGroupe.Vider();
    vues.Vider();
}

// Rebuilds the shown table. Registered pages are copied rather than moved out, because the pupil
// view still looks up its registered page when the full file is not permitted.
void InitialiserVuesDonneeGroupe() {
    vues.Vider();
    const uint32_t couleur = CouleurOngletCourant();
    for (int v = 1; v < kNombreVuesGroupe; ++v) {
        TVueCoquille p = v == kVueListeGroupe ? TVueCoquille{} : inscritesDonneeGroupe.Page(v);
        if (v == kVueListeGroupe) {
            p.Activer = [](QWidget* h, int32_t) { AttacherAffichageEleve(h, 4); };
            p.Desactiver = DetacherAffichageEleve;
            p.Actualiser = [](int32_t) { ActualiserAffichageEleve(); };
            p.Redimensionner = DisposerAffichageEleve;
        } else if (v == kVueInfosElevesGroupe) {
            p.Activer = OuvrirFicheGroupe;
            p.Desactiver = FermerFicheGroupe;
            p.Actualiser = [](int32_t a) { RafraichirFicheGroupe(a); };
            p.Redimensionner = DisposerFicheGroupe;
        } else if (v == kVueServicesGroupe) {
            p.Activer = OuvrirServices;
            p.Desactiver = FermerServices;
            p.Actualiser = [](int32_t a) { RafraichirServices(a); };
            p.Redimensionner = DisposerServices;
        } else if (v == kVueCahierTexteGroupe && !p.Activer) {
            p = PageAttenteCahier();
        }
        // The first two views have fixed colours; the others take the current tab colour.
        p.Couleur = v == 1 ? 0x00FFFFu : v == 2 ? 0xFFFF00u : couleur;
        vues.Inscrire(v, std::move(p));
    }
}

TFicheAffichageDonneeGroupe::TFicheAffichageDonneeGroupe(QWidget* parent) : QWidget(parent) {
    setObjectName("FicheAffichageDonneeGroupe");
    PanelBoutonsDonneeGroupe = vcl::Child<QWidget>(this, "PanelBoutonsDonneeGroupe");
    PanelDonneeGroupe = vcl::Child<QWidget>(this, "PanelDonneeGroupe");
    PanelBoutonsDonneeGroupe->hide();
    PanelDonneeGroupe->hide();
    for (int v = 1; v < kNombreVuesGroupe; ++v) {
        auto* b = new QToolButton(PanelBoutonsDonneeGroupe);
        b->setObjectName(kBoutonsDonneeGroupe[v].Nom);
        // A missing image gives a null icon, and the button then shows its one-letter label.
        if (const QIcon icone = IconeVue(kBoutonsDonneeGroupe[v].Image); !icone.isNull()) {
            b->setIcon(icone);
            b->setIconSize(QSize(18, 18));
        } else {
            b->setText(kBoutonsDonneeGroupe[v].Libelle);
        }
        b->setToolTip(Texte(kBoutonsDonneeGroupe[v].Hint));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setProperty("tag", v);
        b->setVisible(BoutonVisible(v));
        Boutons[v] = b;
        QObject::connect(b, &QToolButton::clicked, this, [this, v] { BtnAfficherClick(v); });
    }
}

// Decides from the user's rights whether a view may be offered. It serves the strip layout as well
// as ReafficherVueDonneeGroupe, so a view whose button is hidden is not shown again either.
bool TFicheAffichageDonneeGroupe::BoutonVisible(int vue) const {
    const AdministrationPourEcrans& a = AdministrationEcrans;
    switch (vue) {
    case kVueListeGroupe: return true;
    case kVueInfosElevesGroupe: return AccesFichesElevesPossible();
    // The hook is tested before it is called, so an unset one simply hides the photo view.
    case kVueTrombinoscopeGroupe: return AdministrationEcrans.AutoriseAccesPhotoEleve && AdministrationEcrans.AutoriseAccesPhotoEleve();
    case kVueCahierTexteGroupe: return a.AutoriseAccesCahierDeTexte();
    case kVueServicesGroupe: return a.AutoriseAccesService();
    default: return false;
    }
}

void TFicheAffichageDonneeGroupe::BtnAfficherClick(int vue) {
    // une saisie qu'il a fallu clore : le clic ne change pas de vue, le bouton de la vue courante reste enfoncé
    if (TerminerSaisieEnCoursPourClic()) {
        // Qt has already toggled the clicked button by the time this runs, so the states are reset
        // from the view still shown.
        for (int v = 1; v < kNombreVuesGroupe; ++v) Boutons[v]->setChecked(v == vues.Courante());
        return;
    }
    // A click on the current view's button has just released it, and AfficherVueDonneeGroupe
    // returns at once for that view, so the button is pressed again here.
    Boutons[vue]->setChecked(true);
    AfficherVueDonneeGroupe(vue);
}

// Shows a view in the panel and sets the buttons to match. View 0 hides the current page and
// releases the buttons, which works even without a form; other numbers need a form and must be in
// range.
void SelectionnerVueDonneeGroupe(int vue, int32_t argument) {
    TFicheAffichageDonneeGroupe* ficheDonneeGroupe = ecranDonneeGroupe.FicheCourante();
    if (vue == 0) {
        vues.Masquer();
        if (ficheDonneeGroupe)
            for (int v = 1; v < kNombreVuesGroupe; ++v) ficheDonneeGroupe->Boutons[v]->setChecked(false);
        return;
    }
    if (!ficheDonneeGroupe || vue < 0 || vue >= kNombreVuesGroupe) return;
    // The list page has an Activer once the table is built, so its absence means the table is
    // still empty. This builds it on first use.
    if (!vues.Page(kVueListeGroupe).Activer) InitialiserVuesDonneeGroupe();
    // The argument is stored in the page first because Afficher takes only the view and its host.
    // AfficherVueDonneeGroupe later reuses the stored value.
    vues.DefinirArgument(vue, argument);
    vues.Afficher(vue, ficheDonneeGroupe->PanelDonneeGroupe);
    for (int v = 1; v < kNombreVuesGroupe; ++v) ficheDonneeGroupe->Boutons[v]->setChecked(v == vue);
}

void AfficherVueDonneeGroupe(int vue) {
    if (vue == vues.Courante()) return;
    SelectionnerVueDonneeGroupe(vue, vues.Page(vue).Argument);
    DisposerDonneeGroupe();
    AdapterTailleEcran(true);
}

void ReafficherVueDonneeGroupe() {
    // la vue gardée peut être de l'utilisateur d'avant : celle que les droits du nouveau cachent rend la liste
    const TFicheAffichageDonneeGroupe* fiche = ecranDonneeGroupe.FicheCourante();
    // With no current view, numbered 0, the list is taken.
    int v = vues.Courante() != 0 ? vues.Courante() : kVueListeGroupe;
    if (!fiche || !fiche->BoutonVisible(v)) v = kVueListeGroupe;
    SelectionnerVueDonneeGroupe(v, vues.Page(v).Argument);
}

void ViderVueDonneeGroupe() { SelectionnerVueDonneeGroupe(0, 0); }
void FermerVuesDonneeGroupe() { vues.FermerTout(); }

void AttacherDonneeGroupe(QWidget* h) { ecranDonneeGroupe.Afficher(h); }
void DetacherDonneeGroupe() { ecranDonneeGroupe.Retirer(); }

void ActualiserDonneeGroupe(int32_t argument) {
    if (!ecranDonneeGroupe.Affichee()) return;
    // le choix des élèves n'est ancré que dans la vue des informations des élèves
    if (vues.Courante() == kVueInfosElevesGroupe) DialoguesEcrans.ActualiserPanelEleves(argument != 0);
    vues.ActualiserCourante(argument);
}

// Places the visible buttons side by side, fits the strip to their number at the right edge, and
// gives the rest of the host to the view. Button rights are read again here, so a change of user
// takes effect at the next layout.
void DisposerDonneeGroupe() {
    TFicheAffichageDonneeGroupe* fiche = ecranDonneeGroupe.FicheAffichee();
    QWidget* hote = ecranDonneeGroupe.Hote();
    if (!fiche || !hote) return;
    auto& f = *fiche;
    int x = 4, visibles = 0;
    for (int v : kOrdre) {
        QToolButton* b = f.Boutons[v];
        b->setVisible(f.BoutonVisible(v));
        // isVisibleTo asks whether the button would show if the form were shown, so the positions
        // can be computed while the form or its window is still hidden.
        if (!b->isVisibleTo(&f)) continue;
        b->setGeometry(x, 0, 25, 25);
        x += 29;
        if (v != kVueListeGroupe) ++visibles;
    }
    const int w = hote->width(), h = hote->height();
    f.setGeometry(0, 0, w, h);
    // The list button takes 33 with its margins and the others 29 each. With five buttons, the
    // strip is 4 × 29 + 33 = 149 wide; in a host 800 wide it starts at 800 - 149 - 5 = 646.
    const int bande = visibles * 29 + 33;
    f.PanelBoutonsDonneeGroupe->setGeometry(std::max(0, w - bande - 5), 0, bande, 25);
    // The view starts 5 below the 25-high strip, and its height stops at 0 in a very low host.
    f.PanelDonneeGroupe->setGeometry(0, 30, w, std::max(0, h - 30));
    // Runs after the panel has its new size, because the views measure themselves against it.
    vues.RedimensionnerCourante();
    DisposerListeGroupes();
}

int VueDonneeGroupeCourante() { return vues.Courante(); }
TFicheAffichageService* ServicesDonneeGroupe() { return services.data(); }
TFicheAffichageDonneeGroupe* FicheDonneeGroupe() { return ecranDonneeGroupe.FicheAffichee(); }

// Connects the four routines of this screen to the groups page of the data form, which then drives
// it through them.
void InscrireDonneeGroupe() {
    TVueCoquille p;
    p.Activer = [](QWidget* h, int32_t) { AttacherDonneeGroupe(h); };
    p.Desactiver = DetacherDonneeGroupe;
    p.Actualiser = [](int32_t a) { ActualiserDonneeGroupe(a); };
    p.Redimensionner = DisposerDonneeGroupe;
    InscrireEcranDonnees(kPageGroupes, p);
}

// The order matters: the screen is withdrawn first, then anything still open is closed, and the
// tables are emptied last because FermerFicheGroupe reads the registered page. That page's
// Desactiver can therefore be called with nothing open and must accept it.
void FinaliserDonneeGroupe() {
    ecranDonneeGroupe.Retirer();
    FermerFicheGroupe();
    FermerServices();
    delete attenteDonneeGroupe.data();
    attenteDonneeGroupe = nullptr;
    ecranDonneeGroupe.Finaliser();
    DesinscrireVuesDonneeGroupe();
}

} // namespace tvl
