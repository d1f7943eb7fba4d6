/*
 * Shows a page made of two borrowed parts inside a class or group view: the pupil picker on the
 * left and the chosen pupil's identity form on the right. A single TEcranAncre object runs it
 * through callbacks that place the parts, split the width and give the parts back on leaving.
 * InscrireInfosEleveClient registers the same four functions with both views and asks to be called
 * when the current pupil changes.
 */
#include "dialogs/InfosEleveClient.h"

#include <algorithm>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/PanelElevesEcrans.h"
#include "controls/VclPanel.h"
#include "dialogs/PanelEleves.h"
#include "people/DonneeClasse.h"
#include "people/DonneeGroupe.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "people/pupils/EcnEleve.h"
#include "platform/vcl/Builder.h"

namespace tvl {

TFicheAffichageInfosEleveClient::TFicheAffichageInfosEleveClient(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageInfosEleveClient");
    PanelInfosEleveClient = vcl::Child<TVyxPanel>(this, "PanelInfosEleveClient");
    PanelInfosEleveClient->SetBevelOuter(TBevelCut::bvNone);
    PanelSelection = vcl::Child<QWidget>(PanelInfosEleveClient, "PanelSelectionEleveClient");
    MarquerEmplacementPanelEleves(PanelSelection);
    PanelFiche = vcl::Child<QWidget>(PanelInfosEleveClient, "PanelFicheEleveClient");
    // Stays hidden until the anchored screen puts it into a host.
    PanelInfosEleveClient->hide();
}

namespace {

// Le panneau prend l'hôte : le choix des élèves à gauche (sauf dans la vue des élèves, qui porte le
// sien), la fiche d'identité à droite.
TEcranAncre<TFicheAffichageInfosEleveClient> ecranInfosEleveClient = [] {
    using F = TFicheAffichageInfosEleveClient;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelInfosEleveClient};
    e.Masquer = e.VisibiliteQt = e.MontrerAuRetour = true;
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        f.PanelInfosEleveClient->SetBounds(0, 0, hote->width(), hote->height());
        // la vue des élèves porte déjà son panneau de choix
        if (VueRessourceCourante != kVueRessourceEleves) {
            AfficherPanelElevesSelection(f.PanelSelection);
            ActualiserPanelElevesSelection(true);
        }
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        DisposerInfosEleveIdent(f.PanelFiche);
        ReinitialiserEtatsListeEleves();
        AdapterTailleEcran(true);
        // Comes last, because the layout stretches the direct children of the two panels and they
        // must already be in place.
        DisposerInfosEleveClient();
    };
    e.SurDetacher = [](F& f) {
        f.PanelInfosEleveClient->hide();
        // The picker and the identity form are shared with other screens, so both are taken out
        // before the host is left.
        RetirerPanelElevesSelection();
        RetirerInfosEleveIdent();
    };
    e.SurRedimensionner = [](F& f, QWidget* hote) {
        const int w = hote->width(), h = hote->height();
        // Brought into 1 to 10; without a main window layout the widest class, 10, is used.
        const int classe = std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 10, 1, 10);
        // The picker cannot be wider than the host. If its place is 250, a host of 1000 leaves 750
        // for the form, while a host of 200 gives the picker 200 and the form 0. In the pupils
        // view the left part is 0 wide.
        const int gauche = VueRessourceCourante != kVueRessourceEleves ? std::min(w, LargeurEmplacementPanelEleves(classe)) : 0;
        f.PanelInfosEleveClient->SetBounds(0, 0, w, h);
        f.PanelSelection->setGeometry(0, 0, gauche, h);
        f.PanelFiche->setGeometry(gauche, 0, std::max(0, w - gauche), h);
        // Direct children alone are stretched; whatever they contain is laid out by the calls
        // below.
        for (QWidget* c : f.PanelSelection->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) c->setGeometry(0, 0, gauche, h);
        for (QWidget* c : f.PanelFiche->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            c->setGeometry(0, 0, std::max(0, w - gauche), h);
        DimensionnerPanelElevesSelection();
        if (TFicheAffichageInfosEleveIdent* i = FicheAffichageInfosEleveIdent()) i->Disposer();
        DimensionnerListeEleves();
    };
    return e;
}();

} // namespace

void AttacherInfosEleveClient(QWidget* hote) { ecranInfosEleveClient.Afficher(hote); }
void DetacherInfosEleveClient() { ecranInfosEleveClient.Retirer(); }

void ActualiserInfosEleveClient() {
    // Does nothing while the page is not shown, so the pupil-change hook may call it at any time.
    if (ecranInfosEleveClient.Affichee()) RafraichirInfosEleveIdent();
}

void DisposerInfosEleveClient() { ecranInfosEleveClient.Redimensionner(); }

TFicheAffichageInfosEleveClient* FicheInfosEleveClient() { return ecranInfosEleveClient.FicheAffichee(); }

void InscrireInfosEleveClient() {
    TVueCoquille p;
    p.Activer = [](QWidget* h, int32_t) { AttacherInfosEleveClient(h); };
    p.Desactiver = DetacherInfosEleveClient;
    p.Actualiser = [](int32_t) { ActualiserInfosEleveClient(); };
    p.Redimensionner = DisposerInfosEleveClient;
    InscrireVueDonneeGroupe(kVueInfosElevesGroupe, p);
    InscrireAffichageClasse(2, VueEcran(AttacherInfosEleveClient, DetacherInfosEleveClient, [](int32_t) { ActualiserInfosEleveClient(); },
                                        DisposerInfosEleveClient));
    // un clic dans le panneau de choix des élèves : la page ou la fiche ancrée suit l'élève choisi
    InscrireSuiviEleveCourant(SuiviEleve::PageInformations, ActualiserInfosEleveClient);
    InscrireSuiviEleveCourant(SuiviEleve::FicheEleve, [] { RafraichirFichesEleve(0); });
}

void FinaliserInfosEleveClient() {
    ecranInfosEleveClient.Finaliser();
}

} // namespace tvl
