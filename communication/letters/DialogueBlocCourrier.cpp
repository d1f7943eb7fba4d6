/*
 * Lets the user write one repeated block of a letter template and hands it back as RTF between the
 * markers of its kind. One table, indexed by block kind, gives the markers, the menu code, the
 * range of fields and the texts that the functions here look up. The two entry points check the
 * kind, choose the fields to offer and run the dialog: markers are stripped on loading and put
 * back once the user validates. The caller's stream changes only at that last step.
 */
#include "communication/letters/DialogueBlocCourrier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "communication/letters/ContexteFusion.h"
#include "controls/TexteRicheCorrige.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/rtf/Rtf.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

QString TBloc(const char* cle) { return win::ToQString(TraduireCle(cle)); }

// Premiere and Derniere are both included and count in the field order of SousRubriques().
struct GenreDuBloc {
    const char16_t* Ouverture;
    const char16_t* Fermeture;
    int Code;          // the pupil letters' menu entry of the kind
    int Premiere, Derniere;
    bool SousSonCode;  // the punishment kinds offer their fields under their own code only
    const char* CleTitre;
    const char* CleDescription;
};

// The row order must follow GenreBloc, because the kind is used directly as the index. The ranges
// do not follow that order: exclusions (28 to 37) come before detentions (12 to 27). Together they
// cover 0 to 83 with no gap or overlap, so a change to the name list has to be carried over here.
constexpr GenreDuBloc kGenres[kNombreGenresBlocs] = {
    {u"\u00A7*", u"*\u00A7", 21, 0, 8, false, "EcnInsertionCourrierTitreAbsence", "EcnInsertionCourrierDescriptionAbsence"},
    {u"\u00A7#", u"#\u00A7", 25, 9, 11, false, "EcnInsertionCourrierTitreRetard", "EcnInsertionCourrierDescriptionRetard"},
    {u"\u00A7@", u"@\u00A7", 37, 28, 37, true, "EcnInsertionCourrierTitrePunition", "EcnInsertionCourrierDescriptionPunition"},
    {u"\u00A7\u00A3", u"\u00A3\u00A7", 33, 12, 27, true, "EcnInsertionCourrierTitrePunition", "EcnInsertionCourrierDescriptionPunition"},
    {u"\u00A7\u00B5", u"\u00B5\u00A7", 40, 38, 53, true, "EcnInsertionCourrierTitrePunition", "EcnInsertionCourrierDescriptionPunition"},
    {u"\u00A7%", u"%\u00A7", 43, 54, 63, true, "EcnInsertionCourrierTitrePunition", "EcnInsertionCourrierDescriptionPunition"},
    {u"\u00A7|", u"|\u00A7", 46, 64, 73, true, "EcnInsertionCourrierTitrePunition", "EcnInsertionCourrierDescriptionPunition"},
    {u"\u00A7$", u"$\u00A7", 49, 74, 83, false, "EcnInsertionCourrierTitreSanction", "EcnInsertionCourrierDescriptionSanction"},
};

// The block's edit: Enter breaks the paragraph, as in the letter, instead of closing the dialog.
class TEditeurBloc : public TTexteRicheCorrige {
public:
    using TTexteRicheCorrige::TTexteRicheCorrige;
    bool WantKey(uint16_t key, vcl::TShiftState s) override { return key == vcl::VK_RETURN || TTexteRicheCorrige::WantKey(key, s); }
    // Return is kept from the base handler and key keeps its value, so it is not marked as
    // consumed.
    void KeyDown(uint16_t& key, vcl::TShiftState s) override {
        if (key != vcl::VK_RETURN) TTexteRicheCorrige::KeyDown(key, s);
    }
};

bool GenreConnu(int genre) { return genre >= 0 && genre < kNombreGenresBlocs; }

// The block's own text between its markers, found literally, never as a pattern.
void RetirerMarqueurs(QTextDocument& d, const MarqueursBloc& m) {
    QTextCursor c(&d);
    c.movePosition(QTextCursor::Start);
    // Selects as many characters as the marker has and compares before deleting, so a text that
    // does not begin with the marker loses nothing.
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, int(m.Ouverture.size()));
    if (c.selectedText() == m.Ouverture) c.removeSelectedText();
    // The closing marker is the last one: a "*" of the text before it stays.
    const QTextCursor f = d.find(m.Fermeture, d.characterCount(), QTextDocument::FindCaseSensitively | QTextDocument::FindBackward);
    if (!f.isNull()) QTextCursor(f).removeSelectedText();
}

} // namespace

