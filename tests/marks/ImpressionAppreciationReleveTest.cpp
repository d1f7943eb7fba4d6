// The transcript appraisals printout, opened with the print command while the appraisal page of
// the transcripts is shown (by class, by group), printed to PDF and read back page by page: each
// service on a page of its own under its title, the pupils' blocks with their tests, averages and
// appraisals, the class column only for a group, a pupil block moved whole to the next page under
// a continued title, the averages never alone at a page top, and no blank page after a service.
// Taken with the administrator's rights (every appraisal may be entered).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "controls/LiensCoquille.h"
#include "EcoleMoyennes.h"
#include "ConnexionNotes.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "marks/saisie/EcnLstService.h"
#include "marks/impressions/EcnImpAppreciationReleve.h"
#include "marks/releves/EcnAppreciationReleve.h"
#include "marks/releves/impression/ImpressionReleve.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/notes/ListeServices.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlAffAppreciationReleve.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/services/TvlService.h"
#include "tables/personnes/TvlProfesseur.h"

namespace essai {
namespace {

using namespace tvl;

std::string IarMots(const char* debut, size_t n) {
    std::string s;
    for (int i = 0; s.size() < n; ++i) s += std::string(debut) + std::to_string(i) + " ";
    return s.substr(0, n);
}

// The page rule of the row table, 10 rows a page: a block moves to the next page only when it
// does not fit in what is left, is not at a page start, and fits a fresh page under its title.
TEST(ImpressionAppreciationRelevePages, ReglesDePage) {
    const PagesAppreciationReleve p{10};
    struct Cas {
        uint32_t lignes, bloc, titre;
        bool debut;
        uint32_t reste;
        bool deplacer;
    };
    const Cas cas[] = {
        {0, 3, 4, true, 10, false},   // a page start: the block goes here
        {10, 3, 4, true, 10, false},  // the end of page 1 is the start of page 2
        {7, 3, 4, false, 3, false},   // ends exactly at the page end: stays
        {7, 4, 4, false, 3, true},    // one row too many: next page
        {9, 6, 4, false, 1, true},    //
        {5, 7, 4, false, 5, false},   // longer than a fresh page under its title: runs over here
        {5, 6, 4, false, 5, true},    // exactly a fresh page under its title
        {13, 2, 3, false, 7, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(p.DebutPage(c.lignes), c.debut) << c.lignes;
        EXPECT_EQ(p.Reste(c.lignes), c.reste) << c.lignes;
        EXPECT_EQ(p.Deplacer(c.lignes, c.bloc, c.titre), c.deplacer) << c.lignes << " " << c.bloc;
    }
}

class ImpressionAppreciationReleve : public EcoleDesMoyennes {
protected:
    GardeCrochet<TSelectionServices> services_{SelectionServices};
    GardeCrochet<TRegistreCoquille> registre_{RegistreCoquille()};
    GardeCrochet<bool> ecran_{EcranReleveAffiche};
    QWidget fenetre;
    QWidget* hote = nullptr;
    tvl::test::ImprimantesEssai imprimantes_;
    tvl::test::MessagesScriptes messages_;
    std::vector<TFicheImpAppreciationReleve::LigneConstruite> lignes;
    uint32_t parPage = 0;
    ConnexionNotes connexion_;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        // a services chooser left by an earlier test would hand its own rows to the printout
        LibererFichesOuvertes();
        essai::InstallerInterlocuteurLocal();
        // the default class, which the count of active classes leaves out
        ClassesCreerParDefaut();
        MaquettesReleveCreerParDefaut();
        ASSERT_TRUE(ModifierMaquetteReleveClasseParHandle(classe, MaquetteReleveStandard()));
        ASSERT_TRUE(StockageAllerAuRecord(UniteMaquettesReleve().Table(), MaquetteReleveStandard()));
        ASSERT_TRUE(MaquetteReleveModifierAfficherAppreciations(true));
        // the secretary, whose group may enter the services' appraisals
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        // the assistant, which the user's rights allow, is off unless a test switches it on
        AdministrationEcrans.ActiverAssistantAppreciation(false);
        AffichagePeriodes.PeriodeAffichee = 1;
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
        SelectionRessources[kVueRessourceGroupes].Definir(std::vector<uint32_t>{groupe});
        SelectionServices.Services = {FR};
        fenetre.resize(1000, 600);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1000, 600);
        fenetre.show();
        EcranReleveAffiche = true;
        FinaliserImpAppreciationReleve();
        InitialiserImpAppreciationReleve();
        InitialiserImpressionReleves();
        VyxPrinter().SetPrinterIndex(0);
        // each test starts from the default settings, whatever an earlier one saved
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impAppreciationReleve")) p->Vider();
        std::remove(Pdf().c_str());
    }
    void TearDown() override {
        FinaliserImpAppreciationReleve();
        FinaliserAppreciationReleveEcran();
        LibererFichesOuvertes();
        SelectionRessources[kVueRessourceClasses].Vider();
        SelectionRessources[kVueRessourceGroupes].Vider();
        TGestionnaireTypesInterlocuteur::Finaliser();
        EcoleDesMoyennes::TearDown();
    }
    static std::string Pdf() { return tvl::test::ImprimantesEssai::Fichier("Bureau"); }
    static int Pages() { return tvl::test::PagesImprimees(); }
    static std::string Page(int n) { return tvl::test::PageImprimee(n); }
    static std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
    // The print command; the form gets the radio, the font size picked with the keyboard and the
    // margins typed, then its print button.
    bool Imprimer(const std::function<QRadioButton*(TQRVCLImprimante*)>& radio, int taille = 0, const char* haut = nullptr,
                  const char* bas = nullptr) {
        bool ouvert = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheImpAppreciationReleve*>(w); f && f->isVisible()) {
                    ouvert = true;
                    TQRVCLImprimante* p = f->QRVCLImprimante;
                    QTest::mouseClick(radio(p), Qt::LeftButton);
                    if (taille) {
                        p->ComboTaille->setFocus();
                        for (int i = 0; i < 40 && p->ComboTaille->currentText().toInt() < taille; ++i)
                            QTest::keyClick(p->ComboTaille, Qt::Key_Down);
                        for (int i = 0; i < 40 && p->ComboTaille->currentText().toInt() > taille; ++i)
                            QTest::keyClick(p->ComboTaille, Qt::Key_Up);
                    }
                    int k = 0;
                    for (const char* m : {haut, bas}) {
                        QLineEdit* e = p->EditsMarges[size_t(k++)];
                        if (!m) continue;
                        QTest::mouseClick(e, Qt::LeftButton);
                        QTest::keyClick(e, Qt::Key_Home);
                        QTest::keyClicks(e, m);
                        QTest::keyClick(e, Qt::Key_Return);
                    }
                    QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
                    lignes = f->LignesConstruites;
                    parPage = f->LignesParPage;
                    if (f->isVisible()) f->Close();
                    return;
                }
        });
        EXPECT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn"));
        EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
        QApplication::processEvents();
        return ouvert;
    }
    static QRadioButton* Extraction(TQRVCLImprimante* p) { return p->RadioExtraction; }
    // Row indexes of a kind.
    std::vector<size_t> Rangs(uint8_t genre) const {
        std::vector<size_t> v;
        for (size_t n = 0; n < lignes.size(); ++n)
            if (lignes[n].Genre == genre) v.push_back(n);
        return v;
    }
    // The page rules over the rows built: services start pages, pupil blocks and the averages'
    // two rows stay on one page, the averages have a row of theirs above them on their page, and
    // the rows fill whole pages.
    void VerifierPages() const {
        ASSERT_GT(parPage, 0u);
        EXPECT_EQ(lignes.size() % parPage, 0u);
        const std::string suite = TraduireCle("TvlRepImpressionSuite");
        for (size_t n = 0; n < lignes.size(); ++n) {
            const auto& l = lignes[n];
            if (l.Genre == kLigneAppRelTitre && !l.Texte1.empty() && l.Texte1.find(suite) == std::string::npos) {
                EXPECT_EQ(n % parPage, 0u) << "a service starts at row " << n;
            }
            if (l.Genre == kLigneAppRelEleve && l.Etendue > 0) {
                EXPECT_LE(n % parPage + size_t(l.Etendue), parPage) << "block at " << n << " split";
            }
            if (l.Genre == kLigneAppRelMoyennes) {
                EXPECT_NE(n % parPage, 0u) << "averages alone at the top of a page";
                EXPECT_LT(n % parPage + 1, parPage) << "averages split";
            }
            if (n % parPage == 0 && n > 0 && l.Genre != kLigneAppRelVide) {
                EXPECT_EQ(l.Genre, kLigneAppRelTitre) << "a page goes on without its title at " << n;
            }
        }
        for (size_t p = 0; p < lignes.size() / parPage; ++p) {
            bool donnee = false;
            for (size_t n = p * parPage; n < (p + 1) * parPage; ++n) donnee |= lignes[n].Genre != kLigneAppRelVide;
            EXPECT_TRUE(donnee) << "page " << p + 1 << " is blank";
        }
    }
};

