// The two follow-up printouts in the real program on the demonstration base, reached through the
// login and the mouse by the administrator and by a school-life office user: the school-life tab, the
// follow-up page, the unsettled view by its button and Ctrl+P, which opens its printout and prints to
// the office printer (a PDF read back); the per-pupil view with one pupil chosen in its panel, whose
// printout prints him. An absence with a call is made on the view's first day for a pupil of its
// classes, and a settled one beside it that the unsettled printout leaves out. Pictures of both forms
// and of the printed pages under build/test-artifacts.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <string>
#include <vector>

#include "ApercuPdfEssai.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "SemainesDemoEssai.h"
#include "controls/EtatFenetre.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/TablesDeTri.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/SuivisNommesEssai.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/followup/ChoixVueSuivi.h"
#include "schoollife/followup/ImpSuivisNonRegles.h"
#include "schoollife/followup/ImpSuivisParEleve.h"
#include "schoollife/followup/LignesSuivis.h"
#include "schoollife/followup/VuesSuivis.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {
namespace {

double& PremierJourImpSuivisDemo() {
    static double premier = 0;
    return premier;
}
double& JourImpSuivisDemo() {
    static double jour = 0;
    return jour;
}
// A Tuesday of the year's second whole week, whatever the real date.
double AujourdhuiImpSuivisDemo() {
    const double jour = ::essai_demo::JourDeSemaineDeClasseDemo(2, 1, PremierJourImpSuivisDemo(), JourImpSuivisDemo());
    return jour > 0 ? jour + 0.4 : double(Maintenant());
}

enum class QuiImpSuivis { Administrateur, VieScolaire };

class ImpSuivisDemo : public essai_demo::FenetreSurDemo, public ::testing::WithParamInterface<QuiImpSuivis> {
public:
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<EtatLignesSuivis> etatSuivis_{EtatSuivis};
    const uint8_t memorisee_ = VueSuiviMemorisee();
    // the pupil chosen in the view's panel and the class it keeps, given back to the next test
    ::essai::GardeCrochet<std::vector<uint32_t>> courants_{ElevesCourants()};
    ::essai::GardeCrochet<uint32_t> classeMemorisee_{ClasseMemoriseeComboBox};
    const std::vector<uint32_t> selectionEleves_ = SelectionRessources[kVueRessourceEleves].OrdreSelection();
    const uint32_t eleveCourant_ = SelectionRessources[kVueRessourceEleves].Courant;
    test::ImprimantesEssai imprimantes_;
    uint32_t eleve = 0;
    std::string nomEleve;

    void SetUp() override {
        AujourdhuiPeriodes = AujourdhuiImpSuivisDemo;
        PremierJourImpSuivisDemo() = 0;
        JourImpSuivisDemo() = 0;
        SelectionnerVueSuivi(kVueSuiviParEleve);
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        ViderOptions();
    }
    void TearDown() override {
        essai_demo::FenetreSurDemo::TearDown();
        SelectionnerVueSuivi(memorisee_);
        SelectionRessources[kVueRessourceEleves].Definir(selectionEleves_);
        SelectionRessources[kVueRessourceEleves].Courant = eleveCourant_;
        ViderOptions();
    }
    static void ViderOptions() {
        for (const char* n : {"impListeSuivisNonRegles", "impListeSuivisParEleve"})
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(n)) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& texte) { return win::ToQString(texte).toStdString(); }
    static const char* Nom(QuiImpSuivis qui) { return qui == QuiImpSuivis::Administrateur ? "administrateur" : "vie-scolaire"; }

