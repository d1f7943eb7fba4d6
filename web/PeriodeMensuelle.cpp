/*
 * Lets the user pick a month between two dates and, when a second host is given, a week of that
 * month, through lists flanked by arrow buttons. A month is handled as one running number, year *
 * 12 + month - 1, so that a year's end needs no special case. The constructor bounds the starting
 * period, fills the lists and reports once. After that, a choice by list or arrow passes through
 * one of the two Change methods, which update the stored period and report it. Pickers started
 * with zeros share one remembered period.
 */
#include "web/PeriodeMensuelle.h"

#include <QSignalBlocker>

#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

namespace {

// January 2024 gives 2024 * 12 + 0 = 24288, one more than December 2023. The year comes back with
// / 12 and the month with % 12 + 1.
int NumeroMoisPeriode(TDateTime date) {
    int32_t a, m, j;
    DecoderDate(date, a, m, j);
    return a * 12 + (m - 1);
}

// Monday of the week that holds that date (JourDeLaSemaine: 1 Sunday … 7 Saturday).
TDateTime LundiPeriodeMensuelle(TDateTime date) {
    // Wednesday is 4 and gives 9 % 7 = 2 days back; Sunday is 1 and gives 6, so it closes a week
    // instead of opening one.
    const int lundiDabord = (JourDeLaSemaine(date) + 5) % 7;  // 0 Monday … 6 Sunday
    return NumeroJour(date) - lundiDabord;
}

std::string JourEtMoisCourtPeriode(TDateTime date) {
    int32_t a, m, j;
    DecoderDate(date, a, m, j);
    return std::to_string(j) + " " + Reglages().NomsCourtsMois[m - 1];
}

QComboBox* ComboPeriode(QWidget* parent, const char* nom, int x, int largeur) {
    auto* c = new QComboBox(parent);
    c->setObjectName(nom);
    c->setGeometry(x, 0, largeur, 21);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    c->setFont(f);
    return c;
}

void RemplirComboPeriode(QComboBox* c, const std::vector<std::string>& textes, int choisi) {
    // Signals are held until the function returns, so that refilling the list is not announced as
    // a choice.
    const QSignalBlocker bloque(c);
    c->clear();
    for (const auto& t : textes) c->addItem(vcl::AnsiToQString(t));
    c->setCurrentIndex(choisi);
}

} // namespace

std::vector<std::string> MoisDePeriodeMensuelle(TDateTime premiere, TDateTime derniere) {
    std::vector<std::string> mois;
    // Both end months are included: November 2023 to February 2024 runs from 24286 to 24289, four
    // entries.
    for (int n = NumeroMoisPeriode(premiere); n <= NumeroMoisPeriode(derniere); ++n) {
        std::string nom = Reglages().NomsLongsMois[n % 12];
        // the names are lower case ASCII at their start (août included)
        if (!nom.empty() && nom[0] >= 'a' && nom[0] <= 'z') nom[0] = char(nom[0] - 'a' + 'A');
        mois.push_back(nom + " " + std::to_string(n / 12));
    }
    return mois;
}

std::vector<std::string> SemainesDePeriodeMensuelle(int annee, int mois) {
    std::vector<std::string> semaines;
    const TDateTime premier = EncoderDate(annee, mois, 1);
    const TDateTime fin = premier + JoursDuMois(annee, mois);
    // Starts from the Monday on or before the 1st, which may lie in the previous month. February
    // 2024 begins on a Thursday: the Mondays run from 29 January to 26 February, five weeks, the
    // last ending on 3 March.
    for (TDateTime lundi = LundiPeriodeMensuelle(premier); semaines.empty() || lundi < fin; lundi += 7)
        semaines.push_back("Du " + JourEtMoisCourtPeriode(lundi) + " au " + JourEtMoisCourtPeriode(lundi + 6));
    return semaines;
}

// A month within the range is left alone, and so is its week, which RemplirSemaines checks.
// Otherwise the nearest end month is taken with week 1: if the range ends in August 2024 (24295),
// October 2024 (24297) becomes 24295 / 12 = 2024 and 24295 % 12 + 1 = 8.
void BornerPeriodeMensuelle(TDateTime premiere, TDateTime derniere, int& annee, int& mois, int& semaine) {
    const int n = annee * 12 + (mois - 1);
    if (n < NumeroMoisPeriode(premiere) || n > NumeroMoisPeriode(derniere)) {
        const int borne = n < NumeroMoisPeriode(premiere) ? NumeroMoisPeriode(premiere) : NumeroMoisPeriode(derniere);
        annee = borne / 12;
        mois = borne % 12 + 1;
        semaine = 1;
    }
}

