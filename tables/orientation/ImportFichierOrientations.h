#pragma once
// The guidance reference filled from rows that each describe one orientation offered after one
// level: the rows of "Orientations.dbf" delivered beside the program, or those another import stages
// in the same table; their integration creates only what the reference tables miss.
#include <cstdint>
#include <string>
#include <type_traits>

#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

class FichierDBase;

// One staged row; an absent value is empty or 0. The first empty language ends the list.
struct LigneImportOrientations {
    ShortString<12> CleNiveau;
    ShortString<20> Nature;
    uint8_t Cycle;
    ShortString<8> CodeEtablissement;
    ShortString<2> Departement;
    ShortString<6> CodeOrientation;
    ShortString<5> Option1;
    ShortString<5> Option2;
    ShortString<5> Option3;
    ShortString<5> CodeSpecialite;
    ShortString<20> VilleEtablissement;
    ShortString<20> NomEtablissement;
    ShortString<40> Specialite;
    ShortString<5> Langues[5];
};
static_assert(std::is_standard_layout_v<LigneImportOrientations> && std::is_trivially_copyable_v<LigneImportOrientations>);

// The staging table, null outside an import. Index 1 (not unique): level key, then establishment
// code, both without regard to case.
extern TTableStockage* LignesOrientation;
constexpr uint32_t kIndexLignesOrientationNiveau = 1;

// Created empty (a previous one freed first); False when the store refused it.
bool LignesOrientationCreer();
void LignesOrientationLiberer();
// One row added to the staging table.
bool AjouterLigneOrientation(const LigneImportOrientations& ligne);

// The reader of one record of "Orientations.dbf": stages its row and answers False (read on).
bool LireLigneOrientations(const FichierDBase& fichier);

// Integrates every staged row, in index 1 order, inside the caller's update bracket. A creation
// that fails leaves out the steps of the row that need its record (a trace line says which).
void IntegrerLignesOrientation();

// "Orientations.dbf" of the program's folder, whatever the case of its name; nothing when absent.
void ImporterFichierOrientations();
// The same from another folder. A file the reader refuses (cut short, another format) is reported
// by it and nothing is integrated; False then.
bool ImporterFichierOrientationsDepuis(const std::string& dossier);

} // namespace tvl
