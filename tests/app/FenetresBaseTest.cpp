// The windows about the open bases, used with the mouse; pictures in build/test-artifacts.
#include "Artefacts.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QTreeWidget>

#include "app/FenetresBase.h"
#include "basefile/ArchivesBase.h"
#include "basefile/MultiFichier.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CrochetsReseau.h"
#include "dialogs/Attente.h"

using namespace tvl;

namespace {

// Renders the widget itself, not the screen, so a window covering it does not show in the picture.
// The folder is created on demand; mkpath also succeeds when it already exists. A failed save is
// recorded with EXPECT, so the rest of the test still runs.
void Sauver(QWidget* w, const char* nom) {
    const QString dossier = ::essai::DossierArtefacts();
    QDir().mkpath(dossier);
    EXPECT_TRUE(w->grab().save(dossier + "/" + nom));
}

// Expected texts go through the same translation keys as the forms, so the comparisons do not
// depend on the wording of a given language.
QString T(const char* cle) { return win::ToQString(TraduireCle(cle)); }

// Clicks a row's cell of a list, with the keys held.
void Cliquer(QTreeWidget* l, int ligne, int colonne, Qt::KeyboardModifiers touches = {}) {
    // visualRect gives viewport coordinates, so the click must go to the viewport and not to the
    // list itself. The index has no parent: only top-level rows can be reached, and the list must
    // be laid out for the rectangle to be usable.
    const QRect r = l->visualRect(l->model()->index(ligne, colonne));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, touches, r.center());
}

} // namespace

TEST(FenetresBase, ModeExclusif) {
    for (bool http : {false, true}) {
        TFicheInfosModeExclusif f(http);
        f.show();
        // windowHandle() is null until the native window is created, hence the check before
        // isExposed(). The assertion after the wait stops the test before any click reaches a
        // window that is not on screen.
        TVL_ATTENDRE_QUE(f.windowHandle() && f.windowHandle()->isExposed());
        ASSERT_TRUE(f.windowHandle() && f.windowHandle()->isExposed());
        ASSERT_TRUE(f.windowHandle() && f.windowHandle()->isExposed());
        EXPECT_EQ(f.windowTitle(), T("EcnInfosModeExclusifTitre"));
        EXPECT_EQ(f.Labels[0]->text(), T("EcnInfosModeExclusifLabel1"));
        // Of the labels checked here, this is the one whose text depends on the constructor's
        // flag.
        EXPECT_EQ(f.Labels[4]->text(), T(http ? "EcnInfosModeExclusifLabel5VersionHttp" : "EcnInfosModeExclusifLabel5"));
        EXPECT_TRUE(f.Labels[2]->font().bold());
        // Saved for one variant only: both passes would write to the same file name.
        if (!http) Sauver(&f, "mode-exclusif.png");
        QTest::mouseClick(f.BtnFermer, Qt::LeftButton);
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_FALSE(f.isVisible());
    }
}

