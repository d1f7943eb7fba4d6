// Les tableaux dans les flux : l'image exacte d'un tableau d'entiers, l'aller-retour de chaque
// classe enregistrée, et les flux corrompus qui doivent échouer sans rien laisser.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "foundation/ArrayOfBooleen.h"
#include "foundation/ArrayOfCardinal.h"
#include "foundation/ArrayOfDomaine.h"
#include "foundation/ArrayOfDouble.h"
#include "foundation/ArrayOfDuree.h"
#include "foundation/ArrayOfObject.h"
#include "foundation/ArrayOfInt64.h"
#include "foundation/ArrayOfInteger.h"
#include "foundation/ArrayOfReal.h"
#include "foundation/ArrayOfSingle.h"
#include "foundation/ArrayOfString.h"
#include "foundation/ArrayOfTDateTime.h"
#include "foundation/ArrayOfWideString.h"
#include "foundation/Serialisation.h"
#include "platform/rtl/Exceptions.h"

namespace tvl {
namespace {

std::vector<uint8_t> Image(TCustomArray& t) {
    rtl::MemoryStream flux;
    TBinaryFormatter f(&flux);
    t.Ecrire(&f, nullptr);
    return flux.Bytes();
}

TEST(ArrayFlux, ImageExacteDUnTableauDEntiers) {
    TArrayOfInteger t(32, true, false);
    t.SetElement(7, 0);
    std::vector<uint8_t> attendu = {0x00, 0x20, 0, 0, 0, 0x01, 0x00, 0x20, 0, 0, 0, 0x01, 0, 0, 0, 0,
                                    0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0, 0, 0, 0x01};
    attendu.insert(attendu.end(), 31, 0x00);
    for (uint8_t b : {0, 0, 0, 0, 7, 0, 0, 0}) attendu.push_back(b);
    ASSERT_EQ(attendu.size(), 64u);
    EXPECT_EQ(Image(t), attendu);

    rtl::MemoryStream flux(attendu);
    TBinaryFormatter f(&flux);
    TArrayOfInteger lu;
    lu.Lire(&f, nullptr);
    EXPECT_EQ(lu.GetNombreTotalElements(), 32);
    EXPECT_EQ(lu.GetNombreElements(), 1);
    EXPECT_EQ(lu.GetElement(0), 7);
}

// Chaque classe enregistrée, écrite par l'écriture d'objet puis relue par son nom de classe.
template <class T, class E> void AllerRetour(const std::vector<E>& valeurs) {
    T t;
    for (size_t i = 0; i < valeurs.size(); ++i) t.SetElement(valeurs[i], static_cast<int32_t>(3 * i));
    rtl::MemoryStream flux;
    TBinaryFormatter f(&flux);
    f.EcrireObjet(&t, nullptr);
    flux.SetPosition(0);
    std::unique_ptr<TObjet> o(f.LireObjet(nullptr));
    auto* lu = dynamic_cast<T*>(o.get());
    ASSERT_NE(lu, nullptr) << T::Classe()->nom;
    EXPECT_EQ(lu->GetNombreElements(), t.GetNombreElements()) << T::Classe()->nom;
    for (int32_t p = 0; p < t.GetNombreTotalElements(); ++p) {
        EXPECT_EQ(lu->EstVide(p), t.EstVide(p)) << T::Classe()->nom << " " << p;
        if constexpr (requires { lu->GetElement(p) == t.GetElement(p); }) {
            if (!t.EstVide(p)) {
                EXPECT_TRUE(lu->GetElement(p) == t.GetElement(p)) << T::Classe()->nom << " " << p;
            }
        }
    }
    EXPECT_EQ(Image(*lu), Image(t)) << T::Classe()->nom;
}

#define TVL_ALLER_RETOUR(Suffixe, E, ...)                                                                \
    AllerRetour<TArrayOf##Suffixe, E>({__VA_ARGS__});                                                    \
    AllerRetour<TPagedArrayOf##Suffixe, E>({__VA_ARGS__});                                               \
    AllerRetour<TFixedArrayOf##Suffixe, E>({__VA_ARGS__})

TEST(ArrayFlux, AllerRetourDeChaqueClasseEnregistree) {
    TVL_ALLER_RETOUR(Booleen, bool, true, false, true);
    TVL_ALLER_RETOUR(Integer, int32_t, -5, 0, INT32_MAX);
    TVL_ALLER_RETOUR(Cardinal, uint32_t, 0xFFFFFFFFu, 1u);
    TVL_ALLER_RETOUR(Int64, int64_t, INT64_MIN, -1, 0);
    TVL_ALLER_RETOUR(Double, double, 0.1, -2.5e300);
    TVL_ALLER_RETOUR(Real, double, 1e6, 3.25);
    TVL_ALLER_RETOUR(Single, float, 0.1f, -7.5f);
    TVL_ALLER_RETOUR(TDateTime, double, 45000.5, 2.0);
    TVL_ALLER_RETOUR(String, std::string, "abc", "", "\xE9t\xE9");
    TVL_ALLER_RETOUR(WideString, std::u16string, u"abc", u"\u20AC");
    TVL_ALLER_RETOUR(Duree, TypeDureeStockee, TypeDureeStockee{1.5, nullptr}, TypeDureeStockee{-0.25, nullptr});
    TypeDomaineHebdomadaire semaines{};
    semaines.Ajouter(1);
    semaines.Ajouter(52);
    TypeDomaineJours jours{};
    jours.Ajouter(31);
    AllerRetour<TArrayOfDomaine, TypeDomaineHebdomadaire>({semaines, TypeDomaineHebdomadaire{}});
    AllerRetour<TPagedArrayOfTypeDomaine, TypeDomaineHebdomadaire>({semaines});
    AllerRetour<TFixedArrayOfTypeDomaine, TypeDomaineHebdomadaire>({semaines});
    AllerRetour<TPagedArrayOfDomaineJour, TypeDomaineJours>({jours});
    AllerRetour<TFixedArrayOfDomaineJour, TypeDomaineJours>({jours});
    TVL_ALLER_RETOUR(TObject, TObjet*, nullptr);
    AllerRetour<TArrayOfClasses, ClasseRef>({TArrayOfInteger::Classe(), nullptr});
}
#undef TVL_ALLER_RETOUR

TEST(ArrayFlux, ObjetsPossedesRelusParLeurClasse) {
    TArrayOfTObject t(32, true, true);
    auto* enfant = new TArrayOfInteger;
    enfant->Ajouter(3);
    t.Ajouter(enfant);
    const auto image = Image(t);
    rtl::MemoryStream flux(image);
    TBinaryFormatter f(&flux);
    TArrayOfTObject lu;
    lu.Lire(&f, nullptr);
    ASSERT_EQ(lu.GetNombreElements(), 1);
    EXPECT_TRUE(lu.LibererElements());
    auto* relu = dynamic_cast<TArrayOfInteger*>(lu.GetElement(0));
    ASSERT_NE(relu, nullptr);
    EXPECT_NE(relu, enfant);
    EXPECT_EQ(relu->GetElement(0), 3);
    EXPECT_EQ(Image(lu), image);
}

TEST(ArrayFlux, TableauVideRelu) {
    TArrayOfInteger vide;
    rtl::MemoryStream flux;
    TBinaryFormatter f(&flux);
    f.EcrireObjet(&vide, nullptr);
    flux.SetPosition(0);
    std::unique_ptr<TObjet> o(f.LireObjet(nullptr));
    auto* lu = dynamic_cast<TArrayOfInteger*>(o.get());
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->GetNombreElements(), 0);
    EXPECT_EQ(lu->Ajouter(3), 0);
}

TEST(ArrayFlux, SingleEcritCommeUnDouble) {
    TArrayOfSingle s;
    s.Ajouter(0.1f);
    TArrayOfDouble d;
    d.Ajouter(static_cast<double>(0.1f));
    EXPECT_EQ(Image(s), Image(d));
}

TEST(ArrayFlux, TexteVideEstUneLongueurNulle) {
    TArrayOfString t;
    t.Ajouter("");
    const auto image = Image(t);
    const std::vector<uint8_t> fin(image.end() - 8, image.end());
    EXPECT_EQ(fin, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0}));  // position 0, longueur 0
}

