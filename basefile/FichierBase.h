#pragma once
// The two shapes of a base on disk: a header-only main file beside one file per table, and the
// single file (marker, header, then every table in the catalogue's order) of the copies. This unit
// holds what both share: the marker, the version written, the slots of the count blocks, the
// order in which the tables of a single file are read for each file version, and the exact size of
// a single file before it is written.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/CrochetsTables.h" // VersionFichier, VersionFichierLu, EstVersionFichier...

namespace tvl {

constexpr uint16_t kMarqueFichierBase = 0xFFFF;
constexpr uint16_t kMotFichierBase = 9;
constexpr VersionFichier kVersionFichierCourante{9, 0, 1, 7};
// Highest table slot, written after the version block.
constexpr int32_t kDernierEmplacementTable = 150;
constexpr int kNombreEmplacementsTables = 151;
// Slots written with 0 records: a retired table of absence reasons and the sanction durations (not
// stored since 9.0.0.0). The canteen's meal-dish links (132) were written empty before 9.0.1.7.
constexpr int kEmplacementAncienMotifsAbsence = 53;
constexpr int kEmplacementDureesSanctions = 123;
bool EstEmplacementNonStocke(int emplacement);

// Count block of a file: 151 int32, 150 in a teacher marks file.
constexpr uint32_t kTailleBlocCompteurs = 604;
constexpr uint32_t kTailleBlocCompteursProfesseur = 600;
using BlocCompteurs = int32_t[kNombreEmplacementsTables];

// Header size of a single file: 4364 + 48 × places per day + logo (teacher file: 4352, no logo).
constexpr uint32_t kTailleEnteteFixe = 4364;
constexpr uint32_t kTailleEnteteFixeProfesseur = 4352;

// The version in the order of BlocVersion words 0 to 3.
inline VersionFichier VersionCourante() { return kVersionFichierCourante; }

// One step of the reading of the tables: a table of the catalogue (by position from 1), or one of
// the two retired tables that older files still hold (by slot).
struct EtapeLecture {
    int Position = 0;    // 0 for a retired table
    int Emplacement = 0; // slot of its count
};
// The order of the tables of a single file of the version read (VersionFichierLu): the periods,
// the letters sent, the retired absence reasons and the sanction durations stand elsewhere in
// older files.
std::vector<EtapeLecture> OrdreLectureTables();

// The count blocks of the file version read (VersionFichierLu): the slot of each counter in the
// order the file holds them. From 9.0.0.0 on (and in every teacher marks file of those versions)
// the counters stand in place: 150 of them, 151 from 9.0.1.0.
std::vector<int> DispositionBlocCompteurs();

// A single file holds the teacher's marks for one teacher (smaller count blocks, no logo).
extern bool LectureFichierProfesseur;
// The compact layout of the pupils: exactly while a teacher's marks file is written or read. A base
// whose header names a teacher is opened no other way here, so that is also its one case.
bool ModeCompact();
void InitialiserFichierBase();

// The exact number of bytes of the current base written as a single file.
int64_t TailleAttendueFichierBase();

} // namespace tvl
