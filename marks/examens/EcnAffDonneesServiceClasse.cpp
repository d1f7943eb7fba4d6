#include "marks/examens/EcnAffDonneesServiceClasse.h"

#include <QEvent>
#include <QPointer>
#include <algorithm>

#include "controls/CoquillePourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "marks/examens/BoutonsSousVues.h"
#include "marks/examens/EcnAffJeuxCoefficients.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "people/FicheServices.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

TFicheAffichageDonneesServiceClasse* FicheAffichageDonneesServiceClasse = nullptr;

namespace {

// The host's resizes lay the container out again (the host belongs to the screen that docks it).
class SuiviTailleHote : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) RedimensionnerDonneesServiceClasse();
        return false;
    }
};
SuiviTailleHote* suiviTaille() {
    static SuiviTailleHote suivi;
    return &suivi;
}

struct SousVue {
    vcl::TColor Couleur;
    void (*Ouvrir)(QWidget* hote);
    void (*Fermer)();
    void (*Rafraichir)();
    void (*Redimensionner)();
};

QPointer<QWidget> hoteConteneur;
bool ouvert = false;
int montree = 0, derniere = 1;
SousVue sousVues[3];

TFicheAffichageDonneesServiceClasse* F() { return FicheAffichageDonneesServiceClasse; }

// Docked under the services tab's own list of the class's services, the container does not show
// that list a second time: its first sub-view leaves the tab's service sheet in view.
bool DansOngletServices() {
    const TFicheServices* o = FicheServices();
    return o && hoteConteneur && o->HoteFicheService == hoteConteneur.data();
}

void OuvrirServices(QWidget* hote) {
    if (F()) F()->PanelBoutonsDonneesServiceClasse->raise();
    if (DansOngletServices()) {
        if (F()) F()->PanelDonneesServiceClasse->hide();
        return;
    }
    OuvrirListeServicesClasse(hote, 0);
}
void FermerServices() { FermerListeServicesClasse(); }
void OuvrirJeux(QWidget* hote) {
    if (F()) {
        F()->PanelDonneesServiceClasse->show();
        F()->PanelDonneesServiceClasse->raise();
        F()->PanelBoutonsDonneesServiceClasse->raise();
    }
    OuvrirJeuxCoefficients(hote);
}

void Placer() {
    auto* f = F();
    if (!f || !hoteConteneur) return;
    const int w = hoteConteneur->width(), h = hoteConteneur->height();
    const bool boutons = ProfesseurConnecte != 1;
    // under the tab's service sheet, whose buttons hold the top right, the buttons go to the bottom
    const int y = DansOngletServices() ? std::max(0, h - 30) : 0;
    f->PanelBoutonsDonneesServiceClasse->SetBounds(std::max(0, w - 5 - 60), y, 60, 28);
    f->PanelBoutonsDonneesServiceClasse->setVisible(boutons);
    f->PanelBoutonsDonneesServiceClasse->raise();
    if (montree == 2 && DansOngletServices())
        f->PanelDonneesServiceClasse->SetBounds(0, 0, w, std::max(0, h - 32));
    else if (montree == 2)
        f->PanelDonneesServiceClasse->SetBounds(5, 30, std::max(0, w - 20), std::max(0, h - 35));
    else
        f->PanelDonneesServiceClasse->SetBounds(5, 30, std::max(0, w - 10), std::max(0, h - 35));
}

} // namespace

TFicheAffichageDonneesServiceClasse::TFicheAffichageDonneesServiceClasse(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageDonneesServiceClasse");
    PanelDonneesServiceClasse = new TVyxPanel(this);
    PanelDonneesServiceClasse->setObjectName("PanelDonneesServiceClasse");
    PanelBoutonsDonneesServiceClasse = new TVyxPanel(this);
    PanelBoutonsDonneesServiceClasse->setObjectName("PanelBoutonsDonneesServiceClasse");
    auto bouton = [this](const char* nom, int tag, const char* bulle, const char* texte) {
        return BoutonSousVue(PanelBoutonsDonneesServiceClasse, nom, tag, bulle, texte, [this](TVyxSpeedButton* b) { BtnAfficherClick(b); });
    };
    BtnAfficherServiceClasse = bouton("BtnAfficherServiceClasse", 1, "EcnAffDonneesServiceClasseServicesDesClasses", "S");
    BtnAfficherJeuxCoeff = bouton("BtnAfficherJeuxCoeff", 2, "EcnAffDonneesServiceClasseLesJeux", "J");
    BtnAfficherServiceClasse->SetBounds(2, 2, 26, 24);
    BtnAfficherJeuxCoeff->SetBounds(30, 2, 26, 24);
}