// Three bases, the second ticked: rows 1 and 2 removed in one click; a click in the second column
// ticks the first base. The main base is not removed here.
TEST(FenetresBase, ListeDesBasesOuvertes) {
    TMultiFichier liste(4);
    for (const char* nom : {"College.TVL", "Annexe.TVL", "Lycee.TVL"}) {
        ASSERT_TRUE(TMultiFichier::AjouterBase(&liste));
        // The new base is last, so its index is the count minus one: after the first add the count
        // is 1 and the name goes to index 0.
        TMultiFichier::MettreNomFichier(&liste, TMultiFichier::NombreBases(&liste) - 1, nom);
        TMultiFichier::MettreCharge(&liste, TMultiFichier::NombreBases(&liste) - 1, true);
    }
    TMultiFichier::MettreActive(&liste, 1, true);
    // The form works on this very list, not on a copy: the removals and ticks made by mouse below
    // are read back through it. It is declared before the form and so outlives it.
    TFicheMultiBases f(liste);
    f.show();
    TVL_ATTENDRE_QUE(f.windowHandle() && f.windowHandle()->isExposed());
    ASSERT_TRUE(f.windowHandle() && f.windowHandle()->isExposed());
    ASSERT_TRUE(f.windowHandle() && f.windowHandle()->isExposed());
    EXPECT_EQ(f.LabelNomBase->text(), "College.TVL");
    ASSERT_EQ(f.ListeBases->topLevelItemCount(), 3);
    // Italic marks a base that is not active: row 0 is italic, row 1, activated above, is not and
    // has text in its second column.
    EXPECT_TRUE(f.ListeBases->topLevelItem(0)->font(0).italic());
    EXPECT_FALSE(f.ListeBases->topLevelItem(1)->font(0).italic());
    EXPECT_FALSE(f.ListeBases->topLevelItem(1)->text(1).isEmpty());
    Sauver(&f, "bases-ouvertes.png");

    EXPECT_FALSE(f.BtnEnlever->isEnabled());
    // Selecting the main base alone leaves the remove button disabled, just as an empty selection
    // does.
    Cliquer(f.ListeBases, 0, 0);
    EXPECT_FALSE(f.BtnEnlever->isEnabled());
    Cliquer(f.ListeBases, 1, 0);
    EXPECT_TRUE(f.BtnEnlever->isEnabled());
    // Control extends the selection to rows 1 and 2; a plain click would replace row 1 by row 2
    // and leave two bases after the removal instead of one.
    Cliquer(f.ListeBases, 2, 0, Qt::ControlModifier);
    QTest::mouseClick(f.BtnEnlever, Qt::LeftButton);
    EXPECT_EQ(TMultiFichier::NombreBases(&liste), 1u);
    EXPECT_EQ(TMultiFichier::DonnerNomFichier(&liste, 0), "College.TVL");
    // The only active base was at index 1, so its removal brings the active count from 1 to 0.
    EXPECT_EQ(liste.NombreActives(), 0u);
    EXPECT_EQ(f.ListeBases->topLevelItemCount(), 1);
    EXPECT_FALSE(f.BtnEnlever->isEnabled());

    Cliquer(f.ListeBases, 0, 1);
    EXPECT_TRUE(TMultiFichier::EstActive(&liste, 0));
    EXPECT_FALSE(f.ListeBases->topLevelItem(0)->font(0).italic());

    // beyond four bases the add is refused before any file is opened
    for (int i = 0; i < 3; ++i) {
        TMultiFichier::AjouterBase(&liste);
        TMultiFichier::MettreCharge(&liste, TMultiFichier::NombreBases(&liste) - 1, true);
    }
    bool ouvert = false;
    f.ChoisirFichier = [] { return std::string("/tmp/x.TVL"); };
    // Replaces the real opening and records that it was called; the flag must stay false, since
    // the refusal comes first.
    f.OuvrirAutreBase = [&](const std::string&) { return ouvert = true; };
    std::vector<std::string> messages;
    // The handlers are global and the replacement captures a local vector by reference, so the
    // saved copy is put back right after the click, before that vector goes out of scope.
    const ControlesPourDonnees avant = ControlesDonnees;
    ControlesDonnees.AfficherMessage = [&](const std::string& t, const std::string&) { messages.push_back(t); };
    QTest::mouseClick(f.BtnAjouter, Qt::LeftButton);
    ControlesDonnees = avant;
    EXPECT_FALSE(ouvert);
    // Comparing whole vectors also checks that the message was shown exactly once.
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnMultiBasesMaximumAtteint")});
    QTest::mouseClick(f.BtnFermer, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Rejected);
}

