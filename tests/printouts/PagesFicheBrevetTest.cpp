// The national-exam documents drawn page by page for a final-year pupil of a small base: the
// language sheet, the B2i sheet and the B2i certificate written to one PDF and read back with
// pdftotext (headers, the pupil block with the session year, every skill and B2i item, the texts
// spelled right), the certificate page also as a PNG, portrait and landscape.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <string>
#include <vector>

#include "BaseImpressionEssai.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "printouts/results/PagesFicheBrevet.h"
#include "tables/NumerosTables.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {
namespace {
namespace pages_fiche_brevet {

// Translated texts are held in the ANSI code page while pdftotext writes UTF-8, so a key's text
// passes through here before it is searched for in a page.
std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }

// Each test starts from the empty base of the parent class, filled by SetUp with one class, one
// pupil and one subject. The guard on AdministrationEcrans puts the school hooks back afterwards,
// so the invented school does not leak into other tests.
class PagesFicheBrevet : public ::essai::BaseImpressionVide {
protected:
    ::essai::GardeCrochet<AdministrationPourEcrans> administration_{AdministrationEcrans};
    // Record number of the pupil created in SetUp; Pdf and the image test hand it to
    // ImprimerPageBrevet.
    uint32_t eleve = 0;

    // The order matters: each creation leaves its record current, and NumeroCourant is read
    // straight after it to link the next one. Level, class, pupil, then the link between class and
    // pupil; general subject, subject, then the pupil's exam record.
    void SetUp() override {
        BaseImpressionVide::SetUp();
        AdministrationEcrans.NomEtablissement = [] { return std::string("COLLEGE DES TILLEULS"); };
        AdministrationEcrans.CodePostalEtablissement = [] { return std::string("63000"); };
        AdministrationEcrans.VilleEtablissement = [] { return std::string("CLERMONT"); };
        AdministrationEcrans.AcademieEtablissement = [] { return std::string("AUVERGNE"); };
        // Only spaces, to check that a blank department prints no label, where an empty string
        // would test less.
        AdministrationEcrans.DepartementEtablissement = [] { return std::string("  "); };
        CalendrierBase c = LireCalendrier();
        c.PremierJour = 46266; // 1 September 2026
        // 364 days after 1 September 2026 is 31 August 2027, and that last day's year is what the
        // sheet must show as "Session 2027".
        c.DernierJour = 46266 + 364;
        EcrireCalendrier(c);
        // A level already in the base is reused; 0 means there is none, and only then is "3EME"
        // created.
        uint32_t troisieme = NiveauDeQuatriemeOuTroisieme(1);
        if (troisieme == 0) {
            ASSERT_TRUE(NiveauxCreer("3EME", true));
            troisieme = NumeroCourant(UniteNiveaux());
        }
        ASSERT_TRUE(CreerClasse("3B"));
        const uint32_t classe = NumeroCourant(UniteClasses());
        // No class number is passed: the change applies to the current class, the one just
        // created, so nothing may move the cursor in between. The next line checks that the level
        // really landed there.
        ModifierNiveauClasse(troisieme);
        ASSERT_EQ(ClasseCourante().Niveau, troisieme);
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("MOREAU");
        e.Prenom.Affecter("Lea");
        // The birth date is a day number like those of the calendar; the language sheet must print
        // it as 06/07/2009.
        e.DateNaissance = 40000; // 6 July 2009
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        eleve = NumeroCourant(UniteEleves());
        // The link covers the whole school year, from its first day to its last, so the pupil
        // belongs to 3B on any date within it.
        ASSERT_TRUE(CreerRelationClasseEleve(classe, eleve, c.PremierJour, c.DernierJour));
        // The subject is created under this general subject, whose number is read while it is
        // still current. The subject's own number then goes into the pupil's exam record, which is
        // how "Anglais LV1" reaches the validation part of the language sheet.
        ASSERT_TRUE(MetaMatieresCreer("ANGLAIS", "Anglais", 1));
        ASSERT_TRUE(CreerMatiere("Anglais LV1", "AGL1", NumeroCourant(UniteMetaMatieres()), 0, false));
        const uint32_t anglais = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerInfosBrevetEleve(eleve, anglais));
    }

