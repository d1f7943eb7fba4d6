// The text of the archiving settings that a main file carries: trimmed of its surrounding blanks
// before it is written and when it is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GardesPorts.h"
#include "basefile/EnteteBase.h"
#include "basefile/FluxFichierBase.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"
#include "tables/CrochetsTables.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

// The text in the header's size-prefixed form: its 32-bit length, then its characters.
std::vector<uint8_t> Prefixe(const std::string& t) {
    std::vector<uint8_t> o;
    for (int k = 0; k < 4; ++k) o.push_back(uint8_t(uint32_t(t.size()) >> (8 * k)));
    o.insert(o.end(), t.begin(), t.end());
    return o;
}

class TexteArchivage : public ::testing::Test {
protected:
    // the tables' hooks that the reset below takes away go back for the tests after
    essai::GardesPortsBase ports_;
    void SetUp() override {
        ReinitialiserCrochetsTables();
        LibererTables();
        InitialiserEnteteBase();
    }
    void TearDown() override {
        InitialiserEnteteBase();
        ReinitialiserCrochetsTables();
    }
    static std::vector<uint8_t> Ecrire(const std::string& texte) {
        Entete.Archivage = {1, 45001, 4, texte, 45002, {1, 0, 1}};
        FluxBaseMemoire f;
        EcrireEnteteFichierPrincipal(f);
        return f.Octets();
    }
};

TEST_F(TexteArchivage, BlancsRetiresALEcritureEtALaLecture) {
    // written: the blanks never reach the file
    const std::vector<uint8_t> o = Ecrire("  archive du lundi  ");
    const std::vector<uint8_t> rogne = Prefixe("archive du lundi");
    const auto ou = std::search(o.begin(), o.end(), rogne.begin(), rogne.end());
    ASSERT_NE(ou, o.end()) << "the trimmed text with its length";

    // read: a file that holds the blanks gives the text without them
    struct Cas {
        const char* stocke;
        const char* lu;
    } cas[] = {{"  archive du lundi  ", "archive du lundi"}, {"   ", ""}, {"sans blanc", "sans blanc"}};
    for (const Cas& c : cas) {
        std::vector<uint8_t> fichier(o.begin(), ou);
        const std::vector<uint8_t> stocke = Prefixe(c.stocke);
        fichier.insert(fichier.end(), stocke.begin(), stocke.end());
        fichier.insert(fichier.end(), ou + std::ptrdiff_t(rogne.size()), o.end());
        InitialiserEnteteBase();
        FluxBaseMemoire f(fichier);
        ASSERT_TRUE(LireEnteteFichierPrincipal(f)) << c.stocke;
        EXPECT_EQ(f.Position(), fichier.size()) << c.stocke;
        EXPECT_EQ(Entete.Archivage.Texte, c.lu);
        EXPECT_DOUBLE_EQ(Entete.Archivage.Date2, 45002) << "the fields after the text in their place";
        EXPECT_EQ(Entete.Archivage.Options[2], 1);
    }
}

} // namespace
