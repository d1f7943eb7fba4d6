/*
 * Gathers the start and stop functions of the results screens and computations into one constant
 * table and hands it out through a single function. An entry holds a name, the function that sets
 * the module up and the one that takes it down. The order of the entries is part of the behaviour:
 * a module that registers itself in a tab or a page has to come after the module that prepares
 * this tab or page. InitialiserAppreciationBrevet, for example, calls InscrireEcranFicheBrevet, so
 * its entry stands below EcransFicheBrevet. Nothing is run here; the table just names the
 * functions to call.
 */
#include "results/ModulesResultats.h"

#include "results/brevet/ChoixSerieBrevet.h"
#include "results/brevet/EcnAffRecapBrevet.h"
#include "results/brevet/EcnAffAppreciationBrevet.h"
#include "results/brevet/EcnAffSaisieFicheBrevet.h"
#include "results/brevet/EcnAffFicheBrevet2008.h"
#include "results/core/CopieResultatsGroupeClasse.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/core/EcnAffResultatGroupeClasseMoyenne.h"
#include "results/core/EcnAffResultatProfesseur.h"
#include "results/core/EcnAffResultatProfesseurMoyenne.h"
#include "results/core/EcnAffResultatZentil.h"
#include "results/core/FicheResultats.h"
#include "results/graphs/BranchementsFenetresGraphes.h"
#include "results/graphs/EcnAffResultatClasseGraphique.h"
#include "results/graphs/FicheOptionGraphe.h"
#include "results/history/EcnAffNoteHistorique.h"
#include "results/history/EcnParamAffichageHisto.h"
#include "results/history/EcnAffPurgeHistorique.h"
#include "results/history/EcnListeAnciensEleves.h"
#include "results/history/EcnAffHistorique.h"
#include "results/history/EcnAffListeMoyenneClasseHistorique.h"
#include "results/history/HistoriqueResultats.h"
#include "results/statistics/StatEtablissement.h"
#include "results/statistics/StatPunitions.h"
#include "results/statistics/ProfilClasseCalcul.h"
#include "results/statistics/ProfilClasseEcran.h"
#include "results/statistics/OngletStatistiques.h"
#include "results/statistics/StatEtablissementEcran.h"
#include "results/statistics/StatInternetEcran.h"
#include "results/statistics/StatPunitionsEcran.h"

namespace tvl {

namespace {

// The teachers', groups' and classes' views before the tab that docks them (the teachers' sub-views
// after their container, which empties its table at its start); the pages that register themselves
// in the tab after it.
constexpr Module kModules[] = {
    {"VuesResultatGroupeClasse", InitialiserVuesResultatGroupeClasse, FinaliserVuesResultatGroupeClasse},
    {"ResultatProfesseur", InitialiserResultatProfesseur, FinaliserResultatProfesseur},
    {"ResultatProfesseurMoyenne", InitialiserResultatProfesseurMoyenne, FinaliserResultatProfesseurMoyenne},
    {"ResultatGroupeClasseMoyenne", InitialiserResultatGroupeClasseMoyenne, FinaliserResultatGroupeClasseMoyenne},
    {"GrapheResultatClasse", InitialiserGrapheResultatClasse, FinaliserGrapheResultatClasse},
    {"BranchementsFenetresGraphes", InitialiserBranchementsFenetresGraphes, FinaliserBranchementsFenetresGraphes},
    {"OngletResultats", InitialiserOngletResultats, FinaliserOngletResultats},
    {"PageResultatZentil", InitialiserPageResultatZentil, FinaliserPageResultatZentil},
    // the brevet page before its sub-screens, which register in it
    {"EcransFicheBrevet", InitialiserEcransFicheBrevet, FinaliserEcransFicheBrevet},
    {"RecapBrevet", InitialiserRecapBrevet, FinaliserRecapBrevet},
    {"AppreciationBrevet", InitialiserAppreciationBrevet, FinaliserAppreciationBrevet},
    {"FicheBrevet2008", InitialiserFicheBrevet2008, FinaliserFicheBrevet2008},
    {"OptionGraphe", InitialiserOptionGraphe, FinaliserOptionGraphe},
    {"CopieResultatsGroupeClasse", InitialiserCopieResultatsGroupeClasse, FinaliserCopieResultatsGroupeClasse},
    {"ChoixSerieBrevet", InitialiserChoixSerieBrevet, FinaliserChoixSerieBrevet},
    {"StatEtablissement", InitialiserStatEtablissement, FinaliserStatEtablissement},
    {"StatPunitions", InitialiserStatPunitions, FinaliserStatPunitions},
    {"CalculProfilClasse", InitialiserCalculProfilClasse, FinaliserCalculProfilClasse},
    {"EcranProfilClasse", InitialiserEcranProfilClasse, FinaliserEcranProfilClasse},
    // the statistics tab before the screens that register their pages in it
    {"OngletStatistiques", InitialiserOngletStatistiques, FinaliserOngletStatistiques},
    {"EcranStatEtablissement", InitialiserEcranStatEtablissement, FinaliserEcranStatEtablissement},
    {"EcranStatPunitions", InitialiserEcranStatPunitions, FinaliserEcranStatPunitions},
    {"EcranStatInternet", InitialiserEcranStatInternet, FinaliserEcranStatInternet},

    {"HistoriqueResultats", InitialiserHistoriqueResultats, FinaliserHistoriqueResultats},
    {"AffichageNoteHistorique", InitialiserAffichageNoteHistorique, FinaliserAffichageNoteHistorique},
    {"ParamAffichageHisto", InitialiserParamAffichageHisto, FinaliserParamAffichageHisto},
    {"PurgeHistorique", InitialiserPurgeHistorique, FinaliserPurgeHistorique},
    {"ListeAnciensEleves", InitialiserListeAnciensEleves, FinaliserListeAnciensEleves},
    // the history page after the tab it registers in, its sub-views in the table it calls
    {"AffichageHistorique", InitialiserAffichageHistorique, FinaliserAffichageHistorique},
    {"ListeMoyenneClasseHistorique", InitialiserListeMoyenneClasseHistorique, FinaliserListeMoyenneClasseHistorique},
};

} // namespace

// The table is a constexpr array at namespace scope, so it lives as long as the program and what
// is returned may refer to it at any time. Its length comes from its entries: a new module needs
// its header and one line in the table, with no count to update. The place of that line matters
// more than its presence, since a page put above its tab would register too early. An entry names
// both functions even when one has nothing to do, which is why a module such as ChoixSerieBrevet
// still defines an empty finaliser.
ListeModules ModulesResultats() { return kModules; }

} // namespace tvl
