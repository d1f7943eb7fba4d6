/*
 * Checks the choices of the answer lists: a text is unique within its list without regard to case,
 * the walk follows the ranks, and a choice whose list is gone is saved and reloaded without a
 * list. The fixture replaces the lists' table by three lambdas over the set listes and the number
 * courante, so a test removes or selects a list by changing those members.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tables/EssaiTables.h"
#include "tables/web/TvlChoixReponse.h"

using namespace tvl;

namespace {

class Choix : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        ChoixReponseDefinirTable();
        listes = {1, 2};
        courante = 1;
        // A list's ident is its number plus 50. An ident below 50 wraps round to a huge unsigned
        // value that is not in the set and gives 0, no list.
        TableListesReponses.NumeroParIdent = [this](uint32_t i) { return listes.count(i - 50) ? i - 50 : 0u; };
        TableListesReponses.IdentDe = [this](uint32_t n) { return listes.count(n) ? n + 50 : 0u; };
        TableListesReponses.NumeroCourant = [this] { return courante; };
    }
    void TearDown() override {
        // The lambdas capture this fixture, so they are replaced before it is destroyed.
        TableListesReponses = VoisineParTag(".IEN");
        essai::RendreBase();
    }
    static std::string Textes() {
        std::string s;
        ListeParcourirChoix(
            [](void* p) {
                *static_cast<std::string*>(p) += ChoixReponseCourant().Texte.Texte() + ";";
                return false;
            },
            &s);
        return s;
    }
    std::set<uint32_t> listes;
    uint32_t courante;
};

TEST_F(Choix, ListesEtRangs) {
    ASSERT_TRUE(CreerChoixReponse(1, 2, "Non"));
    ASSERT_TRUE(CreerChoixReponse(1, 1, "Oui"));
    ASSERT_TRUE(CreerChoixReponse(1, 0, "Sans rang"));
    ASSERT_TRUE(CreerChoixReponse(2, 1, "oui")) << "the same text in another list";
    EXPECT_FALSE(CreerChoixReponse(1, 5, "OUI")) << "nor twice in one list";
    EXPECT_FALSE(CreerChoixReponse(3, 1, "Peut-\xEAtre")) << "no such list";
    EXPECT_TRUE(CreerChoixReponse(0, 1, "Libre"));
    EXPECT_EQ(UniteChoixReponse().Compteur(), 5u);
    EXPECT_EQ(Textes(), "Oui;Non;");
    EXPECT_EQ(ListeNombreChoix(), 2u) << "rank 0 is not counted";
    ASSERT_TRUE(ModifierRangChoixReponse(3));
    courante = 2;
    EXPECT_EQ(Textes(), "oui;");
}

TEST_F(Choix, ListeSupprimeeAvantLaSauvegarde) {
    ASSERT_TRUE(CreerChoixReponse(2, 1, "Oui"));
    ASSERT_TRUE(CreerChoixReponse(1, 1, "Oui"));
    FluxBaseMemoire flux;
    listes.erase(2);
    ChoixReponseEnregistrer(flux, nullptr);
    // Records are 44 bytes with the list's ident at 4: the removed list 2 is written as 0, list 1
    // as 51.
    EXPECT_EQ(LireU32(flux.Octets().data() + 4), 0u);
    EXPECT_EQ(LireU32(flux.Octets().data() + 44 + 4), 51u);
    ChoixReponseDefinirTable();
    ChoixReponseCharger(flux, 2);
    ASSERT_TRUE(ChoixReponseTrouverParIdent(1));
    EXPECT_EQ(ChoixReponseCourant().Liste, 0u);
    ASSERT_TRUE(ChoixReponseTrouverParIdent(2));
    EXPECT_EQ(ChoixReponseCourant().Liste, 1u);
    EXPECT_TRUE(SupprimerChoixReponseDe(StockageNumeroRecordCourant(UniteChoixReponse().Table())));
    EXPECT_EQ(ChoixReponseCompter(), 1u);
}

} // namespace
