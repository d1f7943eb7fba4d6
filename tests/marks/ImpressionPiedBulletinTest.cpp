// The footer appraisals printout, opened with the print command while the footer view of the
// report-cards tab is shown, printed to PDF and read back page by page: the class and period line,
// the column titles, one line per pupil for a heading, the whole block with a pupil's header kept
// on the same page as his headings, an empty grid and a page too small refused with their reasons.
// Taken with the administrator's rights (every pupil's appraisal may be entered).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "marks/appreciations/EcnAppreciation.h"
#include "marks/bulletins/EcnAffAppPiedBulletin.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/EcnLstPiedBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/impressions/EcnImpAppPiedBulletin.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "objectdb/Traduction.h"
#include "platform/report/PreviewWindow.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace essai {
namespace {

using namespace tvl;

std::string IpbMots(const char* debut, size_t n) {
    std::string s;
    for (int i = 0; s.size() < n; ++i) s += std::string(debut) + std::to_string(i) + " ";
    return s.substr(0, n);
}

class ImpressionPied : public EcoleDesMoyennes {
protected:
    GardeCrochet<TRegistreCoquille> registre_{RegistreCoquille()};
    GardeCrochet<AdministrationPourEcrans> droits_{AdministrationEcrans};
    ConnexionNotes connexion_;
    GardeCrochet<int> onglet_{OngletCourant};
    uint32_t modele = 0;
    QWidget fenetre;
    QWidget* hote = nullptr;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        Remettre();
        // the secretary, every right in modification; the assistant switched off
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        AdministrationEcrans.ActiverAssistantAppreciation(false);
        OngletCourant = kOngletBulletins;
        // readable names for the text read back
        const char* noms[4][2] = {{"ALPHA", "Anne"}, {"BRAVO", "Bruno"}, {"CHARLIE", "Chloe"}, {"DELTA", "Denis"}};
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[size_t(i)]));
            ASSERT_TRUE(ModifierNomEleve(noms[i][0]));
            ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[size_t(i)]));
            ASSERT_TRUE(ModifierPrenomEleve(noms[i][1]));
        }
        // the class's template for T1: the council's headings 1 and 2, comment 4, school life 7
        BulletinsCreerParDefaut();
        ASSERT_TRUE(BulletinsCreer("Modele"));
        modele = NumeroCourant(UniteBulletins());
        Bulletin b = BulletinCourant();
        const char* titres[7] = {"Avis du conseil", "Felicitations", "Mise en garde", "Commentaire", "Remarque", "Autre", "Vie scolaire"};
        for (int h = 0; h < 7; ++h) {
            b.Pied[h].Libelle.Affecter(titres[h]);
            b.Pied[h].Affichee = h == 0 || h == 1 || h == 3 || h == 6;
        }
        ASSERT_TRUE(BulletinModifier(b));
        ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 1));
        ASSERT_TRUE(ModifierBulletinRelationPeriodeClasse(modele));
        SelectionRessources[kVueRessourceClasses].Remplacer(classe);
        AffichagePeriodes.PeriodeAffichee = 1;
        fenetre.resize(1100, 620);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1100, 620);
        fenetre.show();
        VyxPrinter().SetPrinterIndex(0);
        // each test starts from the default settings, whatever an earlier one saved
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impAppPiedBulletin")) p->Vider();
        std::remove(Pdf().c_str());
    }
    void TearDown() override {
        FinaliserImpAppPiedBulletin();
        Remettre();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        EcoleDesMoyennes::TearDown();
    }
    static void Remettre() {
        FinaliserImpAppPiedBulletin();
        FinaliserSaisiePiedBulletin();
        FinaliserAssistantAppreciation();
        FinaliserChoixVuesBulletin();
        FinaliserOngletBulletins();
        InitialiserOngletBulletins();
        InitialiserChoixVuesBulletin();
        InitialiserAssistantAppreciation();
        InitialiserSaisiePiedBulletin();
        InitialiserImpAppPiedBulletin();
    }
    void Ouvrir() {
        ActiverOngletBulletins(hote, kPageBulletinsSaisie);
        ASSERT_NE(FicheAffichageSaisieBulletin, nullptr);
        QTest::mouseClick(FicheAffichageSaisieBulletin->BtnAffPiedBulletin, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(SaisiePiedBulletinActive());
    }
    void ChoisirElement(uint32_t bloc, uint32_t rubrique) {
        const auto& e = FicheListePiedBulletin->Elements;
        for (size_t i = 0; i < e.size(); ++i)
            if (e[i].Bloc == bloc && e[i].Rubrique == rubrique) {
                TVyxStringList* l = FicheListePiedBulletin->ListePiedBulletin;
                vcl::TRect r;
                l->RectangleCellule(0, int(i) + 1, r);
                QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
                QApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no element " << bloc << "/" << rubrique;
    }
    void Ecrire(uint32_t eleve, int32_t rubrique, const std::string& texte) {
        ASSERT_TRUE(CreerAppreciation(eleve, classe, 0, rubrique, 1, texte));
    }

    static std::string Pdf() { return tvl::test::ImprimantesEssai::Fichier("Bureau"); }
    static int Pages() { return tvl::test::PagesImprimees(); }
    static std::string Page(int n) { return tvl::test::PageImprimee(n); }
    static std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
    // The panel, as the user sets it: the font size picked with the keyboard, the top and bottom
    // margins typed (millimetres and tenths), then the print button.
    static void Regler(TFicheImpAppPiedBulletin& f, int taille, const char* haut = nullptr, const char* bas = nullptr) {
        TQRVCLImprimante* p = f.QRVCLImprimante1;
        if (taille) {
            p->ComboTaille->setFocus();
            for (int i = 0; i < 40 && p->ComboTaille->currentText().toInt() < taille; ++i) QTest::keyClick(p->ComboTaille, Qt::Key_Down);
            for (int i = 0; i < 40 && p->ComboTaille->currentText().toInt() > taille; ++i) QTest::keyClick(p->ComboTaille, Qt::Key_Up);
        }
        int i = 0;
        for (const char* m : {haut, bas}) {
            QLineEdit* e = p->EditsMarges[size_t(i++)];
            if (!m) continue;
            QTest::mouseClick(e, Qt::LeftButton);
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(e, Qt::Key_Home);
            QTest::keyClicks(e, m);
            QTest::keyClick(e, Qt::Key_Return);
        }
    }
    // Runs the print command; the form, once shown, is handed to the action (which clicks).
    bool Commande(const std::function<void(TFicheImpAppPiedBulletin&)>& action) {
        bool ouvert = false;
        QTimer::singleShot(0, [&ouvert, action] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheImpAppPiedBulletin*>(w); f && f->isVisible()) {
                    ouvert = true;
                    action(*f);
                    if (f->isVisible()) f->Close();
                    return;
                }
        });
        EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
        QApplication::processEvents();
        return ouvert;
    }

    tvl::test::ImprimantesEssai imprimantes_;
    tvl::test::MessagesScriptes messages_;
    std::vector<TFicheImpAppPiedBulletin::LigneConstruite> lignes;
    uint32_t parPage = 0;
    void Imprimer(int taille = 0, const char* haut = nullptr, const char* bas = nullptr) {
        const bool ouvert = Commande([&](TFicheImpAppPiedBulletin& f) {
            Regler(f, taille, haut, bas);
            QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            lignes = f.LignesConstruites;
            parPage = f.LignesParPage;
        });
        ASSERT_TRUE(ouvert);
    }
    // Every drawn line's cells end on its own page, unless the group is longer than a page.
    void VerifierPages() const {
        ASSERT_GT(parPage, 0u);
        for (size_t n = 0; n < lignes.size(); ++n) {
            if (lignes[n].Remplissage) continue;
            if (lignes[n].LignesSup + 1 > parPage) continue;
            EXPECT_LT(n % parPage + lignes[n].LignesSup, parPage) << "line " << n + 1 << " " << lignes[n].Texte;
        }
    }
};

