/*
 * Runs in-place entry: a temporary field is laid over a rectangle and messages are pumped until
 * the entry ends, so that the caller gets its answer as from an ordinary function call. The public
 * Saisir functions go through replaceable procedures or directly to a runner that creates the
 * field, places it, waits in saisie::Boucle, reads the text back and deletes the field. The fields
 * and the runners talk through the global flags in FinSaisie: zero means the entry goes on, and
 * key handlers, loss of focus or TerminerChampSaisieActif set the bits that end it. Since these
 * flags are shared, a runner first checks for an entry in progress or relies on the field's
 * constructor to reset them.
 */
#include "controls/VclSaisie.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/SaisieDuree.h"
#include "controls/VclGrille.h"
#include "controls/VCLEdit.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

using namespace vcl;

// Shared end-of-entry flags. Any non-zero value stops the loop; fsAbandonnee wins over fsValidee
// when both are set, because Boucle tests for it as well.
TFinSaisie FinSaisie = 0;

// The field being edited, by kind. QPointer turns null by itself when the widget is destroyed
// along with its parent, so these can be tested at any time without a dangling address.
QPointer<TChampsSaisieSimple> ChampSaisieSimple;
QPointer<TChampsSaisieTexte> ChampSaisieTexte;
QPointer<TChampsSaisieNumerique> ChampSaisieNumerique;
QPointer<TChampsSaisieImage> ChampSaisieImage;
QPointer<TChampsSaisieDate> ChampSaisieDate;
QPointer<TChampsSaisieNoteOuCoefficient> ChampSaisieNote;
QPointer<TChampsSaisieTexteRichEdit> ChampSaisieTexteRiche;
bool CorrectionPendantLaFrappe = true;

// Replaceable implementations whose signatures follow the public functions through decltype. An
// empty one is filled with the default on first use. A replacement must not call the public
// function of the same name, which would lead straight back to it.
std::function<decltype(SaisirDansRectangle)> ProcSaisirDansRectangle;
std::function<decltype(SaisirTexteDansRectangle)> ProcSaisirTexteDansRectangle;
std::function<decltype(SaisirNombreDansRectangle)> ProcSaisirNombreDansRectangle;
std::function<decltype(SaisirImageDansRectangle)> ProcSaisirImageDansRectangle;
std::function<decltype(SaisirDateDansRectangle)> ProcSaisirDateDansRectangle;

namespace {
// The test that says whether an entry is running. TerminerChampSaisieActif relies on it before
// touching FinSaisie, so replacing it also changes which entries can be ended from outside.
TTestSaisieEnCours gTestSaisie = TesterChampSaisieActif;
} // namespace

// ---- Key tests --------------------------------------------------------------------------------
bool TesterToucheEntree(uint16_t k, TShiftState, bool, bool, TypeToucheDeValidation& t) {
    if (k != VK_RETURN) return false;
    t = tvRetour;
    return true;
}
bool TesterToucheTabulation(uint16_t k, TShiftState, bool, bool, TypeToucheDeValidation& t) {
    if (k != VK_TAB) return false;
    t = tvTabulationAvant;
    return true;
}
bool TesterToucheEntreeOuTabulation(uint16_t k, TShiftState s, bool d, bool f, TypeToucheDeValidation& t) {
    return TesterToucheTabulation(k, s, d, f, t) || TesterToucheEntree(k, s, d, f, t);
}
// Works on a local result and writes t just when a key is accepted, so a refused key leaves the
// caller's last value alone. Plain Left and Right leave the field when the caret is at that edge;
// with Ctrl they leave from anywhere. Home and End need Ctrl, since without it they move the caret
// inside the text.
bool TesterToucheNavigation(uint16_t k, TShiftState s, bool auDebut, bool aLaFin, TypeToucheDeValidation& t) {
    const bool shift = s & ssShift, ctrl = s & ssCtrl;
    TypeToucheDeValidation r = tvAucune;
    switch (k) {
        case VK_TAB: r = shift ? tvTabulationArriere : tvTabulationAvant; break;
        case VK_RETURN: if (!shift) r = tvRetour; break;
        case VK_PRIOR: r = tvPageHaut; break;
        case VK_NEXT: r = tvPageBas; break;
        case VK_END: if (ctrl) r = tvFin; break;
        case VK_HOME: if (ctrl) r = tvDebut; break;
        case VK_LEFT: if (ctrl || auDebut) r = tvFlecheGauche; break;
        case VK_RIGHT: if (ctrl || aLaFin) r = tvFlecheDroite; break;
        case VK_UP: if (!shift) r = tvFlecheHaut; break;
        case VK_DOWN: if (!shift) r = tvFlecheBas; break;
        default: break;
    }
    if (r == tvAucune) return false;
    t = r;
    return true;
}

// ---- Shared rules -----------------------------------------------------------------------------
bool TChampsSaisieCommun::PositionsAuxBords(bool& auDebut, bool& aLaFin) const {
    // Base answer for a field that does not report its caret: at neither edge, so plain Left and
    // Right stay in the field.
    auDebut = aLaFin = false;
    return false;
}

// Decides whether a key ends the entry. Escape abandons before the key test is asked, so no test
// can capture it. A key the test accepts is still refused while a mandatory field is empty; it
// then returns false with key unchanged, and the caller may treat it as an ordinary key. Setting
// key to 0 marks it as consumed.
bool TChampsSaisieCommun::ToucheValidation(uint16_t& key, TShiftState s) {
    if (key == VK_ESCAPE) {
        FinSaisie |= fsAbandonnee;
        key = 0;
        return true;
    }
    bool auDebut = false, aLaFin = false;
    PositionsAuxBords(auDebut, aLaFin);
    // The test writes Touche directly, which is how Boucle later tells the caller which key ended
    // the entry.
    if (!TestTouche || !TestTouche(key, s, auDebut, aLaFin, Touche)) return false;
    if (Obligatoire && Vide()) return false;
    FinSaisie |= fsValidee | fsConfirmee;
    key = 0;
    return true;
}

// Enter arriving as a character. An empty mandatory field stays open, yet the answer is true in
// both cases, as the key counts as handled.
bool TChampsSaisieCommun::Retour() {
    if (Obligatoire && Vide()) return true;
    FinSaisie |= fsValidee;
    return true;
}

// Settles the flags when the field loses the focus. With none set, leaving validates the text,
// except for an empty mandatory field, which is abandoned.
void TChampsSaisieCommun::Quitter(bool) {
    if (FinSaisie == 0) {
        if (Obligatoire && Vide()) FinSaisie |= fsAbandonnee;
        else FinSaisie |= fsValidee | fsConfirmee | fsSortie;
    } else if ((FinSaisie & fsSortie) && Obligatoire && Vide()) {
        // The entry was ended from outside as validated, but the mandatory field is empty. The
        // plain assignment, not an added bit, wipes the validation bits.
        FinSaisie = fsAbandonnee;
    }
}

void TChampsSaisieCommun::TerminerSaisie(bool valider) {
    if (!valider) FinSaisie |= fsAbandonnee;
    else if (Obligatoire && Vide()) FinSaisie |= fsAbandonnee;
    else FinSaisie |= fsValidee | fsConfirmee | fsSortie;
}

namespace {
// Tab is an ordinary key for the field only when its key test takes it.
bool VeutTabulation(TTestToucheValidation test, uint16_t key, TShiftState s) {
    // The test is asked as a trial run with a throwaway result, so that merely asking does not
    // change the field's own Touche.
    TypeToucheDeValidation jetee = tvAucune;
    return key == VK_TAB && test && test(key, s, false, false, jetee);
}
} // namespace

// ---- Single-line field ------------------------------------------------------------------------
TChampsSaisieSimple::TChampsSaisieSimple(QWidget* owner, bool avecBord) : TCustomEdit(owner) {
    // The field stays hidden until saisie::Placer has given it its rectangle.
    setVisible(false);
    AutoSelect = false;
    // Clears what the previous entry left behind; otherwise the loop would end before its first
    // message.
    FinSaisie = 0;
    SetBorderStyle(avecBord ? TBorderStyle::bsSingle : TBorderStyle::bsNone);
}

// The text without its leading and trailing spaces; a field of nothing but spaces gives an empty
// string. For "  12 " the first kept position is 2 and the last 3, so two characters are taken
// from 2: "12".
std::string TChampsSaisieSimple::Valeur() const {
    const std::string t = Text();
    const size_t d = t.find_first_not_of(' ');
    if (d == std::string::npos) return {};
    return t.substr(d, t.find_last_not_of(' ') - d + 1);
}