// By class, the services of the selected class: French, Maths (its sub-services on rows of their
// own) and Latin, each from a page of its own; no class column; B's long appraisal on its lines.
TEST_F(ImpressionAppreciationReleve, ParClasseUnServiceParPage) {
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, kGenreReleve, 1, "Bon travail."));
    ASSERT_TRUE(CreerAppreciation(B, classe, FR, kGenreReleve, 1, IarMots("serieux", 240)));
    ASSERT_TRUE(CreerAppreciation(A, classe, LAT, kGenreReleve, 1, "Latiniste."));
    AfficherPanelAppreciationReleve(hote, 3);
    ASSERT_TRUE(PanelAppreciationReleveAffiche());
    ASSERT_TRUE(Imprimer(Extraction));
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    VerifierPages();
    const std::vector<size_t> titres = Rangs(kLigneAppRelTitre);
    ASSERT_FALSE(titres.empty());
    // the pupil rows of French: A's name shaded, the tests count, the appraisal
    const std::vector<size_t> eleves = Rangs(kLigneAppRelEleve);
    ASSERT_FALSE(eleves.empty());
    EXPECT_NE(lignes[titres[0]].Appreciation, "") << "a short title keeps its details on its row";
    const auto& a = lignes[eleves[0]];
    EXPECT_NE(a.Texte1.find("A"), std::string::npos);
    EXPECT_TRUE(a.Grise);
    EXPECT_TRUE(a.Editable);
    EXPECT_EQ(a.Appreciation, "Bon travail.");
    EXPECT_EQ(a.Etendue, 1);
    const auto& b = lignes[eleves[1]];
    EXPECT_GE(b.Etendue, 2) << "240 characters on two lines at least";
    EXPECT_EQ(Rangs(kLigneAppRelMoyennes).size(), size_t(Pages())) << "one service a page here";
    // read back: a service per page, titled with its teacher, class, subject and period
    std::string periode;
    RecupererNomPeriode(1, periode);
    const int pages = Pages();
    ASSERT_GE(pages, 3);
    std::vector<std::string> matieres;
    for (int p = 1; p <= pages; ++p) {
        const std::string t = Page(p);
        EXPECT_NE(t.find(Utf8(TraduireCle("EcnImpAppreciationReleveTitrePage"))), std::string::npos) << t;
        EXPECT_NE(t.find("Classe : 3A"), std::string::npos) << t;
        EXPECT_NE(t.find(Utf8(TraduireCle("TvlConstPeriode") + " : " + periode)), std::string::npos) << t;
        EXPECT_NE(t.find(Utf8(TraduireCle("EcnAffAppreciationReleveEleve"))), std::string::npos) << t;
        for (const char* m : {"Francais", "Maths", "Latin"})
            if (t.find(std::string("Mati")) != std::string::npos && t.find(m) != std::string::npos) matieres.push_back(m);
    }
    for (const char* m : {"Francais", "Maths", "Latin"})
        EXPECT_NE(std::find(matieres.begin(), matieres.end(), m), matieres.end()) << m;
    const std::string p1 = Page(1);
    EXPECT_NE(p1.find("Bon travail."), std::string::npos) << p1;
    EXPECT_NE(p1.find("serieux0"), std::string::npos) << p1;
    const QString png = DossierArtefacts() + "/impression-appreciations-releve-classe";
    tvl::test::Poppler("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()), png});
    EXPECT_TRUE(QFile::exists(png + ".png"));
}