    void OuvrirPour(QuiImpSuivis qui) {
        if (qui == QuiImpSuivis::Administrateur) {
            ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
        } else {
            ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesAbsences, Droit::SBSaisieAbsence}, 1280, 760));
        }
    }
    static void CliquerPage(int page) {
        auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
        ASSERT_NE(o, nullptr);
        QTabBar* barre = o->tabBar();
        ASSERT_TRUE(o->isTabVisible(page));
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
    }
    void Cliquer(const char* nom) {
        QToolButton* b = f->findChild<QToolButton*>(nom);
        ASSERT_NE(b, nullptr) << nom;
        ASSERT_TRUE(b->isVisibleTo(f)) << nom;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }
    // On the view's first open day, for the first pupil of its first class: an unsettled morning
    // absence with a call ("Appel imprimé"), and a settled afternoon one with a visit ("Visite réglée").
    void CreerFaits() {
        const std::vector<uint32_t> classes = ClassesVueSuivis();
        ASSERT_FALSE(classes.empty());
        double jour = std::floor(VieScolaire.DateDebut);
        while (CalculerIndiceJourDate(jour) >= 5 && jour < VieScolaire.DateFin) ++jour;
        std::vector<uint32_t> eleves = ElevesDeClasseEntreDates(classes.front(), jour, jour);
        ASSERT_FALSE(eleves.empty());
        eleve = eleves.front();
        const auto r = LireEnregistrement<Eleve>(eleve);
        ASSERT_TRUE(r);
        nomEleve = r->Nom.Texte();
        if (ActionDeSuiviSMS() == 0) ActionsDeSuiviCreerParDefaut();
        const uint32_t courrier = ActionDeSuiviCourrier();
        ASSERT_NE(courrier, 0u);
        const uint32_t place = ConvertirDateEnPlace(jour);
        struct Cas {
            uint32_t debut, fin;
            bool regle;
            const char* commentaire;
        };
        for (const Cas& c : {Cas{place, place + 1, false, "Appel imprime"}, Cas{place + 2, place + 3, true, "Visite reglee"}}) {
            ASSERT_TRUE(AbsenceCreer(eleve, 0, c.debut, c.fin, 0));
            const uint32_t a = StockageNumeroRecordCourant(UniteAbsences().Table());
            if (c.regle) {
                ASSERT_TRUE(AbsenceModifierReglement(true));
            }
            Suivi s = ::essai::ActionSuiviEssai(kSuiviAbsence, a, courrier, jour + 0.5, 0, 0);
            s.Commentaire.Affecter(c.commentaire);
            ASSERT_TRUE(CreerSuivi(s));
        }
    }
    // The pupil clicked in the per-pupil view's panel (with Ctrl: taken off the choice).
    void CliquerEleve(Qt::KeyboardModifiers touches = {}) {
        ASSERT_TRUE(FicheListeElevesSelection && TableTriEleves);
        TVyxStringList* liste = FicheListeElevesSelection->ListeElevesSelection->Liste;
        for (int p = 1; StockageAllerALaPosition(TableTriEleves, IndexAffichageEleves, uint32_t(p)); ++p) {
            StockageAllerAuRecord(TableLignesEleves, LigneTri(TableTriEleves).Enregistrement);
            if (LigneEl().NumeroEleve != eleve) continue;
            liste->EcrirePremiereLigneVisible(std::max(liste->FixedRows(), p + liste->FixedRows() - 3));
            vcl::TRect r;
            liste->RectangleCellule(0, p + liste->FixedRows() - 1, r);
            QTest::mouseClick(liste->Client(), Qt::LeftButton, touches, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            essai_coquille::TournerJusquAOisivete();
            return;
        }
        ADD_FAILURE() << nomEleve << " is not listed";
    }
    std::string ToutLePdf() {
        std::string t;
        for (int p = 1; p <= test::PagesImprimees(); ++p) t += test::PageImprimee(p);
        return t;
    }
};