// A selection counts as being at neither edge, so the first arrow key collapses it and does not
// leave the field.
bool TChampsSaisieSimple::PositionsAuxBords(bool& auDebut, bool& aLaFin) const {
    auDebut = !hasSelectedText() && cursorPosition() == 0;
    aLaFin = !hasSelectedText() && cursorPosition() == static_cast<int>(text().size());
    return true;
}

// Claims Enter for the field in every case, and Tab when the key test takes it; otherwise Tab
// keeps its usual role of moving between controls.
bool TChampsSaisieSimple::WantKey(uint16_t key, TShiftState s) {
    return key == VK_RETURN || VeutTabulation(TestTouche, key, s);
}

bool TChampsSaisieSimple::DialogKey(uint16_t key, TShiftState) {
    if (key != VK_ESCAPE) return false;
    FinSaisie |= fsAbandonnee;
    return true;
}

void TChampsSaisieSimple::KeyDown(uint16_t& key, TShiftState s) {
    TCustomEdit::KeyDown(key, s);
    // The inherited handler runs first and may consume the key by zeroing it; the end-of-entry
    // test must not see such a key.
    if (key) ToucheValidation(key, s);
}

void TChampsSaisieSimple::KeyPress(char& key) {
    TCustomEdit::KeyPress(key);
    if (key == '\r') {
        Retour();
        key = 0;
    } else if (key == 27) {
        FinSaisie |= fsAbandonnee;
        // Types other than text and time accept digits and the minus sign. Characters below 32
        // pass the filter, which keeps Backspace working.
        key = 0;
    } else if (TypeDonnee != TTypeDonnee::tdChaine && TypeDonnee != TTypeDonnee::tdHeure &&
               static_cast<unsigned char>(key) >= 32 && !(key >= '0' && key <= '9') && key != '-') {
        key = 0;
    }
}

void TChampsSaisieSimple::DoExit() {
    TCustomEdit::DoExit();
    Quitter(false);
}

// ---- Numeric field ----------------------------------------------------------------------------
namespace {
// Two arrows beside the numeric field: one step up or down.
class TSpinner : public TControl {
public:
    TSpinner(QWidget* parent, TChampsSaisieNumerique* champ) : TControl(parent), champ_(champ) {}
    void Paint() override {
        TControl::Paint();
        TRect r = ClientRect();
        Frame3D(canvas_, r, clBtnHighlight, clBtnShadow, 1);
        // The arrows are set around the middle. In a box 10 wide and 20 high, the upper one has
        // its base at y 7 and its tip at 4, the lower one its base at 13 and its tip at 16, both
        // centred on x 5.
        const int m = Height() / 2;
        canvas_.Brush.Color = clBtnText;
        canvas_.Pen.Color = clBtnText;
        const int cx = Width() / 2;
        canvas_.Polygon({{cx - 3, m - 3}, {cx + 3, m - 3}, {cx, m - 6}});
        canvas_.Polygon({{cx - 3, m + 3}, {cx + 3, m + 3}, {cx, m + 6}});
    }
    void MouseDown(TMouseButton b, TShiftState s, int x, int y) override {
        TControl::MouseDown(b, s, x, y);
        if (!champ_) return;
        // The upper half adds one, the lower half takes one away: "12" clicked below the middle
        // becomes "11". A step below zero is dropped unless negatives are accepted, so "0" stays
        // "0".
        const double v = LireNombre(champ_->Text()) + (y < Height() / 2 ? 1 : -1);
        if (v >= 0 || champ_->AccepterNegatif) {
            std::string t = FormaterNombre(v, 0, SeparateurDecimal);
            champ_->SetText(t);
        }
        // Gives the focus back to the field so that typing can go on after the click.
        champ_->SetFocus();
    }

private:
    // Guarded, because the arrows belong to the field's owner and not to the field, so the two
    // lifetimes are separate.
    QPointer<TChampsSaisieNumerique> champ_;
};
} // namespace

TChampsSaisieNumerique::TChampsSaisieNumerique(QWidget* owner, bool avecSpinner) : TChampsSaisieSimple(owner, false) {
    if (avecSpinner && owner) {
        // Created as a sibling of the field, because it is drawn beside it and a child would be
        // clipped to the field's own area.
        Spinner = new TSpinner(owner, this);
        Spinner->setVisible(false);
    }
}

// The arrows are not a child of the field and would outlive it. If the owner has already destroyed
// them, the guarded pointer is null and the delete does nothing.
TChampsSaisieNumerique::~TChampsSaisieNumerique() { delete Spinner.data(); }

void TChampsSaisieNumerique::KeyPress(char& key) {
    if (key == '-' && !AccepterNegatif) {
        key = 0;
        return;
    }
    // A typed point becomes the configured separator at once. A typed comma is kept as it is and
    // replaced when SaisirNombreDansRectangleParDefaut reads the value.
    if (key == '.') key = SeparateurDecimal;
    if (static_cast<unsigned char>(key) >= 32 && !(key >= '0' && key <= '9') && key != '-' && key != ',' && key != '.') {
        key = 0;
        return;
    }
    // A decimal separator is accepted when the mask has one: "99,99" lets it through, "999" does
    // not.
    if ((key == ',' || key == '.') && Masque.find_first_of(".,") == std::string::npos) {
        key = 0;
        return;
    }
    // The type is swapped for the length of the call, as the simple field's filter would refuse
    // the separator for a numeric type. It must be put back, since it describes the data and not
    // the keystroke.
    const TTypeDonnee t = TypeDonnee;
    TypeDonnee = TTypeDonnee::tdChaine;  // the numeric rules above replace the simple field's
    TChampsSaisieSimple::KeyPress(key);
    TypeDonnee = t;
}

// ---- Picture field ----------------------------------------------------------------------------
TChampsSaisieImage::TChampsSaisieImage(QWidget* owner) : TChampsSaisieSimple(owner, false) {}

// Translates a picture into a Qt input mask: "hh:mm" becomes "99:99". An empty picture gives an
// empty mask, which in Qt means no mask.
void TChampsSaisieImage::DefinirMasque(const std::string& masque) {
    // The picture's digits become required digits; anything else stays as a literal.
    QString m;
    for (char c : masque) m += (c == '9' || c == '#' || c == 'h' || c == 'm') ? QChar('9') : QChar(c);
    // The blank stays a space: a zero as blank would be stripped from the value read back ("12:30" gave "12:3").
    setInputMask(m);
}

// Reports neither edge, so plain Left and Right move among the masked positions and the navigation
// test needs Ctrl to leave with them.
bool TChampsSaisieImage::PositionsAuxBords(bool& auDebut, bool& aLaFin) const {
    auDebut = aLaFin = false;
    return true;
}

// A time typed through a mask may be half-filled: leaving the field for another control of the
// form cancels it; only a key that validates takes it.
void TChampsSaisieImage::DoExit() {
    // Calls the TCustomEdit version and skips the simple field's, whose Quitter would validate a
    // half-filled time when no flag is set yet.
    TCustomEdit::DoExit();
    if (FinSaisie == 0) FinSaisie |= fsAbandonnee;
    else Quitter(false);
}

// ---- Multi-line field -------------------------------------------------------------------------
TChampsSaisieTexte::TChampsSaisieTexte(QWidget* owner) : TMemo(owner) {
    SetBorderStyle(TBorderStyle::bsSingle);
    setVisible(false);
    FinSaisie = 0;
}

// The plain and the rich multi-line entries answer alike: at an edge only without a selection,
// Enter and the test's Tab for them, Escape abandons.
namespace {
// A template because the two editors share no base that this code could use; textCursor() is all
// it needs from either.
template <class Edition>
bool BordsDuTexte(const Edition& e, bool& auDebut, bool& aLaFin) {
    const QTextCursor c = e.textCursor();
    auDebut = !c.hasSelection() && c.position() == 0;
    aLaFin = !c.hasSelection() && c.atEnd();
    return true;
}
bool ToucheVoulueParTexte(TTestToucheValidation test, uint16_t key, TShiftState s) {
    return key == VK_RETURN || VeutTabulation(test, key, s);
}
bool EchapAbandonneTexte(uint16_t key) {
    if (key != VK_ESCAPE) return false;
    FinSaisie |= fsAbandonnee;
    return true;
}
} // namespace

