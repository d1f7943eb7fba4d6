// The national-exam export screen in the real main window, opened from the exchanges' menu with the
// mouse by an administrator made on the users screen and logged in through the login window: a
// pupil's national number typed in its cell, another pupil's series chosen in the chooser, the
// history-geography options ticked (the sheets rebuilt each time), the complete tab opened and a
// total line expanded, the file named by the save window and written, then read back; the base
// saved, closed, opened again and the typed number, the series and the option found there.
// Pictures name the administrator whose screen they show.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreEssai.h"
#include "UtilisateursEssai.h"
#include "marks/ConnexionNotes.h"
#include "app/FicheMenus.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/LiensCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclListe.h"
#include "dialogs/FicheEnregistrerSousCommente.h"
#include "dialogs/FicheSelection.h"
#include "imports/exports/FicheIDNB2008.h"
#include "marks/examens/ExportBrevet.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/UniteTable.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

// One constant serves both the creation of the account and each login, so the name and password
// typed on the users screen are those given again when the base is reopened.
constexpr ::essai::CompteEssai kAdministrateurNotanet{"AN", "NOTANET"};

// A TNote holds 256 per whole unit, so NoteNotanet(12) is 12 * 256 = 3072. It takes whole numbers
// only, and serves for averages and for subject coefficients alike.
constexpr TNote NoteNotanet(uint32_t unites) { return TNote(unites * 256); }

// Each test starts from the same saved base of three pupils, built by SetUp after the login and
// the opening of the window. The record numbers noted while building are what the tests use to
// find the pupils' lines and records again.
class EcranExportNotanetFenetre : public essai_coquille::FenetreEssai {
public:
    ::essai::ConnexionNotes connexion_;
    // the averages the export reads: 12.00 everywhere but history-geography, which has none
    essai::GardeCrochet<MoyennesExportBrevet> moyennes_{MoyennesExport};
    // The base and the exported files live here. QTemporaryDir gives each test its own directory
    // and removes it with the fixture, so a file found in it was written by that test.
    QTemporaryDir dossier;
    std::string chemin;
    // Record numbers, zero until ConstruireTroisieme has created the records. The averages hook
    // compares against histoire, so that number must be filled before any sheet is computed.
    uint32_t examen = 0, histoire = 0, arnaud = 0, blanc = 0, caron = 0;
    std::vector<std::string> messages;

