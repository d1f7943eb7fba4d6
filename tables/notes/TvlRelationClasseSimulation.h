#pragma once
// The links between classes and simulations: a simulation applies to the classes it is linked to,
// at most once each. A class's deletion takes its links; a simulation's deletion takes its own.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tables/UniteTable.h"

namespace tvl {

struct RelationClasseSimulation {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Simulation; // record numbers, 0 unknown
    uint32_t Classe;
};
static_assert(offsetof(RelationClasseSimulation, Simulation) == 8 && sizeof(RelationClasseSimulation) == 16);

constexpr uint32_t kTailleRelationClasseSimulation = 12;

constexpr uint32_t CM_CREER_RELATIONCLASSESIMULATION_PAR_DEFAUT = 0x803D0000;
constexpr uint32_t CM_CREER_RELATIONCLASSESIMULATIONT = 0x803D0100;
constexpr uint32_t CM_MODIFIER_RELATIONCLASSESIMULATION = 0x803D0200;
constexpr uint32_t CM_SUPPRIMER_RELATIONCLASSESIMULATION = 0x803D0300;

TVL_DECLARER_UNITE(RelationClasseSimulation, RelationsClasseSimulation, RelationClasseSimulationCourante)

// The family under the names the base loader uses.
void RelationsClasseSimulationDefinir();
void RelationsClasseSimulationLiberer();
void RelationsClasseSimulationDeclarer();
void RelationsClasseSimulationSauver(FluxBase& flux, const std::vector<uint32_t>* idents);

uint32_t RelationsClasseSimulationTailleDisque(uint32_t nombre);
void RelationsClasseSimulationMettreAJourDernierIdent();
bool RelationsClasseSimulationTrouverParCle(uint32_t cle);
bool RelationClasseSimulationTrouver(uint32_t classe, uint32_t simulation);

// False, nothing stored and the counter unchanged, when the class or the simulation does not exist
// or the link is already there.
bool CreerRelationClasseSimulation(uint32_t classe, uint32_t simulation);
// The current link.
void SupprimerRelationClasseSimulation();

using RappelRelationClasseSimulation = bool (*)(void* donnees);
// The links of the classes table's current class, the simulations table left on each link's
// simulation.
bool ClasseParcourirSimulations(RappelRelationClasseSimulation rappel, void* donnees);
// The links of the simulations table's current simulation, the classes table left on each class.
bool SimulationParcourirClasses(RappelRelationClasseSimulation rappel, void* donnees);

} // namespace tvl
