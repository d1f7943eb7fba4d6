// The follow-up page of the school-life tab in the real program on the demonstration base, reached
// with the mouse through the tab's button and the page's tab by the administrator, a school-life
// office user (who may also send letters) and a consulting user: the per-pupil view first, the
// letters' button hidden while the mail merge does not exist, the unsettled view by its button, the
// display menu's sub-menu with its three items (the letters' one showing an empty panel), the view
// shown again when the tab is left and entered again, and the edit menu's follow-up commands greyed
// with no row chosen. A picture of the page for each user.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "FicheEleveDemoEssai.h"
#include "GardeCrochet.h"
#include "SemainesDemoEssai.h"
#include "MenusEssai.h"
#include "app/FicheMenus.h"
#include "controls/VclListeTriee.h"
#include "schoollife/followup/CellulesSuivis.h"
#include "tables/UniteTable.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"
#include "controls/EtatFenetre.h"
#include "foundation/DateHeure.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/followup/ChoixVueSuivi.h"
#include "schoollife/followup/LignesSuivis.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/ElevesPanel.h"

namespace tvl {
namespace {

double& PremierJourChoixVueSuiviDemo() {
    static double premier = 0;
    return premier;
}
double& JourChoixVueSuiviDemo() {
    static double jour = 0;
    return jour;
}
// A Tuesday of the year's second whole week, whatever the real date.
double AujourdhuiChoixVueSuiviDemo() {
    const double jour = ::essai_demo::JourDeSemaineDeClasseDemo(2, 1, PremierJourChoixVueSuiviDemo(), JourChoixVueSuiviDemo());
    return jour > 0 ? jour + 0.4 : double(Maintenant());
}

// The settled flag of an absence or a lateness, read from its table.
bool FaitRegleChoixVueSuiviDemo(uint8_t genre, uint32_t fait) {
    TUniteTable& u = genre == kSuiviAbsence ? UniteAbsences() : UniteRetards();
    TPositionSauvee garde(u.Table());
    if (!StockageAllerAuRecord(u.Table(), fait)) return false;
    return genre == kSuiviAbsence ? AbsenceCourante().Regle != 0 : EnregistrementCourant<Retard>(u.Table()).Regle != 0;
}

enum class QuiChoixVueSuivi { Administrateur, VieScolaire, Consultation };

class ChoixVueSuiviDemoBase : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<EtatLignesSuivis> etatSuivis_{EtatSuivis};
    const uint8_t memorisee_ = VueSuiviMemorisee();

    void SetUp() override {
        AujourdhuiPeriodes = AujourdhuiChoixVueSuiviDemo;
        PremierJourChoixVueSuiviDemo() = 0;
        JourChoixVueSuiviDemo() = 0;
        // the page opens on its first view, as at program start
        SelectionnerVueSuivi(kVueSuiviParEleve);
    }
    void TearDown() override {
        essai_demo::FenetreSurDemo::TearDown();
        SelectionnerVueSuivi(memorisee_);
    }

