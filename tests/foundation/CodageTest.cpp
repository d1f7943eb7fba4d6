#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/Codage.h"
#include "foundation/Cryptage.h"
#include "foundation/NombreAleatoire.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Stream.h"

using namespace tvl;

TEST(NombreAleatoire, ReproductibleDepuisLaGraine) {
    auto suite = [](std::string_view graine) {
        TNombreAleatoire::Initialiser(graine);
        std::string s;
        for (int i = 0; i < 300; ++i) s += std::to_string(TNombreAleatoire::Suivant()) + ",";
        return s;
    };
    EXPECT_EQ(suite("abc"), suite("abc"));
    EXPECT_NE(suite("abc"), suite("abd"));
    EXPECT_NE(suite(""), suite(std::string_view("\0", 1)));
}

TEST(Cryptage, BrouillageSymetrique) {
    const std::string textes[] = {"", "a", "ab", "cl\xE9" "s", std::string("\0\x01\xFF\0z", 5), std::string(1001, 'x')};
    for (const std::string& t : textes) {
        const std::string une = TEncryption::Appliquer(t, 4);
        EXPECT_EQ(une.size(), t.size());
        EXPECT_EQ(une.substr(0, 4), t.substr(0, 4));
        if (t.size() > 5) {
            EXPECT_NE(une, t);
        }
        EXPECT_EQ(TEncryption::Appliquer(une, 4), t);
    }
    EXPECT_EQ(TEncryption::Appliquer("abc", 10), "abc");
    EXPECT_EQ(TEncryption::Appliquer(TEncryption::Appliquer("abcdef", -1), -1), "abcdef");
    std::string zone = "donnees";
    TZoneEncryption("k").Appliquer(zone);
    EXPECT_NE(zone, "donnees");
    // Le flux entier, quelle que soit sa position, garde sa taille.
    rtl::MemoryStream m(std::vector<uint8_t>(zone.begin(), zone.end()));
    m.SetPosition(3);
    TZoneEncryption("k").Appliquer(m);
    EXPECT_EQ(std::string(m.Bytes().begin(), m.Bytes().end()), "donnees");
}

TEST(Codage, AllerRetourDesValeursCodees) {
    struct Cas {
        const TClasseCodage& classe;
        std::string valeur;
        std::size_t longueurCode;
        std::string decode;
    } const cas[] = {
        {TMotDePasse::Codage, "secret", 16, "secret"},
        {TMotDePasse::Codage, "", 16, ""},
        {TMotDePasse::Codage, "ABCDEFGHJKMN", 16, "ABCDEFGHJKMN"},
        {TMotDePasse::Codage, "ABCDEFGHJKMNPQ", 16, "ABCDEFGHJKMN"},
        {TMotDePasse::Codage, "\xE9t\xE9", 16, "\xE9t\xE9"},
        {TLogin::Codage, "DUPONT", 36, "DUPONT"},
        {TLogin::Codage, std::string(32, 'L'), 36, std::string(32, 'L')},
        {TLogin::Codage, std::string(40, 'L'), 36, std::string(32, 'L')},
        {TCustomCodage::Codage, "x", 16, "x"},
    };
    for (const auto& c : cas) {
        const std::string code = c.classe.Coder(c.valeur, "");
        EXPECT_EQ(code.size(), c.longueurCode) << c.classe.Nom << " " << c.valeur;
        EXPECT_EQ(c.classe.Decoder(code), c.decode) << c.classe.Nom << " " << c.valeur;
        EXPECT_EQ(TCustomCodage::Decoder(code), c.decode);
        if (c.decode.size() >= 3) {
            EXPECT_EQ(code.find(c.decode), std::string::npos) << "valeur en clair dans le code";
        }
    }
    EXPECT_EQ(TCustomCodage::Decoder(""), "");
    // Une clé donnée ne change rien au décodage.
    EXPECT_EQ(TCustomCodage::Decoder(TLogin::Coder("MARTIN", "cle personnelle")), "MARTIN");
}

