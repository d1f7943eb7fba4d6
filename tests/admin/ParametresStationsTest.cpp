// A parameter changed on one station and read by another, each a real process: the setter and the
// order of the last date reach the base's files, and the other station finds them there.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

TEST(ParametresStations, UnModificateurLuParUnAutrePoste) {
    QTemporaryDir dossier;
    const std::string chemin = dossier.path().toStdString() + "/Partagee.TVL";
    tvl::test::ProcessusStation a(TVL_STATION_PARAMETRES);
    ASSERT_EQ(a.Demander("creer " + chemin + " POSTEA"), "ok");
    ASSERT_EQ(a.Demander("lire"), "nom=VELMAR premiere=46265 derniere=46628 annee=2026-2027");
    EXPECT_EQ(a.Demander("nom Coll\xE8ge Jean Moulin"), "vrai");
    EXPECT_EQ(a.Demander("nom Coll\xE8ge Jean Moulin"), "faux");
    EXPECT_EQ(a.Demander("derniere 46600"), "ok");

    tvl::test::ProcessusStation b(TVL_STATION_PARAMETRES);
    ASSERT_EQ(b.Demander("ouvrir " + chemin + " POSTEB"), "ok");
    EXPECT_EQ(b.Demander("lire"), "nom=Coll\xE8ge Jean Moulin premiere=46265 derniere=46600 annee=2026-2027");
    EXPECT_EQ(b.Demander("fermer"), "ok");

    // changed again while the other station is away: read at its next opening
    EXPECT_EQ(a.Demander("nom Lyc\xE9" "e Victor Hugo"), "vrai");
    ASSERT_EQ(b.Demander("ouvrir " + chemin + " POSTEB"), "ok");
    EXPECT_EQ(b.Demander("lire"), "nom=Lyc\xE9" "e Victor Hugo premiere=46265 derniere=46600 annee=2026-2027");
    b.Envoyer("fin");
    a.Envoyer("fin");
}

} // namespace
