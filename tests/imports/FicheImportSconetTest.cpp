// The import dialog of the pupils extract, driven with the mouse and the keyboard over a copy of the
// fixture folder, logged in as the supervisor: browsing, the rows with their colours and hints, the
// consistency checks, the archives, the deletion of a row, Importer and the closing check; and the
// extraction of an archive on its own.
#include "imports/eleves/FicheImportSconet.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <functional>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "SconetBaseOuverte.h"
#include "controls/ParametresSession.h"
#include "controls/VclDialogue.h"
#include "dialogs/Attente.h"
#include "imports/eleves/ArchiveSconet.h"
#include "imports/eleves/BaseDbXMLSconetTVL.h"
#include "imports/eleves/EcransImportSconet.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/vcl/Surveillance.h"
#include "platform/zip/Zip.h"

namespace tvl {
namespace {

// The source folder is read and copied from, and the files the tests write go into temporary
// folders, so a run leaves the shipped extract as it was.
const QString kFixtureImportSconet = QString::fromUtf8(TVL_SOURCE_DONNEES_ELEVES);

// TraduireCle gives text in code page 1252 while the tests compare in UTF-8, the form in which the
// recorded messages are kept. Both sides of a comparison must pass through the same conversion, or
// an accented letter would make equal texts differ.
std::string Utf8ImportSconet(const std::string& cle) { return win::Cp1252ToUtf8(TraduireCle(cle)); }

// A file that cannot be opened gives an empty array, the same result as an empty file; callers
// that depend on the content check it or compare it with something known.
QByteArray LireImportSconet(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The assertion returns from this helper alone, not from the test that called it. Callers
// therefore wrap the call in ASSERT_NO_FATAL_FAILURE when they must stop on a file that could not
// be written.
void EcrireImportSconet(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << chemin.toStdString();
    f.write(octets);
}

// The declared uncompressed size of the first entry, in its local and its central header.
QByteArray DeclarerTailleImportSconet(QByteArray o, uint32_t taille) {
    // Writes the size over four existing bytes, lowest byte first as the zip format stores it:
    // 300, which is 0x0000012C, becomes 2C 01 00 00. The array keeps its length, so the offsets of
    // the archive stay valid.
    auto ecrire = [&](qsizetype p) {
        for (int i = 0; i < 4; ++i) o[p + i] = char(uint8_t(taille >> (8 * i)));
    };
    // In a zip local header the uncompressed size is at byte 22, and the first local header starts
    // the file. In the central header it is at byte 24 from the signature. Both are changed so
    // that the two headers still agree with each other and only disagree with the data.
    ecrire(22);
    const qsizetype central = o.indexOf(QByteArray("PK\x01\x02", 4));
    if (central >= 0) ecrire(central + 24);
    return o;
}

struct MessageImportSconetVu {
    std::string Texte, Titre;
};

// Fixture of the dialog tests. SetUp copies the extract, adds the variants and makes the base; a
// test then drives the dialog in one of two ways. Ouvrir shows it without a modal loop, so the
// test body acts on it line by line. Choisir runs ChoisirFichiersSconet, which blocks in its own
// loop, so the actions are handed over as steps. Message boxes are recorded in messages_ instead
// of being shown.
class FicheImportSconetTest : public SconetBaseOuverte {
protected:
    // Declared before the other members, so it is destroyed after them: the folder is still there
    // while the objects that may hold paths into it go away.
    QTemporaryDir racine_{QDir::tempPath() + "/tavelin-choix-XXXXXX"};
    QString dossier_;
    std::unique_ptr<TBaseDbXMLSconetTVL> base_;
    std::vector<MessageImportSconetVu> messages_;
    // The function SetUp puts in this hook captures the fixture object, so the hook must not keep
    // it beyond the test; the guard is a member and so lives exactly as long as that object.
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages_{ProcAfficherMessage};
    // The remembered folder is a session parameter that a complete import rewrites. It is read
    // before the test and written back in TearDown, so one test's folder does not become the
    // starting state of the next.
    std::string sessionAvant_;

    void SetUp() override {
        SconetBaseOuverte::SetUp();
        // A fatal assertion in the base class leaves its own SetUp but not this one. Without this
        // check the copy and the base would be prepared over a session that did not open.
        if (HasFatalFailure()) return;
        sessionAvant_ = LireParametreSession("Import Sconet");
        // Stands in for the message box: it keeps the text and the title in UTF-8 and answers OK
        // at once. A real box would open a loop of its own and wait for a click while the test is
        // in the middle of a step.
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string& titre, uint8_t, uint8_t, QWidget*, bool) {
            messages_.push_back({win::Cp1252ToUtf8(texte), win::Cp1252ToUtf8(titre)});
            return int(vcl::mrOk);
        };
        // the fixture, copied, with the variants the cases need beside it
        dossier_ = racine_.filePath("eleves");
        ASSERT_TRUE(QDir().mkpath(dossier_));
        for (const QString& nom : QDir(kFixtureImportSconet).entryList({"*.xml"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(kFixtureImportSconet + "/" + nom, dossier_ + "/" + nom));
        const QByteArray eleves = LireImportSconet(dossier_ + "/Eleves.xml");
        // QByteArray::replace changes the array in place, so each variant starts again from a
        // fresh copy of the pupils file. Without the new assignment, the file with another date
        // would also carry the other establishment, and the two checks could not be told apart.
        QByteArray autre = eleves;
        ASSERT_NO_FATAL_FAILURE(EcrireImportSconet(dossier_ + "/ElevesAutreEtablissement.xml", autre.replace("0990001X", "0990002Y")));
        autre = eleves;
        ASSERT_NO_FATAL_FAILURE(EcrireImportSconet(dossier_ + "/ElevesAutreDate.xml", autre.replace("03/09/2026", "04/09/2026")));
        autre = eleves;
        ASSERT_NO_FATAL_FAILURE(EcrireImportSconet(dossier_ + "/ElevesBis.xml", autre));
        // It has the establishment and the export date of the other files and an empty list of
        // persons, but no addresses. Its refusal can therefore come from the lack of addresses and
        // not from a consistency check.
        ASSERT_NO_FATAL_FAILURE(EcrireImportSconet(
            dossier_ + "/ResponsablesSansAdresses.xml",
            "<?xml version=\"1.0\"?>\n<BEE_RESPONSABLES>\n  <PARAMETRES>\n    <UAJ>0990001X</UAJ>\n"
            "    <DATE_EXPORT>03/09/2026</DATE_EXPORT>\n  </PARAMETRES>\n  <DONNEES>\n    <PERSONNES/>\n  </DONNEES>\n"
            "</BEE_RESPONSABLES>\n"));
        // Well-formed XML whose root is none of the extract's, to be refused for its kind and not
        // for its syntax.
        ASSERT_NO_FATAL_FAILURE(EcrireImportSconet(dossier_ + "/Autre.xml", "<?xml version=\"1.0\"?>\n<AUTRE_EXPORT><UAJ>1</UAJ></AUTRE_EXPORT>\n"));
        // Starts with the signature of a zip local header and goes on with plain text: it looks
        // like an archive by its first bytes but cannot be read as one.
        ASSERT_NO_FATAL_FAILURE(EcrireImportSconet(dossier_ + "/Abime.zip", "PK\x03\x04 ceci n'est pas une archive"));
        ASSERT_NO_FATAL_FAILURE(EcrireImportSconet(dossier_ + "/Notes.txt", "rien"));
        const std::string d = dossier_.toStdString();
        zip::EcrireArchive(d + "/ElevesArchive.zip", {{d + "/Eleves.xml", "Eleves.xml"}});
        // Each of the two items would be accepted alone; together they leave no single XML file to
        // take, which is the reason for the refusal expected of this archive.
        zip::EcrireArchive(d + "/Deux.zip", {{d + "/Eleves.xml", "Eleves.xml"}, {d + "/Responsables.xml", "Responsables.xml"}});
        InitialiserBaseDbXMLSconet();
        base_ = std::make_unique<TBaseDbXMLSconetTVL>();
        base_->CreerFichiersEtTables();
    }
    // gtest runs TearDown even when SetUp stopped on a fatal failure, so base_ may be null here.
    // The dialog was built over the base and its list of files, and therefore goes before them;
    // the reading is ended before the base is destroyed.
    void TearDown() override {
        fiche_.reset();
        if (base_) base_->FinLecture();
        base_.reset();
        EcrireParametreSession("Import Sconet", sessionAvant_);
        SconetBaseOuverte::TearDown();
    }

    std::unique_ptr<TFicheImportSconet> fiche_;

    // A second call destroys the dialog of the first, so a reference kept from an earlier call
    // must not be used afterwards. The rows belong to base_->Fichiers and outlive the dialog:
    // files chosen in one dialog are still chosen in the next unless they are cleared. EXPECT is
    // used because ASSERT cannot return from a function that has a result.
    TFicheImportSconet& Ouvrir(const QString& dossier) {
        fiche_ = std::make_unique<TFicheImportSconet>(*base_, base_->Fichiers, win::FromQString(dossier), false);
        fiche_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fiche_.get()));
        return *fiche_;
    }

    // The row of a name in the browser's list, once the list has read its folder.
    static QModelIndex Entree(TFicheImportSconet& f, const QString& nom) {
        QModelIndex i;
        // QFileSystemModel reads folders in the background, so an index may not exist yet, or may
        // exist before the view has laid out its line. The condition assigns i at each try, so the
        // value returned is the last one seen; callers that click on it check that it is valid.
        TVL_ATTENDRE_QUE((i = f.ModeleFichiers->index(f.DossierCourant() + "/" + nom)).isValid() &&
                         f.ShellListView1->visualRect(f.ShellListView1->model()->index(i.row(), 0, i.parent())).isValid() &&
                         f.ModeleFichiers->rowCount(f.ShellListView1->rootIndex()) > 0);
        return i;
    }
    // The files clicked in the list, the first alone, the others with Ctrl; then the validation's button.
    static void Selectionner(TFicheImportSconet& f, const std::vector<QString>& noms, bool valider = true) {
        // The first click, without a modifier, drops whatever was selected before, and the Ctrl
        // clicks add to it. The order of the names is the order of the clicks, not the order in
        // which the dialog processes the files.
        for (size_t k = 0; k < noms.size(); ++k) {
            const QModelIndex i = Entree(f, noms[k]);
            ASSERT_TRUE(i.isValid()) << noms[k].toStdString();
            // The click is sent to a point of the viewport; a line scrolled out of sight would
            // have its centre outside it and the click would reach nothing.
            f.ShellListView1->scrollTo(i);
            QTest::mouseClick(f.ShellListView1->viewport(), Qt::LeftButton, k ? Qt::ControlModifier : Qt::NoModifier,
                              f.ShellListView1->visualRect(i).center());
        }
        if (!valider) return;
        // A click on a disabled button does nothing, and the failure would then show up far away,
        // as a row left empty. Checking it here names the real cause.
        ASSERT_TRUE(f.BtnAssociation->isEnabled());
        QTest::mouseClick(f.BtnAssociation, Qt::LeftButton);
    }
    // Column and row are counted from 1 here and in Peindre, the header excluded, whereas
    // RectangleCellule counts from 0 with the header included. With one header row, column 2 of
    // row 1 is RectangleCellule(1, 1).
    static std::string Cellule(TFicheImportSconet& f, int colonne, int ligne) { return win::Cp1252ToUtf8(f.TexteCellule(colonne, ligne)); }
    // What the painted cell holds: its background and how many pixels of its text are red, grey or black.
    struct Peinture {
        QColor Fond;
        int Rouges = 0, Gris = 0, Noirs = 0;
    };
    static Peinture Peindre(TFicheImportSconet& f, int colonne, int ligne) {
        // Asks for a repaint and lets it run before the image is taken, so the colours read are
        // those of the present state of the rows and not of an earlier one.
        f.ListFichiers->Invalidate();
        QApplication::processEvents();
        const QImage image = f.ListFichiers->Client()->grab().toImage();
        vcl::TRect r;
        f.ListFichiers->RectangleCellule(colonne - 1, ligne + f.ListFichiers->FixedRows() - 1, r);
        Peinture p;
        // The background is read near the upper right corner of the cell, 3 pixels from its right
        // edge and 2 below its top, away from the border and from where left-aligned text is
        // drawn.
        p.Fond = image.pixelColor(r.Right - 3, r.Top + 2);
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                const QColor c = image.pixelColor(x, y);
                // The three ranges do not overlap, and smoothed edges fall outside them: a
                // half-red pixel (255, 128, 128) counts nowhere. Grey means each channel from 99
                // to 157, so the background of an empty row, 225, is not taken for grey text. The
                // counts are meant to be compared with zero, not with exact values.
                if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++p.Rouges;
                else if (c.red() < 60 && c.green() < 60 && c.blue() < 60) ++p.Noirs;
                else if (std::abs(c.red() - 128) < 30 && std::abs(c.green() - 128) < 30 && std::abs(c.blue() - 128) < 30) ++p.Gris;
            }
        return p;
    }
    // Looks for a part of the text in the recorded messages; an empty title accepts any title,
    // otherwise the title must be equal.
    static bool Messages(const std::vector<MessageImportSconetVu>& m, const std::string& texte, const std::string& titre) {
        for (const auto& x : m)
            if (x.Texte.find(texte) != std::string::npos && (titre.empty() || x.Titre == titre)) return true;
        return false;
    }
    // Runs the steps on the dialog opened by ChoisirFichiersSconet, each once the dialog's loop has
    // judged the closing the previous one asked for (its result back to none, the dialog still
    // open); a failed step empties the rows and cancels, so the loop ends.
    using Etape = std::function<void(TFicheImportSconet&)>;
    // Each call arms one timer for step k, and a step arms the next one when it is done. The steps
    // are in a shared pointer because the timers outlive the call that armed them.
    void Planifier(std::shared_ptr<std::vector<Etape>> etapes, size_t k) {
        // a timer fires inside a turn of the loop: the closing a step asked for is judged when that
        // turn ends, so one turn later at the soonest
        QTimer::singleShot(0, [this, etapes, k] {
            // If the active modal window is not the import dialog, the chain stops here with a
            // failure. This happens for instance when an earlier step closed the dialog although
            // more steps were planned.
            auto* f = dynamic_cast<TFicheImportSconet*>(QApplication::activeModalWidget());
            if (!f) {
                ADD_FAILURE() << "no dialog at step " << k;
                return;
            }
            // A result is set but the loop has not judged it yet. The same step is planned again,
            // so it sees either a dialog whose closing was refused, with its result back to none,
            // or no dialog at all.
            if (f->ModalResult() != vcl::mrNone) {
                Planifier(etapes, k);
                return;
            }
            (*etapes)[k](*f);
            // HasFailure looks at the whole test so far, EXPECT included. An assertion inside a
            // step only leaves that step, so it is this check that ends the dialog.
            if (::testing::Test::HasFailure()) {
                // The closing check refuses to close, even on a cancel, while a chosen file no
                // longer exists on disk. With no row chosen there is nothing left to refuse, and
                // the cancel gets through.
                for (auto& x : base_->Fichiers) x->Selectionne = false;
                f->SetModalResult(vcl::mrCancel);
                return;
            }
            if (k + 1 < etapes->size()) {
                Planifier(etapes, k + 1);
                return;
            }
            // the last step should have closed it: a dialog still open fails the test instead of waiting forever
            QTimer::singleShot(3000, f, [this, f] {
                // Two guards against a late timer. fini_ tells that the choice has returned, but a
                // second Choisir in the same test sets it back to false; the timer also has the
                // dialog as its context object, and Qt drops it when that dialog is destroyed.
                if (!f->isVisible() || fini_) return;
                ADD_FAILURE() << "the dialog is still open after its last step";
                for (auto& x : base_->Fichiers) x->Selectionne = false;
                f->SetModalResult(vcl::mrCancel);
            });
        });
    }
    // True once ChoisirFichiersSconet has returned; read by the delayed check armed after the last
    // step.
    bool fini_ = false;
    // The first step must be planned before the call, since the call returns only when the dialog
    // has closed; the timer waits until the dialog's loop turns. avecTraces goes in as the initial
    // state of the check box and comes out as the user's choice.
    bool Choisir(std::vector<Etape> etapes, bool& avecTraces) {
        fini_ = false;
        Planifier(std::make_shared<std::vector<Etape>>(std::move(etapes)), 0);
        const bool choisi = ChoisirFichiersSconet(*base_, base_->Fichiers, dossier_.toStdString(), avecTraces);
        fini_ = true;
        return choisi;
    }
    // Shorthand for a single step, which must then close the dialog itself.
    bool Choisir(Etape etape, bool& avecTraces) { return Choisir(std::vector<Etape>{std::move(etape)}, avecTraces); }
};

// The background of a row without a file. It is also kept by a row whose file is still lacking
// something, as the tests of the guardians alone show.
const QColor kFondVideImportSconet(225, 225, 225);

TEST_F(FicheImportSconetTest, BrowsingToTheFixtureAndBackWithTheButtonsAndTheViewMenu) {
    // Opened one level above the copy of the extract, so that there is a folder to enter and a way
    // back.
    TFicheImportSconet& f = Ouvrir(racine_.path());
    EXPECT_EQ(f.DossierCourant(), QDir::cleanPath(racine_.path()));
    EXPECT_FALSE(f.SBBack->isEnabled());
    EXPECT_FALSE(f.BoutonCharger->isEnabled());
    EXPECT_FALSE(f.BtnAssociation->isEnabled());
    EXPECT_FALSE(f.CBAvecTraces->isVisible());
    EXPECT_FALSE(f.GaugeDecompression->isVisible());
    EXPECT_TRUE(f.CBImporterNouvellesDonnees->Checked() && f.CBMiseAJour->Checked());
    // the folder opened with a double click in the list
    const QModelIndex eleves = Entree(f, "eleves");
    ASSERT_TRUE(eleves.isValid());
    // a double click is a click and a second press
    QTest::mouseClick(f.ShellListView1->viewport(), Qt::LeftButton, {}, f.ShellListView1->visualRect(eleves).center());
    // The events are sent straight to the viewport, and the view acts on the double click for the
    // line that the preceding click made current.
    QTest::mouseDClick(f.ShellListView1->viewport(), Qt::LeftButton, {}, f.ShellListView1->visualRect(eleves).center());
    EXPECT_EQ(f.DossierCourant(), dossier_);
    EXPECT_TRUE(f.SBBack->isEnabled());
    EXPECT_EQ(f.ShellComboBox1->currentText(), QDir::toNativeSeparators(dossier_));
    // a text file alone does not enable the validation; an XML file does
    ASSERT_NO_FATAL_FAILURE(Selectionner(f, {"Notes.txt"}, false));
    // Several files may be selected together: one that can be imported is enough to enable the
    // button, whatever the others are.
    EXPECT_FALSE(f.BtnAssociation->isEnabled());
    ASSERT_NO_FATAL_FAILURE(Selectionner(f, {"Notes.txt", "Eleves.xml"}, false));
    EXPECT_TRUE(f.BtnAssociation->isEnabled());
    // back, then up, then back again
    QTest::mouseClick(f.SBBack, Qt::LeftButton);
    EXPECT_EQ(f.DossierCourant(), QDir::cleanPath(racine_.path()));
    // Going back leaves nothing behind to return to: the folder that was left is not kept as a
    // step forward, so the button is off again at the starting folder.
    EXPECT_FALSE(f.SBBack->isEnabled());
    EXPECT_FALSE(f.BtnAssociation->isEnabled());
    QTest::mouseClick(f.SbParent, Qt::LeftButton);
    EXPECT_EQ(f.DossierCourant(), QFileInfo(racine_.path()).absolutePath());
    QTest::mouseClick(f.SBBack, Qt::LeftButton);
    EXPECT_EQ(f.DossierCourant(), QDir::cleanPath(racine_.path()));
    // Enter on a folder opens it too
    const QModelIndex encore = Entree(f, "eleves");
    ASSERT_TRUE(encore.isValid());
    QTest::mouseClick(f.ShellListView1->viewport(), Qt::LeftButton, {}, f.ShellListView1->visualRect(encore).center());
    QTest::keyClick(f.ShellListView1, Qt::Key_Return);
    EXPECT_EQ(f.DossierCourant(), dossier_);
    QTest::mouseClick(f.SBBack, Qt::LeftButton);
    EXPECT_EQ(f.DossierCourant(), QDir::cleanPath(racine_.path()));
    // The history counts the current folder. At the starting folder its size is 1 and Back is
    // disabled; the click in the tree below makes it 2, and Back brings it down again. The same
    // count shows that the earlier trips, by double click, parent button and Enter, left nothing
    // in it.
    EXPECT_EQ(f.Historique().size(), 1u);
    // a folder clicked in the tree
    const QModelIndex branche = f.ModeleDossiers->index(dossier_);
    ASSERT_TRUE(branche.isValid());
    // The tree gives no rectangle to a branch under a closed parent, and its folders are read in
    // the background as well. The branch is therefore opened, brought into view and waited for
    // before the click.
    f.ShellTreeView1->expand(branche.parent());
    f.ShellTreeView1->scrollTo(branche);
    TVL_ATTENDRE_QUE(f.ShellTreeView1->visualRect(branche).isValid());
    QTest::mouseClick(f.ShellTreeView1->viewport(), Qt::LeftButton, {}, f.ShellTreeView1->visualRect(branche).center());
    EXPECT_EQ(f.DossierCourant(), dossier_);
    EXPECT_EQ(f.Historique().size(), 2u);
    QTest::mouseClick(f.SBBack, Qt::LeftButton);
    EXPECT_EQ(f.DossierCourant(), QDir::cleanPath(racine_.path()));
    // the view menu, opened under its button, checks the chosen style
    QTest::mouseClick(f.SBPopup, Qt::LeftButton);
    TVL_ATTENDRE_QUE(f.PopupAffichage->isVisible());
    ASSERT_TRUE(f.PopupAffichage->isVisible());
    const QList<QAction*> styles = f.PopupAffichage->actions();
    ASSERT_EQ(styles.size(), 4);
    // Style 3 is the detailed list, ShellListView1, and the one in use at the start. Style 2 swaps
    // it for ShellIconView1, so at any moment one of the two views is visible and the other
    // hidden.
    EXPECT_TRUE(styles[3]->isChecked());
    QTest::mouseClick(f.PopupAffichage, Qt::LeftButton, {}, f.PopupAffichage->actionGeometry(styles[2]).center());
    EXPECT_EQ(f.Affichage(), 2);
    EXPECT_TRUE(styles[2]->isChecked() && !styles[3]->isChecked());
    EXPECT_TRUE(f.ShellIconView1->isVisible() && !f.ShellListView1->isVisible());
    EXPECT_EQ(f.ShellIconView1->viewMode(), QListView::ListMode);
    // the same selection is seen whatever the style
    f.ChoisirAffichage(3);
    EXPECT_TRUE(f.ShellListView1->isVisible());
}

TEST_F(FicheImportSconetTest, PupilsAndGuardiansOfOneEstablishmentEnableImporterUntilBothOptionsAreOff) {
    TFicheImportSconet& f = Ouvrir(dossier_);
    // The state of an untouched row, kept for comparison: grey text on the background of an empty
    // row, and no black. The same cell is painted again once the file is taken.
    const Peinture avant = Peindre(f, 5, 1);
    EXPECT_EQ(avant.Fond, kFondVideImportSconet);
    EXPECT_GT(avant.Gris, 0);
    EXPECT_EQ(avant.Noirs, 0);
    ASSERT_NO_FATAL_FAILURE(Selectionner(f, {"Eleves.xml", "Responsables.xml"}));
    // The streamed text is evaluated only when the assertion fails, that is, when there is at
    // least one message; messages_[0] is not read on an empty list.
    EXPECT_TRUE(messages_.empty()) << messages_[0].Texte;
    EXPECT_EQ(Cellule(f, 2, 1), "Eleves.xml");
    EXPECT_EQ(Cellule(f, 2, 2), "Responsables.xml");
    // The pointer is to the file held by the base and not to something the grid rebuilds, so it
    // can still be used for the hint checked further down.
    const TFichierXMLSconet* e = f.FichierDeLigne(1);
    EXPECT_EQ(e->UAJ, "0990001X");
    EXPECT_EQ(e->Chemin, win::FromQString(QDir::toNativeSeparators(dossier_ + "/Eleves.xml")));
    EXPECT_EQ(f.Incoherences(), 0);
    EXPECT_TRUE(f.BoutonCharger->isEnabled());
    EXPECT_TRUE(f.BtnReinit->isEnabled());
    const Peinture apres = Peindre(f, 5, 1);
    EXPECT_EQ(apres.Fond, QColor(Qt::white));
    EXPECT_GT(apres.Noirs, 0);
    EXPECT_EQ(apres.Rouges, 0);
    // Row 3 received no file: taking the two others must not change how it is painted.
    EXPECT_EQ(Peindre(f, 5, 3).Fond, kFondVideImportSconet);
    // both options off: nothing to import
    QTest::mouseClick(f.CBImporterNouvellesDonnees, Qt::LeftButton);
    // One option is enough to leave something to import. The button goes off with the second one
    // and comes back as soon as either is checked again.
    EXPECT_TRUE(f.BoutonCharger->isEnabled());
    QTest::mouseClick(f.CBMiseAJour, Qt::LeftButton);
    EXPECT_FALSE(f.BoutonCharger->isEnabled());
    QTest::mouseClick(f.CBMiseAJour, Qt::LeftButton);
    EXPECT_TRUE(f.BoutonCharger->isEnabled());
    // the full path as the hint of the file's cell, the guardians' need under the date of their row
    vcl::TRect r;
    // These coordinates count from 0 with the header row: (1, 1) is the file cell of row 1, (2, 2)
    // the date cell of row 2, and (4, 1) a cell without a hint, which must clear the one shown
    // before.
    f.ListFichiers->RectangleCellule(1, 1, r);
    QTest::mouseMove(f.ListFichiers->Client(), QPoint(r.Left + 10, r.Top + 10));
    TVL_ATTENDRE_QUE(!f.ListFichiers->Hint().empty());
    EXPECT_EQ(f.ListFichiers->Hint(), e->CheminOrigine);
    f.ListFichiers->RectangleCellule(2, 2, r);
    QTest::mouseMove(f.ListFichiers->Client(), QPoint(r.Left + 10, r.Top + 5));
    TVL_ATTENDRE_QUE(f.ListFichiers->Hint() == TraduireCle("EcnImportSconetHintResponsables"));
    EXPECT_EQ(f.ListFichiers->Hint(), TraduireCle("EcnImportSconetHintResponsables"));
    f.ListFichiers->RectangleCellule(4, 1, r);
    QTest::mouseMove(f.ListFichiers->Client(), QPoint(r.Left + 10, r.Top + 5));
    TVL_ATTENDRE_QUE(f.ListFichiers->Hint().empty());
    EXPECT_TRUE(f.ListFichiers->Hint().empty());
    // the tree shows the folder browsed once it has read its parents
    TVL_ATTENDRE_QUE(f.ShellTreeView1->currentIndex() == f.ModeleDossiers->index(dossier_) &&
                     f.ShellTreeView1->viewport()->rect().intersects(f.ShellTreeView1->visualRect(f.ShellTreeView1->currentIndex())));
    EXPECT_EQ(f.ShellTreeView1->currentIndex(), f.ModeleDossiers->index(dossier_));
    f.grab().save(essai::DossierArtefacts() + "/FicheImportSconet-superviseur-eleves-responsables.png");
}

// The extract the tests import, as shipped: its seven files chosen at once pass the dialog's own
// checks (one establishment, one export date), so what is imported from it is what a user can import.
TEST_F(FicheImportSconetTest, TheShippedExtractPassesTheDialogsChecks) {
    TFicheImportSconet& f = Ouvrir(dossier_);
    ASSERT_NO_FATAL_FAILURE(Selectionner(f, {"Eleves.xml", "Responsables.xml", "Structures.xml", "Nomenclatures.xml", "Commun.xml",
                                             "Etablissements.xml", "Geographie.xml"}));
    EXPECT_TRUE(messages_.empty()) << messages_[0].Texte;
    EXPECT_EQ(f.Incoherences(), 0);
    EXPECT_TRUE(f.BoutonCharger->isEnabled());
    // Row by row, so that a file put in the wrong place is noticed: seven files were selected, and
    // every row of the grid must have received one.
    for (int ligne = 1; ligne <= TFicheImportSconet::kLignes; ++ligne) {
        const TFichierXMLSconet* x = f.FichierDeLigne(ligne);
        ASSERT_TRUE(TFicheImportSconet::Choisi(x)) << ligne;
        // Files that do not depend on an establishment carry nothing to compare, and are left out
        // of the check just as the dialog leaves them out.
        if (!x->ParEtablissement) continue;
        EXPECT_EQ(x->UAJ, "0990001X") << x->NomRacine;
        EXPECT_EQ(x->DateExport, f.FichierDeLigne(1)->DateExport) << x->NomRacine;
    }
    f.grab().save(essai::DossierArtefacts() + "/FicheImportSconet-superviseur-extrait-livre.png");
}

// A folder's path typed in the path field and Enter: the browser goes there; a path that is no
// folder is said and the browser stays where it was.
TEST_F(FicheImportSconetTest, AFolderTypedInThePathFieldIsBrowsed) {
    TFicheImportSconet& f = Ouvrir(racine_.path());
    QLineEdit* champ = f.ShellComboBox1->lineEdit();
    ASSERT_NE(champ, nullptr);
    // Clears the field as a user would before typing: the whole text is selected and deleted,
    // otherwise the new path would be mixed with the one already shown. Enter is what starts the
    // browsing.
    const auto saisir = [&](const QString& texte) {
        champ->setFocus();
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Delete);
        QTest::keyClicks(champ, QDir::toNativeSeparators(texte));
        QTest::keyClick(champ, Qt::Key_Return);
    };
    saisir(dossier_);
    EXPECT_EQ(f.DossierCourant(), QDir::cleanPath(dossier_));
    EXPECT_TRUE(Entree(f, "Eleves.xml").isValid());
    EXPECT_TRUE(messages_.empty());
    saisir(dossier_ + "/absent");
    EXPECT_EQ(f.DossierCourant(), QDir::cleanPath(dossier_));
    EXPECT_TRUE(Messages(messages_, "absent n'existe pas", "")) << (messages_.empty() ? "" : messages_.back().Texte);
    // After a refusal the field must show the folder actually browsed again, and not the path that
    // was typed. Both sides are brought to the same separators before they are compared.
    EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(f.ShellComboBox1->currentText())), QDir::cleanPath(dossier_));
    f.grab().save(essai::DossierArtefacts() + "/FicheImportSconet-superviseur-chemin-saisi.png");
}

