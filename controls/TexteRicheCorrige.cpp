#include "controls/TexteRicheCorrige.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <memory>

#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/VclSaisie.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

TTexteRicheCorrige::TTexteRicheCorrige(QWidget* parent) : vcl::TControlT<QTextEdit>(parent) {
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QTextEdit::textChanged, this, [this] { Couper(); });
}

void TTexteRicheCorrige::DefinirLongueurMax(int n) {
    longueurMax_ = n;
    Couper();
}

std::string TTexteRicheCorrige::Texte() const { return vcl::QStringToAnsi(toPlainText()); }

void TTexteRicheCorrige::DefinirTexte(const std::string& texte) {
    setPlainText(vcl::AnsiToQString(texte));
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::End);
    setTextCursor(c);
}

bool TTexteRicheCorrige::BrancherCorrecteur() {
    // the user's right first, then his choice of checking while typing
    if (branche_ || !AdministrationEcrans.AutoriseCorrecteurOrthographique() || !CorrectionPendantLaFrappe ||
        !CorrecteurPartage())
        return branche_;
    AttacherCorrecteur(this);
    branche_ = true;
    return true;
}

void TTexteRicheCorrige::DebrancherCorrecteur() {
    for (spell::TSoulignementFautes* s : document()->findChildren<spell::TSoulignementFautes*>(Qt::FindDirectChildrenOnly)) delete s;
    branche_ = false;
}

bool TTexteRicheCorrige::WantKey(uint16_t key, vcl::TShiftState s) {
    return key == vcl::VK_RETURN && RetourALaLigneAvecMaj && (s & vcl::ssShift);
}

void TTexteRicheCorrige::KeyDown(uint16_t& key, vcl::TShiftState s) {
    vcl::TControlT<QTextEdit>::KeyDown(key, s);
    if (key != vcl::VK_RETURN) return;
    // a line break counts as a character against the limit
    if (RetourALaLigneAvecMaj && (s & vcl::ssShift) &&
        (longueurMax_ <= 0 || toPlainText().size() < longueurMax_ || textCursor().hasSelection()))
        insertPlainText("\n");
    key = 0;
}

void TTexteRicheCorrige::KeyPress(char& key) {
    vcl::TControlT<QTextEdit>::KeyPress(key);
    if (longueurMax_ > 0 && static_cast<unsigned char>(key) >= 32 && toPlainText().size() >= longueurMax_ &&
        !textCursor().hasSelection())
        key = 0;
}

// Enter always adds a paragraph with the current paragraph's format and font. Left to Qt, Enter in an
// empty paragraph whose format is not the bare default (any paragraph read from a file) only resets
// that format and the font, and adds nothing. An empty list item still ends its list as Qt does.
// A page break, a rule or a heading level stays with the paragraph that has it.
void TTexteRicheCorrige::keyPressEvent(QKeyEvent* e) {
    if (!isReadOnly() && e->matches(QKeySequence::InsertParagraphSeparator)) {
        QTextCursor c = textCursor();
        if (!c.currentList()) {
            QTextBlockFormat suivant = c.blockFormat();
            suivant.clearProperty(QTextFormat::PageBreakPolicy);
            suivant.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
            suivant.clearProperty(QTextFormat::HeadingLevel);
            c.insertBlock(suivant, c.charFormat());
            setTextCursor(c);
            ensureCursorVisible();
            e->accept();
            return;
        }
    }
    vcl::TControlT<QTextEdit>::keyPressEvent(e);
}

// A paste or a drop brings only what the room left holds, wherever the cursor stands: the text
// after the cursor stays.
void TTexteRicheCorrige::insertFromMimeData(const QMimeData* source) {
    if (longueurMax_ <= 0 || !source || !source->hasText()) {
        vcl::TControlT<QTextEdit>::insertFromMimeData(source);
        return;
    }
    QString apport = source->text();
    apport.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QTextCursor c = textCursor();
    const int place = longueurMax_ - (int(toPlainText().size()) - (c.selectionEnd() - c.selectionStart()));
    c.insertText(apport.left(std::max(0, place)));
    setTextCursor(c);
    ensureCursorVisible();
}

// What a given text or any other way in brings beyond the limit is dropped from the end.
void TTexteRicheCorrige::Couper() {
    if (coupe_ || longueurMax_ <= 0 || toPlainText().size() <= longueurMax_) return;
    coupe_ = true;
    const int position = std::min(textCursor().position(), longueurMax_);
    setPlainText(toPlainText().left(longueurMax_));
    QTextCursor c = textCursor();
    c.setPosition(position);
    setTextCursor(c);
    coupe_ = false;
}

void TTexteRicheCorrige::contextMenuEvent(QContextMenuEvent* e) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu(e->pos()));
    spell::TCorrecteurOrthographique* correcteur = CorrecteurPartage();
    QTextCursor mot = cursorForPosition(e->pos());
    mot.select(QTextCursor::WordUnderCursor);
    const QString texte = mot.selectedText();
    if (branche_ && correcteur && correcteur->VerifierEnTapant && !texte.isEmpty() && !correcteur->Verifier(texte)) {
        QAction* premiere = menu->actions().isEmpty() ? nullptr : menu->actions().first();
        const QStringList suggestions = correcteur->Suggestions(texte);
        for (const QString& s : suggestions) {
            QAction* a = new QAction(s, menu.get());
            connect(a, &QAction::triggered, this, [this, mot, s]() mutable {
                mot.insertText(s);
                setTextCursor(mot);
            });
            menu->insertAction(premiere, a);
        }
        if (!suggestions.isEmpty()) menu->insertSeparator(premiere);
    }
    menu->exec(e->globalPos());
}

} // namespace tvl
