// The docked-screen base: the panels and plain widgets lent to the host and given back, the form kept
// among the open forms until the next docking frees it (or takes it back), the idle time clearing the
// screen's variable, the host's size watch, the module end freeing whatever form is left, and the
// refresh that the tables it shows bring once their bracket has closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "recordstore/TablesModifiees.h"

namespace tvl {
namespace {

// The constructor makes the panel and the label children of the form, so a widget's parent tells
// whether it is lent or given back. Qt deletes children with their parent: whatever is still in
// the form dies with it, while a lent panel lives and dies with the host.
class FicheEcranAncreEssai : public QWidget {
public:
    FicheEcranAncreEssai() : Panneau(new TVyxPanel(this)), Etiquette(new QLabel(this)) {}
    TVyxPanel* Panneau;
    QLabel* Etiquette;
};

// The screen writes to publique and afficheePublique through the pointers set below, and its hooks
// capture this fixture. Every test therefore has to let go of its form before these members are
// destroyed, which TearDown sees to.
struct EcranAncre : ::testing::Test {
    TEcranAncre<FicheEcranAncreEssai> ecran;
    FicheEcranAncreEssai* publique = nullptr;
    bool afficheePublique = false;
    std::vector<std::string> journal;
    QWidget hote;

    void SetUp() override {
        // The open forms are counted and freed outside this fixture, so the list is emptied first:
        // a form left by an earlier test would otherwise be freed in the middle of this one.
        LibererFichesOuvertes();
        ecran.Panneaux = {&FicheEcranAncreEssai::Panneau};
        ecran.Publique = &publique;
        ecran.AfficheePublique = &afficheePublique;
        ecran.SuivreTailleHote = true;
        // Builds a hook that logs the step, where the panel is at that moment and the argument
        // received. With Afficher(&hote, 7), "creer fiche 7" shows that the panel had not moved
        // yet and "poser hote 7" that it had. The word "fiche" only means that the parent is not
        // the host passed in.
        const auto noter = [this](const char* etape) {
            return [this, etape](FicheEcranAncreEssai& f, QWidget* h, int32_t a) {
                journal.push_back(std::string(etape) + (f.Panneau->parentWidget() == h ? " hote " : " fiche ") + std::to_string(a));
            };
        };
        ecran.SurCreer = noter("creer");
        ecran.SurPoser = noter("poser");
        ecran.SurAfficher = noter("afficher");
        // This hook and the next log on either side of the return: "retirer hote" while the panel
        // is still in the host, then "rendre fiche" once it is back. No host is passed here, so
        // the comparison is with the fixture's own.
        ecran.SurRetirer = [this](FicheEcranAncreEssai& f) { journal.push_back(f.Panneau->parentWidget() == &hote ? "retirer hote" : "retirer fiche"); };
        ecran.SurRendre = [this](FicheEcranAncreEssai& f) { journal.push_back(f.Panneau->parentWidget() == &f ? "rendre fiche" : "rendre hote"); };
        ecran.SurRedimensionner = [this](FicheEcranAncreEssai&, QWidget*) { journal.push_back("redimensionner"); };
        ecran.SurActualiser = [this](FicheEcranAncreEssai&, int32_t a) { journal.push_back("actualiser " + std::to_string(a)); };
        hote.resize(200, 100);
    }
    void TearDown() override {
        // Runs while the host, the journal and the two public variables still exist, since ending
        // the screen writes to those variables.
        ecran.Finaliser();
        LibererFichesOuvertes();
    }
};

TEST_F(EcranAncre, DockLeaveAndDockAgainFreesTheKeptForm) {
    // A null host is refused before any hook runs: the journal compared below, never cleared in
    // between, begins with the creation made by the next call.
    EXPECT_FALSE(ecran.Afficher(nullptr));
    ASSERT_TRUE(ecran.Afficher(&hote, 7));
    EXPECT_FALSE(ecran.Afficher(&hote)) << "already docked";
    FicheEcranAncreEssai* premiere = ecran.FicheAffichee();
    ASSERT_NE(premiere, nullptr);
    EXPECT_EQ(publique, premiere);
    EXPECT_TRUE(afficheePublique);
    EXPECT_EQ(ecran.Hote(), &hote);
    EXPECT_EQ(premiere->Panneau->parentWidget(), &hote);
    EXPECT_EQ(journal, (std::vector<std::string>{"creer fiche 7", "poser hote 7", "afficher hote 7"}));

    journal.clear();
    // Taken while the form is docked, when it does not count among the open forms. Leaving adds
    // it, hence the + 1 below, and the next docking brings the count back to this value.
    const size_t ouvertes = NombreFichesOuvertes();
    EXPECT_TRUE(ecran.Retirer());
    // The journal is compared after both calls, so its two entries also prove that the refused
    // second call runs no hook.
    EXPECT_FALSE(ecran.Retirer());
    EXPECT_EQ(journal, (std::vector<std::string>{"retirer hote", "rendre fiche"}));
    EXPECT_EQ(premiere->Panneau->parentWidget(), premiere);
    EXPECT_EQ(ecran.FicheAffichee(), nullptr);
    EXPECT_FALSE(afficheePublique);
    EXPECT_EQ(ecran.FicheCourante(), premiere) << "kept until the next docking";
    EXPECT_EQ(ecran.Hote(), nullptr);
    EXPECT_EQ(NombreFichesOuvertes(), ouvertes + 1);

    // A QPointer turns null when its object is destroyed. Comparing addresses would prove nothing,
    // because the new form may be allocated where the old one was; premiere must not be
    // dereferenced after the next docking.
    QPointer<FicheEcranAncreEssai> gardee(premiere);
    ASSERT_TRUE(ecran.Afficher(&hote));
    EXPECT_TRUE(gardee.isNull()) << "the kept form is freed at the next docking";
    EXPECT_EQ(NombreFichesOuvertes(), ouvertes);
    EXPECT_NE(ecran.FicheAffichee(), nullptr);
    EXPECT_EQ(publique, ecran.FicheAffichee());
}

TEST_F(EcranAncre, TheIdleTimeFreesTheKeptFormAndClearsTheVariable) {
    ASSERT_TRUE(ecran.Afficher(&hote));
    QPointer<FicheEcranAncreEssai> f(ecran.FicheAffichee());
    ecran.Retirer();
    // Called directly to do the idle time's work, so the test does not depend on when the
    // application becomes idle.
    LibererFichesOuvertes();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(ecran.FicheCourante(), nullptr);
    EXPECT_EQ(publique, nullptr);
    EXPECT_TRUE(ecran.Afficher(&hote)) << "a new form after the kept one went";
}

TEST_F(EcranAncre, RefreshAndLayoutRunOnlyWhileDocked) {
    ecran.Actualiser(1);
    ecran.Redimensionner();
    EXPECT_TRUE(journal.empty());
    // a hidden widget gets its resize events only when shown
    hote.show();
    // The events caused by showing the host are spent before the docking, so none is left to add a
    // layout to those counted below.
    QApplication::processEvents();
    ecran.Afficher(&hote);
    journal.clear();
    // The view's callbacks act on the screen itself: Actualiser and Redimensionner reach its
    // hooks, and Desactiver undocks it.
    const TVueCoquille v = ecran.Vue();
    v.Actualiser(3);
    v.Redimensionner();
    // The size has to differ from 200 by 100, as Qt sends no resize event for an unchanged size.
    // Of the two layouts expected, one comes from the direct call above and the other from this
    // event.
    hote.resize(300, 120);
    QApplication::processEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"actualiser 3", "redimensionner", "redimensionner"}))
        << "the host's resize lays the screen out";
    v.Desactiver();
    journal.clear();
    hote.resize(250, 110);
    QApplication::processEvents();
    v.Actualiser(4);
    EXPECT_TRUE(journal.empty()) << "the host is no longer watched once the screen left";
}