bool TChampsSaisieTexte::PositionsAuxBords(bool& auDebut, bool& aLaFin) const { return BordsDuTexte(*this, auDebut, aLaFin); }
bool TChampsSaisieTexte::WantKey(uint16_t key, TShiftState s) { return ToucheVoulueParTexte(TestTouche, key, s); }
bool TChampsSaisieTexte::DialogKey(uint16_t key, TShiftState) { return EchapAbandonneTexte(key); }

// Order matters here: the inherited handler, then the end-of-entry test, and last the line break,
// which applies to a Shift+Enter that the test left alone.
void TChampsSaisieTexte::KeyDown(uint16_t& key, TShiftState s) {
    TMemo::KeyDown(key, s);
    // Kept for KeyPress, which receives the character without the state of Shift and could not
    // tell Enter from Shift+Enter. It is updated even when the inherited handler consumed the key.
    majuscule_ = s & ssShift;
    if (!key) return;
    if (ToucheValidation(key, s)) return;
    if (key == VK_RETURN && (s & ssShift)) {
        // A Shift+Enter that validates nothing is a plain line break.
        insertPlainText("\n");
        key = 0;
    }
}

// Enter validates when EntreeValide is set and Shift was up. At MaxLength printable characters are
// refused, except over a selection, which they replace. Zero means no limit, and line breaks are
// not held back because they are below 32.
void TChampsSaisieTexte::KeyPress(char& key) {
    TMemo::KeyPress(key);
    if (key == 27) {
        FinSaisie |= fsAbandonnee;
        key = 0;
    } else if (key == '\r' && EntreeValide && !majuscule_) {
        Retour();
        key = 0;
    } else if (MaxLength > 0 && static_cast<unsigned char>(key) >= 32 && static_cast<int>(Text().size()) >= MaxLength &&
               !textCursor().hasSelection()) {
        key = 0;
    }
}

// Unlike the single-line field, leaving keeps the text just when ValiderEnSortant allows it;
// otherwise the entry is abandoned. fsConfirmee is not set here, so a caller can tell leaving from
// a validating key.
void TChampsSaisieTexte::DoExit() {
    TMemo::DoExit();
    if (FinSaisie == 0) {
        if (!ValiderEnSortant || (Obligatoire && Vide())) FinSaisie |= fsAbandonnee;
        else FinSaisie |= fsValidee | fsSortie;
    } else if ((FinSaisie & fsSortie) && Obligatoire && Vide()) {
        FinSaisie = fsAbandonnee;
    }
}

// ---- Date field -------------------------------------------------------------------------------
TChampsSaisieDate::TChampsSaisieDate(QWidget* owner) : TDateTimePicker(owner) {
    setVisible(false);
    FinSaisie = 0;
    setFrame(false);
}

// The picker does not report its caret, so arrows without Ctrl stay with it for moving through the
// date.
bool TChampsSaisieDate::PositionsAuxBords(bool& auDebut, bool& aLaFin) const {
    auDebut = aLaFin = false;
    return true;
}

bool TChampsSaisieDate::WantKey(uint16_t key, TShiftState s) {
    return key == VK_RETURN || VeutTabulation(TestTouche, key, s);
}

bool TChampsSaisieDate::DialogKey(uint16_t key, TShiftState) {
    if (key != VK_ESCAPE) return false;
    FinSaisie |= fsAbandonnee;
    return true;
}

void TChampsSaisieDate::KeyDown(uint16_t& key, TShiftState s) {
    TDateTimePicker::KeyDown(key, s);
    if (!key) return;
    // In an optional field Delete ends the entry at once as validated, with Touche set as for
    // Enter and efface_ recording that the date was cleared. A mandatory field lets the key
    // through to the ordinary test.
    if (key == VK_DELETE && !Obligatoire) {
        efface_ = true;
        FinSaisie |= fsValidee;
        Touche = tvRetour;
        key = 0;
        return;
    }
    ToucheValidation(key, s);
}

void TChampsSaisieDate::KeyPress(char& key) {
    TDateTimePicker::KeyPress(key);
    if (key == '\r') {
        Retour();
        key = 0;
    } else if (key == 27) {
        FinSaisie |= fsAbandonnee;
        key = 0;
    }
}

void TChampsSaisieDate::DoExit() {
    TDateTimePicker::DoExit();
    Quitter(false);
}

// Keeps the typed text that was no date and abandons the entry. No message is shown from here; the
// runner reads the text through FrappeRejetee and shows it once the field is gone.
void TChampsSaisieDate::FrappeRefusee(const std::string& frappe) {
    rejetee_ = frappe;
    FinSaisie |= fsAbandonnee;
}

void TSaisieDate::FrappeRefusee(const std::string& frappe) {
    // after the event that read it: the box must not take the focus from inside a focus change
    QMetaObject::invokeMethod(this, [this, frappe] { AfficherMessage(true, TexteDateRefusee(frappe), "", gmSimple, mbOK, this); },
                              Qt::QueuedConnection);
}

std::string TexteDateRefusee(const std::string& frappe) {
    // Character A0 is the no-break space of these single-byte strings; it keeps the refused text
    // attached to the words around it.
    return TraduireCle("VclSaisieDateRefusee1") + "\xA0" + frappe + "\xA0" + TraduireCle("VclSaisieDateRefusee2");
}

// ---- The common run ---------------------------------------------------------------------------
namespace saisie {

// Lays a field over a rectangle and gives it the focus. An empty rectangle leaves it hidden and
// without focus. Width and height are one less than the rectangle's, so 100 by 20 gives a field of
// 99 by 19, never below zero.
void Placer(QWidget* champ, const TRect& r) {
    if (r.Empty()) {
        champ->setVisible(false);
        return;
    }
    champ->raise();
    champ->setGeometry(r.Left, r.Top, std::max(0, r.Width() - 1), std::max(0, r.Height() - 1));
    if (auto* e = qobject_cast<QLineEdit*>(champ)) e->setTextMargins(2, 0, 2, 0);
    champ->setVisible(true);
    // Paints at once without waiting for the message loop, so the field is drawn before it takes
    // the focus.
    champ->repaint();
    champ->setFocus(Qt::OtherFocusReason);
}

// Pumps messages until FinSaisie is non-zero or the field is destroyed, then hides the field and
// reports the key. The answer is true for an entry that was validated and not abandoned. FinSaisie
// must be zero on entry, which the field constructors see to.
bool Boucle(QWidget* champ, TChampsSaisieCommun* commun, TTestToucheValidation test, TypeToucheDeValidation& touche,
            const std::function<void()>& apresBoucle) {
    // A message may destroy the field with its parent. commun points into the same object, so
    // after the loop neither may be used unless this guard still holds.
    QPointer<QWidget> garde(champ);
    auto ancien = Application().OnException;
    // An exception in a handler would otherwise leave the loop running on a field in an unknown
    // state. The flag ends the entry, and the error is still shown.
    Application().OnException = [](std::exception_ptr e) {
        FinSaisie |= fsException;
        Application().ShowException(e);
    };
    // With no test given, Enter is the key that ends the entry.
    commun->TestTouche = test ? test : TesterToucheEntree;
    while (FinSaisie == 0 && garde) Application().HandleMessage();
    Application().OnException = ancien;
    if (!garde) return false;
    champ->setVisible(false);
    touche = commun->Touche;
    // Runs before the result is computed, so the hook may still change FinSaisie; the mark editor
    // uses this for its final checks.
    if (apresBoucle) apresBoucle();
    return !(FinSaisie & fsAbandonnee) && (FinSaisie & fsValidee);
}

} // namespace saisie

