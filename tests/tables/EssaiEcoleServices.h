#pragma once
// A small school's services as a fixture of the services' tests.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tables/EssaiServices.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"

namespace essai {

using namespace tvl;

// Subjects 1 French, 2 maths, 3 Latin, 4 sport; classes 1 and 2; teachers 1 to 3; pupils 1 to 3: real
// records of their tables.
// FR   class 1, French, teacher 1
// LAT  group Latin, Latin, teacher 2 (a group service)
// LAT1 class 1 and group Latin, its parent LAT
// MA   class 2, maths, teacher 1, with MAE (written, teacher 1) and MAO (oral, teacher 3): co-taught
// EPS  class 1, sport, teacher 3, attached to FR
class EcoleServices : public ::testing::Test {
protected:
    void SetUp() override {
        // Reference subjects 1 to 4 coloured 16, 32, 48 and 64, one for each subject; classes 1A
        // and 2B, which take levels 1 and 2 from their names.
        for (uint32_t m = 1; m <= 4; ++m) {
            ASSERT_TRUE(MetaMatieresCreer("REF" + std::to_string(m), "", 1));
            ASSERT_TRUE(MetaMatieresModifierCouleur(m * 0x10u));
        }
        CreerMatieresEssai({{"Francais", "FRANC"}, {"Maths", ""}, {"Latin", ""}, {"Sport", ""}}, {1, 2, 3, 4});
        CreerProfesseursEssai({"DUPONT", "MARTIN", "DURAND"});
        // The fixture of the period links makes the classes first, with their links.
        if (UniteClasses().Compter() == 0) CreerClassesEssai({"1A", "2B"});
        CreerElevesEssai(3);
        CreerGroupesParDefaut();
        ASSERT_TRUE(GroupesCreer("Latin"));
        latin = StockageNumeroRecordCourant(UniteGroupes().Table());
        ASSERT_TRUE(CreerSousMatiere(2, "Ecrit"));
        ecrit = StockageNumeroRecordCourant(UniteSousMatieres().Table());
        ASSERT_TRUE(CreerSousMatiere(2, "Oral"));
        oral = StockageNumeroRecordCourant(UniteSousMatieres().Table());
        // Pupil 1 in class 1 and Latin, pupil 2 in class 2 and Latin, pupil 3 in class 2.
        UniteRelationsClasseEleve().DefinirTable();
        for (auto [classe, eleve] : {std::pair{1u, 1u}, {2u, 2u}, {2u, 3u}}) {
            RelationClasseEleve r;
            RelationsClasseEleveInitialiserEnregistrement(r);
            r.Classe = classe;
            r.Eleve = eleve;
            r.DateDebut = 0;
            ASSERT_TRUE(UniteRelationsClasseEleve().Creer(&r, CM_CREER_RELATION_CLASSE_ELEVE));
        }
        ASSERT_TRUE(GroupeAjouterEleve(1, latin, 0, kDateMax));
        ASSERT_TRUE(GroupeAjouterEleve(2, latin, 0, kDateMax));

        FR = Creer(1, 1, 0, 1);
        LAT = Creer(3, 0, latin, 2);
        LAT1 = Creer(3, 1, latin, 2, ServiceIdent(LAT));
        MA = Creer(2, 2, 0, 1);
        ASSERT_TRUE(CreerSousService(MA, ecrit, 256));
        MAE = Num();
        ASSERT_TRUE(CreerSousService(MA, oral, 256));
        MAO = Num();
        Aller(MAO);
        Service o = ServiceCourant();
        o.Professeur = 3;
        ASSERT_TRUE(ServiceModifier(o));
        EPS = Creer(4, 1, 0, 3);
        ASSERT_TRUE(AffecterRattachementService(FR));
        noms = {{FR, "FR"}, {LAT, "LAT"}, {LAT1, "LAT1"}, {MA, "MA"}, {MAE, "MAE"}, {MAO, "MAO"}, {EPS, "EPS"}};
    }

    // French under the reference subject `francais`, the other subjects under `autres`, both classes
    // at the level, through the subjects' and classes' own changes.
    static void RattacherMatieresEtClasses(uint32_t francais, uint32_t autres, uint32_t niveau) {
        for (uint32_t m = 1; m <= 4; ++m) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteMatieres().Table(), m));
            ModifierMetaMatiereMatiere(m == 1 ? francais : autres);
        }
        for (uint32_t c = 1; c <= 2; ++c) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), c));
            ASSERT_TRUE(ModifierNiveauClasse(niveau));
        }
    }

    uint32_t Creer(uint32_t matiere, uint32_t classe, uint32_t groupe, uint32_t prof, uint32_t pere = 0) {
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Classe = classe;
        s.Groupe = groupe;
        s.Professeur = prof;
        s.Pere = pere;
        EXPECT_TRUE(ServicesCreer(s, nullptr, true));
        return Num();
    }
    static uint32_t Num() { return StockageNumeroRecordCourant(UniteServices().Table()); }
    static bool Aller(uint32_t n) { return StockageAllerAuRecord(UniteServices().Table(), n); }
    std::string Nom(uint32_t n) const {
        auto it = noms.find(n);
        return n == 0 ? "-" : it == noms.end() ? "?" + std::to_string(n) : it->second;
    }

    essai::BaseServices base;
    uint32_t latin = 0, ecrit = 0, oral = 0;
    uint32_t FR = 0, LAT = 0, LAT1 = 0, MA = 0, MAE = 0, MAO = 0, EPS = 0;
    std::map<uint32_t, std::string> noms;
};


} // namespace essai
