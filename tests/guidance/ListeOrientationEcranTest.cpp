// The guidance list's screen docked in a host of the main window's size, driven with the mouse: the
// level and class of the current class, the show-all box, a requests cell that lists the step's
// wishes, an average that opens the pupil's averages, the sort cursor, and a selected row's pupil.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <memory>
#include <string>

#include "GardeCrochet.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/OrientationPourEcrans.h"
#include "controls/VclListeTriee.h"
#include "guidance/ListeOrientation.h"
#include "guidance/MoyennesEleve.h"
#include "marks/ConnexionNotes.h"
#include "marks/EcoleListeOrientation.h"
#include "schoollife/followup/EcnListeInfosDiverses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

using namespace tvl;

namespace {

class ListeOrientationEcran : public essai::EcoleListeOrientation {
protected:
    void SetUp() override {
        essai::EcoleListeOrientation::SetUp();
        SelectionRessources[kVueRessourceClasses].Remplacer(classe);
        hote_ = std::make_unique<QWidget>();
        hote_->resize(1024, 700);
        hote_->show();
    }
    void TearDown() override {
        DesactiverListeOrientation();
        hote_.reset();
        essai::EcoleListeOrientation::TearDown();
    }
    // The centre of the cell of the named column on the shown row (0 the first data row).
    static QPoint Cellule(TFicheListeOrientation* f, const std::string& nom, int rang) {
        TVyxSortedStringList* l = f->ListeOrientation;
        int position = 0;
        for (int p = 1; p <= l->LireNombreColonnes(); ++p)
            if (l->LireNomColonneAffichee(p) == nom)
                position = p;
        EXPECT_GT(position, 0) << nom;
        vcl::TRect r;
        l->RectangleCellule(position - 1, l->Liste->FixedRows() + rang, r);
        return {r.Left + 8, r.Top + 5};
    }
    std::unique_ptr<QWidget> hote_;
    essai::ConnexionNotes connexion_;
};

TEST_F(ListeOrientationEcran, ClassePuisClicsDesCellules) {
    // the chooser's buttons stand in the list's title bar while it shows
    QWidget chooser;
    auto* boutons = new QWidget(&chooser);
    boutons->resize(90, 24);
    DefinirBoutonsListeOrientation(boutons);
    ActiverListeOrientation(hote_.get(), 0);
    TFicheListeOrientation* f = FicheListeOrientation;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(boutons->parentWidget(), f->PanelBoutons);
    ASSERT_TRUE(ListeOrientationAffichee());
    // the current class's level and the class itself are chosen
    ASSERT_FALSE(f->Niveaux.empty());
    EXPECT_EQ(f->Niveaux[size_t(f->ComboNiveau->currentIndex())], niveau);
    EXPECT_EQ(f->Classes, (std::vector<uint32_t>{classe}));
    EXPECT_EQ(f->ComboClasse->currentIndex(), 1);
    // the pupils of the period shown: D comes in the second trimester
    EXPECT_EQ(f->Lignes.size(), 3u);
    EXPECT_EQ(f->RangDeLEleve(D), -1);
    ChoisirPeriodeCalcul(1, kPeriodeAnnee);
    ActualiserListeOrientation(0);
    ASSERT_EQ(f->Lignes.size(), 4u);
    QApplication::processEvents();
    test::SauverImage(hote_.get(), "liste-orientation-classe-ecran-seul");

    // every request shown: A's row is two lines high, C's too, B's one
    QTest::mouseClick(f->CBAfficherTout, Qt::LeftButton, {}, QPoint(6, f->CBAfficherTout->height() / 2));
    ASSERT_TRUE(f->CBAfficherTout->isChecked());
    const int fixes = f->ListeOrientation->Liste->FixedRows();
    const int rangA = f->RangDeLEleve(A), rangB = f->RangDeLEleve(B);
    EXPECT_EQ(f->ListeOrientation->LireHauteurLigne(fixes + rangA),
              2 * f->ListeOrientation->LireHauteurLigne(fixes + rangB) + 1);
    QApplication::processEvents();
    test::SauverImage(hote_.get(), "liste-orientation-toutes-demandes-ecran-seul");
    QTest::mouseClick(f->CBAfficherTout, Qt::LeftButton, {}, QPoint(6, f->CBAfficherTout->height() / 2));
    ASSERT_FALSE(f->CBAfficherTout->isChecked());

    // A's first-step requests: the four wishes, the second one missing
    int fenetres = 0;
    {
        test::Repondeur<TFicheListeInfoDiverses> utilisateur([&](TFicheListeInfoDiverses* w) {
            ++fenetres;
            test::SauverImage(w, "liste-orientation-demandes-etape1-ecran-seul");
            QTest::mouseClick(w->BtnFermer, Qt::LeftButton);
        });
        QTest::mouseClick(f->ListeOrientation->Liste->Client(), Qt::LeftButton, {}, Cellule(f, "4", rangA));
        // B has none: nothing opens
        QTest::mouseClick(f->ListeOrientation->Liste->Client(), Qt::LeftButton, {}, Cellule(f, "4", rangB));
    }
    EXPECT_EQ(fenetres, 1);
    const DemandesOrientationEcran demandes = OrientationEcrans.DemandesOrientation(A, 1);
    EXPECT_TRUE(demandes[0].AvecOrientation);
    EXPECT_EQ(demandes[0].Libelle, "CAP");
    EXPECT_FALSE(demandes[1].AvecOrientation);
    EXPECT_EQ(demandes[2].Libelle, "2GT");

    // A's average: his averages, the general row the yearly general average
    TNote generale = 0;
    {
        TNote b = 0, t = 0;
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), A));
        CalculerMoyenneGeneraleAnnee(ContexteCalculDuGenre(1), 0, classe, nullptr, b, generale, t);
    }
    int dialogues = 0, rafraichissements = 0;
    essai::GardeCrochet<CoquillePourEcrans> coquille(CoquilleEcrans);
    CoquilleEcrans.RafraichissementMenus = [&] { ++rafraichissements; };
    {
        test::Repondeur<TFicheMoyenneEleve> utilisateur([&](TFicheMoyenneEleve* d) {
            ++dialogues;
            // the menus' refresh does nothing while the dialog is open
            CoquilleEcrans.RafraichissementMenus();
            EXPECT_EQ(rafraichissements, 0);
            EXPECT_EQ(d->Moyennes.Generale.Annee, generale);
            EXPECT_EQ(d->Moyennes.NombrePeriodes, 3u);
            EXPECT_FALSE(d->Moyennes.Services.empty());
            test::SauverImage(d, "liste-orientation-moyennes-eleve-ecran-seul");
            QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
        });
        QTest::mouseClick(f->ListeOrientation->Liste->Client(), Qt::LeftButton, {}, Cellule(f, "13", rangA));
    }
    EXPECT_EQ(dialogues, 1);
    CoquilleEcrans.RafraichissementMenus();
    EXPECT_EQ(rafraichissements, 1);

    // a row clicked: its pupil becomes the pupils' selection
    QTest::mouseClick(f->ListeOrientation->Liste->Client(), Qt::LeftButton, {},
                      Cellule(f, "5", f->RangDeLEleve(C)));
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].Premier(), C);

    // the sort cursor dropped on the definitive decision: the pupils without one first
    TCurseurTri* curseur = f->ListeOrientation->Curseur(1);
    ASSERT_NE(curseur, nullptr);
    const QPoint cible = Cellule(f, "11", 0);
    const int x = f->ListeOrientation->Liste->Client()->mapTo(f->ListeOrientation, cible).x();
    QTest::mousePress(curseur, Qt::LeftButton, {}, QPoint(2, 5));
    QTest::mouseMove(curseur, QPoint(x - curseur->x(), 5));
    QTest::mouseRelease(curseur, Qt::LeftButton, {}, QPoint(x - curseur->x(), 5));
    ASSERT_EQ(f->ListeOrientation->LireColonneTri(1), "11");
    std::vector<uint32_t> ordre;
    for (const LigneOrientation& l : f->Lignes)
        ordre.push_back(l.Eleve);
    EXPECT_EQ(ordre, (std::vector<uint32_t>{B, C, D, A}));
    QApplication::processEvents();
    test::SauverImage(hote_.get(), "liste-orientation-tri-decision-definitive-ecran-seul");

    // a change of the guidance entries, made elsewhere, refreshes the list on its own
    Entree(B, 4, 1, cap, 0);
    QApplication::processEvents();
    ASSERT_GE(f->RangDeLEleve(B), 0);
    EXPECT_EQ(f->Lignes[size_t(f->RangDeLEleve(B))].Codes[kLigneDecision], "CAP");

    // the whole level: one class here, the same rows; the view leaves and comes back on its sort
    f->ComboClasse->setCurrentIndex(0);
    f->ComboClasseChange(0);
    EXPECT_EQ(f->Lignes.size(), 4u);
    DesactiverListeOrientation();
    EXPECT_FALSE(ListeOrientationAffichee());
    EXPECT_EQ(boutons->parentWidget(), &chooser);
    ActiverListeOrientation(hote_.get(), 0);
    ASSERT_NE(FicheListeOrientation, nullptr);
    EXPECT_EQ(FicheListeOrientation->ListeOrientation->LireColonneTri(1), "11");
    DesactiverListeOrientation();
    DefinirBoutonsListeOrientation(nullptr);
}