namespace {

// Returns a copy, so changing the field's font leaves the parent's alone. A widget that is not a
// TControlState, or a null one, gives the default font.
TFont PoliceDe(QWidget* w) {
    if (auto* c = dynamic_cast<TControlState*>(w)) {
        TFont f;
        f.Assign(c->Font());
        return f;
    }
    return TFont();
}

template <class Champ> void Preparer(Champ* champ, QWidget* parent, bool obligatoire) {
    champ->SetFont(PoliceDe(parent));
    champ->Obligatoire = obligatoire;
}

bool SaisirDansRectangleParDefaut(QWidget* parent, TTypeDonnee type, const TRect& r, int longueurMax, bool selectionTout,
                                  bool obligatoire, bool avecBord, TTestToucheValidation test,
                                  TypeToucheDeValidation& touche, std::string& texte) {
    // If an entry is already running, it is told to end and this one is not started: the caller
    // gets false and has to ask again. Two loops would otherwise wait on the same flags.
    if (TerminerChampSaisieActif(false)) return false;
    QPointer<TChampsSaisieSimple> champ = new TChampsSaisieSimple(parent, avecBord);
    Preparer(champ.data(), parent, obligatoire);
    champ->TypeDonnee = type;
    champ->SetMaxLength(longueurMax);
    champ->SetText(texte);
    champ->setSelection(0, longueurMax);
    champ->AutoSelect = selectionTout;
    ChampSaisieSimple = champ;
    const TRect place = Bounds(r.Left, r.Top, r.Width(), r.Height());
    champ->setFixedHeight(std::max(0, r.Height() - 1));
    // Set before the field is shown, since taking the focus can already bring a key to it. Boucle
    // sets the same test again.
    champ->TestTouche = test ? test : TesterToucheEntree;
    saisie::Placer(champ, place);
    // Done after placement, because taking the focus can change the selection.
    if (selectionTout) champ->selectAll();
    const bool ok = saisie::Boucle(champ, champ, test, touche);
    // The caller's text is written just on success, so an abandoned entry leaves it untouched. The
    // guarded pointer is tested again as the field may have gone during the loop.
    if (ok && champ) texte = champ->Valeur();
    delete champ.data();
    ChampSaisieSimple = nullptr;
    return ok;
}

bool SaisirTexteDansRectangleParDefaut(QWidget* parent, const TRect& r, int longueurMax, bool obligatoire,
                                       bool validerEnSortant, TTestToucheValidation test,
                                       TypeToucheDeValidation& touche, std::string& texte, bool entreeValide) {
    if (TerminerChampSaisieActif(false)) return false;
    QPointer<TChampsSaisieTexte> champ = new TChampsSaisieTexte(parent);
    Preparer(champ.data(), parent, obligatoire);
    champ->SetBorderStyle(TBorderStyle::bsNone);
    champ->MaxLength = longueurMax;
    champ->ValiderEnSortant = validerEnSortant;
    champ->EntreeValide = entreeValide;
    champ->SetText(texte);
    ChampSaisieTexte = champ;
    champ->TestTouche = test ? test : TesterToucheEntree;
    saisie::Placer(champ, r);
    const bool ok = saisie::Boucle(champ, champ, test, touche);
    // A nested entry took the shared reference over: this one ends unvalidated.
    const bool remplace = ChampSaisieTexte != champ;
    if (ok && champ && !remplace) texte = champ->Text();
    delete champ.data();
    if (!remplace) ChampSaisieTexte = nullptr;
    return ok && !remplace;
}

bool SaisirNombreDansRectangleParDefaut(QWidget* parent, TTypeDonnee type, const TRect& r, const std::string& masque,
                                        bool avecSpinner, bool selectionTout, bool obligatoire,
                                        TTestToucheValidation test, TypeToucheDeValidation& touche, std::string& texte,
                                        bool accepterNegatif) {
    if (TerminerChampSaisieActif(false)) return false;
    QPointer<TChampsSaisieNumerique> champ = new TChampsSaisieNumerique(parent, avecSpinner);
    Preparer(champ.data(), parent, obligatoire);
    champ->TypeDonnee = type;
    champ->Masque = masque;
    champ->AccepterNegatif = accepterNegatif;
    // The mask gives the length, with one more place for a sign: "99,99" allows 5 characters, or 6
    // when negatives are accepted.
    champ->SetMaxLength(static_cast<int>(masque.size()) + (accepterNegatif ? 1 : 0));
    champ->SetText(texte);
    champ->AutoSelect = selectionTout;
    ChampSaisieNumerique = champ;
    champ->TestTouche = test ? test : TesterToucheEntree;
    saisie::Placer(champ, r);
    // Makes room for the arrows within the rectangle. For one of 100 by 20 the field is 99 by 19;
    // it is narrowed by 9 to 90, and the arrows start at its right edge, 8 wide and 21 high. This
    // must follow Placer, which sets the size it starts from.
    if (champ->Spinner && !r.Empty()) {
        const int h = champ->height();
        champ->resize(champ->width() - (r.Height() - 1) / 2, h);
        champ->Spinner->setGeometry(champ->x() + champ->width(), champ->y() - 1, h / 2 - 1, h + 2);
        champ->Spinner->setVisible(true);
        champ->Spinner->raise();
    }
    if (selectionTout) champ->selectAll();
    // The arrows are a separate widget that Boucle does not hide along with the field, so the hook
    // does it.
    const bool ok = saisie::Boucle(champ, champ, test, touche, [&] {
        if (champ && champ->Spinner) {
            champ->Spinner->raise();
            champ->Spinner->setVisible(false);
        }
    });
    if (ok && champ) {
        std::string v = champ->Valeur();
        // A comma typed as such is brought to the configured separator, so the caller gets one
        // spelling whichever key was used.
        if (auto p = v.find(','); p != std::string::npos) v[p] = SeparateurDecimal;
        texte = v;
    }
    delete champ.data();
    ChampSaisieNumerique = nullptr;
    return ok;
}

bool SaisirImageDansRectangleParDefaut(QWidget* parent, TTypeDonnee type, const TRect& r, const char* masque,
                                       bool selectionTout, bool obligatoire, TTestToucheValidation test,
                                       TypeToucheDeValidation& touche, std::string& texte) {
    QPointer<TChampsSaisieImage> champ = new TChampsSaisieImage(parent);
    Preparer(champ.data(), parent, obligatoire);
    champ->TypeDonnee = type;
    // The mask goes in before the text, so that the text is fitted to its positions. A time
    // without a mask of its own gets two digits, a colon and two digits.
    champ->DefinirMasque(masque ? masque : (type == TTypeDonnee::tdHeure ? "99:99" : ""));
    champ->SetText(texte);
    champ->AutoSelect = selectionTout;
    ChampSaisieImage = champ;
    champ->TestTouche = test ? test : TesterToucheEntree;
    saisie::Placer(champ, r);
    // Drops the selection the focus may have made and puts the caret after the text, so that the
    // first key does not replace the whole value.
    champ->deselect();
    champ->setCursorPosition(static_cast<int>(champ->text().size()));
    const bool ok = saisie::Boucle(champ, champ, test, touche);
    if (ok && champ) texte = champ->Valeur();
    delete champ.data();
    ChampSaisieImage = nullptr;
    return ok;
}

bool SaisirDateDansRectangleParDefaut(QWidget* parent, const TRect& r, bool obligatoire, double dateMin, double dateMax,
                                      bool deroulant, TTestToucheValidation test, TypeToucheDeValidation& touche,
                                      double& date) {
    QPointer<TChampsSaisieDate> champ = new TChampsSaisieDate(parent);
    Preparer(champ.data(), parent, obligatoire);
    // A bound of zero or less means no bound on that side.
    if (dateMin > 0) champ->SetMinDate(dateMin);
    if (dateMax > 0) champ->SetMaxDate(dateMax);
    champ->SetDropDown(deroulant);
    champ->SetDate(date);
    if (deroulant) {
        // A click in the calendar validates as Enter would, and also removes an abandonment
        // already marked while the calendar was in use. The connection has the field as context,
        // so it ends with the field and the captured address cannot outlast it.
        QObject::connect(champ->calendarWidget(), &QCalendarWidget::clicked, champ, [c = champ.data()] {
            FinSaisie = static_cast<TFinSaisie>((FinSaisie | fsValidee) & ~fsAbandonnee);
            c->Touche = tvRetour;
        });
    }
    ChampSaisieDate = champ;
    champ->TestTouche = test ? test : TesterToucheEntree;
    saisie::Placer(champ, Rect(r.Left - 2, r.Top - 2, r.Right, r.Bottom));
    // The field is drawn two pixels up and to the left of the rectangle: for one from 10,10 to
    // 110,30 the geometry is 8,8 with a size of 101 by 21.
    if (!r.Empty()) champ->setGeometry(r.Left - 2, r.Top - 2, r.Width() + 1, r.Height() + 1);
    bool ok = saisie::Boucle(champ, champ, test, touche);
    // ended from outside (a click elsewhere) while a date was being typed
    if (ok && champ && !champ->ResoudreFrappe()) ok = false;
    // Copied before the field is deleted. The message comes after the deletion and the reset of
    // the shared reference, so the box opens with no date field left behind it.
    const std::string rejetee = champ ? champ->FrappeRejetee() : std::string();
    // The whole part of the value is the day; rounding down drops a time of day, so 45000.75 gives
    // 45000.
    if (ok && champ) date = std::floor(champ->Valeur());
    delete champ.data();
    ChampSaisieDate = nullptr;
    if (!rejetee.empty()) AfficherMessage(true, TexteDateRefusee(rejetee), "", gmSimple, mbOK, parent);
    return ok;
}

} // namespace

