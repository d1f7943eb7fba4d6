#include "tables/notes/ModulesNotes.h"

#include "recordstore/NetQa.h"
#include "tables/EtatBase.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/TableauResultats.h"
#include "tables/notes/TextesClasses.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/notes/TvlRelationClasseSimulation.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/notes/TvlRelationProfMetaMatiere.h"
#include "tables/notes/TvlSimulation.h"
#include "tables/notes/UnitesLiensPeriodes.h"

namespace tvl {

namespace {
constexpr Module kModulesLiensPeriodes[] = {
    {"LiensPeriodes", InitialiserUnitesLiensPeriodes, FinaliserUnitesLiensPeriodes},
};

constexpr Module kModulesNotes[] = {
    {"FamillesGeneriques", InitialiserFamillesGeneriques, FinaliserFamillesGeneriques},
    {"AppreciationsGeneriques", InitialiserAppreciationsGeneriques, FinaliserAppreciationsGeneriques},
    {"ExamensScolaires", InitialiserExamensScolaires, FinaliserExamensScolaires},
    {"RelationsExamenMetaMatiere", InitialiserRelationsExamenMetaMatiere, FinaliserRelationsExamenMetaMatiere},
    {"OrientationsEleve", InitialiserOrientationsEleve, FinaliserOrientationsEleve},
    {"RelationsProfMetaMatiere", InitialiserRelationsProfMetaMatiere, FinaliserRelationsProfMetaMatiere},
    {"NotesDEleve", InitialiserNotesDEleve, FinaliserNotesDEleve},
    {"Appreciations", InitialiserAppreciations, FinaliserAppreciations},
    {"Devoirs", InitialiserDevoirs, FinaliserDevoirs},
    {"Bulletins", InitialiserBulletins, FinaliserBulletins},
    {"CoefficientsGeneraux", InitialiserCoefficientsGeneraux, FinaliserCoefficientsGeneraux},
    {"JeuxCoefficients", InitialiserJeuxCoefficients, FinaliserJeuxCoefficients},
    {"RelationsEleveJeu", InitialiserRelationsEleveJeu, FinaliserRelationsEleveJeu},
    {"MaquettesReleve", InitialiserMaquettesReleve, FinaliserMaquettesReleve},
    {"AppreciationsAnnuelles", InitialiserAppreciationsAnnuelles, FinaliserAppreciationsAnnuelles},
    {"Simulations", InitialiserSimulations, FinaliserSimulations},
    {"RelationsClasseSimulation", InitialiserRelationsClasseSimulation, FinaliserRelationsClasseSimulation},
    {"InfosBrevetEleve", InitialiserInfosBrevetEleve, FinaliserInfosBrevetEleve},
    {"Historiques", InitialiserHistoriques, FinaliserHistoriques},
    {"TextesClasses", InitialiserTextesClasses, FinaliserTextesClasses},
    {"Moyennes", InitialiserMoyennes, FinaliserMoyennes},
    {"TableauResultats", InitialiserTableauResultats, FinaliserTableauResultats},
};

// The folder's steps around the reading of a base.
constexpr PasseChargement kPassesNotes[] = {
    {MomentChargement::Apres, EtapeChargement::Orientations, [](const ContexteChargement&) {
         // The guidance comments of old files.
         OrientationsEleveVerifierApresChargement();
     }},
    {MomentChargement::Apres, EtapeChargement::Notes, [](const ContexteChargement& contexte) {
         // The tests' links to their services.
         RelationsDevoirServiceVerifier();
         if (EstVersionFichierAnterieure(1, 0, 5, 0) || contexte.Reparation) RelationsDevoirServiceReparer();
         // The marks of tests that are gone; the tests' statistics over the marks read.
         NotesDEleveVerifier();
         NotesDEleveTerminerChargement(contexte.FichierProfesseur);
     }},
    {MomentChargement::Apres, EtapeChargement::Devoirs, [](const ContexteChargement& contexte) {
         // The tests without marks of old files, their links when a repair is asked, and the creation
         // keys of files without them.
         DevoirsCorrigerApresLecture(contexte.Reparation);
     }},
    {MomentChargement::Apres, EtapeChargement::Appreciations, [](const ContexteChargement& contexte) {
         AppreciationsCorrigerApresLecture();
         AppreciationsRecalerCompteurIdent();
         // The report-card templates' options and counts out of bounds, and their teachers flag.
         BulletinsVerifierApresChargement(contexte.Reparation);
         // The school exams of old bases, then their subjects rebuilt from the standard matrix.
         ExamensScolairesConvertir();
         RelationsExamenMetaMatiereConvertir();
         // The annual appraisals of pupils kept only as history.
         AppreciationsAnnuellesVerifierApresChargement();
     }},
    {MomentChargement::Verification, EtapeChargement::NotesVerifier, [](const ContexteChargement&) {
         RelationsDevoirServiceVerifier();
         if (ConversionEnCours) RelationsDevoirServiceReparer();
         NotesDEleveVerifier();
         // A base read from its per-table files: the tests' corrections of the single-file read.
         if (!ReseauInactif) DevoirsCorrigerApresLectureReseau();
     }},
    {MomentChargement::Verification, EtapeChargement::AppreciationsVerifier, [](const ContexteChargement&) {
         AppreciationsVerifierCoherence();
     }},
    {MomentChargement::Verification, EtapeChargement::OrientationsReparer, [](const ContexteChargement& contexte) {
         if (contexte.Reparation) OrientationsEleveReparer();
     }},
    {MomentChargement::Compteurs, EtapeChargement::CompteurProfMetaMatiere, [](const ContexteChargement&) {
         // First, so that the teachers' statistics see whether their counter had to move.
         RelationsProfMetaMatiereAjusterCompteur();
     }},
};
} // namespace

ListeModules ModulesLiensPeriodes() { return kModulesLiensPeriodes; }

ListeModules ModulesNotes() { return kModulesNotes; }

ListePasses PassesNotes() { return kPassesNotes; }

} // namespace tvl
