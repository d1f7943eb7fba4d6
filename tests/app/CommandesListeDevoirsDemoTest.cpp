// The tests list's commands in the edit menu of the real main window on the demonstration base:
// shown on the marks tab only; for the supervisor, two unlocked tests chosen with the mouse are
// locked from the menu, the unlock entry following, and the base saved and opened again keeps the
// locks; for an office user who may enter marks but not change the tests, the list's own
// operations stay offered and the entries that change tests are greyed. Pictures named with the
// user whose rights they show.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "FenetreDemoEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclListeTriee.h"
#include "foundation/LongSet.h"
#include "marks/devoirs/EcnLstDevoir.h"
#include "marks/devoirs/TvlLstDevoir.h"
#include "objectdb/Traduction.h"
#include "people/OngletsNotesOrientation.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/UniteTable.h"

namespace tvl {
namespace {

class CommandesListeDevoirsDemo : public essai_demo::FenetreSurDemo {
public:
    void MontrerListeCLD() {
        SelectionnerOnglet(kOngletNotes, 5, true);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(ListeDevoirsAffichee());
        ASSERT_GE(ListeDevoirs().Lignes.size(), 2u);
    }
    // The first two rows' tests that may be locked.
    static std::vector<uint32_t> DeuxDevoirsCLD() {
        std::vector<uint32_t> v;
        for (const auto& l : ListeDevoirs().Lignes)
            if (v.size() < 2 && DevoirModifiable(l.Devoir)) v.push_back(l.Devoir);
        return v;
    }
    static bool VerrouilleCLD(uint32_t devoir) {
        bool v = false;
        SurEnregistrement(UniteTableDevoirs(), devoir, [&] { v = DevoirEnCours().Verrouille; });
        return v;
    }
    // A click on the test's subject cell, with Ctrl to add it to the selection.
    static void CliquerCLD(uint32_t devoir, Qt::KeyboardModifiers touches) {
        TVyxSortedStringList* s = FicheListeDevoir->ListeDesDevoirs;
        const int col = s->LirePositionAfficheeColonne(s->LireNumeroColonne("ColMatiereDuDevoir")) - 1;
        vcl::TRect r;
        s->Liste->RectangleCellule(col, LigneDuDevoir(devoir) - 1 + s->Liste->FixedRows(), r);
        ASSERT_GT(r.Right, r.Left);
        QTest::mouseClick(s->Liste->Client(), Qt::LeftButton, touches, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // The edit menu opened from the menu bar with the mouse; the state of each of the list's entries
    // (absent: hidden), then the entry named clicked, or Escape.
    std::map<std::string, bool> MenuEditionCLD(const std::string& clic = "") {
        std::map<std::string, bool> etats;
        QMenu* m = FicheMenus()->Menu("MenuEdition");
        EXPECT_NE(m, nullptr);
        if (!m) return etats;
        QMenuBar* barre = FicheMenus()->BarreMenus;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(m->menuAction()).center());
        EXPECT_TRUE(m->isVisible());
        for (const char* id : {"CmdToutSelectionner", "CmdSupprimerSelection", "CmdGarderDevoirsSelectionnes",
                               "CmdRetirerDevoirsSelectionnes", "CmdAfficherTousLesDevoirs", "CmdVerrouillerDevoirs",
                               "CmdDeverrouillerDevoirs", "CmdCommentaireDevoirs", "CmdCoefficientDevoirs", "CmdDateDevoirs",
                               "CmdPeriodePrincipaleDevoirs", "CmdPeriodeSecondaireDevoirs", "CmdFacultatifDevoirs"}) {
            QAction* a = FicheMenus()->Action(id);
            if (a && a->isVisible()) etats[id] = a->isEnabled();
        }
        QAction* a = clic.empty() ? nullptr : FicheMenus()->Action(clic);
        if (a && a->isVisible() && a->isEnabled()) {
            QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        } else {
            if (!clic.empty()) ADD_FAILURE() << clic << " not offered";
            QTest::keyClick(m, Qt::Key_Escape);
            if (QApplication::focusWidget() == barre) QTest::keyClick(barre, Qt::Key_Escape);
        }
        essai_coquille::TournerJusquAOisivete();
        return etats;
    }
};

TEST_F(CommandesListeDevoirsDemo, VerrouDuMenuEditionEtBaseRouverte) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1500, 760));
    const std::map<std::string, bool> donnees = MenuEditionCLD();
    EXPECT_EQ(donnees.count("CmdVerrouillerDevoirs"), 0u) << "not on the data tab";
    EXPECT_EQ(donnees.count("CmdGarderDevoirsSelectionnes"), 0u);
    ASSERT_NO_FATAL_FAILURE(MontrerListeCLD());
    const std::vector<uint32_t> deux = DeuxDevoirsCLD();
    ASSERT_EQ(deux.size(), 2u);
    for (uint32_t d : deux) ASSERT_FALSE(VerrouilleCLD(d));
    ASSERT_NO_FATAL_FAILURE(CliquerCLD(deux[0], Qt::NoModifier));
    ASSERT_NO_FATAL_FAILURE(CliquerCLD(deux[1], Qt::ControlModifier));
    ASSERT_EQ(SelectionDevoirs().Nombre, 2u);

