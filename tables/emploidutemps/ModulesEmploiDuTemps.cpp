/*
 * Lists the timetable's tables as modules, each with the function that starts it and the function
 * that ends it, and gives the work to run around the reading of a base. Two constant tables hold
 * the entries and two functions return them, so a caller reaches all of this without naming the
 * tables one by one. Building the lists starts and repairs nothing: that happens when a caller
 * runs the functions held in an entry.
 */
#include "tables/emploidutemps/ModulesEmploiDuTemps.h"

#include "tables/emploidutemps/DossierDocumentsJoints.h"
#include "tables/emploidutemps/ListeCoursCahier.h"
#include "tables/emploidutemps/MaintenanceCours.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"
#include "tables/emploidutemps/TvlCorrespondanceVyx.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlModelesTravailAFaire.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/emploidutemps/TvlOrdresAnnulationCours.h"
#include "tables/emploidutemps/TvlOrdresCours.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursSubstitut.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlRelationCoursSubstitut.h"
#include "tables/emploidutemps/TvlSequencesGrille.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"

namespace tvl {

namespace {
// A row holds a name and the two functions that go with it. Both must belong to the same table,
// since nothing here checks that they match. A new table needs its header included above and a row
// here to be in the list.
constexpr Module kModulesEmploiDuTemps[] = {
    {"Cours", InitialiserCours, FinaliserCours},
    {"RelationsCoursProfesseur", InitialiserRelationsCoursProfesseur, FinaliserRelationsCoursProfesseur},
    {"RelationsCoursSubstitut", InitialiserRelationsCoursSubstitut, FinaliserRelationsCoursSubstitut},
    {"AnnulationsCours", InitialiserAnnulationsCours, FinaliserAnnulationsCours},
    {"OrdresCours", InitialiserOrdresCours, FinaliserOrdresCours},
    {"OrdresRelationCoursProfesseur", InitialiserOrdresRelationCoursProfesseur, FinaliserOrdresRelationCoursProfesseur},
    {"OrdresRelationCoursSubstitut", InitialiserOrdresRelationCoursSubstitut, FinaliserOrdresRelationCoursSubstitut},
    {"OrdresAnnulationCours", InitialiserOrdresAnnulationCours, FinaliserOrdresAnnulationCours},
    {"MaintenanceCours", InitialiserMaintenanceCours, FinaliserMaintenanceCours},
    {"SequencesGrille", InitialiserSequencesGrille, FinaliserSequencesGrille},
    {"MotifsAbsenceProfesseur", InitialiserMotifsAbsenceProfesseur, FinaliserMotifsAbsenceProfesseur},
    {"CorrespondancesVyx", InitialiserCorrespondancesVyx, FinaliserCorrespondancesVyx},
    {"TravauxAFaire", InitialiserTravauxAFaire, FinaliserTravauxAFaire},
    {"CahiersDeTexte", InitialiserCahiersDeTexte, FinaliserCahiersDeTexte},
    {"CategoriesCahierDeTexte", InitialiserCategoriesCahierDeTexte, FinaliserCategoriesCahierDeTexte},
    {"ModelesTravailAFaire", InitialiserModelesTravailAFaire, FinaliserModelesTravailAFaire},
    {"DossierDocumentsJoints", InitialiserDossierDocumentsJoints, FinaliserDossierDocumentsJoints},
    {"DocumentsJoints", InitialiserDocumentsJoints, FinaliserDocumentsJoints},
    {"ListeCoursCahier", InitialiserListeCoursCahier, FinaliserListeCoursCahier},
};

// The lambda captures nothing and ignores its context, which lets it stand in a constexpr table.
// Its entry is tied to the moment after the courses step, because duplicates can only be looked
// for among courses already read.
constexpr PasseChargement kPassesEmploiDuTemps[] = {
    {MomentChargement::Apres, EtapeChargement::Cours, [](const ContexteChargement&) {
         // Older timetables held a course twice: the repair of their versions.
         CoursSupprimerDoublonsAvant600();
         // Runs second, on the courses the 600 repair has left.
         CoursSupprimerDoublonsAvant608();
     }},
};
} // namespace

// The array has static storage duration, so the list returned may refer to its rows for the whole
// run.
ListeModules ModulesEmploiDuTemps() { return kModulesEmploiDuTemps; }

ListePasses PassesEmploiDuTemps() { return kPassesEmploiDuTemps; }

} // namespace tvl
