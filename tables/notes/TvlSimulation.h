#pragma once
// The simulations of averages: a named record owned by a teacher (or by nobody) whose general
// coefficients (the coefficients' table, keyed by simulation and subject) replace the real ones on
// the classes it is linked to (tables/notes/TvlRelationClasseSimulation.h). Changes go through the
// common path of TUniteTable: created, modified and deleted are announced.
#include <cstddef>
#include <cstdint>
#include <vector>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Simulation {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<12> Nom;
    uint8_t Remplissage[3];
    uint32_t Proprietaire; // teacher's record number, 0 nobody
    uint8_t Drapeau;       // first part of the name index; 0 for every record the program makes
    uint8_t Fin[3];
};
static_assert(offsetof(Simulation, Nom) == 8 && offsetof(Simulation, Proprietaire) == 24 &&
              offsetof(Simulation, Drapeau) == 28 && sizeof(Simulation) == 32);

constexpr uint32_t kTailleSimulation = 28;
constexpr uint32_t kTailleSimulationAncienne = 20; // files older than 2.0.0.0

constexpr uint32_t CM_CREER_SIMULATIONS_PAR_DEFAUT = 0x803B0000;
constexpr uint32_t CM_CREER_SIMULATION = 0x803B0100;
constexpr uint32_t CM_MODIFIER_SIMULATION = 0x803B0200;
constexpr uint32_t CM_MODIFIER_LIBELLE_SIMULATION = 0x803B0201;
constexpr uint32_t CM_SUPPRIMER_SIMULATION = 0x803B0300;
constexpr uint32_t CM_SUPPRIMER_TOUTES_SIMULATIONS = 0x803B0301;

TVL_DECLARER_UNITE(Simulation, Simulations, SimulationCourante)

// The family under the names the base loader uses.
void SimulationsDefinir();
void SimulationsLiberer();
void SimulationsDeclarer();
void SimulationsSauver(FluxBase& flux, const std::vector<uint32_t>* idents);

uint32_t SimulationsTailleDisque(uint32_t nombre);
void SimulationsMettreAJourDernierIdent();
bool SimulationsTrouverParCle(uint32_t cle);
// The simulation exists (0 never does); and it has an owner (the only simulations, with their
// coefficients, that a teacher's file brings). Cursor kept.
bool SimulationExiste(uint32_t simulation);
bool SimulationAProprietaire(uint32_t simulation);

// False, nothing stored and the counter unchanged, for a teacher that does not exist or a name the
// owner already has (names cut to 12 characters, compared without case). The new one is current.
bool CreerSimulation(uint32_t proprietaire, const std::string& nom);
// On the current simulation; False on a clash with another of the same flag and owner.
bool ModifierLibelleSimulation(const std::string& nom);
// A copy of the source, with its class links and coefficients, owned by the connected teacher
// (nobody outside teacher mode); current on success.
bool DupliquerSimulation(uint32_t source, const std::string& nom);
// The current simulation with its general coefficients and its class links.
void SupprimerSimulation();

// Walks: the callback gets its data with the record current and stops by answering True; the walk
// answers the last result. The next record is found first: the callback may delete the current one.
using RappelSimulation = bool (*)(void* donnees);
bool SimulationsParcourir(RappelSimulation rappel, void* donnees);
// The simulations of flag 0 owned by the teachers table's current teacher, by name.
bool ProfesseurParcourirSimulations(RappelSimulation rappel, void* donnees);

} // namespace tvl
