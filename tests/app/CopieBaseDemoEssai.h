#pragma once
// A copy of the demonstration base's files in a folder of the test's own, opened without a window:
// every message is kept (a question answered yes) and the wait window runs its work at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/VclDialogue.h"
#include "platform/vcl/Forms.h"
#include "print/dialogs/PatienterImpression.h"

namespace tvl {

class CopieBaseDemoEssai : public ::testing::Test {
protected:
    ::essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    ::essai::GardeCrochet<TProcFenetrePatienter> patienter_{ProcExecuterAvecFenetrePatienter};
    std::vector<std::string> messages;

    void SetUp() override {
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOui) ? vcl::mrYes : vcl::mrOk);
        };
        ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& f, bool, bool) { f(); };
    }
    // The demonstration base's files copied into the folder; the path of the copy.
    static QString Copier(const QTemporaryDir& dossier) {
        const QFileInfo demo(TVL_BASE_DEMO);
        for (const QFileInfo& fi : demo.dir().entryInfoList({demo.completeBaseName() + ".*"}, QDir::Files))
            QFile::copy(fi.absoluteFilePath(), dossier.filePath(fi.fileName()));
        return dossier.filePath(demo.fileName());
    }
};

} // namespace tvl
