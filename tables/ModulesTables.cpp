#include "tables/ModulesTables.h"

#include "tables/BaseUtilisateurs.h"
#include "tables/CalendrierPeriodes.h"
#include "tables/LibellesHeures.h"
#include "tables/MoyennesClasses.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/FiltresVieScolaire.h"
#include "tables/ImportsPourDonnees.h"
#include "tables/ParametresUtilisateur.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/SelectionPeriodes.h"
#include "tables/TextesClasses.h"
#include "tables/TvlActeursDossier.h"
#include "tables/TvlAgent.h"
#include "tables/TvlAppreciationGenerique.h"
#include "tables/TvlAppreciation.h"
#include "tables/TvlBulletin.h"
#include "tables/TvlAutorisationsProf.h"
#include "tables/TvlCategories.h"
#include "tables/TvlChainesTexte.h"
#include "tables/TvlChoixReponse.h"
#include "tables/TvlCivilite.h"
#include "tables/TvlClasses.h"
#include "tables/TvlCoefficientGeneral.h"
#include "tables/TvlJeuCoefficient.h"
#include "tables/TvlRelationEleveJeuCoefficient.h"
#include "tables/TvlRelationNiveauPeriode.h"
#include "tables/TvlCorrespondanceMetaMatiere.h"
#include "tables/TvlDepartement.h"
#include "tables/TvlDiscipline.h"
#include "tables/TvlEleves.h"
#include "tables/TvlEnumerations.h"
#include "tables/TvlEtablissement.h"
#include "tables/TvlEvenements.h"
#include "tables/TvlExamenScolaire.h"
#include "tables/TvlEntreprises.h"
#include "tables/TvlFamilleGenerique.h"
#include "tables/TvlFamilles.h"
#include "tables/TvlMaitresDeStage.h"
#include "tables/TvlInfosAgent.h"
#include "tables/TvlTelephones.h"
#include "tables/TvlFiliere.h"
#include "tables/TvlFonctions.h"
#include "tables/TvlInformationBase.h"
#include "tables/TvlJoursFeries.h"
#include "tables/TvlLieu.h"
#include "tables/TvlObjetDossier.h"
#include "tables/TvlActionDeSuivi.h"
#include "tables/TvlDossier.h"
#include "tables/TvlElementDossier.h"
#include "tables/TvlAbsenceProfesseur.h"
#include "tables/TvlMEF.h"
#include "tables/TvlMatieres.h"
#include "tables/TvlNotesDEleve.h"
#include "tables/TvlDevoir.h"
#include "tables/TvlMaquetteReleve.h"
#include "tables/TvlAppreciationAnnuelle.h"
#include "tables/TvlRelationClasseSimulation.h"
#include "tables/TvlSimulation.h"
#include "tables/TvlInfosBrevetEleve.h"
#include "tables/TvlOrientationEleve.h"
#include "tables/TvlOrdresDiscipline.h"
#include "tables/TvlOrdresRegimeEleve.h"
#include "tables/TvlOrdresRelationAgentDiscipline.h"
#include "tables/TvlPays.h"
#include "tables/TvlPeriodes.h"
#include "tables/TvlProfesseur.h"
#include "tables/TvlInfosProfesseur.h"
#include "tables/TvlOrdresProfesseur.h"
#include "tables/TvlRegimeEleve.h"
#include "tables/TvlRelationClasseEleve.h"
#include "tables/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/TvlRelationMatiereEleve.h"
#include "tables/TvlRelationProfMetaMatiere.h"
#include "tables/TvlCreationEleve.h"
#include "tables/TvlAbsenceRepas.h"
#include "tables/TvlRelationAgentDiscipline.h"
#include "tables/TvlRelationsInternet.h"
#include "tables/TvlResponsable.h"
#include "tables/TvlSMSType.h"
#include "tables/TvlAbsence.h"
#include "tables/TvlDispense.h"
#include "tables/TvlLieuDossier.h"
#include "tables/TvlNaturePunition.h"
#include "tables/TvlOrdresPunition.h"
#include "tables/TvlPunition.h"
#include "tables/TextesPunitions.h"
#include "tables/TvlCommunication.h"
#include "tables/TvlNatureSanction.h"
#include "tables/TvlOrdresSanction.h"
#include "tables/TvlSanction.h"
#include "tables/TvlMotifAbsence.h"
#include "tables/TvlMotifRetard.h"
#include "tables/SelectionsAbsences.h"
#include "tables/TvlRetard.h"
#include "tables/TvlAbsenceFormatGEP.h"
#include "tables/TvlSequences.h"
#include "tables/TvlSituation.h"
#include "tables/TvlSurMatiere.h"
#include "tables/UniteTable.h"
#include "tables/UnitesServices.h"
#include "tables/UnitesLiensPeriodes.h"
#include "tables/ValeursNotes.h"

