// The report-card screen in the real main window on the demo base: the report-cards tab's entry
// sheet, a class then a pupil chosen with the mouse, then the same screen in the pupil file's
// report-card tab; pictures of both for a person to look at.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "BaseDemoEssai.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "controls/VclListe.h"
#include "dialogs/PanelEleves.h"
#include "marks/bulletins/TitreBulletin.h"
#include "marks/bulletins/EcnAffBulletin.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {
namespace {

// The standard template with the subjects' first appraisal and the council's.
void EbdModeleStandard() {
    ASSERT_TRUE(essai_demo::AllerAuBulletinStandard());
    Bulletin b = BulletinCourant();
    b.MoyenneEleve = b.MoyenneClasse = b.MoyennesExtremes = b.MoyenneGenerale = 1;
    b.Professeurs[0].Affichee = 1;
    BulletinModifier(b);
}

std::string EbdNomClasse(uint32_t classe) {
    std::string nom;
    LireNomClasse(classe, nom);
    return nom;
}

class EcranBulletinDemo : public essai_demo::FenetreSurDemo {};

// Taken with the rights of the office user, in modification mode, who may see and enter the report
// cards.
TEST_F(EcranBulletinDemo, OngletBulletinsPuisFicheEleve) {
    ::essai::ConnexionEssai connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1300, 860));
    ASSERT_NO_FATAL_FAILURE(EbdModeleStandard());
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, kPeriodeT1);
    SelectionnerOnglet(kOngletBulletins, kPageBulletinsSaisie, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheBulletins, nullptr);
    ASSERT_EQ(FicheBulletins->OngletBulletins->currentIndex(), kPageBulletinsSaisie);
    ASSERT_TRUE(AffichageBulletinOuvert);
    ASSERT_NE(FicheAffichageBulletin, nullptr);
    EXPECT_EQ(VueBulletinCourante, kVueBulletinEleve);
    EXPECT_NE(&DonneesAffichageBulletin(), &DonneesImpressionBulletins());
    TFicheAffichageBulletin* e = FicheAffichageBulletin;
    auto titre = [&] { return win::FromQString(e->PanelTitre->text()); };
    EXPECT_TRUE(e->PanelBulletin->isVisible());
    EXPECT_TRUE(e->TitreRouge) << titre();

    // a class chosen in the classes list: its general card
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    ASSERT_TRUE(classes->Liste->isVisible());
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(5)).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionRessources[kVueRessourceClasses].Nombre(), 1u);
    const uint32_t classe = SelectionRessources[kVueRessourceClasses].Premier();
    EXPECT_EQ(titre(), TraduireCle("EcnAffBulletinBulletinGeneralDeLaClasse") + " " + EbdNomClasse(classe));
    EXPECT_EQ(e->Mode, kModeBulletinClasse);
    test::SauverImage(f, "ecran-bulletin-demo-classe");

    // a pupil chosen in the docked panel: his card
    ASSERT_NE(FicheListeElevesSelection, nullptr);
    TVyxStringList* eleves = FicheListeElevesSelection->ListeElevesSelection->Liste;
    vcl::TRect r;
    eleves->RectangleCellule(0, eleves->FixedRows(), r);
    QTest::mouseClick(eleves->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(ElevesCourants().size(), 1u);
    const uint32_t eleve = ElevesCourants().front();
    std::string nom;
    FormaterNomEleve(eleve, 3, nom);
    EXPECT_EQ(titre(), TitreAvecNom(TraduireCle("EcnAffBulletinTitre"), nom));
    EXPECT_EQ(e->Mode, kModeBulletinEleve);
    EXPECT_EQ(DonneesAffichageBulletin().Eleve, eleve);
    EXPECT_EQ(e->BulletinEleve->RowCount(), int(DonneesAffichageBulletin().Services.size()) + 1);
    // the demo's first pupil of that class in the first trimester, worked by hand: her five subjects,
    // each of coefficient 1, give (8,00 + 6,42 + 7,63 + 7,50 + 5,30) / 5 = 34,85 / 5 = 6,97
    EXPECT_EQ(nom, "Agathe ANDRE");
    const struct {
        const char* matiere;
        TNote moyenne;
    } attendues[] = {{"Fran\xE7" "ais", 8 * 256}, {"Math\xE9matiques", 6 * 256 + 42}, {"Histoire-G\xE9ographie", 7 * 256 + 63},
                     {"Anglais LV1", 7 * 256 + 50}, {"Sciences vie et Terre", 5 * 256 + 30}};
    const std::vector<ServiceBulletin>& services = DonneesAffichageBulletin().Services;
    ASSERT_EQ(services.size(), std::size(attendues));
    for (size_t i = 0; i < services.size(); ++i) {
        std::string matiere;
        if (StockageAllerAuRecord(UniteMatieres().Table(), services[i].Matiere)) matiere = MatiereCourante().Libelle.Texte();
        EXPECT_EQ(matiere, attendues[i].matiere) << i;
        EXPECT_EQ(services[i].Lignes[0].MoyenneEleve, attendues[i].moyenne) << matiere;
        EXPECT_EQ(services[i].Lignes[0].Coefficient, 256) << matiere;
    }
    EXPECT_EQ(e->Panel1->text().toStdString(), "06,97");
    test::SauverImage(f, "ecran-bulletin-demo-eleve");

    // the pupil file's report-card tab, for the same pupil
    SelectionnerOnglet(kOngletDonnees, kPageEleves, true);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(AffichageBulletinOuvert) << "left with the report-cards tab";
    ChoisirSousVueDonneeEleve(kSousVueFiches, 0);
    essai_coquille::TournerJusquAOisivete();
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleve});
    TFicheAffichageInfosEleve* fiche = FicheAffichageInfosEleve();
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->OngletVisible(kFicheBulletin));
    QTest::mouseClick(fiche->OngletInfosEleve->tabBar(), Qt::LeftButton, {},
                      fiche->OngletInfosEleve->tabBar()->tabRect(kFicheBulletin).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(fiche->OngletInfosEleve->currentIndex(), kFicheBulletin);
    ASSERT_TRUE(AffichageBulletinOuvert);
    e = FicheAffichageBulletin;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->PanelBulletin->parentWidget(), fiche->Panels[kFicheBulletin]);
    EXPECT_EQ(e->Mode, kModeBulletinEleve) << titre();
    EXPECT_EQ(titre(), TitreAvecNom(TraduireCle("EcnAffBulletinTitre"), nom));
    test::SauverImage(f, "ecran-bulletin-demo-fiche-eleve");
    // the pupil file reopens on the tab it was left on: left on the identity, as the next test expects
    QTest::mouseClick(fiche->OngletInfosEleve->tabBar(), Qt::LeftButton, {},
                      fiche->OngletInfosEleve->tabBar()->tabRect(kFicheIdentite).center());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(AffichageBulletinOuvert);
    SelectionnerOnglet(kOngletDonnees, 0, true);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(AffichageBulletinOuvert);
}

} // namespace
} // namespace tvl
