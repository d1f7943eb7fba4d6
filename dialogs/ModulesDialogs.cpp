/*
 * Lists the dialog modules as name, initialisation routine and finalisation routine, and hands the
 * table to whoever starts and stops the program's modules. Nothing is called here; a null pointer
 * marks a step for which the module has no routine. The order of the entries is the order of
 * initialisation, so moving a line changes when that module starts relative to the others.
 */
#include "dialogs/ModulesDialogs.h"

#include "dialogs/ChoixResponsables.h"
#include "dialogs/Civilites.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/CatalogueListeEleves.h"
#include "dialogs/ChoixIdentiteEleve.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/EditionDesListes.h"
#include "dialogs/EcnExtractionEleve.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/DonneeAgents.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/ExtractionProfesseurs.h"
#include "dialogs/EntreesSelectionEleves.h"
#include "dialogs/FicheAssistantConstructionBase.h"
#include "dialogs/FicheEnregistrerSousCommente.h"
#include "dialogs/FicheIdentiteProfesseur.h"
#include "dialogs/FicheRechercheFichiers.h"
#include "dialogs/EcnSaisieChaine.h"
#include "dialogs/SaisieMemo.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/GenresSelection.h"
#include "dialogs/ImportDonnees.h"
#include "dialogs/InfosEleveClient.h"
#include "dialogs/ListeMaitresDeStage.h"
#include "dialogs/ListeMatieres.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/CreationModeleTAF.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/PeriodeAbsence.h"

namespace tvl {

namespace {
// A module added here needs its header included above and its routines in the right columns:
// initialisation first, finalisation second. AffichagePeriode and SaisieMemo have nothing to
// finalise, ExtractionProfesseurs and CreationModeleTAF nothing to initialise, so code that runs
// the list must test each pointer before calling it. The name is a plain string of its own and
// need not equal the header's name: the entry ExtractionEleve, for instance, goes with
// EcnExtractionEleve.h.
constexpr Module kModules[] = {
    {"EtatVieScolaire", InitialiserEtatVieScolaire, FinaliserEtatVieScolaire},
    {"ColonnesListes", InitialiserColonnesListes, FinaliserColonnesListes},
    {"AffichagePeriode", InitialiserAffichagePeriode, nullptr},
    {"PeriodeAbsence", InitialiserPeriodeAbsence, FinaliserPeriodeAbsence},
    {"FicheSelection", InitialiserFicheSelection, FinaliserFicheSelection},
    {"SaisieChaine", InitialiserSaisieChaine, FinaliserSaisieChaine},
    {"SaisieMemo", InitialiserSaisieMemo, nullptr},
    {"GenresSelection", InitialiserGenresSelection, FinaliserGenresSelection},
    {"EntreesSelection", InitialiserEntreesSelection, FinaliserEntreesSelection},
    {"EntreesSelectionEleves", InitialiserEntreesSelectionEleves, FinaliserEntreesSelectionEleves},
    {"ListeSelection", InitialiserListeSelection, FinaliserListeSelection},
    {"PanelEleves", InitialiserPanelEleves, FinaliserPanelEleves},
    {"FicheRechercheFichiers", InitialiserFicheRechercheFichiers, FinaliserFicheRechercheFichiers},
    {"FicheEnregistrerSousCommente", InitialiserFicheEnregistrerSousCommente, FinaliserFicheEnregistrerSousCommente},
    {"ImportDonnees", InitialiserImportDonnees, FinaliserImportDonnees},
    {"FicheIdentiteProfesseur", InitialiserFicheIdentiteProfesseur, FinaliserFicheIdentiteProfesseur},
    {"ChoixResponsables", InitialiserChoixResponsables, FinaliserChoixResponsables},
    {"EditionDesListes", InitialiserEditionDesListes, FinaliserEditionDesListes},
    {"ChoixPays", InitialiserChoixPays, FinaliserChoixPays},
    {"ExtractionProfesseurs", nullptr, FinaliserExtractionProfesseurs},
    {"ExtractionEleve", InitialiserExtractionEleve, FinaliserExtractionEleve},
    {"ChoixIdentiteEleve", InitialiserChoixIdentiteEleve, FinaliserChoixIdentiteEleve},
    {"CatalogueListeEleves", InitialiserCatalogueListeEleves, FinaliserCatalogueListeEleves},
    {"DonneesAgents", InscrireDonneesAgents, FinaliserDonneesAgents},
    {"ListeMatieres", InitialiserListeMatieres, FinaliserListeMatieres},
    {"InfosEleveClient", InscrireInfosEleveClient, FinaliserInfosEleveClient},
    {"ListeMaitresDeStage", InitialiserListeMaitresDeStage, FinaliserListeMaitresDeStage},
    {"AssistantConstruction", InitialiserAssistantConstruction, FinaliserAssistantConstruction},
    {"CreationModeleTAF", nullptr, FinaliserCreationModeleTAF},
};
} // namespace

// The array has static storage and is constant, so a list that refers to it remains valid for the
// whole run.
ListeModules ModulesDialogs() { return kModules; }

} // namespace tvl
