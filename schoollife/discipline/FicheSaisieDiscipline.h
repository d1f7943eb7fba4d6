#pragma once
// The entry window of punishments and of sanctions, one frame for both: the title with its pin
// button, the kind's sections, the letters panel and the close button; one window for the program,
// hidden, docked in the calling list's host, or floating. A descriptor names what the kinds differ
// in (names, text keys, the entry right, the kind's table); each kind keeps its own sections and
// rules (what is entered, how a change is written and shown again, what closing tells the caller).
#include <QLabel>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/EcranAncre.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "schoollife/discipline/SectionEnvoisSaisieDiscipline.h"
#include "tables/NumerosTables.h"

class QMouseEvent;
class QPushButton;
class QToolButton;
class QWidget;

namespace tvl {

class TTexteRicheCorrige;
class TUniteTable;

// A date shown as text: a click ends the in-place edit in progress (unless told otherwise), a
// double click opens its chooser.
class TPanneauDateSaisieDiscipline : public QLabel {
public:
    explicit TPanneauDateSaisieDiscipline(QWidget* parent);
    std::function<void()> SurDoubleClic;
    bool TermineLaSaisie = true;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

struct DescripteurFicheSaisieDiscipline {
    const char* NomFiche;
    const char* CleTitreFiche;
    const char* NomPanelTitre;
    const char* CleFermer;
    int Hauteur; // the form's, and the entry panel's before its first layout
    int HauteurPanneau;
    bool (*DroitSaisie)();
    TUniteTable& (*Unite)(); // the kind's table, the records the window writes to
};

constexpr int kLargeurFicheSaisieDiscipline = 420;
constexpr int kLongueurTexteSaisieDiscipline = 255;

QString TexteSaisieDiscipline(const char* cle);
// The short date after the prefix.
QString DateSaisieDiscipline(const char* prefixe, double date);
// A rich text of the entry windows' length at its place.
TTexteRicheCorrige* TexteRicheSaisieDiscipline(QWidget* parent, const char* nom, int x, int y, int l, int h);
// The behaviour reasons in label order, as both kinds' reason combos list them.
std::vector<uint32_t> MotifsSaisieDiscipline();
// The date picked in place over the field, wherever the panel is docked, from `date` within the
// bounds and brought to an open day; false when none was.
bool SaisirDateSurPlaceDiscipline(QLabel* champ, double basse, double haute, double& date);
// A value's place in the record numbers behind a combo's items; -1 when absent.
inline int IndexSaisieDiscipline(const std::vector<uint32_t>& v, uint32_t valeur) {
    const auto it = std::find(v.begin(), v.end(), valeur);
    return it == v.end() ? -1 : int(it - v.begin());
}

class TFicheSaisieDiscipline : public vcl::TForm {
public:
    TFicheSaisieDiscipline(const DescripteurFicheSaisieDiscipline& d, QWidget* owner);
    ~TFicheSaisieDiscipline() override;

    QWidget* PanelFondSaisie;
    QWidget* PanelTitre;
    QLabel* LabelTitre;
    QWidget* PanelFixerFiche;
    QToolButton* BtnFixerFiche;
    QWidget* PanelPublipostage; // letters and SMS, filled by communication when registered
    QWidget* PanelBoutonFermer;
    QPushButton* BtnFermer;

    // The records being entered, the mode (0 hidden, 1 docked, 2 floating), and whether the window
    // lays itself out (no handler writes then).
    LongSet Evenements{};
    int Mode = 0;
    bool Disposition = false;
    // The glyph names of the pin and publication buttons.
    std::string GlypheFixer, GlyphePublie;

    bool SaisieAutorisee() const { return d_.DroitSaisie(); }
    // The controls are disabled already without the right; a handler called otherwise changes
    // nothing either.
    bool PeutModifier() const { return !Disposition && SaisieAutorisee(); }
    // The entry panel floating in the form (mode 2), else in `hote` or, with none, in the form.
    void PoserPanneau(int mode, QWidget* hote);
    // The window its screen has just shown in `mode`: the panel hidden until a selection is loaded,
    // the pin and close buttons as the caller wants them, the panel placed and the lists filled.
    void Preparer(int mode, bool fixer, bool fermer, QWidget* hote);
    // The combos' items, the window laying itself out.
    virtual void RemplirListes() = 0;
    // Opened from the records of the selected pupils (not from a list of the records).
    virtual bool DepuisElevesSelectionnes() const = 0;
    // Opened from the list of the records, whose own SMS launch then serves.
    virtual bool DepuisListe() const = 0;
    // After the letters section changed the records: the caller's rows refreshed.
    virtual void ApresEnvois() = 0;
    // The letters panel filled and shown for the kind when communication registered it, else hidden.
    void MontrerSectionEnvois(GenreSaisieDiscipline genre);
    // Every record being entered current in turn, the cursor kept; `action` answers whether the
    // table took the change. A record that cannot be read or refuses is left, the others go on;
    // true when none was left.
    template <class A> bool PourChaqueEvenement(A&& action) {
        if (!d_.Unite().Table()) return false;
        bool tous = true;
        for (uint32_t i = 1; i <= Evenements.Nombre; ++i) {
            const uint32_t n = Evenements[i];
            if (!SurEnregistrement(d_.Unite(), n, [&] { return action(n); })) tous = false;
        }
        return tous;
    }

protected:
    // The letters panel and the close button, after the kind's sections.
    void PoserFin();

    const DescripteurFicheSaisieDiscipline& d_;

private:
    bool sectionEnvoisInstallee_ = false;
};

// The docking both kinds share: the entry panel lies in its host, or in the form when it floats as
// a window (mode 2), or with no host; leaving, `enregistrer` stores what was typed for the
// selection, and the panel goes back to the form, which waits among the open forms.
template <class F>
TEcranAncre<F> EcranFicheSaisieDiscipline(F** fiche, bool* creee, void (*enregistrer)(F& f)) {
    TEcranAncre<F> e(fiche, creee);
    e.HoteFacultatif = true;
    e.SurRetirer = [enregistrer](F& f) { enregistrer(f); };
    e.SurDetacher = [](F& f) {
        f.hide();
        f.PanelFondSaisie->hide();
    };
    e.SurRendre = [](F& f) {
        f.PanelFondSaisie->setParent(&f);
        LongSetVider(f.Evenements);
    };
    return e;
}

} // namespace tvl
