// The save-as dialog of the exports, used with the mouse and the keyboard: the proposed path, the
// ".Txt" added, the folder lists, a new folder, the browse button and the file list; pictures in
// build/test-artifacts.
#include "Artefacts.h"
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "basefile/EnteteBase.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "dialogs/FicheEnregistrerSousCommente.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CrochetsReseau.h"

using namespace tvl;

namespace {

class EnregistrerSous : public ::testing::Test {
protected:
    QTemporaryDir maison;
    // the program's data folder of its own: the bases' default folder another test made there
    // would be proposed instead of the home folder
    QTemporaryDir donnees;
    std::string ancienneMaison, anciennesDonnees;
    std::string M;  // the home folder, as the program names it
    std::vector<std::string> messages;
    const ControlesPourDonnees fenetres = ControlesDonnees;

    void SetUp() override {
        ancienneMaison = std::getenv("HOME") ? std::getenv("HOME") : "";
        setenv("HOME", maison.path().toUtf8().constData(), 1);
        M = maison.path().toStdString();
        anciennesDonnees = std::getenv("TAVELIN_DATA_DIR") ? std::getenv("TAVELIN_DATA_DIR") : "";
        setenv("TAVELIN_DATA_DIR", donnees.path().toUtf8().constData(), 1);
        QDir().mkpath(maison.path() + "/Exports/2025");
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
    }
    void TearDown() override {
        setenv("HOME", ancienneMaison.c_str(), 1);
        setenv("TAVELIN_DATA_DIR", anciennesDonnees.c_str(), 1);
        ControlesDonnees = fenetres;
        RemplirGenresEnrSousCommente();
    }
    static void Sauver(QWidget* w, const char* nom) {
        const QString dossier = essai::DossierArtefacts();
        QDir().mkpath(dossier);
        EXPECT_TRUE(w->grab().save(dossier + "/" + nom));
    }
    static void Activer(QListWidget* l, const QString& texte) {
        const QList<QListWidgetItem*> t = l->findItems(texte, Qt::MatchExactly);
        ASSERT_EQ(t.size(), 1) << texte.toStdString();
        const QRect r = l->visualItemRect(t.front());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
};

} // namespace

// The brevet export: the default folder of the bases does not exist here, so the home folder is
// proposed; a cancel leaves the proposed path, a name without extension gets ".Txt".
TEST_F(EnregistrerSous, ExportDuBrevet) {
    std::string chemin;
    TFicheEnregistrerSousCommente f(1, &chemin);
    EXPECT_EQ(chemin, M + "/NOTANET.Txt");
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.width(), 411);
    EXPECT_EQ(f.windowTitle(), win::ToQString(TraduireCle("EcnEnregistrerSousCommenteNotanetExportervers")));
    EXPECT_TRUE(f.PanelTitreEnrSousCommente->isVisible());
    EXPECT_FALSE(f.PanelCommentaireEnrSousCommente->isVisible());
    EXPECT_TRUE(f.PanelRepertoire->isVisible());
    EXPECT_FALSE(f.BoutonParcourir->isVisible());
    EXPECT_FALSE(f.FileListBox1->isVisible());
    EXPECT_EQ(f.EditNomFichier->text(), "NOTANET.Txt");
    EXPECT_EQ(f.EditRepertoire->text().toStdString(), M);
    EXPECT_TRUE(f.BtnEnregistrerSous->hasFocus());
    Sauver(&f, "enregistrer-sous-listes.png");

    // into Exports, then 2025; the label never ends with a separator
    Activer(f.DirectoryListBoxRepertoires, "Exports");
    Activer(f.DirectoryListBoxRepertoires, "2025");
    EXPECT_EQ(f.EditRepertoire->text().toStdString(), M + "/Exports/2025");
    Activer(f.DirectoryListBoxRepertoires, "..");
    EXPECT_EQ(f.EditRepertoire->text().toStdString(), M + "/Exports");

