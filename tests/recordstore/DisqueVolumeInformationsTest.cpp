/*
 * Checks the codes, messages and drive names given for a folder or a file path. Real temporary
 * folders serve for the cases a machine can produce: empty, filled, missing. The other failures
 * are injected through the PannesFichierSimulees hook, which makes the listing return a chosen
 * system error. Disponibilite gives the detailed code and fills the message on failure, while
 * EstDisponible reduces the same situation to yes or no.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "objectdb/Traduction.h"
#include "recordstore/DisqueVolumeInformations.h"
#include "GardeCrochet.h"
#include "recordstore/NetFile.h"

using tvl::TDisqueInfos;

TEST(DisqueVolumeInformations, DossiersAccessibles) {
    QTemporaryDir d;
    const std::string dossier = d.path().toStdString();
    // An empty folder gives 6 and one holding a file gives 5; both count as available.
    EXPECT_EQ(TDisqueInfos::Disponibilite(dossier, nullptr, true), 6);
    EXPECT_TRUE(TDisqueInfos::EstDisponible(dossier, nullptr, true));
    // The unnamed stream closes at the end of the statement, so the file is on disk before the
    // folder is listed again.
    std::ofstream(dossier + "/x.TVL") << "x";
    // Filled beforehand to show that success leaves the caller's text alone.
    std::string message = "inchangé";
    EXPECT_EQ(TDisqueInfos::Disponibilite(dossier, &message, true), 5);
    EXPECT_EQ(message, "inchangé");
    // the drive of a file beside the base is reachable
    EXPECT_TRUE(TDisqueInfos::EstDisponible(dossier + "/x.TVL", nullptr, false));
    // a temporary folder, a file still to write in it, a network path: no removable disk
    for (const std::string& c : {dossier, dossier + "/a/venir.TVL", std::string("//serveur/partage/b.TVL")})
        EXPECT_FALSE(TDisqueInfos::EstAmovible(c)) << c;
}

TEST(DisqueVolumeInformations, CheminIntrouvable) {
    QTemporaryDir d;
    const std::string absent = d.path().toStdString() + "/absent";
    std::string message;
    EXPECT_EQ(TDisqueInfos::Disponibilite(absent, &message, true), 3);
    EXPECT_FALSE(TDisqueInfos::EstDisponible(absent, nullptr, true));
    // The system's own error text, then the folder in brackets with a slash added.
    EXPECT_EQ(message, std::string(std::strerror(ENOENT)) + " (" + absent + "/)");
}

// Failures the test machine cannot produce, injected at the listing.
TEST(DisqueVolumeInformations, CodesDesPannes) {
    struct Cas {
        int err;
        uint8_t code;
        bool disponible;
    };
    // A full disk is the only one of these errors that still counts as available, although it has
    // a code of its own. EPERM shows the code 0 given to an error without one.
    const Cas cas[] = {{ENOMEDIUM, 7, false}, {ENOSPC, 9, true},        {EMEDIUMTYPE, 11, false},
                       {EROFS, 12, false},    {ENETUNREACH, 13, false}, {EPERM, 0, false}};
    QTemporaryDir d;
    const std::string dossier = d.path().toStdString();
    // Puts the former hook back at the end of the test; the function installed below refers to a
    // local variable and must not outlive it.
    essai::GardeCrochet panne{tvl::PannesFichierSimulees};
    for (const Cas& c : cas) {
        // Only the "lister" operation fails; 0 lets the others run normally.
        tvl::PannesFichierSimulees = [&](const char* op, const std::string&) { return std::strcmp(op, "lister") == 0 ? c.err : 0; };
        std::string message;
        EXPECT_EQ(TDisqueInfos::Disponibilite(dossier, &message, true), c.code) << c.err;
        EXPECT_EQ(TDisqueInfos::EstDisponible(dossier, nullptr, true), c.disponible) << c.err;
        // code 0 has its own text; the others the system's
        const std::string attendu = c.code == 0 ? tvl::TraduireCle("DisqueVolumeInformationsInconnu") : std::string(std::strerror(c.err));
        EXPECT_EQ(message, attendu + " (" + dossier + "/)");
    }
}

TEST(DisqueVolumeInformations, Lecteur) {
    std::string r;
    // On a network path the drive is the server with its share, without the folders below.
    TDisqueInfos::Lecteur("//serveur/partage/bases/b.TVL", r);
    EXPECT_EQ(r, "//serveur/partage");
    QTemporaryDir d;
    // Neither the folder nor the file exists, yet a drive must still be found from the part of the
    // path that does.
    TDisqueInfos::Lecteur(d.path().toStdString() + "/inexistant/b.TVL", r);
    EXPECT_FALSE(r.empty());
    EXPECT_EQ(d.path().toStdString().rfind(r, 0), 0u); // a prefix of the folder: its mount point
}
