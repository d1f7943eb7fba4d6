// The school-life tab in the real program on the demonstration base. The administrator reaches it by
// its button and finds every page, the mail merge among them;
// the absence page opens on the pupil grid, the menu command brings the teacher-absence grid, which
// is shown again when the tab is left and entered again, and leaving the tab gives back the class
// and group selections and the display period of before. An absence-entry-only user sees the entry
// page (and the mail merge when he may send letters) and keeps his school-life dates. A teacher
// who may consult no week does not see the recaps. The grids are modes that count what the page
// asks of them, in place of the screens.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <string>
#include <vector>

#include "Boucle.h"
#include "MenusEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "admin/MotDePasse.h"
#include "marks/ConnexionNotes.h"
#include "people/FicheDonnees.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "dialogs/EtatVieScolaire.h"

namespace tvl {
namespace {

double jourVieScolaireDemo = 0;
double AujourdhuiVieScolaireDemo() { return jourVieScolaireDemo; }

class OngletVieScolaireDemoBase : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    ::essai::GardeCrochet<CommunicationPourEcrans> communication_{CommunicationEcrans};

    // Today, a day of the base's year (from its first day), or out of it.
    void Aujourdhui(double jour) {
        jourVieScolaireDemo = jour;
        AujourdhuiPeriodes = AujourdhuiVieScolaireDemo;
    }
    // The page control's pages shown: "0 1 3".
    static std::string Pages() {
        auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
        if (!o) return "no tab";
        std::string s;
        for (int i = 0; i < o->count(); ++i)
            if (o->isTabVisible(i)) s += (s.empty() ? "" : " ") + std::to_string(i);
        return s;
    }
    // A page of the page control clicked on its tab.
    static void CliquerPage(int page) {
        auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
        ASSERT_NE(o, nullptr);
        QTabBar* barre = o->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
    }
    // The display menu's command clicked with the mouse; false when hidden or greyed.
    static bool CliquerCommande(const char* id) { return ::essai_demo::CliquerCommandeMenu("MenuAffichage", id); }
    // Teacher 2 logged in with a profile that lets him enter his absences and see them week by
    // week, no week before or after the current one, without statistics.
    static constexpr uint32_t kProfesseur = 2;
    void OuvrirEnseignant(::essai::ConnexionNotes& connexion) {
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 760));
        ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kProfesseur));
        {
            TTableStockage* t = UniteAutorisationsProf().Table();
            uint32_t profil = 0;
            for (bool ok = StockageAllerAuPremier(t, 0); ok && profil == 0; ok = StockageAllerAuSuivant(t, 0))
                if (AutorisationProfCourante().Libelle.Texte() == "Profil 2") profil = StockageNumeroRecordCourant(t);
            ASSERT_TRUE(StockageAllerAuRecord(t, profil));
            AutorisationProfesseur r = AutorisationProfCourante();
            r.ModeEnseignant[16] = 0; // not every absence
            r.ModeEnseignant[17] = 1; // week by week
            r.ModeEnseignant[28] = 1; // enters his absences
            r.ModeEnseignant[29] = 0; // no statistics
            const int32_t zero = 0;
            std::memcpy(r.ModeEnseignant + 20, &zero, 4);
            std::memcpy(r.ModeEnseignant + 24, &zero, 4);
            ASSERT_TRUE(ModifierAutorisationProfesseur(r));
        }
        ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kProfesseur, true));
    }
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    static std::vector<uint32_t> Premiers(TTableStockage* t, int n) {
        std::vector<uint32_t> v;
        for (bool ok = StockageAllerAuPremier(t, 0); ok && int(v.size()) < n; ok = StockageAllerAuSuivant(t, 0))
            v.push_back(StockageNumeroRecordCourant(t));
        return v;
    }
};

// The grids replaced by modes that count what the page asks of them.
class OngletVieScolaireDemo : public OngletVieScolaireDemoBase {
public:
    ::essai::GardeModesPages modes{{kModeGrilleAbsences, kModeGrilleAbsenceProf}, {}};
};

