// The class averages printout reached in the real main window on the demonstration base, as an
// administrator made on the users screen: the results tab's Classes page, 5A clicked in the docked
// list, Ctrl+P, "Tout" clicked and previewed to PDF, read back (every active class's title, 5A's
// pupils with the screen's cell texts); the screen's table the same after the run, cell by cell.
#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "MenusEssai.h"
#include "ParametresFenetreEssai.h"
#include "ProfesseursEssai.h"
#include "ServiceImpressionEssai.h"
#include "admin/MotDePasse.h"
#include "admin/settings/Preferences.h"
#include "controls/Ecran.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "dialogs/PanelEleves.h"
#include "marks/ConnexionNotes.h"
#include "marks/examens/EcnAffResultatSimulation.h"
#include "marks/examens/TvlAffResultatSimulationVisualisation.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/results/EcnImpResultatClasseMoyenne.h"
#include "printouts/results/EcnImpResultatSimulations.h"
#include "printouts/results/EcnImpResultatZentil.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/core/EcnAffResultatGroupeClasseMoyenne.h"
#include "results/core/FicheResultats.h"
#include "tables/notes/TableauMoyennes.h"
#include "tables/notes/TableauResultats.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl::essai_demo {
namespace {
// apart from the other screens' tests built in the same unit
namespace imp_resultats_moyennes_demo {

// The account OuvrirAdministrateur creates and then logs in with. Both steps read this one
// constant, so the login made on the screen and the login tried cannot drift apart.
constexpr ::essai::CompteEssai kAdministrateurImpMoyennes{"AT", "MOYTABLE"};

// Fixture for the averages printouts. A test brings a table on screen, keeps a copy of its cells,
// runs the printout through CtrlPVersPdf, then looks for that copy in the PDF's text. Several
// tests also read the screen again to show that printing left it alone. The helpers that use
// ASSERT return void and end only themselves, so call them under ASSERT_NO_FATAL_FAILURE.
class ImpResultatsMoyennesDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<int> vueClasse_{VueClasseMemorisee};
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};

