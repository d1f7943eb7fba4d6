// The pupil's day window over the fixture timetable (tests/tables/EssaiCours.h) with eight places a
// day, the roll-call rows filled from the real tables: days out of school hatched only when a pupil
// is shown, the absent slots filled and the padlock on the slot where the latest absence ends (its
// counted end while open), a lateness marked unless the slot is absent, an exclusion drawn by the
// cells only where no lesson block shows it, never more than 48 rows, and a picture to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <functional>
#include <string>

#include "../tables/EssaiCours.h"
#include "Artefacts.h"
#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "controls/GrilleLibellee.h"
#include "controls/MarquesGrille.h"
#include "lessons/TvlGrille.h"
#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/ImagesAppel.h"
#include "schoollife/rollcall/JourEleve.h"
#include "schoollife/rollcall/LignesAppel.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "foundation/LongSet.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {
namespace {

using Q = essai::Quinzaine;

const QColor kAbsenceJourEleveEssai(255, 204, 102), kRetardJourEleveEssai(64, 32, 192);

class JourEleve_ : public essai::EssaiEmploiDuTemps {
protected:
    void SetUp() override {
        essai::EssaiEmploiDuTemps::SetUp();
        // Eight places a day, the afternoon from the fifth: Alice's Monday of week 2 holds the B-week
        // French at slot 2 and the Tuesday maths of the four-place fixture at slot 6.
        quinzaine.grille.PlacesParJour = 8;
        quinzaine.grille.PremierePlaceApresMidi = 4;
        NaturesPunitionCreerParDefaut();
        LongSetAjouter(e.alice, alice);
        // The day after the roll call's: an open absence counts up to its last slot.
        aujourdhui_ = Q::Jour(8);
        AujourdhuiPeriodes = [] { return aujourdhui_; };
        hote.resize(240, 640);
        hote.show();
    }
    void TearDown() override {
        JourEleveFermer();
        LignesAppelLibererTable();
        LongSetLiberer(alice);
        essai::EssaiEmploiDuTemps::TearDown();
    }

