// Two real stations of one copy of the demonstration base, a user of a modification group made on the
// users screen (an administrator may not share the base) logged in on each through the login window, both showing the simulations' results of one class on
// the results tab. B hides a subject with the options dialog: A's results, built before, keep its
// column until A takes the changes in and refreshes. Then B moves a subject up while A, without
// refreshing, hides another: both stations, and a third one opening the base afterwards, hold both
// changes, and nobody was shown a message. Pictures: resultats-deux-postes-secretariat-*.png.
#ifdef TVL_STATION_RESULTATS
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "ComptesALEcran.h"
#include "stations/ProcessusStation.h"

namespace {

constexpr ::essai::CompteEssai kSecretaireResultats{"SP", "POSTES"};

class PosteResultats : public tvl::test::ProcessusStation {
public:
    PosteResultats() : ProcessusStation(TVL_STATION_RESULTATS) {}
    // Logged in, on the shared base, today Monday of the first full week, the simulations' results of that class shown (0: the first of
    // the list, whose record `classe` then receives).
    void Ouvrir(const std::string& profils, const std::string& base, const std::string& nom, uint32_t& classe) {
        ASSERT_EQ(Demander("connecter " + profils + " " + kSecretaireResultats.Login + " " + kSecretaireResultats.MotDePasse), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
        // today a school day: the classes have their pupils
        const std::string semaine = Demander("semaine");
        ASSERT_EQ(Demander("jour " + semaine), "ok");
        ASSERT_EQ(Demander("simulations"), "ok");
        const std::string r = Demander("classe " + std::to_string(classe));
        ASSERT_EQ(r.substr(0, 3), "ok ") << r;
        classe = uint32_t(std::stoul(r.substr(3)));
        ASSERT_NE(Demander("eleves"), "0");
    }
    std::vector<uint32_t> Colonnes() {
        std::vector<uint32_t> v;
        std::istringstream in(Demander("colonnes"));
        for (std::string m; std::getline(in, m, ',');)
            if (m != "-") v.push_back(uint32_t(std::stoul(m)));
        return v;
    }
    std::string Lien(uint32_t m) { return Demander("lien " + std::to_string(m)); }
    std::string Masquer(uint32_t m) { return Demander("masquer " + std::to_string(m)); }
    std::string Monter(uint32_t m) { return Demander("monter " + std::to_string(m)); }
    std::string Image(const char* nom) {
        return Demander("image " + (essai::DossierArtefacts() + "/resultats-deux-postes-secretariat-" + nom + ".png").toStdString());
    }
};

std::vector<uint32_t> Sans(std::vector<uint32_t> v, uint32_t m) {
    std::erase(v, m);
    return v;
}

TEST(DeuxPostesResultats, MatiereMasqueeSurUnPosteEtRangeeSurLAutre) {
    QTemporaryDir dossier;
    const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
    ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kSecretaireResultats, "Secretaire des postes", "Secretariat des resultats"}}));
    ::essai::ConnexionDonnees connexion(::essai::ConnexionDonnees::FichierExistant{profils});
    const std::string base = tvl::test::CopierBaseDemo(dossier);

    PosteResultats a, b;
    uint32_t classe = 0;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(profils, base, "POSTEA", classe));
    ASSERT_NO_FATAL_FAILURE(b.Ouvrir(profils, base, "POSTEB", classe));
    const std::vector<uint32_t> avant = a.Colonnes();
    ASSERT_GE(avant.size(), 4u) << "a class with four subjects at least";
    EXPECT_EQ(b.Colonnes(), avant);

    // B hides the second subject
    const uint32_t masquee = avant[1];
    EXPECT_EQ(b.Masquer(masquee), "ok");
    EXPECT_EQ(b.Colonnes(), Sans(avant, masquee));
    const std::string lien = b.Lien(masquee);
    EXPECT_EQ(lien.substr(lien.find(' ') + 1), "0") << "the level's link hidden: " << lien;
    EXPECT_EQ(b.Image("b-matiere-masquee"), "ok");
    EXPECT_EQ(a.Colonnes(), avant) << "A's results were built before B's change";
    EXPECT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Colonnes(), Sans(avant, masquee)) << "A's refreshed results lose the column";
    EXPECT_EQ(a.Lien(masquee), b.Lien(masquee));
    EXPECT_EQ(a.Image("a-apres-synchro"), "ok");

    // B moves the third subject above the first; A, not refreshed since, hides the fourth
    const uint32_t premiere = avant[0], montee = avant[2], cachee = avant[3];
    EXPECT_EQ(b.Monter(montee), "ok");
    std::vector<uint32_t> attendu = Sans(avant, masquee);
    std::swap(attendu[0], attendu[1]);
    EXPECT_EQ(b.Colonnes(), attendu);
    EXPECT_EQ(a.Masquer(cachee), "ok");
    attendu = Sans(attendu, cachee);
    for (PosteResultats* s : {&a, &b}) {
        SCOPED_TRACE(s == &a ? "A" : "B");
        EXPECT_EQ(s->Demander("synchro"), "ok");
        EXPECT_EQ(s->Colonnes(), attendu) << "B's order and A's hidden subject both kept";
        EXPECT_EQ(s->Demander("messages"), "0") << "nothing refused, nothing asked";
    }
    std::vector<std::string> liens;
    for (uint32_t m : {premiere, masquee, montee, cachee}) {
        liens.push_back(b.Lien(m));
        EXPECT_EQ(a.Lien(m), liens.back()) << m;
    }
    EXPECT_EQ(a.Image("a-fusion"), "ok");
    EXPECT_EQ(a.Demander("fermer"), "ok");
    EXPECT_EQ(b.Demander("fermer"), "ok");

    PosteResultats relecture;
    ASSERT_NO_FATAL_FAILURE(relecture.Ouvrir(profils, base, "POSTEC", classe));
    EXPECT_EQ(relecture.Colonnes(), attendu) << "the links in the base";
    size_t i = 0;
    for (uint32_t m : {premiere, masquee, montee, cachee}) EXPECT_EQ(relecture.Lien(m), liens[i++]) << m;
    relecture.Envoyer("fin");
    a.Envoyer("fin");
    b.Envoyer("fin");
}

