#include "admin/settings/OngletInternet.h"

#include <QPointer>
#include <memory>

#include "admin/settings/ParametresGeneraux.h"
#include "communication/mail/FicheParametresSmtp.h"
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

void FermerOngletInternet() {
    if (!ficheOngletInternet) return;
    if (panneauOngletInternet) {
        TypeParametresSmtp p = parametresOngletInternet;
        ficheOngletInternet->LireParametres(p);
        // unchanged, nothing is written: the secret store is not asked on every closing
        if (!(p == parametresOngletInternet) && !EcrireParametresSmtp(p)) AfficherMessage(true, TraduireCle("EcnParamSmtpNonEnregistres"), "", gmSimple, mbOK);
        delete panneauOngletInternet.data();
    }
    ficheOngletInternet.reset();
}

int32_t OuvrirOngletInternet(QWidget* hote, int32_t /*sousPage*/) {
    FermerOngletInternet();
    ficheOngletInternet = std::make_unique<TFicheParametreInternet>();
    LireParametresSmtp(parametresOngletInternet);
    ficheOngletInternet->AfficherParametres(parametresOngletInternet);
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

void InitialiserOngletInternet() { EnregistrerOngletParametres(opInternet, {OuvrirOngletInternet, FermerOngletInternet}); }

void FinaliserOngletInternet() {
    FermerOngletInternet();
    EnregistrerOngletParametres(opInternet, {});
}

} // namespace tvl