// In a large font with wide margins, a page holds few rows: a pupil's block that does not fit is
// moved whole under the continued title, and the averages never open a page alone.
TEST_F(ImpressionAppreciationReleve, BlocsEntiersEtTitresRepetes) {
    for (uint32_t e : {A, B, C}) ASSERT_TRUE(CreerAppreciation(e, classe, FR, kGenreReleve, 1, IarMots("appreciation", 250)));
    AfficherPanelAppreciationReleve(hote, 3);
    ASSERT_TRUE(Imprimer(Extraction, 20, "700", "700"));
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    VerifierPages();
    const std::string suite = TraduireCle("TvlRepImpressionSuite");
    size_t suites = 0;
    for (const auto& l : lignes)
        if (l.Genre == kLigneAppRelTitre && l.Texte1.find(suite) != std::string::npos) ++suites;
    EXPECT_GE(suites, 1u) << parPage << " rows a page";
    const int pages = Pages();
    EXPECT_EQ(size_t(pages), lignes.size() / parPage);
    // read back: a page that goes on with a service says so in its title
    for (int p = 1; p <= pages; ++p) {
        const auto& l = lignes[size_t(p - 1) * parPage];
        const bool continuee = l.Genre == kLigneAppRelTitre && l.Texte1.find(suite) != std::string::npos;
        EXPECT_EQ(Page(p).find(Utf8(suite)) != std::string::npos, continuee) << "page " << p << "\n" << Page(p);
    }
    const QString png = DossierArtefacts() + "/impression-appreciations-releve-suite";
    tvl::test::Poppler("pdftoppm", {"-png", "-r", "60", "-f", "2", "-l", "2", "-singlefile", QString::fromStdString(Pdf()), png});
    EXPECT_TRUE(QFile::exists(png + ".png"));
}

