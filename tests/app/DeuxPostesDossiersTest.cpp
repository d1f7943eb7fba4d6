// Two real stations of one copy of the demonstration base, the secretary logged in on each through
// the login window, both showing one pupil's files in the files tab of his information page: a file
// holding a temporary exclusion and a communication. A double-clicks the file's publication cell; B,
// whose rows were built before, shows the file and both items published once it took A's changes in,
// and its tables hold them so. Then B, from rows it did not refresh, toggles one item while A
// unpublishes the file: nothing is refused, each writing takes the other's in first and changes only
// its own flags, so that each station after taking the other's changes in, and a third one opening the
// base afterwards, hold what both asked, and nobody was shown a message.
#ifdef TVL_STATION_DOSSIERS
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <sstream>
#include <string>

#include "Artefacts.h"
#include "UtilisateursEssai.h"
#include "stations/ProcessusStation.h"

namespace {

class PosteDossiers : public tvl::test::ProcessusStation {
public:
    PosteDossiers() : ProcessusStation(TVL_STATION_DOSSIERS) {}
    // Logged in and on the shared base under that station name, today Monday of that week.
    void Ouvrir(const std::string& base, const std::string& nom, int semaine) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
        ASSERT_EQ(Demander("jour " + std::to_string(semaine)), "ok");
    }
    std::string Ordre(const std::string& ordre, uint32_t d, uint32_t e = 0) {
        return Demander(ordre + " " + std::to_string(d) + (e ? " " + std::to_string(e) : ""));
    }
};

struct DossierPrepare {
    int semaine = 0;
    uint32_t dossier = 0, exclusion = 0, communication = 0;
    // The published flags as the stations answer them: the file's, then each item's.
    std::string Drapeaux(int fichier, int e1, int e2) const {
        return std::to_string(fichier) + "|" + std::to_string(exclusion) + "=" + std::to_string(e1) + " " +
               std::to_string(communication) + "=" + std::to_string(e2);
    }
};

