#include "objectdb/Traduction.h"
#include "FixtureReseau.h"

using namespace tvl;

namespace {

// The text of a message made of keys, one a line.
std::string ChaqueLigneTraduite(const std::string& cles) {
    std::string texte;
    size_t debut = 0;
    for (size_t fin; (fin = cles.find('\n', debut)) != std::string::npos; debut = fin + 1)
        texte += TraduireCle(cles.substr(debut, fin - debut)) + "\n";
    return texte + TraduireCle(cles.substr(debut));
}
class NetConnexionTest : public FixtureReseau {
protected:
    std::vector<std::string> Paires() {
        const auto o = Lire(Chemin("base.CMP"));
        std::vector<std::string> r;
        for (size_t i = 0; i + 24 <= o.size(); i += 24) {
            const PaireUtilisateurs p = DecoderPaire(&o[i]);
            r.push_back(p.Nom1 + "-" + p.Nom2);
        }
        std::sort(r.begin(), r.end());
        return r;
    }
    std::vector<std::string> NomsUtilisateurs() {
        const auto o = Lire(Chemin("base.USR"));
        std::vector<std::string> r;
        for (size_t i = 0; i + 15 <= o.size(); i += 15) r.push_back(DecoderUtilisateur(&o[i]).Nom);
        return r;
    }
    void UtilisateursAvecCodes(std::initializer_list<std::pair<const char*, const char*>> u) {
        std::vector<uint8_t> o;
        for (const auto& [code, nom] : u) {
            uint8_t d[15];
            CoderUtilisateur({code, nom, 0}, d);
            o.insert(o.end(), d, d + 15);
        }
        Ecrire(Chemin("base.USR"), o);
    }
};
} // namespace

TEST_F(NetConnexionTest, ConnexionEtPaires) {
    ASSERT_TRUE(ReseauPreparerFichiersBase(base, 0, true));
    UtilisateursAvecCodes({{"ENS", "A"}, {"ENS", "B"}});
    {
        std::vector<uint8_t> o(48);
        CoderPaire({"A", "B", 0}, &o[0]);
        CoderPaire({"B", "A", 0}, &o[24]);
        Ecrire(Chemin("base.CMP"), o);
    }
    ASSERT_TRUE(Connecter("C"));
    EXPECT_TRUE(ConnexionEtablie);
    EXPECT_EQ(NomsUtilisateurs(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Paires(), (std::vector<std::string>{"A-B", "A-C", "B-A", "B-C", "C-A", "C-B"}));
    ReseauDeconnecter(nullptr);
    EXPECT_FALSE(ConnexionEtablie);
    EXPECT_EQ(NomsUtilisateurs(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Paires(), (std::vector<std::string>{"A-B", "B-A"}));
}

// A station that crashed left its record: its next connection takes it out first.
TEST_F(NetConnexionTest, EnregistrementLaisseParUnArret) {
    ASSERT_TRUE(ReseauPreparerFichiersBase(base, 0, true));
    Utilisateurs({"A"});
    ASSERT_TRUE(Connecter("A"));
    EXPECT_EQ(NomsUtilisateurs(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(NetConnexionTest, RefusDeConcurrence) {
    struct Cas {
        bool administrateur;
        std::vector<std::pair<const char*, const char*>> autres;
        bool accepte;
        const char* message;
    };
    const Cas cas[] = {
        {true, {{"ENS", "B"}}, false, "netconneCo\nnetconneD"},
        {false, {{"ENS", "B"}}, true, nullptr},
        {false, {{"SPR", "B"}}, false, "netconneCo\nnetconneL"},
        {true, {}, true, nullptr},
    };
    for (const Cas& c : cas) {
        InitialiserNetBases();
        messages.clear();
        ASSERT_TRUE(ReseauPreparerFichiersBase(base, 0, true));
        std::vector<uint8_t> o;
        for (const auto& [code, nom] : c.autres) {
            uint8_t d[15];
            CoderUtilisateur({code, nom, 0}, d);
            o.insert(o.end(), d, d + 15);
        }
        Ecrire(Chemin("base.USR"), o);
        TablesDonnees.EstAdministrateur = [&] { return c.administrateur; };
        EXPECT_EQ(Connecter("A"), c.accepte);
        EXPECT_EQ(ReseauAbandon, !c.accepte);
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], ChaqueLigneTraduite(c.message));
            EXPECT_EQ(NomsUtilisateurs().size(), c.autres.size()); // nothing registered
        }
        ReseauDeconnecter(nullptr);
    }
}

TEST_F(NetConnexionTest, BaseRefuseeParLEnTete) {
    ASSERT_TRUE(ReseauPreparerFichiersBase(base, 0, true));
    FichierBaseDonnees.LecteurEnTete = [](FluxFichier&) {
        if (!ConnexionEtablie) {
            ReseauAbandon = true;
            MotifRefus = 3;
        }
    };
    EXPECT_FALSE(Connecter("A"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("netconneCett"));
    EXPECT_TRUE(NomsUtilisateurs().empty());
    // an older base is refused to a non-administrator
    FichierBaseDonnees.LecteurEnTete = [](FluxFichier&) { BaseAnterieure = true; };
    messages.clear();
    EXPECT_FALSE(Connecter("A"));
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("netconneA")}));
    BaseAnterieure = false;
}

