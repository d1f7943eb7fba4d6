// Two real stations of one copy of the demonstration base, the secretary logged in on each through
// the login window, both showing the punishment list of the discipline tab. A sets a detention's
// execution date in place; B, whose list was built before, shows it once it took A's changes in.
// Then B, from a list it did not refresh, gives the detention a place, or ticks it done in the entry
// window, while A moves its date again: each station after taking the other's changes in, and a
// third one opening the base afterwards, hold both changes, and nobody was shown a message.
#ifdef TVL_STATION_PUNITIONS
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "stations/ProcessusStation.h"

namespace {

class PostePunitions : public tvl::test::ProcessusStation {
public:
    PostePunitions() : ProcessusStation(TVL_STATION_PUNITIONS) {}
    // Logged in and on the shared base under that station name, today Monday of that week.
    void Ouvrir(const std::string& base, const std::string& nom, int semaine) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
        ASSERT_EQ(Demander("jour " + std::to_string(semaine)), "ok");
    }
    std::string Date(uint32_t p) { return Demander("cellule " + std::to_string(p) + " ColDateExecution"); }
    std::string Lieu(uint32_t p) { return Demander("cellule " + std::to_string(p) + " ColLieu"); }
    std::string Ordre(const std::string& ordre, uint32_t p, const std::string& suite = {}) {
        return Demander(ordre + " " + std::to_string(p) + (suite.empty() ? "" : " " + suite));
    }
};

// Three detentions of one class asked on Monday of the first full week, written by a station of
// their own that then leaves the base: their records.
std::vector<uint32_t> PreparerRetenues(const std::string& base, int& semaine) {
    PostePunitions p;
    EXPECT_EQ(p.Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
    EXPECT_EQ(p.Demander("ouvrir " + base + " PREPA"), "ok");
    semaine = std::stoi(p.Demander("semaine"));
    EXPECT_EQ(p.Demander("jour " + std::to_string(semaine)), "ok");
    std::istringstream in(p.Demander("preparer 3"));
    std::string ok;
    in >> ok;
    EXPECT_EQ(ok, "ok");
    std::vector<uint32_t> retenues;
    for (uint32_t n; in >> n;) retenues.push_back(n);
    EXPECT_EQ(p.Demander("fermer"), "ok");
    p.Envoyer("fin");
    return retenues;
}

TEST(DeuxPostesPunitions, DateDExecutionEtLieuDUneRetenueSurDeuxPostes) {
    struct Cas {
        const char* nom;
        bool lieuDAbord; // B's place written before A's second date
    };
    const Cas cas[] = {
        {"A's second date, then B's place from its stale row", false},
        {"B's place from its stale row, then A's second date", true},
    };
    ::essai::ConnexionDonnees profils;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const std::string base = tvl::test::CopierBaseDemo(dossier);
        int semaine = 0;
        const std::vector<uint32_t> retenues = PreparerRetenues(base, semaine);
        ASSERT_GT(semaine, 0);
        ASSERT_EQ(retenues.size(), 3u);
        const uint32_t p = retenues[1], autre = retenues[2];

        PostePunitions a, b;
        ASSERT_NO_FATAL_FAILURE(a.Ouvrir(base, "POSTEA", semaine));
        ASSERT_NO_FATAL_FAILURE(b.Ouvrir(base, "POSTEB", semaine));
        ASSERT_EQ(a.Demander("liste"), "ok");
        ASSERT_EQ(b.Demander("liste"), "ok");
        for (PostePunitions* s : {&a, &b}) {
            EXPECT_EQ(s->Date(p), "-") << "not scheduled yet";
            EXPECT_EQ(s->Lieu(p), "-");
        }

        // A: Thursday typed in place
        EXPECT_EQ(a.Ordre("choisir", p), "ok");
        EXPECT_EQ(a.Ordre("executer", p, "3"), "ok");
        const std::string jeudi = a.Date(p);
        EXPECT_NE(jeudi, "-");
        EXPECT_EQ(a.Ordre("base", p), jeudi + " 0") << "written to A's table, no place";
        EXPECT_EQ(b.Date(p), "-") << "B's list was built before A's change";
        EXPECT_EQ(b.Demander("synchro"), "ok");
        EXPECT_EQ(b.Date(p), jeudi);

        // then B, without refreshing, gives it a place while A moves it to Friday
        std::string lieu;
        auto placerSurB = [&] {
            EXPECT_EQ(b.Ordre("choisir", p), "ok");
            EXPECT_EQ(b.Ordre("placer", p), "ok");
            lieu = b.Lieu(p);
            EXPECT_NE(lieu, "-");
        };
        if (c.lieuDAbord) placerSurB();
        EXPECT_EQ(a.Ordre("executer", p, "4"), "ok");
        const std::string vendredi = a.Date(p);
        EXPECT_NE(vendredi, jeudi);
        EXPECT_NE(vendredi, "-");
        if (!c.lieuDAbord) {
            placerSurB();
            // the write finds the record again in the base: B's row is rebuilt from A's date
            EXPECT_EQ(b.Date(p), vendredi);
        }

        for (PostePunitions* s : {&a, &b}) {
            SCOPED_TRACE(s == &a ? "A" : "B");
            EXPECT_EQ(s->Demander("synchro"), "ok");
            EXPECT_EQ(s->Date(p), vendredi) << "A's second date kept";
            EXPECT_EQ(s->Lieu(p), lieu) << "B's place kept";
            EXPECT_EQ(s->Date(autre), "-") << "no other detention changed";
            EXPECT_EQ(s->Lieu(autre), "-");
            EXPECT_EQ(s->Demander("messages"), "0") << "nothing refused, nothing asked";
        }
        EXPECT_EQ(a.Ordre("base", p), b.Ordre("base", p));
        EXPECT_EQ(a.Demander("fermer"), "ok");
        EXPECT_EQ(b.Demander("fermer"), "ok");

        PostePunitions relecture;
        ASSERT_NO_FATAL_FAILURE(relecture.Ouvrir(base, "POSTEC", semaine));
        ASSERT_EQ(relecture.Demander("liste"), "ok");
        EXPECT_EQ(relecture.Date(p), vendredi);
        EXPECT_EQ(relecture.Lieu(p), lieu);
        EXPECT_EQ(relecture.Date(autre), "-");
        relecture.Envoyer("fin");
        a.Envoyer("fin");
        b.Envoyer("fin");
    }
}

