// The printout of the marks files' history from the rows its screen shows: the two title lines at
// the top of every page, a heading per teacher or per day as the screen sorts, a heading carried to
// the next page with "(suite)", a file not imported leaving its import columns empty, counts of 0
// empty; the column widths brought back to the page in the last-operation mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <numeric>
#include <string>
#include <vector>

#include "BaseImpressionEssai.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpListeBasesProf.h"
#include "tables/personnes/TvlBasesProfesseurs.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {
namespace {

std::string TexteBasesProfPdf(const char* cle) { return win::ToQString(TraduireCle(cle)).toStdString(); }

class ImpListeBasesProf : public ::essai::BaseImpressionVide {
protected:
    uint32_t martin = 0, bernard = 0;
    void SetUp() override {
        ::essai::BaseImpressionVide::SetUp();
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
        martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_TRUE(CreerProfesseur("BERNARD", "Anne"));
        bernard = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    }
    EtatVueBasesProfesseurs Ecran(CritereBasesProfesseurs critere, bool parProfesseur) {
        EtatVueBasesProfesseurs e;
        e.Critere = critere;
        e.ParProfesseur = parProfesseur;
        e.Lignes = ListeBasesProfesseursConstruire({martin, bernard}, critere, 0, parProfesseur);
        return e;
    }
    std::string EnPdf(const EtatVueBasesProfesseurs& e, const std::string& nom, ResultatPassage& passage) {
        TFicheImpListeBasesProf fiche(e);
        EXPECT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
        fiche.show();
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        const std::string pdf = test::DossierArtefacts() + "/" + nom + ".pdf";
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
            EXPECT_TRUE(r.ExportPdf(pdf));
            r.ExportPng(test::DossierArtefacts() + "/" + nom, 60);
        };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        passage = fiche.DernierPassage;
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        return test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    }
};