TEST_F(FicheImportSconetTest, GuardiansWithoutPupilsAreRedAndImporterRefusesWithThePupilsFileMessage) {
    bool traces = false;
    const bool choisi = Choisir(
        [&](TFicheImportSconet& f) {
            ASSERT_NO_FATAL_FAILURE(Selectionner(f, {"Responsables.xml"}));
            const Peinture p = Peindre(f, 5, 2);
            // Column 5 tells the state of the row, and it turns red because the guardians need the
            // pupils. The row keeps the background of an empty one, and the establishment in
            // column 4 stays as it was since there is nothing to disagree with.
            EXPECT_GT(p.Rouges, 0);
            EXPECT_EQ(p.Fond, kFondVideImportSconet);
            EXPECT_EQ(Peindre(f, 4, 2).Rouges, 0);
            // Unlike two files that disagree, a lacking pupils file does not disable Importer: the
            // refusal comes at the click, with its reason in a message, and the dialog stays open.
            ASSERT_TRUE(f.BoutonCharger->isEnabled());
            QTest::mouseClick(f.BoutonCharger, Qt::LeftButton);
            EXPECT_TRUE(f.isVisible());
            ASSERT_EQ(messages_.size(), 1u);
            EXPECT_EQ(messages_[0].Texte, Utf8ImportSconet("EcnImportSconetImportImpossible") + "\r" +
                                              Utf8ImportSconet("EcnImportSconetElevesObligatoire"));
            f.grab().save(essai::DossierArtefacts() + "/FicheImportSconet-superviseur-responsables-seuls.png");
            QTest::mouseClick(f.BtnAnnuler, Qt::LeftButton);
        },
        traces);
    EXPECT_FALSE(choisi);
    // Cancelling adds no message of its own: the single one recorded is the refusal of Importer.
    EXPECT_EQ(messages_.size(), 1u);
}

