// Two real stations of one copy of the demonstration base, the secretary logged in on each through
// the login window, both showing the sanctions of one pupil clicked in the docked pupil panel. A
// moves a temporary exclusion's start in the entry window's calendar; B, whose rows were built
// before, shows the new period once it took A's changes in, and its absence grid marks the new days
// and not the old ones. Then B, from a window it did not refresh, types a comment or a duration while
// A moves the start again: each station after taking the other's changes in, and a third one opening
// the base afterwards, hold both changes, and nobody was shown a message.
#ifdef TVL_STATION_SANCTIONS
#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "stations/ProcessusStation.h"

namespace {

class PosteSanctions : public tvl::test::ProcessusStation {
public:
    PosteSanctions() : ProcessusStation(TVL_STATION_SANCTIONS) {}
    // Logged in and on the shared base under that station name, today Monday of that week.
    void Ouvrir(const std::string& base, const std::string& nom, int semaine) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
        ASSERT_EQ(Demander("jour " + std::to_string(semaine)), "ok");
    }
    // The sanctions page by its tab, the sanction's pupil clicked in the pupil panel.
    void MontrerEleve(uint32_t s) {
        ASSERT_EQ(Demander("page"), "ok");
        ASSERT_EQ(Ordre("eleve", s), "ok");
    }
    std::string Ordre(const std::string& ordre, uint32_t s, const std::string& suite = {}) {
        return Demander(ordre + " " + std::to_string(s) + (suite.empty() ? "" : " " + suite));
    }
    // The row's period text (before its "|" and comment).
    std::string Periode(uint32_t s) {
        const std::string l = Ordre("ligne", s);
        return l.substr(0, l.find('|'));
    }
};

// What a station holds of the sanction, and the marks the absence grid gives an exclusion of whole
// days within one week: its first day, the days inside, its last day.
struct DatesSanction {
    std::string debut, fin, duree, commentaire;
    std::string Marques() const {
        std::string m = debut + "=11";
        const QDate premier = QDate::fromString(QString::fromStdString(debut), "dd/MM/yyyy");
        const QDate dernier = QDate::fromString(QString::fromStdString(fin), "dd/MM/yyyy");
        for (QDate j = premier.addDays(1); j < dernier; j = j.addDays(1)) m += " " + j.toString("dd/MM/yyyy").toStdString() + "=22";
        return m + " " + fin + "=23";
    }
};
DatesSanction Lire(PosteSanctions& p, uint32_t s) {
    const std::string base = p.Ordre("base", s);
    DatesSanction d;
    std::istringstream in(base.substr(0, base.find('|')));
    in >> d.debut >> d.fin >> d.duree;
    if (base.find('|') != std::string::npos) d.commentaire = base.substr(base.find('|') + 1);
    return d;
}

