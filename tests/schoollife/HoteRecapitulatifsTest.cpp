// The recaps host over the timetable fixture's year, docked in a plain widget: which buttons each
// user sees, the views switched by the mouse on the buttons (watched in their places), the button
// of the view shown doing nothing, the weeks widened and kept, a period change made by a refresh
// starting no other, and the last view of the group surviving undocking.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "GardeCrochet.h"
#include "admin/DroitsFonctionnels.h"
#include "controls/LiensCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclEdDom.h"
#include "controls/VclObDom.h"
#include "marks/ConnexionNotes.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "tables/EssaiCours.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "dialogs/EtatVieScolaire.h"

using namespace tvl;

namespace {

// The last view of each group, put back as the case found it.
class GardeDernieresVuesHote {
public:
    // Groups are numbered 0 to 2 here. Reading happens in the constructor, so the guard must exist
    // before a case changes a group's last view.
    GardeDernieresVuesHote() {
        for (uint8_t g = 0; g < 3; ++g) vues_[g] = DerniereVueGroupeStatAbsenceRetard(g);
    }
    // Runs when the fixture object is destroyed, after TearDown, so a last view written while
    // undocking is overwritten too.
    ~GardeDernieresVuesHote() {
        for (uint8_t g = 0; g < 3; ++g) DefinirDerniereVueGroupeStatAbsenceRetard(g, vues_[g]);
    }
    // A copy would write the saved views back a second time, at the end of its own life.
    GardeDernieresVuesHote(const GardeDernieresVuesHote&) = delete;
    GardeDernieresVuesHote& operator=(const GardeDernieresVuesHote&) = delete;

private:
    // Indexed by group number, one view number for each.
    std::array<uint8_t, 3> vues_{};
};

// The guards are members, so what they hold is put back after TearDown has undocked the host and
// removed the spies. The cases look at three things: the journal the spies fill, the buttons'
// state and the program's shared period state.
class HoteRecapitulatifsEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    essai::GardeCrochet<SelectionPeriode> selection_{AffichagePeriodes.Selection};
    GardeDernieresVuesHote dernieres_;
    // Declared after the guards, so it is destroyed before they put their values back.
    QWidget hote;
    double d = 0; // week 1's Monday
    // views 2 and 3 watched in their places
    std::vector<std::string> journal;
    // Slot 0 holds view 2 and slot 1 view 3, by vue - kVueRecapListe. This works only while the
    // two view numbers follow each other.
    std::array<TVueCoquille, 2> anciennes;
    // what a refresh of view 2 does besides being counted
    std::function<void()> pendantActualisation;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        // Cut to a whole day, so that sums such as d + 14 compare equal to the dates the host
        // computes from the weeks.
        d = std::trunc(OrigineGrille());
        ASSERT_GT(d, 0);
        for (uint8_t vue : {kVueRecapListe, kVueRecapTableau}) {
            TVueCoquille espion;
            // The spy takes the place of the view's own activation, so it must set the current
            // view itself; the cases read it back through VueStatAbsenceRetard(). The lambdas take
            // vue by value because they outlive the loop.
            espion.Activer = [this, vue](QWidget*, int32_t) {
                journal.push_back("+" + std::to_string(vue));
                DefinirVueStatAbsenceRetard(vue);
            };
            // Closing leaves no current view until the next one sets itself, so a switch from 2 to
            // 3 reads "-2" then "+3".
            espion.Desactiver = [this, vue] {
                journal.push_back("-" + std::to_string(vue));
                DefinirVueStatAbsenceRetard(kVueStatAucune);
            };
            // The line is written before the hook runs, so a refresh started from inside the hook
            // would show as a second line after it.
            espion.Actualiser = [this, vue](int32_t) {
                journal.push_back("actualiser " + std::to_string(vue));
                if (pendantActualisation) pendantActualisation();
            };
            anciennes[size_t(vue - kVueRecapListe)] = RemplacerVueStatAbsenceRetard(vue, std::move(espion));
        }
        // Shown for real: Qt counts a child as visible only when its parents are, and Cliquer()
        // requires a visible button.
        hote.resize(1200, 700);
        hote.show();
    }
    void TearDown() override {
        // Undocking comes first, while the spies are still installed, so a view opened through a
        // spy is not closed through the real entry.
        RetirerStatAbsenceRetard();
        for (uint8_t vue : {kVueRecapListe, kVueRecapTableau}) RemplacerVueStatAbsenceRetard(vue, std::move(anciennes[size_t(vue - kVueRecapListe)]));
        LibererFichesOuvertes();
        EssaiEmploiDuTemps::TearDown();
    }
    // The period is set before the host is shown, since docking takes its weeks from it. A failed
    // ASSERT leaves only this helper, which is why the callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Docker(double debut, double fin) {
        DefinirPeriodeVieScolaire(debut, fin);
        AfficherStatAbsenceRetard(&hote);
        ASSERT_TRUE(HoteStatAbsenceRetardOuvert());
        ASSERT_NE(FicheStatAbsenceRetard(), nullptr);
        QApplication::processEvents();
    }
    // "1 2 3 4 5 9" for the buttons a user sees (in their panel, whatever group is shown).
    std::string BoutonsVisibles() const {
        // The text follows the order of Boutons(), and each number is the button's Tag.
        std::string s;
        for (TVyxSpeedButton* b : FicheStatAbsenceRetard()->Boutons())
            if (b->Visible()) s += (s.empty() ? "" : " ") + std::to_string(b->Tag);
        return s;
    }
    // Each group keeps one button down, even when its panel is hidden, so three numbers are
    // expected with the host docked.
    std::string Enfonces() const {
        std::string s;
        for (TVyxSpeedButton* b : FicheStatAbsenceRetard()->Boutons())
            if (b->Down()) s += (s.empty() ? "" : " ") + std::to_string(b->Tag);
        return s;
    }
    void Cliquer(TVyxSpeedButton* b) {
        // Qt's isVisible() also looks at the parents, unlike the Visible() used by
        // BoutonsVisibles(): a button of a group not displayed fails here.
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        QApplication::processEvents();
    }
    TCustomDomaine* Semaines() const { return FicheStatAbsenceRetard()->DomaineStatistique->LireDomaine(1); }
    std::vector<int32_t> Choisies() const {
        std::vector<int32_t> v;
        // Week 0 and the maximum are both included, and the result is in ascending order.
        for (int32_t w = 0; w <= TypeDomaineHebdomadaire::Maximum; ++w)
            if (Semaines()->Domaine.Contient(w)) v.push_back(w);
        return v;
    }
    // the user's change of the weeks, as the selector reports it
    void Changer(std::initializer_list<int32_t> semaines) {
        TFicheAffichageStatAbsenceRetard* f = FicheStatAbsenceRetard();
        // The announcement must come before the domain changes and the answer after it, as in a
        // real choice. An empty list gives an empty domain.
        f->DomaineSurPreModificationDomaine();
        TypeDomaineHebdomadaire s{};
        for (int32_t w : semaines) s.Ajouter(w);
        Semaines()->DefinirDomaine(s);
        f->DomaineSurPostModificationDomaine();
    }
};

