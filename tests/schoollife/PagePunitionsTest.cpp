// The punishments page and the discipline tab over the two-class fixture, users logged in: which
// view buttons a user sees and which view he lands on, a click on the view shown asks nothing
// again, the page left and entered again reopens its last view, a view nobody registered has no
// button, the buttons' layout, the tab's pages, the pupil panel's refresh, the display blocks of the
// lists in the user's settings, and the selection lists of natures and objects read from the tables.
// The views are spies put in place of the program's by a guard that gives them back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclSaisie.h"
#include "controls/VieScolairePourEcrans.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/ReglagesListeSelection.h"
#include "foundation/LongSet.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/rtl/Stream.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "schoollife/discipline/PagePunitions.h"
#include "tables/EssaiCours.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlObjetDossier.h"

using namespace tvl;

namespace {

// Docks as a view of the page does: nothing when asked twice; it may borrow the page's buttons into
// a title bar of its own and give them back when it goes.
struct EspionVuePunitions {
    // Appels counts the requests to show the view and Activations those that really docked it; the
    // gap between them reveals a view asked for twice.
    int Appels = 0, Activations = 0, Desactivations = 0, Actualisations = 0, Redimensionnements = 0;
    bool Ancre = false;
    // When false, the spy leaves the buttons in the page's own panel, which the layout and typing
    // tests need. It is read on docking, so it must be set before the page is shown.
    bool Emprunter = true;
    // Keeps the last host after undocking; Ancre tells whether the view is still there.
    QWidget* Hote = nullptr;
    QWidget* Titre = nullptr;
    int32_t Argument = -1;
};

// The routines hold the spy by reference, so it must outlive their registration.
TVueCoquille EspionPagePunitions(EspionVuePunitions& e) {
    TVueCoquille v;
    v.Activer = [&e](QWidget* hote, int32_t argument) {
        ++e.Appels;
        // The call is counted before this return, so a repeated request shows in Appels without
        // changing anything else.
        if (e.Ancre) return;
        e.Ancre = true;
        e.Hote = hote;
        e.Argument = argument;
        ++e.Activations;
        if (!e.Emprunter || !hote) return;
        e.Titre = new QWidget(hote);
        e.Titre->setObjectName("TitreEspion");
        e.Titre->setGeometry(0, 0, 400, 30);
        e.Titre->show();
        // The title bar is in place and shown before it takes the buttons, which become its
        // children.
        EmprunterBoutonsPagePunitions(e.Titre);
    };
    v.Desactiver = [&e] {
        if (!e.Ancre) return;
        e.Ancre = false;
        ++e.Desactivations;
        if (!e.Titre) return;
        // The buttons go back before the title bar is deleted: Qt deletes a widget's children with
        // it, and the page's buttons would be lost.
        RendreBoutonsPagePunitions();
        delete e.Titre;
        e.Titre = nullptr;
    };
    // Counts without looking at Ancre, so a refresh sent to a view that is not shown is counted
    // too.
    v.Actualiser = [&e](int32_t) { ++e.Actualisations; };
    v.Redimensionner = [&e] { ++e.Redimensionnements; };
    return v;
}

// The views given (the others left without routines) in place of the program's for one test; the
// remembered view starts as at program start. Everything is given back when the guard goes.
class GardeVuesPunitions {
public:
    // All three views are emptied first, so those missing from the list have no routines, and what
    // was there is kept for the destructor. The spies are put in last.
    explicit GardeVuesPunitions(std::vector<int> vues) {
        for (int v = 1; v <= 3; ++v) anciennes_[size_t(v)] = RemplacerVuePunitions(v, {});
        memorisee_ = VuePunitionsMemorisee();
        DefinirVuePunitionsMemorisee(kVueSaisiePunitions);
        for (int v : vues) RemplacerVuePunitions(v, EspionPagePunitions(espions_[v]));
    }
    // The page is withdrawn while the spies are still registered and alive, so the view shown
    // undocks through its own routine. The program's routines and the remembered view come back
    // after that.
    ~GardeVuesPunitions() {
        RetirerPagePunitions();
        for (int v = 1; v <= 3; ++v) RemplacerVuePunitions(v, anciennes_[size_t(v)]);
        DefinirVuePunitionsMemorisee(memorisee_);
    }
    GardeVuesPunitions(const GardeVuesPunitions&) = delete;
    GardeVuesPunitions& operator=(const GardeVuesPunitions&) = delete;
    // Asking for a view that was not registered creates a spy whose counters are zero.
    EspionVuePunitions& operator[](int vue) { return espions_[vue]; }

private:
    // A map, because its elements stay where they are when others are added, and the registered
    // routines keep references to them.
    std::map<int, EspionVuePunitions> espions_;
    // Indexed by view number, 1 to 3; slot 0 stays empty.
    std::array<TVueCoquille, 4> anciennes_{};
    int memorisee_ = kVueSaisiePunitions;
};

// A page of the discipline tab put in place of the program's for one test.
struct GardePageSanctions {
    int Page;
    TVueCoquille Ancienne;
    GardePageSanctions(int page, TVueCoquille vue) : Page(page), Ancienne(RemplacerPageSanctions(page, std::move(vue))) {}
    // Two guards on the same page must go in the reverse order of their creation: the later one
    // gives back what the earlier one had put in, and the earlier one then gives back the
    // program's page.
    ~GardePageSanctions() { RemplacerPageSanctions(Page, std::move(Ancienne)); }
};

enum class QuiPagePunitions { Superviseur, EnseignantSaisie, EnseignantConsultation, EnseignantSansPunitions };
const char* NomQuiPagePunitions(QuiPagePunitions q) {
    switch (q) {
    case QuiPagePunitions::Superviseur: return "superviseur";
    case QuiPagePunitions::EnseignantSaisie: return "enseignant qui saisit";
    case QuiPagePunitions::EnseignantConsultation: return "enseignant qui consulte";
    case QuiPagePunitions::EnseignantSansPunitions: return "enseignant sans punitions";
    }
    return "";
}

// Gives the tests a shown window to host the page and two teachers with different punishment
// rights. A test logs its own user in, so the rights are already written when the login reads
// them.
class PagePunitions_ : public essai::EssaiEmploiDuTemps {
protected:
    // Choosing a page of the tab writes its number into this shared array, which would otherwise
    // carry over into the next test.
    essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    QWidget hote;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        hote.resize(900, 600);
        // Shown because the tests click in it, resize it and wait for it to become the active
        // window.
        hote.show();
        // leroy may enter punishments, martin only consult them
        ASSERT_NO_FATAL_FAILURE(Profil(e.leroy, "Profil 1", 1, 1));
        ASSERT_NO_FATAL_FAILURE(Profil(e.martin, "Profil 2", 1, 0));
    }
    void TearDown() override {
        // The page leaves its host and the open base before either goes, even when a test stopped
        // early.
        RetirerPagePunitions();
        EssaiEmploiDuTemps::TearDown();
    }

