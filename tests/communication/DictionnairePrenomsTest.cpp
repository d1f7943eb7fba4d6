// The debug menu's first-name dictionary: the names file of the developer folder (a setting) added
// once each to the words file of the program, which is written only when a name was new; a missing
// names file or a read-only words file said and nothing touched.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "communication/sms/MAJGlobaleSMS.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/windows/SettingsStore.h"

using namespace tvl;

namespace {

class DictionnairePrenoms : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    std::vector<std::string> vus;
    void SetUp() override {
        win::SettingsStore s;
        s.OpenKey(kCleDossierDictionnaire, true);
        s.WriteString(kValeurDossierDictionnaire, dossier.path().toStdString());
        s.Flush();
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            vus.push_back(texte);
            return int(vcl::mrOk);
        };
    }
    void TearDown() override {
        QFile::setPermissions(Dico(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        win::SettingsStore s;
        s.DeleteKey(kCleDossierDictionnaire);
        s.Flush();
    }
    QString Noms() const { return dossier.filePath("DicoBalisesPrenoms.txt"); }
    QString Dico() const { return dossier.filePath("Installation/FR/Dico/DicTavelin.adu"); }
    static void Ecrire(const QString& chemin, const QByteArray& octets) {
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    static QByteArray Lire(const QString& chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
};

TEST_F(DictionnairePrenoms, CasDuFichierDesNomsEtDuDictionnaire) {
    struct Cas {
        const char* Nom;
        const char* Noms;      // nullptr: no names file
        const char* Avant;     // nullptr: no words file
        bool LectureSeule;
        const char* Apres;     // the words file after
        const char* Message;   // the key of the message said, or none
    };
    const Cas cas[] = {
        {"names file missing", nullptr, "Zo\xC3\xA9\n", false, "Zo\xC3\xA9\n", "EcnDictionnairePrenomsFichierAbsent"},
        {"words file read-only", "L\xC3\xA9" "a\n", "Zo\xC3\xA9\n", true, "Zo\xC3\xA9\n", "EcnDictionnairePrenomsLectureSeule"},
        {"empty names file: nothing written", "", nullptr, false, "<absent>", nullptr},
        {"names added once, in order, after the words kept", "L\xC3\xA9" "a\nNo\xC3\xA9\n  L\xC3\xA9" "a \nZo\xC3\xA9\n", "Zo\xC3\xA9\n", false,
         "Zo\xC3\xA9\nL\xC3\xA9" "a\nNo\xC3\xA9\n", nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        QFile::setPermissions(Dico(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(Noms());
        QFile::remove(Dico());
        vus.clear();
        if (c.Noms) Ecrire(Noms(), c.Noms);
        if (c.Avant) Ecrire(Dico(), c.Avant);
        if (c.LectureSeule) QFile::setPermissions(Dico(), QFileDevice::ReadOwner);
        GenererDictionnairePrenoms();
        EXPECT_EQ(Lire(Dico()).toStdString(), c.Apres);
        if (c.Message) {
            ASSERT_EQ(vus.size(), 1u);
            EXPECT_EQ(vus.front().substr(0, TraduireCle(c.Message).size()), TraduireCle(c.Message));
        } else {
            EXPECT_TRUE(vus.empty());
        }
    }
    // the same names again change nothing
    const QByteArray avant = Lire(Dico());
    GenererDictionnairePrenoms();
    EXPECT_EQ(Lire(Dico()), avant);
}

} // namespace