TEST(HoteRecapitulatifsGroupes, LaPageDonneLeGroupeEtLaVueSonGroupe) {
    const std::pair<int, uint8_t> pages[] = {{kPageRecapitulatifs, kGroupeRecapitulatifs},
                                             {kPageStatistiquesAbsences, kGroupeStatistiquesAbsences},
                                             {kPageStatistiquesRetards, kGroupeStatistiquesRetards}};
    for (const auto& [page, groupe] : pages) EXPECT_EQ(GroupeDePageStatAbsenceRetard(page), groupe) << page;
    // The index is the view number: 1 to 4 belong to the recaps, 5 to 8 to the absence statistics,
    // 9 and 10 to the lateness ones. Entry 0 only fills the place and is not checked.
    const uint8_t groupes[kNombreVuesStatAbsenceRetard] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2};
    for (uint8_t v = 1; v < kNombreVuesStatAbsenceRetard; ++v) EXPECT_EQ(GroupeDeVueStatAbsenceRetard(v), groupes[v]) << int(v);
}

TEST_F(HoteRecapitulatifsEssai, LesBoutonsSelonLUtilisateur) {
    struct Cas {
        const char* qui;
        // Called inside the loop, because all the users go through the one connexion object and
        // each must be connected just before the docking it is checked on.
        std::function<bool()> connecter;
        const char* boutons;
    };
    const Cas cas[] = {
        // the stream rates wait for the base's setting, off here
        {"supervisor", [this] { return connexion.Connecter(essai::kSuperviseur); }, "1 2 3 4 5 6 7 9 10"},
        {"without the right to every statistic", [this] { return connexion.ConnecterSans({Droit::SBAccesTouteStatAbsClasse}); }, "1 5 9"},
        {"a teacher", [this] { return connexion.ConnecterProfesseurGenerique(); }, "1 5 9"},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(c.connecter()) << c.qui;
        // Week 3, from its Monday (d + 14) to its Sunday (d + 20).
        ASSERT_NO_FATAL_FAILURE(Docker(d + 14, d + 20));
        EXPECT_EQ(BoutonsVisibles(), c.boutons) << c.qui;
        // Undocked and freed so that the next user does not meet the form made for this one.
        RetirerStatAbsenceRetard();
        LibererFichesOuvertes();
    }
}

