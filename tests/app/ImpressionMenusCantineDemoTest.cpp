// The canteen menus printout in the real program on the demonstration base, for an administrator
// made on the users screen: a month whose 1st is a Wednesday, with a lunch and a dinner on the 1st
// and a Saturday lunch; Ctrl+P on the menus page of the Internet tab opens the form on that page's
// month; previewed as a month, as a week printed twice, lunch only, and November with its public
// holiday shaded; each preview written as PDF and pictures, its text read back with pdftotext.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>

#include "Artefacts.h"
#include "Boucle.h"
#include "CompositionSiteDemoEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "platform/report/Report.h"
#include "print/ImpressionEssai.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/TvlCantine.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "web/FicheImpInternetMenus.h"
#include "web/MenusInternet.h"
#include "web/PeriodeMensuelle.h"
#include "web/VueNet.h"

namespace tvl::essai_demo {
namespace {
namespace impression_menus_demo {

constexpr ::essai::CompteEssai kAdministrateurMenus{"MC", "CANTINE"};
constexpr uint32_t kOngletMenusImpMenusDemo = 10;

class ImpressionMenusCantineDemo : public CompositionSiteDemoEssai {
public:
    int annee = 0, mois = 0;
    double premier = 0, samedi = 0;
    // the period the menus page shows, which the form opens on
    int anneePage = 0, moisPage = 0, semainePage = 0;

    void TearDown() override {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impInternetMenus")) p->Vider();
        CompositionSiteDemoEssai::TearDown();
    }
    static std::string Pdf(const std::string& nom) { return (essai::DossierArtefacts() + "/" + QString::fromStdString(nom) + ".pdf").toStdString(); }
    static std::string Texte(const std::string& nom) {
        return test::Poppler("pdftotext", {"-layout", QString::fromStdString(Pdf(nom)), "-"});
    }
    static std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
    static size_t Compte(const std::string& texte, const std::string& mot) {
        size_t n = 0;
        for (size_t p = texte.find(mot); p != std::string::npos; p = texte.find(mot, p + 1)) ++n;
        return n;
    }
    // The first month of the school year whose 1st is a Tuesday, a Wednesday or a Thursday, its meals
    // typed in: lunch and dinner on the 1st, a lunch on the first Saturday, both halves served.
    void PreparerMois() {
        const double debut = LireCalendrier().PremierJour;
        for (double d = debut; d < debut + 363 && premier == 0; d += 1) {
            int32_t a, m, j;
            DecoderDate(d, a, m, j);
            if (j == 1 && JourDeLaSemaine(d) >= 3 && JourDeLaSemaine(d) <= 5) {
                premier = d;
                annee = a;
                mois = m;
            }
        }
        ASSERT_NE(premier, 0) << debut;
        ASSERT_TRUE(EcrireBooleenOption(true, OngletCatalogue(kOngletMenusImpMenusDemo), "AvecRepas", 1));
        ASSERT_TRUE(RepasPublie(0, 0) && RepasPublie(1, 0));
        auto plat = [](const std::string& nom, uint8_t genre) {
            EXPECT_TRUE(CreerAliment(nom, genre)) << nom;
            return StockageNumeroRecordCourant(UniteAliments().Table());
        };
        const uint32_t carottes = plat("Carottes rapees", kPlatEntree), poulet = plat("Poulet roti", kPlatPrincipal),
                       tarte = plat("Tarte aux pommes", kPlatDessert), soupe = plat("Soupe de legumes", kPlatEntree);
        auto repas = [](const std::string& titre, double date, std::initializer_list<uint32_t> plats) {
            ASSERT_TRUE(CreerRepas(titre, true, date));
            const uint32_t n = StockageNumeroRecordCourant(UniteRepas().Table());
            LongSet e;
            LongSetInitialiser(e);
            for (uint32_t p : plats) LongSetAjouter(p, e);
            CreerRelationsRepasAliments(e, n);
            LongSetLiberer(e);
        };
        ASSERT_NO_FATAL_FAILURE(repas("Repas de rentree", premier, {carottes, poulet, tarte}));
        ASSERT_NO_FATAL_FAILURE(repas("", premier + 0.5, {soupe}));
        samedi = premier + (7 - JourDeLaSemaine(premier));
        ASSERT_NO_FATAL_FAILURE(repas("Pique-nique", samedi, {poulet}));
    }
    // The print command, the form handed to the script once shown.
    void Imprimer(const std::function<void(TFicheImpInternetMenus*)>& script) {
        bool vu = false;
        test::Repondeur<TFicheImpInternetMenus> repondeur([&](TFicheImpInternetMenus* fi) {
            vu = true;
            script(fi);
            QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        CtrlP();
        EXPECT_TRUE(vu) << EtatCtrlP;
    }
    // The picker moved to the prepared month with its buttons.
    void AllerAuMois(TFicheImpInternetMenus* fi) {
        TFichePeriodeMensuelle* p = fi->Periode.get();
        for (int k = 0; k < 24 && (p->AnneeChoisie() * 12 + p->MoisChoisi()) != annee * 12 + mois; ++k) {
            TVyxSpeedButton* b = p->AnneeChoisie() * 12 + p->MoisChoisi() < annee * 12 + mois ? p->BoutonIncMois : p->BoutonDecMois;
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        }
        EXPECT_EQ(fi->Annee, annee);
        EXPECT_EQ(fi->Mois, mois);
    }
    // The cell's day label of that date.
    static std::string Jour(double d) {
        int32_t a, m, j;
        DecoderDate(d, a, m, j);
        return Utf8(std::string(Reglages().NomsLongsJours[JourDeLaSemaine(d) - 1]) + " " + std::to_string(j));
    }
    double Lundi() const { return premier - (JourDeLaSemaine(premier) - 2); }
    // The grey of the shaded days on the first page.
    static int Gris(const QImage& page) {
        int n = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) n += page.pixelColor(x, y) == QColor(0xE2, 0xE2, 0xE2);
        return n;
    }
    static void Apercu(TFicheImpInternetMenus* fi, const std::string& nom, QImage* page = nullptr) {
        QFile::remove(QString::fromStdString(Pdf(nom)));
        fi->QRVCLReport1.ShowPreview = [nom, page](report::Report& r) {
            if (page) *page = r.RenderPage(0, 60);
            EXPECT_TRUE(r.ExportPdf(Pdf(nom)));
            r.ExportPng((essai::DossierArtefacts() + "/" + QString::fromStdString(nom)).toStdString(), 60);
        };
        QTest::mouseClick(fi->QRVCLImprimante1->BtnApercu, Qt::LeftButton);
        EXPECT_TRUE(QFile::exists(QString::fromStdString(Pdf(nom))));
    }
};

TEST_F(ImpressionMenusCantineDemo, MoisSemaineEtDejeunerSeulDepuisLaPageDesMenus) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateurComposition(kAdministrateurMenus, "Administrateur des menus", {}));
    ASSERT_NO_FATAL_FAILURE(PreparerMois());
    ASSERT_TRUE(CliquerOnglet(kOngletInternet));
    // the print command answers the menus page only
    EXPECT_FALSE(LancerImpInternetMenus(true));
    QTabWidget* o = OngletsNet();
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(PageNetVisible(kPageNetMenus));
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageNetMenus).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(PageNetAffichee(), kPageNetMenus + 1);
    EXPECT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn"));
    ASSERT_TRUE(PeriodeMenusInternet(anneePage, moisPage, semainePage));

