#pragma once
// How this computer reaches the SMS provider: the service's https address, the customer number and
// the three values of the provider's wire format, kept under the "SMS" key of the settings store
// beside the mail's; the proxy is the mail's (its password in the secret store).
#include <cstdint>
#include <string>

#include "communication/sms/CryptageSMS.h"

namespace tvl {

struct TypeParametresSms {
    std::string Adresse;           // "https://serveur[:port]", the requests' paths appended
    std::string Client;            // the installation's customer number
    CleCryptageSMS Cle;
    std::string FichierAutorites;  // authorities trusted beside the system's, empty: the system's

    bool operator==(const TypeParametresSms& o) const {
        return Adresse == o.Adresse && Client == o.Client && Cle.Graine == o.Cle.Graine &&
               Cle.Multiplicateur == o.Cle.Multiplicateur && Cle.Additif == o.Cle.Additif && FichierAutorites == o.FichierAutorites;
    }
};

void LireParametresSms(TypeParametresSms& parametres);
bool EcrireParametresSms(const TypeParametresSms& parametres);
// An https address (plain http only towards this computer), a customer number and a multiplier.
bool ParametresSmsComplets(const TypeParametresSms& parametres);

} // namespace tvl
