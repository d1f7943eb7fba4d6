#pragma once
// The SMS service's box of the settings' Internet tab, beside the mail's: the service's https
// address, the customer number, the three values of the provider's wire format and an extra
// authorities file. An empty address leaves the service unset.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "communication/sms/ParametresSms.h"

namespace tvl {

class TCadreParametresSms {
public:
    // Built inside parent at the given place.
    TCadreParametresSms(QWidget* parent, int x, int y);

    QGroupBox* GroupBoxSMS;
    QLabel *LabelAdresseSMS, *LabelClientSMS, *LabelCleSMS, *LabelAutoritesSMS;
    QLineEdit *EditAdresseSMS, *EditClientSMS, *EditGraineSMS, *EditMultiplicateurSMS, *EditAdditifSMS, *EditAutoritesSMS;

    void AfficherParametres(const TypeParametresSms& parametres);
    // A value that is not a number from 0 to 65535 reads as 0.
    void LireParametres(TypeParametresSms& parametres) const;
    // False after showing the first failing check's message, the focus on its field (shown only
    // when signaler): an address that is not https, or a value of the format that is no number.
    bool ParametresValides(bool signaler = true) const;
};

} // namespace tvl
