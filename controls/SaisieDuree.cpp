#include "controls/SaisieDuree.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "controls/Traduction.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"

namespace tvl {

using namespace vcl;

namespace {
QPointer<TChampsSaisieDuree> gEditeur;
} // namespace

TChampsSaisieDuree::TChampsSaisieDuree(QWidget* parent) : TVyxEdit(parent) {}

std::string TChampsSaisieDuree::Afficher(double v) const {
    if (ModeAffichageDecimal) {
        const double c = ModeValeurDecimal ? v : v * 100.0 / 60.0;
        return TCustomTime::DureeEnTexte(static_cast<int32_t>(std::lround(c)), true);
    }
    const double m = ModeValeurDecimal ? v * 60.0 / 100.0 : v;
    return TCustomTime::MinutesEnTexte(static_cast<int32_t>(std::lround(m)));
}

double TChampsSaisieDuree::Lire() const {
    // The typing rules keep the text readable; a text that still cannot be read counts as 0.
    double v = 0;
    try {
        if (ModeAffichageDecimal) {
            const double c = TCustomTime::TexteEnCentiemes(Text());
            v = ModeValeurDecimal ? c : std::lround(c * 60.0 / 100.0);
        } else {
            const double m = TCustomTime::TexteEnMinutes(Text());
            v = ModeValeurDecimal ? std::lround(m * 100.0 / 60.0) : m;
        }
    } catch (const std::exception&) {
    }
    return v;
}

void TChampsSaisieDuree::SupprimerCaractere(uint16_t touche) {
    // The rules of the numeric field on the text without its sign; the sign is put back after.
    const std::string t = Text();
    if (t.empty() || t[0] != '-') {
        TVyxEdit::SupprimerCaractere(touche);
        return;
    }
    const int caret = Caret();
    if (caret == 0 && touche == VK_BACK) return;
    SetText(t.substr(1));
    PlacerCaret(std::max(0, caret - 1));
    TVyxEdit::SupprimerCaractere(touche);
    const int c = Caret();
    SetText("-" + Text());
    PlacerCaret(c + 1);
}

void TChampsSaisieDuree::TraiterCaractere(char c) {
    const bool separateur = c == ',' || c == '.' || (!ModeAffichageDecimal && (c == ':' || c == 'H' || c == 'h'));
    if (c == '+' || c == '-') {
        if (MinValue >= 0) return;
        if (SelLength() > 0) SupprimerSelection();
        std::string t = Text();
        const int caret = Caret();
        const bool negatif = !t.empty() && t[0] == '-';
        if (negatif) {
            t.erase(0, 1);
            SetText(t);
            PlacerCaret(std::max(0, caret - 1));
        } else if (c == '-') {
            SetText("-" + t);
            PlacerCaret(caret + 1);
        }
        return;
    }
    if (!(c >= '0' && c <= '9') || separateur || c == '\b') {
        // Separators and deletion follow the numeric field's rules.
        TVyxEdit::TraiterCaractere(separateur ? ',' : c);
        return;
    }
    if (SelLength() > 0) SupprimerSelection();
    std::string t = Text();
    const bool negatif = !t.empty() && t[0] == '-';
    const int signe = negatif ? 1 : 0;
    const int L = static_cast<int>(t.size());
    const int sep = L - 3;  // separator index
    const int limite = negatif ? LongueurEntiersMin : LongueurEntiersMax;
    int p = Caret();
    if (p < signe) p = signe;
    // A digit of the integer part: once that part is full and the caret stands at its end, the caret
    // goes over the separator, so that Backspace then steps back over it rather than erasing a digit.
    auto entier = [&](int caret) {
        SetText(t);
        const int s = static_cast<int>(t.size()) - 3;
        PlacerCaret(caret == s && s - signe >= limite ? s + 1 : caret);
    };
    if (p <= sep) {
        const int entiers = sep - signe;
        if (entiers == 1 && t[static_cast<size_t>(signe)] == '0') {
            t[static_cast<size_t>(signe)] = c;
            entier(signe + 1);
            return;
        }
        if (p == sep) {
            if (entiers < limite) {
                t.insert(static_cast<size_t>(p), 1, c);
                entier(p + 1);
                return;
            }
            p = sep + 1;  // the integer part is full: on to the minutes
        } else {
            t[static_cast<size_t>(p)] = c;
            entier(p + 1);
            return;
        }
    }
    if (p >= L) return;
    if (!ModeAffichageDecimal && p == sep + 1 && c > '5') return;
    t[static_cast<size_t>(p)] = c;
    SetText(t);
    PlacerCaret(p + 1);
}

bool TChampsSaisieDuree::WantKey(uint16_t key, TShiftState) { return key == VK_TAB || key == VK_RETURN; }

bool TChampsSaisieDuree::DialogKey(uint16_t key, TShiftState) {
    if (key != VK_ESCAPE) return false;
    FinSaisie |= fsAbandonnee;
    return true;
}

bool TChampsSaisieDuree::ValiderParTouche() {
    if (Obligatoire && Text().empty()) return false;
    FinSaisie |= fsValidee | fsConfirmee;
    VerifierBornes();
    return true;
}

void TChampsSaisieDuree::KeyDown(uint16_t& key, TShiftState s) {
    if (key == VK_ESCAPE) {
        FinSaisie |= fsAbandonnee;
        key = 0;
        return;
    }
    if ((key == VK_TAB || key == VK_RETURN) && ValiderParTouche()) {
        key = 0;
        return;
    }
    TVyxEdit::KeyDown(key, s);
}

void TChampsSaisieDuree::KeyPress(char& key) {
    if (key == '\r' || key == 27 || key == '\t') {
        key = 0;
        return;
    }
    if (key == '+' || key == '-' || key == ':' || key == 'h' || key == 'H') {
        TraiterCaractere(key);
        key = 0;
        return;
    }
    TVyxEdit::KeyPress(key);
}

void TChampsSaisieDuree::VerifierBornes() {
    if (MinValue == MaxValue) return;
    const double v = Lire();
    if (v >= MinValue && v <= MaxValue) return;
    FinSaisie |= fsException;
    if (OnInvalidEntry) OnInvalidEntry(this);
}

void TChampsSaisieDuree::DoExit() {
    TCustomEdit::DoExit();
    if (FinSaisie == 0) FinSaisie |= fsValidee | fsAbandonnee;
}

bool SaisieDureeEnCours() { return gEditeur && gEditeur->isVisible(); }

bool SaisirDuree(QWidget* parent, const TRect& r, bool selectionTout, bool modeDecimal, int avecBord, double minimum,
                 double maximum, double& duree) {
    if (gEditeur) return false;
    maximum = std::min(maximum, 30000000.0);
    QPointer<TChampsSaisieDuree> e = new TChampsSaisieDuree(parent);
    gEditeur = e;
    e->setVisible(false);
    if (auto* c = dynamic_cast<TControlState*>(parent)) e->SetFont(c->Font());
    e->SetDecimals(2);
    e->MinValue = minimum;
    e->MaxValue = maximum;
    e->SetBorderStyle(avecBord > 0 ? TBorderStyle::bsSingle : TBorderStyle::bsNone);
    e->setFocusPolicy(Qt::ClickFocus);
    e->ModeValeurDecimal = e->ModeAffichageDecimal = modeDecimal;
    auto entiers = [&](double v) {
        std::string t = e->Afficher(v);
        const size_t n = t.find_first_of(",h");
        int l = static_cast<int>(n == std::string::npos ? t.size() : n);
        if (v < 0) --l;
        return l;
    };
    e->LongueurEntiersMin = entiers(minimum);
    e->LongueurEntiersMax = entiers(maximum);
    e->SetMaxLength(std::max(e->LongueurEntiersMin, e->LongueurEntiersMax) + 3 + (minimum < 0 ? 1 : 0));
    e->SetText(e->Afficher(duree));
    e->AutoSelect = selectionTout;
    e->OnInvalidEntry = [e](TObject*) {
        if (!e || e->MessageMontre) return;
        e->MessageMontre = true;
        const std::string texte = TraduireCle("SaisieDureeL") + "  " + e->Afficher(e->MinValue) + " " +
                                  TraduireCle("SaisieDureee") + " " + e->Afficher(e->MaxValue) + ".";
        AfficherMessage(true, texte, "", gmSimple, mbOK);
    };
    FinSaisie = 0;
    TypeToucheDeValidation touche = tvAucune;
    struct Commun : TChampsSaisieCommun {
        bool Vide() const override { return false; }
    } commun;
    saisie::Placer(e, r);
    if (selectionTout) e->selectAll();
    saisie::Boucle(e, &commun, nullptr, touche);
    bool ok = false;
    if (e && (FinSaisie & fsValidee) && !(FinSaisie & (fsAbandonnee | fsException))) {
        duree = e->Lire();
        ok = true;
    }
    delete e.data();
    gEditeur = nullptr;
    return ok;
}

} // namespace tvl
