// The groups' data screen as a user uses it: the group's pupils list first, the pupils' information
// button which sets the pupil choice and the identity form, then the way back to the list; a second
// docking and one removal too many do nothing; the group's services and the notebook waiting; the picture
// in build/test-artifacts.
#include "Artefacts.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QPixmap>
#include <QToolButton>
#include <tuple>

#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "people/pupils/photos/EcnTrombinoscope.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "dialogs/InfosEleveClient.h"
#include "people/AffichageEleve.h"
#include "people/DonneeGroupe.h"
#include "people/ListesRessources.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclSaisie.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/EssaiTables.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "foundation/DateHeure.h"
#include "people/FicheServices.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EmploiDuTempsPourEcrans.h"
#include "tables/EssaiCours.h"
#include "people/ListeCoursVyx.h"
#include "UtilisateursEssai.h"
#include <QLabel>
#include <QTableWidget>
#include <QHeaderView>

namespace tvl {
namespace {

class DonneeGroupe : public ::testing::Test {
public:
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    essai::GardeCrochet<EmploiDuTempsPourEcrans> gardeEmploiDuTemps{EmploiDuTempsEcrans};
    // the secretary with every right; a user whose group sees neither the services nor the notebook
    static constexpr essai::CompteEssai kSansServices{"SSC", "SERV"};
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion{{{kSansServices, "Sans services", ngModification,
                                      essai::SansDroits({Droit::SBAccesService, Droit::SBAccesCahierDeTexte})}}};
    vcl::TForm fenetre;
    QWidget* hote = nullptr;

