// Le choix d'une date.
#include "print/dialogs/ChoixDate.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <cmath>

#include "controls/LiensCoquille.h"
#include "controls/VieScolairePourEcrans.h"
#include "objectdb/Traduction.h"
#include "people/ImpressionPourPersonnes.h"
#include "platform/vcl/Builder.h"

namespace tvl {

using namespace vcl;

// Shows a modal calendar and hands the chosen day back through a TDateTime reference. A request
// first goes through PreparerFicheChoixDate, which builds a fresh form, lays it out for the mode
// and sets its limits; MontrerChoixDate then selects the starting date, runs the form and copies
// the result out. The two steps share this global pointer, so the second relies on the first
// having run. The click handlers store their answer in DateChoisie before closing with mrOk, and
// the caller's variables change only on that result.
TFicheChoixDate* FicheChoixDate = nullptr;

namespace {
// Day zero of TDateTime, so 2.0 is 1 January 1900.
const QDate kOrigine(1899, 12, 30);

// The floor drops the time of day: 45292.75 gives 1 January 2024, and converting back gives 45292.
QDate VersQDate(TDateTime d) { return kOrigine.addDays(static_cast<qint64>(std::floor(d))); }
TDateTime DepuisQDate(const QDate& d) { return static_cast<TDateTime>(kOrigine.daysTo(d)); }

// A panel dressed up as a button: the hand cursor shows that it can be clicked, and the
// constructor attaches the click handler later.
TVyxPanel* PanneauBouton(QWidget* parent, const char* nom, int l, int t, const std::string& titre) {
    auto* p = new TVyxPanel(parent);
    p->SetName(nom);
    p->SetBounds(l, t, 100, 25);
    p->SetBevelWidth(2);
    p->SetCaption(titre);
    p->SetCursor(crHandPoint);
    return p;
}

TButton* BoutonChoixDate(QWidget* parent, const char* nom, int l, int t, const std::string& titre) {
    auto* b = new TButton(parent);
    b->SetName(nom);
    b->SetBounds(l, t, 75, 25);
    b->SetCaption(titre);
    return b;
}
} // namespace

// Builds the controls for all the layouts at once. PreparerFicheChoixDate then hides and moves
// what its mode doesn't need, so a position changed here must be checked against the numbers used
// there.
TFicheChoixDate::TFicheChoixDate() {
    SetName("FicheChoixDate");
    SetCaption("Choix de la date");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBounds(0, 0, 212, 349);
    Calendrier = vcl::Child<QCalendarWidget>(this, "Calendrier").Bounds(0, 40, 213, 177);
    Calendrier->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendrier->setFirstDayOfWeek(Qt::Monday);
    Calendrier->setLocale(QLocale(QLocale::French, QLocale::France));
    PanelAucune = PanneauBouton(this, "PanelAucune", 107, 8, "Aucune date");
    BtnOk = BoutonChoixDate(this, "BtnOk", 137, 224, "Valider");
    BtnCancel = BoutonChoixDate(this, "BtnCancel", 57, 224, "Annuler");
    Bouton1 = PanneauBouton(this, "Bouton1", 4, 8, "");
    PanelCoches = vcl::Child<TVyxPanel>(this, "PanelCoches").Bounds(0, 264, 209, 80);
    PanelCoches->SetBevelOuter(TBevelCut::bvLowered);
    PanelCoches->SetBorderWidth(5);
    LabelTitreCoche = vcl::Child<TLabel>(PanelCoches, "LabelTitreCoche").Bounds(10, 8, 180, 16).Caption("Affecter");
    Coche1 = vcl::Child<QRadioButton>(PanelCoches, "Coche1")
            .Text(AnsiToQString("\xE0 toutes les classes coch\xE9" "es"))
            .Bounds(10, 28, 190, 20);
    Coche2 = vcl::Child<QRadioButton>(PanelCoches, "Coche2")
            .Text(AnsiToQString("aux classes s\xE9lectionn\xE9" "es"))
            .Bounds(10, 52, 190, 20);
    PanelComment = vcl::Child<TVyxPanel>(this, "PanelComment").Bounds(0, 255, 215, 45);
    PanelComment->Hide();
    Comment1 = vcl::Child<TLabel>(PanelComment, "Comment1").Bounds(4, 5, 205, 16);
    Comment2 = vcl::Child<TLabel>(PanelComment, "Comment2").Bounds(4, 25, 205, 16);

    // FormCreate
    PanelAucune->SetCaption(TraduireCle("EcnChoixDateAucuneDate"));
    // The translated captions replace the literal ones given when the buttons were created.
    BtnOk->SetCaption(TraduireCle("TvlConstOK"));
    BtnCancel->SetCaption(TraduireCle("TvlConstAnnuler"));
    Bouton1->SetCaption(TraduireCle("EcnChoixDateImmediate"));
    if (VieScolaireEcrans.AbsencesEleveAffichees()) VieScolaireEcrans.ReinitialiserSaisieEnPlace();

    BtnOk->OnClick = [this](TObject*) { BtnOkClick(); };
    BtnCancel->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    PanelAucune->OnClick = [this](TObject*) { PanelAucuneClick(); };
    Bouton1->OnClick = [this](TObject*) { Bouton1Click(); };
    // The released signal reports a click by the user; ticking a button from code doesn't raise
    // it, which is why MontrerChoixDate sets CocheChoisie itself.
    QObject::connect(Coche1, &QRadioButton::released, [this] { CocheMouseUp(1); });
    QObject::connect(Coche2, &QRadioButton::released, [this] { CocheMouseUp(2); });
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(echap, &QShortcut::activated, [this] { SetModalResult(mrCancel); });
    // Qt gives the main Return key and the keypad Enter key different codes, so each needs its own
    // shortcut.
    for (int touche : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* entree = new QShortcut(QKeySequence(touche), this);
        // Entrée sur Annuler, atteint au clavier, annule quand même
        QObject::connect(entree, &QShortcut::activated, [this] {
            if (BtnCancel->hasFocus())
                SetModalResult(mrCancel);
            else
                BtnOkClick();
        });
    }
    BtnOk->setFocus();
}

TDateTime TFicheChoixDate::DateCalendrier() const { return DepuisQDate(Calendrier->selectedDate()); }

// The limits themselves are accepted. On a refusal the calendar keeps its current selection, which
// lets MontrerChoixDate try another date.
bool TFicheChoixDate::DefinirDateCalendrier(TDateTime d) {
    const QDate q = VersQDate(d);
    if (q < Calendrier->minimumDate() || q > Calendrier->maximumDate()) return false;
    Calendrier->setSelectedDate(q);
    return true;
}

// The result is a whole day number, without a time, because it comes from DateCalendrier.
void TFicheChoixDate::BtnOkClick() {
    DateChoisie = DateCalendrier();
    SetModalResult(mrOk);
}

// Zero is a marker here and not a day picked in the calendar; callers must test for it before
// using the date.
void TFicheChoixDate::PanelAucuneClick() {
    DateChoisie = 0;
    SetModalResult(mrOk);
}

// One is the marker for "immediate". As a plain date it would read as 31 December 1899, so callers
// must test for it too.
void TFicheChoixDate::Bouton1Click() {
    DateChoisie = 1;
    SetModalResult(mrOk);
}

// The tag is 1 or 2, the same values that MontrerChoixDate takes in and gives back through coche.
void TFicheChoixDate::CocheMouseUp(int32_t tag) { CocheChoisie = tag; }

// Replaces the previous form with a new one, so no layout or limit survives from an earlier call.
// The form is left in FicheChoixDate, not yet shown, and the two comment texts are used in mode 4
// alone.
bool PreparerFicheChoixDate(const std::string& titre, TPoint position, int32_t mode, TDateTime dateMin, TDateTime dateMax,
                            const std::string& commentaire1, const std::string& commentaire2) {
    ClicEnAttente = nullptr;
    if (FicheChoixDate) {
        // The form of the previous call is still registered, since MontrerChoixDate keeps it after
        // closing. It is deleted here only if it could be taken off the register, and the pointer
        // is cleared in both cases.
        if (DesinscrireFicheOuverte(FicheChoixDate)) delete FicheChoixDate;
        FicheChoixDate = nullptr;
    }
    auto* f = FicheChoixDate = new TFicheChoixDate();
    auto placerBoutons = [f](int haut) {
        f->BtnOk->SetTop(haut);
        f->BtnCancel->SetTop(haut);
    };
    switch (mode) {
        // Only the "no date" button stays above the calendar, so it moves to the middle: 55 is
        // about (212 - 100) / 2.
        case 0:
            f->PanelAucune->SetLeft(55);
            f->SetClientHeight(256);
            f->Bouton1->Hide();
            f->PanelCoches->Hide();
            f->PanelComment->Hide();
            break;
        // With no button row on top, the calendar rises to 0 and ends at 177; the buttons at 184
        // keep the 7 pixel gap of the full layout (224 - 217).
        case 1:
            f->Calendrier->move(0, 0);
            placerBoutons(184);
            f->SetClientHeight(212);
            f->PanelAucune->Hide();
            f->Bouton1->Hide();
            f->PanelCoches->Hide();
            f->PanelComment->Hide();
            break;
        // Both top buttons stay where the constructor put them, at 4 and 107, side by side above
        // the calendar.
        case 2:
            f->SetClientHeight(256);
            f->PanelCoches->Hide();
            f->PanelComment->Hide();
            break;
        case 3: {
            // The panel is 80 high, so the calendar runs from 80 to 257, the buttons sit at 264
            // and the client area is 302 high.
            const int h = f->PanelCoches->Height();
            f->PanelCoches->SetTop(0);
            f->Calendrier->move(0, h);
            placerBoutons(h + 184);
            f->SetClientHeight(h + 222);
            f->PanelAucune->Hide();
            f->Bouton1->Hide();
            f->PanelComment->Hide();
            f->PanelCoches->Show();
            break;
        }
        case 4: {
            // Same shift with a panel 45 high: calendar from 45 to 222, buttons at 229, client
            // height 257.
            const int h = f->PanelComment->Height();
            f->PanelComment->SetTop(0);
            f->Calendrier->move(0, h);
            placerBoutons(h + 184);
            f->SetClientHeight(h + 212);
            f->PanelAucune->Hide();
            f->Bouton1->Hide();
            f->PanelCoches->Hide();
            f->PanelComment->Show();
            f->Comment1->SetCaption(commentaire1);
            f->Comment2->SetCaption(commentaire2);
            break;
        }
        default:
            break;
    }
    f->SetCaption(titre.empty() ? TraduireCle("EcnChoixDateTitreFenetre") : titre);
    // The point (0, 0) means "no position" and centres the form on the screen.
    if (position.X != 0 || position.Y != 0) {
        QRect principale;
        if (Application().MainForm)
            principale = Application().MainForm->geometry();
        else if (const QScreen* e = QGuiApplication::primaryScreen())
            principale = e->geometry();
        // Pulls the form back when it would pass the bottom or right edge. With a main window from
        // 0 to 800 and a form 300 high, a requested top of 600 becomes 500.
        const int haut = std::min(position.Y, principale.top() + principale.height() - f->Height());
        const int gauche = std::min(position.X, principale.left() + principale.width() - f->Width());
        // A designed position makes the form keep the bounds set on the next line.
        f->Position = TPosition::poDesigned;
        f->SetBounds(gauche, haut, f->Width(), f->Height());
    } else {
        f->Position = TPosition::poScreenCenter;
    }
    // A limit of 0 means none. The limits must be in place before MontrerChoixDate selects the
    // date, because DefinirDateCalendrier checks against them.
    if (dateMin > 0) f->Calendrier->setMinimumDate(VersQDate(dateMin));
    if (dateMax > 0) f->Calendrier->setMaximumDate(VersQDate(dateMax));
    return true;
}

namespace {
// Runs the prepared form. After a cancel, date and coche keep the values they came in with. A null
// coche means that the caller has no use for the two radio buttons.
bool MontrerChoixDate(TDateTime& date, TDateTime dateMin, int32_t* coche) {
    TFicheChoixDate* f = FicheChoixDate;
    // A starting date outside the limits falls back to dateMin; if that is refused as well, the
    // calendar's own selection stands.
    if (!f->DefinirDateCalendrier(date)) f->DefinirDateCalendrier(dateMin);
    f->DateChoisie = f->DateCalendrier();
    if (coche) {
        if (*coche == 1) f->Coche1->setChecked(true);
        if (*coche == 2) f->Coche2->setChecked(true);
        // Copied by hand so that an untouched choice comes back unchanged. A value other than 1 or
        // 2 ticks neither button.
        f->CocheChoisie = *coche;
    }
    f->BtnOk->setFocus();
    const bool ok = f->ShowModal() == mrOk;
    if (ok) {
        date = f->DateChoisie;
        if (coche) *coche = f->CocheChoisie;
    }
    // The form outlives the call. Registering it together with the address of the global pointer
    // is what the next PreparerFicheChoixDate undoes.
    InscrireFicheOuverte(f, &FicheChoixDate);
    return ok;
}
} // namespace

bool ChoisirDate(const std::string& titre, TPoint position, TDateTime& date, TDateTime dateMin, TDateTime dateMax,
                 int32_t mode, const std::string& commentaire1, const std::string& commentaire2) {
    PreparerFicheChoixDate(titre, position, mode, dateMin, dateMax, commentaire1, commentaire2);
    return MontrerChoixDate(date, dateMin, nullptr);
}

bool ChoisirDateAvecCoche(const std::string& titre, TPoint position, TDateTime& date, TDateTime dateMin, TDateTime dateMax,
                          int32_t& coche, int32_t mode) {
    PreparerFicheChoixDate(titre, position, mode, dateMin, dateMax, {}, {});
    return MontrerChoixDate(date, dateMin, &coche);
}

// Mode 3 is the layout with the radio buttons, and the two zeros leave the calendar without
// limits.
bool ChoisirDateEtPortee(const std::string& titre, TPoint position, TDateTime& date, int32_t& portee) {
    return ChoisirDateAvecCoche(titre, position, date, 0, 0, portee, 3);
}

void InitialiserChoixDateEcrans() {
    // The print layer reaches the calendar through this function object, with plain coordinates
    // and doubles in place of this layer's types. It must be set before that layer asks for a
    // date.
    ImpressionPersonnes.ChoisirDate = [](const std::string& titre, int x, int y, double& date, double dateMin, double dateMax,
                                        int32_t mode) { return ChoisirDate(titre, TPoint{x, y}, date, dateMin, dateMax, mode); };
}

} // namespace tvl
