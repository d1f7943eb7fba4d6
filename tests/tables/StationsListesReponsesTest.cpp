// Two real stations of one shared base and the answer lists editor: a station that keeps the same
// list open while the other validates its changes loses none of them when it validates its own
// after; a list the other station has given to a second item meanwhile is not changed, and the
// station is told.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class StationListesReponses : public tvl::test::ProcessusStation {
public:
    StationListesReponses() : ProcessusStation(TVL_STATION_LISTES_REPONSES) {}
};

TEST(StationsListesReponses, MemeListeOuverteSurDeuxPostes) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    StationListesReponses a, b;
    ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    ASSERT_EQ(a.Demander("liste U Horaires|Matin,Midi,Soir"), "ok");
    ASSERT_EQ(a.Demander("item Horaires|Sortie"), "ok");
    ASSERT_EQ(a.Demander("item -|Kermesse"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");

    // Both open the editor for the item; B's copies stay as they were built.
    ASSERT_EQ(b.Demander("ouvrir-listes Sortie"), "Horaires");
    ASSERT_EQ(a.Demander("ouvrir-listes Sortie"), "Horaires");
    EXPECT_EQ(a.Demander("choix-creer Horaires|Nuit"), "fait");
    EXPECT_EQ(a.Demander("choix-renommer Horaires|Midi|Midi pile"), "fait");
    EXPECT_EQ(a.Demander("valider Horaires"), "Horaires");
    EXPECT_EQ(a.Demander("base Horaires"), "U 1Matin 2Midi pile 3Soir 4Nuit");

    // B, never refreshed, deletes a choice and adds its own: A's choice and A's label stay.
    EXPECT_EQ(b.Demander("choix-supprimer Horaires|Matin"), "fait");
    EXPECT_EQ(b.Demander("choix-creer Horaires|Apres-midi"), "fait");
    EXPECT_EQ(b.Demander("valider Horaires"), "Horaires");
    EXPECT_EQ(b.Demander("base Horaires"), "U 1Midi pile 2Soir 3Apres-midi 4Nuit");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("base Horaires"), "U 1Midi pile 2Soir 3Apres-midi 4Nuit");

    // A gives the list to a second item while B has it open: B's change is refused, B is told.
    ASSERT_EQ(b.Demander("synchro"), "ok");
    ASSERT_EQ(b.Demander("ouvrir-listes Sortie"), "Horaires");
    ASSERT_EQ(a.Demander("item Horaires|Voyage"), "ok");
    EXPECT_EQ(b.Demander("liste-renommer Horaires|Creneaux"), "fait");
    EXPECT_EQ(b.Demander("valider Creneaux"), "Horaires utilisee:Horaires");
    EXPECT_EQ(b.Demander("base Horaires"), "U 1Midi pile 2Soir 3Apres-midi 4Nuit");
    EXPECT_EQ(b.Demander("base Creneaux"), "absente");

    // A third station reads it all from the tables' files.
    StationListesReponses c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("base Horaires"), "U 1Midi pile 2Soir 3Apres-midi 4Nuit");
    EXPECT_EQ(c.Demander("ouvrir-listes Kermesse"), "aucune");
}

} // namespace