// ---- Marks, averages, coefficients and scales ---------------------------------------------------
namespace {

// The labels of the special marks, in the order of their keys.
const TNote kCodesLibelles[] = {kNoteAbsent, kNoteDispense, kNoteNonNote, kNoteInapte, kNoteNonRendu};

// The label a key picks, and in `frappe` what of its spelling that key stands for.
std::string LibelleDeTouche(char key, std::string& frappe) {
    // Letters are compared in upper case, so the same key picks a label with or without Shift.
    const char k = char(std::toupper(static_cast<unsigned char>(key)));
    // The first label that matches wins, so the order of the table decides between labels sharing
    // a letter. An empty result means the key picks none.
    for (TNote code : kCodesLibelles) {
        const std::string l = NoteEnTexte(code, false, false);
        // not handed in shares its first letter with not marked: its third letter picks it
        const size_t rang = code == kNoteNonRendu ? 2 : 0;
        if (l.size() > rang && char(std::toupper(static_cast<unsigned char>(l[rang]))) == k) {
            // Keeps the spelling up to the letter that matched, so that further typing can be
            // compared with the label from there on.
            frappe = l.substr(0, rang + 1);
            return l;
        }
    }
    return {};
}

// The letters of a spelling, case and dots left out: "n.not" and "NNot" spell the same.
std::string LettresLibelle(const std::string& t) {
    std::string r;
    for (char c : t)
        if (c != '.') r += char(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

// The label typed on: "inap" or "disp" spelled out keeps its label, though "n" and "i" pick others.
bool ContinueLibelle(const std::string& libelle, const std::string& frappe) {
    const std::string l = LettresLibelle(libelle), f = LettresLibelle(frappe);
    // True when the typed letters begin the label. Typing past its end fails the comparison, and a
    // dot changes nothing since it is left out on both sides.
    return !f.empty() && l.compare(0, f.size(), f) == 0;
}

// Bytes from C0 upwards are counted as letters, which covers the accented ones of the single-byte
// text.
bool EstLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0xC0; }

bool EstUnLibelle(const std::string& t) {
    for (TNote code : kCodesLibelles)
        if (t == NoteEnTexte(code, false, false)) return true;
    return false;
}

// Reports a value out of bounds once per entry. The flag is set before the box opens, because the
// box moves the focus and may bring the checks back here; it also makes the runner reject the
// value.
void MessageBornes(TChampsSaisieNoteOuCoefficient* champ) {
    if (FinSaisie & fsException) return;
    FinSaisie |= fsException;
    AfficherMessage(true,
                    TraduireCle("TvlSaisieLaValeurDoit") + "  " + FormaterNombre(champ->MinValue, 2, SeparateurDecimal) +
                        " " + TraduireCle("TvlSaisieet") + " " + FormaterNombre(champ->MaxValue, 2, SeparateurDecimal) +
                        ".",
                    "", gmSimple, mbOK);
}

} // namespace

TChampsSaisieNoteOuCoefficient::TChampsSaisieNoteOuCoefficient(QWidget* owner) : TVyxEdit(owner) {
    setVisible(false);
    FinSaisie = 0;
    // The field can be reached by a click or by code, but not by tabbing through the form.
    setFocusPolicy(Qt::ClickFocus);
}

// A numeric-only field has no labels, whatever its text looks like.
bool TChampsSaisieNoteOuCoefficient::EstLibelle() const { return !NumeriqueSeul && EstUnLibelle(Text()); }

// The zero in the field's fixed form: "0,00" for two decimals and a comma. The typing rules start
// from it and overwrite its digits.
std::string TChampsSaisieNoteOuCoefficient::ZeroFormate() const { return FormaterNombre(0, decimales_, SeparateurDecimal); }

bool TChampsSaisieNoteOuCoefficient::PositionsAuxBords(bool& auDebut, bool& aLaFin) const {
    auDebut = !hasSelectedText() && cursorPosition() == 0;
    aLaFin = !hasSelectedText() && cursorPosition() == static_cast<int>(text().size());
    return true;
}

// Takes Enter and Tab without asking the key test, unlike the other fields, so neither moves the
// focus behind the entry's back.
bool TChampsSaisieNoteOuCoefficient::WantKey(uint16_t key, TShiftState) { return key == VK_RETURN || key == VK_TAB; }

bool TChampsSaisieNoteOuCoefficient::DialogKey(uint16_t key, TShiftState) {
    if (key != VK_ESCAPE) return false;
    FinSaisie |= fsAbandonnee;
    return true;
}

void TChampsSaisieNoteOuCoefficient::KeyDown(uint16_t& key, TShiftState s) {
    if (key == VK_ESCAPE) {
        FinSaisie |= fsAbandonnee;
        key = 0;
        return;
    }
    bool auDebut = false, aLaFin = false;
    PositionsAuxBords(auDebut, aLaFin);
    if (TestTouche && TestTouche(key, s, auDebut, aLaFin, Touche)) {
        // The key is consumed even when the mandatory field is empty; the entry then simply stays
        // open.
        key = 0;
        if (Obligatoire && Vide()) return;
        FinSaisie |= fsValidee | fsConfirmee;
        // Settles the exit at once, which includes the check of the bounds, while the text is
        // still the one that was validated.
        Sortir();
        return;
    }
    // A label, a zero or a full hundred is erased in one stroke, as removing a single character
    // from it would leave something that is neither a label nor a number in the fixed form. Other
    // texts go to the inherited handler.
    if ((key == VK_DELETE || key == VK_BACK) && !ReadOnly()) {
        const std::string t = Text();
        if (EstLibelle() || t == NoteEnTexte(0, true, false) || t == ZeroFormate() || t == "100,0" || t == "100.0") {
            SetText("");
            key = 0;
            return;
        }
    }
    TVyxEdit::KeyDown(key, s);
}

void TChampsSaisieNoteOuCoefficient::KeyPress(char& key) {
    if (key == 27) {
        FinSaisie |= fsAbandonnee;
        key = 0;
        return;
    }
    if (key == '\t' || key == '\r') {
        if (!(Obligatoire && Vide())) FinSaisie |= fsValidee | fsConfirmee;
        key = 0;
        return;
    }
    // A read-only field still answers Escape, Enter and Tab above, but its text is not changed by
    // what follows.
    if (ReadOnly()) return;
    // These control characters go straight to the inherited field, past the rules for typed text.
    if (key == 0 || key == 3 || key == 22 || key == 24) {
        TVyxEdit::KeyPress(key);
        return;
    }
    std::string t = Text();
    if (!NumeriqueSeul) {
        // Must come before the search for a label: while a label is being spelled out, its next
        // letter may be the first letter of another one. The key is swallowed, since the full
        // label is already shown.
        if (EstUnLibelle(t) && !frappeLibelle_.empty() && ContinueLibelle(t, frappeLibelle_ + key)) {
            frappeLibelle_ += key;
            key = 0;
            return;
        }
        std::string frappe;
        if (const std::string l = LibelleDeTouche(key, frappe); !l.empty()) {
            // One key writes the whole label and selects it; frappeLibelle_ then remembers what
            // has been typed of it so far.
            SetText(l);
            selectAll();
            frappeLibelle_ = frappe;
            key = 0;
            return;
        }
        if (EstUnLibelle(t)) {
            if (key == ' ') {
                SetText("");
                key = 0;
                return;
            }
            // only a number typed over a label takes its place: a stray letter is no zero mark
            if (EstLettre(key)) {
                key = 0;
                return;
            }
            // The label gives way to a zero with the caret in front, so the digit typed next lands
            // in the first position of a number in the fixed form.
            t = ZeroFormate();
            SetText(t);
            PlacerCaret(0);
        }
    }
    const bool signe = key == '+' || key == '-';
    // anything else than a digit, a sign or a separator is refused before it changes the text
    if (!((key >= '0' && key <= '9') || signe || key == ',' || key == '.' || key == '\b')) {
        key = 0;
        return;
    }
    // An empty field first receives its zero, so the digit rules have a number to work on.
    // Backspace is left out, or erasing would fill the field again.
    if (t.empty() && key != '\b') {
        t = ZeroFormate();
        SetText(t);
        PlacerCaret(0);
    }
    // A hundred does not fit the usual two decimals within five characters, so one decimal is
    // given up. A 0 typed at caret position 2 of "10,00" gives "100,0", with the caret at 3.
    if (MaxValue == 100) {
        const int p = Caret();
        if (key == '0' && p == 2 && (t == "10,00" || t == "10.00")) {
            SetText("100" + std::string(1, t[2]) + "0");
            PlacerCaret(3);
            key = 0;
            return;
        }
        if (key == '\b' && (t == "100,0" || t == "100.0")) {
            // The way back from a hundred. Backspace at caret position 1 removes the 1 and gives
            // "00,00" with the caret at 0; from any other position "100,0" becomes "10,00" with
            // the caret at 1.
            SetText(p == 1 ? "00" + t.substr(3, 1) + "00" : "10" + t.substr(3, 1) + "00");
            PlacerCaret(p == 1 ? 0 : 1);
            key = 0;
            return;
        }
    }
    // A sign acts on the whole number wherever the caret stands, and is refused when the minimum
    // is zero or more. Minus toggles: "5,00" becomes "-5,00" and back again. Plus removes a minus.
    // In an empty field the zero comes first, so minus gives "-0,00" with the caret after the
    // sign.
    if (signe) {
        const char c = key;
        key = 0;
        if (MinValue >= 0) return;
        const bool negatif = !t.empty() && t[0] == '-';
        const std::string corps = negatif ? t.substr(1) : t;
        const bool mettre = c == '-' && !negatif;
        SetText(mettre ? "-" + corps : corps);
        PlacerCaret(mettre ? 1 : 0);
        return;
    }
    // a digit over the sign: the field's rules work on the number after it
    if (!t.empty() && t[0] == '-' && key != ',' && key != '.' && Caret() == 0) PlacerCaret(1);
    TVyxEdit::KeyPress(key);
}

void TChampsSaisieNoteOuCoefficient::DoExit() {
    TCustomEdit::DoExit();
    Sortir();
}

// Settles the entry once, although the key handler, the loss of focus and the end of the loop may
// all call it; sortie_ lets the first call through and turns the others away.
void TChampsSaisieNoteOuCoefficient::Sortir() {
    if (sortie_) return;
    sortie_ = true;
    if (!(FinSaisie & (fsValidee | fsAbandonnee))) {
        QWidget* focus = QApplication::focusWidget();
        // Tells a move within the same window from a switch to another window or to no focus at
        // all. Without ValiderEnSortant the latter abandons, while a move within the window keeps
        // a text that is not empty.
        const bool autreFenetre = !focus || focus->window() != window();
        if (autreFenetre && !ValiderEnSortant) FinSaisie |= fsAbandonnee;
        else if (ValiderEnSortant && !Obligatoire) FinSaisie |= fsValidee | fsSortie;
        else if (!Vide()) FinSaisie |= fsValidee | fsSortie;
        else FinSaisie |= fsAbandonnee;
    }
    // An outside call may have marked the entry as validated without looking at the text; an empty
    // mandatory field turns that into an abandonment.
    if ((FinSaisie & fsSortie) && Obligatoire && Vide()) FinSaisie = fsAbandonnee;
    VerifierBornes();
}

// Both bounds are included: between 0 and 20, "20,00" passes and "21,00" calls the handler. Labels
// and empty texts have no value to compare, and equal bounds mean that no limits were set.
void TChampsSaisieNoteOuCoefficient::VerifierBornes() {
    const std::string t = Text();
    if (EstLibelle() || t.empty() || MinValue == MaxValue) return;
    const double v = LireNombre(t);
    if ((v < MinValue || v > MaxValue) && OnInvalidEntry) OnInvalidEntry(this);
}

namespace {

// The common course of the numeric editors; the text read back in `texte` when kept.
bool SaisirNumeriqueDansRectangle(QWidget* parent, const TRect& r, bool selectionTout, bool avecBord, double minimum,
                                  double maximum, int decimales, bool numeriqueSeul, bool validerEnSortant,
                                  TTestToucheValidation test, TypeToucheDeValidation& touche, std::string& texte) {
    // One such editor at a time: a second request is refused and leaves the running one alone.
    if (ChampSaisieNote) return false;
    // Reports an entry in progress even while no field is visible; it is cleared as soon as the
    // text has been read.
    EditionModaleEnCours = true;
    QPointer<TChampsSaisieNoteOuCoefficient> champ = new TChampsSaisieNoteOuCoefficient(parent);
    champ->SetFont(PoliceDe(parent));
    champ->SetBorderStyle(avecBord ? TBorderStyle::bsSingle : TBorderStyle::bsNone);
    champ->SetDecimals(decimales);
    champ->MinValue = minimum;
    champ->MaxValue = maximum;
    // Five characters hold "20,00" or "100,0"; a negative minimum needs a sixth for the sign.
    champ->SetMaxLength(minimum < 0 ? 6 : 5);
    champ->NumeriqueSeul = numeriqueSeul;
    champ->ValiderEnSortant = validerEnSortant;
    champ->AutoSelect = selectionTout;
    champ->SetText(texte);
    champ->OnInvalidEntry = [c = champ.data()](TObject*) { MessageBornes(c); };
    ChampSaisieNote = champ;
    // Reset again after the field is set up, so that nothing raised meanwhile ends the loop early.
    FinSaisie = 0;
    champ->TestTouche = test ? test : TesterToucheEntree;
    saisie::Placer(champ, r);
    if (selectionTout) champ->selectAll();
    else champ->setCursorPosition(0);
    saisie::Boucle(champ, champ, test, touche, [&] {
        // The loop may have been ended from outside without the field settling its exit. This
        // makes sure the bounds are checked before the result is decided.
        if (champ) champ->Sortir();
    });
    // The answer of Boucle is not used because it does not look at fsException, the flag
    // MessageBornes sets to reject a value out of bounds.
    const bool garde = champ && !(FinSaisie & (fsAbandonnee | fsException)) && (FinSaisie & fsValidee);
    if (garde) texte = champ->Text();
    EditionModaleEnCours = false;
    delete champ.data();
    ChampSaisieNote = nullptr;
    return garde;
}

} // namespace

// Edits a mark that may be a number or a label, with signed bounds. note changes just when the
// entry is kept and its text converts; otherwise the answer is false.
bool SaisirNoteDansRectangle(QWidget* parent, const TRect& r, bool selectionTout, bool avecBord, TNoteBorne minimum,
                             TNoteBorne maximum, TTestToucheValidation test, TypeToucheDeValidation& touche,
                             uint16_t& note) {
    // a number in the field's fixed form, so that its typing rules apply from the first key
    const std::string texte0 = NoteEstNumerique(note) ? FormaterNombre(NoteSigneeEnReel(note), 2, SeparateurDecimal)
                                                      : NoteEnTexte(note, false, false);
    std::string texte = texte0;
    if (!SaisirNumeriqueDansRectangle(parent, r, selectionTout, avecBord, NoteSigneeEnReel(minimum),
                                      NoteSigneeEnReel(maximum), 2, false, true, test, touche, texte))
        return false;
    try {
        note = TexteEnNote(texte);
    } catch (const std::exception&) {
        return false;  // no number: nothing is written
    }
    return true;
}

bool SaisirMoyenneDansRectangle(QWidget* parent, const TRect& r, bool selectionTout, bool avecBord, TNoteBorne minimum,
                                TNoteBorne maximum, bool validerEnSortant, TTestToucheValidation test,
                                TypeToucheDeValidation& touche, uint16_t& valeur) {
    // A value that is not filled in opens as an empty field, not as zero. Labels are switched off
    // here, as an average is a number.
    std::string texte = NoteEstRenseignee(valeur) ? FormaterNombre(NoteEnReel(valeur), 2, SeparateurDecimal) : "";
    if (!SaisirNumeriqueDansRectangle(parent, r, selectionTout, avecBord, NoteEnReel(minimum), NoteEnReel(maximum), 2,
                                      true, validerEnSortant, test, touche, texte))
        return false;
    valeur = TexteEnMoyenne(texte);
    return true;
}

bool SaisirBaremeDansRectangle(QWidget* parent, const TRect& r, bool selectionTout, bool avecBord, TNoteBorne minimum,
                               TNoteBorne maximum, bool validerEnSortant, TTestToucheValidation test,
                               TypeToucheDeValidation& touche, uint16_t& valeur) {
    std::string texte = CoefficientEnTexte(valeur, false);
    // Same course as for an average, but with zero decimals, so the fixed form is a whole number.
    if (!SaisirNumeriqueDansRectangle(parent, r, selectionTout, avecBord, NoteEnReel(minimum), NoteEnReel(maximum), 0,
                                      true, validerEnSortant, test, touche, texte))
        return false;
    valeur = TexteEnBareme(texte);
    return true;
}

// ---- Rich texts -------------------------------------------------------------------------------
TChampsSaisieTexteRichEdit::TChampsSaisieTexteRichEdit(QWidget* owner) : TControlT<QTextEdit>(owner) {
    setVisible(false);
    // Pasted text loses its formatting, in keeping with Text, which reads plain text back.
    setAcceptRichText(false);
    FinSaisie = 0;
}

std::string TChampsSaisieTexteRichEdit::Text() const { return QStringToAnsi(toPlainText()); }
void TChampsSaisieTexteRichEdit::SetText(const std::string& t) {
    setPlainText(AnsiToQString(t));
    // Puts the caret at the start, so a long text opens on its first line.
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::Start);
    setTextCursor(c);
}

