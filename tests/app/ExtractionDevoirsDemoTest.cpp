// The tests' extraction from the real main window on the demonstration base: the extraction command
// of the edit menu, enabled while the tests list of the marks tab is shown, opens the dialog (over
// the pupils list it opens the pupils' one); the compulsory tests extracted with the mouse; the list
// follows; the base saved and opened again from its per-table files lists every test again, and the
// criteria start again from nothing with the base opened.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "FenetreDemoEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "dialogs/EcnExtractionEleve.h"
#include "marks/devoirs/EcnExtractionDevoir.h"
#include "marks/devoirs/EcnLstDevoir.h"
#include "marks/devoirs/TvlExtractionDevoir.h"
#include "marks/devoirs/TvlLstDevoir.h"
#include "people/FicheDonnees.h"
#include "people/OngletsNotesOrientation.h"
#include "recordstore/Stockage.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/UniteTable.h"

namespace tvl {
namespace {

class ExtractionDevoirsDemo : public essai_demo::FenetreSurDemo {
public:
    static std::vector<uint32_t> ExtraitsEDD() {
        std::vector<uint32_t> v;
        ParcourirIndex(UniteTableDevoirs(), 0, [&] {
            if (DevoirEnCours().EstExtraitListe && !DevoirEnCours().Supprime) v.push_back(NumeroCourant(UniteTableDevoirs()));
            return false;
        });
        return v;
    }
    static size_t FacultatifsEDD() {
        size_t n = 0;
        ParcourirIndex(UniteTableDevoirs(), 0, [&] {
            n += DevoirEnCours().Facultatif && !DevoirEnCours().Supprime;
            return false;
        });
        return n;
    }
    // The command chosen in the edit menu with the mouse.
    static void CommandeEDD() {
        QMenu* m = FicheMenus()->Menu("MenuEdition");
        ASSERT_NE(m, nullptr);
        QMenuBar* barre = FicheMenus()->BarreMenus;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(m->menuAction()).center());
        ASSERT_TRUE(m->isVisible());
        QAction* a = FicheMenus()->Action("CmdDefinirExtraction");
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isVisible());
        ASSERT_TRUE(a->isEnabled());
        EXPECT_EQ(a->text(), QString::fromLatin1("D\xE9" "finir une extraction"));
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        essai_coquille::TournerJusquAOisivete();
    }
};

// An office user who may enter marks, in modification mode, no teacher connected (the list is then
// read-only: the pictures show it so).
TEST_F(ExtractionDevoirsDemo, DuMenuALaListeEtALaBaseRelue) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesNoteResultat, Droit::SBSaisieDeNotes}, 1100, 760));
    EXPECT_FALSE(RegistreCoquille().Active("CmdDefinirExtraction")) << "not on the data tab";
    SelectionnerOnglet(kOngletNotes, 5, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(ListeDevoirsAffichee());
    const size_t avant = ListeDevoirs().Lignes.size();
    ASSERT_GT(avant, 0u);
    ASSERT_GT(ExtraitsEDD().size(), FacultatifsEDD()) << "the demonstration base has compulsory tests";

    int ouvertures = 0;
    {
        test::Repondeur<TFicheExtractionDevoir> r([&](TFicheExtractionDevoir* d) {
            ++ouvertures;
            EXPECT_EQ(d->windowTitle().toStdString(), "Extraction des devoirs");
            QTest::mouseClick(d->CheckBoxObligatoire, Qt::LeftButton, {}, QPoint(7, d->CheckBoxObligatoire->height() / 2));
            test::SauverImage(d, "extraction-devoirs-demo-classe-" + std::to_string(ClasseLargeurEcran(*DispositionFenetrePrincipale)));
            QTest::mouseClick(d->ButtonExtraire, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(CommandeEDD());
    }
    EXPECT_EQ(ouvertures, 1);
    const std::vector<uint32_t> extraits = ExtraitsEDD();
    for (uint32_t d : extraits) SurEnregistrement(UniteTableDevoirs(), d, [] { EXPECT_FALSE(DevoirEnCours().Facultatif); });
    EXPECT_GT(ListeDevoirs().Lignes.size(), 0u);
    for (const auto& l : ListeDevoirs().Lignes)
        SurEnregistrement(UniteTableDevoirs(), l.Devoir, [] { EXPECT_FALSE(DevoirEnCours().Facultatif) << "only compulsory rows"; });
    test::SauverImage(f, "extraction-devoirs-demo-liste");

    // the dialog at a second width class of the main window
    const int classe = ClasseLargeurEcran(*DispositionFenetrePrincipale);
    f->SetBounds(0, 0, 1500, 950);
    AdapterTailleEcran(true);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_NE(ClasseLargeurEcran(*DispositionFenetrePrincipale), classe);
    ASSERT_TRUE(ListeDevoirsAffichee());
    test::SauverImage(f, "extraction-devoirs-demo-liste-classe-" + std::to_string(ClasseLargeurEcran(*DispositionFenetrePrincipale)));
    {
        test::Repondeur<TFicheExtractionDevoir> r([&](TFicheExtractionDevoir* d) {
            EXPECT_TRUE(d->CheckBoxObligatoire->isChecked()) << "the criteria kept for the run";
            test::SauverImage(d, "extraction-devoirs-demo-classe-" + std::to_string(ClasseLargeurEcran(*DispositionFenetrePrincipale)));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ASSERT_NO_FATAL_FAILURE(CommandeEDD());
    }
    EXPECT_EQ(ExtraitsEDD(), extraits) << "Escape changes nothing";

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    SelectionnerOnglet(kOngletDonnees, 0, true);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(RegistreCoquille().Active("CmdDefinirExtraction"));

    // the same command over the pupils list opens the pupils' extraction, the tests' left alone
    SelectionnerOnglet(kOngletDonnees, kPageEleves, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(VueRessourceCourante, kVueRessourceEleves);
    int eleves = 0;
    {
        test::Repondeur<TFicheExtractionEleve> r([&](TFicheExtractionEleve* d) {
            ++eleves;
            QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
        });
        test::Repondeur<TFicheExtractionDevoir> aucun([&](TFicheExtractionDevoir* d) {
            ADD_FAILURE() << "the tests' extraction over the pupils list";
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ASSERT_NO_FATAL_FAILURE(CommandeEDD());
    }
    EXPECT_EQ(eleves, 1);
    EXPECT_EQ(ExtraitsEDD(), extraits);
    SelectionnerOnglet(kOngletDonnees, 0, true);
    essai_coquille::TournerJusquAOisivete();
    FermerBase();
    ASSERT_TRUE(OuvrirBase(dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString(), false));
    essai_coquille::TournerJusquAOisivete();
    // the per-table files carry no extraction: every test read is listed again, the optional one too
    EXPECT_EQ(ExtraitsEDD().size(), extraits.size() + FacultatifsEDD()) << "every test listed again";
    EXPECT_FALSE(CriteresExtractionDevoirs.Obligatoires) << "the criteria start again with the base opened";
}

} // namespace
} // namespace tvl