    // The teacher's profile, created when missing, with its punishment bytes as given.
    static void Profil(uint32_t professeur, const char* libelle, uint8_t consulter, uint8_t saisir) {
        TTableStockage* t = UniteAutorisationsProf().Table();
        ASSERT_NE(t, nullptr);
        // The defaults also provide record 1, which serves as the model below.
        if (StockageNombreRecords(t) == 0) CreerAutorisationsProfParDefaut();
        // Gives the number of the profile with this label, or 0 when there is none. It walks the
        // table, so the cursor is moved and has to be placed again before a record is read or
        // changed.
        auto trouver = [&] {
            for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
                if (AutorisationProfCourante().Libelle.Texte() == libelle) return StockageNumeroRecordCourant(t);
            return uint32_t(0);
        };
        if (trouver() == 0) {
            ASSERT_TRUE(StockageAllerAuRecord(t, 1));
            // The new profile differs from record 1 by its label alone; the two punishment bytes
            // are set afterwards, whether the profile is new or not.
            const AutorisationProfesseur modele = AutorisationProfCourante();
            ASSERT_TRUE(CreerAutorisationProfesseur(libelle, modele.HorsLigne, modele.ModeEnseignant, modele.Web));
        }
        // Searched for again, since the profile may have just been created.
        const uint32_t profil = trouver();
        ASSERT_TRUE(StockageAllerAuRecord(t, profil));
        AutorisationProfesseur r = AutorisationProfCourante();
        // The two rights are separate bytes: 1 and 1 for a teacher who enters punishments, 1 and 0
        // for one who can only consult them, 0 and 0 for one who has neither.
        r.ModeEnseignant[32] = consulter;
        r.ModeEnseignant[33] = saisir;
        ASSERT_TRUE(ModifierAutorisationProfesseur(r));
        TPositionSauvee position(UniteProfesseurs().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), professeur));
        // This overload takes a profile number and attaches it to the current teacher, whereas the
        // call above with a record changes the profile itself. The cursor must therefore be on the
        // teacher first.
        ASSERT_TRUE(ModifierAutorisationProfesseur(profil));
    }
    bool Connecter(essai::ConnexionNotes& c, QuiPagePunitions q) {
        switch (q) {
        case QuiPagePunitions::Superviseur: return c.Connecter(essai::kSuperviseur);
        case QuiPagePunitions::EnseignantSaisie: return c.ConnecterProfesseur(e.leroy);
        case QuiPagePunitions::EnseignantConsultation: return c.ConnecterProfesseur(e.martin);
        // Rewrites martin's profile in the base and does not put it back, so within one test this
        // user has to come after EnseignantConsultation, who is the same teacher.
        case QuiPagePunitions::EnseignantSansPunitions:
            // martin's profile without the punishments
            Profil(e.martin, "Profil 2", 0, 0);
            return c.ConnecterProfesseur(e.martin);
        }
        return false;
    }

    static TVyxSpeedButton* Bouton(int vue) { return static_cast<TVyxSpeedButton*>(BoutonVuePunitions(vue)); }
    // "1:down 2:up 3:-" ("-" for a hidden button).
    std::string Boutons() const {
        std::string s;
        for (int v = 1; v <= 3; ++v) {
            TVyxSpeedButton* b = Bouton(v);
            // A button counts as hidden when it is missing, or when it or a parent below the
            // window is hidden; whether the window itself is on screen does not matter. Otherwise
            // the text says whether it is pressed.
            s += (s.empty() ? "" : " ") + std::to_string(v) + ":" + (!b || !b->isVisibleTo(b->window()) ? "-" : b->Down() ? "down" : "up");
        }
        return s;
    }
    static void Cliquer(QWidget* w) {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        // Lets whatever the click has queued run before the test looks at the result.
        QApplication::processEvents();
    }
};