    // Leaves the window open on the Classes page of the results. The order matters: the account is
    // written to the profiles file, the connection is opened on that file, the login is made, and
    // only then is the window opened and clicked.
    void OuvrirAdministrateur() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurImpMoyennes, "Impression des moyennes"}}));
        // The connection is built on the file that has just received the account. Built on another
        // profiles file, the login below would not find it.
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurImpMoyennes, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
        ASSERT_TRUE(CliquerOnglet(kOngletResultats));
        QTabWidget* o = OngletsResultats();
        ASSERT_NE(o, nullptr);
        // tabRect answers in the tab bar's own coordinates, so the click goes to the tab bar and
        // not to the tab widget around it.
        QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageResultatsClasses).center());
        essai_coquille::TournerJusquAOisivete();
        // PageResultatsCourante counts from one while the tab constants count from zero: the tab
        // at index 0 would be page 1. The other page checks in these tests add one for the same
        // reason.
        ASSERT_EQ(PageResultatsCourante, kPageResultatsClasses + 1);
        // CellulesEcran follows this pointer without testing it, so the page must have created its
        // form before a test goes on.
        ASSERT_NE(FicheAffichageResultatGroupeClasseMoyenne, nullptr);
    }
    // Ctrl+P with the printout form F answering: `regler` on the form (a radio clicked, what it shows
    // read), its preview written to <pdf>.pdf under the artefacts and pictured as `image`, `apres` on
    // the form once previewed, the form closed. The forms that opened; `texte` the PDF's text.
    template <class F>
    int CtrlPVersPdf(const std::string& nomPdf, const std::string& image,
                     const std::function<void(F*)>& regler, const std::function<void(F*)>& apres,
                     std::string& texte) {
        const std::string pdf = test::DossierArtefacts() + "/" + nomPdf + ".pdf";
        // A PDF left by an earlier run would pass for this one's. With it removed, the file's
        // existence at the end proves that this preview wrote it.
        QFile::remove(QString::fromStdString(pdf));
        int formes = 0;
        {
            // The responder has to be in place before CtrlP is sent, because the form is handled
            // while that call runs. The inner block ends its life before the PDF is read.
            test::Repondeur<F> repondeur([&](F* fi) {
                ++formes;
                // Both callbacks may be left empty. Calling an empty std::function throws, hence
                // the test before each call.
                if (regler) regler(fi);
                // Replaces what the preview button shows with a export to PDF and to a picture. It
                // must be set before the button is clicked. The captured names belong to this
                // function, which is still running when the click calls back.
                fi->QRVCLReport1.ShowPreview = [&](report::Report& r) {
                    EXPECT_TRUE(r.ExportPdf(pdf));
                    r.ExportPng(test::DossierArtefacts() + "/" + image, 60);
                };
                QTest::mouseClick(fi->QRVCLImprimante1->BtnApercu, Qt::LeftButton);
                // Runs between the preview and the close: the results of the run exist by now, and
                // the form is still there to be read.
                if (apres) apres(fi);
                QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
            });
            CtrlP();
        }
        // Without a PDF the text is empty, which callers expecting a print assert against. The
        // -layout option keeps what stands on one printed row on one line of text, and
        // LignesDesEleves depends on that to find a name and its average together.
        texte = QFile::exists(QString::fromStdString(pdf))
                    ? test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"})
                    : "";
        // Zero means that no form of type F answered Ctrl+P, for instance because another printout
        // opened. Callers expect exactly one.
        return formes;
    }
    // Shorter form for tests that read nothing after the preview: the empty braces become an empty
    // callback, which the full version skips.
    template <class F>
    int CtrlPVersPdf(const std::string& nomPdf, const std::string& image,
                     const std::function<void(F*)>& regler, std::string& texte) {
        return CtrlPVersPdf<F>(nomPdf, image, regler, {}, texte);
    }
    // Clicks a class in the docked list by its name and waits for the screen to settle. The list
    // must be shown, and the name must match exactly one item.
    static void CliquerClasse(const char* nom) {
        TFicheListeRessources* liste = FicheListeClasses();
        ASSERT_NE(liste, nullptr);
        auto* l = qobject_cast<QListWidget*>(liste->Liste);
        ASSERT_NE(l, nullptr);
        // With an exact match, "5A" does not pick up a longer name that begins the same way. The
        // count of one also guards items.front() below against an empty list.
        const QList<QListWidgetItem*> items = l->findItems(nom, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << nom;
        // visualItemRect answers in viewport coordinates, so the click is sent to the viewport
        // rather than to the list widget.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items.front()).center());
        essai_coquille::TournerJusquAOisivete();
    }
    // The supervisor logged in and the window open; the teacher made head teacher of 5A and given on
    // the profiles screen a profile of the teacher's entry alone (no right to the other teachers'
    // services). Call under ASSERT_NO_FATAL_FAILURE.
    void ProfesseurSansDroitsPrincipalDeCinqA(::essai::ConnexionNotes& connexion, uint32_t professeur) {
        // The supervisor prepares the base here. The same connection is later handed to
        // RouvrirEnEnseignant, which is why the caller owns it and passes it in.
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
        {
            TPositionSauvee position(UniteClasses().Table());
            // ModifierProfPrincipalClasse takes no class: it changes the record the classes table
            // stands on. The move to 5A must therefore succeed first, or another class would get
            // the head teacher.
            ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), essai_demo::ClasseDeNom("5A")));
            ASSERT_TRUE(ModifierProfPrincipalClasse(professeur));
        }
        ASSERT_TRUE(AtteindrePageProfesseurs());
        ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAutorisationsProfesseurs)) << "the profiles' button";
        const uint32_t profil = ::essai::CreerProfilALEcran("Moyennes de ses classes");
        ASSERT_NE(profil, 0u) << essai_coquille::MessagesVus(messages);
        // The empty list names no right to keep, so the new profile is left without the rights
        // this screen can grant. A test of what the teacher may not print depends on it.
        ASSERT_TRUE(::essai::GarderSeulsDroitsALEcran({}));
        // The profile is given to the teacher in the teachers' list, so the screen has to go back
        // from the profiles page to the list before the last step.
        ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageListeProfesseurs)) << "the list's button";
        ASSERT_TRUE(::essai::ChoisirProfilDansLaListe(professeur, profil));
    }
    // Every cell the averages view draws, line by line.
    static std::vector<std::vector<std::string>> CellulesEcran() {
        // The result is indexed by row, then by column. The view numbers its columns from 1 and
        // takes the number as text, while rows count from 0. With three columns the loop asks for
        // "1", "2" and "3" and stores them in r[0], r[1] and r[2].
        std::vector<std::vector<std::string>> v;
        const int colonnes = FicheAffichageResultatGroupeClasseMoyenne->ListeEleves->Liste->ColCount();
        for (int ligne = 0; ligne < NombreLignesResultatGroupeClasseMoyenne(); ++ligne) {
            std::vector<std::string> r;
            for (int c = 1; c <= colonnes; ++c) r.push_back(TexteCelluleResultatGroupeClasseMoyenne(std::to_string(c), ligne, 0));
            v.push_back(r);
        }
        return v;
    }
    // Names and translated texts come in the Windows code page, while pdftotext writes UTF-8.
    // Without this conversion an accented name would not be found in the PDF's text.
    static std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
    // The first term's averages of 5A shown, clicked in the docked list. Call under ASSERT_NO_FATAL_FAILURE.
    void MontrerCinqAAuPremierTrimestre() {
        // The term is set and the panel refreshed before the class is clicked, so that the
        // averages shown after the click are those of the first term.
        ChoisirPeriodeCommeLeChoix(2, kPeriodeT1);
        ActualiserPanelResultatGroupeClasse(0);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_NO_FATAL_FAILURE(CliquerClasse("5A"));
        // CellulesEcran reads the averages view, so a test must not go on with another view
        // displayed.
        ASSERT_EQ(VueResultatGroupeClasse, kVueResultatMoyenne);
    }
    // Each pupil of the view's rows printed on a line of his own that holds his general average as
    // the view shows it.
    static void LignesDesEleves(const std::string& texte, const std::vector<std::vector<std::string>>& ecran) {
        for (const std::vector<std::string>& r : ecran) {
            // r[0] holds the pupil's name and r[1] his general average. A row without a name, or
            // with fewer than two columns, has nothing to look up and is passed over.
            if (r.size() < 2 || r[0].empty()) continue;
            const std::string ligne = test::LigneDe(texte, Utf8(r[0]));
            ASSERT_FALSE(ligne.empty()) << r[0] << "\n" << texte;
            // An empty average is not looked up: find with an empty string succeeds at position 0
            // and would prove nothing.
            if (!r[1].empty()) {
                EXPECT_NE(ligne.find(r[1]), std::string::npos) << r[0] << ": " << r[1] << "\n" << ligne;
            }
        }
    }
};

