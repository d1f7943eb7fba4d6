// The sanctions page over the two-class fixture, users logged in: the first showing opens the
// sanctions of the selected pupils with the page's buttons in their title, the page left and entered
// again reopens the list, which buttons a user sees and where they stand, a click on the sub-screen
// shown or on a sub-screen without a button changes nothing, a click during an entry in place only
// ends it, the pupil panel's refresh, the menu's display commands, and the page's tab only for the
// users with the right to see sanctions. Sub-screens other than the first are spies put in place by a
// guard that gives the program's back. Picture under build/test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "marks/ConnexionNotes.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/AffSaisieSanction.h"
#include "schoollife/discipline/LiensPagePunitions.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "schoollife/discipline/PagePunitions.h"
#include "schoollife/discipline/PageSanctions.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/TvlNatureSanction.h"

using namespace tvl;

namespace {

// Docks as a sub-screen does: nothing when asked twice; says it is the one shown, and may borrow the
// page's buttons into a title bar of its own, giving them back when it goes.
struct EspionSousEcranSanctions {
    int Numero = 0;
    int Appels = 0, Activations = 0, Desactivations = 0, Actualisations = 0, Redimensionnements = 0;
    bool Ancre = false;
    bool Emprunter = true;
    QWidget* Hote = nullptr;
    QWidget* Titre = nullptr;
};

TVueCoquille EspionPageSanctions(EspionSousEcranSanctions& e) {
    TVueCoquille v;
    v.Activer = [&e](QWidget* hote, int32_t) {
        ++e.Appels;
        if (e.Ancre) return;
        e.Ancre = true;
        e.Hote = hote;
        ++e.Activations;
        DefinirSousEcranSanctionsCourant(e.Numero);
        if (!e.Emprunter || !hote) return;
        e.Titre = new QWidget(hote);
        e.Titre->setObjectName("TitreEspion");
        e.Titre->setGeometry(0, 0, 400, 30);
        e.Titre->show();
        EmprunterBoutonsPageSanctions(e.Titre);
    };
    v.Desactiver = [&e] {
        if (!e.Ancre) return;
        e.Ancre = false;
        ++e.Desactivations;
        DefinirSousEcranSanctionsCourant(0);
        if (!e.Titre) return;
        RendreBoutonsPageSanctions();
        delete e.Titre;
        e.Titre = nullptr;
    };
    v.Actualiser = [&e](int32_t) { ++e.Actualisations; };
    v.Redimensionner = [&e] { ++e.Redimensionnements; };
    return v;
}

// Spies in the slots given, the program's routines in the others; the remembered sub-screen starts
// as at program start. Everything is given back when the guard goes.
class GardeSousEcransSanctions {
public:
    explicit GardeSousEcransSanctions(std::vector<int> espions) {
        memorise_ = SousEcranSanctionsMemorise();
        DefinirSousEcranSanctionsMemorise(kSousEcranSaisieSanctions);
        for (int n : espions) {
            espions_[n].Numero = n;
            anciens_[n] = RemplacerSousEcranSanctions(n, EspionPageSanctions(espions_[n]));
        }
    }
    ~GardeSousEcransSanctions() {
        RetirerPageSanctions();
        for (auto& [n, ancien] : anciens_) RemplacerSousEcranSanctions(n, std::move(ancien));
        DefinirSousEcranSanctionsMemorise(memorise_);
        DefinirSousEcranSanctionsCourant(kSousEcranSanctionsAucun);
    }
    GardeSousEcransSanctions(const GardeSousEcransSanctions&) = delete;
    GardeSousEcransSanctions& operator=(const GardeSousEcransSanctions&) = delete;
    EspionSousEcranSanctions& operator[](int n) { return espions_[n]; }

private:
    std::map<int, EspionSousEcranSanctions> espions_;
    std::map<int, TVueCoquille> anciens_;
    int memorise_ = kSousEcranSaisieSanctions;
};

// The punishments page's views emptied, so that the tab opening on it docks nothing of its own.
class GardeVuesPunitionsVides {
public:
    GardeVuesPunitionsVides() {
        for (int v = 1; v <= 3; ++v) anciennes_[size_t(v)] = RemplacerVuePunitions(v, {});
    }
    ~GardeVuesPunitionsVides() {
        RetirerPagePunitions();
        for (int v = 1; v <= 3; ++v) RemplacerVuePunitions(v, std::move(anciennes_[size_t(v)]));
    }

private:
    std::array<TVueCoquille, 4> anciennes_{};
};

enum class QuiPageSanctions { Superviseur, SansSanctions, EnseignantSanctions, EnseignantSansSanctions };
const char* NomQuiPageSanctions(QuiPageSanctions q) {
    switch (q) {
    case QuiPageSanctions::Superviseur: return "superviseur";
    case QuiPageSanctions::SansSanctions: return "secretary without the sanctions";
    case QuiPageSanctions::EnseignantSanctions: return "teacher who sees sanctions";
    case QuiPageSanctions::EnseignantSansSanctions: return "teacher without sanctions";
    }
    return "";
}

class PageSanctions_ : public essai::EssaiEmploiDuTemps {
protected:
    essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<int> onglet_{OngletCourant};
    essai::GardeCrochet<TDispositionFenetrePrincipale*> disposition_{DispositionFenetrePrincipale};
    TDispositionFenetrePrincipale disposition;
    std::unique_ptr<QWidget> hote;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        AujourdhuiPeriodes = [] { return essai::Quinzaine::Jour(15, 10) + 0.5; };
        OngletCourant = kOngletSanctions;
        DispositionFenetrePrincipale = &disposition;
        disposition.ClasseLargeur = 5;
        disposition.ZoneTravail.Hauteur = 610;
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) { return int(vcl::mrYes); };
        if (NaturesSanctionNombre() == 0) NaturesSanctionCreerParDefaut();
        SelectionRessources.Reinitialiser();
        SelectionRessources.Genre = kVueRessourceClasses;
        ElevesCourants().clear();
        hote = std::make_unique<QWidget>();
        hote->resize(1100, 640);
        hote->show();
    }
    void TearDown() override {
        RetirerPageSanctions();
        hote.reset();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        ElevesCourants().clear();
        EssaiEmploiDuTemps::TearDown();
    }

    // The teacher's profile with its punishment and sanction consultation bytes as given.
    static void Profil(uint32_t professeur, uint8_t punitions, uint8_t sanctions) {
        ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(professeur));
        TTableStockage* t = UniteAutorisationsProf().Table();
        TPositionSauvee profs(UniteProfesseurs().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), professeur));
        ASSERT_TRUE(StockageAllerAuRecord(t, ProfesseurCourant().Autorisation));
        AutorisationProfesseur r = AutorisationProfCourante();
        r.ModeEnseignant[32] = punitions;
        r.ModeEnseignant[36] = sanctions;
        ASSERT_TRUE(ModifierAutorisationProfesseur(r));
    }
    bool Connecter(essai::ConnexionNotes& c, QuiPageSanctions q) {
        switch (q) {
        case QuiPageSanctions::Superviseur: return c.Connecter(essai::kSuperviseur);
        case QuiPageSanctions::SansSanctions: return c.ConnecterSans({Droit::SBAutoriserAccesSanction});
        case QuiPageSanctions::EnseignantSanctions:
            Profil(e.leroy, 1, 1);
            return c.ConnecterProfesseur(e.leroy);
        case QuiPageSanctions::EnseignantSansSanctions:
            Profil(e.leroy, 1, 0);
            return c.ConnecterProfesseur(e.leroy);
        }
        return false;
    }

    static TVyxSpeedButton* Bouton(int n) { return static_cast<TVyxSpeedButton*>(BoutonSousEcranSanctions(n)); }
    // "1:down 2:up 3:- 4:-" ("-" for a hidden button).
    static std::string Boutons() {
        std::string s;
        for (int n = 1; n <= 4; ++n) {
            TVyxSpeedButton* b = Bouton(n);
            s += (s.empty() ? "" : " ") + std::to_string(n) + ":" + (!b || !b->isVisibleTo(b->window()) ? "-" : b->Down() ? "down" : "up");
        }
        return s;
    }
    static void Cliquer(QWidget* w) {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QApplication::processEvents();
    }
};