bool TChampsSaisieTexteRichEdit::PositionsAuxBords(bool& auDebut, bool& aLaFin) const {
    return BordsDuTexte(*this, auDebut, aLaFin);
}
bool TChampsSaisieTexteRichEdit::WantKey(uint16_t key, TShiftState s) { return ToucheVoulueParTexte(TestTouche, key, s); }
bool TChampsSaisieTexteRichEdit::DialogKey(uint16_t key, TShiftState) { return EchapAbandonneTexte(key); }

void TChampsSaisieTexteRichEdit::KeyDown(uint16_t& key, TShiftState s) {
    TControlT<QTextEdit>::KeyDown(key, s);
    // Noted here because KeyPress receives no state of Shift.
    MajusculeEnfoncee = s & ssShift;
    if (!key) return;
    // Shift+Enter is a line break whatever the key test says
    if (key == VK_RETURN && (s & ssShift)) {
        insertPlainText("\n");
        key = 0;
        return;
    }
    ToucheValidation(key, s);
}

void TChampsSaisieTexteRichEdit::KeyPress(char& key) {
    TControlT<QTextEdit>::KeyPress(key);
    if (key == 27) {
        FinSaisie |= fsAbandonnee;
        key = 0;
    } else if (key == '\r' && EntreeValide && !MajusculeEnfoncee) {
        Retour();
        key = 0;
    } else if (MaxLength > 0 && static_cast<unsigned char>(key) >= 32 && toPlainText().size() >= MaxLength &&
               !textCursor().hasSelection()) {
        key = 0;
    }
}

