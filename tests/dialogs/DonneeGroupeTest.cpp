// L'écran des données des groupes comme un utilisateur s'en sert : la liste des élèves du groupe
// d'abord, le bouton des informations des élèves qui pose le choix des élèves et la fiche
// d'identité, puis le retour à la liste ; un second ancrage et un retrait de trop ne font rien ; les
// services du groupe et l'attente du cahier de textes ; l'image dans build/test-artifacts.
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
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "foundation/DateHeure.h"
#include "people/FicheServices.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EmploiDuTempsPourEcrans.h"
#include "people/ListeCoursVyx.h"
#include "basefile/CahierTextesPourDonnees.h"
#include "UtilisateursEssai.h"
#include <QLabel>
#include <QTableWidget>
#include <QHeaderView>

namespace tvl {
namespace {

class DonneeGroupe : public ::testing::Test {
public:
    // les crochets remis à ce que les modules ont posé, quoi que l'essai y ait mis
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    essai::GardeCrochet<CahierTextesPourDonnees> gardeCahier{CahierTextesDonnees};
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
        CahierTextesDonnees.NombreEntrees = [](int) { return 1u; };
        EmploiDuTempsEcrans.ParcourirCours = [](const std::function<void(const CoursEmploiDuTemps&)>& action) { action({}); };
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
    // un second ancrage ne fait rien
    AttacherDonneeGroupe(hote);
    EXPECT_EQ(FicheDonneeGroupe(), f);

    ASSERT_TRUE(f->Boutons[kVueInfosElevesGroupe]->isVisibleTo(f));
    Bouton(kVueInfosElevesGroupe);
    EXPECT_EQ(VueDonneeGroupeCourante(), kVueInfosElevesGroupe);
    EXPECT_FALSE(FicheAffichageEleve()->Ancree());
    // sans professeur connecté, la fiche à onglets, pas la page des informations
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

    // la vue courante revient au prochain ancrage ; un retrait de trop ne fait rien
    Bouton(kVueInfosElevesGroupe);
    DetacherDonneeGroupe();
    DetacherDonneeGroupe();
    EXPECT_EQ(FicheDonneeGroupe(), nullptr);
    EXPECT_FALSE(FichesEleveAncrees());
    AttacherDonneeGroupe(hote);
    EXPECT_EQ(VueDonneeGroupeCourante(), kVueInfosElevesGroupe);
    EXPECT_TRUE(FichesEleveAncrees());
}

// Le trombinoscope du groupe : son bouton montre une cellule par élève du groupe, puis le retour à
// la liste le retire.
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

// Les services du groupe choisi (vue 5), puis le cahier de textes (vue 4) qui attend son
// sous-système ; chaque bouton n'est montré qu'avec son droit.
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
    // le cahier de textes en usage, son module absent de ce programme : une entrée et un cours
    AvecCahierDeTextes();
    ASSERT_TRUE(connexion.Connecter(kSansServices));
    AttacherDonneeGroupe(hote);
    auto* f = FicheDonneeGroupe();
    ASSERT_NE(f, nullptr);
    // sans les droits, ni services ni cahier de textes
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

// La liste des élèves du groupe sur une période d'affichage : un élève sorti du groupe avant elle
// reste listé, en italique grisé, tant que les listes montrent tous les élèves de l'année ; sinon
// il disparaît. Un clic sur le titre de la classe trie par classe.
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
    // la liste des groupes, où le groupe est choisi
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

    // trié par classe d'un clic sur son titre : la 3B avant la 4A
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

// Chaque bouton de vue montre son image, pas une lettre ; l'image de la rangée, agrandie quatre fois.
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

// Un clic sur un bouton de vue pendant une saisie en place ne fait que clore la saisie : la vue
// reste, son bouton reste enfoncé ; le clic suivant change de vue.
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
