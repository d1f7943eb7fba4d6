#include "foundation/ModulesFondation.h"

#include "foundation/ArrayInstances.h"
#include "foundation/Chronometre.h"
#include "foundation/Codage.h"
#include "foundation/Erreurs.h"
#include "foundation/FormateurDuree.h"
#include "foundation/NombreAleatoire.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Serialisation.h"
#include "foundation/ServicesApplication.h"
#include "foundation/Times.h"
#include "foundation/Trace.h"
#include "foundation/ValeursNotes.h"
#include "foundation/Verification.h"

namespace tvl {

namespace {
// Le registre des classes finalisables est finalisé après tous les modules qui s'en servent : son
// module vient donc en tête.
constexpr Module kModules[] = {
    {"Fondation", nullptr, nullptr},
    {"ObjetInterfacable", nullptr, FinaliserClassesEnregistrees},
    {"Serialisation", InitialiserSerialisation, nullptr},
    {"Traces", InitialiserTrace, FinaliserTrace},
    {"Chronometre", InitialiserChronometre, FinaliserChronometre},
    {"ServicesApplication", InitialiserServicesApplication, nullptr},
    {"Erreurs", InitialiserErreurs, nullptr},
    {"Verification", InitialiserVerification, nullptr},
    {"Times", InitialiserTimes, nullptr},
    {"FormateurDuree", InitialiserFormateurDuree, nullptr},
    {"NombreAleatoire", InitialiserNombreAleatoire, nullptr},
    {"Codage", InitialiserCodage, nullptr},
    {"Tableaux", InitialiserTableaux, nullptr},
    {"ValeursNotes", InitialiserValeursNotes, FinaliserValeursNotes},
};
} // namespace

ListeModules ModulesFondation() { return kModules; }

} // namespace tvl
