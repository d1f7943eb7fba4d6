// Two real stations of one shared base writing meals as the menus screen does, each from what its
// dialog read without refreshing: a meal deleted on the other station is reported and nothing is
// written (neither the meal again, nor its dish, nor over a meal that took its record number since);
// a lunch typed on a half-day the other station filled is refused, its ident given back.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sstream>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class StationSaisieRepas : public tvl::test::ProcessusStation {
public:
    StationSaisieRepas() : ProcessusStation(TVL_STATION_SAISIE_REPAS) {}
};

// "number ident" of a "lire" answer.
std::string NumeroEtIdentSaisie(const std::string& lu) {
    std::istringstream in(lu);
    std::string numero, ident;
    in >> numero >> ident;
    return numero + " " + ident;
}

TEST(StationsSaisieRepas, RepasSupprimeOuDemiJourneePriseSurLAutrePoste) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    StationSaisieRepas a, b;
    ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    ASSERT_EQ(a.Demander("saisir 0 0 46400 1 Colin|Menu du lundi"), "fait");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("menus"), "46400=Menu du lundi:Colin") << "A's meal and its dish read on B";

    // B's dialog opens on the meal; A deletes it and creates another meal, which may take its number
    const std::string vuParB = NumeroEtIdentSaisie(b.Demander("lire 46400"));
    ASSERT_EQ(a.Demander("supprimer " + NumeroEtIdentSaisie(a.Demander("lire 46400"))), "ok");
    ASSERT_EQ(a.Demander("saisir 0 0 46402 0 Potage|Menu du mercredi"), "fait");
    // B validates without having refreshed: reported, nothing written anywhere
    EXPECT_EQ(b.Demander("saisir " + vuParB + " 46400 1 Boeuf|Menu du lundi revu"), "disparu");
    EXPECT_EQ(b.Demander("menus"), "46402=Menu du mercredi:Potage");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("menus"), "46402=Menu du mercredi:Potage");
    EXPECT_EQ(a.Demander("compteurs"), b.Demander("compteurs"));

    // A fills Tuesday's lunch; B, not refreshed, types one there too: refused, its ident given back
    ASSERT_EQ(a.Demander("saisir 0 0 46401 1 Hachis|Menu du mardi"), "fait");
    const std::string compteursA = a.Demander("compteurs");
    EXPECT_EQ(b.Demander("saisir 0 0 46401 4 Flan|Autre mardi"), "prise");
    EXPECT_EQ(b.Demander("compteurs"), compteursA) << "no ident spent, no link written";
    // the dinner of that day is another half-day
    EXPECT_EQ(b.Demander("saisir 0 0 46401.5 0 Soupe|Soir du mardi"), "fait");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    const std::string attendus = "46401=Menu du mardi:Hachis;46401.5=Soir du mardi:Soupe;46402=Menu du mercredi:Potage";
    EXPECT_EQ(a.Demander("menus"), attendus);

    // a third station reads it all from the tables' files
    StationSaisieRepas c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("menus"), attendus);
}

} // namespace
