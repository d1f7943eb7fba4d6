// The mail-merge choice.
#include "communication/DialoguePublipostage.h"

#include <QKeySequence>
#include <QShortcut>
#include <memory>

#include "marks/bulletins/ImpressionBulletins.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

using namespace vcl;

TFicheDialoguePublipostage::TFicheDialoguePublipostage() {
    SetName("FicheDialoguePublipostage");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, 520, 150);
    RadioGroupCourrier = vcl::Child<QGroupBox>(this, "RadioGroupCourrier").Bounds(8, 8, 504, 90);
    Choix0 = vcl::Child<QRadioButton>(RadioGroupCourrier, "Choix0").Bounds(10, 24, 488, 22);
    Choix1 = vcl::Child<QRadioButton>(RadioGroupCourrier, "Choix1").Bounds(10, 54, 488, 22);
    ButtonRetour = vcl::Child<TButton>(this, "ButtonRetour").Bounds(8, 112, 160, 27);
    ButtonImprimer = vcl::Child<TButton>(this, "ButtonImprimer").Bounds(352, 112, 160, 27);
    ButtonRetour->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    ButtonImprimer->OnClick = [this](TObject*) { SetModalResult(mrOk); };
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(echap, &QShortcut::activated, [this] { SetModalResult(mrCancel); });
}

bool DemanderModePublipostage(const TextesPublipostage& t, int32_t& choix) {
    auto f = std::make_unique<TFicheDialoguePublipostage>();
    f->SetCaption(t.Titre);
    f->RadioGroupCourrier->setTitle(AnsiToQString(t.Groupe));
    f->Choix0->setText(AnsiToQString(t.Choix0));
    f->Choix1->setText(AnsiToQString(t.Choix1));
    f->ButtonRetour->SetCaption(t.Retour);
    f->ButtonImprimer->SetCaption(t.Imprimer);
    (choix == 0 ? f->Choix0 : f->Choix1)->setChecked(true);
    if (f->ShowModal() != mrOk) return false;
    choix = f->Choix0->isChecked() ? 0 : 1;
    return true;
}

void InitialiserDialoguePublipostage() {
    // the report cards' choice, in the print dialog's words
    CommunicationBulletins.DemanderModePublipostage = [](int32_t& choix) {
        const TextesPublipostage t{TraduireCle("EcnPrBulTitre"),         " " + TraduireCle("EcnPrBulTitreGroupBox") + " ",
                                   TraduireCle("EcnPrBulRadioImprimer"), TraduireCle("EcnPrBulRadioEmail"),
                                   TraduireCle("EcnPrBulRetour"),        TraduireCle("EcnPrBulImprimerMailer")};
        return DemanderModePublipostage(t, choix);
    };
    // the transcripts' choice: the same two items under the transcripts' title
    CommunicationBulletins.DemanderModePublipostageReleve = [](int32_t& choix) {
        const TextesPublipostage t{TraduireCle("EcnNoteReleveDeNotes"),  " " + TraduireCle("EcnPublipostageEnvoiReleve") + " ",
                                   TraduireCle("EcnPrBulRadioImprimer"), TraduireCle("EcnPrBulRadioEmail"),
                                   TraduireCle("EcnPublipostageRetour"), TraduireCle("EcnPublipostageTimprimer")};
        return DemanderModePublipostage(t, choix);
    };
}

void FinaliserDialoguePublipostage() {}

} // namespace tvl
