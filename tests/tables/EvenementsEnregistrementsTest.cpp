// The record events of the table units, seen by subscribers registered from here: what each event
// carries, when it runs within the change, the veto, and the subscribers' order.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "objectdb/Traduction.h"
#include "tables/EssaiServices.h"
#include "tables/EssaiTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

using namespace tvl;

namespace {

std::string NomGroupe(uint32_t n) {
    TPositionSauvee position(UniteGroupes().Table());
    return StockageAllerAuRecord(UniteGroupes().Table(), n) ? GroupeCourant().Nom.Texte() : "-";
}

class EvenementsGroupes : public ::testing::Test {
protected:
    essai::BaseServices base;
    std::vector<std::string> vus;
    std::optional<std::string> refus;
    const essai::Journal* journal = nullptr;

    std::string EtatJournal() const { return journal ? journal->Texte() : ""; }
    // Each event noted with the group's name as the table holds it then ("-": gone), and for the
    // deletion the journal as it stands (the bracket open, the deletion not yet journalled).
    void SetUp() override {
        EvenementsTable& e = EvenementsDe(".GRO");
        e.AbonnerCreation("essai", [this](uint32_t n) { vus.push_back("cree " + NomGroupe(n)); });
        e.AbonnerModification("essai", ChampModifie::Enregistrement, [this](uint32_t n, const Modification& m) {
            EXPECT_TRUE(std::holds_alternative<std::monostate>(m.Ancien));
            vus.push_back("modifie " + NomGroupe(n));
        });
        e.AbonnerVeto("essai", [this](uint32_t n) {
            vus.push_back("utilise? " + NomGroupe(n));
            return refus;
        });
        e.AbonnerAvantSuppression("essai", [this](uint32_t n) { vus.push_back("avant " + NomGroupe(n) + " [" + EtatJournal() + "]"); });
        e.AbonnerSuppression("essai", [this](uint32_t n) { vus.push_back("supprime " + NomGroupe(n) + " [" + EtatJournal() + "]"); });
    }
};

TEST_F(EvenementsGroupes, CreationModificationVetoEtSuppression) {
    ASSERT_TRUE(GroupesCreer("LATIN"));
    ASSERT_TRUE(GroupeRenommer("GREC"));
    EXPECT_EQ(vus, (std::vector<std::string>{"cree LATIN", "modifie GREC"}));
    const uint32_t grec = StockageNumeroRecordCourant(UniteGroupes().Table());

    // A veto refuses before anything changes; its reason is shown, else the table's own refusal.
    const struct {
        std::optional<std::string> Raison;
        std::string Montre;
    } kVetos[] = {{"Groupe tenu par l'essai", "Groupe tenu par l'essai"}, {"", TraduireCle("TvlGroupeUtilise")}};
    for (const auto& cas : kVetos) {
        vus.clear();
        base.Messages.clear();
        refus = cas.Raison;
        essai::Journal veto;
        ASSERT_TRUE(StockageAllerAuRecord(UniteGroupes().Table(), grec));
        EXPECT_FALSE(SupprimerGroupeCourant());
        EXPECT_EQ(vus, std::vector<std::string>{"utilise? GREC"}) << cas.Montre;
        EXPECT_EQ(base.Messages, std::vector<std::string>{cas.Montre});
        EXPECT_EQ(veto.Texte(), "") << "no bracket opened";
        EXPECT_EQ(NomGroupe(grec), "GREC");
    }

    // No veto: before-deletion then deleted, in the bracket, the group still there for both.
    vus.clear();
    refus.reset();
    essai::Journal suppression;
    journal = &suppression;
    ASSERT_TRUE(StockageAllerAuRecord(UniteGroupes().Table(), grec));
    EXPECT_TRUE(SupprimerGroupeCourant());
    EXPECT_EQ(vus, (std::vector<std::string>{"utilise? GREC", "avant GREC [V1]", "supprime GREC [V1]"}));
    EXPECT_EQ(NomGroupe(grec), "-");
    EXPECT_NE(suppression.Texte().find(" S"), std::string::npos) << suppression.Texte();
    journal = nullptr;
}

TEST_F(EvenementsGroupes, DeuxAbonnesDansLOrdreDeLeurInscription) {
    // Each subscriber's part is kept in registration order, not grouped by subscriber.
    for (const char* qui : {"premier", "second", "premier"}) {
        EvenementsDe(".GRO").AbonnerCreation(qui, [this, qui](uint32_t) { vus.push_back(std::string(qui) + " cree"); });
        EvenementsDe(".GRO").AbonnerVeto(qui, [this, qui](uint32_t) {
            vus.push_back(std::string(qui) + " utilise?");
            return refus ? std::optional<std::string>(std::string(qui)) : std::nullopt;
        });
    }
    ASSERT_TRUE(GroupesCreer("LATIN"));
    EXPECT_EQ(vus, (std::vector<std::string>{"cree LATIN", "premier cree", "second cree", "premier cree"}));

    // The first veto answers: the later subscribers are not asked.
    vus.clear();
    refus = "";
    EXPECT_FALSE(SupprimerGroupeCourant());
    EXPECT_EQ(vus, std::vector<std::string>{"utilise? LATIN"});
    EXPECT_EQ(base.Messages, std::vector<std::string>{TraduireCle("TvlGroupeUtilise")});

    // A subscriber withdrawn takes all its parts with it; the others keep their order.
    EvenementsEnregistrements.Desabonner("essai");
    vus.clear();
    base.Messages.clear();
    EXPECT_FALSE(SupprimerGroupeCourant());
    EXPECT_EQ(vus, (std::vector<std::string>{"premier utilise?"}));
    EXPECT_EQ(base.Messages, std::vector<std::string>{"premier"});
    EvenementsEnregistrements.Desabonner("premier");
    vus.clear();
    ASSERT_TRUE(GroupesCreer("GREC"));
    EXPECT_FALSE(SupprimerGroupeCourant());
    EXPECT_EQ(vus, (std::vector<std::string>{"second cree", "second utilise?"}));
    refus.reset();
    vus.clear();
    EXPECT_TRUE(SupprimerGroupeCourant());
    EXPECT_EQ(vus, std::vector<std::string>{"second utilise?"});
    EXPECT_EQ(GroupesNombreRecords(), 1u);
}

// A class: its field changes with their values, its archiving, and its deletion.
class EvenementsClasses : public ::testing::Test {
protected:
    essai::GardeCrochet<TEvenementsEnregistrements> evenements_{EvenementsEnregistrements};
    std::vector<std::string> vus;