TEST_F(FicheImportSconetTest, TwoPupilsFilesAtOnceTheSecondProcessedTakesTheRow) {
    TFicheImportSconet& f = Ouvrir(dossier_);
    // the list's order: Eleves.xml, then ElevesBis.xml, once the browser has sorted what it read (a
    // loaded machine shows the folder's own order first)
    Entree(f, "Eleves.xml");
    Entree(f, "ElevesBis.xml");
    // The height of a file's line in the list, smaller for a line nearer the top. Comparing two of
    // them tells in which order the view shows the files, which the model's own order would not
    // tell.
    const auto haut = [&f](const QString& nom) {
        const QModelIndex i = f.ModeleFichiers->index(f.DossierCourant() + "/" + nom);
        return f.ShellListView1->visualRect(f.ShellListView1->model()->index(i.row(), 0, i.parent())).top();
    };
    TVL_ATTENDRE_QUE(haut("Eleves.xml") < haut("ElevesBis.xml"));
    // Clicked in the reverse order on purpose. The files are processed in the order of the list,
    // so Eleves.xml takes row 1 first and ElevesBis.xml then replaces it, without a message.
    ASSERT_NO_FATAL_FAILURE(Selectionner(f, {"ElevesBis.xml", "Eleves.xml"}));
    EXPECT_EQ(Cellule(f, 2, 1), "ElevesBis.xml");
    EXPECT_TRUE(messages_.empty());
}