    void OuvrirPour(QuiChoixVueSuivi qui) {
        switch (qui) {
        case QuiChoixVueSuivi::Administrateur: ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760)); break;
        case QuiChoixVueSuivi::VieScolaire:
            ASSERT_NO_FATAL_FAILURE(
                OuvrirAvecDroits({Droit::SBAccesAbsences, Droit::SBSaisieAbsence, Droit::SBAutoriserPublipostage}, 1280, 760));
            break;
        case QuiChoixVueSuivi::Consultation:
            connexion_.emplace();
            ASSERT_TRUE(connexion_->Connecter(::essai::kConsultation));
            ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 760));
            break;
        }
    }
    static const char* Nom(QuiChoixVueSuivi qui) {
        switch (qui) {
        case QuiChoixVueSuivi::Administrateur: return "administrateur";
        case QuiChoixVueSuivi::VieScolaire: return "vie-scolaire";
        case QuiChoixVueSuivi::Consultation: return "consultation";
        }
        return "";
    }
    // The page's tab clicked on the tab bar.
    static void CliquerPage(int page) {
        auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
        ASSERT_NE(o, nullptr);
        QTabBar* barre = o->tabBar();
        ASSERT_TRUE(o->isTabVisible(page));
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
    }
    QToolButton* Bouton(const char* nom) const { return f->findChild<QToolButton*>(nom); }
    // "1:down 2:up 3:-" ("-" for a hidden button).
    std::string Boutons() const {
        std::string s;
        int v = 1;
        for (const char* nom : {"BtnAffSuiviEleve", "BtnAffSuiviEnCours", "BtnAffSuiviCourrier"}) {
            QToolButton* b = Bouton(nom);
            s += (s.empty() ? "" : " ") + std::to_string(v++) + ":" +
                 (!b ? "?" : !b->isVisibleTo(f) ? "-" : b->isChecked() ? "down" : "up");
        }
        return s;
    }
    void Cliquer(const char* nom) {
        QToolButton* b = Bouton(nom);
        ASSERT_NE(b, nullptr) << nom;
        ASSERT_TRUE(b->isVisibleTo(f)) << nom;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }
    // Display > "    Suivi des absences et retards" > the item, with the mouse; false when hidden or greyed.
    bool CliquerMenuSuivi(const char* id) {
        QMenu* affichage = FicheMenus()->Menu("MenuAffichage");
        QMenu* suivi = FicheMenus()->Menu("MenuAffichage/MenuAffichageSuiviAbsences");
        if (!affichage || !suivi) return false;
        QMenuBar* barre = FicheMenus()->BarreMenus;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(affichage->menuAction()).center());
        essai_coquille::TournerJusquAOisivete();
        bool clique = false;
        if (affichage->isVisible() && suivi->menuAction()->isVisible()) {
            // the sub-menu opens under the mouse resting on its entry
            const QPoint entree = affichage->actionGeometry(suivi->menuAction()).center();
            QTest::mouseMove(affichage, entree - QPoint(0, 2));
            QTest::mouseMove(affichage, entree);
            if (!QTest::qWaitFor([suivi] { return suivi->isVisible(); }, 1000)) {
                // the mouse already resting there moves nothing: the entry's arrow key opens it
                affichage->setActiveAction(suivi->menuAction());
                QTest::keyClick(affichage, Qt::Key_Right);
                essai_coquille::TournerJusquAOisivete();
            }
            QAction* a = FicheMenus()->Action(id);
            if (suivi->isVisible() && a && a->isVisible() && a->isEnabled()) {
                QTest::mouseClick(suivi, Qt::LeftButton, {}, suivi->actionGeometry(a).center());
                clique = true;
            }
        }
        essai_coquille::TournerJusquAOisivete();
        while (QWidget* p = QApplication::activePopupWidget()) {
            QTest::keyClick(p, Qt::Key_Escape);
            essai_coquille::TournerJusquAOisivete();
        }
        return clique;
    }
    // Shown and enabled, hidden or greyed: "on", "-", "grey".
    static std::string EtatCommande(const char* id) {
        QAction* a = FicheMenus()->Action(id);
        return !a ? "?" : !a->isVisible() ? "-" : a->isEnabled() ? "on" : "grey";
    }
};

class ChoixVueSuiviDemo : public ChoixVueSuiviDemoBase, public ::testing::WithParamInterface<QuiChoixVueSuivi> {};

