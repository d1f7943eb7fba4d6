#pragma once
// The publication period of an information item as its entry panel and its modification dialog show
// it: a list of named periods (ten presets, each month of the school year, then a free choice), two
// date fields and a grid of 52 weeks. The three stay in step: a named period gives the dates and the
// weeks; a date left keeps the first day before the last; a change of the weeks makes them one run
// (an empty grid gets its previous weeks back) and gives the dates. The owner is told of every
// period the user makes.
#include <functional>
#include <string>
#include <vector>

#include "controls/VclEdDom.h"
#include "controls/VclObDom.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/Domaine.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

// Named periods before the months.
constexpr int kPeriodesPredefiniesInfosDiverses = 10;

// The months listed: from the month of the year's first date to the month holding that date + 363.
int NombreMoisPeriodesInfosDiverses();
// The texts of the list, in order; the last is the free choice.
std::vector<std::string> TextesPeriodesInfosDiverses();
// The period of an entry of the list; the free choice (and any entry outside) gives `saisie`.
PeriodeDates PeriodeDuChoixInfosDiverses(int indice, const PeriodeDates& saisie);
// The first entry giving exactly that period, else the free choice.
int ChoixDeLaPeriodeInfosDiverses(const PeriodeDates& periode);

// The Monday of the week holding the year's first date: week 1 of the grid.
double LundiSemaine1InfosDiverses();
constexpr int kSemainesGrilleInfosDiverses = 52;
// The weeks from the one holding the first day to the one holding the last, within 1 .. 53.
TypeDomaineHebdomadaire SemainesDeLaPeriodeInfosDiverses(const PeriodeDates& periode);
// A change of the grid: an empty set takes `avant` back (false, nothing to write); otherwise the set
// becomes every week from its first to its last and `periode` runs from the Monday of the first
// to the Sunday of the last.
bool AppliquerSemainesInfosDiverses(TypeDomaineHebdomadaire& semaines, const TypeDomaineHebdomadaire& avant, PeriodeDates& periode);
// Cell colours ($00BBGGRR) and hint of a week.
vcl::TColor CouleurSemaineInerteInfosDiverses(int semaine, const TypeDomaineHebdomadaire& choisies);
vcl::TColor CouleurSemaineActiveInfosDiverses(int semaine);
std::string BulleSemaineInfosDiverses(int semaine);

// Keeps the list, the two date fields and the grid of one window in step.
class TPeriodePublicationInfoDiverse {
public:
    TPeriodePublicationInfoDiverse(TListeCalendrier* combo, vcl::TDateTimePicker* debut, vcl::TDateTimePicker* fin,
                                   TCustomDomaine* grille);
    // The list filled, the grid set up (52 weeks from week 1's Monday, weeks 1 to 53 allowed).
    void Preparer();
    // Shows a period without telling the owner.
    void Afficher(const PeriodeDates& periode);
    PeriodeDates Periode() const;
    void ActiverSaisie(bool active);

    // A period made by the user.
    std::function<void(const PeriodeDates&)> SurModification;

    void ComboChange();
    void DebutQuitte();
    void FinQuitte();
    void GrilleAvantModification();
    void GrilleApresModification();

private:
    void Signaler();
    TListeCalendrier* combo_;
    vcl::TDateTimePicker* debut_;
    vcl::TDateTimePicker* fin_;
    TCustomDomaine* grille_;
    TypeDomaineHebdomadaire avant_{};
    bool enRemplissage_ = false;
};

} // namespace tvl
