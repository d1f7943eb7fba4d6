// The text import of the school's structures in the running program, with the rights of an
// administrator made on the users screen: Échanges > "Importer des données", the file chosen in the
// dialog, the kind chosen in the assistant by the keyboard, the separator and the columns' fields
// by the mouse; teachers, then classes, then services naming them. The base saved, closed and
// opened again holds them all; the teachers' file once more changes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "FichiersBaseDemo.h"
#include "GardeCrochet.h"
#include "MenusEssai.h"
#include "app/FicheMenus.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/ParametresSession.h"
#include "controls/RegistreCoquille.h"
#include "imports/common/FicheBilanImport.h"
#include "imports/texte/FicheNewImport.h"
#include "imports/texte/LignesImport.h"
#include "imports/texte/ListeDonneesImportExport.h"
#include "platform/windows/CodePages.h"
#include "print/dialogs/VclDlgs.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {
namespace {

// Drives three CSV imports through real widgets and reads the result back from the tables rather
// than from the screen. The fixture makes the account and opens the base. Importer then runs one
// file from menu click to closed report, with the choosing helpers acting inside the assistant's
// responder. Structures reduces the resulting records to one text, so the state before and after
// reopening is compared as a string. The runs share the open base, the captured messages and the
// current record of each table, so their order matters.
constexpr ::essai::CompteEssai kAdministrateurStructures{"AD", "ADMIN"};

class ImportStructuresTexteDemo : public essai_demo::FenetreSurDemo {
public:
    QTemporaryDir source{QDir::tempPath() + "/tavelin-import-structures-XXXXXX"};