// The first showing opens the sanctions of the selected pupils, which take the page's buttons into
// their title; after the list, the page left and entered again reopens the list.
TEST_F(PageSanctions_, PremiereFoisLesSanctionsDesElevesPuisLaDerniereVue) {
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    GardeSousEcransSanctions sous({kSousEcranListeSanctions});
    AfficherPageSanctions(hote.get());
    ASSERT_TRUE(PageSanctionsCreee());
    EXPECT_EQ(SousEcranSanctionsCourant(), kSousEcranSaisieSanctions);
    ASSERT_TRUE(AffSaisieSanctionAffichee());
    TFicheAffSaisieSanction* f = FicheAffSaisieSanction();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(PanneauAffichageSanctions()->isAncestorOf(f->PanelFond)) << "docked in the page's host of the sub-screens";
    QWidget* boutons = BoutonsPageSanctions();
    ASSERT_NE(boutons, nullptr);
    EXPECT_EQ(boutons->parentWidget(), f->PanelBoutons) << "the sub-screen shown holds the page's buttons";
    QApplication::processEvents();
    EXPECT_EQ(boutons->geometry().right(), f->PanelBoutons->width() - 3) << "at the right end of the title";
    EXPECT_EQ(Boutons(), "1:down 2:up 3:- 4:-");
    test::SauverImage(hote.get(), "page-sanctions-eleves-administrateur");

    Cliquer(Bouton(kSousEcranListeSanctions));
    EXPECT_EQ(SousEcranSanctionsCourant(), kSousEcranListeSanctions);
    EXPECT_FALSE(AffSaisieSanctionAffichee()) << "one sub-screen at a time";
    EXPECT_EQ(sous[2].Activations, 1);
    EXPECT_EQ(sous[2].Hote, PanneauAffichageSanctions());
    EXPECT_EQ(BoutonsPageSanctions()->parentWidget(), sous[2].Titre) << "lent to the new sub-screen, given back by the old";
    EXPECT_EQ(Boutons(), "1:up 2:down 3:- 4:-");

    RetirerPageSanctions();
    EXPECT_FALSE(PageSanctionsCreee());
    EXPECT_EQ(SousEcranSanctionsCourant(), kSousEcranSanctionsAucun);
    EXPECT_FALSE(sous[2].Ancre) << "the page left takes its sub-screen with it";
    EXPECT_EQ(SousEcranSanctionsMemorise(), kSousEcranListeSanctions);
    EXPECT_EQ(BoutonsPageSanctions(), nullptr);
    EXPECT_FALSE(hote->isAncestorOf(boutons)) << "the buttons went home with the page's panels";

    AfficherPageSanctions(hote.get());
    EXPECT_EQ(SousEcranSanctionsCourant(), kSousEcranListeSanctions);
    EXPECT_EQ(sous[2].Activations, 2);
    EXPECT_FALSE(AffSaisieSanctionAffichee());
    EXPECT_EQ(Boutons(), "1:up 2:down 3:- 4:-");

    Cliquer(Bouton(kSousEcranSaisieSanctions));
    EXPECT_TRUE(AffSaisieSanctionAffichee());
    ASSERT_NE(FicheAffSaisieSanction(), nullptr);
    EXPECT_EQ(BoutonsPageSanctions()->parentWidget(), FicheAffSaisieSanction()->PanelBoutons);
    RetirerPageSanctions();
    EXPECT_EQ(SousEcranSanctionsMemorise(), kSousEcranSaisieSanctions);
    EXPECT_FALSE(AffSaisieSanctionAffichee());
}

