#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Evenements.h"

using namespace tvl;

namespace {
struct Recu {
    TObjet* qui;
    TypeEventId id;
};
std::vector<Recu> recus;

class TEcoute : public TObjetAbonne {
public:
    explicit TEcoute(bool accepte = true) : accepte_(accepte) {}
    bool RecevoirEvenement(TObjet*, TypeEventId id, void*) override {
        recus.push_back({this, id});
        return accepte_;
    }
    bool accepte_;
};

std::vector<TypeEventId> Ids(TObjetAbonnant& p, TObjet* s) { return p.Abonnements(s).ids; }
} // namespace

TEST(Evenements, NouvelEvenementSuitLOrdreDesAppels) {
    const TypeEventId a = TObjetAbonnant::NouvelEvenement();
    EXPECT_EQ(TObjetAbonnant::NouvelEvenement(), a + 1);
    EXPECT_EQ(TObjetAbonnant::NouvelEvenement(), a + 2);
}

TEST(Evenements, FusionDesAbonnements) {
    struct Cas {
        std::vector<TypeEventId> avant, ajout, attendu;
    };
    const Cas cas[] = {
        {{3}, {5, 3, 5}, {3, 5}},
        {{-1}, {7}, {7}},
        {{3}, {-1}, {3, -1}},
        {{-1}, {}, {}},
    };
    for (const Cas& c : cas) {
        TObjetAbonnant p;
        TEcoute s;
        p.Abonner(&s, c.avant);
        p.Abonner(&s, c.ajout);
        EXPECT_EQ(Ids(p, &s), c.attendu);
    }
}

TEST(Evenements, QuiRecoitQuoi) {
    TObjetAbonnant p;
    TEcoute a, tous, mixte;
    p.Abonner(&a, {3, 5});
    p.Abonner(&tous, {-1});
    p.Abonner(&mixte, {3});
    p.Abonner(&mixte, {-1});  // -1 devient un identifiant parmi d'autres
    for (TypeEventId id : {3, 4, 5, -1}) {
        recus.clear();
        p.Notifier(id, nullptr);
        int nA = 0, nTous = 0, nMixte = 0;
        for (const Recu& r : recus) {
            nA += r.qui == &a;
            nTous += r.qui == &tous;
            nMixte += r.qui == &mixte;
        }
        EXPECT_EQ(nA, id == 3 || id == 5) << id;
        EXPECT_EQ(nTous, 1) << id;
        EXPECT_EQ(nMixte, id == 3 || id == -1) << id;
    }
}

TEST(Evenements, UnRefusArreteLaNotification) {
    TObjetAbonnant p;
    TEcoute s[3] = {TEcoute(true), TEcoute(false), TEcoute(true)};
    for (TEcoute& e : s) p.Abonner(&e, {-1});
    // L'ordre est celui des adresses.
    std::vector<TObjet*> ordre = {&s[0], &s[1], &s[2]};
    std::sort(ordre.begin(), ordre.end());
    for (int tour = 0; tour < 2; ++tour) {
        recus.clear();
        p.Notifier(1, nullptr);
        std::vector<TObjet*> atteints;
        for (const Recu& r : recus) atteints.push_back(r.qui);
        const auto refus = std::find(ordre.begin(), ordre.end(), &s[1]);
        EXPECT_EQ(atteints, std::vector<TObjet*>(ordre.begin(), refus + 1));
    }
}

TEST(Evenements, DesabonnerSansAbonnementNeFaitRien) {
    TObjetAbonnant p;
    TEcoute s;
    p.Desabonner(&s);
    p.Notifier(1, nullptr);
    s.AbonnerA(&p, {1});
    s.DesabonnerDe(&p);
    recus.clear();
    p.Notifier(1, nullptr);
    EXPECT_TRUE(recus.empty());
}

namespace {
// Un abonné qui en retire un autre pendant la notification : celui-ci n'est plus appelé.
class TRetireur : public TObjetAbonne {
public:
    TObjetAbonnant* p = nullptr;
    std::vector<TObjet*> victimes;
    bool RecevoirEvenement(TObjet*, TypeEventId id, void*) override {
        recus.push_back({this, id});
        for (TObjet* v : victimes) p->Desabonner(v);
        return true;
    }
};
} // namespace

TEST(Evenements, AbonneRetirePendantLaNotification) {
    TObjetAbonnant p;
    TRetireur r[3];
    for (TRetireur& x : r) {
        x.p = &p;
        p.Abonner(&x, {1});
    }
    for (TRetireur& x : r)
        for (TRetireur& y : r)
            if (&x != &y) x.victimes.push_back(&y);
    recus.clear();
    p.Notifier(1, nullptr);
    EXPECT_EQ(recus.size(), 1u);
}