// Starts at the current month on the first call, then lasts as long as the program; the reference
// lets Signaler overwrite it.
PeriodeMensuelleRetenue& PeriodeRetenue() {
    static PeriodeMensuelleRetenue periode = [] {
        PeriodeMensuelleRetenue p;
        int32_t a, m, j;
        DecoderDate(Maintenant(), a, m, j);
        p.annee = a;
        p.mois = m;
        return p;
    }();
    return periode;
}

TFichePeriodeMensuelle::TFichePeriodeMensuelle(QWidget* owner, QWidget* hoteMois, QWidget* hoteSemaine,
                                               TDateTime premiere, TDateTime derniere, int annee, int mois,
                                               int semaine, TRappelPeriodeMensuelle rappel)
    : vcl::TForm(owner), premiere_(premiere), derniere_(derniere), rappel_(std::move(rappel)) {
    setObjectName("FichePeriodeMensuelle");
    PanelPeriodeMensuelle = vcl::Child<TVyxPanel>(this, "PanelPeriodeMensuelle").Bounds(0, 0, 175, 21);
    PanelPeriodeMensuelle->SetBevelOuter(TBevelCut::bvNone);
    BoutonDecMois = vcl::Child<TVyxSpeedButton>(PanelPeriodeMensuelle, "BoutonDecMois").Bounds(0, 0, 20, 21);
    BoutonDecMois->SetCaption("<");
    BoutonDecMois->OnClick = [this](vcl::TObject*) { BoutonDecMoisClick(); };
    ComboPeriodeMensuelle = ComboPeriode(PanelPeriodeMensuelle, "ComboPeriodeMensuelle", 20, 125);
    BoutonIncMois = vcl::Child<TVyxSpeedButton>(PanelPeriodeMensuelle, "BoutonIncMois").Bounds(155, 0, 20, 21);
    BoutonIncMois->SetCaption(">");
    BoutonIncMois->OnClick = [this](vcl::TObject*) { BoutonIncMoisClick(); };

    PanelPeriodeHebdomadaire = vcl::Child<TVyxPanel>(this, "PanelPeriodeHebdomadaire").Bounds(0, 0, 210, 21);
    PanelPeriodeHebdomadaire->SetBevelOuter(TBevelCut::bvNone);
    BoutonDecSemaine = vcl::Child<TVyxSpeedButton>(PanelPeriodeHebdomadaire, "BoutonDecSemaine").Bounds(0, 0, 20, 21);
    BoutonDecSemaine->SetCaption("<");
    BoutonDecSemaine->OnClick = [this](vcl::TObject*) { BoutonDecSemaineClick(); };
    ComboPeriodeHebdomadaire = ComboPeriode(PanelPeriodeHebdomadaire, "ComboPeriodeHebdomadaire", 20, 160);
    BoutonIncSemaine = vcl::Child<TVyxSpeedButton>(PanelPeriodeHebdomadaire, "BoutonIncSemaine").Bounds(190, 0, 20, 21);
    BoutonIncSemaine->SetCaption(">");
    BoutonIncSemaine->OnClick = [this](vcl::TObject*) { BoutonIncSemaineClick(); };

    gardeMois_ = PanelPeriodeMensuelle;
    gardeSemaine_ = PanelPeriodeHebdomadaire;
    if (hoteMois) PanelPeriodeMensuelle->SetParent(hoteMois);
    PanelPeriodeMensuelle->SetBounds(0, 0, 175, 21);
    // Without a week host the week panel stays under this form, its list is not filled and its
    // arrows do nothing.
    avecSemaine_ = hoteSemaine != nullptr;
    if (avecSemaine_) {
        PanelPeriodeHebdomadaire->SetParent(hoteSemaine);
        PanelPeriodeHebdomadaire->SetBounds(0, 0, 210, 21);
    }

    // Three zeros ask for the remembered period, and only such a picker writes its choices back to
    // it.
    retenir_ = annee == 0 && mois == 0 && semaine == 0;
    if (retenir_) {
        annee = PeriodeRetenue().annee;
        mois = PeriodeRetenue().mois;
        semaine = PeriodeRetenue().semaine;
    }
    // The remembered period may come from a picker with other dates, so it is bounded too.
    BornerPeriodeMensuelle(premiere_, derniere_, annee, mois, semaine);
    annee_ = annee;
    mois_ = mois;
    semaine_ = semaine;
    RemplirComboPeriode(ComboPeriodeMensuelle, MoisDePeriodeMensuelle(premiere_, derniere_),
                        annee_ * 12 + mois_ - 1 - NumeroMoisPeriode(premiere_));
    RemplirSemaines();
    // Qt emits activated only for a user's choice, not for setCurrentIndex; that is why the arrow
    // handlers call the Change methods themselves.
    QObject::connect(ComboPeriodeMensuelle, &QComboBox::activated, this, [this](int) { ComboPeriodeMensuelleChange(); });
    QObject::connect(ComboPeriodeHebdomadaire, &QComboBox::activated, this, [this](int) { ComboPeriodeHebdomadaireChange(); });
    // The callback runs before the constructor returns, so the caller does not yet hold a pointer
    // to this picker.
    Signaler();
}