// The screen's cells are copied before the printout and serve twice: as the values expected in the
// PDF, and as the state the view must still have afterwards.
TEST_F(ImpResultatsMoyennesDemo, CtrlPToutDesClasses) {
    // Set up before the window and the form are opened, and kept until the test body ends, so the
    // form works with the test printers throughout.
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(MontrerCinqAAuPremierTrimestre());
    const std::vector<std::vector<std::string>> avant = CellulesEcran();
    ASSERT_FALSE(avant.empty()) << "5A's pupils";
    test::SauverImage(f, "moyennes-classes-impression-ecran-administrateur");

    uint32_t compte = 0;
    // Filled by the second callback, once the preview has run; before that the form has no run to
    // report.
    ResultatPassage passage;
    std::string texte;
    const int formes = CtrlPVersPdf<TFicheImpResultatClasseMoyenne>(
        "moyennes-classes-tout-administrateur", "moyennes-classes-tout-apercu-administrateur",
        [&](TFicheImpResultatClasseMoyenne* fi) {
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            // The click aims near the top left corner, on the button's own mark. Qt reacts only on
            // the mark and its text, so the centre of a wide radio button could fall on empty
            // space.
            QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_TRUE(p->RadioTout->isChecked());
            compte = fi->NombreChoisi();
        },
        [&](TFicheImpResultatClasseMoyenne* fi) { passage = fi->DernierPassage; }, texte);
    ASSERT_EQ(formes, 1) << "Ctrl+P opens the class averages printout; " << EtatCtrlP;
    // The streamed part is evaluated only when the expectation fails, that is when there is at
    // least one message, so front() is never reached on an empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
    const std::vector<uint32_t> actives = ClassesParNom();
    // The count shown by the form is compared with two sources, the number of active classes and
    // the length of the list by name. The titles are then looked up from that list.
    EXPECT_EQ(compte, ClassesCompterActives()) << "Tout counts the active classes";
    EXPECT_EQ(compte, actives.size()) << "and prints those it counts";
    EXPECT_GT(passage.Pages, 0);
    ASSERT_FALSE(texte.empty()) << "the preview written to PDF";
    for (uint32_t c : actives) {
        std::string nom;
        LireNomClasse(c, nom);
        EXPECT_NE(texte.find(Utf8(TraduireCle("TvlConstClasse") + " : " + nom)), std::string::npos) << nom;
    }
    ASSERT_NO_FATAL_FAILURE(LignesDesEleves(texte, avant));
    EXPECT_EQ(CellulesEcran(), avant) << "the view's table is the same after the run";
    // Printing with "Tout" covers the other classes too, yet the docked list must still have just
    // 5A selected.
    EXPECT_EQ(SelectionRessources[kVueRessourceClasses].Nombre(), 1u);
}

