// A pupil's marks graph on the averages' school: marks brought to 20 from their scale (a 30 out of
// 40 plots at 15), codes leaving gaps, the last test of each trimester's column in red, row titles
// 20 down to 1, the legend's abbreviated name, the empty graph's message, and the modal window
// opened centred then reopened where it was closed. Pictures are taken with every right.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "EcoleMoyennes.h"
#include "controls/LiensCoquille.h"
#include "controls/VclGrapheCourbe.h"
#include "foundation/DateHeure.h"
#include "marks/fiche/EcnAffGrapheEleve.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include <cstdio>
#include <cstdlib>

namespace essai {
namespace {

TEST(GrapheEleveCalculs, NotesRameneesSur20) {
    struct Cas {
        TNote note, bareme, attendue;
    } cas[] = {
        {EmN(30), EmN(40), EmN(15)},
        {EmN(7, 50), EmN(10), EmN(15)},
        {EmN(12), kNoteVingt, EmN(12)},
        {EmN(1), EmN(3), EmN(6, 67)},
        {EmN(2), EmN(3), EmN(13, 33)},
        {kNoteAbsent, EmN(40), kNoteAbsent},
        {kNoteDispense, EmN(10), kNoteDispense},
        {kNoteSansValeur, EmN(40), kNoteSansValeur},
        {EmN(5), 0, EmN(5)},
    };
    for (const Cas& c : cas) EXPECT_EQ(NoteGrapheSur20(c.note, c.bareme), c.attendue) << EmTexte(c.note) << " / " << EmTexte(c.bareme);
    EXPECT_EQ(NomEleveAbregeGraphe("DURAND", "Marie"), "DURAND M.");
    EXPECT_EQ(NomEleveAbregeGraphe("DURAND", ""), "DURAND");
    EXPECT_EQ(NomEleveAbregeGraphe("DURAND", "\xC9lodie"), "DURAND \xC9.") << "names are kept in code page 1252";
}

class GrapheEleve : public EcoleDesMoyennes {
protected:
    QWidget hote;
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        hote.resize(700, 450);
        GaucheFenetreGrapheEleve = HautFenetreGrapheEleve = 0;
    }
    void TearDown() override {
        MasquerGrapheEleve();
        LibererFichesOuvertes();
        GaucheFenetreGrapheEleve = HautFenetreGrapheEleve = 0;
        EcoleDesMoyennes::TearDown();
    }
    static std::string JourMois(double date) {
        int32_t a, m, j;
        DecoderDate(date, a, m, j);
        char t[8];
        std::snprintf(t, sizeof t, "%02d/%02d", j, m);
        return t;
    }
};

// French for pupil C: four tests in T1 (F2 out of 40, where C is absent), one in T2 and T3. The
// second test plots the class's average brought to 20; C's absence leaves a gap.
TEST_F(GrapheEleve, FrancaisDeLEleveC) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), C));
    Eleve camille = EleveCourant();
    camille.Prenom.Affecter("Camille");
    ASSERT_TRUE(UniteEleves().Modifier(&camille, CM_MODIFIER_ELEVE));
    hote.show();
    AfficherGrapheEleve(&hote, C, FR, false);
    TFicheAffGrapheEleve* f = FicheAffGrapheEleve();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PanelGrapheEleve->parentWidget(), &hote);
    TVyxGrapheCourbe& g = *f->GrapheCourbe;
    ASSERT_EQ(g.NombreColonnes(), 6);
    EXPECT_EQ(g.NombreCourbes(), 2);
    EXPECT_TRUE(g.AvecCourbeFond());
    EXPECT_EQ(f->ValeurCourbe(1, 0), EmN(15)) << "F1: 15/20";
    EXPECT_EQ(f->ValeurCourbe(1, 1), kNoteAbsent) << "F2: absent";
    vcl::TPoint p;
    EXPECT_FALSE(g.PointValeur(1, f->ValeurCourbe(1, 1), p)) << "a code is no point";
    // F2's class average: (30 + 20) / 2 = 25 out of 40, 12.50 out of 20.
    EXPECT_EQ(f->ValeurCourbe(0, 1), EmN(12, 50));
    EXPECT_EQ(f->ValeurCourbeFond(1), EmN(12, 50));
    EXPECT_EQ(f->ValeurCourbe(1, 4), EmN(14)) << "T2";
    const std::vector<uint32_t> couleurs = {vcl::clBtnFace, vcl::clBtnFace, vcl::clBtnFace, vcl::clRed, vcl::clRed, vcl::clRed};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(f->CouleurColonne(c), couleurs[size_t(c)]) << c;
    EXPECT_EQ(f->TitreColonne(0), JourMois(kEmT1));
    EXPECT_EQ(f->TitreColonne(5), JourMois(kEmT3));
    EXPECT_EQ(g.SurTitreLigne(&g, 0), "20");
    EXPECT_EQ(g.SurTitreLigne(&g, 19), "1");
    ASSERT_TRUE(g.PointValeur(0, EmN(15), p));
    EXPECT_EQ(p.Y, g.HauteurLigne() * 5) << "15 stands five lines under the top";
    EXPECT_EQ(f->LabelNomEleve->text(), "C C.");
    EXPECT_EQ(f->LabelNomClasse->text(), "3A");
    EXPECT_TRUE(f->windowTitle().endsWith("Francais")) << f->windowTitle().toStdString();
    QApplication::processEvents();
    hote.grab().save(DossierArtefacts() + "/graphe-eleve-francais.png");

    AfficherGrapheEleve(&hote, A, MA, false);
    EXPECT_EQ(f->LabelNomEleve->text(), "C C.") << "a second display neither moves nor refreshes";
    ActualiserGrapheEleve(A, FR);
    EXPECT_EQ(f->ValeurCourbe(1, 1), EmN(15)) << "A's 30 out of 40 plots at 15";
    EXPECT_EQ(f->LabelNomEleve->text(), "A");

    MasquerGrapheEleve();
    EXPECT_EQ(FicheAffGrapheEleve(), nullptr);
    EXPECT_NE(f->PanelGrapheEleve->parentWidget(), &hote) << "the panel goes back into its form";
}

