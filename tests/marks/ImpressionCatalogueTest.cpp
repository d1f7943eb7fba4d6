// The printout of the reusable appraisals, opened with the print button of the catalogue screen
// and printed to PDF, read back page by page: the tab's title, the column titles, each family on
// its rows beside its texts, a family that does not fit what is left of a page moved whole to the
// next one, a family longer than a page starting a page and running over, and a category without
// family refused with the reason. Taken with the administrator's rights.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "basefile/OuvertureBase.h"
#include "Artefacts.h"
#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/OngletsVeto.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "marks/appreciations/EcnAppreciation.h"
#include "marks/appreciations/EcnParamAppreciation.h"
#include "marks/impressions/EcnImpEditionDesAppreciations.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/personnes/TvlProfesseur.h"

namespace essai {
namespace {

using namespace tvl;

std::string IcTexte(const std::string& debut, size_t n) {
    std::string s = debut;
    while (s.size() < n) s += " mot";
    return s.substr(0, n);
}

class ImpressionCatalogue : public EcoleDesMoyennes {
protected:
    GardeCrochet<AdministrationPourEcrans> administration_{AdministrationEcrans};
    ConnexionNotes connexion_;
    tvl::test::ImprimantesEssai imprimantes_;
    tvl::test::MessagesScriptes messages_;
    std::vector<TFicheImpEditionDesAppreciations::LigneConstruite> lignes;
    uint32_t parPage = 0;
    bool formeOuverte = false;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        // the supervisor, administrator in modification, the assistant switched on
        ASSERT_TRUE(connexion_.Connecter(kSuperviseur));
        AdministrationEcrans.ActiverAssistantAppreciation(true);
        ASSERT_TRUE(AdministrationEcrans.EstAdministrateurEnModification());
        ASSERT_TRUE(AdministrationEcrans.EstAssistantAppreciationActif());
        VyxPrinter().SetPrinterIndex(0);
        // each test starts from the default settings, whatever an earlier one saved
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impEditionDesAppreciations")) p->Vider();
        std::remove(Pdf().c_str());
    }
    void TearDown() override {
        FinaliserEditionAppreciations();
        FinaliserAssistantAppreciation();
        InitialiserAssistantAppreciation();
        InitialiserEditionAppreciations();
        LibererFichesOuvertes();
        EcoleDesMoyennes::TearDown();
    }
    // A common family of category 0 with texts of those lengths.
    static void Famille(const std::string& nom, const std::vector<size_t>& longueurs) {
        ASSERT_TRUE(CreerFamilleGenerique(0, nom, 0));
        const uint32_t f = NumeroCourant(UniteFamillesGeneriques());
        for (size_t i = 0; i < longueurs.size(); ++i)
            ASSERT_TRUE(CreerAppreciationGenerique(f, IcTexte(nom + std::to_string(i), longueurs[i]), 0));
    }
    static std::string Pdf() { return tvl::test::ImprimantesEssai::Fichier("Bureau"); }
    static int Pages() { return tvl::test::PagesImprimees(); }
    static std::string Page(int n) { return tvl::test::PageImprimee(n); }
    static std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
    // The catalogue opened from its command; avant runs on it (a sub-tab chosen), then its print
    // button; the print form, when it opens, gets the font size picked with the keyboard and its
    // print button.
    void Imprimer(int taille, const std::function<void(TFicheParamAppreciation*)>& avant = nullptr,
                  const std::function<void(TQRVCLImprimante*)>& reglages = nullptr) {
        test::Repondeur<TFicheImpEditionDesAppreciations> impression([&](TFicheImpEditionDesAppreciations* f) {
            formeOuverte = true;
            if (reglages) reglages(f->QRVCLImprimante1);
            QComboBox* c = f->QRVCLImprimante1->ComboTaille;
            c->setFocus();
            for (int i = 0; i < 40 && c->currentText().toInt() < taille; ++i) QTest::keyClick(c, Qt::Key_Down);
            for (int i = 0; i < 40 && c->currentText().toInt() > taille; ++i) QTest::keyClick(c, Qt::Key_Up);
            QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            lignes = f->LignesConstruites;
            parPage = f->LignesParPage;
            if (f->isVisible()) f->Close();
        });
        test::Repondeur<TFicheParamAppreciation> catalogue([&](TFicheParamAppreciation* f) {
            if (avant) avant(f);
            EXPECT_TRUE(f->BtnImprimer->isVisible());
            QTest::mouseClick(f->BtnImprimer, Qt::LeftButton);
            QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
        });
        ASSERT_TRUE(RegistreCoquille().Executer("CmdAppreciations"));
    }
    // The row index where each family starts.
    std::vector<size_t> Debuts() const {
        std::vector<size_t> d;
        for (size_t n = 0; n < lignes.size(); ++n)
            if (!lignes[n].Famille.empty() && lignes[n].DecalageFamille == 0) d.push_back(n);
        return d;
    }
};

// The rows of a family: a 150-character text takes 3 rows at 10 points (150 / 68 = 2 more), a
// family without text one row.
TEST(ImpressionCatalogueRangs, RangsParFamille) {
    struct Cas {
        std::vector<size_t> longueurs;
        int32_t taille;
        uint32_t rangs;
    };
    for (const Cas& c : {Cas{{}, 10, 1}, Cas{{150}, 10, 3}, Cas{{67}, 10, 1}, Cas{{68}, 10, 2}, Cas{{150, 20}, 10, 4},
                         Cas{{250}, 8, 3}, Cas{{250}, 20, 8}, Cas{{10}, 0, 1}}) {
        EXPECT_EQ(RangsFamilleEdition(c.longueurs, c.taille), c.rangs) << c.longueurs.size() << " texts at " << c.taille;
    }
}

// The page rule, 10 rows a page: a family moves to the next page when it does not fit what is
// left; at a page start it stays, even longer than a page (no blank page before it).
TEST(ImpressionCatalogueRangs, PageNeuveAvantFamille) {
    struct Cas {
        uint32_t faits, rangs;
        bool neuve;
    };
    for (const Cas& c : {Cas{0, 4, false}, Cas{0, 25, false}, Cas{10, 25, false}, Cas{6, 4, false}, Cas{6, 5, true},
                         Cas{9, 1, false}, Cas{9, 2, true}, Cas{3, 25, true}, Cas{13, 8, true}}) {
        EXPECT_EQ(PageNeuveAvantBloc(c.faits, c.rangs, 10), c.neuve) << c.faits << " " << c.rangs;
    }
    EXPECT_FALSE(PageNeuveAvantBloc(3, 4, 0)) << "no page size: nothing to decide";
}

TEST_F(ImpressionCatalogue, FamillesEntieresSurUnePage) {
    Famille("Bilan", {150, 20});
    Famille("Court", {});
    Famille("Enorme", std::vector<size_t>(20, 250));
    Famille("Long", std::vector<size_t>(12, 250));
    Famille("Moyen", std::vector<size_t>(5, 250));
    ASSERT_NO_FATAL_FAILURE(Imprimer(10));
    ASSERT_TRUE(formeOuverte);
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_GT(parPage, 0u);
    // the families' rows: 150 characters on 3 rows, 20 on one, an empty family on one
    ASSERT_GE(lignes.size(), 5u);
    struct Rang {
        const char* famille;
        int32_t decalageFamille, decalageTexte;
        bool texte;
    };
    const Rang attendus[] = {{"Bilan", 0, 0, true}, {"Bilan", 1, 1, true}, {"Bilan", 2, 2, true}, {"Bilan", 3, 0, true},
                             {"Court", 0, 0, false}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(lignes[i].Famille, attendus[i].famille) << i;
        EXPECT_EQ(lignes[i].DecalageFamille, attendus[i].decalageFamille) << i;
        EXPECT_EQ(lignes[i].DecalageTexte, attendus[i].decalageTexte) << i;
        EXPECT_EQ(!lignes[i].Texte.empty(), attendus[i].texte) << i;
    }
    EXPECT_EQ(lignes[1].Texte, lignes[0].Texte) << "the text repeated on its rows";
    // each family whole on one page when it fits; one longer than a page starts a page; no page of
    // blank rows only
    const std::vector<size_t> debuts = Debuts();
    ASSERT_EQ(debuts.size(), 5u);
    ASSERT_GT(80u, parPage) << "the huge family should be longer than a page";
    const char* noms[5] = {"Bilan", "Court", "Enorme", "Long", "Moyen"};
    for (size_t k = 0; k < debuts.size(); ++k) {
        const size_t fin = k + 1 < debuts.size() ? debuts[k + 1] : lignes.size();
        size_t dernier = fin;
        while (dernier > debuts[k] && lignes[dernier - 1].Famille.empty()) --dernier;
        const size_t taille = dernier - debuts[k];
        EXPECT_EQ(lignes[debuts[k]].Famille, noms[k]);
        if (taille <= parPage) {
            EXPECT_EQ(debuts[k] / parPage, (dernier - 1) / parPage) << noms[k] << " straddles a page";
        } else {
            EXPECT_EQ(debuts[k] % parPage, 0u) << noms[k] << " longer than a page starts one";
        }
    }
    const int pages = Pages();
    ASSERT_EQ(size_t(pages), (lignes.size() + parPage - 1) / parPage);
    for (int p = 1; p <= pages; ++p) {
        bool donnee = false;
        for (size_t n = size_t(p - 1) * parPage; n < std::min(lignes.size(), size_t(p) * parPage); ++n)
            donnee |= !lignes[n].Famille.empty();
        EXPECT_TRUE(donnee) << "page " << p << " holds blank rows only";
    }
    // read back: the titles on every page, each family named on the page it starts on
    for (int p = 1; p <= pages; ++p) {
        const std::string t = Page(p);
        for (const std::string& attendu : {Utf8(TraduireCle("EcnParamAppreciationEditionDesAppreciations")),
                                           Utf8(TraduireCle("EcnParamAppreciationTitreProfesseur")),
                                           Utf8(TraduireCle("EcnAppreciationGeneriqueCategories")), Utf8(LibelleCategorieGenerique(0))})
            EXPECT_NE(t.find(attendu), std::string::npos) << attendu << " on page " << p << "\n" << t;
    }
    for (size_t k = 0; k < debuts.size(); ++k) {
        const int page = int(debuts[k] / parPage) + 1;
        EXPECT_NE(Page(page).find(noms[k]), std::string::npos) << noms[k] << " on page " << page;
        if (k >= 2 && debuts[k] % parPage == 0) {
            EXPECT_EQ(Page(page - 1).find(std::string(noms[k]) + "0"), std::string::npos) << noms[k] << " before page " << page;
        }
    }
    const QString png = DossierArtefacts() + "/impression-catalogue-appreciations";
    tvl::test::Poppler("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()), png});
    EXPECT_TRUE(QFile::exists(png + ".png"));
}

// A category without family: the button says there is nothing to print and opens no form.
TEST_F(ImpressionCatalogue, CategorieVide) {
    Famille("Bilan", {20});
    ASSERT_NO_FATAL_FAILURE(Imprimer(10, [](TFicheParamAppreciation* f) {
        QTabBar* sous = f->OngletsAppProf->findChild<QTabBar*>();
        ASSERT_NE(sous, nullptr);
        QTest::mouseClick(sous, Qt::LeftButton, {}, sous->tabRect(1).center());
        QApplication::processEvents();
        ASSERT_EQ(f->CategorieAffichee(), 1);
    }));
    EXPECT_FALSE(formeOuverte);
    EXPECT_EQ(messages_.Textes, (std::vector<std::string>{TraduireCle("VclQrReportAucuneDonneeAImprimer")}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));
}

// Landscape with margins that leave no room for a row: the framework's message, no file, no row.
TEST_F(ImpressionCatalogue, PageTropPetite) {
    Famille("Bilan", {20});
    ASSERT_NO_FATAL_FAILURE(Imprimer(30, nullptr, [](TQRVCLImprimante* p) {
        QTest::mouseClick(p->BtnPaysage, Qt::LeftButton);
        for (size_t k : {size_t(0), size_t(1)}) {
            QLineEdit* e = p->EditsMarges[k];
            QTest::mouseClick(e, Qt::LeftButton);
            QTest::keyClick(e, Qt::Key_Home);
            QTest::keyClicks(e, "999");
            QTest::keyClick(e, Qt::Key_Return);
        }
    }));
    ASSERT_TRUE(formeOuverte);
    EXPECT_EQ(parPage, 0u);
    EXPECT_TRUE(lignes.empty());
    EXPECT_EQ(messages_.Textes, (std::vector<std::string>{TraduireCle("VclQrReportEspaceImpressionInsuffisant")}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));
}

} // namespace
} // namespace essai
