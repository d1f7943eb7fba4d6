// The week grid over the small timetable of tables/EssaiCours.h (four places a day, one an hour,
// Monday to Friday, the Wednesday afternoon closed, weeks from Monday 31 August 2026, odd weeks A):
// the blocks its day columns cut, its titles and separators, the first shown day, and the three
// families that make a teacher's, a class's and a pupil's grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "lessons/EcnBlocs.h"
#include "controls/EmploiDuTempsPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "lessons/JourneeCours.h"
#include "lessons/TvlGrille.h"
#include "controls/Ecran.h"
#include "objectdb/Traduction.h"
#include "tables/EssaiCours.h"
#include "tables/emploidutemps/TvlSequencesGrille.h"

namespace {

using namespace tvl;

// A grid's blocks seen from the test: first place, length and courses of each, column by column.
struct BlocVu {
    int32_t debut, longueur;
    std::vector<uint32_t> cours;
    bool operator==(const BlocVu&) const = default;
};

std::vector<BlocVu> BlocsDeColonne(const TCustomGrilleZoom& g, int32_t colonne) {
    std::vector<BlocVu> vus;
    for (const auto& b : g.Journee(colonne)->Blocs()) vus.push_back({b->Debut(), b->Longueur(), b->ListeCours()});
    return vus;
}

class GrilleZoom : public essai::EssaiEmploiDuTemps {
protected:
    void SetUp() override {
        essai::EssaiEmploiDuTemps::SetUp();
        fenetre.resize(760, 420);
    }
    void TearDown() override {
        LibererGrilleSemaine(grille);
        essai::EssaiEmploiDuTemps::TearDown();
    }
    // The window is no control of ours: the grid is given its size.
    void Montrer() {
        if (grille) grille->SetBounds(0, 0, fenetre.width(), fenetre.height());
        fenetre.show();
        QApplication::processEvents();
    }
    uint32_t Cours(uint32_t classe, uint32_t place, uint32_t duree, const TypeDomaineHebdomadaire& semaines, uint32_t professeur = 0,
                   uint8_t quinzaine = 2) {
        return e.UnCours(classe, 0, e.maths, place, duree, semaines, professeur, kCoursNormal, quinzaine);
    }