// No base saved: the current version, no location, no date; the counts at zero.
TEST(FenetresBase, InformationsSansBase) {
    TFicheInformationBase f;
    f.show();
    TVL_ATTENDRE_QUE(f.windowHandle() && f.windowHandle()->isExposed());
    ASSERT_TRUE(f.windowHandle() && f.windowHandle()->isExposed());
    ASSERT_TRUE(f.windowHandle() && f.windowHandle()->isExposed());
    EXPECT_EQ(f.LabelValeurVersion->text(), "9.0.1.7");
    EXPECT_TRUE(f.LabelValeurEmplacementTavelin->text().isEmpty());
    EXPECT_TRUE(f.LabelValeurDate->text().isEmpty());
    // One line per count, joined by line breaks with none after the last.
    EXPECT_EQ(f.MemoStructuresFixes1->toPlainText(),
              "- 0 " + T("EcnAffInformationBaseProfesseurs") + "\n- 0 " + T("EcnAffInformationBaseClasses") + "\n- 0 " +
                  T("EcnAffInformationBaseEleves"));
    EXPECT_EQ(f.ListeOperations->topLevelItemCount(), 0);
    Sauver(&f, "informations-base.png");
    QTest::mouseClick(f.BtnFermer, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

// The archive form while a base is packed: the bar advances, the other windows are disabled,
// then enabled again.
TEST(FenetresBase, FicheArchive) {
    QWidget autre;
    autre.show();
    CoquilleDonnees.MontrerProgression(TraduireCle("EcnZipCompactageBaseCours"), 10);
    TFicheZipAb* fiche = nullptr;
    // The progress call returns no form, so it is looked up among the application's top-level
    // windows by its type.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* z = dynamic_cast<TFicheZipAb*>(w)) fiche = z;
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(fiche->isVisible());
    EXPECT_FALSE(autre.isEnabled());
    // Four steps out of the maximum of 10 given above: the bar must read 4, a step count and not a
    // percentage.
    for (int i = 0; i < 4; ++i) CoquilleDonnees.AvancerProgression();
    EXPECT_EQ(fiche->ProgressBar1->value(), 4);
    EXPECT_EQ(fiche->size(), QSize(280, 240));
    auto* image = fiche->findChild<QLabel*>("ImagePatience");
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->pixmap().isNull());
    Sauver(fiche, "fiche-archive.png");
    // The form's pointer is not used after this call; only the other window is examined.
    CoquilleDonnees.CacherProgression();
    EXPECT_TRUE(autre.isEnabled());
}

// The menu's commands open the notice and the list of the program's open bases, modally; the list
// shows the main base's entry.
TEST(FenetresBase, CommandesDuMenu) {
    TRegistreCoquille& r = RegistreCoquille();
    ASSERT_TRUE(r.Visible("CmdInfosModeExclusif"));
    ASSERT_TRUE(r.Visible("CmdBasesOuvertes"));
    // Relies on the shared list of open bases being empty at this point, which is why the tests
    // that add to it also remove their entry.
    EXPECT_FALSE(r.Active("CmdBasesOuvertes"));  // no base loaded
    bool notice = false;
    {
        // The responder must exist before the command runs: the form is modal, so Executer returns
        // only once the click inside this lambda has closed it.
        test::Repondeur<TFicheInfosModeExclusif> rep([&](TFicheInfosModeExclusif* f) {
            // The finding is kept in a local and checked afterwards, so the test also fails if the
            // form never appeared.
            notice = f->Labels[3]->text() == T("EcnInfosModeExclusifLabel4");
            QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
        });
        EXPECT_TRUE(r.Executer("CmdInfosModeExclusif"));
    }
    EXPECT_TRUE(notice);

    ASSERT_TRUE(AjouterBaseOuverte());
    EntreeCourante()->SetNomFichier("College.TVL");
    EntreeCourante()->SetCharge(true);
    // Marking the entry as loaded is what turns the command from inactive to active.
    EXPECT_TRUE(r.Active("CmdBasesOuvertes"));
    QString vu;
    {
        test::Repondeur<TFicheMultiBases> rep([&](TFicheMultiBases* f) {
            vu = f->LabelNomBase->text() + "|" + f->ListeBases->topLevelItem(0)->text(0);
            QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
        });
        EXPECT_TRUE(r.Executer("CmdBasesOuvertes"));
    }
    EXPECT_EQ(vu, "College.TVL|College.TVL");
    EnleverBaseOuverte();
}

// "Ajouter une base" offers, in the main base's folder, only what it can open beside it: whole
// bases in one file (a ".sav" copy, a timer's copy, a base of an older version), not a base in
// per-table files nor another file.
TEST(FenetresBase, AjouterUneBaseNeProposeQueCeQuIlPeutOuvrir) {
    QTemporaryDir dossier;
    // The file object closes when the lambda returns, so the bytes are on disk before the dialog
    // lists the folder.
    auto ecrire = [&](const char* nom, const QByteArray& octets) {
        QFile f(dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    };
    // The length is given explicitly because the literal holds zero bytes, at which a plain C
    // string would be cut short.
    const QByteArray unFichier("\xFF\xFF\x09\x00\x00\x00\x01\x00", 8);
    ecrire("Copie.sav", unFichier);
    ecrire("Minute.TVL.tmp", unFichier);
    ecrire("Vieille.TVL", unFichier);
    ecrire("College.TVL", QByteArray("\x09\x00\x00\x00\x01\x00", 6) + QByteArray(200, 0));
    // Same bytes as the accepted files, so only its name can keep it out of the list.
    ecrire("notes.txt", unFichier);
    ASSERT_TRUE(AjouterBaseOuverte());
    EntreeCourante()->SetNomFichier("College.TVL");
    // Points the main base at the temporary folder, where the file dialog is expected to open.
    EntreeCourante()->SetRepertoire(win::FromQString(dossier.path()));
    EntreeCourante()->SetCharge(true);
    QStringList vus;
    // Declared before the command runs because this dialog opens inside the other responder's
    // click on the add button. It is answered first, then that click returns and the list can be
    // closed.
    test::Repondeur<QFileDialog> choix([&](QFileDialog* d) {
        // This is the object name inside Qt's own file dialog; a native system dialog has no such
        // child.
        auto* vue = d->findChild<QAbstractItemView*>("listView");
        ASSERT_NE(vue, nullptr);
        // the folder is listed in the background
        TVL_ATTENDRE_QUE((vue->model()->rowCount(vue->rootIndex())) == (3));
        ASSERT_EQ(vue->model()->rowCount(vue->rootIndex()), 3);
        // The rows are read under the view's root index because the model is a tree of folders,
        // whose top level is not the folder shown.
        for (int i = 0; i < vue->model()->rowCount(vue->rootIndex()); ++i) vus << vue->model()->index(i, 0, vue->rootIndex()).data().toString();
        // Cancelling adds no base, so the single entry made above is all there is to remove at the
        // end.
        d->reject();
    });
    test::Repondeur<TFicheMultiBases> liste([&](TFicheMultiBases* f) {
        QTest::mouseClick(f->BtnAjouter, Qt::LeftButton);
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    EXPECT_TRUE(RegistreCoquille().Executer("CmdBasesOuvertes"));
    // Sorted so that the comparison does not depend on the order in which the dialog lists the
    // files.
    vus.sort();
    EXPECT_EQ(vus, (QStringList{"Copie.sav", "Minute.TVL.tmp", "Vieille.TVL"}));
    EntreeCourante()->SetCharge(false);
    EnleverBaseOuverte();
}
