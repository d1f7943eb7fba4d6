// The screens of the report cards and of the marks at the smallest window the program is used in,
// 1024 x 700, on the demonstration base, for the secretary MM logged in through the login window:
// the marks grid of a class's service, the pupil file's report-card page, the report-cards printing
// sheet and its print dialog. Their texts are whole, the figures of the report card fit their
// columns; the pictures go to build/test-artifacts/ecran-1024-*-mm.png to be looked at.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "Boucle.h"
#include "ConnexionDemoEssai.h"
#include "GardeCrochet.h"
#include "TextesCoupes.h"
#include "app/FicheMenus.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclListe.h"
#include "marks/saisie/EcnLstService.h"
#include "marks/bulletins/EcnAffBulletin.h"
#include "controls/OngletsVeto.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/bulletins/EcnImpressionBulletin.h"
#include "marks/bulletins/ParamImpListeBulletin.h"
#include "marks/saisie/EcnAffNote.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "people/OngletsNotesOrientation.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/pupils/EcnEleve.h"
#include "controls/VclListeTriee.h"
#include "print/PagesDessineesEssai.h"
#include "print/options/ParamImpBulletin.h"
#include "recordstore/Stockage.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {
namespace {

class Images1024 : public essai_demo::FenetreConnectee {
public:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Connecter("MM", "ECOLE", 1024, 700)); }

    // Every text of the widget whole, and its picture.
    void TextesEntiersEtImage(QWidget* w, const std::string& nom) {
        for (const essai_textes::TexteCoupe& c : essai_textes::TextesCoupes(w))
            ADD_FAILURE() << nom << ": \"" << c.Texte << "\" (" << c.Controle << ") needs " << c.Besoin << " px, has " << c.Place;
        test::SauverImage(w, "ecran-1024-" + nom + "-mm");
    }
    void CliquerClasse(int ligne) {
        TFicheListeRessources* classes = FicheListeClasses();
        ASSERT_NE(classes, nullptr);
        QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(ligne)).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(SelectionRessources[kVueRessourceClasses].Nombre(), 1u);
    }

    // The marks tab's page of the classes, a class clicked, then the first of its services that has
    // tests clicked in the chooser.
    void OuvrirGrilleDesNotes() {
        SelectionnerOnglet(kOngletNotes, 2, true);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(OngletCourant, kOngletNotes);
        ASSERT_NO_FATAL_FAILURE(CliquerClasse(5));
        ASSERT_NE(FicheListeServicesSelection, nullptr);
        TVyxSortedStringList* services = FicheListeServicesSelection->ListeServicesSelection;
        ASSERT_NE(FicheAffichageNote, nullptr);
        bool grille = false;
        for (int k = services->Liste->FixedRows(); k < services->Liste->RowCount() && !grille; ++k) {
            vcl::TRect r;
            services->RectangleCellule(0, k, r);
            QTest::mouseClick(services->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            essai_coquille::TournerJusquAOisivete();
            grille = ServiceCourantListeServicesSelection() != 0 && !FicheAffichageNote->Grille.Colonnes.empty();
        }
        ASSERT_TRUE(grille) << "a service with tests";
    }
};

// The marks of a class's service: the grid with its tests' titles.
TEST_F(Images1024, GrilleDesNotes) {
    ASSERT_NO_FATAL_FAILURE(OuvrirGrilleDesNotes());
    EXPECT_FALSE(FicheAffichageNote->Grille.Lignes.empty());
    TextesEntiersEtImage(f, "notes");
}

// The grid has the room a teacher needs at the smallest window: the class list sits above the
// service chooser instead of beside the grid, so the grid's view holds every test of the service,
// room for a term's tests (eight at least) and more pupils than the eight it had.
TEST_F(Images1024, GrilleDesNotesALaPlace) {
    ASSERT_NO_FATAL_FAILURE(OuvrirGrilleDesNotes());
    TFicheAffichageNote* e = FicheAffichageNote;
    auto* g = e->ListeEleves->Liste;
    const int nombreDevoirs = int(e->Grille.Colonnes.size());
    const int premierDevoir = g->ColCount() - nombreDevoirs;
    ASSERT_GT(nombreDevoirs, 0);
    ASSERT_EQ(g->FixedCols(), premierDevoir) << "only the test columns scroll";
    int fixes = 0;
    for (int c = 0; c < premierDevoir; ++c) fixes += g->LireLargeurCol(c) + 1;
    const int largeurDevoir = g->LireLargeurCol(premierDevoir) + 1;
    // the grid is as wide as its columns, up to its panel: the room is what the panel leaves it
    const int cadre = e->ListeEleves->width() - g->Client()->width();
    const int place = e->PanelGrilleNote->width() - e->ListeEleves->x() - 3 - cadre - fixes;
    EXPECT_GE(place / largeurDevoir, 8) << "test columns that fit beside the pupils' columns, " << place << " px";
    int devoirs = 0;
    for (int c = premierDevoir; c < g->ColCount(); ++c) devoirs += g->LireLargeurCol(c) + 1;
    EXPECT_LE(devoirs, g->Client()->width() - fixes) << "every test of the service in view";
    int titres = 0;
    for (int r = 0; r < g->FixedRows(); ++r) titres += g->LireHauteurLigne(r) + 1;
    const int lignes = (g->Client()->height() - titres) / (g->LireHauteurLigne(g->FixedRows()) + 1);
    EXPECT_GE(lignes, std::min<int>(9, int(e->Grille.Lignes.size()))) << "pupils' rows in view";
    // the class list above the chooser, within its column
    TFicheListeRessources* classes = FicheListeClasses();
    const QRect liste(classes->mapTo(f, QPoint(0, 0)), classes->size());
    const QWidget* choix = FicheListeServicesSelection->PanelServicesSelection;
    const QRect colonne(choix->mapTo(f, QPoint(0, 0)), choix->size());
    EXPECT_LE(liste.bottom(), colonne.top()) << "the class list above the chooser";
    EXPECT_LE(liste.right(), colonne.right() + 5) << "the class list within the chooser's column";
    EXPECT_GT(liste.height(), 100) << "the classes' names in view";
    TextesEntiersEtImage(f, "notes-place");
}