TEST_F(OngletVieScolaireDemo, Administrateur) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    const CalendrierBase c = LireCalendrier();
    Aujourdhui(c.PremierJour + 30);
    const std::vector<uint32_t> classes = Premiers(UniteClasses().Table(), 2);
    const std::vector<uint32_t> groupes = Premiers(UniteGroupes().Table(), 1);
    ASSERT_EQ(classes.size(), 2u);
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classes[0]});
    SelectionRessources[kVueRessourceGroupes].Definir(groupes);
    const SelectionPeriode avant = AffichagePeriodes.Selection;
    VieScolaire.DateDebut = c.PremierJour;
    VieScolaire.DateFin = c.DernierJour;

    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    EXPECT_EQ(Pages(), "0 1 2 3 4 5 6");
    EXPECT_EQ(PageVieScolaireCourante(), kPageSaisieAbsences);
    EXPECT_EQ(ModeCourantAbsences(), kModeGrilleAbsences) << "the first docking shows the pupil grid";
    EXPECT_EQ(modes.Absences(kModeGrilleAbsences).Activations, 1);
    EXPECT_LE(VieScolaire.DateDebut, jourVieScolaireDemo);
    EXPECT_GE(VieScolaire.DateFin, jourVieScolaireDemo);
    EXPECT_LE(VieScolaire.DateFin - VieScolaire.DateDebut, 6.0) << "the school-life dates are the current week";
    test::SauverImage(f, "onglet-vie-scolaire-administrateur");

    // the tab's screens change the selections and the period
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classes[1]});
    SelectionRessources[kVueRessourceGroupes].Vider();
    DefinirPeriodeVieScolaire(c.PremierJour + 1, c.PremierJour + 2);

    ASSERT_TRUE(CliquerCommande("CmdAbsencesGrilleProfesseurs")) << "the supervisor may see the teachers' absences";
    EXPECT_EQ(ModeCourantAbsences(), kModeGrilleAbsenceProf);
    EXPECT_FALSE(modes.Absences(kModeGrilleAbsences).Ancre);

    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_EQ(SelectionRessources[kVueRessourceClasses].OrdreSelection(), std::vector<uint32_t>{classes[0]});
    EXPECT_EQ(SelectionRessources[kVueRessourceGroupes].OrdreSelection(), groupes);
    EXPECT_EQ(AffichagePeriodes.Selection.Genre, avant.Genre);
    EXPECT_EQ(AffichagePeriodes.Selection.DateDebut, avant.DateDebut);
    EXPECT_EQ(AffichagePeriodes.Selection.DateFin, avant.DateFin);
    EXPECT_FALSE(modes.Absences(kModeGrilleAbsenceProf).Ancre) << "the tab left takes its screens with it";
    EXPECT_EQ(OngletsVieScolaire(), nullptr);

    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    EXPECT_EQ(ModeCourantAbsences(), kModeGrilleAbsenceProf) << "the page opens again on the screen last shown";
    EXPECT_TRUE(modes.Absences(kModeGrilleAbsenceProf).Ancre);
    EXPECT_EQ(modes.Absences(kModeGrilleAbsences).Activations, 1);

    ASSERT_TRUE(CliquerCommande("CmdAbsencesGrilleEleves"));
    EXPECT_EQ(ModeCourantAbsences(), kModeGrilleAbsences);
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageDispenses));
    EXPECT_EQ(PageVieScolaireCourante(), kPageDispenses);
    EXPECT_TRUE(PageDispensesAffichee());
    EXPECT_FALSE(PageAbsencesAffichee());
    EXPECT_FALSE(modes.Absences(kModeGrilleAbsences).Ancre);
    EXPECT_EQ(PagesOnglets[kOngletVieScolaire], kPageDispenses) << "the tab reopens on its last page";
}

// An entry in place runs in the absence page: the first click on another page only commits it, the
// second changes the page.
TEST_F(OngletVieScolaireDemo, UnClicPendantUneSaisieNeFaitQueLaValider) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    QWidget* hote = modes.Absences(kModeGrilleAbsences).Hote;
    ASSERT_NE(hote, nullptr);
    std::string saisi = "ancien";
    bool dansLaSaisie = false;
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    QTimer::singleShot(0, [&] {
        // a field that never takes the focus is left, so that the entry ends all the same
        if (!QTest::qWaitFor([] { return ChampSaisieTexte && ChampSaisieTexte->hasFocus(); })) {
            ADD_FAILURE() << "the entry field has not the focus";
            TerminerSaisieEnCours(true);
            return;
        }
        dansLaSaisie = TesterChampSaisieActif();
        QWidget* champ = ChampSaisieTexte.data();
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(champ, "nouveau");
        CliquerPage(kPageDispenses);
    });
    TypeToucheDeValidation touche{};
    const bool valide = SaisirTexteDansRectangle(hote, vcl::TRect{10, 40, 210, 62}, 30, false, true, nullptr, touche, saisi, true);
    EXPECT_TRUE(dansLaSaisie);
    EXPECT_TRUE(valide);
    EXPECT_EQ(saisi, "nouveau");
    EXPECT_EQ(PageVieScolaireCourante(), kPageSaisieAbsences) << "the click only ended the entry";
    EXPECT_TRUE(modes.Absences(kModeGrilleAbsences).Ancre);
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageDispenses));
    EXPECT_EQ(PageVieScolaireCourante(), kPageDispenses);
    EXPECT_FALSE(modes.Absences(kModeGrilleAbsences).Ancre);
}

// The absence-entry-only user, with and without the right to send letters once the communication
// screens offer the mail merge.
struct CasSaisieSeule {
    bool Publipostage;
    const char* Pages;
};

