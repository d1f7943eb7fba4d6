// The answer counts of a web information item: a pupil listed under his class and two groups counts
// once in the level and the total, once in each of his rows; an answer given outside the pupil's
// membership is none; entering and removing answers move every count; the texts and the tests.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "marks/ReponsesInfo.h"
#include "marks/saisie/EcnDevoir.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/TvlChainesTexte.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "tables/web/TvlRelationsInternet.h"

using namespace tvl;

namespace {

// Runs the answer-count table on a small school held in a test base, and checks its rows,
// percentages and pupil counts. SetUp fills the base and leaves the information item current,
// because the build takes no argument and works from that position. Each fixture test then builds
// the table, reads it by walking its rows with a callback, and in one case changes answers for
// whichever pupil record is current. TearDown frees the table before giving the base back. A
// separate test covers the date clamping on its own.
constexpr double kRiDebut = 45900;
double RiAujourdhui() { return kRiDebut + 250; }

class ReponsesInfo_ : public ::testing::Test {
protected:
    // Built before SetUp runs and destroyed after TearDown, so it takes the hook's value before
    // SetUp replaces it with the fixed day.
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    std::vector<uint32_t> eleves, classes, groupes;
    uint32_t info = 0;

    // The pupil's answer as the answers table keeps it: bit n of the set is choice n.
    void Repondre(uint32_t eleve, double date, uint32_t choix, uint32_t texte, bool surInternet) {
        // Seven bytes give 56 bits, of which the loop fills at most the first 32. Choices 1 and 2
        // arrive as 6 and give byte 0 the value 6; choice 9 would be bit 1 of byte 1.
        uint8_t ensemble[7] = {};
        for (int n = 0; n < 32; ++n)
            if (choix >> n & 1) ensemble[n / 8] |= uint8_t(1u << (n % 8));
        // A failed ASSERT leaves this helper only, so SetUp would carry on with its next line.
        ASSERT_TRUE(ReponseQuestionnaireCreer(info, eleve, ensemble, date, texte, surInternet));
    }

    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        AujourdhuiPeriodes = RiAujourdhui;
        // Read, changed and written back whole, so the other calendar fields keep their values.
        CalendrierBase c = LireCalendrier();
        c.PremierJour = kRiDebut;
        c.DernierJour = kRiDebut + 364;
        EcrireCalendrier(c);
        ASSERT_TRUE(NiveauxCreer("3EME", true));
        for (const char* nom : {"3A", "3B"}) {
            ASSERT_TRUE(CreerClasse(nom));
            classes.push_back(NumeroCourant(UniteClasses()));
        }
        for (const char* nom : {"G1", "G2"}) {
            ASSERT_TRUE(GroupesCreer(nom));
            groupes.push_back(NumeroCourant(UniteGroupes()));
        }
        // All seven pupils go into 3A and none into 3B, which gives the 0/0 row its case.
        for (int i = 0; i < 7; ++i) {
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            e.Nom.Affecter("ELEVE" + std::to_string(i + 1));
            ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
            eleves.push_back(NumeroCourant(UniteEleves()));
            // The fourth joined the class late, after he answered.
            ASSERT_TRUE(CreerRelationClasseEleve(classes[0], eleves.back(), i == 3 ? kRiDebut + 200 : kRiDebut, kRiDebut + 364));
        }
        // Only the first pupil is in the groups, so he has three memberships: 3A, G1 and G2.
        for (uint32_t g : groupes) ASSERT_TRUE(GroupeAjouterEleve(eleves[0], g, kRiDebut, kRiDebut + 364));
        ASSERT_TRUE(InformationDiverseCreer(0, 0, "Sortie au musee", "Viendrez-vous ?", "", kReponseListe, kRiDebut, kRiDebut,
                                            kRiDebut + 363, true, 0, 100));
        info = InformationDiverseCouranteNumero();
        for (uint32_t c : classes) ASSERT_TRUE(CreerRelationInfoDiverseClasse(c, info));
        for (uint32_t g : groupes) ASSERT_TRUE(RelationGroupeInfosDiversesCreer(info, g));
        // Two choices in one answer: he adds one to the pupils who answered but two to the choice
        // total, which is why 3A later shows 3 answers and 4 choices.
        Repondre(eleves[0], kRiDebut + 10, (1u << 1) | (1u << 2), CreerTexteChaine("Avec mon frere"), true);
        Repondre(eleves[1], kRiDebut + 10, 1u << 2, 0, false);
        Repondre(eleves[2], kRiDebut + 500, 1u << 3, 0, false); // dated after the year: taken as its last day
        Repondre(eleves[3], kRiDebut + 100, 1u << 1, 0, false);
        ASSERT_TRUE(StockageAllerAuRecord(UniteInformationsDiverses().Table(), info));
    }
    void TearDown() override {
        ReponsesInfoLibererTable();
        essai::RendreBase();
    }

