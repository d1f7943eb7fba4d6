/*
 * Declares, as two constant tables, what the people units contribute to the program: their start
 * and end functions, and the work they do around the loading of a base. Nothing runs when the
 * tables are handed out; the functions run when the receiver of the lists calls them. A loading
 * pass is identified by a moment (before, after or verification) and a step, and receives the
 * loading context, from which these passes read only the repair request. The lambdas capture
 * nothing, so what they share is the process-wide tables and flags.
 */
#include "tables/personnes/ModulesPersonnes.h"

#include "recordstore/NetQa.h"
#include "tables/EtatBase.h"
#include "tables/personnes/CorrespondancesEleves.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlBasesProfesseurs.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlDepartement.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlOrdresDiscipline.h"
#include "tables/personnes/TvlOrdresProfesseur.h"
#include "tables/personnes/TvlOrdresRegimeEleve.h"
#include "tables/personnes/TvlOrdresRelationAgentDiscipline.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlSituation.h"
#include "tables/personnes/TvlTelephones.h"

namespace tvl {

namespace {
// A row pairs the two functions of one unit, and a unit left out gets neither call through this
// list. Units stand before those that relate them: Disciplines and Agents before
// RelationsAgentDiscipline, Eleves before RelationsClasseEleve and RelationsMatiereEleve. Keep a
// new unit to that layout.
constexpr Module kModulesPersonnes[] = {
    {"Fonctions", InitialiserFonctions, FinaliserFonctions},
    {"Enumerations", InitialiserEnumerations, FinaliserEnumerations},
    {"Civilites", InitialiserCivilites, FinaliserCivilites},
    {"Pays", InitialiserPays, FinaliserPays},
    {"Etablissements", InitialiserEtablissements, FinaliserEtablissements},
    {"RegimesEleve", InitialiserRegimesEleve, FinaliserRegimesEleve},
    {"OrdresRegimeEleve", InitialiserOrdresRegimeEleve, FinaliserOrdresRegimeEleve},
    {"Disciplines", InitialiserDisciplines, FinaliserDisciplines},
    {"OrdresDiscipline", InitialiserOrdresDiscipline, FinaliserOrdresDiscipline},
    {"Agents", InitialiserAgents, FinaliserAgents},
    {"RelationsAgentDiscipline", InitialiserRelationsAgentDiscipline, FinaliserRelationsAgentDiscipline},
    {"OrdresRelationAgentDiscipline", InitialiserOrdresRelationAgentDiscipline, FinaliserOrdresRelationAgentDiscipline},
    {"Departements", InitialiserDepartements, FinaliserDepartements},
    {"Lieux", InitialiserLieux, FinaliserLieux},
    {"Situations", InitialiserSituations, FinaliserSituations},
    {"Eleves", InitialiserEleves, FinaliserEleves},
    {"RelationsClasseEleve", InitialiserRelationsClasseEleve, FinaliserRelationsClasseEleve},
    {"RelationsMatiereEleve", InitialiserRelationsMatiereEleve, FinaliserRelationsMatiereEleve},
    {"CreationEleve", InitialiserCreationEleve, FinaliserCreationEleve},
    {"InfosProfesseurs", InitialiserInfosProfesseurs, FinaliserInfosProfesseurs},
    {"Professeurs", InitialiserProfesseurs, FinaliserProfesseurs},
    {"OrdresProfesseur", InitialiserOrdresProfesseur, FinaliserOrdresProfesseur},
    {"BasesProfesseurs", InitialiserBasesProfesseurs, FinaliserBasesProfesseurs},
    {"Responsables", InitialiserResponsables, FinaliserResponsables},
    {"Familles", InitialiserFamilles, FinaliserFamilles},
    {"Entreprises", InitialiserEntreprises, FinaliserEntreprises},
    {"MaitresDeStage", InitialiserMaitresDeStage, FinaliserMaitresDeStage},
    {"Telephones", InitialiserTelephones, FinaliserTelephones},
    {"InfosAgents", InitialiserInfosAgents, FinaliserInfosAgents},
    {"CorrespondancesEleves", InitialiserCorrespondancesEleves, FinaliserCorrespondancesEleves},
};

// The folder's steps around the reading of a base.
constexpr PasseChargement kPassesPersonnes[] = {
    {MomentChargement::Avant, EtapeChargement::ElevesPreparer, [](const ContexteChargement&) {
         // The flag is process-wide, so it is set again before the pupils of each base are
         // prepared; otherwise a value left by the previous base would carry over.
         AucuneRelationClasseEleveAuPremierJour = true;
     }},
    {MomentChargement::Apres, EtapeChargement::Professeurs, [](const ContexteChargement&) {
         // These two run right after the teachers' step. The conversion meant for a completely
         // loaded base is a separate pass, under ProfesseursVerifier.
         ProfesseursTerminerChargement();
         ProfesseursConvertirApresChargement();
     }},
    {MomentChargement::Apres, EtapeChargement::Eleves, [](const ContexteChargement& contexte) {
         // The repair request reaches the pupils' conversion and the guardians' check, which
         // therefore run on an ordinary opening too, with False.
         ElevesConvertirApresLecture(contexte.Reparation);
         // Takes no repair flag: the alignment on the year is asked for at every loading, once the
         // pupils have been converted.
         RelationsClasseEleveAlignerSurAnnee();
         // The guardians (report-card recipients, web logins of old files).
         ResponsablesVerifierApresChargement(contexte.Reparation);
     }},
    {MomentChargement::Apres, EtapeChargement::Regimes, [](const ContexteChargement&) {
         // The conversion of the regimes belongs to the enumerations' unit, though it is tied to
         // the regimes' step.
         EnumerationsConvertirRegimes();
     }},
    {MomentChargement::Verification, EtapeChargement::PersonnesVerifier, [](const ContexteChargement& contexte) {
         // Orphan teacher details are removed only during a conversion or a requested repair, so
         // an ordinary opening leaves them in the base. The purge of the places is outside the
         // condition and runs each time.
         if (ConversionEnCours || contexte.Reparation) InfosProfesseursSupprimerOrphelins();
         LieuxPurgerApresChargement();
     }},
    {MomentChargement::Verification, EtapeChargement::ElevesVerifier, [](const ContexteChargement&) {
         // The order counts: the pupils get their second conversion, after the one made under
         // EtapeChargement::Eleves, before their class and subject relations are verified, so the
         // relations are checked against pupils in their final form.
         EtablissementsApresChargement();
         AgentsCompleterApresChargement();
         ElevesConvertirApresChargement();
         RelationsClasseEleveVerifier();
         RelationsMatiereEleveVerifierApresChargement();
     }},
    {MomentChargement::Verification, EtapeChargement::ProfesseursVerifier, [](const ContexteChargement&) {
         // Placed in the verification moment rather than with the other teacher conversion, which
         // runs as soon as the teachers' step ends.
         ProfesseursConvertirApresChargementComplet();
     }},
    {MomentChargement::Verification, EtapeChargement::ResponsablesReparer, [](const ContexteChargement& contexte) {
         // The repair asked at the opening: the guardians, merge or not.
         if (contexte.Reparation) ResponsablesReparer();
     }},
};
} // namespace

// The array has static storage, so a list that merely refers to it stays valid after the return.
ListeModules ModulesPersonnes() { return kModulesPersonnes; }

// Adding a pass to the array is enough for it to be handed out here; its moment and step, not a
// call in this function, say when it is due.
ListePasses PassesPersonnes() { return kPassesPersonnes; }

} // namespace tvl