TEST_F(PagePunitions_, BoutonsEtPremiereVueSelonLUtilisateur) {
    struct Cas {
        QuiPagePunitions Utilisateur;
        int Memorisee;
        int Attendue;
        const char* Boutons;
        int Largeur; // of the buttons panel
    };
    // The remembered view is reopened when the user has its button. A teacher who only consults
    // has the first button alone, so a remembered view 2 or 3 falls back to view 1.
    const Cas cas[] = {
        {QuiPagePunitions::Superviseur, kVueListePunitions, kVueListePunitions, "1:up 2:down 3:up", 90},
        {QuiPagePunitions::Superviseur, kVuePunitionsProgrammees, kVuePunitionsProgrammees, "1:up 2:up 3:down", 90},
        {QuiPagePunitions::EnseignantSaisie, kVuePunitionsProgrammees, kVuePunitionsProgrammees, "1:up 2:up 3:down", 90},
        {QuiPagePunitions::EnseignantConsultation, kVueListePunitions, kVueSaisiePunitions, "1:down 2:- 3:-", 34},
        {QuiPagePunitions::EnseignantConsultation, kVuePunitionsProgrammees, kVueSaisiePunitions, "1:down 2:- 3:-", 34},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(NomQuiPagePunitions(c.Utilisateur)) + ", last view " + std::to_string(c.Memorisee));
        // Declared before the views' guard, so the page is withdrawn while the user is still
        // logged in.
        essai::ConnexionNotes connexion;
        ASSERT_TRUE(Connecter(connexion, c.Utilisateur));
        GardeVuesPunitions vues({1, 2, 3});
        // Comes after the guard, whose constructor resets the remembered view, and before the page
        // is shown, which is when it is read.
        DefinirVuePunitionsMemorisee(c.Memorisee);
        AfficherPagePunitions(&hote);
        ASSERT_TRUE(PagePunitionsCreee());
        EXPECT_EQ(VuePunitionsCourante(), c.Attendue);
        EXPECT_EQ(vues[c.Attendue].Activations, 1);
        EXPECT_EQ(vues[c.Attendue].Hote, PanneauAffichagePunitions()) << "activated in the page's host of the views";
        EXPECT_EQ(Boutons(), c.Boutons);
        EXPECT_EQ(BoutonsPagePunitions()->width(), c.Largeur);
        // A command is active only where the text has its view as up. With "1:up 2:down 3:up" the
        // list's command is greyed and the scheduled one is active; with "1:down 2:- 3:-" both are
        // greyed.
        for (int v : {kVueListePunitions, kVuePunitionsProgrammees})
            EXPECT_EQ(RegistreCoquille().Active(v == kVueListePunitions ? "CmdPunitionsListe" : "CmdPunitionsProgrammees"),
                      std::string(c.Boutons).find(std::to_string(v) + ":up") != std::string::npos)
                << "the display command of view " << v << " follows its button, greyed for the view shown";
        // In these cases the list has no button, so asking for it by number must leave the view
        // shown as it is and must not even call the list's routine.
        if (c.Attendue == kVueSaisiePunitions) {
            ChoisirVuePunitions(kVueListePunitions);
            EXPECT_EQ(VuePunitionsCourante(), kVueSaisiePunitions) << "no way into a view without its button";
            EXPECT_EQ(vues[kVueListePunitions].Appels, 0);
        }
        RetirerPagePunitions();
    }
}

