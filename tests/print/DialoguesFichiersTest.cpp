// The file and folder dialogs driven as a user drives them: the folder chooser's action button, the
// check-box dialog's layout, the zip archive's name from the browsed base, the teacher-files number
// panel, and the input box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include "GardeCrochet.h"
#include "ImpressionEssai.h"
#include "controls/Ecran.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "print/dialogs/VclDlgs.h"
#include "dialogs/Attente.h"

namespace tvl {
namespace {

// The index of the named entry in the dialog's list, invalid while the list does not show it (the
// folder is read in the background: the callers wait for it).
QModelIndex Entree(QFileDialog* d, const QString& nom) {
    // The list is found by the name Qt gives it in its own file dialog, so the system's native
    // dialog would not do.
    auto* v = d->findChild<QListView*>("listView");
    const QModelIndex racine = v->rootIndex();
    for (int i = 0; i < v->model()->rowCount(racine); ++i) {
        const QModelIndex x = v->model()->index(i, 0, racine);
        if (x.data().toString() == nom) return x;
    }
    return {};
}

TEST(DialoguesFichiers, ChoixDuDossierCourantOuDUnSousDossier) {
    QTemporaryDir tmp;
    ASSERT_TRUE(QDir(tmp.path()).mkdir("Classes"));
    // With its final slash, the result expected when the folder itself is chosen.
    const std::string racine = tmp.path().toStdString() + "/";
    for (const bool sousDossier : {false, true}) {
        TChoixRepertoireDialog d;
        // The name given must be ignored: name and filter both keep their fixed text.
        d.DefinirNomFichier("autre.txt");
        EXPECT_EQ(d.NomFichier(), "NE PAS TOUCHER");
        EXPECT_EQ(d.Filtre(), "NE PAS TOUCHER");
        d.InitialDir = tmp.path().toStdString();
        d.LabelToButtonAction = "Choisir";
        bool ok = false;
        // Must exist before Execute, which blocks until the dialog closes; the function runs while
        // the dialog is open.
        test::Repondeur<TChoixRepertoireDialog> u([&](TChoixRepertoireDialog* f) {
            TVL_ATTENDRE_QUE(Entree(f, "Classes").isValid());
            ASSERT_TRUE(Entree(f, "Classes").isValid());
            // Looked up afresh after the wait, since an index taken earlier may no longer hold
            // once the model has changed.
            const QModelIndex classes = Entree(f, "Classes");
            ASSERT_TRUE(classes.isValid());
            EXPECT_TRUE(f->ButtonAction->isEnabled());
            EXPECT_FALSE(f->Standard("fileNameEdit")->isVisible());
            if (sousDossier) {
                auto* v = f->findChild<QListView*>("listView");
                // An item view receives its clicks on the viewport, in whose coordinates
                // visualRect answers.
                QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(classes).center());
                EXPECT_EQ(f->SousDossier(), "Classes");
                test::SauverImage(f, "choix-repertoire");
                const QImage img = f->grab().toImage();
                // Brought into the dialog's coordinates, to check that the button lies wholly
                // within the picture.
                const QRect bouton(f->ButtonAction->mapTo(f, QPoint(0, 0)), f->ButtonAction->size());
                EXPECT_TRUE(img.rect().contains(bouton));
                EXPECT_EQ(f->ButtonAction->text(), "Choisir");
                // The action button is the only accepting button shown.
                for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
                    if (b != f->ButtonAction && b->isVisible()) { EXPECT_NE(b->text(), "Choose"); }
            }
            // The dialog's own accept never closes it.
            static_cast<QDialog*>(f)->accept();
            EXPECT_TRUE(f->isVisible());
            QTest::mouseClick(f->ButtonAction, Qt::LeftButton);
        });
        ok = d.Execute();
        EXPECT_TRUE(ok);
        // The folder itself comes back with a final slash, a subfolder without one.
        EXPECT_EQ(d.FullPath, sousDossier ? racine + "Classes" : racine);
        // The choice also becomes the process's current directory, which Qt gives without a final
        // slash.
        EXPECT_EQ(QDir::currentPath().toStdString() + (sousDossier ? "" : "/"), d.FullPath);
    }
    // The current directory is shared by the whole process and the temporary one is about to be
    // deleted, so later tests need this return.
    QDir::setCurrent(QString(TVL_BINARY_DIR));
}

TEST(DialoguesFichiers, CasesACocher) {
    TCheckBoxOpenDialog d;
    // More than ten is brought down to ten. The next call lowers it to three, so boxes 0 to 2 show
    // and 3 to 9 are hidden.
    d.SetNombreDeParametre(12);
    EXPECT_EQ(d.NombreDeParametre(), 10u);
    d.SetNombreDeParametre(3);
    d.Parametres[0]->SetCaption("Ajouter des utilisateurs");
    d.Parametres[0]->SetChecked(true);
    bool vu = false;
    test::Repondeur<TCheckBoxOpenDialog> u([&](TCheckBoxOpenDialog* f) {
        vu = true;
        EXPECT_TRUE(f->Parametres[2]->isVisible());
        for (int i = 3; i < 10; ++i) EXPECT_FALSE(f->Parametres[i]->isVisible());
        EXPECT_EQ(f->PanneauMilieu->height(), 90);
        EXPECT_FALSE(f->PanneauHaut->isVisible());
        // The group box sits under the file list.
        const QPoint boite = f->GroupBoxParametre->mapTo(f, QPoint(0, 0));
        const QWidget* liste = f->Standard("splitter");
        // The two widgets may have different parents, so both positions are mapped to the dialog
        // before they are compared.
        EXPECT_GE(boite.y(), liste->mapTo(f, QPoint(0, liste->height())).y());
        test::SauverImage(f, "dialogue-cases");
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(d.Execute());
    // Without this, a dialog that never appeared would skip the checks above in silence.
    EXPECT_TRUE(vu);
    EXPECT_EQ(vcl::QStringToAnsi(d.GroupBoxParametre->title()), TraduireCle("VclDlgsParametres"));
}

TEST(DialoguesFichiers, ArchiveZipDUneBase) {
    // The extension goes into brackets and the folder is kept: Ecole.TVL becomes Ecole(TVL).zip.
    EXPECT_EQ(NomArchiveZip("D:\\Ecole.TVL"), "D:\\Ecole(TVL).zip");
    EXPECT_EQ(NomArchiveZip("C:\\Bases\\Ecole.TVL"), "C:\\Bases\\Ecole(TVL).zip");
    QTemporaryDir tmp;
    const QString base = tmp.path() + "/Ecole.TVL";
    // The file has to exist for the browsing dialog to accept its name; its contents do not
    // matter.
    QFile f(base);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TParametreZipSaveDialog d;
    d.InitialDir = tmp.path().toStdString();
    d.ParcourirOpenDialog->InitialDir = tmp.path().toStdString();
    // Copied while the dialog is open and compared once it has closed.
    std::string nomAffiche, chemin;
    test::Repondeur<TParametreZipSaveDialog> u([&](TParametreZipSaveDialog*) {
        EXPECT_EQ(d.Parametres[0]->Caption(), TraduireCle("VclDlgsAvecLesPhotos"));
        EXPECT_FALSE(d.Parametres[4]->isVisible());
        // The browsing dialog opens inside this answer: a second user, on a timer of its own, answers it
        // (the zip dialog is already marked as answered).
        test::Repondeur<TVyxOpenDialog> parcourir([&](TVyxOpenDialog* fenetre) {
            EXPECT_EQ(fenetre, d.ParcourirOpenDialog);
            // Its top-left corner at half the width and a quarter of the height of the screen.
            const QRect ecran = fenetre->screen()->geometry();
            EXPECT_EQ(fenetre->pos(), QPoint(ecran.left() + ecran.width() / 2, ecran.top() + ecran.height() / 4));
            EXPECT_FALSE(fenetre->isSizeGripEnabled());
            auto* nom = qobject_cast<QLineEdit*>(fenetre->Standard("fileNameEdit"));
            nom->setText(base);
            QTest::keyClick(nom, Qt::Key_Return);
        });
        // This click returns only when the inner dialog has closed, so its answering object is set
        // up before it and the results are read after it.
        QTest::mouseClick(d.BoutonParcourir, Qt::LeftButton);
        nomAffiche = qobject_cast<QLineEdit*>(d.Standard("fileNameEdit"))->text().toStdString();
        chemin = d.PanneauChemin->Caption();
        test::SauverImage(&d, "dialogue-zip");
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    d.Execute();
    EXPECT_EQ(nomAffiche, "Ecole(TVL).zip");
    // The panel shows the full path of the base after one space, whereas the name box has the
    // archive's name without its folder.
    EXPECT_EQ(chemin, " " + base.toStdString());
    EXPECT_EQ(vcl::QStringToAnsi(d.GroupBoxParametre->title()), TraduireCle("VclDlgsOptionsDeCompactage"));
}

TEST(DialoguesFichiers, NumeroDesFichiersDesProfesseurs) {
    std::vector<std::string> avertissements;
    // The guards come before the hooks are replaced, so that both are put back when the test ends.
    essai::GardeCrochet boite{ProcBoiteDeMessage};
    essai::GardeCrochet saisie{ProcSaisirDansRectangle};
    ProcBoiteDeMessage = [&](const std::string& t, int genre, int boutons, int) {
        EXPECT_EQ(genre, 0);
        EXPECT_EQ(boutons, 4);
        avertissements.push_back(t);
        return 1;
    };
    std::string saisi;
    // Takes the user's place: whatever saisi holds at the time of the click is entered and
    // validated.
    ProcSaisirDansRectangle = [&](QWidget*, TTypeDonnee, const vcl::TRect&, int longueur, bool, bool, bool, TTestToucheValidation,
                                  TypeToucheDeValidation&, std::string& texte) {
        EXPECT_EQ(longueur, 255);
        texte = saisi;
        return true;
    };
    TChoixRepDravoDialog d;
    EXPECT_FALSE(d.PanneauNumero->Enabled());
    // Shown without Execute, so the test can click its buttons directly with no answering object.
    d.show();
    QTest::mouseClick(d.BoutonRenumerotation, Qt::LeftButton);
    EXPECT_TRUE(d.PanneauNumero->Enabled());
    // numero is the number held after the click. It starts at 2 and a refused text leaves it
    // alone, so the rows depend on their order: "-3" is refused and keeps the 7 of the row before.
    // Zero is refused too, and a leading space is accepted.
    const struct {
        const char* texte;
        int32_t numero;
        bool refuse;
    } cas[] = {{"0", 2, true}, {"abc", 2, true}, {" 7", 7, false}, {"-3", 7, true}, {"12", 12, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        const size_t avant = avertissements.size();
        saisi = c.texte;
        QTest::mouseClick(d.PanneauNumero, Qt::LeftButton);
        EXPECT_EQ(d.Numero(), c.numero);
        EXPECT_EQ(d.PanneauNumero->Caption(), " " + std::to_string(c.numero));
        // Exactly one warning for a refused text and none for a good one.
        EXPECT_EQ(avertissements.size(), avant + (c.refuse ? 1 : 0));
    }
    EXPECT_EQ(avertissements.front(), TraduireCle("VclDlgsFormatNonValide"));
    QTest::mouseClick(d.BoutonNumerotationAutomatique, Qt::LeftButton);
    EXPECT_FALSE(d.PanneauNumero->Enabled());
    d.MemoMessage->SetText(std::string(600, 'x'));
    // The memo keeps 509 characters of the 600 given.
    EXPECT_EQ(d.MemoMessage->Text().size(), 509u);
}

TEST(DialoguesFichiers, LesFichiersDesProfesseursSontGrisesEtNeSeChoisissentPas) {
    QTemporaryDir tmp;
    ASSERT_TRUE(QDir(tmp.path()).mkdir("Copies"));
    QFile dvr(tmp.path() + "/maths.dvr");
    ASSERT_TRUE(dvr.open(QIODevice::WriteOnly));
    dvr.close();
    TChoixRepDravoDialog d;
    d.InitialDir = tmp.path().toStdString();
    std::string apresFichier;
    test::Repondeur<TChoixRepDravoDialog> u([&](TChoixRepDravoDialog* f) {
        TVL_ATTENDRE_QUE(Entree(f, "Copies").isValid() && Entree(f, "maths.dvr").isValid());
        ASSERT_TRUE(Entree(f, "Copies").isValid() && Entree(f, "maths.dvr").isValid());
        const QModelIndex copies = Entree(f, "Copies");
        const QModelIndex fichier = Entree(f, "maths.dvr");
        ASSERT_TRUE(copies.isValid() && fichier.isValid());
        // A marks file carries the disabled text brush of the palette; the folder has no colour of
        // its own, so the view draws it as usual.
        const QBrush grise = QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        EXPECT_EQ(fichier.data(Qt::ForegroundRole).value<QBrush>(), grise);
        EXPECT_FALSE(copies.data(Qt::ForegroundRole).isValid());
        auto* v = f->findChild<QListView*>("listView");
        // A click on the marks file leaves nothing selected; the folder itself stays the choice.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(fichier).center());
        // Read at once, because the later click on the folder changes it.
        apresFichier = f->SousDossier();
        EXPECT_TRUE(v->selectionModel()->selectedRows().isEmpty());
        // With nothing selected the open folder is still a valid choice, so the button must not be
        // disabled.
        EXPECT_TRUE(f->ButtonAction->isEnabled());
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(copies).center());
        EXPECT_EQ(f->SousDossier(), "Copies");
        test::SauverImage(f, "choix-fichiers-professeurs");
        // The dialog's own OK never closes it.
        static_cast<QDialog*>(f)->accept();
        EXPECT_TRUE(f->isVisible());
        QTest::mouseClick(f->ButtonAction, Qt::LeftButton);
    });
    EXPECT_TRUE(d.Execute());
    EXPECT_EQ(apresFichier, "");
    EXPECT_EQ(d.FullPath, tmp.path().toStdString() + "/Copies");
    QDir::setCurrent(QString(TVL_BINARY_DIR));
}

TEST(DialoguesFichiers, BoiteDeSaisie) {
    for (const bool valider : {true, false}) {
        test::Repondeur<QInputDialog> u([&](QInputDialog* b) {
            auto* e = b->findChild<QLineEdit*>();
            // The proposed text is selected, so typing replaces it instead of adding to it.
            EXPECT_EQ(e->selectedText(), "Nouveau");
            EXPECT_EQ(e->maxLength(), 255);
            QTest::keyClicks(e, "Bulletins 2027");
            QTest::keyClick(e, valider ? Qt::Key_Return : Qt::Key_Escape);
        });
        // Escape gives back the proposed text, so the caller cannot tell a cancelled box from an
        // unchanged answer.
        EXPECT_EQ(BoiteDeSaisie("Nouveau dossier", "Nom du dossier :", "Nouveau"), valider ? "Bulletins 2027" : "Nouveau");
    }
}

} // namespace
} // namespace tvl
