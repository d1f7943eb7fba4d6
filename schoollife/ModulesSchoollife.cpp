// School life's screens: the attendance tab and its pages, the pupil absence grid with its lists,
// the teacher-absence grid. Each registers with the screen that hosts it.
#include "schoollife/ModulesSchoollife.h"

#include "controls/EtatEcransImpression.h"

#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/EcnAffGrilleAbsenceProf.h"
#include "schoollife/absence/FicheListeAbsRet.h"
#include "schoollife/absence/SaisieAbsencesABF.h"
#include "schoollife/absence/ImpAbsenceSaisieListe.h"
#include "schoollife/discipline/ImpFichesDiscipline.h"
#include "schoollife/discipline/ImpListesDiscipline.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/discipline/AffSaisiePunition.h"
#include "schoollife/discipline/AffSaisieSanction.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "schoollife/discipline/ActionsDossierEleve.h"
#include "schoollife/discipline/ExtractionDossiers.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/FicheListeSanctions.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/ListePunitionsProgrammees.h"
#include "schoollife/discipline/FicheSaisieSanction.h"
#include "schoollife/discipline/LignesDossier.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/LignesRecapitulatifSanctions.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "schoollife/discipline/PagePunitions.h"
#include "schoollife/discipline/PageSanctions.h"
#include "schoollife/discipline/RecapitulatifSanctions.h"
#include "schoollife/discipline/MotifsDossier.h"
#include "schoollife/discipline/ParametresDossiers.h"
#include "schoollife/discipline/SelectionPersonnelPunition.h"
#include "schoollife/discipline/VueDossierEleve.h"
#include "schoollife/exemption/EcransDispense.h"
#include "schoollife/followup/CellulesSuivis.h"
#include "schoollife/followup/ChoixActionSuivi.h"
#include "schoollife/followup/EcnListeInfosDiverses.h"
#include "schoollife/followup/ChoixVueSuivi.h"
#include "schoollife/followup/LignesSuivis.h"
#include "schoollife/followup/ListeSuivisNonRegles.h"
#include "schoollife/followup/ListeSuivisParEleve.h"
#include "schoollife/followup/ImpSuivisNonRegles.h"
#include "schoollife/followup/ImpSuivisParEleve.h"
#include "schoollife/followup/SaisieActionSuivi.h"
#include "schoollife/exemption/ImpListeDispense.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "schoollife/pupil/ImpRecapAbsRetListe.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/pupil/AbsencesElevesVS.h"
#include "schoollife/pupil/RecapAbsRetEcran.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/ImpRecapListeAbsRet.h"
#include "schoollife/recap/ImpRecapRepasAbsRet.h"
#include "schoollife/recap/RecapListe.h"
#include "schoollife/recap/RecapRepas.h"
#include "schoollife/recap/RecapTableau.h"
#include "schoollife/recap/ImpRecapTableauAbsRet.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "schoollife/stats/StatClasseAbsRet.h"
#include "schoollife/stats/ImpStatClasseAbsRet.h"
#include "schoollife/stats/ImpStatEtabAbs.h"
#include "schoollife/stats/ImpStatFiliereAbs.h"
#include "schoollife/stats/StatEtabAbs.h"
#include "schoollife/stats/StatFiliereAbs.h"
#include "schoollife/stats/ImpStatMotifAbsRet.h"
#include "schoollife/stats/StatMotifAbsRet.h"
#include "schoollife/rollcall/FeuilleAppel.h"
#include "schoollife/absence/EcnAffGestionDemiPension.h"
#include "schoollife/rollcall/ImpCoursSansAppel.h"
#include "schoollife/rollcall/ListeCours.h"
#include "schoollife/rollcall/SaisieAbsRetParProf.h"

