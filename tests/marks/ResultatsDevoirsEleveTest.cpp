// One pupil's results by test and period in a service, on the school of the averages: the period
// rows beside the class's figures, each test under its period (twice for a test counted in a second
// period), the year's figures and the period coefficients; a pupil who joined the class later, a
// service without marks, and the calculation context put back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EcoleMoyennes.h"
#include "marks/fiche/ResultatsDevoirsEleve.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

using essai::EmN;
using essai::EmTexte;
class ResultatsDevoirs : public essai::EcoleDesMoyennes {
protected:
    void TearDown() override {
        LibererTableResultatsDevoirs();
        essai::EcoleDesMoyennes::TearDown();
    }
    void RdConstruire(uint32_t eleve, uint32_t service) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), service));
        ConstruireResultatsDevoirsEleve(classe, service);
    }
};

struct RdLigne {
    uint32_t Periode;
    double Date;
    TNote Eleve, Haute, Basse, Bareme;
};

std::string RdTexte(const RdLigne& l) {
    return "P" + std::to_string(l.Periode) + " d" + std::to_string(int(l.Date)) + " " + EmTexte(l.Eleve) + " [" +
           EmTexte(l.Basse) + " - " + EmTexte(l.Haute) + "] /" + EmTexte(l.Bareme);
}

std::vector<std::string> RdLignes() {
    std::vector<std::string> v;
    for (const ResultatDevoirEleve& r : ResultatsDevoirsEleve())
        v.push_back(RdTexte({r.Periode, r.Date, r.Eleve, r.Haute, r.Basse, r.Bareme}));
    return v;
}

// French for A, worked out in the averages' tests: T1 A 13.83, B 11.60, C 15; T2 10, 14, 14, 16;
// T3 14, 12, exempt, 10. Each period's row first, then its tests by date.
TEST_F(ResultatsDevoirs, PeriodesPuisDevoirsPuisAnnee) {
    const std::vector<RdLigne> attendues = {
        {1, 0, EmN(13, 83), EmN(15), EmN(11, 60), 0},
        {1, essai::kEmT1, EmN(12), EmN(15), EmN(8), EmN(20)},
        {1, essai::kEmT1, EmN(30), EmN(30), EmN(20), EmN(40)},
        {1, essai::kEmT1, EmN(16), EmN(16), EmN(9), EmN(20)},
        {1, essai::kEmT1, EmN(14), EmN(14), EmN(14), EmN(20)},
        {2, 0, EmN(10), EmN(16), EmN(10), 0},
        {2, essai::kEmT2, EmN(10), EmN(16), EmN(10), EmN(20)},
        {3, 0, EmN(14), EmN(14), EmN(10), 0},
        {3, essai::kEmT3, EmN(14), EmN(14), EmN(10), EmN(20)},
    };
    Periode(2);
    RdConstruire(A, FR);
    std::vector<std::string> textes;
    for (const RdLigne& l : attendues) textes.push_back(RdTexte(l));
    EXPECT_EQ(RdLignes(), textes);

    // The class's averages on the period rows: 13.48, 13.50, 12.00 (the exemption left out).
    const char* moyennes[] = {"13.48", "13.50", "12.00"};
    for (uint32_t p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        ASSERT_TRUE(TrouverResultatDevoir(p));
        EXPECT_EQ(EmTexte(ResultatDevoirCourant()->Moyenne), moyennes[p - 1]);
        EXPECT_EQ(CompterResultatsSuivants(p), p == 1 ? 4u : 1u);
    }
    EXPECT_FALSE(TrouverResultatDevoir(4));
    EXPECT_EQ(CompterResultatsSuivants(4), 0u);

    // The year: A 12.96; B 12.40, C 14.50, D 12.00; the class 12.97. Coefficients 1, 1, 2.
    EXPECT_EQ(EmTexte(ResultatsAnnee.Eleve), "12.96");
    EXPECT_EQ(EmTexte(ResultatsAnnee.Haute), "14.50");
    EXPECT_EQ(EmTexte(ResultatsAnnee.Basse), "12.00");
    EXPECT_EQ(EmTexte(ResultatsAnnee.Classe), "12.97");
    EXPECT_EQ(ResultatsAnnee.CoefficientsPeriodes, (std::array<int16_t, 3>{256, 256, 512}));
    EXPECT_TRUE(ResultatsAnnee.CoefficientsDifferents);

    // The context is the caller's again.
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 2u);
    EXPECT_EQ(ModeCalculMoyennes, 2);
}

