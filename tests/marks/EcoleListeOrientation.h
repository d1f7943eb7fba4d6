#pragma once
// The averages' school of the marks tests (tests/marks/EcoleMoyennes.h) with a level and the guidance
// entries of its four pupils, for the guidance list's tests:
//   A: first-step wishes 1 (CAP, unfavourable) and 3 (2GT, favourable), a second-step wish (2GT,
//      very favourable), opinion CAP, decision 2GT, an appeal, definitive CAP, effective 2GT;
//   B: nothing;
//   C: first-step wish 2 only (2GT, reserved), second-step wishes CAP and REDOUB, opinion 2GT,
//      decision CAP, no definitive decision, effective CAP;
//   D: first-step wish 1 (REDOUB, very favourable), decision REDOUB, an appeal, definitive 2GT.
#include <algorithm>
#include <string>
#include <vector>

#include "marks/EcoleMoyennes.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/LignesOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/structure/TvlNiveau.h"

namespace essai {

class EcoleListeOrientation : public EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        niveau = CreerNiveauModifiable("ORIENTATION");
        ASSERT_NE(niveau, 0u);
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierNiveauClasse(niveau));
        gt = Orientation("2GT");
        cap = Orientation("CAP");
        redoub = Orientation("REDOUB");
        Entree(A, 1, 1, cap, 3);
        Entree(A, 1, 3, gt, 1);
        Entree(A, 2, 1, gt, 4);
        Entree(A, 3, 1, cap, 0);
        Entree(A, 4, 1, gt, 0);
        Entree(A, 5, 1, cap, 0);
        Entree(A, 6, 1, gt, 0);
        Appel(A, 1);
        Entree(C, 1, 2, gt, 2);
        Entree(C, 2, 1, cap, 1);
        Entree(C, 2, 2, redoub, 0);
        Entree(C, 3, 1, gt, 0);
        Entree(C, 4, 1, cap, 0);
        Entree(C, 6, 1, cap, 0);
        Entree(D, 1, 1, redoub, 4);
        Entree(D, 4, 1, redoub, 0);
        Entree(D, 5, 1, gt, 0);
        Appel(D, 1);
    }

    static uint32_t Orientation(const std::string& code) {
        EXPECT_TRUE(OrientationsCreer(code, 1));
        return NumeroCourant(UniteOrientations());
    }
    static void Entree(uint32_t eleve, uint8_t genre, uint32_t voeu, uint32_t orientation, uint8_t avis) {
        ASSERT_TRUE(CreerOrientationEleve(eleve, genre, voeu, 2));
        tvl::OrientationEleve r = OrientationEleveCourante();
        r.Orientation = orientation;
        r.Avis = avis;
        ASSERT_TRUE(ModifierOrientationEleve(r));
    }
    static void Appel(uint32_t eleve, uint8_t appel) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::Appel, appel));
    }
    std::vector<tvl::LigneOrientation> Lignes() {
        return ConstruireLignesOrientation({classe}, 45900, 46200);
    }
    static std::vector<uint32_t> Eleves(const std::vector<tvl::LigneOrientation>& lignes) {
        std::vector<uint32_t> v;
        for (const tvl::LigneOrientation& l : lignes)
            v.push_back(l.Eleve);
        return v;
    }
    static const tvl::LigneOrientation& De(const std::vector<tvl::LigneOrientation>& lignes, uint32_t eleve) {
        return *std::find_if(lignes.begin(), lignes.end(),
                             [&](const tvl::LigneOrientation& l) { return l.Eleve == eleve; });
    }

    uint32_t niveau = 0, gt = 0, cap = 0, redoub = 0;
};

} // namespace essai
