// The establishment statistics printout in the real program on the demonstration base, for an
// office user made with the school-life statistics rights: the absence statistics page and view 7
// reached with the mouse, Ctrl+P opens the printout, printed to the office printer; the PDF read
// back row by row against the view's getters (every month, the totals, the level or class line, the
// page title with the counting mode). Pages of 5 rows: the headers again on each page, three months
// a page; 3 rows: refused with the no-room message, the form open, nothing printed. In colour the
// totals row is pale pink, in black and white no colour is left. A class chosen on the view names it.
// The view shows the same months after each print. Pictures of the form and of the pages.
//
// The stream absenteeism printout in the real program on the demonstration base, for an office user
// made with the school-life statistics rights: view 8 reached with the mouse, Ctrl+P opens the
// printout, printed to the office printer without and then with the ministry's survey (its box
// ticked with the mouse, kept under the printout's key); the PDF read back against the view's
// getters: each stream's figures, the total, the half-days and the rate; with the survey its title,
// its questions and the gauge's labels; the survey again in black and white, the same texts without
// its pale pink and grey. The view the same afterwards. Pictures of the form and pages.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "RecapitulatifsDemoEssai.h"
#include "controls/Ecran.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "schoollife/stats/ImpStatEtabAbs.h"
#include "schoollife/stats/ImpStatFiliereAbs.h"
#include "schoollife/stats/StatEtabAbs.h"
#include "schoollife/stats/StatFiliereAbs.h"
#include "tables/viescolaire/SelectionsAbsences.h"

namespace tvl {
namespace {

using test::ToutLePdf;

class ImpStatEtabDemo : public essai_demo::FenetreSurDemo, public ::essai_demo::GardesRecapitulatifsDemo<6, 3> {
public:
    test::ImprimantesEssai imprimantes_;
    ::essai::GardeCrochet<std::string> tri_{ColonneTriStatEtab};
    ::essai::GardeCrochet<uint8_t> comptage_{SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation};
    struct GardeVuesImpStatEtab {
        std::array<uint8_t, 3> dernieres{};
        int32_t niveau = StatEtabAbs.Niveau, classe = StatEtabAbs.Classe;
        uint8_t mode = StatEtabAbs.Comptabilisation;
        GardeVuesImpStatEtab() {
            for (uint8_t g = 0; g < 3; ++g) dernieres[g] = DerniereVueGroupeStatAbsenceRetard(g);
        }
        ~GardeVuesImpStatEtab() {
            for (uint8_t g = 0; g < 3; ++g) DefinirDerniereVueGroupeStatAbsenceRetard(g, dernieres[g]);
            StatEtabAbs.Niveau = niveau, StatEtabAbs.Classe = classe, StatEtabAbs.Comptabilisation = mode;
        }
    } vues_;

    void SetUp() override {
        VyxPrinter().SetPrinterIndex(0);
        ViderOptions();
    }
    void TearDown() override {
        ViderOptions();
        essai_demo::FenetreSurDemo::TearDown();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impStatAbsenceEtablissement")) p->Vider();
    }
    static std::string U(const std::string& s) { return win::ToQString(s).toStdString(); }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }

    void AtteindreVue() {
        ASSERT_NO_FATAL_FAILURE(
            OuvrirAvecDroits({Droit::SBAccesAbsences, Droit::SBVisualisationStat, Droit::SBAccesTouteStatAbsClasse}, 1280, 760));
        ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
        ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesAbsences));
        ASSERT_TRUE(HoteStatAbsenceRetardOuvert());
        SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation = kComptageDJBrutes;
        QWidget* b = f->findChild<QWidget*>("BtnTauxEtablissementAbs");
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisibleTo(f));
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxEtablissement);
        ASSERT_NE(FicheStatEtabAbs(), nullptr);
        ASSERT_GE(CompterMoisStatEtab(), 10u);
    }

    // The view's rows as its getters give them; the totals last.
    static std::vector<std::vector<std::string>> RangeesVue() {
        std::vector<std::vector<std::string>> v;
        for (uint32_t p = 1; AllerAuMoisStatEtab(p); ++p) {
            std::vector<std::string> r;
            for (int c = 0; c < kNombreColonnesStatEtab; ++c) r.push_back(TexteMoisStatEtab(c));
            v.push_back(r);
        }
        std::vector<std::string> t;
        for (int c = 0; c < kNombreColonnesStatEtab; ++c) t.push_back(TexteTotalStatEtab(c));
        v.push_back(t);
        return v;
    }

    // Ctrl+P, the form printed in colour or in black and white; false when no form came.
    bool Imprimer(bool noirEtBlanc, ResultatPassage& passage, const std::string& image, bool paysage = true) {
        std::remove(Pdf().c_str());
        bool ouvert = false;
        {
            test::Repondeur<TFicheImpStatAbsenceEtablissement> script([&](TFicheImpStatAbsenceEtablissement* fi) {
                ouvert = true;
                EXPECT_EQ(fi->windowTitle().toStdString(), U(TraduireCle("EcnImpStatAbsenceEtablissementTitreFenetre")));
                QCheckBox* nb = fi->QRVCLImprimante1->CheckNoirEtBlanc;
                if (nb->isChecked() != noirEtBlanc) QTest::mouseClick(nb, Qt::LeftButton, {}, QPoint(6, nb->height() / 2));
                EXPECT_EQ(fi->QRVCLImprimante1->ImprimerNoirEtBlanc(), noirEtBlanc);
                // landscape: the month names whole, so that each cell reads back as the view wrote it
                TQRVCLImprimante* p = fi->QRVCLImprimante1;
                for (int i = 0; i < p->Onglets->count(); ++i)
                    if (p->Onglets->widget(i)->isAncestorOf(p->BtnPaysage)) p->Onglets->setCurrentIndex(i);
                QTest::mouseClick(paysage ? p->BtnPaysage : p->BtnPortrait, Qt::LeftButton);
                EXPECT_EQ(p->SelectionPortrait(), !paysage);
                test::SauverImage(fi, image);
                QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                passage = fi->DernierPassage;
                if (fi->isVisible()) fi->Close();
            });
            CtrlP();
        }
        return ouvert;
    }

    // The words of the PDF line that starts with `debut`, after it; none without that line.
    static std::vector<std::string> MotsApres(const std::string& texte, const std::string& debut, bool* trouve) {
        std::vector<std::string> mots;
        *trouve = false;
        size_t i = 0;
        while ((i = texte.find(debut, i)) != std::string::npos) {
            const size_t ligne = texte.rfind('\n', i) == std::string::npos ? 0 : texte.rfind('\n', i) + 1;
            if (texte.find_first_not_of(' ', ligne) == i) break;
            i += debut.size();
        }
        if (i == std::string::npos) return mots;
        *trouve = true;
        const size_t fin = texte.find('\n', i);
        std::string mot;
        for (char ch : texte.substr(i + debut.size(), fin - i - debut.size())) {
            if (ch == ' ') {
                if (!mot.empty()) mots.push_back(mot);
                mot.clear();
            } else {
                mot += ch;
            }
        }
        if (!mot.empty()) mots.push_back(mot);
        return mots;
    }
    // Each row's cells found on its PDF line in the columns' order; the totals' first three columns
    // are not printed.
    static void ComparerRangees(const std::string& texte, const std::vector<std::vector<std::string>>& rangees) {
        for (size_t i = 0; i < rangees.size(); ++i) {
            const bool total = i + 1 == rangees.size();
            std::vector<std::string> attendus;
            for (int c = total ? 3 : 1; c < kNombreColonnesStatEtab; ++c)
                if (!rangees[i][size_t(c)].empty()) attendus.push_back(U(rangees[i][size_t(c)]));
            bool trouve = false;
            const auto mots = MotsApres(texte, U(rangees[i][0]), &trouve);
            ASSERT_TRUE(trouve) << rangees[i][0] << "\n" << texte;
            EXPECT_EQ(mots, attendus) << rangees[i][0];
        }
    }
    // A page as a picture, and how many of its pixels are the totals row's pale pink.
    static int PixelsRoses(const std::string& nom, int page) {
        const QString png = ::essai::DossierArtefacts() + "/" + QString::fromStdString(nom);
        const QString n = QString::number(page);
        test::Poppler("pdftoppm", {"-png", "-r", "90", "-f", n, "-l", n, "-singlefile", QString::fromStdString(Pdf()), png});
        const QImage image(png + ".png");
        EXPECT_FALSE(image.isNull()) << nom;
        int roses = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - 255) < 6 && std::abs(c.green() - 225) < 6 && std::abs(c.blue() - 240) < 6) ++roses;
            }
        return roses;
    }
    static int PixelsColores(const std::string& nom, int page) {
        const QString png = ::essai::DossierArtefacts() + "/" + QString::fromStdString(nom);
        const QImage image(png + ".png");
        int colores = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).saturation() > 10) ++colores;
        (void)page;
        return colores;
    }
};

