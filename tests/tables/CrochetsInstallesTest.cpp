// The tables as the program starts them, with nothing installed by the test: each one sees its
// neighbours through their own functions (levels and classes, subjects and reference subjects,
// streams and classes, services and the names of classes and subjects).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/EssaiTables.h"
#include "tables/services/CrochetsServices.h"
#include "tables/services/ServicesParcours.h"
#include "tables/notes/ListeServices.h"
#include "tables/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/structure/TvlFiliere.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"

using namespace tvl;

namespace {

class CrochetsInstalles : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        // Every base holds the default class, which the walks pass over.
        ClassesCreerParDefaut();
    }
    void TearDown() override { essai::RendreBase(); }
};

// A class named after a standard level takes it from the levels, another is given it;
// the levels then see their classes, by name, as the services routines do.
TEST_F(CrochetsInstalles, LesNiveauxVoientLeursClasses) {
    ASSERT_TRUE(NiveauxCreer(TraduireCle("TvlNiveau5EME"), true));
    const uint32_t niveau = StockageNumeroRecordCourant(UniteNiveaux().Table());
    EXPECT_FALSE(NiveauEstUtilise());
    ASSERT_TRUE(CreerClasse("5B"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    EXPECT_EQ(LireNiveauClasse(classe), niveau);
    ASSERT_TRUE(CreerClasse("Atelier"));
    ASSERT_NE(ClasseCourante().Niveau, niveau);
    ASSERT_TRUE(ModifierNiveauClasse(niveau));

    std::string noms;
    NiveauListerClasses(niveau, noms);
    EXPECT_EQ(noms, "5B, Atelier");
    ASSERT_TRUE(StockageAllerAuRecord(UniteNiveaux().Table(), niveau));
    EXPECT_TRUE(NiveauEstUtilise());
    std::string nom;
    LireNomClasse(classe, nom);
    EXPECT_EQ(nom, "5B");
    // Removing the level from its classes leaves it free.
    RetirerNiveauDesClasses(niveau);
    ASSERT_TRUE(StockageAllerAuRecord(UniteNiveaux().Table(), niveau));
    EXPECT_FALSE(NiveauEstUtilise());
    EXPECT_EQ(LireNiveauClasse(classe), 0u);
}

// A subject keeps its reference subject, shows its label, and the reference subject knows it is used.
TEST_F(CrochetsInstalles, LesMatieresVoientLeursMatieresDeReference) {
    ASSERT_TRUE(MetaMatieresCreer("LETTRES", "Lettres classiques", 1));
    const uint32_t meta = StockageNumeroRecordCourant(UniteMetaMatieres().Table());
    EXPECT_FALSE(MetaMatiereEstUtilisee());
    ASSERT_TRUE(CreerMatiere("Latin", "LATIN", meta, 0, false));
    const uint32_t matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
    EXPECT_EQ(MatiereCourante().MetaMatiere, meta);
    std::string libelle;
    LireLibelleMetaMatiereMatiereCourante(libelle);
    EXPECT_EQ(libelle, "Lettres classiques");
    ASSERT_TRUE(StockageAllerAuRecord(UniteMetaMatieres().Table(), meta));
    EXPECT_TRUE(MetaMatiereEstUtilisee());
    EXPECT_EQ(LireCodeMatiere(matiere), "LATIN");
    EXPECT_EQ(LireLibelleMatiere(matiere), "Latin");
    EXPECT_EQ(LireMetaMatiereDeMatiere(matiere), meta);
}

// A stream given to a class is used; taken back from every class, it is not.
TEST_F(CrochetsInstalles, LesFilieresVoientLeursClasses) {
    ASSERT_TRUE(CreerFiliere(1, "Sections europ\xE9" "ennes", ""));
    const uint32_t filiere = StockageNumeroRecordCourant(UniteFilieres().Table());
    EXPECT_FALSE(FiliereEstUtiliseeParHandle(filiere));
    ASSERT_TRUE(CreerClasse("4E"));
    ASSERT_TRUE(ModifierFiliereClasse(filiere));
    EXPECT_EQ(FiliereDeClasseCourante(), filiere);
    EXPECT_TRUE(FiliereEstUtiliseeParHandle(filiere));
    RetirerFiliereDesClasses(filiere);
    EXPECT_FALSE(FiliereEstUtiliseeParHandle(filiere));
}

// A service's active periods are those of its class's scheme whose link is active, as the
// services list shows them; without tests its count is 0.
TEST_F(CrochetsInstalles, LesServicesVoientLeursPeriodesActives) {
    PeriodesCreerParDefaut();
    ASSERT_TRUE(CreerClasse("4B"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, 1));
    ASSERT_TRUE(CreerMatiere("Maths", "MATHS", 0, 0, false));
    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
    s.Classe = classe;
    ASSERT_TRUE(ServicesCreer(s, nullptr, false));
    const uint32_t service = StockageNumeroRecordCourant(UniteServices().Table());
    auto nom = [](uint32_t p) {
        std::string n;
        SurEnregistrement(UnitePeriodes(), p, [&] { n = PeriodeCourante().Nom.Texte(); });
        return n;
    };
    uint32_t nombre = 0;
    EXPECT_EQ(PeriodesActivesDuService(service, nombre), (std::vector<std::string>{nom(1), nom(2), nom(3)}));
    EXPECT_EQ(nombre, 3u);
    ASSERT_TRUE(ChercherRelationPeriodeService(2, service));
    ASSERT_TRUE(ModifierPeriodeActiveRelationPeriodeService(false));
    EXPECT_EQ(PeriodesActivesDuService(service, nombre), (std::vector<std::string>{nom(1), nom(3)}));
    EXPECT_EQ(CompterDevoirsDeServiceDansPeriode(AffichagePeriodes, service), 0u);

    ConstruireListeServices(kListeParClasses, {classe}, true, 0);
    ASSERT_EQ(ListeServices().Lignes.size(), 1u);
    std::string texte;
    LirePeriodesActivesService(0, texte);
    EXPECT_EQ(texte, nom(1) + ", " + nom(3));
    LireDevoirsLigneService(0, texte);
    EXPECT_EQ(texte, "") << "no test: nothing to count";
}


} // namespace
