// The discipline lists' rows as values: the order the sort cursors show (the two keys, then the
// order added, whatever order a former sort left), one row per record, a name column's key the rank
// of its first row of that name, and a row rewritten in place keeping its keys.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "schoollife/discipline/TableauLignesDiscipline.h"
#include "tables/ShortString.h"

using namespace tvl;

namespace {

struct LigneTableauDiscipline {
    uint32_t Numero;
    ShortString<50> Nom;
    uint32_t CleTri1;
    uint32_t CleTri2;
};
using TableauEssaiDiscipline = TableauLignesDiscipline<LigneTableauDiscipline, &LigneTableauDiscipline::Numero>;

LigneTableauDiscipline LigneTableauEssai(uint32_t numero, const std::string& nom) {
    LigneTableauDiscipline l{};
    l.Numero = numero;
    l.Nom.Affecter(nom);
    return l;
}

std::vector<uint32_t> OrdreTableauEssai(const TableauEssaiDiscipline& t) {
    std::vector<uint32_t> v;
    t.PourChaque([&](const LigneTableauDiscipline& l) { v.push_back(l.Numero); });
    return v;
}

// Rows of equal keys stand in the order added, also after a sort that had put them otherwise.
TEST(TableauLignesDiscipline, ClesEgalesDansLOrdreAjoute) {
    TableauEssaiDiscipline t;
    for (uint32_t n : {30u, 10u, 20u}) ASSERT_TRUE(t.Ajouter(LigneTableauEssai(n, "X")));
    EXPECT_EQ(OrdreTableauEssai(t), (std::vector<uint32_t>{30, 10, 20})) << "unsorted rows: the order added";
    t.Trier([](const LigneTableauDiscipline& l) { return std::pair(l.Numero, 0u); });
    EXPECT_EQ(OrdreTableauEssai(t), (std::vector<uint32_t>{10, 20, 30}));
    t.Trier([](const LigneTableauDiscipline&) { return std::pair(0u, 0u); });
    EXPECT_EQ(OrdreTableauEssai(t), (std::vector<uint32_t>{30, 10, 20})) << "ties: the order added, not the former sort";
    EXPECT_EQ(t.Position(10), 2u);
    EXPECT_EQ(t.ALaPosition(3)->Numero, 20u);
    EXPECT_EQ(t.ALaPosition(4), nullptr);
    EXPECT_EQ(t.Position(99), 0u);
}

// A record has one row: the second is refused and the first left as it was.
TEST(TableauLignesDiscipline, UneLigneParRecord) {
    TableauEssaiDiscipline t;
    ASSERT_TRUE(t.Ajouter(LigneTableauEssai(7, "DURAND")));
    EXPECT_FALSE(t.Ajouter(LigneTableauEssai(7, "MARTIN")));
    EXPECT_EQ(t.Nombre(), 1u);
    EXPECT_EQ(t.De(7)->Nom.Texte(), "DURAND");
}

// The name's key: the rank of its first row in the names' order, case aside, so that the rows of
// one name share it; an accent sorts after its plain letter.
TEST(TableauLignesDiscipline, RangDuNom) {
    TableauEssaiDiscipline t;
    const char* noms[] = {"martin", "DURAND", "Bernard", "MARTIN", "\xC9mile"};
    for (uint32_t i = 0; i < 5; ++i) ASSERT_TRUE(t.Ajouter(LigneTableauEssai(i + 1, noms[i])));
    struct Cas {
        const char* Nom;
        uint32_t Rang;
    } cas[] = {{"Bernard", 1}, {"durand", 2}, {"Emile", 3}, {"Martin", 4}, {"MARTIN", 4}, {"Zoe", 6}};
    for (const Cas& c : cas) EXPECT_EQ(t.RangDuNom(&LigneTableauDiscipline::Nom, LigneTableauEssai(0, c.Nom)), c.Rang) << c.Nom;
}

// A row rewritten keeps its place and its keys.
TEST(TableauLignesDiscipline, RemplacerGardeLesCles) {
    TableauEssaiDiscipline t;
    for (uint32_t n : {1u, 2u}) ASSERT_TRUE(t.Ajouter(LigneTableauEssai(n, "X")));
    t.Trier([](const LigneTableauDiscipline& l) { return std::pair(3 - l.Numero, 5u); });
    ASSERT_TRUE(t.Remplacer(2, [](LigneTableauDiscipline& l) {
        l.Nom.Affecter("Y");
        l.CleTri1 = 99;
    }));
    EXPECT_FALSE(t.Remplacer(3, [](LigneTableauDiscipline&) {}));
    EXPECT_EQ(OrdreTableauEssai(t), (std::vector<uint32_t>{2, 1}));
    EXPECT_EQ(t.De(2)->Nom.Texte(), "Y");
    EXPECT_EQ(t.De(2)->CleTri1, 1u);
    EXPECT_EQ(t.De(2)->CleTri2, 5u);
}

} // namespace