TEST_F(ImpListeBasesProf, TitresSurChaquePageEtSuiteDuProfesseur) {
    // Bernard: 90 files over 90 days, the last imported; Martin: one file never imported
    for (int i = 1; i <= 90; ++i)
        ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(bernard, i, i == 1 ? 1 : 0, {i, 10 * i, 0, 0}, 46000.0 + i + 0.5));
    ASSERT_TRUE(EnregistrerImportationBaseProfesseur(bernard, 90, {41, 402, 3, 0}, "ADM", 46091.75));
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(martin, 1, 0, {2, 0, 0, 0}, 46010.5));

    // the staging alone, ten rows a page: four title rows, then the rows, each page opened by the titles
    const EtatVueBasesProfesseurs e = Ecran(CritereBasesProfesseurs::Toutes, true);
    const std::vector<LigneImpListeBasesProf> lignes = LignesImpListeBasesProf(e, false, 10);
    int suites = 0;
    for (size_t i = 0; i < lignes.size(); ++i) {
        const std::string genre = lignes[i].Genre.Texte();
        if (i % 10 == 0) {
            EXPECT_EQ(genre, "TITRECOL1") << "row " << i;
        }
        if (i % 10 == 2) {
            EXPECT_EQ(genre, "TITRECOL2") << "row " << i;
        }
        if (i % 10 == 4 && genre == "PERE" && lignes[i].Professeur.Texte().find(TraduireCle("EcnImpListeBasesProfSuite")) != std::string::npos)
            ++suites;
        EXPECT_EQ(lignes[i].Numero, i + 1);
    }
    EXPECT_GT(suites, 2) << "Bernard's files go on over several pages";
    // a heading never alone at the bottom of a page: it comes with one more row
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].Genre.Texte() == "PERE") {
            EXPECT_NE(i % 10, 9u) << i;
        }

    for (const bool parProfesseur : {true, false}) {
        SCOPED_TRACE(parProfesseur);
        ResultatPassage passage;
        const std::string texte = EnPdf(Ecran(CritereBasesProfesseurs::Toutes, parProfesseur),
                                        parProfesseur ? "imp-bases-profs-professeur" : "imp-bases-profs-date", passage);
        const std::vector<std::string> pages = ::essai::PagesTextePdf(texte);
        ASSERT_GE(pages.size(), 2u) << texte;
        for (const std::string& page : pages) {
            EXPECT_NE(page.find(TexteBasesProfPdf("EcnAffListeBasesProfGeneration")), std::string::npos) << page;
            EXPECT_NE(page.find(TexteBasesProfPdf("EcnAffListeBasesProfImportation")), std::string::npos) << page;
        }
        if (parProfesseur) {
            // BERNARD first (the name order), newest first, then MARTIN; the suite on the second page
            const size_t b = texte.find("BERNARD Anne"), m = texte.find("MARTIN Paul");
            ASSERT_NE(b, std::string::npos);
            ASSERT_NE(m, std::string::npos);
            EXPECT_LT(b, m);
            EXPECT_NE(pages[1].find("BERNARD Anne " + TexteBasesProfPdf("EcnImpListeBasesProfSuite")), std::string::npos) << pages[1];
            EXPECT_LT(texte.find(FormaterDateBaseProfesseur(46090.5)), texte.find(FormaterDateBaseProfesseur(46001.5)));
        } else {
            // day headings, newest first; the teacher's name at the end of each row
            const std::string jour40 = FormaterDateBaseProfesseur(46090.5), jour10 = FormaterDateBaseProfesseur(46010.5);
            ASSERT_NE(texte.find(jour40), std::string::npos) << texte;
            EXPECT_LT(texte.find(jour40), texte.find(jour10));
            const size_t ligneMartin = texte.find("MARTIN Paul");
            ASSERT_NE(ligneMartin, std::string::npos);
            const size_t debut = texte.rfind('\n', ligneMartin) + 1;
            EXPECT_NE(texte.substr(debut, ligneMartin - debut).find(FormaterDateBaseProfesseur(46010.5)), std::string::npos)
                << "the teacher column last";
        }
        // the one import, and "E_Mail" for the first file sent by mail
        EXPECT_NE(texte.find(FormaterDateBaseProfesseur(46091.75)), std::string::npos);
        EXPECT_NE(texte.find("402"), std::string::npos);
        EXPECT_NE(texte.find("E_Mail"), std::string::npos);
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// "Sélection": only the selected file rows, each under its teacher's (or day's) heading, once.
TEST_F(ImpListeBasesProf, LaSelectionSousSesTitres) {
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(martin, 1, 0, {}, 46001.5));
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(martin, 2, 0, {}, 46002.5));
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(bernard, 1, 0, {}, 46002.25));
    struct Cas {
        bool ParProfesseur;
        const char* Attendu; // P heading, F file row
    } cas[] = {{true, "PFPFF"}, {false, "PFFPF"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ParProfesseur);
        EtatVueBasesProfesseurs e = Ecran(CritereBasesProfesseurs::Toutes, c.ParProfesseur);
        // every row selected, the separators with them: they print only as headings
        for (int i = 0; i < int(e.Lignes.size()); ++i) e.Selection.push_back(i);
        std::string genres;
        for (const LigneImpListeBasesProf& l : LignesImpListeBasesProf(e, true, 40)) {
            const std::string g = l.Genre.Texte();
            if (g == "PERE") genres += 'P';
            if (g == "FILS") genres += 'F';
        }
        // by teacher: BERNARD's file, then MARTIN's two; by day: 46002 (two files), then 46001
        EXPECT_EQ(genres, c.Attendu);
    }
    // only Martin's first file selected: its heading and the row
    EtatVueBasesProfesseurs e = Ecran(CritereBasesProfesseurs::Toutes, true);
    for (int i = 0; i < int(e.Lignes.size()); ++i)
        if (e.Lignes[size_t(i)].LigneGeneration && e.Lignes[size_t(i)].NumeroBase == 1 && e.Lignes[size_t(i)].Professeur == martin)
            e.Selection.push_back(i);
    const std::vector<LigneImpListeBasesProf> l = LignesImpListeBasesProf(e, true, 40);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[4].Genre.Texte(), "PERE");
    EXPECT_EQ(l[4].Professeur.Texte(), ListeBasesProfesseursTexteProfesseur(martin));
    EXPECT_EQ(l[5].Genre.Texte(), "FILS");
    EXPECT_EQ(l[5].NumeroGeneration.Texte(), "1");
    EXPECT_EQ(l[5].DateImportation.Texte(), "") << "not imported: the import columns empty";
}

