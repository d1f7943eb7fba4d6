// A pupil taught by the teachers table's current teacher, through his class's or his group's
// services and only over the dates given; the guidance entries a teacher counts with it; and a
// class made continuous taking its pupils' trimester and semester wishes away.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ComptesEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlService.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

// Classes 6A (taught by DUPONT) and 6B (by MARTIN); DUPONT also teaches the group Latin, which
// holds ANNE of 6B. PAUL is in 6A until day 100 then in 6B; LEA is in 6B only. DURAND teaches
// nothing.
class ElevesProfesseurs : public ::testing::Test {
protected:
    essai::GardeCrochet<std::function<void()>> marque_{FichierBaseDonnees.MarquerBaseModifiee};
    essai::ConnexionDonnees connexion;
    uint32_t dupont = 0, martin = 0, durand = 0, c6a = 0, c6b = 0, latin = 0;
    uint32_t paul = 0, anne = 0, lea = 0;
    double f = 0, z = 0;

    void SetUp() override {
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.ConnecterSansFenetre(essai::kSecretaire));
        f = std::floor(PremiereDateAnneeRelations());
        z = f + 364;
        dupont = Professeur("DUPONT");
        martin = Professeur("MARTIN");
        durand = Professeur("DURAND");
        c6a = Classe("6A");
        c6b = Classe("6B");
        ASSERT_TRUE(GroupesCreer("Latin"));
        latin = StockageNumeroRecordCourant(UniteGroupes().Table());
        CreerService(dupont, c6a, 0, 1);
        CreerService(dupont, 0, latin, 2);
        CreerService(martin, c6b, 0, 3);
        paul = Eleve("PAUL", c6a);
        anne = Eleve("ANNE", c6b);
        lea = Eleve("LEA", c6b);
        ASSERT_EQ(AffecterEleveALaClasse(paul, c6b, f + 100, z), ResultatPlacement::Fait);
        ASSERT_TRUE(GroupeAjouterEleve(anne, latin, f, z));
    }
    void TearDown() override { FermerBase(); }

    static uint32_t Professeur(const std::string& nom) {
        EXPECT_TRUE(CreerProfesseur(nom, "Jean"));
        return StockageNumeroRecordCourant(UniteProfesseurs().Table());
    }
    static uint32_t Classe(const std::string& nom) {
        EXPECT_TRUE(CreerClasse(nom));
        return StockageNumeroRecordCourant(UniteClasses().Table());
    }
    static uint32_t Eleve(const std::string& nom, uint32_t classe) {
        EXPECT_TRUE(CreerEleve(nom, "X", classe, 39000));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    static void CreerService(uint32_t professeur, uint32_t classe, uint32_t groupe, uint32_t matiere) {
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Professeur = professeur;
        s.Classe = classe;
        s.Groupe = groupe;
        s.Matiere = matiere;
        ASSERT_TRUE(ServicesCreer(s, nullptr, false));
    }
    static void Aller(const TUniteTable& unite, uint32_t numero) { ASSERT_TRUE(StockageAllerAuRecord(unite.Table(), numero)); }
    // The kinds of the pupil's guidance entries.
    static std::multiset<int> Types(uint32_t eleve) {
        std::multiset<int> types;
        SurEnregistrement(UniteEleves(), eleve, [&] {
            EleveParcourirOrientations(
                [](void* t) {
                    static_cast<std::multiset<int>*>(t)->insert(OrientationEleveCourante().TypeOrientation);
                    return false;
                },
                &types);
        });
        return types;
    }
};

TEST_F(ElevesProfesseurs, UnEleveALeProfesseurDeSaClasseOuDeSonGroupeSurLesDates) {
    const struct {
        const char* Cas;
        uint32_t ElevePris;
        uint32_t ProfesseurPris;
        double Debut, Fin;
        bool A;
    } cas[] = {
        {"his class's teacher", paul, dupont, f, f + 99, true},
        {"not the other class's", paul, martin, f, f + 99, false},
        {"the new class's teacher after the change", paul, martin, f + 100, z, true},
        {"no longer the old one's", paul, dupont, f + 100, z, false},
        {"both over the year", paul, martin, f, z, true},
        {"through the group", anne, dupont, f, z, true},
        {"the class without the group", lea, dupont, f, z, false},
        {"a teacher of nothing", lea, durand, f, z, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Cas);
        Aller(UniteProfesseurs(), k.ProfesseurPris);
        Aller(UniteEleves(), k.ElevePris);
        EXPECT_EQ(EleveAProfesseurEntreDates(k.Debut, k.Fin), k.A);
        EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), k.ElevePris) << "the pupil stays current";
    }
}

TEST_F(ElevesProfesseurs, LeProfesseurCompteLesOrientationsDeSesElevesDeLAnnee) {
    ASSERT_TRUE(CreerOrientationEleve(paul, 1, 1, 1));
    ASSERT_TRUE(CreerOrientationEleve(paul, 4, 1, 1));
    ASSERT_TRUE(CreerOrientationEleve(anne, 1, 1, 1));
    ASSERT_TRUE(CreerOrientationEleve(lea, 1, 1, 1));
    const struct {
        uint32_t ProfesseurPris;
        uint32_t Nombre;
    } cas[] = {{dupont, 3}, {martin, 4}, {durand, 0}};
    for (const auto& k : cas) {
        Aller(UniteProfesseurs(), k.ProfesseurPris);
        Aller(UniteEleves(), lea);
        EXPECT_EQ(OrientationsEleveCompterDuProfesseur(), k.Nombre) << k.ProfesseurPris;
        EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), lea);
    }
}

// Made continuous, a class's pupils of the year lose their wishes of kinds 1 and 3; made
// semestrial, nothing; the pupils of another class keep theirs.
TEST_F(ElevesProfesseurs, UneClasseDevenueContinuePerdLesVoeuxDeSesEleves) {
    const struct {
        const char* Cas;
        uint8_t Genre;
        std::multiset<int> Paul, Lea;
    } cas[] = {
        {"semesters", 2, {1, 2, 3, 4, 5, 6}, {1, 3}},
        {"whole year", 3, {2, 4, 5, 6}, {1, 3}},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Cas);
        for (uint32_t e : {paul, lea}) SurEnregistrement(UniteEleves(), e, [] { EleveSupprimerOrientations(); });
        for (uint8_t t = 1; t <= 6; ++t) ASSERT_TRUE(CreerOrientationEleve(paul, t, 1, 1));
        for (uint8_t t : {1, 3}) ASSERT_TRUE(CreerOrientationEleve(lea, t, 1, 1));
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(c6a, 1));
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(c6a, k.Genre));
        EXPECT_EQ(Types(paul), k.Paul);
        EXPECT_EQ(Types(lea), k.Lea);
    }
}

} // namespace