    // The pages given drawn one per PDF page with 10 mm margins.
    std::string Pdf(const std::string& nom, const std::vector<uint8_t>& genres, const TOptionsFicheBrevet& options) {
        const std::string chemin = test::DossierArtefacts() + "/" + nom + ".pdf";
        QPdfWriter pdf(QString::fromStdString(chemin));
        // Set before the page is measured: pdf.width() and pdf.height() count in pixels of this
        // resolution, and Marges and the font are given the same 600. If one of the three
        // differed, the margins or the letters would come out at the wrong scale.
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(options.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
        // No margins in the writer itself, so that width and height are those of the whole sheet;
        // the 10 mm are taken off once, by Marges.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        vcl::TCanvas canvas;
        canvas.Begin(&pdf);
        canvas.Font.SetPixelsPerInch(600);
        for (size_t i = 0; i < genres.size(); ++i) {
            // The writer already opens on a first page, so a new one is asked for only between two
            // kinds: three kinds give three pages, with no blank one at the front.
            if (i > 0) pdf.newPage();
            ImprimerPageBrevet(genres[i], canvas, options, Marges(pdf.width(), pdf.height(), 600), eleve);
        }
        // Drawing must be over before the path is returned, since the caller has pdftotext read
        // the file at once.
        canvas.End();
        return chemin;
    }
    static vcl::TRect Marges(int largeur, int hauteur, int dpi) {
        // 10 mm in pixels, rounded down: 10 / 25.4 * 600 gives 236 for the PDF, and 39 at the 100
        // dpi of the image.
        const int m = int(10 / 25.4 * dpi);
        return vcl::Rect(m, m, largeur - m, hauteur - m);
    }
};

TEST_F(PagesFicheBrevet, TroisDocumentsEnPdf) {
    TOptionsFicheBrevet options;
    const std::string pdf = Pdf("fiche-brevet-pages-administrateur", {kPageBrevetLangue, kPageBrevetB2i, kPageBrevetAttestationB2i}, options);
    const std::vector<std::string> pages = ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    // Fatal on purpose: pages[0] to pages[2] are read below and would be out of range if a page
    // were missing.
    ASSERT_EQ(pages.size(), 3u);
    for (const std::string& p : pages) {
        EXPECT_NE(p.find("COLLEGE DES TILLEULS"), std::string::npos) << p;
        EXPECT_NE(p.find("AUVERGNE"), std::string::npos) << p;
        EXPECT_NE(p.find("63000 CLERMONT"), std::string::npos) << p;
        EXPECT_EQ(p.find(Utf8(TraduireCle("EcnImpResultatBrevetDepartement"))), std::string::npos) << "a blank department\n" << p;
    }
    // The language sheet: title, subtitle, the pupil and his session (a "3EME" class: the year's last day's year).
    const std::string& lv = pages[0];
    // Keys, not literal texts, are listed, so the check follows the translation table; the first
    // and fifth skills stand for the list between them.
    for (const char* cle : {"EcnImpFicheBrevet2008TitreLV", "EcnImpFicheBrevet2008SousTitreLV", "EcnImpFicheBrevet2008Competence1",
                            "EcnImpFicheBrevet2008Competence5", "EcnImpFicheBrevet2008Observations", "EcnImpFicheBrevet2008Valide"})
        EXPECT_NE(lv.find(Utf8(TraduireCle(cle))), std::string::npos) << cle << "\n" << lv;
    EXPECT_NE(lv.find("MOREAU Lea"), std::string::npos) << lv;
    EXPECT_NE(lv.find("Session 2027"), std::string::npos) << lv;
    EXPECT_NE(lv.find("06/07/2009"), std::string::npos) << lv;
    EXPECT_NE(lv.find("présenter un projet"), std::string::npos) << "spelled right\n" << lv;
    EXPECT_NE(lv.find("Anglais LV1"), std::string::npos) << "the A2 subject in the validation\n" << lv;
    // The B2i sheet: its five domains and their 29 items numbered.
    const std::string& b2i = pages[1];
    // The last item of each domain is looked for: 6 + 7 + 7 + 5 + 4 makes the 29. The absence of
    // C.1.7 just below shows that the first domain stops where it should.
    for (const char* numero : {"C.1.1 :", "C.1.6 :", "C.2.7 :", "C.3.7 :", "C.4.5 :", "C.5.4 :"})
        EXPECT_NE(b2i.find(numero), std::string::npos) << numero << "\n" << b2i;
    EXPECT_EQ(b2i.find("C.1.7 :"), std::string::npos) << b2i;
    EXPECT_NE(b2i.find(Utf8(TraduireCle("EcnImpFicheBrevet2008B2iDomaine5"))), std::string::npos) << b2i;
    EXPECT_NE(b2i.find("MOREAU Lea"), std::string::npos) << b2i;
    // The certificate, twice on its page, spelled right.
    const std::string& attestation = pages[2];
    size_t n = 0;
    // Searching again from i + 1 moves past the occurrence just counted, so the loop ends after
    // the last one.
    for (size_t i = attestation.find("Brevet Informatique et Internet attestant"); i != std::string::npos;
         i = attestation.find("Brevet Informatique et Internet attestant", i + 1))
        ++n;
    EXPECT_EQ(n, 2u) << attestation;
    EXPECT_EQ(attestation.find("Infomatique"), std::string::npos) << attestation;
    // The town comes from the VilleEtablissement hook; the date after it changes with the day of
    // the run and is left out of the search.
    EXPECT_NE(attestation.find("Fait à CLERMONT, le "), std::string::npos) << attestation;
}

// The certificate page as a PNG to look at, and the B2i sheet in landscape still holding its last item.
TEST_F(PagesFicheBrevet, AttestationEnImageEtPaysage) {
    TOptionsFicheBrevet options;
    const int dpi = 100;
    // An A4 sheet at 100 dpi, rounded down: 826 by 1169 pixels.
    QImage image(int(210 / 25.4 * dpi), int(297 / 25.4 * dpi), QImage::Format_RGB32);
    // A new QImage has undefined pixels; without this the page would be drawn over noise.
    image.fill(Qt::white);
    {
        vcl::TCanvas canvas;
        canvas.Begin(&image);
        canvas.Font.SetPixelsPerInch(dpi);
        ImprimerPageBrevet(kPageBrevetAttestationB2i, canvas, options, Marges(image.width(), image.height(), dpi), eleve);
        // The canvas lets go of the image before it is saved below.
        canvas.End();
    }
    ASSERT_TRUE(image.save(QString::fromStdString(test::DossierArtefacts() + "/fiche-brevet-attestation-b2i-administrateur.png")));

    // Changes both the page orientation set in Pdf and the options passed to the drawing, so the
    // two agree.
    options.Portrait = 0;
    // Kinds 0 and 9 still get a page each, since Pdf calls newPage before every kind but the
    // first; those pages must stay empty.
    const std::string pdf = Pdf("fiche-brevet-b2i-paysage-administrateur", {kPageBrevetB2i, 0, 9}, options);
    const std::vector<std::string> pages = ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    // At least one page, not exactly three: only the first has text, and the loop below checks
    // whatever blank pages the text reader returns.
    ASSERT_GE(pages.size(), 1u);
    EXPECT_NE(pages[0].find("C.5.4 :"), std::string::npos) << pages[0];
    for (size_t i = 1; i < pages.size(); ++i) EXPECT_EQ(pages[i].find_first_not_of(" \n"), std::string::npos) << "kinds 0 and 9 draw nothing";
}

} // namespace pages_fiche_brevet
} // namespace
} // namespace tvl
