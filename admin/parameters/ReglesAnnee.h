#pragma once
// Les règles de dates de l'année scolaire de la base courante : appartenance à l'année, jours et
// demi-journées ouvrés, comptes et pas de jours ouvrés, la date ramenée sur un jour ouvré avec son
// motif, la semaine courante, et le déplacement de la première date avec ce qu'il entraîne. Toutes
// lisent l'entrée du numéro de base courant.
#include <cstdint>
#include <functional>
#include <vector>

#include "admin/parameters/Parametres.h"

namespace tvl {

// Aujourd'hui sans l'heure : celui des périodes (AujourdhuiPeriodes, tables/SelectionPeriodes.h),
// que les essais fixent.
double AujourdhuiAnnee();

// La borne haute de CalculerBornesDates... quand rien n'est daté.
constexpr double kAucuneDate = 9.223372036854775808E18;

// La semaine de la grille qui tient aujourd'hui (la première hors de l'année).
extern TPlageDates SemaineCouranteGrille;
extern TPlageDates PeriodeStatAbsenceProfesseur;

bool EstDateDansAnneeScolaire(bool avecMessage, double date);
// 3 hors de l'année, 1 férié, 2 jour non ouvré, 0 sinon.
int DonnerEtatJourAnnee(double date);
bool EstJourOuvreAnnee(bool avecFeries, double date);
// demiJournee 0 matin, 1 après-midi.
bool EstDemiJourneeOuvreeAnnee(int demiJournee, bool avecFeries, double date);
int32_t CompterJoursOuvresSemaine();
int32_t CompterJoursOuvresPeriode(bool avecFeries, double debut, double fin);
double AjouterJoursOuvresAnnee(uint32_t nombre, bool avecFeries, double date);
double RamenerSurJourOuvre(bool avecMessage, double date);
void InitialiserJoursOuvres();
void InitialiserDemiJourneesOuvrees(bool mercrediSamediMatinSeulement);
void CalculerSemaineCourante();
void ReinitialiserSemainesCourantes();
double DonnerDateParDefaut(bool premiereDateSeule);
void CalculerBornesDatesVieScolaire(TPlageDates& bornes);
void CalculerBornesDatesDonnees(TPlageDates& bornes);
void CalculerBornesDatesVieScolaireOuAnnee(TPlageDates& bornes);

// Déplace la première date de l'année et en porte les suites, dans l'ordre : date, libellé,
// origine de la grille, dernière date, périodes et semaines affichées, classes des élèves,
// données redatées. Sans journaliser, les écritures sont directes : l'appelant tient le crochet.
void ChangerPremiereDateAnnee(bool ajusterDerniereDate, bool libelleToujours, bool deplacerEleves, double date,
                              bool redaterDonnees, bool journaliser);

void RecalerDonneesSurNouvelleOrigine(double ancienneOrigine);
// La correspondance des places que construit l'onglet de la grille horaire : ancienne -> nouvelle.
void ConvertirPlacesDonneesVieScolaire(const std::vector<int32_t>& correspondance);
void SupprimerDonneesVieScolaireJoursFermes(uint8_t option);

void InitialiserReglesAnnee();
void FinaliserReglesAnnee();

} // namespace tvl
