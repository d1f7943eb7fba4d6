#pragma once
// The history of the teachers' marks files: one record per generated base of a teacher (teacher,
// base number), with what the generation sent and what the import brought back, each dated and
// signed. Changes go through the common path of TUniteTable, journalled; a teacher's deletion or
// archiving takes his records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct GroupeBaseProfesseur {
    int32_t NbDevoirs;
    int32_t NbNotes;
    int32_t NbAppreciations;
    int32_t NbOrientations;
    double Date; // day number, time as fraction; 0 never
    ShortString<30> Executant;
    uint8_t Fin;
};
static_assert(sizeof(GroupeBaseProfesseur) == 56 && offsetof(GroupeBaseProfesseur, Date) == 16);

struct BaseProfesseur {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Professeur; // record number of the teacher, 0 none
    int32_t NumeroBase;
    uint8_t Vecteur;     // 1 e-mail, 2 diskette, 0 written to a folder
    uint8_t Remplissage[7];
    GroupeBaseProfesseur Importation;
    GroupeBaseProfesseur Generation;
};
static_assert(sizeof(BaseProfesseur) == 136 && offsetof(BaseProfesseur, Importation) == 24 &&
              offsetof(BaseProfesseur, Generation) == 80);

constexpr uint32_t kTailleBaseProfesseur = 128;
constexpr uint32_t kTailleBaseProfesseurAncienne = 48; // files older than 6.0.0

constexpr uint32_t CM_CREER_BASESPROFESSEURS = 0x805D0100;
constexpr uint32_t CM_MODIFIER_BASESPROFESSEURS = 0x805D0200;
constexpr uint32_t CM_SUPPRIMER_BASESPROFESSEURS = 0x805D0300;
constexpr uint32_t CM_SUPPRIMER_BASESPROFESSEURS_DU_TABLEAU = 0x805D0301;

constexpr int kGroupeImportation = 0, kGroupeGeneration = 1;

TVL_DECLARER_UNITE(BaseProfesseur, BasesProfesseurs, BaseProfesseurCourante)

// The four counts a group carries.
struct ComptesBaseProfesseur {
    int32_t Devoirs = 0, Notes = 0, Appreciations = 0, Orientations = 0;
};

// A record for an existing teacher (record number), one group filled (the other zero), the
// executant cut to 30 characters; False, the counter given back, when the store refuses it (same
// teacher, base number and generation date) or the teacher does not exist.
bool CreerBaseProfesseur(uint32_t professeur, int32_t numeroBase, uint8_t vecteur, int groupe, const ComptesBaseProfesseur& c,
                         const std::string& executant, double date);
// Writes the image over the current record, keeping its file key and Ident.
bool ModifierBaseProfesseur(const BaseProfesseur& image);
void SupprimerBaseProfesseurCourante();
bool SupprimerBaseProfesseur(uint32_t numero);
// The set gives back the numbers whose record was not found.
void SupprimerBasesProfesseurs(LongSet& ensemble);

// Walks of the teacher's records (record number of the teachers table), by base number then
// generation date; cursor kept.
std::vector<uint32_t> BasesDuProfesseur(uint32_t professeur);
double DerniereDateGenerationProfesseur(uint32_t professeur);
double DerniereDateImportationProfesseur(uint32_t professeur);
int32_t NumeroDerniereBaseGeneree(uint32_t professeur);
int32_t NombreDevoirsDerniereBaseGeneree(uint32_t professeur);
// The teacher's record with the latest import date, 0 when none.
uint32_t DerniereImportationProfesseur(uint32_t professeur);
// A generation record of this teacher and base number exists.
bool BaseGenereeExiste(uint32_t professeur, int32_t numeroBase);
// The import was already recorded for this teacher and base number.
bool BaseDejaImportee(uint32_t professeur, int32_t numeroBase);

// The executant of a recorded operation: the user's code, for the guest the connected teacher's name.
std::string ExecutantBaseProfesseur();
// The import goes on the base's record of the latest generation date; without one, an import-only
// record (vector 0) is created.
bool EnregistrerImportationBaseProfesseur(uint32_t professeur, int32_t numeroBase, const ComptesBaseProfesseur& c,
                                          const std::string& executant, double date);
bool EnregistrerGenerationBaseProfesseur(uint32_t professeur, int32_t numeroBase, uint8_t vecteur, const ComptesBaseProfesseur& c,
                                         double date);

// The rows of the history screen and of its printout.
struct LigneListeBasesProfesseurs {
    uint32_t RangProfesseur = 0; // 1-based in the teachers' name order; 0 on a date separator
    int32_t NumeroBase = 0;      // 0 on a separator row
    int32_t NumeroBaseImportation = 0;
    uint32_t LigneGeneration = 0; // history record numbers
    uint32_t LigneImportation = 0;
    double DateGeneration = 0;
    double DateImportation = 0;
    uint32_t Professeur = 0; // record number of the row's teacher (the separator's too, by teacher)
    bool Separateur() const { return NumeroBase == 0 && LigneGeneration == 0; }
};
enum class CritereBasesProfesseurs { Toutes = 0, DepuisDate = 1, DerniereOperation = 2 };
// The rows in the screen's order (by teacher or by date, newest first within a teacher or a day).
std::vector<LigneListeBasesProfesseurs> ListeBasesProfesseursConstruire(const std::vector<uint32_t>& professeurs,
                                                                        CritereBasesProfesseurs critere, double depuis,
                                                                        bool parProfesseur);
// The current (non-historical) teachers with an ident above 1, by name: the screen's selection.
std::vector<uint32_t> ProfesseursCourantsBasesProfesseurs();
// Cell texts.
std::string FormaterDateBaseProfesseur(double date);
std::string FormaterDateHeureBaseProfesseur(double date);
std::string ListeBasesProfesseursTexteProfesseur(uint32_t professeur);
std::string ListeBasesProfesseursTexteVecteur(uint8_t vecteur);
std::string ListeBasesProfesseursTexteNombre(int32_t nombre);

} // namespace tvl
