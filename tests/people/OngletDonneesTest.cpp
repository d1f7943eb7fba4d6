// L'onglet des données et l'écran des données des professeurs comme un utilisateur s'en sert : la
// page cachée des cours qui mène à la suivante visible, les pages absentes pour un professeur
// connecté, les boutons de pages à la souris (une saisie en cours termine la saisie sans changer de
// page), le bouton de génération grisé sans professeur sélectionné ; les images dans
// build/test-artifacts.
#include <gtest/gtest.h>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "app/ProfesseursEssai.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclSaisie.h"
#include "people/ConteneurPages.h"
#include "people/DonneeProfesseur.h"
#include "people/FicheDonnees.h"
#include "people/TextesEcrans.h"
#include "people/OngletsNotesOrientation.h"
#include "tables/CrochetsTables.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "controls/Ecran.h"
#include "controls/ImportsPourEcrans.h"

namespace tvl {
namespace {

bool saisieEnCours = false;
bool TestSaisie() { return saisieEnCours; }

class OngletDonnees : public ::testing::Test {
public:
    // les droits du programme ; un utilisateur sans aucun droit, un autre qui n'a que les fiches des
    // professeurs et leurs fichiers de notes
    static constexpr essai::CompteEssai kSansDroits{"SDR", "RIEN"};
    static constexpr essai::CompteEssai kFichesProfesseurs{"FPR", "FICHES"};
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion{
        {{kSansDroits, "Sans droits", ngModification, essai::SeulsDroits({})},
         {kFichesProfesseurs, "Fiches des professeurs", ngModification,
          essai::SeulsDroits({Droit::SBAccesFicheProfesseur, Droit::SBGenererFichierNotes, Droit::SBImportFichierDeNotes})}}};
    essai::GardeCrochet<CoquillePourDonnees> gardeCoquilleDonnees{CoquilleDonnees};
    QWidget fenetre;
    QWidget* hote = nullptr;
    std::vector<std::string> trace; // vues de ressources montrées
    std::vector<std::string> pages; // pages ouvertes et fermées
    int dispositions = 0;           // dispositions de l'onglet en cours

    void SetUp() override {
        CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(kSansDroits));
        new QVBoxLayout(&fenetre);
        hote = new QWidget(&fenetre);
        new QVBoxLayout(hote);
        fenetre.layout()->addWidget(hote);
        fenetre.resize(700, 420);
        CoquilleEcrans.SelectionnerVueRessource = [this](int vue, QWidget* h, int32_t) {
            VueRessourceCourante = vue;
            SelectionRessources.Genre = vue;
            auto* l = new QLabel(QString("Vue %1").arg(vue), h);
            l->setObjectName("VueRessource");
            if (h && h->layout()) h->layout()->addWidget(l);
            trace.push_back("vue " + std::to_string(vue) + (h ? " dans " + h->objectName().toStdString() : ""));
        };
        CoquilleEcrans.DeselectionnerVueRessource = [this] {
            if (VueRessourceCourante != 0) trace.push_back("sans vue");
            VueRessourceCourante = 0;
            SelectionRessources.Genre = 0;
        };
        // la disposition de la vue courante, comme la fenêtre principale la fait : celle de l'onglet
        // courant ; un écran qui la redemanderait en se disposant bouclerait
        CoquilleEcrans.RedimensionnerVueCourante = [this] {
            if (dispositions > 3) {
                ADD_FAILURE() << "the tab's layout asked again while laying out";
                return;
            }
            ++dispositions;
            if (const auto& d = RegistreCoquille().VueOnglet(kOngletDonnees).Redimensionner) d();
            --dispositions;
        };
        RegistreCoquille().InitialiserVues();
        DefinirTestSaisieEnCours(TestSaisie);
    }
    void TearDown() override {
        Fermer();
        DesinscrirePagesDonneeProfesseur();
        DefinirTestSaisieEnCours(TesterChampSaisieActif);
        saisieEnCours = false;
        RegistreCoquille().FermerVues();
        connexion.QuitterModeEnseignant();
        FermerBase();
        ReinitialiserFenetreEcrans();
        LibererFichesOuvertes();
    }
    void Ouvrir(int32_t page) {
        RegistreCoquille().VueOnglet(kOngletDonnees).Activer(hote, page);
        fenetre.show();
        QApplication::processEvents();
    }
    void Fermer() { RegistreCoquille().VueOnglet(kOngletDonnees).Desactiver(); }
    QToolButton* Bouton(const char* nom) { return fenetre.findChild<QToolButton*>(nom); }
    // Un professeur nommé de la base, d'un profil qui lui donne ces droits (places du bloc du mode
    // enseignant) ; son numéro.
    uint32_t ProfesseurNomme(const std::vector<int>& droitsProfil) {
        if (!CreerProfesseur("MARTIN", "Anne")) return 0;
        const uint32_t p = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        return essai::DonnerProfilProfesseur(p, "Profil essai", droitsProfil) ? p : 0;
    }
    // Un utilisateur, ou (professeur non nul) ce professeur par l'entrée des enseignants.
    ::testing::AssertionResult Connecter(essai::CompteEssai compte, uint32_t professeur) {
        const bool ok = professeur ? connexion.ConnecterProfesseurSansFenetre(professeur) : connexion.Connecter(compte);
        return ok ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "login " << (professeur ? "professeur " + std::to_string(professeur) : std::string(compte.Login));
    }
};

TEST_F(OngletDonnees, LaPageCacheeDesCoursMeneALaSuivanteVisible) {
    ASSERT_TRUE(RegistreCoquille().OngletEnregistre(kOngletDonnees));
    Ouvrir(kPageCours);
    TFicheDonnees* f = FicheDonnees();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->PageVisible(kPageCours));
    EXPECT_EQ(PageDonneesCourante(), kPageMatieres);
    EXPECT_EQ(trace.back(), "vue 1 dans PanelMatieresListe");
    EXPECT_EQ(PagesOnglets[kOngletDonnees], kPageMatieres);
    // sans droit, ni personnels, ni inspecteurs, ni responsables, ni maîtres de stage
    for (int p : {kPageResponsables, kPageMaitresDeStage, kPagePersonnels, kPageInspecteurs}) EXPECT_FALSE(f->PageVisible(p)) << p;
    for (int p : {kPageMatieres, kPageProfesseurs, kPageClasses, kPageGroupes, kPageEleves}) EXPECT_TRUE(f->PageVisible(p)) << p;
    test::SauverImage(&fenetre, "OngletDonnees-Matieres (sans droits)");
}