// The tables and the user settings are loaded under the wait window only with a callback; the
// settings are saved at disconnection unless the loading was abandoned.
TEST_F(NetConnexionTest, ChargementEtParametresUtilisateur) {
    ASSERT_TRUE(ReseauPreparerFichiersBase(base, 0, true));
    Ecrire(Chemin("base.ESS"), Concat({SlotLibre(), Slot(4, 40)}));
    std::vector<std::string> attentes;
    ControlesDonnees.PatienterPendantProcedure = [&](const std::string& t, const std::function<void()>& p) {
        attentes.push_back(t);
        p();
    };
    int defauts = 0;
    TablesDonnees.ParametresParDefaut = [&] { ++defauts; };
    NomConnexion = "A";
    CodeUtilisateurCourant = "ENS";
    EXPECT_TRUE(ReseauConnecter(nullptr, ""));
    EXPECT_EQ(StockageNombreRecords(essai::Table), 0u);
    EXPECT_TRUE(attentes.empty());
    ReseauDeconnecter(nullptr);
    attentes.clear();
    QFile::remove(QString::fromStdString(Chemin("base.ENS"))); // saved at that disconnection

    bool* mode = nullptr;
    EXPECT_TRUE(ReseauConnecter([&](bool* m) { mode = m; }, ""));
    EXPECT_EQ(mode, &ModeFichiersParTable);
    // the mode the callback chose stands once the tables are loaded
    EXPECT_TRUE(ModeFichiersParTable);
    EXPECT_EQ(essai::Contenu(), (std::map<uint32_t, int32_t>{{4, 40}}));
    EXPECT_EQ(attentes, (std::vector<std::string>{TraduireCle("netconneLec") + " base", TraduireCle("netconneCh")}));
    EXPECT_EQ(defauts, 1);
    ModeFichiersParTable = true;
    TablesDonnees.EcrivainParametres = [](FluxFichier& f) { f.Ecrire("reglages", 8); };
    ReseauDeconnecter(nullptr);
    const auto reglages = Lire(Chemin("base.ENS"));
    EXPECT_EQ(std::string(reglages.begin(), reglages.end()), "reglages");
    std::string lu;
    TablesDonnees.LecteurParametres = [&](FluxFichier& f) {
        lu.resize(8);
        f.Lire(lu.data(), 8);
    };
    essai::Definir();
    ASSERT_TRUE(ReseauConnecter([](bool*) {}, "Ouverture"));
    EXPECT_EQ(lu, "reglages");
    ModeFichiersParTable = true;
    // abandoned: the settings are left as they were
    TablesDonnees.EcrivainParametres = [](FluxFichier& f) { f.Ecrire("autres", 6); };
    ReseauAbandon = true;
    ReseauDeconnecter(nullptr);
    const auto apres = Lire(Chemin("base.ENS"));
    EXPECT_EQ(std::string(apres.begin(), apres.end()), "reglages");
    EXPECT_FALSE(ReseauAbandon);
}

// A file system without working locks is refused for shared use.
TEST_F(NetConnexionTest, SondeDesVerrousAvantLaConnexion) {
    ASSERT_TRUE(ReseauPreparerFichiersBase(base, 0, true));
    CheminBase = Chemin("absent/base.TVL");
    NomConnexion = "A";
    EXPECT_FALSE(ReseauConnecter(nullptr, ""));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(TraduireCle("netconneVerr") + "\n(", 0), 0u);
    EXPECT_TRUE(ReseauAbandon);
}
