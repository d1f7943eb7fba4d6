// Each record type a screen reads as a value is the memory record of the unit declared beside it:
// a type paired with another table's unit would read nothing, or read across.
#include <gtest/gtest.h>

#include <typeinfo>

#include "tables/TvlChainesTexte.h"
#include "tables/TvlInformationBase.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/notes/TvlRelationClasseSimulation.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/notes/TvlRelationEleveService.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/notes/TvlRelationProfMetaMatiere.h"
#include "tables/notes/TvlSimulation.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCivilite.h"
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
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlSituation.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/services/TvlCorrespondanceMetaMatiere.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlFiliere.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/structure/TvlMEF.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationGroupeClasse.h"
#include "tables/structure/TvlRelationNiveauPeriode.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/structure/TvlRelationsMef.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceFormatGEP.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActeursDossier.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/viescolaire/TvlSequences.h"
#include "tables/web/TvlCategories.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/web/TvlEvenements.h"

using namespace tvl;

namespace {

// Checks one record type against its unit. UniteDuRecord<R> picks the unit at compile time, so a
// type that has no unit declared for it stops the build instead of failing at run time. What is
// left to check while running is that the structure and the description of the unit agree on the
// size in memory.
template <class R>
void VerifierUniteDuRecord() {
    // sizeof counts the padding the compiler puts between and after the fields, so TailleMemoire
    // has to include it too. Adding a field to a structure changes the left side; the right side
    // must follow, or records would be copied with the wrong length. EXPECT lets the remaining
    // types be checked after a mismatch, and the type name in the message tells which one failed,
    // in the spelling the compiler gives it.
    EXPECT_EQ(sizeof(R), UniteDuRecord<R>::Unite().Description().TailleMemoire) << typeid(R).name();
}
// Takes the types as a pack and expands to one call of VerifierUniteDuRecord for each, from left
// to right, through a fold over the comma operator. The calls return nothing, which this operator
// accepts, and an empty pack would simply do nothing.
template <class... R>
void VerifierUnitesDesRecords() {
    (VerifierUniteDuRecord<R>(), ...);
}

// No base is prepared and no table defined here: the comparison needs only the description of each
// unit, not its records. All the types share one test, so a run reports every mismatch at once and
// not just the first.
TEST(UniteDuRecord, ChaqueTypeEstLeRecordDeSonUnite) {
    // The list is kept by hand: a new record type is checked only once it is added here and its
    // header is included above. The order has no effect on the result, as the checks do not depend
    // on each other. One header can bring several record types, each with a unit of its own:
    // Sequence and SequenceAbsence both come from TvlSequences.h, and each needs its own entry.
    // The names are those of the structures, which may differ from the header names, as
    // RelationEleveJeu does.
    VerifierUnitesDesRecords<
        ChaineTexte, InformationBase, Appreciation, AppreciationAnnuelle, AppreciationGenerique, Bulletin,
        CoefficientGeneral, Devoir, ExamenScolaire, FamilleGenerique, InfosBrevetEleve, JeuCoefficient,
        MaquetteReleve, NoteDEleve, OrientationEleve, RelationClasseSimulation, RelationDevoirService,
        RelationEleveJeu, RelationEleveService, RelationExamenMetaMatiere, RelationProfMetaMatiere,
        Simulation, Agent, Civilite, Departement, Discipline, Eleve, Entreprise, Enumeration, Etablissement,
        Famille, SousFamille, RelationFamille, Fonction, InfosAgent, InfosProfesseur, Lieu, MaitreDeStage,
        Pays, Professeur, RegimeEleve, RelationAgentDiscipline, RelationClasseEleve, RelationGroupeEleve,
        RelationMatiereEleve, Responsables, Situation, TelephoneEleve, CorrespondanceMetaMatiere, Matiere,
        MetaMatiere, RelationNiveauMetaMatiere, RelationPeriodeService, Service, SousMatiere, SurMatiere,
        Classe, Filiere, Groupe, JourFerie, Mef, Niveau, Periode, RelationGroupeClasse, RelationNiveauPeriode,
        RelationPeriodeClasse, RelationClasseMef, RelationMatiereMef, AutorisationProfesseur, Absence,
        AbsenceFormatGEP, AbsenceProfesseur, AbsenceRepas, ActeurDossier, ActionDeSuivi, Communication,
        Dispense, Dossier, ElementDossier, LieuDossier, MotifAbsence, MotifRetard, NaturePunition,
        NatureSanction, ObjetDossier, Punition, Retard, SMSType, Sanction, Sequence, SequenceAbsence,
        Categorie, ChoixReponse, Evenement>();
}

} // namespace
