#include "communication/ModulesCommunication.h"

#include "communication/EnvoiBaseAssistance.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"EnvoiBaseAssistance", InitialiserEnvoiBaseAssistance, FinaliserEnvoiBaseAssistance},
};
} // namespace

ListeModules ModulesCommunication() { return kModules; }

} // namespace tvl
