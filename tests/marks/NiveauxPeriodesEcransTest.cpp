// The settings screen's questions on the levels of the special periods, as the program answers them
// once its modules have started: the links read, made and removed, the default ones protected.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "controls/NotesPourEcrans.h"
#include "objectdb/Traduction.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationNiveauPeriode.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

TEST(NiveauxPeriodesEcrans, LiensDesPeriodesSpeciales) {
    ReinitialiserCrochetsTables();
    LibererTables();
    DefinirTables();
    PeriodesCreerParDefaut();
    CreerNiveauxParDefaut();
    ASSERT_TRUE(PeriodesTrouverParNom(TraduireCle("TvlPeriodeBrevetBlanc")));
    const uint32_t brevet = StockageNumeroRecordCourant(UnitePeriodes().Table());
    ASSERT_TRUE(NiveauxTrouverTroisieme());
    const uint32_t troisieme = StockageNumeroRecordCourant(UniteNiveaux().Table());
    ASSERT_TRUE(NiveauxTrouverParNom("4EME"));
    const uint32_t quatrieme = StockageNumeroRecordCourant(UniteNiveaux().Table());
    RelationsPeriodeNiveauCreerParDefaut();

    EXPECT_EQ(NotesEcrans.NiveauxPeriode(brevet), std::vector<uint32_t>{troisieme});
    EXPECT_TRUE(NotesEcrans.CreerRelationPeriodeNiveau(brevet, quatrieme));
    EXPECT_FALSE(NotesEcrans.CreerRelationPeriodeNiveau(brevet, quatrieme)) << "made once";
    std::vector<uint32_t> niveaux = NotesEcrans.NiveauxPeriode(brevet);
    std::sort(niveaux.begin(), niveaux.end());
    EXPECT_EQ(niveaux.size(), 2u);
    EXPECT_TRUE(NotesEcrans.RelationPeriodeNiveauProtegee(brevet, troisieme));
    EXPECT_FALSE(NotesEcrans.RelationPeriodeNiveauProtegee(brevet, quatrieme));
    ASSERT_TRUE(StockageAllerAuRecord(UnitePeriodes().Table(), brevet));
    EXPECT_TRUE(NotesEcrans.CoupleBrevetBlancFixe(troisieme));
    EXPECT_FALSE(NotesEcrans.CoupleBrevetBlancFixe(quatrieme));
    NotesEcrans.SupprimerRelationPeriodeNiveau(brevet, quatrieme);
    EXPECT_EQ(NotesEcrans.NiveauxPeriode(brevet), std::vector<uint32_t>{troisieme});
    EXPECT_TRUE(NotesEcrans.NiveauxPeriode(1).empty());
    LibererTables();
    ReinitialiserCrochetsTables();
}

} // namespace
