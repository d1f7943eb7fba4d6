// The demonstration base's timetable in the real program: the data tab's hidden course page, opened
// as a test reaches it, lists the fixture's lessons week by week (the fortnights, the holidays, the
// cancelled, replaced and study lessons as a hand count gives them); the supply teacher, whose only
// tie is a course, stays when a user deletes him from the teachers' list; and two stations of the
// base as real processes share a roll call and a course's deletion.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "people/ListeCoursVyx.h"
#include "people/ListeProfesseurs.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/EtatsCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/temps/PlacesHoraires.h"

#ifdef TVL_STATION_TABLES
#include "stations/ProcessusStation.h"
#endif

namespace tvl {
namespace {

class EmploiDuTempsDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<TypeDomaineHebdomadaire> semaines_{SemainesChoisiesCoursVyx()};

    // The page's lines over the weeks, as "product-ident:week:state" (the state's label, empty for a
    // lesson held as planned).
    static std::set<std::string> Lignes(int32_t de, int32_t a) {
        SemainesChoisiesCoursVyx().Vider();
        for (int32_t s = de; s <= a; ++s) SemainesChoisiesCoursVyx().Ajouter(s);
        ActualiserListeCoursVyx();
        essai_coquille::TournerJusquAOisivete();
        std::set<std::string> lu;
        for (const LigneCoursVyx& l : LignesCoursVyx())
            lu.insert(std::to_string(l.Ident) + ":" + std::to_string(l.Semaine) + ":" + CoursLibelleEtat(l.Cours, l.Semaine, true));
        return lu;
    }
};

// What the fixture holds, counted by hand: the product idents (101 French 6A Monday, 102 maths 6A
// Tuesday, 103 English 6A Thursday, 104 Latin to the 5A and 5B pupils of the group, 105 biology
// 5A in weeks A, 106 biology 5B in weeks B, 107 history 5A Wednesday morning, 108 the supply
// teacher's English, 109 5A's study) and the weeks each is held in. Weeks 3 to 7 lie before the
// autumn holidays, A B A B A after week 1 A; weeks 17 and 18 are Christmas's, and the two autumn
// weeks make week 16 the fourteenth week of lessons (B) and week 19 the fifteenth (A).
TEST_F(EmploiDuTempsDemo, LaPageCacheeDesCoursSemaineParSemaine) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_NO_FATAL_FAILURE(Page(kPageProfesseurs));
    EXPECT_FALSE(FicheDonnees()->OngletDonnees->isTabVisible(kPageCours)) << "the course page stays hidden in the program";
    // the hidden page shown as when its tab is made visible
    FicheDonnees()->OngletDonnees->setTabVisible(kPageCours, true);
    FicheDonnees()->OngletDonnees->setCurrentIndex(kPageCours);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(PageDonneesCourante(), kPageCours);
    ASSERT_NE(FicheListeCoursVyx(), nullptr);

