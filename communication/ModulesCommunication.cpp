#include "communication/ModulesCommunication.h"

#include "communication/CategoriesLettres.h"
#include "communication/EnvoiBaseAssistance.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"CategoriesLettres", InitialiserCategoriesLettres, nullptr},
    {"EnvoiBaseAssistance", InitialiserEnvoiBaseAssistance, FinaliserEnvoiBaseAssistance},
};
} // namespace

ListeModules ModulesCommunication() { return kModules; }

} // namespace tvl
