// The notebooks' control printout over the fixture timetable, week 3 (Monday 14 September 2026), the
// supervisor logged in: classes selected one block a page in the list's order, a class without
// course in the week leaving no page, the written entry marked and the others carrying a red "?"
// (its colour read on the page drawn), a teacher's table without the teacher column, naming the
// class or the group of each course, each previewed to a PDF read back with pdftotext; and the page
// breaks of the rows on pages the test makes short.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "AnneeParametresEssai.h"
#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpCahierTexte.h"
#include "tables/EssaiCours.h"
// after the tables' fixtures, which it builds on
#include "printouts/BaseImpressionEssai.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/ListeCoursCahier.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"

namespace tvl {
namespace {

using Q = essai::Quinzaine;

class ImpCahierTexte : public essai::EssaiEmploiDuTemps {
protected:
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::ConnexionEssai connexion_;
    test::ImprimantesEssai imprimantes_;
    std::vector<std::string> messages;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        essai::DonnerAnneeAuxParametres(quinzaine);
        ASSERT_TRUE(connexion_.Connecter(essai::kSuperviseur));
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        // the Tuesday maths of week 3 written, with its work
        ASSERT_TRUE(CreerCahierDeTexte("Pythagore", e.mardi, essai::Semaines({3})));
        const uint32_t cahier = CahierDeTexteNumeroCourant();
        ASSERT_TRUE(ModifierContenuCahierDeTexte(CreerTexteChaine("Le triangle")));
        ASSERT_TRUE(CreerTravailAFaire("Exercice 3", kTravailAFaire, cahier, Q::Jour(18)));
        DefinirSemaineListeCoursCahier(essai::Semaines({3}));
    }
    void TearDown() override {
        FinaliserListeCoursCahier();
        EssaiEmploiDuTemps::TearDown();
    }
    static std::string U(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
    static std::string T(const char* cle) { return U(TraduireCle(cle)); }
    // The selection previewed to a PDF under the name; its pages' text.
    std::vector<std::string> Apercu(TFicheImpCahierTexte& fiche, const std::string& nom) {
        fiche.show();
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        QTest::mouseClick(p->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(p->RadioSelection->isChecked());
        const std::string pdf = Pdf(nom);
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
            EXPECT_TRUE(r.ExportPdf(pdf));
            r.ExportPng(test::DossierArtefacts() + "/" + nom, 80);
        };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        EXPECT_TRUE(messages.empty()) << messages.front();
        return essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    }
    static std::string Pdf(const std::string& nom) { return test::DossierArtefacts() + "/" + nom + ".pdf"; }
    static std::string Semaine() {
        return T("EcnAffCahierTexteTitrePourSemaine") + " du 14 au 18 septembre 2026";
    }
};

TEST_F(ImpCahierTexte, UnBlocParClasseSurSaPage) {
    ASSERT_TRUE(CreerClasse("4C"));
    const uint32_t sansCours = StockageNumeroRecordCourant(UniteClasses().Table());
    TFicheImpCahierTexte fiche({kListeCahierClasse, {e.sixieme, sansCours, e.cinquieme}, {}});
    ASSERT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
    const std::vector<std::string> pages = Apercu(fiche, "imp-cahier-texte-classes-superviseur");
    const uint32_t n = fiche.DernierPassage.LignesParPage;
    ASSERT_GT(n, 20u);
    // 4C has no course that week: no block, no page
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(fiche.DernierPassage.Lignes, 2 * n) << "each block filled to its page's end";
    EXPECT_NE(pages[0].find(T("EcnAffCahierTexteTitrePourClasse") + " 6A - " + Semaine()), std::string::npos) << pages[0];
    EXPECT_NE(pages[1].find(T("EcnAffCahierTexteTitrePourClasse") + " 5B - " + Semaine()), std::string::npos) << pages[1];
    EXPECT_EQ(pages[0].find("4C"), std::string::npos);
    for (const std::string& mot : {T("EcnAffCahierTexteListeTitreCours"), T("EcnAffCahierTexteListeTitreContenu"),
                                   T("EcnAffCahierTexteListeTitreTravailAFaire"), T("TvlConstProfesseur"), T("TvlConstGroupe"),
                                   std::string("Le mardi 15 septembre 2026"), std::string("de 09h00 ") + T("EcnListeCoursCahierA") + " 10h00",
                                   T("EcnAffCahierDeTexteRedige"), std::string("18/09/2026"), std::string("G1"), std::string("?")})
        EXPECT_NE(pages[0].find(mot), std::string::npos) << mot << "\n" << pages[0];
    // the course under each day: Monday's French not written, Tuesday's maths written
    const auto coursDu = [&pages](const std::string& jour) {
        const size_t d = pages[0].find(jour);
        if (d == std::string::npos) return std::string();
        const size_t debut = pages[0].find('\n', d) + 1;
        return pages[0].substr(debut, pages[0].find('\n', debut) - debut);
    };
    EXPECT_NE(coursDu("Le lundi 14 septembre 2026").find("?"), std::string::npos);
    const std::string mardi = coursDu("Le mardi 15 septembre 2026");
    EXPECT_NE(mardi.find(T("EcnAffCahierDeTexteRedige")), std::string::npos) << mardi;
    EXPECT_EQ(mardi.find("?"), std::string::npos) << mardi;
}

// The "?" of an entry not written is drawn in red: the pixels inside its box on the page.
TEST_F(ImpCahierTexte, PointDInterrogationRouge) {
    TFicheImpCahierTexte fiche({kListeCahierClasse, {e.cinquieme}, {}});
    const std::string nom = "imp-cahier-texte-rouge-superviseur";
    Apercu(fiche, nom);
    const std::vector<test::MotPdf> mots = test::MotsPdf(Pdf(nom));
    const auto q = std::find_if(mots.begin(), mots.end(), [](const test::MotPdf& m) { return m.texte == "?"; });
    ASSERT_NE(q, mots.end());
    const std::string png = test::DossierArtefacts() + "/" + nom + "-72";
    test::Poppler("pdftoppm", {"-png", "-r", "72", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf(nom)),
                               QString::fromStdString(png)});
    const QImage image(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(image.isNull());
    int rouges = 0, noirs = 0;
    // the middle of the glyph's box, away from the cell's frame
    const double l = q->xMax - q->xMin, h = q->yMax - q->yMin;
    for (int x = int(q->xMin + l / 4); x <= int(q->xMax - l / 4); ++x)
        for (int y = int(q->yMin + h / 4); y <= int(q->yMax - h / 4); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100) ++rouges;
            if (c.red() < 80 && c.green() < 80 && c.blue() < 80) ++noirs;
        }
    EXPECT_GT(rouges, 0);
    EXPECT_GT(rouges, noirs);
}

// A teacher's table has no teacher column; the class column names each course's class or group.
TEST_F(ImpCahierTexte, ProfesseurSansColonneProfesseur) {
    TFicheImpCahierTexte fiche({kListeCahierProfesseur, {e.dupont}, {}});
    ASSERT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
    const std::vector<std::string> pages = Apercu(fiche, "imp-cahier-texte-professeur-superviseur");
    ASSERT_EQ(pages.size(), 1u);
    const std::string& p = pages[0];
    EXPECT_NE(p.find(T("EcnAffCahierTexteTitrePourProf") + " DUPONT Anne - " + Semaine()), std::string::npos) << p;
    EXPECT_EQ(p.find(T("TvlConstProfesseur")), std::string::npos) << p;
    for (const char* mot : {"6A", "5B", "G1"}) EXPECT_NE(p.find(mot), std::string::npos) << mot << "\n" << p;
    EXPECT_NE(p.find(T("EcnAffListeCoursClasse")), std::string::npos) << p;
}

// Pages made short by the test: a block ending on the page's last row is followed by the next block
// at the top of the next page, no blank page between; a course whose teachers take three rows, that
// would cross the page's end, goes whole to the next page under the titles marked as continued.
TEST_F(ImpCahierTexte, CoupuresDePage) {
    // the Latin taught by seven teachers: its teacher column wraps
    for (const char* nom : {"BERNARDINI", "CASTELNAU", "DELACROIX", "FONTENELLE", "GIRARDOT"}) {
        ASSERT_TRUE(CreerProfesseur(nom, "Jean"));
        ASSERT_TRUE(CreerRelationCoursProfesseur(e.vendrediLatin, StockageNumeroRecordCourant(UniteProfesseurs().Table())));
    }
    ASSERT_TRUE(CreerRelationCoursProfesseur(e.vendrediLatin, e.leroy));
    TFicheImpCahierTexte fiche({kListeCahierClasse, {e.sixieme, e.cinquieme}, {}});
    fiche.show();
    fiche.QRVCLReport1.CalculerMiseEnPage();
    ASSERT_GT(fiche.QRVCLReport1.LargeurCorps, 100.0);
    struct Rangee {
        uint8_t Genre;
        std::string Col0, Col2;
        int32_t Nombre;
    };
    const auto remplir = [&fiche](const std::vector<uint32_t>& ressources, uint32_t parPage) {
        fiche.Lignes().Creer();
        fiche.Remplir(ressources, parPage);
        std::vector<Rangee> v;
        for (uint32_t i = 1; fiche.Lignes().Lire(i); ++i) {
            const LigneImpCahierTexte& l = fiche.Lignes().Courante();
            v.push_back({l.Genre, l.Textes[0].Texte(), l.Textes[2].Texte(), l.NombreLignes});
        }
        fiche.Lignes().Liberer();
        return v;
    };
    const std::string suite = " (" + TraduireCle("TvlConstSuite") + ")";
    const auto finitPar = [](const std::string& t, const std::string& fin) {
        return t.size() >= fin.size() && t.compare(t.size() - fin.size(), fin.size(), fin) == 0;
    };

    // 6A alone on a long page: where its Latin starts and how many rows it takes
    const std::vector<Rangee> seule = remplir({e.sixieme}, 1000);
    size_t latin = 0;
    for (size_t i = 0; i < seule.size(); ++i)
        if (seule[i].Genre == kImpCdTCours && seule[i].Nombre > 0) latin = i;  // Friday's, the last
    ASSERT_GT(latin, 0u);
    const int32_t L = seule[latin].Nombre;
    ASSERT_GE(L, 3) << seule[latin].Col2;
    // Friday's Latin is the block's last course
    const size_t bloc = latin + size_t(L);

    // pages of exactly the block: 5B's titles open the next page
    {
        const std::vector<Rangee> r = remplir({e.sixieme, e.cinquieme}, uint32_t(bloc));
        ASSERT_GT(r.size(), bloc);
        EXPECT_EQ(r[bloc].Genre, kImpCdTTitre);
        EXPECT_FALSE(finitPar(r[bloc].Col0, suite)) << r[bloc].Col0;
        EXPECT_NE(r[bloc].Col0.find("5B"), std::string::npos) << r[bloc].Col0;
        EXPECT_EQ(r.size() % bloc, 0u);
        EXPECT_EQ(r.size(), 2 * bloc) << "no blank page";
    }
    // a page one row short of the Latin: it moves whole under the continued titles
    {
        const uint32_t parPage = uint32_t(latin) + uint32_t(L) - 1;
        const std::vector<Rangee> r = remplir({e.sixieme}, parPage);
        for (size_t i = latin; i < parPage; ++i) EXPECT_EQ(r[i].Genre, kImpCdTVide) << i;
        ASSERT_GT(r.size(), parPage);
        EXPECT_EQ(r[parPage].Genre, kImpCdTTitre);
        EXPECT_TRUE(finitPar(r[parPage].Col0, suite)) << r[parPage].Col0;
        size_t d = parPage;
        while (d < r.size() && r[d].Genre != kImpCdTCours) ++d;
        ASSERT_LT(d, r.size());
        EXPECT_EQ(r[d].Nombre, L);
        EXPECT_LE((d % parPage) + size_t(L), parPage) << "the course on one page";
    }
}

} // namespace
} // namespace tvl