TEST_P(ChoixVueSuiviDemo, PageSuiviParLaSourisEtSesMenus) {
    const QuiChoixVueSuivi qui = GetParam();
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(qui));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire)) << Nom(qui);
    ASSERT_TRUE(PageVieScolaireVisible(kPageSuivi));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageSuivi));
    ASSERT_EQ(PageVieScolaireCourante(), kPageSuivi);
    ASSERT_TRUE(ChoixVueSuiviAffiche());
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviParEleve);
    EXPECT_EQ(EtatSuivis.Vue, kVueSuivisParEleve);
    const std::string trois = qui == QuiChoixVueSuivi::Consultation ? "-" : "up";
    EXPECT_EQ(Boutons(), std::string("1:down 2:up 3:") + trois) << "the letters' button for those who may send letters";
    const QString png = ::essai::DossierArtefacts() + "/suivi-choix-vue-" + Nom(qui) + ".png";
    EXPECT_TRUE(f->grab().save(png, "PNG")) << png.toStdString();

    ASSERT_NO_FATAL_FAILURE(Cliquer("BtnAffSuiviEnCours"));
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviNonRegles);
    EXPECT_EQ(EtatSuivis.Vue, kVueSuivisNonRegles);
    EXPECT_EQ(Boutons(), std::string("1:up 2:down 3:") + trois);
    const QString pngNonRegles = ::essai::DossierArtefacts() + "/suivi-choix-vue-non-regles-" + Nom(qui) + ".png";
    EXPECT_TRUE(f->grab().save(pngNonRegles, "PNG")) << pngNonRegles.toStdString();

    // the three items of the display menu's sub-menu, the view shown greyed
    EXPECT_EQ(EtatCommande("CmdSuiviParEleve"), "on");
    EXPECT_EQ(EtatCommande("CmdSuiviNonRegles"), "grey");
    EXPECT_EQ(EtatCommande("CmdSuiviPublipostage"), "on");
    ASSERT_TRUE(CliquerMenuSuivi("CmdSuiviPublipostage"));
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviPublipostage);
    EXPECT_EQ(Boutons(), std::string("1:up 2:up 3:") + (qui == QuiChoixVueSuivi::Consultation ? "-" : "down")) << "the mail merge, the buttons to go back";
    ASSERT_TRUE(CliquerMenuSuivi("CmdSuiviParEleve"));
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviParEleve);
    EXPECT_EQ(Boutons(), std::string("1:down 2:up 3:") + trois);

    // no follow-up row chosen: the edit menu's follow-up commands are greyed for everyone
    for (const char* id : {"CmdModifierActionsSuivisSelectionnees", "CmdModifierActionsReponseSuivisSelectionnees",
                           "CmdSupprimerSuivisSelectionnes"})
        EXPECT_EQ(EtatCommande(id), "grey") << id;

    // the tab left and entered again: the page shows the view left
    ASSERT_NO_FATAL_FAILURE(Cliquer("BtnAffSuiviEnCours"));
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_FALSE(ChoixVueSuiviAffiche());
    EXPECT_EQ(EtatCommande("CmdSuiviParEleve"), "-") << "the sub-menu belongs to the school-life tab";
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    if (PageVieScolaireCourante() != kPageSuivi) {
        ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageSuivi));
    }
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviNonRegles);
    EXPECT_EQ(Boutons(), std::string("1:up 2:down 3:") + trois);
}