TEST_P(ImpSuivisDemo, ImprimerLesDeuxVuesDeSuiviParCtrlP) {
    const QuiImpSuivis qui = GetParam();
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(qui));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageSuivi));
    ASSERT_EQ(VueSuiviCourante(), kVueSuiviParEleve);
    ASSERT_NO_FATAL_FAILURE(CreerFaits());

    // the unsettled view by its button, Ctrl+P: its printout, printed
    ASSERT_NO_FATAL_FAILURE(Cliquer("BtnAffSuiviEnCours"));
    ASSERT_EQ(VueSuiviCourante(), kVueSuiviNonRegles);
    bool ouvert = false;
    std::string titre;
    {
        test::Repondeur<TFicheImpSuivisNonRegles> script([&](TFicheImpSuivisNonRegles* fi) {
            ouvert = true;
            titre = fi->windowTitle().toStdString();
            EXPECT_TRUE(fi->ToutDeployer->isChecked());
            test::SauverImage(fi, std::string("impression-suivis-non-regles-fiche-") + Nom(qui));
            QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            if (fi->isVisible()) fi->Close();
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    ASSERT_TRUE(ouvert) << "Ctrl+P on the unsettled view";
    EXPECT_EQ(titre, U(TraduireCle("EcnImpListeSuivisNonReglesTitreFenetre")));
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_GE(test::PagesImprimees(), 1);
    std::string texte = ToutLePdf();
    EXPECT_NE(texte.find("Appel imprime"), std::string::npos) << texte.substr(0, 2000);
    EXPECT_EQ(texte.find("Visite reglee"), std::string::npos) << "a settled absence printed as open";
    EXPECT_NE(texte.find(U(nomEleve)), std::string::npos);
    EXPECT_NE(test::PageImprimee(1).find(U(TraduireCle("EcnImpListeSuivisParEleveSuivides"))), std::string::npos);
    test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               QString::fromStdString(test::DossierArtefacts() + "/impression-suivis-non-regles-page-" + Nom(qui))});

    // "Tout déployer" unticked with the mouse, the preview written as a PDF: the item without its
    // call; the box stays unticked at the next opening
    const std::string apercu = test::DossierArtefacts() + "/impression-suivis-non-regles-apercu-" + Nom(qui) + ".pdf";
    {
        test::Repondeur<TFicheImpSuivisNonRegles> script([&](TFicheImpSuivisNonRegles* fi) {
            QTest::mouseClick(fi->ToutDeployer, Qt::LeftButton, {}, QPoint(5, fi->ToutDeployer->height() / 2));
            EXPECT_FALSE(fi->ToutDeployer->isChecked());
            essai_demo::ApercuEnPdfPuisFermer(fi, apercu);
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    const std::string vue = test::Poppler("pdftotext", {"-layout", QString::fromStdString(apercu), "-"});
    EXPECT_NE(vue.find(U(nomEleve)), std::string::npos) << vue.substr(0, 2000);
    EXPECT_EQ(vue.find("Appel imprime"), std::string::npos) << "an action printed without \"Tout déployer\"";
    test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(apercu),
                               QString::fromStdString(test::DossierArtefacts() + "/impression-suivis-non-regles-apercu-" + Nom(qui))});
    bool coche = true;
    {
        test::Repondeur<TFicheImpSuivisNonRegles> script([&](TFicheImpSuivisNonRegles* fi) {
            coche = fi->ToutDeployer->isChecked();
            QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    EXPECT_FALSE(coche) << "the option saved under the printout's name";

    // the per-pupil view, the pupil chosen in its panel, Ctrl+P: him, with both absences
    std::remove(Pdf().c_str());
    ASSERT_NO_FATAL_FAILURE(Cliquer("BtnAffSuiviEleve"));
    ASSERT_EQ(VueSuiviCourante(), kVueSuiviParEleve);
    ASSERT_NO_FATAL_FAILURE(CliquerEleve());
    ASSERT_EQ(ElevesCourants(), std::vector<uint32_t>{eleve});
    ouvert = false;
    {
        test::Repondeur<TFicheImpSuivisParEleve> script([&](TFicheImpSuivisParEleve* fi) {
            ouvert = true;
            QRadioButton* selection = fi->QRVCLImprimante1->RadioSelection;
            EXPECT_TRUE(selection->isEnabled());
            EXPECT_NE(selection->text().toStdString().find("(1)"), std::string::npos) << selection->text().toStdString();
            QTest::mouseClick(selection, Qt::LeftButton, {}, QPoint(5, selection->height() / 2));
            test::SauverImage(fi, std::string("impression-suivis-par-eleve-fiche-") + Nom(qui));
            QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            if (fi->isVisible()) fi->Close();
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    ASSERT_TRUE(ouvert) << "Ctrl+P on the per-pupil view";
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_GE(test::PagesImprimees(), 1);
    texte = ToutLePdf();
    EXPECT_NE(texte.find("Appel imprime"), std::string::npos) << texte.substr(0, 2000);
    EXPECT_NE(texte.find("Visite reglee"), std::string::npos) << "the per-pupil printout keeps settled facts";
    test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               QString::fromStdString(test::DossierArtefacts() + "/impression-suivis-par-eleve-page-" + Nom(qui))});
    // the pupil taken off the choice again: the panel left as the next screen finds it at start
    ASSERT_NO_FATAL_FAILURE(CliquerEleve(Qt::ControlModifier));
    EXPECT_TRUE(ElevesCourants().empty());
}

INSTANTIATE_TEST_SUITE_P(Utilisateurs, ImpSuivisDemo, ::testing::Values(QuiImpSuivis::Administrateur, QuiImpSuivis::VieScolaire),
                         [](const ::testing::TestParamInfo<QuiImpSuivis>& i) {
                             return std::string(i.param == QuiImpSuivis::Administrateur ? "Administrateur" : "VieScolaire");
                         });

} // namespace
} // namespace tvl
