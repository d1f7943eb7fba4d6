/*
 * Walks the user through the spelling mistakes of a text edit and applies the chosen replacements
 * directly to its document. The two entry functions first ask the checker whether there is any
 * mistake, then build the dialog, load its first mistake with Suivante and only then run it. Each
 * button acts on the current mistake and calls Suivante again, which accepts the dialog once
 * nothing is left. An accepted result therefore means the text was walked to its end, and a
 * rejected one that the user closed the dialog.
 */
#include "controls/CorrectionOrthographique.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "controls/VclDialogue.h"
#include "foundation/ChaineUnicode.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

// Borrowed pointer: nothing here creates or deletes it. While it is null, AttacherCorrecteur does
// nothing and CorrigerZoneTexte only shows a message.
spell::TCorrecteurOrthographique* correcteurPartage = nullptr;

// Falls back to the key itself when the translation comes out empty, so a label is not left blank.
std::string Texte(const std::string& cle) {
    std::string t;
    TraduireCle(cle, CP_ANSI, t);
    return t.empty() ? cle : t;
}
QString TexteQ(const std::string& cle) { return win::ToQString(Texte(cle)); }

} // namespace

spell::TCorrecteurOrthographique* CorrecteurPartage() { return correcteurPartage; }
void DefinirCorrecteurPartage(spell::TCorrecteurOrthographique* correcteur) { correcteurPartage = correcteur; }

// Each call creates another TSoulignementFautes on the document, so call it once per edit.
void AttacherCorrecteur(QTextEdit* zone) {
    if (!zone || !correcteurPartage) return;
    // the underlining lives with the document
    new spell::TSoulignementFautes(zone->document(), *correcteurPartage);
}

