#pragma once
// What the list printouts' tests on a small base share: an empty base with the local interlocutor,
// the administrator logged in, the messages shown kept instead of shown; a PDF's text cut into its
// pages; and the column catalogue's flags of a kind put back after a test chose its columns.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/NomsColonnesListes.h"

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
        tvl::CreerBaseVide();
        ASSERT_TRUE(tvl::BaseChargee());
        InstallerInterlocuteurLocal();
        ASSERT_TRUE(connexion_.Connecter(kSuperviseur));
    }
    void TearDown() override { tvl::FermerBase(); }
};

// The catalogue outlives a base: the flags of a kind's columns come back as the test found them.
class GardeDrapeauxColonnes {
public:
    explicit GardeDrapeauxColonnes(uint8_t genre) : genre_(genre) {
        const tvl::TableColonnes t = tvl::TableDuGenre(genre);
        for (size_t i = 0; i < t.Nombre; ++i)
            if (tvl::ChercherColonneListe(genre, t.Colonnes[i].Nom)) drapeaux_.emplace_back(t.Colonnes[i].Nom, tvl::LigneCouranteColonnes().Drapeaux);
    }
    ~GardeDrapeauxColonnes() {
        for (const auto& [nom, d] : drapeaux_) {
            tvl::ModifierDrapeauxColonneListe(genre_, nom, true, d);
            tvl::ModifierDrapeauxColonneListe(genre_, nom, false, uint8_t(~d));
        }
    }
    GardeDrapeauxColonnes(const GardeDrapeauxColonnes&) = delete;
    GardeDrapeauxColonnes& operator=(const GardeDrapeauxColonnes&) = delete;

private:
    uint8_t genre_;
    std::vector<std::pair<std::string, uint8_t>> drapeaux_;
};

// The pages of `pdftotext -layout` output, a last empty page left out.
inline std::vector<std::string> PagesTextePdf(const std::string& texte) {
    std::vector<std::string> pages;
    for (const QString& p : QString::fromStdString(texte).split('\f')) pages.push_back(p.toStdString());
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) pages.pop_back();
    return pages;
}

} // namespace essai
