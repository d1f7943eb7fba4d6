// The establishment's identity and letterhead in the base's parameters: the letterhead block a new
// base gets, byte for byte, and the identity fields stored through their setters (the two address
// lines in one text, the department cut to what its setter keeps).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "UtilisateursEssai.h"
#include "admin/parameters/Parametres.h"
#include "admin/settings/Etablissement.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"

using namespace tvl;

namespace {

class Etablissement : public ::testing::Test {
protected:
    void SetUp() override {
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    }
    void TearDown() override { FermerBase(); }
    essai::GardeCrochet<std::function<void()>> marque_{FichierBaseDonnees.MarquerBaseModifiee};
    essai::GardeCrochet<bool> grandes_{GrandesPolices};
    ::essai::ConnexionEssai connexion;
};

// The expected block written by hand at its offsets: a short string is its length byte then its text.
struct Attendu {
    std::array<uint8_t, 624> o{};
    void Octets(size_t pos, std::initializer_list<uint8_t> v) { std::copy(v.begin(), v.end(), o.begin() + long(pos)); }
    void Texte(size_t pos, const std::string& t) {
        o[pos] = uint8_t(t.size());
        std::memcpy(o.data() + pos + 1, t.data(), t.size());
    }
};

TEST_F(Etablissement, LEnTeteDUneBaseNeuveOctetParOctet) {
    for (const bool grandes : {false, true}) {
        SCOPED_TRACE(grandes);
        GrandesPolices = grandes;
        InitialiserEnTeteEtablissement();
        Attendu a;
        a.Octets(0, {1});
        a.Octets(204, {0x85, 0, 0, 0, 0x54, 0, 0, 0, 1, 1, 1, 1});
        a.Texte(216, "NOM DE L'ETABLISSEMENT");
        a.Texte(267, "Adresse de l'\xE9tablissement");
        a.Texte(318, "Code postal  Ville");
        a.Texte(420, "T\xE9l. : 00 00 00 00 00");
        a.Octets(471, {1, 1, 1, 1, 1});
        if (grandes) a.Octets(578, {9, 0, 9, 0, 8, 0, 8, 0, 8, 0});
        else a.Octets(578, {7, 0, 7, 0, 6, 0, 6, 0, 6, 0});
        a.Octets(588, {2, 0, 2, 0, 0, 0, 1, 0, 0, 0});
        const auto& b = ParametresBaseCourante().ParametresEtablissement;
        for (size_t i = 0; i < b.size(); ++i) EXPECT_EQ(int(b[i]), int(a.o[i])) << "offset " << i;
    }
    // a new base starts from it
    GrandesPolices = false;
    ParametresBaseCourante().ParametresEtablissement.fill(0xEE);
    FermerBase();
    CreerBaseVide();
    EXPECT_EQ(ParametresBaseCourante().ParametresEtablissement[578], 7);
    EXPECT_EQ(ParametresBaseCourante().ParametresEtablissement[598], 0);
}

TEST_F(Etablissement, LesChampsDeLIdentiteParLeursModificateurs) {
    const std::string blancs(40, ' ');
    struct Cas {
        int champ;
        std::string saisi;
        bool change;
        std::string adresse;  // the whole stored address after the step
    };
    const Cas cas[] = {
        // line 2 first: line 1 is 40 blanks, so that line 2 shows as line 2
        {ciAdresse2, "BP 12", true, blancs + "BP 12"},
        {ciAdresse1, "12 rue des Lilas", true, "12 rue des Lilas" + std::string(24, ' ') + "BP 12"},
        {ciAdresse1, "12 rue des Lilas", false, "12 rue des Lilas" + std::string(24, ' ') + "BP 12"},
        {ciAdresse2, "", true, "12 rue des Lilas" + std::string(24, ' ')},
        {ciAdresse1, std::string(45, 'A'), true, std::string(40, 'A')},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champ);
        EXPECT_EQ(EnregistrerChampIdentite(c.champ, c.saisi), c.change);
        EXPECT_EQ(AdresseEtablissement(), c.adresse);
    }
    EXPECT_EQ(TexteChampIdentite(ciAdresse1), std::string(40, 'A'));
    EXPECT_EQ(TexteChampIdentite(ciAdresse2), "");

    // the department's entry takes 40 characters, its setter keeps 30
    EXPECT_EQ(LongueurSaisieIdentite(ciDepartement), 40);
    const std::string dep = "Departement des Bouches-du-Rhone 13";
    ASSERT_EQ(dep.size(), 35u);
    EXPECT_TRUE(EnregistrerChampIdentite(ciDepartement, dep));
    EXPECT_EQ(DepartementEtablissement(), dep.substr(0, 30));
    EXPECT_EQ(TexteChampIdentite(ciDepartement), dep.substr(0, 30));

    const std::pair<int, std::string (*)()> champs[] = {
        {ciNomInfos, NomInfosEtablissement}, {ciCodePostal, CPEtablissement},     {ciVille, VilleEtablissement},
        {ciAcademie, AcademieEtablissement}, {ciTelSecretariat, TelSecretariat}, {ciTelScolarite, TelScolarite},
        {ciFax, FaxEtablissement}};
    for (const auto& [champ, lire] : champs) {
        SCOPED_TRACE(champ);
        const std::string long_(300, char('0' + champ));
        EXPECT_TRUE(EnregistrerChampIdentite(champ, long_));
        EXPECT_EQ(lire(), long_.substr(0, size_t(std::min(LongueurSaisieIdentite(champ), 255))));
        EXPECT_EQ(TexteChampIdentite(champ), lire());
    }
}

} // namespace
