// La liste des cours importés sur la page cachée de l'onglet des données : les cours de la table des
// cours (un cours de classe chaque semaine, un cours de groupe), une ligne par
// semaine choisie et aucune un jour férié, le nom du groupe pour un cours sans classe, un tri sur la
// salle qui garde l'ordre de la date ; l'image dans build/test-artifacts.
#include <gtest/gtest.h>

#include "GardeCrochet.h"

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclObDom.h"
#include "people/ListeCoursVyx.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/EssaiTables.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {
namespace {

class ListeCoursVyx : public ::testing::Test {
public:
    vcl::TForm fenetre;
    QWidget* hote = nullptr;
    double debut = 0;

    void SetUp() override {
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        essai::InstallerInterlocuteurLocal();
        // l'année scolaire du lundi 31 août 2026 au dimanche 4 juillet 2027
        CalendrierBase calendrier = LireCalendrier();
        calendrier.PremierJour = 46265;
        calendrier.DernierJour = 46572;
        EcrireCalendrier(calendrier);
        FixerOrigineGrille(46265);
        debut = PremiereDateAnneeRelations();
        ASSERT_EQ(debut, 46265);
        ASSERT_TRUE(CreerMatiere("ALLEMAND LV2", "ALL2", 0, 0, false));
        const uint32_t matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
        ASSERT_TRUE(CreerClasse("4B"));
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(GroupesCreer("Latin"));
        const uint32_t groupe = StockageNumeroRecordCourant(UniteGroupes().Table());
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Alain"));
        const uint32_t martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_TRUE(CreerProfesseur("DUVAL", "Bruno"));
        const uint32_t duval = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        // le cours de classe le lundi de chaque semaine, l'appel fait en semaine 3 ; celui du groupe
        // le mardi de la semaine 3
        Cours c{};
        c.IdentProduit = 501;
        c.Duree = 2;
        for (int s = 0; s <= TypeDomaineHebdomadaire::Maximum; ++s) c.Semaines.Ajouter(s);
        c.SemainesAppel.Ajouter(3);
        c.Classe = classe;
        c.Matiere = matiere;
        c.Salle.Affecter("B12");
        c.Quinzaine = 2;
        ASSERT_TRUE(CoursCreer(c));
        ASSERT_TRUE(CreerRelationCoursProfesseur(CoursNumeroCourant(), martin));
        Cours g{};
        g.IdentProduit = 502;
        g.Place = uint32_t(PlacesParJourGrille());
        g.Duree = 1;
        g.Semaines.Ajouter(3);
        g.Groupe = groupe;
        g.Salle.Affecter("A01");
        g.Quinzaine = 3;
        ASSERT_TRUE(CoursCreer(g));
        ASSERT_TRUE(CreerRelationCoursProfesseur(CoursNumeroCourant(), duval));
        fenetre.SetBounds(0, 0, 1300, 500);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1300, 500);
        fenetre.Show();
        QApplication::setActiveWindow(&fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }
    void TearDown() override {
        FermerListeCoursVyx();
        LibererFichesOuvertes();
        FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
        FinaliserListeCoursVyx();
        InscrireListeCoursVyx();
    }
    static std::vector<std::string> Colonne(int c) {
        std::vector<std::string> r;
        auto* f = FicheListeCoursVyx();
        for (size_t i : f->Ordre) r.push_back(TexteColonneCoursVyx(LignesCoursVyx()[i], c));
        return r;
    }
};

TEST_F(ListeCoursVyx, SansSemaineChoisieLaSemaineDuJour) {
    OuvrirListeCoursVyx(hote);
    TypeDomaineHebdomadaire jour{};
    DomaineSemaineDuJour(jour);
    EXPECT_TRUE(SemainesChoisiesCoursVyx() == jour);
}

// La colonne du cahier de textes dit l'entrée du cours pour la semaine de la ligne, son numéro et
// son titre ; une entrée d'une autre semaine ne se montre pas.
TEST_F(ListeCoursVyx, LaColonneDuCahierDitLEntreeDeLaSemaine) {
    ASSERT_TRUE(StockageAllerAuPremier(UniteCours().Table(), 1));
    const uint32_t cours = CoursNumeroCourant();
    TypeDomaineHebdomadaire trois{}, neuf{};
    trois.Ajouter(3);
    neuf.Ajouter(9);
    ASSERT_TRUE(CreerCahierDeTexte("Les verbes forts", cours, trois));
    const uint32_t ident = CahierDeTexteCourant().Ident;
    ASSERT_TRUE(CreerCahierDeTexte("Hors de la liste", cours, neuf));
    SemainesChoisiesCoursVyx().Vider();
    for (int s : {2, 4}) SemainesChoisiesCoursVyx().Ajouter(s);
    OuvrirListeCoursVyx(hote);
    ASSERT_EQ(Colonne(0), (std::vector<std::string>{"501", "501", "502", "501"}));
    EXPECT_EQ(Colonne(9), (std::vector<std::string>{"", std::to_string(ident) + " - Les verbes forts", "", ""}));
}

TEST_F(ListeCoursVyx, UneLigneParSemaineSaufFerieEtGroupe) {
    SemainesChoisiesCoursVyx().Vider();
    for (int s : {2, 3, 5}) SemainesChoisiesCoursVyx().Ajouter(s);
    // le lundi de la semaine 5 est férié
    ASSERT_TRUE(CreerJourFerie(debut + 28, debut + 28));
    OuvrirListeCoursVyx(hote);
    auto* f = FicheListeCoursVyx();
    ASSERT_NE(f, nullptr);
    // semaines 2, 3, 4 (entre les choisies) pour le cours de classe, sans la 5 fériée ; la 3 du groupe
    EXPECT_EQ(NombreCoursVyx(), 4);
    EXPECT_NE(f->PanelTitre->Caption().find(": 4"), std::string::npos);
    // trié par date puis professeurs
    const auto idents = Colonne(0);
    EXPECT_EQ(idents, (std::vector<std::string>{"501", "501", "502", "501"}));
    const auto classes = Colonne(5);
    EXPECT_EQ(classes[2], "Latin");
    EXPECT_EQ(classes[0], "4B");
    EXPECT_EQ(Colonne(6)[2], "SemaineQ");
    EXPECT_EQ(Colonne(8), (std::vector<std::string>{"", "FAIT", "", ""}));

    // trié sur la salle (sans clé), l'ordre reste celui de la date
    f->ListeVyxCours->DefinirColonneTri(1, "Salle");
    f->ListeVyxCours->DefinirColonneTri(2, "Date");
    f->Trier();
    EXPECT_EQ(Colonne(0), idents);
    // les semaines choisies en vert, les autres en vert foncé : la grille de cette base ne tient
    // aucune semaine A, toutes sont des semaines B (dessinées par les appels)
    ASSERT_TRUE(f->ObjetDomaine->AvecCouleursParametrables());
    for (int s : {2, 3}) EXPECT_EQ(f->ObjetDomaine->SurCouleurCelluleActive(nullptr, s), vcl::TColor(0x0000FF00)) << s;
    for (int s : {4, 5}) EXPECT_EQ(f->ObjetDomaine->SurCouleurCelluleInerte(nullptr, s), vcl::TColor(0x00008000)) << s;
    test::SauverImage(&fenetre, "ListeCoursVyx");
    // et ces couleurs arrivent à l'écran
    const QImage image = fenetre.grab().toImage();
    EXPECT_GT(test::CompterPixels(image, image.rect(), QColor(255, 255, 0)), 0) << "jaune";
    EXPECT_GT(test::CompterPixels(image, image.rect(), QColor(128, 128, 0)), 0) << "olive";
}

} // namespace
} // namespace tvl
