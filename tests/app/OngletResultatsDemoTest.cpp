// The results tab in the real program on the demonstration base: its pages as the rights and the
// screens built open them, for an administrator made on the users screen, a head teacher logged in
// through the teacher's entry and the consultation user; the page reopened after a visit elsewhere;
// the tabs clicked and stepped with the keyboard; the classes and groups container on its averages table; the marks menu's
// simulations opening the tab's page; the print command answering nothing while no printout of the
// tab is registered; the simulations' subjects options, hidden and moved up, kept by the base.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "../marks/ConnexionNotes.h"
#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "OngletResultatsEssai.h"
#include "GardeCrochet.h"
#include "MenusEssai.h"
#include "admin/MotDePasse.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/EditionsPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/ResultatsPourEcrans.h"
#include "recordstore/Stockage.h"
#include "marks/examens/CommandesBrevet.h"
#include "marks/examens/EcnAffResultatSimulation.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/core/FicheResultats.h"
#include "marks/examens/TvlAffResultatSimulationVisualisation.h"
#include "people/ListesRessources.h"
#include "results/graphs/FicheOptionGraphe.h"
#include "tables/NumerosTables.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/structure/TvlClasses.h"

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurResultats{"AR", "RESULTATS"};

class OngletResultatsDemo : public OngletResultatsSurDemo {
public:
    void OuvrirAdministrateur() { OngletResultatsSurDemo::OuvrirAdministrateur(kAdministrateurResultats, "Administrateur des resultats"); }
    static QTabWidget* Onglets() { return OngletsResultats(); }
};

