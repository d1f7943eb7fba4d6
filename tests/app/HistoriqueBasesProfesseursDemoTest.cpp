// The history of the marks files reached in the real main window on the demonstration base, as an
// administrator made on the users screen: Data > Teachers > "B" shows one row per file under a row
// per teacher; the last-operation radio and the sort button clicked change the rows; a base row
// clicked and deleted (answered Yes) leaves the history, which the base keeps once saved and opened
// again; "Imprimer" opens the printout, previewed to PDF and read back.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "objectdb/Traduction.h"
#include "people/DonneeProfesseur.h"
#include "people/FicheDonnees.h"
#include "people/HistoriqueBasesProfesseurs.h"
#include "controls/AdministrationPourEcrans.h"
#include "dialogs/FicheSelection.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpListeBasesProf.h"
#include "tables/personnes/TvlBasesProfesseurs.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl::essai_demo {
namespace {
namespace historique_bases_demo {

// One account serves to create the profile, to connect and, in the consultation test, to connect
// again. Its first field is also the "AH" that the first test gives as the importing user.
constexpr ::essai::CompteEssai kAdministrateurHistorique{"AH", "BASES"};

// The fixture is built anew for each test, so both guards are constructed before a test's body
// runs and destroyed after it. Each one is bound to a global that the connection or the opening
// can touch.
class HistoriqueBasesDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};

    // The order matters: the account is first made in the profiles file of the test's folder, the
    // connection then reads that same file, and the window opens last, under the connected user.
    // The assertions here leave only this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void OuvrirAdministrateur(std::vector<std::string> ligne = {}) {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurHistorique, "Administrateur des bases"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        // The callback takes its own copy of the command line. An empty list is what these tests
        // pass to work in modification; {"/consultation"} is the list that gives the read-only
        // mode.
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurHistorique, [ligne] { return ConnecterEtChoisirModeAcces(ligne); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    }
    // Reads one column as the table shows it now, converted to the program's own string encoding
    // so that it compares directly with the program's texts. The page must already be open, as its
    // pointer is used unchecked.
    static std::vector<std::string> Colonne(int c) {
        std::vector<std::string> v;
        QTableWidget* t = FicheListeBasesProf()->ListeDesBases;
        // A cell without item gives an empty string instead of being skipped, so an index in the
        // result remains the row number.
        for (int r = 0; r < t->rowCount(); ++r) v.push_back(t->item(r, c) ? win::FromQString(t->item(r, c)->text()) : "");
        return v;
    }
};

