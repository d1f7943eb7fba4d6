#pragma once
// Le choix de période des écrans de la vie scolaire : un bandeau avec une liste de périodes nommées
// (aujourd'hui, les semaines, le mois, l'année, les trimestres, les semestres et chaque mois de l'année
// scolaire) et deux saisies de date, ancré par l'écran hôte dans un panneau à lui. Il borne aussi ce
// qu'un utilisateur peut voir : un utilisateur limité aux semaines autour de la semaine courante, ou un
// professeur limité par son profil, reçoit des saisies bornées à sa fenêtre de temps, et l'hôte reçoit
// toujours la période que les saisies permettent.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "foundation/Domaine.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

// Deux dates à la journée ; égales quand l'une et l'autre sont exactement égales.
struct PeriodeDates {
    double Debut = 0, Fin = 0;
    bool operator==(const PeriodeDates&) const = default;
};

using TSurModificationPeriode = std::function<void(class TFichePeriodeAbsence* fiche, const PeriodeDates& periode)>;

class TFichePeriodeAbsence : public vcl::TForm {
public:
    explicit TFichePeriodeAbsence(QWidget* owner = nullptr);

    TVyxPanel* PanelPeriodeAbsence;
    vcl::TLabel* LabelPeriode;
    TListeCalendrier* ComboPeriode;
    vcl::TLabel* LabelDu;
    vcl::TDateTimePicker* SaisieDateDebut;
    vcl::TLabel* LabelAu;
    vcl::TDateTimePicker* SaisieDateFin;

    int NumeroPeriode = 0;      // 0 aucune, 1-3 trimestres, 4-5 semestres
    uint32_t EleveDePeriode = 0; // 0 : aucun
    TSurModificationPeriode SurModificationPeriode;

    void InitialiserPickerDate(const PeriodeDates& periode);
    void RemplirComboPeriodePourAbsence(const PeriodeDates& periode);
    void ComboPeriodeChange();
    void SaisieDateDebutExit();
    void SaisieDateFinExit();
    void PanelPeriodeAbsencePreResize();
    void RecupererLibellePeriode(std::string& texte) const;
    bool EstPeriodeNommee() const { return ComboPeriode->ItemIndex() >= 4; }
    // La période des saisies de date.
    PeriodeDates PeriodePickers() const;

private:
    void Signaler(const PeriodeDates& periode);
    bool enRemplissage_ = false;
};

extern TFichePeriodeAbsence* FichePeriodeAbsence;
extern bool PanelPeriodeAbsenceAncre;
extern PeriodeDates PeriodeConsultationAbsences;

// Les dix éléments fixes, puis un par mois de l'année scolaire.
extern const char* const kTextesPeriodeAbsence[10];

void AfficherPanelPeriodeAbsence(TVyxPanel* panneauHote, const PeriodeDates& periode, vcl::TColor couleurLibelles,
                                 TSurModificationPeriode surModification);
void RetirerPanelPeriodeAbsence();
void ActualiserPanelPeriodeAbsence(const PeriodeDates& periode);
void DefinirElevePeriodeAbsence(uint32_t eleve);
int IndicePeriodeAbsence(const PeriodeDates& periode);
void PeriodeDuMois(int rang, PeriodeDates& periode);
void CalculerPeriodeConsultationAbsences(PeriodeDates& periode);
// "Septembre 2024" : nos propres noms de mois en français, quelle que soit la locale du processus.
std::string TexteMoisAnnee(double date);

void InitialiserPeriodeAbsence();
void FinaliserPeriodeAbsence();

} // namespace tvl
