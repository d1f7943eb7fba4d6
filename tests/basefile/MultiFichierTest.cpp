/*
 * Checks a bounded list of base files: adding and removing entries, their flags, names and
 * directories, and the notifications these changes send. The helper fills a list through the same
 * static calls the tests use, then empties its journal, so what the journal holds afterwards comes
 * from the test's own calls. Those calls take a pointer to the list, and a null list or an index
 * out of range gets a defined answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basefile/MultiFichier.h"

using namespace tvl;

namespace {

// A list of n entries named 0.TVL, 1.TVL...; every event written into the journal.
struct Liste {
    TMultiFichier l{4};
    std::vector<std::string> journal;
    // The handlers capture this, so a Liste must stay where it was built; a copy would go on
    // writing into the first one's journal.
    explicit Liste(int n) {
        l.SurAjouterBase = [this](uint32_t i) { journal.push_back("ajout " + std::to_string(i)); };
        l.SurEnleverBase = [this](uint32_t i) { journal.push_back("retrait " + std::to_string(i)); };
        l.SetSurChargement([this] { journal.push_back("charge"); });
        l.SetSurModificationBase([this] { journal.push_back("modifie"); });
        l.SetSurNomFichier([this] { journal.push_back("nom"); });
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(TMultiFichier::AjouterBase(&l));
            TMultiFichier::MettreNomFichier(&l, i, std::to_string(i) + ".TVL");
        }
        journal.clear();
    }
    std::vector<std::string> Noms() const {
        std::vector<std::string> n;
        for (uint32_t i = 0; i < TMultiFichier::NombreBases(&l); ++i) n.push_back(TMultiFichier::DonnerNomFichier(&l, i));
        return n;
    }
};

} // namespace

TEST(MultiFichier, EnleverUneBase) {
    Liste a(3);
    a.l.SetIndiceCourant(2);
    EXPECT_EQ(TMultiFichier::EnleverBase(&a.l, 1), TMultiFichier::kFait);
    EXPECT_EQ(a.Noms(), (std::vector<std::string>{"0.TVL", "2.TVL"}));
    // The current index follows its entry: 2.TVL moves from row 2 to row 1 when row 1 goes.
    EXPECT_EQ(TMultiFichier::DonnerIndiceCourant(&a.l), 1);
    EXPECT_EQ(a.journal, std::vector<std::string>{"retrait 1"});

    // a removal above the current index leaves it
    EXPECT_EQ(TMultiFichier::EnleverBase(&a.l, 1), TMultiFichier::kFait);
    // The row removed here is the current one itself; the index stays 1 while 0.TVL alone is left.
    EXPECT_EQ(TMultiFichier::DonnerIndiceCourant(&a.l), 1);

    EXPECT_EQ(TMultiFichier::EnleverBase(nullptr, 0), TMultiFichier::kSansListe);
    EXPECT_EQ(TMultiFichier::EnleverBase(&a.l, 1), TMultiFichier::kHorsListe);
    EXPECT_EQ(TMultiFichier::EnleverBase(&a.l, -1), TMultiFichier::kHorsListe);
    EXPECT_EQ(TMultiFichier::EnleverBase(&a.l, 0), TMultiFichier::kFait);
    // An empty list is reported ahead of a bad index: 0 gives kListeVide here, not kHorsListe.
    EXPECT_EQ(TMultiFichier::EnleverBase(&a.l, 0), TMultiFichier::kListeVide);
}

// Rows 1 and 2 removed in one click: each removal counts the rows removed before it.
TEST(MultiFichier, EnleverPlusieursLignes) {
    Liste a(3);
    const std::vector<int> lignes{1, 2};
    // The rows must be in ascending order: 1-0 removes 1.TVL, then 2-1 removes 2.TVL, by then at
    // row 1. An unadjusted 2 would fall outside the two entries left.
    for (size_t k = 0; k < lignes.size(); ++k) EXPECT_EQ(TMultiFichier::EnleverBase(&a.l, lignes[k] - int(k)), 0);
    EXPECT_EQ(a.Noms(), std::vector<std::string>{"0.TVL"});
}

TEST(MultiFichier, NotificationsEtDrapeaux) {
    Liste a(2);
    TMultiFichier::MettreCharge(&a.l, 0, true);
    TMultiFichier::MettreModifie(&a.l, 0, true);
    a.journal.clear();
    // unloading a modified entry: OnCharge then OnModifie
    TMultiFichier::MettreCharge(&a.l, 0, false);
    EXPECT_EQ(a.journal, (std::vector<std::string>{"charge", "modifie"}));
    EXPECT_FALSE(TMultiFichier::EstModifie(&a.l, 0));

    a.journal.clear();
    TMultiFichier::MettreRepertoire(&a.l, 1, "C:\\");
    EXPECT_EQ(TMultiFichier::DonnerRepertoire(&a.l, 1), "C:\\");
    TMultiFichier::MettreRepertoire(&a.l, 1, "/bases/");
    EXPECT_EQ(TMultiFichier::DonnerRepertoire(&a.l, 1), "/bases");
    TMultiFichier::MettreRepertoire(&a.l, 1, "/bases");
    TMultiFichier::MettreRepertoire(&a.l, 1, "/");
    EXPECT_EQ(TMultiFichier::DonnerRepertoire(&a.l, 1), "/");
    // Four directories are set but three notifications come: the trailing slash is dropped before
    // comparing, so /bases after /bases/ changes nothing. The two roots keep their separator.
    EXPECT_EQ(a.journal, (std::vector<std::string>{"nom", "nom", "nom"}));

    const uint32_t avant = a.l.NombreActives();
    TMultiFichier::MettreActive(&a.l, 1, true);
    EXPECT_EQ(a.l.NombreActives(), avant + 1);
    // The count moves only when the flag changes, so activating the same entry twice counts once.
    TMultiFichier::MettreActive(&a.l, 1, true);
    EXPECT_EQ(a.l.NombreActives(), avant + 1);
    TMultiFichier::MettreActive(&a.l, 1, false);
    EXPECT_EQ(a.l.NombreActives(), avant);

    // out of range and without a list: nothing, false and empty
    TMultiFichier::MettreCharge(&a.l, 7, true);
    TMultiFichier::MettreNomFichier(nullptr, 0, "x");
    EXPECT_FALSE(TMultiFichier::EstCharge(&a.l, 7));
    EXPECT_FALSE(TMultiFichier::EstConsulte(nullptr, 0));
    EXPECT_EQ(TMultiFichier::DonnerNomFichier(&a.l, -1), "");
    EXPECT_EQ(TMultiFichier::NombreBases(nullptr), 0u);
    EXPECT_EQ(TMultiFichier::DonnerIndiceCourant(nullptr), -1);
}

// A new list has no current index; the first entry makes it 0; a fifth base is refused.
TEST(MultiFichier, AjoutsEtBorne) {
    TMultiFichier l(4);
    EXPECT_EQ(TMultiFichier::DonnerIndiceCourant(&l), -1);
    std::vector<uint32_t> ajouts;
    l.SurAjouterBase = [&](uint32_t i) { ajouts.push_back(i); };
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(TMultiFichier::AjouterBase(&l));
    // Later additions leave the current index on the first entry.
    EXPECT_EQ(TMultiFichier::DonnerIndiceCourant(&l), 0);
    EXPECT_FALSE(TMultiFichier::AjouterBase(&l));
    EXPECT_FALSE(TMultiFichier::AjouterBase(nullptr));
    // The refused fifth addition sends no notification, so the indices stop at 3.
    EXPECT_EQ(ajouts, (std::vector<uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(TMultiFichier::NombreBases(&l), 4u);
}