// The Groupes page: the Latin group's averages clicked in the docked list; Ctrl+P opens the groups'
// printout, "Tout" counts the named groups and the preview holds every pupil of the group shown with
// his general average as the view shows it; the view's table is the same after the run.
TEST_F(ImpResultatsMoyennesDemo, CtrlPToutDesGroupes) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    QTabWidget* o = OngletsResultats();
    // The tab must be visible for the click on its rectangle to mean anything.
    ASSERT_TRUE(o->isTabVisible(kPageResultatsGroupes));
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageResultatsGroupes).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(PageResultatsCourante, kPageResultatsGroupes + 1);
    ChoisirPeriodeCommeLeChoix(2, kPeriodeT1);
    ActualiserPanelResultatGroupeClasse(0);
    essai_coquille::TournerJusquAOisivete();
    // The group list is a separate form from the class list, so CliquerClasse cannot be used here
    // and its steps are repeated on this list.
    TFicheListeRessources* liste = FicheListeGroupes();
    ASSERT_NE(liste, nullptr);
    auto* l = qobject_cast<QListWidget*>(liste->Liste);
    ASSERT_NE(l, nullptr);
    const QList<QListWidgetItem*> items = l->findItems("Latin 5e", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items.front()).center());
    essai_coquille::TournerJusquAOisivete();
    // The Groupes page shows its averages in the same form as the Classes page, which is why
    // CellulesEcran and LignesDesEleves serve here unchanged.
    ASSERT_NE(FicheAffichageResultatGroupeClasseMoyenne, nullptr);
    const std::vector<std::vector<std::string>> avant = CellulesEcran();
    ASSERT_FALSE(avant.empty()) << "the Latin group's pupils";
    test::SauverImage(f, "moyennes-groupes-impression-ecran-administrateur");

    uint32_t compte = 0;
    std::string texte;
    const int formes = CtrlPVersPdf<TFicheImpResultatGroupeMoyenne>(
        "moyennes-groupes-tout-administrateur", "moyennes-groupes-tout-apercu-administrateur",
        [&](TFicheImpResultatGroupeMoyenne* fi) {
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_TRUE(p->RadioTout->isChecked());
            compte = fi->NombreChoisi();
        },
        texte);
    ASSERT_EQ(formes, 1) << "Ctrl+P opens the group averages printout; " << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(compte, GroupesParNom().size()) << "Tout counts the named groups";
    ASSERT_FALSE(texte.empty()) << "the preview written to PDF";
    ASSERT_NO_FATAL_FAILURE(LignesDesEleves(texte, avant));
    EXPECT_EQ(CellulesEcran(), avant) << "the view's table is the same after the run";
}

