#pragma once
// The class profile of one level: for each class, the pupils who follow the chosen reference
// subjects, split by sex, year of birth, repeater status, band of average and establishment of
// origin, with each group's count and the mean of its pupils' averages. The screen starts the
// computation and reads the rows; the printout reads the same data without computing again.
// Every average comes from the marks model (tables/notes/), nothing is summed here.
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "foundation/ValeursNotes.h"

namespace tvl {

enum : uint32_t {
    kRubriqueProfilSexe = 1,
    kRubriqueProfilAnneeNaissance = 2,
    kRubriqueProfilRedoublant = 3,
    kRubriqueProfilTranche = 4,
    kRubriqueProfilEtablissement = 5,
};
constexpr int kNombreTranchesProfil = 5;

// One row of the profile: per kept class (in the classes' order) its count and the mean of its
// counted pupils' averages (kNoteSansValeur when none is a number).
struct TLigneProfil {
    std::vector<int32_t> NombresClasses;
    std::vector<TNote> MoyennesClasses;
    uint32_t Rubrique = 0;
    uint32_t Categorie = 0;
    int32_t Total = 0;
    // The mean of the class averages, not of every pupil's.
    TNote Moyenne = kNoteSansValeur;
};

struct TDonneesProfilClasses {
    // The level the screen chose (record number).
    uint32_t Niveau = 0;
    std::set<uint32_t> MetaMatieresChoisies;
    // The level's reference subjects: all count as chosen when the chosen count equals it.
    int32_t TotalMetaMatieres = 0;
    // Counted in the girls' row plus counted in the boys' row.
    int32_t TotalEleves = 0;
    // Per kept class, its counted pupils by ascending record number; as many slots as classes.
    std::vector<std::vector<uint32_t>> ElevesClasses;
    // Per kept class: its position in the classes' name index, and its record number.
    std::vector<uint32_t> Classes;
    std::vector<uint32_t> NumerosClasses;
    // Per kept class: girls counted + boys counted, the divisor of its percentages.
    std::vector<int32_t> EffectifsComptes;
    // The distinct years of birth and establishments of origin (positions in the establishments'
    // name index, 0 unknown), ascending.
    std::vector<int32_t> AnneesNaissance;
    std::vector<uint32_t> Etablissements;
    // Per kept class: its average in the chosen subjects, and its distinct pupils over the period
    // whatever their subjects.
    std::vector<TNote> MoyennesClasses;
    std::vector<int32_t> EffectifsClasses;
    // In (rubric, category) order.
    std::vector<TLigneProfil> Lignes;
};

// The data the computation fills; the screen points it at its own while it lives.
extern TDonneesProfilClasses* DonneesProfilClassesCourantes;
// The reference subjects the screen keeps between computations (empty: every subject of the level).
extern std::set<uint32_t> SelectionMetaMatieresProfil;
// The five bands, whole points out of 20; they keep the user's changes while the program runs.
extern std::vector<int32_t> BornesInfMoyenne;
extern std::vector<int32_t> BornesSupMoyenne;
// Fills each empty bound list with its defaults (lower 0, 5, 8, 10, 15; upper 5, 10, 12, 15, 20:
// they overlap, so that a pupil can count in two bands).
void RemplirBornesProfilParDefaut();

// The whole computation for the current data's level, in the calculation context the screens show;
// with recalculerMatieres the chosen subjects are rebuilt from the screen's selection (or all
// those of the level). Every table cursor is put back. Nothing without current data.
void CalculerProfilClasses(bool recalculerMatieres);
// Empty the current data (the chosen subjects too with avecSelection).
void InitialiserProfilClasses(bool avecSelection);
void LibererProfilClasses(bool avecSelection);

// Each counted pupil of a slot (0-based) current in the pupils table, by record number; the
// result is the last call's. The pupils' cursor is put back.
bool ProfilParcourirElevesClasse(const std::function<bool()>& rappel, size_t emplacement);
int32_t ProfilNombreAnneesNaissance();
int32_t ProfilNombreEtablissements();

// The rows in (rubric, category) order, for the lists that pull them one after the other: the row at
// a 1-based position made current (none past the end), the next one, the current one.
const TLigneProfil* ProfilAllerALaLigne(uint32_t position);
const TLigneProfil* ProfilLigneSuivante();
const TLigneProfil* ProfilLigneCourante();
// The current row pushed, and popped back to; restoring answers False on an empty stack.
void ProfilSauverPosition();
bool ProfilRestaurerPosition();

// The band c (1..5) holds the average: lower ≤ average < upper, the last band also at its upper
// bound; a code is in none.
bool MoyenneDansTrancheProfil(TNote moyenne, int tranche);

void InitialiserCalculProfilClasse();
void FinaliserCalculProfilClasse();

} // namespace tvl