TEST_F(HistoriqueBasesDemo, LaPageBMontreSupprimeEtImprimeLHistorique) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    const std::vector<uint32_t> profs = ProfesseursCourantsBasesProfesseurs();
    // Two teachers are needed: the first has two files, one of them imported, and the second has a
    // single one that must survive the deletion.
    ASSERT_GE(profs.size(), 2u);
    const uint32_t a = profs[0], b = profs[1];
    // what two generations and an import left, recorded as the program records them
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(a, 1, 1, {3, 30, 2, 0}, 46000.5));
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(a, 2, 0, {4, 40, 2, 0}, 46002.5));
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(b, 1, 0, {5, 50, 0, 1}, 46001.5));
    // The import has the teacher and number of the first generation, so it completes that file
    // instead of adding one. Four recordings thus make three files: base 1 and base 2 of the first
    // teacher, base 1 of the second.
    ASSERT_TRUE(EnregistrerImportationBaseProfesseur(a, 1, {3, 31, 2, 0}, "AH", 46003.5));

    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageBasesProfesseurs)) << "the B button for the administrator";
    TFicheAffichageListeBasesProf* v = FicheListeBasesProf();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->ListeDesBases->isVisible());
    // With the teachers' rows the layout is: row 0 the first teacher, row 1 his base 2, row 2 his
    // base 1, then the second teacher and his file, 2 + 3 = 5. The deletion below relies on these
    // positions.
    EXPECT_EQ(v->ListeDesBases->rowCount(), 5) << "two teacher rows, three files";
    const std::string nomA = ListeBasesProfesseursTexteProfesseur(a);
    EXPECT_EQ(Colonne(0)[0], nomA);
    // Base 2, generated at 46002.5, precedes base 1 although base 1 was imported later, at
    // 46003.5: the order follows the generation, not the import.
    EXPECT_EQ(Colonne(1)[1], FormaterDateHeureBaseProfesseur(46002.5)) << "newest first";
    EXPECT_TRUE(v->BtnSupprimer->isVisible()) << "modification: deletion offered";
    test::SauverImage(f, "historique-bases-professeurs-administrateur");

    // last operation of each teacher: one row each, base 2 shown with the import of base 1
    QTest::mouseClick(v->RBDerniereOperation, Qt::LeftButton, {}, QPoint(5, 5));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(v->ListeDesBases->rowCount(), 2);
    test::SauverImage(f, "historique-bases-professeurs-derniere-administrateur");
    // All operations must be shown again before sorting, otherwise the counts below would apply to
    // the reduced list.
    QTest::mouseClick(v->RBToutesLesOperations, Qt::LeftButton, {}, QPoint(5, 5));
    // sorted by date: a day row before each day's files, the teacher column last
    QTest::mouseClick(v->BtnTri, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    // The days are those of the generations, 46000, 46001 and 46002. The import's day, 46003, gets
    // no row of its own, or there would be seven rows.
    EXPECT_EQ(v->ListeDesBases->rowCount(), 6) << "three days, three files";
    // Row 0 is a day, row 1 the first file under it. The oldest and the newest days both hold a
    // file of the first teacher, so this check does not depend on the direction of the sort.
    EXPECT_EQ(Colonne(v->ListeDesBases->columnCount() - 1)[1], nomA);
    // A second click returns to the grouping by teacher, which puts base 1 back on row 2 for the
    // click that follows.
    QTest::mouseClick(v->BtnTri, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();

    // the row of base 1 of the first teacher clicked, deleted, Yes answered
    int questions = 0;
    // The replacement answers OK when the box has an OK button and Yes otherwise, so a Yes/No
    // confirmation is accepted without a window waiting for the user. It is installed just before
    // the deletion so that the counter starts there, and the texts are kept to check the question
    // asked.
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        ++questions;
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
    };
    QTableWidget* t = v->ListeDesBases;
    // visualItemRect gives coordinates inside the viewport, so the click goes to the viewport and
    // not to the table, whose headers would shift it.
    const QRect cellule = t->visualItemRect(t->item(2, 1));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cellule.center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(v->BtnSupprimer->isEnabled());
    QTest::mouseClick(v->BtnSupprimer, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(messages.back(), TraduireCle("EcnAffListeBasesProfVoulezVousSupprimerLesBases"));
    EXPECT_EQ(BasesProfesseursCompter(), 2u);
    // Generation and import were one record, so deleting the row removes both traces. Three files
    // become two, and the list keeps two teacher rows and two files, four in all.
    EXPECT_FALSE(BaseDejaImportee(a, 1)) << "the imported base 1 was the one deleted";
    EXPECT_EQ(v->ListeDesBases->rowCount(), 4);

    // "Imprimer": the printout, Tout previewed to PDF
    const std::string pdf = test::DossierArtefacts() + "/historique-bases-professeurs-imprime-administrateur.pdf";
    // A PDF left by an earlier run would let the text checks pass without any printing, so it is
    // removed first.
    QFile::remove(QString::fromStdString(pdf));
    int formes = 0;
    {
        // The responder must exist before the button is clicked, since its function drives the
        // printout form once that form appears. The inner block ends its life before the PDF is
        // read.
        test::Repondeur<TFicheImpListeBasesProf> repondeur([&](TFicheImpListeBasesProf* fi) {
            ++formes;
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
            // The preview is replaced by an export to PDF. This has to be set before the preview
            // button is clicked, as that click is what calls it.
            fi->QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf)); };
            QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
            QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        });
        QTest::mouseClick(v->BtnImprimer, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    // Proves that the form really opened, once; without it the text below would come from no
    // printout.
    ASSERT_EQ(formes, 1);
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    // pdftotext writes UTF-8, so the name goes from the program's encoding through QString to
    // UTF-8 before the search.
    EXPECT_NE(texte.find(win::ToQString(nomA).toStdString()), std::string::npos) << texte;
    EXPECT_NE(texte.find(FormaterDateBaseProfesseur(46002.5)), std::string::npos) << texte;
    // Day 46003 belonged to the deleted file alone, so its absence shows that the printout follows
    // the deletion. The date found just above proves that the text was read at all.
    EXPECT_EQ(texte.find(FormaterDateBaseProfesseur(46003.5)), std::string::npos) << "the deleted import is not printed\n" << texte;

    // saved, closed and opened again: the deletion is in the base
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    FermerBase();
    // Reopening reads the file again, so the checks that follow bear on what was saved and not on
    // records still in memory.
    ASSERT_TRUE(OuvrirBase(Base(), false)) << (messages.empty() ? "" : messages.back());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(BasesProfesseursCompter(), 2u);
    EXPECT_TRUE(BaseGenereeExiste(a, 2));
    EXPECT_TRUE(BaseGenereeExiste(b, 1));
    EXPECT_FALSE(BaseGenereeExiste(a, 1));
}