TEST_F(FicheImportSconetTest, FilesOfTwoEstablishmentsOrDatesRedEveryComparedCellAndKeepImporterOff) {
    struct Cas {
        const char* Eleves;
        uint8_t Drapeau;
        const char* Ligne;
        int Colonne;
    };
    // Each pupils file differs from the guardians in one point, so exactly one flag is expected.
    // Colonne is the column that must turn red: 4 for the establishment, 3 for the export date.
    const Cas cas[] = {
        {"ElevesAutreEtablissement.xml", TFicheImportSconet::kEtablissementsDifferents, "EcnImportSconetEtablissementsDifferents", 4},
        {"ElevesAutreDate.xml", TFicheImportSconet::kDatesDifferentes, "EcnImportSconetDatesDifferentes", 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Eleves);
        messages_.clear();
        TFicheImportSconet& f = Ouvrir(dossier_);
        // the geography file is compared with nobody
        ASSERT_NO_FATAL_FAILURE(Selectionner(f, {c.Eleves, "Geographie.xml", "Responsables.xml"}));
        EXPECT_EQ(f.Incoherences(), c.Drapeau);
        EXPECT_FALSE(f.BoutonCharger->isEnabled());
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].Titre, Utf8ImportSconet("EcnImportSconetFichiersIncorrects"));
        EXPECT_EQ(messages_[0].Texte, Utf8ImportSconet(c.Ligne) + "\r\n");
        // the reference (the pupils, walked first) as red as the guardians; the other column black
        for (int ligne : {1, 2}) {
            EXPECT_GT(Peindre(f, c.Colonne, ligne).Rouges, 0) << ligne;
            // 7 minus the column gives the other of the two: 7 - 4 = 3 and 7 - 3 = 4.
            EXPECT_EQ(Peindre(f, 7 - c.Colonne, ligne).Rouges, 0) << ligne;
        }
        EXPECT_EQ(Cellule(f, 2, 7), "Geographie.xml");
        // The geography file was chosen with the others, and its row must stay out of the
        // comparison even when the establishments differ.
        EXPECT_EQ(Peindre(f, 4, 7).Rouges, 0);
        f.grab().save(essai::DossierArtefacts() + "/FicheImportSconet-superviseur-" + QString::fromLatin1(c.Eleves) + ".png");
        // the offending pupils row removed with the keyboard: the files agree again
        vcl::TRect r;
        // A click in the first column makes the row current, and Delete then acts on the current
        // row, so the click has to come first.
        f.ListFichiers->RectangleCellule(0, 1, r);
        QTest::mouseClick(f.ListFichiers->Client(), Qt::LeftButton, {}, QPoint(r.Left + 5, r.Top + 5));
        QTest::keyClick(f.ListFichiers, Qt::Key_Delete);
        EXPECT_FALSE(TFicheImportSconet::Choisi(f.FichierDeLigne(1)));
        EXPECT_TRUE(f.FichierDeLigne(1)->Chemin.empty() && f.FichierDeLigne(1)->CheminOrigine.empty());
        // The guardians are now the only compared file, and a file alone cannot disagree. The
        // checks are thus made again after a deletion, not only after a validation.
        EXPECT_EQ(f.Incoherences(), 0);
        EXPECT_TRUE(f.BoutonCharger->isEnabled());
        // a row without a file deletes nothing
        f.ListFichiers->RectangleCellule(0, 3, r);
        QTest::mouseClick(f.ListFichiers->Client(), Qt::LeftButton, {}, QPoint(r.Left + 5, r.Top + 5));
        QTest::keyClick(f.ListFichiers, Qt::Key_Delete);
        EXPECT_TRUE(TFicheImportSconet::Choisi(f.FichierDeLigne(2)));
        // Also needed for the next turn of the loop: the rows are in the base shared by both
        // cases, and a file left there would take part in the next comparison.
        QTest::mouseClick(f.BtnReinit, Qt::LeftButton);
        for (int l = 1; l <= TFicheImportSconet::kLignes; ++l) EXPECT_FALSE(TFicheImportSconet::Choisi(f.FichierDeLigne(l))) << l;
        EXPECT_FALSE(f.BtnReinit->isEnabled());
    }
}

