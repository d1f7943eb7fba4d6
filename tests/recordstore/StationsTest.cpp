// Several real stations of one shared base, each a process driven through its pipes.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <map>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "stations/ProcessusStation.h"
#include "stations/TableEssai.h"

namespace {

class Station : public tvl::test::ProcessusStation {
public:
    Station() : ProcessusStation(TVL_STATION_RESEAU) {}
};

std::string Attendu(const std::map<uint32_t, int32_t>& m) {
    std::ostringstream s;
    s << m.size();
    for (const auto& [i, v] : m) s << ' ' << i << ':' << v;
    return s.str();
}

class StationsTest : public ::testing::Test {
protected:
    std::string Base() const { return dossier.path().toStdString() + "/base.TVL"; }
    std::string Ouvrir(Station& s, const char* nom) { return s.Demander("ouvrir " + Base() + " " + nom); }
    QTemporaryDir dossier;
};

} // namespace

// While one station holds the bracket the others wait; they go on once it lets go, and a change
// made by one is seen by the others after their next bracket.
TEST_F(StationsTest, ExclusionEtPropagation) {
    Station a, b, c;
    ASSERT_EQ(Ouvrir(a, "A"), "ok");
    ASSERT_EQ(Ouvrir(b, "B"), "ok");
    ASSERT_EQ(Ouvrir(c, "C"), "ok");
    ASSERT_EQ(a.Demander("creer 1 10"), "ok");
    ASSERT_EQ(a.Demander("tenir"), "tenu");
    b.Envoyer("creer 2 20");
    EXPECT_EQ(b.Lire(400), "(délai)"); // B waits for A
    ASSERT_EQ(a.Demander("lacher"), "ok");
    EXPECT_EQ(b.Lire(5000), "ok");
    // C has not opened a bracket since: it still sees the old state until its next one
    EXPECT_EQ(c.Demander("contenu"), "0");
    ASSERT_EQ(c.Demander("synchro"), "ok");
    EXPECT_EQ(c.Demander("contenu"), "2 1:10 2:20");
    ASSERT_EQ(c.Demander("modifier 1 11"), "ok");
    ASSERT_EQ(a.Demander("supprimer 2"), "ok"); // A first applies C's change
    ASSERT_EQ(a.Demander("synchro"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("contenu"), "1 1:11");
    EXPECT_EQ(b.Demander("contenu"), "1 1:11");
    EXPECT_EQ(c.Demander("synchro"), "ok");
    EXPECT_EQ(c.Demander("contenu"), "1 1:11");
    for (Station* s : {&a, &b, &c}) EXPECT_EQ(s->Demander("etat"), "consultation 0 echec 0");
}

// A station that stops waiting for the bracket writes nothing more until it opens the base again.
TEST_F(StationsTest, AttenteAbandonnee) {
    Station a, b;
    ASSERT_EQ(Ouvrir(a, "A"), "ok");
    ASSERT_EQ(Ouvrir(b, "B"), "ok");
    ASSERT_EQ(b.Demander("rythme 5 200 0"), "ok");
    ASSERT_EQ(a.Demander("tenir"), "tenu");
    EXPECT_EQ(b.Demander("creer 5 50", 5000), "ko");
    EXPECT_EQ(b.Demander("etat"), "consultation 1 echec 0");
    ASSERT_EQ(a.Demander("lacher"), "ok");
    b.Demander("creer 6 60"); // still in consultation: in its memory only, nothing journalled
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("contenu"), "0");
    ASSERT_EQ(b.Demander("recharger"), "ok");
    EXPECT_EQ(b.Demander("etat"), "consultation 0 echec 0");
    ASSERT_EQ(b.Demander("creer 7 70"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("contenu"), "1 7:70");
}

// A station killed inside its bracket: the others go on, it leaves the users at the next bracket
// of another (a station that closes leaves them itself), and it can come back under its name.
TEST_F(StationsTest, StationTueeDansLeCrochet) {
    Station b, c;
    {
        Station a;
        ASSERT_EQ(Ouvrir(a, "A"), "ok");
        ASSERT_EQ(Ouvrir(b, "B"), "ok");
        ASSERT_EQ(Ouvrir(c, "C"), "ok");
        ASSERT_EQ(a.Demander("creer 1 10"), "ok");
        ASSERT_EQ(a.Demander("tenir"), "tenu");
        a.Tuer();
    }
    EXPECT_EQ(b.Demander("creer 2 20", 5000), "ok");
    EXPECT_EQ(b.Demander("utilisateurs_base"), "B C");
    EXPECT_EQ(c.Demander("modifier 1 11", 5000), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("contenu"), "2 1:11 2:20");
    Station a2;
    ASSERT_EQ(Ouvrir(a2, "A"), "ok");
    EXPECT_EQ(a2.Demander("contenu"), "2 1:11 2:20");
    ASSERT_EQ(a2.Demander("supprimer 2"), "ok");
    ASSERT_EQ(c.Demander("synchro"), "ok");
    EXPECT_EQ(c.Demander("contenu"), "1 1:11");
    EXPECT_EQ(c.Demander("utilisateurs_base"), "A B C");
    ASSERT_EQ(a2.Demander("fermer"), "ok");
    ASSERT_EQ(c.Demander("synchro"), "ok");
    EXPECT_EQ(c.Demander("utilisateurs_base"), "B C");
}

// A station killed once its bracket is committed, before its notices are posted: the next
// station to open the bracket writes the journal into the files, takes what it changed into its
// own memory before its own change (a record of the same ident is refused, not made twice) and
// posts it to the others; every memory, a reload and the model then agree. Killed at each later
// step (notices posted, the application begun, an image written), the same.
TEST_F(StationsTest, StationTueeApresSonEngagement) {
    // c c j e a m t t f: the changes, the journal written, committed, the notices, the
    // application marked, each image into its file, the journal wiped
    for (const int arret : {4, 5, 6, 7}) {
        SCOPED_TRACE(arret);
        QTemporaryDir d;
        const std::string base = d.path().toStdString() + "/base.TVL";
        Station b, c;
        std::map<uint32_t, int32_t> modele{{1, 10}, {2, 20}};
        {
            Station a;
            ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
            ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
            ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
            ASSERT_EQ(a.Demander("creer 1 1"), "ok");
            ASSERT_EQ(a.Demander("arret_a " + std::to_string(arret)), "ok");
            // one bracket: a modification of a record the others hold, a creation
            EXPECT_EQ(a.Demander("paire 1 10 2 20"), "(fin)");
        }
        // B, connected all along, makes a record under an ident the dead station took
        EXPECT_EQ(b.Demander("creer 2 99", 5000), "ko");
        ASSERT_EQ(b.Demander("creer 3 30"), "ok");
        modele[3] = 30;
        EXPECT_EQ(b.Demander("contenu"), Attendu(modele));
        ASSERT_EQ(c.Demander("synchro"), "ok");
        EXPECT_EQ(c.Demander("contenu"), Attendu(modele));
        for (Station* s : {&b, &c}) {
            EXPECT_EQ(s->Demander("etat"), "consultation 0 echec 0");
            ASSERT_EQ(s->Demander("recharger"), "ok");
            EXPECT_EQ(s->Demander("contenu"), Attendu(modele));
        }
        std::map<uint32_t, int32_t> fichier;
        EXPECT_TRUE(essai::ContenuFichier(d.path().toStdString() + "/base.ESS", fichier));
        EXPECT_EQ(fichier, modele);
    }
}

// Three stations make their changes at once; afterwards every memory, the file after a reload
// and the reference model agree.
TEST_F(StationsTest, TroisStationsCinqCentsChangements) {
    Station s[3];
    const char* noms[3] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Ouvrir(s[i], noms[i]), "ok");
    std::map<uint32_t, int32_t> modele;
    for (int i = 0; i < 3; ++i) {
        essai::Tirer(100 + static_cast<uint32_t>(i), 500, 1000 * static_cast<uint32_t>(i + 1), modele);
        s[i].Envoyer("hasard " + std::to_string(100 + i) + " 500 " + std::to_string(1000 * (i + 1)));
    }
    double ms = 0;
    for (int i = 0; i < 3; ++i) {
        std::istringstream r(s[i].Lire(300000));
        std::string ok;
        double t;
        int echecs = -1;
        r >> ok >> t >> echecs;
        ASSERT_EQ(ok, "ok");
        EXPECT_EQ(echecs, 0);
        ms = std::max(ms, t);
    }
    std::printf("[ chiffres ] 3 stations x 500 changements : %.0f ms, %.0f changements/s\n", ms, 1500.0 / (ms / 1000.0));
    // changes on each other's records, one at a time
    uint32_t n = 0;
    for (auto& [ident, valeur] : modele) {
        if (++n % 7 != 0) continue;
        valeur = -static_cast<int32_t>(n);
        ASSERT_EQ(s[n % 3].Demander("modifier " + std::to_string(ident) + " " + std::to_string(valeur)), "ok");
    }
    const std::string attendu = Attendu(modele);
    for (auto& st : s) {
        ASSERT_EQ(st.Demander("synchro"), "ok");
        EXPECT_EQ(st.Demander("contenu"), attendu);
        EXPECT_EQ(st.Demander("etat"), "consultation 0 echec 0");
    }
    for (auto& st : s) {
        ASSERT_EQ(st.Demander("recharger"), "ok");
        EXPECT_EQ(st.Demander("contenu"), attendu);
    }
    std::map<uint32_t, int32_t> fichier;
    EXPECT_TRUE(essai::ContenuFichier(dossier.path().toStdString() + "/base.ESS", fichier));
    EXPECT_EQ(fichier, modele);
}