// A pupil's report card in his file: every figure column as wide as a figure, the grid within the
// page.
TEST_F(Images1024, BulletinDeLaFicheEleve) {
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, kPeriodeT1);
    SelectionnerOnglet(kOngletDonnees, kPageEleves, true);
    essai_coquille::TournerJusquAOisivete();
    ChoisirSousVueDonneeEleve(kSousVueFiches, 0);
    essai_coquille::TournerJusquAOisivete();
    // the first pupil of the list, clicked
    ASSERT_NE(FicheListeEleves(), nullptr);
    TVyxSortedStringList* liste = FicheListeEleves()->ListeEleves;
    vcl::TRect r;
    liste->RectangleCellule(0, liste->Liste->FixedRows() + 1, r);
    QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    TFicheAffichageInfosEleve* fiche = FicheAffichageInfosEleve();
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->OngletVisible(kFicheBulletin));
    QTest::mouseClick(fiche->OngletInfosEleve->tabBar(), Qt::LeftButton, {}, fiche->OngletInfosEleve->tabBar()->tabRect(kFicheBulletin).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(AffichageBulletinOuvert);
    TFicheAffichageBulletin* e = FicheAffichageBulletin;
    ASSERT_NE(e, nullptr);
    TVyxStringList* g = e->BulletinEleve;
    ASSERT_GT(g->RowCount(), 1) << "the pupil's subjects";
    int chiffres = 0;
    for (int c = kColVolumeHoraire; c <= kColMoyenneSup; ++c) {
        const std::string nom = kNomsColonnesBulletin[size_t(c)];
        if (!g->EstColonneNommeeAffichee(nom)) continue;
        ++chiffres;
        EXPECT_GE(g->LireLargeurColonneNommee(nom), LargeurFiguresBulletin()) << nom;
    }
    EXPECT_GT(chiffres, 0);
    // the grid's panel within the page: nothing of the appraisals beyond its right edge
    EXPECT_LE(e->PanelFenetreBulletin->geometry().right(), e->PanelBulletin->width()) << "the grid within the page";
    EXPECT_LE(g->CalculerLargeurTotale(), g->width()) << "every column shown without scrolling";
    TextesEntiersEtImage(f, "fiche-bulletin");
    // the pupil file opens again on the page left last: the next test finds it on the identity page
    QTest::mouseClick(fiche->OngletInfosEleve->tabBar(), Qt::LeftButton, {},
                      fiche->OngletInfosEleve->tabBar()->tabRect(kFicheIdentite).center());
    essai_coquille::TournerJusquAOisivete();
}

// The printing sheet of the report cards, a class chosen, and the print dialog its button opens.
TEST_F(Images1024, ImpressionDesBulletinsEtSonDialogue) {
    ::essai::GardeCrochet<TParamImpBulletin> bloc{ParamImpBulletin};
    test::ImprimantesEssai imprimantes;
    SelectionnerOnglet(kOngletBulletins, kPageBulletinsImpression, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheBulletins, nullptr);
    QTabWidget* feuilles = FicheBulletins->OngletBulletins;
    QTest::mouseClick(feuilles->tabBar(), Qt::LeftButton, {}, feuilles->tabBar()->tabRect(kPageBulletinsImpression).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheImpressionBulletin, nullptr);
    ASSERT_NO_FATAL_FAILURE(CliquerClasse(3));
    TextesEntiersEtImage(f, "impression-bulletins");

    int dialogues = 0;
    test::Repondeur<TFicheParamImpListeBulletin> dialogue([&](TFicheParamImpListeBulletin* d) {
        ++dialogues;
        TextesEntiersEtImage(d, "dialogue-bulletins");
        QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
    });
    QTest::mouseClick(FicheImpressionBulletin->BtnImprimer, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(dialogues, 1);
}

} // namespace
} // namespace tvl
