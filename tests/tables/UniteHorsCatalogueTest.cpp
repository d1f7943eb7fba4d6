// A table unit written outside the tables folder: it registers itself under its tag, and the
// catalogue binds it in place of the placeholder with no line of its own changed.
#include <gtest/gtest.h>

#include <memory>

#include "EssaiTables.h"
#include "tables/CatalogueTables.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

struct PeriodeEssai {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<19> Nom;
};

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<PeriodeEssai*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const PeriodeEssai*>(m);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
}

DescriptionTable DescriptionPeriodesEssai() {
    DescriptionTable d;
    DecrireEnregistrement<PeriodeEssai>(d);
    d.Tag = ".STU";
    d.EmplacementCompteur = 116;
    d.OctetCommande = 0x2E;
    d.TailleDisque = 24;
    d.Dispositions = {{{0, 0, 0, 0}, 24, Decoder}};
    d.Coder = Coder;
    return d;
}

// What the folder's module start of such a unit does.
std::unique_ptr<TUniteTable> Unite;
void InitialiserPeriodesEssai() {
    Unite = std::make_unique<TUniteTable>(DescriptionPeriodesEssai());
    Unite->Initialiser();
    InscrireUniteTable(".STU", *Unite);
}
void FinaliserPeriodesEssai() { Unite.reset(); }

// The tag's own unit, when the program built one, lends its place for the test and takes it back.
class PlacePretee {
public:
    PlacePretee() : proprietaire_(UniteParTag(".STU")) {
        if (proprietaire_ && EstSubstitut(*proprietaire_)) proprietaire_ = nullptr;
        if (proprietaire_) DesinscrireUniteTable(*proprietaire_);
    }
    ~PlacePretee() {
        if (proprietaire_) InscrireUniteTable(".STU", *proprietaire_);
    }
    PlacePretee(const PlacePretee&) = delete;
    PlacePretee& operator=(const PlacePretee&) = delete;

private:
    TUniteTable* proprietaire_;
};

} // namespace

TEST(UniteHorsCatalogue, SeLieASaPlaceEtLaRendAuSubstitutEnPartant) {
    PlacePretee place;
    ASSERT_TRUE(EstSubstitut(*UniteParTag(".STU")));
    InitialiserPeriodesEssai();
    EXPECT_EQ(UniteParTag(".STU"), Unite.get());
    EXPECT_EQ(UniteParPosition(118), Unite.get());
    int vues = 0;
    PourChaqueTable([&](TUniteTable& u) { vues += &u == Unite.get(); });
    EXPECT_EQ(vues, 1);

    // Its records go through the catalogue's whole-base sequences and back.
    essai::PreparerBase();
    DefinirTables();
    PeriodeEssai r;
    Unite->InitialiserEnregistrement(&r);
    r.Nom.Affecter("Trimestre 1");
    ASSERT_TRUE(Unite->Creer(&r, Unite->Commande(1, 0)));
    FluxBaseMemoire flux;
    UniteParTag(".STU")->Enregistrer(flux, nullptr);
    EXPECT_EQ(flux.Octets().size(), 24u);
    LibererTables();
    DefinirTables();
    flux.Rembobiner();
    UniteParPosition(118)->Charger(flux, 1);
    ASSERT_EQ(Unite->Compter(), 1u);
    ASSERT_TRUE(StockageAllerAuPremier(Unite->Table(), 1));
    EXPECT_EQ(Courant<PeriodeEssai>(*Unite).Nom.Texte(), "Trimestre 1");
    essai::RendreBase();

    FinaliserPeriodesEssai();
    EXPECT_TRUE(EstSubstitut(*UniteParTag(".STU")));
}

TEST(UniteHorsCatalogue, UneUniteConstruiteResteASaPlace) {
    EXPECT_FALSE(EstSubstitut(*UniteParTag(".JFE")));
    EXPECT_EQ(UniteParTag(".XYZ"), nullptr);
}

// The scaffold's start: the unit built from its description is ready and bound under the
// description's tag, and its end gives the place back to the placeholder.
TEST(UniteHorsCatalogue, ConstruireUniteLaLieSousLeTagDeSaDescription) {
    PlacePretee place;
    std::unique_ptr<TUniteTable> unite;
    ConstruireUnite(unite, DescriptionPeriodesEssai());
    ASSERT_TRUE(unite);
    EXPECT_EQ(UniteParTag(".STU"), unite.get());
    EXPECT_EQ(unite->Table(), nullptr);

    essai::PreparerBase();
    DefinirTables();
    PeriodeEssai r;
    unite->InitialiserEnregistrement(&r);
    EXPECT_TRUE(unite->Creer(&r, unite->Commande(1, 0)));
    EXPECT_EQ(unite->Compter(), 1u);
    LibererTables();
    essai::RendreBase();

    unite.reset();
    EXPECT_TRUE(EstSubstitut(*UniteParTag(".STU")));
}
