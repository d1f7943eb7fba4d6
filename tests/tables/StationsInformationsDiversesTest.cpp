// Two real stations of one shared base and the answers of the web information items: answers
// written on one station as the web server writes them are read on the other, marked as from the
// web; one whose choice is not the item's is left out on the station that reads it, with a trace
// line, and by a third station reading the tables' files; the school's station, not refreshed,
// cannot give a second answer for a pupil the web answered.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class StationInformationsDiverses : public tvl::test::ProcessusStation {
public:
    StationInformationsDiverses() : ProcessusStation(TVL_STATION_INFORMATIONS_DIVERSES) {}
};

TEST(StationsInformationsDiverses, ReponsesDuWebLuesSurLAutrePoste) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    StationInformationsDiverses serveur, secretariat;
    ASSERT_EQ(serveur.Demander("ouvrir " + base + " WEB"), "ok");
    ASSERT_EQ(secretariat.Demander("ouvrir " + base + " SEC"), "ok");
    ASSERT_EQ(secretariat.Demander("info Sortie"), "ok");
    for (const char* nom : {"MARTIN", "DURAND", "PETIT", "LEGRAND"}) ASSERT_EQ(secretariat.Demander(std::string("eleve ") + nom), "ok");
    ASSERT_EQ(serveur.Demander("synchro"), "ok");

    // yes, no, and an option a yes/no item does not have
    ASSERT_EQ(serveur.Demander("repondre Sortie MARTIN 1"), "ok");
    ASSERT_EQ(serveur.Demander("repondre Sortie DURAND 2"), "ok");
    ASSERT_EQ(serveur.Demander("repondre Sortie PETIT 5"), "ok");
    EXPECT_EQ(serveur.Demander("reponses Sortie"), "MARTIN:2:1 DURAND:4:1 PETIT:32:1 ");
    // a second answer of a pupil to the item is refused
    EXPECT_EQ(serveur.Demander("repondre Sortie MARTIN 2"), "refus");

    // the school, not refreshed, enters an answer the web gave already: refused once the web's are in
    EXPECT_EQ(secretariat.Demander("repondre Sortie DURAND 1"), "refus");
    EXPECT_EQ(secretariat.Demander("reponses Sortie"), "MARTIN:2:1 DURAND:4:1 ");
    const auto uneTraceDuChoix = [](const std::string& traces) {
        return traces.find("ignor") != std::string::npos && traces.find("choix hors de la liste") != std::string::npos &&
               traces.find(" | ") == std::string::npos;
    };
    EXPECT_TRUE(uneTraceDuChoix(secretariat.Demander("traces")));
    EXPECT_EQ(serveur.Demander("traces"), "aucune") << "the web server's own station writes unchecked";
    ASSERT_EQ(secretariat.Demander("synchro"), "ok");
    EXPECT_EQ(secretariat.Demander("reponses Sortie"), "MARTIN:2:1 DURAND:4:1 ");

    // a third station reads them from the tables' files, with the same check
    StationInformationsDiverses troisieme;
    ASSERT_EQ(troisieme.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(troisieme.Demander("reponses Sortie"), "MARTIN:2:1 DURAND:4:1 ");
    EXPECT_TRUE(uneTraceDuChoix(troisieme.Demander("traces")));

    // The web changes or deletes answers it gave badly: the stations that left them out follow, a
    // change that still does not hold is left out again, and they keep writing.
    ASSERT_EQ(serveur.Demander("repondre Sortie LEGRAND 9"), "ok");
    ASSERT_EQ(serveur.Demander("changer Sortie PETIT 6"), "ok");
    for (StationInformationsDiverses* s : {&secretariat, &troisieme}) {
        ASSERT_EQ(s->Demander("synchro"), "ok");
        EXPECT_EQ(s->Demander("reponses Sortie"), "MARTIN:2:1 DURAND:4:1 ");
    }
    EXPECT_NE(secretariat.Demander("traces").find("R\xE9ponse 3 du fichier .IRQ ignor\xE9" "e : un choix hors de la liste | R\xE9ponse 4"),
              std::string::npos);
    ASSERT_EQ(serveur.Demander("changer Sortie PETIT 1"), "ok");
    ASSERT_EQ(serveur.Demander("supprimer Sortie LEGRAND"), "ok");
    ASSERT_EQ(serveur.Demander("changer Sortie DURAND 1"), "ok");
    for (StationInformationsDiverses* s : {&secretariat, &troisieme}) {
        ASSERT_EQ(s->Demander("synchro"), "ok");
        EXPECT_EQ(s->Demander("reponses Sortie"), "MARTIN:2:1 DURAND:2:1 PETIT:2:1 ");
    }
    EXPECT_EQ(secretariat.Demander("repondre Sortie LEGRAND 2"), "ok") << "the school's station still writes";
    ASSERT_EQ(troisieme.Demander("synchro"), "ok");
    EXPECT_EQ(troisieme.Demander("reponses Sortie"), "MARTIN:2:1 DURAND:2:1 PETIT:2:1 LEGRAND:4:1 ");
}

} // namespace
