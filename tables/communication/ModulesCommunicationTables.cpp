/*
 * Describes the communication tables to the program as constant lists: pairs of start and finish
 * functions, and one step to run after the letter templates are loaded. Nothing runs here until a
 * caller goes through the lists.
 */
#include "tables/communication/ModulesCommunicationTables.h"

#include "tables/EtatBase.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/communication/PreparationSMS.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/communication/TvlSMS.h"

namespace tvl {

namespace {
constexpr Module kModulesCommunicationTables[] = {
    {"LettresTypes", InitialiserLettresTypes, FinaliserLettresTypes},
    {"CourriersEnvoyes", InitialiserCourriersEnvoyes, FinaliserCourriersEnvoyes},
    {"SMSEnvoyes", InitialiserSMSEnvoyes, FinaliserSMSEnvoyes},
    {"ChampsSMSTypes", InitialiserChampsSMSTypes, FinaliserChampsSMSTypes},
    {"LignesPublipostage", InitialiserLignesPublipostage, FinaliserLignesPublipostage},
};

constexpr PasseChargement kPassesCommunicationTables[] = {
    {MomentChargement::Apres, EtapeChargement::LettresTypes, [](const ContexteChargement& c) {
         // Both conditions must hold: the templates' version is left alone when loading a
         // teacher's file or another base.
         if (!c.FichierProfesseur && !c.AutreBase) LettresTypesMettreAJourVersion();
     }},
};
} // namespace

ListeModules ModulesCommunicationTables() { return kModulesCommunicationTables; }

ListePasses PassesCommunicationTables() { return kPassesCommunicationTables; }

} // namespace tvl
