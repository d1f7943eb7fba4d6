#pragma once
// The teacher-absence list, the page of the teacher data's screen that lists, for a period, who
// was absent, when, why, whether the reason is administrative or personal, and how much teaching
// time each absence covers, with the total. Consecutive absences of one teacher with the same
// reason make one line whose course time covers the whole span.
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "dialogs/PeriodeAbsence.h"
#include "platform/vcl/Forms.h"
#include "timetable/LignesAbsencesProfesseurs.h"

namespace tvl {

// The rows rebuilt for the period (first and last date). An absence overlapping the period is
// listed whole; the shown rows sorted by the current sort column.
void ConstruireListeAbsencesProfesseurs(const PeriodeDates& periode);
void ViderListeAbsencesProfesseurs();

class TFicheAffichageListeAbsenceProf : public vcl::TForm {
public:
    explicit TFicheAffichageListeAbsenceProf(QWidget* owner = nullptr);
    ~TFicheAffichageListeAbsenceProf() override;

    TVyxPanel* PanelAffichage;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelPeriode;
    TVyxPanel* PanelListe;
    TVyxPanel* PanelFond; // holds the lists, or the empty-period text
    TVyxSortedStringList* ListeDesAbsences;
    TVyxStringList* ListeTotalite;

    PeriodeDates Periode;

    void ModificationPeriode(const PeriodeDates& periode);
    // The rows rebuilt for the period, then laid out.
    void Reconstruire();
    void Disposer();
    void Redimensionner(QWidget* hote);
    void ListeDesAbsencesSurTrierColonnes();
    void ListeDesAbsencesMouseMove(int x, int y);
    // The detail window of a row (the courses it lost and their replacements): opened under the
    // click, refilled when already open; closed by a release outside the rows.
    void ListeDesAbsencesMouseUp(int x, int y);
    void ListeDesAbsencesSurSelection();
    void FermerDetail();
    QPoint PositionDetail;

private:
    void DeclarerColonnes();
};

TFicheAffichageListeAbsenceProf* FicheListeAbsenceProf();

void InitialiserListeAbsencesProfesseurs();
void FinaliserListeAbsencesProfesseurs();

} // namespace tvl