// The file with its two items, written by a station of its own that then leaves the base.
DossierPrepare PreparerDossierPublie(const std::string& base) {
    DossierPrepare f;
    PosteDossiers p;
    EXPECT_EQ(p.Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
    EXPECT_EQ(p.Demander("ouvrir " + base + " PREPA"), "ok");
    f.semaine = std::stoi(p.Demander("semaine"));
    EXPECT_EQ(p.Demander("jour " + std::to_string(f.semaine)), "ok");
    std::istringstream in(p.Demander("preparer"));
    std::string ok;
    in >> ok >> f.dossier >> f.exclusion >> f.communication;
    EXPECT_EQ(ok, "ok");
    EXPECT_EQ(p.Demander("fermer"), "ok");
    p.Envoyer("fin");
    return f;
}

TEST(DeuxPostesDossiers, PublicationDUnDossierSurDeuxPostesEtBasculeNonActualisee) {
    enum Qui { kExclusion, kCommunication };
    struct Cas {
        const char* nom;
        bool communicationRetiree; // A unpublishes the communication first, both stations take it in
        Qui elementB;              // the item B toggles from its stale rows
        bool bDAbord;              // B's toggle written before A unpublishes the file
        int fichier, exclusion, communication; // held at the end
    };
    const Cas cas[] = {
        // B meant to withdraw what its rows showed published: the withdrawal stands, A's too
        {"A unpublishes the file, then B withdraws the exclusion from its stale rows", false, kExclusion, false, 0, 0, 0},
        {"B withdraws the exclusion, then A unpublishes the file from its stale rows", false, kExclusion, true, 0, 0, 0},
        // publishing an item publishes its file; the exclusion A withdrew stays withdrawn
        {"A unpublishes the file, then B publishes the communication from its stale rows", true, kCommunication, false, 1, 0, 1},
        // unpublishing a file withdraws every item, the one B just published too
        {"B publishes the communication, then A unpublishes the file from its stale rows", true, kCommunication, true, 0, 0, 0},
    };
    ::essai::ConnexionDonnees profils;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const std::string base = tvl::test::CopierBaseDemo(dossier);
        const DossierPrepare f = PreparerDossierPublie(base);
        ASSERT_GT(f.semaine, 0);
        ASSERT_GT(f.dossier, 0u);
        ASSERT_GT(f.communication, f.exclusion);
        const uint32_t d = f.dossier;

        PosteDossiers a, b;
        ASSERT_NO_FATAL_FAILURE(a.Ouvrir(base, "POSTEA", f.semaine));
        ASSERT_NO_FATAL_FAILURE(b.Ouvrir(base, "POSTEB", f.semaine));
        ASSERT_EQ(a.Ordre("page", d), "ok");
        ASSERT_EQ(b.Ordre("page", d), "ok");
        EXPECT_EQ(b.Ordre("ecran", d), f.Drapeaux(0, 0, 0));

        // A: the file published with its items
        EXPECT_EQ(a.Ordre("publier", d), "ok");
        EXPECT_EQ(a.Ordre("ecran", d), f.Drapeaux(1, 1, 1));
        EXPECT_EQ(a.Ordre("base", d), f.Drapeaux(1, 1, 1));
        EXPECT_EQ(b.Ordre("ecran", d), f.Drapeaux(0, 0, 0)) << "B's rows were built before A's change";
        EXPECT_EQ(b.Ordre("base", d), f.Drapeaux(0, 0, 0)) << "B has not taken A's change in";
        EXPECT_EQ(b.Demander("synchro"), "ok");
        EXPECT_EQ(b.Ordre("ecran", d), f.Drapeaux(1, 1, 1)) << "the file's flag and its items' reached B";
        EXPECT_EQ(b.Ordre("base", d), f.Drapeaux(1, 1, 1));
        if (&c == &cas[0]) {
            const QString image = ::essai::DossierArtefacts() + "/deux-postes-dossiers-publies-secretariat.png";
            EXPECT_EQ(b.Demander("image " + image.toStdString()), "ok");
        }

        if (c.communicationRetiree) {
            EXPECT_EQ(a.Ordre("publier", d, f.communication), "ok");
            EXPECT_EQ(a.Ordre("base", d), f.Drapeaux(1, 1, 0)) << "an item withdrawn leaves its file published";
            EXPECT_EQ(b.Demander("synchro"), "ok");
            EXPECT_EQ(b.Ordre("ecran", d), f.Drapeaux(1, 1, 0));
        }

        // then B, without refreshing, toggles an item while A unpublishes the file
        const uint32_t e = c.elementB == kExclusion ? f.exclusion : f.communication;
        auto basculerSurB = [&] { EXPECT_EQ(b.Ordre("publier", d, e), "ok"); };
        if (c.bDAbord) basculerSurB();
        EXPECT_EQ(a.Ordre("publier", d), "ok");
        const std::string attendu = f.Drapeaux(c.fichier, c.exclusion, c.communication);
        if (!c.bDAbord) {
            basculerSurB();
            // the toggle took A's change in: B's rows are rebuilt from it
            EXPECT_EQ(b.Ordre("ecran", d), attendu);
        }
        for (PosteDossiers* p : {&a, &b}) {
            SCOPED_TRACE(p == &a ? "A" : "B");
            EXPECT_EQ(p->Demander("synchro"), "ok");
            EXPECT_EQ(p->Ordre("ecran", d), attendu);
            EXPECT_EQ(p->Ordre("base", d), attendu);
            EXPECT_EQ(p->Demander("messages"), "0") << "nothing refused, nothing asked";
        }
        EXPECT_EQ(a.Demander("fermer"), "ok");
        EXPECT_EQ(b.Demander("fermer"), "ok");

        PosteDossiers relecture;
        ASSERT_NO_FATAL_FAILURE(relecture.Ouvrir(base, "POSTEC", f.semaine));
        ASSERT_EQ(relecture.Ordre("page", d), "ok");
        EXPECT_EQ(relecture.Ordre("ecran", d), attendu);
        EXPECT_EQ(relecture.Ordre("base", d), attendu);
        relecture.Envoyer("fin");
        a.Envoyer("fin");
        b.Envoyer("fin");
    }
}

} // namespace
#endif