    static std::string Nom(uint32_t k) {
        std::string n;
        LireNomClasse(k, n);
        return n.empty() ? "-" : n;
    }
    void SetUp() override {
        essai::PreparerBase();
        UniteClasses().DefinirTable();
        // Only this test's subscriber: the program's own ones come back with the guard.
        EvenementsEnregistrements.Effacer(".CLA");
        EvenementsTable& e = EvenementsDe(".CLA");
        e.AbonnerCreation("essai", [this](uint32_t k) { vus.push_back("cree " + Nom(k)); });
        e.AbonnerModification("essai", ChampModifie::GenreClasse, [this](uint32_t k, const Modification& m) {
            vus.push_back("genre " + Nom(k) + " " + std::to_string(std::get<uint32_t>(m.Ancien)) + ">" +
                          std::to_string(std::get<uint32_t>(m.Nouveau)));
        });
        e.AbonnerModification("essai", ChampModifie::DateConseilClasse, [this](uint32_t k, const Modification& m) {
            vus.push_back("conseil " + Nom(k) + " " + std::to_string(m.Rang) + " " + std::to_string(int(std::get<double>(m.Nouveau))));
        });
        e.AbonnerArchivage("essai", [this](uint32_t k) { vus.push_back("archive " + Nom(k)); });
        e.AbonnerAvantSuppression("essai", [this](uint32_t k) { vus.push_back("avant " + Nom(k)); });
        e.AbonnerSuppression("essai", [this](uint32_t k) { vus.push_back("supprime " + Nom(k)); });
    }
    void TearDown() override { essai::RendreBase(); }
};

TEST_F(EvenementsClasses, ChampsArchivageEtSuppression) {
    ASSERT_TRUE(CreerClasse("4A"));
    const uint32_t a = StockageNumeroRecordCourant(UniteClasses().Table());
    const uint8_t genre = ClasseCourante().GenreNotation == 2 ? 1 : 2;
    const uint32_t ancien = ClasseCourante().GenreNotation;
    ASSERT_TRUE(ModifierGenreNotationClasse(genre));
    ASSERT_TRUE(ModifierDateConseilClasse(2, true, 46001));
    ASSERT_TRUE(ModifierDateConseilClasse(3, false, 46002)) << "no link to follow: no event";
    EXPECT_EQ(vus, (std::vector<std::string>{"cree 4A", "genre 4A " + std::to_string(ancien) + ">" + std::to_string(genre),
                                             "conseil 4A 2 46001"}));

    vus.clear();
    ASSERT_TRUE(CreerClasse("4B"));
    const uint32_t b = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), a));
    ASSERT_TRUE(ArchiverClasse());
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), b));
    SupprimerClasse();
    EXPECT_EQ(vus, (std::vector<std::string>{"cree 4B", "archive 4A", "avant 4B", "supprime 4B"}));
    EXPECT_EQ(Nom(b), "-");
    EXPECT_EQ(Nom(a), "4A") << "an archived class stays";
}

} // namespace

