// Ce que chaque type d'élément apporte : tolérances des réels, ordre des textes et des nombres,
// propriété des objets, trace d'un élément, itérateur.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/ArrayOfDouble.h"
#include "foundation/ArrayOfCardinal.h"
#include "foundation/ArrayOfInt64.h"
#include "foundation/ArrayOfInteger.h"
#include "foundation/ArrayOfObject.h"
#include "foundation/ArrayOfReal.h"
#include "foundation/ArrayOfString.h"
#include "foundation/ArrayOfTDateTime.h"
#include "foundation/ArrayOfWideString.h"
#include "foundation/Ident.h"
#include "foundation/Trace.h"

namespace tvl {
namespace {

TEST(ArrayElements, ToleranceDesReels) {
    struct Cas {
        const char* nom;
        int (*comparer)(double, double, void*, int32_t);
        double a, b;
        int attendu;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Cas cas[] = {
        {"Double 1 et 1+5e-10", TMethodesElementDouble::Comparer, 1.0000000005, 1.0, 0},
        {"Double 1 et 1+2e-9", TMethodesElementDouble::Comparer, 1.000000002, 1.0, 1},
        {"Double 0 et 1e-10", TMethodesElementDouble::Comparer, 0.0, 1e-10, 0},
        {"Double 1e6 et +5e-7", TMethodesElementDouble::Comparer, 1000000.0000005, 1e6, 1},
        {"Real 1e6 et +5e-7", TMethodesElementReal::Comparer, 1000000.0000005, 1e6, 0},
        {"Real 0 et 1e-12", TMethodesElementReal::Comparer, 0.0, 1e-12, 0},
        {"Real 0 et 2e-12", TMethodesElementReal::Comparer, 0.0, 2e-12, -1},
        {"Real NaN égal à tout", TMethodesElementReal::Comparer, nan, 5.0, 0},
        {"TDateTime au dernier bit", TMethodesElementTDateTime::Comparer, 45000.5,
         std::nextafter(45000.5, 1e9), -1},
    };
    for (const Cas& c : cas) EXPECT_EQ(c.comparer(c.a, c.b, nullptr, 0), c.attendu) << c.nom;

    TArrayOfDouble d;
    d.SetAvecDoublons(false);
    d.Ajouter(1.0);
    EXPECT_EQ(d.Ajouter(1.0000000005), -1);
    EXPECT_EQ(d.Ajouter(1.000000002), 1);
}

TEST(ArrayElements, OrdreDesEntiersEtDesTextes) {
    TArrayOfInt64 i;
    i.SetToujoursTrie(true);
    for (int64_t v : {INT64_MAX, int64_t(0), int64_t(-1), INT64_MIN}) i.Ajouter(v);
    EXPECT_EQ(i.GetElementDeRang(0), INT64_MIN);
    EXPECT_EQ(i.GetElementDeRang(1), -1);
    EXPECT_EQ(i.GetElementDeRang(3), INT64_MAX);
    TArrayOfCardinal c;
    c.SetToujoursTrie(true);
    c.Ajouter(0xFFFFFFFFu);
    c.Ajouter(0);
    EXPECT_EQ(c.GetElementDeRang(1), 0xFFFFFFFFu);

    TArrayOfString s;
    s.SetAvecDoublons(false);
    s.Ajouter("abc");
    EXPECT_EQ(s.Ajouter("ABC"), -1);
    int32_t r;
    EXPECT_TRUE(s.Chercher("ABC", r));
    TArrayOfString t;
    t.SetToujoursTrie(true);
    for (const char* v : {"b", "A", "c"}) t.Ajouter(v);
    EXPECT_EQ(t.GetElementDeRang(0), "A");
    EXPECT_EQ(t.GetElementDeRang(2), "c");

    // Textes larges : la casse compte pour rien, mais deux textes qui ne diffèrent que par des
    // caractères absents de la page 1252 restent distincts.
    TArrayOfWideString w;
    w.SetAvecDoublons(false);
    EXPECT_EQ(w.Ajouter(u"\u00E9t\u00E9 \u03A9"), 0);
    EXPECT_EQ(w.Ajouter(u"\u00C9T\u00C9 \u03A9"), -1);
    EXPECT_EQ(w.Ajouter(u"\u00E9t\u00E9 \u03A3"), 1);
    EXPECT_EQ(w.Ajouter(u"\u00E9t\u00E9 ?"), 2);
    EXPECT_TRUE(w.Chercher(u"\u00E9t\u00E9 \u03A3", r));
    EXPECT_EQ(r, 1);
}

TEST(ArrayElements, FixesNeufsAZero) {
    TFixedArrayOfString s(3);
    EXPECT_EQ(s.GetNombreElements(), 3);
    EXPECT_EQ(s.GetElement(2), "");
    TFixedArrayOfInt64 i(3);
    EXPECT_EQ(i.GetElement(1), 0);
}

TEST(ArrayElements, InterfacesToujoursEgales) {
    TObjetInterfacable a, b;
    TArrayOfIInterface t;
    t.SetAvecDoublons(false);
    EXPECT_EQ(t.Ajouter(&a), 0);
    EXPECT_EQ(t.Ajouter(&b), -1);
}

// Objet qui compte ses destructions.
class TCompte : public TObjet {
public:
    explicit TCompte(int* n) : n_(n) {}
    ~TCompte() override { ++*n_; }

private:
    int* n_;
};

TEST(ArrayElements, ObjetsPossedesLiberesUneFois) {
    int detruits = 0;
    {
        TArrayOfTObject t(32, true, true);
        auto* o = new TCompte(&detruits);
        t.SetElement(o, 0);
        t.SetElement(o, 5);
        t.SetElement(new TCompte(&detruits), 2);
        t.Vider();
        EXPECT_EQ(detruits, 2);
        auto* p = new TCompte(&detruits);
        t.Ajouter(p);
        t.Ajouter(new TCompte(&detruits));
        t.Deplacer(1, 0, true);  // l'élément déplacé n'est jamais libéré
        EXPECT_EQ(detruits, 2);
        t.SetElement(p, 1);  // remplacer un objet par lui-même ne le libère pas
        EXPECT_EQ(detruits, 2);
        t.Echanger(0, 7, true);
        EXPECT_EQ(detruits, 2);
    }
    EXPECT_EQ(detruits, 4);
    // Libérer une position libre ne relâche pas ce qui y traînait.
    TArrayOfTObject u(32, true, true);
    u.SetElement(new TCompte(&detruits), 0);
    u.SetElement(new TCompte(&detruits), 1);
    u.LibererIndice(0, true);
    EXPECT_EQ(detruits, 5);
    u.LibererIndice(0, true);
    EXPECT_EQ(detruits, 5);
}

TEST(ArrayElements, TraceDUnElementEtDUnTableau) {
    TCustomTraceur traceur;
    EXPECT_EQ(TMethodesElementDouble::Tracer(2.5, 0, &traceur), "Double\r\n  Valeur = 2,5\r\n");
    EXPECT_EQ(TexteReelGeneral(1.5e-7), "1,5E-7");
    EXPECT_EQ(TexteReelGeneral(static_cast<double>(0.1f)), "0,100000001490116");
    EXPECT_EQ(TexteDateHeure(2.5), "01/01/1900 12:00:00");
    EXPECT_EQ(TexteDateHeure(0), "30/12/1899");
    TArrayOfInteger t;
    t.Ajouter(4);
    EXPECT_EQ(t.TexteDeTrace(false), "");
    const std::string complet = t.TexteDeTrace(true);
    EXPECT_NE(complet.find("TArrayOfInteger"), std::string::npos);
    EXPECT_NE(complet.find("  NombreElements = 1"), std::string::npos);
    EXPECT_NE(complet.find("    Valeur = 4"), std::string::npos);
    auto* tracable = Supports<ITracable>(static_cast<TObjet*>(&t));
    ASSERT_NE(tracable, nullptr);
    EXPECT_EQ(tracable->TexteDeTrace(), "");
    tracable->SetTraceActive(false);
    EXPECT_EQ(t.TexteDeTrace(true), "");
}

TEST(ArrayElements, Iterateur) {
    TArrayOfString vide;
    EXPECT_FALSE(vide.CreerIterateur()->Suivant());
    TArrayOfString t;
    for (const char* v : {"a", "b", "c"}) t.Ajouter(v);
    auto it = t.CreerIterateur();
    EXPECT_EQ(it->Courant(), "");
    std::string vu;
    while (it->Suivant()) vu += it->Courant();
    EXPECT_EQ(vu, "abc");
    t.SetToujoursTrie(true);
    t.SetTriInverse(true);
    auto inverse = t.CreerIterateur();
    vu.clear();
    while (inverse->Suivant()) vu += inverse->Courant();
    EXPECT_EQ(vu, "cba");
}

} // namespace
} // namespace tvl
