// The notebook tab (main tab 11) in the running program on the demonstration base, which holds
// courses and no notebook entry: who reaches it by its button, which of its pages he sees and under
// which caption, the entry chooser docked into the entry page shown and nothing in the recap page,
// the page found again when the tab is left and entered again, and a page asked for that the user
// may not see giving the next one he may. Pictures: cahier-de-textes-<user>.png.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "admin/MotDePasse.h"
#include "basefile/OuvertureBase.h"
#include "ProfesseursEssai.h"
#include "controls/EtatFenetre.h"
#include "controls/VclSaisie.h"
#include "homework/AffCahierDeTexteDefinition.h"
#include "homework/CahierDeTexte.h"
#include "marks/ConnexionNotes.h"
#include "platform/windows/CodePages.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {
namespace {

// The teacher-mode places of the notebook's two profile rights.
constexpr int kProfSaisirCahier = 39, kProfConsulterCahier = 40;

class CahierDeTexteDemo : public essai_demo::FenetreSurDemo {
public:
    // after the teacher's entry every base opened asks the teacher: the next test's asks nobody
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;

    // The tabs shown, with their captions: "Saisie|Récapitulatif".
    static std::string Onglets() {
        TFicheCahierDeTexte* c = FicheCahierDeTexte();
        if (!c) return "no view";
        std::string s;
        for (int i = 0; i < c->OngletCahierDeTexte->count(); ++i)
            if (c->OngletCahierDeTexte->isTabVisible(i))
                s += (s.empty() ? "" : "|") + c->OngletCahierDeTexte->tabText(i).toStdString();
        return s;
    }
    static void CliquerPage(int page) {
        TFicheCahierDeTexte* c = FicheCahierDeTexte();
        ASSERT_NE(c, nullptr);
        QTabBar* barre = c->OngletCahierDeTexte->tabBar();
        ASSERT_TRUE(barre->isTabVisible(page));
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
    }
    // The entry chooser's display panel lies in that page's panel.
    static bool ChoixDansPage(QWidget* page) {
        TFicheAffCahierDeTexteDefinition* d = FicheAffCahierDeTexteDefinition();
        return d && page && d->PanelAffichageCahierDeTexteDefinition->parentWidget() == page &&
               d->PanelAffichageCahierDeTexteDefinition->isVisible();
    }
    void Photo(const char* qui) {
        f->grab().save(essai::DossierArtefacts() + "/cahier-de-textes-" + qui + ".png", "PNG");
    }
};

TEST_F(CahierDeTexteDemo, LeSuperviseurVoitLesTroisPagesEtRetrouveCelleQuIlALaissee) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    // a base without a single entry: the notebook is open all the same, or it never gets one
    ASSERT_EQ(CahiersDeTexteCompter(), 0u);
    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    TFicheCahierDeTexte* c = FicheCahierDeTexte();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Onglets(), "Saisie par professeur|Saisie par classe|Récapitulatif");
    EXPECT_EQ(PageCahierDeTexte(), 1);
    EXPECT_TRUE(ChoixDansPage(c->PanelCahierDeTexte1));
    Photo("superviseur");

    // the recaps: the chooser leaves, nothing comes in its place yet
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierRecapitulatif));
    EXPECT_EQ(PageCahierDeTexte(), 3);
    EXPECT_FALSE(DefinitionCahierDeTexteAffichee());
    // back to an entry page: per class this time, the chooser docked there
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierSaisieParClasse));
    EXPECT_EQ(PageCahierDeTexte(), 2);
    EXPECT_TRUE(ChoixDansPage(c->PanelCahierDeTexte3));

    // another tab, then this one again: the page left, and nothing of the view while away
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_EQ(PageCahierDeTexte(), 0);
    EXPECT_EQ(FicheCahierDeTexte(), nullptr);
    EXPECT_FALSE(DefinitionCahierDeTexteAffichee());
    ActualiserCahierDeTexte(0); // refreshed while not shown: nothing happens
    EXPECT_FALSE(DefinitionCahierDeTexteAffichee());
    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    ASSERT_NE(FicheCahierDeTexte(), nullptr);
    EXPECT_EQ(FicheCahierDeTexte()->OngletCahierDeTexte->currentIndex(), kPageCahierSaisieParClasse);
    EXPECT_TRUE(ChoixDansPage(FicheCahierDeTexte()->PanelCahierDeTexte3));
}

// An entry typed in place still open when the user clicks another page or the other view's button:
// the click only ends the entry, the page and the view shown stay.
bool saisieEnPlaceOuverte = false;
bool SaisieEnPlaceOuverte() { return saisieEnPlaceOuverte; }
struct GardeTestSaisie {
    TTestSaisieEnCours ancien = DefinirTestSaisieEnCours(SaisieEnPlaceOuverte);
    ~GardeTestSaisie() {
        DefinirTestSaisieEnCours(ancien);
        saisieEnPlaceOuverte = false;
        FinSaisie = 0;
    }
};