    // Each row: "kind label answered/pupils", in index-1 order.
    std::map<std::string, std::string> Lignes() {
        // The walk takes a plain function, so its lambda cannot capture; the static pointer hands
        // it the local map and must be set again before each walk.
        static std::map<std::string, std::string>* m;
        std::map<std::string, std::string> lignes;
        m = &lignes;
        ReponsesInfoParcourir(
            [](void*) {
                const LigneReponsesInfo& l = ReponsesInfoCourante();
                // Pupil rows are left out. The map is keyed by label, so a comparison checks the
                // contents and not the order of the walk.
                if (l.Genre != kReponsesEleve) (*m)[ReponsesInfoLibelle()] = ReponsesInfoTexteReponses();
                return false;
            },
            nullptr);
        return lignes;
    }
    // The row of that kind and label made current.
    bool Aller(int genre, const std::string& libelle) {
        // Zero stands for not found, so it is reset on each call; otherwise a failed search would
        // return the previous row.
        static uint32_t numero;
        static const std::string* cherche;
        static int g;
        numero = 0;
        cherche = &libelle;
        g = genre;
        ReponsesInfoParcourir(
            [](void*) {
                if (ReponsesInfoCourante().Genre != g || ReponsesInfoLibelle() != *cherche) return false;
                numero = StockageNumeroRecordCourant(ReponsesInfoTable());
                return true;
            },
            nullptr);
        // The move is made after the walk has ended, so the row is current whatever position the
        // walk leaves behind.
        return numero != 0 && StockageAllerAuRecord(ReponsesInfoTable(), numero);
    }
    // Returns a copy, which later changes to the table do not touch; with no matching row, the
    // copy stays all zero.
    LigneReponsesInfo Ligne(int genre, const std::string& libelle) {
        LigneReponsesInfo trouvee{};
        static LigneReponsesInfo* sortie;
        static const std::string* cherche;
        static int g;
        sortie = &trouvee;
        cherche = &libelle;
        g = genre;
        ReponsesInfoParcourir(
            [](void*) {
                if (ReponsesInfoCourante().Genre != g || ReponsesInfoLibelle() != *cherche) return false;
                *sortie = ReponsesInfoCourante();
                return true;
            },
            nullptr);
        return trouvee;
    }
};

TEST_F(ReponsesInfo_, ComptesParNiveauClasseGroupe) {
    ReponsesInfoConstruire();
    const std::map<std::string, std::string> attendu = {
        {"Tous", "3/7 "}, {"3EME", "3/7 "}, {"3A", "3/7 "}, {"3B", "0/0 "}, {"G1", "1/1 "}, {"G2", "1/1 "},
    };
    EXPECT_EQ(Lignes(), attendu);
    // The first pupil has three rows; the fourth answered before he joined the class.
    uint32_t lignesPremier = 0;
    // Here the counter travels through the callback's own pointer, so no static is needed.
    ReponsesInfoParcourir(
        [](void* p) {
            const LigneReponsesInfo& l = ReponsesInfoCourante();
            *static_cast<uint32_t*>(p) += l.Genre == kReponsesEleve && l.Eleve == 1;
            return false;
        },
        &lignesPremier);
    EXPECT_EQ(lignesPremier, 3u);
    // The pupils hold nine memberships, seven in 3A and one in each group, yet count as 7.
    EXPECT_EQ(ReponsesInfoCompterEleves(0), "3/7");
    EXPECT_EQ(ReponsesInfoCompterEleves(1), "7 / 7");

    const LigneReponsesInfo a = Ligne(kReponsesClasse, "3A");
    // Choice n is at index n - 1: choice 1 from the first pupil, choice 2 from the first and
    // second, choice 3 from the third.
    EXPECT_EQ(a.CompteChoix[0], 1u);
    EXPECT_EQ(a.CompteChoix[1], 2u);
    EXPECT_EQ(a.CompteChoix[2], 1u);
    EXPECT_EQ(a.TotalChoix, 4u);
    ASSERT_TRUE(Aller(kReponsesClasse, "3A"));
    // 3 of 7 is 42.86, cut to 42. The share without an answer is 58, which is 100 - 42; 4 of 7
    // taken alone is 57.14.
    EXPECT_EQ(ReponsesInfoPourcentageReponses(1), "42 % ");
    EXPECT_EQ(ReponsesInfoPourcentageReponses(2), "58 % ");
    // The base is the 4 choices given, not the 7 pupils: 2 / 4.
    EXPECT_EQ(ReponsesInfoPourcentageChoix(2), "50 % ");
    EXPECT_FALSE(ReponsesInfoMajoritaire(1));
    EXPECT_TRUE(ReponsesInfoMajoritaire(2));
    EXPECT_TRUE(ReponsesInfoChoixMajoritaire(2));
    EXPECT_FALSE(ReponsesInfoChoixMajoritaire(1));
    EXPECT_TRUE(ReponsesInfoEstClasse());
    EXPECT_FALSE(ReponsesInfoEstGroupe());
    ASSERT_TRUE(Aller(kReponsesClasse, "3B"));
    EXPECT_EQ(ReponsesInfoTexteReponses(), "0/0 ");
    // With no pupils and no choices there is nothing to divide by, and the text is empty rather
    // than 0 %.
    EXPECT_EQ(ReponsesInfoPourcentageReponses(1), "");
    EXPECT_EQ(ReponsesInfoPourcentageChoix(1), "");
    ASSERT_TRUE(Aller(kReponsesGroupe, "G2"));
    EXPECT_TRUE(ReponsesInfoEstGroupe());
    EXPECT_FALSE(ReponsesInfoEstClasse());
    EXPECT_EQ(ReponsesInfoPositionClasseOuGroupe(), 2u);
    ASSERT_TRUE(Aller(kReponsesTotal, "Tous"));
    EXPECT_FALSE(ReponsesInfoEstClasse() || ReponsesInfoEstGroupe()) << "a key of 0 is neither";
    EXPECT_EQ(ReponsesInfoNombreLignesVisibles(), 2u) << "the total and the level row";
}