// An unknown kind gets two empty strings, which Valide() reports as false and TrouverBlocAutour
// refuses.
MarqueursBloc MarqueursDuBloc(int genre) {
    if (!GenreConnu(genre)) return {};
    return {QString::fromUtf16(kGenres[genre].Ouverture), QString::fromUtf16(kGenres[genre].Fermeture)};
}

int CodeRubriqueDuBloc(int genre) { return GenreConnu(genre) ? kGenres[genre].Code : -1; }

// Detentions opened with code 33 give fields 12 to 27; the same kind with code 37 gives an empty
// list. Absences, lateness and sanctions ignore the code.
std::vector<int> SousRubriquesDuBloc(int genre, int code) {
    std::vector<int> r;
    if (!GenreConnu(genre)) return r;
    const GenreDuBloc& g = kGenres[genre];
    if (g.SousSonCode && code != g.Code) return r;
    for (int i = g.Premiere; i <= g.Derniere; ++i) r.push_back(i);
    return r;
}

std::vector<int> SousRubriquesReduitesDuBloc(int genre) {
    // Supervisors' letters have neither the dates of earlier letters nor their list.
    if (genre == BlocAbsences) return {0, 1, 2, 3, 4, 5, 8};
    // With the seven absence fields above, which leave out 6 and 7, these three make the ten of
    // supervisor letters.
    if (genre == BlocRetards) return {9, 10, 11};
    return {};
}

// Number 9 looks up the key "EcnSousRubriqueDateRetard". A number outside the names gives an empty
// string, and the sign is tested before the cast to size_t.
QString LibelleSousRubrique(int numero, std::span<const char* const> noms) {
    if (numero < 0 || size_t(numero) >= noms.size()) return {};
    const std::string cle = std::string("EcnSousRubrique") + noms[size_t(numero)];
    // A field without a label of its own shows its name.
    const std::string texte = TraduireCle(cle);
    return win::ToQString(texte == cle ? std::string(noms[size_t(numero)]) : texte);
}

// debut and fin are written only on success. Only the nearest opening marker is considered: if its
// block ends before the position, the answer is false and no earlier marker is tried.
bool TrouverBlocAutour(const QTextDocument& document, int position, const MarqueursBloc& m, int& debut, int& fin) {
    if (!m.Valide()) return false;
    // The nearest opening marker that starts at or before the position, then its own closing one.
    QTextCursor o = document.find(m.Ouverture, position + int(m.Ouverture.size()),
                                  QTextDocument::FindCaseSensitively | QTextDocument::FindBackward);
    // Steps back over a match that begins after the position, searching again from its start.
    while (!o.isNull() && o.selectionStart() > position)
        o = document.find(m.Ouverture, o.selectionStart(), QTextDocument::FindCaseSensitively | QTextDocument::FindBackward);
    if (o.isNull()) return false;
    // Starting after the opening marker keeps its last character from serving as the first of a
    // closing one.
    const QTextCursor f = document.find(m.Fermeture, o.selectionEnd(), QTextDocument::FindCaseSensitively);
    // A position just behind the closing marker still counts as inside: for a block from 10 to 30,
    // 30 is accepted and 31 is not.
    if (f.isNull() || f.selectionEnd() < position) return false;
    debut = o.selectionStart();
    fin = f.selectionEnd();
    return true;
}