TEST_F(CahierDeTexteDemo, UnClicPendantUneSaisieEnPlaceNeChangeNiLaPageNiLaVue) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    TFicheCahierDeTexte* c = FicheCahierDeTexte();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(PageCahierDeTexte(), 1);
    const GardeTestSaisie garde;
    saisieEnPlaceOuverte = true;
    QTabBar* barre = c->OngletCahierDeTexte->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kPageCahierRecapitulatif).center());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(c->OngletCahierDeTexte->currentIndex(), kPageCahierSaisie);
    EXPECT_EQ(PageCahierDeTexte(), 1);
    EXPECT_TRUE(ChoixDansPage(c->PanelCahierDeTexte1));
    EXPECT_NE(FinSaisie & fsValidee, 0) << "the entry was ended";

    TFicheAffCahierDeTexteDefinition* d = FicheAffCahierDeTexteDefinition();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(VueSaisieCahierCourante(), kVueSaisieCahier);
    d->BtnAfficherClick(kVueListeCahier);
    EXPECT_EQ(VueSaisieCahierCourante(), kVueSaisieCahier);
    EXPECT_TRUE(d->BtnAffSaisie->Down());
    EXPECT_FALSE(d->BtnAffListe->Down());

    // the entry over, the same click changes the page
    saisieEnPlaceOuverte = false;
    FinSaisie = 0;
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kPageCahierRecapitulatif).center());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(PageCahierDeTexte(), 3);
}

// Office users: the notebook's access right opens the three pages, the entry right words them;
// without the access right, or in consultation, no button.
TEST_F(CahierDeTexteDemo, LesPagesDuBureauSuiventSesDroits) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    struct Cas {
        const char* Qui;
        ::essai::CompteEssai Compte;
        std::vector<Droit> Sans;
        const char* Onglets; // nullptr: no button
    } cas[] = {
        {"secretaire", ::essai::kSecretaire, {}, "Saisie par professeur|Saisie par classe|Récapitulatif"},
        {"bureau-consultation", {"BCO", "CONSULTE"}, {Droit::SBSaisieCahierDeTexte},
         "Consultation par professeur|Consultation par classe|Récapitulatif"},
        {"bureau-sans-cahier", {"BSC", "SANSCDT"}, {Droit::SBAccesCahierDeTexte}, nullptr},
        {"lecture", ::essai::kConsultation, {}, nullptr},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Qui);
        ASSERT_TRUE(k.Sans.empty() ? connexion.Connecter(k.Compte) : connexion.ConnecterSans(k.Compte, k.Sans));
        if (!k.Onglets) {
            EXPECT_FALSE(CliquerOnglet(kOngletCahierDeTexte));
            EXPECT_EQ(FicheCahierDeTexte(), nullptr);
            continue;
        }
        ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
        EXPECT_EQ(Onglets(), k.Onglets);
        EXPECT_EQ(PageCahierDeTexte(), 1);
        Photo(k.Qui);
        ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    }
}

// Teachers: the entry right words the first page, the consultation right opens the per-class one; a
// teacher without it asking for that page lands on the recaps.
TEST_F(CahierDeTexteDemo, LesPagesDuProfesseurSuiventSonProfil) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    const uint32_t saisit = 2, consulte = 3, rien = 4;
    ASSERT_TRUE(::essai::DonnerProfilProfesseur(saisit, "Cahier saisi", {kProfSaisirCahier}));
    ASSERT_TRUE(::essai::DonnerProfilProfesseur(consulte, "Cahier consulte", {kProfConsulterCahier}));
    ASSERT_TRUE(::essai::DonnerProfilProfesseur(rien, "Sans cahier", {}));
    ASSERT_TRUE(connexion.DonnerGroupeAuxEnseignants());

    ASSERT_TRUE(connexion.ConnecterProfesseur(saisit));
    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    EXPECT_EQ(Onglets(), "Saisie|Récapitulatif");
    EXPECT_TRUE(ChoixDansPage(FicheCahierDeTexte()->PanelCahierDeTexte1));
    Photo("professeur-saisie");
    SelectionnerOnglet(kOngletCahierDeTexte, kPageCahierSaisieParClasse, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheCahierDeTexte(), nullptr);
    EXPECT_EQ(FicheCahierDeTexte()->OngletCahierDeTexte->currentIndex(), kPageCahierRecapitulatif);
    EXPECT_EQ(PageCahierDeTexte(), 3);
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));

    ASSERT_TRUE(connexion.ConnecterProfesseur(consulte));
    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    EXPECT_EQ(Onglets(), "Consultation|Consultation par classe|Récapitulatif");
    Photo("professeur-consultation");
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));

    ASSERT_TRUE(connexion.ConnecterProfesseur(rien));
    EXPECT_FALSE(CliquerOnglet(kOngletCahierDeTexte));
}

} // namespace
} // namespace tvl