// With French's teacher's name too long to share a row with the service's details, the title
// takes two rows, the details alone on the second, above the blank row and the column headers;
// in a large font, the tests counts and averages whole in their narrow columns.
TEST_F(ImpressionAppreciationReleve, TitreSurDeuxRangs) {
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, kGenreReleve, 1, "Bon travail."));
    {
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), p1));
        Professeur p = ProfesseurCourant();
        p.Nom.Affecter("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
        p.Prenom.Affecter("WWWWWWWWWWWWWWWW");
        ASSERT_TRUE(ModifierProfesseur(p, false));
    }
    AfficherPanelAppreciationReleve(hote, 3);
    ASSERT_TRUE(PanelAppreciationReleveAffiche());
    ASSERT_TRUE(Imprimer(Extraction, 16));
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    VerifierPages();
    ASSERT_GE(Pages(), 1);
    ASSERT_GE(lignes.size(), 5u);
    EXPECT_EQ(lignes[0].Genre, kLigneAppRelTitre);
    EXPECT_NE(lignes[0].Texte1.find("WWWW"), std::string::npos) << lignes[0].Texte1;
    EXPECT_EQ(lignes[0].Appreciation, "") << "the details do not fit beside the name";
    EXPECT_EQ(lignes[1].Genre, kLigneAppRelTitre);
    EXPECT_EQ(lignes[1].Texte1, "");
    EXPECT_NE(lignes[1].Appreciation.find(TraduireCle("TvlConstClasse") + " : 3A"), std::string::npos) << lignes[1].Appreciation;
    EXPECT_EQ(lignes[2].Genre, kLigneAppRelVide);
    EXPECT_EQ(lignes[3].Genre, kLigneAppRelEntete);
    EXPECT_EQ(lignes[4].Genre, kLigneAppRelEleve);
    const std::string p1 = Page(1);
    EXPECT_NE(p1.find("WWWW"), std::string::npos) << p1;
    EXPECT_NE(p1.find("Classe : 3A"), std::string::npos) << p1;
    EXPECT_NE(p1.find("Bon travail."), std::string::npos) << p1;
    // the figures printed whole in their narrow columns (the font lowered), never cut short
    for (size_t n : Rangs(kLigneAppRelEleve)) {
        if (n >= parPage) break;
        for (const std::string& chiffre : {lignes[n].Texte3, lignes[n].Texte4}) {
            if (chiffre.empty()) continue;
            EXPECT_NE(p1.find(" " + Utf8(chiffre)), std::string::npos) << chiffre << "\n" << p1;
        }
    }
    EXPECT_EQ(p1.find(",."), std::string::npos) << p1;
    const QString png = DossierArtefacts() + "/impression-appreciations-releve-titre-long";
    tvl::test::Poppler("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()), png});
    EXPECT_TRUE(QFile::exists(png + ".png"));
}