// The same administrator in consultation mode: the page shows the history, prints it, and offers
// neither the selection of rows nor their deletion.
TEST_F(HistoriqueBasesDemo, EnConsultationNiSelectionNiSuppression) {
    test::ImprimantesEssai imprimantes;
    // a generation recorded in modification and saved
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    const std::vector<uint32_t> profs = ProfesseursCourantsBasesProfesseurs();
    ASSERT_FALSE(profs.empty());
    // The record has to be made and saved before the change of mode, because consultation refuses
    // to record, as checked further down.
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(profs[0], 1, 0, {1, 2, 0, 0}, 46000.5));
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    FermerBase();
    // the same administrator, in consultation
    ASSERT_TRUE(connexion_->Connecter(kAdministrateurHistorique, [] { return ConnecterEtChoisirModeAcces({"/consultation"}); }));
    ASSERT_TRUE(OuvrirBase(Base(), false)) << (messages.empty() ? "" : messages.back());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_FALSE(ModeAccesEnModification());
    EXPECT_FALSE(EnregistrerGenerationBaseProfesseur(profs[0], 2, 0, {}, 46001.5)) << "consultation writes nothing";
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageBasesProfesseurs));
    TFicheAffichageListeBasesProf* v = FicheListeBasesProf();
    ASSERT_NE(v, nullptr);
    // One teacher row and one file row; the click below aims at row 1, the file, which is a row
    // that could be deleted in modification.
    ASSERT_EQ(v->ListeDesBases->rowCount(), 2);
    EXPECT_FALSE(v->BtnSupprimer->isVisible());
    EXPECT_EQ(v->ListeDesBases->selectionMode(), QAbstractItemView::NoSelection);
    QTableWidget* t = v->ListeDesBases;
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(1, 1)).center());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(v->SelectionContientBaseProfesseur());
    // The button is hidden, so the method is called directly: the record must remain even when the
    // deletion is reached by another way than the button.
    v->SupprimerBasesProfesseursSelectionnees();
    EXPECT_EQ(BasesProfesseursCompter(), 1u);
    test::SauverImage(f, "historique-bases-professeurs-consultation-administrateur");
}