TEST_F(EcranAncre, TheModuleEndFreesTheFormDockedOrKept) {
    // Both rounds use the same screen, so the second also proves that it can dock again after
    // Finaliser. The count is taken before docking: in the "kept" round it rises by one at Retirer
    // and must fall back.
    for (bool retireAvant : {false, true}) {
        SCOPED_TRACE(retireAvant ? "kept" : "docked");
        const size_t ouvertes = NombreFichesOuvertes();
        ASSERT_TRUE(ecran.Afficher(&hote));
        QPointer<FicheEcranAncreEssai> f(ecran.FicheAffichee());
        if (retireAvant) ecran.Retirer();
        ecran.Finaliser();
        EXPECT_TRUE(f.isNull());
        EXPECT_FALSE(ecran.Affichee());
        EXPECT_EQ(publique, nullptr);
        EXPECT_EQ(NombreFichesOuvertes(), ouvertes) << "nothing left for the idle time to free twice";
    }
}

TEST_F(EcranAncre, GivingUpFreesTheFormWhereItStands) {
    ASSERT_TRUE(ecran.Afficher(&hote));
    QPointer<FicheEcranAncreEssai> f(ecran.FicheAffichee());
    // Watched apart from the form because the two part ways here: the panel's parent is the host,
    // so deleting the form does not delete it. It stays in the host beside the panel of the next
    // docking.
    QPointer<TVyxPanel> panneau(f->Panneau);
    journal.clear();
    ecran.Abandonner();
    EXPECT_TRUE(f.isNull());
    EXPECT_FALSE(afficheePublique);
    EXPECT_EQ(publique, nullptr);
    EXPECT_TRUE(journal.empty()) << "nothing given back";
    EXPECT_FALSE(panneau.isNull()) << "the host still holds the panel";
    EXPECT_TRUE(ecran.Afficher(&hote));
}