TEST_F(PagePunitions_, UnClicSurLaVueAfficheeNeLaRouvrePas) {
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    GardeVuesPunitions vues({1, 2, 3});
    AfficherPagePunitions(&hote);
    ASSERT_EQ(VuePunitionsCourante(), kVueSaisiePunitions);
    ASSERT_NE(vues[1].Titre, nullptr);
    EXPECT_EQ(BoutonsPagePunitions()->parentWidget(), vues[1].Titre) << "the view shown holds the page's buttons";

    // A click on a pressed button could lift it or dock the view a second time; neither may
    // happen.
    Cliquer(Bouton(kVueSaisiePunitions));
    EXPECT_EQ(vues[1].Appels, 1) << "nothing asked of the view again";
    EXPECT_EQ(vues[1].Desactivations, 0);
    EXPECT_EQ(Boutons(), "1:down 2:up 3:up") << "the button of the view shown is not lifted";

    Cliquer(Bouton(kVueListePunitions));
    EXPECT_EQ(VuePunitionsCourante(), kVueListePunitions);
    EXPECT_EQ(vues[1].Desactivations, 1);
    EXPECT_EQ(vues[2].Activations, 1);
    EXPECT_EQ(vues[3].Appels, 0);
    EXPECT_EQ(Boutons(), "1:up 2:down 3:up");
    // The old view has to give the buttons back before the new one borrows them; in the other
    // order they would end up in the page's panel and not in the new title bar.
    EXPECT_EQ(BoutonsPagePunitions()->parentWidget(), vues[2].Titre) << "lent to the new view, given back by the old";
    Cliquer(Bouton(kVueListePunitions));
    EXPECT_EQ(vues[2].Appels, 1);
}

// An entry typed in place while the page shows: the first click on another view's button only
// validates it, the view shown and its button stay; the second click changes the view.
TEST_F(PagePunitions_, UnClicPendantUneSaisieNeFaitQueLaValider) {
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    GardeVuesPunitions vues({1, 2, 3});
    // The buttons stay in the page, so the click during the entry reaches them without a view's
    // title bar being involved.
    for (int v = 1; v <= 3; ++v) vues[v].Emprunter = false;
    AfficherPagePunitions(&hote);
    ASSERT_EQ(VuePunitionsCourante(), kVueSaisiePunitions);
    hote.activateWindow();
    // The entry field can only take the keyboard focus in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hote));
    std::string saisi = "ancien";
    // SaisirTexteDansRectangle returns only when the entry is over, so the typing and the click
    // are queued beforehand and run while it waits.
    QTimer::singleShot(0, [&] {
        // a field that never takes the focus is left, so that the entry ends all the same
        if (!QTest::qWaitFor([] { return ChampSaisieTexte && ChampSaisieTexte->hasFocus(); })) {
            ADD_FAILURE() << "the entry field has not the focus";
            // Without this the entry would go on waiting and the test would hang instead of
            // failing.
            TerminerSaisieEnCours(true);
            return;
        }
        QWidget* champ = ChampSaisieTexte.data();
        // Selects the old text, so the typing replaces it: the result is "retenue" and not
        // "ancienretenue".
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(champ, "retenue");
        Cliquer(Bouton(kVueListePunitions));
    });
    TypeToucheDeValidation touche{};
    const bool valide =
        SaisirTexteDansRectangle(PanneauAffichagePunitions(), vcl::TRect{10, 40, 210, 62}, 30, false, true, nullptr, touche, saisi, true);
    // A click elsewhere validates the entry rather than dropping it, so the typed text is kept.
    EXPECT_TRUE(valide);
    EXPECT_EQ(saisi, "retenue");
    EXPECT_EQ(VuePunitionsCourante(), kVueSaisiePunitions) << "the click only ended the entry";
    EXPECT_EQ(vues[2].Appels, 0);
    EXPECT_EQ(vues[1].Desactivations, 0);
    EXPECT_EQ(Boutons(), "1:down 2:up 3:up") << "the buttons show the view still there";
    // With no entry open any more, the same click now changes the view.
    Cliquer(Bouton(kVueListePunitions));
    EXPECT_EQ(VuePunitionsCourante(), kVueListePunitions);
    EXPECT_EQ(vues[2].Activations, 1);
}

TEST_F(PagePunitions_, LaPageRouvreLaDerniereVue) {
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    GardeVuesPunitions vues({1, 2, 3});
    AfficherPagePunitions(&hote);
    Cliquer(Bouton(kVuePunitionsProgrammees));
    ASSERT_EQ(VuePunitionsCourante(), kVuePunitionsProgrammees);
    // Kept now, because the page no longer gives its buttons once it has been withdrawn.
    QWidget* boutons = BoutonsPagePunitions();

    RetirerPagePunitions();
    EXPECT_FALSE(PagePunitionsCreee());
    EXPECT_EQ(VuePunitionsCourante(), kVuePunitionsAucune);
    EXPECT_FALSE(vues[3].Ancre) << "the page left takes its view with it";
    // Withdrawing the page clears the current view but not the remembered one, which the next
    // showing relies on.
    EXPECT_EQ(VuePunitionsMemorisee(), kVuePunitionsProgrammees);
    EXPECT_EQ(BoutonsPagePunitions(), nullptr);
    EXPECT_FALSE(hote.isAncestorOf(boutons)) << "the buttons went home with the page's panels";

    AfficherPagePunitions(&hote);
    EXPECT_EQ(VuePunitionsCourante(), kVuePunitionsProgrammees);
    // The page goes straight back to view 3: its count rises to 2, while view 1 is not docked on
    // the way.
    EXPECT_EQ(vues[3].Activations, 2);
    EXPECT_EQ(vues[1].Activations, 1) << "only the first showing opened the first view";
    EXPECT_EQ(Boutons(), "1:up 2:up 3:down");

    // what the tab asks when the base is closed: no view shown
    DesactiverPagePunitions();
    EXPECT_EQ(VuePunitionsCourante(), kVuePunitionsAucune);
    EXPECT_FALSE(vues[3].Ancre);
}