// The unsettled view's first fact without an action chosen with the mouse, then settled from the edit
// menu: the absence list's command answered by the follow-up list in front. The fact leaves the view at
// once, and the base saved and opened again keeps it settled.
TEST_F(ChoixVueSuiviDemoBase, ReglerUnFaitNonRegleDepuisLeMenuEdition) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(QuiChoixVueSuivi::Administrateur));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageSuivi));
    ASSERT_NO_FATAL_FAILURE(Cliquer("BtnAffSuiviEnCours"));
    ASSERT_EQ(VueSuiviCourante(), kVueSuiviNonRegles);
    TVyxSortedStringList* liste = ListeSuivisEnFace();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(EtatCommande("CmdReglerLesAbsRetDesSuivisSelectionnes"), "grey") << "no row chosen";

    std::optional<LigneSuivi> fait;
    uint32_t position = 0;
    for (uint32_t p = 1; p <= LignesSuivisNombre() && !fait; ++p)
        if (const auto l = LigneSuiviALaPosition(p);
            l && l->NonRegle && (l->Genre == kSuiviAbsence || l->Genre == kSuiviRetard) && LigneFaitAUnSeulSuivi(*l)) {
            fait = l;
            position = p;
        }
    ASSERT_TRUE(fait) << "an unsettled fact without action in the week of " << LignesSuivisNombre() << " rows";
    ASSERT_FALSE(FaitRegleChoixVueSuiviDemo(fait->Genre, fait->NumeroFait));

    // its class cell clicked: a fact without action only takes the selection
    TVyxStringList* l = liste->Liste;
    const int rangee = int(position) + l->FixedRows() - 1;
    const int colonne = liste->LirePositionAfficheeColonne(liste->LireNumeroColonne("ColClasse"));
    l->EcrirePremiereLigneVisible(std::max(l->FixedRows(), rangee - 2));
    const vcl::TRect r = l->CalculerRectangleCellule(colonne - 1, rangee);
    ASSERT_GT(r.Right, r.Left);
    QTest::mouseClick(l->Controle(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(liste->NombreLignesSelectionnees(), 1);
    ASSERT_EQ(liste->LigneSelectionnee(1), int(position));
    EXPECT_EQ(EtatCommande("CmdModifierActionsSuivisSelectionnees"), "grey") << "a fact's own row has no action to change";
    EXPECT_EQ(EtatCommande("CmdCreerActionsSuivisSelectionnes"), "on");

    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "CmdReglerLesAbsRetDesSuivisSelectionnes"));
    EXPECT_TRUE(FaitRegleChoixVueSuiviDemo(fait->Genre, fait->NumeroFait));
    EXPECT_EQ(PositionLigneSuivi(fait->NumeroSuivi), 0u) << "a settled fact leaves the unsettled view";
    EXPECT_TRUE(messages.empty()) << messages.front();

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    EXPECT_TRUE(FaitRegleChoixVueSuiviDemo(fait->Genre, fait->NumeroFait)) << "read back from the base saved";
}

// A pupil chosen in one base is a number of that base: closed from the File menu and opened again,
// the pupils current are gone, so the unsettled view selects no row of the pupil of the same number.
TEST_F(ChoixVueSuiviDemoBase, LEleveChoisiPartAvecLaBase) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(QuiChoixVueSuivi::Administrateur));
    uint32_t eleve = 0;
    ASSERT_NE(essai_demo::FicheDuPremierLatiniste(*this, eleve), nullptr);
    ASSERT_NE(eleve, 0u);
    ASSERT_EQ(ElevesCourants(), std::vector<uint32_t>{eleve});

    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuFichier", "CmdFermer"));
    ASSERT_FALSE(BaseChargee()) << essai_coquille::MessagesVus(messages);
    EXPECT_TRUE(ElevesCourants().empty());
    EXPECT_TRUE(ElevesCompares().empty());
    ASSERT_TRUE(OuvrirBase(dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString(), false))
        << essai_coquille::MessagesVus(messages);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 0u);
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageSuivi));
    ASSERT_NO_FATAL_FAILURE(Cliquer("BtnAffSuiviEnCours"));
    TVyxSortedStringList* liste = ListeSuivisEnFace();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->NombreLignesSelectionnees(), 0);
    EXPECT_EQ(EtatCommande("CmdReglerLesAbsRetDesSuivisSelectionnes"), "grey");
}

INSTANTIATE_TEST_SUITE_P(Utilisateurs, ChoixVueSuiviDemo,
                         ::testing::Values(QuiChoixVueSuivi::Administrateur, QuiChoixVueSuivi::VieScolaire,
                                           QuiChoixVueSuivi::Consultation),
                         [](const ::testing::TestParamInfo<QuiChoixVueSuivi>& i) { return std::string(ChoixVueSuiviDemo::Nom(i.param)) == "vie-scolaire" ? std::string("VieScolaire") : std::string(ChoixVueSuiviDemo::Nom(i.param)); });

} // namespace
} // namespace tvl
