// The printouts of the recap list and of the missed-meals recap in the real program on the
// demonstration base, today a Tuesday of the year's second whole week, for the administrator, a
// school-life office user with every statistic and a consulting user with them: the school-life tab,
// its recaps page and the whole year reached with the mouse and the keys, the list's button, Ctrl+P,
// which opens the printout and prints to the office printer (a PDF read back against the view's
// getters); cumulate by class ticked, the first class opened by a double click, printed as shown
// and previewed with every class opened, the view's rows, order and open classes the same after
// each; the missed-meals view by its button, printed. Pictures of the forms and of the pages.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "ApercuPdfEssai.h"
#include "Boucle.h"
#include "schoollife/EtatVuesRecapEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "RecapitulatifsDemoEssai.h"
#include "controls/Ecran.h"
#include "dialogs/PeriodeAbsence.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/recap/ComptageRecapListe.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/ImpRecapListeAbsRet.h"
#include "schoollife/recap/ImpRecapRepasAbsRet.h"
#include "schoollife/recap/RecapListe.h"
#include "schoollife/recap/RecapRepas.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/utilisateurs/ModeAcces.h"

namespace tvl {
namespace {

using test::ToutLePdf;

// The suite's parameter: it picks the login in OuvrirPour, the ending of the pictures' names and
// the name of the test case, so a new user needs an entry in all three places.
enum class QuiImpRecap { Administrateur, VieScolaire, Consultation };

const char* NomImpRecap(QuiImpRecap q) {
    switch (q) {
    case QuiImpRecap::Administrateur: return "administrateur";
    case QuiImpRecap::VieScolaire: return "vie-scolaire";
    default: return "consultation";
    }
}

// The guards are members, so they are constructed before SetUp writes to the shared state,
// CumulParClasse for one, and destroyed after TearDown. Code that changes another global of the
// recaps needs its own guard here.
class ImpRecapListesDemo : public essai_demo::FenetreSurDemo,
                           public ::essai_demo::GardesRecapitulatifsDemo<2, 1>,
                           public ::testing::WithParamInterface<QuiImpRecap> {
public:
    ::essai::GardeCrochet<int> triListe_{ColonneTriRecapListe};
    ::essai::GardeCrochet<std::string> triRepas_{ColonneTriRecapRepas};
    ::essai::GardeCrochet<bool> absences_{AfficherAbsencesRecap}, retards_{AfficherRetardsRecap};
    ::essai::GardeCrochet<bool> cumul_{CriteresRecapitulatifs().CumulParClasse};
    ::essai_demo::GardeContexteRecapListeDemo contexte_;
    test::ImprimantesEssai imprimantes_;
    // The last view of each of the three groups, indexed by group number: filled by SetUp, written
    // back by TearDown.
    std::array<uint8_t, 3> dernieres_{};
    static constexpr ::essai::CompteEssai kLecteur{"LCT", "LECTURE"};

    void SetUp() override {
        // Read before the next statement overwrites the recaps group's entry; the other way round,
        // TearDown would put back the test's own value. Starting on the per-pupil recap makes the
        // later click on the list's button a real change of view.
        for (uint8_t g = 0; g < 3; ++g) dernieres_[g] = DerniereVueGroupeStatAbsenceRetard(g);
        DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeRecapitulatifs, kVueRecapAbsRet);
        // The test clicks the box once to turn cumulation on; starting from true, that click would
        // turn it off.
        CriteresRecapitulatifs().CumulParClasse = false;
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        ViderOptions();
    }
    // The base's TearDown runs first, so whatever closing does to the last views is then
    // overwritten with the saved ones.
    void TearDown() override {
        essai_demo::FenetreSurDemo::TearDown();
        for (uint8_t g = 0; g < 3; ++g) DefinirDerniereVueGroupeStatAbsenceRetard(g, dernieres_[g]);
        ViderOptions();
    }
    // Run before and after each case, so that the options ticked here are not left for another
    // test. A form without an options object is skipped.
    static void ViderOptions() {
        for (const char* n : {"impRecapListeAbsRet", "impRecapRepasAbsRet"})
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(n)) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    // The program's texts are in a Windows code page, while Qt and the text read back from the PDF
    // give UTF-8: a text with accents must pass through here before being searched.
    static std::string U(const std::string& t) { return win::ToQString(t).toStdString(); }
    static bool Contient(const std::string& t, const std::string& m) { return t.find(m) != std::string::npos; }
    // A name's start, which its column never shortens.
    static std::string Debut(const std::string& nom) { return U(nom.substr(0, 10)); }
    // Its ASSERTs only leave this function, hence the ASSERT_NO_FATAL_FAILURE around the call. The
    // rights listed serve the last two users; the supervisor opens without them.
    void OuvrirPour(QuiImpRecap qui) {
        const std::vector<Droit> droits{Droit::SBAccesAbsences, Droit::SBVisualisationStat, Droit::SBAccesTouteStatAbsClasse};
        switch (qui) {
        case QuiImpRecap::Administrateur: ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760)); break;
        case QuiImpRecap::VieScolaire: ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits(droits, 1280, 760)); break;
        case QuiImpRecap::Consultation:
            // The reader gets the same rights as the office user, but in a consultation group, so
            // the access mode is what sets the two cases apart. He must be connected before the
            // window opens.
            connexion_.emplace(std::vector<::essai::GroupeEssai>{{kLecteur, "Lecteurs", ngConsultation, ::essai::SeulsDroits(droits)}});
            ASSERT_TRUE(connexion_->Connecter(kLecteur));
            ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 760));
            ASSERT_EQ(ModeAcces, kAccesConsultation);
            break;
        }
    }
    // Visibility is checked first because a user could not click a hidden button. The event loop
    // then runs until idle, so the caller can test the new view at once.
    void Cliquer(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisibleTo(f)) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }
    // Image("liste-page") for the office user gives "impression-recap-liste-page-vie-scolaire":
    // the user's name keeps the three cases from overwriting each other's pictures.
    std::string Image(const char* quoi) const { return std::string("impression-recap-") + quoi + "-" + NomImpRecap(GetParam()); }
    // Draws the first page alone at 70 dpi; with -singlefile no page number is added, so the file
    // is the name plus ".png". The picture is for the eye, nothing is asserted on it.
    void Page1EnImage(const std::string& pdf, const std::string& nom) {
        test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(pdf),
                                   QString::fromStdString(test::DossierArtefacts() + "/" + nom)});
    }
};