void TChampsSaisieTexteRichEdit::DoExit() {
    TControlT<QTextEdit>::DoExit();
    if (FinSaisie == 0) {
        QWidget* focus = QApplication::focusWidget();
        const bool autreFenetre = !focus || focus->window() != window();
        // Same rule as in the mark editor: switching to another window abandons unless
        // ValiderEnSortant is set, and a move within the window keeps a text that is not empty.
        if (autreFenetre && !ValiderEnSortant) FinSaisie |= fsAbandonnee;
        else if (ValiderEnSortant && !Obligatoire) FinSaisie |= fsValidee | fsSortie;
        else if (!Vide()) FinSaisie |= fsValidee | fsSortie;
        else FinSaisie |= fsAbandonnee;
    }
    if ((FinSaisie & fsSortie) && Obligatoire && Vide()) FinSaisie = fsAbandonnee;
}

namespace {

// Common course of the rich editors. It takes ownership of the field passed in and deletes it at
// the end, so callers must not use it afterwards. The text is written back just when the entry is
// kept.
bool SaisirTexteRiche(TChampsSaisieTexteRichEdit* brut, const TRect& place, bool obligatoire, bool validerEnSortant,
                      bool entreeValide, int longueurMax, TTestToucheValidation test, TypeToucheDeValidation& touche,
                      std::string& texte, QWidget* aRepeindre) {
    QPointer<TChampsSaisieTexteRichEdit> champ = brut;
    EditionModaleEnCours = true;
    FinSaisie = 0;
    champ->Obligatoire = obligatoire;
    champ->ValiderEnSortant = validerEnSortant;
    champ->EntreeValide = entreeValide;
    champ->MaxLength = longueurMax;
    champ->SetText(texte);
    // the user's right first, then the preference
    if (AdministrationEcrans.AutoriseCorrecteurOrthographique() && CorrectionPendantLaFrappe) AttacherCorrecteur(champ);
    ChampSaisieTexteRiche = champ;
    champ->TestTouche = test ? test : TesterToucheEntree;
    champ->raise();
    champ->setGeometry(place.Left, place.Top, std::max(0, place.Width()), std::max(0, place.Height()));
    champ->setVisible(true);
    // The list may have been scrolled to make room, so it is redrawn around the editor.
    if (aRepeindre) aRepeindre->update();
    champ->setFocus(Qt::OtherFocusReason);
    saisie::Boucle(champ, champ, test, touche);
    // an exception does not drop a validated text
    const bool garde = champ && !(FinSaisie & fsAbandonnee) && (FinSaisie & fsValidee);
    if (garde) texte = champ->Text();
    EditionModaleEnCours = false;
    delete champ.data();
    ChampSaisieTexteRiche = nullptr;
    return garde;
}

// Estimates the height for a text of the greatest length from the width of a "w". With 100
// characters of 8 pixels in a width of 200, that is 4 lines plus one spare; a font height of 11
// then gives 13 times 5, or 65. The lower limits of 1 prevent a division by zero and a negative
// line count.
int HauteurTexteRiche(const TFont& police, int longueurMax, int largeur, double correction) {
    QFontMetrics m(police.ToQFont());
    const double w = std::max(1.0, m.horizontalAdvance(QLatin1Char('w')) - correction);
    const int lignes = int(std::lround(longueurMax * w / std::max(1, largeur))) + 1;
    // Font heights may be negative in this convention, hence the absolute value.
    return (std::abs(police.Height()) + 2) * lignes;
}

} // namespace

bool SaisirTexteRicheDansRectangleListe(IListeCellules& liste, const TRect& r, int ligneVisible, int longueurMax,
                                        bool obligatoire, bool validerEnSortant, bool hauteurRectangle,
                                        TTestToucheValidation test, TypeToucheDeValidation& touche,
                                        std::string& texte) {
    if (ChampSaisieTexteRiche || ChampSaisieNote) return false;
    auto* champ = new TChampsSaisieTexteRichEdit(liste.Controle());
    TFont police = liste.PoliceCanevas();
    police.SetColor(clBlack);
    champ->SetFont(police);
    const int hauteur = hauteurRectangle ? r.Height() : HauteurTexteRiche(police, longueurMax, r.Width(), 0);
    TRect place = r;
    const int hauteurListe = liste.Controle()->height();
    const int premiereFixe = liste.NombreLignesFixes();
    // Scrolls the list one line at a time until the editor fits, moving its rectangle up by the
    // line that left and its separator. In a list 300 high with lines of 20, an editor 65 high at
    // 280 goes to 259, 238 and 217, where it ends at 282. It stops when the edited line is the
    // first one shown, at the fixed lines, or when the list no longer scrolls.
    while (place.Top + hauteur > hauteurListe) {
        const int premiere = liste.PremiereLigneVisible();
        if (premiere == ligneVisible || premiere <= premiereFixe - 1) break;
        place.Top -= liste.LireHauteurLigne(premiere) + 1;
        liste.EcrirePremiereLigneVisible(premiere + 1);
        if (liste.PremiereLigneVisible() == premiere) break;
    }
    place.Bottom = place.Top + hauteur;
    place.Right += 1;
    return SaisirTexteRiche(champ, place, obligatoire, validerEnSortant, true, longueurMax, test, touche, texte,
                            liste.Controle());
}

bool SaisirTexteRicheDansCelluleListe(IListeCellules& liste, int colonne, int ligne, int longueurMax, bool obligatoire,
                                      bool validerEnSortant, bool hauteurCellule, TTestToucheValidation test,
                                      TypeToucheDeValidation& touche, std::string& texte, double correction) {
    if (ChampSaisieTexteRiche || ChampSaisieNote) return false;
    TRect r = liste.CalculerRectangleCellule(colonne, ligne);
    r.Right = r.Left + liste.LargeurColonneAffichee(colonne);
    TFont police = liste.PoliceCanevas();
    if (!hauteurCellule) r.Bottom = r.Top + HauteurTexteRiche(police, longueurMax, r.Width(), correction);
    // The height is already settled in r, so it is passed as final. The -1 stands for no
    // particular line: it matches no first visible line, and the other conditions end the
    // scrolling.
    return SaisirTexteRicheDansRectangleListe(liste, r, -1, longueurMax, obligatoire, validerEnSortant, true, test,
                                              touche, texte);
}

