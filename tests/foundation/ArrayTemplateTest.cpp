// Le modèle des tableaux sur l'instance des entiers : capacité par pages, trous, tri, doublons,
// recherche, décalages, variantes fixe et paginée.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/ArrayOfInteger.h"
#include "foundation/ArrayOfString.h"
#include "platform/rtl/Exceptions.h"

namespace tvl {
namespace {

std::vector<int32_t> Valeurs(TCustomArrayModele<TMethodesElementInteger>& t) {
    std::vector<int32_t> v;
    for (int32_t r = 0; r < t.GetNombreElements(); ++r) v.push_back(t.GetElementDeRang(r));
    return v;
}
std::vector<int32_t> Positions(TCustomArrayModele<TMethodesElementInteger>& t) {
    std::vector<int32_t> v;
    for (int32_t r = 0; r < t.GetNombreElements(); ++r) v.push_back(t.PositionDuNieme(r));
    return v;
}
using V = std::vector<int32_t>;

TEST(ArrayTemplate, CapaciteParPages) {
    TArrayOfInteger t(32, true, false);
    EXPECT_EQ(t.GetNombreTotalElements(), 0);
    EXPECT_EQ(t.Ajouter(7), 0);
    EXPECT_EQ(t.GetNombreTotalElements(), 32);
    EXPECT_EQ(t.GetNombreElements(), 1);
    t.SetElement(9, 40);
    EXPECT_EQ(t.GetNombreTotalElements(), 64);
    EXPECT_EQ(t.GetNombreElements(), 2);
    EXPECT_EQ(t.RangDePosition(40), 1);
    EXPECT_EQ(t.PositionDuNieme(1), 40);
    EXPECT_EQ(t.RangDePosition(39), 0);  // position libre : rang de la dernière occupée avant elle
    EXPECT_EQ(t.PositionDuNieme(2), 64);
    EXPECT_EQ(t.PositionDuNieme(-1), -1);
}

TEST(ArrayTemplate, AjouterRemplitLePremierTrou) {
    TArrayOfInteger t;
    t.SetElement(1, 0);
    t.SetElement(3, 2);
    EXPECT_EQ(t.Ajouter(5), 1);
    EXPECT_EQ(Valeurs(t), (V{1, 5, 3}));
}

TEST(ArrayTemplate, TriEtTriInverse) {
    TArrayOfInteger t;
    t.SetToujoursTrie(true);
    for (int32_t v : {5, 1, 3}) t.Ajouter(v);
    EXPECT_EQ(Valeurs(t), (V{1, 3, 5}));
    EXPECT_EQ(Positions(t), (V{0, 1, 2}));
    t.SetTriInverse(true);
    EXPECT_EQ(Valeurs(t), (V{5, 3, 1}));
    t.Ajouter(4);
    EXPECT_EQ(Valeurs(t), (V{5, 4, 3, 1}));
}

TEST(ArrayTemplate, Doublons) {
    TArrayOfInteger t;
    t.SetAvecDoublons(false);
    t.Ajouter(4);
    EXPECT_EQ(t.Ajouter(4), -1);
    EXPECT_EQ(t.GetNombreElements(), 1);
    TArrayOfInteger u;
    u.Ajouter(4);
    u.Ajouter(4);
    u.SetAvecDoublons(false);
    EXPECT_TRUE(u.AvecDoublons());
}

TEST(ArrayTemplate, Chercher) {
    TArrayOfInteger t;
    t.SetToujoursTrie(true);
    for (int32_t v : {1, 3, 5}) t.Ajouter(v);
    struct Cas {
        int32_t valeur;
        bool trouve;
        int32_t rang;
    };
    for (const Cas& c : {Cas{4, false, 2}, Cas{6, false, 3}, Cas{3, true, 1}, Cas{0, false, 0}}) {
        int32_t r = -5;
        EXPECT_EQ(t.Chercher(c.valeur, r), c.trouve) << c.valeur;
        EXPECT_EQ(r, c.rang) << c.valeur;
    }
    TArrayOfInteger n;
    for (int32_t v : {2, 7, 2}) n.Ajouter(v);
    int32_t r;
    EXPECT_FALSE(n.Chercher(4, r));
    EXPECT_EQ(r, -1);
    EXPECT_TRUE(n.ChercherArriere(2, r));
    EXPECT_EQ(r, 2);
    EXPECT_TRUE(n.Chercher(2, r));
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(n.Chercher(2, r, 0));
    EXPECT_EQ(r, 2);
}

TEST(ArrayTemplate, ToujoursTrieTasseLesTrous) {
    TArrayOfInteger t;
    t.SetElement(9, 0);
    t.SetElement(1, 3);
    t.SetElement(5, 9);
    t.SetToujoursTrie(true);
    EXPECT_EQ(Positions(t), (V{0, 1, 2}));
    EXPECT_EQ(Valeurs(t), (V{1, 5, 9}));
    t.SetElement(7, 10);
    EXPECT_FALSE(t.ToujoursTrie());
}

TEST(ArrayTemplate, SupprimerPositionDecale) {
    TArrayOfInteger t;
    t.SetElement(10, 0);
    t.SetElement(20, 2);
    EXPECT_TRUE(t.SupprimerIndice(0, true));
    EXPECT_EQ(t.GetNombreElements(), 1);
    EXPECT_TRUE(t.EstVide(0));
    EXPECT_EQ(t.GetElement(1), 20);
    EXPECT_FALSE(t.SupprimerIndice(5, true));
}

TEST(ArrayTemplate, RetraitTrieOuAvecTrou) {
    TArrayOfInteger trie(32, true, false);
    trie.SetToujoursTrie(true);
    for (int32_t v : {1, 2, 3}) trie.Ajouter(v);
    EXPECT_TRUE(trie.Supprimer(1));
    EXPECT_EQ(Positions(trie), (V{0, 1}));

    TArrayOfInteger libre(32, true, false);
    for (int32_t v = 0; v < 40; ++v) libre.Ajouter(v);
    EXPECT_EQ(libre.GetNombreTotalElements(), 64);
    EXPECT_TRUE(libre.Supprimer(5));
    EXPECT_TRUE(libre.EstVide(5));
    for (int32_t v = 32; v < 40; ++v) libre.Supprimer(v);
    EXPECT_EQ(libre.GetNombreTotalElements(), 32);  // la page du dernier élément
}

TEST(ArrayTemplate, EchangerAvecUnePositionLibre) {
    TArrayOfInteger t;
    t.SetElement(4, 0);
    t.SetElement(6, 3);
    t.Echanger(0, 2, true);
    EXPECT_TRUE(t.EstVide(0));
    EXPECT_EQ(t.GetElement(2), 4);
    EXPECT_EQ(Valeurs(t), (V{4, 6}));
}

TEST(ArrayTemplate, DeplacerEtInsererParRang) {
    TArrayOfInteger t;
    for (int32_t v : {1, 2, 3, 4}) t.Ajouter(v);
    t.Deplacer(0, 3, false);
    EXPECT_EQ(Valeurs(t), (V{2, 3, 1, 4}));
    t.Inserer(9, 1, false);
    EXPECT_EQ(Valeurs(t), (V{2, 9, 3, 1, 4}));
}

TEST(ArrayTemplate, ComparerDesTableaux) {
    auto tableau = [](V v) {
        auto t = std::make_unique<TArrayOfInteger>();
        for (int32_t x : v) t->Ajouter(x);
        return t;
    };
    EXPECT_EQ(tableau({1, 2})->Comparer(*tableau({1, 2, 3})), -1);
    EXPECT_EQ(tableau({1, 3})->Comparer(*tableau({1, 2, 3})), 1);
    EXPECT_EQ(tableau({1, 2})->Comparer(*tableau({1, 2})), 0);
    TArrayOfString autre;
    EXPECT_EQ(tableau({1})->Comparer(autre), 1);  // vide d'une autre instance : pas de conversion
    autre.Ajouter("x");
    EXPECT_THROW(tableau({1})->Comparer(autre), rtl::EInvalidCast);
    EXPECT_THROW(TArrayOfInteger().Assigner(autre, nullptr), rtl::EInvalidCast);
}

TEST(ArrayTemplate, AssignerGardeLesPositions) {
    TArrayOfInteger s(16, false, false);
    s.SetElement(3, 2);
    s.SetElement(8, 20);
    s.SetToujoursTrie(false);
    TArrayOfInteger c;
    c.Assigner(s, nullptr);
    EXPECT_EQ(c.ElementsParPage(), 16);
    EXPECT_EQ(c.GetNombreTotalElements(), 32);
    EXPECT_EQ(Positions(c), (V{2, 20}));
    EXPECT_EQ(Valeurs(c), (V{3, 8}));
}

TEST(ArrayTemplate, AjouterEtSupprimerTableau) {
    TArrayOfInteger a, b;
    for (int32_t v : {1, 2, 3}) a.Ajouter(v);
    for (int32_t v : {2, 3}) b.Ajouter(v);
    a.SupprimerTableau(b);
    EXPECT_EQ(Valeurs(a), (V{1}));
    a.AjouterTableau(a);  // sur lui-même : le nombre est pris au départ
    EXPECT_EQ(Valeurs(a), (V{1, 1}));
}

TEST(ArrayTemplate, ParcoursParRangAvecTrousSansCoutQuadratique) {
    TArrayOfInteger t(1024, false, false);
    const int32_t n = 200000;
    for (int32_t p = 0; p < n; ++p) t.SetElement(p, 2 * p);
    int64_t somme = 0;
    for (int32_t r = 0; r < t.GetNombreElements(); ++r) somme += t.GetElementDeRang(r);
    EXPECT_EQ(somme, int64_t(n) * (n - 1) / 2);
    EXPECT_EQ(t.RangDePosition(2 * (n - 1)), n - 1);
}

TEST(FixedArray, TailleExacteEtToutOccupe) {
    TFixedArrayOfInteger f(7);
    EXPECT_EQ(f.GetNombreElements(), 7);
    EXPECT_FALSE(f.EstVide(6));
    EXPECT_TRUE(f.EstVide(7));
    EXPECT_EQ(f.Maximum(), 7);
    TFixedArrayOfInteger g(3);
    for (int32_t p = 0; p < 3; ++p) g.SetElement(p + 1, p);
    g.Vider();
    EXPECT_EQ(Valeurs(g), (V{0, 0, 0}));
    g.SetNombreTotalElements(0);
    EXPECT_EQ(g.GetNombreTotalElements(), 0);
    EXPECT_EQ(g.GetNombreElements(), 0);
    TFixedArrayOfInteger h(4);
    for (int32_t p = 0; p < 4; ++p) h.SetElement(p + 1, p);
    h.SupprimerIndice(1, true);
    EXPECT_EQ(h.GetNombreTotalElements(), 3);
    EXPECT_EQ(Valeurs(h), (V{1, 3, 4}));
    EXPECT_EQ(h.GetNombreElements(), 3);
    TFixedArrayOfInteger a(2);
    a.Ajouter(5);  // aucune position libre : la taille grandit d'une
    EXPECT_EQ(a.GetNombreTotalElements(), 3);
}

TEST(PagedArray, PagesCreeesEtLiberees) {
    TPagedArrayOfInteger t(32, true, false);
    t.SetElement(5, 70);
    EXPECT_EQ(t.NombrePages(), 3);
    EXPECT_EQ(t.GetNombreTotalElements(), 96);
    EXPECT_EQ(t.GetNombreElements(), 1);
    EXPECT_EQ(t.PositionDuNieme(0), 70);
    t.LibererPosition(70);
    t.AjusterTaille();
    EXPECT_EQ(t.NombrePages(), 0);
    TPagedArrayOfInteger u(32, true, false);
    for (int32_t p : {0, 1, 40}) u.SetElement(p, p);
    EXPECT_EQ(u.RangDePosition(40), 2);
}

TEST(PagedArray, DecalagesGeneriques) {
    TPagedArrayOfInteger t(4, true, false);
    for (int32_t v = 0; v < 10; ++v) t.Ajouter(v);
    t.Inserer(99, 2, false);
    EXPECT_EQ(Valeurs(t), (V{0, 1, 99, 2, 3, 4, 5, 6, 7, 8, 9}));
    t.SupprimerIndice(0, true);
    EXPECT_EQ(Valeurs(t), (V{1, 99, 2, 3, 4, 5, 6, 7, 8, 9}));
    t.SetToujoursTrie(true);
    EXPECT_EQ(Valeurs(t), (V{1, 2, 3, 4, 5, 6, 7, 8, 9, 99}));
    // Trou avant une page pleine : l'insertion ne doit écraser aucun élément.
    TPagedArrayOfInteger u(4, true, false);
    for (int32_t p : {1, 2, 3, 4, 5, 6, 7}) u.SetElement(p, p);
    u.Inserer(50, 4, true);
    EXPECT_EQ(Valeurs(u), (V{1, 2, 3, 50, 4, 5, 6, 7}));
}

} // namespace
} // namespace tvl