TEST_F(PagePunitions_, UneVueSansRoutinesNAPasDeBouton) {
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    GardeVuesPunitions vues({1, 2});
    // The remembered number is valid, but view 3 has no routines in this test, so it cannot be
    // reopened.
    DefinirVuePunitionsMemorisee(kVuePunitionsProgrammees);
    AfficherPagePunitions(&hote);
    EXPECT_EQ(VuePunitionsCourante(), kVueSaisiePunitions) << "the view last shown has gone: the first one";
    EXPECT_EQ(Boutons(), "1:down 2:up 3:-");
    // The panel's width is 6 pixels plus 28 for each visible button: 34 for one, 62 for two, 90
    // for three.
    EXPECT_EQ(BoutonsPagePunitions()->width(), 62);
    // Both ways into a view are tried, the choice and the direct selection with an argument;
    // neither may undock view 1 for a view that cannot replace it.
    ChoisirVuePunitions(kVuePunitionsProgrammees);
    SelectionnerVuePunitions(kVuePunitionsProgrammees, 0);
    EXPECT_EQ(VuePunitionsCourante(), kVueSaisiePunitions) << "a view nobody registered hosts nothing";
    EXPECT_TRUE(vues[1].Ancre);
    EXPECT_FALSE(RegistreCoquille().Active("CmdPunitionsProgrammees"));
    EXPECT_TRUE(RegistreCoquille().Active("CmdPunitionsListe"));
    EXPECT_FALSE(RegistreCoquille().Active("CmdPunitionsSaisie")) << "the view shown";
}

TEST_F(PagePunitions_, DispositionDesBoutonsEtDesVues) {
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    GardeVuesPunitions vues({1, 2, 3});
    for (int v = 1; v <= 3; ++v) vues[v].Emprunter = false;
    AfficherPagePunitions(&hote);
    // The second size checks that the buttons follow the right edge when the window shrinks, and
    // are not just placed once.
    for (const QSize taille : {QSize(900, 600), QSize(640, 480)}) {
        SCOPED_TRACE(taille.width());
        hote.resize(taille);
        QApplication::processEvents();
        QWidget* boutons = BoutonsPagePunitions();
        // The panel's left is the page's width less 90 and 5: 805 in a page 900 wide, 545 in one
        // 640 wide. The views' host fills the whole page, so the buttons lie over it.
        EXPECT_EQ(boutons->geometry(), QRect(taille.width() - 90 - 5, 0, 90, 25)) << "top right, 5 pixels from the edge";
        EXPECT_EQ(PanneauAffichagePunitions()->geometry(), QRect(QPoint(0, 0), taille));
        std::vector<int> gauches;
        for (int v = 1; v <= 3; ++v) {
            EXPECT_EQ(Bouton(v)->size(), QSize(25, 25));
            gauches.push_back(Bouton(v)->x());
        }
        // The steps are not equal: the first button ends at 28 and the second starts at 31, a gap
        // of 3, while the third starts at 56, exactly where the second ends.
        EXPECT_EQ(gauches, (std::vector<int>{3, 31, 56}));
    }
    EXPECT_EQ(Bouton(kVueSaisiePunitions)->Hint(), "Punitions des \xE9l\xE8ves s\xE9lectionn\xE9s");
    // The literal is cut after \xE9 because a hexadecimal escape takes in all the hexadecimal
    // digits that follow it, and the "e" of "es" is one.
    EXPECT_EQ(Bouton(kVuePunitionsProgrammees)->Hint(), "Retenues et TIG programm\xE9" "es");
    // A lower bound, since the showing and the resizing may lay the page out more than once; the
    // view that is not shown must get no call at all.
    EXPECT_GE(vues[1].Redimensionnements, 2) << "the view shown is laid out with the page";
    EXPECT_EQ(vues[2].Redimensionnements, 0);
    // View 0 is no view and gets the plain button colour; the real views take the colour of their
    // tab.
    EXPECT_EQ(CouleurVuePunitions(0), uint32_t(vcl::clBtnFace));
    for (int v = 1; v <= 3; ++v) EXPECT_EQ(CouleurVuePunitions(v), RegistreCoquille().CouleurOnglet(kOngletSanctions));
}

TEST_F(PagePunitions_, LePanneauDesElevesRafraichitLaPage) {
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    GardeVuesPunitions vues({1, 2, 3});
    const std::string suivi = NomSuiviEleve(SuiviEleve::PagePunitions);
    // The hook is there even without a page, and calling it then must do nothing.
    RegistreCoquille().AppelerCrochets(suivi, 0);
    EXPECT_EQ(vues[1].Actualisations, 0) << "no page, nothing to refresh";
    AfficherPagePunitions(&hote);
    RegistreCoquille().AppelerCrochets(suivi, 0);
    // View 1 alone is docked, yet all three are called once.
    for (int v = 1; v <= 3; ++v) EXPECT_EQ(vues[v].Actualisations, 1) << "each view refreshes only when shown, its own rule";
}

