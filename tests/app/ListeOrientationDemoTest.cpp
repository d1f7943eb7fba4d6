// The guidance list in the real program on the demonstration base, reached by the mouse: the
// guidance tab's button, then the chooser's list button. The supervisor chooses a class with the
// keyboard, sees the council's decisions entered for its pupils, opens a pupil's averages from his
// yearly average; the head teacher of a class, logged in through the teacher's entry with a profile
// that does not show every class's guidance, is offered his class alone. A picture of the screen for
// each user, 1024 × 700.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "ProfesseursEssai.h"
#include "admin/MotDePasse.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatEcransImpression.h"
#include "guidance/ChoixVueOrientation.h"
#include "guidance/ListeOrientation.h"
#include "guidance/MoyennesEleve.h"
#include "marks/ConnexionNotes.h"
#include "people/ListesRessources.h"
#include "people/OngletsNotesOrientation.h"
#include "tables/orientation/SaisieOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/UniteTable.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

class ListeOrientationDemo : public essai_demo::FenetreSurDemo {
public:
    // The guidance tab clicked, then the chooser's list button.
    void AtteindreListe() {
        ASSERT_TRUE(CliquerOnglet(kOngletOrientation));
        ASSERT_TRUE(ChoixVueOrientationAffiche());
        QToolButton* bouton = BoutonVueOrientation(kVueOrientationListe);
        ASSERT_NE(bouton, nullptr);
        ASSERT_TRUE(bouton->isVisible());
        QTest::mouseClick(bouton, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(VueOrientationCourante(), kVueOrientationListe);
        ASSERT_TRUE(ListeOrientationAffichee());
        ASSERT_NE(FicheListeOrientation, nullptr);
        ASSERT_TRUE(FicheListeOrientation->ListeOrientation->isVisible());
    }
    // The class chooser's items after "all the classes of the level" moved down with the keyboard
    // until that class.
    static void ChoisirClasseAuClavier(uint32_t classe) {
        TFicheListeOrientation* l = FicheListeOrientation;
        const auto c = std::find(l->Classes.begin(), l->Classes.end(), classe);
        ASSERT_NE(c, l->Classes.end());
        l->ComboClasse->setFocus();
        while (l->ComboClasse->currentIndex() < int(c - l->Classes.begin()) + 1) {
            const int avant = l->ComboClasse->currentIndex();
            QTest::keyClick(l->ComboClasse, Qt::Key_Down);
            essai_coquille::TournerJusquAOisivete();
            ASSERT_GT(l->ComboClasse->currentIndex(), avant);
        }
    }
    // The level chooser moved with the keyboard until that level.
    static void ChoisirNiveauAuClavier(uint32_t niveau) {
        TFicheListeOrientation* l = FicheListeOrientation;
        const auto n = std::find(l->Niveaux.begin(), l->Niveaux.end(), niveau);
        ASSERT_NE(n, l->Niveaux.end());
        const int cible = int(n - l->Niveaux.begin());
        l->ComboNiveau->setFocus();
        while (l->ComboNiveau->currentIndex() != cible) {
            const int avant = l->ComboNiveau->currentIndex();
            QTest::keyClick(l->ComboNiveau, avant < cible ? Qt::Key_Down : Qt::Key_Up);
            essai_coquille::TournerJusquAOisivete();
            l = FicheListeOrientation;
            ASSERT_NE(l->ComboNiveau->currentIndex(), avant);
        }
    }
    static uint32_t OrientationDeDemo() {
        if (!OrientationsTrouverParCode("2GT")) {
            EXPECT_TRUE(OrientationsCreer("2GT", 2));
        }
        return NumeroCourant(UniteOrientations());
    }
    static std::vector<uint32_t> ElevesDesLignes() {
        std::vector<uint32_t> v;
        for (const LigneOrientation& l : FicheListeOrientation->Lignes)
            v.push_back(l.Eleve);
        return v;
    }
};

TEST_F(ListeOrientationDemo, LeSuperviseurVoitLesDecisionsDUneClasse) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_NO_FATAL_FAILURE(AtteindreListe());
    TFicheListeOrientation* l = FicheListeOrientation;
    // the chooser's buttons stand in the list's title bar
    EXPECT_EQ(BoutonsChoixVueOrientation()->parentWidget(), l->PanelBoutons);
    ASSERT_FALSE(l->Niveaux.empty()) << "the demonstration base's levels";
    // the levels gone through with the keyboard until one has classes
    l->ComboNiveau->setFocus();
    while (l->Classes.empty() && l->ComboNiveau->currentIndex() + 1 < l->ComboNiveau->count()) {
        QTest::keyClick(l->ComboNiveau, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_FALSE(l->Classes.empty()) << "a level's classes";
    EXPECT_EQ(l->ComboClasse->currentIndex(), 0) << "a new level: all its classes";
    const uint32_t classe = l->Classes.back();
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseAuClavier(classe));
    ASSERT_FALSE(l->Lignes.empty()) << "the class's pupils";
    for (const LigneOrientation& ligne : l->Lignes)
        EXPECT_EQ(ligne.Classe, classe);

    // the council's decision entered for the first half of the class, as the entry screen does: the
    // list follows
    const std::vector<uint32_t> eleves = ElevesDesLignes();
    const std::vector<uint32_t> moitie(eleves.begin(), eleves.begin() + long(eleves.size() + 1) / 2);
    const uint32_t orientation = OrientationDeDemo();
    ASSERT_EQ(ModifierOrientationEtapes(moitie, kGenreDecisionConseil, 1, orientation, {}), moitie.size());
    essai_coquille::TournerJusquAOisivete();
    l = FicheListeOrientation;
    ASSERT_NE(l, nullptr);
    for (const LigneOrientation& ligne : l->Lignes) {
        const bool decide = std::find(moitie.begin(), moitie.end(), ligne.Eleve) != moitie.end();
        EXPECT_EQ(ligne.Codes[kLigneDecision], decide ? "2GT" : "") << ligne.Nom;
    }
    test::SauverImage(f, "liste-orientation-programme-superviseur");

    // a pupil's yearly average clicked: his averages, the list's average as the general one
    const auto avecMoyenne = std::find_if(l->Lignes.begin(), l->Lignes.end(),
                                          [](const LigneOrientation& x) { return !x.MoyenneAnnuelle.empty(); });
    ASSERT_NE(avecMoyenne, l->Lignes.end()) << "a pupil of the class with marks";
    const TNote moyenne = avecMoyenne->Moyenne;
    const int rang = int(avecMoyenne - l->Lignes.begin());
    TVyxSortedStringList* liste = l->ListeOrientation;
    int position = 0;
    for (int p = 1; p <= liste->LireNombreColonnes(); ++p)
        if (liste->LireNomColonneAffichee(p) == "13")
            position = p;
    ASSERT_GT(position, 0);
    // the list wider than the guidance area: its horizontal bar's arrow clicked until the cell shows
    vcl::TRect r;
    QScrollBar* barre = liste->Liste->horizontalScrollBar();
    for (int clics = 0; clics < 100; ++clics) {
        liste->RectangleCellule(position - 1, liste->Liste->FixedRows() + rang, r);
        if (r.Right > r.Left && liste->Liste->Client()->rect().contains(QPoint(r.Left + 8, r.Top + 5)))
            break;
        ASSERT_TRUE(barre->isVisible()) << "the average's cell out of sight";
        QTest::mouseClick(barre, Qt::LeftButton, {}, QPoint(barre->width() - 4, barre->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_TRUE(liste->Liste->Client()->rect().contains(QPoint(r.Left + 8, r.Top + 5)));
    int dialogues = 0;
    {
        test::Repondeur<TFicheMoyenneEleve> utilisateur([&](TFicheMoyenneEleve* d) {
            ++dialogues;
            EXPECT_EQ(d->Moyennes.Generale.Annee, moyenne);
            test::SauverImage(d, "liste-orientation-programme-moyennes-superviseur");
            QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
        });
        QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, {}, QPoint(r.Left + 8, r.Top + 5));
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(dialogues, 1);

    // back to the entry view: the list goes, the buttons go back to the chooser
    const QPointer<QWidget> titre = l->PanelBoutons;
    QTest::mouseClick(BoutonVueOrientation(kVueOrientationSaisie), Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(VueOrientationCourante(), kVueOrientationSaisie);
    EXPECT_FALSE(ListeOrientationAffichee());
    ASSERT_NE(BoutonsChoixVueOrientation(), nullptr);
    EXPECT_NE(BoutonsChoixVueOrientation()->parentWidget(), nullptr);
    EXPECT_NE(BoutonsChoixVueOrientation()->parentWidget(), titre.data());
    EXPECT_TRUE(BoutonsChoixVueOrientation()->isVisible());
}

// At 1024 x 700 the list takes the whole guidance page: the classes list's place goes to it, its
// yearly averages show without scrolling; back on the entry view the classes list comes back.
TEST_F(ListeOrientationDemo, LaListePrendTouteLaPage) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_NO_FATAL_FAILURE(AtteindreListe());
    QWidget* classes = HoteListesChoixVueOrientation();
    ASSERT_NE(classes, nullptr);
    EXPECT_FALSE(classes->isVisible());
    TFicheListeOrientation* l = FicheListeOrientation;
    // a level with pupils, chosen with the keyboard
    l->ComboNiveau->setFocus();
    while (l->Lignes.empty() && l->ComboNiveau->currentIndex() + 1 < l->ComboNiveau->count()) {
        QTest::keyClick(l->ComboNiveau, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_FALSE(l->Lignes.empty());
    QWidget* page = classes->parentWidget();
    ASSERT_NE(page, nullptr);
    const QPoint coin = l->PanelAffichageListeOrientation->mapTo(page, QPoint(0, 0));
    EXPECT_EQ(coin, QPoint(5, 0));
    EXPECT_EQ(l->PanelAffichageListeOrientation->width(), page->width() - 15);
    TVyxSortedStringList* liste = l->ListeOrientation;
    ASSERT_GT(liste->LireLargeurColonneNommee("13"), 0);
    EXPECT_LE(liste->LireAbscisseColonneNommee("13") + liste->LireLargeurColonneNommee("13"),
              liste->Liste->Client()->width())
        << "the yearly averages' column out of sight";
    EXPECT_LE(liste->mapTo(f, QPoint(liste->width(), 0)).x(), f->width());
    test::SauverImage(f, "liste-orientation-programme-pleine-page-superviseur");

    QTest::mouseClick(BoutonVueOrientation(kVueOrientationSaisie), Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(VueOrientationCourante(), kVueOrientationSaisie);
    EXPECT_TRUE(HoteListesChoixVueOrientation()->isVisible());
    EXPECT_GT(HoteListesChoixVueOrientation()->width(), 0);
}

// The teacher's login lives as long as the fixture: the base is closed before it is put back.
class ListeOrientationEnseignantDemo : public ListeOrientationDemo {
public:
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant},
        motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;
};

TEST_F(ListeOrientationEnseignantDemo, LeProfesseurPrincipalNeVoitQueSaClasse) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1024, 700));
    ASSERT_NO_FATAL_FAILURE(Page(kPageClasses));
    ASSERT_NE(FicheListeClasses(), nullptr);
    ASSERT_FALSE(FicheListeClasses()->Lignes.empty());
    const uint32_t classe = FicheListeClasses()->Lignes.front();
    uint32_t niveau = 0;
    {
        TPositionSauvee position(UniteClasses().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        niveau = ClasseCourante().Niveau;
    }
    ASSERT_NE(niveau, 0u);
    // a teacher of the base head of that class only
    constexpr uint32_t kPrincipal = 2;
    std::vector<uint32_t> classesDuNiveau;
    ParcourirNumeros(UniteClasses().Table(), [&] {
        if (ClasseCourante().Niveau == niveau)
            classesDuNiveau.push_back(NumeroCourant(UniteClasses()));
        if (NumeroCourant(UniteClasses()) == classe)
            return false;
        if (ClasseCourante().ProfPrincipal == kPrincipal) {
            EXPECT_TRUE(ModifierProfPrincipalClasse(0));
        }
        if (ClasseCourante().ProfPrincipal2 == kPrincipal) {
            EXPECT_TRUE(ModifierProfPrincipal2Classe(0));
        }
        return false;
    });
    {
        TPositionSauvee position(UniteClasses().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierProfPrincipalClasse(kPrincipal));
    }

    // the supervisor is offered every class of the level, and sees the class's pupils
    ASSERT_NO_FATAL_FAILURE(AtteindreListe());
    ASSERT_NO_FATAL_FAILURE(ChoisirNiveauAuClavier(niveau));
    TFicheListeOrientation* l = FicheListeOrientation;
    std::vector<uint32_t> offertes = l->Classes;
    std::sort(offertes.begin(), offertes.end());
    std::sort(classesDuNiveau.begin(), classesDuNiveau.end());
    EXPECT_EQ(offertes, classesDuNiveau);
    EXPECT_EQ(l->ComboClasse->count(), int(classesDuNiveau.size()) + 1);
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseAuClavier(classe));
    const std::vector<uint32_t> elevesDeLaClasse = ElevesDesLignes();
    ASSERT_FALSE(elevesDeLaClasse.empty());

    // on the profiles screen, a profile that opens the teacher's entry alone, given to him in the list
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAutorisationsProfesseurs)) << "the profiles' button";
    const uint32_t profil = ::essai::CreerProfilALEcran("Principal seul");
    ASSERT_NE(profil, 0u);
    ASSERT_TRUE(::essai::GarderSeulsDroitsALEcran({}));
    test::SauverImage(f, "profils-principal-seul-superviseur");
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageListeProfesseurs)) << "the list's button";
    ASSERT_TRUE(::essai::ChoisirProfilDansLaListe(kPrincipal, profil));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kPrincipal, false));
    ASSERT_NO_FATAL_FAILURE(AtteindreListe());
    ASSERT_NO_FATAL_FAILURE(ChoisirNiveauAuClavier(niveau));
    l = FicheListeOrientation;
    EXPECT_EQ(l->Classes, std::vector<uint32_t>{classe}) << "his class alone";
    EXPECT_EQ(l->ComboClasse->count(), 2);
    ASSERT_FALSE(l->Lignes.empty());
    for (const LigneOrientation& ligne : l->Lignes)
        EXPECT_EQ(ligne.Classe, classe);
    std::vector<uint32_t> vus = ElevesDesLignes(), attendus = elevesDeLaClasse;
    std::sort(vus.begin(), vus.end());
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(vus, attendus) << "his class's pupils, all of them";
    test::SauverImage(f, "liste-orientation-programme-professeur-principal");
}

} // namespace
} // namespace tvl
