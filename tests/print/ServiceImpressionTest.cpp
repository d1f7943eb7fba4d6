// The program's printing to a real print service: a private cupsd whose one queue writes its jobs to
// a file. A list printout sent to it through the printer object comes back whole from the queue; a
// stopped queue refuses it with the program's message, and nothing is sent.
#include <gtest/gtest.h>

#include <QThread>

#include "ImpressionEssai.h"
#include "ServiceImpressionEssai.h"
#include "objectdb/Traduction.h"
#include "print/device/VyxPrinter.h"

namespace tvl {
namespace {

// The program's own printers, as at start: the system's list, a new printer object.
struct ImprimantesDuSysteme {
    ImprimantesDuSysteme() {
        ReinitialiserSystemeImprimante();
        LibererVyxPrinter();
    }
    ~ImprimantesDuSysteme() { LibererVyxPrinter(); }
};

TEST(ServiceImpression, UneListeImprimeeSurLaFileSeRelit) {
    essai::ServiceImpressionEssai cups;
    if (!cups.Installe()) GTEST_SKIP() << cups.Raison();
    ASSERT_TRUE(cups.Pret()) << cups.Raison();
    ImprimantesDuSysteme systeme;
    ASSERT_EQ(SystemeImprimante.Lister(), std::vector<std::string>{cups.File()});
    ASSERT_EQ(SystemeImprimante.ParDefaut(), cups.File());
    test::ImpressionEssai imp(30);
    test::MessagesScriptes messages;
    imp.R.SetPrinter(VyxPrinter().Handle());
    imp.R.CalculerMiseEnPage();
    ASSERT_TRUE(imp.Preparer());
    EXPECT_TRUE(imp.R.LancerImpression(false, false));
    imp.R.LibererPages();
    imp.R.SetPrinter(nullptr);
    EXPECT_TRUE(messages.Textes.empty());
    const std::string travail = cups.AttendreTravail();
    ASSERT_FALSE(travail.empty()) << cups.Journal().toStdString();
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(travail), "-"});
    for (const char* attendu : {"Liste des eleves", "NOM001", "NOM030", "Observation de la ligne 17"})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

TEST(ServiceImpression, UneFileArreteeRefuseLeDocument) {
    essai::ServiceImpressionEssai cups("Essai", false);
    if (!cups.Installe()) GTEST_SKIP() << cups.Raison();
    ASSERT_TRUE(cups.Pret()) << cups.Raison();
    ImprimantesDuSysteme systeme;
    test::ImpressionEssai imp(3);
    test::MessagesScriptes messages;
    imp.R.SetPrinter(VyxPrinter().Handle());
    imp.R.CalculerMiseEnPage();
    ASSERT_TRUE(imp.Preparer());
    EXPECT_FALSE(imp.R.LancerImpression(false, false));
    imp.R.LibererPages();
    imp.R.SetPrinter(nullptr);
    ASSERT_EQ(messages.Textes.size(), 1u);
    std::string attendu = TraduireCle("ImpressionImprimanteRefus");
    attendu.replace(attendu.find("%s"), 2, cups.File());
    EXPECT_EQ(messages.Textes[0], attendu);
    QThread::msleep(300);
    EXPECT_TRUE(cups.AttendreTravail(200).empty());
}

} // namespace
} // namespace tvl