TEST_F(ImpStatEtabDemo, LeBureauImprimeLesMoisDeLaVue) {
    ASSERT_NO_FATAL_FAILURE(AtteindreVue());
    const auto rangees = RangeesVue();
    ResultatPassage passage;
    ASSERT_TRUE(Imprimer(false, passage, "impression-stat-etab-fiche-bureau")) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_GE(passage.LignesParPage, rangees.size() + 1) << "the year on one page";
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string p1 = test::PageImprimee(1);
    ASSERT_NO_FATAL_FAILURE(ComparerRangees(p1, rangees));
    EXPECT_NE(p1.find(U(TraduireCle("EcnStatEtabAbsLabelNiveaux") + " ") + FicheStatEtabAbs()->CBNiveaux->currentText().toStdString()),
              std::string::npos)
        << p1;
    const std::string titre = U(TraduireCle("EcnAffStatEtabAbsTitre") + " " + TraduireCle("EcnImpStatAbsenceEtablissementTitrePageEn") + " ") +
                              FicheCriteresSelectionAbsRet()->ComboChoixComptabilisation->currentText().toLower().toStdString();
    EXPECT_NE(p1.find(titre), std::string::npos) << titre << "\n" << p1;
    // the headers; the narrow ones shortened to their cells
    for (const char* cle : {"TvlAffStatEtabAbsEffectifs", "TvlAffStatEtabAbsElevesParDJ", "EcnImpStatAbsenceEtablissementAbsence",
                            "TvlAffStatEtabAbsDJAbsence", "TvlAffStatEtabAbsTotalAbs"})
        EXPECT_NE(p1.find(U(TraduireCle(cle))), std::string::npos) << cle << "\n" << p1;
    for (const char* cle : {"EcnImpStatAbsenceEtablissementDureeMoy", "TvlAffStatEtabAbsNonRecevable", "TvlAffStatEtabAbsDJOuvrees"})
        EXPECT_NE(p1.find(U(TraduireCle(cle).substr(0, 7))), std::string::npos) << cle << "\n" << p1;
    EXPECT_GT(PixelsRoses("impression-stat-etab-couleur-bureau", 1), 100) << "the totals row pale pink";

    // black and white: the same texts, no colour left
    ASSERT_TRUE(Imprimer(true, passage, "impression-stat-etab-fiche-nb-bureau"));
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_NO_FATAL_FAILURE(ComparerRangees(test::PageImprimee(1), rangees));
    EXPECT_EQ(PixelsRoses("impression-stat-etab-noir-et-blanc-bureau", 1), 0);
    EXPECT_EQ(PixelsColores("impression-stat-etab-noir-et-blanc-bureau", 1), 0);

    // portrait, as the panel starts: the same figures, the narrow columns shortened
    ASSERT_TRUE(Imprimer(false, passage, "impression-stat-etab-fiche-portrait-bureau", false));
    EXPECT_TRUE(messages.empty()) << messages.front();
    bool trouve = false;
    size_t figures = 0;
    for (int c = 3; c < kNombreColonnesStatEtab; ++c) figures += !rangees.back()[size_t(c)].empty();
    EXPECT_EQ(MotsApres(test::PageImprimee(1), U(rangees.back()[0]), &trouve).size(), figures);
    EXPECT_TRUE(trouve);
    EXPECT_GT(PixelsRoses("impression-stat-etab-portrait-bureau", 1), 100);

    // the view as it was
    EXPECT_EQ(VueStatAbsenceRetard(), kVueTauxEtablissement);
    EXPECT_EQ(RangeesVue(), rangees);
    EXPECT_FALSE(BaseModifiee()) << "printing changes nothing";
}