    const std::string titreMois = TraduireCle(mois == 4 || mois == 8 || mois == 10 ? "EcnImpInternetMenusTitrePageMoisDApostrophe" : "EcnImpInternetMenusTitrePageMoisDe");
    Imprimer([&](TFicheImpInternetMenus* fi) {
        EXPECT_EQ(fi->Annee, anneePage) << "the form opens on the page's month";
        EXPECT_EQ(fi->Mois, moisPage);
        EXPECT_EQ(fi->Semaine, semainePage <= 0 || semainePage > 6 ? 1 : semainePage);
        AllerAuMois(fi);
        QTest::mouseClick(fi->QRVCLImprimante1->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(fi->Mensuel);
        EXPECT_FALSE(fi->CheckBoxDupliqueSemaine->isEnabled());
        EXPECT_TRUE(fi->CheckBoxQueRepasMidi->isVisibleTo(fi));
        EXPECT_FALSE(fi->QRVCLImprimante1->RadioTout->isVisibleTo(fi));
        EXPECT_TRUE(fi->CheckBoxDupliqueSemaine->isVisible()) << "the options show in the layout tab";
        EXPECT_EQ(fi->QRVCLImprimante1->EditTitrePage->text().toStdString(), Utf8(fi->TitrePage)) << "the title follows the month";
        test::SauverImage(fi, "menus-impression-fenetre-mois-MC-administrateur");
        Apercu(fi, "menus-impression-mois-MC-administrateur");
        EXPECT_GT(fi->DernierPassage.Pages, 0);
        EXPECT_TRUE(fi->Document.Lignes.empty()) << "the rows are freed with the pages";
    });
    {
        const std::string t = Texte("menus-impression-mois-MC-administrateur");
        EXPECT_NE(t.find(Utf8(titreMois)), std::string::npos) << t;
        for (const std::string& mot : {Jour(premier), Jour(samedi), std::string("Repas de rentree"), std::string("Carottes rapees"),
                                       std::string("Poulet roti"), std::string("Tarte aux pommes"), std::string("Soupe de legumes"),
                                       std::string("Pique-nique"), std::string("Midi"), std::string("Soir")})
            EXPECT_NE(t.find(mot), std::string::npos) << mot << "\n" << t;
        EXPECT_EQ(t.find(Jour(Lundi())), std::string::npos) << "the days before the 1st print nothing\n" << t;
    }

    Imprimer([&](TFicheImpInternetMenus* fi) {
        AllerAuMois(fi);
        QTest::mouseClick(fi->QRVCLImprimante1->RadioExtraction, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(fi->Mensuel);
        ASSERT_TRUE(fi->CheckBoxDupliqueSemaine->isEnabled());
        QTest::mouseClick(fi->CheckBoxDupliqueSemaine, Qt::LeftButton, {}, QPoint(8, fi->CheckBoxDupliqueSemaine->height() / 2));
        EXPECT_TRUE(fi->DupliqueSemaine);
        test::SauverImage(fi, "menus-impression-fenetre-semaine-MC-administrateur");
        Apercu(fi, "menus-impression-semaine-double-MC-administrateur");
        EXPECT_EQ(fi->DernierPassage.Pages, 1);
    });
    {
        const std::string t = Texte("menus-impression-semaine-double-MC-administrateur");
        EXPECT_EQ(Compte(t, "Repas de rentree"), 2u) << t;
        EXPECT_EQ(Compte(t, Jour(Lundi())), 2u) << "weekly, the days of the previous month print too\n" << t;
    }

    Imprimer([&](TFicheImpInternetMenus* fi) {
        AllerAuMois(fi);
        EXPECT_FALSE(fi->Mensuel) << "the week mode was kept";
        EXPECT_TRUE(fi->CheckBoxDupliqueSemaine->isChecked());
        QTest::mouseClick(fi->QRVCLImprimante1->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(fi->CheckBoxQueRepasMidi, Qt::LeftButton, {}, QPoint(8, fi->CheckBoxQueRepasMidi->height() / 2));
        EXPECT_TRUE(fi->QueRepasMidi);
        Apercu(fi, "menus-impression-midi-MC-administrateur");
    });
    {
        const std::string t = Texte("menus-impression-midi-MC-administrateur");
        EXPECT_NE(t.find(Utf8(TraduireCle("EcnImpInternetMenusRepasMidi"))), std::string::npos) << t;
        EXPECT_EQ(t.find("Soupe de legumes"), std::string::npos) << t;
        EXPECT_EQ(t.find("Soir"), std::string::npos) << t;
        EXPECT_NE(t.find("Carottes rapees"), std::string::npos) << t;
    }

    // November, with its public holiday and its holidays, shaded where no meal is
    int32_t a, m, j;
    DecoderDate(premier, a, m, j);
    annee = m <= 11 ? a : a + 1;
    mois = 11;
    QImage couleur, noirEtBlanc;
    Imprimer([&](TFicheImpInternetMenus* fi) {
        AllerAuMois(fi);
        QTest::mouseClick(fi->CheckBoxQueRepasMidi, Qt::LeftButton, {}, QPoint(8, fi->CheckBoxQueRepasMidi->height() / 2));
        EXPECT_FALSE(fi->QueRepasMidi);
        Apercu(fi, "menus-impression-novembre-MC-administrateur", &couleur);
        // in black and white the shading is left out, as on every printout of the framework
        QCheckBox* nb = fi->QRVCLImprimante1->CheckNoirEtBlanc;
        QTest::mouseClick(nb, Qt::LeftButton, {}, QPoint(8, nb->height() / 2));
        ASSERT_TRUE(nb->isChecked());
        Apercu(fi, "menus-impression-novembre-noir-et-blanc-MC-administrateur", &noirEtBlanc);
        QTest::mouseClick(nb, Qt::LeftButton, {}, QPoint(8, nb->height() / 2));
        // lunch only saved set, for the opening below
        QTest::mouseClick(fi->CheckBoxQueRepasMidi, Qt::LeftButton, {}, QPoint(8, fi->CheckBoxQueRepasMidi->height() / 2));
        EXPECT_TRUE(fi->QueRepasMidi);
    });
    EXPECT_NE(Texte("menus-impression-novembre-MC-administrateur").find(Jour(EncoderDate(annee, 11, 11))), std::string::npos);
    // a few grey pixels at the edges of the letters: the filled cells are thousands
    EXPECT_GT(Gris(couleur), 1000) << "the public holiday is shaded";
    EXPECT_LT(Gris(noirEtBlanc), 100);

    // dinner no longer served: no lunch-only choice, the option saved set is turned off, the title
    // names the lunch
    ASSERT_TRUE(EcrireBooleenOption(false, OngletCatalogue(kOngletMenusImpMenusDemo), "AvecRepas", 1));
    ASSERT_TRUE(RepasPublie(0, 0) && !RepasPublie(1, 0));
    annee = a;
    mois = m;
    Imprimer([&](TFicheImpInternetMenus* fi) {
        AllerAuMois(fi);
        EXPECT_FALSE(fi->CheckBoxQueRepasMidi->isVisibleTo(fi));
        EXPECT_FALSE(fi->QueRepasMidi);
        EXPECT_NE(fi->TitrePage.find(TraduireCle("EcnImpInternetMenusRepasMidi")), std::string::npos) << fi->TitrePage;
        Apercu(fi, "menus-impression-midi-seul-servi-MC-administrateur");
    });
    {
        const std::string t = Texte("menus-impression-midi-seul-servi-MC-administrateur");
        EXPECT_EQ(t.find("Soupe de legumes"), std::string::npos) << t;
        EXPECT_NE(t.find("Carottes rapees"), std::string::npos) << t;
    }
}

} // namespace impression_menus_demo
} // namespace
} // namespace tvl::essai_demo