TDialogueCorrection::TDialogueCorrection(QTextEdit* zone, spell::TCorrecteurOrthographique& correcteur, QWidget* parent)
    : QDialog(parent ? parent : zone->window()), zone_(zone), correcteur_(correcteur) {
    setObjectName("DialogueCorrection");
    setWindowTitle(TexteQ("CorTitre"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(TexteQ("CorMotInconnu"), this));
    MotInconnu = vcl::Child<QLabel>(this, "MotInconnu");
    QFont f = MotInconnu->font();
    f.setBold(true);
    MotInconnu->setFont(f);
    l->addWidget(MotInconnu);
    l->addWidget(new QLabel(TexteQ("CorRemplacerPar"), this));
    Remplacement = vcl::Child<QLineEdit>(this, "Remplacement");
    l->addWidget(Remplacement);
    ListeSuggestions = vcl::Child<QListWidget>(this, "ListeSuggestions");
    l->addWidget(ListeSuggestions, 1);
    auto* boutons = new QHBoxLayout;
    auto bouton = [&](const char* nom, const std::string& cle) {
        auto* b = new QPushButton(TexteQ(cle), this);
        b->setObjectName(nom);
        // Qt makes a dialog's push buttons auto-default; switching that off keeps Enter on
        // BoutonRemplacer, whichever button was last focused.
        b->setAutoDefault(false);
        boutons->addWidget(b);
        return b;
    };
    BoutonRemplacer = bouton("BoutonRemplacer", "CorRemplacer");
    BoutonIgnorer = bouton("BoutonIgnorer", "CorIgnorer");
    BoutonIgnorerTout = bouton("BoutonIgnorerTout", "CorIgnorerTout");
    BoutonAjouter = bouton("BoutonAjouter", "CorAjouter");
    BoutonFermer = bouton("BoutonFermer", "CorFermer");
    BoutonRemplacer->setDefault(true);
    l->addLayout(boutons);

    connect(ListeSuggestions, &QListWidget::currentTextChanged, Remplacement, &QLineEdit::setText);
    connect(ListeSuggestions, &QListWidget::itemDoubleClicked, this, [this] { Remplacer(); });
    connect(BoutonRemplacer, &QPushButton::clicked, this, [this] { Remplacer(); });
    connect(BoutonIgnorer, &QPushButton::clicked, this, [this] {
        // Skips this occurrence only: a word at 10 of length 4 moves the search start to 14.
        position_ = debut_ + longueur_;
        Suivante();
    });
    connect(BoutonIgnorerTout, &QPushButton::clicked, this, [this] {
        // position_ stays where it is; the walk moves on because the checker is asked again and
        // should no longer report the word.
        correcteur_.IgnorerMot(MotInconnu->text());
        Suivante();
    });
    connect(BoutonAjouter, &QPushButton::clicked, this, [this] {
        correcteur_.AjouterMot(MotInconnu->text());
        Suivante();
    });
    connect(BoutonFermer, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 300);
}

// Asks for the mistakes afresh on each call, because a replacement shifts the offsets of all that
// follows. It takes the first one starting at or after position_, so the checker's list has to be
// in text order.
bool TDialogueCorrection::Suivante() {
    const QString texte = zone_->toPlainText();
    for (const spell::TFaute& f : correcteur_.Fautes(texte)) {
        if (f.Debut < position_) continue;
        debut_ = f.Debut;
        longueur_ = f.Longueur;
        const QString mot = texte.mid(f.Debut, f.Longueur);
        MotInconnu->setText(mot);
        ListeSuggestions->clear();
        const QStringList s = correcteur_.Suggestions(mot);
        ListeSuggestions->addItems(s);
        // Must come after clear(), whose change of current item can empty this field through the
        // signal connected in the constructor. Without a suggestion the word itself is offered for
        // editing by hand.
        Remplacement->setText(s.isEmpty() ? mot : s.front());
        if (!s.isEmpty()) ListeSuggestions->setCurrentRow(0);
        // the word is shown selected in its edit
        QTextCursor c(zone_->document());
        c.setPosition(debut_);
        c.setPosition(debut_ + longueur_, QTextCursor::KeepAnchor);
        zone_->setTextCursor(c);
        Remplacement->setFocus();
        Remplacement->selectAll();
        return true;
    }
    // Also works before exec(): it sets the result to Accepted, which the callers read even if the
    // dialog was never run.
    accept();
    return false;
}

// Inserting over the selection replaces the word. The search resumes after the new text, so the
// replacement is not checked itself: 6 characters put at 10 resume at 16. An unchanged word still
// counts as a correction.
void TDialogueCorrection::Remplacer() {
    const QString par = Remplacement->text();
    QTextCursor c(zone_->document());
    c.setPosition(debut_);
    c.setPosition(debut_ + longueur_, QTextCursor::KeepAnchor);
    c.insertText(par);
    ++corrections_;
    position_ = debut_ + static_cast<int>(par.size());
    Suivante();
}

int CorrigerZoneTexte(QTextEdit* zone) {
    spell::TCorrecteurOrthographique* correcteur = CorrecteurPartage();
    if (!zone || !correcteur || !correcteur->Charge()) {
        AfficherMessage(true, Texte("CorIndisponible"), Texte("CorTitre"), gmInformation, mbOK);
        return 0;
    }
    if (correcteur->Fautes(zone->toPlainText()).empty()) {
        AfficherMessage(true, Texte("CorAucuneFaute"), Texte("CorTitre"), gmInformation, mbOK);
        return 0;
    }
    TDialogueCorrection d(zone, *correcteur);
    // Suivante fills the dialog before it is shown; when it returns false there is nothing to run.
    if (d.Suivante()) d.exec();
    if (!d.isVisible() && d.result() == QDialog::Accepted)
        AfficherMessage(true, Texte("CorTerminee"), Texte("CorTitre"), gmInformation, mbOK);
    // Replacements made before the user closed the dialog stay in the text and are counted.
    return d.Corrections();
}

bool CorrigerTexteDuParcours(QTextEdit* zone, spell::TCorrecteurOrthographique& correcteur, bool fin,
                             QWidget* parent) {
    if (correcteur.Fautes(zone->toPlainText()).empty()) {
        if (fin)
            AfficherMessage(true, Texte("CorAucuneFaute"), Texte("CorTitre"), gmInformation, mbOK);
        return true;
    }
    TDialogueCorrection d(zone, correcteur, parent);
    if (d.Suivante())
        d.exec();
    // Accepted comes only from Suivante running out of mistakes; the close button rejects, which
    // makes this false and ends the caller's walk.
    const bool fini = d.result() == QDialog::Accepted;
    if (fini && fin)
        AfficherMessage(true, Texte("CorTerminee"), Texte("CorTitre"), gmInformation, mbOK);
    return fini;
}

} // namespace tvl
