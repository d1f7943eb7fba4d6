// The teachers' page's "S" button in the real program on the demonstration base: the supervisor
// clicks a teacher in the list, then "S", and sees that teacher's services, one row each; another
// teacher clicked afterwards brings his.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>
#include <string>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "people/DonneeProfesseur.h"
#include "people/FicheServices.h"
#include "people/ListeProfesseurs.h"
#include "recordstore/Stockage.h"
#include "tables/services/ServicesParcours.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {
namespace {

class ServicesProfesseurDemo : public essai_demo::FenetreSurDemo {
public:
    static uint32_t NombreServices(uint32_t professeur) {
        uint32_t n = 0;
        ProfesseurParcourirServices(professeur, [](void* d) { return ++*static_cast<uint32_t*>(d), false; }, &n);
        return n;
    }
    // The list's row of the teacher clicked, on the list page.
    void Choisir(uint32_t professeur) {
        ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageListeProfesseurs));
        ASSERT_NE(FicheListeProfesseurs(), nullptr);
        TVyxSortedStringList* l = FicheListeProfesseurs()->ListeProfesseurs;
        const auto& t = TableTriProfesseurs();
        int row = -1;
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i].Professeur == professeur) row = int(i) + l->Liste->FixedRows();
        ASSERT_GE(row, 0) << professeur;
        vcl::TRect r;
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne("ColProfNom")) - 1, row, r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(ServicesProfesseurDemo, LesServicesDuProfesseurChoisi) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    // two teachers of the base with different numbers of services
    uint32_t premier = 0, second = 0;
    ParcourirNumeros(UniteProfesseurs().Table(), [&] {
        const uint32_t p = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        if (p == 1 || ProfesseurCourant().Historique || !ProfesseurAServices(p)) return false;
        if (!premier) premier = p;
        else if (NombreServices(p) != NombreServices(premier)) second = p;
        return second != 0;
    });
    ASSERT_NE(premier, 0u);
    ASSERT_NE(second, 0u);

    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_NO_FATAL_FAILURE(Choisir(premier));
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageServicesProfesseurs));
    EXPECT_EQ(PageDonneeProfesseurCourante(), kPageServicesProfesseurs);
    ASSERT_NE(ServicesDuProfesseur(), nullptr) << "the page holds the teacher's services";
    EXPECT_TRUE(ServicesDuProfesseur()->isVisible());
    EXPECT_EQ(uint32_t(ServicesDuProfesseur()->Grille->rowCount()), NombreServices(premier));
    test::SauverImage(f, "donnee-professeur-services (superviseur)");

    ASSERT_NO_FATAL_FAILURE(Choisir(second));
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageServicesProfesseurs));
    ASSERT_NE(ServicesDuProfesseur(), nullptr);
    EXPECT_EQ(uint32_t(ServicesDuProfesseur()->Grille->rowCount()), NombreServices(second));
}

} // namespace
} // namespace tvl
