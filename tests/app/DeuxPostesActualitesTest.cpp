// Two real stations of one copy of the demonstration base, news editors made on the users screen
// logged in through the login window, both showing the news list. B has an item selected while A
// renames it: B, not refreshed, still finds the item by its ident (its copy takes the new title),
// and once refreshed shows the new title on the same selected item. A deletes the item B has
// selected: B's panel is left empty with a notice and B writes nothing. Pictures:
// actualites-deux-postes-*.png.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "Artefacts.h"
#include "ComptesALEcran.h"
#include "UtilisateursEssai.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "stations/ProcessusStation.h"

#ifdef TVL_STATION_ACTUALITES

namespace {

constexpr ::essai::CompteEssai kRedacteurA{"NA", "POSTEA"};
constexpr ::essai::CompteEssai kRedacteurB{"NB", "POSTEB"};
const essai_comptes::DroitDecoche kSansAgendaDeuxPostes{"GBInternet", "SBSaisieAgenda", tvl::Droit::SBSaisieAgenda};
const essai_comptes::DroitDecoche kSansMenusDeuxPostes{"GBInternet", "SBSaisieMenus", tvl::Droit::SBSaisieMenus};

class PosteActualites : public tvl::test::ProcessusStation {
public:
    PosteActualites() : ProcessusStation(TVL_STATION_ACTUALITES) {}
    void Ouvrir(const std::string& profils, const std::string& base, const ::essai::CompteEssai& compte, const std::string& nom) {
        ASSERT_EQ(Demander("connecter " + profils + " " + compte.Login + " " + compte.MotDePasse), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
        ASSERT_EQ(Demander("actualites"), "ok");
    }
    void Image(const char* nom) {
        EXPECT_EQ(Demander("image " + (essai::DossierArtefacts() + "/actualites-deux-postes-" + nom + ".png").toStdString()), "ok");
    }
};

class DeuxPostesActualites : public ::testing::Test {
protected:
    void SetUp() override {
        profils = dossierProfils.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(
            profils, {{kRedacteurA, "Redacteur poste A", "Actualites", {kSansAgendaDeuxPostes, kSansMenusDeuxPostes},
                       {tvl::Droit::SBAccesActualites, tvl::Droit::SBSaisieActualites}},
                      {kRedacteurB, "Redacteur poste B", "Actualites B", {kSansAgendaDeuxPostes, kSansMenusDeuxPostes},
                       {tvl::Droit::SBAccesActualites, tvl::Droit::SBSaisieActualites}}}));
        connexion.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        base = tvl::test::CopierBaseDemo(dossier);
    }

    QTemporaryDir dossierProfils;
    std::string profils;
    std::optional<::essai::ConnexionDonnees> connexion;
    QTemporaryDir dossier;
    std::string base;
};

TEST_F(DeuxPostesActualites, RenommeeSurUnPosteSuivieParSonIdentSurLAutre) {
    PosteActualites a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(profils, base, kRedacteurA, "POSTEA"));
    ASSERT_EQ(a.Demander("taper Sortie au zoo"), "ok");
    ASSERT_EQ(a.Demander("selection"), "=Sortie au zoo");
    const std::string ident = a.Demander("ident");
    ASSERT_NE(ident, "0");

    ASSERT_NO_FATAL_FAILURE(b.Ouvrir(profils, base, kRedacteurB, "POSTEB"));
    ASSERT_EQ(b.Demander("choisir Sortie au zoo"), "ok");
    EXPECT_EQ(b.Demander("ident"), ident);

    ASSERT_EQ(a.Demander("renommer Sortie au parc"), "ok");
    EXPECT_EQ(a.Demander("selection"), "=Sortie au parc");
    EXPECT_EQ(a.Demander("ident"), ident);
    a.Image("a-NA-redacteur-renomme");

    // B, not refreshed, duplicates its selected item: found by its ident, under its new title
    EXPECT_EQ(b.Demander("selection"), "=Sortie au zoo") << "not yet taken in";
    ASSERT_EQ(b.Demander("dupliquer"), "ok");
    EXPECT_EQ(b.Demander("selection"), "=Copie de Sortie au parc");
    ASSERT_EQ(b.Demander("choisir Sortie au parc"), "ok") << "B's list read A's title with its own write";
    EXPECT_EQ(b.Demander("ident"), ident) << "the same item";
    EXPECT_EQ(b.Demander("messages"), "0");
    b.Image("b-NB-redacteur-suit-par-ident");

    // A takes B's copy in; the renamed item keeps its selection and its ident
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("selection"), "=Sortie au parc");
    EXPECT_EQ(a.Demander("ident"), ident);
    EXPECT_NE(a.Demander("titres").find("Copie de Sortie au parc"), std::string::npos);

    // a rename on A while B has the item selected, B refreshed: the new title on the same row
    ASSERT_EQ(a.Demander("renommer Sortie au jardin"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("selection"), "=Sortie au jardin");
    EXPECT_EQ(b.Demander("ident"), ident);
    EXPECT_EQ(b.Demander("avis"), "=");

    // A deletes it: B's selection goes, with the notice, and B has nothing to write
    ASSERT_EQ(a.Demander("supprimer"), "ok");
    EXPECT_EQ(a.Demander("selection"), "aucune");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("selection"), "aucune");
    EXPECT_EQ(b.Demander("avis"), "=" + tvl::TraduireCle("EcnAffInternetListeInfosDiversesSupprimeeAilleurs"));
    EXPECT_EQ(b.Demander("dupliquer"), "inactif");
    EXPECT_EQ(b.Demander("titres").find("Sortie au jardin"), std::string::npos);
    b.Image("b-NB-redacteur-supprimee-ailleurs");
    ASSERT_EQ(a.Demander("fermer"), "ok");
    ASSERT_EQ(b.Demander("fermer"), "ok");
}

} // namespace

#endif
