// The follow-up page's chooser over the two-class fixture, the supervisor logged in: the first docking
// shows the per-pupil view, a second docking does nothing, the view shown is remembered when the page
// goes, choosing the view shown does nothing, a click during an entry typed in place only ends it, the
// views borrow the strip of buttons and give it back, and the letters' view, whose button stays
// hidden while the mail merge does not exist, is still reached from the menu and shows an empty panel.
// The views are spies put in place of the program's by a guard that gives them back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclSaisie.h"
#include "marks/ConnexionNotes.h"
#include "schoollife/followup/ChoixVueSuivi.h"
#include "schoollife/followup/LignesSuivis.h"
#include "tables/EssaiCours.h"

using namespace tvl;

namespace {

// Docks as a list view of the page does: says it is current, borrows the strip into a title of its
// own, and gives it back when it goes; nothing when asked twice.
struct EspionVueSuivi {
    uint8_t Numero = 0;
    int Activations = 0, Desactivations = 0, Actualisations = 0;
    bool Active = false;
    QWidget* Titre = nullptr;
};

TVueCoquille EspionChoixVueSuivi(EspionVueSuivi& e) {
    TVueCoquille v;
    v.Activer = [&e](QWidget* hote, int32_t) {
        if (e.Active) return;
        e.Active = true;
        ++e.Activations;
        DefinirVueSuiviCourante(e.Numero);
        e.Titre = new QWidget(hote);
        e.Titre->setGeometry(0, 0, 300, 30);
        e.Titre->show();
        if (QWidget* boutons = BoutonsChoixVueSuivi()) {
            boutons->setParent(e.Titre);
            boutons->show();
        }
    };
    v.Desactiver = [&e] {
        if (!e.Active) return;
        e.Active = false;
        ++e.Desactivations;
        RendreBoutonsChoixVueSuivi();
        delete e.Titre;
        e.Titre = nullptr;
        DefinirVueSuiviCourante(kVueSuiviAucune);
    };
    v.Actualiser = [&e](int32_t) { ++e.Actualisations; };
    return v;
}

// Views 1 and 2 are spies for one test, view 3 nobody's (as in the program today); the remembered view
// starts as at program start, and everything goes back when the guard goes.
class GardeVuesChoixVueSuivi {
public:
    GardeVuesChoixVueSuivi() {
        RetirerPanelSuiviAbsence();
        memorisee_ = VueSuiviMemorisee();
        vueLignes_ = EtatSuivis.Vue;
        SelectionnerVueSuivi(kVueSuiviParEleve);
        for (uint8_t v = 1; v <= 3; ++v) anciennes_[v] = RemplacerVueSuivi(v, {});
        for (uint8_t v = 1; v <= 2; ++v) {
            espions_[v].Numero = v;
            RemplacerVueSuivi(v, EspionChoixVueSuivi(espions_[v]));
        }
    }
    ~GardeVuesChoixVueSuivi() {
        RetirerPanelSuiviAbsence();
        for (uint8_t v = 1; v <= 3; ++v) RemplacerVueSuivi(v, anciennes_[v]);
        SelectionnerVueSuivi(memorisee_);
        EtatSuivis.Vue = vueLignes_;
    }
    GardeVuesChoixVueSuivi(const GardeVuesChoixVueSuivi&) = delete;
    GardeVuesChoixVueSuivi& operator=(const GardeVuesChoixVueSuivi&) = delete;
    EspionVueSuivi& operator[](uint8_t vue) { return espions_[vue]; }

private:
    std::array<EspionVueSuivi, 3> espions_{};
    std::array<TVueCoquille, 4> anciennes_{};
    uint8_t memorisee_ = kVueSuiviParEleve;
    uint8_t vueLignes_ = kVueSuivisParEleve;
};

class ChoixVueSuivi_ : public essai::EssaiEmploiDuTemps {
protected:
    QWidget hote;
    int adaptations = 0;
    essai::GardeCrochet<std::function<int(bool)>> adapter_{CoquilleEcrans.AdapterTailleEcran};

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        CoquilleEcrans.AdapterTailleEcran = [this](bool) {
            ++adaptations;
            return 0;
        };
        hote.resize(900, 600);
        hote.show();
    }
    void TearDown() override {
        RetirerPanelSuiviAbsence();
        EssaiEmploiDuTemps::TearDown();
    }