// A host destroyed while the screen is docked in it: the screen is no longer docked, its form,
// whose panels went with the host, is freed, and the screen docks again in a new host.
TEST_F(EcranAncre, AHostDestroyedUnderTheScreenLeavesItUndocked) {
    auto* perissable = new QWidget;
    ASSERT_TRUE(ecran.Afficher(perissable));
    QPointer<FicheEcranAncreEssai> fiche = ecran.FicheAffichee();
    ASSERT_TRUE(fiche);
    // Deleting the host deletes the panel lent to it. The checks that follow run before any event
    // is processed, so the screen must have dropped its state and freed its form during the delete
    // itself.
    delete perissable;
    EXPECT_FALSE(ecran.Affichee());
    EXPECT_FALSE(afficheePublique);
    EXPECT_EQ(ecran.Hote(), nullptr);
    EXPECT_EQ(ecran.FicheAffichee(), nullptr);
    EXPECT_FALSE(fiche) << "the form short of its panels is freed";
    EXPECT_EQ(publique, nullptr);
    EXPECT_FALSE(ecran.Retirer());
    // Lets any work still queued after the host's end run now, before the next docking, where it
    // could disturb the new form.
    QApplication::processEvents();
    journal.clear();
    ASSERT_TRUE(ecran.Afficher(&hote, 2));
    ASSERT_NE(ecran.FicheAffichee(), nullptr);
    EXPECT_EQ(ecran.FicheAffichee()->Panneau->parentWidget(), &hote);
    EXPECT_EQ(journal, (std::vector<std::string>{"creer fiche 2", "poser hote 2", "afficher hote 2"}));
    // the screen leaves the live host as usual, and that host's end changes nothing more
    EXPECT_TRUE(ecran.Retirer());
}

TEST_F(EcranAncre, HiddenPanelsShowOnceSetInTheHost) {
    ecran.Masquer = true;
    ecran.MasquerAuRetour = true;
    // Starts at the value the test rejects, so a hook that was never called would fail it too.
    bool visibleEnPosant = true;
    ecran.SurPoser = [&](FicheEcranAncreEssai& f, QWidget*, int32_t) { visibleEnPosant = f.Panneau->Visible(); };
    hote.show();
    ecran.Afficher(&hote);
    FicheEcranAncreEssai* f = ecran.FicheAffichee();
    EXPECT_FALSE(visibleEnPosant);
    EXPECT_TRUE(f->Panneau->Visible());
    ecran.Retirer();
    EXPECT_FALSE(f->Panneau->Visible()) << "given back hidden";
}

