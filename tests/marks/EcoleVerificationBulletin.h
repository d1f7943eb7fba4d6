#pragma once
// The averages' small school with report-card appraisals partly entered, for the checking tests:
// template 1 with subject blocks A and B, council block A, the school-life appraisal and every
// guidance zone; SECOND head teacher of 3A; A lacks French B, B has everything, C and D nothing.
#include <gtest/gtest.h>

#include <cstdint>

#include "EcoleMoyennes.h"
#include "marks/verification/TvlVerificationBulletin.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace essai {
using namespace tvl;

class EcoleVerificationBulletin : public EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        InitialiserVerificationBulletin();
        BulletinsCreerParDefaut();
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
        Bulletin b = BulletinCourant();
        // subject blocks A and B, council block A, the school-life appraisal
        b.NombreRubriquesProfesseurs = 2;
        b.Professeurs[0].Affichee = b.Professeurs[1].Affichee = 1;
        b.Professeurs[2].Affichee = 0;
        for (int k = 0; k < 7; ++k) b.Pied[k].Affichee = uint8_t(k == 0 || k == 6);
        for (auto& o : b.Orientations) o = 1;
        ASSERT_TRUE(BulletinModifier(b));
        ASSERT_EQ(RecupererBulletinPeriodeDeClasse(classe, 1), 1u);
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierProfPrincipalClasse(p2));
        // A: all but French B; B: everything; C and D: nothing.
        for (uint32_t s : {FR, MA, LAT})
            for (int32_t g : {1, 2})
                if (!(s == FR && g == 2)) {
                    ASSERT_TRUE(CreerAppreciation(A, classe, s, g, 1, "Bien."));
                }
        for (uint32_t s : {FR, MA, LAT})
            for (int32_t g : {1, 2}) ASSERT_TRUE(CreerAppreciation(B, classe, s, g, 1, "Bien."));
        for (uint32_t e : {A, B}) {
            ASSERT_TRUE(CreerAppreciation(e, classe, 0, 1, 1, "Sérieux."));
            ASSERT_TRUE(CreerAppreciation(e, classe, 0, 7, 1, "Ponctuel."));
        }
    }
    void TearDown() override {
        FinaliserVerificationBulletin();
        ReinitialiserProfesseurConnecte();
        EcoleDesMoyennes::TearDown();
    }
    uint32_t PositionClasse(uint32_t k) { return StockagePositionDuRecord(UniteClasses().Table(), k, 2); }
};

} // namespace essai
