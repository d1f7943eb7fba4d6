// The averages observed by orientation in the real program on the demonstration base, for an
// administrator typed on the users screen and logged in through the login window: the guidance
// tab, its "Statistiques" page and the host's second button reached with the mouse, the level and
// the council's decision chosen with the keyboard, eight orientations decided for the level's
// pupils beforehand. The screen's figures are those computed alone for the same request; Ctrl+P
// opens the printout, printed to the office printer in landscape: two pages of orientations, the
// first six then the last two, each row's values read back with pdftotext -layout as the screen
// holds them. Pages of 14 rows: refused with the no-room message, nothing printed; 15: printed.
// Pictures of the screen, of the form and of the first page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "OngletResultatsEssai.h"
#include "controls/Ecran.h"
#include "guidance/EcnAffStatMoyenneOrientation.h"
#include "guidance/HoteStatOrientation.h"
#include "guidance/impressions/EcnImpStatMoyenneOrientation.h"
#include "objectdb/Traduction.h"
#include "people/OngletsNotesOrientation.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/orientation/LignesOrientation.h"
#include "tables/orientation/SaisieOrientation.h"
#include "tables/orientation/TvlAffStatMoyenneOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/UniteTable.h"

namespace tvl {
namespace {

constexpr ::essai::CompteEssai kAdministrateurStatOrientation{"SO", "ORIENTE"};

class StatMoyenneOrientationDemo : public essai_demo::OngletResultatsSurDemo {
public:
    test::ImprimantesEssai imprimantes_;
    uint32_t niveau = 0;
    std::vector<std::string> codes;

    void SetUp() override {
        VyxPrinter().SetPrinterIndex(0);
        ViderOptions();
    }
    void TearDown() override {
        ViderOptions();
        // the host reopens on the view left last: the next test finds the program's first one
        if (HoteStatOrientationOuvert()) ChoisirVueStatOrientation(kVueStatOrientationClasse);
        essai_demo::OngletResultatsSurDemo::TearDown();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impStatMoyenneOrientation")) p->Vider();
    }
    static std::string U(const std::string& s) { return win::ToQString(s).toStdString(); }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }

    // The first level whose classes hold pupils: its pupils decided, one of eight orientations each,
    // as the entry screen writes them.
    void Decider() {
        for (const NiveauListeOrientation& n : NiveauxListeOrientation()) {
            const std::vector<LigneOrientation> lignes = ConstruireLignesOrientation(ClassesListeOrientation(n.Niveau, 0), 45000, 48000);
            if (lignes.size() < 16) continue;
            niveau = n.Niveau;
            std::vector<std::vector<uint32_t>> parOrientation(8);
            for (size_t i = 0; i < lignes.size(); ++i) parOrientation[i % 8].push_back(lignes[i].Eleve);
            for (int o = 0; o < 8; ++o) {
                const std::string code = "OR" + std::to_string(o + 1);
                if (!OrientationsTrouverParCode(code)) {
                    ASSERT_TRUE(OrientationsCreer(code, 2));
                }
                const uint32_t orientation = NumeroCourant(UniteOrientations());
                ASSERT_EQ(ModifierOrientationEtapes(parOrientation[size_t(o)], kGenreDecisionConseil, 1, orientation, {}),
                          parOrientation[size_t(o)].size());
                codes.push_back(code);
            }
            return;
        }
        FAIL() << "a level of the demonstration base with pupils";
    }