// One heading: a line per pupil with name, average and appraisal, a pupil without appraisal on one
// line, the class and period over the column titles; a long appraisal covers its following lines.
TEST_F(ImpressionPied, UneRubriqueUneLigneParEleve) {
    Ecrire(A, 1, "Bon trimestre, continuez ainsi.");
    Ecrire(B, 1, IpbMots("travail", 250));
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    ChoisirElement(1, 1);
    ASSERT_EQ(ContextePiedBulletin.Lignes.size(), 3u);
    EXPECT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn"));
    ASSERT_NO_FATAL_FAILURE(Imprimer());
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_GE(lignes.size(), 4u);
    EXPECT_EQ(lignes[0].Texte, "ALPHA Anne");
    EXPECT_EQ(lignes[0].Appreciation, "Bon trimestre, continuez ainsi.");
    EXPECT_EQ(lignes[0].LignesSup, 0u);
    EXPECT_FALSE(lignes[0].Gris);
    EXPECT_EQ(lignes[1].Texte, "BRAVO Bruno");
    EXPECT_GE(lignes[1].LignesSup, 2u) << "250 characters on more than two lines";
    for (uint32_t k = 1; k <= lignes[1].LignesSup; ++k) EXPECT_TRUE(lignes[1 + k].Remplissage);
    const auto& c = lignes[2 + lignes[1].LignesSup];
    EXPECT_EQ(c.Texte, "CHARLIE Chloe");
    EXPECT_EQ(c.Appreciation, "");
    EXPECT_EQ(c.LignesSup, 0u);
    EXPECT_EQ(lignes.size(), 3u + lignes[1].LignesSup);
    VerifierPages();

    ASSERT_EQ(Pages(), 1);
    const std::string p1 = Page(1);
    std::string periode;
    RecupererNomPeriode(1, periode);
    for (const std::string& attendu :
         {Utf8(TraduireCle("EcnImpAppPiedBulletinAppreciationsDePiedDeBulletin")), std::string("3A"),
          Utf8(TraduireCle("TvlConstPeriode") + " : " + periode), Utf8(TraduireCle("EcnAffAppPiedBulletinEleve")),
          std::string("Moyenne"), std::string("Avis du conseil"), std::string("ALPHA Anne"),
          std::string("continuez ainsi."), std::string("BRAVO Bruno"), std::string("travail0"), std::string("CHARLIE Chloe")})
        EXPECT_NE(p1.find(attendu), std::string::npos) << attendu << "\n" << p1;
    EXPECT_LT(p1.find("ALPHA"), p1.find("BRAVO"));
    EXPECT_LT(p1.find("BRAVO"), p1.find("CHARLIE"));
    const QString png = DossierArtefacts() + "/impression-pied-bulletin-rubrique";
    tvl::test::Poppler("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()), png});
    EXPECT_TRUE(QFile::exists(png + ".png"));
}

// The whole council block in a large font: each pupil's grey header line and his two headings stay
// on one page; a pupil whose lines do not fit what is left starts the next page, the rest of the
// page filled with blank lines.
TEST_F(ImpressionPied, BlocEntierEleveJamaisCoupe) {
    for (uint32_t e : {A, B, C}) {
        Ecrire(e, 1, IpbMots("conseil", 240));
        Ecrire(e, 2, IpbMots("bravo", 200));
    }
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    ChoisirElement(1, 0);
    ASSERT_EQ(ContextePiedBulletin.Lignes.size(), 9u);
    ASSERT_NO_FATAL_FAILURE(Imprimer(16));
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    VerifierPages();
    // the groups: header, heading 1, heading 2 per pupil
    std::vector<size_t> entetes;
    for (size_t n = 0; n < lignes.size(); ++n)
        if (lignes[n].Gris) entetes.push_back(n);
    ASSERT_EQ(entetes.size(), 3u);
    bool deplace = false;
    for (size_t k = 0; k < entetes.size(); ++k) {
        const size_t debut = entetes[k];
        const size_t fin = k + 1 < entetes.size() ? entetes[k + 1] : lignes.size();
        size_t dernier = fin;
        while (dernier > debut && lignes[dernier - 1].Remplissage) --dernier;
        // the pupil's lines (header to his last heading's lines) on one page
        size_t finGroupe = debut;
        for (size_t n = debut; n < fin; ++n)
            if (!lignes[n].Remplissage) finGroupe = n + lignes[n].LignesSup;
        EXPECT_EQ(debut / parPage, finGroupe / parPage) << "pupil " << k << " per page " << parPage;
        if (debut % parPage == 0 && debut > 0) deplace = true;
        EXPECT_EQ(lignes[debut + 1].Texte, "Avis du conseil");
        EXPECT_TRUE(lignes[debut + 1].Moyenne.empty());
    }
    ASSERT_TRUE(deplace) << "the font and margins should push one pupil to a new page: " << parPage << " lines per page";
    const int pages = Pages();
    ASSERT_GE(pages, 2);
    // each page starts with its titles, and a pupil's name stands on the page of his headings
    for (int p = 1; p <= pages; ++p) {
        const std::string t = Page(p);
        EXPECT_NE(t.find("3A"), std::string::npos) << p;
        for (const char* nom : {"ALPHA", "BRAVO", "CHARLIE"}) {
            const size_t n = std::string(t).find(nom);
            if (n == std::string::npos) continue;
            EXPECT_NE(t.find("conseil0", n), std::string::npos) << nom << " on page " << p << "\n" << t;
        }
    }
    const QString png = DossierArtefacts() + "/impression-pied-bulletin-bloc";
    tvl::test::Poppler("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()), png});
    EXPECT_TRUE(QFile::exists(png + ".png"));
}

// A grid row whose lines make more than 255 characters: the line keeps 255 of them, its height
// follows the whole text (a row holding just those 255 characters takes fewer lines).
TEST_F(ImpressionPied, AppreciationLongueCoupee) {
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    ChoisirElement(1, 1);
    ASSERT_GE(ContextePiedBulletin.Lignes.size(), 2u);
    const std::string entier = IpbMots("long", 600);
    ContextePiedBulletin.Lignes[0].Lignes = {entier.substr(0, 200), entier.substr(201, 200), entier.substr(402)};
    std::string coupe;
    for (const std::string& l : ContextePiedBulletin.Lignes[0].Lignes) coupe += (coupe.empty() ? "" : " ") + l;
    coupe = coupe.substr(0, 255);
    ContextePiedBulletin.Lignes[1].Lignes = {coupe};
    ASSERT_NO_FATAL_FAILURE(Imprimer());
    ASSERT_GE(lignes.size(), 2u);
    EXPECT_EQ(lignes[0].Appreciation.size(), 255u);
    const auto& b = lignes[1 + lignes[0].LignesSup];
    EXPECT_EQ(b.Appreciation, lignes[0].Appreciation);
    EXPECT_GT(lignes[0].LignesSup, b.LignesSup) << "the whole text is higher than its first 255 characters";
    VerifierPages();
}

// In the largest font the averages column is narrow: each average prints whole (its font lowered),
// never cut short into another figure.
TEST_F(ImpressionPied, GrandePoliceMoyennesEntieres) {
    Ecrire(A, 1, "Bon trimestre.");
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    ChoisirElement(1, 1);
    ASSERT_NO_FATAL_FAILURE(Imprimer(30));
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_GE(Pages(), 1);
    std::string texte;
    for (int p = 1; p <= Pages(); ++p) texte += Page(p);
    size_t moyennes = 0;
    for (const auto& l : lignes) {
        if (l.Remplissage || l.Moyenne.empty()) continue;
        ++moyennes;
        EXPECT_NE(texte.find(Utf8(l.Moyenne)), std::string::npos) << l.Moyenne << "\n" << texte;
    }
    EXPECT_GT(moyennes, 0u);
    EXPECT_EQ(texte.find(",."), std::string::npos) << texte;
    const QString png = DossierArtefacts() + "/impression-pied-bulletin-grande-police";
    tvl::test::Poppler("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()), png});
    EXPECT_TRUE(QFile::exists(png + ".png"));
    // the large font saved by the form is not left to the next tests
    if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impAppPiedBulletin")) p->Vider();
}

// The preview: shut without printing, the form stays for another try; "Imprimer" in the preview
// window sends the pages to the printer and the form closes as after a print.
TEST_F(ImpressionPied, ApercuPuisImpression) {
    Ecrire(A, 1, "Bon trimestre, continuez ainsi.");
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    ChoisirElement(1, 1);
    for (const bool imprimerDepuisApercu : {false, true}) {
        SCOPED_TRACE(imprimerDepuisApercu);
        std::remove(Pdf().c_str());
        bool vu = false, ferme = false;
        EXPECT_TRUE(Commande([&](TFicheImpAppPiedBulletin& f) {
            f.QRVCLReport1.ShowPreview = [&](report::Report& r) {
                report::PreviewWindow w(r);
                w.resize(900, 700);
                w.show();
                QApplication::processEvents();
                if (imprimerDepuisApercu) QTest::mouseClick(w.findChild<QToolButton*>("BtnImprimer"), Qt::LeftButton);
                vu = true;
            };
            QTest::mouseClick(f.QRVCLImprimante1->BtnApercu, Qt::LeftButton);
            ferme = f.ModalResult() != vcl::mrNone;
        }));
        EXPECT_TRUE(vu);
        EXPECT_EQ(ferme, imprimerDepuisApercu);
        EXPECT_EQ(QFile::exists(QString::fromStdString(Pdf())), imprimerDepuisApercu);
    }
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_EQ(Pages(), 1);
    EXPECT_NE(Page(1).find("ALPHA Anne"), std::string::npos);
}

// No element chosen: the grid is empty and the command says so without a form. With margins that
// leave no room for a line, the framework's message and no file.
TEST_F(ImpressionPied, GrilleVideEtPageTropPetite) {
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    ASSERT_TRUE(ContextePiedBulletin.Lignes.empty());
    EXPECT_FALSE(Commande([](TFicheImpAppPiedBulletin&) {}));
    EXPECT_EQ(messages_.Textes, (std::vector<std::string>{TraduireCle("VclQrReportAucuneDonneeAImprimer")}));
    messages_.Textes.clear();

    ChoisirElement(1, 1);
    ASSERT_FALSE(ContextePiedBulletin.Lignes.empty());
    const bool ouvert = Commande([&](TFicheImpAppPiedBulletin& f) {
        QTest::mouseClick(f.QRVCLImprimante1->BtnPaysage, Qt::LeftButton);
        Regler(f, 30, "999", "999");
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        parPage = f.LignesParPage;
        lignes = f.LignesConstruites;
    });
    ASSERT_TRUE(ouvert);
    EXPECT_EQ(parPage, 0u);
    EXPECT_TRUE(lignes.empty());
    EXPECT_EQ(messages_.Textes, (std::vector<std::string>{TraduireCle("VclQrReportEspaceImpressionInsuffisant")}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));
}

// Line counts of wrapped texts: empty and short texts take one line, a text twice as wide as the
// column takes at least two, a word longer than the column stays on its own line.
TEST(ImpressionPiedLignes, CompterLignes) {
    struct Cas {
        std::string texte;
        int32_t largeur;
        int32_t minimum, maximum;
    };
    const std::string mots = IpbMots("mot", 200);
    for (const Cas& c : {Cas{"", 1000, 1, 1}, Cas{"Court.", 4000, 1, 1}, Cas{mots, 4000, 2, 6}, Cas{mots, 100000, 1, 1},
                         Cas{"a " + std::string(80, 'x') + " b", 300, 3, 3}}) {
        const int32_t n = CompterLignesImp(c.texte, "Arial", 10, 600, c.largeur);
        EXPECT_GE(n, c.minimum) << c.texte.substr(0, 20) << " " << c.largeur;
        EXPECT_LE(n, c.maximum) << c.texte.substr(0, 20) << " " << c.largeur;
    }
}

// The page rule, 10 lines a page: a pupil's group starts the next page when it does not fit what is
// left; at a page start it stays, even longer than a page (no blank page before it).
TEST(ImpressionPiedLignes, PageNeuveAvantGroupe) {
    struct Cas {
        uint32_t faits, lignes;
        bool neuve;
    };
    for (const Cas& c : {Cas{0, 3, false}, Cas{0, 14, false}, Cas{20, 14, false}, Cas{7, 3, false}, Cas{7, 4, true},
                         Cas{19, 2, true}, Cas{19, 1, false}}) {
        EXPECT_EQ(PageNeuveAvantBloc(c.faits, c.lignes, 10), c.neuve) << c.faits << " " << c.lignes;
    }
}

} // namespace
} // namespace essai