TEST_F(HoteRecapitulatifsEssai, LesVuesParLaSouris) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // Set before docking, which opens the group on this view. The other two groups are left as
    // they stand.
    DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeRecapitulatifs, kVueRecapListe);
    ASSERT_NO_FATAL_FAILURE(Docker(d + 14, d + 20));
    EXPECT_EQ(VueStatAbsenceRetard(), kVueRecapListe) << "the group's last view";
    EXPECT_EQ(Enfonces(), "2 5 9") << "each group's last view down";
    TFicheAffichageStatAbsenceRetard* f = FicheStatAbsenceRetard();
    journal.clear();
    ASSERT_NO_FATAL_FAILURE(Cliquer(f->BtnRecapListe));
    EXPECT_TRUE(journal.empty()) << "the view shown: nothing";
    ASSERT_NO_FATAL_FAILURE(Cliquer(f->BtnRecapTableau));
    EXPECT_EQ(journal, (std::vector<std::string>{"-2", "+3"}));
    EXPECT_EQ(VueStatAbsenceRetard(), kVueRecapTableau);
    EXPECT_TRUE(f->BtnRecapTableau->Down());
    EXPECT_FALSE(f->BtnRecapListe->Down());
    journal.clear();
    // the per-pupil recap, the program's own view, takes the other's place
    ASSERT_NO_FATAL_FAILURE(Cliquer(f->BtnRecapAbsRet));
    // Only the closing of view 3 is logged: view 1 has no spy, so its opening leaves no line.
    EXPECT_EQ(journal, (std::vector<std::string>{"-3"}));
    EXPECT_EQ(VueStatAbsenceRetard(), kVueRecapAbsRet);
    ASSERT_NO_FATAL_FAILURE(Cliquer(f->BtnRecapTableau));
    // a menu's choice moves the buttons with the view
    journal.clear();
    ChoisirVueDepuisMenu(kVueRecapListe);
    EXPECT_EQ(journal, (std::vector<std::string>{"-3", "+2"}));
    EXPECT_TRUE(f->BtnRecapListe->Down());
    EXPECT_FALSE(f->BtnRecapTableau->Down());
    ASSERT_NO_FATAL_FAILURE(Cliquer(f->BtnRecapTableau));

    // undocked and docked again: the group comes back on its last view
    RetirerStatAbsenceRetard();
    EXPECT_EQ(VueStatAbsenceRetard(), kVueStatAucune);
    // Undocking clears the current view but not the group's memory, which the next docking reads.
    EXPECT_EQ(DerniereVueGroupeStatAbsenceRetard(kGroupeRecapitulatifs), kVueRecapTableau);
    journal.clear();
    ASSERT_NO_FATAL_FAILURE(Docker(d + 14, d + 20));
    EXPECT_EQ(journal, (std::vector<std::string>{"+3"}));
    EXPECT_EQ(Enfonces(), "3 5 9");
}

