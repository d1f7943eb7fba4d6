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

namespace tvl {

// One absence met in the period, or a line of the list (a shown row).
struct LigneAbsenceProfesseur {
    uint32_t Professeur = 0;     // record number
    uint32_t RangProfesseur = 0; // position in the teachers' name order
    uint32_t Motif = 0;          // record number, 0 none
    uint32_t RangMotif = 0;      // position in the reasons' label order, 0 none
    int32_t PremierePlace = 0, DernierePlace = 0;
    std::string Periode;
    uint32_t DureeCours = 0; // worked places of the teacher's courses in [PremierePlace, DernierePlace]
    int64_t CleTri = 0;
    int32_t LigneAffichee = -1; // index of the shown row gathering it; -1 none
    bool Affichee = false;
    bool Groupee = false; // a shown row gathering several absences
};

// The rows rebuilt for the period (first and last date). An absence overlapping the period is
// listed whole; the shown rows sorted by the current sort column.
void ConstruireListeAbsencesProfesseurs(const PeriodeDates& periode);
void ViderListeAbsencesProfesseurs();
// "ColNomProfesseur", "ColDureeAbsence", "ColMotifAbsence", "ColStatutMotifAbsence", "ColDureeCours".
void TrierListeAbsencesProfesseurs(const std::string& colonne);
const std::string& ColonneTriAbsencesProfesseurs();
uint32_t NombreLignesAffichees();
// The shown row at a position of the list (from 1), null out of range.
const LigneAbsenceProfesseur* LigneAfficheeAbsences(int ligne);
// The sum of the shown rows' course times, in places.
uint32_t DureeTotaleAbsencesProfesseurs();
// The absences of the line at a position (from 1), until the callback answers True: the member
// rows of a grouped line, else the line itself.
using RappelAbsenceDeLaLigne = bool (*)(const LigneAbsenceProfesseur& absence, void* donnee);
bool ParcourirAbsencesDeLaLigne(RappelAbsenceDeLaLigne rappel, int ligne, void* donnee);
// The position (from 1) of the first line of the first teacher at or after the text in name order;
// -1 when none. A teacher without a line gives the next one's first.
int LigneDuProfesseurNomme(const std::string& texte);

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