// A test of trimester 2 also counted in semester 1 is under both; the sub-services' tests carry
// their sub-subject.
TEST_F(ResultatsDevoirs, DevoirDansDeuxPeriodesEtSousMatieres) {
    ASSERT_TRUE(CreerDevoir(FR, kNoteUn, false, 46035, false, false, "", kNoteVingt, false, {{FR, 2, 4}}));
    const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
    ASSERT_TRUE(NoteDEleveCreer(EmN(18), A, devoir, true));
    ASSERT_TRUE(NoteDEleveCreer(EmN(6), B, devoir, true));
    RdConstruire(A, FR);
    EXPECT_EQ(CompterResultatsSuivants(1), 5u);
    EXPECT_EQ(CompterResultatsSuivants(2), 2u);
    for (uint32_t p : {1u, 2u}) {
        SCOPED_TRACE(p);
        ASSERT_TRUE(TrouverResultatDevoir(p));
        bool vu = false;
        while (ResultatDevoirSuivant() && ResultatDevoirCourant()->Periode == p)
            if (ResultatDevoirCourant()->Date == 46035) {
                vu = true;
                EXPECT_EQ(RdTexte({p, 46035, ResultatDevoirCourant()->Eleve, ResultatDevoirCourant()->Haute,
                                   ResultatDevoirCourant()->Basse, ResultatDevoirCourant()->Bareme}),
                          RdTexte({p, 46035, EmN(18), EmN(18), EmN(6), EmN(20)}));
            }
        EXPECT_TRUE(vu);
    }

    RdConstruire(B, MA);
    ASSERT_TRUE(TrouverResultatDevoir(2));
    ASSERT_TRUE(ResultatDevoirSuivant());
    std::vector<std::string> sous;
    for (const ResultatDevoirEleve& r : ResultatsDevoirsEleve())
        if (r.Date != 0) sous.push_back(r.SousMatiere);
    EXPECT_EQ(sous, (std::vector<std::string>{"Ecrit", "Ecrit", "Oral", "Ecrit", "Oral", "Ecrit", "Oral"}));
}

// D joined in trimester 2: the first trimester's tests are not his; a service without any test has
// period rows without highest or lowest.
TEST_F(ResultatsDevoirs, EleveArriveEnCoursEtServiceSansNotes) {
    struct Cas {
        const char* Nom;
        bool Vide;
        uint32_t Suivants[3];
        TNote Haute1;
    } cas[] = {
        {"D in French", false, {0, 1, 1}, EmN(15)},
        {"D in a service without tests", true, {0, 0, 0}, kNoteSansValeur},
    };
    const uint32_t vide = NouveauService(francais, classe, 0, p2);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        RdConstruire(D, c.Vide ? vide : FR);
        for (uint32_t p = 1; p <= 3; ++p) {
            ASSERT_TRUE(TrouverResultatDevoir(p)) << p;
            EXPECT_EQ(CompterResultatsSuivants(p), c.Suivants[p - 1]) << p;
        }
        ASSERT_TRUE(TrouverResultatDevoir(1));
        EXPECT_FALSE(NoteEstNumerique(ResultatDevoirCourant()->Eleve));
        EXPECT_EQ(ResultatDevoirCourant()->Haute, c.Haute1);
        if (c.Vide) {
            EXPECT_EQ(ResultatDevoirCourant()->Basse, kNoteSansValeur);
        }
    }
    LibererTableResultatsDevoirs();
    EXPECT_FALSE(TrouverResultatDevoir(1));
    EXPECT_EQ(ResultatDevoirCourant(), nullptr);
}

} // namespace