namespace tvl {

namespace {
// The hooks the tables consume are put back at the end, never at the start: a provider of this
// layer that starts earlier would lose its install.
void FinaliserCrochets() {
    ReinitialiserCrochetsTables();
    ReinitialiserReseauTables();
    ResultatsDonnees = {};
    ImportsDonnees = {};
}

// The catalogue comes before the units, which register themselves into it as they start; the
// relations of the agenda name the events table, so they come after it.
constexpr Module kModules[] = {
    {"CrochetsTables", ReinitialiserEtatBase, FinaliserCrochets},
    {"CatalogueTables", InitialiserCatalogueTables, FinaliserCatalogueTables},
    {"ValeursNotes", InitialiserValeursNotes, FinaliserValeursNotes},
    {"ActeursDossier", InitialiserActeursDossier, FinaliserActeursDossier},
    {"Fonctions", InitialiserFonctions, FinaliserFonctions},
    {"ChainesTexte", InitialiserChainesTexte, FinaliserChainesTexte},
    {"AutorisationsProf", InitialiserAutorisationsProf, FinaliserAutorisationsProf},
    {"Enumerations", InitialiserEnumerations, FinaliserEnumerations},
    {"Evenements", InitialiserEvenements, FinaliserEvenements},
    {"RelationsInternet", InitialiserRelationsInternet, FinaliserRelationsInternet},
    {"Categories", InitialiserCategories, FinaliserCategories},
    {"ChoixReponse", InitialiserChoixReponse, FinaliserChoixReponse},
    {"JoursFeries", InitialiserJoursFeries, FinaliserJoursFeries},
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
    {"Filieres", InitialiserFilieres, FinaliserFilieres},
    {"Mefs", InitialiserMefs, FinaliserMefs},
    {"SMSTypes", InitialiserSMSTypes, FinaliserSMSTypes},
    {"FamillesGeneriques", InitialiserFamillesGeneriques, FinaliserFamillesGeneriques},
    {"AppreciationsGeneriques", InitialiserAppreciationsGeneriques, FinaliserAppreciationsGeneriques},
    {"MotifsAbsence", InitialiserMotifsAbsence, FinaliserMotifsAbsence},
    {"MotifsRetard", InitialiserMotifsRetard, FinaliserMotifsRetard},
    {"ObjetsDossier", InitialiserObjetsDossier, FinaliserObjetsDossier},
    {"ActionsDeSuivi", InitialiserActionsDeSuivi, FinaliserActionsDeSuivi},
    {"Dossiers", InitialiserDossiers, FinaliserDossiers},
    {"ElementsDossier", InitialiserElementsDossier, FinaliserElementsDossier},
    {"AbsencesProfesseurs", InitialiserAbsencesProfesseurs, FinaliserAbsencesProfesseurs},
    {"InformationsBase", InitialiserInformationsBase, FinaliserInformationsBase},
    {"Situations", InitialiserSituations, FinaliserSituations},
    {"SurMatieres", InitialiserSurMatieres, FinaliserSurMatieres},
    {"Classes", InitialiserClasses, FinaliserClasses},
    {"Matieres", InitialiserMatieres, FinaliserMatieres},
    {"CorrespondancesMetaMatiere", InitialiserCorrespondancesMetaMatiere, FinaliserCorrespondancesMetaMatiere},
    {"UnitesServices", InitialiserUnitesServices, FinaliserUnitesServices},
    {"ExamensScolaires", InitialiserExamensScolaires, FinaliserExamensScolaires},
    {"RelationsExamenMetaMatiere", InitialiserRelationsExamenMetaMatiere, FinaliserRelationsExamenMetaMatiere},
    {"Periodes", InitialiserPeriodes, FinaliserPeriodes},
    {"CalendrierPeriodes", InitialiserCalendrierPeriodes, FinaliserCalendrierPeriodes},
    {"SelectionPeriodes", InitialiserSelectionPeriodes, FinaliserSelectionPeriodes},
    {"TextesClasses", InitialiserTextesClasses, FinaliserTextesClasses},
    {"LibellesHeures", InitialiserLibellesHeures, FinaliserLibellesHeures},
    {"VieScolaire", InitialiserVieScolaire, FinaliserVieScolaire},
    {"Sequences", InitialiserSequences, FinaliserSequences},
    {"BaseUtilisateurs", InitialiserBaseUtilisateurs, FinaliserBaseUtilisateurs},
    {"ParametresUtilisateur", InitialiserParametresUtilisateur, FinaliserParametresUtilisateur},
    {"Eleves", InitialiserEleves, FinaliserEleves},
    {"RelationsClasseEleve", InitialiserRelationsClasseEleve, FinaliserRelationsClasseEleve},
    {"RelationsMatiereEleve", InitialiserRelationsMatiereEleve, FinaliserRelationsMatiereEleve},
    {"CreationEleve", InitialiserCreationEleve, FinaliserCreationEleve},
    {"AbsencesRepas", InitialiserAbsencesRepas, FinaliserAbsencesRepas},
    {"Absences", InitialiserAbsences, FinaliserAbsences},
    {"Retards", InitialiserRetards, FinaliserRetards},
    {"AbsencesFormatGEP", InitialiserAbsencesFormatGEP, FinaliserAbsencesFormatGEP},
    {"Dispenses", InitialiserDispenses, FinaliserDispenses},
    {"NaturesPunition", InitialiserNaturesPunition, FinaliserNaturesPunition},
    {"LieuxDossier", InitialiserLieuxDossier, FinaliserLieuxDossier},
    {"Punitions", InitialiserPunitions, FinaliserPunitions},
    {"OrdresPunition", InitialiserOrdresPunition, FinaliserOrdresPunition},
    {"NaturesSanction", InitialiserNaturesSanction, FinaliserNaturesSanction},
    {"Sanctions", InitialiserSanctions, FinaliserSanctions},
    {"OrdresSanction", InitialiserOrdresSanction, FinaliserOrdresSanction},
    {"Communications", InitialiserCommunications, FinaliserCommunications},
    {"TextesPunitions", InitialiserTextesPunitions, FinaliserTextesPunitions},
    {"InfosProfesseurs", InitialiserInfosProfesseurs, FinaliserInfosProfesseurs},
    {"Professeurs", InitialiserProfesseurs, FinaliserProfesseurs},
    {"OrdresProfesseur", InitialiserOrdresProfesseur, FinaliserOrdresProfesseur},
    {"SelectionsAbsences", InitialiserSelectionsAbsences, FinaliserSelectionsAbsences},
    {"Responsables", InitialiserResponsables, FinaliserResponsables},
    {"OrientationsEleve", InitialiserOrientationsEleve, FinaliserOrientationsEleve},
    {"LiensPeriodes", InitialiserUnitesLiensPeriodes, FinaliserUnitesLiensPeriodes},
    {"RelationsProfMetaMatiere", InitialiserRelationsProfMetaMatiere, FinaliserRelationsProfMetaMatiere},
    {"Familles", InitialiserFamilles, FinaliserFamilles},
    {"Entreprises", InitialiserEntreprises, FinaliserEntreprises},
    {"MaitresDeStage", InitialiserMaitresDeStage, FinaliserMaitresDeStage},
    {"Telephones", InitialiserTelephones, FinaliserTelephones},
    {"InfosAgents", InitialiserInfosAgents, FinaliserInfosAgents},
    {"NotesDEleve", InitialiserNotesDEleve, FinaliserNotesDEleve},
    {"Appreciations", InitialiserAppreciations, FinaliserAppreciations},
    {"Devoirs", InitialiserDevoirs, FinaliserDevoirs},
    {"Bulletins", InitialiserBulletins, FinaliserBulletins},
    {"CoefficientsGeneraux", InitialiserCoefficientsGeneraux, FinaliserCoefficientsGeneraux},
    {"JeuxCoefficients", InitialiserJeuxCoefficients, FinaliserJeuxCoefficients},
    {"RelationsEleveJeu", InitialiserRelationsEleveJeu, FinaliserRelationsEleveJeu},
    {"RelationsPeriodeNiveau", InitialiserRelationsPeriodeNiveau, FinaliserRelationsPeriodeNiveau},
    {"MaquettesReleve", InitialiserMaquettesReleve, FinaliserMaquettesReleve},
    {"AppreciationsAnnuelles", InitialiserAppreciationsAnnuelles, FinaliserAppreciationsAnnuelles},
    {"Simulations", InitialiserSimulations, FinaliserSimulations},
    {"RelationsClasseSimulation", InitialiserRelationsClasseSimulation, FinaliserRelationsClasseSimulation},
    {"InfosBrevetEleve", InitialiserInfosBrevetEleve, FinaliserInfosBrevetEleve},
    {"Moyennes", InitialiserMoyennes, nullptr},
};
} // namespace

ListeModules ModulesTables() { return kModules; }

} // namespace tvl
