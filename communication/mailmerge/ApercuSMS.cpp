// The SMS preview.
#include "communication/mailmerge/ApercuSMS.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <memory>
#include <optional>

#include "controls/VclDialogue.h"
#include "controls/VclPanel.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl {

using namespace vcl;

// The text must hold bare LF breaks: the LF is already one byte of the converted text and the
// count adds one for the CR, so "ab\ncd" gives 5 + 1 = 6. A text still in CR LF would count three
// per break.
int LongueurSMS(const QString& texte) {
    return static_cast<int>(QStringToAnsi(texte).size()) + static_cast<int>(texte.count(QLatin1Char('\n')));
}

// Room left once the selection is gone, since typing or pasting replaces it: with 158 used and 5
// of them selected, 160 - (158 - 5) = 7. It is negative when the program has set a text past the
// limit.
int TMemoSMS::Place() const {
    const QTextCursor c = textCursor();
    // A selection marks its paragraph breaks with U+2029, which must become LF to be counted as
    // two, like those of toPlainText.
    const QString choisi = c.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return Limite - (LongueurSMS(toPlainText()) - LongueurSMS(choisi));
}

void TMemoSMS::keyPressEvent(QKeyEvent* e) {
    QString ajout = e->text();
    // The key's own text is not LF, so it is replaced for the break to cost two: with 159 used a
    // letter still fits, Enter does not.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) ajout = QStringLiteral("\n");
    const bool imprimable = !ajout.isEmpty() && (ajout == QLatin1String("\n") || ajout.at(0).isPrint());
    // Keys that add nothing printable, such as Backspace or the arrows, and Ctrl or Alt
    // combinations go on to the base memo, so a full message can still be corrected.
    if (imprimable && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && LongueurSMS(ajout) > Place()) {
        e->accept();
        return;
    }
    vcl::TMemo::keyPressEvent(e);
}

void TMemoSMS::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    QString t = source->text();
    // Without this, a CR LF from the clipboard would count as three instead of two.
    t.remove(QLatin1Char('\r'));
    // what fits, as a limited memo pastes
    const int place = Place();
    while (!t.isEmpty() && LongueurSMS(t) > place) t.chop(1);
    if (!t.isEmpty()) textCursor().insertText(t);
}

TFicheApercuSMS::TFicheApercuSMS() {
    SetName("FicheApercuSMS");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, 420, 250);
    SetCaption(TraduireCle("EcnApercuSMSTitre"));
    PanelApercuSMS = PanneauPlat(this, "PanelApercuSMS", TAlign::alClient);
    LabelTitre = vcl::Child<TLabel>(PanelApercuSMS, "LabelTitre").Bounds(8, 8, 404, 16);
    MemoMessage = vcl::Child<TMemoSMS>(PanelApercuSMS, "MemoMessage").Bounds(8, 30, 404, 120);
    LabelCommentaire = vcl::Child<TLabel>(PanelApercuSMS, "LabelCommentaire").Bounds(8, 158, 404, 32);
    LabelCommentaire->SetAutoSize(false);
    LabelCommentaire->SetWordWrap(true);
    LabelCommentaire->SetCaption(TraduireCle("EcnApercuSMSCommentaire"));
    BtnEnvoyerSMS = vcl::Child<TButton>(PanelApercuSMS, "BtnEnvoyerSMS").Bounds(232, 208, 85, 27);
    // Escape clicks it from any control of the form, the window active or not.
    BtnAnnuler = vcl::TChild<vcl::TButton>(new TBoutonDialogue(PanelApercuSMS, true)).Bounds(327, 208, 85, 27);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnEnvoyerSMS->SetCaption(TraduireCle("TvlConstEnvoyer"));
    BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    BtnEnvoyerSMS->OnClick = [this](TObject*) { BtnEnvoyerSMSClick(); };
    BtnAnnuler->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
}

void TFicheApercuSMS::BtnEnvoyerSMSClick() {
    const QString texte = MemoMessage->toPlainText();
    if (texte.isEmpty()) {
        AfficherMessage(true, TraduireCle("EcnApercuSMSMessageVide"), "", gmSimple, mbOK);
        return;
    }
    // Still needed although the memo limits input: a long template arrives through setPlainText,
    // which bypasses that limit. Both refusals leave the modal result unset, so the text can be
    // corrected.
    if (LongueurSMS(texte) > kLongueurMaxSMS) {
        AfficherMessage(true, TraduireCle("EcnApercuSMSLimitesA160Caracteres"), "", gmSimple, mbOK);
        return;
    }
    SetModalResult(mrOk);
}

bool ApercuSMS(uint32_t eleve, uint32_t smsType, std::string& texte) {
    auto fiche = std::make_unique<TFicheApercuSMS>();
    const std::optional<Eleve> e = eleve ? LireEnregistrement<Eleve>(eleve) : std::nullopt;
    std::string titre = TraduireCle("EcnApercuSMSEnvoiDuSMSAuxResponsablesDe");
    if (e) titre += " " + e->Prenom.Texte() + " " + e->Nom.Texte();
    fiche->LabelTitre->SetCaption(titre);
    if (const std::optional<SMSType> modele = smsType ? LireEnregistrement<SMSType>(smsType) : std::nullopt) {
        // The raw template stands when there is no pupil record to merge.
        std::string fusionne = modele->Texte.Texte();
        if (e) RemplacerChampSMSType(modele->Texte.Texte(), SmsEleve, eleve, fusionne);
        fiche->MemoMessage->setPlainText(AnsiToQString(fusionne).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    if (fiche->ShowModal() == mrOk) {
        // the line breaks as the message counts them, CR LF
        texte = QStringToAnsi(fiche->MemoMessage->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
        return true;
    }
    // On cancel, whatever the caller had in the string must not pass for a message.
    texte.clear();
    return false;
}

} // namespace tvl
