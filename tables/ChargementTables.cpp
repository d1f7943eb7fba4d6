#include "tables/ChargementTables.h"

#include "recordstore/NetQa.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/LibellesHeures.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/viescolaire/ReglesAbsences.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlAbsenceFormatGEP.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/web/TvlCategories.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlCorrespondanceMetaMatiere.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/web/TvlEvenements.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/services/TvlMatieres.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/structure/TvlRelationGroupeClasse.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/notes/TvlRelationProfMetaMatiere.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlSequences.h"
#include "tables/UniteTable.h"

namespace tvl {

// The units that have no step in a pass (levels, teachers, guardians, services...) are
// passed over: each one not listed has nothing to do there yet.

void AvantChargementUnites() {
    ClassesPreparerChargement();
    RelationsPeriodeClassePreparerChargement();
    AucuneRelationClasseEleveAuPremierJour = true;
}

void ApresChargementUnites(const ContexteChargement& contexte) {
    if (contexte.AutreBase) {
        // Data taken over from another base: only the reference-subject repair.
        MatieresAttribuerMetaMatieresManquantes();
        return;
    }
    // The after-read steps, in the units' order: teachers, classes, subjects, pupils, periods,
    // sequences, the subject correspondence.
    ProfesseursTerminerChargement();
    ProfesseursConvertirApresChargement();
    ClassesTerminerChargement();
    // Every class's link without a period, for old bases and when a repair is asked.
    if ((EstVersionFichierAnterieure(3, 0, 0, 0) || contexte.Reparation) && !ModeTransfert) CreerRelationsSansPeriodeDesClasses();
    if (contexte.ConversionForcee) MatieresAttribuerMetaMatieresManquantes();
    ElevesConvertirApresLecture(contexte.Reparation);
    RelationsClasseEleveAlignerSurAnnee();
    // The guardians (report-card recipients, web logins of old files) and the guidance comments of
    // old files; a group with pupils in the year is drawn from no class.
    ResponsablesVerifierApresChargement(contexte.Reparation);
    OrientationsEleveVerifierApresChargement();
    SupprimerRelationsGroupesAvecEleves();
    // The tests' links to their services.
    RelationsDevoirServiceVerifier();
    if (EstVersionFichierAnterieure(1, 0, 5, 0) || contexte.Reparation) RelationsDevoirServiceReparer();
    // The marks of tests that are gone; the tests' statistics over the marks read.
    NotesDEleveVerifier();
    NotesDEleveTerminerChargement(contexte.FichierProfesseur);
    PeriodesCompleterAncienneBase();
    // The period-class links of every period, for old bases and when a repair is asked.
    if (EstVersionFichierAnterieure(3, 0, 0, 0) || (contexte.Reparation && !ModeTransfert)) PeriodesCreerRelationsClasses();
    ViderSequencesAnciennes();
    // The period model: the closings and templates of old files.
    RelationsPeriodeClasseTerminerChargement();
    CorrespondancesMetaMatiereConvertirApresChargement();
    if (contexte.FichierProfesseur) return;
    // The tests without marks of old files, their links when a repair is asked, and the creation
    // keys of files without them.
    DevoirsCorrigerApresLecture(contexte.Reparation);
    // The version conversions.
    EnumerationsConvertirRegimes();
    AppreciationsCorrigerApresLecture();
    AppreciationsRecalerCompteurIdent();
    // The report-card templates' options and counts out of bounds, and their teachers flag.
    BulletinsVerifierApresChargement(contexte.Reparation);
    // The school exams of old bases, then their subjects rebuilt from the standard matrix.
    ExamensScolairesConvertir();
    RelationsExamenMetaMatiereConvertir();
    // The annual appraisals of pupils kept only as history.
    AppreciationsAnnuellesVerifierApresChargement();
    // The pupil files of old bases: web flags, extraction, punishments filed several times.
    DossiersTraiterApresChargement();
    // The offer of the old punishments (a recovery from another base returned above).
    PunitionsTraiterApresChargement(false);
    // The sanctions: old ones offered for depersonalisation, the ends of old files cut to their
    // day, and the list's criteria of this base.
    SanctionsTraiterApresChargement(false);
    CriteresSanctionsInitialiser(CriteresSanctions);
    CriteresPunitionsInitialiserTout();
    // The absences of the administrative software's format become the program's own, then the
    // absences are closed at the year's end and their overlaps cleaned.
    AbsencesFormatGEPApresChargement();
    AbsencesApresChargement();
    if (contexte.ConversionForcee) AjusterCompteursUnites();
}

void VerifierUnitesChargees(bool reparation) {
    TCrochetTable crochet;
    // In the order of the tables' checks: subjects, classes, teacher profiles, teachers' personal
    // data, places, establishments, staff, pupils, the period model, events, teachers, then the
    // tables whose upgrade comes once every table is loaded.
    if (ConversionEnCours) MatieresAttribuerMetaMatieresManquantes();
    ClassesCorrigerApresChargement();
    AutorisationsProfMettreAJourApresChargement();
    if (ConversionEnCours || reparation) InfosProfesseursSupprimerOrphelins();
    LieuxPurgerApresChargement();
    AbsencesRepasCompleterSuivisApresChargement(ModeTransfert);
    EtablissementsApresChargement();
    AgentsCompleterApresChargement();
    ElevesConvertirApresChargement();
    RelationsClasseEleveVerifier();
    RelationsMatiereEleveVerifierApresChargement();
    RelationsDevoirServiceVerifier();
    if (ConversionEnCours) RelationsDevoirServiceReparer();
    NotesDEleveVerifier();
    // A base read from its per-table files: the tests' corrections of the single-file read.
    if (!ReseauInactif) DevoirsCorrigerApresLectureReseau();
    RelationsPeriodeServiceCorrigerCoefficients();
    if (ConversionEnCours) PeriodesCreerRelationsClasses();
    RelationsPeriodeClasseVerifier();
    EvenementsMettreAJourApresChargement();
    ProfesseursConvertirApresChargementComplet();
    CategoriesMettreAJourApresChargement();
    ChoixReponseMettreAJourApresChargement();
    SupprimerRelationsGroupesAvecEleves();
    AppreciationsVerifierCoherence();
    // The repair pass asked at the opening: the guardians, merge or not, and the guidance comments.
    if (reparation) {
        ResponsablesReparer();
        OrientationsEleveReparer();
    }
}

void AjusterCompteursUnites() {
    // First, so that the teachers' statistics see whether their counter had to move.
    RelationsProfMetaMatiereAjusterCompteur();
    PourChaqueTable([](TUniteTable& u) {
        if (u.Table()) u.AjusterDernierIdent();
    });
}

// The boundaries read with the header, one per place and the day's end, each with its label.
static bool LibellesHeuresLus() {
    const GrilleLibelles g = GrilleCourante();
    if (!g.Debut || !g.Fin || g.PlacesParJour <= 0) return false;
    const size_t n = size_t(g.PlacesParJour) + 1;
    return g.Debut->size() == n && g.Fin->size() == n && !TexteLibelle((*g.Debut)[0]).empty();
}

void InitialiserEtatBaseOuverte() {
    CalculerDebutSemaineAnnee();
    // rebuilt from 08:00 only when the header brought none: the times set on the grid stay
    if (!LibellesHeuresLus()) CreerLibellesHeures();
    InitialiserDatesVieScolaire();
    InitialiserFiltresVieScolaire();
    // The absence recaps' selections, every item selected (the dates are set just above).
    SelectionsAbsencesInitialiser();
}

} // namespace tvl
