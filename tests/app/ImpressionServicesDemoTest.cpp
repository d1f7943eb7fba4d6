// The services by resource printout in the real main window on the demo base, as the administrator:
// the services tab showing the classes' services, Ctrl+P opens the printout of that kind; Sélection
// prints the screen's rows in the screen's order, Tout every class's services under the column
// titles, the preview's first page kept as a PNG; the screen's list is the same afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "controls/EditionsPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "people/FicheServices.h"
#include "people/ListesRessources.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpServicesRessources.h"
#include "tables/notes/ListeServices.h"

namespace tvl {
namespace {

// The screen's rows as (subject, class and group) texts, in the grid's order.
std::vector<std::pair<std::string, std::string>> LignesGrille(QTableWidget* g) {
    // The texts are copied, not referenced, so the same call after printing can be compared with
    // this one. Both columns must have an item in every row. Trimming removes outer blanks that
    // would prevent a match in the PDF's text.
    std::vector<std::pair<std::string, std::string>> v;
    for (int r = 0; r < g->rowCount(); ++r)
        v.push_back({g->item(r, 0)->text().trimmed().toStdString(), g->item(r, 1)->text().trimmed().toStdString()});
    return v;
}

// Each row found on a line of its own below the one before; the first row missing otherwise.
bool LignesDansLOrdre(const std::string& texte, const std::vector<std::pair<std::string, std::string>>& lignes,
                      std::string& manquante) {
    // The position only moves forward, and each row uses up the line it is found on: two identical
    // rows need two lines, and a row printed above its predecessor counts as missing. Lines that
    // match nothing, such as titles, are skipped. An empty list of rows is in order.
    size_t p = 0;
    for (const auto& [matiere, classe] : lignes) {
        bool trouvee = false;
        while (!trouvee && p < texte.size()) {
            // The last line may have no line break; it then runs to the end of the text, and p
            // passes the size, which ends the loop.
            size_t fin = texte.find('\n', p);
            if (fin == std::string::npos) fin = texte.size();
            const std::string ligne = texte.substr(p, fin - p);
            p = fin + 1;
            const size_t m = ligne.find(matiere);
            // The class is sought after the end of the subject, so a subject that contains the
            // class's text can't stand for both. In "MATHS   5A" the subject is at 0 and the class
            // is sought from 5. Both must be on one line, so a row wrapped between them isn't
            // found.
            trouvee = m != std::string::npos && ligne.find(classe, m + matiere.size()) != std::string::npos;
        }
        if (!trouvee) {
            manquante = matiere + " / " + classe;
            return false;
        }
    }
    return true;
}

class ServicesDemo : public essai_demo::FenetreSurDemo {};

TEST_F(ServicesDemo, OngletServicesSelectionEtTout) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    constexpr int kOngletServices = 2;
    SelectionnerOnglet(kOngletServices, 0, true);
    essai_coquille::TournerJusquAOisivete();
    TFicheServices* onglet = FicheServices();
    ASSERT_NE(onglet, nullptr);
    // The combo's index is one below the kind's value; the assertion on Genre confirms the
    // correspondence.
    onglet->ComboGenre->setCurrentIndex(kListeParClasses - 1);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(onglet->Genre(), kListeParClasses);
    // two classes clicked in the list on the left: their services on the right
    ASSERT_NE(FicheListeClasses(), nullptr);
    QListWidget* classes = FicheListeClasses()->Liste;
    ASSERT_GE(classes->count(), 3);
    // The first click is plain and drops any earlier selection; the second holds Ctrl to add its
    // class, where a plain click would replace the first.
    for (int i : {0, 1})
        QTest::mouseClick(classes->viewport(), Qt::LeftButton, i ? Qt::ControlModifier : Qt::KeyboardModifiers{},
                          classes->visualItemRect(classes->item(i)).center());
    essai_coquille::TournerJusquAOisivete();
    QTableWidget* g = onglet->AffichageService->Grille;
    const auto lignes = LignesGrille(g);
    ASSERT_GE(lignes.size(), 2u) << "the demo base's first classes have services";
    // The second row is made current, not the first, so a printout that put the grid back on its
    // first row would be noticed at the end.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 0)).center());
    essai_coquille::TournerJusquAOisivete();
    const int courante = g->currentRow();
    const std::vector<uint32_t> choisis = onglet->AffichageService->ServicesSelectionnes();
    const std::vector<uint32_t> classesMontrees = ListeServices().Ressources;
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FicheMenus()->Action("PrintBtn")->isEnabled()) << "the services tab has its printout";
    // Counted just before the question, so a form created even hidden by it would change the
    // number.
    const qsizetype fenetres = QApplication::topLevelWidgets().size();
    EXPECT_TRUE(EditionsEcrans.LancerImpressionEcranCourant(true));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), fenetres) << "the menu's question creates nothing";

    const std::string dossier = test::DossierArtefacts();
    const std::string selection = dossier + "/services-classes-selection.pdf", tout = dossier + "/services-classes-tout.pdf";
    int formes = 0;
    std::string libelleSelection;
    size_t titres = 0;
    test::Repondeur<TFicheImpServicesRessources> repondeur([&](TFicheImpServicesRessources* fi) {
        ++formes;
        EXPECT_EQ(fi->Genre, kListeParClasses);
        TQRVCLImprimante* p = fi->QRVCLImprimante1;
        test::SauverImage(fi, "services-classes-panneau");
        libelleSelection = p->RadioSelection->text().toStdString();
        // The box is cleared if it was checked, as the single title expected later needs one table
        // for all the classes. The click is near the left edge, where the box is drawn, since the
        // middle of a wide control can miss it.
        if (fi->CheckBoxUnTableauParRessource->isChecked())
            QTest::mouseClick(fi->CheckBoxUnTableauParRessource, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(p->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
        // The preview is replaced by exports to files, so the report that the preview button
        // builds can be read back. It must be set before that button is clicked.
        fi->QRVCLReport1.ShowPreview = [&](report::Report& r) {
            EXPECT_TRUE(r.ExportPdf(selection));
            r.ExportPng(dossier + "/services-classes-apercu", 60);
        };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
        // Replaced before the second preview, which would otherwise write over the selection's
        // PDF.
        fi->QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(tout)); };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        // Read before the form closes, and after the second preview, so it describes the printout
        // of every class.
        titres = fi->Titres.size();
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    });
    // Qt delivers a shortcut only in the active window; without this wait the key press could open
    // nothing.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    QTest::keyClick(f, Qt::Key_P, Qt::ControlModifier);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(formes, 1) << "Ctrl+P opens the services printout";
    // The streamed text is evaluated only when the check fails, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
    // The caption counts the classes shown, not their services. The parentheses are part of the
    // search: with two classes "(2)" is sought, which "(12)" doesn't satisfy.
    EXPECT_NE(libelleSelection.find("(" + std::to_string(classesMontrees.size()) + ")"), std::string::npos) << libelleSelection;
    EXPECT_EQ(titres, 1u) << "one table for all the classes";

    // The -layout option keeps the cells of a printed row on one line of text, which
    // LignesDansLOrdre relies on.
    const std::string texteSelection = test::Poppler("pdftotext", {"-layout", QString::fromStdString(selection), "-"});
    std::string manquante;
    EXPECT_TRUE(LignesDansLOrdre(texteSelection, lignes, manquante)) << manquante << "\n" << texteSelection;
    const std::string texteTout = test::Poppler("pdftotext", {"-layout", QString::fromStdString(tout), "-"});
    for (const char* titre : {"Classe et groupe", "Professeur", "Volume"})
        EXPECT_NE(texteTout.find(titre), std::string::npos) << titre << "\n" << texteTout.substr(0, 2000);
    EXPECT_GE(texteTout.size(), texteSelection.size());

    // the screen is as it was
    EXPECT_EQ(LignesGrille(g), lignes);
    EXPECT_EQ(g->currentRow(), courante);
    EXPECT_EQ(onglet->AffichageService->ServicesSelectionnes(), choisis);
    EXPECT_EQ(ListeServices().Ressources, classesMontrees);
}

} // namespace
} // namespace tvl