    void AtteindreVue() {
        ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurStatOrientation, "Statistiques d'orientation"));
        ASSERT_NO_FATAL_FAILURE(Decider());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(CliquerOnglet(kOngletOrientation));
        QTabWidget* onglets = OngletOrientation();
        ASSERT_NE(onglets, nullptr);
        ASSERT_TRUE(onglets->isTabVisible(1)) << "the statistics page for the administrator";
        QTabBar* barre = onglets->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(1).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(HoteStatOrientationOuvert());
        QToolButton* bouton = BoutonVueStatOrientation(kVueStatOrientationMoyennes);
        ASSERT_NE(bouton, nullptr);
        ASSERT_TRUE(bouton->isVisible());
        QTest::mouseClick(bouton, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(VueStatOrientationCourante(), kVueStatOrientationMoyennes);
        ASSERT_TRUE(StatMoyennesOrientationAffichee());
        TFicheStatMoyenneOrientation* v = FicheStatMoyenneOrientation;
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(bouton->isChecked());
        EXPECT_EQ(BoutonsHoteStatOrientation()->parentWidget(), v->PanelBoutons);
        // the level, then the council's decision, with the keyboard
        const auto n = std::find(v->Niveaux.begin(), v->Niveaux.end(), niveau);
        ASSERT_NE(n, v->Niveaux.end());
        ChoisirAuClavier(v->ComboNiveau, int(n - v->Niveaux.begin()));
        v = FicheStatMoyenneOrientation;
        const auto g = std::find(v->Genres.begin(), v->Genres.end(), kGenreDecisionConseil);
        ASSERT_NE(g, v->Genres.end());
        ChoisirAuClavier(v->ComboGenreOrientation, int(g - v->Genres.begin()));
        ASSERT_EQ(FicheStatMoyenneOrientation->GenreCourant(), kGenreDecisionConseil);
        // by subject, whatever an earlier visit left
        ChoisirAuClavier(FicheStatMoyenneOrientation->ComboOrdonnee, 0);
    }
    static void ChoisirAuClavier(QComboBox* c, int cible) {
        c->setFocus();
        while (c->currentIndex() != cible) {
            const int avant = c->currentIndex();
            QTest::keyClick(c, avant < cible ? Qt::Key_Down : Qt::Key_Up);
            essai_coquille::TournerJusquAOisivete();
            ASSERT_NE(c->currentIndex(), avant);
        }
    }

    // Ctrl+P, the form printed in landscape, in colour or in black and white; false when no form came.
    bool Imprimer(ResultatPassage& passage, const std::string& image, bool noirEtBlanc = false) {
        std::remove(Pdf().c_str());
        bool ouvert = false;
        {
            test::Repondeur<TFicheImpStatMoyenneOrientation> script([&](TFicheImpStatMoyenneOrientation* fi) {
                ouvert = true;
                EXPECT_EQ(fi->windowTitle().toStdString(), U(TraduireCle("EcnImpStatMoyenneOrientationImpressionMoyenneParOrientation")));
                TQRVCLImprimante* p = fi->QRVCLImprimante1;
                QCheckBox* nb = p->CheckNoirEtBlanc;
                if (nb->isChecked() != noirEtBlanc) QTest::mouseClick(nb, Qt::LeftButton, {}, QPoint(6, nb->height() / 2));
                EXPECT_EQ(p->ImprimerNoirEtBlanc(), noirEtBlanc);
                for (int i = 0; i < p->Onglets->count(); ++i)
                    if (p->Onglets->widget(i)->isAncestorOf(p->BtnPaysage)) p->Onglets->setCurrentIndex(i);
                QTest::mouseClick(p->BtnPaysage, Qt::LeftButton);
                test::SauverImage(fi, image);
                QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
                passage = fi->DernierPassage;
                if (fi->isVisible()) fi->Close();
            });
            CtrlP();
        }
        return ouvert;
    }

    // A printed page as a picture, and how many of its pixels are the general row's pink or the
    // headers' silver.
    static std::pair<int, int> PixelsRoseEtArgent(const std::string& nom, int page) {
        const QString png = ::essai::DossierArtefacts() + "/" + QString::fromStdString(nom);
        const QString n = QString::number(page);
        test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", n, "-l", n, "-singlefile", QString::fromStdString(Pdf()), png});
        const QImage image(png + ".png");
        EXPECT_FALSE(image.isNull()) << nom;
        int roses = 0, argents = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - 255) < 6 && std::abs(c.green() - 191) < 6 && std::abs(c.blue() - 223) < 6) ++roses;
                if (std::abs(c.red() - 192) < 4 && std::abs(c.green() - 192) < 4 && std::abs(c.blue() - 192) < 4) ++argents;
            }
        return {roses, argents};
    }

    // The words of the n-th PDF line that starts with `debut`, after it.
    static std::vector<std::string> MotsApres(const std::string& texte, const std::string& debut, int n) {
        size_t i = 0;
        for (int vu = 0;; ++i) {
            i = texte.find(debut, i);
            if (i == std::string::npos) return {};
            const size_t ligne = texte.rfind('\n', i) == std::string::npos ? 0 : texte.rfind('\n', i) + 1;
            if (texte.find_first_not_of(' ', ligne) == i && ++vu == n) break;
        }
        std::vector<std::string> mots;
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
    // The non-empty values of the orientations [premiere, derniere) of a row, as printed.
    static std::vector<std::string> Valeurs(const LigneStatMoyennes& l, size_t premiere, size_t derniere) {
        std::vector<std::string> v;
        for (size_t o = premiere; o < derniere; ++o)
            for (const std::vector<TNote>* liste : {&l.Basse, &l.Moyenne, &l.Haute}) {
                const std::string t = NoteEnTexte((*liste)[o], false, false);
                if (!t.empty()) v.push_back(U(t));
            }
        return v;
    }
};