    f.EditNomFichier->clear();
    QTest::keyClicks(f.EditNomFichier, "brevet");
    QTest::mouseClick(f.BtnEnregistrerSous, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(chemin, M + "/Exports/brevet.Txt");

    std::string annule;
    TFicheEnregistrerSousCommente g(1, &annule);
    g.show();
    QTest::keyClicks(g.EditNomFichier, "autre");
    QTest::mouseClick(g.BtnFermer, Qt::LeftButton);
    EXPECT_EQ(g.result(), QDialog::Rejected);
    EXPECT_EQ(annule, M + "/NOTANET.Txt");

    std::string csv;
    TFicheEnregistrerSousCommente h(1, &csv);
    h.show();
    h.EditNomFichier->clear();
    QTest::keyClicks(h.EditNomFichier, "notes.csv");
    QTest::mouseClick(h.BtnEnregistrerSous, Qt::LeftButton);
    EXPECT_EQ(csv, M + "/notes.csv");
}

// Through the entry routine: the caller's variable gets the chosen path, or the proposed one on a
// cancel; each dialog closed goes to the registry of open forms, and the next call frees it.
TEST_F(EnregistrerSous, OuvertureParLaRoutineEtRegistreDesFiches) {
    const size_t inscrites = NombreFichesOuvertes();
    std::string chemin;
    {
        test::Repondeur<TFicheEnregistrerSousCommente> r([](TFicheEnregistrerSousCommente* f) {
            f->EditNomFichier->clear();
            QTest::keyClicks(f->EditNomFichier, "brevet");
            QTest::mouseClick(f->BtnEnregistrerSous, Qt::LeftButton);
        });
        OuvrirEnregistrerSousCommente(1, chemin);
    }
    EXPECT_EQ(chemin, M + "/brevet.Txt");
    QPointer<TFicheEnregistrerSousCommente> premiere(FicheEnregistrerSousCommente);
    ASSERT_TRUE(premiere);
    EXPECT_FALSE(premiere->isVisible());
    EXPECT_EQ(NombreFichesOuvertes(), inscrites + 1);

    std::string annule = "avant";
    {
        test::Repondeur<TFicheEnregistrerSousCommente> r([](TFicheEnregistrerSousCommente* f) {
            QTest::keyClicks(f->EditNomFichier, "autre");
            QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
        });
        OuvrirEnregistrerSousCommente(1, annule);
    }
    EXPECT_EQ(annule, M + "/NOTANET.Txt");
    EXPECT_FALSE(premiere);
    EXPECT_EQ(NombreFichesOuvertes(), inscrites + 1);
    LibererFichesOuvertes();
    EXPECT_EQ(FicheEnregistrerSousCommente, nullptr);
}

// A new folder: a name with a forbidden character is asked again; the list moves into the folder.
TEST_F(EnregistrerSous, NouveauDossier) {
    std::string chemin;
    TFicheEnregistrerSousCommente f(1, &chemin);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    std::vector<std::string> reponses{"a/b", "c:d", "Nouveau"};
    size_t demandes = 0;
    f.DemanderNomDossier = [&](const std::string&) -> std::optional<std::string> { return reponses.at(demandes++); };
    QTest::mouseClick(f.ButtonCreerRepertoire, Qt::LeftButton);
    EXPECT_EQ(demandes, 3u);
    EXPECT_TRUE(QDir(maison.path() + "/Nouveau").exists());
    EXPECT_FALSE(QDir(maison.path() + "/a").exists());
    EXPECT_EQ(f.EditRepertoire->text().toStdString(), M + "/Nouveau");
    EXPECT_TRUE(f.BtnEnregistrerSous->hasFocus());
    // a folder that exists already: the message, the list where it was
    reponses = {"Nouveau"};
    demandes = 0;
    Activer(f.DirectoryListBoxRepertoires, "..");
    QTest::mouseClick(f.ButtonCreerRepertoire, Qt::LeftButton);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EncEnregistrerSousCommenteErreurCreation")});
    EXPECT_EQ(f.EditRepertoire->text().toStdString(), M);
    // an empty answer does nothing
    reponses = {""};
    demandes = 0;
    QTest::mouseClick(f.ButtonCreerRepertoire, Qt::LeftButton);
    EXPECT_EQ(demandes, 1u);
}

// The kind that opens with a browse button: the folder lists come with a click, and go with the
// next; the final-year marks export names its file after the establishment's code.
TEST_F(EnregistrerSous, ParcourirEtNomDeLExportDesNotes) {
    std::string chemin;
    TFicheEnregistrerSousCommente f(0, &chemin);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_TRUE(f.BoutonParcourir->isVisible());
    EXPECT_FALSE(f.PanelRepertoire->isVisible());
    EXPECT_EQ(f.PanelCheminRepertoire->width(), 293);
    const int hauteur = f.height();
    Sauver(&f, "enregistrer-sous-parcourir.png");
    QTest::mouseClick(f.BoutonParcourir, Qt::LeftButton);
    EXPECT_TRUE(f.PanelRepertoire->isVisible());
    EXPECT_FALSE(f.BoutonParcourir->isVisible());
    EXPECT_EQ(f.PanelCheminRepertoire->width(), f.EditNomFichier->width());
    EXPECT_GT(f.height(), hauteur);

    auto& c = ParametresBaseCourante().Coordonnees;
    const auto avant = c;
    const size_t champ = 256 + 256 + 11 + 31 + 31 + 41 + 21 + 21 + 21;
    for (const auto& [code, nom] : std::vector<std::pair<std::string, std::string>>{{"0691234A", "0691234A_CANDISUP.Txt"}, {"", "_CANDISUP.Txt"}}) {
        c[champ] = uint8_t(code.size());
        std::copy(code.begin(), code.end(), c.begin() + champ + 1);
        RemplirGenresEnrSousCommente();
        std::string p;
        TFicheEnregistrerSousCommente g(3, &p);
        EXPECT_EQ(g.EditNomFichier->text().toStdString(), nom);
        EXPECT_EQ(p, M + "/" + nom);
    }
    c = avant;
}

// A kind with the file list and a note: a click on a file takes its folder and its name.
TEST_F(EnregistrerSous, ListeDesFichiersEtNote) {
    QFile(maison.path() + "/Exports/ancien.Txt").open(QIODevice::WriteOnly);
    QFile(maison.path() + "/Exports/autre.csv").open(QIODevice::WriteOnly);
    TypeEnrSousCommente& g = GenresEnrSousCommente[2];
    g.Titre = "Essai";
    g.DossierDefaut = M + "/Exports/";
    g.NomDefaut = "x.Txt";
    g.Masque = "*.Txt";
    g.ListeFichiersVisible = true;
    g.PositionNote = 1;
    g.Note = "Une note qui explique pourquoi le fichier est attendu dans ce dossier.";
    std::string chemin;
    TFicheEnregistrerSousCommente f(2, &chemin);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.EditRepertoire->text().toStdString(), M + "/Exports");
    EXPECT_TRUE(f.PanelCommentaireEnrSousCommente->isVisible());
    EXPECT_LT(f.PanelCommentaireEnrSousCommente->y(), f.PanelEnrSousCommente->y());
    ASSERT_EQ(f.FileListBox1->count(), 1);
    Activer(f.DirectoryListBoxRepertoires, "2025");
    Activer(f.DirectoryListBoxRepertoires, "..");
    QTest::mouseClick(f.FileListBox1->viewport(), Qt::LeftButton, {}, f.FileListBox1->visualItemRect(f.FileListBox1->item(0)).center());
    EXPECT_EQ(f.EditNomFichier->text(), "ancien.Txt");
    EXPECT_EQ(f.EditRepertoire->text().toStdString(), M + "/Exports");
    EXPECT_EQ(LibelleDossierSansSeparateur("/"), "");
    EXPECT_EQ(LibelleDossierSansSeparateur("/a/b/"), "/a/b");
}