    void SetUp() override {
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        essai::InstallerInterlocuteurLocal();
        ASSERT_TRUE(GroupesCreer("Latin"));
        SelectionRessources[kVueRessourceGroupes].Remplacer(StockageNumeroRecordCourant(UniteGroupes().Table()));
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        VueRessourceCourante = kVueRessourceGroupes;
        OngletCourant = 1;
        fenetre.SetBounds(0, 0, 900, 500);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 900, 500);
        fenetre.Show();
        QApplication::setActiveWindow(&fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }
    void TearDown() override {
        AffichagePeriodes.Selection = {};
        ListesElevesSurAnneeEntiere = true;
        DetacherDonneeGroupe();
        ViderVueDonneeGroupe();
        LibererFichesOuvertes();
        VueRessourceCourante = 0;
        OngletCourant = 0;
        FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
        SelectionRessources.Reinitialiser();
    }
    // The notebook in use and a course in the timetable, what its button waits for besides the right.
    static void AvecCahierDeTextes() {
        const uint32_t cours = essai::CoursDeClasse(0, {});
        tvl::TypeDomaineHebdomadaire s{};
        s.Ajouter(1);
        EXPECT_TRUE(tvl::CreerCahierDeTexte("", cours, s));
    }
    static void Bouton(int vue) {
        QTest::mouseClick(FicheDonneeGroupe()->Boutons[vue], Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(DonneeGroupe, ListePuisInformationsDesEleves) {
    AttacherDonneeGroupe(hote);
    auto* f = FicheDonneeGroupe();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(VueDonneeGroupeCourante(), kVueListeGroupe);
    EXPECT_TRUE(f->Boutons[kVueListeGroupe]->isChecked());
    ASSERT_NE(FicheAffichageEleve(), nullptr);
    EXPECT_TRUE(FicheAffichageEleve()->Ancree());
    // a second docking does nothing
    AttacherDonneeGroupe(hote);
    EXPECT_EQ(FicheDonneeGroupe(), f);

    ASSERT_TRUE(f->Boutons[kVueInfosElevesGroupe]->isVisibleTo(f));
    Bouton(kVueInfosElevesGroupe);
    EXPECT_EQ(VueDonneeGroupeCourante(), kVueInfosElevesGroupe);
    EXPECT_FALSE(FicheAffichageEleve()->Ancree());
    // with no teacher logged in, the tabbed form, not the information page
    EXPECT_TRUE(FichesEleveAncrees());
    EXPECT_EQ(FicheInfosEleveClient(), nullptr);
    EXPECT_TRUE(InfosEleveIdentAncree());
    EXPECT_TRUE(f->Boutons[kVueInfosElevesGroupe]->isChecked());
    EXPECT_FALSE(f->Boutons[kVueListeGroupe]->isChecked());
    test::SauverImage(&fenetre, "DonneeGroupe-InfosEleves");

    Bouton(kVueListeGroupe);
    EXPECT_FALSE(FichesEleveAncrees());
    EXPECT_FALSE(InfosEleveIdentAncree());
    EXPECT_TRUE(FicheAffichageEleve()->Ancree());

    // the current view comes back at the next docking; one removal too many does nothing
    Bouton(kVueInfosElevesGroupe);
    DetacherDonneeGroupe();
    DetacherDonneeGroupe();
    EXPECT_EQ(FicheDonneeGroupe(), nullptr);
    EXPECT_FALSE(FichesEleveAncrees());
    AttacherDonneeGroupe(hote);
    EXPECT_EQ(VueDonneeGroupeCourante(), kVueInfosElevesGroupe);
    EXPECT_TRUE(FichesEleveAncrees());
}

// The group's photo board: its button shows one cell per pupil of the group, then the way back to the
// list removes it.
TEST_F(DonneeGroupe, TrombinoscopeDesElevesDuGroupe) {
    const uint32_t groupe = SelectionRessources[kVueRessourceGroupes].Premier();
    SelectionRessources.Genre = kVueRessourceGroupes; // the groups view shows, as when the page is reached
    ASSERT_TRUE(CreerClasse("4A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    const double debut = PremiereDateAnneeRelations(), fin = debut + 364;
    for (const char* nom : {"ARNAUD", "BERNARD", "CARON"}) {
        ASSERT_TRUE(CreerEleve(nom, "X", classe, 0));
        if (std::string(nom) != "BERNARD") {
            ASSERT_TRUE(GroupeAjouterEleve(StockageNumeroRecordCourant(UniteEleves().Table()), groupe, debut, fin));
        }
    }
    AttacherDonneeGroupe(hote);
    auto* f = FicheDonneeGroupe();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->Boutons[kVueTrombinoscopeGroupe]->isVisibleTo(f));
    Bouton(kVueTrombinoscopeGroupe);
    EXPECT_EQ(VueDonneeGroupeCourante(), kVueTrombinoscopeGroupe);
    ASSERT_TRUE(TrombinoscopeAncre());
    ASSERT_NE(FicheTrombinoscope(), nullptr);
    EXPECT_EQ(FicheTrombinoscope()->NombreCellules, 2) << "the group's two pupils, not the class's three";
    test::SauverImage(&fenetre, "DonneeGroupe-Trombinoscope");
    Bouton(kVueListeGroupe);
    EXPECT_FALSE(TrombinoscopeAncre());
}

// The chosen group's services (view 5), then the notebook (view 4) which waits for its subsystem; each
// button shows only with its right.
TEST_F(DonneeGroupe, ServicesEtCahierDeTextes) {
    const uint32_t groupe = SelectionRessources[kVueRessourceGroupes].Premier();
    ASSERT_TRUE(GroupesCreer("Grec"));
    const uint32_t grec = StockageNumeroRecordCourant(UniteGroupes().Table());
    for (const auto& [libelle, code, g] : {std::tuple{"Latin", "LAT", groupe}, std::tuple{"Grec ancien", "GREC", grec}}) {
        ASSERT_TRUE(CreerMatiere(libelle, code, 0, 0, false));
        Service r;
        ServicesInitialiserEnregistrement(r);
        r.Matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
        r.Groupe = g;
        ASSERT_TRUE(ServicesCreer(r, nullptr, true)) << code;
    }
    // the notebook in use, its module absent from this program: an entry and a course
    AvecCahierDeTextes();
    ASSERT_TRUE(connexion.Connecter(kSansServices));
    AttacherDonneeGroupe(hote);
    auto* f = FicheDonneeGroupe();
    ASSERT_NE(f, nullptr);
    // without the rights, neither services nor notebook
    EXPECT_FALSE(f->Boutons[kVueServicesGroupe]->isVisibleTo(f));
    EXPECT_FALSE(f->Boutons[kVueCahierTexteGroupe]->isVisibleTo(f));
    DetacherDonneeGroupe();
    ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
    AttacherDonneeGroupe(hote);
    f = FicheDonneeGroupe();
    ASSERT_TRUE(f->Boutons[kVueServicesGroupe]->isVisibleTo(f));
    Bouton(kVueServicesGroupe);
    EXPECT_EQ(VueDonneeGroupeCourante(), kVueServicesGroupe);
    ASSERT_NE(ServicesDonneeGroupe(), nullptr);
    QTableWidget* g = ServicesDonneeGroupe()->Grille;
    ASSERT_EQ(g->rowCount(), 1) << "the Latin group's service, not the Greek one's";
    EXPECT_EQ(g->item(0, 0)->text().toStdString(), "Latin");
    EXPECT_TRUE(g->isVisible());
    test::SauverImage(&fenetre, "DonneeGroupe-Services");

    ASSERT_TRUE(f->Boutons[kVueCahierTexteGroupe]->isVisibleTo(f));
    Bouton(kVueCahierTexteGroupe);
    EXPECT_EQ(VueDonneeGroupeCourante(), kVueCahierTexteGroupe);
    EXPECT_EQ(ServicesDonneeGroupe(), nullptr) << "the services view is undocked";
    auto* attente = f->findChild<QLabel*>("PanelAttenteCahierTexte");
    ASSERT_NE(attente, nullptr);
    EXPECT_TRUE(attente->isVisible());
    test::SauverImage(&fenetre, "DonneeGroupe-CahierTexte");
    Bouton(kVueListeGroupe);
    EXPECT_EQ(f->findChild<QLabel*>("PanelAttenteCahierTexte"), nullptr);
}

// The view shown last comes back at the next docking only while the user logged in may see it: a
// user without the services right finds the list, not the services the secretary left open.
TEST_F(DonneeGroupe, LaVueGardeeCacheeAuNouvelUtilisateur) {
    AttacherDonneeGroupe(hote);
    auto* f = FicheDonneeGroupe();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->Boutons[kVueServicesGroupe]->isVisibleTo(f));
    Bouton(kVueServicesGroupe);
    ASSERT_EQ(VueDonneeGroupeCourante(), kVueServicesGroupe);
    DetacherDonneeGroupe();
    ASSERT_TRUE(connexion.Connecter(kSansServices));
    AttacherDonneeGroupe(hote);
    f = FicheDonneeGroupe();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Boutons[kVueServicesGroupe]->isVisibleTo(f));
    EXPECT_EQ(VueDonneeGroupeCourante(), kVueListeGroupe);
    EXPECT_TRUE(f->Boutons[kVueListeGroupe]->isChecked());
    EXPECT_EQ(ServicesDonneeGroupe(), nullptr) << "no services docked behind a hidden button";
    ASSERT_NE(FicheAffichageEleve(), nullptr);
    EXPECT_TRUE(FicheAffichageEleve()->Ancree());
}

// The group's pupils list over a display period: a pupil who left the group before it stays listed, in
// grey italics, while the lists show all the year's pupils; otherwise he disappears. A click on the class
// title sorts by class.
TEST_F(DonneeGroupe, ListeDesElevesSurLaPeriode) {
    const uint32_t groupe = SelectionRessources[kVueRessourceGroupes].Premier();
    SelectionRessources.Genre = kVueRessourceGroupes;
    ASSERT_TRUE(CreerClasse("4A"));
    const uint32_t quatrieme = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t troisieme = StockageNumeroRecordCourant(UniteClasses().Table());
    CalendrierBase annee = LireCalendrier();
    annee.PremierJour = EncoderDate(2025, 9, 1);
    annee.DernierJour = EncoderDate(2026, 7, 4);
    EcrireCalendrier(annee);
    const double debut = PremiereDateAnneeRelations();
    struct E {
        const char* nom;
        uint32_t classe;
        double fin;
    } eleves[] = {{"ARNAUD", quatrieme, debut + 364}, {"BERNARD", troisieme, debut + 30}, {"CARON", troisieme, debut + 364}};
    for (const E& e : eleves) {
        ASSERT_TRUE(CreerEleve(e.nom, "X", e.classe, 0));
        ASSERT_TRUE(GroupeAjouterEleve(StockageNumeroRecordCourant(UniteEleves().Table()), groupe, debut, e.fin));
    }
    AffichagePeriodes.Selection.DateDebut = debut + 100;
    AffichagePeriodes.Selection.DateFin = debut + 200;
    ListesElevesSurAnneeEntiere = true;
    // the groups list, where the group is chosen
    RegistreCoquille().InitialiserVues();
    QWidget listeGroupes;
    listeGroupes.resize(200, 300);
    const TVueCoquille& vueGroupes = RegistreCoquille().VueRessource(kVueRessourceGroupes);
    ASSERT_TRUE(vueGroupes.Activer);
    vueGroupes.Activer(&listeGroupes, 0);
    vueGroupes.Actualiser(0);
    ASSERT_NE(FicheListeGroupes(), nullptr);
    FicheListeGroupes()->Selectionner({groupe});
    // sorted by name as at the program's start: the list keeps the last sort a test chose
    if (TFicheAffichageEleve* avant = FicheAffichageEleve()) {
        avant->Contexte.ColonneTri = "ColNomEleve";
        avant->Contexte.Decroissant = false;
    }
    AttacherDonneeGroupe(hote);
    TFicheAffichageEleve* e = FicheAffichageEleve();
    ASSERT_NE(e, nullptr);
    QTableWidget* l = e->Liste;
    ASSERT_EQ(l->rowCount(), 3);
    EXPECT_EQ(l->item(1, 0)->text().toStdString(), "BERNARD");
    EXPECT_TRUE(l->item(1, 0)->font().italic()) << "absent from the whole period";
    EXPECT_EQ(l->item(1, 0)->foreground().color(), QColor(Qt::gray));
    EXPECT_FALSE(l->item(0, 0)->font().italic());
    test::SauverImage(&fenetre, "DonneeGroupe-ListePeriode");

    // sorted by class with a click on its title: 3B before 4A
    QHeaderView* titres = l->horizontalHeader();
    QTest::mouseClick(titres->viewport(), Qt::LeftButton, {}, QPoint(titres->sectionViewportPosition(3) + 5, titres->height() / 2));
    EXPECT_EQ(e->Contexte.ColonneTri, "ColClasseEleve");
    std::vector<std::string> noms;
    for (int r = 0; r < l->rowCount(); ++r) noms.push_back(l->item(r, 0)->text().toStdString());
    EXPECT_EQ(noms, (std::vector<std::string>{"BERNARD", "CARON", "ARNAUD"}));

    ListesElevesSurAnneeEntiere = false;
    ActualiserDonneeGroupe(0);
    EXPECT_EQ(l->rowCount(), 2);
    DetacherDonneeGroupe();
    vueGroupes.Desactiver();
    RegistreCoquille().FermerVues();
}

// Each view button shows its image, not a letter; the row's picture, enlarged four times.
TEST_F(DonneeGroupe, ImagesDesBoutons) {
    AvecCahierDeTextes();
    AttacherDonneeGroupe(hote);
    auto* f = FicheDonneeGroupe();
    ASSERT_NE(f, nullptr);
    for (int v = 1; v < kNombreVuesGroupe; ++v) {
        QToolButton* b = f->Boutons[v];
        ASSERT_TRUE(b->isVisibleTo(f)) << v;
        EXPECT_FALSE(b->icon().isNull()) << v;
        EXPECT_TRUE(b->text().isEmpty()) << v;
    }
    const QPixmap rangee = f->PanelBoutonsDonneeGroupe->grab();
    const QString dossier = essai::DossierArtefacts();
    rangee.scaled(rangee.size() * 4).save(dossier + "/DonneeGroupe-Boutons.png");
}

// A click on a view button during an in-place entry only closes the entry: the view stays, its button
// stays down; the next click changes the view.
TEST_F(DonneeGroupe, ClicPendantUneSaisie) {
    AttacherDonneeGroupe(hote);
    auto* f = FicheDonneeGroupe();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(VueDonneeGroupeCourante(), kVueListeGroupe);
    const TTestSaisieEnCours ancien = DefinirTestSaisieEnCours([] { return true; });
    Bouton(kVueInfosElevesGroupe);
    EXPECT_EQ(VueDonneeGroupeCourante(), kVueListeGroupe);
    EXPECT_TRUE(f->Boutons[kVueListeGroupe]->isChecked());
    EXPECT_FALSE(f->Boutons[kVueInfosElevesGroupe]->isChecked());
    DefinirTestSaisieEnCours(ancien);
    FinSaisie = 0;
    Bouton(kVueInfosElevesGroupe);
    EXPECT_EQ(VueDonneeGroupeCourante(), kVueInfosElevesGroupe);
}

} // namespace
} // namespace tvl
