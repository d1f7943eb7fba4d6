#include "people/pupils/guardians/EcnAffListeResponsable.h"

#include <QPointer>
#include <algorithm>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "platform/vcl/Builder.h"

namespace tvl {

namespace {

QPointer<TFicheAffichageListeResponsable> gFicheEcnAffListeResponsable;
QPointer<QWidget> gHoteEcnAffListeResponsable;
bool gAncreeEcnAffListeResponsable = false;

} // namespace

TFicheAffichageListeResponsable::TFicheAffichageListeResponsable(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageListeResponsable");
    PanelListeResponsable = vcl::Child<TVyxPanel>(this, "PanelListeResponsable");
    PanelListeResponsable->SetBevelOuter(TBevelCut::bvNone);
}

TFicheAffichageListeResponsable::~TFicheAffichageListeResponsable() = default;

void AttacherListeResponsable(QWidget* hote) {
    if (gAncreeEcnAffListeResponsable || !hote) return;
    if (gFicheEcnAffListeResponsable) {
        DesinscrireFicheOuverte(gFicheEcnAffListeResponsable.data());
        delete gFicheEcnAffListeResponsable.data();
    }
    gAncreeEcnAffListeResponsable = true;
    gHoteEcnAffListeResponsable = hote;
    gFicheEcnAffListeResponsable = new TFicheAffichageListeResponsable;
    gFicheEcnAffListeResponsable->PanelListeResponsable->Hide();
    gFicheEcnAffListeResponsable->PanelListeResponsable->SetParent(hote);
    SelectionnerVueRessource(kVueRessourceResponsables, hote, 0);
    gFicheEcnAffListeResponsable->PanelListeResponsable->Show();
}

void DetacherListeResponsable() {
    if (!gAncreeEcnAffListeResponsable) return;
    gAncreeEcnAffListeResponsable = false;
    if (!gFicheEcnAffListeResponsable) return;
    TFicheAffichageListeResponsable* f = gFicheEcnAffListeResponsable.data();
    f->PanelListeResponsable->Hide();
    f->PanelListeResponsable->SetParent(f);
    f->PanelListeResponsable->Show();
    DeselectionnerVueRessource();
    InscrireFicheOuverte(static_cast<QWidget*>(f), [f] {
        if (gFicheEcnAffListeResponsable == f) gFicheEcnAffListeResponsable = nullptr;
    });
}

void ActualiserListeResponsable() {}

int LargeurListeResponsable() { return 0; }

void DisposerListeResponsable() {
    if (!gAncreeEcnAffListeResponsable || !gFicheEcnAffListeResponsable || !gHoteEcnAffListeResponsable) return;
    const int w = LargeurListeResponsable();
    gFicheEcnAffListeResponsable->PanelListeResponsable->SetBounds(gHoteEcnAffListeResponsable->width() - w, 30, w, std::max(0, gHoteEcnAffListeResponsable->height() - 30));
}

bool ListeResponsableAncree() { return gAncreeEcnAffListeResponsable; }
TFicheAffichageListeResponsable* FicheListeResponsable() { return gAncreeEcnAffListeResponsable ? gFicheEcnAffListeResponsable.data() : nullptr; }

void FinaliserListeResponsable() {
    DetacherListeResponsable();
    if (gFicheEcnAffListeResponsable) {
        DesinscrireFicheOuverte(gFicheEcnAffListeResponsable.data());
        delete gFicheEcnAffListeResponsable.data();
    }
    gFicheEcnAffListeResponsable = nullptr;
    gHoteEcnAffListeResponsable = nullptr;
}

} // namespace tvl