    // The order counts: the account must exist before the login, and both hooks are in place
    // before the base is created. The final save puts the built class on disk before a test
    // begins.
    void SetUp() override {
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(CheminFichierProfils, {{kAdministrateurNotanet, "Administrateur"}}));
        ASSERT_TRUE(connexion_.Connecter(kAdministrateurNotanet));
        OuvrirFenetre(1280, 760);
        // Messages are recorded here and answered at once. One that offers OK gets mrOk, any other
        // gets mrYes, so a question without an OK button is taken as accepted.
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        // The lambda captures this and reads histoire at each call, which is why it can be
        // installed while histoire is still zero. The second argument is ignored: all pupils get
        // the same averages.
        MoyennesExport.Moyenne = [this](uint32_t metaMatiere, uint32_t) { return metaMatiere == histoire ? kNoteSansValeur : NoteNotanet(12); };
        // This copies the function just assigned, so it has to come after the line above. Exam
        // marks then follow the same rule as averages: 12.00, or no value for history-geography.
        MoyennesExport.NoteExamen = MoyennesExport.Moyenne;
        chemin = dossier.filePath("College.TVL").toStdString();
        ASSERT_NO_FATAL_FAILURE(NouvelleBase(chemin));
        ASSERT_NO_FATAL_FAILURE(ConstruireTroisieme());
        EnregistrerBase(0);
        TournerJusquAOisivete();
    }
    // A class of "3EME", an exam of two subjects, history-geography and the two skills; ARNAUD
    // complete, BLANC without national number, CARON without series.
    void ConstruireTroisieme() {
        // The level is created only if the new base lacks it. The search that follows is needed in
        // both cases, because NumeroCourant reads the number of the record the table stands on.
        if (!NiveauTrouverParLibelle("3EME")) {
            ASSERT_TRUE(NiveauxCreer("3EME", true));
        }
        ASSERT_TRUE(NiveauTrouverParLibelle("3EME"));
        const uint32_t troisieme = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(CreerClasse("3A"));
        const uint32_t classe = NumeroCourant(UniteClasses());
        // Only the level is passed: the change applies to the current class, the one created just
        // above. Moving to another class in between would give the level to the wrong one.
        ModifierNiveauClasse(troisieme);
        ASSERT_TRUE(CreerExamenScolaire("ESSAI", "essai", "essai de l'export", ""));
        examen = NumeroCourant(UniteExamensScolaires());
        struct Rel {
            const char* Nom;
            const char* Code;
            uint32_t Coefficient;
            bool HorsTotal;
        };
        uint32_t ordre = 0;
        // The coefficients and the out-of-total flag decide the amounts expected in the file. With
        // 12.00 everywhere, the first two subjects give 12 * 1 + 12 * 2 = 36; the last two are
        // flagged out of the total and add nothing.
        for (const Rel& r : {Rel{"ESSAI FRA", "101", 1, false}, Rel{"ESSAI MAT", "102", 2, false}, Rel{"ESSAI HG", "121", 1, false},
                             Rel{"ESSAI B2I", "114", 1, true}, Rel{"ESSAI A2", "115", 1, true}}) {
            ASSERT_TRUE(MetaMatieresCreer(r.Nom, r.Nom, 1));
            // The number is taken while the subject just created is still current. It is the one
            // subject for which the averages hook returns kNoteSansValeur.
            if (std::string(r.Code) == "121") histoire = NumeroCourant(UniteMetaMatieres());
            // The rank is incremented before use, so the five subjects get 1 to 5 in the order of
            // the list. The coefficient goes through NoteNotanet: 2 is passed as 512.
            ASSERT_TRUE(CreerRelationExamenMetaMatiere(NumeroCourant(UniteMetaMatieres()), examen, ++ordre, r.Code,
                                                       NoteNotanet(r.Coefficient), r.HorsTotal, false));
        }
        const double debut = PremiereDateAnneeRelations();
        LongSet tous{};
        LongSetInitialiser(tous);
        // The last element points to the fixture field that receives the pupil's record number.
        // The list needs tuples of one single type, hence 0u and not 0 for the pupil without a
        // series, to match the uint32_t of examen.
        for (auto [nom, identifiant, serie, numero] : {std::tuple{"ARNAUD", "1111111111A", examen, &arnaud},
                                                     std::tuple{"BLANC", "", examen, &blanc},
                                                     std::tuple{"CARON", "3333333333C", 0u, &caron}}) {
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            e.Nom.Affecter(nom);
            e.Prenom.Affecter("Eva");
            e.NumeroNational.Affecter(identifiant);
            e.ExamenScolaire = serie;
            ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
            *numero = NumeroCourant(UniteEleves());
            // The membership starts on the first date of the year's relations and ends 364 days
            // later, so the three pupils belong to the class for the whole span.
            ASSERT_TRUE(CreerRelationClasseEleve(classe, *numero, debut, debut + 364));
            LongSetAjouter(*numero, tous);
        }
        AffecterEvaluationB2IEleves(tous, 1);
        // The set is filled again before the second assignment, which therefore does not depend on
        // what the first call left in it.
        LongSetAjouter(arnaud, tous);
        LongSetAjouter(blanc, tous);
        LongSetAjouter(caron, tous);
        AffecterEvaluationA2Eleves(tous, 1);
        LongSetLiberer(tous);
    }
    // Opened in binary so that the \r\n line ends are compared as written. A file that cannot be
    // opened gives an empty string, which then fails the comparison with the expected text.
    static std::string Lire(const std::string& fichier) {
        std::ifstream f(fichier, std::ios::binary);
        std::ostringstream o;
        o << f.rdbuf();
        return o.str();
    }
    // Column and rank count from 1, whereas the grid counts from 0 and puts its fixed rows first.
    // With one fixed row, rank 1 is grid row 1 - 1 + 1 = 1. The point is in the coordinates of the
    // list's client area, where the clicks are sent.
    static QPoint CentreCellule(TVyxStringList* l, int colonne, int rang) {
        vcl::TRect r;
        l->RectangleCellule(colonne - 1, rang - 1 + l->FixedRows(), r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // Events run until the condition holds (or about five seconds).
    static bool Attendre(const std::function<bool()>& condition) {
        // The condition is called many times, and once more after the loop so that a change during
        // the last wait still counts. It must therefore have no side effect. If it already holds,
        // no event is run.
        for (int i = 0; i < 500 && !condition(); ++i) QTest::qWait(10);
        return condition();
    }
    // Gives the rank from 1, as CentreCellule expects it, or 0 when the pupil has no incomplete
    // sheet. Subject lines are skipped because they carry a pupil's number too, and the click must
    // land on the sheet's own line.
    static int RangIncomplet(TFicheIDNB2008* fiche, uint32_t eleve) {
        const auto& lignes = fiche->LignesIncompletes();
        for (size_t i = 0; i < lignes.size(); ++i)
            if (!lignes[i].Fiche.LigneMatiere && lignes[i].Eleve == eleve) return int(i) + 1;
        return 0;
    }
    // Same convention as RangIncomplet, on the complete sheets: the pupil's total line is sought,
    // the one a click expands. Ranks change whenever lines are added or removed, so they are
    // looked up just before use.
    static int RangTotal(TFicheIDNB2008* fiche, uint32_t eleve) {
        const auto& lignes = fiche->LignesCompletes();
        for (size_t i = 0; i < lignes.size(); ++i)
            if (lignes[i].Ligne.Total && lignes[i].Eleve == eleve) return int(i) + 1;
        return 0;
    }
    // The box of a check box, where the user clicks it.
    static QPoint Case(QWidget* c) { return QPoint(8, c->height() / 2); }
    // Brings a widget's text to the byte encoding of the strings returned by TraduireCle, so that
    // accented texts compare equal.
    static std::string Texte(const QString& t) { return vcl::QStringToAnsi(t); }
    // The exchanges' entry clicked with the mouse.
    static void OuvrirParLeMenu() {
        // A failed ASSERT only leaves this function, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE. The entry must be visible and enabled before it is clicked,
        // which also checks that this user is offered the export.
        QMenu* m = OuvrirMenu(kMenuEchanges);
        ASSERT_NE(m, nullptr);
        QAction* a = FicheMenus()->Action("CmdExporterNotanet");
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isVisible() && a->isEnabled());
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        TournerJusquAOisivete();
    }
    // Closing first makes the later checks read what was written to disk, not what was still in
    // memory. The login is done again before the base is opened, with the same account.
    void Reouvrir() {
        if (BaseChargee()) FermerBase();
        TournerJusquAOisivete();
        ASSERT_TRUE(connexion_.Connecter(kAdministrateurNotanet));
        ASSERT_TRUE(OuvrirBase(chemin, false));
        TournerJusquAOisivete();
        ASSERT_TRUE(BaseChargee());
    }
};

