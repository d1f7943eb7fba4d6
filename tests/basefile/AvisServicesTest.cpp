// The services another station changed, collected while its change notices are applied here and
// handed once to the shell, on a shared base made on disk with the program's own hooks. The other
// station is this process under another connection name: the notices it receives rewrite records
// that its memory already holds as they are, which keeps the base as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "basefile/EssaiBaseDisque.h"
#include "tables/EssaiTables.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/FamillesTables.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "tables/CrochetsTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/services/TvlService.h"

using namespace tvl;

namespace {

class AvisServices : public essai::BaseSurDisque {
protected:
    std::vector<std::vector<uint32_t>> appels;
    void SetUp() override {
        PreparerCoquille();
        CoquilleDonnees.AfficherMessage = [](const std::string& t, const std::string&) { ADD_FAILURE() << t; };
        ControlesDonnees.AfficherMessage = [](const std::string& t, const std::string&) { ADD_FAILURE() << t; };
        choix = Chemin("Ecole.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        ASSERT_TRUE(ConnexionEtablie);
    }
    // A second station, B, joins the base: what was made before is in its memory.
    static void JoindreB() {
        ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
        TableUtilisateursBase.push_back({"ENS", "B", 0});
        ReseauDeverrouillerBase(false);
    }
    void TearDown() override {
        NomConnexion = "POSTE";
        EchecApplicationAvis = false;
        BaseSurDisque::TearDown();
    }
    // B opens the shared base's bracket and so applies what was posted for it.
    void RecevoirCommeB() {
        NomConnexion = "B";
        ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
        ReseauDeverrouillerBase(false);
        NomConnexion = "POSTE";
        EXPECT_FALSE(EchecApplicationAvis);
    }
    static uint32_t Courant(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }
};

TEST_F(AvisServices, ServicesModifiesRemisUneFoisALaCoquille) {
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = Courant(UniteClasses());
    ASSERT_TRUE(MetaMatieresCreer("LETTRES", "Lettres", 1));
    ASSERT_TRUE(CreerMatiere("Latin", "LAT", Courant(UniteMetaMatieres()), 0, false));
    const uint32_t latin = Courant(UniteMatieres());
    ASSERT_TRUE(CreerMatiere("Grec", "GRE", Courant(UniteMetaMatieres()), 0, false));
    const uint32_t grec = Courant(UniteMatieres());
    auto creer = [&](uint32_t matiere) {
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Classe = classe;
        EXPECT_TRUE(ServicesCreer(s, nullptr, true));
        return Courant(UniteServices());
    };
    const uint32_t s1 = creer(latin), s2 = creer(grec);
    ASSERT_TRUE(NiveauxCreer("N3", true));
    const uint32_t n3 = Courant(UniteNiveaux());
    ASSERT_TRUE(NiveauxCreer("N4", true));
    const uint32_t n4 = Courant(UniteNiveaux());
    JoindreB();
    auto changerNiveau = [&](uint32_t niveau) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierNiveauClasse(niveau));
    };

    essai::GardeCrochet garde(CoquilleDonnees.RafraichirServicesModifies);
    CoquilleDonnees.RafraichirServicesModifies = [this](const std::vector<uint32_t>& s) { appels.push_back(s); };
    // Two rewrites of the second service and one of the first, among changes of other tables.
    auto reecrire = [](uint32_t numero, uint32_t volume) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), numero));
        Service s = ServiceCourant();
        s.VolumeHoraire = volume;
        ASSERT_TRUE(ServiceModifier(s));
    };
    reecrire(s2, 3);
    changerNiveau(n3);
    reecrire(s1, 4);
    reecrire(s2, 5);
    RecevoirCommeB();
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0], (std::vector<uint32_t>{s2, s1})) << "each once, in the order the notices came";
    EXPECT_TRUE(ServicesModifiesParAvis().empty());

    // Notices that change no service: the shell is not called, and nothing of the previous
    // application is handed again.
    changerNiveau(n4);
    RecevoirCommeB();
    EXPECT_EQ(appels.size(), 1u);
    // This station's own changes are not notices it receives.
    reecrire(s1, 6);
    ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
    ReseauDeverrouillerBase(false);
    EXPECT_EQ(appels.size(), 1u);
}

} // namespace
