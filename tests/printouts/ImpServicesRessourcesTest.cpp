// The services by resource printout: the table layout as page arithmetic (the title block repeated
// and marked as a continuation on each page a table spans, the next table on a new page), the
// coefficient text, and on a small base one table per class on its own page under its class's
// name, the option kept under each kind's own key.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/BaseImpressionEssai.h"
#include "printouts/lists/EcnImpServicesRessources.h"
#include "tables/EssaiTables.h"
#include "foundation/DateHeure.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/services/ListeServices.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

using T = TypeLigneImpServices;

TEST(ImpServicesRessources, PagesDUnTableau) {
    struct Cas {
        const char* quoi;
        uint32_t services, parPage, faites;
        uint32_t lignes;                 // the rows the table adds
        std::vector<uint32_t> suites;    // where (from 0) a continuation title stands
    };
    const Cas cas[] = {
        {"three rows on one page, filled to its end", 3, 20, 0, 20, {}},
        {"a page exactly full", 16, 20, 0, 20, {}},
        {"one row more: the title block again on page 2", 17, 20, 0, 40, {20}},
        {"three pages", 40, 20, 0, 60, {20, 40}},
        {"after a first table, on its own page", 3, 20, 20, 20, {}},
        {"no services: no table", 0, 20, 0, 0, {}},
    };
    for (const Cas& c : cas) {
        const std::vector<PlaceLigneImpServices> v = DisposerTableauServices(c.services, c.parPage, c.faites);
        EXPECT_EQ(v.size(), c.lignes) << c.quoi;
        if (v.empty()) continue;
        EXPECT_EQ(v[0].Type, T::Titre) << c.quoi;
        EXPECT_FALSE(v[0].Suite) << c.quoi;
        std::vector<uint32_t> suites;
        uint32_t services = 0, suivant = 0;
        for (uint32_t i = 0; i < v.size(); ++i) {
            if (v[i].Type == T::Titre && v[i].Suite) suites.push_back(i);
            if (v[i].Type != T::Service) continue;
            ++services;
            EXPECT_EQ(v[i].Indice, suivant++) << c.quoi << ": the list's order";
        }
        EXPECT_EQ(suites, c.suites) << c.quoi;
        EXPECT_EQ(services, c.services) << c.quoi;
        for (const uint32_t s : suites) {
            ASSERT_LT(s + 3, v.size());
            EXPECT_EQ(v[s + 1].Type, T::Vide);
            EXPECT_EQ(v[s + 2].Type, T::EnTete1);
            EXPECT_EQ(v[s + 3].Type, T::EnTete2);
        }
    }
}

TEST(ImpServicesRessources, TexteCoefficient) {
    struct Cas {
        int32_t coefficient;
        bool definis;
        const char* texte;
    };
    for (const Cas c : {Cas{256, true, "1,00"}, Cas{512 + 128, true, "2,50"}, Cas{-1, true, "x,xx"}, Cas{-1, false, ""}})
        EXPECT_EQ(TexteCoefficientImpServices(c.coefficient, c.definis), c.texte) << c.coefficient << " " << c.definis;
}

class ImpServicesBase : public ::essai::BaseImpressionVide {
protected:
    static uint32_t Courant(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }
    void Services(const std::string& classe, const std::vector<uint32_t>& matieres) {
        ASSERT_TRUE(CreerClasse(classe));
        const uint32_t c = Courant(UniteClasses());
        for (const uint32_t m : matieres) {
            Service s;
            ServicesInitialiserEnregistrement(s);
            s.Matiere = m;
            s.Classe = c;
            ASSERT_TRUE(ServicesCreer(s, nullptr, true));
        }
    }
};

TEST_F(ImpServicesBase, UnTableauParClasseSurSaPage) {
    test::ImprimantesEssai imprimantes;
    ASSERT_TRUE(CreerMatiere("HISTOIRE", "HIST", 0, 0xFF, false));
    const uint32_t histoire = Courant(UniteMatieres());
    ASSERT_TRUE(CreerMatiere("ZOOLOGIE", "ZOOL", 0, 0xFF, false));
    const uint32_t zoologie = Courant(UniteMatieres());
    Services("3A", {histoire, zoologie});
    Services("3B", {zoologie});
    Services("3C", {histoire});
    // the screen's list stays as the screen built it
    ConstruireListeServices(kListeParClasses, {}, false, 0);
    const size_t montrees = ListeServices().Lignes.size();

    TFicheImpServicesRessources fiche(kListeParClasses);
    ASSERT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    if (!fiche.CheckBoxUnTableauParRessource->isChecked())
        QTest::mouseClick(fiche.CheckBoxUnTableauParRessource, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(fiche.UnTableauParRessource);
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(p->RadioTout->isChecked());
    const std::string pdf = test::DossierArtefacts() + "/imp-services-classes.pdf";
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
        EXPECT_TRUE(r.ExportPdf(pdf));
        r.ExportPng(test::DossierArtefacts() + "/imp-services-classes", 60);
    };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    EXPECT_TRUE(messages.empty()) << messages.front();
    const uint32_t n = fiche.DernierPassage.LignesParPage;
    ASSERT_GT(n, 6u);
    EXPECT_EQ(fiche.DernierPassage.Lignes, 3 * n) << "each table filled to its page's end";
    EXPECT_EQ(fiche.DernierPassage.Pages, 3);
    ASSERT_EQ(fiche.Titres.size(), 3u);
    const char* const classes[] = {"3A", "3B", "3C"};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(fiche.Titres[i].rfind(std::string(classes[i]) + " - ", 0), 0u) << fiche.Titres[i];
    const std::vector<std::string> pages =
        ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("3A - 2"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("ZOOLOGIE"), std::string::npos) << pages[0];
    EXPECT_NE(pages[1].find("3B - 1"), std::string::npos) << pages[1];
    EXPECT_EQ(pages[1].find("HISTOIRE"), std::string::npos) << pages[1];
    EXPECT_NE(pages[2].find("3C - 1"), std::string::npos) << pages[2];
    for (const std::string& page : pages) EXPECT_NE(page.find("Classe et groupe"), std::string::npos) << page;
    EXPECT_EQ(ListeServices().Genre, kListeParClasses);
    EXPECT_EQ(ListeServices().Lignes.size(), montrees) << "the screen's list untouched";
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
}

