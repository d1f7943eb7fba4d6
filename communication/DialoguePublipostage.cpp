// The mail-merge choice.
#include "communication/DialoguePublipostage.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QShortcut>
#include <memory>

#include "controls/VclPanel.h"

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
    SetCaption(TraduireCle("EcnPublipostageTitreDialogue"));
    PanelDialoguePublipostage = PanneauPlat(this, "PanelDialoguePublipostage", TAlign::alClient);
    PanelBoutons = PanneauPlat(PanelDialoguePublipostage, "PanelBoutons", TAlign::alBottom);
    PanelBoutons->SetHeight(42);
    PanelChoix = PanneauPlat(PanelDialoguePublipostage, "PanelChoix", TAlign::alClient);
    RadioGroupCourrier = vcl::Child<QGroupBox>(PanelChoix, "RadioGroupCourrier").Bounds(8, 8, 504, 90);
    Choix0 = vcl::Child<QRadioButton>(RadioGroupCourrier, "Choix0").Bounds(10, 24, 488, 22);
    Choix1 = vcl::Child<QRadioButton>(RadioGroupCourrier, "Choix1").Bounds(10, 54, 488, 22);
    RadioGroupCourrier->setTitle(AnsiToQString(" " + TraduireCle("EcnPublipostageEnvoiDesCourriers") + " "));
    Choix0->setText(AnsiToQString(TraduireCle("EcnPublipostageRadioImprimer")));
    Choix1->setText(AnsiToQString(TraduireCle("EcnPublipostageRadioEmail")));
    Choix0->setChecked(true);
    ButtonRetour = vcl::Child<TButton>(PanelBoutons, "ButtonRetour").Bounds(8, 7, 160, 27);
    ButtonImprimer = vcl::Child<TButton>(PanelBoutons, "ButtonImprimer").Bounds(352, 7, 160, 27);
    ButtonRetour->SetCaption(TraduireCle("EcnPublipostageRetour"));
    ButtonImprimer->SetCaption(TraduireCle("EcnPublipostageImprimerMailer"));
    ButtonRetour->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    ButtonImprimer->OnClick = [this](TObject*) { SetModalResult(mrOk); };
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(echap, &QShortcut::activated, [this] { SetModalResult(mrCancel); });
    OnShow = [this](TObject*) { FormShow(); };
    OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
}

void TFicheDialoguePublipostage::FormShow() {
    if (SurAffichage) SurAffichage(*this);
    // after the caller's texts: each button as wide as its caption, from the right end
    auto largeur = [](TButton* b) { return QFontMetrics(b->font()).horizontalAdvance(b->text().remove(QLatin1Char('&'))) + 50; };
    const int li = largeur(ButtonImprimer), lr = largeur(ButtonRetour);
    ButtonImprimer->SetBounds(PanelBoutons->Width() - 8 - li, ButtonImprimer->Top(), li, ButtonImprimer->Height());
    ButtonRetour->SetBounds(ButtonImprimer->Left() - 8 - lr, ButtonRetour->Top(), lr, ButtonRetour->Height());
}

void TFicheDialoguePublipostage::FormClose() {
    if (SurFermeture) SurFermeture(*this);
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
