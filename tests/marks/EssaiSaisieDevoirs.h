#pragma once
// What the tests of the test dialog, the mark-impossible dialog and the service chooser share: the
// school of the averages with marks typing allowed, the message boxes noted and answered from a
// list, a keyboard that types into the in-place number field, and the base written to a file and
// read back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string>
#include <vector>

#include "EcoleMoyennes.h"
#include "ConnexionNotes.h"
#include "GardeCrochet.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/GardesPorts.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "tables/structure/SelectionPeriodes.h"

namespace essai {

// Types the next text of its list, then Enter, into each in-place number field that opens.
class ClavierNombresSD {
public:
    explicit ClavierNombresSD(std::deque<std::string> textes) : textes_(std::move(textes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            tvl::TChampsSaisieNumerique* champ = tvl::ChampSaisieNumerique.data();
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            champ->setProperty("tvlRepondu", true);
            ++vus_;
            if (textes_.empty()) return QTest::keyClick(champ, Qt::Key_Escape);
            champ->selectAll();
            QTest::keyClick(champ, Qt::Key_Delete);
            QTest::keyClicks(champ, QString::fromLatin1(textes_.front().c_str()));
            textes_.pop_front();
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur_.start(5);
    }
    bool Epuise() const { return textes_.empty(); }
    // How many fields opened.
    int Vus() const { return vus_; }

private:
    int vus_ = 0;
    std::deque<std::string> textes_;
    QTimer minuteur_;
};

// A click on a check box's square, where the box takes it whatever its caption's width.
inline void CliquerCaseSD(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(7, c->height() / 2)); }

class SaisieDevoirsEcole : public EcoleDesMoyennes {
protected:
    GardesPortsBase ports_;
    GardeCrochet<tvl::AdministrationPourEcrans> administration_{tvl::AdministrationEcrans};
    GardeCrochet<tvl::TProcAfficherMessage> messagesProc_{tvl::ProcAfficherMessage};
    GardeCrochet<double (*)()> aujourdhui_{tvl::AujourdhuiPeriodes};
    ConnexionNotes connexion_;
    QTemporaryDir dossier_;
    std::vector<std::string> messages;
    // The answers to the questions, in order; yes when the list is empty.
    std::deque<bool> reponses;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        // the secretary, whose group may enter marks
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        tvl::AdministrationEcrans.MasquerConfirmations = [] { return false; };
        tvl::ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*,
                                          bool) {
            messages.push_back(texte);
            if (!(boutons & tvl::mbOui)) return int(tvl::vcl::mrOk);
            bool oui = true;
            if (!reponses.empty()) {
                oui = reponses.front();
                reponses.pop_front();
            }
            return int(oui ? tvl::vcl::mrYes : tvl::vcl::mrNo);
        };
    }

    // The base written to a single file, every table freed, then read back from it.
    void EnregistrerEtRelire() {
        const std::string chemin = dossier_.path().toStdString() + "/Ecole.TVL";
        ASSERT_TRUE(tvl::EnregistrerFichierBase(chemin, false));
        tvl::LibererTables();
        tvl::InitialiserEnteteBase();
        ASSERT_TRUE(tvl::LireFichierBase(chemin)) << (messages.empty() ? "" : messages.back());
    }
};

} // namespace essai