TEST_F(FicheImportSconetTest, FilesItCannotTakeAreNamedWhenTheValidationEnds) {
    TFicheImportSconet& f = Ouvrir(dossier_);
    // Three refusals for three different reasons, with one good file among them. They must be
    // gathered in a single message that does not name the good file, and that file must still take
    // its row.
    ASSERT_NO_FATAL_FAILURE(Selectionner(f, {"Autre.xml", "Deux.zip", "ResponsablesSansAdresses.xml", "Structures.xml"}));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].Titre, Utf8ImportSconet("EcnImportSconetFichiersIncorrects"));
    const std::string& t = messages_[0].Texte;
    EXPECT_NE(t.find(Utf8ImportSconet("EcnImportSconetResponsablesSansAdresses")), std::string::npos) << t;
    EXPECT_NE(t.find("Autre.xml"), std::string::npos) << t;
    EXPECT_NE(t.find("Deux.zip"), std::string::npos) << t;
    EXPECT_EQ(t.find("Structures.xml"), std::string::npos) << t;
    EXPECT_FALSE(TFicheImportSconet::Choisi(f.FichierDeLigne(2)));
    EXPECT_EQ(Cellule(f, 2, 3), "Structures.xml");
    // a damaged archive is said at once, under its own title
    messages_.clear();
    ASSERT_NO_FATAL_FAILURE(Selectionner(f, {"Abime.zip"}));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].Texte, Utf8ImportSconet("EcnImportSconetZipCorrompu"));
    EXPECT_EQ(messages_[0].Titre, Utf8ImportSconet("EcnImportSconetTraitementImpossible"));
    // Neither the archive with two XML files nor the damaged one may leave an extraction folder
    // registered with the base.
    EXPECT_TRUE(base_->DossiersTemporaires().empty());
}

