// The report-cards tab and the chooser of its appraisal-entry views, with stand-in screens that
// write down what they are asked: the sheets shown by rights and by the screens registered, the
// sheet reopened and the one taken instead of a hidden one, a change refused during an entry, the
// refresh and resize reaching the open sheet; the views switched by their buttons and combo, the
// view remembered when the sheet is left, the teacher who never reaches the pupil's report card.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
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
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlProfesseur.h"

namespace essai {
namespace {

using namespace tvl;

// A screen or a view that writes each call into the journal: "o2" opened, "f2" closed, "a2:1"
// refreshed with 1, "r2" resized.
TVueCoquille ObEspion(std::vector<std::string>& journal, int numero) {
    TVueCoquille v;
    const std::string n = std::to_string(numero);
    v.Activer = [&journal, n](QWidget* hote, int32_t) {
        journal.push_back("o" + n);
        EXPECT_NE(hote, nullptr);
    };
    v.Desactiver = [&journal, n] { journal.push_back("f" + n); };
    v.Actualiser = [&journal, n](int32_t a) { journal.push_back("a" + n + ":" + std::to_string(a)); };
    v.Redimensionner = [&journal, n] { journal.push_back("r" + n); };
    return v;
}

class OngletBulletinsEssai : public EcoleDesMoyennes {
protected:
    GardeCrochet<TRegistreCoquille> registre_{RegistreCoquille()};
    GardeCrochet<int> onglet_{OngletCourant};
    ConnexionNotes connexion_;
    GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    QWidget fenetre;
    QWidget* hote = nullptr;
    std::vector<std::string> journal;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        Remettre();
        // the secretary, whose group opens every sheet
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        OngletCourant = kOngletBulletins;
        fenetre.resize(900, 600);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 900, 600);
        fenetre.show();
    }
    void TearDown() override {
        Remettre();
        LibererFichesOuvertes();
        EcoleDesMoyennes::TearDown();
    }
    // SECOND logged in, the class's head teacher or not; his profile lets him print the report
    // cards of his class but not consult them.
    void ConnecterSecond(bool principal) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierProfPrincipalClasse(principal ? p2 : 0));
        ASSERT_TRUE(ConnexionNotes::DonnerProfil(p2));
        ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
    }
    // The two modules back to their start: no screen, no view, no form.
    static void Remettre() {
        FinaliserChoixVuesBulletin();
        FinaliserOngletBulletins();
        InitialiserOngletBulletins();
        InitialiserChoixVuesBulletin();
    }
    void InscrireEcrans(std::initializer_list<int> pages) {
        for (int p : pages) ASSERT_TRUE(InscrireEcranBulletins(p, ObEspion(journal, p)));
    }
    static std::vector<int> Visibles() {
        std::vector<int> v;
        for (int i = 0; i < kNombrePagesBulletins; ++i)
            if (FicheBulletins->OngletBulletins->isTabVisible(i)) v.push_back(i);
        return v;
    }
    static void CliquerOnglet(int page) {
        QTabBar* barre = FicheBulletins->OngletBulletins->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
    }
};

// Each user sees the sheets his rights open; a teacher who is head teacher of no class asking for the
// checking gets the entry; a sheet hidden by the rights gives the next visible one, wrapping.
TEST_F(OngletBulletinsEssai, FeuillesSelonLesDroits) {
    InscrireEcrans({0, 1, 2, 3, 4});
    // the teachers' entry may check the report cards, not consult nor print them
    ASSERT_TRUE(connexion_.DonnerGroupeAuxEnseignants({Droit::SBAccesBulletin, Droit::SBImpBull}));
    enum Qui { Secretaire, Imprime, Verifie, Professeur, Principal, Generique };
    const struct Cas {
        const char* qui;
        Qui connecte;
        int demandee;
        std::vector<int> visibles;
        int ouverte;
    } cas[] = {
        {"secrétariat", Secretaire, 1, {0, 1, 2, 3, 4}, 1},
        {"secrétariat qui imprime", Imprime, 0, {4}, 4},
        {"vérification sans impression", Verifie, 4, {2, 3}, 2},
        {"professeur sans classe", Professeur, 3, {2}, 2},
        {"professeur principal", Principal, 3, {2, 3, 4}, 3},
        // the default teacher is not an identified one: his checking sheet stays asked
        {"professeur générique", Generique, 3, {2, 3}, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.qui);
        switch (c.connecte) {
        case Secretaire: ASSERT_TRUE(connexion_.Connecter(kSecretaire)); break;
        case Imprime:
            ASSERT_TRUE(connexion_.ConnecterSans({"IMP", "IMPRIME"}, {Droit::SBModifParametrageBulletin, Droit::SBAccesBulletin,
                                                                    Droit::SBAutoriseVerifBull}));
            break;
        case Verifie:
            ASSERT_TRUE(connexion_.ConnecterSans({"VER", "VERIFIE"}, {Droit::SBModifParametrageBulletin, Droit::SBImpBull}));
            break;
        case Professeur: ConnecterSecond(false); break;
        case Principal: ConnecterSecond(true); break;
        // P1, the base's first teacher, is the generic one
        case Generique: ASSERT_TRUE(connexion_.ConnecterProfesseurGenerique()); break;
        }
        journal.clear();
        ActiverOngletBulletins(hote, c.demandee);
        ASSERT_NE(FicheBulletins, nullptr);
        EXPECT_EQ(Visibles(), c.visibles);
        EXPECT_EQ(FicheBulletins->OngletBulletins->currentIndex(), c.ouverte);
        EXPECT_EQ(journal, std::vector<std::string>{"o" + std::to_string(c.ouverte)});
        EXPECT_EQ(PagesOnglets[kOngletBulletins], c.ouverte);
        DesactiverOngletBulletins();
        EXPECT_EQ(journal.back(), "f" + std::to_string(c.ouverte));
    }
}

