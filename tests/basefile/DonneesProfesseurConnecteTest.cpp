// The connected teacher's scope: which classes are added to his own services by his right to see
// the other teachers' services, his being head teacher, the setting that hides the others' data and
// the restriction of the absences view; and the marks set on the services, classes and groups of a
// base, without anything journalled.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ComptesEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/DonneesProfesseurConnecte.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/DonneesProfesseur.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

// Pins the scope rule as a pure function of four flags, so no base has to be opened, unlike the
// fixture tests below.
TEST(PorteeDonneesProfesseur, TableDesCas) {
    struct Cas {
        bool voit, principal, masquer, restreindre;
        PorteeProfesseur attendu;
    };
    // The first member of the scope adds the classes he is head teacher of, the second adds the
    // active classes, hence `{true, false}` for `principales` and `{false, true}` for `actives`.
    const PorteeProfesseur rien{}, principales{true, false}, tout{true, true}, actives{false, true};
    // Hiding the others' data gives `rien` in each row that sets it. The restriction bites only on
    // a head teacher: {true, true, false, true} falls to `rien`, while {true, false, false, true}
    // still gives `actives`.
    const Cas cas[] = {
        {true, true, false, false, tout},         {true, true, true, false, rien},         {true, true, false, true, rien},
        {true, true, true, true, rien},           {true, false, false, false, actives},    {true, false, false, true, actives},
        {true, false, true, false, rien},         {true, false, true, true, rien},         {false, true, false, false, principales},
        {false, true, true, false, rien},         {false, true, false, true, rien},        {false, false, false, false, rien},
        {false, false, true, true, rien},         {false, false, true, false, rien},       {false, false, false, true, rien},
    };
    // The four flags are streamed as digits, so a failure printing 1001 points to the row {true,
    // false, false, true}.
    for (const Cas& c : cas)
        EXPECT_EQ(PorteeDonneesProfesseur(c.voit, c.principal, c.masquer, c.restreindre), c.attendu)
            << c.voit << c.principal << c.masquer << c.restreindre;
}

// Small base shared by the marking tests: teacher `a` has one service in a class and one in a
// group, teacher `b` has three services in three other classes. `a` is head teacher of one of
// those three, and another is inactive.
class DonneesProfesseur : public ::testing::Test {
protected:
    essai::GardeCrochet<std::function<void()>> marque_{FichierBaseDonnees.MarquerBaseModifiee};
    // Record numbers in their tables, not Idents; 0 until SetUp has run.
    uint32_t a = 0, b = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0, groupe = 0;
    uint32_t sA1 = 0, sAG = 0, sB2 = 0, sB3 = 0, sB4 = 0;
    essai::ConnexionDonnees connexion;

