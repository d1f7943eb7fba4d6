// The teacher-absence list over the timetable of essai::EssaiEmploiDuTemps (four places a day, one
// an hour, from 8h): which absences a period lists, the chains of one teacher's consecutive
// absences with one reason joined into one line, their course time counted by hand from the
// fixture's courses, the walk of a line's absences, the sorts, and the reason's colour as drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "controls/Ecran.h"
#include "people/DonneeProfesseur.h"
#include "tables/EssaiCours.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"
#include "timetable/ListeAbsencesProfesseurs.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// Week 2 (7-11 September) and week 3 (14-18 September) hold, beside the fixture's absence of
// DUPONT on Thursday 17 (no reason):
// - DUPONT on Tuesday 8 all day and on Wednesday 9 from 8h to 10h, both for training: one chain;
// - MARTIN on Friday 11 from 8h to 9h for training, then from 9h to Monday 14 at 9h for illness.
class ListeAbsencesProfesseurs_ : public essai::EssaiEmploiDuTemps {
protected:
    void SetUp() override {
        essai::EssaiEmploiDuTemps::SetUp();
        formation = e.UnMotif("Formation", 0x000000FF, kGenreMotifAdministratif);
        maladie = e.UnMotif("Maladie", kCouleurMotifAbsenceProfesseurSans, kGenreMotifPersonnel);
        e.UneAbsence(e.dupont, formation, Q::Place(8, 0), Q::Place(8, 3));
        e.UneAbsence(e.dupont, formation, Q::Place(9, 0), Q::Place(9, 1));
        e.UneAbsence(e.martin, formation, Q::Place(11, 0), Q::Place(11, 0));
        e.UneAbsence(e.martin, maladie, Q::Place(11, 1), Q::Place(14, 0));
    }
    void TearDown() override {
        ViderListeAbsencesProfesseurs();
        TrierListeAbsencesProfesseurs("ColNomProfesseur");
        essai::EssaiEmploiDuTemps::TearDown();
    }
    // "teacher first-last course-time" for each line, in the list's order.
    std::string Lignes() const {
        std::string s;
        for (uint32_t i = 1; i <= NombreLignesAffichees(); ++i) {
            const LigneAbsenceProfesseur& l = *LigneAfficheeAbsences(int(i));
            const char* nom = l.Professeur == e.dupont ? "DUPONT" : l.Professeur == e.martin ? "MARTIN" : "?";
            s += std::string(s.empty() ? "" : " | ") + nom + " " + std::to_string(l.PremierePlace) + "-" +
                 std::to_string(l.DernierePlace) + " " + std::to_string(l.DureeCours) + (l.Groupee ? " grouped" : "");
        }
        return s;
    }
    // The list docked as the teachers' data page opens it, in a shown host, on week 2.
    static TFicheAffichageListeAbsenceProf* ListeOuverte(QWidget& hote) {
        RemplirPagesDonneeProfesseur();
        hote.resize(900, 500);
        hote.show();
        PagesDonneeProfesseur().Page(kPageAbsencesProfesseurs).Activer(&hote, 0);
        TFicheAffichageListeAbsenceProf* f = FicheListeAbsenceProf();
        if (f) f->ModificationPeriode({Q::Jour(7), Q::Jour(11)});
        return f;
    }
    static std::string P(uint32_t premiere, uint32_t derniere) { return std::to_string(premiere) + "-" + std::to_string(derniere); }
    uint32_t formation = 0, maladie = 0;
};

// Week 2: DUPONT's two absences are one line from Tuesday 8h to Wednesday 10h whose course time is
// his Tuesday maths at 9h, 5B's Wednesday maths at 8h and G1's at 9h: three places. MARTIN's
// training and illness stay two lines (Latin at 8h, and at 9h), the illness listed whole though it
// ends on the Monday after. DUPONT's Thursday 17 is after the period.
TEST_F(ListeAbsencesProfesseurs_, ChainesEtPeriode) {
    ConstruireListeAbsencesProfesseurs({Q::Jour(7), Q::Jour(11)});
    EXPECT_EQ(Lignes(), "DUPONT " + P(Q::Place(8, 0), Q::Place(9, 1)) + " 3 grouped | MARTIN " + P(Q::Place(11, 0), Q::Place(11, 0)) +
                            " 1 | MARTIN " + P(Q::Place(11, 1), Q::Place(14, 0)) + " 1");
    EXPECT_EQ(DureeTotaleAbsencesProfesseurs(), 5u);
    const LigneAbsenceProfesseur& dupont = *LigneAfficheeAbsences(1);
    EXPECT_EQ(dupont.Periode, AbsenceProfesseurLibellePeriode(int32_t(Q::Place(8, 0)), int32_t(Q::Place(9, 1)), true));
    EXPECT_EQ(dupont.Motif, formation);

    // week 3: the illness begun before the period is listed whole; DUPONT's chain ended before it
    ConstruireListeAbsencesProfesseurs({Q::Jour(14), Q::Jour(18)});
    EXPECT_EQ(Lignes(), "DUPONT " + P(Q::Place(17, 0), Q::Place(17, 3)) + " 1 | MARTIN " + P(Q::Place(11, 1), Q::Place(14, 0)) + " 1");

    // a period with no absence at all
    ConstruireListeAbsencesProfesseurs({Q::Jour(5, 10), Q::Jour(9, 10)});
    EXPECT_EQ(NombreLignesAffichees(), 0u);
    EXPECT_EQ(DureeTotaleAbsencesProfesseurs(), 0u);
}

