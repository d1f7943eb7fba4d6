/*
 * Turns the entries of a period list into dates and back, and keeps a combo, two date fields and a
 * week grid on one period. The free functions work from the year's first date, read again from the
 * calendar at every call. A user action enters through a handler, which settles the dates,
 * rewrites the other controls under enRemplissage_ and then calls Signaler. Preparer has to run
 * before the first Afficher, since it fills the list whose index Afficher sets.
 */
#include "web/PeriodesInfosDiverses.h"

#include <QDateEdit>
#include <algorithm>
#include <cmath>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

namespace {

double PremiereDatePeriodes() { return std::floor(LireCalendrier().PremierJour); }

// Numbers the months in one run so that a difference works across New Year: September 2026 gives
// 2026 * 12 + 8 = 24320 and January 2027 gives 24324, four months later.
int RangMois(double date) {
    int32_t a, m, j;
    DecoderDate(date, a, m, j);
    return a * 12 + (m - 1);
}

} // namespace

// For a year starting on 1 September 2026, the date + 363 is 30 August 2027: 24331 - 24320 + 1 =
// 12 months. A start on 31 August gives 13, as August then stands at both ends.
int NombreMoisPeriodesInfosDiverses() {
    const double y0 = PremiereDatePeriodes();
    return RangMois(y0 + 363) - RangMois(y0) + 1;
}

// The position of a text is its index in PeriodeDuChoixInfosDiverses, so the preset texts must
// number kPeriodesPredefiniesInfosDiverses and keep the order of its cases.
std::vector<std::string> TextesPeriodesInfosDiverses() {
    std::vector<std::string> t(std::begin(kTextesPeriodeAbsence), std::end(kTextesPeriodeAbsence));
    const int n = NombreMoisPeriodesInfosDiverses();
    int32_t a, m, j;
    DecoderDate(PremiereDatePeriodes(), a, m, j);
    for (int i = 0; i < n; ++i) {
        // Months past December roll into the next year: from September (m = 9), i = 4 gives total
        // 12, so year a + 1 and month 1.
        const int total = (m - 1) + i;
        t.push_back(TexteMoisAnnee(EncoderDate(a + total / 12, total % 12 + 1, 1)));
    }
    t.push_back(TraduireCle("EcnPeriodeAuChoix"));
    return t;
}

PeriodeDates PeriodeDuChoixInfosDiverses(int indice, const PeriodeDates& saisie) {
    PeriodeDates p = saisie;
    const CalendrierBase c = LireCalendrier();
    switch (indice) {
    case 0: JourCourant(p.Debut, p.Fin); return p;
    case 1: SemainePrecedente(p.Debut, p.Fin); return p;
    case 2: SemaineCourante(p.Debut, p.Fin); return p;
    case 3: MoisCourant(p.Debut, p.Fin); return p;
    case 4: AnneeScolaire(p.Debut, p.Fin); return p;
    // A bound that opens the following period is left out by the - 1; Bornes[2] and Bornes[4] are
    // last days themselves and are kept.
    case 5: return {c.PremierJour, c.Bornes[0] - 1};
    case 6: return {c.Bornes[0], c.Bornes[1] - 1};
    case 7: return {c.Bornes[1], c.Bornes[2]};
    case 8: return {c.PremierJour, c.Bornes[3] - 1};
    case 9: return {c.Bornes[3], c.Bornes[4]};
    default: break;
    }
    if (indice >= kPeriodesPredefiniesInfosDiverses && indice < kPeriodesPredefiniesInfosDiverses + NombreMoisPeriodesInfosDiverses()) {
        PeriodeDuMois(indice - kPeriodesPredefiniesInfosDiverses, p);
        // a month listed after the year's last date would end before it starts: it keeps its
        // last day
        if (p.Fin < p.Debut) {
            int32_t a, m, j;
            DecoderDate(p.Debut, a, m, j);
            p.Fin = EncoderDate(a, m, JoursDuMois(a, m));
        }
    }
    return p;
}

// Entries are tried in list order, so a preset wins over a month with the same dates. Times are
// dropped on both sides, otherwise a period carrying an hour would match nothing. With 12 months
// the loop tries 0 to 21, and 22 is the free choice.
int ChoixDeLaPeriodeInfosDiverses(const PeriodeDates& periode) {
    const int dernier = kPeriodesPredefiniesInfosDiverses + NombreMoisPeriodesInfosDiverses();
    const PeriodeDates p{std::floor(periode.Debut), std::floor(periode.Fin)};
    for (int i = 0; i < dernier; ++i) {
        const PeriodeDates q = PeriodeDuChoixInfosDiverses(i, p);
        if (std::floor(q.Debut) == p.Debut && std::floor(q.Fin) == p.Fin) return i;
    }
    return dernier;
}

