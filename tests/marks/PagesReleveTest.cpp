// The transcripts sheet of the marks tab, with stand-in pages that write down what they are asked:
// the sheet reached from the marks tab, the pages switched by their buttons and combo, a click during
// an entry only ending it, the page remembered when the sheet is left, the user who may not consult
// transcripts landing on the appraisals by class, the buttons by rights and their layout.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <array>
#include <string>
#include <vector>

#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclSaisie.h"
#include "marks/releves/EcnAffSaisieReleve.h"
#include "people/OngletsNotesOrientation.h"
#include "recordstore/Stockage.h"
#include "tables/Referentiels.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlProfesseur.h"

namespace essai {
namespace {

using namespace tvl;

// "o2" shown, "f2" hidden, "a2:1" refreshed with 1 (resizes are not written: the host's resize
// events bring them at any time).
TVueCoquille PrlEspion(std::vector<std::string>& journal, int page) {
    TVueCoquille v;
    const std::string n = std::to_string(page);
    v.Activer = [&journal, n](QWidget* hote, int32_t a) {
        journal.push_back("o" + n + (a ? ":" + std::to_string(a) : std::string()));
        EXPECT_NE(hote, nullptr);
    };
    v.Desactiver = [&journal, n] { journal.push_back("f" + n); };
    v.Actualiser = [&journal, n](int32_t a) { journal.push_back("a" + n + ":" + std::to_string(a)); };
    return v;
}

class PagesReleveEssai : public EcoleDesMoyennes {
protected:
    ConnexionNotes connexion_;
    QWidget fenetre;
    QWidget* hote = nullptr;
    std::vector<std::string> journal;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        FinaliserPagesReleve();
        InitialiserPagesReleve();
        // the supervisor, administrator in modification, with every right to the transcripts
        ASSERT_TRUE(connexion_.Connecter(kSuperviseur));
        fenetre.resize(900, 600);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 900, 600);
        fenetre.show();
    }
    void TearDown() override {
        FinaliserPagesReleve();
        InitialiserPagesReleve();
        LibererFichesOuvertes();
        EcoleDesMoyennes::TearDown();
    }
    void Inscrire(std::initializer_list<int> liste) {
        for (int p : liste) ASSERT_TRUE(InscrirePageReleve(p, PrlEspion(journal, p)));
    }
    static TFicheAffichageSaisieReleve* F() { return FicheAffichageSaisieReleve; }
    // Each button: '-' hidden, 'X' down, 'o' up.
    static std::string Boutons() {
        std::string s;
        for (QToolButton* b : {F()->BtnAffMaquetteReleve, F()->BtnAffReleve, F()->BtnAffListeParClasse, F()->BtnAffImpression})
            s += b->isHidden() ? '-' : b->isChecked() ? 'X' : 'o';
        return s;
    }
};

// The marks tab's transcripts page docks the sheet, which shows the transcript of a pupil first;
// leaving the tab hides the page and hands the form to the open-forms registry.
TEST_F(PagesReleveEssai, AtteinteDepuisLOngletDesNotes) {
    Inscrire({1, 2, 3, 4, 5});
    OuvrirOngletNotes(hote, 4);
    ASSERT_NE(OngletNotes(), nullptr);
    EXPECT_EQ(OngletNotes()->currentIndex(), 4);
    ASSERT_NE(F(), nullptr);
    EXPECT_EQ(F()->PanelAffichageReleve->parentWidget()->objectName().toStdString(), "PanelReleve");
    EXPECT_EQ(journal, std::vector<std::string>{"o2"});
    EXPECT_EQ(Boutons(), "oXoo");
    const QPointer<TFicheAffichageSaisieReleve> ancienne = F();
    const size_t enAttente = NombreFichesOuvertes();
    FermerOngletNotes();
    EXPECT_EQ(journal.back(), "f2");
    EXPECT_EQ(PageReleveCourante, kPageReleveAucune);
    EXPECT_EQ(PageReleveMemorisee, kPageReleveEleve);
    // the notes tab's form and this sheet's wait in the registry
    EXPECT_EQ(NombreFichesOuvertes(), enAttente + 2);
    EXPECT_FALSE(ancienne.isNull());
}

