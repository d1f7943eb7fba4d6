#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/VyxList.h"
#include "platform/rtl/Exceptions.h"

using namespace tvl;

namespace {
std::string MessageDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const rtl::EListError& e) {
        return e.what();
    }
    return "";
}
} // namespace

TEST(VyxList, Croissance) {
    TVyxList l;
    std::vector<std::pair<int, int>> attendu = {{1, 4}, {5, 8}, {9, 12}, {13, 28}};
    int n = 0;
    for (auto [rang, capacite] : attendu) {
        while (n < rang) EXPECT_EQ(l.Ajouter(&l), ++n);
        EXPECT_EQ(l.GetCapacite(), capacite) << rang;
    }
    l.SetCapacite(80);
    l.SetNombre(80);
    l.Ajouter(nullptr);
    EXPECT_EQ(l.GetCapacite(), 100);
}

TEST(VyxList, ErreursDePlage) {
    TVyxList l;
    int a = 0, b = 0, c = 0;
    l.Ajouter(&a);
    EXPECT_EQ(MessageDe([&] { l.GetElement(0); }), "Indice de liste hors limites (0)");
    EXPECT_EQ(MessageDe([&] { l.GetElement(2); }), "Indice de liste hors limites (2)");
    EXPECT_EQ(MessageDe([&] { l.Supprimer(5); }), "Indice de liste hors limites (5)");
    EXPECT_EQ(MessageDe([&] { l.SetNombre(-1); }), "Compte de liste hors limites (-1)");
    EXPECT_EQ(MessageDe([&] { l.SetNombre(TVyxList::Limite + 1); }), "Compte de liste hors limites (134217728)");
    EXPECT_EQ(l.GetNombre(), 1);  // inchangée

    TVyxList v;
    v.SetNombre(5);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(v.GetElement(i), nullptr);
    EXPECT_EQ(MessageDe([&] { v.SetCapacite(2); }), "Capacit\xE9 de liste hors limites (2)");

    TVyxList w;
    w.Ajouter(&a);
    w.Ajouter(&b);
    w.Ajouter(&c);
    w.Supprimer(1);
    EXPECT_EQ(w.GetNombre(), 2);
    EXPECT_EQ(w.GetElement(1), &b);
    EXPECT_EQ(w.GetElement(2), &c);
    w.Vider();
    EXPECT_EQ(w.GetCapacite(), 0);
}
