// The tool bar's letter button on the mail-merge screen.
#include "communication/mailmerge/BoutonPublipostage.h"

#include "communication/mailmerge/EcranPublipostage.h"
#include "communication/mailmerge/FicheLancementPublipostage.h"
#include "controls/RegistreCoquille.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "tables/communication/LignesPublipostage.h"

namespace tvl {

void InitialiserBoutonPublipostage() {
    TRepondeurCoquille r;
    r.Proprietaire = "FicheAffPublipostage";
    r.Concerne = [] { return FichePublipostage() != nullptr; };
    r.Executer = [](int32_t) {
        LongSet lignes;
        LongSetInitialiser(lignes);
        LancerPublipostage(lignes, TraduireCle("EcnPublipostagePublipostageAbsencesEtRetards"), ModePublipostage == 3);
        LongSetLiberer(lignes);
        ActualiserListePublipostage();
    };
    RegistreCoquille().AjouterRepondeur("BtnPublipostage", std::move(r));
    // the SMS launch as the screen's own button opens it: the rows sent selected, the screen refreshed
    TRepondeurCoquille sms;
    sms.Proprietaire = "FicheAffPublipostage";
    sms.Concerne = [] { return FichePublipostage() != nullptr && SMSPublipostagePossible(); };
    sms.Executer = [](int32_t) {
        if (TFicheAffPublipostage* f = FichePublipostage()) f->BtnEnvoiSMSClick();
    };
    RegistreCoquille().AjouterRepondeur("BtnSMS", std::move(sms));
}

void FinaliserBoutonPublipostage() {}

} // namespace tvl