TEST_F(StatMoyenneOrientationDemo, HuitOrientationsALEcranEtSurDeuxPagesDOrientations) {
    ASSERT_NO_FATAL_FAILURE(AtteindreVue());
    TFicheStatMoyenneOrientation* v = FicheStatMoyenneOrientation;
    ASSERT_EQ(v->CodesOrientations(), codes);
    ASSERT_FALSE(v->Stat.Lignes.empty()) << "the demonstration base's marks";
    EXPECT_TRUE(v->ListeMoyennes->isVisible());
    EXPECT_EQ(v->ListeMoyennes->LireNombreColonnes(), 1 + 3 * 8);
    EXPECT_EQ(v->PanelMoyenne->Caption(), TraduireCle("EcnAffStatMoyenneOrientationMoyenneParMatiere"));
    // the same figures as the request computed alone
    DemandeStatMoyennes d;
    d.Niveau = niveau;
    d.Genre = kGenreDecisionConseil;
    const StatMoyennesOrientation seule = CalculerStatMoyennesOrientation(d);
    ASSERT_EQ(seule.Lignes.size(), v->Stat.Lignes.size());
    for (size_t i = 0; i < seule.Lignes.size(); ++i) {
        EXPECT_EQ(seule.Lignes[i].Nom, v->Stat.Lignes[i].Nom);
        EXPECT_EQ(seule.Lignes[i].Moyenne, v->Stat.Lignes[i].Moyenne) << seule.Lignes[i].Nom;
    }
    // a value cell's hint names its subject and its orientation
    EXPECT_EQ(v->Bulle(false, 2, 2), TraduireCle("EcnAffStatMoyenneOrientationMoyenneDesMoyennesEn") + v->Stat.Lignes[0].Nom +
                                         TraduireCle("EcnAffStatMoyenneOrientationDesTousLesEleves") + codes[0]);
    EXPECT_EQ(v->Bulle(false, 0, 2), "");
    test::SauverImage(f, "stat-moyennes-orientation-ecran-administrateur");

    ResultatPassage passage;
    ASSERT_TRUE(Imprimer(passage, "impression-stat-moyennes-orientation-fiche-administrateur")) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_GE(test::PagesImprimees(), 2);
    const std::string p1 = test::PageImprimee(1), tout = test::ToutLePdf();
    EXPECT_NE(p1.find(U(TraduireCle("EcnAffStatMoyenneOrientationMoyenneParMatiere"))), std::string::npos) << p1;
    EXPECT_NE(p1.find(v->ComboGenreOrientation->currentText().toStdString()), std::string::npos) << p1;
    EXPECT_NE(p1.find(U(TraduireCle("EcnImpStatMoyenneOrientationNiveau") + " " + NomNiveauStat(niveau))), std::string::npos) << p1;
    for (int o = 0; o < 8; ++o)
        EXPECT_EQ(p1.find(codes[size_t(o)]) != std::string::npos, o < 6) << codes[size_t(o)] << " on the first page";
    EXPECT_NE(tout.find("OR7"), std::string::npos);
    EXPECT_NE(tout.find("OR8"), std::string::npos);
    // each row: the first six orientations' values on its first line, the last two's on its second
    for (const LigneStatMoyennes& l : v->Stat.Lignes) {
        EXPECT_EQ(MotsApres(tout, U(l.Nom), 1), Valeurs(l, 0, 6)) << l.Nom << "\n" << tout;
        EXPECT_EQ(MotsApres(tout, U(l.Nom), 2), Valeurs(l, 6, 8)) << l.Nom;
    }
    const std::string generale = U(TraduireCle("EcnAffStatMoyenneOrientationMoyenneGenerale"));
    EXPECT_EQ(MotsApres(tout, generale, 1), Valeurs(v->Stat.Generale, 0, 6)) << tout;
    EXPECT_EQ(MotsApres(tout, generale, 2), Valeurs(v->Stat.Generale, 6, 8));
    const auto [roses, argents] = PixelsRoseEtArgent("impression-stat-moyennes-orientation-page1-administrateur", 1);
    EXPECT_GT(roses, 100) << "the general row pink";
    EXPECT_GT(argents, 100) << "the headers and names silver";

    // black and white: the same texts, the pink gone, the silver grey as it was
    ASSERT_TRUE(Imprimer(passage, "impression-stat-moyennes-orientation-fiche-nb-administrateur", true));
    EXPECT_TRUE(messages.empty()) << messages.front();
    const std::string toutNb = test::ToutLePdf();
    for (const LigneStatMoyennes& l : v->Stat.Lignes) {
        EXPECT_EQ(MotsApres(toutNb, U(l.Nom), 1), Valeurs(l, 0, 6)) << l.Nom;
        EXPECT_EQ(MotsApres(toutNb, U(l.Nom), 2), Valeurs(l, 6, 8)) << l.Nom;
    }
    EXPECT_EQ(MotsApres(toutNb, generale, 1), Valeurs(v->Stat.Generale, 0, 6));
    const auto [rosesNb, argentsNb] = PixelsRoseEtArgent("impression-stat-moyennes-orientation-page1-nb-administrateur", 1);
    EXPECT_EQ(rosesNb, 0);
    EXPECT_GT(argentsNb, 100);
    // the screen as it was
    EXPECT_EQ(FicheStatMoyenneOrientation->CodesOrientations(), codes);
}

