#pragma once
// The kind of multi-year follow-up the builder, its screen, the display parameters and the
// printouts work on, set by the caller before any step.
#include <cstdint>

namespace tvl {

enum TypeSuivi : uint8_t {
    kSuiviEleve = 0,
    kSuiviClasseOuNiveau = 1,
    kSuiviProfesseur = 2,
    kSuiviMatiereReference = 3,
    kSuiviAncienEleve = 4
};

extern uint8_t TypeSuiviHistorique;

// The display parameters' dialog of the follow-up (modal); ends an in-place entry in progress instead.
void OuvrirParametresHistorique();

} // namespace tvl