TEST_F(PageSanctions_, BoutonsEtPremierSousEcranSelonLUtilisateur) {
    struct Cas {
        QuiPageSanctions Utilisateur;
        int Memorise;
        int Attendu;
        const char* Boutons;
        int Largeur; // of the buttons panel
    };
    const Cas cas[] = {
        {QuiPageSanctions::Superviseur, kSousEcranSaisieSanctions, kSousEcranSaisieSanctions, "1:down 2:up 3:- 4:-", 62},
        {QuiPageSanctions::Superviseur, kSousEcranListeSanctions, kSousEcranListeSanctions, "1:up 2:down 3:- 4:-", 62},
        // a teacher has no list: he lands on the first sub-screen whatever was last shown
        {QuiPageSanctions::EnseignantSanctions, kSousEcranListeSanctions, kSousEcranSaisieSanctions, "1:down 2:- 3:- 4:-", 34},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(NomQuiPageSanctions(c.Utilisateur)) + ", last sub-screen " + std::to_string(c.Memorise));
        essai::ConnexionNotes connexion;
        ASSERT_TRUE(Connecter(connexion, c.Utilisateur));
        GardeSousEcransSanctions sous({1, 2, 3, 4});
        DefinirSousEcranSanctionsMemorise(c.Memorise);
        AfficherPageSanctions(hote.get());
        ASSERT_TRUE(PageSanctionsCreee());
        EXPECT_EQ(SousEcranSanctionsCourant(), c.Attendu);
        EXPECT_EQ(sous[c.Attendu].Activations, 1);
        EXPECT_EQ(Boutons(), c.Boutons);
        EXPECT_EQ(BoutonsPageSanctions()->width(), c.Largeur);
        for (int n : {kSousEcranSaisieSanctions, kSousEcranListeSanctions})
            EXPECT_EQ(RegistreCoquille().Active(n == kSousEcranSaisieSanctions ? "CmdSanctionsSaisie" : "CmdSanctionsListe"),
                      std::string(c.Boutons).find(std::to_string(n) + ":up") != std::string::npos)
                << "the display command of sub-screen " << n << " follows its button, greyed for the one shown";
        if (c.Attendu == kSousEcranSaisieSanctions && c.Largeur == 34) {
            ChoisirSousEcranSanctions(kSousEcranListeSanctions);
            EXPECT_EQ(SousEcranSanctionsCourant(), kSousEcranSaisieSanctions) << "no way into a sub-screen without its button";
            EXPECT_EQ(sous[2].Appels, 0);
        }
        EXPECT_EQ(sous[3].Appels + sous[4].Appels, 0);
        RetirerPageSanctions();
    }
}