    QWidget fenetre;
    std::unique_ptr<TGrilleZoom> grille;
    essai::GardeCrochet<EmploiDuTempsPourEcrans> emploiDuTemps{EmploiDuTempsEcrans};
    essai::GardeCrochet<EtatGrillesZoom> etat{EtatGrilles()};
};

constexpr int32_t kSemaine2 = 2; // Monday 7 September, a B week

TEST_F(GrilleZoom, UnProfesseurNeGardeQueLePremierDeDeuxCoursQuiSeChevauchent) {
    // Monday 10h: DUPONT is given 6A's course first, then 5B's at the same place
    const uint32_t premier = Cours(e.sixieme, 2, 1, e.Annee(), e.dupont);
    Cours(e.cinquieme, 2, 1, e.Annee(), e.dupont);
    CreerGrilleSemaine(grille, &fenetre, 0, 0, e.dupont, kSemaine2, 5);
    EXPECT_EQ(BlocsDeColonne(*grille, 0), (std::vector<BlocVu>{{2, 1, {premier}}}));
    EXPECT_EQ(grille->Journee(0)->Bloc(0)->Forme()->Genre(), kBlocProfesseur);
}

// Tuesday 8h-10h, DUPONT gives a replacement or study course over his Tuesday 9h maths: in a week
// the maths is cancelled it makes way for that course; in a week it is held it keeps its place.
TEST_F(GrilleZoom, UnProfesseurVoitSonRemplacementAuLieuDeSonCoursAnnule) {
    ASSERT_TRUE(AnnulationCoursCreer(e.mardi, -2, essai::Semaines({6})));
    struct Cas {
        int32_t semaine;
        uint8_t statut;
        bool mardiAnnule;
    };
    for (const Cas& c : {Cas{4, kCoursRemplacement, true}, Cas{6, kCoursPermanence, true}, Cas{8, kCoursRemplacement, false}}) {
        const uint32_t special = e.UnCours(e.sixieme, 0, e.maths, 4, 2, essai::Semaines({c.semaine}), e.dupont, c.statut);
        CreerGrilleSemaine(grille, &fenetre, 0, 0, e.dupont, c.semaine, 5);
        const std::vector<BlocVu> attendu =
            c.mardiAnnule ? std::vector<BlocVu>{{4, 2, {special}}} : std::vector<BlocVu>{{5, 1, {e.mardi}}};
        EXPECT_EQ(BlocsDeColonne(*grille, 1), attendu) << "week " << c.semaine;
    }
}

TEST_F(GrilleZoom, UneClasseMontreSesCoursQuiSeChevauchentDansUnSeulBloc) {
    const uint32_t a = Cours(e.sixieme, 2, 1, e.Annee(), e.dupont), b = Cours(e.sixieme, 2, 1, e.Annee(), e.martin);
    CreerGrilleSemaineClasse(grille, &fenetre, 0, 0, e.sixieme, kSemaine2, 5);
    // Monday: French of the B weeks at 9h, then the two maths at 10h
    EXPECT_EQ(BlocsDeColonne(*grille, 0), (std::vector<BlocVu>{{1, 1, {e.lundiB}}, {2, 1, {a, b}}}));
    EXPECT_EQ(grille->Journee(0)->Bloc(1)->Forme()->Genre(), kBlocClasse);
}

TEST_F(GrilleZoom, LesCoursQuiSeSuiventOuSeRecouvrentFormentLeursBlocs) {
    ASSERT_TRUE(CreerClasse("4C"));
    const uint32_t classe = essai::EmploiDuTempsEssai::Numero(UniteClasses());
    // Monday: two courses one after the other; Thursday: 8h-11h joined at 9h by a one-place course
    const uint32_t huit = Cours(classe, 0, 1, e.Annee()), neuf = Cours(classe, 1, 1, e.Annee());
    const uint32_t long3 = Cours(classe, 12, 3, e.Annee()), court = Cours(classe, 13, 1, e.Annee());
    CreerGrilleSemaineClasse(grille, &fenetre, 0, 0, classe, kSemaine2, 5);
    EXPECT_EQ(BlocsDeColonne(*grille, 0), (std::vector<BlocVu>{{0, 1, {huit}}, {1, 1, {neuf}}}));
    EXPECT_EQ(BlocsDeColonne(*grille, 3), (std::vector<BlocVu>{{12, 3, {long3, court}}}));
}

TEST_F(GrilleZoom, UnCoursDUneDemiJourneeFermeeOuDUneAutreSemaineNaPasDeBloc) {
    ASSERT_TRUE(CreerClasse("4C"));
    const uint32_t classe = essai::EmploiDuTempsEssai::Numero(UniteClasses());
    Cours(classe, 10, 1, e.Annee());            // Wednesday 10h: the afternoon is closed
    Cours(classe, 4, 1, essai::Semaines({3}));  // Tuesday 8h, week 3 only
    const uint32_t tenu = Cours(classe, 5, 1, essai::Semaines({2}));
    CreerGrilleSemaineClasse(grille, &fenetre, 0, 0, classe, kSemaine2, 5);
    EXPECT_TRUE(BlocsDeColonne(*grille, 2).empty());
    EXPECT_EQ(BlocsDeColonne(*grille, 1), (std::vector<BlocVu>{{5, 1, {tenu}}}));
}

// Courses of weeks A and of weeks B at one place, both held in the displayed week, shown with both
// fortnights: one block for each fortnight instead of one mixed block. A course of every week
// among them keeps the block whole.
TEST_F(GrilleZoom, LesCoursDesSemainesAEtBMontresEnsembleFontDesBlocsSepares) {
    ASSERT_TRUE(CreerClasse("4C"));
    const uint32_t classe = essai::EmploiDuTempsEssai::Numero(UniteClasses());
    const uint32_t a = Cours(classe, 4, 2, e.Annee(), 0, 0), b = Cours(classe, 5, 1, e.Annee(), 0, 1);
    const uint32_t ab = Cours(classe, 12, 1, e.Annee(), 0, 0), tous = Cours(classe, 12, 1, e.Annee(), 0, 2);
    CreerGrilleSemaineClasse(grille, &fenetre, 0, 0, classe, kSemaine2, 5);
    grille->ChangerQuinzaine(2);
    const auto mardi = BlocsDeColonne(*grille, 1);
    EXPECT_EQ(mardi, (std::vector<BlocVu>{{4, 2, {a}}, {5, 1, {b}}}));
    for (const auto& bloc : grille->Journee(1)->Blocs()) EXPECT_NE(bloc->Quinzaine(), 2);
    EXPECT_EQ(BlocsDeColonne(*grille, 3), (std::vector<BlocVu>{{12, 1, {ab, tous}}}));
    // one fortnight only: the other's course is not split off, the block stays as registered
    grille->ChangerQuinzaine(1);
    EXPECT_EQ(BlocsDeColonne(*grille, 1), (std::vector<BlocVu>{{4, 2, {a, b}}}));
}

// The shape lies over its block's cells, inside them, and follows them when the grid is resized.
TEST_F(GrilleZoom, LaFormeDUnBlocCouvreSesCellules) {
    CreerGrilleSemaine(grille, &fenetre, 0, 0, e.martin, kSemaine2, 5);
    Montrer();
    const auto attendu = [&] {
        const vcl::TRect a = grille->RectangleCellule({4, 0}), b = grille->RectangleCellule({4, 1});
        return QRect(a.Left + 1, a.Top + 1, a.Width() - 2, b.Bottom - a.Top - 4);
    };
    TBlocShape* latin = grille->Journee(4)->Bloc(0)->Forme(); // Friday 8h-10h
    EXPECT_EQ(latin->geometry(), attendu());
    EXPECT_TRUE(latin->isVisible());
    const QRect avant = latin->geometry();
    grille->SetBounds(0, 0, 520, 300);
    QApplication::processEvents();
    EXPECT_NE(latin->geometry(), avant);
    EXPECT_EQ(latin->geometry(), attendu());
}

TEST_F(GrilleZoom, LePremierJourAfficheRefuseCeQuiNeTientPas) {
    struct Cas {
        int32_t colonnes, demande, attendu;
    };
    // the week has five open days: the columns never run past them into the next week's
    for (const Cas& c : {Cas{5, 4, 1}, Cas{2, 4, 4}, Cas{5, 0, 1}, Cas{5, -1, 1}, Cas{2, 7, 1}, Cas{2, 6, 1}, Cas{2, 5, 1},
                         Cas{5, 2, 1}, Cas{1, 5, 5}, Cas{5, 1, 1}}) {
        CreerGrilleSemaineClasse(grille, &fenetre, 0, 0, e.sixieme, kSemaine2, c.colonnes);
        grille->ChangerPremierJour(c.demande);
        EXPECT_EQ(grille->PremierJour(), c.attendu) << c.colonnes << " columns, day " << c.demande;
        // the columns follow the day shown
        EXPECT_EQ(grille->Journee(0)->PremierePlace(), (c.attendu - 1) * 4) << c.colonnes << " columns, day " << c.demande;
    }
}

TEST_F(GrilleZoom, UnJourFerieEstTitreFerieEtSaColonneResteVide) {
    // week 7: Friday 16 October is a public holiday
    CreerGrilleSemaineClasse(grille, &fenetre, 0, 0, e.sixieme, 7, 5);
    const std::vector<std::string> titres = grille->TitreColonnes();
    ASSERT_EQ(titres.size(), 5u);
    EXPECT_EQ(titres[0], "12/10");
    EXPECT_EQ(titres[4], TraduireCle("TvlGrilleZoomFerie"));
    EXPECT_NE(titres[4], "TvlGrilleZoomFerie");
    EXPECT_EQ(grille->Journee(0)->Classe(), e.sixieme);
    EXPECT_EQ(grille->Journee(4)->Classe(), 0u);
    EXPECT_EQ(grille->Journee(4)->NombreBlocs(), 0);
    EXPECT_GT(grille->Journee(3)->NombreBlocs(), 0);
}

TEST_F(GrilleZoom, UnJourAvantLAnneeScolaireResteVide) {
    // week 1: Monday 31 August comes before the year's first day
    CreerGrilleSemaine(grille, &fenetre, 0, 0, e.leroy, 1, 5);
    EXPECT_EQ(grille->Journee(0)->Professeur(), 0u);
    EXPECT_EQ(grille->Journee(0)->NombreBlocs(), 0);
    EXPECT_EQ(grille->Journee(1)->Professeur(), e.leroy);
}

TEST_F(GrilleZoom, UneRessourceIntrouvableLaisseSesColonnesVides) {
    constexpr uint32_t kAbsent = 9999;
    const auto vide = [&](const char* famille) {
        for (int32_t i = 0; i < grille->NombreJournees(); ++i) EXPECT_EQ(grille->Journee(i)->NombreBlocs(), 0) << famille << " " << i;
    };
    CreerGrilleSemaine(grille, &fenetre, 0, 0, kAbsent, kSemaine2, 5);
    vide("teacher");
    AfficherProfesseurGrille(*grille, e.dupont);
    EXPECT_EQ(BlocsDeColonne(*grille, 1), (std::vector<BlocVu>{{5, 1, {e.mardi}}}));
    CreerGrilleSemaineClasse(grille, &fenetre, 0, 0, kAbsent, kSemaine2, 5);
    vide("class");
    GrilleZoomCreer(grille, &fenetre, false, 0, kAbsent, kSemaine2, 5);
    vide("pupil");
}

TEST_F(GrilleZoom, DeuxPlacesParHeureLibellentUneLigneSurDeux) {
    quinzaine.grille.PlacesParHeure = 2;
    quinzaine.grille.PlacesParJour = 8;
    quinzaine.grille.PremierePlaceApresMidi = 4;
    CreerLibellesHeures();
    ConstruireLibellesHeures(8 / 24.0);
    MarquerHeuresPleines();
    CreerGrilleSemaine(grille, &fenetre, 0, 0, e.dupont, kSemaine2, 5);
    const std::vector<std::string> titres = grille->TitreLignes();
    ASSERT_EQ(titres.size(), 9u);
    for (size_t n = 0; n < titres.size(); ++n) EXPECT_EQ(titres[n].empty(), n % 2 == 1) << n << " " << titres[n];
    EXPECT_EQ(grille->CellulesParLigne(), 2);
}

// Three places an hour: the names fall in the middle of each hour, one sequence after the other in
// their order; a sequence not shown on screen keeps its row empty and is not skipped over.
// The grids' flag of the sequences is off until an import sets it: the grids show no names.
TEST_F(GrilleZoom, DrapeauAffichageEteintParDefaut) { EXPECT_FALSE(AffichageSequencesGrille); }

TEST_F(GrilleZoom, LesSequencesNommentLeMilieuDeChaqueHeure) {
    quinzaine.grille.PlacesParHeure = 3;
    quinzaine.grille.PlacesParJour = 9;
    quinzaine.grille.PremierePlaceApresMidi = 6;
    ASSERT_TRUE(CreerSequenceGrille("M1", 1, 1));
    ASSERT_TRUE(CreerSequenceGrille("M2", 0, 1));
    ASSERT_TRUE(CreerSequenceGrille("M3", 1, 0));
    essai::GardeCrochet<bool> affichage(AffichageSequencesGrille);
    AffichageSequencesGrille = true;
    CreerGrilleSemaine(grille, &fenetre, 0, 0, e.dupont, kSemaine2, 5);
    EXPECT_EQ(grille->TitreLignes(), (std::vector<std::string>{"", "", "M1", "", "", "", "", "", "M3", ""}));
    // two places an hour: on every other boundary, from the first hour's middle
    quinzaine.grille.PlacesParHeure = 2;
    quinzaine.grille.PlacesParJour = 6;
    quinzaine.grille.PremierePlaceApresMidi = 4;
    CreerGrilleSemaine(grille, &fenetre, 0, 0, e.dupont, kSemaine2, 5);
    EXPECT_EQ(grille->TitreLignes(), (std::vector<std::string>{"", "M1", "", "", "", "M3", ""}));
    Montrer();
    test::SauverImage(&fenetre, "GrilleZoom-deux-places-par-heure-sequences");
}

TEST_F(GrilleZoom, LesHeuresPleinesRepartentApresLaPauseDeMidi) {
    quinzaine.grille.PlacesParHeure = 2;
    quinzaine.grille.PlacesParJour = 8;
    quinzaine.grille.PremierePlaceApresMidi = 3;
    CreerGrilleSemaine(grille, &fenetre, 0, 0, e.dupont, kSemaine2, 5);
    using S = TSeparateurGrille;
    struct Cas {
        bool reprise;
        int32_t ligne;
        S attendu;
    };
    for (const Cas& c : {Cas{false, 2, S::ssPlein}, Cas{false, 3, S::ssDemi}, Cas{false, 4, S::ssPlein}, Cas{true, 2, S::ssPlein},
                         Cas{true, 3, S::ssPlein}, Cas{true, 4, S::ssDemi}, Cas{true, 5, S::ssPlein}}) {
        quinzaine.grille.RepriseApresMidi = c.reprise;
        EXPECT_EQ(grille->TypeSeparateur(0, c.ligne), c.attendu) << c.reprise << " row " << c.ligne;
    }
    // three places an hour: the half hour is the middle line
    quinzaine.grille.RepriseApresMidi = false;
    grille->SetCellulesParLigne(3);
    EXPECT_EQ(grille->TypeSeparateur(0, 1), S::ssDemi);
    EXPECT_EQ(grille->TypeSeparateur(0, 2), S::ssTiers);
}

TEST_F(GrilleZoom, JamaisPlusDeQuaranteHuitLignesVisibles) {
    quinzaine.grille.PlacesParJour = 60;
    CreerGrilleSemaine(grille, &fenetre, 0, 0, e.dupont, kSemaine2, 5);
    EXPECT_EQ(grille->RowCount(), 60);
    EXPECT_EQ(grille->VisibleRow(), 48);
    grille->SetVisibleRow(60);
    grille->Redimensionner(0);
    EXPECT_EQ(grille->VisibleRow(), 48);
    EXPECT_EQ(grille->NombreJournees(), 5);
    CreerGrilleSemaineClasse(grille, &fenetre, 0, 0, e.sixieme, kSemaine2, 5);
    EXPECT_EQ(grille->VisibleRow(), 48);
    GrilleZoomCreer(grille, &fenetre, true, 0, e.alice, kSemaine2, 5);
    EXPECT_EQ(grille->VisibleRow(), 30);
    GrilleZoomCreer(grille, &fenetre, false, 0, e.alice, kSemaine2, 5);
    EXPECT_EQ(grille->VisibleRow(), 48);
}

TEST_F(GrilleZoom, LesJoursOuvresDonnentLeursColonnes) {
    CreerGrilleSemaineClasse(grille, &fenetre, 0, 0, e.sixieme, kSemaine2, 5);
    // Sunday first
    EXPECT_EQ(ColonnesDesJoursClasse(), (std::array<int32_t, 7>{0, 0, 1, 2, 3, 4, 0}));
    struct Cas {
        double date;
        int32_t colonnes, premierJour;
    };
    // a Wednesday shows from the third day; a Saturday, closed, from the first
    for (const Cas& c : {Cas{essai::Quinzaine::Jour(9), 2, 3}, Cas{essai::Quinzaine::Jour(12), 2, 1}, Cas{essai::Quinzaine::Jour(12), 5, 1}}) {
        CreerGrilleSemaineClasse(grille, &fenetre, 0, c.date, e.sixieme, kSemaine2, c.colonnes);
        EXPECT_EQ(grille->PremierJour(), c.premierJour) << c.date;
        EXPECT_EQ(DateReferenceGrille(), c.date);
    }
    // Wednesday and Thursday: Wednesday's G1 maths of 6A's pupils, Thursday's maths
    CreerGrilleSemaineClasse(grille, &fenetre, 0, essai::Quinzaine::Jour(9), e.sixieme, kSemaine2, 2);
    EXPECT_EQ(BlocsDeColonne(*grille, 0), (std::vector<BlocVu>{{9, 1, {e.mercrediG1}}}));
    EXPECT_EQ(BlocsDeColonne(*grille, 1), (std::vector<BlocVu>{{12, 1, {e.jeudi}}}));
}

TEST_F(GrilleZoom, RecreerLaGrilleDetruitLAncienneEtOublieLeCoursClique) {
    CreerGrilleSemaineClasse(grille, &fenetre, 0, 0, e.sixieme, kSemaine2, 5);
    Montrer();
    TBlocShape* forme = grille->Journee(1)->Bloc(0)->Forme();
    QTest::mouseClick(forme, Qt::LeftButton, Qt::NoModifier, QPoint(forme->width() / 2, forme->height() / 2));
    ASSERT_EQ(EtatGrilles().CoursChoisi, e.mardi);
    QPointer<QWidget> ancienne(grille.get());
    CreerGrilleSemaineClasse(grille, &fenetre, 0, 0, e.sixieme, kSemaine2, 5);
    EXPECT_TRUE(ancienne.isNull());
    EXPECT_EQ(EtatGrilles().CoursChoisi, 0u);
}

TEST_F(GrilleZoom, CtrlAltSurUnBlocNeChangeAucunChoix) {
    std::vector<uint32_t> prisParLaClasse;
    TCustomGrilleZoom* grilleClasse = nullptr;
    EmploiDuTempsEcrans.GrilleEmploiDuTempsClasse = [&] { return grilleClasse; };
    EmploiDuTempsEcrans.PrendreCoursChoisiClasse = [&](uint32_t cours) { prisParLaClasse.push_back(cours); };
    CreerGrilleSemaineClasse(grille, &fenetre, 0, 0, e.sixieme, kSemaine2, 5);
    grilleClasse = grille.get();
    Montrer();
    TBlocShape* mardi = grille->Journee(1)->Bloc(0)->Forme();
    TBlocShape* jeudi = grille->Journee(3)->Bloc(0)->Forme();
    const QPoint milieu(mardi->width() / 2, mardi->height() / 2);
    QTest::mouseClick(mardi, Qt::LeftButton, Qt::NoModifier, milieu);
    EXPECT_EQ(EtatGrilles().CoursChoisi, e.mardi);
    QTest::mouseClick(jeudi, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, milieu);
    EXPECT_EQ(EtatGrilles().CoursChoisi, e.mardi);
    EXPECT_EQ(prisParLaClasse, (std::vector<uint32_t>{e.mardi}));
    test::SauverImage(&fenetre, "GrilleZoom-classe-apres-ctrl-alt");
    // Ctrl alone clears the choice
    QTest::mouseClick(jeudi, Qt::LeftButton, Qt::ControlModifier, milieu);
    EXPECT_EQ(EtatGrilles().CoursChoisi, 0u);
    EXPECT_EQ(prisParLaClasse, (std::vector<uint32_t>{e.mardi, 0}));
}

TEST_F(GrilleZoom, UnClicSurLaSemaineDUnProfesseurChoisitSonCours) {
    CreerGrilleSemaine(grille, &fenetre, 0, 0, e.dupont, kSemaine2, 5);
    Montrer();
    const auto clic = [&](int32_t colonne, int32_t ligne, Qt::KeyboardModifiers touches = Qt::NoModifier) {
        const QRect r = grille->RectangleCellule({colonne, ligne}).ToQRect();
        QTest::mouseClick(grille->PanelCellules(), Qt::LeftButton, touches, r.center());
    };
    clic(1, 1); // Tuesday 9h: the shape lets the press through to the cells
    EXPECT_EQ(EtatGrilles().CoursChoisiProfesseur, e.mardi);
    clic(0, 0); // Monday 8h: no course of his, the choice stays
    EXPECT_EQ(EtatGrilles().CoursChoisiProfesseur, e.mardi);
    clic(2, 2); // Wednesday afternoon, closed
    EXPECT_EQ(EtatGrilles().CoursChoisiProfesseur, e.mardi);
    clic(3, 0, Qt::ControlModifier | Qt::AltModifier); // Thursday 8h
    EXPECT_EQ(EtatGrilles().CoursChoisiProfesseur, e.jeudi);
    test::SauverImage(&fenetre, "GrilleZoom-semaine-professeur-apres-clics-ctrl-alt");
}

TEST_F(GrilleZoom, UnEleveVoitLesCoursDeSesClassesEtDeSesGroupes) {
    GrilleZoomCreer(grille, &fenetre, false, 0, e.alice, kSemaine2, 5);
    EXPECT_EQ(BlocsDeColonne(*grille, 0), (std::vector<BlocVu>{{1, 1, {e.lundiB}}}));
    EXPECT_EQ(BlocsDeColonne(*grille, 2), (std::vector<BlocVu>{{9, 1, {e.mercrediG1}}}));
    EXPECT_EQ(BlocsDeColonne(*grille, 4), (std::vector<BlocVu>{{16, 2, {e.vendrediLatin}}}));
    EXPECT_EQ(grille->Journee(0)->Bloc(0)->Forme()->Genre(), kBlocEleve);
    // week 3 (A): the A-week French instead
    GrilleZoomAllerSemaine(*grille, 3, 0);
    EXPECT_EQ(BlocsDeColonne(*grille, 0), (std::vector<BlocVu>{{1, 1, {e.lundiA}}}));
    // with no pupil, no block anywhere
    GrilleZoomDefinirEleve(*grille, 0);
    for (int32_t i = 0; i < grille->NombreJournees(); ++i) EXPECT_EQ(grille->Journee(i)->NombreBlocs(), 0) << i;
}

// CLARA leaves 6A on Tuesday 6 October for 5B: each day of that week shows the class she is in
// that day, never both.
TEST_F(GrilleZoom, UnEleveQuiChangeDeClasseVoitChaqueJourSaClasseDuJour) {
    GrilleZoomCreer(grille, &fenetre, false, 0, e.clara, 6, 5);
    EXPECT_EQ(BlocsDeColonne(*grille, 0), (std::vector<BlocVu>{{1, 1, {e.lundiB}}}));
    EXPECT_EQ(BlocsDeColonne(*grille, 1), (std::vector<BlocVu>{{5, 1, {e.mardi}}}));
    EXPECT_EQ(BlocsDeColonne(*grille, 2), (std::vector<BlocVu>{{8, 1, {e.mercredi5}}}));
    EXPECT_TRUE(BlocsDeColonne(*grille, 3).empty());
}

TEST_F(GrilleZoom, LaZoneDUnElevePourUnEnsembleDeSemaines) {
    GrilleZoomCreer(grille, &fenetre, false, 0, e.alice, kSemaine2, 5, UsageGrille::GrilleAbsences);
    // several weeks: short weekday names; the pupil on every day
    GrilleZoomActualiser(*grille, essai::Semaines({6, 7}), {e.alice});
    EXPECT_EQ(grille->TitreColonnes().front(), Reglages().NomsCourtsJours[1]);
    EXPECT_EQ(grille->Journee(4)->Eleve(), e.alice);
    // week 7 alone, the grid still on week 6: week 7's dates, and its holiday leaves Friday without
    // the pupil
    GrilleZoomActualiser(*grille, essai::Semaines({7}), {e.alice});
    EXPECT_EQ(grille->TitreColonnes().front(), "12/10");
    EXPECT_EQ(grille->TitreColonnes().back(), TraduireCle("TvlGrilleZoomFerie"));
    EXPECT_EQ(grille->Journee(4)->Eleve(), 0u);
    EXPECT_EQ(grille->Journee(3)->Eleve(), e.alice);
    // two pupils: none shown
    GrilleZoomActualiser(*grille, essai::Semaines({7}), {e.alice, e.bruno});
    for (int32_t i = 0; i < grille->NombreJournees(); ++i) EXPECT_EQ(grille->Journee(i)->Eleve(), 0u) << i;
}

} // namespace
