#pragma once
// Registry of the record tables tied to per-table files, the layer's flags, the loading of every
// table from its file and the snapshot of every table.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "recordstore/NetFile.h"
#include "recordstore/NetStockage.h"

namespace tvl {

// Operation passed to the converters and hooks.
constexpr uint8_t kOperationCreation = 0;
constexpr uint8_t kOperationModification = 1;
constexpr uint8_t kOperationSuppression = 2;

// The largest disk record a change notice can carry.
constexpr int32_t kTailleImageAvis = 2048;
constexpr int32_t kTailleMaxRegistre = 200;

using ConvertisseurDisqueVersMemoire = bool (*)(void* tamponDisque, TableStockage table, uint32_t cleFichier, uint8_t operation);
using ConvertisseurMemoireVersDisque = void (*)(TableStockage table, void* tamponDisque, uint32_t cleFichier, uint8_t operation);
using RoutineApresChargement = bool (*)(bool* apresChargementSuspendu);
using CrochetApresChargementRecord = void (*)(void* tamponDisque, TableStockage table, uint32_t cleFichier, uint8_t operation);
using CrochetAvantApplication = void (*)(void* tamponDisque, TableStockage* emplacementTable, uint32_t cleFichier, uint8_t operation);
using CrochetApresApplication = void (*)(void* tamponDisque, TableStockage table, uint32_t cleFichier, uint8_t operation);
using TrouverParCleFichier = bool (*)(uint32_t cleFichier);

// Free slots of a per-table file, ascending.
using EnsembleSlots = std::vector<uint32_t>;

struct DescripteurTable {
    FichierEnregistrements Fichier;
    void* TamponDisque = nullptr;          // owned by the table unit
    TableStockage* EmplacementTable = nullptr; // the variable that holds the current base's table
    TableStockage Copie = nullptr;         // snapshot
    int32_t TailleDisque = 0;
    std::string Tag;                       // ".ETA": at most 4 characters
    ConvertisseurDisqueVersMemoire DisqueVersMemoire = nullptr;
    ConvertisseurMemoireVersDisque MemoireVersDisque = nullptr;
    RoutineApresChargement ApresChargement = nullptr;
    CrochetApresChargementRecord ApresChargementRecord = nullptr;
    CrochetAvantApplication AvantApplication = nullptr;
    CrochetApresApplication ApresApplication = nullptr;
    TrouverParCleFichier TrouverParCle = nullptr;
    EnsembleSlots Libres;
    EnsembleSlots CopieLibres;
    // The snapshots taken before the latest one (ReseauMemoriserTables nests), the earliest first.
    std::vector<std::pair<TableStockage, EnsembleSlots>> CopiesAnterieures;
    // Slots whose record the table refused at loading (its key held by a record read before it):
    // in the file, in no memory, until the checks of the opening free them.
    EnsembleSlots Refuses;

    TableStockage Table() const { return EmplacementTable ? *EmplacementTable : nullptr; }
};

// Full name of the base's main file; every file operation replaces its extension by its tag.
extern std::string CheminBase;
// Gives CheminBase the tag as extension (the existing file's spelling when one matches).
void CheminBaseAvecTag(const std::string& tag);
// The path with the tag as extension, without touching CheminBase.
std::string CheminAvecTag(const std::string& chemin, const std::string& tag);

// Layer flags.
extern bool ModeFichiersParTable;
extern bool ReseauInactif;
extern bool ReseauAbandon;
extern bool ReseauChargementEnCours;
extern bool ApresChargementSuspendu;
extern bool ConversionEnCours;

// Registry index (from 1) of the new entry; 0 when the registry is full or the disk record does
// not fit in a change notice (nothing is registered then).
int32_t ReseauDeclarerTable(void* tamponDisque, TableStockage* emplacementTable, int32_t tailleDisque, const std::string& tag,
                            ConvertisseurDisqueVersMemoire disqueVersMemoire, ConvertisseurMemoireVersDisque memoireVersDisque,
                            RoutineApresChargement apresChargement, CrochetApresChargementRecord apresChargementRecord,
                            CrochetAvantApplication avantApplication, CrochetApresApplication apresApplication,
                            TrouverParCleFichier trouverParCle);
void ReseauLibererRegistre();
int32_t ReseauNombreTables();
// The entry of a registry index, nullptr when there is none.
DescripteurTable* ReseauEntree(int32_t index);

// Loads every registered table from its file. With apresChargementDiffere the tables' after-load
// routines are left for ReseauApresChargementTables, to run once changes are written again.
void ReseauChargerTables(bool apresChargementDiffere = false);
void ReseauApresChargementTables();
void ReseauMemoriserTables();
void ReseauRestaurerTables();
void ReseauOublierTables();

uint32_t ReseauSlotVersCle(const DescripteurTable& entree, uint32_t slot);
uint32_t ReseauCleVersSlot(const DescripteurTable& entree, uint32_t cle);

// Slot 0 of a table file is reserved. The save and the journal write there how many slots the
// file holds (a table's file only grows between two saves), so that an opening knows a file cut
// at a record boundary; a slot 0 all 0xFF (older files, records under 12 bytes) says nothing.
void CoderSlotReserve(uint8_t* slot, size_t taille, uint32_t nombreSlots);
bool DecoderSlotReserve(const uint8_t* slot, size_t taille, uint32_t& nombreSlots);

// Sorted-set helpers of the free slots.
bool SlotLibre(const EnsembleSlots& libres, uint32_t slot);
bool AjouterSlotLibre(EnsembleSlots& libres, uint32_t slot);
bool RetirerSlotLibre(EnsembleSlots& libres, uint32_t slot);

void InitialiserNetQa();
void FinaliserNetQa();

} // namespace tvl
