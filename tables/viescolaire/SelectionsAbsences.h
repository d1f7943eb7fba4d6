#pragma once
// The criteria of the absence recaps and statistics: which classes, reasons, regimes, teachers,
// subjects, weekdays and slots they count, how they count and what they show; the request their
// screens pass to the counts. The records themselves are the screens' (schoollife/recap/
// SelectionsRecapitulatifs.h), never written to the base, which follow the record events of the
// items they hold; here, the routines that build a record from the base, and the changes of the
// grid, of the year's dates and of the base's release told to whoever keeps records. Also the two
// date-to-place conversions of the period bounds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/LongSet.h"

namespace tvl {

// Status kinds the day table colours.
constexpr uint8_t kStatutAucun = 0, kStatutRecevable = 1, kStatutHorsEtablissement = 2, kStatutSante = 3;
// Dimensions of the rate statistics.
constexpr uint8_t kTauxParJour = 0, kTauxParHeure = 1, kTauxParProfesseur = 2, kTauxParMatiere = 3;
// Counting modes of absences.
constexpr uint8_t kComptageHeuresCours = 0, kComptageDJBrutes = 1, kComptageDJCalculees = 2, kComptageDJBulletin = 3;

struct CriteresRecapAbsRet {
    uint8_t GenreStatut = kStatutRecevable;
    uint8_t ChoixPourTaux = kTauxParJour;
    uint8_t LigneOuColonne = 1;
    uint8_t GenreFiliere = 0;   // 0 collège, 1 lycée, 2 vocational lycée
    uint8_t Comptabilisation = kComptageDJBrutes;
    // Record numbers; 0 in a reason or regime set stands for "none".
    LongSet Classes{}, MotifsAbsence{}, MotifsRetard{}, Regimes{}, Professeurs{}, Matieres{};
    LongSet Jours{};     // weekdays, 0 Monday
    LongSet Creneaux{};  // places of the day from 0
    bool MinimumParAbsenceActif = false;
    bool MinimumParEleveActif = false;
    bool MinimumRetardActif = false;
    bool CumulParClasse = false;
    uint32_t MinimumParAbsence = 0;  // half-days
    uint32_t MinimumParEleve = 0;    // half-days
    uint32_t MinimumDureeRetard = 0; // minutes
    bool NonReglesSeulement = false;
    // The sets were built (an item created before is not added).
    bool Construits = false;
};

// The recaps' record, the absence statistics', the lateness statistics'.
constexpr size_t kCriteresRecapitulatifs = 0, kCriteresStatistiquesAbsences = 1, kCriteresStatistiquesRetards = 2;
using BlocsCriteresRecapAbsRet = std::array<CriteresRecapAbsRet, 3>;

// The recaps' working date range: a new year's base puts it on the new year's dates.
struct DatesRecapitulatifs {
    double Debut = 0, Fin = 0;
};

// A record to its defaults, its sets to every item (the unnamed reason and regime, the active
// classes, the teachers and subjects the pick lists offer, the open days, each hour's first place).
void CriteresRecapAbsRetInitialiser(CriteresRecapAbsRet& b);
void CriteresRecapAbsRetLiberer(CriteresRecapAbsRet& b);
void CriteresRecapAbsRetRemplirJours(CriteresRecapAbsRet& b);
void CriteresRecapAbsRetRemplirCreneaux(CriteresRecapAbsRet& b);

// What changes outside the record events and matters to kept records: the open days, the grid's
// places, the new year's dates, the release of the base. Told in the order subscribed.
struct SuiviSelectionsAbsences {
    std::function<void()> Jours, Creneaux, Liberation;
    std::function<void(double debut, double fin)> Dates;
};
void AbonnerSelectionsAbsences(const std::string& abonne, SuiviSelectionsAbsences suivi);
void DesabonnerSelectionsAbsences(const std::string& abonne);
void SelectionsAbsencesRemplirJours();
void SelectionsAbsencesRemplirCreneaux();
void BornerDatesRecapitulatifsAbsences(double debut, double fin);
void SelectionsAbsencesLiberer();

// Days of equal places, without the grid's hour captions; both truncate toward zero.
uint32_t ConvertirDateHeureEnPlaceUniforme(double dateHeure);
// The last place of the date's day.
uint32_t ConvertirDateEnDernierePlace(double date);

} // namespace tvl