// Steps back 0 to 6 days: a Monday gives (2 + 5) % 7 = 0, a Sunday (1 + 5) % 7 = 6. From Tuesday 1
// September 2026 the result is Monday 31 August.
double LundiSemaine1InfosDiverses() {
    const double y0 = PremiereDatePeriodes();
    // JourDeLaSemaine: 1 Sunday, 2 Monday ... 7 Saturday
    return y0 - double((JourDeLaSemaine(y0) + 5) % 7);
}

TypeDomaineHebdomadaire SemainesDeLaPeriodeInfosDiverses(const PeriodeDates& periode) {
    const double lundi = LundiSemaine1InfosDiverses();
    // Days 0 to 6 after the Monday give week 1, day 7 gives week 2; dates further out are held at
    // 1 or 53.
    const auto semaine = [lundi](double d) { return std::clamp(int(std::floor((std::floor(d) - lundi) / 7)) + 1, 1, 53); };
    TypeDomaineHebdomadaire d{};
    d.Vider();
    for (int s = semaine(periode.Debut); s <= semaine(std::max(periode.Debut, periode.Fin)); ++s) d.Ajouter(s);
    return d;
}

// Weeks 3 and 6 become 3, 4, 5, 6, and the period runs from lundi + 14 to lundi + 41, a Sunday.
// When the set is empty, `periode` is left as it was.
bool AppliquerSemainesInfosDiverses(TypeDomaineHebdomadaire& semaines, const TypeDomaineHebdomadaire& avant, PeriodeDates& periode) {
    if (semaines.EstVide()) {
        semaines = avant;
        return false;
    }
    const int premiere = TMethodesDomaine::PremiereSemaine(semaines), derniere = TMethodesDomaine::DerniereSemaine(semaines);
    semaines.Vider();
    for (int s = premiere; s <= derniere; ++s) semaines.Ajouter(s);
    const double lundi = LundiSemaine1InfosDiverses();
    periode.Debut = lundi + 7.0 * (premiere - 1);
    periode.Fin = lundi + 7.0 * derniere - 1;
    return true;
}

vcl::TColor CouleurSemaineInerteInfosDiverses(int semaine, const TypeDomaineHebdomadaire& choisies) {
    if (!choisies.Contient(semaine)) return vcl::clSilver;
    return EstSemaineB(semaine) ? vcl::clGreen : vcl::clOlive;
}

vcl::TColor CouleurSemaineActiveInfosDiverses(int semaine) { return EstSemaineB(semaine) ? vcl::clLime : vcl::clYellow; }

std::string BulleSemaineInfosDiverses(int semaine) {
    return DateEnTexteCourt(LundiSemaine1InfosDiverses() + 7.0 * (semaine - 1));
}

// ---- The three controls ------------------------------------------------------------------------

TPeriodePublicationInfoDiverse::TPeriodePublicationInfoDiverse(TListeCalendrier* combo, vcl::TDateTimePicker* debut,
                                                               vcl::TDateTimePicker* fin, TCustomDomaine* grille)
    : combo_(combo), debut_(debut), fin_(fin), grille_(grille) {
    // enRemplissage_ is set while the code itself writes to the controls; the test keeps such a
    // write from being taken for a user's choice. The handlers hold `this`, so this object has to
    // last as long as the controls can call them.
    combo_->OnChange = [this](vcl::TObject*) {
        if (!enRemplissage_) ComboChange();
    };
    // editingFinished comes on Enter or when the field loses focus, so a half-typed date is not
    // acted on.
    QObject::connect(debut_, &QDateEdit::editingFinished, debut_, [this] {
        if (!enRemplissage_) DebutQuitte();
    });
    QObject::connect(fin_, &QDateEdit::editingFinished, fin_, [this] {
        if (!enRemplissage_) FinQuitte();
    });
    grille_->SurPreModificationDomaine = [this](vcl::TObject*) { GrilleAvantModification(); };
    grille_->SurPostModificationDomaine = [this](vcl::TObject*) { GrilleApresModification(); };
    grille_->SurCouleurCelluleInerte = [this](vcl::TObject*, int s) { return CouleurSemaineInerteInfosDiverses(s, grille_->Domaine); };
    grille_->SurCouleurCelluleActive = [](vcl::TObject*, int s) { return CouleurSemaineActiveInfosDiverses(s); };
    grille_->SurAccederInfoFantome = [](vcl::TObject*, int s) { return BulleSemaineInfosDiverses(s); };
}

