// Two real stations of one shared base: an appraisal written on one is read, changed and deleted
// on the other through the per-table files.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class StationApr : public tvl::test::ProcessusStation {
public:
    StationApr() : ProcessusStation(TVL_STATION_APPRECIATIONS) {}
};

TEST(StationsAppreciations, EcriteSurUnePosteLueSurLAutre) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    StationApr a, b;
    ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    ASSERT_EQ(a.Demander("classe 6A"), "ok");
    ASSERT_EQ(a.Demander("eleve DURAND"), "ok");
    ASSERT_EQ(a.Demander("ecrire DURAND 6A 1 1 Bon_trimestre"), "ok");
    ASSERT_EQ(a.Demander("ecrire - 6A 9 1 Classe_s\xE9rieuse"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("lire DURAND 6A 1 1"), "Bon_trimestre");
    EXPECT_EQ(b.Demander("lire - 6A 9 1"), "Classe_s\xE9rieuse");
    EXPECT_EQ(b.Demander("ecrire DURAND 6A 1 1 Doublon"), "ko") << "the other station's appraisal holds the key";
    // Changed on the second station, read on the first.
    ASSERT_EQ(b.Demander("modifier DURAND 6A 1 1 Tr\xE8s_bon_trimestre"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("lire DURAND 6A 1 1"), "Tr\xE8s_bon_trimestre");
    // Deleted on the first, gone on the second.
    ASSERT_EQ(a.Demander("supprimer - 6A 9 1"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("lire - 6A 9 1"), "aucune");
    EXPECT_EQ(b.Demander("nombre"), "1");
    // A station opening the base afterwards loads the appraisal from its table's file.
    StationApr c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("lire DURAND 6A 1 1"), "Tr\xE8s_bon_trimestre");
    EXPECT_EQ(c.Demander("nombre"), "1");
}

} // namespace