    const std::string absent = TraduireCle("TvlCoursAbsenceProfesseur"), annule = TraduireCle("TvlCoursAnnule");
    const std::string remplacement = TraduireCle("TvlCoursRemplacement"), etude = TraduireCle("TvlCoursPermanence");
    struct Attendu {
        uint32_t Produit;
        std::vector<int32_t> Semaines;
        std::map<int32_t, std::string> Etats; // the weeks a lesson is not held as planned
    };
    const struct {
        int32_t De, A;
        std::vector<Attendu> Cours;
    } cas[] = {
        {3,
         7,
         {{101, {3, 4, 5, 6, 7}, {}},
          {102, {3, 4, 5, 6, 7}, {}},
          {103, {3, 4, 5, 6, 7}, {{6, annule}}},
          {104, {3, 4, 5, 6, 7}, {}},
          {105, {3, 5, 7}, {}},
          {106, {4, 6}, {}},
          {107, {3, 4, 5, 6, 7}, {{4, absent}}},
          {108, {6}, {{6, remplacement}}},
          {109, {4}, {{4, etude}}}}},
        {16,
         19,
         {{101, {16, 19}, {}},
          {102, {16, 19}, {}},
          {103, {16, 19}, {}},
          {104, {16, 19}, {}},
          {105, {19}, {}},
          {106, {16}, {}},
          {107, {16, 19}, {}}}},
    };
    for (const auto& k : cas) {
        std::set<std::string> attendu;
        for (const Attendu& c : k.Cours)
            for (int32_t s : c.Semaines) {
                const auto e = c.Etats.find(s);
                attendu.insert(std::to_string(c.Produit) + ":" + std::to_string(s) + ":" + (e == c.Etats.end() ? "" : e->second));
            }
        EXPECT_EQ(Lignes(k.De, k.A), attendu) << "weeks " << k.De << " to " << k.A;
    }
    test::SauverImage(f, "demo-emploi-du-temps-cours");
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The teachers' list, a row clicked and Delete pressed, the question answered Yes: the supply
// teacher, who has no service but a course, stays with his course; a teacher with neither goes.
TEST_F(EmploiDuTempsDemo, UnProfesseurDontUnCoursDependNeSeSupprimePas) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        return int((boutons & mbOui) ? vcl::mrYes : vcl::mrOk);
    };
    ASSERT_TRUE(CreerProfesseur("SANSCOURS", "Marc"));
    ASSERT_NO_FATAL_FAILURE(Page(kPageProfesseurs));
    ASSERT_NE(FicheListeProfesseurs(), nullptr);
    TVyxSortedStringList* l = FicheListeProfesseurs()->ListeProfesseurs;
    const struct {
        const char* Nom;
        bool Reste;
    } cas[] = {{"LACOMBE", true}, {"SANSCOURS", false}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        uint32_t professeur = 0;
        int ligne = -1;
        const auto& t = TableTriProfesseurs();
        for (size_t i = 0; i < t.size(); ++i) {
            const auto p = LireEnregistrement<Professeur>(t[i].Professeur);
            if (p && p->Nom.Texte() == k.Nom) {
                professeur = t[i].Professeur;
                ligne = int(i) + l->Liste->FixedRows();
            }
        }
        ASSERT_GE(ligne, 0);
        const std::vector<uint32_t> cours = ListerCoursDuProfesseur(professeur);
        EXPECT_EQ(cours.size(), k.Reste ? 1u : 0u);
        vcl::TRect r;
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne("ColProfNom")) - 1, ligne, r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
        messages.clear();
        QTest::keyClick(l->Liste, Qt::Key_Delete);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(messages.size(), 1u) << "the question";
        EXPECT_EQ(LireEnregistrement<Professeur>(professeur).has_value(), k.Reste);
        EXPECT_EQ(ListerCoursDuProfesseur(professeur), k.Reste ? cours : std::vector<uint32_t>{});
        for (uint32_t c : cours) EXPECT_TRUE(CoursExiste(c));
    }
}

#ifdef TVL_STATION_TABLES
// Two stations of the base's copy: the roll call of the English lesson taken on A and taken again
// on B stays taken on both; B deletes the history course, its cancellation, its teacher's link and
// its study link going with it; A's order on it answers its "inexistant" message and writes nothing
// to the journal.
TEST_F(EmploiDuTempsDemo, DeuxStationsAppelEtCoursSupprime) {
    ASSERT_NO_FATAL_FAILURE(CopierBase());
    test::ProcessusStation a{TVL_STATION_TABLES}, b{TVL_STATION_TABLES};
    const std::string chemin = dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString();
    ASSERT_EQ(a.Demander("ouvrir " + chemin + " A"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + chemin + " B"), "ok");
    const std::string anglais = a.Demander("coursproduit 103"), histoire = a.Demander("coursproduit 107");
    ASSERT_NE(anglais, "inconnu");
    ASSERT_NE(histoire, "inconnu");
    EXPECT_EQ(b.Demander("coursproduit 103"), anglais);

    ASSERT_EQ(a.Demander("appel " + anglais + " 3"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("appels " + anglais), "[3]");
    ASSERT_EQ(b.Demander("appel " + anglais + " 3"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("appels " + anglais), "[3]");
    EXPECT_EQ(b.Demander("appels " + anglais), "[3]");

    EXPECT_EQ(a.Demander("emploidutemps"), "9 8 1 2");
    ASSERT_EQ(b.Demander("supprimercours " + histoire), "ok");
    ASSERT_EQ(a.Demander("arret_a 0"), "ok");
    EXPECT_EQ(a.Demander("semainescours " + histoire + " 5"),
              "TOrdreReseau.TraiterParDefaut|Impossible de modifier un article inexistant (TOrdreModifierDomaineCoursDeCours)");
    EXPECT_EQ(a.Demander("etapes"), "") << "nothing journalled";
    EXPECT_EQ(a.Demander("emploidutemps"), "8 7 0 1");
    EXPECT_EQ(a.Demander("appels " + histoire), "inconnu");
    // the same order on a course still there is journalled: the steps are seen
    EXPECT_EQ(a.Demander("semainescours " + anglais + " 5"), "ok");
    EXPECT_NE(a.Demander("etapes"), "");
}
#endif

} // namespace
} // namespace tvl
