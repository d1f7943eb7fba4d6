#pragma once
// The multi-year follow-up's table: one column per school year, one row per reference subject (or
// level and class), with each year's averages, the teachers or class counts of each year and the
// general averages, from the history of the earlier years and the live averages of the current one.
// The screen and the printouts each own a context and make it current before any step; the steps
// may be called one by one (a printout does so for each subject it prints).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"

namespace tvl {

// The kinds, as results/history/TypeSuiviHistorique.h numbers them.
constexpr uint8_t kSuiviPluriEleve = 0;
constexpr uint8_t kSuiviPluriClasseOuNiveau = 1;
constexpr uint8_t kSuiviPluriProfesseur = 2;
constexpr uint8_t kSuiviPluriMatiere = 3;
constexpr uint8_t kSuiviPluriAncienEleve = 4;

// The history display parameters the build reads (years shown by kind, 0 = not chosen yet).
struct ReglagesSuiviPluriannuel {
    int32_t AnneesEleves = 0;
    int32_t AnneesClasses = 0;
    int32_t AnneesProfesseurs = 0;
    bool DerniereAnneeSeule = false;
};

struct LigneSuiviPluriannuel {
    uint32_t Cle = 0;
    // The reference subject, level or class the row stands for; for a sub-row, Parent is its head's
    // (the reference subject of a teacher's level, the level of a reference subject's class).
    uint32_t Enregistrement = 0;
    uint32_t Parent = 0;
    uint8_t Tete = 0;
    // One per shown year: the teacher (class and reference-subject kinds), the number of classes
    // (teacher kind's sub-rows).
    std::vector<uint32_t> ParAnnee;
    std::vector<TNote> Moyennes;
    std::vector<TNote> MoyennesClasse; // pupil kinds
};

struct ContexteSuiviPluriannuel {
    // Set by the caller: the kind, what is followed (the pupil, class or level, teacher, reference
    // subject, former pupil: a record number, 0 nothing chosen), whether kind 1 follows a level,
    // and the parameters.
    uint8_t Type = kSuiviPluriEleve;
    uint32_t Sujet = 0;
    bool NiveauChoisi = false;
    ReglagesSuiviPluriannuel Reglages;

    // Built.
    std::vector<uint32_t> Annees; // ascending
    std::vector<TNote> MoyennesGenerales;
    std::vector<TNote> MoyennesGeneralesClasse;
    std::map<uint32_t, LigneSuiviPluriannuel> Lignes; // by key
    // The current year has no value yet (the last year is then dropped by the build).
    bool SansValeurCourante = false;

    // The row table's cursor and its saved positions (keys).
    uint32_t CleCourante = 0;
    std::vector<uint32_t> Positions;
};

// The context the steps work on; nullptr: each step does nothing.
extern ContexteSuiviPluriannuel* SuiviPluriannuelCourant;

// The calendar year the base's school year starts in.
uint32_t SuiviPluriannuelAnneeCourante();

void SuiviPluriannuelInitialiser();
void SuiviPluriannuelLiberer();
void SuiviPluriannuelSauverPosition();
void SuiviPluriannuelRestaurerPosition();
// The row the cursor is on, nullptr without one.
LigneSuiviPluriannuel* SuiviPluriannuelLigneCourante();
// Each row in key order made current until the callback answers True; cursor kept.
bool SuiviPluriannuelParcourir(bool (*rappel)(void* donnees), void* donnees);
bool SuiviPluriannuelExisteCle(uint32_t cle);
// The rows in display order: head rows first when asked (the teacher kind's general row reads
// them), each part in key order.
std::vector<const LigneSuiviPluriannuel*> SuiviPluriannuelLignesEnOrdre(bool tetesDAbord);

void SuiviPluriannuelCollecterAnnees();
void SuiviPluriannuelFiltrerRedoublements();
// The rows of the kind (step 4 of the build), without values.
void SuiviPluriannuelCreerLignes();
void SuiviPluriannuelCalculerEleve();
void SuiviPluriannuelCalculerClasse();
void SuiviPluriannuelCalculerNiveau();
void SuiviPluriannuelCalculerProfesseur();
void SuiviPluriannuelCalculerMetaMatiere();
void SuiviPluriannuelCalculerRegroupements();
// Drops the last year when the current one got no value.
void SuiviPluriannuelRetirerAnneeSansValeur();
void SuiviPluriannuelCalculerMoyennesGenerales(uint8_t type);
// The whole build, in a saved calculation context that is given back after.
void SuiviPluriannuelConstruire(uint8_t type);

// The walk callbacks that add rows, for callers walking themselves: the history record, the
// service, the level's link made current by their walk.
bool RappelLigneEleveHistorique(void* donnees);
bool RappelLigneEleveService(void* donnees);
bool RappelLigneMetaMatiereHistorique(void* donnees);
bool RappelLigneNiveauMetaMatiere(void* donnees);
bool RappelLigneClasseService(void* donnees);
bool RappelLigneProfesseurHistorique(void* donnees);
bool RappelLigneProfesseurService(void* donnees);
bool RappelLignesMatiere(void* donnees);

std::string LibelleAnneeSuivi(uint32_t annee);
// The followed pupil's level and class in that year: the current class for the current year, else
// the first history record of that year.
std::string LireNiveauEleveAnnee(uint32_t annee);
std::string LireClasseEleveAnnee(uint32_t annee);

// The mean of the values (rules applied, weight 1.00 each, on 20, no rounding); 0xFFFE without a
// numeric one.
TNote MoyenneSuiviPluriannuel(const std::vector<TNote>& valeurs);

// The levels-and-classes chooser's rows: each level after the first (the default one) in name
// order, then its classes in name order. Key of a level: its name position x 10000000; of a class,
// its level's key + its own name position.
struct LigneNiveauxEtClasses {
    uint32_t Cle = 0;
    uint32_t Enregistrement = 0;
    bool Niveau = false;
    std::string Libelle;
};
std::vector<LigneNiveauxEtClasses> LignesNiveauxEtClasses();

// The follow-up's colour of a year (0x00BBGGRR): 25 colours by distance to the current year, the
// table taken again past its end (a year in the future takes the current year's).
uint32_t CouleurAnneeSuivi(uint32_t annee, uint32_t anneeCourante);

} // namespace tvl