// Les maîtres de stage extraits par les tables : les pages de l'onglet ouvert se rafraîchissent ;
// onglet fermé, rien.
TEST_F(OngletDonnees, UneExtractionRafraichitLOngletOuvert) {
    static int rafraichis = 0;
    static int32_t argument = -1;
    rafraichis = 0;
    TVueCoquille maitres;
    maitres.Actualiser = [](int32_t a) {
        ++rafraichis;
        argument = a;
    };
    InscrireEcranDonnees(kPageMaitresDeStage, maitres);
    Ouvrir(kPageMatieres);
    MaitresDeStageToutExtraire();
    EXPECT_EQ(rafraichis, 1);
    EXPECT_EQ(argument, 0);
    Fermer();
    MaitresDeStageToutExtraire();
    EXPECT_EQ(rafraichis, 1);
}

// Hors du mode enseignant, les pages selon les droits de l'utilisateur ; les maîtres de stage et les
// inspecteurs à l'administrateur seul. En mode enseignant, ni professeurs ni élèves ni personnels ;
// les responsables selon le profil du professeur.
TEST_F(OngletDonnees, PagesSelonLesDroitsEtLeProfesseurConnecte) {
    const uint32_t sansFiches = ProfesseurNomme({});
    ASSERT_NE(sansFiches, 0u);
    ASSERT_TRUE(CreerProfesseur("PETIT", "Luc"));
    const uint32_t avecFiches = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(essai::DonnerProfilProfesseur(avecFiches, "Avec les fiches", {5}));
    struct Cas {
        essai::CompteEssai compte;
        uint32_t professeur;
        std::vector<int> visibles;
    } cas[] = {
        {kSansDroits, 0, {0, 1, 2, 3, 4}},
        {essai::kSecretaire, 0, {0, 1, 2, 3, 4, 5, 7}},
        {essai::kSuperviseur, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        // le professeur générique garde les matières
        {{}, 1, {0, 2, 3}},
        {{}, sansFiches, {2, 3}},
        {{}, avecFiches, {2, 3, 5}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.professeur ? "professeur " + std::to_string(c.professeur) : std::string(c.compte.Login));
        ASSERT_TRUE(Connecter(c.compte, c.professeur));
        Ouvrir(kPageProfesseurs);
        std::vector<int> vues;
        for (int p = 0; p < kNombrePagesDonnees; ++p)
            if (FicheDonnees()->PageVisible(p)) vues.push_back(p);
        EXPECT_EQ(vues, c.visibles);
        // la page demandée, ou la suivante visible
        EXPECT_EQ(PageDonneesCourante(), c.professeur == 0 ? kPageProfesseurs : kPageClasses);
        Fermer();
        LibererFichesOuvertes();
    }
}

TEST_F(OngletDonnees, EcranDesProfesseursEtSesBoutons) {
    TVueCoquille fiches;
    fiches.Activer = [this](QWidget* h, int32_t argument) {
        pages.push_back("ouvre fiches " + std::to_string(argument));
        auto* l = new QLabel("Fiches des professeurs", h);
        h->layout()->addWidget(l);
    };
    fiches.Desactiver = [this] { pages.push_back("ferme fiches"); };
    ASSERT_TRUE(InscrirePageDonneeProfesseur(kPageFichesProfesseurs, fiches));
    EXPECT_FALSE(InscrirePageDonneeProfesseur(kPageFichesProfesseurs, fiches));
    EXPECT_FALSE(InscrirePageDonneeProfesseur(kPageListeProfesseurs, fiches));
    RemplirPagesDonneeProfesseur();
    EXPECT_EQ(PagesDonneeProfesseur().Page(kPageBasesProfesseurs).Couleur, 0x00FFFF00u);
    EXPECT_EQ(PagesDonneeProfesseur().Page(kPageFichesProfesseurs).Couleur, 0x0000FFFFu);
    ASSERT_TRUE(connexion.Connecter(kFichesProfesseurs));
    // le bouton d'import ne se montre qu'avec l'import
    essai::GardeCrochet<ImportsPourEcrans> imports(ImportsEcrans);
    ImportsEcrans.ImportFichiersNotesOffert = [] { return true; };
    Ouvrir(kPageProfesseurs);
    TFicheAffichageDonneeProfesseur* d = FicheDonneeProfesseur();
    ASSERT_NE(d, nullptr);
    // la page de liste d'abord, la vue des professeurs posée dans son panneau ; l'onglet se dispose
    // sans se redemander
    RedimensionnerVueCourante();
    EXPECT_EQ(dispositions, 0);
    EXPECT_EQ(PageDonneeProfesseurCourante(), kPageListeProfesseurs);
    EXPECT_EQ(trace.back(), "vue 2 dans PanelListeProf");
    EXPECT_TRUE(Bouton("BtnAfficherListeProfesseurs")->isChecked());
    struct Visibilite {
        const char* bouton;
        bool visible;
    } visibles[] = {
        {"BtnAfficherListeProfesseurs", true},   {"BtnAfficherFicheProfesseur", true},
        {"BtnAfficherListeBaseProfesseur", true}, {"BtnAfficherAutorisationProfesseur", false},
        {"BtnAfficherAbsence", false},            {"BtnAfficherStatAbsence", false},
        {"BtnAfficherListeeleves", false},        {"BtnAfficherCahierTexte", false},
        {"BtnAfficherServiceProfesseur", false},
    };
    for (const Visibilite& v : visibles) EXPECT_EQ(Bouton(v.bouton)->isVisible(), v.visible) << v.bouton;
    // la génération : visible, grisée tant qu'aucun professeur n'est sélectionné
    EXPECT_TRUE(d->BtnGenererBase->isVisible());
    EXPECT_TRUE(d->BtnImporterBase->isVisible());
    EXPECT_FALSE(d->BtnGenererBase->isEnabled());
    SelectionRessources[kVueRessourceProfesseurs].Definir(std::vector<uint32_t>{1});
    ActualiserDonneeProfesseur(0, 0, 0);
    EXPECT_TRUE(d->BtnGenererBase->isEnabled());
    SelectionRessources[kVueRessourceProfesseurs].Vider();
    test::SauverImage(&fenetre, "DonneeProfesseur-Liste (fiches des professeurs)");

    // une saisie en cours : le clic la termine et ne change pas de page
    pages.clear();
    saisieEnCours = true;
    QTest::mouseClick(Bouton("BtnAfficherFicheProfesseur"), Qt::LeftButton);
    EXPECT_EQ(PageDonneeProfesseurCourante(), kPageListeProfesseurs);
    EXPECT_TRUE(Bouton("BtnAfficherListeProfesseurs")->isChecked());
    EXPECT_FALSE(Bouton("BtnAfficherFicheProfesseur")->isChecked());
    EXPECT_TRUE(pages.empty());
    saisieEnCours = false;

    QTest::mouseClick(Bouton("BtnAfficherFicheProfesseur"), Qt::LeftButton);
    EXPECT_EQ(PageDonneeProfesseurCourante(), kPageFichesProfesseurs);
    EXPECT_EQ(pages.back(), "ouvre fiches 0");
    EXPECT_EQ(trace.back(), "sans vue") << "la page de liste fermée";
    EXPECT_FALSE(Bouton("BtnAfficherListeProfesseurs")->isChecked());
    // hors de la page de liste, les boutons de fichiers disparaissent
    EXPECT_FALSE(d->PanelBoutonsBase->isVisible());
    // un second clic sur le bouton enfoncé le laisse enfoncé
    QTest::mouseClick(Bouton("BtnAfficherFicheProfesseur"), Qt::LeftButton);
    EXPECT_TRUE(Bouton("BtnAfficherFicheProfesseur")->isChecked());
    test::SauverImage(&fenetre, "DonneeProfesseur-Fiches (fiches des professeurs)");

    // la page courante survit à la sortie et au retour sur la page Professeurs
    FicheDonnees()->OngletDonnees->setCurrentIndex(kPageClasses);
    EXPECT_EQ(pages.back(), "ferme fiches");
    EXPECT_EQ(FicheDonneeProfesseur(), nullptr);
    FicheDonnees()->OngletDonnees->setCurrentIndex(kPageProfesseurs);
    EXPECT_EQ(PageDonneeProfesseurCourante(), kPageFichesProfesseurs);
    EXPECT_EQ(pages.back(), "ouvre fiches 0");
}

// Changer de page de l'onglet pendant une saisie : la saisie se termine, la page reste.
TEST_F(OngletDonnees, ChangementDePagePendantUneSaisie) {
    Ouvrir(kPageMatieres);
    saisieEnCours = true;
    QTabBar* barre = FicheDonnees()->OngletDonnees->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kPageClasses).center());
    EXPECT_EQ(PageDonneesCourante(), kPageMatieres);
    saisieEnCours = false;
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kPageClasses).center());
    EXPECT_EQ(PageDonneesCourante(), kPageClasses);
    EXPECT_EQ(trace.back(), "vue 3 dans PanelClassesListe");
    test::SauverImage(&fenetre, "OngletDonnees-Classes (sans droits)");
}