    // Clears the two import settings of the session and resets the import list, which live outside
    // the fixture and could carry one test's choices into the next. This comes before the base
    // class's TearDown.
    void TearDown() override {
        EcrireParametreSession("Fichier Import", "");
        EcrireParametreSession("Format Import", "");
        if (ListeDonneesImportExport()) ListeDonneesImportExport()->Reinitialiser();
        FenetreSurDemo::TearDown();
    }
    void OuvrirAdministrateur() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        // The account has to be written to the profiles file before connexion_ is built on that
        // same file, and the connection has to succeed before Ouvrir, so that the window opens
        // with this account's rights.
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurStructures, "Administrateur"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurStructures, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
        ASSERT_TRUE(AdministrationEcrans.EstAdministrateurEnModification());
    }
    // Writes the bytes unchanged: without the Text flag, the \r\n in the callers' strings reaches
    // the disk as it stands. The QFile closes when the method returns, so the content is flushed
    // before the path is used.
    std::string Ecrire(const std::string& nom, const std::string& utf8) {
        const QString chemin = QDir(source.path()).filePath(QString::fromStdString(nom));
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(utf8));
        return chemin.toStdString();
    }
    static void Cliquer(QWidget* w) {
        ASSERT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        // Qt accepts a click on a radio button or check box only over its indicator and label. The
        // centre of a widget stretched by its layout can miss both, so the click lands 8 pixels
        // from the left edge.
        const bool marque = qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, marque ? QPoint(8, w->height() / 2) : w->rect().center());
    }
    // The kind chosen in the combo by the arrow keys.
    static void ChoisirGenreAuClavier(TFicheNewImport* fi, int32_t genre) {
        fi->CBChoixDonnees->setFocus();
        // Goes up first, then down, so the starting row doesn't matter. From row 3 with the kind
        // on row 5, three Up presses reach row 0, a fourth moves nothing and ends the pass, then
        // five Down presses arrive. No key is sent if the kind is already chosen. The limit of 16
        // presses per direction reaches row 16 at the furthest from the top.
        for (Qt::Key touche : {Qt::Key_Up, Qt::Key_Down})
            for (int k = 0; k < 16 && (!fi->ImportChoisi() || fi->ImportChoisi()->Ident != genre); ++k) {
                const int avant = fi->CBChoixDonnees->currentIndex();
                QTest::keyClick(fi->CBChoixDonnees, touche);
                if (fi->CBChoixDonnees->currentIndex() == avant) break;
            }
        ASSERT_TRUE(fi->ImportChoisi());
        ASSERT_EQ(fi->ImportChoisi()->Ident, genre);
    }
    // The title of a file column clicked, then the popup's item of that field clicked.
    static void ChoisirChamp(TFicheNewImport* fi, int32_t colonne, const char* nom) {
        const TChampImportExport* champ = fi->ImportChoisi()->ChampParNom(nom);
        ASSERT_NE(champ, nullptr) << nom;
        // The popup's items carry kind and field in one number, rebuilt here to find the right
        // one: kind 2 and field 5 would give 2 * 256 + 5 = 517. Matching on it avoids depending on
        // the item's displayed text.
        const int32_t tag = fi->ImportChoisi()->Ident * 256 + champ->Ident;
        QWidget* client = fi->AffListe->Client();
        const QPoint p = fi->RectangleTitre(colonne).center();
        QTest::mousePress(client, Qt::LeftButton, {}, p);
        QTest::mouseRelease(client, Qt::LeftButton, {}, p);
        QMenu* menu = fi->PopupChoixColonne;
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << "the popup of column " << colonne;
        QAction* choix = nullptr;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->data().toInt() == tag) choix = a;
        ASSERT_TRUE(choix && choix->isVisible()) << nom;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(choix).center());
        essai_coquille::TournerJusquAOisivete();
        // Compares pointers, so the column must hold the very field object looked up above. The
        // event loop has to run first for the click on the item to take effect.
        ASSERT_EQ(fi->ImportChoisi()->ChampALaPosition(kSensImport, 0, colonne), champ) << nom;
    }

    // Assistants counts how often the assistant appeared, which lets a test tell a run that
    // changed nothing from one that never started. Bilan holds the report's rows converted to
    // UTF-8.
    struct Passe {
        int Assistants = 0;
        std::vector<std::string> Bilan;
    };
    // One run from the menu: the file, the kind, the semicolon, the header skipped, the columns'
    // fields (column, field), then Importer and Fermer.
    Passe Importer(const std::string& chemin, int32_t genre, const std::vector<std::pair<int32_t, const char*>>& colonnes,
                   const std::string& image = {}) {
        Passe p;
        // Messages seen after the call therefore belong to this run alone, which the last check of
        // the test relies on.
        messages.clear();
        // The three responders must exist before the menu command is clicked, because they answer
        // the windows that the click brings up. Their lambdas write into p, so p is declared ahead
        // of them.
        test::Repondeur<TVyxOpenDialog> dialogue([&](TVyxOpenDialog* d) { test::ChoisirFichier(d, QString::fromStdString(chemin)); });
        test::Repondeur<TFicheBilanImport> bilan([&](TFicheBilanImport* b) {
            for (int l = 0; l < b->Liste->rowCount(); ++l) p.Bilan.push_back(win::Cp1252ToUtf8(b->TexteLigne(l)));
            QTest::mouseClick(b->BtnFermer, Qt::LeftButton);
        });
        test::Repondeur<TFicheNewImport> assistant([&](TFicheNewImport* fi) {
            ++p.Assistants;
            // The kind comes first because ChoisirChamp looks its fields up in the chosen import.
            ASSERT_NO_FATAL_FAILURE(ChoisirGenreAuClavier(fi, genre));
            Cliquer(fi->RBPointVirgule);
            // A click toggles the box, so it is sent only when the box is unticked.
            if (!fi->CBEntete->isChecked()) Cliquer(fi->CBEntete);
            for (const auto& [colonne, nom] : colonnes) ASSERT_NO_FATAL_FAILURE(ChoisirChamp(fi, colonne, nom));
            // An empty label means that no required field is still without a column; this is
            // checked before Importer is clicked.
            EXPECT_EQ(win::Cp1252ToUtf8(fi->LabelChampsManquants->Caption()), "");
            if (!image.empty()) test::SauverImage(fi, image);
            Cliquer(fi->BtnImporter);
            Cliquer(fi->BtnFermer);
        });
        EXPECT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, "CmdImporterDonneesTexte")) << "offered to the administrator";
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no box left open";
        return p;
    }

    // The search leaves the found teacher as the current record, and the linked record is read
    // through it straight away. The result is empty both when the teacher is not found and when
    // the linked record can't be read; Structures prints "absent" for either.
    static std::optional<InfosProfesseur> InfosDe(const std::string& nom, const std::string& prenom) {
        if (!ProfesseursTrouverParNomPrenom(nom, prenom)) return std::nullopt;
        return LireEnregistrement<InfosProfesseur>(ProfesseurCourant().InfosProfesseur);
    }
    // The base's records the three files made, as one text.
    static std::string Structures() {
        std::string t;
        for (const auto& [nom, prenom] : {std::pair<std::string, std::string>{"TEXTEPROF", "Paul"}, {"TEXTEPROFE", "Anne"}}) {
            const auto i = InfosDe(nom, prenom);
            t += nom + " " + (i ? i->Emails[0].Adresse.Texte() + " " + i->Ville.Texte() : std::string("absent")) + "\n";
        }
        uint32_t classe = 0;
        // The name is compared again after positioning, so landing on a different class does not
        // count as finding 3TXT. In that case classe stays 0 and no class line is written.
        if (ClassesPositionnerSurNom("3TXT") && ClasseCourante().Nom.Texte() == "3TXT") {
            classe = NumeroCourant(UniteClasses());
            const auto n = LireEnregistrement<Niveau>(ClasseCourante().Niveau);
            t += "3TXT " + (n ? n->Nom.Texte() : std::string("sans niveau")) + "\n";
        }
        // Searched again because the loop above ended on Anne, so the current teacher is no longer
        // Paul.
        const uint32_t prof = ProfesseursTrouverParNomPrenom("TEXTEPROF", "Paul") ? NumeroCourant(UniteProfesseurs()) : 0;
        int services = 0;
        for (uint32_t s : NumerosDansIndex(UniteServices(), 1)) {
            const auto r = LireEnregistrement<Service>(s);
            const auto m = r ? LireEnregistrement<Matiere>(r->Matiere) : std::nullopt;
            // The final tests on classe and prof keep a service whose own class and teacher are 0
            // from matching when neither was found. The label is expected in capitals although the
            // file writes "Maths texte".
            if (m && m->Libelle.Texte() == "MATHS TEXTE" && r->Classe == classe && r->Professeur == prof && classe && prof) ++services;
        }
        return t + "services " + std::to_string(services) + "\n";
    }
};

