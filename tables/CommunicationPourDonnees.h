#pragma once
// What the data layers ask of communication (letters and SMS sent, the SMS log).
#include <cstdint>
#include <functional>
#include <string>

#include "tables/personnes/Referentiels.h"

namespace tvl {

struct CommunicationPourDonnees {
    // The SMS templates' references from the SMS log (".SMS"): cleared to 0.
    ReferencesVersTable SMSTypesJournal;
};
extern CommunicationPourDonnees CommunicationDonnees;

} // namespace tvl