    // The roll call of 6A on a Monday, the rows on the pupil's.
    void Lignes(double jour, int32_t semaine, uint32_t eleve) {
        EtatSaisieAppel& a = EtatAppel();
        a.ModeListe = kListeAppelClasse;
        a.ClasseOuGroupe = e.sixieme;
        a.Jour = jour;
        a.Semaine = semaine;
        a.IndiceJour = 0;
        a.Premier = 1;
        a.Limite = 9;
        LignesAppelCreerTable();
        LignesAppelRemplir();
        for (int32_t p = 1; p <= LignesAppelNombre(); ++p)
            if (LigneAppelA(p)->Eleve == eleve) LignesAppelAllerPosition(p);
        ASSERT_EQ(LigneAppelCourante().Eleve, eleve);
    }
    void Ouvrir(uint32_t eleve, int32_t jour, int32_t semaine) {
        SemainesGrilleAbsence() = essai::Semaines({semaine});
        JourEleveOuvrir(&hote, eleve, jour, semaine);
        ASSERT_NE(GrilleJourEleve(), nullptr);
        GrilleJourEleve()->RafraichirGrille();
        QApplication::processEvents();
    }
    TCustomGrilleZoom& Grille() { return *GrilleJourEleve(); }
    // The cells alone, without the lesson blocks over them; and the window as shown.
    QImage Cellules() {
        QWidget* c = Grille().PanelCellules();
        QImage img(c->size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        c->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return img;
    }
    QImage Fenetre() { return Grille().PanelCellules()->grab().toImage(); }
    QRect Cellule(int32_t creneau) {
        const vcl::TRect r = Grille().RectangleCellule({0, creneau - 1});
        return QRect(r.Left, r.Top, r.Width(), r.Height());
    }
    static int Compter(const QImage& img, const QRect& zone, const std::function<bool(QColor)>& test) {
        int n = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                if (img.valid(x, y) && test(img.pixelColor(x, y))) ++n;
        return n;
    }
    static std::function<bool(QColor)> De(QColor c) {
        return [c](QColor p) { return p == c; };
    }
    // Most of the cell in that colour.
    bool Rempli(const QImage& img, int32_t creneau, QColor c) {
        const QRect r = Cellule(creneau);
        return Compter(img, r, De(c)) * 2 > r.width() * r.height();
    }

    static inline double aujourdhui_ = 0;
    QWidget hote;
    LongSet alice{};
    essai::GardeEtatGrilleAbsences garde;
    essai::GardeCrochet<double (*)()> aujourdhui{AujourdhuiPeriodes};
};

TEST_F(JourEleve_, HorsDeLEcoleHachureSeulementAvecUnEleve) {
    struct Cas {
        const char* quoi;
        bool eleve;
        int32_t jour, semaine;
        std::string hachures;  // slot by slot, 'h' hatched
    };
    const Cas cas[] = {
        {"Monday 31 August, before the year", true, 0, 1, "hhhhhhhh"},
        {"the same without a pupil", false, 0, 1, "........"},
        {"Wednesday of week 2, afternoon closed", true, 2, 2, "....hhhh"},
        {"the same without a pupil", false, 2, 2, "........"},
        {"Friday 16 October, a holiday", true, 4, 7, "hhhhhhhh"},
        {"a worked Monday", true, 0, 2, "........"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Lignes(Q::Jour(7), 2, e.alice);
        Ouvrir(c.eleve ? e.alice : 0, c.jour, c.semaine);
        const QImage img = Cellules();
        std::string vu;
        // inside the cell's frame
        for (int32_t s = 1; s <= 8; ++s) vu += Compter(img, Cellule(s).adjusted(6, 6, -6, -6), De(Qt::black)) > 10 ? 'h' : '.';
        EXPECT_EQ(vu, c.hachures);
        JourEleveFermer();
    }
}

TEST_F(JourEleve_, LesCreneauxAbsentsRemplisEtLeCadenasALaFinDeLaDerniereAbsence) {
    struct Cas {
        const char* quoi;
        int lundi, semaine;    // of September
        uint32_t fin;          // slot of the absence's end, 0 open
        int32_t cadenas;       // slot that carries the padlock
        const char* image;
        const char* remplis;
    };
    // The second is the later absence: the latest one, whose padlock shows.
    const Cas cas[] = {{"closed at slot 5", 7, 2, 5, 5, "FERME", ".AAAA..."},
                       {"open: counted to the day's last slot", 14, 3, 0, 8, "OUVERTE", ".AAAAAAA"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        aujourdhui_ = Q::Jour(c.lundi + 1);
        ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(c.lundi, 1), c.fin ? Q::Place(c.lundi, c.fin - 1) : kPlaceOuverte, 0));
        Lignes(Q::Jour(c.lundi), c.semaine, e.alice);
        Ouvrir(e.alice, 0, c.semaine);
        const QImage img = Fenetre();
        std::string vu;
        for (int32_t s = 1; s <= 8; ++s) vu += Rempli(img, s, kAbsenceJourEleveEssai) ? 'A' : '.';
        EXPECT_EQ(vu, c.remplis);
        auto* panneau = hote.findChild<TVyxPanel*>("PanelOuvertureAbsence");
        auto* bouton = hote.findChild<TVyxSpeedButton*>("BtnOuvertureAbsence");
        ASSERT_NE(panneau, nullptr);
        ASSERT_NE(bouton, nullptr);
        EXPECT_TRUE(panneau->isVisible());
        // at the bottom of the cell, across its middle
        const QRect cellule = Cellule(c.cadenas), bouton16 = panneau->geometry();
        EXPECT_TRUE(cellule.contains(bouton16));
        EXPECT_LE(cellule.bottom() - bouton16.bottom(), 3);
        EXPECT_LE(std::abs(cellule.center().x() - bouton16.center().x()), 1);
        EXPECT_EQ(bouton->Glyph(), ImageAppel(c.image).toImage().convertToFormat(QImage::Format_ARGB32));
        EXPECT_TRUE(bouton->Hint().empty());
        JourEleveFermer();
    }
}

TEST_F(JourEleve_, LeRetardMarqueSaufSurUnCreneauAbsent) {
    ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(7, 1), Q::Place(7, 4), 0));
    ASSERT_TRUE(RetardCreer(e.alice, Q::Place(7, 2), 0, 0, "", 10));  // slot 3, absent
    ASSERT_TRUE(RetardCreer(e.alice, Q::Place(7, 6), 0, 0, "", 10));  // slot 7
    Lignes(Q::Jour(7), 2, e.alice);
    Ouvrir(e.alice, 0, 2);
    const QImage img = Cellules();
    EXPECT_GT(Compter(img, Cellule(7), De(kRetardJourEleveEssai)), 10);
    EXPECT_EQ(Compter(img, Cellule(3), De(kRetardJourEleveEssai)), 0);
    EXPECT_TRUE(Rempli(img, 3, kAbsenceJourEleveEssai));
    // The week grid asks the same of the window, place by place of the week.
    EXPECT_TRUE(JourEleveRetardSurGrille(6));
    EXPECT_EQ(CouleurPlaceJourEleve(6), vcl::FromQColor(kRetardJourEleveEssai));
    EXPECT_EQ(CouleurPlaceJourEleve(2), vcl::FromQColor(kAbsenceJourEleveEssai));
}