// Neither station has written a link of the class's level yet: A hides a subject, then B, without
// taking A's changes in, hides another. Both make the level's missing links; the second station's
// creations find the first one's links and write there: each station, and a third one, hold both
// subjects hidden.
TEST(DeuxPostesResultats, LiensFaitsSurLesDeuxPostesSansActualiser) {
    QTemporaryDir dossier;
    const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
    ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kSecretaireResultats, "Secretaire des postes", "Secretariat des resultats"}}));
    ::essai::ConnexionDonnees connexion(::essai::ConnexionDonnees::FichierExistant{profils});
    const std::string base = tvl::test::CopierBaseDemo(dossier);

    PosteResultats a, b;
    uint32_t classe = 0;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(profils, base, "POSTEA", classe));
    ASSERT_NO_FATAL_FAILURE(b.Ouvrir(profils, base, "POSTEB", classe));
    const std::vector<uint32_t> avant = a.Colonnes();
    ASSERT_GE(avant.size(), 3u);
    EXPECT_EQ(a.Lien(avant[0]), "-") << "no link of the level yet";
    EXPECT_EQ(a.Masquer(avant[0]), "ok");
    EXPECT_EQ(b.Lien(avant[0]), "-") << "B has not taken A's links in";
    EXPECT_EQ(b.Masquer(avant[1]), "ok");
    const std::vector<uint32_t> attendu(avant.begin() + 2, avant.end());
    for (PosteResultats* s : {&a, &b}) {
        SCOPED_TRACE(s == &a ? "A" : "B");
        EXPECT_EQ(s->Demander("synchro"), "ok");
        EXPECT_EQ(s->Colonnes(), attendu) << "both subjects hidden";
        EXPECT_EQ(s->Lien(avant[0]).substr(s->Lien(avant[0]).find(' ') + 1), "0");
        EXPECT_EQ(s->Lien(avant[1]).substr(s->Lien(avant[1]).find(' ') + 1), "0");
        EXPECT_EQ(s->Demander("liens"), std::to_string(avant.size())) << "one link a subject, none made twice";
    }
    EXPECT_EQ(b.Image("b-liens-des-deux-postes"), "ok");
    EXPECT_EQ(a.Demander("fermer"), "ok");
    EXPECT_EQ(b.Demander("fermer"), "ok");
    PosteResultats relecture;
    ASSERT_NO_FATAL_FAILURE(relecture.Ouvrir(profils, base, "POSTEC", classe));
    EXPECT_EQ(relecture.Colonnes(), attendu);
    relecture.Envoyer("fin");
    a.Envoyer("fin");
    b.Envoyer("fin");
}

} // namespace
#endif
