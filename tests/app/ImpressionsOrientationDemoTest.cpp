// The guidance printouts in the real program on the demonstration base, the supervisor logged in:
// on the guidance tab's entry view, a class and its pupils clicked, Ctrl+P opens the guidance sheet
// printout, whose list mode is chosen with the keyboard and previewed to PDF; on the chooser's list
// view Ctrl+P opens the recap printout, previewed to PDF with every pupil of the list. The forms'
// pictures taken with the supervisor's rights.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "controls/Ecran.h"
#include "dialogs/ElevesPanel.h"
#include "dialogs/PanelEleves.h"
#include "guidance/AffichageSaisieOrientation.h"
#include "guidance/ChoixVueOrientation.h"
#include "guidance/ListeOrientation.h"
#include "guidance/impressions/ImpRecapOrientation.h"
#include "guidance/impressions/ImpSaisieOrientation.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "people/OngletsNotesOrientation.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {
namespace {
namespace impressions_orientation_demo {

// Page texts and form texts meet as UTF-8: the tables and the translations give ANSI text, while
// Pages returns UTF-8, so a name with an accent is found in a page only once it has gone through
// here.
std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }

class ImpressionsOrientationDemo : public essai_demo::FenetreSurDemo {
public:
    // The print options outlive the form that set them, and the first test leaves its list mode
    // stored. Emptying both sets keeps that choice from reaching the next test, since the guidance
    // sheet is expected to open on mode 0. A set that was never created comes back null and is
    // skipped.
    void TearDown() override {
        for (const char* n : {"impOrientationSaisieOrientation", "impOrientationSaisieRecap"})
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(n)) p->Vider();
        essai_demo::FenetreSurDemo::TearDown();
    }
    // An ASSERT leaves only the function it stands in, so callers wrap this helper and the next
    // one in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void AtteindreVue(int vue) {
        ASSERT_TRUE(CliquerOnglet(kOngletOrientation));
        ASSERT_TRUE(ChoixVueOrientationAffiche());
        // The button is clicked only when another view is shown; the last assertion holds for both
        // paths.
        if (VueOrientationCourante() != vue) {
            QToolButton* b = BoutonVueOrientation(vue);
            ASSERT_NE(b, nullptr);
            QTest::mouseClick(b, Qt::LeftButton);
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_EQ(VueOrientationCourante(), vue);
    }
    // The first class of the classes list clicked, then its first `nombre` pupils.
    static void ChoisirClasseEtEleves(int nombre) {
        TFicheListeRessources* liste = FicheListeClasses();
        ASSERT_NE(liste, nullptr);
        QListWidget* l = liste->Liste;
        ASSERT_GT(l->count(), 0);
        // An item view takes its mouse events on the viewport, and visualItemRect is in viewport
        // coordinates, so the click must go there and not to the list itself.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_NE(FicheListeElevesSelection, nullptr);
        TVyxSortedStringList* eleves = FicheListeElevesSelection->ListeElevesSelection;
        // RowCount includes the fixed heading rows: with 1 fixed row and a count of 25, there are
        // 24 pupils to choose from.
        const int lignes = eleves->Liste->RowCount() - eleves->Liste->FixedRows();
        ASSERT_GE(lignes, nombre);
        // rang counts pupils from 0, so the fixed rows are added to reach the grid row; the click
        // lands in the middle of that row's first cell.
        const auto cliquer = [&](int rang, Qt::KeyboardModifiers m) {
            vcl::TRect r;
            eleves->RectangleCellule(0, eleves->Liste->FixedRows() + rang, r);
            QTest::mouseClick(eleves->Liste->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            essai_coquille::TournerJusquAOisivete();
        };
        cliquer(0, {});
        // Shift extends the selection from the first row to the last one wanted: for 3 pupils,
        // ranks 0 and 2 are clicked and rank 1 is taken with them. For one pupil the plain click
        // is enough.
        if (nombre > 1) cliquer(nombre - 1, Qt::ShiftModifier);
    }
    // pdftotext ends each page with a form feed, so two pages "A\fB\f" split into "A", "B" and an
    // empty piece, which the trim test drops. A page without text is dropped too, so the result
    // counts the pages that carry text.
    static std::vector<std::string> Pages(const std::string& pdf) {
        std::vector<std::string> pages;
        const std::string t = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        for (const QString& p : QString::fromStdString(t).split('\f'))
            if (p.trimmed().size() > 0) pages.push_back(p.toStdString());
        return pages;
    }
    test::ImprimantesEssai imprimantes;
};

// The entry view: Ctrl+P, the complete sheet of each of the two pupils, then the list mode chosen
// with the keyboard: the list of the level's orientations.
TEST_F(ImpressionsOrientationDemo, FicheDOrientationParCtrlP) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_NO_FATAL_FAILURE(AtteindreVue(kVueOrientationSaisie));
    ASSERT_NO_FATAL_FAILURE(ChoisirClasseEtEleves(2));
    ASSERT_TRUE(SaisieOrientationAffichee());
    const std::vector<uint32_t> eleves = FicheAffichageSaisieOrientation->Eleves;
    ASSERT_EQ(eleves.size(), 2u);
    const std::string dossier = test::DossierArtefacts();
    const std::string fiche = dossier + "/orientation-ctrlp-fiche-superviseur.pdf", liste = dossier + "/orientation-ctrlp-liste-superviseur.pdf";
    // A PDF left by an earlier run would otherwise satisfy the checks below even if nothing were
    // exported.
    for (const std::string& p : {fiche, liste}) QFile::remove(QString::fromStdString(p));
    int formes = 0;
    {
        // The responder must exist before Ctrl+P is sent, as its script drives the form once it
        // opens. The script counts its runs, because its expectations would pass unnoticed if it
        // never ran.
        test::Repondeur<TFicheImpOrientationSaisieOrientation> utilisateur([&](TFicheImpOrientationSaisieOrientation* fi) {
            ++formes;
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            p->Onglets->setCurrentIndex(0);
            test::SauverImage(fi, "orientation-impression-fiche-superviseur");
            EXPECT_EQ(fi->ComboBoxModeImpression->currentIndex(), 0) << "the complete sheet first";
            // The preview is replaced by an export to a file. The handler is set again before the
            // second preview, so each mode writes its own PDF.
            fi->QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(fiche)); };
            QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
            // the list of orientations, chosen with the keyboard
            fi->ComboBoxModeImpression->setFocus();
            // Two steps down take the mode from index 0 to index 2, the value expected in the
            // options.
            QTest::keyClick(fi->ComboBoxModeImpression, Qt::Key_Down);
            QTest::keyClick(fi->ComboBoxModeImpression, Qt::Key_Down);
            EXPECT_EQ(fi->Options.Mode, 2);
            EXPECT_FALSE(fi->GroupBoxSignataire->isVisibleTo(fi));
            fi->QRVCLReport1.ShowPreview = [&](report::Report& r) {
                EXPECT_TRUE(r.ExportPdf(liste));
                r.ExportPng(dossier + "/orientation-ctrlp-liste-superviseur", 50);
            };
            QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
            QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    ASSERT_EQ(formes, 1) << EtatCtrlP;
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
    const std::vector<std::string> pages = Pages(fiche);
    ASSERT_EQ(pages.size(), 2u) << "one page a pupil";
    std::vector<std::string> noms;
    for (const uint32_t e : eleves) noms.push_back(Utf8(LireEnregistrement<Eleve>(e)->Nom.Texte()));
    const std::string titre = Utf8(TraduireCle("EcnImpOrientationSaisieOrientationOrientationDe"));
    for (const std::string& page : pages) {
        EXPECT_NE(page.find(titre), std::string::npos) << page;
        // Either pupil's name is accepted, which leaves the order of the sheets free.
        EXPECT_TRUE(std::any_of(noms.begin(), noms.end(), [&](const std::string& n) { return page.find(n) != std::string::npos; })) << page;
    }
    const std::vector<std::string> l = Pages(liste);
    ASSERT_FALSE(l.empty());
    EXPECT_NE(l[0].find(Utf8(TraduireCle("EcnImpOrientationSaisieOrientationListeorientationListeEtablissement"))), std::string::npos) << l[0];
    // the mode is kept for the next opening
    TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes("impOrientationSaisieOrientation");
    ASSERT_NE(o, nullptr);
    // The default passed is false, so true can only come from a stored value.
    EXPECT_TRUE(o->LireBooleen("ListeDesOrientations", false));
}

// The list view: Ctrl+P opens the recap, every row of the list printed.
TEST_F(ImpressionsOrientationDemo, RecapitulatifParCtrlP) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_NO_FATAL_FAILURE(AtteindreVue(kVueOrientationListe));
    TFicheListeOrientation* l = FicheListeOrientation;
    ASSERT_NE(l, nullptr);
    l->ComboNiveau->setFocus();
    // The levels are walked down until one has rows, stopping at the last: with 4 levels and index
    // 3, 3 + 1 < 4 is false. The assertion after the loop tells the two endings apart.
    while (l->Lignes.empty() && l->ComboNiveau->currentIndex() + 1 < l->ComboNiveau->count()) {
        QTest::keyClick(l->ComboNiveau, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
        // The form is read again from its global after each change of level, so the loop does not
        // rely on the earlier pointer.
        l = FicheListeOrientation;
    }
    ASSERT_FALSE(l->Lignes.empty()) << "a level with pupils";
    // The rows are copied before printing, so the form's request and the PDF are compared with the
    // list as it stood before Ctrl+P.
    const std::vector<LigneOrientation> lignes = l->Lignes;
    const std::string pdf = test::DossierArtefacts() + "/orientation-ctrlp-recapitulatif-superviseur.pdf";
    QFile::remove(QString::fromStdString(pdf));
    int formes = 0;
    {
        test::Repondeur<TFicheImpOrientationSaisieRecap> utilisateur([&](TFicheImpOrientationSaisieRecap* fi) {
            ++formes;
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            EXPECT_EQ(fi->Demande.Lignes.size(), lignes.size());
            // A radio button ignores clicks beyond its indicator and label, where the centre of a
            // wide one can fall; a point near the left edge avoids that.
            QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
            test::SauverImage(fi, "orientation-impression-recapitulatif-superviseur");
            fi->QRVCLReport1.ShowPreview = [&](report::Report& r) {
                EXPECT_TRUE(r.ExportPdf(pdf));
                r.ExportPng(test::DossierArtefacts() + "/orientation-ctrlp-recapitulatif-superviseur", 50);
            };
            QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
            QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    ASSERT_EQ(formes, 1) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    std::string texte;
    // The pages are joined because a pupil's row may be on any of them.
    for (const std::string& p : Pages(pdf)) texte += p;
    EXPECT_NE(texte.find(Utf8(TraduireCle("EcnImpOrientationSaisieRecapTitrePage"))), std::string::npos) << texte;
    for (const LigneOrientation& x : lignes) {
        const std::string nom = Utf8(LireEnregistrement<Eleve>(x.Eleve)->Nom.Texte());
        // Only the first 8 bytes are searched, so a longer name cut short in its column still
        // matches: "BERTHELOT" is sought as "BERTHELO", while "MARTIN" is sought whole.
        EXPECT_NE(texte.find(nom.substr(0, 8)), std::string::npos) << nom;
    }
}

} // namespace impressions_orientation_demo
} // namespace
} // namespace tvl