// Buttons and combo: the same page again shows nothing anew; the appraisals button takes the
// combo's kind; the combo switches between classes and groups; page 0 hides every page.
TEST_F(PagesReleveEssai, BoutonsEtCombo) {
    EXPECT_FALSE(InscrirePageReleve(kPageReleveAucune, PrlEspion(journal, 0)));
    EXPECT_FALSE(InscrirePageReleve(kNombrePagesReleve, PrlEspion(journal, 6)));
    Inscrire({1, 2, 3, 4, 5});
    EXPECT_FALSE(InscrirePageReleve(2, PrlEspion(journal, 2)));
    AfficherPanelSaisieReleve(hote);
    ASSERT_NE(F(), nullptr);
    journal.clear();
    QTest::mouseClick(F()->BtnAffReleve, Qt::LeftButton);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Boutons(), "oXoo");
    QTest::mouseClick(F()->BtnAffListeParClasse, Qt::LeftButton);
    EXPECT_EQ(journal, (std::vector<std::string>{"f2", "o3"}));
    EXPECT_EQ(Boutons(), "ooXo");
    EXPECT_EQ(F()->CBClasseGroupeAppreciationReleve->currentIndex(), 0);

    const struct {
        int index;
        std::vector<std::string> attendu;
        int page;
    } combos[] = {{1, {"f3", "o4"}, 4}, {0, {"f4", "o3"}, 3}, {1, {"f3", "o4"}, 4}};
    for (const auto& c : combos) {
        journal.clear();
        F()->CBClasseGroupeAppreciationReleve->setCurrentIndex(c.index);
        emit F()->CBClasseGroupeAppreciationReleve->activated(c.index);
        EXPECT_EQ(journal, c.attendu);
        EXPECT_EQ(PageReleveCourante, c.page);
        EXPECT_EQ(Boutons(), "ooXo");
    }
    // the appraisals button from another page keeps the groups
    QTest::mouseClick(F()->BtnAffMaquetteReleve, Qt::LeftButton);
    EXPECT_EQ(Boutons(), "Xooo");
    journal.clear();
    QTest::mouseClick(F()->BtnAffListeParClasse, Qt::LeftButton);
    EXPECT_EQ(journal, (std::vector<std::string>{"f1", "o4"}));
    journal.clear();
    QTest::mouseClick(F()->BtnAffImpression, Qt::LeftButton);
    EXPECT_EQ(journal, (std::vector<std::string>{"f4", "o5"}));
    EXPECT_EQ(Boutons(), "oooX");
    journal.clear();
    MasquerPagesReleve();
    EXPECT_EQ(journal, std::vector<std::string>{"f5"});
    EXPECT_EQ(PageReleveCourante, kPageReleveAucune);
    EXPECT_EQ(Boutons(), "oooo");
}

// A click on another page's button while an entry in place runs only ends the entry.
TEST_F(PagesReleveEssai, ClicPendantUneSaisie) {
    Inscrire({1, 2, 3, 4});
    AfficherPanelSaisieReleve(hote);
    journal.clear();
    const TTestSaisieEnCours ancien = DefinirTestSaisieEnCours([] { return true; });
    QTest::mouseClick(F()->BtnAffMaquetteReleve, Qt::LeftButton);
    DefinirTestSaisieEnCours(ancien);
    EXPECT_NE(FinSaisie & fsValidee, 0) << "the entry was ended";
    FinSaisie = 0;
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(PageReleveCourante, kPageReleveEleve);
    EXPECT_EQ(Boutons(), "oXo-");
    QTest::mouseClick(F()->BtnAffMaquetteReleve, Qt::LeftButton);
    EXPECT_EQ(journal, (std::vector<std::string>{"f2", "o1"}));
}

