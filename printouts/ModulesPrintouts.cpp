/*
 * Binds the printouts together at startup through one constant table, where a row gives a module
 * name, the function that starts it and the function that undoes it. The first row fills the hooks
 * used by the data layers, the second installs the print command's dispatcher, and the printouts
 * come after. A printout such as the pupil documents registers its opening function under a text
 * key when its row runs, and the dispatcher later looks that key up. The row name is a label and
 * need not echo the function: "EcnImpFicheBrevet2008" runs InitialiserImpResultatBrevet.
 */
#include "printouts/ModulesPrintouts.h"

#include "printouts/PortsEditions.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "printouts/documents/EcnImpDocumentsEleve.h"
#include "printouts/lists/EcnImpCahierTexte.h"
#include "printouts/lists/EcnImpListeAbsenceProf.h"
#include "printouts/lists/EcnImpListeBasesProf.h"
#include "printouts/lists/EcnImpStatAbsenceProfesseur.h"
#include "printouts/lists/EcnImpListeClasse.h"
#include "printouts/lists/EcnImpDonneeMaitreDeStage.h"
#include "printouts/lists/EcnImpListeEleve.h"
#include "printouts/lists/EcnImpListeIP.h"
#include "printouts/lists/EcnImpListeGroupe.h"
#include "printouts/lists/EcnImpListeMatiere.h"
#include "printouts/lists/EcnImpMotDePasseProfKorvi.h"
#include "printouts/lists/EcnImpListePersonnel.h"
#include "printouts/lists/EcnImpListeProfesseur.h"
#include "printouts/lists/EcnImpListeResponsable.h"
#include "printouts/lists/EcnImpServicesRessources.h"
#include "printouts/lists/EcnImpTrombinoscope.h"
#include "printouts/results/EcnImpResultatClasseMoyenne.h"
#include "printouts/results/EcnImpResultatBrevetRecap.h"
#include "printouts/results/EcnImpResultatSuiviAnHistorique.h"
#include "printouts/results/EcnImpResultatBrevetProf.h"
#include "printouts/results/EcnImpFicheBrevet2008.h"
#include "printouts/results/EcnImpProfilClasse.h"
#include "printouts/results/EcnImpStatEtablissement.h"
#include "printouts/results/EcnImpStatPunitionSanction.h"
#include "printouts/results/EcnImpResultatProfesseurMoyenne.h"
#include "printouts/results/EcnImpResultatSimulations.h"
#include "printouts/results/EcnImpResultatSuiviAnTableau.h"
#include "printouts/results/EcnImpResultatZentil.h"
#include "printouts/results/ImpGraphesResultats.h"
#include "printouts/sheets/EcnImpFicheIP.h"
#include "printouts/sheets/EcnImpFichePersonnel.h"
#include "printouts/sheets/EcnImpRessourceProfesseurIdent.h"