TFicheAffichageDonneesServiceClasse::~TFicheAffichageDonneesServiceClasse() {
    if (FicheAffichageDonneesServiceClasse == this) FicheAffichageDonneesServiceClasse = nullptr;
}

void TFicheAffichageDonneesServiceClasse::BtnAfficherClick(TVyxSpeedButton* bouton) {
    if (TerminerSaisieEnCoursPourClic()) {
        BtnAfficherServiceClasse->SetDown(montree == 1);
        BtnAfficherJeuxCoeff->SetDown(montree == 2);
        return;
    }
    AfficherSousVueServiceClasse(int(bouton->Tag));
}

void InitialiserSousVuesServiceClasse() {
    sousVues[0] = {vcl::clBtnFace, nullptr, nullptr, nullptr, nullptr};
    sousVues[1] = {vcl::clAqua, OuvrirServices, FermerServices, nullptr, RedimensionnerListeServicesClasse};
    sousVues[2] = {vcl::clYellow, OuvrirJeux, FermerJeuxCoefficients, RafraichirJeuxCoefficients, RedimensionnerJeuxCoefficients};
    montree = 0;
}

void AfficherSousVueServiceClasse(int v) {
    if (v < 0 || v > 2) return;
    auto* f = F();
    if (v != montree) {
        for (int i = 1; i <= 2; ++i)
            if (i != v && sousVues[i].Fermer) sousVues[i].Fermer();
        montree = v;
        if (f) {
            f->PanelDonneesServiceClasse->SetColor(sousVues[v].Couleur);
            Placer();
            if (sousVues[v].Ouvrir) sousVues[v].Ouvrir(f->PanelDonneesServiceClasse);
        }
        if (CoquilleEcrans.AdapterTailleEcran) CoquilleEcrans.AdapterTailleEcran(true);
    }
    if (f) {
        f->BtnAfficherServiceClasse->SetDown(montree == 1);
        f->BtnAfficherJeuxCoeff->SetDown(montree == 2);
    }
    RedimensionnerDonneesServiceClasse();
}

void OuvrirDonneesServiceClasse(QWidget* hote) {
    if (ouvert) return;
    if (F() && DesinscrireFicheOuverte(F())) delete F();
    FicheAffichageDonneesServiceClasse = new TFicheAffichageDonneesServiceClasse;
    ouvert = true;
    hoteConteneur = hote;
    hote->installEventFilter(suiviTaille());
    F()->PanelDonneesServiceClasse->SetParent(hote);
    F()->PanelBoutonsDonneesServiceClasse->SetParent(hote);
    const int v = montree ? montree : derniere;
    montree = 0;
    Placer();
    AfficherSousVueServiceClasse(v);
}

void FermerDonneesServiceClasse() {
    if (!ouvert) return;
    derniere = montree ? montree : derniere;
    DesactiverSousVuesServiceClasse();
    ouvert = false;
    if (hoteConteneur) hoteConteneur->removeEventFilter(suiviTaille());
    if (!F()) return;
    F()->PanelDonneesServiceClasse->SetParent(F());
    F()->PanelBoutonsDonneesServiceClasse->SetParent(F());
    InscrireFicheOuverte(F(), &FicheAffichageDonneesServiceClasse);
}

void DesactiverSousVuesServiceClasse() {
    for (int i = 1; i <= 2; ++i)
        if (sousVues[i].Fermer) sousVues[i].Fermer();
    montree = 0;
}

void RafraichirDonneesServiceClasse() {
    if (ouvert && sousVues[montree].Rafraichir) sousVues[montree].Rafraichir();
}

void RedimensionnerDonneesServiceClasse() {
    if (!ouvert) return;
    Placer();
    if (sousVues[montree].Redimensionner) sousVues[montree].Redimensionner();
}

int SousVueServiceClasse() { return montree; }

void InitialiserDonneesServiceClasse() {
    ouvert = false;
    derniere = 1;
    InitialiserSousVuesServiceClasse();
}

void FinaliserDonneesServiceClasse() {
    FermerDonneesServiceClasse();
    if (F() && DesinscrireFicheOuverte(F())) delete F();
    FicheAffichageDonneesServiceClasse = nullptr;
}

} // namespace tvl
