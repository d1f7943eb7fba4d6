#pragma once
// The establishment statistics: how the pupils of the classes of one level (a column per class), or
// of the levels of the whole establishment (a column per level), spread over thirteen rubrics of
// identity, schooling and family, each category with its count per column. Rebuilt at each
// computation from what the base holds, held by value, never saved; the rubric visibility flags
// live in the per-base user settings (block "StatEtablissement").
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

// Rubric 0 counts every pupil and never yields rows; 1 sex, 2 year of birth, 3 adult, 4 repeater,
// 5 regime, 6 road-safety level, 7 IT level, 8 establishment of origin, 9 status, 10 guardian's
// socio-professional category, 11 guardian's situation, 12 options (one sub-rubric per rank),
// 13 pupil families (one sub-rubric per family).
constexpr int kNombreRubriquesStat = 14;
constexpr int kRubriqueStatOptions = 12;
constexpr int kRubriqueStatFamilles = 13;
constexpr uint32_t kAnneeNaissanceInconnueStat = 1899;

// A column: the level or class record, its position (levels in their walk order, classes in the
// name index), and the distinct pupils it counts over the school year, by record number. Its
// headcount is those pupils: a pupil who changed class within a level counts once in the level.
struct ColonneStatEtablissement {
    uint32_t Ressource = 0;
    uint32_t Position = 0;
    std::string Nom;
    std::vector<uint32_t> Eleves;
    int32_t Effectif = 0;
};

// A row: one category of one sub-rubric, its count per column and their sum; the category is the
// 1-based index into the sub-rubric's sorted values.
struct LigneStatEtablissement {
    std::vector<int32_t> Comptes;
    int32_t Total = 0;
    uint32_t Rubrique = 0;
    uint32_t SousRubrique = 0;
    uint32_t Categorie = 0;
    uint8_t DerniereCategorie = 0;
};

// What a computation asks: by level (every level), or by class for one level record; the instant
// against which the adult rule is read.
struct DemandeStatEtablissement {
    bool ParNiveau = true;
    uint32_t Niveau = 0;
    double Maintenant = 0;
};

struct DonneesStatEtablissement {
    bool ParNiveau = true;
    int32_t TotalEleves = 0; // sum of the column headcounts
    std::vector<ColonneStatEtablissement> Colonnes;
    // Per rubric, per sub-rubric s (element 0 unused), the sorted distinct values.
    std::array<std::vector<std::vector<uint32_t>>, kNombreRubriquesStat> Categories;
    // Positions in the families' display index of the families of the counted pupils, ascending.
    std::vector<uint32_t> Familles;
    std::array<int32_t, kNombreRubriquesStat> NombreSousRubriques{};
    // In (rubric, sub-rubric, category) order.
    std::vector<LigneStatEtablissement> Lignes;
    // The row the shared readers below read (from 0), and the positions saved.
    size_t Courante = 0;
    std::vector<size_t> Pile;
};

// The data the screen shows while its form lives (the printout reads them), else null.
extern DonneesStatEtablissement* StatEtablissementCourante;

// The statistics for a request, from the base as it stands.
DonneesStatEtablissement ConstruireStatEtablissement(const DemandeStatEtablissement& demande);
// The same into the current data, under the wait window; nothing without current data.
void CalculerStatEtablissement(const DemandeStatEtablissement& demande);

// A pupil's value for one rubric and sub-rubric (for rubric 13 the family's position in the
// families' display index); 0 where the rubric holds none (not adult, not repeating).
uint32_t ValeurEleveStatEtablissement(uint32_t eleve, int rubrique, uint32_t sousRubrique, double maintenant);

// Reading the rows: the current row made the one at that position (from 0); false past the end.
bool StatAllerALaLigne(size_t position);
const LigneStatEtablissement* StatLigneCourante();
void StatLibelleCategorie(std::string& texte);
void StatLibelleRubrique(std::string& texte);
void StatSauverPosition();
bool StatRestaurerPosition();
// The labels of one row of some data.
std::string LibelleCategorieStat(const DonneesStatEtablissement& d, const LigneStatEtablissement& l);
std::string LibelleRubriqueStat(const DonneesStatEtablissement& d, const LigneStatEtablissement& l);

// Percentages: a column's count over that column's headcount, a total over the total headcount;
// texts "##.#" for a column cell and "#0.#" for a total cell, decimal comma (0 when the headcount is 0).
double PourcentageColonneStat(const DonneesStatEtablissement& d, const LigneStatEtablissement& l, size_t colonne);
double PourcentageTotalStat(const DonneesStatEtablissement& d, const LigneStatEtablissement& l);
std::string TextePourcentageColonneStat(double pourcentage);
std::string TextePourcentageTotalStat(double pourcentage);

// Visibility flags: flag s - 1 for sub-rubric s. One flag for rubrics 0 to 11, 13 for rubric 12,
// the number of pupil families + 1 for rubric 13. Default: every flag set but rubric 0's.
extern std::array<std::vector<uint8_t>, kNombreRubriquesStat> VisibiliteRubriquesStat;
size_t StatNombreDrapeauxRubrique(int rubrique);
void StatAjusterDrapeauxFamilles();
void StatInitialiserDrapeaux();
// The settings block: the 14 arrays, each a 32-bit count and one byte per flag. A block that does
// not hold them whole gives the defaults.
std::vector<uint8_t> EcrireDrapeauxStatEtablissement();
bool LireDrapeauxStatEtablissement(const uint8_t* octets, size_t taille);

void InitialiserStatEtablissement();
void FinaliserStatEtablissement();

} // namespace tvl