void TPeriodePublicationInfoDiverse::Preparer() {
    enRemplissage_ = true;
    combo_->DefinirItems(TextesPeriodesInfosDiverses());
    grille_->SetNombreSemaines(kSemainesGrilleInfosDiverses);
    grille_->SetPremierJour(DateEnTexteCourt(LundiSemaine1InfosDiverses()));
    grille_->SetModeEdition(meDomaineCommeListe);
    grille_->SetLibelle(TraduireCle("EcnAffInternetSaisiesActualitesSemaines"));
    grille_->SetEditionValeur(false);
    grille_->SetLeftDomaine(96);
    grille_->SetInfosMois(true);
    grille_->AvecCouleursParametrables = true;
    grille_->CellHint = true;
    TypeDomaineHebdomadaire actives{};
    actives.Vider();
    for (int s = 1; s <= 53; ++s) actives.Ajouter(s);
    grille_->DefinirSemainesActives(actives);
    TypeDomaineHebdomadaire vide{};
    vide.Vider();
    grille_->DefinirDomaine(vide);
    // the pickers reach an item's dates beyond the year too (an older base)
    const double y0 = PremiereDatePeriodes();
    for (vcl::TDateTimePicker* p : {debut_, fin_}) {
        p->SetMinDate(y0 - 3660);
        p->SetMaxDate(y0 + 3660);
    }
    enRemplissage_ = false;
}

void TPeriodePublicationInfoDiverse::Afficher(const PeriodeDates& periode) {
    enRemplissage_ = true;
    debut_->SetDate(std::floor(periode.Debut));
    fin_->SetDate(std::floor(periode.Fin));
    grille_->DefinirDomaine(SemainesDeLaPeriodeInfosDiverses(periode));
    grille_->ToutRepeindre();
    combo_->DefinirIndexSansEvenement(ChoixDeLaPeriodeInfosDiverses(periode));
    enRemplissage_ = false;
}

PeriodeDates TPeriodePublicationInfoDiverse::Periode() const { return {std::floor(debut_->Date()), std::floor(fin_->Date())}; }

void TPeriodePublicationInfoDiverse::ActiverSaisie(bool active) {
    combo_->SetEnabled(active);
    combo_->SetColor(active ? vcl::clWhite : vcl::clSilver);
    combo_->Font().SetColor(active ? vcl::clWindowText : vcl::clGrayText);
    for (vcl::TDateTimePicker* p : {debut_, fin_}) {
        p->SetEnabled(active);
        p->SetColor(active ? vcl::clWhite : vcl::clSilver);
    }
    grille_->SetEnabled(active);
}

void TPeriodePublicationInfoDiverse::Signaler() {
    if (SurModification) SurModification(Periode());
}

void TPeriodePublicationInfoDiverse::ComboChange() {
    const PeriodeDates p = PeriodeDuChoixInfosDiverses(combo_->ItemIndex(), Periode());
    // Read before Afficher, which moves the combo to the first entry having these dates.
    const int choix = combo_->ItemIndex();
    Afficher(p);
    // a preset may give the dates of another entry: the one chosen stays shown
    combo_->DefinirIndexSansEvenement(choix);
    Signaler();
}

void TPeriodePublicationInfoDiverse::DebutQuitte() {
    // The field just left wins: a start after the end pulls the end onto it, giving a one-day
    // period. FinQuitte does the reverse.
    if (fin_->Date() < debut_->Date()) {
        enRemplissage_ = true;
        fin_->SetDate(debut_->Date());
        enRemplissage_ = false;
    }
    Afficher(Periode());
    Signaler();
}

void TPeriodePublicationInfoDiverse::FinQuitte() {
    if (debut_->Date() > fin_->Date()) {
        enRemplissage_ = true;
        debut_->SetDate(fin_->Date());
        enRemplissage_ = false;
    }
    Afficher(Periode());
    Signaler();
}

// Kept so that GrilleApresModification can put the weeks back if the user clears the last one.
void TPeriodePublicationInfoDiverse::GrilleAvantModification() { avant_ = grille_->Domaine; }

// Unlike the date handlers, this one widens the period to whole weeks. The grid is rewritten even
// when nothing changed, because it may be showing the emptied set; in that case the dates stay and
// the owner is not told.
void TPeriodePublicationInfoDiverse::GrilleApresModification() {
    TypeDomaineHebdomadaire semaines = grille_->Domaine;
    PeriodeDates p = Periode();
    const bool change = AppliquerSemainesInfosDiverses(semaines, avant_, p);
    grille_->DefinirDomaine(semaines);
    grille_->ToutRepeindre();
    if (!change) return;
    enRemplissage_ = true;
    debut_->SetDate(p.Debut);
    fin_->SetDate(p.Fin);
    combo_->DefinirIndexSansEvenement(ChoixDeLaPeriodeInfosDiverses(p));
    enRemplissage_ = false;
    Signaler();
}

} // namespace tvl
