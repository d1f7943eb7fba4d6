/*
 * Sends a prepared batch of SMS and brings the stored records into line with what the service
 * took. EnteteSMSCourante builds the request header, then EnvoyerEtArchiverSMS works on a copy, so
 * the caller's table keeps its own statuses.
 */
#include "communication/sms/EnvoiSMS.h"

#include <algorithm>

#include "communication/sms/ParametresSms.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"

namespace tvl {

TypeEnteteSMS EnteteSMSCourante() {
    TypeParametresSms p;
    LireParametresSms(p);
    TypeEnteteSMS e;
    e.Client = p.Client;
    e.Etablissement = AdministrationEcrans.NumeroEtablissement().substr(0, 8);
    return e;
}

bool EnvoyerEtArchiverSMS(uint32_t nombre, const TTableauSMS& tableau) {
    TTableauSMS copie = tableau;
    // The count is cut to the table's size, so the positions handed on below exist.
    nombre = std::min<uint32_t>(nombre, uint32_t(copie.size()));
    const TypeEnteteSMS entete = EnteteSMSCourante();
    if (nombre != 0 && entete.Etablissement.empty()) {
        AfficherMessage(true, TraduireCle("EcnAffGrilleAbsRetEleveNoEtablissementManquant"), "", gmSimple, mbOK);
        SupprimerSMSNonEnvoyes(0, nombre, copie);
        return false;
    }
    uint32_t acceptes = 0;
    if (!EnvoyerSMS(entete, nombre, copie, &acceptes)) {
        // With 10 SMS and 4 accepted before the failure, the first 4 are written back and the 6
        // from position 4 on are deleted.
        EnregistrerResultatsSMS(acceptes, copie);
        SupprimerSMSNonEnvoyes(acceptes, nombre - acceptes, copie);
        return false;
    }
    EnregistrerResultatsSMS(nombre, copie);
    const uint32_t envoyes = CompterSMSEnvoyes(nombre, copie);
    const std::string texte = envoyes == 1 ? "1 " + TraduireCle("EcnEditionEtEnvoiSMSCorrectementEnvoye")
                                           : std::to_string(envoyes) + " " + TraduireCle("EcnEditionEtEnvoiSMSCorrectementEnvoyes");
    AfficherMessage(true, texte, "", gmInformation, mbOK);
    return true;
}

} // namespace tvl
