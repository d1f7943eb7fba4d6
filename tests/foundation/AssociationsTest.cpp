#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Associations.h"

using namespace tvl;

namespace {
int liberes = 0;
class TCompteAssociations : public TObjet {
public:
    ~TCompteAssociations() override { ++liberes; }
};

std::vector<uint32_t> ValeursDeCle(TMultiAssociationCardinalCardinal& a, uint32_t k) {
    std::vector<uint32_t> r;
    uint32_t v = 0;
    for (bool ok = a.PremiereValeurDeCle(k, v); ok; ok = a.ValeurSuivanteDeCle(k, v)) r.push_back(v);
    return r;
}
} // namespace

TEST(Associations, AffecterSansValeurVideEtReutiliseLEmplacement) {
    TAssociationCardinalCardinal a(0, false);
    a.Affecter(7, 70);
    EXPECT_EQ(a.Valeur(7), 70u);
    a.Affecter(7, 70);  // même valeur : rien
    a.Affecter(7, 0);
    EXPECT_EQ(a.Nombre(), 0);
    EXPECT_FALSE(a.Existe(7));
    a.Affecter(8, 80);
    EXPECT_EQ(a.EmplacementsUtilises(), 1);
    EXPECT_EQ(a.Valeur(9), 0u);  // absente : la « sans valeur »
}

TEST(Associations, EmplacementsLibresReutilisesDernierLibereDAbord) {
    TAssociationCardinalCardinal a(0, true);
    for (uint32_t k = 1; k <= 10; ++k) a.Affecter(k, k * 10);
    for (uint32_t k = 1; k <= 10; ++k) a.Affecter(k, 0);
    for (uint32_t k = 11; k <= 20; ++k) a.Affecter(k, k);
    EXPECT_EQ(a.EmplacementsUtilises(), 10);
    EXPECT_EQ(a.Nombre(), 10);
    // Le dernier libéré (celui de la clé 10, emplacement 9) sert le premier : l'ordre des clés
    // reste juste quel que soit l'emplacement.
    uint32_t k = 0, v = 0, attendu = 11;
    while (a.ElementSuivant(k, v)) {
        EXPECT_EQ(k, attendu);
        EXPECT_EQ(v, attendu);
        ++attendu;
    }
    EXPECT_EQ(attendu, 21u);
}

TEST(Associations, ClesRepetees) {
    TMultiAssociationCardinalCardinal a(0, false);
    a.AffecterCouple(5, 9, true);
    a.AffecterCouple(5, 2, true);
    a.AffecterCouple(5, 7, true);
    a.AffecterCouple(3, 1, true);
    EXPECT_EQ(ValeursDeCle(a, 5), (std::vector<uint32_t>{2, 7, 9}));
    EXPECT_EQ(a.NombreCles(), 2);
    a.Affecter(5, 4);  // remplace la première entrée de la clé (2), n'ajoute rien
    EXPECT_EQ(ValeursDeCle(a, 5), (std::vector<uint32_t>{4, 7, 9}));
    EXPECT_EQ(a.SupprimerCle(5), 3);
    EXPECT_EQ(a.Nombre(), 1);

    a.AffecterCouple(6, 7, true);
    a.AffecterCouple(6, 7, true);
    EXPECT_EQ(ValeursDeCle(a, 6), (std::vector<uint32_t>{7}));
    a.AffecterCouple(6, 7, false);
    EXPECT_FALSE(a.Existe(6));
}

TEST(Associations, LiberationDesObjets) {
    liberes = 0;
    {
        TAssociationCardinalObjet a(true, false);
        auto* premier = new TCompteAssociations;
        a.Affecter(1, premier);
        a.Affecter(1, new TCompteAssociations);  // le remplacement ne libère pas l'ancien
        EXPECT_EQ(liberes, 0);
        delete premier;
        liberes = 0;
        a.Affecter(1, nullptr);  // la suppression libère
        EXPECT_EQ(liberes, 1);
        a.Affecter(2, new TCompteAssociations);
    }
    EXPECT_EQ(liberes, 2);  // la destruction vide en libérant
}

TEST(Associations, LiberationRetenueTantQuUneAutreEntreeTientLaValeur) {
    liberes = 0;
    auto* partage = new TCompteAssociations;
    {
        TAssociationCardinalObjet a(true, true);
        a.Affecter(1, partage);
        a.Affecter(2, partage);
        a.Affecter(1, nullptr);
        EXPECT_EQ(liberes, 0);
        a.Affecter(2, nullptr);
        EXPECT_EQ(liberes, 1);
        a.Affecter(3, new TCompteAssociations);
        a.Affecter(4, a.Valeur(3));
    }
    EXPECT_EQ(liberes, 2);  // une valeur tenue deux fois n'est libérée qu'une fois
}

TEST(Associations, SuppressionDifferee) {
    TAssociationCardinalCardinal a(0, false);
    for (uint32_t k = 1; k <= 6; ++k) a.Affecter(k, k);
    uint32_t k = 0, v = 0;
    while (a.ElementSuivant(k, v))
        if (k % 2 == 0) a.MarquerPourSuppression(k, v);
    a.MarquerPourSuppression(99, 1);  // couple absent : ne compte pas
    EXPECT_EQ(a.SupprimerMarques(), 3);
    EXPECT_EQ(a.Nombre(), 3);
    EXPECT_TRUE(a.Existe(1) && a.Existe(3) && a.Existe(5));
}

TEST(Associations, ChainesCourtesOrdreOctetParOctet) {
    TAssociationStringCardinal a(0, false);
    for (const char* s : {"b", "abc", "ab", "AB"}) a.Affecter(s, 1);
    std::vector<std::string> ordre;
    std::string k;
    for (bool ok = a.PremiereCle(k); ok; ok = a.CleSuivante(k)) ordre.push_back(k);
    EXPECT_EQ(ordre, (std::vector<std::string>{"AB", "ab", "abc", "b"}));
    // Une clé plus longue qu'une chaîne courte est coupée à 255 octets.
    a.Affecter(std::string(300, 'z'), 5);
    EXPECT_EQ(a.Valeur(std::string(255, 'z')), 5u);
}

TEST(Associations, ParcoursParValeurEtCleDeValeur) {
    TAssociationCardinalString a("", true);
    a.Affecter(30, "eacute");
    a.Affecter(10, "amp");
    a.Affecter(20, "eacute");
    std::vector<std::string> valeurs;
    std::string v;
    for (bool ok = a.PremiereValeur(v); ok; ok = a.ValeurSuivante(v)) valeurs.push_back(v);
    EXPECT_EQ(valeurs, (std::vector<std::string>{"amp", "eacute"}));
    uint32_t cle = 0;
    EXPECT_TRUE(a.CleDeValeur("eacute", cle));
    EXPECT_EQ(cle, 20u);
    EXPECT_FALSE(a.CleDeValeur("lt", cle));
    a.Affecter(20, "lt");  // le remplacement replace l'entrée dans l'index des valeurs
    EXPECT_TRUE(a.CleDeValeur("eacute", cle));
    EXPECT_EQ(cle, 30u);
}