// A class chosen on the view: its name on the title row and its months printed.
TEST_F(ImpStatEtabDemo, LaClasseChoisieNommeeEtImprimee) {
    ASSERT_NO_FATAL_FAILURE(AtteindreVue());
    TFicheAffichageStatEtabAbs* v = FicheStatEtabAbs();
    for (QComboBox* c : {v->CBNiveaux, v->CBClasse}) {
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_GT(StatEtabAbs.Classe, 0);
    const std::string classe = v->CBClasse->currentText().toStdString();
    const auto rangees = RangeesVue();
    ResultatPassage passage;
    ASSERT_TRUE(Imprimer(false, passage, "impression-stat-etab-classe-fiche-bureau")) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    const std::string t = ToutLePdf();
    EXPECT_NE(t.find(U(TraduireCle("TvlConstClasse") + " : ") + classe), std::string::npos) << t;
    ASSERT_NO_FATAL_FAILURE(ComparerRangees(t, rangees));
    test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               ::essai::DossierArtefacts() + "/impression-stat-etab-classe-bureau"});
    EXPECT_EQ(RangeesVue(), rangees);
}

// Pages of 3 rows: refused, the no-room message, nothing printed, the form open; pages of 5 rows:
// the two header rows and three months a page, the totals after the last month.
TEST_F(ImpStatEtabDemo, TroisLignesRefuseesCinqImprimees) {
    ASSERT_NO_FATAL_FAILURE(AtteindreVue());
    const auto rangees = RangeesVue();
    const uint32_t mois = uint32_t(rangees.size() - 1);
    TFicheImpStatAbsenceEtablissement fi{std::function<SourceImpStatEtab()>(SourceEcranStatEtab)};
    ASSERT_TRUE(fi.Erreur.empty());
    TQRVCLReport& r = fi.QRVCLReport1;
    r.PageOrientation = report::Orientation::Landscape;
    const auto marges = [&r](uint32_t n) {
        for (double m = 5; m < 200; m += 0.25) {
            r.SetTopMargin(m);
            r.SetBottomMargin(m);
            r.SetPrinter(VyxPrinter().Handle());
            r.CalculerMiseEnPage();
            r.SetPrinter(nullptr);
            if (r.LignesParPage == n) return true;
        }
        return false;
    };
    std::remove(Pdf().c_str());
    ASSERT_TRUE(marges(3));
    messages.clear();
    EXPECT_FALSE(fi.Imprimer(false));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")});
    EXPECT_EQ(fi.DernierPassage.Lignes, 0u);
    EXPECT_EQ(test::PagesImprimees(), 0);

    ASSERT_TRUE(marges(5));
    messages.clear();
    EXPECT_TRUE(fi.Imprimer(false));
    EXPECT_TRUE(messages.empty()) << messages.front();
    const int pages = int((mois + 2) / 3);
    ASSERT_EQ(test::PagesImprimees(), pages + (mois % 3 == 0 ? 1 : 0));
    for (int p = 1; p <= pages; ++p) {
        const std::string page = test::PageImprimee(p);
        EXPECT_NE(page.find(U(TraduireCle("TvlAffStatEtabAbsMois"))), std::string::npos) << "headers on page " << p << "\n" << page;
        for (uint32_t m = 0; m < mois; ++m) {
            const bool ici = int(m / 3) + 1 == p;
            EXPECT_EQ(page.find(U(rangees[m][0])) != std::string::npos, ici) << rangees[m][0] << " on page " << p;
        }
    }
    const std::string derniere = test::PageImprimee(test::PagesImprimees());
    EXPECT_NE(derniere.find(U(TraduireCle("TvlAffStatEtabAbsTotal"))), std::string::npos) << derniere;
    EXPECT_EQ(RangeesVue(), rangees);
}

class ImpStatFiliereDemo : public essai_demo::FenetreSurDemo, public ::essai_demo::GardesRecapitulatifsDemo<6, 3> {
public:
    test::ImprimantesEssai imprimantes_;
    ::essai::GardeCrochet<std::string> tri_{ColonneTriStatFiliere};
    ::essai::GardeCrochet<CriteresRecapAbsRet> criteres_{SelectionsAbsences[kCriteresStatistiquesAbsences]};
    uint8_t vue_ = DerniereVueGroupeStatAbsenceRetard(kGroupeStatistiquesAbsences);