TEST_F(PagePunitions_, OngletDesPunitionsEtSesPages) {
    struct Autorisation {
        QuiPagePunitions Utilisateur;
        bool Ouvert;
    };
    // The teacher without punishments comes last, because logging him in changes the profile that
    // the consulting teacher uses too.
    for (const Autorisation& a : {Autorisation{QuiPagePunitions::Superviseur, true}, Autorisation{QuiPagePunitions::EnseignantConsultation, true},
                                  Autorisation{QuiPagePunitions::EnseignantSansPunitions, false}}) {
        essai::ConnexionNotes connexion;
        ASSERT_TRUE(Connecter(connexion, a.Utilisateur));
        EXPECT_EQ(RegistreCoquille().OngletAutorise(kOngletSanctions), a.Ouvert) << NomQuiPagePunitions(a.Utilisateur);
    }

    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    GardeVuesPunitions vues({1, 2});
    // the recap registers its page at start-up: out of the tab here, for a page nobody registered
    GardePageSanctions sansRecapitulatif(kPageRecapitulatifSanctions, TVueCoquille{});
    const TVueCoquille& onglet = RegistreCoquille().VueOnglet(kOngletSanctions);
    ASSERT_TRUE(onglet.Activer);
    // Pages without a tab are hidden, not removed, so the indices listed are page numbers. The
    // text is empty when the tab widget does not exist.
    auto pagesVisibles = [this] {
        auto* o = hote.findChild<QTabWidget*>("OngletSanction");
        std::string s;
        for (int i = 0; o && i < o->count(); ++i)
            if (o->isTabVisible(i)) s += (s.empty() ? "" : " ") + std::to_string(i);
        return s;
    };

    // the sanctions page registers from its module start: taken out here
    GardePageSanctions sansSanctions(kPageSanctions, {});
    // Page 2 is asked for although its tab is hidden, so the tab has to fall back to the
    // punishments page.
    onglet.Activer(&hote, 2);
    EXPECT_EQ(pagesVisibles(), "0") << "the pages nobody registered have no tab";
    EXPECT_EQ(PageSanctionsCourante(), kPagePunitions) << "a page without a tab: the punishments page";
    EXPECT_TRUE(PagePunitionsCreee());
    EXPECT_EQ(VuePunitionsCourante(), kVueSaisiePunitions);
    onglet.Desactiver();
    EXPECT_FALSE(PagePunitionsCreee());
    EXPECT_EQ(PageSanctionsCourante(), -1);

    // Declared before its guard, so it is destroyed after it: the page's routines are taken out
    // while the spy they refer to still exists.
    EspionVuePunitions sanctions;
    sanctions.Emprunter = false;
    GardePageSanctions garde(kPageSanctions, EspionPagePunitions(sanctions));
    onglet.Activer(&hote, 0);
    EXPECT_EQ(pagesVisibles(), "0 1");
    auto* o = hote.findChild<QTabWidget*>("OngletSanction");
    ASSERT_NE(o, nullptr);
    // Compared with a count taken here, because closing the tab above has already undocked this
    // view once.
    const int desactivations = vues[1].Desactivations;
    // Clicks the real tab header, so the change goes through the tab widget's own signal and not
    // through a direct call.
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageSanctions).center());
    QApplication::processEvents();
    EXPECT_EQ(PageSanctionsCourante(), kPageSanctions);
    EXPECT_EQ(sanctions.Activations, 1);
    EXPECT_EQ(sanctions.Argument, kPageSanctions);
    EXPECT_EQ(sanctions.Hote ? sanctions.Hote->objectName().toStdString() : "", "PanelSanction");
    EXPECT_FALSE(PagePunitionsCreee()) << "showing one page hides the others";
    EXPECT_EQ(vues[1].Desactivations, desactivations + 1);
    EXPECT_EQ(PagesOnglets[kOngletSanctions], kPageSanctions) << "the tab remembers its page";

    onglet.Desactiver();
    EXPECT_FALSE(sanctions.Ancre);
    // Opened on the page number remembered in the shared array, as on a return to the tab; the spy
    // is docked a second time.
    onglet.Activer(&hote, PagesOnglets[kOngletSanctions]);
    EXPECT_EQ(PageSanctionsCourante(), kPageSanctions);
    EXPECT_EQ(sanctions.Activations, 2);
    ChoisirPageSanctions(kPagePunitions);
    EXPECT_TRUE(PagePunitionsCreee());
    EXPECT_FALSE(sanctions.Ancre);
    onglet.Desactiver();
}

// A variable outside the test, because the date routine is a plain function pointer and a lambda
// that captures something cannot be converted to one.
double aujourdhuiPagePunitions = 0;