// By group: the form takes the groups' captions for its radios.
TEST_F(ImpressionAppreciationReleve, ParGroupeLibelles) {
    SelectionServices.Services = {LAT};
    AfficherPanelAppreciationReleve(hote, 4);
    ASSERT_TRUE(PanelAppreciationReleveAffiche());
    std::string extraction, tout;
    bool ouvert = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheImpAppreciationReleve*>(w); f && f->isVisible()) {
                ouvert = true;
                EXPECT_EQ(f->GenreRessource, 4);
                extraction = f->QRVCLImprimante->RadioExtraction->text().toStdString();
                tout = f->QRVCLImprimante->RadioTout->text().toStdString();
                QTest::mouseClick(f->QRVCLImprimante->BtnFermer, Qt::LeftButton);
                if (f->isVisible()) f->Close();
                return;
            }
    });
    EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
    ASSERT_TRUE(ouvert);
    EXPECT_NE(extraction.find(Utf8(TraduireCle("EcnImpAppreciationReleveServicesGroupesSelectionnes"))), std::string::npos) << extraction;
    EXPECT_NE(tout.find(Utf8(TraduireCle("EcnImpAppreciationReleveServicesTousGroupes"))), std::string::npos) << tout;
}

// By group, LATIN chosen: the group's own Latin service (no class) prints the group's pupils A and
// B, each with his class and appraisal, C (not in the group) nowhere; every page under the group's
// title. Read back page by page.
TEST_F(ImpressionAppreciationReleve, ParGroupeLesElevesDuGroupe) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), LAT));
    const uint32_t latin = NouveauService(ServiceCourant().Matiere, 0, groupe, p2);
    ASSERT_TRUE(CreerAppreciation(A, classe, latin, kGenreReleve, 1, "Traduit avec soin."));
    ASSERT_TRUE(CreerAppreciation(B, classe, latin, kGenreReleve, 1, "Version hesitante."));
    // a main service whose parent is the group's Latin: its rows come under the pupils' names too
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), latin));
    const uint32_t identLatin = ServiceCourant().Ident;
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), LAT));
    NouveauService(ServiceCourant().Matiere, classe, groupe, p1);
    Service partie = ServiceCourant();
    partie.Pere = identLatin;
    ASSERT_TRUE(ServiceModifier(partie));
    SelectionServices.Services = {latin};
    AfficherPanelAppreciationReleve(hote, 4);
    ASSERT_TRUE(PanelAppreciationReleveAffiche());
    ASSERT_TRUE(Imprimer(Extraction));
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    VerifierPages();
    // the rows built for the group's Latin: A and B in the class 3A with their appraisals
    std::vector<std::string> eleves;
    for (size_t n : Rangs(kLigneAppRelEleve)) {
        const auto& l = lignes[n];
        if (l.Etendue == 0) continue;
        eleves.push_back(l.Texte1 + " " + l.Texte2 + " " + l.Appreciation);
    }
    EXPECT_NE(std::find(eleves.begin(), eleves.end(), "A 3A Traduit avec soin."), eleves.end());
    EXPECT_NE(std::find(eleves.begin(), eleves.end(), "B 3A Version hesitante."), eleves.end());
    for (const std::string& e : eleves) {
        EXPECT_NE(e.substr(0, 2), "C ") << e;
        EXPECT_NE(e.substr(0, 1), " ") << "a pupil block without its pupil";
    }
    // read back: the group's title on every page, both appraisals printed beside the class
    const int pages = Pages();
    ASSERT_GE(pages, 1);
    std::string tout;
    for (int p = 1; p <= pages; ++p) {
        const std::string t = Page(p);
        EXPECT_NE(t.find(Utf8(TraduireCle("TvlConstGroupe")) + " : LATIN"), std::string::npos) << "page " << p << "\n" << t;
        tout += t;
    }
    for (const char* texte : {"Traduit avec soin.", "Version hesitante."}) {
        const size_t ligne = tout.rfind('\n', tout.find(texte));
        ASSERT_NE(tout.find(texte), std::string::npos) << texte << "\n" << tout;
        const std::string l = tout.substr(ligne + 1, tout.find('\n', tout.find(texte)) - ligne - 1);
        EXPECT_NE(l.find("3A"), std::string::npos) << l;
    }
    const QString png = DossierArtefacts() + "/impression-appreciations-releve-groupe";
    tvl::test::Poppler("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()), png});
    EXPECT_TRUE(QFile::exists(png + ".png"));
}