// A grouped line gives each of its absences in time order; a single one gives itself.
TEST_F(ListeAbsencesProfesseurs_, AbsencesDeLaLigne) {
    ConstruireListeAbsencesProfesseurs({Q::Jour(7), Q::Jour(11)});
    std::vector<std::string> vues;
    const auto noter = [](const LigneAbsenceProfesseur& a, void* p) {
        static_cast<std::vector<std::string>*>(p)->push_back(P(uint32_t(a.PremierePlace), uint32_t(a.DernierePlace)) + " " +
                                                             std::to_string(a.DureeCours));
        return false;
    };
    EXPECT_FALSE(ParcourirAbsencesDeLaLigne(noter, 1, &vues));
    EXPECT_EQ(vues, (std::vector<std::string>{P(Q::Place(8, 0), Q::Place(8, 3)) + " 1", P(Q::Place(9, 0), Q::Place(9, 1)) + " 2"}));
    vues.clear();
    EXPECT_FALSE(ParcourirAbsencesDeLaLigne(noter, 3, &vues));
    EXPECT_EQ(vues, (std::vector<std::string>{P(Q::Place(11, 1), Q::Place(14, 0)) + " 1"}));
    vues.clear();
    EXPECT_FALSE(ParcourirAbsencesDeLaLigne(noter, 4, &vues));
    EXPECT_TRUE(vues.empty());
}

// Each column sorts the lines by its value, ties by teacher; typing a name finds its first line.
TEST_F(ListeAbsencesProfesseurs_, TrisEtNomTape) {
    ConstruireListeAbsencesProfesseurs({Q::Jour(7), Q::Jour(18)});
    const std::string dupont = "DUPONT " + P(Q::Place(8, 0), Q::Place(9, 1)) + " 3 grouped";
    const std::string jeudi = "DUPONT " + P(Q::Place(17, 0), Q::Place(17, 3)) + " 1";
    const std::string formation = "MARTIN " + P(Q::Place(11, 0), Q::Place(11, 0)) + " 1";
    const std::string maladie = "MARTIN " + P(Q::Place(11, 1), Q::Place(14, 0)) + " 1";
    const struct {
        const char* Colonne;
        std::string Attendu;
    } cas[] = {
        {"ColNomProfesseur", dupont + " | " + jeudi + " | " + formation + " | " + maladie},
        {"ColDureeAbsence", dupont + " | " + formation + " | " + maladie + " | " + jeudi},
        // no reason first, then the reasons in label order
        {"ColMotifAbsence", jeudi + " | " + dupont + " | " + formation + " | " + maladie},
        {"ColStatutMotifAbsence", dupont + " | " + jeudi + " | " + formation + " | " + maladie},
        {"ColDureeCours", jeudi + " | " + formation + " | " + maladie + " | " + dupont},
    };
    for (const auto& c : cas) {
        TrierListeAbsencesProfesseurs(c.Colonne);
        EXPECT_EQ(Lignes(), c.Attendu) << c.Colonne;
    }
    TrierListeAbsencesProfesseurs("ColDureeAbsence");
    EXPECT_EQ(LigneDuProfesseurNomme("MAR"), 2);
    EXPECT_EQ(LigneDuProfesseurNomme("DUPONT"), 1);
    EXPECT_EQ(LigneDuProfesseurNomme("LEROY"), 2) << "a teacher without a line: the next one's first";
}