    QToolButton* Bouton(const char* nom) const { return hote.findChild<QToolButton*>(nom); }
    // "1:down 2:up 3:-" ("-" for a hidden button).
    std::string Boutons() const {
        std::string s;
        int v = 1;
        for (const char* nom : {"BtnAffSuiviEleve", "BtnAffSuiviEnCours", "BtnAffSuiviCourrier"}) {
            QToolButton* b = Bouton(nom);
            s += (s.empty() ? "" : " ") + std::to_string(v++) + ":" +
                 (!b ? "?" : !b->isVisibleTo(b->window()) ? "-" : b->isChecked() ? "down" : "up");
        }
        return s;
    }
    static void Cliquer(QWidget* w) {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QApplication::processEvents();
    }

    essai::ConnexionNotes connexion;
};

TEST_F(ChoixVueSuivi_, PremierAncrageSurLaVueParEleveEtSecondAncrageSansEffet) {
    GardeVuesChoixVueSuivi vues;
    AfficherPanelSuiviAbsence(&hote);
    ASSERT_TRUE(ChoixVueSuiviAffiche());
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviParEleve);
    EXPECT_EQ(EtatSuivis.Vue, kVueSuivisParEleve) << "the row builds follow the list in front";
    EXPECT_EQ(vues[1].Activations, 1);
    EXPECT_EQ(vues[2].Activations, 0);
    EXPECT_EQ(Boutons(), "1:down 2:up 3:-") << "every right, but no mail merge in the program: no letters' button";
    EXPECT_EQ(BoutonsChoixVueSuivi()->parentWidget(), vues[1].Titre) << "the view shows the strip in its title";

    AfficherPanelSuiviAbsence(&hote);
    EXPECT_EQ(vues[1].Activations, 1) << "docked already";
    EXPECT_EQ(vues[1].Desactivations, 0);
}

TEST_F(ChoixVueSuivi_, ChoisirLaVueAfficheeNeFaitRien) {
    GardeVuesChoixVueSuivi vues;
    AfficherPanelSuiviAbsence(&hote);
    adaptations = 0;
    SelectionnerVueSuivi(kVueSuiviParEleve);
    Cliquer(Bouton("BtnAffSuiviEleve"));
    EXPECT_EQ(vues[1].Activations, 1);
    EXPECT_EQ(vues[1].Desactivations, 0);
    EXPECT_EQ(adaptations, 0) << "no size adaptation";
    EXPECT_EQ(Boutons(), "1:down 2:up 3:-") << "a click on the button down leaves it down";

    Cliquer(Bouton("BtnAffSuiviEnCours"));
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviNonRegles);
    EXPECT_EQ(EtatSuivis.Vue, kVueSuivisNonRegles);
    EXPECT_EQ(vues[1].Desactivations, 1);
    EXPECT_EQ(vues[2].Activations, 1);
    EXPECT_EQ(adaptations, 1);
    EXPECT_EQ(Boutons(), "1:up 2:down 3:-");
    EXPECT_EQ(BoutonsChoixVueSuivi()->parentWidget(), vues[2].Titre) << "given back by the old view, lent to the new";
}

TEST_F(ChoixVueSuivi_, LaVueAfficheeEstRetrouveeApresLeRetrait) {
    GardeVuesChoixVueSuivi vues;
    AfficherPanelSuiviAbsence(&hote);
    SelectionnerVueSuivi(kVueSuiviNonRegles);
    RetirerPanelSuiviAbsence();
    EXPECT_FALSE(ChoixVueSuiviAffiche());
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviAucune);
    EXPECT_EQ(VueSuiviMemorisee(), kVueSuiviNonRegles);
    EXPECT_EQ(vues[2].Desactivations, 1) << "every view leaves with the page";
    EXPECT_EQ(BoutonsChoixVueSuivi(), nullptr);

    AfficherPanelSuiviAbsence(&hote);
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviNonRegles);
    EXPECT_EQ(vues[1].Activations, 1) << "only at the first docking";
    EXPECT_EQ(vues[2].Activations, 2);
    EXPECT_EQ(Boutons(), "1:up 2:down 3:-");

    // leaving the tab hides the views and remembers the one shown as well
    SelectionnerVueSuivi(kVueSuiviParEleve);
    MasquerVuesSuivi();
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviAucune);
    EXPECT_EQ(VueSuiviMemorisee(), kVueSuiviParEleve);
    EXPECT_FALSE(vues[1].Active);
}

