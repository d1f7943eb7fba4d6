#pragma once
// The printouts' tests on a copy of the demonstration base opened without the main window: the
// messages kept and answered OK or No, the waiting window's work run at once; and the base's
// standard report-card template.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "platform/vcl/Forms.h"
#include "print/dialogs/PatienterImpression.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/UniteTable.h"

namespace tvl::essai_demo {

class BaseDemoOuverte : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    ::essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    ::essai::GardeCrochet<TProcFenetrePatienter> patienter_{ProcExecuterAvecFenetrePatienter};
    // the periods shown and the averages' mode, which the tests change
    GardeContexteCalcul contexte_;
    std::vector<std::string> messages;

    // The base's files copied, then the copy opened.
    void SetUp() override {
        const QFileInfo demo(TVL_BASE_DEMO);
        ASSERT_TRUE(demo.exists()) << TVL_BASE_DEMO;
        for (const QFileInfo& fi : demo.dir().entryInfoList({demo.completeBaseName() + ".*"}, QDir::Files))
            QFile::copy(fi.absoluteFilePath(), dossier.filePath(fi.fileName()));
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
        ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& f, bool, bool) { f(); };
        ASSERT_TRUE(OuvrirBase(dossier.filePath(demo.fileName()).toStdString(), false));
    }
    // the copy goes with the folder: a base left open would keep the next test on its files
    void TearDown() override { FermerBase(); }
};

// The base's standard report-card template made current; false without one.
inline bool AllerAuBulletinStandard() {
    bool trouve = false;
    ParcourirNumeros(UniteBulletins().Table(), [&] {
        trouve = BulletinEstStandard();
        return trouve;
    });
    return trouve;
}

} // namespace tvl::essai_demo