// A sheet waits for its screen: with the printing screen alone, every asked sheet gives the printing;
// a screen registered while the tab is shown adds its sheet; with no screen, nothing opens.
TEST_F(OngletBulletinsEssai, FeuillesSansEcranCachees) {
    ActiverOngletBulletins(hote, 2);
    EXPECT_TRUE(Visibles().empty());
    EXPECT_EQ(FicheBulletins->PageCourante, -1);
    EXPECT_TRUE(journal.empty());
    DesactiverOngletBulletins();

    InscrireEcrans({kPageBulletinsImpression});
    EXPECT_FALSE(InscrireEcranBulletins(kPageBulletinsImpression, ObEspion(journal, 9)));
    EXPECT_FALSE(InscrireEcranBulletins(5, ObEspion(journal, 9)));
    ActiverOngletBulletins(hote, 1);
    EXPECT_EQ(Visibles(), std::vector<int>{4});
    EXPECT_EQ(FicheBulletins->PageCourante, 4);
    InscrireEcrans({kPageBulletinsMaquettes});
    EXPECT_EQ(Visibles(), (std::vector<int>{0, 4}));
    // a stored argument out of range is not trusted
    DesactiverOngletBulletins();
    journal.clear();
    ActiverOngletBulletins(hote, 77);
    EXPECT_EQ(FicheBulletins->PageCourante, 0);
    EXPECT_EQ(journal, std::vector<std::string>{"o0"});
}

// The sheet chosen with the mouse is the tab's argument; leaving the tab closes it and hands the
// form to the open-forms registry; coming back frees that form and reopens the same sheet. The
// refresh and the resize reach the open sheet only, with its argument, and only on this tab.
TEST_F(OngletBulletinsEssai, RouverteSurLaDerniereFeuille) {
    InscrireEcrans({0, 1, 2, 3, 4});
    ActiverOngletBulletins(hote, 0);
    CliquerOnglet(kPageBulletinsVerification);
    EXPECT_EQ(journal, (std::vector<std::string>{"o0", "f0", "o3"}));
    EXPECT_EQ(PagesOnglets[kOngletBulletins], 3);
    journal.clear();
    ActualiserOngletBulletins();
    RedimensionnerOngletBulletins();
    EXPECT_EQ(journal, (std::vector<std::string>{"a3:1", "r3"}));
    OngletCourant = 1;
    journal.clear();
    ActualiserOngletBulletins();
    RedimensionnerOngletBulletins();
    EXPECT_TRUE(journal.empty());
    OngletCourant = kOngletBulletins;

    const QPointer<TFicheBulletins> ancienne = FicheBulletins;
    const size_t enAttente = NombreFichesOuvertes();
    DesactiverOngletBulletins();
    EXPECT_EQ(journal, std::vector<std::string>{"f3"});
    EXPECT_EQ(NombreFichesOuvertes(), enAttente + 1);
    EXPECT_FALSE(ancienne->OngletBulletins->isVisible());
    journal.clear();
    ActiverOngletBulletins(hote, PagesOnglets[kOngletBulletins]);
    EXPECT_TRUE(ancienne.isNull()) << "the form left in the registry is freed";
    ASSERT_NE(FicheBulletins, nullptr);
    EXPECT_EQ(NombreFichesOuvertes(), enAttente);
    EXPECT_EQ(FicheBulletins->OngletBulletins->currentIndex(), 3);
    EXPECT_EQ(journal, std::vector<std::string>{"o3"});
    EXPECT_EQ(FicheBulletins->OngletBulletins->parentWidget(), hote);
}