// The averages dialog's period columns follow the class's scheme: all three for trimesters, two for
// semesters, one for the whole year; the year's column always.
TEST_F(ListeOrientationEcran, ColonnesDesMoyennesSelonLeGenre) {
    struct Cas {
        uint8_t Genre;
        bool Deuxieme, Troisieme;
        const char* Image;
    };
    for (const Cas& c : {Cas{1, true, true, "moyennes-eleve-trimestres-ecran-seul"},
                         Cas{2, true, false, "moyennes-eleve-semestres-ecran-seul"},
                         Cas{3, false, false, "moyennes-eleve-annee-ecran-seul"}}) {
        SCOPED_TRACE(int(c.Genre));
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, c.Genre));
        TFicheMoyenneEleve d(A, classe);
        for (TVyxSortedStringList* l : {d.ListeMoyennes, d.ListeMoyennesTotales}) {
            EXPECT_TRUE(l->EstColonneNommeeAffichee("1"));
            EXPECT_TRUE(l->EstColonneNommeeAffichee("2"));
            EXPECT_EQ(l->EstColonneNommeeAffichee("3"), c.Deuxieme);
            EXPECT_EQ(l->EstColonneNommeeAffichee("4"), c.Troisieme);
            EXPECT_TRUE(l->EstColonneNommeeAffichee("5"));
        }
        d.show();
        QApplication::processEvents();
        test::SauverImage(&d, c.Image);
    }
}

} // namespace
