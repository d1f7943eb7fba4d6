// The painting of the course blocks on the week grid over the small timetable of tables/EssaiCours.h
// (four places a day, one an hour, Monday to Friday, weeks from Monday 31 August 2026): the lines a
// block writes, the banner of a course not held as usual, the numbered buttons of a class block, the
// clicks on them and on the block, and the school-life marks a host asks for. The grids are grabbed
// offscreen; the pictures go to build/test-artifacts (no user is logged in: the blocks paint the
// same for everyone).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/CahierTextesPourEcrans.h"
#include "lessons/EcnBlocs.h"
#include "controls/EmploiDuTempsPourEcrans.h"
#include "controls/Ecran.h"
#include "lessons/JourneeCours.h"
#include "controls/MarquesGrille.h"
#include "lessons/TvlGrille.h"
#include "tables/EssaiCours.h"
#include "tables/services/TvlMetaMatiere.h"

namespace {

using namespace tvl;

constexpr int32_t kSemaineRemplacement = 4;  // Tuesday's maths cancelled, French in its stead

// Kinds of pixels told apart on a grabbed grid.
bool Rouge(QColor c) { return c.red() > 170 && c.green() < 110 && c.blue() < 110; }
bool Bleu(QColor c) { return c.blue() > 170 && c.red() < 110 && c.green() < 110; }
bool Jaune(QColor c) { return c.red() > 230 && c.green() > 230 && c.blue() < 60; }

int Compter(const QImage& img, const QRect& zone, const std::function<bool(QColor)>& f) {
    int n = 0;
    const QRect z = zone.intersected(img.rect());
    for (int y = z.top(); y <= z.bottom(); ++y)
        for (int x = z.left(); x <= z.right(); ++x) n += f(img.pixelColor(x, y));
    return n;
}

// The bands of rows of a zone that hold pixels unlike its fill: the lines of text it shows.
int LignesDeTexte(const QImage& img, const QRect& zone, QColor fond) {
    int lignes = 0;
    bool dans = false;
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        bool encre = false;
        for (int x = zone.left(); x <= zone.right() && !encre; ++x) {
            const QColor c = img.pixelColor(x, y);
            encre = std::abs(c.lightness() - fond.lightness()) > 60;
        }
        if (encre && !dans) ++lignes;
        dans = encre;
    }
    return lignes;
}

class DessinBlocs : public essai::EssaiEmploiDuTemps {
protected:
    void SetUp() override {
        essai::EssaiEmploiDuTemps::SetUp();
        fenetre.resize(760, 420);
        // the subjects' colours, through their reference subjects
        ModifierCouleurDeMetaMatiere(LireMetaMatiereDeMatiere(e.maths), 0xF0C890);
        ModifierCouleurDeMetaMatiere(LireMetaMatiereDeMatiere(e.francais), 0x90D0F0);
    }
    void TearDown() override {
        LibererGrilleSemaine(grille);
        essai::EssaiEmploiDuTemps::TearDown();
    }
    // The grid over the whole window: its blocks follow its cells.
    void Montrer() {
        grille->SetBounds(0, 0, fenetre.width(), fenetre.height());
        fenetre.show();
        QApplication::processEvents();
    }
    QImage Image(const std::string& nom) {
        QApplication::processEvents();
        const QImage img = grille->grab().toImage();
        img.save(essai::DossierArtefacts() + "/" + QString::fromStdString(nom) + ".png");
        return img;
    }
    // The block of column colonne holding the course, and its rectangle on the grid's picture.
    TBloc* BlocDuCours(int32_t colonne, uint32_t cours) {
        for (const auto& b : grille->Journee(colonne)->Blocs())
            if (b->PositionCours(cours) > 0) return b.get();
        return nullptr;
    }
    QRect Sur(TBloc* b) {
        QWidget* forme = b->Forme();
        return QRect(forme->mapTo(grille.get(), QPoint(0, 0)), forme->size());
    }
    void Cliquer(TBloc* b, QPoint p, Qt::KeyboardModifiers touches = Qt::NoModifier) {
        QTest::mouseClick(b->Forme(), Qt::LeftButton, touches, p);
        QApplication::processEvents();
    }
    uint32_t UnCoursAvecSalle(uint32_t classe, uint32_t place, const char* salle, uint32_t professeur) {
        const uint32_t cours = e.UnCours(classe, 0, e.maths, place, 1, e.Annee(), professeur);
        Cours r = *LireEnregistrement<Cours>(cours);
        r.Salle.Affecter(salle);
        EXPECT_TRUE(UniteCours().Table() && CoursTrouverParIdent(r.Ident) && CoursModifier(r));
        return cours;
    }

