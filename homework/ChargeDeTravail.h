#pragma once
// The workload of a class: every work set in the notebook for a course of the class or of a group
// holding pupils of the class and due within the recap period, by due day, then subject, then the
// day it was given, with the teachers who gave it. The rows go into a temporary record-store table
// that the list and the workload printout read through the getters below.
//
// The works are reached through their due-date index and kept when their entry's course is one of
// the class's courses of the year; the rows are those of a walk of every course of the year with
// its entries and their works (ConstruireChargeDeTravailParCours, kept to check the former against).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"

namespace tvl {

struct TTableStockage;


// One work of a content row, in the row's works to learn or works to do (records in the order the
// works came, no index).
struct TravailCharge {
    uint32_t Travail;
    LongSet Documents;   // all the work's documents, files and links; owned
    int32_t Lignes;      // the largest of text lines, files, links
    int32_t LignesTexte;
    int32_t Fichiers;
    int32_t Sites;
};
static_assert(offsetof(TravailCharge, Documents) == 8 && sizeof(TravailCharge) == 40);

struct LigneChargeDeTravail {
    double Echeance;
    double DateDonne;            // the day of the occurrence that gave the work; 0 in a day header
    uint32_t Matiere;            // 0 in a day header
    LongSet Professeurs;         // given headers: the teachers, each once; owned
    TTableStockage* AApprendre;  // content rows: works of genre 1; owned
    TTableStockage* AFaire;      // content rows: works of any other genre; owned
    int32_t Lignes;              // 1 in headers; learn lines + do lines in content rows
    int32_t LignesApprendre;
    int32_t LignesFaire;
    uint8_t EnteteDonne;         // 1 in a given header
    uint32_t PlaceEcheance;      // first place of the due day
    uint8_t EnteteJour;          // 1 in a day header
};
static_assert(offsetof(LigneChargeDeTravail, Professeurs) == 24 && offsetof(LigneChargeDeTravail, Lignes) == 56 &&
              offsetof(LigneChargeDeTravail, PlaceEcheance) == 72 && sizeof(LigneChargeDeTravail) == 80);

// Index 1: display order (due place, subject, given date, given header descending); index 2: (due
// place, day header), a day's header.
constexpr uint32_t kIndexAffichageCharge = 1, kIndexJourCharge = 2;

TTableStockage* TableChargeDeTravail();
void LibererTableChargeDeTravail();
uint32_t NombreLignesChargeDeTravail();
bool AllerALigneChargeDeTravail(uint32_t position);
const LigneChargeDeTravail& LigneChargeCourante();
// The current content row's works to learn (or to do), in their order; the copies' documents stay
// the table's (valid until the next build).
std::vector<TravailCharge> TravauxLigneCharge(bool aApprendre);

// The table recreated for that class (0 none) over the recap period.
void ConstruireChargeDeTravail(uint32_t classe);
void ConstruireChargeDeTravailParCours(uint32_t classe);

// The widths the works' lines are counted at: the description column and its genre headings.
struct MesuresChargeDeTravail {
    int LargeurDescription = 625;
    int LargeurEntete = 80;
};
extern MesuresChargeDeTravail MesuresChargeCDT;

// Getters on the current row.
std::string LireTitreJourCharge();
std::string LireTitreLigneCharge(const std::string& precedent);
std::string LireMatiereLigneCharge();
std::string LireDonneLeLigneCharge();
std::string LireProfesseursLigneCharge();
void AjouterGenreAApprendreCharge(std::string& texte);
void AjouterGenreAFaireCharge(std::string& texte);

void InitialiserChargeDeTravail();
void FinaliserChargeDeTravail();

} // namespace tvl
