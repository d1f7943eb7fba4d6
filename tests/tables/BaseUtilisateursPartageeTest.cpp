// The users base shared by several stations through one profiles file: the value that marks "no
// password" is the file's once a station has written it, whatever each station's own setting; a
// file written before it held that value is read with the station's setting. Also the generated
// logins and passwords, and the base's initial password and current group name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/Codage.h"
#include "platform/windows/SettingsStore.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/CrochetsTables.h"

using namespace tvl;

namespace {

void PoserReglage(const char* valeur) {
    win::SettingsStore reglages;
    if (!valeur) {
        if (reglages.OpenKey("Utilisateurs", false)) reglages.DeleteValue("MotDePasseParDefaut");
        return;
    }
    ASSERT_TRUE(reglages.OpenKey("Utilisateurs", true));
    reglages.WriteString("MotDePasseParDefaut", valeur);
}

bool Lire(const std::string& o) {
    return LireBaseUtilisateursOctets(reinterpret_cast<const uint8_t*>(o.data()), o.size(), nullptr);
}

std::string CodeSuperviseur() {
    EXPECT_TRUE(ChercherUtilisateurParCode(kCodeSuperviseur));
    return UtilisateurCourant().MotDePasse.Texte();
}

class BaseUtilisateursPartagee : public ::testing::Test {
protected:
    // a station starting: its setting read, the tables emptied
    void Demarrer(const char* reglage) {
        PoserReglage(reglage);
        InitialiserBaseUtilisateurs();
        ASSERT_TRUE(LireBaseUtilisateursOctets(nullptr, 0, nullptr));
    }
    void TearDown() override {
        PoserReglage(nullptr);
        InitialiserBaseUtilisateurs();
        ViderBaseUtilisateurs();
        ReinitialiserCrochetsTables();
    }
};

// Station A writes the file with its value; station B, set otherwise, reads A's value from it, so
// both see the supervisor without a password and accept the empty password for him.
TEST_F(BaseUtilisateursPartagee, LaValeurSansMotDePasseEstCelleDuFichier) {
    Demarrer("POSTEA000001");
    EXPECT_EQ(MotDePasseParDefaut(), "POSTEA000001");
    const std::string fichierA = EcrireBaseUtilisateursOctets();

    Demarrer("POSTEB000002");
    EXPECT_EQ(MotDePasseParDefaut(), "POSTEB000002") << "no file read yet: the station's setting";
    ASSERT_TRUE(Lire(fichierA));
    EXPECT_EQ(MotDePasseParDefaut(), "POSTEA000001");
    EXPECT_TRUE(EstMotDePasseParDefaut(TMotDePasse::Codage, CodeSuperviseur()));
    EXPECT_TRUE(VerifierMotDePasse("", CodeSuperviseur()));
    EXPECT_EQ(EcrireBaseUtilisateursOctets().size(), fichierA.size());
    // what B writes back keeps A's value
    const std::string fichierB = EcrireBaseUtilisateursOctets();
    Demarrer(nullptr);
    ASSERT_TRUE(Lire(fichierB));
    EXPECT_EQ(MotDePasseParDefaut(), "POSTEA000001");

    // the file before it held the value (the four sections only) is read with the station's setting
    const std::string ancien = fichierA.substr(0, fichierA.size() - 19);
    Demarrer("POSTEC000003");
    ASSERT_TRUE(Lire(fichierA));
    ASSERT_TRUE(Lire(ancien));
    EXPECT_EQ(MotDePasseParDefaut(), "POSTEC000003");
    ASSERT_TRUE(LireBaseUtilisateursOctets(nullptr, 0, nullptr));
    EXPECT_EQ(MotDePasseParDefaut(), "POSTEC000003") << "no file: the station's setting again";
}

// The value is kept coded in the file, never in clear; a damaged value is ignored.
TEST_F(BaseUtilisateursPartagee, ValeurCodeeEtValeurAbimeeIgnoree) {
    Demarrer("SECRETDEFAUT");
    const std::string fichier = EcrireBaseUtilisateursOctets();
    EXPECT_EQ(fichier.find("SECRETDEFAUT"), std::string::npos);
    Demarrer("POSTEB000002");
    std::string abime = fichier;
    for (size_t i = abime.size() - 17; i < abime.size(); ++i) abime[i] = '\0';
    ASSERT_TRUE(Lire(abime));
    EXPECT_EQ(MotDePasseParDefaut(), "POSTEB000002");
    ASSERT_TRUE(Lire(fichier.substr(0, fichier.size() - 5)));
    EXPECT_EQ(MotDePasseParDefaut(), "POSTEB000002") << "a cut value";
}

// Generated logins and passwords: each a new coded value of upper-case letters and digits.
TEST(CodagesGeneres, LoginEtMotDePasse) {
    struct Cas {
        const char* nom;
        std::string (*generer)();
        size_t longueurCode;
    } cas[] = {{"login", &TLogin::Generer, 36}, {"password", &TMotDePasse::Generer, 16}};
    for (const Cas& c : cas) {
        std::set<std::string> valeurs;
        for (int i = 0; i < 20; ++i) {
            const std::string code = c.generer();
            EXPECT_EQ(code.size(), c.longueurCode) << c.nom;
            const std::string valeur = TCustomCodage::Decoder(code);
            EXPECT_EQ(valeur.size(), 8u) << c.nom;
            for (char ch : valeur) EXPECT_TRUE((ch >= 'A' && ch <= 'Z') || (ch >= '2' && ch <= '9')) << c.nom << " " << valeur;
            valeurs.insert(valeur);
        }
        EXPECT_GT(valeurs.size(), 15u) << c.nom;
    }
}

// The base's initial password goes to the users it creates; without one they get the default.
TEST_F(BaseUtilisateursPartagee, MotDePasseInitialEtNomDeGroupeCourant) {
    Demarrer(nullptr);
    EXPECT_TRUE(MotDePasseInitialBaseUtilisateurs().empty());
    EXPECT_TRUE(NomGroupeCourantBaseUtilisateurs().empty());
    ASSERT_TRUE(CreerUtilisateur("CE"));
    EXPECT_TRUE(EstMotDePasseParDefaut(TMotDePasse::Codage, UtilisateurCourant().MotDePasse.Texte()));
    DefinirMotDePasseInitialBaseUtilisateurs(TMotDePasse::Coder("ECOLE1", {}));
    DefinirNomGroupeCourantBaseUtilisateurs("CPE");
    ASSERT_TRUE(CreerUtilisateur("SU"));
    EXPECT_TRUE(VerifierMotDePasse("ECOLE1", UtilisateurCourant().MotDePasse.Texte()));
    EXPECT_EQ(NomGroupeCourantBaseUtilisateurs(), "CPE");
    InitialiserBaseUtilisateurs();
    EXPECT_TRUE(MotDePasseInitialBaseUtilisateurs().empty()) << "a new start forgets them";
    EXPECT_TRUE(NomGroupeCourantBaseUtilisateurs().empty());
}

} // namespace
