/*
 * Keeps a numeric field's text in a fixed shape while it is typed in, pasted into or erased.
 * KeyDown and KeyPress pass what they accept to TraiterCaractere and the two deletion methods,
 * which work by position: with L characters and D decimals, the separator sits at index L - D - 1.
 * The number is not stored apart; Value parses the text each time and SetValue rewrites it, so the
 * text must keep exactly D decimals.
 */
#include "controls/VCLEdit.h"

#include <QApplication>
#include <QClipboard>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace tvl {

using namespace vcl;

bool EditionModaleEnCours = false;

// Rounding on the decimal digits avoids the binary error: 2.675 at two decimals gives 2.68, though
// the stored double lies slightly below 2.675.
std::string FormaterNombre(double valeur, int decimales, char separateur) {
    // The shortest exact decimal form, then rounded half away from zero on its digits.
    char tampon[400];
    auto r = std::to_chars(tampon, tampon + sizeof tampon, std::fabs(valeur), std::chars_format::fixed);
    std::string s(tampon, r.ptr);
    size_t point = s.find('.');
    if (point == std::string::npos) {
        point = s.size();
        s += '.';
    }
    // One zero more than the decimals asked for, so that the digit that decides the rounding
    // exists even for a whole number: 3 becomes 3.000 for two decimals.
    s.append(static_cast<size_t>(decimales) + 1, '0');
    const bool arrondir = s[point + 1 + static_cast<size_t>(decimales)] >= '5';
    s.resize(point + 1 + static_cast<size_t>(decimales));
    // The carry runs leftwards over the nines and skips the point: 9.995 is cut to 9.99, turns
    // into 0.00, and the inserted 1 makes it 10.00.
    if (arrondir) {
        int i = static_cast<int>(s.size()) - 1;
        for (; i >= 0; --i) {
            if (s[static_cast<size_t>(i)] == '.') continue;
            if (s[static_cast<size_t>(i)] == '9') {
                s[static_cast<size_t>(i)] = '0';
                continue;
            }
            ++s[static_cast<size_t>(i)];
            break;
        }
        if (i < 0) s.insert(s.begin(), '1');
    }
    if (decimales == 0) s.pop_back();
    // No sign on a result that rounded to zero: -0.001 at two decimals gives 0.00.
    if (valeur < 0 && s.find_first_not_of("0.") != std::string::npos) s.insert(s.begin(), '-');
    std::replace(s.begin(), s.end(), '.', separateur);
    return s;
}

