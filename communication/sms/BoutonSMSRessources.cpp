/*
 * Registers the shell's answer to the SMS button for the resource lists: one function tells
 * whether the button applies to the list shown, another sends to the current selection.
 */
#include "communication/sms/BoutonSMSRessources.h"

#include "communication/sms/EditionEnvoiSMS.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "print/dialogs/PatienterImpression.h"

namespace tvl {

bool BoutonSMSRessourcesConcerne() {
    const AdministrationPourEcrans& a = AdministrationEcrans;
    // only the resource lists of the data tab: the mail-merge screen and the discipline lists,
    // on their own tabs, have their own SMS
    if (OngletCourant != kOngletDonnees || !a.ActiviteSMS() || !a.AutoriseFonctionsSMS()) return false;
    // The right asked for depends on who receives the message. Classes, groups, guardians and
    // internship masters come under the pupils' right, while teachers and staff have their own. A
    // new list gets no SMS until it has a case here.
    switch (VueRessourceCourante) {
    case kVueRessourceEleves:
    case kVueRessourceClasses:
    case kVueRessourceGroupes:
    case kVueRessourceResponsables:
    case kVueRessourceMaitresStage: return a.AutoriseEnvoiSMSEleves();
    case kVueRessourceProfesseurs: return a.AutoriseEnvoiSMSProfesseurs();
    case kVueRessourcePersonnels: return a.AutoriseEnvoiSMSPersonnel();
    default: return false;
    }
}

void InitialiserBoutonSMSRessources() {
    TRepondeurCoquille r;
    r.Proprietaire = "ListesRessourcesSMS";
    r.Concerne = BoutonSMSRessourcesConcerne;
    // Nothing is captured, so the selection is the one present when the button is used.
    r.Executer = [](int32_t) {
        ExecuterAvecFenetrePatienceInterruption(TraduireCle("EcnAffGrilleAbsRetEleveEnvoiSMSEnCours"), [] { EnvoyerSMSSelectionCourante(); },
                                                false, true);
    };
    RegistreCoquille().AjouterRepondeur("BtnSMS", std::move(r));
}

void FinaliserBoutonSMSRessources() {}

} // namespace tvl
