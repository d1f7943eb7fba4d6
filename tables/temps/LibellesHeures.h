#pragma once
// The hour grid's labels: the start and end of every place of a school day with its label
// ("08h30"), and the conversions between labels, times of day and places. The day grids of the
// timetable, absences, roll call and homework are captioned with them, and an hour typed or
// imported becomes a place through them.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "recordstore/FichierBasePourDonnees.h"
#include "tables/FichierBasePourTables.h"
namespace tvl {

// The grid of the current base (LibellePlace, GrilleLibelles: tables/FichierBasePourTables.h).
GrilleLibelles GrilleCourante();

// Entry fields.
std::string TexteLibelle(const LibellePlace& e);
double HeureLibelle(const LibellePlace& e);
bool HeurePleine(const LibellePlace& e);

// The header brought the boundaries, one per place and the day's end, each with its label.
bool LibellesHeuresLus();
void CreerLibellesHeures();
void ConstruireLibellesHeures(double premiereHeure);
void RedimensionnerLibellesHeures(int32_t ancienneTaille, int32_t nouvelleTaille);
void RedimensionnerEtConstruireLibellesHeures(int32_t ancienneTaille, double premiereHeure);
void LibererLibellesHeures();
void CompleterLibellesHeures();
bool ModifierHeurePlace(int32_t place, double heure);
void MarquerHeuresPleines();

void FormaterHeure(std::string& texte, double heure);
void NormaliserLibelleHeure(const std::string& texte, std::string& resultat);
void ConvertirLibelleEnHeureMinute(const std::string& libelle, int32_t& heures, int32_t& minutes);
double ConvertirLibelleHeureEnHeure(const std::string& libelle);
int32_t ChercherPlaceDeLibelle(const std::string& libelle);
int32_t PlaceDeHeure(double heure);
int32_t PlaceFinDeHeure(double heure);
void RecupererLibelleHeureDebut(int32_t n, std::string& texte);
void RecupererLibelleFinPlace(int32_t n, std::string& texte);
void RecupererLibelleHeureDebutAbsolue(int32_t n, std::string& texte);
void RecupererLibelleHeureFin(int32_t n, std::string& texte);

void InitialiserLibellesHeures();
void FinaliserLibellesHeures();

} // namespace tvl