// B ticks "effectuée" in the entry window while its copy of the detention still holds the Thursday
// A has since moved to Friday. The state rewrites the whole record: written from B's copy, it must
// neither put Thursday back nor take it as the done date.
TEST(DeuxPostesPunitions, EffectueeDepuisUneFicheNonActualisee) {
    ::essai::ConnexionDonnees profils;
    QTemporaryDir dossier;
    const std::string base = tvl::test::CopierBaseDemo(dossier);
    int semaine = 0;
    const std::vector<uint32_t> retenues = PreparerRetenues(base, semaine);
    ASSERT_GT(semaine, 0);
    ASSERT_EQ(retenues.size(), 3u);
    const uint32_t p = retenues[0];

    PostePunitions a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(base, "POSTEA", semaine));
    ASSERT_NO_FATAL_FAILURE(b.Ouvrir(base, "POSTEB", semaine));
    ASSERT_EQ(a.Demander("liste"), "ok");
    ASSERT_EQ(b.Demander("liste"), "ok");
    EXPECT_EQ(a.Ordre("choisir", p), "ok");
    EXPECT_EQ(a.Ordre("executer", p, "3"), "ok");
    EXPECT_EQ(b.Demander("synchro"), "ok");
    const std::string jeudi = b.Date(p);
    EXPECT_NE(jeudi, "-");
    EXPECT_EQ(b.Ordre("choisir", p), "ok");
    EXPECT_EQ(a.Ordre("executer", p, "4"), "ok");
    const std::string vendredi = a.Date(p);
    EXPECT_NE(vendredi, jeudi);

    EXPECT_EQ(b.Ordre("effectuer", p), "ok");
    for (PostePunitions* s : {&a, &b}) {
        SCOPED_TRACE(s == &a ? "A" : "B");
        EXPECT_EQ(s->Demander("synchro"), "ok");
        EXPECT_EQ(s->Date(p), vendredi);
        EXPECT_EQ(s->Ordre("realisation", p), "1 " + vendredi);
        EXPECT_EQ(s->Demander("cellule " + std::to_string(p) + " ColDateRealisation"), vendredi);
        EXPECT_EQ(s->Demander("messages"), "0");
    }
    EXPECT_EQ(a.Demander("fermer"), "ok");
    EXPECT_EQ(b.Demander("fermer"), "ok");
    PostePunitions relecture;
    ASSERT_NO_FATAL_FAILURE(relecture.Ouvrir(base, "POSTEC", semaine));
    EXPECT_EQ(relecture.Ordre("realisation", p), "1 " + vendredi);
    relecture.Envoyer("fin");
    a.Envoyer("fin");
    b.Envoyer("fin");
}

} // namespace
#endif