namespace tvl {

namespace {
// Each row holds a name, the function that sets the module up and the one that tears it down. Row
// order is the initialisation order, so a module that joins or registers with another must sit
// below it: HoteRecapitulatifs comes before the recap views that register with it, while
// PageSanctions comes after its sub-screens. Check the ordering notes between rows before moving
// one. An empty lambda fills the slot where a module has nothing to do in that phase, as for
// MotifsDossier, which is only finalised. EtatImpressionAbsencesVS does its work in two lambdas,
// which must keep the same "absences-vs" key to register and unregister the same reader.
constexpr Module kModulesSchoollife[] = {
    {"OngletVieScolaire", InitialiserOngletVieScolaire, FinaliserOngletVieScolaire},
    {"LignesEvenements", InitialiserLignesEvenements, FinaliserLignesEvenements},
    // after the pages, whose mode table they join
    {"GrilleAbsRet", InitialiserGrilleAbsRet, FinaliserGrilleAbsRet},
    {"GrilleAbsenceProf", InitialiserGrilleAbsenceProf, FinaliserGrilleAbsenceProf},
    {"SaisieAppel", InitialiserSaisieAppel, FinaliserSaisieAppel},
    {"FeuilleAppel", InitialiserFeuilleAppel, FinaliserFeuilleAppel},
    {"GestionDemiPension", InscrireGestionDemiPension, [] {}},
    {"Dispenses", InitialiserEcransDispenses, FinaliserEcransDispenses},
    {"ListeAbsRet", InitialiserListeAbsRet, FinaliserListeAbsRet},
    {"SaisieAbsencesABF", InitialiserSaisieAbsencesABF, FinaliserSaisieAbsencesABF},
    {"ImpAbsenceSaisieListe", InitialiserImpAbsenceSaisieListe, FinaliserImpAbsenceSaisieListe},
    {"ListeCours", InitialiserListeCours, FinaliserListeCours},
    {"ImpCoursSansAppel", InitialiserImpCoursSansAppel, FinaliserImpCoursSansAppel},
    {"CriteresListesDiscipline", InitialiserCriteresListesDiscipline, FinaliserCriteresListesDiscipline},
    {"LignesPunitions", InitialiserLignesPunitions, FinaliserLignesPunitions},
    {"ImpListeDispense", InscrireImpressionRecapDispense, FinaliserImpListeDispense},
    {"SelectionPersonnelPunition", [] {}, FinaliserSelectionPersonnelPunition},
    {"FicheSaisiePunition", InitialiserFicheSaisiePunition, FinaliserFicheSaisiePunition},
    {"AffSaisiePunition", InitialiserAffSaisiePunition, FinaliserAffSaisiePunition},
    {"ListePunitions", InitialiserListePunitions, FinaliserListePunitions},
    // the page after its views, the tab after its pages
    {"PagePunitions", InitialiserPagePunitions, FinaliserPagePunitions},
    {"OngletSanctions", InitialiserOngletSanctions, FinaliserOngletSanctions},
    {"LignesSanctions", InitialiserLignesSanctions, FinaliserLignesSanctions},
    {"FicheSaisieSanction", InitialiserFicheSaisieSanction, FinaliserFicheSaisieSanction},
    {"AffSaisieSanction", InitialiserAffSaisieSanction, FinaliserAffSaisieSanction},
    {"ListePunitionsProgrammees", InitialiserListePunitionsProgrammees, FinaliserListePunitionsProgrammees},
    {"ListeSanctions", InitialiserListeSanctions, FinaliserListeSanctions},
    {"ImpFichesDiscipline", InitialiserImpFichesDiscipline, FinaliserImpFichesDiscipline},
    {"ImpListesDiscipline", InitialiserImpListesDiscipline, FinaliserImpListesDiscipline},
    // the sanctions page after its sub-screens
    {"PageSanctions", InitialiserPageSanctions, FinaliserPageSanctions},
    {"LignesRecapitulatifSanctions", InitialiserLignesRecapitulatifSanctions, FinaliserLignesRecapitulatifSanctions},
    {"RecapPunitionSanction", InitialiserRecapPunitionSanction, FinaliserRecapPunitionSanction},
    // the recap page joins the discipline tab as its page 2, after its view
    {"PageRecapitulatifSanctions", InitialiserPageRecapitulatifSanctions, FinaliserPageRecapitulatifSanctions},
    {"LignesDossier", InitialiserLignesDossier, FinaliserLignesDossier},
    {"VueDossierEleve", InitialiserVueDossierEleve, FinaliserVueDossierEleve},
    {"ActionsDossierEleve", InitialiserActionsDossierEleve, FinaliserActionsDossierEleve},
    {"ExtractionDossiers", InitialiserExtractionDossiers, FinaliserExtractionDossiers},
    {"ParametresDossiers", [] {}, FinaliserParametresDossiers},
    {"MotifsDossier", [] {}, FinaliserMotifsDossier},
    {"LignesSuivis", InitialiserLignesSuivis, FinaliserLignesSuivis},
    {"SaisieActionSuivi", [] {}, FinaliserSaisieActionSuivi},
    {"ChoixActionSuivi", InitialiserChoixActionSuivi, FinaliserChoixActionSuivi},
    {"CellulesSuivis", InitialiserCellulesSuivis, FinaliserCellulesSuivis},
    // the follow-up page before its views, which register with it
    {"ChoixVueSuivi", InitialiserChoixVueSuivi, FinaliserChoixVueSuivi},
    {"ListeSuivisParEleve", InitialiserListeSuivisParEleve, FinaliserListeSuivisParEleve},
    {"ListeSuivisNonRegles", InitialiserListeSuivisNonRegles, FinaliserListeSuivisNonRegles},
    {"ImpSuivisNonRegles", InitialiserImpSuivisNonRegles, FinaliserImpSuivisNonRegles},
    {"ImpSuivisParEleve", InitialiserImpSuivisParEleve, FinaliserImpSuivisParEleve},
    // the choices the recaps and statistics remember, followed from the first base opened
    {"SelectionsRecapitulatifs", InitialiserSelectionsRecapitulatifs, FinaliserSelectionsRecapitulatifs},
    // the recaps host before its views, which register with it
    {"HoteRecapitulatifs", InitialiserHoteRecapitulatifs, FinaliserHoteRecapitulatifs},
    {"CriteresSelectionAbsRet", InitialiserCriteresSelectionAbsRet, FinaliserCriteresSelectionAbsRet},
    {"RecapAbsRetEcran", InitialiserRecapAbsRetEcran, FinaliserRecapAbsRetEcran},
    {"AbsencesElevesVS", InitialiserAbsencesElevesVS, FinaliserAbsencesElevesVS},
    // the absences view's display, which the print command reads on the pupil file's absences page
    {"EtatImpressionAbsencesVS",
     [] { InscrireLecteurEtatEcrans("absences-vs", [](EtatEcransImpression& e) { e.AffichageAbsencesVS = AffichageAbsencesElevesVS(); }); },
     [] { DesinscrireLecteurEtatEcrans("absences-vs"); }},
    {"RecapListe", InitialiserRecapListe, FinaliserRecapListe},
    {"RecapTableau", InitialiserRecapTableau, FinaliserRecapTableau},
    {"ImpRecapTableauAbsRet", InitialiserImpRecapTableauAbsRet, FinaliserImpRecapTableauAbsRet},
    {"RecapRepas", InitialiserRecapRepas, FinaliserRecapRepas},
    {"StatClasseAbsRet", InitialiserStatClasseAbsRet, FinaliserStatClasseAbsRet},
    {"ImpStatClasseAbsRet", InitialiserImpStatClasseAbsRet, FinaliserImpStatClasseAbsRet},
    {"StatMotifAbsRet", InitialiserStatMotifAbsRet, FinaliserStatMotifAbsRet},
    {"ImpStatMotifAbsRet", InitialiserImpStatMotifAbsRet, FinaliserImpStatMotifAbsRet},
    {"StatEtabAbs", InitialiserStatEtabAbs, FinaliserStatEtabAbs},
    {"StatFiliereAbs", InitialiserStatFiliereAbs, FinaliserStatFiliereAbs},
    {"ImpStatEtabAbs", InitialiserImpStatEtabAbs, FinaliserImpStatEtabAbs},
    {"ImpStatFiliereAbs", InitialiserImpStatFiliereAbs, FinaliserImpStatFiliereAbs},
    {"ImpRecapAbsRetListe", InitialiserImpRecapAbsRetListe, FinaliserImpRecapAbsRetListe},
    {"ImpRecapListeAbsRet", InitialiserImpRecapListeAbsRet, FinaliserImpRecapListeAbsRet},
    {"ImpRecapRepasAbsRet", InitialiserImpRecapRepasAbsRet, FinaliserImpRecapRepasAbsRet},
    {"ListeInfosDiverses", InitialiserListeInfosDiverses, FinaliserListeInfosDiverses},
};
} // namespace

// The table's length comes from its initialiser, so adding a screen takes its header and one row
// at the right place, with no count to update and no change here. The table stays private to this
// source, and this accessor is its way out. The array is a constant with static storage, fixed at
// compile time, so calling this runs none of the modules' functions and can be done before any
// screen exists. The functions run when the caller walks the list.
ListeModules ModulesSchoollife() { return kModulesSchoollife; }

} // namespace tvl