// The teachers' selection button: the dialog opens with every current teacher ticked; the second
// teacher of the dialog unticked and validated leaves the list and the printout, the label then
// reads "(n/m : ...)"; opened again it shows that teacher unticked, and Cancel changes nothing.
TEST_F(HistoriqueBasesDemo, LeChoixDesProfesseursFiltreLaListeEtLImprime) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    const std::vector<uint32_t> profs = ProfesseursCourantsBasesProfesseurs();
    ASSERT_GE(profs.size(), 2u);
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(profs[0], 1, 0, {1, 1, 0, 0}, 46000.5));
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageBasesProfesseurs));
    TFicheAffichageListeBasesProf* v = FicheListeBasesProf();
    ASSERT_NE(v, nullptr);
    const std::string tous = "(" + TraduireCle("EcnAffListeBaseProfTous") + ")";
    EXPECT_EQ(win::FromQString(v->LibelleProfesseurs->text()), tous);
    ASSERT_TRUE(v->BtnSelectionClasses->isVisible());

    // first opening: every teacher ticked; the first two rows' teachers noted; cancelled
    uint32_t a = 0, b = 0;
    // Starting at -1 makes the comparisons fail if the dialog never opened, whereas 0 could pass
    // for a real count.
    int coches = -1, lignes = -1;
    QString titre;
    {
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* d) {
            coches = CompterLignesCochees();
            lignes = CompterLignesAffichees();
            titre = d->windowTitle();
            // The dialog has its own order, which need not be that of profs, so the two teachers
            // are taken from its rows, counted from 1. A teacher left at 0 means that the row was
            // not found.
            if (AllerALigneSelection(1)) a = LigneSel().Element;
            if (AllerALigneSelection(2)) b = LigneSel().Element;
            QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
        });
        QTest::mouseClick(v->BtnSelectionClasses, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(lignes, int(profs.size()));
    EXPECT_EQ(coches, int(profs.size())) << "every current teacher ticked";
    EXPECT_EQ(win::FromQString(titre), TraduireCle("EcnCriteresSelectionAbsRetSelectionProfesseurs"));
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_EQ(win::FromQString(v->LibelleProfesseurs->text()), tous) << "cancelled: nothing changes";

    // Number 7 cannot clash with the base 1 recorded above, whose teacher may well be one of these
    // two. Both need a file, since a teacher without one could not be seen leaving the list.
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(a, 7, 0, {2, 20, 0, 0}, 46001.5));
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(b, 7, 0, {3, 30, 0, 0}, 46002.5));
    // The records were added without going through the page, so it is redrawn before being read.
    v->Actualiser();
    const std::string nomA = ListeBasesProfesseursTexteProfesseur(a), nomB = ListeBasesProfesseursTexteProfesseur(b);
    // Reads the table again at each call, so the same test serves before and after the choice. It
    // looks for the exact name in column 0, where the grouping by teacher writes it.
    const auto montre = [&](const std::string& nom) {
        const std::vector<std::string> c = Colonne(0);
        return std::find(c.begin(), c.end(), nom) != c.end();
    };
    ASSERT_TRUE(montre(nomA));
    ASSERT_TRUE(montre(nomB));

    // the second row's tick clicked off, validated
    bool bDecoche = false;
    {
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* d) {
            TVyxStringList* l = d->ListeSelection->Liste;
            vcl::TRect rc;
            l->RectangleCellule(0, 2, rc);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((rc.Left + rc.Right) / 2, (rc.Top + rc.Bottom) / 2));
            // Checked while the dialog is still open, before validation. The row is read only if
            // the move to it succeeded, and it must still be the second teacher's.
            bDecoche = AllerALigneSelection(2) && LigneSel().Element == b && !LigneSel().Cochee;
            test::SauverImage(d, "historique-bases-choix-professeurs-administrateur");
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
        });
        QTest::mouseClick(v->BtnSelectionClasses, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_TRUE(bDecoche) << "the click took the second teacher's tick off";
    EXPECT_TRUE(montre(nomA));
    EXPECT_FALSE(montre(nomB)) << "the unticked teacher leaves the list";
    std::string premier;
    std::vector<uint32_t> choisis;
    for (uint32_t p : profs)
        if (p != b) choisis.push_back(p);
    // The name in the label is that of the chosen teacher with the lowest record number, not the
    // first in the alphabet, hence the sort before front().
    std::sort(choisis.begin(), choisis.end());
    // The current teacher is the wanted one only inside the function, so the name is copied out
    // there.
    SurEnregistrement(UniteProfesseurs(), choisis.front(),
                      [&] { premier = ProfesseurCourant().Nom.Texte() + " " + ProfesseurCourant().Prenom.Texte(); });
    // With 12 current teachers and one unticked, the label reads "(11/12 : " then the name, first
    // name and "...)".
    const std::string attendu = "(" + std::to_string(choisis.size()) + "/" + std::to_string(ProfesseursCompterNonHistoriques()) +
                                " : " + premier + "...)";
    EXPECT_EQ(win::FromQString(v->LibelleProfesseurs->text()), attendu);
    // The names are counted by the dashes between them: three teachers give two dashes, 2 + 1 = 3.
    // This supposes that the chosen names contain no dash themselves.
    EXPECT_EQ(v->LibelleProfesseurs->toolTip().count('-') + 1, int(choisis.size())) << "the hint lists the chosen teachers";
    test::SauverImage(f, "historique-bases-professeurs-choisis-administrateur");

    // opened again: the second teacher unticked, the others ticked; cancelled
    int cochesEnsuite = -1;
    bool bEncoreDecoche = false;
    {
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* d) {
            cochesEnsuite = CompterLignesCochees();
            bEncoreDecoche = AllerALigneSelection(2) && LigneSel().Element == b && !LigneSel().Cochee;
            QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
        });
        QTest::mouseClick(v->BtnSelectionClasses, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    // Exactly one tick is missing: the validated choice was kept, and nobody else lost theirs.
    EXPECT_EQ(cochesEnsuite, int(profs.size()) - 1);
    EXPECT_TRUE(bEncoreDecoche);
    EXPECT_FALSE(montre(nomB));

    // the printout follows the choice
    const std::string pdf = test::DossierArtefacts() + "/historique-bases-professeurs-choisis-administrateur.pdf";
    // No counter watches the form in this test; with the old PDF gone, a form that never opened
    // leaves no text in which to find the first teacher.
    QFile::remove(QString::fromStdString(pdf));
    {
        test::Repondeur<TFicheImpListeBasesProf> repondeur([&](TFicheImpListeBasesProf* fi) {
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
            fi->QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf)); };
            QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
            QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        });
        QTest::mouseClick(v->BtnImprimer, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    EXPECT_NE(texte.find(win::ToQString(nomA).toStdString()), std::string::npos) << texte;
    // This absence has a meaning only because the first teacher was found in the same text. Both
    // had a file recorded, so the choice alone separates them.
    EXPECT_EQ(texte.find(win::ToQString(nomB).toStdString()), std::string::npos) << "the unticked teacher is not printed\n" << texte;
}

} // namespace historique_bases_demo
} // namespace
} // namespace tvl::essai_demo