// Hiding and showing the sheet again comes back to the page shown, on a new form; the refresh
// reaches the template and printing pages; the template and pupil pages fill the host, the others
// stand under the buttons.
TEST_F(PagesReleveEssai, PageRetrouvee) {
    Inscrire({1, 2, 3, 5});
    AfficherPanelSaisieReleve(hote);
    SelectionnerPageReleve(kPageReleveMaquettes);
    DimensionnerPanelSaisieReleve();
    EXPECT_EQ(F()->PanelAffichageReleve->geometry(), QRect(0, 0, 900, 600));
    journal.clear();
    ActualiserPanelSaisieReleve(1);
    EXPECT_EQ(journal, std::vector<std::string>{"a1:1"});
    const QPointer<TFicheAffichageSaisieReleve> ancienne = F();
    RetirerPanelSaisieReleve();
    EXPECT_EQ(PageReleveMemorisee, kPageReleveMaquettes);
    journal.clear();
    AfficherPanelSaisieReleve(hote);
    EXPECT_TRUE(ancienne.isNull()) << "the form left in the registry is freed";
    EXPECT_EQ(journal, std::vector<std::string>{"o1"});
    EXPECT_EQ(Boutons(), "Xooo");
    SelectionnerPageReleve(kPageReleveServicesClasses);
    DimensionnerPanelSaisieReleve();
    EXPECT_EQ(F()->PanelAffichageReleve->geometry().top(), 30);
    const QRect boutons = F()->PanelBoutonsReleve->geometry();
    EXPECT_EQ(boutons.right() + 1, 900 - 2);
    EXPECT_EQ(boutons.top(), 0);
    // the combo shows on the appraisal pages only
    AfficherChoixClasseGroupeReleve();
    EXPECT_FALSE(F()->PanelClasseGroupeAppreciationReleve->isHidden());
    SelectionnerPageReleve(kPageReleveImpression);
    AfficherChoixClasseGroupeReleve();
    EXPECT_TRUE(F()->PanelClasseGroupeAppreciationReleve->isHidden());
}

// The buttons by user; the first showing lands on the pupil's transcript, or on the appraisals by
// class for a user who may not consult transcripts; with every button hidden the panel is 4 wide.
TEST_F(PagesReleveEssai, BoutonsSelonLesDroits) {
    Inscrire({1, 2, 3, 4, 5});
    // SECOND's profile neither lets him consult the marks and report cards nor change the
    // transcripts' templates; a head teacher may change them
    ASSERT_TRUE(ConnexionNotes::DonnerProfil(p2));
    ASSERT_EQ(AutorisationProfConsulterNotesBulletins(p2, false), 0);
    ParcourirIndex(UniteAutorisationsProf(), 0, [] {
        if (AutorisationProfCourante().Libelle.Texte() != "Profil 2") return false;
        AutorisationProfesseur r = AutorisationProfCourante();
        r.ModeEnseignant[46] = 1;
        EXPECT_TRUE(ModifierAutorisationProfesseur(r));
        return true;
    });
    enum Qui { Superviseur, SansReleves, Professeur, Principal, SansRien };
    const struct Cas {
        const char* qui;
        Qui connecte;
        std::string boutons;
        int page;
    } cas[] = {
        {"administrateur", Superviseur, "oXoo", 2},
        {"secrétariat sans relevés", SansReleves, "---o", 3},
        {"professeur sans droit aux relevés", Professeur, "--X-", 3},
        {"professeur principal", Principal, "oXoo", 2},
        {"aucun droit", SansRien, "----", 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.qui);
        FinaliserPagesReleve();
        InitialiserPagesReleve();
        journal.clear();
        Inscrire({1, 2, 3, 4, 5});
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierProfPrincipalClasse(c.connecte == Principal ? p2 : 0));
        switch (c.connecte) {
        case Superviseur: ASSERT_TRUE(connexion_.Connecter(kSuperviseur)); break;
        case SansReleves: ASSERT_TRUE(connexion_.ConnecterSans({"SRL", "SANSREL"}, {Droit::SBAccesReleve})); break;
        case SansRien:
            ASSERT_TRUE(connexion_.ConnecterSans({"RIE", "RIEN"}, {Droit::SBAccesReleve, Droit::SBImpressionReleve}));
            break;
        case Professeur:
        case Principal: ASSERT_TRUE(connexion_.ConnecterProfesseur(p2)); break;
        }
        AfficherPanelSaisieReleve(hote);
        EXPECT_EQ(Boutons(), c.boutons);
        EXPECT_EQ(PageReleveCourante, c.page);
        int largeur = 4;
        for (QToolButton* b : {F()->BtnAffMaquetteReleve, F()->BtnAffReleve, F()->BtnAffListeParClasse, F()->BtnAffImpression})
            if (!b->isHidden()) largeur += b->width() + 4;
        EXPECT_EQ(F()->PanelBoutonsReleve->width(), largeur);
        RetirerPanelSaisieReleve();
    }
}

} // namespace
} // namespace essai