    void SetUp() override {
        VyxPrinter().SetPrinterIndex(0);
        ViderOptions();
    }
    void TearDown() override {
        ViderOptions();
        essai_demo::FenetreSurDemo::TearDown();
        DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeStatistiquesAbsences, vue_);
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impStatFiliereAbs")) p->Vider();
    }
    static std::string U(const std::string& s) { return win::ToQString(s).toStdString(); }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }

    // Ctrl+P, the survey's box and the black and white set as asked with the mouse, printed.
    bool Imprimer(bool enquete, const std::string& image, bool noirEtBlanc = false) {
        std::remove(Pdf().c_str());
        bool ouvert = false;
        {
            test::Repondeur<TFicheImpStatFiliereAbs> script([&](TFicheImpStatFiliereAbs* fi) {
                ouvert = true;
                EXPECT_EQ(fi->windowTitle().toStdString(), U(TraduireCle("EcnImpStatFiliereAbsTitreFenetre")));
                TQRVCLImprimante* p = fi->QRVCLImprimante1;
                for (int i = 0; i < p->Onglets->count(); ++i)
                    if (p->Onglets->widget(i)->isAncestorOf(fi->TotaliteEnquete)) p->Onglets->setCurrentIndex(i);
                EXPECT_TRUE(fi->TotaliteEnquete->isVisible());
                if (fi->TotaliteEnquete->isChecked() != enquete)
                    QTest::mouseClick(fi->TotaliteEnquete, Qt::LeftButton, {}, QPoint(6, fi->TotaliteEnquete->height() / 2));
                EXPECT_EQ(fi->ImprimeLeQuestionnaire, enquete);
                if (p->CheckNoirEtBlanc->isChecked() != noirEtBlanc)
                    QTest::mouseClick(p->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(6, p->CheckNoirEtBlanc->height() / 2));
                EXPECT_EQ(p->CheckNoirEtBlanc->isChecked(), noirEtBlanc);
                test::SauverImage(fi, image + "-fiche");
                QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
                if (fi->isVisible()) fi->Close();
            });
            CtrlP();
        }
        test::Poppler("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                                   ::essai::DossierArtefacts() + "/" + QString::fromStdString(image)});
        return ouvert;
    }
    // The pixels of that colour on a page's picture.
    static int Pixels(const std::string& image, QRgb couleur) {
        const QImage im(::essai::DossierArtefacts() + "/" + QString::fromStdString(image) + ".png");
        EXPECT_FALSE(im.isNull()) << image;
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const QRgb p = im.pixel(x, y);
                if (std::abs(qRed(p) - qRed(couleur)) <= 5 && std::abs(qGreen(p) - qGreen(couleur)) <= 5 && std::abs(qBlue(p) - qBlue(couleur)) <= 5) ++n;
            }
        return n;
    }
    static std::vector<std::array<std::string, 4>> RangeesVue() {
        std::vector<std::array<std::string, 4>> v;
        for (uint32_t p = 1; AllerALaLigneStatFiliere(p); ++p) {
            auto& r = v.emplace_back();
            StatFiliereTexteColFiliere(r[0]);
            StatFiliereTexteColEffectif(r[1]);
            StatFiliereTexteColNbElevesAbsentsDe4A10DJ(r[2]);
            StatFiliereTexteColNbElevesAbsentsSupA10DJ(r[3]);
        }
        return v;
    }
};

