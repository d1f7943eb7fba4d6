#pragma once
// What the list printouts' tests on a small base share: an empty base with the local interlocutor,
// the administrator logged in, the messages shown kept instead of shown; and a PDF's text cut
// into its pages.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "tables/EssaiTables.h"
#include "controls/VclDialogue.h"

namespace essai {

class BaseImpressionVide : public ::testing::Test {
protected:
    GardeCrochet<tvl::TProcAfficherMessage> messages_{tvl::ProcAfficherMessage};
    ConnexionEssai connexion_;
    std::vector<std::string> messages;

    void SetUp() override {
        tvl::ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(tvl::vcl::mrOk);
        };
        // the base's default records (the standard transcript template…) are made by orders: the
        // interlocutor comes first, or only a test after another one's would have them
        InstallerInterlocuteurLocal();
        tvl::CreerBaseVide();
        ASSERT_TRUE(tvl::BaseChargee());
        ASSERT_TRUE(connexion_.Connecter(kSuperviseur));
    }
    void TearDown() override { tvl::FermerBase(); }
};

// The pages of `pdftotext -layout` output, a last empty page left out.
inline std::vector<std::string> PagesTextePdf(const std::string& texte) {
    std::vector<std::string> pages;
    for (const QString& p : QString::fromStdString(texte).split('\f')) pages.push_back(p.toStdString());
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) pages.pop_back();
    return pages;
}

} // namespace essai
