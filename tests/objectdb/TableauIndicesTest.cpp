// Le tableau d'indices comme ensemble trié et comme liste, ses pas de croissance, ses flux.
#include <gtest/gtest.h>

#include <vector>

#include "objectdb/TableauIndices.h"
#include "platform/rtl/Exceptions.h"

namespace tvl {
namespace {

using V = std::vector<uint32_t>;
// Copies the elements through the raw pointer, so a failed comparison prints both lists. An empty
// table gives an empty range.
V Valeurs(const TTableauIndices& t) { return V(t.Elements(), t.Elements() + t.NombreElements()); }
// Appends the values as given, neither sorted nor deduplicated, so a caller that wants a sorted
// set must list them in ascending order. The step pas sets how the capacity grows.
std::unique_ptr<TTableauIndices> De(V v, int32_t pas = 16) {
    auto t = std::make_unique<TTableauIndices>(pas);
    for (uint32_t x : v) t->AjouterEnFin(x);
    return t;
}

TEST(TableauIndices, AjoutTrieNonSigne) {
    TTableauIndices t;
    // Read as signed, 4294967295 would be -1 and would sort before 1. The order expected below
    // proves that the comparison is unsigned.
    EXPECT_TRUE(t.Ajouter(4294967295u));
    EXPECT_TRUE(t.Ajouter(1));
    EXPECT_FALSE(t.Ajouter(1));
    EXPECT_EQ(Valeurs(t), (V{1, 4294967295u}));
    // Positions count from 1: t[1] is the smallest value, not the second.
    EXPECT_EQ(t[1], 1u);
    EXPECT_TRUE(t.Supprimer(4294967295u));
    // Supprimer takes a value, not a position, and returns false when the value is absent.
    EXPECT_FALSE(t.Supprimer(7));
}

TEST(TableauIndices, InsererAuLoin) {
    TTableauIndices t(16);
    // Position 0 is refused and leaves the table empty, since the first position is 1.
    EXPECT_FALSE(t.Inserer(3, 0));
    EXPECT_EQ(t.NombreElements(), 0);
    // Inserting beyond the end fills the gap: on an empty table, position 5 creates zeros at 1 to
    // 4 and puts 7 at 5. The five elements still fit in one step of 16.
    EXPECT_TRUE(t.Inserer(7, 5));
    EXPECT_EQ(Valeurs(t), (V{0, 0, 0, 0, 7}));
    EXPECT_EQ(t.NombreMaxElements(), 16);
    EXPECT_TRUE(t.Inserer(9, 1));
    EXPECT_EQ(Valeurs(t), (V{9, 0, 0, 0, 0, 7}));
}

TEST(TableauIndices, CroissanceEtReductionParPas) {
    TTableauIndices t(16);
    // The 17th value no longer fits in one step of 16, so the capacity goes to two steps, 32.
    for (uint32_t v = 0; v < 17; ++v) t.AjouterEnFin(v);
    EXPECT_EQ(t.NombreMaxElements(), 32);
    // Back at 16 elements, the second step is given up at once; no spare room is kept on the way
    // down.
    t.SupprimerPosition(1);
    EXPECT_EQ(t.NombreElements(), 16);
    EXPECT_EQ(t.NombreMaxElements(), 16);
    while (t.NombreElements() > 0) t.SupprimerPosition(t.NombreElements());
    EXPECT_EQ(t.NombreMaxElements(), 0);
}

TEST(TableauIndices, OperationsDEnsemble) {
    auto a = De({1, 3, 5, 7}), b = De({2, 3, 8});
    a->Reunir(*b);
    EXPECT_EQ(Valeurs(*a), (V{1, 2, 3, 5, 7, 8}));
    // The result takes its step from the argument, 512 here, and not from the receiver, which has
    // 16.
    auto i = a->Intersection(*De({0, 3, 8, 9}, 512));
    EXPECT_EQ(Valeurs(*i), (V{3, 8}));
    EXPECT_EQ(i->TaillePage(), 512);
    EXPECT_TRUE(De({3, 8})->EstInclusDans(*a));
    EXPECT_FALSE(De({3, 4})->EstInclusDans(*a));
    EXPECT_TRUE(TTableauIndices().EstInclusDans(*a));
    EXPECT_TRUE(a->ADesElementsCommuns(*De({8})));
    EXPECT_FALSE(a->ADesElementsCommuns(*De({4, 6})));
    // An empty receiver still gives a new table rather than null, and the next line shows that it
    // too has the argument's step.
    EXPECT_EQ(Valeurs(*TTableauIndices().Intersection(*a)), V{});
    EXPECT_EQ(TTableauIndices().Intersection(*De({}, 64))->TaillePage(), 64);
    // 1 and 8 are removed; 4, absent from the receiver, is ignored.
    a->Soustraire(*De({1, 4, 8}));
    EXPECT_EQ(Valeurs(*a), (V{2, 3, 5, 7}));
    TTableauIndices vide;
    vide.Soustraire(*a);
    EXPECT_EQ(vide.NombreElements(), 0);
}

TEST(TableauIndices, CopieQuandLaCapaciteEstNulle) {
    const auto autre = De({4, 5}, 32);
    // The three operations share one signature, so a single loop can call them through a member
    // pointer on a receiver that has allocated nothing yet.
    for (auto op : {&TTableauIndices::Reunir, &TTableauIndices::Concatener, &TTableauIndices::Additionner}) {
        TTableauIndices t(8);
        (t.*op)(*autre);
        EXPECT_EQ(Valeurs(t), (V{4, 5}));
        // Two elements at a step of 8 would need a capacity of only 8; the 32 shows that the other
        // table's capacity is taken over, while the receiver's own step stays 8.
        EXPECT_EQ(t.NombreMaxElements(), 32);  // la capacité de l'autre
        EXPECT_EQ(t.TaillePage(), 8);
    }
    auto a = De({1, 2});
    // Tables of different lengths are not added: the receiver remains {1, 2}.
    a->Additionner(*De({1, 2, 3}));
    EXPECT_EQ(Valeurs(*a), (V{1, 2}));
    // With equal lengths the sum goes position by position, modulo 2^32: 1 + 0xFFFFFFFF gives 0
    // and 2 + 1 gives 3.
    a->Additionner(*De({0xFFFFFFFFu, 1}));
    EXPECT_EQ(Valeurs(*a), (V{0, 3}));
    a->Concatener(*De({9}));
    EXPECT_EQ(Valeurs(*a), (V{0, 3, 9}));
}

TEST(TableauIndices, DoublonsEtTri) {
    auto t = De({3, 1, 3, 2, 1});
    // The first occurrence of each value stays in its place, so the order is kept and no prior
    // sort is needed.
    t->SupprimerDoublons();
    EXPECT_EQ(Valeurs(*t), (V{3, 1, 2}));
    auto u = De({5, 0xFFFFFFFFu, 2, 5, 1});
    // Sorting keeps duplicates, here both 5s, and compares unsigned.
    u->Trier();
    EXPECT_EQ(Valeurs(*u), (V{1, 2, 5, 5, 0xFFFFFFFFu}));
}

std::vector<uint8_t> Image(TTableauIndices& t, bool avecTaille) {
    rtl::MemoryStream flux;
    if (avecTaille) {
        TBinaryFormatterWithSize f(&flux);
        t.Ecrire(&f, nullptr);
    } else {
        TBinaryFormatter f(&flux);
        t.Ecrire(&f, nullptr);
    }
    return flux.Bytes();
}

TEST(TableauIndices, Flux) {
    auto t = De({1, 0x01020304});
    EXPECT_EQ(Image(*t, false), (std::vector<uint8_t>{2, 0, 0, 0, 1, 0, 0, 0, 4, 3, 2, 1}));
    // The sized form puts the byte length of the values between the count and the values: 2 values
    // of 4 bytes give 8.
    EXPECT_EQ(Image(*t, true), (std::vector<uint8_t>{2, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 0, 4, 3, 2, 1}));

    V dixSept;
    // Seventeen values cross one step, so reading has to reserve 32 places and not only the first
    // 16.
    for (uint32_t v = 0; v < 17; ++v) dixSept.push_back(v * 3);
    auto source = De(dixSept);
    for (bool avecTaille : {false, true}) {
        rtl::MemoryStream flux(Image(*source, avecTaille));
        // The reader must be of the same kind as the writer, or the length word would be taken for
        // a value.
        std::unique_ptr<TBinaryFormatter> f(avecTaille ? new TBinaryFormatterWithSize(&flux) : new TBinaryFormatter(&flux));
        TTableauIndices lu(16);
        lu.Lire(f.get(), nullptr);
        EXPECT_EQ(lu.NombreElements(), 17);
        EXPECT_EQ(lu.NombreMaxElements(), 32);
        EXPECT_EQ(Valeurs(lu), dixSept);
    }
    // Par le nom de la classe, comme un objet.
    rtl::MemoryStream flux;
    TBinaryFormatter f(&flux);
    f.EcrireObjet(source.get(), nullptr);
    flux.SetPosition(0);
    std::unique_ptr<TObjet> o(f.LireObjet(nullptr));
    auto* lu = dynamic_cast<TTableauIndices*>(o.get());
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->TaillePage(), 16);
    EXPECT_EQ(Valeurs(*lu), dixSept);
}

TEST(TableauIndices, FluxCorrompus) {
    // The third count is 0x40000000, about a billion elements with one value behind it: it has to
    // be rejected as a read error.
    const std::vector<std::vector<uint8_t>> cas = {
        {0xFF, 0xFF, 0xFF, 0xFF},        // nombre négatif
        {3, 0, 0, 0, 1, 0, 0, 0},        // moins de valeurs que le nombre
        {0, 0, 0, 0x40, 1, 0, 0, 0},     // nombre démesuré
        {1, 0},                          // nombre coupé
    };
    for (const auto& image : cas) {
        // The table starts filled so that the test can see that a failed read leaves the old
        // contents untouched.
        auto t = De({8, 9});
        rtl::MemoryStream flux(image);
        TBinaryFormatter f(&flux);
        EXPECT_THROW(t->Lire(&f, nullptr), rtl::EReadError);
        EXPECT_EQ(Valeurs(*t), (V{8, 9}));
    }
}

TEST(TableauIndices, Trace) {
    auto t = De({1, 2});
    TCustomTraceur traceur;
    EXPECT_EQ(t->TracerContenu(0, &traceur), "Elements = [1, 2]");
    EXPECT_EQ(t->TracerContenu(1, &traceur), "CARDINAL\r\n  Valeur = 1\r\nCARDINAL\r\n  Valeur = 2\r\n");
    const std::string complet = t->Tracer(0, &traceur);
    EXPECT_NE(complet.find("TTableauIndices"), std::string::npos);
    EXPECT_NE(complet.find("  NombreMaxElements = 16"), std::string::npos);
}

} // namespace
} // namespace tvl