// The administrator: every page whose screen is built (teachers, classes, groups, simulations,
// Zentil, annual review, multi-year follow-up, national-exam sheet); the guidance page waits for its
// screen.
TEST_F(OngletResultatsDemo, AdministrateurPagesCliqueesEtGardees) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(CliquerOnglet(kOngletResultats)) << "the administrator reaches the results tab";
    EXPECT_EQ(PagesVues(), "Professeurs|Classes|Groupes|Simulations|Zentils|Bilan annuel|Suivi pluriannuel|Fiche Brevet");
    EXPECT_EQ(PageResultatsCourante, kPageResultatsProfesseurs + 1) << "the first visit opens on the first page";
    EXPECT_EQ(VueRessourceCourante, kVueRessourceProfesseurs);
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsClasses));
    EXPECT_EQ(PageResultatsCourante, kPageResultatsClasses + 1);
    EXPECT_EQ(VueRessourceCourante, kVueRessourceClasses);
    EXPECT_TRUE(ResultatGroupeClasseAffiche);
    EXPECT_TRUE(ResultatsEcrans.EcranResultatsCourant());
    test::SauverImage(f, "resultats-classes-administrateur");

    // the groups page with the mouse: the groups list and the container without its buttons
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsGroupes));
    EXPECT_EQ(PageResultatsCourante, kPageResultatsGroupes + 1);
    EXPECT_EQ(VueRessourceCourante, kVueRessourceGroupes);
    ASSERT_NE(FicheAffichageResultatGroupeClasse, nullptr);
    EXPECT_FALSE(FicheAffichageResultatGroupeClasse->PanelBoutonsResultatGroupeClasse->isVisible());
    test::SauverImage(f, "resultats-groupes-administrateur");

    // Ctrl+Tab steps to the next visible page: the simulations, docked in the page
    QTest::keyClick(Onglets(), Qt::Key_Tab, Qt::ControlModifier);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(PageResultatsCourante, kPageResultatsSimulation + 1);
    EXPECT_FALSE(ResultatGroupeClasseAffiche) << "one screen docked at a time";
    ASSERT_NE(FicheAffichageResultatSimulation, nullptr);
    EXPECT_TRUE(FicheAffichageResultatSimulation->PanelResultatSimulation->isVisible());
    test::SauverImage(f, "resultats-simulations-administrateur");

    // away and back: the page last shown
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_EQ(PageResultatsCourante, 0);
    EXPECT_FALSE(ResultatsEcrans.EcranResultatsCourant());
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    EXPECT_EQ(PageResultatsCourante, kPageResultatsSimulation + 1);

    // the annual review's page
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsBilanAnnuel));
    EXPECT_EQ(PageResultatsCourante, kPageResultatsBilanAnnuel + 1);
    EXPECT_EQ(FicheSimulations(), nullptr);
    test::SauverImage(f, "resultats-bilan-annuel-administrateur");

    // the marks menu's simulations: the tab's page, no window of their own
    FicheMenus()->ExecuterCommande("CmdSimulations", 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(PageResultatsCourante, kPageResultatsSimulation + 1);
    EXPECT_EQ(FicheSimulations(), nullptr);

    // asked pages going round: a hidden page gives the next visible one
    struct Cas {
        int Demandee, Montree;
    };
    for (const Cas& c : {Cas{kPageResultatsOrientations, kPageResultatsProfesseurs}, Cas{kPageResultatsZentil, kPageResultatsZentil},
                         Cas{kPageResultatsProfesseurs, kPageResultatsProfesseurs}, Cas{kPageResultatsFicheBrevet, kPageResultatsFicheBrevet},
                         Cas{kPageResultatsGroupes, kPageResultatsGroupes}}) {
        ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
        SelectionnerOnglet(kOngletResultats, c.Demandee, true);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(PageResultatsCourante, c.Montree + 1) << "asked " << c.Demandee;
        EXPECT_EQ(PagesOnglets[kOngletResultats], c.Montree) << "the page shown is the one kept";
    }

    // the display menu chooses the page
    FicheMenus()->ExecuterCommande("CmdResultatsBilanAnnuel", 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(PageResultatsCourante, kPageResultatsBilanAnnuel + 1);
    EXPECT_TRUE(RegistreCoquille().Active("CmdResultatsZentil"));
    EXPECT_TRUE(RegistreCoquille().Active("CmdResultatsClassesMoyennes")) << "the averages view is registered";

    // the classes page's averages view: the print command answers with the class averages printout
    FicheMenus()->ExecuterCommande("CmdResultatsClassesMoyennes", 0);
    SelectionnerOnglet(kOngletResultats, kPageResultatsClasses, true);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(EditionsEcrans.LancerImpressionEcranCourant(true));
}

// Classes page, groups page, classes page: the container docks the averages table (view 1) with its
// button, the graphs' and the profile's buttons beside it; the groups store it too.
TEST_F(OngletResultatsDemo, ConteneurSurLeTableauDesMoyennes) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsClasses));
    ASSERT_TRUE(ResultatGroupeClasseAffiche);
    TFicheAffichageResultatGroupeClasse* c = FicheAffichageResultatGroupeClasse;
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->BtnAffResultatMoyenne->isVisible());
    EXPECT_TRUE(c->BtnAffResultatGraphique->isVisible());
    EXPECT_TRUE(c->BtnAffResultatProfil->isVisible()) << "an administrator's class profile";
    EXPECT_EQ(VueResultatGroupeClasse, kVueResultatMoyenne);
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsGroupes));
    EXPECT_FALSE(c->BtnAffResultatProfil->isVisible()) << "no profile for groups";
    EXPECT_EQ(VueResultatGroupeClasse, kVueResultatMoyenne);
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsClasses));
    EXPECT_TRUE(ResultatGroupeClasseAffiche);
    EXPECT_EQ(VueResultatGroupeClasse, kVueResultatMoyenne);
    EXPECT_EQ(FicheAffichageResultatGroupeClasse->PanelResultatGroupeClasse->children().size(), 1u) << "the table's panel";
}

// A head teacher logged in through the teacher's entry: no teachers' page, and a stored page 0
// opens the classes.
TEST_F(OngletResultatsDemo, ProfesseurPrincipalSurLesClasses) {
    ::essai::ConnexionNotes connexion;
    constexpr uint32_t kPrincipal = 2;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    {
        TPositionSauvee position(UniteClasses().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), essai_demo::ClasseDeNom("5A")));
        ASSERT_TRUE(ModifierProfPrincipalClasse(kPrincipal));
    }
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kPrincipal));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kPrincipal, true));
    PagesOnglets[kOngletResultats] = kPageResultatsProfesseurs;
    ASSERT_TRUE(CliquerOnglet(kOngletResultats)) << "a head teacher reaches the results";
    QTabWidget* o = Onglets();
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->isTabVisible(kPageResultatsProfesseurs));
    EXPECT_TRUE(o->isTabVisible(kPageResultatsClasses));
    EXPECT_EQ(PageResultatsCourante, kPageResultatsClasses + 1);
    EXPECT_EQ(PagesOnglets[kOngletResultats], kPageResultatsClasses);
    EXPECT_TRUE(o->isTabVisible(kPageResultatsSimulation)) << "a head teacher's simulations";
    test::SauverImage(f, "resultats-professeur-principal");
}

