#include "tables/web/ModulesWeb.h"

#include "recordstore/NetQa.h"
#include "tables/EtatBase.h"
#include "tables/web/ParametresServeurHTTP.h"
#include "tables/web/TvlCantine.h"
#include "tables/web/TvlCategories.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/web/TvlEvenements.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "tables/web/TvlRelationsInternet.h"
#include "tables/web/TvlStatsPageInternet.h"
#include "tables/web/TvlStatsUtilisateurInternet.h"
#include "tables/web/TypesIdentifiantsWeb.h"

namespace tvl {

namespace {
constexpr Module kModulesWeb[] = {
    {"Evenements", InitialiserEvenements, FinaliserEvenements},
    {"Cantine", InitialiserCantine, FinaliserCantine},
    {"RelationsInternet", InitialiserRelationsInternet, FinaliserRelationsInternet},
    {"Categories", InitialiserCategories, FinaliserCategories},
    {"ChoixReponse", InitialiserChoixReponse, FinaliserChoixReponse},
    {"InformationsDiverses", InitialiserInformationsDiverses, FinaliserInformationsDiverses},
    {"TypesIdentifiantsWeb", InitialiserTypesIdentifiantsWeb, FinaliserTypesIdentifiantsWeb},
    {"ParametresServeurHTTP", InitialiserParametresServeurHTTP, FinaliserParametresServeurHTTP},
    {"OptionsPublication", InitialiserOptionsPublication, FinaliserOptionsPublication},
    {"StatsUtilisateurInternet", InitialiserStatsUtilisateurInternet, FinaliserStatsUtilisateurInternet},
    {"StatsPageInternet", InitialiserStatsPageInternet, FinaliserStatsPageInternet},
};

// The folder's steps around the reading of a base.
constexpr PasseChargement kPassesWeb[] = {
    {MomentChargement::Verification, EtapeChargement::EvenementsVerifier, [](const ContexteChargement&) {
         EvenementsMettreAJourApresChargement();
     }},
    {MomentChargement::Verification, EtapeChargement::WebVerifier, [](const ContexteChargement&) {
         CategoriesMettreAJourApresChargement();
         OptionsPublicationApresChargement();
         ChoixReponseMettreAJourApresChargement();
     }},
};
} // namespace

ListeModules ModulesWeb() { return kModulesWeb; }

ListePasses PassesWeb() { return kPassesWeb; }

} // namespace tvl