TFichePeriodeMensuelle::~TFichePeriodeMensuelle() {
    // the panels live in the hosts' panels: they go with the picker, unless a host already took them
    delete gardeMois_.data();
    delete gardeSemaine_.data();
}

void TFichePeriodeMensuelle::RemplirSemaines() {
    if (!avecSemaine_) return;
    const auto semaines = SemainesDePeriodeMensuelle(annee_, mois_);
    // The number of weeks varies with the month, so a week past the end falls back to the first.
    if (semaine_ < 1 || semaine_ > int(semaines.size())) semaine_ = 1;
    RemplirComboPeriode(ComboPeriodeHebdomadaire, semaines, semaine_ - 1);
}

void TFichePeriodeMensuelle::Signaler() {
    // Stored before the callback, which therefore finds the new period if it reads PeriodeRetenue.
    if (retenir_) PeriodeRetenue() = {annee_, mois_, semaine_};
    if (rappel_) rappel_(annee_, mois_, semaine_);
}

void TFichePeriodeMensuelle::ComboPeriodeMensuelleChange() {
    const int i = ComboPeriodeMensuelle->currentIndex();
    if (i < 0) return;
    // The reverse of the constructor's index: with a range from September 2023 (24284), item 4 is
    // 24288, January 2024.
    const int n = NumeroMoisPeriode(premiere_) + i;
    annee_ = n / 12;
    mois_ = n % 12 + 1;
    semaine_ = 1;
    RemplirSemaines();
    Signaler();
}

void TFichePeriodeMensuelle::ComboPeriodeHebdomadaireChange() {
    const int i = ComboPeriodeHebdomadaire->currentIndex();
    if (i < 0) return;
    semaine_ = i + 1;
    Signaler();
}

void TFichePeriodeMensuelle::BoutonDecMoisClick() {
    const int i = ComboPeriodeMensuelle->currentIndex();
    // Covers both the first month and an empty selection, whose index is -1.
    if (i <= 0) return;
    ComboPeriodeMensuelle->setCurrentIndex(i - 1);
    ComboPeriodeMensuelleChange();
}

void TFichePeriodeMensuelle::BoutonIncMoisClick() {
    const int i = ComboPeriodeMensuelle->currentIndex();
    if (i < 0 || i + 1 >= ComboPeriodeMensuelle->count()) return;
    ComboPeriodeMensuelle->setCurrentIndex(i + 1);
    ComboPeriodeMensuelleChange();
}

void TFichePeriodeMensuelle::BoutonDecSemaineClick() {
    if (!avecSemaine_) return;
    const int i = ComboPeriodeHebdomadaire->currentIndex();
    if (i <= 0) return;
    ComboPeriodeHebdomadaire->setCurrentIndex(i - 1);
    ComboPeriodeHebdomadaireChange();
}

void TFichePeriodeMensuelle::BoutonIncSemaineClick() {
    if (!avecSemaine_) return;
    const int i = ComboPeriodeHebdomadaire->currentIndex();
    // The arrow stops at the last week listed; it does not go on to the next month.
    if (i < 0 || i + 1 >= ComboPeriodeHebdomadaire->count()) return;
    ComboPeriodeHebdomadaire->setCurrentIndex(i + 1);
    ComboPeriodeHebdomadaireChange();
}

} // namespace tvl