// A table longer than a page: its title block again at the top of the next page, marked "(suite)".
TEST_F(ImpServicesBase, TableauPlusLongQuUnePage) {
    test::ImprimantesEssai imprimantes;
    std::vector<uint32_t> matieres;
    for (int i = 0; i < 150; ++i) {
        char libelle[16];
        std::snprintf(libelle, sizeof libelle, "MATIERE%03d", i);
        ASSERT_TRUE(CreerMatiere(libelle, "M" + std::to_string(i), 0, 0xFF, false));
        matieres.push_back(Courant(UniteMatieres()));
    }
    Services("3A", matieres);
    TFicheImpServicesRessources fiche(kListeParClasses);
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    const std::string pdf = test::DossierArtefacts() + "/imp-services-suite.pdf";
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf)); };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    const uint32_t n = fiche.DernierPassage.LignesParPage;
    ASSERT_GT(n, 4u);
    ASSERT_LT(n, 150u) << "the fixture's table must be longer than a page";
    const std::vector<std::string> pages =
        ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    ASSERT_EQ(pages.size(), size_t(fiche.DernierPassage.Pages));
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages[0].find("(suite)"), std::string::npos) << pages[0];
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_NE(pages[i].find("150 services"), std::string::npos) << "page " << i + 1;
        EXPECT_NE(pages[i].find("Classe et groupe"), std::string::npos) << "page " << i + 1;
        if (i > 0) {
            EXPECT_NE(pages[i].find("(suite)"), std::string::npos) << pages[i];
        }
    }
    EXPECT_NE(pages.back().find("MATIERE149"), std::string::npos);
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
}

// The columns by kind: one coefficient column per period and the active periods outside the pupils
// view; a kind with nothing to print refuses to open.
TEST_F(ImpServicesBase, ColonnesSelonLeGenre) {
    EXPECT_FALSE(TFicheImpServicesRessources(kListeParEleves).Erreur.empty()) << "a base without pupils";
    test::ImprimantesEssai imprimantes;
    ASSERT_TRUE(CreerMatiere("HISTOIRE", "HIST", 0, 0xFF, false));
    Services("3A", {Courant(UniteMatieres())});
    ASSERT_TRUE(CreerEleve("ELEVEUN", "Jean", Courant(UniteClasses()), EncoderDate(2012, 1, 1)));
    struct Cas {
        uint8_t genre;
        bool periodes;
    };
    for (const Cas c : {Cas{kListeParClasses, true}, Cas{kListeParEleves, false}}) {
        TFicheImpServicesRessources fiche(c.genre);
        ASSERT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
        EXPECT_EQ(!fiche.Periodes.empty(), c.periodes) << int(c.genre);
        fiche.show();
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
        const std::string pdf = test::DossierArtefacts() + "/imp-services-genre-" + std::to_string(c.genre) + ".pdf";
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf)); };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        EXPECT_NE(texte.find("HISTOIRE"), std::string::npos) << texte;
        EXPECT_NE(texte.find("Coef."), std::string::npos) << "the general coefficient in every view\n" << texte;
        EXPECT_EQ(texte.find("actives") != std::string::npos, c.periodes) << texte;
        EXPECT_EQ(texte.find("Toutes") != std::string::npos, c.periodes) << texte;
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    }
}

TEST_F(ImpServicesBase, OptionGardeeParCle) {
    Services("3A", {});
    auto ouvrir = [](uint8_t genre, int cocher) {
        TFicheImpServicesRessources fiche(genre);
        fiche.show();
        const bool avant = fiche.CheckBoxUnTableauParRessource->isChecked();
        EXPECT_EQ(avant, fiche.UnTableauParRessource);
        if (cocher >= 0 && avant != bool(cocher))
            QTest::mouseClick(fiche.CheckBoxUnTableauParRessource, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(fiche.QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        return avant;
    };
    // the options store outlives a base: both keys set first
    ouvrir(kListeParClasses, 1);
    ouvrir(kListeParMatieres, 0);
    EXPECT_TRUE(ouvrir(kListeParClasses, -1));
    EXPECT_FALSE(ouvrir(kListeParMatieres, -1)) << "each kind has its own";
}

} // namespace
} // namespace tvl
