#include "people/pupils/guardians/EcnAffListeResponsable.h"

#include <QPointer>
#include <algorithm>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"

namespace tvl {

namespace {

QPointer<TFicheAffichageListeResponsable> gFiche;
QPointer<QWidget> gHote;
bool gAncree = false;

} // namespace

TFicheAffichageListeResponsable::TFicheAffichageListeResponsable(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageListeResponsable");
    PanelListeResponsable = new TVyxPanel(this);
    PanelListeResponsable->setObjectName("PanelListeResponsable");
    PanelListeResponsable->SetBevelOuter(TBevelCut::bvNone);
}

TFicheAffichageListeResponsable::~TFicheAffichageListeResponsable() = default;

void AttacherListeResponsable(QWidget* hote) {
    if (gAncree || !hote) return;
    if (gFiche) {
        DesinscrireFicheOuverte(gFiche.data());
        delete gFiche.data();
    }
    gAncree = true;
    gHote = hote;
    gFiche = new TFicheAffichageListeResponsable;
    gFiche->PanelListeResponsable->Hide();
    gFiche->PanelListeResponsable->SetParent(hote);
    SelectionnerVueRessource(kVueRessourceResponsables, hote, 0);
    gFiche->PanelListeResponsable->Show();
}

void DetacherListeResponsable() {
    if (!gAncree) return;
    gAncree = false;
    if (!gFiche) return;
    TFicheAffichageListeResponsable* f = gFiche.data();
    f->PanelListeResponsable->Hide();
    f->PanelListeResponsable->SetParent(f);
    f->PanelListeResponsable->Show();
    DeselectionnerVueRessource();
    InscrireFicheOuverte(static_cast<QWidget*>(f), [f] {
        if (gFiche == f) gFiche = nullptr;
    });
}

void ActualiserListeResponsable() {}

int LargeurListeResponsable() { return 0; }

void DisposerListeResponsable() {
    if (!gAncree || !gFiche || !gHote) return;
    const int w = LargeurListeResponsable();
    gFiche->PanelListeResponsable->SetBounds(gHote->width() - w, 30, w, std::max(0, gHote->height() - 30));
}

bool ListeResponsableAncree() { return gAncree; }
TFicheAffichageListeResponsable* FicheListeResponsable() { return gAncree ? gFiche.data() : nullptr; }

void FinaliserListeResponsable() {
    DetacherListeResponsable();
    if (gFiche) {
        DesinscrireFicheOuverte(gFiche.data());
        delete gFiche.data();
    }
    gFiche = nullptr;
    gHote = nullptr;
}

} // namespace tvl