// Entering the discipline tab gives the discipline lists the week of today, Monday to Sunday, or
// the year's first week when today lies outside the year; a page changed inside the tab keeps the
// period the user gave, and the punishment list opens on the period given.
TEST_F(PagePunitions_, LOngletOuvertDonneAuxListesLaSemaineDuJour) {
    essai::GardeCrochet<double (*)()> aujourdhui{AujourdhuiPeriodes};
    essai::GardeCrochet<double> de{PeriodeListesDisciplineDe}, a{PeriodeListesDisciplineA};
    AujourdhuiPeriodes = [] { return aujourdhuiPagePunitions; };
    using Q = essai::Quinzaine;
    struct Cas {
        const char* Nom;
        double Aujourdhui;
        double Lundi;
    };
    const double origine = EncoderDate(2026, 8, 31); // the Monday before the year's first day
    // The Monday is that of the day's own week: 14, 17 or 18 October 2026 all give the 12th, and
    // the 19th starts the next week. The 0.6 is a time of day and must not reach the bounds. The
    // first week is not cut at the year's start, so it begins on 31 August. A day outside the year
    // gives that same first week, whether it falls before or after.
    const Cas cas[] = {
        {"a Wednesday of the year", Q::Jour(14, 10) + 0.6, Q::Jour(12, 10)},
        {"a Sunday", Q::Jour(18, 10), Q::Jour(12, 10)},
        {"the Monday after", Q::Jour(19, 10), Q::Jour(19, 10)},
        {"the year's first day, a Tuesday", Q::Jour(1, 9), origine},
        {"before the year", EncoderDate(2026, 8, 20), origine},
        {"after the year", Q::Jour(10, 7), origine},
    };
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const TVueCoquille& onglet = RegistreCoquille().VueOnglet(kOngletSanctions);
    ASSERT_TRUE(onglet.Activer);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        GardeVuesPunitions vues({1, 2});
        aujourdhuiPagePunitions = c.Aujourdhui;
        // A period in December that no case expects, so both bounds must have been rewritten for
        // the checks to pass.
        PeriodeListesDisciplineDe = Q::Jour(1, 12);
        PeriodeListesDisciplineA = Q::Jour(20, 12);
        onglet.Activer(&hote, kPagePunitions);
        EXPECT_EQ(PeriodeListesDisciplineDe, c.Lundi);
        // Dates count in days, so 6 more gives the Sunday: 12 October leads to 18 October.
        EXPECT_EQ(PeriodeListesDisciplineA, c.Lundi + 6);
        onglet.Desactiver();
    }

    // the user's period kept while the tab stays, through a page changed; the list opens on it
    EspionVuePunitions sanctions;
    sanctions.Emprunter = false;
    GardePageSanctions garde(kPageSanctions, EspionPagePunitions(sanctions));
    aujourdhuiPagePunitions = Q::Jour(14, 10);
    // The guard on the views went with the loop, so the program's own views are back and the real
    // punishment list can be opened below.
    onglet.Activer(&hote, kPagePunitions);
    // Set after the tab is entered, since entering it replaces the period with the week of today.
    PeriodeListesDisciplineDe = Q::Jour(2, 11);
    PeriodeListesDisciplineA = Q::Jour(13, 11);
    ChoisirPageSanctions(kPageSanctions);
    ASSERT_EQ(PageSanctionsCourante(), kPageSanctions);
    // Leaves the punishments page and comes back with the tab still open, which must not count as
    // a new entry.
    ChoisirPageSanctions(kPagePunitions);
    ChoisirVuePunitions(kVueListePunitions);
    // Checked first because the criteria below mean something only once the list itself is shown.
    ASSERT_TRUE(ListePunitionsAffichee());
    EXPECT_EQ(CriteresPunitions[0].DemandeDe, Q::Jour(2, 11));
    EXPECT_EQ(CriteresPunitions[0].DemandeA, Q::Jour(13, 11));
    onglet.Desactiver();
    EXPECT_EQ(PeriodeListesDisciplineDe, Q::Jour(2, 11)) << "the list left hands its period back";
    onglet.Activer(&hote, kPagePunitions);
    EXPECT_EQ(PeriodeListesDisciplineDe, Q::Jour(12, 10)) << "the tab entered again: this week";
    onglet.Desactiver();
}

// Outside the test, so the registered routine still has something valid to read if it is called
// after the test has ended.
bool ancreEssaiPagePunitions = false;

TEST_F(PagePunitions_, EcransHorsDesAbsencesPourLeChoixDePeriode) {
    EXPECT_FALSE(VieScolaireEcrans.EcranHorsAbsencesAncre()) << "no punishment list docked";
    InscrireEcranHorsAbsences([] { return ancreEssaiPagePunitions; });
    ancreEssaiPagePunitions = true;
    // The answer follows the variable at the time of the question, not its value at registration,
    // which was false.
    EXPECT_TRUE(VieScolaireEcrans.EcranHorsAbsencesAncre());
    // Set back to false, so the registered screen does not pass for a docked one afterwards.
    ancreEssaiPagePunitions = false;
    EXPECT_FALSE(VieScolaireEcrans.EcranHorsAbsencesAncre());
}