// A temporary exclusion of two days from Tuesday of the first full week, written by a station of
// its own that then leaves the base: its record.
uint32_t PreparerExclusion(const std::string& base, int& semaine) {
    PosteSanctions p;
    EXPECT_EQ(p.Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
    EXPECT_EQ(p.Demander("ouvrir " + base + " PREPA"), "ok");
    semaine = std::stoi(p.Demander("semaine"));
    EXPECT_EQ(p.Demander("jour " + std::to_string(semaine)), "ok");
    std::istringstream in(p.Demander("preparer"));
    std::string ok;
    uint32_t s = 0;
    in >> ok >> s;
    EXPECT_EQ(ok, "ok");
    EXPECT_EQ(p.Demander("fermer"), "ok");
    p.Envoyer("fin");
    return s;
}

// A day of the demonstration year ("JJ/MM/AAAA") moved that many days.
std::string Decaler(const std::string& jour, int jours) {
    return QDate::fromString(QString::fromStdString(jour), "dd/MM/yyyy").addDays(jours).toString("dd/MM/yyyy").toStdString();
}

TEST(DeuxPostesSanctions, DatesDUneExclusionSurDeuxPostesEtChangementNonActualise) {
    struct Cas {
        const char* nom;
        const char* ordreB; // what B changes, with the mouse and the keys, from a window it did not refresh
        const char* valeurB;
        bool bDAbord; // B's change written before A's second start
        const char* duree;       // held at the end
        const char* commentaire; // held at the end
    };
    const Cas cas[] = {
        {"A's second start, then B's comment from its stale window", "commentaire", "Insolence en cours", false, "2", "Insolence en cours"},
        {"B's comment, then A's second start from A's stale copy", "commentaire", "Insolence en cours", true, "2", "Insolence en cours"},
        // the end is counted from the start the base holds, not from the one B's window shows
        {"A's second start, then B's duration from its stale window", "duree", "3", false, "3", ""},
        {"B's duration, then A's second start from A's stale copy", "duree", "3", true, "3", ""},
    };
    ::essai::ConnexionDonnees profils;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const std::string base = tvl::test::CopierBaseDemo(dossier);
        int semaine = 0;
        const uint32_t s = PreparerExclusion(base, semaine);
        ASSERT_GT(semaine, 0);
        ASSERT_GT(s, 0u);

        PosteSanctions a, b;
        ASSERT_NO_FATAL_FAILURE(a.Ouvrir(base, "POSTEA", semaine));
        ASSERT_NO_FATAL_FAILURE(b.Ouvrir(base, "POSTEB", semaine));
        ASSERT_NO_FATAL_FAILURE(a.MontrerEleve(s));
        ASSERT_NO_FATAL_FAILURE(b.MontrerEleve(s));
        const DatesSanction mardi = Lire(b, s);
        EXPECT_EQ(mardi.fin, Decaler(mardi.debut, 1));
        EXPECT_EQ(mardi.duree, "2");
        const std::string periodeMardi = b.Periode(s);
        EXPECT_EQ(periodeMardi, "du " + mardi.debut.substr(0, 5) + " au " + mardi.fin.substr(0, 5));
        EXPECT_EQ(a.Periode(s), periodeMardi);
        EXPECT_EQ(b.Ordre("marques", s), mardi.Marques());

        // A: Thursday chosen in the calendar, two days on; the end follows the duration
        EXPECT_EQ(a.Ordre("choisir", s), "ok");
        EXPECT_EQ(a.Ordre("debut", s, "2"), "ok");
        const DatesSanction jeudi = Lire(a, s);
        EXPECT_EQ(jeudi.debut, Decaler(mardi.debut, 2));
        EXPECT_EQ(jeudi.fin, Decaler(jeudi.debut, 1));
        const std::string periodeJeudi = a.Periode(s);
        EXPECT_EQ(periodeJeudi, "du " + jeudi.debut.substr(0, 5) + " au " + jeudi.fin.substr(0, 5));
        EXPECT_EQ(b.Periode(s), periodeMardi) << "B's rows were built before A's change";
        EXPECT_EQ(b.Ordre("marques", s), mardi.Marques()) << "B has not taken A's change in";
        EXPECT_EQ(b.Demander("synchro"), "ok");
        EXPECT_EQ(b.Periode(s), periodeJeudi);
        EXPECT_EQ(b.Ordre("marques", s), jeudi.Marques()) << "the new days marked, the old ones no more";

        // then B, without refreshing, changes another field while A moves the start back to Wednesday
        EXPECT_EQ(b.Ordre("choisir", s), "ok");
        auto changerSurB = [&] { EXPECT_EQ(b.Ordre(c.ordreB, s, c.valeurB), "ok"); };
        if (c.bDAbord) changerSurB();
        EXPECT_EQ(a.Ordre("debut", s, "-1"), "ok");
        const std::string mercredi = Decaler(jeudi.debut, -1);
        EXPECT_EQ(Lire(a, s).debut, mercredi);
        if (!c.bDAbord) {
            changerSurB();
            // the write finds the record again in the base: B's row is rebuilt from A's start
            EXPECT_EQ(b.Periode(s).substr(0, 8), "du " + mercredi.substr(0, 5));
        }

        const DatesSanction attendu{mercredi, Decaler(mercredi, std::stoi(c.duree) - 1), c.duree, c.commentaire};
        const std::string periode = "du " + attendu.debut.substr(0, 5) + " au " + attendu.fin.substr(0, 5);
        for (PosteSanctions* p : {&a, &b}) {
            SCOPED_TRACE(p == &a ? "A" : "B");
            EXPECT_EQ(p->Demander("synchro"), "ok");
            EXPECT_EQ(p->Ordre("ligne", s), periode + "|" + c.commentaire) << "A's start and B's change kept";
            const DatesSanction d = Lire(*p, s);
            EXPECT_EQ(d.debut, attendu.debut);
            EXPECT_EQ(d.fin, attendu.fin);
            EXPECT_EQ(d.duree, attendu.duree);
            EXPECT_EQ(d.commentaire, attendu.commentaire);
            EXPECT_EQ(p->Ordre("marques", s), attendu.Marques());
            EXPECT_EQ(p->Demander("messages"), "0") << "nothing refused, nothing asked";
        }
        EXPECT_EQ(a.Demander("fermer"), "ok");
        EXPECT_EQ(b.Demander("fermer"), "ok");

        PosteSanctions relecture;
        ASSERT_NO_FATAL_FAILURE(relecture.Ouvrir(base, "POSTEC", semaine));
        ASSERT_NO_FATAL_FAILURE(relecture.MontrerEleve(s));
        EXPECT_EQ(relecture.Ordre("ligne", s), periode + "|" + c.commentaire);
        EXPECT_EQ(relecture.Ordre("marques", s), attendu.Marques());
        relecture.Envoyer("fin");
        a.Envoyer("fin");
        b.Envoyer("fin");
    }
}

} // namespace
#endif
