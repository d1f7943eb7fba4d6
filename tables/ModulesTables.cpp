/*
 * Gives the table layer as one ordered list of modules, each entry holding a name, a start routine
 * and an end routine. The order carries the dependencies between tables, so moving an entry
 * changes behaviour even though the code still compiles. The first entry pairs
 * ReinitialiserEtatBase with the local FinaliserCrochets, which puts the layer's hooks back to
 * their defaults. The last entry, Moyennes, has a null end routine, so code that walks the list
 * must test that pointer before calling it. Nothing is started here: the list is constant data,
 * handed out by ModulesTables.
 */
#include "tables/ModulesTables.h"

#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/LibellesHeures.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/ImportsPourDonnees.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TextesClasses.h"
#include "tables/viescolaire/TvlActeursDossier.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/web/TvlCategories.h"
#include "tables/TvlChainesTexte.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/structure/TvlRelationNiveauPeriode.h"
#include "tables/services/TvlCorrespondanceMetaMatiere.h"
#include "tables/personnes/TvlDepartement.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/web/TvlEvenements.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/structure/TvlFiliere.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/TvlInformationBase.h"
#include "tables/structure/TvlJoursFeries.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"
#include "tables/structure/TvlMEF.h"
#include "tables/services/TvlMatieres.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlRelationClasseSimulation.h"
#include "tables/notes/TvlSimulation.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/personnes/TvlOrdresDiscipline.h"
#include "tables/personnes/TvlOrdresRegimeEleve.h"
#include "tables/personnes/TvlOrdresRelationAgentDiscipline.h"
#include "tables/personnes/TvlPays.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlOrdresProfesseur.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/notes/TvlRelationProfMetaMatiere.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"
#include "tables/web/TvlRelationsInternet.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlOrdresPunition.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlOrdresSanction.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlAbsenceFormatGEP.h"
#include "tables/viescolaire/TvlSequences.h"
#include "tables/personnes/TvlSituation.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/UniteTable.h"
#include "tables/services/UnitesServices.h"
#include "tables/structure/UnitesLiensPeriodes.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

namespace {
// The hooks the tables consume are put back at the end, never at the start: a provider of this
// layer that starts earlier would lose its install.
void FinaliserCrochets() {
    // This routine belongs to the first entry of the list. When the modules are ended from the
    // last to the first, it therefore runs after the other end routines, which can still go
    // through the installed hooks while they close their tables. Placed in a later entry, it would
    // take the hooks away from the modules listed before it, which would end after it.
    ReinitialiserCrochetsTables();
    // These first two resets are calls, while the two below assign a fresh value straight to a
    // global structure. A new structure of hooks consumed by the tables needs its own reset in
    // this routine, or what a provider installed in it would stay in place after the layer has
    // ended.
    ReinitialiserReseauTables();
    // Assigning an empty initialiser replaces the whole structure, so a member added to it later
    // is reset here with no change to this line.
    ResultatsDonnees = {};
    // This does not leave CompterFusion empty: the member's default initialiser applies again and
    // gives a function that does nothing. A merge that reports a record after this point is simply
    // not counted, whereas calling an empty std::function would throw std::bad_function_call. The
    // assignment also destroys the function installed before, with whatever it had captured, so
    // nothing of the provider is kept alive from here. The global itself stays the same object,
    // and code that names it sees the default at once.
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

// The array has static storage, so the list stays valid after the return even if ListeModules only
// refers to it. A new table needs its header above and one entry in kModules, placed after the
// modules that its start routine uses: Evenements is ninth and RelationsInternet tenth, for the
// reason given above the array, and swapping them would start the relations before the table they
// name. A unit that registers itself in the catalogue must come after the second entry. A module
// with nothing to undo gives nullptr as its end routine, as Moyennes does.
ListeModules ModulesTables() { return kModules; }

} // namespace tvl