TEST_F(JourEleve_, UneExclusionALaLeconEstLaissieeAuBlocDeLaLecon) {
    ExclusionsAppliquerSurGrille(alice, 5, 0, 0, 2, false);  // slot 6: the maths lesson
    ExclusionsAppliquerSurGrille(alice, 7, 0, 0, 2, false);  // slot 8: no lesson
    Lignes(Q::Jour(7), 2, e.alice);
    ASSERT_TRUE(JourEleveExclusionSurGrille(5));
    ASSERT_TRUE(JourEleveExclusionSurGrille(7));
    Ouvrir(e.alice, 0, 2);
    auto exclusion = De(vcl::ToQColor(kCouleurTraitExclusion));
    const QImage cellules = Cellules();
    EXPECT_EQ(Compter(cellules, Cellule(6), exclusion), 0);
    EXPECT_GT(Compter(cellules, Cellule(8), exclusion), 10);
    // the lesson block draws its own
    EXPECT_GT(Compter(Fenetre(), Cellule(6), exclusion), 10);
}

TEST_F(JourEleve_, JamaisPlusDeQuaranteHuitLignesVisibles) {
    for (int32_t places : {8, 48, 60}) {
        SCOPED_TRACE(places);
        quinzaine.grille.PlacesParJour = places;
        Ouvrir(e.alice, 0, 2);
        EXPECT_EQ(Grille().RowCount(), places);
        EXPECT_EQ(Grille().VisibleRow(), std::min(places, 48));
        JourEleveFermer();
    }
}

// The roll-call list opens the window on no pupil and moves it to the selected one: the new
// pupil's timetable and latest absence follow.
TEST_F(JourEleve_, ChangerDElevePrendSaDerniereAbsence) {
    ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(7, 1), Q::Place(7, 4), 0));
    Ouvrir(0, 0, 2);
    auto* panneau = hote.findChild<TVyxPanel*>("PanelOuvertureAbsence");
    ASSERT_NE(panneau, nullptr);
    Lignes(Q::Jour(7), 2, e.alice);
    JourEleveChanger(e.alice, 0, 2);
    QApplication::processEvents();
    const QImage img = Fenetre();
    EXPECT_TRUE(Rempli(img, 2, kAbsenceJourEleveEssai)) << "the French lesson's block, absent";
    EXPECT_TRUE(Rempli(img, 5, kAbsenceJourEleveEssai));
    EXPECT_EQ(Grille().Eleve(), e.alice);
    EXPECT_TRUE(panneau->isVisible());
    EXPECT_TRUE(Cellule(5).contains(panneau->geometry()));
    // and back to no pupil: nothing drawn, no padlock
    Lignes(Q::Jour(7), 2, e.clara);
    JourEleveChanger(0, 0, 2);
    QApplication::processEvents();
    EXPECT_FALSE(Rempli(Fenetre(), 5, kAbsenceJourEleveEssai));
    EXPECT_FALSE(panneau->isVisible());
}