    QWidget fenetre;
    std::unique_ptr<TGrilleZoom> grille;
    essai::GardeCrochet<EmploiDuTempsPourEcrans> emploiDuTemps{EmploiDuTempsEcrans};
    essai::GardeCrochet<CahierTextesPourEcrans> cahier{CahierTextesEcrans};
    essai::GardeCrochet<EtatGrillesZoom> etat{EtatGrilles()};
};

// Block contents 1 write the subject alone; contents 0 write a teacher's course as subject, class
// and room, one a line.
TEST_F(DessinBlocs, LignesSelonLeContenuDesBlocs) {
    const uint32_t cours = UnCoursAvecSalle(e.sixieme, 2, "B12", e.martin);  // Monday 10h
    struct Cas {
        uint8_t contenu;
        int lignes;
        const char* image;
    };
    for (Cas cas : std::vector<Cas>{{1, 1, "bloc-professeur-contenu-1"}, {0, 3, "bloc-professeur-contenu-0"}}) {
        SCOPED_TRACE(int(cas.contenu));
        CreerGrilleSemaine(grille, &fenetre, cas.contenu, 0, e.martin, 2, 5);
        Montrer();
        TBloc* b = BlocDuCours(0, cours);
        ASSERT_NE(b, nullptr);
        const QImage img = Image(cas.image);
        QRect zone = Sur(b).adjusted(6, 6, -6, -6);
        const QColor fond = img.pixelColor(zone.left(), zone.top());
        EXPECT_EQ(fond, vcl::ToQColor(0xF0C890));
        EXPECT_EQ(LignesDeTexte(img, zone, fond), cas.lignes);
    }
}

// A course not held as usual shows a white banner with its state: blue for a replacement or a study
// course, red for any other. In week 4, 6A's Tuesday maths is cancelled and French replaces it over
// three places: one class block of two courses, the first shown until the second is chosen.
TEST_F(DessinBlocs, BlocDeClasseDeDeuxCoursEtSesBandeaux) {
    CreerGrilleSemaineClasse(grille, &fenetre, 0, 0, e.sixieme, kSemaineRemplacement, 5);
    Montrer();
    TBloc* b = BlocDuCours(1, e.mardi);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->NombreCours(), 2);
    EXPECT_EQ(b->PositionCours(e.remplacement), 2);
    QImage img = Image("bloc-classe-deux-cours-premier-affiche");
    const QRect r = Sur(b);
    TBlocBoutons& boutons = b->Forme()->Boutons();
    ASSERT_FALSE(boutons.Defilement());
    const vcl::TRect bande = boutons.Zone();
    EXPECT_GT(bande.Width(), 7);
    // the cancelled maths (position 1) is painted, its banner red, at its own place: the second row
    const QRect droite(r.left() + bande.Right + 2, r.top(), r.width() - bande.Right - 2, r.height());
    const int ligne = grille->RowHeight();
    EXPECT_GT(Compter(img, droite.adjusted(0, ligne, 0, -ligne), Rouge), 10);
    EXPECT_EQ(Compter(img, droite, Bleu), 0);
    // two numbered buttons, the first shown (white face)
    const QRect bouton1(r.left() + bande.Left + 2, r.top() + bande.Top + 2, bande.Width() - 4, bande.Width() - 4);
    EXPECT_GT(Compter(img, bouton1, [](QColor c) { return c == Qt::white; }), 10);

    // the second button chooses the replacement: its banner blue, its button yellow
    const int pas = bande.Width() + 1;
    Cliquer(b, QPoint(bande.Left + bande.Width() / 2, bande.Top + pas + pas / 2));
    EXPECT_EQ(EtatGrilles().CoursChoisi, e.remplacement);
    EXPECT_EQ(boutons.Affiches(), (std::vector<uint32_t>{2}));
    img = Image("bloc-classe-deux-cours-second-choisi");
    EXPECT_GT(Compter(img, droite, Bleu), 10);
    EXPECT_GT(Compter(img, QRect(r.left() + bande.Left, r.top() + bande.Top + pas, bande.Width(), pas), Jaune), 10);
    // chosen: the red frame around the painted course
    EXPECT_TRUE(Rouge(img.pixelColor(r.left() + bande.Right, r.top() + r.height() / 2)));

    // a teacher's week shows the replacement alone, blue
    CreerGrilleSemaine(grille, &fenetre, 0, 0, e.leroy, kSemaineRemplacement, 5);
    Montrer();
    TBloc* f = BlocDuCours(1, e.remplacement);
    ASSERT_NE(f, nullptr);
    img = Image("bloc-professeur-remplacement");
    EXPECT_GT(Compter(img, Sur(f), Bleu), 10);
    EXPECT_EQ(Compter(img, Sur(f).adjusted(3, 3, -3, -3), Rouge), 0);
}