namespace {

// A class written as it stands through the table engine (taken from another base, a fixture) is not
// a user's creation: what follows a creation (the class's period links among others) does not run
// for it, only for a class made by the classes' own routine. Running it made those links twice.
TEST_F(EvenementsClasses, UneClasseEcriteTelleQuelleNEstPasAnnoncee) {
    using namespace tvl;
    Classe r;
    ClassesInitialiserEnregistrement(r);
    r.Nom.Affecter("5A");
    ASSERT_TRUE(UniteClasses().Creer(&r, UniteClasses().Commande(1, 0)));
    EXPECT_TRUE(vus.empty());
    ASSERT_TRUE(CreerClasse("5B"));
    EXPECT_EQ(vus, std::vector<std::string>{"cree 5B"});
}

} // namespace

namespace {

// The registry alone: ranks order the before-deletion subscribers whatever their registration
// order, equal ranks keep it; the last count of a kind answers; withdrawing takes counts too.
TEST(EvenementsRangs, OrdreDesRangsEtComptes) {
    TEvenementsEnregistrements registre;
    EvenementsTable& e = registre.De(".ZZZ");
    std::vector<std::string> vus;
    const auto noter = [&vus](std::string n) { return [&vus, n](uint32_t) { vus.push_back(n); }; };
    e.AbonnerAvantSuppression("b", noter("b3"), 3);
    e.AbonnerAvantSuppression("a", noter("a1"), 1);
    e.AbonnerAvantSuppression("c", noter("c3"), 3);
    e.AbonnerAvantSuppression("a", noter("a0"));
    for (const auto& a : e.AvantSuppression) a.Action(0);
    EXPECT_EQ(vus, (std::vector<std::string>{"a0", "a1", "b3", "c3"}));
    std::vector<std::string> rang3;
    for (const auto& a : e.AvantSuppressionDeRang(3)) rang3.push_back(a.Abonne);
    EXPECT_EQ(rang3, (std::vector<std::string>{"b", "c"}));

    EXPECT_EQ(e.CompteDe(2), nullptr);
    e.AbonnerCompte("a", 2, [](uint32_t, double, double) { return 1u; });
    e.AbonnerCompte("b", 2, [](uint32_t, double, double) { return 5u; });
    ASSERT_NE(e.CompteDe(2), nullptr);
    EXPECT_EQ(e.CompteDe(2)->Compter(0, 0, 0), 5u) << "the last subscriber of a kind answers";
    registre.Desabonner("b");
    EXPECT_EQ(e.CompteDe(2)->Compter(0, 0, 0), 1u);
    registre.Desabonner("a");
    registre.Desabonner("c");
    EXPECT_EQ(registre.Trouver(".ZZZ"), nullptr) << "a tag left without subscribers goes";
}

} // namespace
