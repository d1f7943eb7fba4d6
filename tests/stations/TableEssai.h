#pragma once
// A small record table made like every table unit of the program (a memory record that starts with
// its file key, a disk record, the converters, a finder by file key, changes under the update
// bracket), for the tests of the record-file layer and its several-process station.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "recordstore/NetStockage.h"

namespace essai {

struct Enreg {
    uint32_t CleFichier;
    uint32_t Ident;
    int32_t Valeur;
    char Nom[20];
};
static_assert(sizeof(Enreg) == 32);
constexpr int32_t kTailleDisque = 28; // Ident, Valeur, Nom
constexpr const char* kTag = ".ESS";

extern tvl::TableStockage Table;
extern int32_t IndexRegistre;
extern uint8_t TamponDisque[kTailleDisque];

void Definir();   // creates the memory table (freeing an older one)
void Declarer();  // registers it with the record-file layer
void Liberer();

bool Trouver(uint32_t ident);
bool Creer(uint32_t ident, int32_t valeur);
bool Modifier(uint32_t ident, int32_t valeur);
bool Supprimer(uint32_t ident);

// ident -> value of the table in memory
std::map<uint32_t, int32_t> Contenu();
// ident -> value of the live slots of the per-table file; false when a slot is malformed or two
// slots hold one ident
bool ContenuFichier(const std::string& chemin, std::map<uint32_t, int32_t>& contenu);

// A reproducible run of changes on the idents base+1 .. base+50, with the model it leads to.
struct Changement {
    char Operation; // 'c', 'm', 's'
    uint32_t Ident;
    int32_t Valeur;
};
std::vector<Changement> Tirer(uint32_t graine, int nombre, uint32_t base, std::map<uint32_t, int32_t>& modele);

} // namespace essai