TEST_F(ChoixVueSuivi_, UnClicPendantUneSaisieNeFaitQueLaTerminer) {
    GardeVuesChoixVueSuivi vues;
    AfficherPanelSuiviAbsence(&hote);
    hote.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hote));
    std::string saisi = "ancien";
    QTimer::singleShot(0, [&] {
        // a field that never takes the focus is left, so that the entry ends all the same
        if (!QTest::qWaitFor([] { return ChampSaisieTexte && ChampSaisieTexte->hasFocus(); })) {
            ADD_FAILURE() << "the entry field has not the focus";
            TerminerSaisieEnCours(true);
            return;
        }
        QWidget* champ = ChampSaisieTexte.data();
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(champ, "appel");
        Cliquer(Bouton("BtnAffSuiviEnCours"));
    });
    TypeToucheDeValidation touche{};
    const bool valide = SaisirTexteDansRectangle(&hote, vcl::TRect{10, 40, 210, 62}, 30, false, true, nullptr, touche, saisi, true);
    EXPECT_TRUE(valide) << "the click validates the entry";
    EXPECT_EQ(saisi, "appel");
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviParEleve) << "the click only ended the entry";
    EXPECT_EQ(vues[2].Activations, 0);
    EXPECT_EQ(Boutons(), "1:down 2:up 3:-");
    Cliquer(Bouton("BtnAffSuiviEnCours"));
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviNonRegles);
}

TEST_F(ChoixVueSuivi_, LePublipostageDuMenuMontreUnPanneauVide) {
    GardeVuesChoixVueSuivi vues;
    AfficherPanelSuiviAbsence(&hote);
    ASSERT_FALSE(Bouton("BtnAffSuiviCourrier")->isVisibleTo(&hote));
    TRegistreCoquille& r = RegistreCoquille();
    const TCommandeCoquille* c = r.Commande("CmdSuiviPublipostage");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Tag, 623);
    ASSERT_TRUE(r.Active("CmdSuiviPublipostage")) << "on the menu with its button hidden";
    ASSERT_TRUE(r.Executer("CmdSuiviPublipostage", c->Tag));
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviPublipostage);
    EXPECT_FALSE(vues[1].Active);
    EXPECT_FALSE(vues[2].Active);
    EXPECT_FALSE(r.Active("CmdSuiviPublipostage")) << "greyed while it is the view shown";
    EXPECT_EQ(Boutons(), "1:up 2:up 3:-");
    // the panel holds nothing but the strip, which lets the user go back
    QWidget* panneau = BoutonsChoixVueSuivi()->parentWidget();
    ASSERT_NE(panneau, nullptr);
    EXPECT_EQ(panneau->objectName(), "PanelAffichageSuiviAbsence");
    EXPECT_EQ(panneau->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_TRUE(BoutonsChoixVueSuivi()->isVisibleTo(&hote));

    // the letters' view remembered, and shown again empty
    RetirerPanelSuiviAbsence();
    EXPECT_EQ(VueSuiviMemorisee(), kVueSuiviPublipostage);
    AfficherPanelSuiviAbsence(&hote);
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviPublipostage);
    EXPECT_EQ(vues[1].Activations, 1);

    ASSERT_TRUE(r.Executer("CmdSuiviParEleve", 621));
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviParEleve);
    EXPECT_EQ(Boutons(), "1:down 2:up 3:-");
}

// Chosen from the menu while the page is away, a view is the one the next docking shows.
TEST_F(ChoixVueSuivi_, LeMenuChoisitLaVueDuProchainAncrage) {
    GardeVuesChoixVueSuivi vues;
    ASSERT_TRUE(RegistreCoquille().Executer("CmdSuiviNonRegles", 622));
    EXPECT_EQ(vues[2].Activations, 0);
    AfficherPanelSuiviAbsence(&hote);
    EXPECT_EQ(VueSuiviCourante(), kVueSuiviNonRegles);
    EXPECT_EQ(vues[1].Activations, 0);
}

} // namespace
