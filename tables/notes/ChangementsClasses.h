#pragma once
// The class and group changes an import proposes for known pupils, kept aside until the user
// chooses whose to apply: one header row per pupil, then his class rows and his group rows. Beside
// them the group memberships read from the ministry's file, turned pupil by pupil into group rows.
// Both stores live in process-wide variables, created and freed together; nothing here writes the
// base before AppliquerChangementsClasses.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"

namespace tvl {

// Record numbers of classes and groups; 0 or 1 (the unnamed record) in Sortie: nothing left; 0 in
// Entree: nothing entered (a class row: no class any more). While EntreeProvisoire is 1, Entree is
// a record number of ImportClasses (class row) or ImportGroupes (group row). Dates: days since
// 30/12/1899; DateSortie is the last day in what is left, DateEntree the first in what is entered.
struct LigneChangementClasse {
    uint32_t IdentEleve;
    uint32_t Sortie;
    uint32_t Entree;
    uint8_t EntreeProvisoire;
    uint8_t EstClasse;
    uint8_t ASupprimer;
    uint8_t EstEntete;
    double DateSortie;
    double DateEntree;
    double DateSortieProposee;
    double DateEntreeProposee;
    uint8_t Selectionne;
    uint8_t Reserve[7];
};
static_assert(sizeof(LigneChangementClasse) == 56 && std::is_trivially_copyable_v<LigneChangementClasse>);

// A group of the base and a pupil of the base (record numbers), as the file links them.
struct LigneGroupeEleveImport {
    uint32_t Groupe;
    uint32_t Eleve;
};

extern TTableStockage* ChangementsClasses;
extern TTableStockage* GroupesElevesImport;

// Index 1 (unique) is the display order: each pupil's header, his class rows, his group rows.
constexpr uint32_t kIndexChangementsAffichage = 1;
constexpr uint32_t kIndexChangementsProvisoires = 2; // provisional first, classes first, Entree
constexpr uint32_t kIndexChangementsSelection = 3;   // selected first
constexpr uint32_t kIndexChangementsEleve = 4;
constexpr uint32_t kIndexGroupesElevesImportEleve = 1;

// Frees both stores and creates them empty; False, both freed, when the record store refuses.
bool CreerChangementsClasses();
void LibererChangementsClasses();
bool ChangementsClassesExistent();
// Rows of the change store, headers included; 0 when it does not exist.
uint32_t NombreChangementsClasses();
// Change rows (headers left out) still selected and not dropped.
uint32_t NombreChangementsClassesRetenus();
void ChangementsClassesSauverPosition();
void ChangementsClassesRestaurerPosition();

// The header row of a pupil (his Ident), which comes before his change rows; False when he has one.
bool AjouterEnteteChangements(uint32_t identEleve);
// A class row, written by the importers themselves with their own dates.
bool AjouterChangementClasse(uint32_t identEleve, uint32_t sortie, uint32_t entree, bool provisoire, double dateSortie,
                             double dateEntree);
// The header and the group rows of the current pupil (the pupils table on him): groups entered,
// staging groups entered (ImportGroupes record numbers), groups left, each set sorted. Left groups
// are paired with entered then staging ones in order; each left group is on exactly one row.
void AjouterChangementsGroupesEleve(const LongSet& entrees, const LongSet& provisoires, const LongSet& sorties);
// Every row of the pupil (his Ident), header included.
void SupprimerChangementsEleve(uint32_t identEleve);

// A change that was not applied, or a row dropped at resolution: the pupil, what was asked and why.
struct ChangementNonApplique {
    uint32_t IdentEleve = 0;
    bool EstClasse = false;
    std::string Eleve;      // name and first name
    std::string Changement; // "Classe 4A -> Classe 3B", as the screen writes it
    std::string Raison;
};

// The group changes of the ministry's transfer from GroupesElevesImport, walked by pupil: the groups
// of the file that the pupil is not in yet are entered; the groups he is in over the school year
// that the file knows (`groupeConnu`, asked with the group's name) but no longer gives him are
// left; the others are not touched. The pupil-structure table calls it after its walk.
void CalculerChangementsGroupesImport(const std::function<bool(const std::string& nomGroupe)>& groupeConnu);

// Turns each provisional row into a row of the base (the class or group of the staging row's
// handle), drops the rows that change nothing and the headers left alone. A provisional row whose
// staging row, class or group is not found is dropped and answered in `ecartes`.
void ResoudreChangementsClasses(std::vector<ChangementNonApplique>& ecartes);

// The texts of a row as the screen shows them: what is left and what is entered. `source`: 0 the
// ministry's file, 1 a text file, 2 the timetable product, 3 the older administrative database.
std::string TexteSortieChangement(const LigneChangementClasse& ligne);
std::string TexteEntreeChangement(const LigneChangementClasse& ligne, int source);

// Selection, by pupil: the header at that record number and every following row of that pupil.
// Answers whether some row is selected afterwards.
bool BasculerSelectionEleve(uint32_t numeroEntete);
void SelectionnerTousChangements(bool selectionner);
bool ChangementSelectionne();
uint32_t CompterElevesSelectionnes();
// Only class rows (1), only group rows (2), both (3), none (0): the screen's texts depend on it.
int GenresChangements();

// Applies the selected pupils' rows (groups left, classes, groups entered), the extraction made of
// those pupils when asked. Answers every move refused (marks dated in the period, a first day after
// the last...) with its pupil and reason.
std::vector<ChangementNonApplique> AppliquerChangementsClasses(bool extraire);

} // namespace tvl