// A pupil of no test of the service: no column, the empty graph's message.
TEST_F(GrapheEleve, SansNoteLeMessage) {
    AfficherGrapheEleve(&hote, C, LAT, false);
    TFicheAffGrapheEleve* f = FicheAffGrapheEleve();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GrapheCourbe->NombreColonnes(), 0);
    EXPECT_EQ(f->GrapheCourbe->PanelClient()->Caption(), TraduireCle("EcnAffAppreciationBulletinPasDeNote"));
    EXPECT_EQ(f->ValeurCourbe(1, 0), kNoteSansValeur);
}

// The window opens centred the first time, then where the user closed it.
TEST_F(GrapheEleve, FenetreRouverteOuElleEtait) {
    QPoint vue;
    QString image;
    auto fermerApres = [&](QPoint deplacer) {
        QTimer::singleShot(0, [&, deplacer] {
            TFicheAffGrapheEleve* f = FicheAffGrapheEleve();
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(f->isVisible());
            vue = f->pos();
            if (!image.isEmpty()) f->grab().save(DossierArtefacts() + "/" + image);
            if (deplacer != QPoint()) f->move(deplacer);
            f->close();
        });
    };
    image = "graphe-eleve-fenetre.png";
    fermerApres(QPoint(37, 52));
    AfficherGrapheEleve(nullptr, A, FR, true);
    EXPECT_EQ(FicheAffGrapheEleve(), nullptr) << "closing the window releases the graph";
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(vue.x() + 320 - ecran.center().x()), 1);
    EXPECT_EQ(GaucheFenetreGrapheEleve, 37);
    EXPECT_EQ(HautFenetreGrapheEleve, 52);
    image.clear();
    fermerApres(QPoint());
    AfficherGrapheEleve(nullptr, B, FR, true);
    EXPECT_EQ(vue, QPoint(37, 52));
}

} // namespace
} // namespace essai