// L'onglet des notes : sans professeur connecté toutes ses pages de saisie ; pour le professeur
// générique, ni matières ni professeurs ni groupes, et la page des classes comprend les groupes.
// La page demandée est prise telle quelle, la page courante notée plus 1.
TEST_F(OngletDonnees, OngletDesNotesSelonLeProfesseurConnecte) {
    const uint32_t nomme = ProfesseurNomme({});
    ASSERT_NE(nomme, 0u);
    struct Cas {
        uint32_t connecte;
        std::vector<int> visibles;
        const char* classes;
    } cas[] = {
        {0, {0, 1, 2, 3, 5}, "EcnNoteSaisieParClasse"},
        {1, {2, 5}, "EcnNoteSaisieParClasseGroupe"},
        {nomme, {2, 3, 5}, "EcnNoteSaisieParClasse"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.connecte);
        ASSERT_TRUE(Connecter(kSansDroits, c.connecte));
        VueOngletNotes().Activer(hote, 2);
        QTabWidget* o = OngletNotes();
        ASSERT_NE(o, nullptr);
        std::vector<int> vues;
        for (int p = 0; p < o->count(); ++p)
            if (o->isTabVisible(p)) vues.push_back(p);
        EXPECT_EQ(vues, c.visibles);
        EXPECT_EQ(o->tabText(2), Texte(c.classes));
        EXPECT_EQ(PageNotesCourante, 3);
        EXPECT_EQ(trace.back(), c.connecte == 1 ? "vue 0 dans PanelClassesListe" : "vue 3 dans PanelClassesListe");
        VueOngletNotes().Desactiver();
        EXPECT_EQ(PageNotesCourante, 0);
        LibererFichesOuvertes();
    }
}

TEST_F(OngletDonnees, OngletOrientationSelonLesDroits) {
    VueOngletOrientation().Activer(hote, 1);
    QTabWidget* o = OngletOrientation();
    ASSERT_NE(o, nullptr);
    // sans droit aux statistiques, la page 1 est cachée : on tombe sur la première
    EXPECT_FALSE(o->isTabVisible(1));
    EXPECT_EQ(o->currentIndex(), 0);
    EXPECT_EQ(PageOrientationCourante, 1);
    EXPECT_EQ(o->tabText(0), Texte("EcnMenusAfficherOrientations"));
    VueOngletOrientation().Desactiver();
    LibererFichesOuvertes();
    ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
    VueOngletOrientation().Activer(hote, 1);
    o = OngletOrientation();
    EXPECT_TRUE(o->isTabVisible(1));
    EXPECT_EQ(o->currentIndex(), 1);
    EXPECT_EQ(o->tabText(0), Texte("EcnMenusAfficherSaisieOrientation"));
    VueOngletOrientation().Desactiver();
}

} // namespace
} // namespace tvl
