// The class combo of the unsettled follow-up view in the real program on the demonstration base: the
// class picked with the keyboard is the one the view lists and the one it shows again at its next
// opening, then every class again.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "SemainesDemoEssai.h"
#include "controls/EtatFenetre.h"
#include "foundation/DateHeure.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/followup/ChoixVueSuivi.h"
#include "schoollife/followup/LignesSuivis.h"
#include "schoollife/followup/ListeSuivisNonRegles.h"
#include "schoollife/followup/VuesSuivis.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/UniteTable.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"

namespace tvl {
namespace {

double& PremierJourVuesSuivisDemo() {
    static double premier = 0;
    return premier;
}
double& JourVuesSuivisDemo() {
    static double jour = 0;
    return jour;
}
// A Tuesday of the year's second whole week, whatever the real date.
double AujourdhuiVuesSuivisDemo() {
    const double jour = ::essai_demo::JourDeSemaineDeClasseDemo(2, 1, PremierJourVuesSuivisDemo(), JourVuesSuivisDemo());
    return jour > 0 ? jour + 0.4 : double(Maintenant());
}

class VuesSuivisDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<EtatLignesSuivis> etatSuivis_{EtatSuivis};
    ::essai::GardeCrochet<uint32_t> classeMemorisee_{ClasseMemoriseeComboBox};
    // the class combo writes the resources' class selection, which the next test finds as it was
    ::essai::GardeCrochet<int> genreRessource_{SelectionRessources.Genre};
    const std::vector<uint32_t> classesAvant_ = SelectionRessources[kVueRessourceClasses].OrdreSelection();
    const uint8_t memorisee_ = VueSuiviMemorisee();

    void SetUp() override {
        AujourdhuiPeriodes = AujourdhuiVuesSuivisDemo;
        PremierJourVuesSuivisDemo() = 0;
        JourVuesSuivisDemo() = 0;
        SelectionnerVueSuivi(kVueSuiviNonRegles);
    }
    void TearDown() override {
        essai_demo::FenetreSurDemo::TearDown();
        SelectionRessources[kVueRessourceClasses].Definir(classesAvant_);
        SelectionnerVueSuivi(memorisee_);
    }
    void CliquerPageSuivi() {
        auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
        ASSERT_NE(o, nullptr);
        QTabBar* barre = o->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kPageSuivi).center());
        essai_coquille::TournerJusquAOisivete();
    }
    void Cliquer(const char* nom) {
        QToolButton* b = f->findChild<QToolButton*>(nom);
        ASSERT_NE(b, nullptr) << nom;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }
    // The combo's item reached with the arrow keys from its first one.
    static void ChoisirAuClavier(QComboBox* combo, int index) {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < index; ++i) QTest::keyClick(combo, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(VuesSuivisDemo, LaClasseChoisieEstCelleQueLaVueNonRegleeListe) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPageSuivi());
    if (VueSuiviCourante() != kVueSuiviNonRegles) {
        ASSERT_NO_FATAL_FAILURE(Cliquer("BtnAffSuiviEnCours"));
    }
    TFicheListeSuivisNonRegles* v = FicheListeSuivisNonRegles();
    ASSERT_NE(v, nullptr);
    ASSERT_GE(v->CBClasses->count(), 4) << "every class, then the classes of the base";
    // the class of the first pupil listed, taken by its name
    const std::vector<LigneSuivi> toutes = LignesSuivisDansLOrdre();
    ASSERT_FALSE(toutes.empty()) << "unsettled facts in the demonstration week";
    int item = -1;
    for (uint32_t c = 1; c <= UniteClasses().Compter() && item < 1; ++c) {
        const std::vector<uint32_t> eleves = ElevesDeClasseEntreDates(c, VieScolaire.DateDebut, VieScolaire.DateFin);
        std::string nomClasse;
        LireNomClasse(c, nomClasse);
        if (!nomClasse.empty() && std::find(eleves.begin(), eleves.end(), toutes.front().Eleve) != eleves.end())
            item = v->CBClasses->findText(vcl::AnsiToQString(nomClasse));
    }
    ASSERT_GE(item, 1);
    ASSERT_NO_FATAL_FAILURE(ChoisirAuClavier(v->CBClasses, item));
    ASSERT_EQ(v->CBClasses->currentIndex(), item);
    const std::string nom = vcl::QStringToAnsi(v->CBClasses->currentText());
    ASSERT_NE(ClasseMemoriseeComboBox, 0u);
    std::string memorisee;
    LireNomClasse(ClasseMemoriseeComboBox, memorisee);
    EXPECT_EQ(memorisee, nom) << "the class remembered is the one shown";
    std::vector<uint32_t> eleves = ElevesDeClasseEntreDates(ClasseMemoriseeComboBox, VieScolaire.DateDebut, VieScolaire.DateFin);
    std::sort(eleves.begin(), eleves.end());
    const std::vector<LigneSuivi> lignes = LignesSuivisDansLOrdre();
    EXPECT_FALSE(lignes.empty());
    EXPECT_LT(lignes.size(), toutes.size()) << "the other classes' facts are gone";
    for (const LigneSuivi& l : lignes)
        EXPECT_TRUE(std::binary_search(eleves.begin(), eleves.end(), l.Eleve)) << "a pupil outside " << nom;

    // shown again by the next opening of the view
    ASSERT_NO_FATAL_FAILURE(Cliquer("BtnAffSuiviEleve"));
    ASSERT_NO_FATAL_FAILURE(Cliquer("BtnAffSuiviEnCours"));
    v = FicheListeSuivisNonRegles();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(vcl::QStringToAnsi(v->CBClasses->currentText()), nom);
    const uint32_t classe = ClasseMemoriseeComboBox;
    EXPECT_NE(classe, 0u);
    EXPECT_EQ(ClassesVueSuivis(), std::vector<uint32_t>{classe}) << "the view lists that class alone";
    const QString png = ::essai::DossierArtefacts() + "/suivis-non-regles-une-classe-administrateur.png";
    EXPECT_TRUE(f->grab().save(png, "PNG")) << png.toStdString();

    // every class again
    ASSERT_NO_FATAL_FAILURE(ChoisirAuClavier(v->CBClasses, 0));
    EXPECT_EQ(ClasseMemoriseeComboBox, 0u);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
} // namespace tvl