// The simulations page: the first class clicked builds its results; Ctrl+P opens the simulations
// printout, "Sélection" previewed to PDF holds every pupil's row with his first simulated average
// and the class line, as the sheet writes them; the sheet's results are the same after the run.
TEST_F(ImpResultatsMoyennesDemo, CtrlPSimulationsDUneClasse) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuAffichage", "CmdResultatsSimulations"));
    ASSERT_EQ(PageResultatsCourante, kPageResultatsSimulation + 1);
    ASSERT_NE(FicheAffichageResultatSimulation, nullptr);
    TVyxSpeedButton* visualisation = FicheAffichageResultatSimulation->BtnAffResultatVisualisation;
    // The button is clicked only when it is up, so the test reaches the same view whichever one
    // the page opened on.
    if (!visualisation->Down()) {
        QTest::mouseClick(visualisation, Qt::LeftButton, {}, QPoint(visualisation->width() / 2, visualisation->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    // item(0) is null on an empty list, and visualItemRect below needs a real item.
    ASSERT_GE(classes->Liste->count(), 1);
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(TableauResultatsSimulation.Construits);
    // A copy, not a reference: the global table is what the screen works on, and comparing it with
    // itself after the run would prove nothing.
    const ResultatsSimulation avant = TableauResultatsSimulation;
    ASSERT_FALSE(avant.Eleves.empty());
    // The loop below reads Moyennes[0], the average of the first simulation, so there has to be at
    // least one.
    ASSERT_FALSE(avant.Simulations.empty());

    std::string texte;
    const int formes = CtrlPVersPdf<TFicheImpResultatSimulations>(
        "simulations-selection-administrateur", "simulations-selection-apercu-administrateur",
        [&](TFicheImpResultatSimulations* fi) {
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            // Nothing is clicked: the test also checks that the form opens with "Sélection"
            // already chosen when a class is selected.
            EXPECT_TRUE(p->RadioSelection->isChecked());
        },
        texte);
    ASSERT_EQ(formes, 1) << "Ctrl+P opens the simulations printout; " << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_FALSE(texte.empty()) << "the preview written to PDF";
    for (const LigneEleveSimulation& e : avant.Eleves) {
        const std::string ligne = test::LigneDe(texte, Utf8(e.Nom));
        ASSERT_FALSE(ligne.empty()) << e.Nom << "\n" << texte;
        // The expected text comes from the formatting function applied to the stored average, so
        // the comparison is on the printed form of the number and not on its raw value.
        const std::string m = TexteMoyenneSimulation(e.Moyennes[0]);
        EXPECT_NE(ligne.find(m), std::string::npos) << e.Nom << " " << m << "\n" << ligne;
    }
    EXPECT_NE(texte.find(Utf8(TraduireCle("EcnAffResultatSimulationVisualisationMoyClasse"))), std::string::npos) << texte;
    EXPECT_EQ(TableauResultatsSimulation.Eleves.size(), avant.Eleves.size());
    // The loop stops at the shorter of the two lists. A difference in size is reported by the line
    // above without reading past the end here.
    for (size_t i = 0; i < avant.Eleves.size() && i < TableauResultatsSimulation.Eleves.size(); ++i) {
        EXPECT_EQ(TableauResultatsSimulation.Eleves[i].Nom, avant.Eleves[i].Nom);
        EXPECT_EQ(TableauResultatsSimulation.Eleves[i].Moyennes, avant.Eleves[i].Moyennes);
    }
}

// The grade-statistics page reached with the mouse, 5A clicked: Ctrl+P opens its printout; "Sélection"
// previewed to PDF holds every pupil row of the page's table with its general average.
TEST_F(ImpResultatsMoyennesDemo, CtrlPStatistiquesZentil) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    QTabWidget* o = OngletsResultats();
    ASSERT_TRUE(o->isTabVisible(kPageResultatsZentil)) << "the administrator's Zentil page";
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageResultatsZentil).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(PageResultatsCourante, kPageResultatsZentil + 1);
    ASSERT_NO_FATAL_FAILURE(CliquerClasse("5A"));
    ASSERT_TRUE(ZentilAffiche);
    ASSERT_NE(EtatTableauMoyennesCourant, nullptr);
    std::vector<std::pair<std::string, std::string>> eleves;
    // Rows with a period number other than 0 are left out, so a pupil gives one entry, the one
    // holding his general average.
    for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesAffichage))
        if (l.Ligne.Periode == 0) eleves.emplace_back(l.Ligne.Libelle.Texte(), NoteDuTableauEnTexte(l.Ligne.Moyenne));
    ASSERT_FALSE(eleves.empty());

    std::string texte;
    const int formes = CtrlPVersPdf<TFicheImpResultatZentil>(
        "statistiques-zentil-selection-administrateur", "statistiques-zentil-selection-apercu-administrateur",
        [&](TFicheImpResultatZentil* fi) {
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            QTest::mouseClick(p->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
        },
        texte);
    ASSERT_EQ(formes, 1) << "Ctrl+P opens the grade-statistics printout; " << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_FALSE(texte.empty()) << "the preview written to PDF";
    for (const auto& [nom, moyenne] : eleves) {
        const std::string ligne = test::LigneDe(texte, Utf8(nom));
        ASSERT_FALSE(ligne.empty()) << nom << "\n" << texte;
        EXPECT_NE(ligne.find(moyenne), std::string::npos) << nom << " " << moyenne << "\n" << ligne;
    }
}