TEST(Codage, DeuxCodagesDifferentsUneMemeValeur) {
    std::set<std::string> codes;
    for (int i = 0; i < 50; ++i) codes.insert(TMotDePasse::Coder("secret", ""));
    EXPECT_EQ(codes.size(), 50u);
    const std::string a = *codes.begin(), b = *codes.rbegin();
    EXPECT_EQ(TCustomCodage::ComparerCodes(a, b), 0);
}

TEST(Codage, ComparaisonDesValeursEnClair) {
    const std::string vide, a = TLogin::Coder("ALAIN", ""), b = TLogin::Coder("BERNARD", "");
    EXPECT_EQ(TCustomCodage::ComparerCodes(vide, vide), 0);
    EXPECT_EQ(TCustomCodage::ComparerCodes(vide, a), -1);
    EXPECT_EQ(TCustomCodage::ComparerCodes(a, vide), 1);
    EXPECT_EQ(TCustomCodage::ComparerCodes(a, b), -1);
    EXPECT_EQ(TCustomCodage::ComparerCodes(b, a), 1);
    // La casse compte.
    EXPECT_NE(TCustomCodage::ComparerCodes(TLogin::Coder("alain", ""), a), 0);
    const TLogin x("ALAIN"), y("BERNARD");
    EXPECT_EQ(x.Comparer(y), -1);
    EXPECT_EQ(x.Comparer(TLogin("ALAIN")), 0);
}

TEST(Codage, ObjetsCodes) {
    TLogin login("DUPONT");
    EXPECT_EQ(login.GetCode().size(), 36u);
    EXPECT_EQ(login.GetValeur(), "DUPONT");
    login.SetValeur(std::string(35, 'Z'));
    EXPECT_EQ(login.GetValeur(), std::string(32, 'Z'));
    TMotDePasse mdp("abc");
    EXPECT_EQ(mdp.GetCode().size(), 16u);
    const std::string code = mdp.GetCode();
    mdp.SetCode(TMotDePasse::Coder("autre", ""));
    EXPECT_EQ(mdp.GetValeur(), "autre");

    // Un champ fixe d'enregistrement : les 16 caractères sans l'octet de longueur, zéros compris.
    char champ[16];
    code.copy(champ, 16);
    EXPECT_EQ(TCustomCodage::CodeDepuisTampon(champ, 15), code);
    EXPECT_EQ(TCustomCodage::CodeDepuisTampon(champ, -1), "");
    mdp.SetCodeDepuisTampon(champ, 15);
    EXPECT_EQ(mdp.GetValeur(), "abc");
    char long_[40] = {};
    code.copy(long_, 16);
    mdp.SetCodeDepuisTampon(long_, 39);
    EXPECT_EQ(mdp.GetCode().size(), 16u);
    EXPECT_EQ(TCustomCodage::CopierCode(code), code);
}

TEST(Codage, GenererCode) {
    struct Cas {
        int32_t n;
        bool sansRepetition, chiffres, minuscules;
        std::string_view alphabet;
    } const cas[] = {
        {12, true, true, false, "ABCDEFHJKMNPQRSTUVWXYZ2345789"},
        {5, true, false, false, "ABCDEFHJKMNPQRSTUVWXYZ"},
        {21, true, false, false, "ABCDEFHJKMNPQRSTUVWXYZ"},
        {40, false, true, true, "ABCDEFHJKMNPQRSTUVWXYZ2345789abcdefhjkmnpqrstuvwxyz"},
    };
    for (const auto& c : cas) {
        for (int essai = 0; essai < 20; ++essai) {
            const std::string code = TCustomCodage::GenererCode(c.n, c.sansRepetition, c.chiffres, c.minuscules);
            ASSERT_EQ(code.size(), static_cast<std::size_t>(c.n));
            EXPECT_EQ(code.find_first_not_of(c.alphabet), std::string::npos) << code;
            if (c.sansRepetition) {
                EXPECT_EQ(std::set<char>(code.begin(), code.end()).size(), code.size()) << code;
            }
        }
    }
    // 25 n'est pas sous la taille de l'alphabet (22) : les répétitions sont alors inévitables.
    const std::string long_ = TCustomCodage::GenererCode(25, true, false, false);
    EXPECT_EQ(long_.size(), 25u);
    EXPECT_LT(std::set<char>(long_.begin(), long_.end()).size(), 25u);
    EXPECT_EQ(TCustomCodage::GenererCode(0, true, true, true), "");
    EXPECT_EQ(TCustomCodage::GenererCode(-4, true, true, true), "");
}

