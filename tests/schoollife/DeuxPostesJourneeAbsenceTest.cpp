// Two real stations of one shared base and a class of 30 pupils: a whole-day absence entered on one
// station shows on the other's grid once that one has refreshed; and a station that enters on the
// same pupils' day from the grid it showed before, without refreshing, is refused or merged with
// the other's absences, never loses them and never doubles them. A third station opening the base
// afterwards reads what both hold.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class PosteAbsences : public tvl::test::ProcessusStation {
public:
    PosteAbsences() : ProcessusStation(TVL_STATION_ABSENCES) {}
};

// The answer before the first message of an entry ("ok <ms> | ..."): "ok" and the messages' texts.
std::string SansDuree(const std::string& reponse) {
    if (reponse.rfind("ok ", 0) != 0) return reponse;
    const size_t barre = reponse.find(" | ");
    return barre == std::string::npos ? "ok" : "ok" + reponse.substr(barre);
}

// Class K of 30 pupils made on A, both stations on the school year of the absence tests.
struct DeuxPostesClasse {
    DeuxPostesClasse() {
        EXPECT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
        EXPECT_EQ(a.Demander("quinzaine"), "ok");
        EXPECT_EQ(a.Demander("classe K 30"), "ok");
        EXPECT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
        EXPECT_EQ(b.Demander("quinzaine"), "ok");
        EXPECT_EQ(b.Demander("synchro"), "ok");
    }
    // The class's absences as A and B hold them once they took the changes in, and as a station
    // opening the base now reads them: the same, else the three.
    std::string Partout() {
        EXPECT_EQ(a.Demander("synchro"), "ok");
        EXPECT_EQ(b.Demander("synchro"), "ok");
        PosteAbsences c;
        EXPECT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
        EXPECT_EQ(c.Demander("quinzaine"), "ok");
        const std::string va = a.Demander("absences K"), vb = b.Demander("absences K"), vc = c.Demander("absences K");
        return va == vb && vb == vc ? va : "A " + va + " / B " + vb + " / C " + vc;
    }
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    PosteAbsences a, b;
};

// The class's absences when each of its 30 pupils has the one given (start-end places).
std::string ChaqueEleve(const std::string& plage) {
    std::string s = "30";
    for (int i = 1; i <= 30; ++i) s += std::string(" K") + (i < 10 ? "0" : "") + std::to_string(i) + ":" + plage;
    return s;
}

// Week 3 starts on Monday 14 September 2026 (four places a calendar day from the grid's origin,
// Monday 31 August): its Tuesday is places 60 to 63, its Wednesday 64 to 67, whose afternoon (66,
// 67) is not worked.
TEST(DeuxPostesJourneeAbsence, JourneeSaisieSurUnPosteVueSurLAutreApresActualisation) {
    DeuxPostesClasse p;
    const std::string vide = "0:0,0,0,0 1:0,0,0,0 2:0,0,0,0 3:0,0,0,0 4:0,0,0,0";
    ASSERT_EQ(p.b.Demander("absents K 3"), vide);
    ASSERT_EQ(SansDuree(p.a.Demander("journee K 3 1")), "ok");
    EXPECT_EQ(p.a.Demander("absents K 3"), "0:0,0,0,0 1:30,30,30,30 2:0,0,0,0 3:0,0,0,0 4:0,0,0,0");
    EXPECT_EQ(p.b.Demander("absents K 3"), vide) << "B has not refreshed";
    ASSERT_EQ(p.b.Demander("synchro"), "ok");
    EXPECT_EQ(p.b.Demander("absents K 3"), "0:0,0,0,0 1:30,30,30,30 2:0,0,0,0 3:0,0,0,0 4:0,0,0,0");
    // Wednesday: the afternoon is not worked, the day's absence is the morning's.
    ASSERT_EQ(SansDuree(p.b.Demander("journee K 3 2")), "ok");
    ASSERT_EQ(p.a.Demander("synchro"), "ok");
    EXPECT_EQ(p.a.Demander("absents K 3"), "0:0,0,0,0 1:30,30,30,30 2:30,30,0,0 3:0,0,0,0 4:0,0,0,0");
    // each pupil's Wednesday morning joins his Tuesday
    EXPECT_EQ(p.Partout(), ChaqueEleve("60-65"));
}

// B enters on Tuesday of week 3 from the grid it showed before A's entry on the same pupils' day.
TEST(DeuxPostesJourneeAbsence, SaisieSansActualiserRefuseeOuFusionneeJamaisPerdue) {
    const struct {
        const char* ordreA;
        const char* ordreB;
        const char* attendu; // each pupil's absences
    } cas[] = {
        {"journee K 3 1", "journee K 3 1", "60-63"},  // the same day on both
        {"plage K 3 4 5", "journee K 3 1", "60-63"},  // A's morning, B's whole day
        {"plage K 3 6 7", "journee K 3 1", "60-63"},  // A's afternoon
        {"journee K 3 1", "plage K 3 6 7", "60-63"},  // B's afternoon inside A's day
        {"plage K 3 4 4", "plage K 3 5 5", "60-61"},  // touching: one absence
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.ordreA) + " / " + c.ordreB);
        DeuxPostesClasse p;
        ASSERT_EQ(p.b.Demander("absents K 3").substr(0, 12), "0:0,0,0,0 1:");
        ASSERT_EQ(SansDuree(p.a.Demander(c.ordreA)), "ok");
        const std::string b = p.b.Demander(c.ordreB);
        EXPECT_EQ(b.rfind("ok", 0), 0u) << b;
        EXPECT_EQ(p.Partout(), ChaqueEleve(c.attendu));
    }
}

} // namespace
