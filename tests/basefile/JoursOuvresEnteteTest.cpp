// The open days of the header reach the time model and the tables' one-off answers through the
// header's hour grid, not through the half-days.
#include <gtest/gtest.h>

#include "GardesPorts.h"
#include "basefile/CalendrierEntete.h"
#include "basefile/EnteteBase.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"

using namespace tvl;

namespace {

class JoursOuvresEntete : public ::testing::Test {
protected:
    essai::GardesPortsBase ports_;
    void SetUp() override {
        InitialiserEnteteBase();
        InitialiserCalendrierEntete();
    }
    void TearDown() override { InitialiserEnteteBase(); }
};

TEST_F(JoursOuvresEntete, LesJoursOuvresDeLEnteteFontFoi) {
    ParametresBase& p = ParametresBaseCourante();
    p.DemiJournees.fill(1);
    p.JoursOuvres = {1, 1, 0, 1, 1, 1, 0}; // Wednesday and Sunday closed, Saturday open
    p.Grille.Valeurs[3] = 8;
    EXPECT_EQ(NombreJoursOuvres(), 5);
    EXPECT_FALSE(EstJourOuvre(2));
    EXPECT_TRUE(EstJourOuvre(5));
    EXPECT_EQ(PlacesParJourGrille(), 8);
    EXPECT_FALSE(EstJourOuvre(CalculerIndiceJourDate(EncoderDate(2026, 9, 2)))); // a Wednesday
    EXPECT_FALSE(EstJourOuvre(CalculerIndiceJourDate(EncoderDate(2026, 9, 6)))); // a Sunday
}

} // namespace