namespace {
std::vector<uint8_t> EcrireCodage(TObjet* o) {
    rtl::MemoryStream m;
    TBinaryFormatter f(&m);
    f.EcrireObjet(o, nullptr);
    return m.Bytes();
}
} // namespace

TEST(Codage, FluxDUneValeurCodee) {
    TLogin login("DUPONT");
    const std::vector<uint8_t> octets = EcrireCodage(&login);
    // "TLogin", "NIL", la longueur 36 puis les 36 octets du code.
    ASSERT_EQ(octets.size(), 4u + 6 + 4 + 3 + 4 + 36);
    EXPECT_EQ(std::string(octets.begin() + 4, octets.begin() + 10), "TLogin");
    EXPECT_EQ(octets[17], 36);
    EXPECT_EQ(std::string(octets.end() - 36, octets.end()), login.GetCode());

    rtl::MemoryStream m(octets);
    TBinaryFormatter f(&m);
    std::unique_ptr<TObjet> o(f.LireObjet(nullptr));
    auto* relu = Transtyper<TLogin>(o.get());
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->GetCode(), login.GetCode());
    EXPECT_EQ(relu->GetValeur(), "DUPONT");
    EXPECT_EQ(TCustomComparable::ComparerInstances(relu, &login, nullptr), 0);
}

TEST(Codage, FluxPrefixeDeSaTaille) {
    // Le code passe en un bloc préfixé de sa taille ; un code vide laisse un bloc vide à consommer.
    for (const std::string& code : {std::string(), TMotDePasse("abc").GetCode()}) {
        TMotDePasse ecrit(Vierge);
        ecrit.SetCode(code);
        rtl::MemoryStream m;
        TBinaryFormatterWithSize f(&m);
        ecrit.Ecrire(&f, nullptr);
        f.EcrireEntier(7);
        m.SetPosition(0);
        TMotDePasse lu(Vierge);
        lu.SetCode("x");
        lu.Lire(&f, nullptr);
        int32_t suite = 0;
        f.LireEntier(suite);
        EXPECT_EQ(lu.GetCode(), code);
        EXPECT_EQ(suite, 7) << code.size();
    }
}

TEST(Codage, FluxCoupeOuLongueurAberrante) {
    TMotDePasse mdp("abc");
    std::vector<uint8_t> octets = EcrireCodage(&mdp);
    std::vector<uint8_t> coupe(octets.begin(), octets.end() - 3);
    std::vector<uint8_t> aberrant = octets;
    const std::size_t longueur = aberrant.size() - 16 - 4;
    aberrant[longueur + 3] = 0x7F;  // 2 Gio annoncés
    for (const auto& flux : {coupe, aberrant}) {
        rtl::MemoryStream m(flux);
        TBinaryFormatter f(&m);
        EXPECT_THROW(std::unique_ptr<TObjet>(f.LireObjet(nullptr)), rtl::EReadError);
    }
}

TEST(Comparaison, InstancesComparables) {
    TLogin a("A"), b("B");
    TObjetInterfacable x, y;
    EXPECT_EQ(TCustomComparable::ComparerInstances(&a, &b, nullptr), -1);
    EXPECT_EQ(TCustomComparable::ComparerInstances(&b, &a, nullptr), 1);
    // Sans interface de comparaison : l'ordre des adresses, antisymétrique.
    const int32_t xy = TCustomComparable::ComparerInstances(&x, &y, nullptr);
    EXPECT_NE(xy, 0);
    EXPECT_EQ(TCustomComparable::ComparerInstances(&y, &x, nullptr), -xy);
    EXPECT_EQ(TCustomComparable::ComparerInstances(&x, &x, nullptr), 0);
    EXPECT_NE(TCustomComparable::ComparerInstances(&a, &x, nullptr), 0);
}