// The roll call marks the shown pupil and moves the window to him again: the padlock follows the
// absence the mark made, then a later open one.
TEST_F(JourEleve_, LeCadenasSuitLesAbsencesSaisiesPourLeMemeEleve) {
    Lignes(Q::Jour(7), 2, e.alice);
    Ouvrir(e.alice, 0, 2);
    auto* panneau = hote.findChild<TVyxPanel*>("PanelOuvertureAbsence");
    auto* bouton = hote.findChild<TVyxSpeedButton*>("BtnOuvertureAbsence");
    ASSERT_NE(panneau, nullptr);
    ASSERT_NE(bouton, nullptr);
    EXPECT_FALSE(panneau->isVisible());
    struct Cas {
        const char* quoi;
        uint32_t debut, fin;  // slots; fin 0 open
        int32_t cadenas;
        const char* image;
    };
    const Cas cas[] = {{"closed from slot 2 to 5", 2, 5, 5, "FERME"}, {"then open from slot 7", 7, 0, 8, "OUVERTE"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(7, c.debut - 1), c.fin ? Q::Place(7, c.fin - 1) : kPlaceOuverte, 0));
        Lignes(Q::Jour(7), 2, e.alice);
        JourEleveChanger(e.alice, 0, 2);
        GrilleJourEleve()->RafraichirGrille();
        QApplication::processEvents();
        (void)Fenetre();
        EXPECT_TRUE(panneau->isVisible());
        EXPECT_TRUE(Cellule(c.cadenas).contains(panneau->geometry()));
        EXPECT_EQ(bouton->Glyph(), ImageAppel(c.image).toImage().convertToFormat(QImage::Format_ARGB32));
    }
}

// The day grid's week is the absence grid's first selected week, the last one of the year included;
// with none selected, the week it was opened on.
TEST_F(JourEleve_, LaSemaineEstLaPremiereDesSemainesDeLaGrille) {
    struct Cas {
        std::initializer_list<int32_t> choisies;
        int32_t ouverte, affichee;
    };
    const Cas cas[] = {{{2}, 2, 2}, {{3, 5}, 2, 3}, {{53}, 53, 53}, {{}, 4, 4}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "opened on week " << c.ouverte);
        SemainesGrilleAbsence() = essai::Semaines(c.choisies);
        JourEleveOuvrir(&hote, e.alice, 0, c.ouverte);
        ASSERT_NE(GrilleJourEleve(), nullptr);
        EXPECT_EQ(GrilleJourEleve()->SemaineAffichee(), c.affichee);
        JourEleveFermer();
    }
}

// The screen may free its panel before it closes the window: nothing is freed twice, and the
// window opens again in another host.
TEST_F(JourEleve_, UnHoteLibereAvantLaFermeture) {
    auto* autre = new QWidget;
    autre->resize(240, 640);
    autre->show();
    SemainesGrilleAbsence() = essai::Semaines({2});
    JourEleveOuvrir(autre, e.alice, 0, 2);
    ASSERT_NE(GrilleJourEleve(), nullptr);
    delete autre;
    EXPECT_EQ(GrilleJourEleve(), nullptr);
    JourEleveChanger(e.bruno, 1, 2);
    JourEleveFermer();
    EXPECT_FALSE(JourEleveAffiche());
    Ouvrir(e.alice, 0, 2);
    EXPECT_EQ(Grille().parentWidget()->parentWidget(), &hote);
}

TEST_F(JourEleve_, ImageDUneJourneeSansUtilisateur) {
    ASSERT_TRUE(CreerPassageInfirmerieAPlace(e.alice, Q::Place(7, 0), Q::Place(7, 0)));  // slot 1
    ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(7, 1), Q::Place(7, 3), 0));            // slots 2-4
    ASSERT_TRUE(RetardCreer(e.alice, Q::Place(7, 6), 0, 0, "", 10));                     // slot 7
    ExclusionsAppliquerSurGrille(alice, 7, 0, 0, 2, false);  // slot 8
    Lignes(Q::Jour(7), 2, e.alice);
    Ouvrir(e.alice, 0, 2);
    const QImage img = hote.grab().toImage();
    EXPECT_TRUE(img.save(essai::DossierArtefacts() + "/jour-eleve-absence-retard-visite-exclusion-sans-utilisateur.png"));
    EXPECT_GT(Compter(Cellules(), Cellule(1), De(vcl::ToQColor(kCouleurTraitInfirmerie))), 10);
}

} // namespace
} // namespace tvl