// The lists' display blocks through the block registered with the shell: written and read back, a
// block too short gives the defaults, as a file without the block does.
TEST(BlocsListesDiscipline, LusCommeEcritsEtParDefaut) {
    essai::GardeCrochet<uint8_t> punition(BlocsListePunition), sanction(BlocsListeSanction);
    const auto& blocs = RegistreCoquille().BlocsParametres();
    // Found by its key, so the test does not depend on the order in which the blocks were
    // registered.
    const auto it = std::find_if(blocs.begin(), blocs.end(), [](const TBlocParametres& b) { return b.Cle == "BlocsListesDiscipline"; });
    ASSERT_NE(it, blocs.end());
    // Cleared first, so the values 15 and 3 can only come from the defaults routine.
    BlocsListePunition = 0;
    BlocsListeSanction = 0;
    it->ParDefaut();
    EXPECT_EQ(BlocsListePunition, 15);
    EXPECT_EQ(BlocsListeSanction, 3);

    // Two values that differ from each other and from the defaults, so that swapped bytes or a
    // fallback to the defaults would be noticed.
    BlocsListePunition = 5;
    BlocsListeSanction = 1;
    rtl::MemoryStream flux;
    it->Ecrire(flux);
    EXPECT_EQ(flux.Bytes(), (std::vector<uint8_t>{5, 1})) << "the punishment list's byte, then the sanction list's";
    BlocsListePunition = BlocsListeSanction = 0;
    // Writing leaves the stream at its end; the reading has to start from the first byte again.
    flux.SetPosition(0);
    ASSERT_TRUE(it->Lire(flux, 1));
    EXPECT_EQ(BlocsListePunition, 5);
    EXPECT_EQ(BlocsListeSanction, 1);

    // The first byte could be read, but the second is missing: the 9 must not be kept and both
    // lists go back to their defaults, so a short block is never half applied.
    rtl::MemoryStream court(std::vector<uint8_t>{9});
    EXPECT_FALSE(it->Lire(court, 1));
    EXPECT_EQ(BlocsListePunition, 15);
    EXPECT_EQ(BlocsListeSanction, 3);
}

// The selection dialogs of natures and objects as the user sees them, filled from the tables.
TEST_F(PagePunitions_, DialoguesDeSelectionDesNaturesEtDesObjets) {
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // The defaults are created only when the tables are empty, as the dialogs list what the tables
    // hold.
    if (NaturesPunitionNombre() == 0) NaturesPunitionCreerParDefaut();
    if (ObjetsDossierNombre() == 0) ObjetsDossierCreerParDefaut();
    // Reads the dialog's rows in display order from the shared selection table, moving its cursor.
    // It is called from the responders, while the dialog that filled the table is still open.
    auto lignes = [] {
        std::vector<std::string> v;
        for (bool ok = StockageAllerAuPremier(TableListeSelection, kIndexListeOrdre); ok;
             ok = StockageAllerAuSuivant(TableListeSelection, kIndexListeOrdre))
            v.push_back(LigneListe().Libelle.Texte());
        return v;
    };
    LongSet ensemble{};
    // The set is initialised before the dialogs receive it and released at the end of the test;
    // both selections share it, and both are cancelled.
    LongSetInitialiser(ensemble);
    std::vector<std::string> natures, objets;
    {
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) {
            // The rows are copied before the cancel click, which ends the dialog.
            natures = lignes();
            Cliquer(f->BtnAnnuler);
        });
        EXPECT_FALSE(SelectionnerNaturesPunition(ensemble, 0));
    }
    EXPECT_EQ(natures, (std::vector<std::string>{TraduireCle("TvlPunitionExclusionCours"), TraduireCle("TvlPunitionRetenue"),
                                                 TraduireCle("TvlPunitionTIG"), TraduireCle("TvlPunitionDevoir")}));
    {
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) {
            objets = lignes();
            Cliquer(f->BtnAnnuler);
        });
        EXPECT_FALSE(SelectionnerObjetsDossier(ensemble));
    }
    // One row more than the objects counted: the list opens with a row for no object.
    ASSERT_EQ(objets.size(), ObjetsDossierCompter(0) + 1);
    EXPECT_EQ(objets.front(), TraduireCle("TvlConstAucun"));
    std::vector<std::string> parLibelle{TraduireCle("TvlConstAucun")};
    // Objects are numbered from 1 in the order being checked. One that could not be reached would
    // be left out here, and the comparison below would then fail on the length.
    for (uint32_t n = 1; n <= ObjetsDossierCompter(0); ++n)
        if (ObjetsDossierAllerAuNieme(n, 0)) parLibelle.push_back(ObjetDossierLireLibelle());
    EXPECT_EQ(objets, parLibelle) << "the behaviour objects in label order";
    LongSetLiberer(ensemble);
}

} // namespace