TEST_F(EcranAncre, PlainWidgetsGoWithThePanels) {
    ecran.PanneauxQt = {&FicheEcranAncreEssai::Etiquette};
    ecran.Masquer = true;
    ecran.MasquerAuRetour = true;
    bool posesCaches = false;
    ecran.SurPoser = [&](FicheEcranAncreEssai& f, QWidget* h, int32_t) {
        // isHidden reads the label's own state, whereas isVisible would also be false just because
        // a parent is not shown. The check made after docking does use isVisible, which is why the
        // host is shown first.
        posesCaches = f.Panneau->parentWidget() == h && f.Etiquette->parentWidget() == h && f.Etiquette->isHidden() && !f.Panneau->Visible();
    };
    hote.show();
    ASSERT_TRUE(ecran.Afficher(&hote));
    FicheEcranAncreEssai* f = ecran.FicheAffichee();
    EXPECT_TRUE(posesCaches) << "both in the host, hidden, when the screen sets them";
    EXPECT_TRUE(f->Etiquette->isVisible());
    ecran.Retirer();
    EXPECT_EQ(f->Etiquette->parentWidget(), f);
}

TEST_F(EcranAncre, AKeptFormIsTakenBackWhenTheScreenAsks) {
    ecran.Reprendre = true;
    ASSERT_TRUE(ecran.Afficher(&hote));
    QPointer<FicheEcranAncreEssai> premiere(ecran.FicheAffichee());
    // Counted while docked. Retirer adds the form to the open ones and taking it back removes it,
    // so an equal count shows that it was not left there for the idle time to free while in use.
    const size_t ouvertes = NombreFichesOuvertes();
    ecran.Retirer();
    journal.clear();
    ASSERT_TRUE(ecran.Afficher(&hote, 2));
    EXPECT_EQ(ecran.FicheAffichee(), premiere.data()) << "the same form, docked again";
    EXPECT_EQ(NombreFichesOuvertes(), ouvertes) << "out of the open forms";
    EXPECT_EQ(journal, (std::vector<std::string>{"poser hote 2", "afficher hote 2"})) << "not created again";
    ecran.Retirer();
    LibererFichesOuvertes();
    EXPECT_TRUE(premiere.isNull());
    journal.clear();
    ASSERT_TRUE(ecran.Afficher(&hote));
    EXPECT_EQ(journal.front(), "creer fiche 0") << "once the idle time freed it, a new form";
}

// A docked screen that shows a table is refreshed once for all that a bracket changed in it, after
// the outermost level has closed and the event that made the change has returned; not for another
// table, not once it has left, and not again for what it was told before it left.
TEST_F(EcranAncre, TheTablesItShowsRefreshItOnceTheirBracketCloses) {
    ecran.TablesSuivies = {".ABP", ".MAP"};
    ASSERT_TRUE(ecran.Afficher(&hote));
    journal.clear();
    OuvrirLotTablesModifiees();
    OuvrirLotTablesModifiees();
    NoterTableModifiee(".ABP");
    NoterTableModifiee(".MAP");
    FermerLotTablesModifiees(false);
    QApplication::processEvents();
    EXPECT_TRUE(journal.empty()) << "an inner level closed";
    FermerLotTablesModifiees(false);
    EXPECT_TRUE(journal.empty()) << "the handler that made the change is still running";
    // This change comes outside any bracket while the refresh for the first two is still waiting,
    // and joins it: three changes noted, a single "actualiser 0".
    NoterTableModifiee(".ABP");
    QApplication::processEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"actualiser 0"}));

    journal.clear();
    NoterTableModifiee(".ELE");
    QApplication::processEvents();
    EXPECT_TRUE(journal.empty()) << "a table it does not show";

    // With no bracket open, the change queues a refresh at once. The screen leaves before the
    // event loop runs, and the journal is cleared afterwards to drop the entries logged by
    // leaving.
    NoterTableModifiee(".ABP");
    ecran.Retirer();
    journal.clear();
    QApplication::processEvents();
    NoterTableModifiee(".ABP");
    QApplication::processEvents();
    EXPECT_TRUE(journal.empty()) << "undocked: neither the waiting refresh nor a new one";

    ASSERT_TRUE(ecran.Afficher(&hote));
    journal.clear();
    NoterTableModifiee(".MAP");
    QApplication::processEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"actualiser 0"})) << "docked again, watched again";
}

} // namespace
} // namespace tvl