TEST_F(ReponsesInfo_, ReponsesSaisiesEtRetirees) {
    ReponsesInfoConstruire();
    // The same choices again: nothing moves.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[1]));
    const auto avant = Lignes();
    ReponsesInfoModifierEleve(1u << 2);
    EXPECT_EQ(Lignes(), avant);
    // The fourth pupil answers now; the first changes his mind; then withdraws.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[3]));
    // His stored answer of day 100 came before he joined on day 200; with today set to day 250,
    // the new one counts.
    ReponsesInfoModifierEleve(1u << 1);
    EXPECT_EQ(Lignes().at("3A"), "4/7 ");
    EXPECT_EQ(Lignes().at("Tous"), "4/7 ");
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[0]));
    // The new set replaces both earlier choices: choice 1 goes from 2 to 1, choice 2 from 2 to 1,
    // choice 3 from 1 to 2, and the total from 5 to 4. The number of pupils who answered stays at
    // 4.
    ReponsesInfoModifierEleve(1u << 3);
    LigneReponsesInfo a = Ligne(kReponsesClasse, "3A");
    EXPECT_EQ(a.CompteChoix[0], 1u);
    EXPECT_EQ(a.CompteChoix[1], 1u);
    EXPECT_EQ(a.CompteChoix[2], 2u);
    EXPECT_EQ(a.TotalChoix, 4u);
    EXPECT_EQ(Ligne(kReponsesNiveau, "3EME").TotalChoix, 4u) << "the level moved once for the pupil's three rows";
    EXPECT_EQ(Ligne(kReponsesGroupe, "G1").CompteChoix[2], 1u);
    // Acts on the first pupil, still current from the change above. He remains a member, so G1 and
    // G2 go to 0/1 and not 0/0.
    ReponsesInfoRetirerEleve();
    const std::map<std::string, std::string> attendu = {
        {"Tous", "3/7 "}, {"3EME", "3/7 "}, {"3A", "3/7 "}, {"3B", "0/0 "}, {"G1", "0/1 "}, {"G2", "0/1 "},
    };
    EXPECT_EQ(Lignes(), attendu);
    a = Ligne(kReponsesClasse, "3A");
    EXPECT_EQ(a.TotalChoix, 3u);
    EXPECT_EQ(Ligne(kReponsesGroupe, "G2").TotalChoix, 0u);
}

TEST(ReponsesInfoDates, DateDansAnneeScolaire) {
    essai::PreparerBase();
    DefinirTables();
    CalendrierBase c = LireCalendrier();
    c.PremierJour = kRiDebut;
    c.DernierJour = kRiDebut + 364;
    EcrireCalendrier(c);
    // A date before the year becomes its first day, one inside is unchanged, and one after becomes
    // its last day. EXPECT lets the test go on after a failure, so the base is still given back.
    EXPECT_EQ(DateDansAnneeScolaire(kRiDebut - 1), kRiDebut);
    EXPECT_EQ(DateDansAnneeScolaire(kRiDebut + 10), kRiDebut + 10);
    EXPECT_EQ(DateDansAnneeScolaire(kRiDebut + 400), kRiDebut + 364);
    essai::RendreBase();
}

} // namespace
