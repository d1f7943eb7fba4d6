/*
 * Writes settings through one store, then reads them back through a second one opened on the same
 * ini file, and checks which folders the default file and the data resolve to. Names and texts go
 * in as 1252 bytes, where \x80 is the euro sign. The last two tests need TAVELIN_CONFIG_DIR and
 * TAVELIN_DATA_DIR set beforehand.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"
#include "platform/windows/SettingsStore.h"

using namespace tvl::win;

TEST(SettingsStore, ValeursClesEtRelecture) {
    QTemporaryDir dir;
    const std::string ini = FromQString(dir.path()) + "/essai.ini";
    {
        SettingsStore s(ini);
        // With false an absent key is refused, so this has to run before the next line creates it.
        ASSERT_FALSE(s.OpenKey("Fen\xEAtre\\Principale", false));
        ASSERT_TRUE(s.OpenKey("Fen\xEAtre\\Principale", true));
        s.WriteString("Titre", "\xC9l\xE8ves \x80");
        s.WriteInteger("Gauche", -12);
        s.WriteBool("Max", true);
        s.WriteFloat("Zoom", 1.25);
        // The length is given because the leading zero byte would end a C string at once.
        s.WriteBinary("Brut", std::string("\0\xFF\x01", 3));
        s.CloseKey();
        s.OpenKey("Fen\xEAtre/Autre/", true);
        s.WriteString("x", "1");
        ASSERT_TRUE(s.Flush());
    }
    SettingsStore s(ini);
    EXPECT_TRUE(s.KeyExists("Fen\xEAtre"));
    // Written with a backslash, found with a slash: both separators lead to the same key.
    ASSERT_TRUE(s.OpenKey("Fen\xEAtre/Principale", false));
    EXPECT_EQ(s.ReadString("Titre"), "\xC9l\xE8ves \x80");
    EXPECT_EQ(s.ReadInteger("Gauche"), -12);
    EXPECT_TRUE(s.ReadBool("Max"));
    EXPECT_DOUBLE_EQ(s.ReadFloat("Zoom"), 1.25);
    EXPECT_EQ(s.ReadBinary("Brut"), std::string("\0\xFF\x01", 3));
    EXPECT_EQ(s.ReadInteger("Titre", 7), 7); // not a number: the fallback
    EXPECT_EQ(s.ReadString("Absent", "d\xE9"), "d\xE9");
    // Titre, Gauche, Max, Zoom and Brut; x belongs to the sibling key and is not counted.
    EXPECT_EQ(s.ValueNames().size(), 5u);
    EXPECT_TRUE(s.DeleteValue("Gauche"));
    EXPECT_FALSE(s.ValueExists("Gauche"));
    s.OpenKey("Fen\xEAtre", false);
    auto cles = s.KeyNames();
    std::sort(cles.begin(), cles.end());
    EXPECT_EQ(cles, (std::vector<std::string>{"Autre", "Principale"}));
    EXPECT_TRUE(s.DeleteKey("Fen\xEAtre\\Autre"));
    EXPECT_FALSE(s.KeyExists("Fen\xEAtre\\Autre"));
    EXPECT_TRUE(s.KeyExists("Fen\xEAtre\\Principale"));
}

TEST(SettingsStore, FichierDuProgrammeSousLeDossierDesReglages) {
    {
        SettingsStore s;
        s.OpenKey("Session", true);
        s.WriteInteger("N", 3);
    }
    const QString fichier = ToQString(SettingsFolder()) + QStringLiteral("/Tavelin.ini");
    EXPECT_TRUE(QFileInfo::exists(fichier));
    EXPECT_EQ(ToQString(SettingsFolder()), QDir::cleanPath(QString::fromUtf8(std::getenv("TAVELIN_CONFIG_DIR"))));
}

TEST(Folders, DossierDeDonnees) {
    // Copied before unsetenv, which may invalidate the pointer getenv gave; the copy then restores
    // the variable for later tests.
    const std::string force = std::getenv("TAVELIN_DATA_DIR");
    EXPECT_EQ(DataFolder(), FromQString(QDir::cleanPath(QString::fromUtf8(force.c_str()))));
    // Without the variable: the program's folder when writable, here the build folder.
    unsetenv("TAVELIN_DATA_DIR");
    EXPECT_EQ(DataFolder(), ProgramFolder());
    setenv("TAVELIN_DATA_DIR", force.c_str(), 1);
    EXPECT_FALSE(ProgramFolder().empty());
}
