#pragma once
// What the simulation definition screen works on: the simulations shown (nobody's and the
// connected teacher's), the class columns (the user's classes first), the subject coefficients of
// the selected simulation, and the rules of who may change what. No window here.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"

namespace tvl {

struct SimulationAffichee {
    std::string Nom;
    uint32_t Proprietaire = 0;
    uint32_t Simulation = 0;
};

struct ColonneClasseSimulation {
    uint32_t Classe = 0;   // record number
    uint32_t Position = 0; // in the classes' name index
    uint8_t Etrangere = 0; // 1: not one of the user's classes
};

struct LigneCoefficientSimulation {
    uint32_t Matiere = 0;
    uint32_t Position = 0;    // in the subjects' label index
    uint32_t Coefficient = 0; // the simulation's general coefficient, 0 when none
    std::vector<uint32_t> Classes; // the linked classes whose extracted services use the subject
};

struct DonneesDefinitionSimulations {
    std::vector<SimulationAffichee> Simulations; // by owner, then name
    std::vector<ColonneClasseSimulation> Classes; // the user's first, each part by name
    std::vector<LigneCoefficientSimulation> Coefficients; // by subject label
    size_t Selection = 0; // row of the selected simulation, from 1; 0 none
};

extern DonneesDefinitionSimulations DefinitionSimulations;

// 0 and 1 count as no teacher connected.
uint32_t ProfesseurConnecteSimulations();
// The simulation may be renamed, linked and given coefficients: its owner is the connected teacher
// value (so, with no teacher, only nobody's). It may be deleted with no teacher or by its owner.
bool SimulationModifiable(uint32_t simulation);
bool SimulationSupprimable(uint32_t simulation);
// One of the user's classes: every class outside teacher mode, else those the connected teacher
// is head teacher of.
bool ClasseDeLUtilisateur(uint32_t classe);

void ConstruireSimulationsAffichees();
void ConstruireColonnesClassesSimulation(bool extraitesSeulement);
void ConstruireCoefficientsSimulation();
void LibererDefinitionSimulations();
// The selected simulation's record number, 0 without one.
uint32_t SimulationSelectionnee();
// The row of a simulation, 0 when not shown.
size_t LigneDeSimulation(uint32_t simulation);

// The value of a coefficient row (0 without a record) and its change: 0 deletes the record, another
// value creates or changes it. False when the selected simulation may not be changed.
TNote ValeurCoefficientSimulation(const LigneCoefficientSimulation& ligne);
bool AppliquerCoefficientSimulation(size_t ligne, TNote valeur);
// The link of a shown simulation (row from 1) to a class column switched. False when refused: the
// simulation is not the user's to change, or the class not one of his.
bool BasculerClasseSimulation(size_t ligne, size_t colonne);

// Names tried for a new simulation ("<base> 01<suffix>", "<base> 02<suffix>", ...) and for a copy
// ("<name> a", "<name> b", ...), a bounded number of them: when every candidate is taken (all cut
// to the same 12 characters, say) the creation fails instead of trying for ever. The new one is
// current and shown. False when no name was free.
bool CreerNouvelleSimulation(const std::string& base, const std::string& suffixe);
bool DupliquerSimulationAffichee(uint32_t source);
constexpr int kEssaisNomsSimulation = 999;

} // namespace tvl