bool SaisirTexteRicheDansPanneau(QWidget* panneau, const TRect& r, int longueurMax, bool obligatoire,
                                 bool validerEnSortant, TTestToucheValidation test, TypeToucheDeValidation& touche,
                                 std::string& texte, bool entreeValide) {
    // As for the plain fields, a running entry is told to end and the caller has to ask again.
    if (TerminerChampSaisieActif(false)) return false;
    auto* champ = new TChampsSaisieTexteRichEdit(panneau);
    champ->SetFont(PoliceDe(panneau));
    champ->setFrameShape(QFrame::NoFrame);
    // An empty rectangle means the whole panel.
    const TRect place = r.Empty() ? Rect(0, 0, panneau->width(), panneau->height()) : r;
    return SaisirTexteRiche(champ, place, obligatoire, validerEnSortant, entreeValide, longueurMax, test, touche, texte,
                            nullptr);
}

// ---- Refusals of the service screens -----------------------------------------------------------
namespace {
// Common opening of the refusals, so the messages differ in their endings and in the word for a
// service or a sub-service.
std::string DebutRefus(bool sousService) {
    return TraduireCle("TvlSaisieCe") + " " + TraduireCle(sousService ? "TvlSaisieSousService" : "TvlSaisieService");
}
void Refuser(const std::string& texte) { AfficherMessage(true, texte, "", gmSimple, mbOK); }
} // namespace

void SignalerNoteFacultatifNonModifiable(bool sousService) {
    Refuser(DebutRefus(sousService) + " " + TraduireCle("TvlSaisieDevoirNote") + " " +
            TraduireCle("TvlSaisieDevoirNoteFacultatifNonModifiable"));
}
void SignalerNoteRattachementNonModifiable(bool sousService) {
    Refuser(DebutRefus(sousService) + " " + TraduireCle("TvlSaisieDevoirNote") + " " +
            TraduireCle("TvlSaisieDevoirNoteRattachementNonModifiable"));
}
void SignalerNoteCoefficientNonModifiable(bool sousService) {
    Refuser(DebutRefus(sousService) + " " + TraduireCle("TvlSaisieDevoirNote") + " " +
            TraduireCle("TvlSaisieDevoirNoteCoefficientNonModifiable"));
}
void SignalerServiceSansEleve(bool sousService) {
    Refuser(DebutRefus(sousService) + "  " + TraduireCle("TvlSaisieServiceConstirueDAucunEleve") + " " +
            TraduireCle("TvlSaisieCoeffNonSaisissable"));
}
void SignalerCoefficientSousServicePeriodeCloturee(bool moyenneDesPeriodes) {
    Refuser(TraduireCle(moyenneDesPeriodes ? "TvlSaisieAuMoinsUnePeriodeCloturee" : "TvlSaisiePeriodeActiveCloturee") +
            " " + TraduireCle("TvlSaisieCoefficientSousServiceNonEditableSurCettePeriode"));
}

bool SaisirDansRectangle(QWidget* parent, TTypeDonnee type, const TRect& r, int longueurMax, bool selectionTout,
                         bool obligatoire, bool avecBord, TTestToucheValidation test, TypeToucheDeValidation& touche,
                         std::string& texte) {
    // The default is installed on the first call, so a replacement set earlier is kept and one set
    // later takes effect from the next call.
    if (!ProcSaisirDansRectangle) ProcSaisirDansRectangle = SaisirDansRectangleParDefaut;
    return ProcSaisirDansRectangle(parent, type, r, longueurMax, selectionTout, obligatoire, avecBord, test, touche, texte);
}

bool SaisirTexteDansRectangle(QWidget* parent, const TRect& r, int longueurMax, bool obligatoire, bool validerEnSortant,
                              TTestToucheValidation test, TypeToucheDeValidation& touche, std::string& texte,
                              bool entreeValide) {
    if (!ProcSaisirTexteDansRectangle) ProcSaisirTexteDansRectangle = SaisirTexteDansRectangleParDefaut;
    return ProcSaisirTexteDansRectangle(parent, r, longueurMax, obligatoire, validerEnSortant, test, touche, texte, entreeValide);
}

bool SaisirNombreDansRectangle(QWidget* parent, TTypeDonnee type, const TRect& r, const std::string& masque,
                               bool avecSpinner, bool selectionTout, bool obligatoire, TTestToucheValidation test,
                               TypeToucheDeValidation& touche, std::string& texte, bool accepterNegatif) {
    if (!ProcSaisirNombreDansRectangle) ProcSaisirNombreDansRectangle = SaisirNombreDansRectangleParDefaut;
    return ProcSaisirNombreDansRectangle(parent, type, r, masque, avecSpinner, selectionTout, obligatoire, test, touche,
                                         texte, accepterNegatif);
}

bool SaisirImageDansRectangle(QWidget* parent, TTypeDonnee type, const TRect& r, const char* masque, bool selectionTout,
                              bool obligatoire, TTestToucheValidation test, TypeToucheDeValidation& touche,
                              std::string& texte) {
    if (!ProcSaisirImageDansRectangle) ProcSaisirImageDansRectangle = SaisirImageDansRectangleParDefaut;
    return ProcSaisirImageDansRectangle(parent, type, r, masque, selectionTout, obligatoire, test, touche, texte);
}

bool SaisirDateDansRectangle(QWidget* parent, const TRect& r, bool obligatoire, double dateMin, double dateMax,
                             bool deroulant, TTestToucheValidation test, TypeToucheDeValidation& touche, double& date) {
    if (!ProcSaisirDateDansRectangle) ProcSaisirDateDansRectangle = SaisirDateDansRectangleParDefaut;
    return ProcSaisirDateDansRectangle(parent, r, obligatoire, dateMin, dateMax, deroulant, test, touche, date);
}

bool TesterChampSaisieActif() {
    // A field that exists but is hidden does not count: it is either not placed yet or already
    // finished. The modal flag covers the mark and rich editors during those moments.
    auto visible = [](QWidget* w) { return w && w->isVisible(); };
    return visible(ChampSaisieSimple) || visible(ChampSaisieTexte) || visible(ChampSaisieNumerique) ||
           visible(ChampSaisieImage) || visible(ChampSaisieDate) || SaisieDureeEnCours() || EditionModaleEnCours ||
           visible(ChampSaisieNote) || visible(ChampSaisieTexteRiche);
}

// Returns the previous test so that the caller can restore it. With a null test,
// TerminerChampSaisieActif finds nothing to end.
TTestSaisieEnCours DefinirTestSaisieEnCours(TTestSaisieEnCours test) {
    const TTestSaisieEnCours ancien = gTestSaisie;
    gTestSaisie = test;
    return ancien;
}

// Wider than the field test: list editing routines in progress count as well, though
// TerminerChampSaisieActif does not end them.
bool TesterSaisieEnCours() { return (gTestSaisie && gTestSaisie()) || RoutinesEditionListesEnCours > 0; }

bool TerminerSaisieEnCours(bool abandon) { return TerminerChampSaisieActif(abandon); }

// Asks the running entry to end, and returns whether there was one. It just sets flags: the loop
// stops when control returns to it, so the field still exists when this function returns.
// fsValidee is set even for an abandonment, which fsAbandonnee then overrides.
bool TerminerChampSaisieActif(bool abandon) {
    if (!gTestSaisie || !gTestSaisie()) return false;
    FinSaisie |= fsValidee;
    if (abandon) {
        FinSaisie |= fsAbandonnee;
        // The open calendar is a window of its own and would stay on screen after the field is
        // hidden.
        if (ChampSaisieDate && ChampSaisieDate->isVisible() && ChampSaisieDate->calendarPopup())
            ChampSaisieDate->calendarWidget()->window()->hide();
    } else {
        FinSaisie |= fsConfirmee | fsSortie;
    }
    return true;
}

// Puts back the standard test and clears the flags, as at program start. Calling it during an
// entry would wipe the flags that are about to end it.
void InitialiserSaisie() {
    gTestSaisie = TesterChampSaisieActif;
    FinSaisie = 0;
}

} // namespace tvl