    QAction* verrou = FicheMenus()->Action("CmdVerrouillerDevoirs");
    ASSERT_NE(verrou, nullptr);
    EXPECT_EQ(win::FromQString(verrou->text()), TraduireCle("EcnLstDevoirCmdVerrouiller"));
    const std::map<std::string, bool> avant = MenuEditionCLD("CmdVerrouillerDevoirs");
    EXPECT_EQ(avant.size(), 13u) << "every entry of the list on the marks tab";
    EXPECT_TRUE(avant.at("CmdVerrouillerDevoirs"));
    EXPECT_FALSE(avant.at("CmdDeverrouillerDevoirs")) << "none of them is locked";
    EXPECT_TRUE(avant.at("CmdSupprimerSelection"));
    for (uint32_t d : deux) EXPECT_TRUE(VerrouilleCLD(d)) << d;
    EXPECT_TRUE(messages.empty()) << messages.front();
    const std::map<std::string, bool> apres = MenuEditionCLD();
    EXPECT_FALSE(apres.at("CmdVerrouillerDevoirs"));
    EXPECT_TRUE(apres.at("CmdDeverrouillerDevoirs"));
    EXPECT_FALSE(apres.at("CmdFacultatifDevoirs")) << "locked tests";
    test::SauverImage(f, "liste-devoirs-verrous-menu-edition-utilisateur-SUPERVISEUR");

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    SelectionnerOnglet(kOngletDonnees, 0, true);
    essai_coquille::TournerJusquAOisivete();
    FermerBase();
    ASSERT_TRUE(OuvrirBase(dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString(), false));
    essai_coquille::TournerJusquAOisivete();
    for (uint32_t d : deux) EXPECT_TRUE(VerrouilleCLD(d)) << d << " read back";
}

// The selection made in one base is not the next base's: closed and opened again, the list shows
// no test selected and starts at its first row, where a click selects that test alone.
TEST_F(CommandesListeDevoirsDemo, SelectionOublieeAvecLaBase) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1500, 760));
    ASSERT_NO_FATAL_FAILURE(MontrerListeCLD());
    TVyxSortedStringList* s = FicheListeDevoir->ListeDesDevoirs;
    ASSERT_GT(int(ListeDevoirs().Lignes.size()), s->Liste->VisibleRowCount()) << "a list longer than its window";
    const uint32_t premier = ListeDevoirs().Lignes.front().Devoir;
    ASSERT_NO_FATAL_FAILURE(CliquerCLD(premier, Qt::NoModifier));
    // End takes the selection to the last row, the list scrolled to it
    QTest::keyClick(s->Liste->Client(), Qt::Key_End);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionDevoirs().Nombre, 1u);
    ASSERT_EQ(SelectionDevoirs()[1], ListeDevoirs().Lignes.back().Devoir);
    ASSERT_GT(s->Liste->TopRow(), s->Liste->FixedRows());

    FicheMenus()->ExecuterCommande("CmdFermer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_FALSE(BaseChargee()) << essai_coquille::MessagesVus(messages);
    ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(MontrerListeCLD());
    s = FicheListeDevoir->ListeDesDevoirs;
    EXPECT_EQ(SelectionDevoirs().Nombre, 0u);
    EXPECT_EQ(s->NombreLignesSelectionnees(), 0);
    EXPECT_EQ(FicheListeDevoir->PanelInfosSelection->Caption(), "0");
    EXPECT_EQ(s->Liste->TopRow(), s->Liste->FixedRows());
    ASSERT_NO_FATAL_FAILURE(CliquerCLD(premier, Qt::NoModifier));
    ASSERT_EQ(SelectionDevoirs().Nombre, 1u);
    EXPECT_EQ(SelectionDevoirs()[1], premier);
}

// An office user with the marks and the right to enter them, no teacher connected: the list is
// read-only, so only what changes the rows shown stays offered.
TEST_F(CommandesListeDevoirsDemo, ListeEnLectureSeulePourLeBureau) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesNoteResultat, Droit::SBSaisieDeNotes}, 1100, 760));
    ASSERT_NO_FATAL_FAILURE(MontrerListeCLD());
    const std::vector<uint32_t> deux = DeuxDevoirsCLD();
    ASSERT_EQ(deux.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(CliquerCLD(deux[0], Qt::NoModifier));
    ASSERT_EQ(SelectionDevoirs().Nombre, 1u);
    const size_t lignes = ListeDevoirs().Lignes.size();
    const std::map<std::string, bool> etats = MenuEditionCLD("CmdGarderDevoirsSelectionnes");
    ASSERT_EQ(etats.size(), 13u);
    for (const auto& [id, actif] : etats) {
        const bool lecture = id == "CmdToutSelectionner" || id == "CmdGarderDevoirsSelectionnes" || id == "CmdRetirerDevoirsSelectionnes" ||
                             id == "CmdAfficherTousLesDevoirs";
        EXPECT_EQ(actif, lecture) << id;
    }
    EXPECT_EQ(ListeDevoirs().Lignes.size(), 1u) << "the selected test kept alone";
    test::SauverImage(f, "liste-devoirs-menu-edition-utilisateur-BUR-notes-sans-modification");
    MenuEditionCLD("CmdAfficherTousLesDevoirs");
    EXPECT_EQ(ListeDevoirs().Lignes.size(), lignes);
    EXPECT_FALSE(VerrouilleCLD(deux[0]));
}

} // namespace
} // namespace tvl