    // A failed ASSERT here skips the test body, but TearDown still runs and closes the base.
    void SetUp() override {
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.ConnecterSansFenetre(essai::kSecretaire));
        a = Professeur("DUPONT");
        b = Professeur("MARTIN");
        c1 = Classe("6A");
        c2 = Classe("6B");
        c3 = Classe("6C");
        c4 = Classe("6D");
        ASSERT_TRUE(GroupesCreer("Latin"));
        groupe = StockageNumeroRecordCourant(UniteGroupes().Table());
        // The next call takes no class number and works on the current record, which is still 6D,
        // the last one created. Without this move the head teacher would land on the wrong class.
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), c2));
        ModifierProfsPrincipauxClasse(a, 0);
        ASSERT_TRUE(ModifierActiveClasseParHandle(c4, false));
        sA1 = CreerService(a, c1, 0, 1);
        // Linked to a group with class 0, so it can mark the group without adding a class.
        sAG = CreerService(a, 0, groupe, 2);
        sB2 = CreerService(b, c2, 0, 3);
        sB3 = CreerService(b, c3, 0, 4);
        sB4 = CreerService(b, c4, 0, 5);
    }
    void TearDown() override { FermerBase(); }

    // Creation leaves the new record current, and its number is read at once, before another call
    // moves the table. EXPECT is used because ASSERT cannot appear in a function that returns a
    // value.
    static uint32_t Professeur(const std::string& nom) {
        EXPECT_TRUE(CreerProfesseur(nom, "Jean"));
        return StockageNumeroRecordCourant(UniteProfesseurs().Table());
    }
    static uint32_t Classe(const std::string& nom) {
        EXPECT_TRUE(CreerClasse(nom));
        return StockageNumeroRecordCourant(UniteClasses().Table());
    }
    // A 0 for `classe` or `grp` means the service has no such link.
    static uint32_t CreerService(uint32_t professeur, uint32_t classe, uint32_t grp, uint32_t matiere) {
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Professeur = professeur;
        s.Classe = classe;
        s.Groupe = grp;
        s.Matiere = matiere;
        EXPECT_TRUE(ServicesCreer(s, nullptr, false));
        return StockageNumeroRecordCourant(UniteServices().Table());
    }
    // `marque` takes no argument: it reads the table's current record, which the walk sets before
    // each call. Returning false lets the walk go on to the next record.
    template <class F> static std::set<uint32_t> Marques(TTableStockage* t, F marque) {
        std::set<uint32_t> r;
        ParcourirNumeros(t, [&] {
            if (marque()) r.insert(StockageNumeroRecordCourant(t));
            return false;
        });
        return r;
    }
    std::set<uint32_t> Services() const { return Marques(UniteServices().Table(), [] { return ServiceCourant().Extrait != 0; }); }
    std::set<uint32_t> Classes() const { return Marques(UniteClasses().Table(), [] { return ClasseCourante().Extraite != 0; }); }
    std::set<uint32_t> Groupes() const { return Marques(UniteGroupes().Table(), [] { return GroupeCourant().Extrait != 0; }); }
};

// The calls run in sequence on one base, so each result also shows that the marks were recomputed
// rather than piled up.
TEST_F(DonneesProfesseur, SesServicesPuisSesClassesPrincipalesPuisLesClassesActives) {
    int marquee = 0;
    FichierBaseDonnees.MarquerBaseModifiee = [&] { ++marquee; };
    MarquerDonneesProfesseur(a, false, false);
    // 6B stays out although `a` is its head teacher, since both options are off.
    EXPECT_EQ(Services(), (std::set<uint32_t>{sA1, sAG}));
    EXPECT_EQ(Classes(), std::set<uint32_t>{c1});
    EXPECT_EQ(Groupes(), std::set<uint32_t>{groupe});

    MarquerDonneesProfesseur(a, true, false);
    // `sB2` is taught by `b`, but it comes in through its class, 6B.
    EXPECT_EQ(Services(), (std::set<uint32_t>{sA1, sAG, sB2}));
    EXPECT_EQ(Classes(), (std::set<uint32_t>{c1, c2}));

    // the inactive class stays out, and so does the empty default class
    MarquerDonneesProfesseur(a, true, true);
    EXPECT_EQ(Services(), (std::set<uint32_t>{sA1, sAG, sB2, sB3}));
    EXPECT_EQ(Classes(), (std::set<uint32_t>{c1, c2, c3}));

    // back to his own: the others' marks are cleared
    MarquerDonneesProfesseur(a, false, false);
    EXPECT_EQ(Services(), (std::set<uint32_t>{sA1, sAG}));
    EXPECT_EQ(Classes(), std::set<uint32_t>{c1});
    // Covers all four marking calls above, as the counter is never reset.
    EXPECT_EQ(marquee, 0) << "run-time marks: the base is not modified";
    (void)sB4;
}

// SetUp connects a secretary account, so there is no teacher whose data could be selected.
TEST_F(DonneesProfesseur, SansProfesseurConnecteRienNeChange) {
    // Taken before the call, so the test need not assume which classes carry a mark after
    // creation.
    const std::set<uint32_t> avant = Classes();
    SelectionnerDonneesProfesseurConnecte(false);
    EXPECT_EQ(Classes(), avant);
    EXPECT_EQ(Services().size(), 5u) << "new services are extracted";
}

} // namespace