// Flux corrompus : chacun doit lever l'erreur de lecture et laisser le tableau tel qu'il était.
TEST(ArrayFlux, FluxCorrompusRefuses) {
    TArrayOfInteger modele(32, true, false);
    modele.SetElement(7, 0);
    const std::vector<uint8_t> bon = Image(modele);
    auto modifie = [&](size_t octet, std::vector<uint8_t> remplacement) {
        std::vector<uint8_t> v = bon;
        for (size_t i = 0; i < remplacement.size(); ++i) v[octet + i] = remplacement[i];
        return v;
    };
    struct Cas {
        const char* nom;
        std::vector<uint8_t> image;
    };
    const std::vector<Cas> cas = {
        {"nombre contraire aux bits", modifie(20, {2, 0, 0, 0})},
        {"nombre négatif", modifie(20, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"capacité négative", modifie(1, {0xFE, 0xFF, 0xFF, 0xFF})},
        {"capacité au-delà du flux", modifie(1, {0, 0, 0, 0x10})},
        {"position au-delà de la capacité", modifie(56, {40, 0, 0, 0})},
        {"position libre", modifie(56, {3, 0, 0, 0})},
        {"pas de page nul", modifie(7, {0, 0, 0, 0})},
        {"flux coupé", std::vector<uint8_t>(bon.begin(), bon.end() - 2)},
    };
    for (const Cas& c : cas) {
        TArrayOfInteger t(16, false, false);
        t.SetElement(42, 3);
        rtl::MemoryStream flux(c.image);
        TBinaryFormatter f(&flux);
        EXPECT_THROW(t.Lire(&f, nullptr), rtl::EReadError) << c.nom;
        EXPECT_EQ(t.GetNombreElements(), 1) << c.nom;
        EXPECT_EQ(t.GetElement(3), 42) << c.nom;
        EXPECT_EQ(t.ElementsParPage(), 16) << c.nom;
    }
}

// Des tailles qui demandent la lune : une page démesurée sous un tableau d'un élément, une
// capacité d'en-tête énorme d'un tableau paginé. Refusées avant toute allocation, et vite.
TEST(ArrayFlux, TaillesDemesureesRefuseesSansAllouer) {
    TArrayOfInteger entiers(1, true, false);
    entiers.SetElement(7, 0);
    TArrayOfBooleen booleens(1, true, false);
    booleens.SetElement(true, 0);
    TPagedArrayOfInteger pagine(32, true, false);
    pagine.SetElement(1, 0);
    auto modifie = [](std::vector<uint8_t> v, size_t octet, uint32_t valeur) {
        for (size_t i = 0; i < 4; ++i) v[octet + i] = uint8_t(valeur >> (8 * i));
        return v;
    };
    struct Cas {
        const char* nom;
        TCustomArray* lecteur;
        std::vector<uint8_t> image;
    };
    TArrayOfInteger e;
    TArrayOfBooleen b;
    TPagedArrayOfInteger p;
    for (const Cas& c : {Cas{"page de 0x7FFFFFFF", &e, modifie(Image(entiers), 7, 0x7FFFFFFF)},
                         Cas{"page de cent millions", &e, modifie(Image(entiers), 7, 100000000)},
                         Cas{"page d'un demi-milliard de booléens", &b, modifie(Image(booleens), 7, 500000000)},
                         Cas{"capacité paginée de 0x7FFFFFFF", &p, modifie(Image(pagine), 1, 0x7FFFFFFF)}}) {
        rtl::MemoryStream flux(c.image);
        TBinaryFormatter f(&flux);
        const auto debut = std::chrono::steady_clock::now();
        EXPECT_THROW(c.lecteur->Lire(&f, nullptr), rtl::EReadError) << c.nom;
        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(500)) << c.nom;
    }
}

TEST(ArrayFlux, PageDUneAutreInstanceRefusee) {
    TPagedArrayOfInteger t(32, true, false);
    t.SetElement(1, 0);
    rtl::MemoryStream flux;
    TBinaryFormatter f(&flux);
    t.Ecrire(&f, nullptr);
    std::vector<uint8_t> v = flux.Bytes();
    // Le nom de la classe de page "TArrayOfInteger" devient "TArrayOfCardinal" tronqué à la même longueur.
    const std::string nom = "TArrayOfInteger";
    auto it = std::search(v.begin(), v.end(), nom.begin(), nom.end());
    ASSERT_NE(it, v.end());
    const std::string autre = "TArrayOfBooleen";
    std::copy(autre.begin(), autre.end(), it);
    rtl::MemoryStream flux2(v);
    TBinaryFormatter f2(&flux2);
    TPagedArrayOfInteger lu;
    EXPECT_THROW(lu.Lire(&f2, nullptr), rtl::EReadError);
}

} // namespace
} // namespace tvl