TEST_F(FicheImportSconetTest, AnArchiveShowsItsNameTheBaseReadsTheExtractedFileAndItsFolderGoes) {
    essai::GardeCrochet<EcransPourImportSconet> g{EcransImportSconet};
    std::string dossierExtrait;
    // LireFichiers asks this hook for the files. Here it opens the real dialog through Choisir, so
    // the whole path is covered, from the click to the loaded table.
    EcransImportSconet.ChoisirFichiers = [&](TBaseDbXMLSconetTVL&, std::vector<std::unique_ptr<TFichierXML>>&, const std::string&,
                                             bool& traces) {
        return Choisir(
            [&](TFicheImportSconet& f) {
                ASSERT_NO_FATAL_FAILURE(Selectionner(f, {"ElevesArchive.zip"}));
                EXPECT_TRUE(messages_.empty());
                EXPECT_EQ(Cellule(f, 2, 1), "ElevesArchive.zip");
                // the gauge followed the extraction, and is hidden once it is done
                EXPECT_EQ(f.GaugeDecompression->Position(), 100);
                EXPECT_FALSE(f.GaugeDecompression->isVisible());
                const TFichierXMLSconet* e = f.FichierDeLigne(1);
                ASSERT_EQ(base_->DossiersTemporaires().size(), 1u);
                // Copied, because the base's list is emptied with the folders and the path is
                // needed after the reading to check that the folder is gone.
                dossierExtrait = base_->DossiersTemporaires()[0];
                EXPECT_EQ(e->Chemin, dossierExtrait + "/Eleves.xml");
                EXPECT_EQ(LireImportSconet(win::ToQString(e->Chemin)), LireImportSconet(dossier_ + "/Eleves.xml"));
                EXPECT_TRUE(win::ToQString(dossierExtrait).startsWith(QDir::tempPath()));
                // The extracted file holds pupils' data, so its folder must not be readable by the
                // group or by others.
                EXPECT_EQ((QFileInfo(win::ToQString(dossierExtrait)).permissions() & (QFile::ReadOther | QFile::ReadGroup)).toInt(), 0);
                // the remembered folder is the one browsed, not the extraction's
                EXPECT_EQ(QDir::cleanPath(win::ToQString(e->Dossier())), dossier_);
                QTest::mouseClick(f.BoutonCharger, Qt::LeftButton);
            },
            traces);
    };
    bool abandon = true;
    // The status returned is owned by the caller; a null pointer means that the reading went
    // through without an error.
    std::unique_ptr<TErreurStatut> statut(base_->LireFichiers(abandon));
    EXPECT_FALSE(abandon);
    EXPECT_EQ(statut, nullptr) << (statut ? statut->GetMessage() : "");
    ASSERT_FALSE(dossierExtrait.empty());
    EXPECT_FALSE(QFileInfo::exists(win::ToQString(dossierExtrait)));
    TTable* eleves = base_->TableDeClasse(TArticleDbSconetBEEEleveEleve::Classe());
    ASSERT_NE(eleves, nullptr);
    // Position 1 has an article, so at least one pupil was really loaded from the extracted file
    // before its folder was deleted.
    EXPECT_NE(eleves->NumeroEnPosition(1, 0), kIndiceArticleNul);
    EXPECT_EQ(QDir::cleanPath(win::ToQString(LireParametreSession("Import Sconet"))), dossier_);
}