// Beside the strip, the chosen course's red frame stays inside the shape: as thick along the top and
// the right edge as along the strip, where it starts on the strip's last column.
TEST_F(DessinBlocs, LeCadreDuCoursChoisiABoutonsResteDansLaForme) {
    CreerGrilleSemaineClasse(grille, &fenetre, 0, 0, e.sixieme, kSemaineRemplacement, 5);
    Montrer();
    TBloc* b = BlocDuCours(1, e.mardi);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->NombreCours(), 2);
    const vcl::TRect bande = b->Forme()->Boutons().Zone();
    const int pas = bande.Width() + 1;
    Cliquer(b, QPoint(bande.Left + bande.Width() / 2, bande.Top + pas + pas / 2));
    ASSERT_EQ(EtatGrilles().CoursChoisi, e.remplacement);
    const QImage img = Image("bloc-classe-cadre-du-choisi-dans-la-forme");
    const QRect r = Sur(b);
    const int cadre = std::clamp(std::min(grille->ColWidth(), grille->RowHeight()) / 7, 2, 4);
    // the red run from a pixel of the shape, one step at a time
    auto rougeDepuis = [&](int x, int y, int dx, int dy) {
        int n = 0;
        while (r.contains(x, y) && Rouge(img.pixelColor(x, y))) ++n, x += dx, y += dy;
        return n;
    };
    const int milieuX = (r.left() + bande.Right + r.right()) / 2, milieuY = r.top() + r.height() / 2;
    EXPECT_EQ(rougeDepuis(r.left() + bande.Right - 1, milieuY, 1, 0), cadre);
    EXPECT_EQ(rougeDepuis(milieuX, r.top(), 0, 1), cadre);
    EXPECT_EQ(rougeDepuis(r.right(), milieuY, -1, 0), cadre);
}

// A Ctrl click on a class block clears the chosen course; a plain click chooses the shown one.
TEST_F(DessinBlocs, UnClicAvecCtrlSurUnBlocDeClasseEffaceLeChoix) {
    CreerGrilleSemaineClasse(grille, &fenetre, 0, 0, e.sixieme, 2, 5);
    Montrer();
    TBloc* b = BlocDuCours(3, e.jeudi);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->NombreCours(), 1);
    const QPoint milieu(b->Forme()->width() / 2, b->Forme()->height() / 2);
    Cliquer(b, milieu);
    EXPECT_EQ(EtatGrilles().CoursChoisi, e.jeudi);
    EXPECT_EQ(grille->ColonneSelectionnee(), 4);
    Image("bloc-classe-choisi");
    Cliquer(b, milieu, Qt::ControlModifier);
    EXPECT_EQ(EtatGrilles().CoursChoisi, 0u);
    Image("bloc-classe-choix-efface-par-ctrl");
}