// A click on the button of the sub-screen shown asks nothing again; the recap and the statistics,
// which have no button, open nothing and leave the sub-screen shown.
TEST_F(PageSanctions_, UnClicSurLeSousEcranAfficheNeChangeRien) {
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    GardeSousEcransSanctions sous({1, 2});
    AfficherPageSanctions(hote.get());
    ASSERT_EQ(SousEcranSanctionsCourant(), kSousEcranSaisieSanctions);
    Cliquer(Bouton(kSousEcranSaisieSanctions));
    EXPECT_EQ(sous[1].Appels, 1) << "nothing asked of the sub-screen again";
    EXPECT_EQ(sous[1].Desactivations, 0);
    EXPECT_EQ(Boutons(), "1:down 2:up 3:- 4:-") << "the button of the sub-screen shown is not lifted";
    for (int n : {int(kSousEcranRecapitulatifSanctions), int(kSousEcranStatistiquesSanctions), 5, -1}) {
        ChoisirSousEcranSanctions(n);
        EXPECT_EQ(SousEcranSanctionsCourant(), kSousEcranSaisieSanctions) << n;
        EXPECT_TRUE(sous[1].Ancre) << n;
        EXPECT_EQ(Boutons(), "1:down 2:up 3:- 4:-") << n;
    }
    EXPECT_EQ(sous[2].Appels, 0);
}

// An entry typed in place while the page shows: the first click on the list's button only validates
// it, the sub-screen shown and its button stay; the second click changes the sub-screen.
TEST_F(PageSanctions_, UnClicPendantUneSaisieNeFaitQueLaValider) {
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    GardeSousEcransSanctions sous({1, 2});
    sous[1].Emprunter = sous[2].Emprunter = false;
    AfficherPageSanctions(hote.get());
    ASSERT_EQ(SousEcranSanctionsCourant(), kSousEcranSaisieSanctions);
    hote->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hote.get()));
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
        QTest::keyClicks(champ, "blame");
        Cliquer(Bouton(kSousEcranListeSanctions));
    });
    TypeToucheDeValidation touche{};
    const bool valide =
        SaisirTexteDansRectangle(PanneauAffichageSanctions(), vcl::TRect{10, 40, 210, 62}, 30, false, true, nullptr, touche, saisi, true);
    EXPECT_TRUE(valide);
    EXPECT_EQ(saisi, "blame");
    EXPECT_EQ(SousEcranSanctionsCourant(), kSousEcranSaisieSanctions) << "the click only ended the entry";
    EXPECT_EQ(sous[2].Appels, 0);
    EXPECT_EQ(sous[1].Desactivations, 0);
    EXPECT_EQ(Boutons(), "1:down 2:up 3:- 4:-") << "the buttons show the sub-screen still there";
    Cliquer(Bouton(kSousEcranListeSanctions));
    EXPECT_EQ(SousEcranSanctionsCourant(), kSousEcranListeSanctions);
    EXPECT_EQ(sous[2].Activations, 1);
}

// At home the bar stands at the top right of the page, 5 pixels from the edge, its shown buttons
// side by side; the sub-screen shown is laid out with the page.
TEST_F(PageSanctions_, DispositionDesBoutonsEtDuSousEcran) {
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    GardeSousEcransSanctions sous({1, 2});
    sous[1].Emprunter = sous[2].Emprunter = false;
    AfficherPageSanctions(hote.get());
    for (const QSize taille : {QSize(900, 600), QSize(640, 480)}) {
        SCOPED_TRACE(taille.width());
        hote->resize(taille);
        QApplication::processEvents();
        EXPECT_EQ(BoutonsPageSanctions()->geometry(), QRect(taille.width() - 62 - 5, 0, 62, 25));
        EXPECT_EQ(PanneauAffichageSanctions()->geometry(), QRect(QPoint(0, 0), taille));
        EXPECT_EQ(Bouton(1)->geometry(), QRect(3, 0, 25, 25));
        EXPECT_EQ(Bouton(2)->geometry(), QRect(31, 0, 25, 25));
    }
    EXPECT_EQ(Bouton(1)->Hint(), "Sanctions des \xE9l\xE8ves s\xE9lectionn\xE9s");
    EXPECT_EQ(Bouton(2)->Hint(), "Liste des sanctions");
    EXPECT_GE(sous[1].Redimensionnements, 2) << "the sub-screen shown is laid out with the page";
    EXPECT_EQ(sous[2].Redimensionnements, 0);
}