// A teacher given on the profiles screen a profile of the teacher's entry alone (no right to the
// other teachers' services), head teacher of 5A, logs in through the teacher's entry: Ctrl+P on the
// Classes page, "Tout" counts and prints his classes only, the others' titles absent from the PDF.
TEST_F(ImpResultatsMoyennesDemo, UnProfesseurNImprimeQueSesClasses) {
    test::ImprimantesEssai imprimantes;
    ::essai::ConnexionNotes connexion;
    // The teacher's record number. The setup, the login and the question of which classes are his
    // all use it, so they must keep naming the same person.
    constexpr uint32_t kProfesseur = 2;
    ASSERT_NO_FATAL_FAILURE(ProfesseurSansDroitsPrincipalDeCinqA(connexion, kProfesseur));
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kProfesseur, true));
    ASSERT_TRUE(ModeEnseignant());

    // his classes: those he heads; the others of the base he may not print
    std::vector<std::string> siennes, autres;
    // Each class goes to one of the two lists, depending on whether this teacher heads it. The
    // first list is what must be printed, the second what must be absent.
    for (uint32_t c : ClassesParNom()) {
        std::string nom;
        LireNomClasse(c, nom);
        (ProfesseurEstProfPrincipalDeClasse(kProfesseur, c) ? siennes : autres).push_back(nom);
    }
    // Neither list may be empty: the loops at the end would pass without checking anything.
    ASSERT_FALSE(siennes.empty());
    ASSERT_FALSE(autres.empty());

    ASSERT_TRUE(CliquerOnglet(kOngletResultats)) << "the teacher reaches the results";
    QTabWidget* o = OngletsResultats();
    ASSERT_NE(o, nullptr);
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageResultatsClasses).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(PageResultatsCourante, kPageResultatsClasses + 1);
    ASSERT_NO_FATAL_FAILURE(CliquerClasse("5A"));
    test::SauverImage(f, "moyennes-classes-impression-ecran-enseignant");

    uint32_t compte = 0;
    std::string radio;
    std::string texte;
    const int formes = CtrlPVersPdf<TFicheImpResultatClasseMoyenne>(
        "moyennes-classes-tout-enseignant", "moyennes-classes-tout-apercu-enseignant",
        [&](TFicheImpResultatClasseMoyenne* fi) {
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_TRUE(p->RadioTout->isChecked());
            compte = fi->NombreChoisi();
            radio = p->RadioTout->text().toStdString();
        },
        texte);
    ASSERT_EQ(formes, 1) << "Ctrl+P opens the class averages printout; " << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(compte, siennes.size()) << "Tout counts his classes";
    // The button's text carries the count in brackets: with one class of his, "(1)" is looked for.
    // What the user reads and what the form counts are thus checked separately.
    EXPECT_NE(radio.find("(" + std::to_string(siennes.size()) + ")"), std::string::npos) << radio;
    ASSERT_FALSE(texte.empty()) << "the preview written to PDF";
    const std::string titre = Utf8(TraduireCle("TvlConstClasse") + " : ");
    // a class's title, not the start of a longer name's
    const auto imprimee = [&](const std::string& nom) {
        const std::string t = titre + Utf8(nom);
        // Tries each occurrence of the title until one ends there. For "5A", a title "5AB" is
        // refused because a letter follows, and the search resumes one character further; "5A"
        // followed by a line break or the end of the text is accepted. The cast is needed because
        // isalnum is undefined for negative values, which UTF-8 bytes can give.
        for (size_t p = texte.find(t); p != std::string::npos; p = texte.find(t, p + 1))
            if (p + t.size() == texte.size() || !std::isalnum(static_cast<unsigned char>(texte[p + t.size()]))) return true;
        return false;
    };
    for (const std::string& nom : siennes) EXPECT_TRUE(imprimee(nom)) << nom << "\n" << texte;
    for (const std::string& nom : autres) EXPECT_FALSE(imprimee(nom)) << nom << " is not his";
}