// More courses than buttons fit: the first and last buttons become arrows, and scrolling stops at
// the first page and at the last.
TEST_F(DessinBlocs, PlusDeCoursQueDeBoutonsDefilentEntreLesFleches) {
    std::vector<uint32_t> cours;
    for (int i = 0; i < 9; ++i) cours.push_back(e.UnCours(e.cinquieme, 0, e.maths, 19, 1, e.Annee(), 0));
    CreerGrilleSemaineClasse(grille, &fenetre, 0, 0, e.cinquieme, 2, 5);
    Montrer();
    TBloc* b = BlocDuCours(4, cours[0]);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->NombreCours(), 9);
    QImage img = Image("bloc-classe-neuf-cours-fleches");
    TBlocBoutons& boutons = b->Forme()->Boutons();
    ASSERT_TRUE(boutons.Defilement());
    const int visibles = boutons.BoutonsVisibles();
    ASSERT_GE(visibles, 3);
    ASSERT_LT(visibles, 9);
    const vcl::TRect bande = boutons.Zone();
    const int pas = bande.Width() + 1;
    const QRect r = Sur(b);
    auto noir = [](QColor c) { return c == Qt::black; };
    // the arrows are black triangles on a plain face
    const QRect fleche1(r.left() + bande.Left + 2, r.top() + bande.Top + 2, pas - 5, pas - 5);
    const QRect fleche2(r.left() + bande.Left + 2, r.top() + bande.Top + (visibles - 1) * pas + 2, pas - 5, pas - 5);
    EXPECT_GT(Compter(img, fleche1, noir), 4);
    EXPECT_GT(Compter(img, fleche2, noir), 4);
    const QPoint haut(bande.Left + bande.Width() / 2, bande.Top + pas / 2);
    const QPoint bas(bande.Left + bande.Width() / 2, bande.Top + (visibles - 1) * pas + pas / 2);
    Cliquer(b, haut);
    EXPECT_EQ(boutons.PremierNumero(), 1);
    EXPECT_EQ(EtatGrilles().CoursChoisi, 0u);  // an arrow chooses nothing
    for (int i = 0; i < 12; ++i) Cliquer(b, bas);
    EXPECT_EQ(boutons.PremierNumero(), 9 - visibles + 3);
    img = Image("bloc-classe-neuf-cours-derniere-page");
    for (int i = 0; i < 12; ++i) Cliquer(b, haut);
    EXPECT_EQ(boutons.PremierNumero(), 1);
    // a numbered button still chooses its course: the second button shows course 1
    Cliquer(b, QPoint(haut.x(), haut.y() + pas));
    EXPECT_EQ(EtatGrilles().CoursChoisi, cours[0]);
}

// A pupil's course on the absence grid, with a lateness and an infirmary visit answered by the host.
TEST_F(DessinBlocs, MarquesDeRetardEtDInfirmerieDUnEleve) {
    const vcl::TColor vert = 0x80E080;
    GrilleZoomCreer(grille, &fenetre, false, 0, e.alice, 2, 5, UsageGrille::GrilleAbsences);
    grille->Reponses.NombreElevesAffiches = [] { return int32_t(1); };
    grille->Reponses.ModeSaisie = [] { return uint8_t(1); };  // lateness entry: the strip is not hatched
    grille->Reponses.CouleurPlace = [vert](uint32_t, vcl::TColor& c) {
        c = vert;
        return true;
    };
    grille->Reponses.RetardSurGrille = [](uint32_t place) { return place == 5; };                 // Tuesday 9h
    grille->Reponses.PassageInfirmerieSurGrille = [](uint32_t place, uint32_t& visite) {          // Thursday 8h
        visite = place == 12 ? 7 : 0;
        return visite != 0;
    };
    Montrer();
    TBloc* mardi = BlocDuCours(1, e.mardi);
    TBloc* jeudi = BlocDuCours(3, e.jeudi);
    ASSERT_NE(mardi, nullptr);
    ASSERT_NE(jeudi, nullptr);
    EXPECT_EQ(mardi->Forme()->Genre(), kBlocEleve);
    grille->RafraichirGrille();
    const QImage img = Image("grille-absences-eleve-retard-infirmerie");
    const QRect m = Sur(mardi), j = Sur(jeudi);
    // the lateness strip: its black frame inside the block's raised edge, the place's colour inside
    EXPECT_EQ(img.pixelColor(m.left() + 1, m.center().y()), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(m.left() + 2, m.center().y()), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(m.left() + 4, m.top() + 4), vcl::ToQColor(vert));
    // the infirmary mark at the right of Thursday's course, none elsewhere
    auto infirmerie = [](QColor c) { return c == vcl::ToQColor(kCouleurTraitInfirmerie); };
    EXPECT_GT(Compter(img, QRect(j.right() - 16, j.top(), 17, 14), infirmerie), 10);
    EXPECT_EQ(Compter(img, m, infirmerie), 0);
    EXPECT_EQ(Compter(img, QRect(j.left(), j.top(), j.width() / 2, j.height()), infirmerie), 0);
}

