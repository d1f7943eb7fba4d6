#include "communication/ModulesCommunication.h"

#include "communication/CategoriesLettres.h"
#include "communication/CourrielsBulletins.h"
#include "communication/DialoguePublipostage.h"
#include "communication/EnvoiBaseAssistance.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/ImportCourrier.h"
#include "communication/mailmerge/ChoixPublipostage.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"CategoriesLettres", InitialiserCategoriesLettres, nullptr},
    {"EnvoiBaseAssistance", InitialiserEnvoiBaseAssistance, FinaliserEnvoiBaseAssistance},
    {"CourrielsBulletins", InitialiserCourrielsBulletins, FinaliserCourrielsBulletins},
    {"DialoguePublipostage", InitialiserDialoguePublipostage, FinaliserDialoguePublipostage},
    {"DossiersCourrier", InitialiserDossiersCourrierModule, FinaliserDossiersCourrierModule},
    {"ImportCourrier", InitialiserImportCourrier, FinaliserImportCourrier},
    {"ChoixPublipostage", InitialiserChoixPublipostage, FinaliserChoixPublipostage},
};
} // namespace

ListeModules ModulesCommunication() { return kModules; }

} // namespace tvl
