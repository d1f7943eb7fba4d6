#include "admin/settings/OngletInternet.h"

#include <QPointer>
#include <memory>

#include "admin/settings/ParametresGeneraux.h"
#include "communication/mail/FicheParametresSmtp.h"
#include "communication/sms/CadreParametresSms.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"

namespace tvl {

namespace {

std::unique_ptr<TFicheParametreInternet> ficheOngletInternet;
// Le panneau prêté à la page : la fenêtre des paramètres peut le détruire avec elle.
QPointer<QWidget> panneauOngletInternet;
// Ce qui a été lu à l'ouverture : ce que le dialogue ne montre pas (l'adresse de l'assistance)
// est réécrit tel quel.
TypeParametresSmtp parametresOngletInternet;
// Le cadre du service SMS, posé dans le même panneau, et ses valeurs lues à l'ouverture.
std::unique_ptr<TCadreParametresSms> cadreSmsOngletInternet;
TypeParametresSms smsOngletInternet;

bool SmsOngletInternetModifie(TypeParametresSms& p) {
    cadreSmsOngletInternet->LireParametres(p);
    return !(p == smsOngletInternet);
}

// Les valeurs de l'onglet, et si elles diffèrent de celles lues à l'ouverture.
bool OngletInternetModifie(TypeParametresSmtp& p) {
    p = parametresOngletInternet;
    ficheOngletInternet->LireParametres(p);
    return !(p == parametresOngletInternet);
}

// Des valeurs changées ne quittent l'onglet que valides : la vérification du dialogue montre ce qui
// est à corriger et y met le curseur ; la saisie reste là.
bool OngletInternetPeutFermer() {
    if (!ficheOngletInternet || !panneauOngletInternet) return true;
    TypeParametresSmtp p;
    TypeParametresSms sms;
    return (!OngletInternetModifie(p) || ficheOngletInternet->ParametresValides()) &&
           (!SmsOngletInternetModifie(sms) || cadreSmsOngletInternet->ParametresValides());
}

void FermerOngletInternet() {
    if (!ficheOngletInternet) return;
    if (panneauOngletInternet) {
        TypeParametresSmtp p;
        // inchangées, rien n'est écrit : le coffre des secrets n'est pas sollicité à chaque
        // fermeture ; invalides (le programme s'arrête sans demander), rien non plus : l'enregistré reste
        if (OngletInternetModifie(p) && ficheOngletInternet->ParametresValides(false)) {
            ficheOngletInternet->LireParametres(p);
            if (!EcrireParametresSmtp(p)) AfficherMessage(true, TraduireCle("EcnParamSmtpNonEnregistres"), "", gmSimple, mbOK);
        }
        TypeParametresSms sms;
        if (SmsOngletInternetModifie(sms) && cadreSmsOngletInternet->ParametresValides(false) && !EcrireParametresSms(sms))
            AfficherMessage(true, TraduireCle("EcnParamSmtpNonEnregistres"), "", gmSimple, mbOK);
        delete panneauOngletInternet.data();
    }
    cadreSmsOngletInternet.reset();
    ficheOngletInternet.reset();
}

int32_t OuvrirOngletInternet(QWidget* hote, int32_t /*sousPage*/) {
    FermerOngletInternet();
    ficheOngletInternet = std::make_unique<TFicheParametreInternet>();
    LireParametresSmtp(parametresOngletInternet);
    ficheOngletInternet->AfficherParametres(parametresOngletInternet);
    cadreSmsOngletInternet = std::make_unique<TCadreParametresSms>(ficheOngletInternet->PanelParamInternet, 378, 214);
    LireParametresSms(smsOngletInternet);
    cadreSmsOngletInternet->AfficherParametres(smsOngletInternet);
    // la page n'a pas de validation : chaque fermeture de l'onglet enregistre
    ficheOngletInternet->BtnAnnuler->hide();
    ficheOngletInternet->BtnValider->hide();
    panneauOngletInternet = ficheOngletInternet->PanelParamInternet;
    panneauOngletInternet->setParent(hote);
    panneauOngletInternet->move(0, 0);
    panneauOngletInternet->show();
    return 0;
}

} // namespace

void InitialiserOngletInternet() { EnregistrerOngletParametres(opInternet, {OuvrirOngletInternet, FermerOngletInternet, OngletInternetPeutFermer}); }

void FinaliserOngletInternet() {
    FermerOngletInternet();
    EnregistrerOngletParametres(opInternet, {});
}

} // namespace tvl