// By class: one row per class of the level, each its pupils' general averages.
TEST_F(StatMoyenneOrientationDemo, ParClasseAuClavier) {
    ASSERT_NO_FATAL_FAILURE(AtteindreVue());
    ChoisirAuClavier(FicheStatMoyenneOrientation->ComboOrdonnee, 1);
    TFicheStatMoyenneOrientation* v = FicheStatMoyenneOrientation;
    ASSERT_TRUE(v->ParClasse());
    EXPECT_EQ(v->PanelMoyenne->Caption(), TraduireCle("EcnAffStatMoyenneOrientationMoyenneParClasse"));
    ASSERT_FALSE(v->Stat.Lignes.empty());
    const std::vector<uint32_t> classes = ClassesListeOrientation(niveau, 0);
    EXPECT_LE(v->Stat.Lignes.size(), classes.size());
    for (const LigneStatMoyennes& l : v->Stat.Lignes) EXPECT_EQ(l.Moyenne.size(), 8u) << l.Nom;
    test::SauverImage(f, "stat-moyennes-orientation-par-classe-administrateur");
    // the page's list panel stays hidden on both views: the view takes the page's width, and the
    // first view holds its resource list itself
    QWidget* liste = f->findChild<QWidget*>("PanelOrientation3Liste");
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->isHidden());
    EXPECT_GT(v->PanelAffichageStatMoyenneOrientation->width(), f->width() * 9 / 10);
    QToolButton* premier = BoutonVueStatOrientation(kVueStatOrientationClasse);
    ASSERT_NE(premier, nullptr);
    QTest::mouseClick(premier, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(VueStatOrientationCourante(), kVueStatOrientationClasse);
    EXPECT_FALSE(StatMoyennesOrientationAffichee());
    EXPECT_TRUE(liste->isHidden());
}

// Fewer rows a page than the header block and a subject row: refused, nothing printed; one more:
// printed.
TEST_F(StatMoyenneOrientationDemo, QuatorzeLignesRefuseesQuinzeImprimees) {
    ASSERT_NO_FATAL_FAILURE(AtteindreVue());
    TFicheImpStatMoyenneOrientation fi{std::function<SourceImpStatMoyenneOrientation()>(SourceEcranStatMoyenneOrientation)};
    TQRVCLReport& r = fi.QRVCLReport1;
    // the printout repeats no fixed title row: its own header block stands at each page's top
    r.LignesFixes = 0;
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
    ASSERT_TRUE(marges(kLignesParPageMinImpStatMoy - 1));
    messages.clear();
    EXPECT_FALSE(fi.Imprimer(false));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")});
    EXPECT_EQ(fi.DernierPassage.Lignes, 0u);
    EXPECT_EQ(test::PagesImprimees(), 0);

    ASSERT_TRUE(marges(kLignesParPageMinImpStatMoy));
    messages.clear();
    EXPECT_TRUE(fi.Imprimer(false));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_GT(test::PagesImprimees(), 2);
    EXPECT_NE(test::PageImprimee(2).find(U(TraduireCle("EcnAffStatMoyenneOrientationMoyenneParMatiere"))), std::string::npos)
        << "the title rows again on the second page";
}

} // namespace
} // namespace tvl