TDialogueBlocCourrier::TDialogueBlocCourrier(int genre, std::span<const char* const> noms, std::vector<int> rubriques,
                                             QWidget* parent)
    : QDialog(parent), marqueurs_(MarqueursDuBloc(genre)) {
    // An unknown kind borrows the texts of row 0 so that the table is never read out of range,
    // while marqueurs_ stays empty.
    const GenreDuBloc& g = kGenres[GenreConnu(genre) ? genre : 0];
    setWindowTitle(TBloc(g.CleTitre));
    auto* colonne = new QVBoxLayout(this);
    LabelEditeur = new QLabel(TBloc(g.CleDescription), this);
    LabelEditeur->setWordWrap(true);
    colonne->addWidget(LabelEditeur);

    VyxSBInsererRubrique = new QToolButton(this);
    VyxSBInsererRubrique->setObjectName("VyxSBInsererRubrique");
    VyxSBInsererRubrique->setText(TBloc("EcnAffLettreTypeInserer"));
    VyxSBInsererRubrique->setToolTip(TBloc("EcnInsertionCourrierHintInsererRubrique"));
    colonne->addWidget(VyxSBInsererRubrique, 0, Qt::AlignLeft);

    RichEditAbsence = new TEditeurBloc(this);
    RichEditAbsence->setObjectName("RichEditAbsence");
    // A paste brings plain text: nothing of the clipboard's HTML is fetched or kept.
    RichEditAbsence->setAcceptRichText(false);
    colonne->addWidget(RichEditAbsence, 1);

    PopupMenuInsererRubrique = new QMenu(this);
    for (int n : rubriques) {
        // Numbers without a name are skipped, so the menu may hold fewer entries than rubriques.
        if (n < 0 || size_t(n) >= noms.size()) continue;
        // The menu shows the translated label, but the text receives the raw name: field 9 inserts
        // «DateRetard».
        const QString jeton = QStringLiteral("\u00AB") + QString::fromLatin1(noms[size_t(n)]) + QStringLiteral("\u00BB");
        QAction* a = PopupMenuInsererRubrique->addAction(LibelleSousRubrique(n, noms));
        // jeton is captured by value because the action fires long after this loop turn has ended.
        // The inserted token replaces the selection, if there is one.
        connect(a, &QAction::triggered, this, [this, jeton] {
            RichEditAbsence->textCursor().insertText(jeton);
            RichEditAbsence->setFocus();
        });
    }
    connect(VyxSBInsererRubrique, &QToolButton::clicked, this, [this] {
        PopupMenuInsererRubrique->popup(VyxSBInsererRubrique->mapToGlobal(QPoint(0, VyxSBInsererRubrique->height())));
    });

    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    BtnAnnuler = new QPushButton(TBloc("TvlConstAnnuler"), this);
    BtnValider = new QPushButton(TBloc("TvlConstValider"), this);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnValider->setObjectName("BtnValider");
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of them.
    BtnValider->setAutoDefault(false);
    BtnAnnuler->setAutoDefault(false);
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnValider);
    colonne->addLayout(boutons);
    connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnValider, &QPushButton::clicked, this, &QDialog::accept);
    resize(560, 360);
    RichEditAbsence->setFocus();
}

// False when the RTF is refused. A marker that is not found is simply not removed, and the load
// still succeeds.
bool TDialogueBlocCourrier::ChargerBloc(const QByteArray& rtf) {
    QTextDocument* d = RichEditAbsence->document();
    if (!rtf::LireRtf(QByteArrayView(rtf), *d)) return false;
    RetirerMarqueurs(*d, marqueurs_);
    return true;
}

// Writes the markers into the edited document itself, so a second call would add a second pair;
// Editer calls it once, after the dialog has closed. For an absence block, "abc" becomes
// "§*abc*§".
QByteArray TDialogueBlocCourrier::BlocEcrit() {
    QTextDocument* d = RichEditAbsence->document();
    QTextCursor c(d);
    c.movePosition(QTextCursor::Start);
    c.insertText(marqueurs_.Ouverture);
    c.movePosition(QTextCursor::End);
    c.insertText(marqueurs_.Fermeture);
    c.select(QTextCursor::Document);
    return rtf::EcrireSelectionRtf(c);
}

namespace {

// A block whose RTF cannot be read answers False before the dialog is shown. flux is replaced only
// after acceptance, which is why a cancel leaves it as it was.
bool Editer(bool edition, int genre, std::vector<int> rubriques, QByteArray& flux, QWidget* parent,
            std::span<const char* const> noms) {
    TDialogueBlocCourrier dialogue(genre, noms, std::move(rubriques), parent);
    if (edition && !dialogue.ChargerBloc(flux)) return false;
    if (dialogue.exec() != QDialog::Accepted) return false;
    flux = dialogue.BlocEcrit();
    return true;
}

} // namespace

// A punishment kind opened under another code is not refused: the dialog opens with an empty field
// menu.
bool EditerBlocCourrier(bool edition, int genre, int code, QByteArray& flux, QWidget* parent, std::span<const char* const> noms) {
    if (!GenreConnu(genre)) return false;
    if (noms.empty()) noms = SousRubriques();
    return Editer(edition, genre, SousRubriquesDuBloc(genre, code), flux, parent, noms);
}

// The unnamed code parameter has no effect, since the reduced lists depend on the kind alone.
bool EditerBlocAbsencesRetards(bool edition, int genre, int, QByteArray& flux, QWidget* parent, std::span<const char* const> noms) {
    if (genre != BlocAbsences && genre != BlocRetards) return false;
    if (noms.empty()) noms = SousRubriques();
    return Editer(edition, genre, SousRubriquesReduitesDuBloc(genre), flux, parent, noms);
}

} // namespace tvl
