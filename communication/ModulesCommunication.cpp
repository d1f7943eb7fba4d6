/*
 * Gathers the start and stop functions of the communication modules in one constant table and
 * hands it out as a list. No function of the table is called here: the receiver of the list runs
 * them, and the order of the rows is the order of initialisation, so moving a row changes what a
 * module finds already in place when it starts.
 */
#include "communication/ModulesCommunication.h"

#include "communication/CategoriesLettres.h"
#include "communication/CourrielsBulletins.h"
#include "communication/DialoguePublipostage.h"
#include "communication/EnvoiBaseAssistance.h"
#include "communication/archive/ConteneurCommunication.h"
#include "communication/archive/EcnAffArchiveCourrier.h"
#include "communication/discipline/FicheLancementPublipostagePunition.h"
#include "communication/discipline/SectionEnvoisSaisie.h"
#include "communication/letters/FicheLettreType.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/ImportCourrier.h"
#include "communication/mailmerge/ChoixPublipostage.h"
#include "communication/mailmerge/EcranPublipostage.h"
#include "communication/mailmerge/EnvoisListeAbsRet.h"
#include "communication/mailmerge/BoutonPublipostage.h"
#include "communication/mailmerge/FichePublipostageLibre.h"
#include "communication/mailmerge/ListePublipostage.h"
#include "communication/sms/AffichageModeles.h"
#include "communication/sms/FicheLancementSMSPunition.h"
#include "communication/sms/BoutonSMSRessources.h"
#include "communication/sms/FicheSMSType.h"
#include "communication/sms/GestionSMS.h"
#include "communication/sms/MAJGlobaleSMS.h"
#include "communication/sms/SMSEnvoyes.h"

namespace tvl {

namespace {
// ConteneurCommunication has to stay above EcranArchiveCourrier. The container's initialiser
// empties the table of pages, and the archive's initialiser then registers its page in it; with
// the rows swapped, that registration would be wiped and the page of letters sent would stay
// hidden. A null third field marks a module with nothing to undo, as for CategoriesLettres and
// PublipostageLibre, so the field has to be tested before it is called.
constexpr Module kModules[] = {
    {"CategoriesLettres", InitialiserCategoriesLettres, nullptr},
    {"EnvoiBaseAssistance", InitialiserEnvoiBaseAssistance, FinaliserEnvoiBaseAssistance},
    {"CourrielsBulletins", InitialiserCourrielsBulletins, FinaliserCourrielsBulletins},
    {"DialoguePublipostage", InitialiserDialoguePublipostage, FinaliserDialoguePublipostage},
    {"DossiersCourrier", InitialiserDossiersCourrierModule, FinaliserDossiersCourrierModule},
    {"ImportCourrier", InitialiserImportCourrier, FinaliserImportCourrier},
    {"ChoixPublipostage", InitialiserChoixPublipostage, FinaliserChoixPublipostage},
    {"ListePublipostage", InitialiserListePublipostage, FinaliserListePublipostage},
    {"EcranPublipostage", InitialiserEcranPublipostage, FinaliserEcranPublipostage},
    {"BoutonPublipostage", InitialiserBoutonPublipostage, FinaliserBoutonPublipostage},
    {"PublipostageLibre", InscrireBoutonPublipostageLibre, nullptr},
    {"EnvoisListeAbsRet", InitialiserEnvoisListeAbsRet, FinaliserEnvoisListeAbsRet},
    {"FicheLettreType", InitialiserFicheLettreType, FinaliserFicheLettreType},
    {"FicheSMSType", InitialiserFicheSMSType, FinaliserFicheSMSType},
    {"AffichageModeles", InitialiserAffichageModeles, FinaliserAffichageModeles},
    {"GestionSMS", InitialiserGestionSMS, FinaliserGestionSMS},
    {"ConteneurCommunication", InitialiserConteneurCommunication, FinaliserConteneurCommunication},
    {"EcranArchiveCourrier", InitialiserEcranArchiveCourrier, FinaliserEcranArchiveCourrier},
    {"EcranSMSEnvoyes", InitialiserEcranSMSEnvoyes, FinaliserEcranSMSEnvoyes},
    {"MAJGlobaleSMS", InitialiserMAJGlobaleSMS, FinaliserMAJGlobaleSMS},
    // before the letters' and SMS launches: its menu answers on the selected pupils' records come first
    {"SectionEnvoisSaisie", InitialiserSectionEnvoisSaisie, FinaliserSectionEnvoisSaisie},
    {"LancementSMSPunition", InitialiserLancementSMSPunition, FinaliserLancementSMSPunition},
    {"LancementPublipostagePunition", InitialiserLancementPublipostagePunition, FinaliserLancementPublipostagePunition},
    {"BoutonSMSRessources", InitialiserBoutonSMSRessources, FinaliserBoutonSMSRessources},
};
} // namespace

// The table has static storage, so the list stays usable for the whole run even if it only refers
// to the rows. A new module needs its include and its row, nothing here.
ListeModules ModulesCommunication() { return kModules; }

} // namespace tvl