// With no room for a row: the message, no file; the transcript printout never answers here.
TEST_F(ImpressionAppreciationReleve, PageTropPetite) {
    AfficherPanelAppreciationReleve(hote, 3);
    EXPECT_FALSE(LancerImpressionReleves(true)) << "the appraisal page prints its own printout";
    ASSERT_TRUE(Imprimer(
        [](TQRVCLImprimante* p) {
            QTest::mouseClick(p->BtnPaysage, Qt::LeftButton);
            return p->RadioExtraction;
        },
        30, "999", "999"));
    EXPECT_EQ(parPage, 0u);
    EXPECT_TRUE(lignes.empty());
    EXPECT_EQ(messages_.Textes, (std::vector<std::string>{TraduireCle("TvlRepImpressionEspaceImpressionInsuffisant")}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));
}

// No active class besides the default one: the reason instead of the form.
TEST_F(ImpressionAppreciationReleve, AucuneClasseActive) {
    AfficherPanelAppreciationReleve(hote, 3);
    ASSERT_TRUE(ModifierActiveClasseParHandle(classe, false));
    bool ouvert = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheImpAppreciationReleve*>(w); f && f->isVisible()) {
                ouvert = true;
                f->Close();
            }
    });
    EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
    QApplication::processEvents();
    EXPECT_FALSE(ouvert);
    EXPECT_EQ(messages_.Textes, (std::vector<std::string>{TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie")}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));
}

} // namespace
} // namespace essai
