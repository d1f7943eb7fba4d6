/*
 * Puts a two-way question in a modal form and returns the choice as a boolean.
 * DemanderImportNouveauxEleves retires the form of the previous question, shows a new one, reads
 * its second radio button and then registers it among the open forms. FormShow sets the texts and
 * the default each time the form is shown.
 */
#include "dialogs/FicheMessageTransfert.h"

#include <QShortcut>

#include "controls/LiensCoquille.h"
#include "dialogs/FicPanelVYXMessage.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"

namespace tvl {

using namespace vcl;

TFicheMessageTransfert* FicheMessageTransfert = nullptr;

TFicheMessageTransfert::TFicheMessageTransfert(QWidget* owner) : TForm(owner) {
    SetName("FicheMessageTransfert");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, 460, 200);
    L1 = vcl::Child<TLabel>(this, "L1").Bounds(16, 12, 430, 16);
    L2 = vcl::Child<TLabel>(this, "L2").Bounds(16, 30, 430, 16);
    L3 = vcl::Child<TLabel>(this, "L3").Bounds(16, 58, 430, 16);
    for (TLabel* l : {L1, L2, L3}) l->SetAutoSize(false);
    RBChoix1 = vcl::Child<TRadioBouton>(this, "RBChoix1").Bounds(32, 84, 410, 20);
    RBChoix2 = vcl::Child<TRadioBouton>(this, "RBChoix2").Bounds(32, 108, 410, 20);
    BtnFermer = vcl::Child<TButton>(this, "BtnFermer").Bounds(188, 146, 85, 25);
    // le seul bouton est celui d'annulation : Échap le vaut
    QObject::connect(BtnFermer, &QPushButton::clicked, [this] { SetModalResult(mrCancel); });
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(echap, &QShortcut::activated, [this] { SetModalResult(mrCancel); });
    // The default is set on showing, so a choice ticked in code before ShowModal would be
    // overwritten.
    OnShow = [this](TObject*) { FormShow(); };
    FicheMessageTransfert = this;
}

TFicheMessageTransfert::~TFicheMessageTransfert() {
    // Another instance may already have taken the pointer; it is then left in place.
    if (FicheMessageTransfert == this) FicheMessageTransfert = nullptr;
}

void TFicheMessageTransfert::FormShow() {
    SetCaption(TraduireCle("EcnMessageTransfertImportNvxEleves"));
    L1->SetCaption(TraduireCle("EcnMessageTransfertVotreFichierGEP"));
    L2->SetCaption(TraduireCle("EcnMessageTransfertDansTavelin"));
    L3->SetCaption(TraduireCle("EcnMessageTransfertVousPouvezChoisir"));
    RBChoix1->setText(AnsiToQString(TraduireCle("EcnMessageTransfertDeNePasImporter")));
    RBChoix2->setText(AnsiToQString(TraduireCle("EcnMessageTransfertDImporterCesEleves")));
    BtnFermer->SetCaption(TraduireCle("TvlConstFermer"));
    RBChoix1->setChecked(true);
    RBChoix2->setChecked(false);
    RBChoix1->setFocus();
}

bool DemanderImportNouveauxEleves() {
    // The old form is deleted here only if DesinscrireFicheOuverte returns true; the pointer is
    // cleared either way.
    if (FicheMessageTransfert && DesinscrireFicheOuverte(FicheMessageTransfert)) delete FicheMessageTransfert;
    FicheMessageTransfert = nullptr;
    auto* f = new TFicheMessageTransfert();
    f->ShowModal();
    // la réponse est le choix coché, quelle que soit la façon de fermer
    const bool importer = f->RBChoix2->isChecked();
    // Comes after the answer is read, because the register may free the form later.
    InscrireFicheOuverte(f, &FicheMessageTransfert);
    return importer;
}

} // namespace tvl
