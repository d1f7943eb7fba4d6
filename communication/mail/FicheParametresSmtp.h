#pragma once
// The dialog of the mail parameters: the user, the outgoing server with its security and login, the
// proxy with its login; its validation and its connection test. The settings' Internet tab borrows
// its panel.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "communication/mail/ParametresSmtp.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TFicheParametreInternet : public vcl::TForm {
public:
    explicit TFicheParametreInternet(QWidget* owner = nullptr);

    QWidget* PanelParamInternet;
    QGroupBox* GroupBoxUtilisateur;
    QLabel *LabelName, *LabelEmail, *LabelReplyTo;
    QLineEdit *EditName, *EditEmail, *EditReplyTo;
    QGroupBox* GroupBoxSMTP;
    QLabel *LabelSmtp, *LabelPortSmtp, *LabelSecurite, *LabelFichierAutorites;
    QLineEdit *EditSmtp, *EditPortSmtp, *EditFichierAutorites;
    QComboBox* ComboSecurite;  // in the order of SecuriteSmtp
    QCheckBox* CheckBoxRequiertAuthentification;
    QWidget* PanelAuthentificationSMTP;
    QLabel *LabelNomCompteSMTP, *LabelMotDePasseSMTP;
    QLineEdit *EditNomCompteSMTP, *EditMotDePasseSMTP;
    QGroupBox* GroupBoxProxy;
    QCheckBox* CBProxy;
    QWidget* PanelProxy;
    QLabel *LabelAdresseProxy, *LabelPortProxy;
    QLineEdit *EditAdresseProxy, *EditPortProxy;
    QCheckBox* CheckBoxProxyRequiertAuthentification;
    QWidget* PanelAuthentificationProxy;
    QLabel *LabelNomCompteProxy, *LabelMotDePasseProxy;
    QLineEdit *EditNomCompteProxy, *EditMotDePasseProxy;
    QWidget* PanelBoutons;
    QPushButton *BtnTester, *BtnAnnuler, *BtnValider;

    void AfficherParametres(const TypeParametresSmtp& parametres);
    // Only the fields of the dialog change: what it does not show stays as it was. A port that is
    // not a number reads as 0.
    void LireParametres(TypeParametresSmtp& parametres) const;
    // Fills an empty port with its default; false after showing the first failing check's message,
    // the focus on the field to correct (shown only when signaler).
    bool ParametresValides(bool signaler = true);

    void BtnTesterClick();
    void BtnValiderClick();

private:
    void ActualiserPanneaux();
};

class TDemandeParametresSmtp {
public:
    // The dialog over the parameters; true, the parameters replaced by what was validated, on OK.
    // Without anybody to answer (a run with no display) nothing is shown and the answer is false.
    static bool Demander(TypeParametresSmtp& parametres);
};

} // namespace tvl
