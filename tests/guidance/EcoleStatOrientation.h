#pragma once
// A school whose guidance statistics are worked out by hand: level TROIS with classes 3A and 3B,
// orientations 2GT (linked to the level as "Passage") and CAP, and five pupils:
//   ALBERT (boy, 3A): decision 2GT, effective 2GT, first-step wishes 1 2GT and 2 CAP;
//   BEATRICE (girl, 3A): decision CAP, definitive decision 2GT, no effective orientation;
//   CHARLES (boy, 3A until 45999, then 3B): decision 2GT only;
//   DAVID (boy, 3B): decision CAP, effective CAP;
//   EMMA (girl, 3B): a first-step wish 2 (CAP) and nothing else.
// The model "ESSAI" shows Classe (order code 1) and Orientation (2) only, and gives the hidden
// Sexe rubrique the order code 14.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/StatOrientationClasse.h"
#include "tables/orientation/TvlModeleOrientation.h"
#include "tables/orientation/TvlNature.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/temps/CalendrierAnnee.h"

namespace essai {

class EcoleStatOrientation : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace tvl;
        ReinitialiserCrochetsTables();
        LibererTables();
        DefinirTables();
        CalendrierBase c;
        c.PremierJour = 45900;
        c.DernierJour = 46200;
        c.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
        EcrireCalendrier(c);
        PeriodesCreerParDefaut();
        niveau = CreerNiveauModifiable("TROIS");
        ASSERT_NE(niveau, 0u);
        for (const char* nom : {"3A", "3B"}) {
            ASSERT_TRUE(CreerClasse(nom));
            classes.push_back(NumeroCourant(UniteClasses()));
            ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classes.back(), 1));
            ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classes.back()));
            ASSERT_TRUE(ModifierNiveauClasse(niveau));
        }
        ASSERT_TRUE(OrientationsCreer("2GT", 2));
        gt = NumeroCourant(UniteOrientations());
        ASSERT_TRUE(OrientationsCreer("CAP", 1));
        cap = NumeroCourant(UniteOrientations());
        ASSERT_TRUE(NaturesCreer("Passage"));
        ASSERT_TRUE(RelationsOrientationNiveauCreer(gt, niveau, NumeroCourant(UniteNatures())));
        struct E {
            const char* Nom;
            uint8_t Sexe;
        };
        for (E e : {E{"ALBERT", 0}, E{"BEATRICE", 1}, E{"CHARLES", 0}, E{"DAVID", 0}, E{"EMMA", 1}}) {
            Eleve r;
            ElevesInitialiserEnregistrement(r);
            r.Nom.Affecter(e.Nom);
            r.Prenom.Affecter("Prenom");
            r.Sexe = e.Sexe;
            ASSERT_TRUE(UniteEleves().Creer(&r, CM_CREER_ELEVE));
            eleves.push_back(NumeroCourant(UniteEleves()));
        }
        albert = eleves[0], beatrice = eleves[1], charles = eleves[2], david = eleves[3], emma = eleves[4];
        ASSERT_TRUE(CreerRelationClasseEleve(classes[0], albert, 45900, 46200));
        ASSERT_TRUE(CreerRelationClasseEleve(classes[0], beatrice, 45900, 46200));
        ASSERT_TRUE(CreerRelationClasseEleve(classes[0], charles, 45900, 45999));
        ASSERT_TRUE(CreerRelationClasseEleve(classes[1], charles, 46000, 46200));
        ASSERT_TRUE(CreerRelationClasseEleve(classes[1], david, 45900, 46200));
        ASSERT_TRUE(CreerRelationClasseEleve(classes[1], emma, 45900, 46200));
        Entree(albert, 4, 1, gt);
        Entree(albert, 6, 1, gt);
        Entree(albert, 1, 1, gt);
        Entree(albert, 1, 2, cap);
        Entree(beatrice, 4, 1, cap);
        Entree(beatrice, 5, 1, gt);
        Entree(charles, 4, 1, gt);
        Entree(david, 4, 1, cap);
        Entree(david, 6, 1, cap);
        Entree(emma, 1, 2, cap);
        ASSERT_TRUE(ModelesOrientationCreer("ESSAI"));
        modele = NumeroCourant(UniteModelesOrientation());
        ModeleOrientation m = ModeleOrientationCourant();
        for (int r = 0; r < kNombreRubriquesOrientation; ++r)
            m.Visibles[r] = 0;
        m.Visibles[kRubStatClasse] = 1;
        m.Visibles[kRubStatOrientation] = 1;
        // the codes stay distinct: Niveau takes Orientation's 4, the receiving establishment Sexe's 7
        m.Ordres[kRubStatClasse] = 1, m.Ordres[kRubStatOrientation] = 2, m.Ordres[kRubStatNiveau] = 4;
        m.Ordres[kRubStatSexe] = 14, m.Ordres[kRubStatEtabAccueil] = 7;
        ASSERT_TRUE(ModelesOrientationModifier(m));
    }
    void TearDown() override {
        tvl::StatOrientationCourante = nullptr;
        tvl::NiveauDetailStatOrientation = 1;
    }

    static void Entree(uint32_t eleve, uint8_t genre, uint32_t voeu, uint32_t orientation) {
        using namespace tvl;
        ASSERT_TRUE(CreerOrientationEleve(eleve, genre, voeu, 2));
        OrientationEleve r = OrientationEleveCourante();
        r.Orientation = orientation;
        ASSERT_TRUE(ModifierOrientationEleve(r));
    }
    tvl::ModeleOrientation Modele() const {
        return *tvl::LireEnregistrement<tvl::ModeleOrientation>(modele);
    }

    uint32_t niveau = 0, gt = 0, cap = 0, modele = 0;
    std::vector<uint32_t> classes, eleves;
    uint32_t albert = 0, beatrice = 0, charles = 0, david = 0, emma = 0;
};

} // namespace essai