TEST_F(PageSanctions_, LePanneauDesElevesRafraichitLaPage) {
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    GardeSousEcransSanctions sous({1, 2, 3});
    const std::string suivi = NomSuiviEleve(SuiviEleve::SaisieSanction);
    RegistreCoquille().AppelerCrochets(suivi, 0);
    EXPECT_EQ(sous[1].Actualisations, 0) << "no page, nothing to refresh";
    AfficherPageSanctions(hote.get());
    RegistreCoquille().AppelerCrochets(suivi, 0);
    EXPECT_EQ(sous[1].Actualisations, 1);
    EXPECT_EQ(sous[2].Actualisations, 1) << "each sub-screen refreshes only when shown, its own rule";
    EXPECT_EQ(sous[3].Actualisations, 0) << "only the first two are refreshed";
}

// The page's tab only for the users with the right to see sanctions; the menu's display command
// of the list opens the page on it from the punishments page.
TEST_F(PageSanctions_, OngletDeLaPageSelonLeDroitDeVoirLesSanctions) {
    GardeVuesPunitionsVides punitions;
    GardeSousEcransSanctions sous({1, 2});
    sous[1].Emprunter = sous[2].Emprunter = false;
    struct Cas {
        QuiPageSanctions Utilisateur;
        bool Page;
    };
    for (const Cas& c : {Cas{QuiPageSanctions::Superviseur, true}, Cas{QuiPageSanctions::SansSanctions, false},
                         Cas{QuiPageSanctions::EnseignantSanctions, true}, Cas{QuiPageSanctions::EnseignantSansSanctions, false}}) {
        SCOPED_TRACE(NomQuiPageSanctions(c.Utilisateur));
        essai::ConnexionNotes connexion;
        ASSERT_TRUE(Connecter(connexion, c.Utilisateur));
        ASSERT_TRUE(RegistreCoquille().OngletAutorise(kOngletSanctions)) << "the punishments open the tab";
        const TVueCoquille& onglet = RegistreCoquille().VueOnglet(kOngletSanctions);
        ASSERT_TRUE(onglet.Activer);
        onglet.Activer(hote.get(), kPageSanctions);
        auto* o = hote->findChild<QTabWidget*>("OngletSanction");
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->isTabVisible(kPageSanctions), c.Page);
        EXPECT_EQ(PageSanctionsCourante(), c.Page ? kPageSanctions : kPagePunitions);
        EXPECT_EQ(PageSanctionsCreee(), c.Page);
        if (c.Page) {
            EXPECT_EQ(o->tabText(kPageSanctions).toStdString(), "Sanctions");
            ChoisirPageSanctions(kPagePunitions);
            EXPECT_FALSE(PageSanctionsCreee()) << "showing another page hides it";
        }
        if (!c.Page) {
            ChoisirPageSanctions(kPageSanctions);
            EXPECT_EQ(PageSanctionsCourante(), kPagePunitions) << "no way into a page without its tab";
        }
        const bool liste = c.Page && c.Utilisateur == QuiPageSanctions::Superviseur;
        EXPECT_EQ(RegistreCoquille().Active("CmdSanctionsListe"), liste);
        if (liste) {
            ASSERT_TRUE(RegistreCoquille().Executer("CmdSanctionsListe", kSousEcranListeSanctions));
            EXPECT_EQ(PageSanctionsCourante(), kPageSanctions);
            EXPECT_EQ(SousEcranSanctionsCourant(), kSousEcranListeSanctions);
            EXPECT_TRUE(sous[2].Ancre);
            EXPECT_FALSE(sous[1].Ancre);
            ChoisirPageSanctions(kPagePunitions);
            DefinirSousEcranSanctionsMemorise(kSousEcranSaisieSanctions);
        }
        onglet.Desactiver();
        EXPECT_FALSE(PageSanctionsCreee());
    }
}

} // namespace