// A user of a consultation group who is no administrator: the Zentil page is an administrator's, so
// no page opens and the tab stays closed to him.
TEST_F(OngletResultatsDemo, ConsultationSansPageZentil) {
    connexion_.emplace();
    ASSERT_TRUE(connexion_->Connecter(::essai::kConsultation));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_TRUE(AdministrationEcrans.AccesConsultation());
    for (int page = 0; page < kNombrePagesResultats; ++page) EXPECT_FALSE(PageResultatsVisible(page)) << page;
    EXPECT_FALSE(CliquerOnglet(kOngletResultats)) << "no page to show";
    EXPECT_EQ(PageResultatsCourante, 0);
    EXPECT_FALSE(RegistreCoquille().Active("CmdResultatsClassesMoyennes"));
    test::SauverImage(f, "resultats-consultation-onglet-ferme");
}


// The reference subjects of the simulations' shown columns, in order.
std::vector<uint32_t> MatieresAffichees() {
    std::vector<uint32_t> v;
    for (const ColonneResultatSimulation& c : TableauResultatsSimulation.Colonnes)
        if (const auto m = LireEnregistrement<Matiere>(c.Matiere); m && c.Affichee) v.push_back(m->MetaMatiere);
    return v;
}

// The simulations' subjects options as the administrator uses them: the display menu opens the
// simulations page, a class clicked builds its results, and their button opens the dialog on the
// class level's reference subjects. A shown subject clicked and moved to the available list hides its
// column once the dialog is left with Escape; another clicked and moved up by the arrow goes before
// the first. The base saved and opened again keeps both in the level's links, and the results built
// again show the same columns.
TEST_F(OngletResultatsDemo, OptionsMatieresDesSimulations) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    const auto resultatsDUneClasse = [this]() {
        // the tab reopens on the page shown last, which the menu then greys
        if (PageResultatsCourante != kPageResultatsSimulation + 1) {
            ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuAffichage", "CmdResultatsSimulations")) << "the display menu's simulations";
        }
        ASSERT_EQ(PageResultatsCourante, kPageResultatsSimulation + 1);
        ASSERT_NE(FicheAffichageResultatSimulation, nullptr);
        TVyxSpeedButton* visualisation = FicheAffichageResultatSimulation->BtnAffResultatVisualisation;
        if (!visualisation->Down()) {
            QTest::mouseClick(visualisation, Qt::LeftButton, {}, QPoint(visualisation->width() / 2, visualisation->height() / 2));
            essai_coquille::TournerJusquAOisivete();
        }
        TFicheListeRessources* classes = FicheListeClasses();
        ASSERT_NE(classes, nullptr);
        ASSERT_GE(classes->Liste->count(), 1);
        QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(TableauResultatsSimulation.Construits) << "the class clicked builds the results";
        ASSERT_NE(FicheAffichageResultatSimulationVisualisation, nullptr);
    };
    ASSERT_NO_FATAL_FAILURE(resultatsDUneClasse());
    const uint32_t classe = TableauResultatsSimulation.Classe;
    ASSERT_NE(classe, 0u);
    const std::vector<uint32_t> avant = MatieresAffichees();
    ASSERT_GE(avant.size(), 3u);
    TVyxSpeedButton* param = FicheAffichageResultatSimulationVisualisation->BtnParam;
    ASSERT_TRUE(param->isVisible() && param->isEnabled());
    test::SauverImage(f, "options-matieres-simulations-avant-administrateur");

    // the shown list's row of a reference subject clicked
    const auto cliquerMatiere = [](TVyxSelection* s, uint32_t metaMatiere) {
        for (uint32_t i = 1; i <= s->ElementsDestination.Nombre; ++i) {
            if (LireEntreeNiveauMatiere(s->ElementsDestination[i]).MetaMatiere != metaMatiere) continue;
            vcl::TRect cellule;
            s->ListeDestination->RectangleCellule(0, int(i) - 1 + s->ListeDestination->FixedRows(), cellule);
            QTest::mouseClick(s->ListeDestination->Client(), Qt::LeftButton, {},
                              QPoint((cellule.Left + cellule.Right) / 2, (cellule.Top + cellule.Bottom) / 2));
            essai_coquille::TournerJusquAOisivete();
            return true;
        }
        return false;
    };
    const auto cliquer = [](QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    };
    const uint32_t niveau = LireNiveauClasse(classe);
    const uint32_t masquee = avant[1], premiere = avant[0], montee = avant[2];
    int vus = 0;
    {
        test::Repondeur<TFicheOptionGraphe> r([&](TFicheOptionGraphe* d) {
            ++vus;
            essai_coquille::TournerJusquAOisivete();
            TVyxSelection* s = d->SelectionMatiere;
            EXPECT_TRUE(d->GroupBoxSelection->isVisible());
            EXPECT_FALSE(d->GroupOptionTableau->isVisible()) << "no averages-table options for the simulations";
            EXPECT_FALSE(d->GroupOptions->isVisible()) << "no graph options outside the graphs";
            EXPECT_FALSE(d->PanelChoixRegroupement->isVisible());
            EXPECT_EQ(s->ElementsDestination.Nombre, avant.size()) << "one row per shown reference subject";
            for (uint32_t i = 1; i <= s->ElementsDestination.Nombre; ++i)
                EXPECT_EQ(LireEntreeNiveauMatiere(s->ElementsDestination[i]).Niveau, niveau);
            test::SauverImage(d, "options-matieres-simulations-ouverture-administrateur");
            EXPECT_TRUE(cliquerMatiere(s, masquee));
            cliquer(s->BtnEnlever);
            test::SauverImage(d, "options-matieres-simulations-matiere-masquee-administrateur");
            // Escape leaves the dialog as its close button does
            QTest::keyClick(d, Qt::Key_Escape);
        });
        cliquer(param);
    }
    ASSERT_EQ(vus, 1);
    {
        TPositionSauvee position(UniteRelationsNiveauMetaMatiere().Table());
        ASSERT_TRUE(RelationNiveauMetaMatiereTrouver(niveau, masquee));
        EXPECT_FALSE(RelationNiveauMetaMatiereCourante().Affichee) << "the level's link hidden";
    }
    std::vector<uint32_t> attendu = avant;
    std::erase(attendu, masquee);
    EXPECT_EQ(MatieresAffichees(), attendu) << "the refreshed results hide the subject's column";
    test::SauverImage(f, "options-matieres-simulations-masquee-administrateur");

    // the third subject, second now, moved up by the arrow above the first
    {
        test::Repondeur<TFicheOptionGraphe> r([&](TFicheOptionGraphe* d) {
            ++vus;
            essai_coquille::TournerJusquAOisivete();
            TVyxSelection* s = d->SelectionMatiere;
            EXPECT_TRUE(cliquerMatiere(s, montee));
            cliquer(s->BtnHaut);
            ASSERT_GE(s->ElementsDestination.Nombre, 2u);
            EXPECT_EQ(LireEntreeNiveauMatiere(s->ElementsDestination[1]).MetaMatiere, montee);
            test::SauverImage(d, "options-matieres-simulations-matiere-montee-administrateur");
            cliquer(d->BtnFermer);
        });
        cliquer(param);
    }
    ASSERT_EQ(vus, 2);
    std::swap(attendu[0], attendu[1]);
    EXPECT_EQ(MatieresAffichees(), attendu) << "the subject moved up comes first";
    test::SauverImage(f, "options-matieres-simulations-apres-administrateur");

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_TRUE(connexion_->Connecter(kAdministrateurResultats, [] { return ConnecterEtChoisirModeAcces({}); }));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    {
        TPositionSauvee position(UniteRelationsNiveauMetaMatiere().Table());
        ASSERT_TRUE(RelationNiveauMetaMatiereTrouver(niveau, masquee)) << "the link in the base opened again";
        EXPECT_FALSE(RelationNiveauMetaMatiereCourante().Affichee);
        ASSERT_TRUE(RelationNiveauMetaMatiereTrouver(niveau, premiere));
        const int32_t ordrePremiere = RelationNiveauMetaMatiereCourante().Ordre;
        ASSERT_TRUE(RelationNiveauMetaMatiereTrouver(niveau, montee));
        EXPECT_LT(RelationNiveauMetaMatiereCourante().Ordre, ordrePremiere);
        EXPECT_TRUE(RelationNiveauMetaMatiereCourante().Affichee);
    }
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_NO_FATAL_FAILURE(resultatsDUneClasse());
    EXPECT_EQ(TableauResultatsSimulation.Classe, classe);
    EXPECT_EQ(MatieresAffichees(), attendu) << "the results built again on the base opened again";
    test::SauverImage(f, "options-matieres-simulations-rouverte-administrateur");
}

} // namespace
} // namespace tvl::essai_demo