// The same teacher, the base's preferences set by the supervisor not to print the general average:
// a class he does not head clicked on the Classes page, his "Sélection" counts and prints nothing;
// 5A clicked, its table prints without the general-average column, whose box is hidden; on the
// Groupes page "Tout" counts and prints only the groups where he teaches a service.
TEST_F(ImpResultatsMoyennesDemo, UnProfesseurSaSelectionSesGroupesEtSansMoyenneGenerale) {
    test::ImprimantesEssai imprimantes;
    ::essai::ConnexionNotes connexion;
    constexpr uint32_t kProfesseur = 2;
    ASSERT_NO_FATAL_FAILURE(ProfesseurSansDroitsPrincipalDeCinqA(connexion, kProfesseur));
    // Checked first so that the refusal seen afterwards can only come from the box ticked in
    // between.
    ASSERT_TRUE(AdministrationEcrans.ImpressionMoyenneGeneraleAutorisee());
    essai_coquille::ParametresFenetreEssai::ChoisirParametresDansLeMenu(
        "CmdParametresPreferences", [](TFicheParamGeneraux*) {
            TFichePreference* p = FichePreference;
            // An ASSERT inside this lambda ends the lambda and not the test. The preference is
            // therefore checked again once the window is closed.
            ASSERT_NE(p, nullptr);
            QTabBar* onglets = p->OngletPreference->tabBar();
            // The results tab is brought to the front first, so that the box is on display when it
            // is clicked.
            QTest::mouseClick(onglets, Qt::LeftButton, {},
                              onglets->tabRect(p->OngletPreference->indexOf(p->TabResultats)).center());
            QCheckBox* b = p->CheckBoxImprimerMoyenneGenerale;
            // The box works the opposite way from what its name suggests: unticked, the general
            // average may be printed; ticked, it may not.
            ASSERT_FALSE(b->isChecked());
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
            EXPECT_TRUE(b->isChecked());
        });
    EXPECT_FALSE(AdministrationEcrans.ImpressionMoyenneGeneraleAutorisee())
        << "the preference not to print it";
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kProfesseur, true));
    ASSERT_TRUE(ModeEnseignant());
    // Asked again after the base was reopened: the answer now comes from what was saved, not from
    // the supervisor's session.
    EXPECT_FALSE(AdministrationEcrans.ImpressionMoyenneGeneraleAutorisee()) << "kept in the base";

    // a class of the base he does not head, and the groups where he teaches
    std::string autre;
    for (uint32_t c : ClassesParNom()) {
        std::string nom;
        LireNomClasse(c, nom);
        // Keeps the first class that the teacher does not head; once a name is held, the later
        // ones are passed over.
        if (autre.empty() && !ProfesseurEstProfPrincipalDeClasse(kProfesseur, c))
            autre = nom;
    }
    ASSERT_FALSE(autre.empty());
    std::vector<std::string> siens, autres;
    for (uint32_t g : GroupesParNom()) {
        // For each group the whole services table is read. The flag turns true on the first
        // service that has both this group and this teacher, and stays true for the rest of the
        // pass. A service of the group held by someone else does not count.
        bool enseigne = false;
        TPositionSauvee position(UniteServices().Table());
        for (bool ok = StockageAllerAuPremier(UniteServices().Table(), 1); ok;
             ok = StockageAllerAuSuivant(UniteServices().Table(), 1))
            enseigne =
                enseigne || (ServiceCourant().Groupe == g && ServiceCourant().Professeur == kProfesseur);
        std::string nom;
        // GroupeCourant reads the record the table stands on, so the name is copied out while the
        // group's record is the current one.
        SurEnregistrement(UniteGroupes(), g, [&] { nom = GroupeCourant().Nom.Texte(); });
        (enseigne ? siens : autres).push_back(nom);
    }
    ASSERT_FALSE(siens.empty());
    ASSERT_FALSE(autres.empty());

    ASSERT_TRUE(CliquerOnglet(kOngletResultats)) << "the teacher reaches the results";
    QTabWidget* o = OngletsResultats();
    ASSERT_NE(o, nullptr);
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageResultatsClasses).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(PageResultatsCourante, kPageResultatsClasses + 1);
    ChoisirPeriodeCommeLeChoix(2, kPeriodeT1);
    ActualiserPanelResultatGroupeClasse(0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(CliquerClasse(autre.c_str()));
    // Proves that the click did select the other class. The count of 0 below then comes from the
    // teacher's rights and not from an empty selection.
    ASSERT_EQ(SelectionRessources[kVueRessourceClasses].OrdreSelection(),
              std::vector<uint32_t>{essai_demo::ClasseDeNom(autre.c_str())});
    // The starting values are the opposite of what is expected, 99 against 0 and true against
    // false, so a callback that did not run cannot pass for a success.
    uint32_t compte = 99;
    bool selection = true;
    std::string radio, texte;
    int formes = CtrlPVersPdf<TFicheImpResultatClasseMoyenne>(
        "moyennes-classes-selection-autre-enseignant", "moyennes-classes-selection-autre-apercu-enseignant",
        [&](TFicheImpResultatClasseMoyenne* fi) {
            QRadioButton* r = fi->QRVCLImprimante1->RadioSelection;
            QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(5, 5));
            selection = r->isChecked();
            radio = r->text().toStdString();
            // The count is asked for "Sélection" by name, because the radio button is expected not
            // to stay checked and the form's own count would then concern another choice.
            compte =
                uint32_t(RessourcesMoyennesAImprimer(fi->Demande, TRessourceImpression::Selection).size());
        },
        texte);
    ASSERT_EQ(formes, 1) << EtatCtrlP;
    EXPECT_EQ(compte, 0u) << autre << " is not his";
    EXPECT_NE(radio.find("(0)"), std::string::npos) << radio;
    EXPECT_FALSE(selection) << "nothing to choose under Sélection";
    // Holds whether the preview wrote a PDF without this class or wrote none, in which case the
    // text is empty.
    EXPECT_EQ(texte.find(Utf8(TraduireCle("TvlConstClasse") + " : " + autre)), std::string::npos) << texte;
    // What was said during the refused selection is dropped, so that the check after the next run
    // sees that run's messages alone.
    messages.clear();

    ASSERT_NO_FATAL_FAILURE(CliquerClasse("5A"));
    // Both start true and are expected false, for the same reason as the count above: the callback
    // must really have run.
    bool caseVisible = true, moyenneOption = true;
    formes = CtrlPVersPdf<TFicheImpResultatClasseMoyenne>(
        "moyennes-classes-sans-moyenne-generale-enseignant",
        "moyennes-classes-sans-moyenne-generale-apercu-enseignant",
        [&](TFicheImpResultatClasseMoyenne* fi) {
            QTest::mouseClick(fi->QRVCLImprimante1->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
            compte = fi->NombreChoisi();
            // A box that was not created and a box that is hidden both count as not visible.
            caseVisible = fi->CheckBoxImprimerMoyGenerale && fi->CheckBoxImprimerMoyGenerale->isVisible();
            moyenneOption = fi->Options.MoyenneGenerale;
        },
        texte);
    ASSERT_EQ(formes, 1) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(compte, 1u);
    EXPECT_FALSE(caseVisible) << "no general-average box without the base's leave";
    EXPECT_FALSE(moyenneOption);
    EXPECT_NE(texte.find(Utf8(TraduireCle("TvlConstClasse") + " : 5A")), std::string::npos) << texte;
    // The first and the last occurrence being at the same place means that the words appear at
    // most once. A column heading would add a second occurrence and the two positions would
    // differ.
    EXPECT_EQ(texte.find(Utf8(TraduireCle("EcnAffResultatGroupeClasseMoyenneMoyGen"))),
              texte.rfind(Utf8(TraduireCle("EcnAffResultatGroupeClasseMoyenneMoyGen"))))
        << "the page title alone, no column\n"
        << texte;

    // The window has not been reopened since the tabs were fetched, so the pointer is still the
    // one in use.
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageResultatsGroupes).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(PageResultatsCourante, kPageResultatsGroupes + 1);
    formes = CtrlPVersPdf<TFicheImpResultatGroupeMoyenne>(
        "moyennes-groupes-tout-enseignant", "moyennes-groupes-tout-apercu-enseignant",
        [&](TFicheImpResultatGroupeMoyenne* fi) {
            QTest::mouseClick(fi->QRVCLImprimante1->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
            compte = fi->NombreChoisi();
        },
        texte);
    ASSERT_EQ(formes, 1) << EtatCtrlP;
    EXPECT_EQ(compte, siens.size()) << "Tout counts the groups he teaches";
    const std::string titre = Utf8(TraduireCle("EcnAffResultatGroupeClasseMoyenneGroupe") + " : ");
    // The title must be followed by the group's name. For the groups that are not his, the search
    // below adds a line break, so that a longer name with the same beginning is not taken for
    // them.
    for (const std::string& nom : siens)
        EXPECT_NE(texte.find(titre + Utf8(nom)), std::string::npos) << nom << "\n" << texte;
    for (const std::string& nom : autres)
        EXPECT_EQ(texte.find(titre + Utf8(nom) + "\n"), std::string::npos) << nom << " is not his";
}