double LireNombre(const std::string& texte) {
    std::string s;
    for (char c : texte) {
        if (c == ',' || c == '.') s.push_back('.');
        else if ((c >= '0' && c <= '9') || c == '-') s.push_back(c);
    }
    double v = 0;
    // Parsing stops at the first character that does not fit, and v stays 0 on failure. Spaces
    // were dropped above, so "1 234,50" reads as 1234.5.
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

TVyxEdit::TVyxEdit(QWidget* parent) : TCustomEdit(parent) {
    SetTextAlignment(alignement_);
    SetWidth(73);
    SetValue(0);
}

void TVyxEdit::SetAlignment(TAlignment a) {
    alignement_ = a;
    SetTextAlignment(a);
}

void TVyxEdit::SetDecimals(int d) {
    // The count changes first, then the current value is rewritten with it. Going from two
    // decimals to one turns 1,26 into 1,3, and going back gives 1,30.
    decimales_ = std::clamp(d, 0, 9);
    SetValue(Value());
}

double TVyxEdit::Value() const { return LireNombre(Text()); }
void TVyxEdit::SetValue(double v) { SetText(FormaterNombre(v, decimales_, SeparateurDecimal)); }

void TVyxEdit::SupprimerCaractere(uint16_t touche) {
    std::string t = Text();
    const int L = static_cast<int>(t.size()), D = decimales_;
    // The character to remove, counted from 1: at caret 2, Backspace takes the second and Delete
    // the third. 0 and L + 1 mean there is nothing on that side.
    const int a = Caret() + (touche == VK_DELETE ? 1 : 0);
    if (a == 0 || a == L + 1) return;
    const int entiers = D > 0 ? L - D - 1 : L;
    // A decimal is removed by shifting the rest left and adding a zero: in "12,34" erasing the 3
    // gives "12,40".
    if (D > 0 && a > L - D) {
        t.erase(static_cast<size_t>(a - 1), 1);
        t.push_back('0');
        SetText(t);
        PlacerCaret(a - 1);
    } else if (D > 0 && a == L - D) {
        // The separator is never erased; the caret only steps over it.
        PlacerCaret(touche == VK_DELETE ? L - D : L - D - 1);
    } else if (a == 1 && entiers == 1) {
        // The last digit before the separator becomes 0 instead of vanishing: "7,50" gives "0,50".
        t[0] = '0';
        SetText(t);
        PlacerCaret(1);
    } else {
        t.erase(static_cast<size_t>(a - 1), 1);
        SetText(t);
        PlacerCaret(a - 1);
    }
}

void TVyxEdit::SupprimerSelection() {
    // The bounds are read first because PlacerCaret drops the selection. Erasing backwards from
    // the end leaves the positions still to be treated unchanged: "12,34" fully selected ends as
    // "0,00".
    const int debut = SelStart(), n = SelLength();
    PlacerCaret(debut + n);
    for (int i = 0; i < n; ++i) SupprimerCaractere(VK_BACK);
    PlacerCaret(debut);
}

void TVyxEdit::TraiterCaractere(char c) {
    const bool separateur = c == ',' || c == '.';
    if (separateur) {
        const int p = SelStart();
        PlacerCaret(p);
    } else if (c != '\b' && SelLength() > 0) {
        SupprimerSelection();
    }
    if (!(c >= '0' && c <= '9') && !separateur && c != '\b') return;
    const std::string t = Text();
    const int L = static_cast<int>(t.size()), D = decimales_;
    if (separateur && D == 0) return;
    const int p = Caret();
    // Past the last decimal there is no digit left to overwrite, so the key is ignored.
    if (p == L && c != '\b' && !separateur && D > 0) return;
    if (separateur) {
        PlacerCaret(L - D);
        return;
    }
    if (c == '\b') {
        if (SelLength() == 0) SupprimerCaractere(VK_BACK);
        else SupprimerSelection();
        return;
    }
    std::string n = t;
    // A leading zero is replaced, not pushed along: typing 5 in "0,00" gives "5,00".
    if ((p == 0 || p == 1) && !t.empty() && t[0] == '0') {
        n[0] = c;
        SetText(n);
        PlacerCaret(1);
    } else if (D > 0 && p != L - D - 1) {
        n[static_cast<size_t>(p)] = c;
        SetText(n);
        PlacerCaret(p + 1);
    } else {
        n.insert(static_cast<size_t>(p), 1, c);
        SetText(n);
        PlacerCaret(p + 1);
    }
}

void TVyxEdit::KeyPress(char& key) {
    TCustomEdit::KeyPress(key);
    if (key == 0 || ReadOnly()) return;
    if (key == 3) return;  // Ctrl+C copies as usual
    if (key == 22 || key == 24) {
        // Paste and cut go through the typing rules.
        if (key == 24) {
            QApplication::clipboard()->setText(selectedText());
            SupprimerSelection();
        } else {
            SupprimerSelection();
            // Over a fully selected "0,00", pasting "3,75" gives "3,00", then a jump past the
            // separator, then "3,70" and "3,75".
            for (char c : QStringToAnsi(QApplication::clipboard()->text())) TraiterCaractere(c);
        }
        key = 0;
        return;
    }
    TraiterCaractere(key);
    key = 0;
}

void TVyxEdit::KeyDown(uint16_t& key, TShiftState s) {
    TCustomEdit::KeyDown(key, s);
    if (key == 0) return;
    if ((s & ssCtrl) && (key == 'V' || key == 'X') && !ReadOnly()) {
        char c = key == 'V' ? 22 : 24;
        // Sends the matching control code through KeyPress, so both routes share the same paste
        // and cut rules.
        KeyPress(c);
        key = 0;
        return;
    }
    if (key == VK_DELETE && !ReadOnly()) {
        if (SelLength() == 0) SupprimerCaractere(VK_DELETE);
        else SupprimerSelection();
        key = 0;
    }
}

void TVyxEdit::DoExit() {
    TCustomEdit::DoExit();
    // Equal bounds, as by default, mean no range check. Otherwise the bounds themselves are
    // accepted, and a value outside is only reported, not corrected.
    if (MinValue != MaxValue) {
        const double v = Value();
        if ((v < MinValue || v > MaxValue) && OnInvalidEntry) OnInvalidEntry(this);
    }
}

} // namespace tvl
