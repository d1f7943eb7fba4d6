// The internship masters page of the data tab in the real main window: a new base by the shell's
// command, two masters and their trainees, the masters page chosen, a master clicked in the list:
// his trainees in the page at the right, under the 30-pixel band, the page's buttons hidden; a
// click on a trainee opens his file on the pupils page. Picture in build/test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <optional>
#include <string>
#include <utility>

#include "Boucle.h"
#include "FenetreEssai.h"
#include "UtilisateursEssai.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/ListeMaitresDeStage.h"
#include "foundation/DateHeure.h"
#include "people/FicheDonnees.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlMutateursEleve.h"

namespace tvl {
namespace {

class DonneeMaitreDeStageFenetre : public essai_coquille::FenetreEssai {
public:
    uint32_t dupont = 0, martin = 0;
    // the user the test logs in
    ::essai::ConnexionEssai connexion_;

    void SetUp() override {
        // the supervisor of a base with companies sees the masters page
        ASSERT_TRUE(connexion_.Connecter(::essai::kSuperviseur));
        OuvrirFenetre(1280, 760, [] { AdministrationEcrans.ActiviteEntreprises = [] { return true; }; });
        ASSERT_TRUE(RegistreCoquille().Executer("CmdNouveau"));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(BaseChargee());
        CalendrierBase annee = LireCalendrier();
        annee.PremierJour = EncoderDate(2025, 9, 1);
        annee.DernierJour = EncoderDate(2026, 7, 4);
        EcrireCalendrier(annee);
        ASSERT_TRUE(CreerClasse("3A"));
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerMaitreDeStage("DUPONT", "Marc"));
        dupont = StockageNumeroRecordCourant(UniteMaitresDeStage().Table());
        ASSERT_TRUE(CreerMaitreDeStage("LEGER", "Anne"));
        const uint32_t leger = StockageNumeroRecordCourant(UniteMaitresDeStage().Table());
        for (const auto& [nom, maitre] : {std::pair{"MARTIN", dupont}, std::pair{"PETIT", leger}}) {
            ASSERT_TRUE(CreerEleve(nom, "Eva", classe, EncoderDate(2011, 4, 2)));
            if (std::string(nom) == "MARTIN") martin = StockageNumeroRecordCourant(UniteEleves().Table());
            ASSERT_TRUE(ModifierChampEleve(ChampEleve::MaitreDeStage, maitre));
        }
        MaitresDeStageToutExtraire();
    }
    QRect DansFenetre(QWidget* w) const { return QRect(w->mapTo(f, QPoint(0, 0)), w->size()); }
};

TEST_F(DonneeMaitreDeStageFenetre, LesStagiairesDuMaitreChoisiADroite) {
    SelectionnerOnglet(kOngletDonnees, kPageMaitresDeStage, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(PageDonneesCourante(), kPageMaitresDeStage);
    ASSERT_EQ(VueRessourceCourante, kVueRessourceMaitresStage);
    TFicheAffichageDonneeMaitreDeStage* d = FicheDonneeMaitreDeStage();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(PageDonneeMaitreDeStageCourante(), 2);
    EXPECT_FALSE(d->PanelBoutonsDonneeMaitreDeStage->isVisible());
    // the columns' titles come from the catalogue, titled even in a new base
    ASSERT_TRUE(ChercherColonneListe(16, "ColMaitreDeStageNom"));
    EXPECT_EQ(LigneCouranteColonnes().LibelleLong.Texte(), "Nom");

    // Dupont clicked in the masters list
    TFicheListeMaitreDeStage* l = FicheListeMaitresDeStage();
    ASSERT_NE(l, nullptr);
    auto* liste = l->ListeMaitreDeStage;
    const int row = l->LigneDe(dupont) - 1 + liste->Liste->FixedRows();
    vcl::TRect r;
    liste->RectangleCellule(liste->LirePositionAfficheeColonne(liste->LireNumeroColonne("ColMaitreDeStageNom")) - 1, row, r);
    QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheListeDesEleves(), nullptr);
    ASSERT_EQ(FicheListeDesEleves()->Lignes.size(), 1u);
    EXPECT_EQ(FicheListeDesEleves()->Lignes.front().Eleve, martin);

    // the page at the right of its host, under the band, at its width; the list at its left
    QWidget* hote = d->PanelDonneeMaitreDeStage->parentWidget();
    ASSERT_NE(hote, nullptr);
    const QRect page = d->PanelDonneeMaitreDeStage->geometry();
    EXPECT_EQ(page.top(), 30);
    EXPECT_EQ(page.right(), hote->width() - 1);
    EXPECT_EQ(page.height(), hote->height() - 30);
    EXPECT_GE(page.width(), 144);
    EXPECT_LE(DansFenetre(liste).right(), DansFenetre(d->PanelDonneeMaitreDeStage).left());
    test::SauverImage(f, "MaitresDeStage-Fenetre");

    // a click on the trainee: his file on the pupils page
    auto* eleves = FicheListeDesEleves()->ListeEleves;
    eleves->RectangleCellule(0, eleves->Liste->FixedRows(), r);
    QTest::mouseDClick(eleves->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(PageDonneesCourante(), kPageEleves);
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].Premier(), martin);
    EXPECT_EQ(SousVueDonneeEleveCourante, kSousVueFiches);
    EXPECT_EQ(FicheDonneeMaitreDeStage(), nullptr);
}

} // namespace
} // namespace tvl
