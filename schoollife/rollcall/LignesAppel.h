#pragma once
// The roll call's rows: one per pupil of the chosen lesson, class or group on the roll-call day,
// with what the school-life tables hold for him slot by slot, and the teacher's classes and groups.
// Built from the tables, in memory only: never saved, journalled or sent. Slots count from 1.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

// Pieces of a mark over several slots.
enum : int32_t { kPieceDebut = 1, kPieceMilieu = 2, kPieceFin = 3, kPieceSeule = 4 };

struct LigneAppel {
    uint32_t PositionEleve = 0;     // 1-based, in the pupils' index 2: the way back to the pupil
    uint32_t Eleve = 0;             // the pupil's record number
    std::string NomEleve;           // 25 characters at most
    std::vector<uint32_t> AbsenceParCreneau; // P + 1 entries; entry s: the absence over slot s, 0 none
    // Sorted sets of slots; the lists beside them are parallel (the entry of slot s at s's rank).
    std::vector<int32_t> CreneauxAbsence, CreneauxAbsenceInitiaux;
    std::vector<int32_t> CreneauxRetard, DureesRetard;
    std::vector<int32_t> CreneauxExclusion;
    std::vector<uint32_t> PunitionsExclusion;
    std::vector<int32_t> FormesExclusion;
    std::vector<int32_t> CreneauxInfirmerie;
    std::vector<uint32_t> PassagesInfirmerie;
    std::vector<int32_t> FormesInfirmerie;
    std::vector<int32_t> CreneauxDispense;
    std::vector<int32_t> CreneauxExclusionEtablissement;
    uint32_t DerniereAbsence = 0;   // the latest absence when it reaches the day, else 0
    bool AbsentCoursPrecedent = false;
    bool DerniereAbsenceOuverte = false;
};

// Sorted-set helpers over a row's slot sets.
bool CreneauDans(const std::vector<int32_t>& creneaux, int32_t creneau);
// The rank of the slot in the set, -1 when absent (the index of its entry in a parallel list).
int32_t RangCreneau(const std::vector<int32_t>& creneaux, int32_t creneau);
void AjouterCreneau(std::vector<int32_t>& creneaux, int32_t creneau);
void RetirerCreneau(std::vector<int32_t>& creneaux, int32_t creneau);

void LignesAppelCreerTable();
void LignesAppelLibererTable();
// Reads the screen's list mode, lesson, class or group, teacher and day (schoollife/rollcall/EtatAppel.h).
void LignesAppelRemplir();
// The pupils table stands on the pupil; always 0, so that it serves as a walk callback.
int LigneAppelAjouterEleve();
// The current row built again from the tables, at the same position.
void LigneAppelReconstruire();

int32_t LignesAppelNombre();
// Positions in index 1 (pupil order), from 1; false out of range.
bool LignesAppelAllerPosition(int32_t position);
int32_t LignesAppelPositionCourante(); // 0 when none
LigneAppel& LigneAppelCourante();       // a blank row when none
const LigneAppel* LigneAppelA(int32_t position);
// The incremental search of the name index (locale order, case-insensitive): the position in
// index 1 of the first row at or after the text, else of the last row; 0 with no row.
int32_t LignesAppelChercherNom(const std::string& texte);

struct ClasseOuGroupeAppel {
    std::string Nom;
    uint32_t Numero = 0;
};
void ClassesGroupesAppelCreerTables();
void ClassesGroupesAppelLibererTables();
// The chosen teacher's classes and groups, each once, in name order.
void ClassesGroupesAppelRemplir();
const std::vector<ClasseOuGroupeAppel>& ClassesAppel();
const std::vector<ClasseOuGroupeAppel>& GroupesAppel();

} // namespace tvl