// The reason's square is painted in its colour: red for training, and for the illness, which the
// source gave no colour, the 0xFFFF that stands for it (yellow); the course time reads in hours.
TEST_F(ListeAbsencesProfesseurs_, CouleurDuMotifDessinee) {
    auto hote = std::make_unique<QWidget>();
    TFicheAffichageListeAbsenceProf* f = ListeOuverte(*hote);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(NombreLignesAffichees(), 3u);
    QApplication::processEvents();
    const QImage image = hote->grab().toImage();
    image.save(essai::DossierArtefacts() + "/liste-absences-professeurs-couleurs.png");
    auto* l = f->ListeDesAbsences->Liste;
    const int colonne = l->LirePositionAfficheeColonne(f->ListeDesAbsences->LireNumeroColonne("ColMotifAbsence")) - 1;
    for (const auto& [ligne, attendu] : {std::pair{1, QColor(255, 0, 0)}, std::pair{3, QColor(255, 255, 0)}}) {
        vcl::TRect r;
        l->RectangleCellule(colonne, l->FixedRows() + ligne - 1, r);
        const QPoint centre = l->Client()->mapTo(hote.get(), QPoint(r.Left + 2 + (r.Height() - 4) / 2, r.Top + r.Height() / 2));
        EXPECT_EQ(image.pixelColor(centre), attendu) << "line " << ligne;
    }
    std::string troisHeures;
    FormaterDureeDePlaces(3, troisHeures);
    EXPECT_EQ(troisHeures, "3h00");
    PagesDonneeProfesseur().Page(kPageAbsencesProfesseurs).Desactiver();
    EXPECT_EQ(FicheListeAbsenceProf(), nullptr);
}

// As the user sorts: a line picked, the cursor dropped on the course time's column, the lines in
// that order and the picked one still selected; then a name typed selects its teacher's first line.
TEST_F(ListeAbsencesProfesseurs_, CurseurDeTriEtFrappe) {
    auto hote = std::make_unique<QWidget>();
    TFicheAffichageListeAbsenceProf* f = ListeOuverte(*hote);
    ASSERT_NE(f, nullptr);
    QApplication::processEvents();
    TVyxSortedStringList* liste = f->ListeDesAbsences;
    auto* l = liste->Liste;
    // DUPONT's line, the first by name
    vcl::TRect r;
    l->RectangleCellule(0, l->FixedRows(), r);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    ASSERT_EQ(liste->NombreLignesSelectionnees(), 1);
    ASSERT_EQ(liste->LigneSelectionnee(1), 1);

    TCurseurTri* c = liste->Curseur(1);
    const int x = l->LireAbscisseColonneNommee("ColDureeCours") + 10;
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(2, 5));
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(x - c->Left(), 5));
    QApplication::processEvents();
    EXPECT_EQ(liste->LireColonneTri(1), "ColDureeCours");
    EXPECT_EQ(Lignes(), "MARTIN " + P(Q::Place(11, 0), Q::Place(11, 0)) + " 1 | MARTIN " + P(Q::Place(11, 1), Q::Place(14, 0)) +
                            " 1 | DUPONT " + P(Q::Place(8, 0), Q::Place(9, 1)) + " 3 grouped");
    ASSERT_EQ(liste->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(liste->LigneSelectionnee(1), 3) << "DUPONT's line, now the last";

    l->setFocus();
    QTest::keyClicks(l, "mar");
    ASSERT_EQ(liste->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(liste->LigneSelectionnee(1), 1) << "MARTIN's first absence";
    QApplication::processEvents();
    test::SauverImage(hote.get(), "liste-absences-professeurs-tri-cours");
    PagesDonneeProfesseur().Page(kPageAbsencesProfesseurs).Desactiver();
}

// An absence made elsewhere (here the data layer inside one bracket, as an import or another
// station's notices do) shows in the docked list once the bracket has closed and the event loop
// has run, with no refresh asked; the list keeps the period it showed.
TEST_F(ListeAbsencesProfesseurs_, UneAbsenceFaiteAilleursParaitSansRafraichir) {
    auto hote = std::make_unique<QWidget>();
    TFicheAffichageListeAbsenceProf* f = ListeOuverte(*hote);
    ASSERT_NE(f, nullptr);
    QApplication::processEvents();
    ASSERT_EQ(NombreLignesAffichees(), 3u);
    {
        TCrochetTable crochet;
        e.UneAbsence(e.leroy, maladie, Q::Place(10, 0), Q::Place(10, 1));
        EXPECT_EQ(NombreLignesAffichees(), 3u) << "not within the bracket";
    }
    QApplication::processEvents();
    EXPECT_EQ(NombreLignesAffichees(), 4u);
    EXPECT_NE(Lignes().find("? " + P(Q::Place(10, 0), Q::Place(10, 1))), std::string::npos) << Lignes();
    test::SauverImage(hote.get(), "liste-absences-professeurs-absence-faite-ailleurs");
    PagesDonneeProfesseur().Page(kPageAbsencesProfesseurs).Desactiver();
    e.UneAbsence(e.leroy, maladie, Q::Place(11, 2), Q::Place(11, 3));
    QApplication::processEvents();
    EXPECT_EQ(FicheListeAbsenceProf(), nullptr) << "a closed list is not brought back";
}

} // namespace