// A click on another sheet while an entry in place runs only ends the entry: the sheet stays.
TEST_F(OngletBulletinsEssai, ChangementRefusePendantUneSaisie) {
    InscrireEcrans({0, 2, 4});
    ActiverOngletBulletins(hote, 2);
    journal.clear();
    const TTestSaisieEnCours ancien = DefinirTestSaisieEnCours([] { return true; });
    CliquerOnglet(kPageBulletinsImpression);
    DefinirTestSaisieEnCours(ancien);
    FinSaisie = 0;
    EXPECT_EQ(FicheBulletins->OngletBulletins->currentIndex(), 2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(PagesOnglets[kOngletBulletins], 2);
    CliquerOnglet(kPageBulletinsImpression);
    EXPECT_EQ(journal, (std::vector<std::string>{"f2", "o4"}));
}

// The views' journal without their resizes, which also follow the host's resize events.
std::vector<std::string> ObSansDispositions(const std::vector<std::string>& journal) {
    std::vector<std::string> v;
    for (const std::string& e : journal)
        if (e[0] != 'r') v.push_back(e);
    return v;
}

class ChoixVuesBulletinEssai : public OngletBulletinsEssai {
protected:
    std::vector<std::string> vues_;
    std::vector<std::string> Vues() const { return ObSansDispositions(vues_); }
    void InscrireVues(std::initializer_list<int> modes) {
        for (int m : modes) ASSERT_TRUE(InscrireVueBulletin(m, ObEspion(vues_, m)));
    }
    TFicheAffichageSaisieBulletin* F() { return FicheAffichageSaisieBulletin; }
    static std::string Boutons() {
        std::string s;
        for (QToolButton* b : {FicheAffichageSaisieBulletin->BtnAffBulletin, FicheAffichageSaisieBulletin->BtnAffListeParClasse,
                               FicheAffichageSaisieBulletin->BtnAffEleve, FicheAffichageSaisieBulletin->BtnAffPiedBulletin})
            s += b->isHidden() ? '-' : b->isChecked() ? 'X' : 'o';
        return s;
    }
};

// The entry sheet appears once a view exists; the first activation shows the remembered report
// card; the buttons switch views, a click on the current one rebuilds nothing, the services button
// always refreshes its view; the combo switches to the groups.
TEST_F(ChoixVuesBulletinEssai, BoutonsEtCombo) {
    EXPECT_FALSE(EcranBulletinsInscrit(kPageBulletinsSaisie));
    EXPECT_FALSE(InscrireVueBulletin(kVueBulletinAucune, ObEspion(vues_, 0)));
    InscrireVues({1, 2, 3, 5});
    EXPECT_FALSE(InscrireVueBulletin(2, ObEspion(vues_, 2)));
    ASSERT_TRUE(EcranBulletinsInscrit(kPageBulletinsSaisie));
    ActiverOngletBulletins(hote, kPageBulletinsSaisie);
    ASSERT_NE(F(), nullptr);
    EXPECT_EQ(F()->PanelAffichageBulletin->parentWidget(), FicheBulletins->Panneaux[kPageBulletinsSaisie]);
    EXPECT_EQ(Vues(), std::vector<std::string>{"o1"});
    EXPECT_EQ(VueBulletinCourante, 1);
    // no view 4: its button is hidden
    EXPECT_EQ(Boutons(), "Xo-o");
    EXPECT_EQ(F()->BtnAffListeParClasse->toolTip().toStdString(), "Saisir les appréciations par service");

    vues_.clear();
    QTest::mouseClick(F()->BtnAffBulletin, Qt::LeftButton);
    EXPECT_TRUE(Vues().empty());
    EXPECT_EQ(Boutons(), "Xo-o");
    QTest::mouseClick(F()->BtnAffListeParClasse, Qt::LeftButton);
    EXPECT_EQ(Vues(), (std::vector<std::string>{"f1", "o2", "a2:0"}));
    EXPECT_EQ(Boutons(), "oX-o");
    vues_.clear();
    QTest::mouseClick(F()->BtnAffListeParClasse, Qt::LeftButton);
    EXPECT_EQ(Vues(), std::vector<std::string>{"a2:0"});
    EXPECT_EQ(Boutons(), "oX-o");

    vues_.clear();
    F()->CBClasseGroupeBulletinClient->setCurrentIndex(1);
    emit F()->CBClasseGroupeBulletinClient->activated(1);
    EXPECT_EQ(Vues(), (std::vector<std::string>{"f2", "o3"}));
    EXPECT_EQ(VueBulletinCourante, 3);
    vues_.clear();
    QTest::mouseClick(F()->BtnAffPiedBulletin, Qt::LeftButton);
    EXPECT_EQ(Vues(), (std::vector<std::string>{"f3", "o5"}));
    EXPECT_EQ(Boutons(), "oo-X");
}

// Leaving the sheet closes the view and keeps it in mind; coming back shows it again on a new form;
// a view not built cannot be chosen; the views' resize comes before the chooser lays itself out.
TEST_F(ChoixVuesBulletinEssai, VueRetrouvee) {
    InscrireVues({1, 2, 5});
    ActiverOngletBulletins(hote, kPageBulletinsSaisie);
    ChoisirVueBulletin(kVueBulletinPied);
    const QPointer<TFicheAffichageSaisieBulletin> ancienne = F();
    vues_.clear();
    DesactiverOngletBulletins();
    EXPECT_EQ(Vues(), std::vector<std::string>{"f5"});
    EXPECT_EQ(VueBulletinMemorisee, 5);
    vues_.clear();
    ActiverOngletBulletins(hote, kPageBulletinsSaisie);
    EXPECT_TRUE(ancienne.isNull()) << "the form left in the registry is freed";
    ASSERT_NE(F(), nullptr);
    EXPECT_EQ(Vues(), std::vector<std::string>{"o5"});
    EXPECT_EQ(Boutons(), "oo-X");
    vues_.clear();
    ChoisirVueBulletin(kVueBulletinAppreciationsEleve);
    EXPECT_TRUE(Vues().empty());
    EXPECT_EQ(VueBulletinCourante, 5);
    DimensionnerChoixVuesBulletin();
    EXPECT_EQ(vues_, std::vector<std::string>{"r5"});
    const QRect boutons = F()->PanelBoutonsBulletin->geometry();
    const QWidget* page = F()->PanelBoutonsBulletin->parentWidget();
    EXPECT_EQ(boutons.right() + 1, page->width() - 2);
    EXPECT_EQ(boutons.top(), 0);
    EXPECT_EQ(F()->PanelAffichageBulletin->geometry().top(), 30);
}

// A teacher who is neither head teacher nor allowed the report cards: no report-card button, and
// both the first activation and the menu give the services of his classes; a head teacher switches
// to the card and the footer from the display menu.
TEST_F(ChoixVuesBulletinEssai, ProfesseurSansBulletinDEleve) {
    ConnecterSecond(false);
    InscrireVues({1, 2, 5});
    ActiverOngletBulletins(hote, kPageBulletinsSaisie);
    EXPECT_EQ(Vues(), std::vector<std::string>{"o2"});
    EXPECT_EQ(Boutons(), "-X--");
    ChoisirVueBulletin(kVueBulletinEleve);
    EXPECT_EQ(VueBulletinCourante, 2);
    EXPECT_EQ(Vues(), std::vector<std::string>{"o2"});
    // the display menu: the pupil's card and the footer greyed
    TRegistreCoquille& r = RegistreCoquille();
    EXPECT_FALSE(r.Active("MenuSaisieAppreciationParEleve"));
    EXPECT_FALSE(r.Active("MenuSaisieAppreciationPiedBulletin"));
    EXPECT_TRUE(r.Active("MenuSaisieAppreciationParServiceClasse"));
    EXPECT_FALSE(r.Active("MenuSaisieAppreciationParServiceGroupe")) << "no groups view built";
    // a head teacher has the card and the footer
    DesactiverOngletBulletins();
    ConnecterSecond(true);
    ActiverOngletBulletins(hote, kPageBulletinsSaisie);
    EXPECT_EQ(Boutons(), "oX-o");
    EXPECT_TRUE(r.Executer("MenuSaisieAppreciationPiedBulletin", 435));
    EXPECT_EQ(VueBulletinCourante, 5);
    EXPECT_EQ(Boutons(), "oo-X");
    EXPECT_TRUE(r.Executer("MenuSaisieAppreciationParEleve", 431));
    EXPECT_EQ(VueBulletinCourante, 1);
    // the sheet left, nothing of the menu is offered
    DesactiverOngletBulletins();
    EXPECT_FALSE(r.Active("MenuSaisieAppreciationParServiceClasse"));
}

// A click on a view's button during an entry in place ends the entry and changes nothing else.
TEST_F(ChoixVuesBulletinEssai, ClicPendantUneSaisie) {
    InscrireVues({1, 2});
    ActiverOngletBulletins(hote, kPageBulletinsSaisie);
    vues_.clear();
    const TTestSaisieEnCours ancien = DefinirTestSaisieEnCours([] { return true; });
    QTest::mouseClick(F()->BtnAffListeParClasse, Qt::LeftButton);
    DefinirTestSaisieEnCours(ancien);
    FinSaisie = 0;
    EXPECT_TRUE(Vues().empty());
    EXPECT_EQ(VueBulletinCourante, 1);
    EXPECT_EQ(Boutons(), "Xo--");
}

} // namespace
} // namespace essai
