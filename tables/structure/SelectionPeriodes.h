#pragma once
// The one period selection that every period-filtered screen reads (marks, services, report
// cards, absences, statistics): which scheme is shown, which period or dates are chosen, and the
// begin and end dates that follow; its mapping onto a class of another scheme, and whether a test
// belongs to it. The state is one plain object, so every rule runs without a window.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/Domaine.h"
#include "tables/UniteTable.h"

namespace tvl {

// Kind: 0 no filter, 1 the whole year, 2 a standard period, 3 a range of dates, 4 a free period.
struct SelectionPeriode {
    uint8_t Genre = 0;
    uint32_t Periode = 0;
    uint16_t MotGenre = 0;
    double DateDebut = 0;
    double DateFin = 0;
};

struct EtatAffichagePeriodes {
    uint8_t GenreSelection = 2;
    uint32_t PeriodeAffichee = 1;
    uint8_t GenreAffiche = 0; // 1 trimestrial, 2 semestrial, 3 continuous, 4 several; 0 none yet
    bool Bascule = false;
    uint8_t GenreSauve = 0;
    SelectionPeriode Selection;
    std::array<uint32_t, 3> Couleurs{};
    // Per base: the position in the chooser's list of the last period chosen in each scheme 0-4.
    std::array<std::array<int32_t, 5>, kNombreBasesOuvertes> Positions{};
    int32_t& Position(uint8_t genre) { return Positions[size_t(NumeroBaseCourante)][genre <= 4 ? genre : 0]; }
    int32_t Position(uint8_t genre) const { return Positions[size_t(NumeroBaseCourante)][genre <= 4 ? genre : 0]; }
};
extern EtatAffichagePeriodes AffichagePeriodes;
constexpr std::array<int32_t, 5> kPositionsInitiales{0, 2, 2, 1, 0};

// One test-service link of the current test, as the selection test needs it.
struct LienDevoir {
    uint32_t Classe = 0, Groupe = 0;
    uint32_t PeriodePrincipale = 0, PeriodeSecondaire = 0;
    bool Exclu = false;
};

// What the period selection asks of the current test and of the pupils. Unset: no current test (dated
// 0, without links), no class with pupils, no period-class link.
struct DevoirsPourSelectionPeriodes {
    std::function<double()> DateDevoir = [] { return 0.0; };
    std::function<std::vector<LienDevoir>()> LiensDevoir = [] { return std::vector<LienDevoir>(); };
    // The group has pupils of the class on the date (classe 0: in any class).
    std::function<bool(uint32_t classe, uint32_t groupe, double date)> ElevesDeClasseDansGroupe =
        [](uint32_t, uint32_t, double) { return false; };
    std::function<bool(uint32_t classe, double date)> ClasseAEleves = [](uint32_t, double) { return false; };
    // The end date of the class's period-class link for a standard period (0 without one).
    std::function<double(uint32_t classe, uint32_t periode)> FinPeriodeClasse = [](uint32_t, uint32_t) { return 0.0; };
};
extern DevoirsPourSelectionPeriodes DevoirsSelectionPeriodes;

// Test seam, set by nothing in the program (tests replace it through a guard that puts it back):
// today's date, with the time of day where it matters (the end of an open absence); unset, the
// system clock's.
extern double (*AujourdhuiPeriodes)();

void CalculerSelectionPeriode(uint32_t periode, SelectionPeriode& selection);
void ConstruireSelectionPeriode(uint8_t genre, uint32_t periode, SelectionPeriode& selection, double debut, double fin);
// The chooser's rules on the state given; each form without it works on AffichagePeriodes.
void CalculerDatesPeriodeAffichee(const EtatAffichagePeriodes& affichage, SelectionPeriode& selection);
void CalculerDatesPeriodeAffichee(SelectionPeriode& selection);
void RecalculerSelection(EtatAffichagePeriodes& affichage);
void RecalculerSelection();
uint32_t PeriodeCouranteDuGenre(const EtatAffichagePeriodes& affichage, uint8_t genre);
uint32_t RecupererPremierePeriodeDuGenre(uint8_t genre);
int ComparerSelectionsPeriode(const SelectionPeriode& a, const SelectionPeriode& b);
bool TesterPeriodeDansSelection(const EtatAffichagePeriodes& affichage, uint32_t periode, bool strict);
bool TesterDevoirDansPeriodeSelectionnee(const EtatAffichagePeriodes& affichage, const uint32_t* classe);
bool TesterDevoirDansPeriodeSelectionneeStricte(const EtatAffichagePeriodes& affichage, const uint32_t* classe);
uint16_t GenreEtRangDeDate(uint8_t genre, double date);
bool ConvertirPeriodeVersGenre(uint32_t& periode, uint8_t genre, double date);
void ChoisirGenrePeriodes(EtatAffichagePeriodes& affichage, uint8_t genre);
void ChoisirGenrePeriodes(uint8_t genre);
void InitialiserAffichagePeriodes(EtatAffichagePeriodes& affichage, const std::vector<uint32_t>& periodes);
void InitialiserAffichagePeriodes(const std::vector<uint32_t>& periodes);
void CalculerDatesPeriodeClasse(uint32_t classe, const SelectionPeriode& selection, double& debut, double& fin);
// The dates of the class's period of that number (1 to 3 the trimesters, 4 and 5 the semesters).
void LireDatesPeriodeClasse(uint32_t classe, uint32_t numero, double& debut, double& fin);

double DebutSemaineCourante();
void SemaineCourante(double& debut, double& fin);
void SemainePrecedente(double& debut, double& fin);
double PremierJourDuMois();
void MoisCourant(double& debut, double& fin);
void JourCourant(double& debut, double& fin);
void AnneeScolaire(double& debut, double& fin);
void SelectionnerSemaines(EtatAffichagePeriodes& affichage, const TypeDomaineHebdomadaire& semaines);

void InitialiserSelectionPeriodes();
void FinaliserSelectionPeriodes();

} // namespace tvl
