#pragma once
// The SMS wait window's "Interrompre" clicked once, as soon as the listener holds the request,
// the window's picture taken first: the connection cut while the service is slow to answer.
#include <QTest>
#include <QTimer>
#include <string>

#include "communication/EcouteurSMS.h"
#include "controls/Ecran.h"
#include "print/dialogs/PatienterImpression.h"

namespace essai {

class InterrompreALaRequete {
public:
    InterrompreALaRequete(EcouteurSMS& ecouteur, std::string image) {
        guetteur_.setInterval(100);
        QObject::connect(&guetteur_, &QTimer::timeout, [this, &ecouteur, image] {
            using namespace tvl;
            TPatienterImp* w = PatienceInterruption ? static_cast<TPatienterImp*>(PatienceInterruption) : PatienterImp;
            if (clique_ || !w || !w->Interrompre->isVisible() || ecouteur.Journal().size() != 1) return;
            clique_ = true;
            test::SauverImage(w, image);
            QTest::mouseClick(w->Interrompre, Qt::LeftButton, {}, w->Interrompre->rect().center());
        });
        guetteur_.start();
    }
    void Arreter() { guetteur_.stop(); }
    bool Clique() const { return clique_; }

private:
    QTimer guetteur_;
    bool clique_ = false;
};

} // namespace essai