class OngletVieScolaireSaisieSeule : public OngletVieScolaireDemo,
                                    public ::testing::WithParamInterface<CasSaisieSeule> {};

TEST_P(OngletVieScolaireSaisieSeule, SeuleLaSaisie) {
    const CasSaisieSeule& cas = GetParam();
    // the program's own answer put back after the test
    ::essai::GardeCrochet<decltype(CommunicationEcrans.PublipostageAbsencesOffert)> offert{CommunicationEcrans.PublipostageAbsencesOffert};
    CommunicationEcrans.PublipostageAbsencesOffert = [] { return true; };
    // alone in a group of the absence-entry kind
    static constexpr ::essai::CompteEssai kSaisie{"ABS", "ABSENCES"};
    connexion_.emplace(std::vector<::essai::GroupeEssai>{
        {kSaisie, "Absences", ngSaisieAbsences,
         cas.Publipostage ? ::essai::SeulsDroits({Droit::SaisieAbsencesSeule, Droit::SBSaisieAbsence, Droit::SBAutoriserPublipostage})
                          : ::essai::SeulsDroits({Droit::SaisieAbsencesSeule, Droit::SBSaisieAbsence})}});
    ASSERT_TRUE(connexion_->Connecter(kSaisie));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 760));
    ASSERT_TRUE(AdministrationEcrans.EstUtilisateurSaisieAbsences());
    const CalendrierBase c = LireCalendrier();
    Aujourdhui(c.PremierJour + 30);
    VieScolaire.DateDebut = c.PremierJour + 3;
    VieScolaire.DateFin = c.PremierJour + 40;

    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    EXPECT_EQ(Pages(), cas.Pages);
    EXPECT_EQ(PageVieScolaireCourante(), kPageSaisieAbsences);
    EXPECT_EQ(VieScolaire.DateDebut, c.PremierJour + 3) << "his school-life dates are not reset";
    EXPECT_EQ(VieScolaire.DateFin, c.PremierJour + 40);
    if (!cas.Publipostage) test::SauverImage(f, "onglet-vie-scolaire-utilisateur-saisie-absences-seule");
}

INSTANTIATE_TEST_SUITE_P(Cas, OngletVieScolaireSaisieSeule,
                         ::testing::Values(CasSaisieSeule{false, "0"}, CasSaisieSeule{true, "0 2"}));

// A teacher whose profile lets him see his absences week by week but no week around today, today
// being after the school year; the same teacher within the year sees the recaps.
TEST_F(OngletVieScolaireDemo, EnseignantSansSemaineConsultable) {
    ::essai::ConnexionNotes connexion;
    ASSERT_NO_FATAL_FAILURE(OuvrirEnseignant(connexion));

    const CalendrierBase c = LireCalendrier();
    struct Cas {
        double Jour;
        const char* Pages;
    };
    const Cas cas[] = {{c.DernierJour + 10, "0"}, {c.PremierJour + 30, "0 3"}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(DateEnTexteCourt(k.Jour));
        Aujourdhui(k.Jour);
        ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
        EXPECT_EQ(Pages(), k.Pages);
        EXPECT_EQ(ModeCourantAbsences(), 0) << "a teacher comes to his roll call, which nobody registered yet";
        EXPECT_EQ(PanneauBoutonsAbsences() && PanneauBoutonsAbsences()->isVisible(), false) << "and has no buttons";
        if (k.Jour > c.DernierJour) test::SauverImage(f, "onglet-vie-scolaire-enseignant-sans-semaine");
        ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    }
}

// The same teacher with the program's own grids: the pupil grid reached by its menu command borrows
// the page's buttons, which a teacher never sees.
class OngletVieScolaireEnseignantDemo : public OngletVieScolaireDemoBase {
public:
    // the teacher's page remembers his roll call: the next test's user starts as at program start
    ::essai::GardeModeMemoriseAbsences memorise_;
};

TEST_F(OngletVieScolaireEnseignantDemo, LaGrilleDesElevesSansLesBoutonsDeLaPage) {
    ::essai::ConnexionNotes connexion;
    ASSERT_NO_FATAL_FAILURE(OuvrirEnseignant(connexion));
    Aujourdhui(LireCalendrier().PremierJour + 30);
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_TRUE(CliquerCommande("CmdAbsencesGrilleEleves"));
    ASSERT_EQ(ModeCourantAbsences(), kModeGrilleAbsences);
    QWidget* boutons = f->findChild<QWidget*>("PanelBoutonsAbsenceEleve");
    ASSERT_NE(boutons, nullptr);
    EXPECT_FALSE(boutons->isVisible());
    test::SauverImage(f, "onglet-vie-scolaire-enseignant-grille-eleves");
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    boutons = f->findChild<QWidget*>("PanelBoutonsAbsenceEleve");
    EXPECT_TRUE(boutons == nullptr || !boutons->isVisible()) << "nor when the page comes back";
}

} // namespace
} // namespace tvl