// 5A's averages table printed on a queue of a real print service (a private cupsd): the job the
// queue received read back, each pupil's row with his general average as the view shows it.
TEST_F(ImpResultatsMoyennesDemo, ImprimeSurUneFileDuServiceDImpression) {
    essai::ServiceImpressionEssai cups;
    // A machine without the print service skips the test. One where it is installed but does not
    // start fails on the next line.
    if (!cups.Installe()) GTEST_SKIP() << cups.Raison();
    ASSERT_TRUE(cups.Pret()) << cups.Raison();
    essai::ImprimantesDuSystemeEssai systeme;
    // The form is expected to open on the default printer. Were the default another one, the job
    // would not reach the queue that is read below.
    ASSERT_EQ(SystemeImprimante.ParDefaut(), cups.File());
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(MontrerCinqAAuPremierTrimestre());
    const std::vector<std::vector<std::string>> avant = CellulesEcran();
    ASSERT_FALSE(avant.empty()) << "5A's pupils";
    int formes = 0;
    std::string imprimante;
    bool imprime = false;
    {
        // CtrlPVersPdf only previews, whereas this test needs the print button, so it has its own
        // responder.
        test::Repondeur<TFicheImpResultatClasseMoyenne> repondeur([&](TFicheImpResultatClasseMoyenne* fi) {
            ++formes;
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            imprimante = p->LabelNomImprimante->text().toStdString();
            QTest::mouseClick(p->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_TRUE(p->RadioSelection->isChecked());
            QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
            // Read before the form is closed, while its last run can still be consulted.
            imprime = fi->DernierPassage.Imprime;
            // Printing may already have closed the form, so it is closed here only if it is still
            // showing.
            if (fi->isVisible()) fi->Close();
        });
        CtrlP();
    }
    ASSERT_EQ(formes, 1) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(imprime);
    EXPECT_NE(imprimante.find(cups.File()), std::string::npos) << imprimante;
    // The service handles the job on its own time, so the test waits for it. An empty answer means
    // that none came, and the service's log is then given as the reason.
    const std::string travail = cups.AttendreTravail();
    ASSERT_FALSE(travail.empty()) << cups.Journal().toStdString();
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(travail), "-"});
    EXPECT_NE(texte.find(Utf8(TraduireCle("TvlConstClasse") + " : 5A")), std::string::npos) << texte;
    // The same check as for the previews, applied to the document the queue received, so it covers
    // the way through the print service as well.
    ASSERT_NO_FATAL_FAILURE(LignesDesEleves(texte, avant));
}

} // namespace imp_resultats_moyennes_demo
} // namespace
} // namespace tvl::essai_demo