TEST_F(FicheImportSconetTest, CancelledTheExtractedFoldersGoAndTheOptionsStayAsTheyWere) {
    // Both options start as true so that a change wrongly kept after the cancel would show: the
    // check box must reflect the value passed in, and the base must keep its own.
    bool traces = true;
    base_->ImporterNouveauxEleves = true;
    std::string extrait;
    const bool choisi = Choisir(
        [&](TFicheImportSconet& f) {
            EXPECT_TRUE(f.CBAvecTraces->Checked());
            ASSERT_NO_FATAL_FAILURE(Selectionner(f, {"ElevesArchive.zip"}));
            ASSERT_EQ(base_->DossiersTemporaires().size(), 1u);
            extrait = base_->DossiersTemporaires()[0];
            EXPECT_TRUE(QFileInfo::exists(win::ToQString(extrait)));
            QTest::mouseClick(f.CBImporterNouvellesDonnees, Qt::LeftButton);
            // Escape is Annuler
            QTest::keyClick(f.ShellListView1, Qt::Key_Escape);
        },
        traces);
    EXPECT_FALSE(choisi);
    EXPECT_TRUE(traces);
    EXPECT_TRUE(base_->ImporterNouveauxEleves);
    EXPECT_TRUE(base_->DossiersTemporaires().empty());
    ASSERT_FALSE(extrait.empty());
    EXPECT_FALSE(QFileInfo::exists(win::ToQString(extrait)));
    // taken after Importer only
    const bool importe = Choisir(
        [&](TFicheImportSconet& f) {
            ASSERT_NO_FATAL_FAILURE(Selectionner(f, {"Eleves.xml"}));
            QTest::mouseClick(f.CBImporterNouvellesDonnees, Qt::LeftButton);
            QTest::mouseClick(f.BoutonCharger, Qt::LeftButton);
        },
        traces);
    EXPECT_TRUE(importe);
    // The same click as in the cancelled dialog now reaches the base, because the dialog was
    // closed by Importer. The option that was not touched stays true.
    EXPECT_FALSE(base_->ImporterNouveauxEleves);
    EXPECT_TRUE(base_->MettreAJourEleves);
}

// The file the user chose is refused at its reading: its message comes in the program's own box,
// whose loop runs the idle collection; the user closes it with its button or its close box, and the
// import then ends, abandoned, with nothing more shown.
TEST_F(FicheImportSconetTest, ARefusedFileEndsTheImportOnceTheUserClosesItsMessage) {
    const QByteArray eleves = LireImportSconet(dossier_ + "/Eleves.xml");
    // Keeps the file up to the first three characters of the first closing tag, "</E", so the XML
    // breaks off inside a tag after a valid beginning.
    ASSERT_NO_FATAL_FAILURE(EcrireImportSconet(dossier_ + "/ElevesCoupe.xml", eleves.left(eleves.indexOf("</ELEVE>") + 3)));
    QByteArray structures = LireImportSconet(dossier_ + "/Structures.xml");
    // If the fixture no longer had this attribute, the replacement would change nothing, and the
    // test would import a correct file while expecting a refusal.
    ASSERT_GT(structures.count("CODE_STRUCTURE=\"6A  \""), 0);
    ASSERT_NO_FATAL_FAILURE(EcrireImportSconet(dossier_ + "/StructuresSansCode.xml", structures.replace("CODE_STRUCTURE=\"6A  \"", "")));
    // the program's boxes, not the test's, and waiting for the user as they do when someone watches
    ProcAfficherMessage = nullptr;
    // The destructor puts the setting back even when an assertion leaves the test early; otherwise
    // the boxes of later tests would also wait for a user.
    struct Surveillee {
        Surveillee() { vcl::DefinirSurveillance(vcl::Surveillance::Surveillee); }
        ~Surveillee() { vcl::DefinirSurveillance(vcl::Surveillance::SelonEnvironnement); }
    } surveillee;
    essai::GardeCrochet<EcransPourImportSconet> g{EcransImportSconet};
    const struct {
        const char* Fichier;
        bool CaseDeFermeture;
    } cas[] = {{"ElevesCoupe.xml", false}, {"StructuresSansCode.xml", true}, {"ElevesCoupe.xml", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Fichier);
        // A fresh base for each case: what a refused import leaves in its rows or tables cannot
        // influence the next one.
        TBaseDbXMLSconetTVL base;
        // the file taken as the dialog takes it (its tests are above)
        EcransImportSconet.ChoisirFichiers = [&](TBaseDbXMLSconetTVL&, std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                                                 const std::string&, bool& traces) {
            const std::string chemin = win::FromQString(dossier_ + "/" + QString::fromUtf8(c.Fichier));
            for (auto& f : fichiers) {
                // rfind with position 0 tests whether the name starts with "Eleves". One row is
                // chosen by its root name and given the path; the others are explicitly unchosen.
                f->Selectionne = f->NomRacine == (std::string(c.Fichier).rfind("Eleves", 0) == 0 ? "BEE_ELEVES" : "BEE_STRUCTURES");
                if (f->Selectionne) f->Chemin = chemin;
            }
            traces = false;
            return true;
        };
        std::vector<std::string> boites;
        const QWidget* vue = nullptr;
        QTimer guet;
        // Importer does not return while a box is open, so the box has to be answered from a timer
        // that fires inside its loop.
        QObject::connect(&guet, &QTimer::timeout, [&] {
            auto* m = dynamic_cast<TVyxMessageForm*>(QApplication::activeModalWidget());
            // a box is answered once: the click's effect comes at the next turn of its loop
            if (!m || !m->isVisible() || m == vue) return;
            // Used as an identity and never dereferenced, since the box it points to may be gone
            // by the next tick.
            vue = m;
            std::string texte;
            for (const vcl::TLabel* l : m->findChildren<vcl::TLabel*>()) texte += l->Caption() + "\n";
            // The labels and the title are joined in one string, so the checks below find the file
            // name and the message wherever the box shows them. One entry is added for each box,
            // which lets the size reveal a second one.
            boites.push_back(win::Cp1252ToUtf8(texte) + "|" + win::FromQString(m->windowTitle()));
            if (boites.size() == 1)
                m->grab().save(essai::DossierArtefacts() + "/FicheImportSconet-superviseur-refus-" + QString::fromUtf8(c.Fichier) + ".png");
            if (c.CaseDeFermeture) {
                m->close();
            } else {
                auto* ok = m->findChild<QWidget*>("BtnOK");
                ASSERT_NE(ok, nullptr);
                QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(ok->width() / 2, ok->height() / 2));
            }
        });
        guet.start(20);
        bool abandon = false;
        base.Importer(abandon);
        guet.stop();
        // what the user's closing left to the loop runs before the test goes on
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        EXPECT_TRUE(abandon);
        // Exactly one box: none would mean a refusal without a word, and two that the end of the
        // import had shown something more.
        ASSERT_EQ(boites.size(), 1u) << ::testing::PrintToString(boites);
        EXPECT_NE(boites[0].find(c.Fichier), std::string::npos) << boites[0];
        EXPECT_NE(boites[0].find(Utf8ImportSconet("ImportExportTraitementEnEchec")), std::string::npos) << boites[0];
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(FicheImportSconetTest, AChosenFileDeletedBeforeImporterRefusesTheClosingEvenWithAnnuler) {
    bool traces = false;
    // The checks shared by the two refused closings. The messages are emptied at the end so that
    // the next refusal is again counted from zero.
    auto refus = [this](TFicheImportSconet& f) {
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].Texte, "Le fichier " + QDir::toNativeSeparators(dossier_).toStdString() + "/ElevesBis.xml n'existe pas !");
        EXPECT_EQ(messages_[0].Titre, Utf8ImportSconet("EcnImportSconetTraitementImpossibleMaj"));
        messages_.clear();
    };
    // Three steps and not one, because the closing asked for by a click is judged only after the
    // step has returned. What a click led to can therefore be checked only in the following step.
    const bool choisi = Choisir(
        {[&](TFicheImportSconet& f) {
             ASSERT_NO_FATAL_FAILURE(Selectionner(f, {"ElevesBis.xml", "Responsables.xml"}));
             // Deleted after the validation: the row already holds the path, and the absence is
             // discovered when the dialog is asked to close.
             ASSERT_TRUE(QFile::remove(dossier_ + "/ElevesBis.xml"));
             QTest::mouseClick(f.BoutonCharger, Qt::LeftButton);
         },
         [&](TFicheImportSconet& f) {
             refus(f);
             QTest::mouseClick(f.BtnAnnuler, Qt::LeftButton);
         },
         [&](TFicheImportSconet& f) {
             refus(f);
             // the row removed, Annuler closes
             vcl::TRect r;
             f.ListFichiers->RectangleCellule(0, 1, r);
             QTest::mouseClick(f.ListFichiers->Client(), Qt::LeftButton, {}, QPoint(r.Left + 5, r.Top + 5));
             QTest::keyClick(f.ListFichiers, Qt::Key_Delete);
             QTest::mouseClick(f.BtnAnnuler, Qt::LeftButton);
         }},
        traces);
    EXPECT_FALSE(choisi);
    EXPECT_TRUE(messages_.empty());
}

