#pragma once
// The criteria of the absence recaps and statistics: which classes, reasons, regimes, teachers,
// subjects, weekdays and slots they count, how they count and what they show; the request their
// screens pass to the counts. The records themselves are the screens' (schoollife/recap/
// SelectionsRecapitulatifs.h), never written to the base: this module only keeps the ones it is
// given in step with the base, reset when a base is opened (the sets to every item), followed as
// those items are created and deleted. Also the two date-to-place conversions of the period bounds.
#include <array>
#include <cstddef>
#include <cstdint>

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

// The records and the date range kept in step with the base, those of the screens once they start;
// none, nothing followed. Returns the ones followed before, for whoever gives them back.
struct SelectionsSuivies {
    BlocsCriteresRecapAbsRet* Criteres = nullptr;
    DatesRecapitulatifs* Dates = nullptr;
    // Told once the records are back to every item (a base opened).
    void (*Reinitialisees)() = nullptr;
};
SelectionsSuivies SuivreSelectionsAbsences(SelectionsSuivies suivies);
// The followed date range to the new year's dates.
void BornerDatesRecapitulatifsAbsences(double debut, double fin);

// The request's school-life dates to the current week, then the blocks built.
struct EtatVieScolaire;
void SelectionsAbsencesReinitialiser(EtatVieScolaire& e);
void SelectionsAbsencesInitialiser();
void SelectionsAbsencesLiberer();
void SelectionsAbsencesRemplirJours();
void SelectionsAbsencesRemplirCreneaux();

void SelectionsAjouterMotifAbsence(uint32_t numero);
void SelectionsAjouterMotifRetard(uint32_t numero);
void SelectionsAjouterClasse(uint32_t numero);
void SelectionsAjouterRegime(uint32_t numero);
void SelectionsAjouterProfesseur(uint32_t numero);
void SelectionsAjouterMatiere(uint32_t numero);
void SelectionsRetirerMotifAbsence(uint32_t numero);
void SelectionsRetirerMotifRetard(uint32_t numero);
void SelectionsRetirerClasse(uint32_t numero);
void SelectionsRetirerRegime(uint32_t numero);
void SelectionsRetirerProfesseur(uint32_t numero);
void SelectionsRetirerMatiere(uint32_t numero);

// Days of equal places, without the grid's hour captions; both truncate toward zero.
uint32_t ConvertirDateHeureEnPlaceUniforme(double dateHeure);
// The last place of the date's day.
uint32_t ConvertirDateEnDernierePlace(double date);

void InitialiserSelectionsAbsences();
void FinaliserSelectionsAbsences();

} // namespace tvl