TEST_F(ImportStructuresTexteDemo, TeachersClassesAndServicesThroughTheAssistantThenSavedAndReopened) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    // One name is a prefix of the other, so a search that confused the two would show in the
    // e-mail and town. The last row has only a first name and must be refused.
    const std::string profs = Ecrire("professeurs.csv",
                                     "Civilité;Nom;Prénom;E-mail;Ville\r\n"
                                     "M.;TEXTEPROF;Paul;paul.texte@ecole.invalid;Lyon\r\n"
                                     "Mme;TEXTEPROFE;Anne;;Lille\r\n"
                                     ";;Personne;;\r\n");
    const std::string classes = Ecrire("classes.csv", "Classe;Niveau\r\n3TXT;3EME\r\n");
    const std::string services = Ecrire("services.csv", "Matière;Classe;Professeur\r\nMaths texte;3TXT;M. TEXTEPROF Paul\r\n");

    const std::vector<std::pair<int32_t, const char*>> colonnesProfs = {
            {1, "ColProfCiv"}, {2, "ColProfNom"}, {3, "ColProfPrenom"}, {4, "ColProfEMail"}, {5, "ColProfVille"}};
    const Passe p1 = Importer(profs, kGenreImportProfesseurs, colonnesProfs, "import-structures-professeurs-administrateur");
    EXPECT_EQ(p1.Assistants, 1);
    const std::string bilan1 = ::testing::PrintToString(p1.Bilan);
    // the line without a name is reported, never created
    EXPECT_NE(bilan1.find("TEXTEPROF"), std::string::npos) << bilan1;
    // Line numbers count the header even though it is skipped: header 1, Paul 2, Anne 3, the
    // nameless row 4.
    EXPECT_NE(bilan1.find("professeurs.csv, ligne 4"), std::string::npos) << bilan1;
    Importer(classes, kGenreImportClasses, {{1, "ColClasseNom"}, {2, "ColClasseNiveau"}});
    // Services go last, as their row names a class and a teacher that the two earlier runs create.
    // The class name goes into the ColServiceEleve field.
    Importer(services, kGenreImportServices, {{1, "ColServiceMatiere"}, {2, "ColServiceEleve"}, {3, "ColServiceProfesseur"}});
    // The two spaces after TEXTEPROFE are the empty e-mail between the separators.
    const std::string attendu = "TEXTEPROF paul.texte@ecole.invalid Lyon\nTEXTEPROFE  Lille\n3TXT 3EME\nservices 1\n";
    EXPECT_EQ(Structures(), attendu) << essai_coquille::MessagesVus(messages);

    ASSERT_NO_FATAL_FAILURE(FicheMenus()->ExecuterCommande("CmdEnregistrer", 0));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(Structures(), attendu) << "read back from the saved base";

    // the same teachers once more: every table as it was, nothing journalled
    const auto tables = ::essai::TablesEnMemoire();
    int signales = 0;
    ::essai::GardeCrochet<OperationsReseauTables> reseau{ReseauTables};
    const auto signaler = ReseauTables.Signaler;
    ReseauTables.Signaler = [&signales, signaler](uint8_t op, int32_t table, uint32_t cle) {
        ++signales;
        // Passes the call on to the earlier handler, so counting doesn't alter what a signal
        // normally does.
        if (signaler) signaler(op, table, cle);
    };
    const Passe p2 = Importer(profs, kGenreImportProfesseurs, colonnesProfs);
    // Shows that the assistant really ran, without which unchanged tables and zero signals would
    // prove nothing.
    EXPECT_EQ(p2.Assistants, 1);
    EXPECT_EQ(::essai::EcartsTablesEnMemoire(tables, ::essai::TablesEnMemoire()), "");
    EXPECT_EQ(signales, 0) << "nothing journalled";
    EXPECT_NE(win::Cp1252ToUtf8(essai_coquille::MessagesVus(messages)).find("Aucune donnée n'a été importée."), std::string::npos)
            << win::Cp1252ToUtf8(essai_coquille::MessagesVus(messages));
}

} // namespace
} // namespace tvl