TEST_F(EcranExportNotanetFenetre, LAdministrateurCompleteLesFichesEtExporte) {
    std::string fichier;
    // Set by the script when the screen opens. Without the check on it after the menu call, a
    // screen that never appeared would leave every check inside the script unrun and the test
    // green.
    bool vu = false;
    {
        // The script is installed before the menu is clicked, since it runs on the screen that the
        // click opens. An ASSERT failing inside it leaves only the lambda, so the results are
        // checked again outside.
        test::Repondeur<TFicheIDNB2008> script([&](TFicheIDNB2008* fiche) {
            vu = true;
            TVyxStringList* liste = fiche->ListeIDNB;
            // two incomplete sheets, one complete
            EXPECT_EQ(fiche->OngletActif(), 0);
            // BLANC lacks a number and CARON a series. The missing history-geography average does
            // not count against ARNAUD, as no option requires it yet.
            EXPECT_EQ(fiche->OngletFiches->tabText(0), QString::fromUtf8("2  fiches incomplètes"));
            EXPECT_EQ(fiche->OngletFiches->tabText(1), QString::fromUtf8("1  fiches complètes"));
            EXPECT_EQ(fiche->LabelNombreFichesExportees->text(), QString::fromUtf8("1 fiches brevet sur 3 seront exportées"));
            EXPECT_FALSE(fiche->CBOption1->isChecked());
            EXPECT_FALSE(fiche->CBOption2->isEnabled());
            EXPECT_FALSE(fiche->CBOption3->isVisible());
            EXPECT_TRUE(fiche->BtnExporter->isEnabled());
            test::SauverImage(fiche, "notanet-administrateur-incompletes");

            // BLANC's number typed in its cell, Enter
            const int rangBlanc = RangIncomplet(fiche, blanc);
            ASSERT_GT(rangBlanc, 0);
            bool tape = false;
            // Rearms itself every 10 ms until the entry field exists and is visible. It is
            // scheduled before the click that opens the field, so it works whether or not that
            // click returns before the entry is over.
            std::function<void()> taper = [&] {
                if (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()) return QTimer::singleShot(10, taper);
                QTest::keyClicks(ChampSaisieSimple, "2222222222B");
                test::SauverImage(fiche, "notanet-administrateur-saisie-numero");
                QTest::keyClick(ChampSaisieSimple, Qt::Key_Return);
                tape = true;
            };
            QTimer::singleShot(0, taper);
            QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, CentreCellule(liste, 2, rangBlanc));
            // Two waits: first the typed text is accepted and the field gone, then the label shows
            // the rebuilt count. Reading the label right after the first could still find the old
            // one.
            ASSERT_TRUE(Attendre([&] { return tape && !ChampSaisieSimple; }));
            ASSERT_TRUE(Attendre([&] { return fiche->LabelNombreFichesExportees->text().startsWith("2 "); }));
            EXPECT_EQ(fiche->LabelNombreFichesExportees->text(), QString::fromUtf8("2 fiches brevet sur 3 seront exportées"));
            EXPECT_EQ(fiche->OngletFiches->tabText(0), QString::fromUtf8("1  fiches incomplètes"));

            // CARON's series chosen in the chooser
            const int rangCaron = RangIncomplet(fiche, caron);
            // The rank is looked up after the rebuild: BLANC's sheet has left the incomplete list,
            // so a rank taken earlier could point to another line.
            ASSERT_GT(rangCaron, 0);
            bool choisi = false;
            test::Repondeur<TFicheSelection> choix([&](TFicheSelection* d) {
                int position = 0;
                // AllerALigneSelection moves to a line, counted from 1, and returns false past the
                // last, which ends the loop. LigneSel then reads that line. If the exam is not
                // found, position stays 0, the chooser is cancelled and the wait on choisi fails.
                for (int p = 1; AllerALigneSelection(p); ++p)
                    if (LigneSel().Element == examen) position = p;
                if (position == 0) return QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
                TVyxStringList* l = d->ListeSelection->Liste;
                // the base's standard exams come first: the row scrolled into view before the click
                l->EcrirePremiereLigneVisible(position - 1 + l->FixedRows());
                TournerJusquAOisivete();
                QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreCellule(l, 1, position));
                test::SauverImage(d, "notanet-administrateur-choix-serie");
                QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
                choisi = true;
            });
            QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, CentreCellule(liste, 3, rangCaron));
            // The chooser's validation alone is not enough: the count of 3 shows that the sheets
            // have been rebuilt with the new series. The record is then read to check that the
            // choice was stored and not only displayed.
            ASSERT_TRUE(Attendre([&] { return choisi && NombreFichesBrevetCompletes() == 3u; }));
            EXPECT_EQ(LireEnregistrement<Eleve>(caron)->ExamenScolaire, examen);
            EXPECT_EQ(fiche->OngletFiches->tabText(0), QString::fromUtf8("0  fiches incomplètes"));
            EXPECT_EQ(Texte(fiche->LabelNombreFichesExportees->text()), TraduireCle("EcnIDNBToutesLesFicheExportees"));

            // history-geography required: every sheet lacks it, nothing to export
            QTest::mouseClick(fiche->CBOption1, Qt::LeftButton, {}, Case(fiche->CBOption1));
            TournerJusquAOisivete();
            EXPECT_TRUE(fiche->CBOption2->isEnabled());
            // The option reads 1 when history-geography is required and 2 when it is exported only
            // where present. At 1 no sheet is complete, because the hook gives that subject no
            // value for any pupil.
            EXPECT_EQ(OptionExportHistoireGeo(), 1);
            EXPECT_EQ(NombreFichesBrevetCompletes(), 0u);
            EXPECT_FALSE(fiche->BtnExporter->isEnabled());
            EXPECT_EQ(Texte(fiche->LabelNombreFichesExportees->text()), TraduireCle("EcnIDNBAucuneFicheExportee"));
            test::SauverImage(fiche, "notanet-administrateur-option-hg");
            // exported where present: the sheets complete again, without the missing averages
            QTest::mouseClick(fiche->CBOption2, Qt::LeftButton, {}, Case(fiche->CBOption2));
            TournerJusquAOisivete();
            EXPECT_EQ(OptionExportHistoireGeo(), 2);
            EXPECT_EQ(NombreFichesBrevetCompletes(), 3u);
            EXPECT_TRUE(fiche->BtnExporter->isEnabled());

            // the complete tab, ARNAUD's total line expanded
            QTabBar* onglets = fiche->OngletFiches->tabBar();
            QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(1).center());
            TournerJusquAOisivete();
            ASSERT_EQ(fiche->OngletActif(), 1);
            // Collapsed, each of the three pupils has just a total line.
            EXPECT_EQ(fiche->LignesCompletes().size(), 3u);
            // the completed pupils' incomplete lines went with the tab: none is left
            QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(0).center());
            TournerJusquAOisivete();
            EXPECT_EQ(Texte(fiche->PanelFichesIncompletes->text()), TraduireCle("EcnIDNBPasDeFichesVides"));
            EXPECT_FALSE(fiche->ListeIDNB->isVisible());
            QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(1).center());
            TournerJusquAOisivete();
            ASSERT_EQ(fiche->OngletActif(), 1);
            const int rangArnaud = RangTotal(fiche, arnaud);
            ASSERT_GT(rangArnaud, 0);
            QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, CentreCellule(liste, 1, rangArnaud));
            // Expanding ARNAUD adds his four exported subjects, 101, 102, 114 and 115, to the
            // three total lines: 3 + 4 = 7. History-geography adds none, having no average.
            ASSERT_TRUE(Attendre([&] { return fiche->LignesCompletes().size() == 7u; }));
            test::SauverImage(fiche, "notanet-administrateur-completes");

            // the file named in the save window
            {
                test::Repondeur<TFicheEnregistrerSousCommente> r([&](TFicheEnregistrerSousCommente* d) {
                    d->EditNomFichier->setText("ESSAI.Txt");
                    // The full path is rebuilt from the directory the window proposes, then
                    // compared with the path shown on the export screen and used to read the file
                    // back.
                    fichier = d->EditRepertoire->text().toStdString() + "/ESSAI.Txt";
                    test::SauverImage(d, "notanet-administrateur-enregistrer-sous");
                    QTest::mouseClick(d->BtnEnregistrerSous, Qt::LeftButton);
                });
                QTest::mouseClick(fiche->BoutonParcourir, Qt::LeftButton);
                TournerJusquAOisivete();
            }
            EXPECT_EQ(fiche->EditNomFichier->text().toStdString(), fichier);
            // Emptied just before the export so that the single message checked at the end is the
            // export's own.
            messages.clear();
            QTest::mouseClick(fiche->BtnExporter, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(OuvrirParLeMenu());
    }
    ASSERT_TRUE(vu);
    ASSERT_FALSE(fichier.empty());
    const std::string attendu =
        "1111111111A|101|12.00|\r\n1111111111A|102|24.00|\r\n1111111111A|114|MS|\r\n1111111111A|115|MS|\r\n1111111111A|TOT|36.00|\r\n"
        "2222222222B|101|12.00|\r\n2222222222B|102|24.00|\r\n2222222222B|114|MS|\r\n2222222222B|115|MS|\r\n2222222222B|TOT|36.00|\r\n"
        "3333333333C|101|12.00|\r\n3333333333C|102|24.00|\r\n3333333333C|114|MS|\r\n3333333333C|115|MS|\r\n3333333333C|TOT|36.00|\r\n";
    EXPECT_EQ(Lire(fichier), attendu);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(TraduireCle("TvlIDNBExportAReussi")), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(" 3 "), std::string::npos) << messages[0];

    // saved, closed, opened again: the number, the series and the option kept
    EnregistrerBase(0);
    TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(Reouvrir());
    // The records are found by the numbers noted before the base was closed. Both optionals are
    // checked before they are dereferenced below.
    const std::optional<Eleve> b = LireEnregistrement<Eleve>(blanc), c = LireEnregistrement<Eleve>(caron);
    ASSERT_TRUE(b && c);
    EXPECT_EQ(b->NumeroNational.Texte(), "2222222222B");
    EXPECT_EQ(c->ExamenScolaire, examen);
    EXPECT_EQ(OptionExportHistoireGeo(), 2);
}

