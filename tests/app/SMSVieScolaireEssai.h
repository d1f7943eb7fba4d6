#pragma once
// The SMS screens' tests in the real main window: a school-life user logged in with the letter
// templates', the guardians' letters' and the SMS rights (not the teachers' letters), confirmations
// answered Yes and the other messages OK, the base's SMS service on.
#include <string>

#include "FenetreDemoEssai.h"
#include "admin/parameters/Parametres.h"

namespace tvl::essai_demo {

class SMSVieScolaire : public FenetreSurDemo {
protected:
    void OuvrirVieScolaire() {
        ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAutoriserEditionLettreType, Droit::SBAccesCourrierResponsable, Droit::SBAutoriserSMS}, 1280, 860));
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            if (boutons & mbOui) return int(vcl::mrYes);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
        ASSERT_TRUE(parametres::ModifierActiviteSMS(true));
    }
};

} // namespace tvl::essai_demo