// The pupil's day window: an exclusion from Tuesday's maths, a sanction that begins on Thursday
// morning and an exemption from Thursday's maths, all answered by the host.
TEST_F(DessinBlocs, ExclusionSanctionEtDispenseDansLaJourneeDUnEleve) {
    GrilleZoomCreer(grille, &fenetre, false, 0, e.alice, 2, 5, UsageGrille::JourEleve);
    const uint32_t mardi = e.mardi, jeudi = e.jeudi;
    grille->Reponses.ExclusionDuCours = [mardi](uint32_t cours, int32_t& premiere, int32_t& longueur) {
        premiere = 5;
        longueur = 1;
        return cours == mardi;
    };
    grille->Reponses.MarqueAppel = [](uint32_t place) -> uint8_t { return place >= 12 && place < 14 ? 1 : 0; };
    grille->Reponses.DispenseDuCours = [jeudi](uint32_t cours) { return cours == jeudi; };
    Montrer();
    TBloc* b = BlocDuCours(1, e.mardi);
    TBloc* j = BlocDuCours(3, e.jeudi);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->Forme()->Genre(), kBlocJourEleve);
    const QImage img = Image("journee-eleve-exclusion-sanction-dispense");
    const QRect m = Sur(b), t = Sur(j);
    auto exclusion = [](QColor c) { return c == vcl::ToQColor(kCouleurTraitExclusion); };
    EXPECT_GT(Compter(img, QRect(m.left(), m.top(), 14, 14), exclusion), 20);
    EXPECT_EQ(Compter(img, t, exclusion), 0);
    // the sanction's red line down the middle of Thursday's course, its triangle at the top
    auto rouge = [](QColor c) { return c == QColor(Qt::red); };
    EXPECT_GT(Compter(img, QRect(t.center().x() - 1, t.top() + 20, 3, t.height() - 30), rouge), t.height() - 32);
    EXPECT_GT(Compter(img, QRect(t.center().x() - 12, t.top(), 8, 6), rouge), 10);
    EXPECT_EQ(Compter(img, m, rouge), 0);
    // the exemption's slanted text, white over the colourless grey, rises from the middle's left
    auto blanc = [](QColor c) { return c.lightness() > 230; };
    EXPECT_GT(Compter(img, QRect(t.left() + 3, t.top() + 3, t.center().x() - t.left() - 6, t.height() / 2), blanc), 10);
    EXPECT_EQ(Compter(img, QRect(m.left() + 14, m.top() + 3, m.width() - 17, m.height() - 6), blanc), 0);  // past the icon
}

// With several pupils shown, a place where they differ for the mark being entered hatches the whole
// course in red instead of painting it.
TEST_F(DessinBlocs, PlusieursElevesQuiDifferentHachurentLeCoursEnRouge) {
    GrilleZoomCreer(grille, &fenetre, false, 0, e.alice, 2, 5, UsageGrille::GrilleAbsences);
    grille->Reponses.NombreElevesAffiches = [] { return int32_t(2); };
    grille->Reponses.ModeSaisie = [] { return uint8_t(2); };  // exclusions
    grille->Reponses.ExclusionSurGrille = [](uint32_t place) { return place == 5; };
    Montrer();
    TBloc* mardi = BlocDuCours(1, e.mardi);
    TBloc* jeudi = BlocDuCours(3, e.jeudi);
    ASSERT_NE(mardi, nullptr);
    ASSERT_NE(jeudi, nullptr);
    const QImage img = Image("grille-absences-deux-eleves-exclusion-melangee");
    auto rouge = [](QColor c) { return c == QColor(Qt::red); };
    EXPECT_GT(Compter(img, Sur(mardi), rouge), 100);
    EXPECT_EQ(Compter(img, Sur(jeudi), rouge), 0);
}

} // namespace