// Nothing complete: the export button is greyed, its routine called all the same gives its message
// and writes no file; the complete tab shows its text in place of an empty list.
TEST_F(EcranExportNotanetFenetre, SansFicheCompleteRienNEstEcrit) {
    const std::string fichier = dossier.filePath("VIDE.Txt").toStdString();
    {
        LongSet eleves{};
        LongSetInitialiser(eleves);
        LongSetAjouter(arnaud, eleves);
        // ARNAUD had the only complete sheet. Setting this evaluation to 0, where the fixture had
        // put 1, makes his sheet incomplete too, hence the count of 3 below. It is done before the
        // screen opens and builds its sheets.
        AffecterEvaluationB2IEleves(eleves, 0);
        LongSetLiberer(eleves);
    }
    bool vu = false;
    {
        test::Repondeur<TFicheIDNB2008> script([&](TFicheIDNB2008* fiche) {
            vu = true;
            EXPECT_EQ(NombreFichesBrevetCompletes(), 0u);
            EXPECT_EQ(fiche->OngletFiches->tabText(0), QString::fromUtf8("3  fiches incomplètes"));
            fiche->EditNomFichier->setText(vcl::AnsiToQString(fichier));
            messages.clear();
            fiche->BtnExporterClick();
            EXPECT_FALSE(fiche->BtnExporter->isEnabled());
            // The whole list is compared, so a second message would fail the test as much as a
            // missing one.
            EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnIDNBExportVide")});
            EXPECT_TRUE(fiche->isVisible());
            QTabBar* onglets = fiche->OngletFiches->tabBar();
            QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(1).center());
            TournerJusquAOisivete();
            EXPECT_EQ(Texte(fiche->PanelFichesExportees->text()), TraduireCle("EcnIDNBExportablesVide"));
            EXPECT_FALSE(fiche->ListeIDNB->isVisible());
            test::SauverImage(fiche, "notanet-administrateur-aucune-complete");
            // The refused export leaves the screen open, as checked above, so the script closes it
            // itself.
            QTest::mouseClick(fiche->BtnFermer, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(OuvrirParLeMenu());
    }
    ASSERT_TRUE(vu);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(fichier)));
}

} // namespace
} // namespace tvl
