// Every page of the data tab in the real main window, on a copy of the demonstration base filled
// with staff, inspectors, internship masters, pupils and their guardians and a few imported
// courses: each list shown with rows, a member clicked with the mouse where the page has a data
// screen, the pages of the teachers' screen and the views of the groups' screen each pressed by
// their button. Every picture goes to build/test-artifacts (demo-donnees-*.png) to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "dialogs/ListeMaitresDeStage.h"
#include "dialogs/ListeMatieres.h"
#include "objectdb/TableauIndices.h"
#include "people/DonneeGroupe.h"
#include "people/DonneeProfesseur.h"
#include "people/EssaiResponsables.h"
#include "people/FicheDonnees.h"
#include "people/ListeAgents.h"
#include "people/ListeCoursVyx.h"
#include "people/ListeProfesseurs.h"
#include "people/ListesRessources.h"
#include "people/AffichageEleve.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/pupils/EcnEleve.h"
#include "dialogs/PanelEleves.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CrochetsTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"
#include "controls/AdministrationPourEcrans.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {
namespace {

class DonneesDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<TypeDomaineHebdomadaire> semaines_{SemainesChoisiesCoursVyx()};

    void SetUp() override {
        // the supervisor, an administrator with every right
        OuvrirSuperviseur(1280, 760);
    }
    // The picture, once the page shown lies whole in the window and takes most of its height.
    void Image(const std::string& nom) {
        essai_coquille::TournerJusquAOisivete();
        ASSERT_NE(FicheDonnees(), nullptr);
        QWidget* page = FicheDonnees()->OngletDonnees->currentWidget();
        ASSERT_NE(page, nullptr) << nom;
        EXPECT_TRUE(page->isVisible()) << nom;
        const QRect zone(page->mapTo(f, QPoint(0, 0)), page->size());
        EXPECT_TRUE(f->rect().contains(zone)) << nom;
        EXPECT_GT(zone.height(), f->height() / 2) << nom;
        test::SauverImage(f, "demo-donnees-" + nom);
    }
    static int Lignes(TVyxSortedStringList* l) { return l->Liste->RowCount() - l->Liste->FixedRows(); }
    // A click on a row's cell (the first row of data: 0), as a user picks a member.
    static void Cliquer(TVyxSortedStringList* l, int ligne, const char* colonne = nullptr) {
        const int affichee = colonne ? l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1 : 0;
        vcl::TRect r;
        l->RectangleCellule(affichee, l->Liste->FixedRows() + ligne, r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }

    // The people the demonstration base does not hold.
    void Remplir() {
        // a school year, when the base has none: the weeks of the courses page are its own
        if (PremiereDateAnneeRelations() < 1) {
            CalendrierBase calendrier = LireCalendrier();
            calendrier.PremierJour = 46265; // Monday 31 August 2026
            calendrier.DernierJour = 46572;
            EcrireCalendrier(calendrier);
            FixerOrigineGrille(46265);
        }
        const double debut = PremiereDateAnneeRelations();
        ASSERT_GT(debut, 1);
        for (auto [nom, prenom, tel] : {std::tuple{"LEROY", "Marc", "0123456789"}, std::tuple{"PETIT", "Jean", "0478563412"},
                                       std::tuple{"ARNAUD", "Sophie", ""}}) {
            ASSERT_TRUE(CreerAgent(nom, prenom));
            if (*tel) {
                ASSERT_TRUE(ModifierTelFixeAgent(tel));
            }
        }
        ASSERT_TRUE(ModifierEmailAgent("sophie.arnaud@exemple.fr"));
        const uint32_t ipr = RecupererFonctionIPR();
        ASSERT_NE(ipr, 0u);
        ASSERT_TRUE(CreerDiscipline("MATH", "Mathematiques"));
        ASSERT_TRUE(CreerDiscipline("HIST", "Histoire-geographie"));
        for (auto [nom, prenom] : {std::pair{"GARNIER", "Paul"}, std::pair{"FAURE", "Claire"}}) {
            ASSERT_TRUE(CreerAgent(nom, prenom));
            ASSERT_TRUE(ModifierFonctionAgent(ipr));
            const uint32_t agent = StockageNumeroRecordCourant(UniteAgents().Table());
            TTableauIndices disciplines;
            for (const char* code : {"MATH", "HIST"}) {
                ASSERT_TRUE(DisciplinesChercherParCode(code));
                disciplines.AjouterEnFin(StockageNumeroRecordCourant(UniteDisciplines().Table()));
            }
            ASSERT_TRUE(CreerRelationsAgentDiscipline(agent, &disciplines));
        }
        for (auto [nom, prenom] : {std::pair{"DUPONT", "Marc"}, std::pair{"LEGER", "Anne"}}) ASSERT_TRUE(CreerMaitreDeStage(nom, prenom));
        MaitresDeStageToutExtraire();
        // pupils of 6A and 5B, two of them sharing their guardians
        ASSERT_TRUE(ClassesPositionnerSurNom("6A"));
        const uint32_t sixieme = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(ClassesPositionnerSurNom("5B"));
        const uint32_t cinquieme = StockageNumeroRecordCourant(UniteClasses().Table());
        auto eleve = [](const char* nom, const char* prenom, uint32_t classe) {
            EXPECT_TRUE(CreerEleve(nom, prenom, classe, 39000));
            return StockageNumeroRecordCourant(UniteEleves().Table());
        };
        const uint32_t marie = eleve("DURAND", "Marie", sixieme), paul = eleve("DURAND", "Paul", cinquieme);
        const uint32_t luc = eleve("BERNARD", "Luc", cinquieme);
        eleve("MARTIN", "Julie", sixieme);
        const uint32_t famille = essai::LierResponsables(marie, "DURAND", "Anne", "DURAND");
        ASSERT_NE(famille, 0u);
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), paul));
        ASSERT_TRUE(ModifierResponsablesEleve(famille, false));
        ASSERT_NE(essai::LierResponsables(luc, "BERNARD", "Pierre", ""), 0u);
        // three of them in the first group, from the first day the screens may count (the
        // demonstration base's own year, none, comes back with its header)
        ASSERT_TRUE(GroupesTrouverParNom("Allemand LV2"));
        const uint32_t allemand = StockageNumeroRecordCourant(UniteGroupes().Table());
        for (uint32_t e : {marie, paul, luc}) ASSERT_TRUE(GroupeAjouterEleve(e, allemand, 0, debut + 364));
        // two imported courses of 6A every week, Monday and Tuesday
        ASSERT_TRUE(MatieresPositionnerSurCodeOuLibelle("MATHS", true));
        Cours c{};
        c.IdentProduit = 701;
        c.Duree = 2;
        for (int s = 0; s <= TypeDomaineHebdomadaire::Maximum; ++s) c.Semaines.Ajouter(s);
        c.Classe = sixieme;
        c.Matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
        c.Salle.Affecter("B12");
        c.Quinzaine = 2;
        ASSERT_TRUE(CoursCreer(c));
        Cours d = c;
        d.IdentProduit = 702;
        d.Place = uint32_t(PlacesParJourGrille());
        d.Duree = 1;
        d.Classe = cinquieme;
        d.Salle.Affecter("A01");
        d.Quinzaine = 0;
        ASSERT_TRUE(CoursCreer(d));
        SemainesChoisiesCoursVyx().Vider();
        for (int s : {4, 5, 6}) SemainesChoisiesCoursVyx().Ajouter(s);
    }
};