// The hidden buttons are not the only way in: the view an administrator left on this run and a
// menu's choice are refused too, and the group falls back on its first view.
TEST_F(HoteRecapitulatifsEssai, UneVueCacheeNEstAtteinteParAucunAutreChemin) {
    struct Cas {
        const char* qui;
        std::function<bool()> connecter;
    };
    const Cas cas[] = {
        {"without the right to every statistic", [this] { return connexion.ConnecterSans({Droit::SBAccesTouteStatAbsClasse}); }},
        {"a teacher", [this] { return connexion.ConnecterProfesseurGenerique(); }},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur)) << c.qui;
        // A supervisor may see view 2, so this docking leaves the group on a view the second user
        // has no button for.
        DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeRecapitulatifs, kVueRecapListe);
        ASSERT_NO_FATAL_FAILURE(Docker(d + 14, d + 20));
        ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapListe) << c.qui;
        RetirerStatAbsenceRetard();
        LibererFichesOuvertes();
        // Without this the refusal below would prove nothing: there would be no forbidden view to
        // fall back from.
        ASSERT_EQ(DerniereVueGroupeStatAbsenceRetard(kGroupeRecapitulatifs), kVueRecapListe) << c.qui;

        ASSERT_TRUE(c.connecter()) << c.qui;
        journal.clear();
        ASSERT_NO_FATAL_FAILURE(Docker(d + 14, d + 20));
        EXPECT_EQ(journal, std::vector<std::string>{}) << c.qui << ": the administrator's view is not shown";
        // The fallback is also stored, replacing the supervisor's view 2 as the group's last view.
        EXPECT_EQ(DerniereVueGroupeStatAbsenceRetard(kGroupeRecapitulatifs), kVueRecapAbsRet) << c.qui;
        EXPECT_EQ(Enfonces(), "1 5 9") << c.qui;
        ChoisirVueDepuisMenu(kVueRecapTableau);
        ChoisirVueStatAbsenceRetard(kVueRecapListe, 0);
        EXPECT_EQ(journal, std::vector<std::string>{}) << c.qui << ": nor by a menu or a direct choice";
        EXPECT_EQ(VueStatAbsenceRetard(), kVueRecapAbsRet) << c.qui << ": the first view stays";
        RetirerStatAbsenceRetard();
        LibererFichesOuvertes();
    }
}

TEST_F(HoteRecapitulatifsEssai, LesSemainesEtLaPeriode) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeRecapitulatifs, kVueRecapListe);
    // a Wednesday of week 3 to a Tuesday of week 4
    ASSERT_NO_FATAL_FAILURE(Docker(d + 16, d + 22));
    EXPECT_EQ(Choisies(), (std::vector<int32_t>{3, 4}));
    journal.clear();
    // The two weeks are the ends of a range: 3 and 7 give 3 to 7, from (3 - 1) * 7 = d + 14 to 7 *
    // 7 - 1 = d + 48.
    Changer({3, 7});
    EXPECT_EQ(Choisies(), (std::vector<int32_t>{3, 4, 5, 6, 7}));
    EXPECT_EQ(VieScolaire.DateDebut, d + 14);
    EXPECT_EQ(VieScolaire.DateFin, d + 48);
    EXPECT_EQ(journal, (std::vector<std::string>{"actualiser 2"})) << "one refresh, from the chooser's answer";
    // The range before was 3 to 7, so week 7 alone remains, starting at (7 - 1) * 7 = d + 42.
    Changer({});
    EXPECT_EQ(Choisies(), (std::vector<int32_t>{7})) << "nothing chosen keeps the last week";
    EXPECT_EQ(VieScolaire.DateDebut, d + 42);
    EXPECT_EQ(VieScolaire.DateFin, d + 48);
    // week 1 starts before the school year's first day when the grid starts on an earlier Monday
    const CalendrierBase c = LireCalendrier();
    Changer({1});
    // With a first school day at d + 1, for example, the start is d + 1 and not the Monday d.
    EXPECT_EQ(VieScolaire.DateDebut, std::max(d, std::trunc(c.PremierJour))) << "the start kept inside the year";
}

TEST_F(HoteRecapitulatifsEssai, UnChangementDePeriodePendantLActualisation) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeRecapitulatifs, kVueRecapListe);
    ASSERT_NO_FATAL_FAILURE(Docker(d + 14, d + 20));
    int pendant = 0;
    // Runs inside the refresh of view 2 and changes the period from there; a refresh started by
    // that change would come back here and raise the counter to 2.
    pendantActualisation = [&] {
        ++pendant;
        EXPECT_TRUE(ActualisationStatEnCours());
        ModificationPeriodeStatRecap(d + 21, d + 27);
    };
    journal.clear();
    ActualiserStatAbsenceRetard(false);
    // Removed before the last change below, whose refresh would otherwise move the period back to
    // week 4.
    pendantActualisation = nullptr;
    EXPECT_EQ(pendant, 1) << "the period change made by the refresh starts no second one";
    EXPECT_EQ(journal, (std::vector<std::string>{"actualiser 2"}));
    EXPECT_FALSE(ActualisationStatEnCours());
    EXPECT_EQ(VieScolaire.DateDebut, d + 21) << "the new dates are kept";
    journal.clear();
    ModificationPeriodeStatRecap(d + 28, d + 34);
    EXPECT_EQ(journal, (std::vector<std::string>{"actualiser 2"})) << "outside a refresh, the change refreshes";
}

} // namespace
