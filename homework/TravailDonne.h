#pragma once
// The work given per teacher: for one teacher and one class or group, every work the teacher set in
// the notebook that is due within the recap period, one row each, under a header per due day and,
// when the teacher teaches there more than one subject, a header per subject. The rows go into a
// temporary record-store table that the list and the printout read through the getters below.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"

namespace tvl {

struct TTableStockage;

// What the rows are built for: the class or group and the teacher, given by the screen or the
// printout with each build.
struct CibleTravailDonne {
    bool Groupes = false; // groups rather than classes
    uint32_t Numero = 0;  // the class or group, 0 none
    uint32_t Professeur = 0;
};

struct LigneTravailDonne {
    double Echeance;       // the due day
    uint32_t Travail;      // 0 in headers
    uint32_t Cahier;       // the entry that set the work; 0 in headers
    uint32_t Place;        // first place of the due day
    uint8_t EnteteJour;    // 1 in a day header
    int32_t Lignes;        // text lines (1 in headers)
    LongSet Fichiers;      // the work's files; owned
    LongSet Sites;         // its other documents (links); owned
    uint32_t Matiere;      // 0 in a day header
    uint8_t EnteteMatiere; // 1 in a subject header
};
static_assert(offsetof(LigneTravailDonne, Fichiers) == 32 && offsetof(LigneTravailDonne, Matiere) == 64 &&
              sizeof(LigneTravailDonne) == 72);

// Index 1: display order (place, subject; rows of one day and subject in the order they came);
// index 2: (work, entry); index 3: (due date, day header descending, subject, subject header
// descending), a header.
constexpr uint32_t kIndexAffichageTravailDonne = 1, kIndexTravailTravailDonne = 2, kIndexEnteteTravailDonne = 3;

// The table of the last build (null before the first and once the screen is hidden).
TTableStockage* TableRecapTravailDonne();
void LibererTableRecapTravailDonne();
uint32_t NombreLignesTravailDonne();
// The cursor on the row at that position of the display order (from 1).
bool AllerALigneTravailDonne(uint32_t position);
const LigneTravailDonne& LigneTravailDonneCourante();

// The subjects of the courses of the class (without group) or of the group that the teacher gives
// between the two days, cancelled ones left out; sorted, each once.
std::vector<uint32_t> ListerMatieresTravailDonne(const CibleTravailDonne& cible, double debut, double fin);
// The table recreated for the target over the recap period; more than one subject gives subject
// headers.
void ConstruireRecapTravailDonne(const CibleTravailDonne& cible, const std::vector<uint32_t>& matieres);

// The width the works' lines are counted at (the description column), set by the screen's layout.
extern int LargeurDescriptionTravailDonne;

// Getters on the current row.
std::string LireTitreJourLigneTravail();
std::string LireTitreMatiereLigneTravail();
std::string LireTexteLigneTravail();
std::string LireDateCahierLigneTravail();
double DonnerDateCahierLigneTravail();
std::string LireDocumentsLigneTravail();
std::string LireSitesLigneTravail();

// The day of the entry's course in the entry's first week; 0 when the entry or its course is gone.
double DateDonneCahier(uint32_t cahier);

void InitialiserTravailDonne();
void FinaliserTravailDonne();

} // namespace tvl
