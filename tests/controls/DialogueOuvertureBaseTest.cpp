// The main window's open dialog lent to other commands: its filters, one or several files chosen
// with the mouse or the keyboard, the filter left shown, a cancel, and the automatic save held while it is open.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "Ecran.h"
#include "controls/DialogueOuvertureBase.h"

namespace tvl {
namespace {

using test::Repondeur;

TEST(DialogueOuvertureBase, Filtres) {
    struct Cas {
        std::string filtre;
        std::vector<std::string> attendu;
    };
    const Cas cas[] = {
        {"", {}},
        {"Bases|*.TVL|Tous|*.*", {"Bases (*.TVL *.tvl)", "Tous (*)"}},
        // each pattern in both cases, none twice; blanks around a pattern dropped
        {"Fichiers de notes|*.NTE; *.ntp|Textes|*.txt", {"Fichiers de notes (*.NTE *.nte *.ntp *.NTP)", "Textes (*.txt *.TXT)"}},
        // a description without its patterns is no filter
        {"Bases|*.TVL|Reste", {"Bases (*.TVL *.tvl)"}},
    };
    for (const Cas& c : cas) EXPECT_EQ(FiltresDialogue(c.filtre), c.attendu) << c.filtre;
}

class Dialogue : public ::testing::Test {
public:
    QTemporaryDir dossier;
    std::string Chemin(const char* nom) const { return dossier.path().toStdString() + "/" + nom; }
    void SetUp() override {
        for (const char* nom : {"A.TVL", "B.tvl", "notes.txt"}) {
            QFile f(QString::fromStdString(Chemin(nom)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        TDialogueOuvertureBase& d = DialogueOuvertureBase();
        d = TDialogueOuvertureBase();
        d.Titre = "Fichiers des professeurs";
        d.Filtre = "Bases|*.TVL|Textes|*.txt";
        d.DossierInitial = dossier.path().toStdString();
    }
    void TearDown() override { DialogueOuvertureBase() = TDialogueOuvertureBase(); }
};

// The names typed in the name field of the dialog, then Enter.
void Taper(QFileDialog* d, const QString& noms) {
    auto* nom = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nom, nullptr);
    nom->setFocus();
    QTest::keyClicks(nom, noms);
    QTest::keyClick(nom, Qt::Key_Return);
}

TEST_F(Dialogue, PlusieursFichiersChoisisALaSouris) {
    TDialogueOuvertureBase& d = DialogueOuvertureBase();
    d.SelectionMultiple = true;
    bool ouvertPendant = false;
    QStringList montres;
    Repondeur<QFileDialog> r([&](QFileDialog* f) {
        ouvertPendant = DialogueFichierOuvert;
        montres = f->nameFilters();
        EXPECT_EQ(f->windowTitle(), "Fichiers des professeurs");
        EXPECT_EQ(f->fileMode(), QFileDialog::ExistingFiles);
        // the two bases clicked in the list, the second with Ctrl held, then Enter
        auto* liste = f->findChild<QListView*>("listView");
        ASSERT_NE(liste, nullptr);
        // the folder is read by the dialog's model in the background, and its rows come in batches:
        // each name is waited for in the list, however loaded the machine is
        const auto trouver = [&](const QString& nom) {
            return liste->model()->match(liste->model()->index(0, 0, liste->rootIndex()), Qt::DisplayRole, nom, 1, Qt::MatchExactly);
        };
        auto cliquer = [&](const QString& nom, Qt::KeyboardModifiers m) {
            [&] { QTRY_VERIFY_WITH_TIMEOUT(trouver(nom).size() == 1, 10000); }();
            const QModelIndexList trouves = trouver(nom);
            ASSERT_EQ(trouves.size(), 1) << nom.toStdString();
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, m, liste->visualRect(trouves.front()).center());
        };
        cliquer("A.TVL", {});
        cliquer("B.tvl", Qt::ControlModifier);
        test::SauverImage(f, "dialogue-ouverture-base-plusieurs");
        QTest::keyClick(liste, Qt::Key_Return);
        if (f->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            f->reject();
        }
    });
    EXPECT_TRUE(d.Executer());
    EXPECT_TRUE(ouvertPendant);
    EXPECT_FALSE(DialogueFichierOuvert);
    EXPECT_EQ(montres, (QStringList{"Bases (*.TVL *.tvl)", "Textes (*.txt *.TXT)"}));
    EXPECT_EQ(d.Fichiers, (std::vector<std::string>{Chemin("A.TVL"), Chemin("B.tvl")}));
    EXPECT_EQ(d.NomFichier, Chemin("A.TVL"));
    EXPECT_EQ(d.IndexFiltre, 1);
}

TEST_F(Dialogue, UnSeulFichierSousLeSecondFiltreQuiResteRetenu) {
    TDialogueOuvertureBase& d = DialogueOuvertureBase();
    {
        Repondeur<QFileDialog> r([&](QFileDialog* f) {
        EXPECT_EQ(f->fileMode(), QFileDialog::ExistingFile);
        auto* types = f->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);
        EXPECT_EQ(f->selectedNameFilter(), "Textes (*.txt *.TXT)");
        Taper(f, "notes.txt");
        });
        EXPECT_TRUE(d.Executer());
    }
    EXPECT_EQ(d.Fichiers, std::vector<std::string>{Chemin("notes.txt")});
    EXPECT_EQ(d.IndexFiltre, 2);
    // the next run starts on the filter left shown and in the folder of the file chosen
    Repondeur<QFileDialog> r2([&](QFileDialog* f) {
        EXPECT_EQ(f->selectedNameFilter(), "Textes (*.txt *.TXT)");
        EXPECT_EQ(f->directory().absolutePath(), dossier.path());
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(d.Executer());
}

TEST_F(Dialogue, AnnuleRienNEstChoisiEtLeDrapeauEstRendu) {
    TDialogueOuvertureBase& d = DialogueOuvertureBase();
    d.Fichiers = {"reste d'avant"};
    // opened from under another file dialog: the flag stays set when it closes
    DialogueFichierOuvert = true;
    Repondeur<QFileDialog> r([&](QFileDialog* f) { QTest::keyClick(f, Qt::Key_Escape); });
    EXPECT_FALSE(d.Executer());
    EXPECT_TRUE(d.Fichiers.empty());
    EXPECT_TRUE(DialogueFichierOuvert);
    DialogueFichierOuvert = false;
}

} // namespace
} // namespace tvl