namespace tvl {

namespace {
// L'aiguillage d'abord : les impressions s'y inscrivent sous leur clé.
constexpr Module kModules[] = {
    {"PortsEditions", InitialiserPortsEditions, FinaliserPortsEditions},
    {"LancementImpressions", InitialiserLancementImpressions, FinaliserLancementImpressions},
    {"EcnImpListeEleve", InitialiserImpListeEleve, FinaliserImpListeEleve},
    {"EcnImpListeClasse", InitialiserImpListeClasse, FinaliserImpListeClasse},
    {"EcnImpListeGroupe", InitialiserImpListeGroupe, FinaliserImpListeGroupe},
    {"EcnImpListeMatiere", InitialiserImpListeMatiere, FinaliserImpListeMatiere},
    {"EcnImpListeProfesseur", InitialiserImpListeProfesseur, FinaliserImpListeProfesseur},
    {"EcnImpListeResponsable", InitialiserImpListeResponsable, FinaliserImpListeResponsable},
    {"EcnImpListePersonnel", InitialiserImpListePersonnel, FinaliserImpListePersonnel},
    {"EcnImpDonneeMaitreDeStage", InitialiserImpDonneeMaitreDeStage, FinaliserImpDonneeMaitreDeStage},
    {"EcnImpServicesRessources", InitialiserImpServicesRessources, FinaliserImpServicesRessources},
    {"EcnImpTrombinoscope", InitialiserImpTrombinoscope, FinaliserImpTrombinoscope},
    {"EcnImpFicheBrevet2008", InitialiserImpResultatBrevet, FinaliserImpResultatBrevet},
    {"EcnImpListeAbsenceProf", InitialiserImpListeAbsenceProf, FinaliserImpListeAbsenceProf},
    {"EcnImpListeBasesProf", InitialiserImpListeBasesProf, FinaliserImpListeBasesProf},
    {"EcnImpStatAbsenceProfesseur", InitialiserImpStatAbsenceProfesseur, FinaliserImpStatAbsenceProfesseur},
    {"EcnImpListeInspecteur", InitialiserImpListeInspecteur, FinaliserImpListeInspecteur},
    {"EcnImpResultatProfesseurMoyenne", InitialiserImpResultatProfesseurMoyenne, FinaliserImpResultatProfesseurMoyenne},
    {"EcnImpResultatClasseMoyenne", InitialiserImpResultatClasseMoyenne, FinaliserImpResultatClasseMoyenne},
    {"EcnImpResultatSimulations", InitialiserImpResultatSimulations, FinaliserImpResultatSimulations},
    {"EcnImpResultatSuiviAnTableau", InitialiserImpResultatSuiviAnTableau, FinaliserImpResultatSuiviAnTableau},
    {"EcnImpResultatZentil", InitialiserImpResultatZentil, FinaliserImpResultatZentil},
    {"ImpGraphesResultats", InitialiserImpGraphesResultats, FinaliserImpGraphesResultats},
    {"EcnImpResultatBrevetRecap", InitialiserImpResultatBrevetRecap, FinaliserImpResultatBrevetRecap},
    {"EcnImpResultatSuiviAnHistorique", InitialiserImpResultatSuiviAnHistorique, FinaliserImpResultatSuiviAnHistorique},
    {"EcnImpResultatBrevetProf", InitialiserImpResultatBrevetProf, FinaliserImpResultatBrevetProf},
    {"EcnImpRessourceProfesseurIdent", InitialiserImpRessourceProfesseurIdent, FinaliserImpRessourceProfesseurIdent},
    {"EcnImpMotDePasseProfKorvi", InitialiserImpMotDePasseProfKorvi, FinaliserImpMotDePasseProfKorvi},
    {"EcnImpFichePersonnel", InitialiserImpFichePersonnel, FinaliserImpFichePersonnel},
    {"EcnImpCahierTexte", InitialiserImpCahierTexte, FinaliserImpCahierTexte},
    {"EcnImpFicheInspecteur", InitialiserImpFicheInspecteur, FinaliserImpFicheInspecteur},
    {"EcnImpDocumentsEleve", InitialiserImpDocumentsEleve, FinaliserImpDocumentsEleve},
    {"EcnImpProfilClasse", InitialiserImpProfilClasse, FinaliserImpProfilClasse},
    {"EcnImpStatEtablissement", InitialiserImpStatEtablissement, FinaliserImpStatEtablissement},
    {"EcnImpStatPunitionSanction", InitialiserImpStatPunitionSanction, FinaliserImpStatPunitionSanction},
};
} // namespace

// kModules has static storage, so a ListeModules that merely refers to it stays valid for the
// whole run. A new printout needs its include and a row here, placed after the dispatcher. Take
// the EcnImpDocumentsEleve row: its start function puts LancerImpDocumentsEleve under
// "impDocumentsEleve"; without the row the key is still chosen for the screen, but the lookup in
// LancerImpressionEcranCourant finds nothing and the command answers false. Unregistering a key
// the dispatcher has already cleared does no harm, because erasing an absent map key does nothing.
ListeModules ModulesPrintouts() { return kModules; }

} // namespace tvl
