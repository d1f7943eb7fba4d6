// The secret store's layer: without a store the secret lives in memory for the run; with a real
// Secret Service (gnome-keyring on a private session bus) it survives memory being forgotten, and
// erasing takes it out of both. The real store runs in a child of this program, under
// dbus-run-session with a home of its own: the user's keyring is never touched.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "platform/secrets/SecretStore.h"

using namespace tvl;

namespace {

constexpr const char* kEnfantCoffre = "TVL_ESSAI_COFFRE_ENFANT";
// Longer than the 12 characters an older coder kept, with blanks and a byte of 1252.
const std::string kSecretEssai = "mot de passe tr\xE8s long, 2026 !";

TEST(SecretStore, LeSecretDonneSeRelitEtSEfface) {
    const std::string nom = "essai|memoire/" + std::to_string(::getpid());
    secrets::Write(nom, kSecretEssai);
    EXPECT_EQ(secrets::Read(nom).value_or(""), kSecretEssai);
    secrets::Erase(nom);
    EXPECT_FALSE(secrets::Read(nom).has_value());
    secrets::ForgetMemory();
    EXPECT_FALSE(secrets::Read(nom).has_value());
}

// Run by the test below, inside the private session: the store must answer.
TEST(SecretStore, EnfantDuCoffreReel) {
    if (!std::getenv(kEnfantCoffre)) GTEST_SKIP() << "run by DansLeCoffreReelLeSecretSurvitALaMemoire";
    const std::string nom = "essai|coffre/MotDePasse";
    ASSERT_TRUE(secrets::Write(nom, kSecretEssai)) << "the store did not keep the secret";
    secrets::ForgetMemory();
    EXPECT_EQ(secrets::Read(nom).value_or(""), kSecretEssai);
    EXPECT_TRUE(secrets::StoreAnswers());
    secrets::Erase(nom);
    secrets::ForgetMemory();
    EXPECT_FALSE(secrets::Read(nom).has_value());
    EXPECT_TRUE(secrets::StoreAnswers());
}

TEST(SecretStore, DansLeCoffreReelLeSecretSurvitALaMemoire) {
    if (std::getenv(kEnfantCoffre)) GTEST_SKIP() << "already the child";
    const QString session = QStandardPaths::findExecutable("dbus-run-session");
    const QString trousseau = QStandardPaths::findExecutable("gnome-keyring-daemon");
    if (session.isEmpty() || trousseau.isEmpty())
        GTEST_SKIP() << "no dbus-run-session or gnome-keyring-daemon on this machine (scripts/install-deps installs them)";
    QTemporaryDir maison;
    ASSERT_TRUE(maison.isValid());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kEnfantCoffre, "1");
    env.insert("HOME", maison.path());
    env.insert("XDG_DATA_HOME", maison.path() + "/data");
    env.insert("XDG_CONFIG_HOME", maison.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", maison.path());
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("DISPLAY");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // the daemon makes and unlocks a login keyring of this home with the password it reads, then
    // the test program runs its child test against it
    const QString script = QString("printf essai | '%1' --unlock --components=secrets --daemonize >/dev/null && exec \"$0\" "
                                   "--gtest_filter=SecretStore.EnfantDuCoffreReel")
                                   .arg(trousseau);
    p.start(session, {"--", "sh", "-c", script, QCoreApplication::applicationFilePath()});
    ASSERT_TRUE(p.waitForFinished(60000)) << "the child did not end";
    const QString sortie = QString::fromUtf8(p.readAll());
    if (sortie.contains("[  SKIPPED ]") && !sortie.contains("[  PASSED  ] 1"))
        FAIL() << "the child skipped: " << sortie.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains("[  PASSED  ] 1 test")) << sortie.toStdString();
    // nothing of the secret on the child's output
    EXPECT_FALSE(sortie.toLatin1().contains(QByteArray::fromStdString(kSecretEssai)));
}

} // namespace