TEST_F(ImpStatFiliereDemo, LeBureauImprimeLesFilieresEtLEnquete) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesAbsences, Droit::SBVisualisationStat, Droit::SBAccesTouteStatAbsClasse}, 1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesAbsences));
    SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation = kComptageDJBrutes;
    SelectionsAbsences[kCriteresStatistiquesAbsences].GenreFiliere = 0;
    QWidget* b = f->findChild<QWidget*>("BtnTauxFiliereAbs");
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisibleTo(f));
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxFiliere);
    const auto rangees = RangeesVue();
    ASSERT_GE(rangees.size(), 1u);
    std::string taux, demiJournees;
    StatFiliereTexteTauxRANonRecevable(taux);
    StatFiliereTexteTotalDemiJournees(demiJournees);

    for (bool enquete : {false, true}) {
        SCOPED_TRACE(enquete ? "survey" : "table");
        ASSERT_TRUE(Imprimer(enquete, enquete ? "impression-stat-filiere-enquete-bureau" : "impression-stat-filiere-bureau")) << EtatCtrlP;
        EXPECT_TRUE(messages.empty()) << messages.front();
        const std::string t = ToutLePdf();
        // each stream's figures on the line of its name's last word
        for (const auto& r : rangees) {
            const std::string nom = U(r[0]);
            const std::string dernier = nom.substr(nom.rfind(' ') == std::string::npos ? 0 : nom.rfind(' ') + 1);
            const size_t ou = t.find(dernier);
            ASSERT_NE(ou, std::string::npos) << nom << "\n" << t;
            const size_t debut = t.rfind('\n', ou) + 1;
            const std::string ligne = t.substr(debut, t.find('\n', ou) - debut);
            size_t position = ou + dernier.size();
            for (int c = 1; c < 4; ++c) {
                if (r[size_t(c)].empty()) continue;
                position = ligne.find(" " + r[size_t(c)], position - debut);
                EXPECT_NE(position, std::string::npos) << nom << " column " << c << ": " << ligne;
                if (position == std::string::npos) break;
                position += debut + 1;
            }
        }
        std::string total;
        StatFiliereTotalTexteColEffectif(total);
        EXPECT_NE(t.find(U(TraduireCle("TvlAffStatFiliereAbsTotal"))), std::string::npos);
        EXPECT_NE(t.find(" " + total + " "), std::string::npos) << total;
        EXPECT_NE(t.find(U(taux)), std::string::npos) << taux << "\n" << t;
        EXPECT_NE(t.find(U(demiJournees)), std::string::npos) << demiJournees;
        const bool titre = t.find(U(TraduireCle("EcnImpStatFiliereAbsPourCollege"))) != std::string::npos;
        EXPECT_EQ(titre, enquete);
        const bool questions = t.find(U(TraduireCle("EcnImpStatFiliereAbsDontDejaSignales"))) != std::string::npos;
        EXPECT_EQ(questions, enquete);
        const bool jauge = t.find("plus de 50%") != std::string::npos;
        EXPECT_EQ(jauge, enquete);
        EXPECT_EQ(t.find(U(TraduireCle("EcnImpStatFiliereAbsTauxDAbsence"))) != std::string::npos, !enquete);
        EXPECT_EQ(RangeesVue(), rangees) << "the view as it was";
    }
    const TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes("impStatFiliereAbs");
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->LireBooleen("ImprimeLeQuestionnaire", false)) << "the option kept";

    // the survey in black and white: the same texts; the total's pale pink and the answer boxes'
    // grey turned white, the streams' silver kept; the texts read but the header's date and time
    const auto sansHeure = [](const std::string& t) {
        return std::regex_replace(t, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)"), "jj/mm/aaaa hh:mm:ss");
    };
    const std::string couleur = sansHeure(ToutLePdf());
    ASSERT_TRUE(Imprimer(true, "impression-stat-filiere-enquete-noir-et-blanc-bureau", true)) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(sansHeure(ToutLePdf()), couleur);
    const QRgb rose = qRgb(0xFF, 0xE1, 0xF0), gris = qRgb(0xE2, 0xE2, 0xE2), argent = qRgb(0xC0, 0xC0, 0xC0);
    EXPECT_GT(Pixels("impression-stat-filiere-enquete-bureau", rose), 50) << "the total's pale pink in colour";
    EXPECT_EQ(Pixels("impression-stat-filiere-enquete-noir-et-blanc-bureau", rose), 0);
    // the text's edges hold some of that grey too: the boxes' many pixels are gone
    const int grisCouleur = Pixels("impression-stat-filiere-enquete-bureau", gris);
    const int grisNb = Pixels("impression-stat-filiere-enquete-noir-et-blanc-bureau", gris);
    EXPECT_GT(grisCouleur, 2 * grisNb + 500) << "the answer boxes' grey, in colour " << grisCouleur << ", in black and white " << grisNb;
    EXPECT_GT(Pixels("impression-stat-filiere-enquete-noir-et-blanc-bureau", argent), 50) << "the streams' silver";
    EXPECT_EQ(RangeesVue(), rangees) << "the view as it was";
    EXPECT_FALSE(BaseModifiee());
}

} // namespace
} // namespace tvl