TEST_F(DonneesDemo, ChaquePageDeLOngletAvecSesDonnees) {
    Remplir();
    if (HasFatalFailure()) return;

    ASSERT_NO_FATAL_FAILURE(Page(kPageMatieres));
    ASSERT_NE(FicheListeMatieres(), nullptr);
    EXPECT_GE(Lignes(FicheListeMatieres()->ListeMatieres), 5);
    // the list takes the page's height, laid out with the tab
    EXPECT_GT(FicheListeMatieres()->ListeMatieres->height(), 300);
    Cliquer(FicheListeMatieres()->ListeMatieres, 1);
    Image("matieres");

    // the teachers: the list page, a teacher clicked, then each page button shown
    ASSERT_NO_FATAL_FAILURE(Page(kPageProfesseurs));
    ASSERT_NE(FicheListeProfesseurs(), nullptr);
    TVyxSortedStringList* profs = FicheListeProfesseurs()->ListeProfesseurs;
    EXPECT_GT(Lignes(profs), 3);
    Cliquer(profs, 1, "ColProfNom");
    EXPECT_EQ(SelectionRessources[kVueRessourceProfesseurs].Nombre(), 1u);
    ASSERT_NE(FicheDonneeProfesseur(), nullptr);
    EXPECT_TRUE(FicheDonneeProfesseur()->BtnGenererBase->isEnabled());
    Image("professeurs-liste");
    int pages = 0;
    for (QToolButton* b : FicheDonneeProfesseur()->findChildren<QToolButton*>()) {
        if (!b->isVisible() || !b->objectName().startsWith("BtnAfficher")) continue;
        QTest::mouseClick(b, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
        Image("professeurs-" + b->objectName().mid(11).toLower().toStdString());
        ++pages;
    }
    EXPECT_GE(pages, 3) << "list, files and services";

    ASSERT_NO_FATAL_FAILURE(Page(kPageClasses));
    ASSERT_NE(FicheListeClasses(), nullptr);
    EXPECT_EQ(FicheListeClasses()->Liste->count(), 7);
    Image("classes");

    // the groups: a group clicked, then each view of the group screen by its button
    ASSERT_NO_FATAL_FAILURE(Page(kPageGroupes));
    ASSERT_NE(FicheListeGroupes(), nullptr);
    QListWidget* groupes = FicheListeGroupes()->Liste;
    ASSERT_EQ(groupes->count(), 3);
    QTest::mouseClick(groupes->viewport(), Qt::LeftButton, {}, groupes->visualItemRect(groupes->item(0)).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheDonneeGroupe(), nullptr);
    ASSERT_EQ(SelectionRessources[kVueRessourceGroupes].Nombre(), 1u);
    const uint32_t groupe = SelectionRessources[kVueRessourceGroupes].Premier();
    // the pupils the group holds in the period shown, which the views list
    ASSERT_TRUE(StockageAllerAuRecord(UniteGroupes().Table(), groupe));
    const size_t membres = GroupeCompterEleves(AffichagePeriodes.Selection.DateDebut, AffichagePeriodes.Selection.DateFin);
    EXPECT_GE(membres, 1u);
    std::vector<int> vues;
    for (int v = kVueListeGroupe; v <= kVueServicesGroupe; ++v) {
        QToolButton* b = FicheDonneeGroupe()->Boutons[v];
        if (!b || !FicheDonneeGroupe()->BoutonVisible(v)) continue;
        vues.push_back(v);
        QTest::mouseClick(b, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(VueDonneeGroupeCourante(), v);
        if (v == kVueListeGroupe) {
            ASSERT_NE(FicheAffichageEleve(), nullptr);
            EXPECT_EQ(size_t(FicheAffichageEleve()->Liste->rowCount()), membres);
        }
        if (v == kVueInfosElevesGroupe) {
            EXPECT_NE(FicheAffichageInfosEleve(), nullptr) << "the pupils' file for an administrator";
            ASSERT_TRUE(FicheListeElevesSelection);
            TVyxSortedStringList* l = FicheListeElevesSelection->ListeElevesSelection;
            EXPECT_EQ(size_t(Lignes(l)), membres);
        }
        Image("groupes-vue" + std::to_string(v));
    }
    // the list and the pupils' file at least, for a user who may see the files
    EXPECT_GE(vues.size(), 2u);
    EXPECT_NE(std::find(vues.begin(), vues.end(), kVueInfosElevesGroupe), vues.end());

    // the pupils, every one listed (one is clicked at the end: his class then chooses what the
    // internship masters' page lists)
    ASSERT_NO_FATAL_FAILURE(Page(kPageEleves));
    ASSERT_NE(FicheListeEleves(), nullptr);
    EXPECT_EQ(Lignes(FicheListeEleves()->ListeEleves), 175 + 4) << "the base's hundred and seventy-five pupils and the four made here";
    Image("eleves");

    ASSERT_NO_FATAL_FAILURE(Page(kPageResponsables));
    ASSERT_NE(FicheListeResponsables(), nullptr);
    EXPECT_GE(Lignes(FicheListeResponsables()->ListeResponsables), 3);
    Cliquer(FicheListeResponsables()->ListeResponsables, 0, "ColResponsableNom");
    Image("responsables");

    ASSERT_NO_FATAL_FAILURE(Page(kPageMaitresDeStage));
    ASSERT_NE(FicheListeMaitresDeStage(), nullptr);
    EXPECT_EQ(Lignes(FicheListeMaitresDeStage()->ListeMaitreDeStage), 2);
    Cliquer(FicheListeMaitresDeStage()->ListeMaitreDeStage, 0);
    Image("maitres-de-stage");

    ASSERT_NO_FATAL_FAILURE(Page(kPagePersonnels));
    ASSERT_NE(FicheListePersonnels(), nullptr);
    EXPECT_GE(FicheListePersonnels()->Lignes.size(), 3u);
    Cliquer(FicheListePersonnels()->Liste, 0, "ColPersonnelNom");
    EXPECT_EQ(SelectionRessources[kVueRessourcePersonnels].Nombre(), 1u);
    Image("personnels");

    ASSERT_NO_FATAL_FAILURE(Page(kPageInspecteurs));
    ASSERT_NE(FicheListeInspecteurs(), nullptr);
    EXPECT_EQ(FicheListeInspecteurs()->Lignes.size(), 2u);
    Cliquer(FicheListeInspecteurs()->Liste, 0, "ColInspecteurNom");
    Image("inspecteurs");

    // the hidden courses page, shown as when its tab is made visible
    FicheDonnees()->OngletDonnees->setTabVisible(kPageCours, true);
    FicheDonnees()->OngletDonnees->setCurrentIndex(kPageCours);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(PageDonneesCourante(), kPageCours);
    ASSERT_NE(FicheListeCoursVyx(), nullptr);
    // the demonstration timetable gives 20 lessons over weeks 4 to 6: five weekly courses, one A, two B,
    // the replacement of week 6 and the study of week 4
    ASSERT_EQ(NombreCoursVyx(), 6 + 20) << "two courses in three weeks, and the timetable's lessons";
    EXPECT_FALSE(TexteColonneCoursVyx(LignesCoursVyx()[0], 3).empty()) << "the subject";
    Image("cours");

    // a pupil clicked in his list: he is the selection
    ASSERT_NO_FATAL_FAILURE(Page(kPageEleves));
    Cliquer(FicheListeEleves()->ListeEleves, 0);
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 1u);
    Image("eleves-choisi");
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
} // namespace tvl