// One long scenario whose steps build on each other: the whole year chosen at the start holds for
// all the printouts, and the cumulation ticked midway is not undone before the missed meals.
TEST_P(ImpRecapListesDemo, LaListeEtLesRepasImprimesDepuisLeursVues) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(GetParam()));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageRecapitulatifs));
    ASSERT_TRUE(HoteStatAbsenceRetardOuvert());
    TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
    ASSERT_NE(hote, nullptr);
    ASSERT_NO_FATAL_FAILURE(Cliquer(hote->BtnRecapListe));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapListe);
    // the demonstration week has lateness only: the whole year, which has absences
    ASSERT_NO_FATAL_FAILURE(::essai_demo::ChoisirPeriodeAbsenceDemo("Ann\xE9" "e compl\xE8" "te"));
    // With no row, the loop over the printed pupils below would check nothing and still pass.
    ASSERT_GT(CompterLignesVisiblesRecapListe(), 0u);

    // Ctrl+P: the printout, printed; every pupil row of the view with its texts
    bool ouvert = false;
    {
        // Installed before Ctrl+P because the form opens during that call, and dropped at the
        // closing brace, before the next script. If the form never came, the checks inside would
        // be skipped unnoticed: `ouvert` tells.
        test::Repondeur<TFicheImpRecapListeAbsRet> script([&](TFicheImpRecapListeAbsRet* fi) {
            ouvert = true;
            EXPECT_EQ(fi->windowTitle().toStdString(), U(TraduireCle("EcnImpRecapListeAbsRetTitreFenetre")));
            EXPECT_FALSE(fi->GroupBoxOptions->isVisibleTo(fi));
            test::SauverImage(fi, Image("liste-fiche"));
            QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            // Covers both cases, a form that closed itself after printing and one still shown.
            if (fi->isVisible()) fi->Close();
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    ASSERT_TRUE(ouvert) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_GE(test::PagesImprimees(), 1);
    std::string t = ToutLePdf();
    // Positions start at 1, not 0. Cumulation is off here, so the visible rows are pupils.
    for (uint32_t p = 1; p <= CompterLignesVisiblesRecapListe(); ++p) {
        const LigneRecapListeAbsRet& l = *LigneRecapListeALaPosition(p);
        std::string nom, total;
        LireNomEleveLigneRecapListe(l, nom);
        LireTotalLigneRecapListe(l, total);
        const size_t ou = t.find(Debut(nom));
        ASSERT_NE(ou, std::string::npos) << nom;
        // The printed line from the name to its end. On the last line find gives npos, and substr
        // then stops at the end of the text.
        const std::string ligne = t.substr(ou, t.find('\n', ou) - ou);
        // The spaces on both sides keep a total of 2 from being found inside 12.
        EXPECT_TRUE(Contient(ligne, " " + total + " ")) << ligne << " / " << total;
    }
    std::string eleves;
    LireTotalElevesRecapListe(eleves);
    EXPECT_TRUE(Contient(t, U(eleves))) << eleves;
    // the page's period and counting mode are the chooser's and the criteria panel's
    std::string periode;
    FichePeriodeAbsence->RecupererLibellePeriode(periode);
    EXPECT_TRUE(Contient(test::PageImprimee(1), U(TraduireCle("TvlConstPeriode") + " : " + periode))) << periode;
    EXPECT_TRUE(Contient(test::PageImprimee(1), FicheCriteresSelectionAbsRet()->ComboChoixComptabilisation->currentText().toStdString()));
    Page1EnImage(Pdf(), Image("liste-page"));

    // cumulate by class, the first class opened by a double click: printed as shown, then
    // previewed with every class opened; the view the same after each
    QCheckBox* cumul = FicheCriteresSelectionAbsRet()->CBCumulParClasse;
    // Clicked near the left edge, on the box itself: the widget may be wider than its label, and a
    // click beyond the label would not tick it.
    QTest::mouseClick(cumul, Qt::LeftButton, {}, QPoint(8, cumul->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(CriteresRecapitulatifs().CumulParClasse);
    // With the classes closed, the visible rows are the classes. Two are needed, one to open and
    // one to leave closed.
    const uint32_t classes = CompterLignesVisiblesRecapListe();
    ASSERT_GE(classes, 2u) << "two classes at least";
    {
        TVyxStringList* g = FicheRecapListeAbsRet()->ListeRecapListeAbsRet->Liste;
        vcl::TRect r;
        g->RectangleCellule(0, g->FixedRows(), r);
        const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseClick(g->Client(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(g->Client(), Qt::LeftButton, {}, centre);
        essai_coquille::TournerJusquAOisivete();
    }
    // More rows than classes proves that the double click opened one.
    ASSERT_GT(CompterLignesVisiblesRecapListe(), classes);
    const std::vector<std::string> avant = ::essai::EtatVueRecapListe();
    // a pupil of a closed class, shown after the option only
    std::string ferme;
    // Goes through all the rows, hidden ones included, and stops at the first pupil not visible;
    // rows whose Eleve is 0 are passed over.
    for (uint32_t p = 1; p <= RecapListeAbsRet.Lignes.Nombre() && ferme.empty(); ++p)
        if (const LigneRecapListeAbsRet* l = LigneRecapListeALaPosition(p); l && l->Eleve != 0 && !l->Visible) LireNomEleveLigneRecapListe(*l, ferme);
    // An empty name is found in any text, so the check with the classes opened would pass without
    // proving anything.
    ASSERT_FALSE(ferme.empty());
    // The earlier printout lists the pupils without classes; read again by mistake, it would show
    // the closed class's pupil.
    std::remove(Pdf().c_str());
    {
        test::Repondeur<TFicheImpRecapListeAbsRet> script([&](TFicheImpRecapListeAbsRet* fi) {
            EXPECT_TRUE(fi->GroupBoxOptions->isVisibleTo(fi));
            EXPECT_FALSE(fi->CheckBoxDeploiement->isChecked());
            QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            if (fi->isVisible()) fi->Close();
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    EXPECT_EQ(::essai::EtatVueRecapListe(), avant);
    t = ToutLePdf();
    EXPECT_FALSE(Contient(t, Debut(ferme))) << ferme << " of a closed class printed";
    const std::string apercu = test::DossierArtefacts() + "/" + Image("liste-classes-apercu") + ".pdf";
    {
        test::Repondeur<TFicheImpRecapListeAbsRet> script([&](TFicheImpRecapListeAbsRet* fi) {
            // The option is on the layout tab, which must be in front before its box can be
            // clicked.
            fi->QRVCLImprimante1->Onglets->setCurrentWidget(fi->QRVCLImprimante1->OngletMiseEnPage);
            QTest::mouseClick(fi->CheckBoxDeploiement, Qt::LeftButton, {}, QPoint(6, fi->CheckBoxDeploiement->height() / 2));
            EXPECT_TRUE(fi->BAvecDeploiement);
            test::SauverImage(fi, Image("liste-classes-fiche"));
            essai_demo::ApercuEnPdfPuisFermer(fi, apercu);
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    EXPECT_EQ(::essai::EtatVueRecapListe(), avant) << "the classes closed on screen stay closed";
    // The preview has its own file, so it is read directly rather than through ToutLePdf; "-"
    // sends the text to standard output, and -layout keeps a row's columns on one line.
    t = test::Poppler("pdftotext", {"-layout", QString::fromStdString(apercu), "-"});
    EXPECT_TRUE(Contient(t, Debut(ferme))) << ferme << " missing with every class opened";
    Page1EnImage(apercu, Image("liste-classes-apercu"));

    // the missed meals by their button, Ctrl+P, printed
    ASSERT_NO_FATAL_FAILURE(Cliquer(hote->BtnRecapRepas));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapRepas);
    ASSERT_GT(CompterLignesVisiblesRecapRepas(), 0u);
    std::remove(Pdf().c_str());
    // Still true from the list's printout, it would hide a missed-meals form that never opened.
    ouvert = false;
    {
        test::Repondeur<TFicheImpRecapRepasAbsRet> script([&](TFicheImpRecapRepasAbsRet* fi) {
            ouvert = true;
            EXPECT_EQ(fi->windowTitle().toStdString(), U(TraduireCle("EcnImpRecapRepasAbsRetTitreFenetre")));
            fi->QRVCLImprimante1->Onglets->setCurrentWidget(fi->QRVCLImprimante1->OngletMiseEnPage);
            // The classes are opened because the loop below looks for the pupils of all the
            // source's lines, whatever their class.
            QTest::mouseClick(fi->CheckBoxDeploiement, Qt::LeftButton, {}, QPoint(6, fi->CheckBoxDeploiement->height() / 2));
            test::SauverImage(fi, Image("repas-fiche"));
            QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            if (fi->isVisible()) fi->Close();
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    ASSERT_TRUE(ouvert) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    t = ToutLePdf();
    const SourceImpRecap s = SourceEcranRecapRepas();
    for (const LigneSourceImpRecap& l : s.Lignes) {
        // Class lines are skipped, only the pupils' names are looked for.
        if (!l.Classe) {
            EXPECT_TRUE(Contient(t, Debut(l.Textes[0]))) << l.Textes[0];
        }
    }
    EXPECT_TRUE(Contient(t, U(TraduireCle("TvlAffRecapRepasAbsRetTotal"))));
    Page1EnImage(Pdf(), Image("repas-page"));
    EXPECT_FALSE(BaseModifiee()) << "printing changes nothing";
}

// The names are written out again because gtest accepts only letters, digits and underscores here,
// and NomImpRecap's "vie-scolaire" has a hyphen.
INSTANTIATE_TEST_SUITE_P(Utilisateurs, ImpRecapListesDemo,
                         ::testing::Values(QuiImpRecap::Administrateur, QuiImpRecap::VieScolaire, QuiImpRecap::Consultation),
                         [](const ::testing::TestParamInfo<QuiImpRecap>& i) {
                             switch (i.param) {
                             case QuiImpRecap::Administrateur: return std::string("Administrateur");
                             case QuiImpRecap::VieScolaire: return std::string("VieScolaire");
                             default: return std::string("Consultation");
                             }
                         });

} // namespace
} // namespace tvl