// ------------------------------------------------------------------------------------------ the extraction alone

TEST(ArchiveSconet, OneXmlItemIsTakenOutAnythingElseLeavesNothing) {
    QTemporaryDir d(QDir::tempPath() + "/tavelin-archive-XXXXXX");
    const std::string s = d.path().toStdString();
    const std::string xml = std::string(TVL_SOURCE_DONNEES_ELEVES) + "/Eleves.xml";
    const QByteArray contenu = LireImportSconet(QString::fromStdString(xml));
    const std::string texte = s + "/Notes.txt";
    ASSERT_NO_FATAL_FAILURE(EcrireImportSconet(QString::fromStdString(texte), "rien"));
    // One case of the table: how its archive is made, the issue expected and the size limit passed
    // to the extraction. Most cases keep the default limit.
    struct Cas {
        const char* Nom;
        std::function<void(const std::string&)> Faire;
        IssueArchiveSconet Issue;
        uint64_t Limite = kTailleMaxArchiveSconet;
    };
    // Returns a function that writes the archive later, in the loop. The list is captured by copy
    // because the argument is gone by then.
    auto archive = [](std::vector<zip::FichierAAjouter> f) { return [f](const std::string& c) { zip::EcrireArchive(c, f); }; };
    // Writes a correct archive, then changes the declared size alone. The compressed data stay
    // intact, so a refusal can only come from the size.
    auto taille = [&](uint32_t declaree) {
        return [&, declaree](const std::string& c) {
            zip::EcrireArchive(c, {{xml, "Eleves.xml"}});
            EcrireImportSconet(QString::fromStdString(c), DeclarerTailleImportSconet(LireImportSconet(QString::fromStdString(c)), declaree));
        };
    };
    const uint32_t vraie = uint32_t(contenu.size());
    // Sizes are tried on both sides: 100 bytes more or less than the truth is refused. The limit
    // itself is allowed, since a file of exactly the limit is extracted and one byte less of limit
    // refuses it. An item name that climbs out of the folder, is absolute or names a drive makes
    // the archive corrupt, while a plain subfolder is accepted.
    const Cas cas[] = {
        {"un", archive({{xml, "Eleves.xml"}}), IssueArchiveSconet::Extraite},
        {"sous-dossier, extension en capitales", archive({{xml, "export/ELEVES.XML"}}), IssueArchiveSconet::Extraite},
        {"deux", archive({{xml, "Eleves.xml"}, {xml, "Copie.xml"}}), IssueArchiveSconet::SansXmlUnique},
        {"pas de xml", archive({{texte, "Notes.txt"}}), IssueArchiveSconet::SansXmlUnique},
        {"vide", archive({}), IssueArchiveSconet::SansXmlUnique},
        {"remonte", archive({{xml, "../Eleves.xml"}}), IssueArchiveSconet::Corrompue},
        {"absolu", archive({{xml, "/tmp/Eleves.xml"}}), IssueArchiveSconet::Corrompue},
        {"lecteur", archive({{xml, "C:/Eleves.xml"}}), IssueArchiveSconet::Corrompue},
        {"pas une archive", [](const std::string& c) { EcrireImportSconet(QString::fromStdString(c), "PK\x03\x04 coupé"); },
         IssueArchiveSconet::Corrompue},
        {"taille annoncée plus grande", taille(vraie + 100), IssueArchiveSconet::Corrompue},
        {"taille annoncée plus petite", taille(vraie - 100), IssueArchiveSconet::Corrompue},
        {"au-delà de 200 Mo annoncés", taille(uint32_t(kTailleMaxArchiveSconet + 1)), IssueArchiveSconet::Corrompue},
        {"au-delà de la limite", archive({{xml, "Eleves.xml"}}), IssueArchiveSconet::Corrompue, uint64_t(vraie - 1)},
        {"à la limite", archive({{xml, "Eleves.xml"}}), IssueArchiveSconet::Extraite, uint64_t(vraie)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const std::string chemin = s + "/a.zip";
        c.Faire(chemin);
        const std::string sortie = s + "/sortie";
        // All the cases share this folder. It is emptied before each one, so that what is found in
        // it afterwards was left by that extraction alone.
        QDir(QString::fromStdString(sortie)).removeRecursively();
        QDir().mkpath(QString::fromStdString(sortie));
        std::vector<int> progres;
        const ArchiveSconetExtraite a = ExtraireArchiveSconet(chemin, sortie, [&](int p) { progres.push_back(p); }, c.Limite);
        // Compared as integers so that a failure prints two readable numbers.
        EXPECT_EQ(int(a.Issue), int(c.Issue));
        const QStringList dedans = QDir(QString::fromStdString(sortie)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        if (a.Issue == IssueArchiveSconet::Extraite) {
            // The extraction makes one folder of its own under the parent it is given, with one
            // file in it, even when the item was in a subfolder of the archive.
            ASSERT_EQ(dedans.size(), 1);
            EXPECT_EQ(a.Dossier, sortie + "/" + dedans[0].toStdString());
            EXPECT_EQ(QDir(win::ToQString(a.Dossier)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
            EXPECT_EQ(LireImportSconet(win::ToQString(a.Chemin)), contenu);
            EXPECT_EQ(QFileInfo(win::ToQString(a.Chemin)).suffix().toLower(), "xml");
            ASSERT_FALSE(progres.empty());
            // The progress must cover the whole range, since the dialog's gauge is expected to
            // stand at 100 at the end.
            EXPECT_EQ(progres.front(), 0);
            EXPECT_EQ(progres.back(), 100);
        } else {
            // After a refusal the folder made for the extraction has to be gone too, not merely
            // emptied, and no path is returned that a caller could take for a result.
            EXPECT_TRUE(dedans.isEmpty()) << dedans.join(",").toStdString();
            EXPECT_TRUE(a.Dossier.empty() && a.Chemin.empty());
        }
    }
    // without a parent, under the system's temporary folder
    zip::EcrireArchive(s + "/a.zip", {{xml, "Eleves.xml"}});
    const ArchiveSconetExtraite a = ExtraireArchiveSconet(s + "/a.zip");
    ASSERT_EQ(int(a.Issue), int(IssueArchiveSconet::Extraite));
    EXPECT_TRUE(win::ToQString(a.Dossier).startsWith(QDir::tempPath() + "/"));
    // A successful extraction leaves its folder to the caller. In the program the base keeps the
    // list of these folders; here the test removes the folder itself.
    EXPECT_TRUE(QDir(win::ToQString(a.Dossier)).removeRecursively());
}

} // namespace
} // namespace tvl
