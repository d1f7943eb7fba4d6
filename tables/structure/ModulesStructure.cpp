#include "tables/structure/ModulesStructure.h"

#include "recordstore/NetQa.h"
#include "tables/EtatBase.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlFiliere.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/structure/TvlMEF.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationGroupeClasse.h"
#include "tables/structure/TvlRelationNiveauPeriode.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {

namespace {
constexpr Module kModulesStructure[] = {
    {"JoursFeries", InitialiserJoursFeries, FinaliserJoursFeries},
    {"Filieres", InitialiserFilieres, FinaliserFilieres},
    {"Mefs", InitialiserMefs, FinaliserMefs},
    {"Classes", InitialiserClasses, FinaliserClasses},
    {"Periodes", InitialiserPeriodes, FinaliserPeriodes},
    {"CalendrierPeriodes", InitialiserCalendrierPeriodes, FinaliserCalendrierPeriodes},
    {"SelectionPeriodes", InitialiserSelectionPeriodes, FinaliserSelectionPeriodes},
    {"RelationsPeriodeNiveau", InitialiserRelationsPeriodeNiveau, FinaliserRelationsPeriodeNiveau},
};

// The folder's steps around the reading of a base.
constexpr PasseChargement kPassesStructure[] = {
    {MomentChargement::Avant, EtapeChargement::ClassesPreparer, [](const ContexteChargement&) {
         ClassesPreparerChargement();
     }},
    {MomentChargement::Avant, EtapeChargement::PeriodesPreparer, [](const ContexteChargement&) {
         RelationsPeriodeClassePreparerChargement();
     }},
    {MomentChargement::Apres, EtapeChargement::Classes, [](const ContexteChargement& contexte) {
         ClassesTerminerChargement();
         // Every class's link without a period, for old bases and when a repair is asked.
         if ((EstVersionFichierAnterieure(3, 0, 0, 0) || contexte.Reparation) && !ModeTransfert) CreerRelationsSansPeriodeDesClasses();
     }},
    {MomentChargement::Apres, EtapeChargement::Groupes, [](const ContexteChargement&) {
         // A group with pupils in the year is drawn from no class.
         SupprimerRelationsGroupesAvecEleves();
     }},
    {MomentChargement::Apres, EtapeChargement::Periodes, [](const ContexteChargement& contexte) {
         PeriodesCompleterAncienneBase();
         // The period-class links of every period, for old bases and when a repair is asked.
         if (EstVersionFichierAnterieure(3, 0, 0, 0) || (contexte.Reparation && !ModeTransfert)) PeriodesCreerRelationsClasses();
     }},
    {MomentChargement::Apres, EtapeChargement::ModelePeriodes, [](const ContexteChargement&) {
         // The period model: the closings and templates of old files.
         RelationsPeriodeClasseTerminerChargement();
     }},
    {MomentChargement::Verification, EtapeChargement::ClassesVerifier, [](const ContexteChargement&) {
         ClassesCorrigerApresChargement();
     }},
    {MomentChargement::Verification, EtapeChargement::PeriodesVerifier, [](const ContexteChargement&) {
         if (ConversionEnCours) PeriodesCreerRelationsClasses();
         RelationsPeriodeClasseVerifier();
     }},
    {MomentChargement::Verification, EtapeChargement::GroupesVerifier, [](const ContexteChargement&) {
         SupprimerRelationsGroupesAvecEleves();
     }},
    {MomentChargement::Ouverture, EtapeChargement::Calendrier, [](const ContexteChargement&) {
         CalculerDebutSemaineAnnee();
     }},
};
} // namespace

ListeModules ModulesStructure() { return kModulesStructure; }

ListePasses PassesStructure() { return kPassesStructure; }

} // namespace tvl