TEST_F(ImpListeBasesProf, DerniereOperationTientDansLaPage) {
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(martin, 3, 0, {1, 2, 0, 0}, 46001.5));
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(martin, 4, 0, {1, 2, 0, 0}, 46002.5));
    ASSERT_TRUE(EnregistrerImportationBaseProfesseur(martin, 3, {7, 8, 0, 0}, "ADM", 46003.5));
    // the fractions sum to 1.025 of the width: the columns are brought back to it
    const std::vector<double> l = LargeursImpListeBasesProf(true, true);
    EXPECT_NEAR(std::accumulate(l.begin(), l.end(), 0.0), 1.025, 1e-9);
    EXPECT_NEAR([&] {
        const std::vector<double> t = LargeursImpListeBasesProf(false, false);
        return std::accumulate(t.begin(), t.end(), 0.0);
    }(), 1.0, 1e-9);
    ResultatPassage passage;
    const std::string texte = EnPdf(Ecran(CritereBasesProfesseurs::DerniereOperation, true), "imp-bases-profs-derniere", passage);
    // the last generation (base 4) with the latest import (base 3): both numbers on the row
    const size_t ligne = texte.find("MARTIN Paul", texte.find(TexteBasesProfPdf("EcnAffListeBasesProfDate")));
    ASSERT_NE(ligne, std::string::npos) << texte;
    const std::string rangee = texte.substr(ligne, texte.find('\n', ligne) - ligne);
    EXPECT_NE(rangee.find(FormaterDateBaseProfesseur(46002.5)), std::string::npos) << rangee;
    EXPECT_NE(rangee.find(FormaterDateBaseProfesseur(46003.5)), std::string::npos) << rangee;
    EXPECT_NE(rangee.find(" 4 "), std::string::npos) << rangee;
    EXPECT_NE(rangee.find(" 3 "), std::string::npos) << rangee;
    // the last column, the import's guidance count, still inside the page: its title is printed
    EXPECT_GE(passage.Pages, 1);
    EXPECT_NE(texte.find(TexteBasesProfPdf("TvlColonOrientationLong").substr(0, 3)), std::string::npos);

    // nothing shown: no refusal of its own, the title lines alone
    const std::vector<LigneImpListeBasesProf> titres = LignesImpListeBasesProf(EtatVueBasesProfesseurs{}, false, 20);
    ASSERT_EQ(titres.size(), 4u);
    EXPECT_EQ(titres[0].Genre.Texte(), "TITRECOL1");
    EXPECT_EQ(titres[2].Genre.Texte(), "TITRECOL2");
}

// The resources' box: 'Tout' at 150 pixels from the left, kept when the window is resized; without
// a selected line 'Sélection' is off and 'Tout' checked, with one 'Sélection' checked.
TEST_F(ImpListeBasesProf, ToutA150PixelsEtSelectionSelonLEcran) {
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(martin, 1, 0, {2, 0, 0, 0}, 46010.5));
    for (bool choisie : {false, true}) {
        SCOPED_TRACE(choisie ? "one line selected" : "nothing selected");
        EtatVueBasesProfesseurs e = Ecran(CritereBasesProfesseurs::Toutes, true);
        if (choisie) e.Selection = {1};
        TFicheImpListeBasesProf fiche(e);
        fiche.show();
        QApplication::processEvents();
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        EXPECT_EQ(p->RadioTout->x(), 150);
        fiche.resize(fiche.width() + 120, fiche.height());
        QApplication::processEvents();
        EXPECT_EQ(p->RadioTout->x(), 150);
        EXPECT_EQ(p->RadioSelection->isEnabled(), choisie);
        EXPECT_EQ(p->RadioSelection->isChecked(), choisie);
        EXPECT_EQ(p->RadioTout->isChecked(), !choisie);
        EXPECT_FALSE(p->RadioExtraction->isVisible());
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    }
}

} // namespace
} // namespace tvl
