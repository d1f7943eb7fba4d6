#pragma once
// What the data layers ask of communication (letters and SMS sent, the SMS log).
#include <cstdint>
#include <functional>
#include <string>

#include "tables/Referentiels.h"

namespace tvl {

struct CommunicationPourDonnees {
    // Deletes the letters and SMS sent to the guardians record (recipient kind 2); unset, none is archived.
    std::function<void(uint32_t responsables)> SupprimerCourriersResponsables;
    // Whether a mobile number can receive SMS; unset, each caller keeps its own rule.
    std::function<bool(const std::string& numero)> EstNumeroSMSValide;
    // The SMS templates' references from the SMS log (".SMS"): cleared to 0.
    ReferencesVersTable SMSTypesJournal;
};
extern CommunicationPourDonnees CommunicationDonnees;

} // namespace tvl
