#pragma once
// Les règles de dates de l'année scolaire de la base courante : appartenance à l'année, jours et
// demi-journées ouvrés, comptes et pas de jours ouvrés, la date ramenée sur un jour ouvré avec son
// motif, la semaine courante, et le déplacement de la première date avec ce qu'il entraîne. Toutes
// lisent l'entrée du numéro de base courant.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "admin/parameters/Parametres.h"

namespace tvl {

// Aujourd'hui sans l'heure : celui des périodes (AujourdhuiPeriodes, tables/structure/SelectionPeriodes.h),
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

// Les absences, retards et exclusions gardent leur date et leur heure quand l'origine de la grille
// a bougé (l'origine courante est déjà la nouvelle) ; ceux qui sortent de l'année sont supprimés.
void RedaterPlacesSurOrigine(double ancienneOrigine);
// Les dispenses ramenées dans l'année : celles finies avant partent, celles qui la dépassent y
// finissent.
void BornerDispensesAnnee();
// L'origine ou la dernière date a bougé : places redatées, dispenses bornées, cours décalés.
void RecalerDonneesSurNouvelleOrigine(double ancienneOrigine);
// La grille a changé de pas ou de longueur (l'ancien pas et l'ancien nombre de places par jour
// donnés, les nouveaux ceux de la base) : chaque absence, retard, punition et cours garde son heure.
void ConvertirPlacesDonneesVieScolaire(int32_t anciennesMinutesParPlace, int32_t anciennesPlacesParJour);
// Les jours ouvrés ou le calendrier ont changé : absences ôtées des jours fermés, retards de ces
// jours supprimés, cours des demi-journées fermées aussi.
void SupprimerDonneesVieScolaireJoursFermes();
// Les demi-journées ouvrées ont changé : les demi-journées de bulletin des absences que personne n'a
// corrigées suivent.
void RecompterDemiJourneesAbsences(const std::array<uint8_t, 14>& anciennes);
// La mi-journée seule a bougé (l'ancienne grille donnée) : de même.
void RecompterDemiJourneesApresMiJournee(const std::array<int32_t, 8>& ancienneGrille);

void InitialiserReglesAnnee();
void FinaliserReglesAnnee();

} // namespace tvl
