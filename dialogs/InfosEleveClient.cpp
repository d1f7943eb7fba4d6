#include "dialogs/InfosEleveClient.h"

#include <QPointer>
#include <algorithm>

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

namespace {

QPointer<TFicheAffichageInfosEleveClient> ficheInfosEleveClient;
QPointer<QWidget> hoteCourant;
bool ancree = false;

} // namespace

TFicheAffichageInfosEleveClient::TFicheAffichageInfosEleveClient(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageInfosEleveClient");
    PanelInfosEleveClient = vcl::Child<TVyxPanel>(this, "PanelInfosEleveClient");
    PanelInfosEleveClient->SetBevelOuter(TBevelCut::bvNone);
    PanelSelection = vcl::Child<QWidget>(PanelInfosEleveClient, "PanelSelectionEleveClient");
    MarquerEmplacementPanelEleves(PanelSelection);
    PanelFiche = vcl::Child<QWidget>(PanelInfosEleveClient, "PanelFicheEleveClient");
    PanelInfosEleveClient->hide();
}

void AttacherInfosEleveClient(QWidget* hote) {
    if (ancree || !hote) return;
    if (ficheInfosEleveClient) {
        DesinscrireFicheOuverte(ficheInfosEleveClient.data());
        delete ficheInfosEleveClient.data();
    }
    ancree = true;
    hoteCourant = hote;
    ficheInfosEleveClient = new TFicheAffichageInfosEleveClient;
    TVyxPanel* p = ficheInfosEleveClient->PanelInfosEleveClient;
    p->hide();
    p->SetParent(hote);
    p->SetBounds(0, 0, hote->width(), hote->height());
    // la vue des élèves porte déjà son panneau de choix
    if (VueRessourceCourante != kVueRessourceEleves) {
        AfficherPanelElevesSelection(ficheInfosEleveClient->PanelSelection);
        ActualiserPanelElevesSelection(true);
    }
    p->show();
    DisposerInfosEleveIdent(ficheInfosEleveClient->PanelFiche);
    ReinitialiserEtatsListeEleves();
    AdapterTailleEcran(true);
    DisposerInfosEleveClient();
}

void DetacherInfosEleveClient() {
    if (!ancree) return;
    ancree = false;
    if (!ficheInfosEleveClient) return;
    ficheInfosEleveClient->PanelInfosEleveClient->hide();
    RetirerPanelElevesSelection();
    RetirerInfosEleveIdent();
    ficheInfosEleveClient->PanelInfosEleveClient->SetParent(ficheInfosEleveClient.data());
    ficheInfosEleveClient->PanelInfosEleveClient->show();
    InscrireFicheOuverte(static_cast<QWidget*>(ficheInfosEleveClient.data()), [] { ficheInfosEleveClient = nullptr; });
}

void ActualiserInfosEleveClient() {
    if (ancree) RafraichirInfosEleveIdent();
}

void DisposerInfosEleveClient() {
    if (!ancree || !ficheInfosEleveClient || !hoteCourant) return;
    const int w = hoteCourant->width(), h = hoteCourant->height();
    const int classe = std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 10, 1, 10);
    const int gauche = VueRessourceCourante != kVueRessourceEleves ? std::min(w, LargeurEmplacementPanelEleves(classe)) : 0;
    ficheInfosEleveClient->PanelInfosEleveClient->SetBounds(0, 0, w, h);
    ficheInfosEleveClient->PanelSelection->setGeometry(0, 0, gauche, h);
    ficheInfosEleveClient->PanelFiche->setGeometry(gauche, 0, std::max(0, w - gauche), h);
    for (QWidget* c : ficheInfosEleveClient->PanelSelection->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) c->setGeometry(0, 0, gauche, h);
    for (QWidget* c : ficheInfosEleveClient->PanelFiche->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        c->setGeometry(0, 0, std::max(0, w - gauche), h);
    DimensionnerPanelElevesSelection();
    if (TFicheAffichageInfosEleveIdent* f = FicheAffichageInfosEleveIdent()) f->Disposer();
    DimensionnerListeEleves();
}

TFicheAffichageInfosEleveClient* FicheInfosEleveClient() { return ancree ? ficheInfosEleveClient.data() : nullptr; }

void InscrireInfosEleveClient() {
    TPageDonnees p;
    p.Ouvrir = [](QWidget* h, int32_t) { AttacherInfosEleveClient(h); };
    p.Fermer = DetacherInfosEleveClient;
    p.Actualiser = [](int32_t, int32_t, int32_t) { ActualiserInfosEleveClient(); };
    p.Disposer = DisposerInfosEleveClient;
    InscrireVueDonneeGroupe(kVueInfosElevesGroupe, p);
    TAffichageClasse a;
    a.Ancrer = [](QWidget* h) { AttacherInfosEleveClient(h); };
    a.Retirer = DetacherInfosEleveClient;
    a.Rafraichir = [](int32_t) { ActualiserInfosEleveClient(); };
    a.Disposer = DisposerInfosEleveClient;
    InscrireAffichageClasse(2, a);
    // un clic dans le panneau de choix des élèves : la page ou la fiche ancrée suit l'élève choisi
    InscrireSuiviEleveCourant(SuiviEleve::PageInformations, ActualiserInfosEleveClient);
    InscrireSuiviEleveCourant(SuiviEleve::FicheEleve, [] { RafraichirFichesEleve(0); });
}

void FinaliserInfosEleveClient() {
    DetacherInfosEleveClient();
    if (ficheInfosEleveClient) {
        DesinscrireFicheOuverte(ficheInfosEleveClient.data());
        delete ficheInfosEleveClient.data();
    }
    ficheInfosEleveClient = nullptr;
}

} // namespace tvl
