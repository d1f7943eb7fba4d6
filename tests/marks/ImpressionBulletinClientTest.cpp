// The printout of the report-card appraisals by service, through the print command while the entry
// by service is the report cards' view, over the averages' small school, printed to a PDF printer
// and read back page by page: each service on a page of its own with the columns its template
// shows, the averages block and the general appraisal; the continuation pages of a service that
// does not fit; the groups view with its class column; a page too small; no class to print. Pictures
// taken with the rights of a staff user in modification mode who may enter every appraisal.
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
#include <cctype>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "EcoleMoyennes.h"
#include "ConnexionNotes.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "marks/bulletins/EcnAffBulletinClient.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/bulletins/TvlAffBulletinClient.h"
#include "marks/impressions/EcnImpBulletinClient.h"
#include "marks/saisie/EcnLstService.h"
#include "objectdb/Traduction.h"
#include "platform/report/PreviewWindow.h"
#include "platform/windows/CodePages.h"
#include "print/MargesEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/EtatBase.h"
#include "tables/notes/ListeServices.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"

namespace essai {
namespace {

using namespace tvl;

const std::string kIbcLongue =
    "Eleve serieux et applique qui participe volontiers a l'oral et rend un travail soigne ; les "
    "resultats progressent depuis la rentree, il faut maintenant approfondir les lecons "
    "et relire chaque copie avec attention avant de la rendre pour eviter les erreurs";
const std::string kIbcGenerale = "Classe agreable et serieuse dans l'ensemble, bon trimestre.";

class ImpressionBulletinClientEcole : public EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        // the default class every base has, first in the active-first index
        ClassesCreerParDefaut();
        BulletinsCreerParDefaut();
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
        Bulletin b = BulletinCourant();
        b.NombreRubriquesProfesseurs = 2;
        b.Professeurs[0].Affichee = b.Professeurs[1].Affichee = 1;
        b.Professeurs[0].Libelle.Affecter("Acquis");
        b.Professeurs[1].Libelle.Affecter("Conseils");
        ASSERT_TRUE(BulletinModifier(b));
        ASSERT_EQ(kIbcLongue.size(), 255u);
        ASSERT_TRUE(CreerAppreciation(A, classe, FR, 1, 1, kIbcLongue));
        ASSERT_TRUE(CreerAppreciation(A, classe, FR, 2, 1, "Continuer ainsi."));
        ASSERT_TRUE(CreerAppreciation(B, classe, FR, 1, 1, "Des efforts."));
        ASSERT_TRUE(CreerAppreciation(0, classe, FR, kGenreClasse, 1, kIbcGenerale));
        AffichagePeriodes.PeriodeAffichee = 1;
        // the secretary, whose group enters every appraisal
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        // the assistant, which the user's rights allow, is off unless a test switches it on
        AdministrationEcrans.ActiverAssistantAppreciation(false);
        disposition_.ClasseLargeur = disposition_.ClasseHauteur = 4;
        DispositionFenetrePrincipale = &disposition_;
        onglet = new QWidget;
        onglet->resize(1200, 600);
        onglet->show();
        QApplication::setActiveWindow(onglet);
        ASSERT_TRUE(QTest::qWaitForWindowActive(onglet));
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impAppreciationBulletins")) p->Vider();
        FinaliserImpBulletinClient();
        InitialiserImpBulletinClient();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
    }
    void TearDown() override {
        FinaliserImpBulletinClient();
        DesactiverChoixVuesBulletin();
        delete onglet;
        SelectionServices = {};
        SelectionRessources.Reinitialiser();
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impAppreciationBulletins")) p->Vider();
        EcoleDesMoyennes::TearDown();
    }
    // The entry by service of the resource view, on the service.
    void Ouvrir(int vue, uint32_t ressource, uint32_t service) {
        SelectionRessources.Genre = vue;
        SelectionRessources[vue].Definir(std::vector<uint32_t>{ressource});
        InscrireVuesSaisieBulletinClient();
        ActiverChoixVuesBulletin(onglet);
        ChoisirVueBulletin(vue == kVueRessourceGroupes ? kVueBulletinServicesGroupes : kVueBulletinServicesClasses);
        ASSERT_TRUE(SaisieBulletinClientAffichee());
        ASSERT_NE(FicheListeServicesSelection, nullptr);
        TVyxSortedStringList* l = FicheListeServicesSelection->ListeServicesSelection;
        l->ViderSelection();
        const auto& lignes = ListeServices().Lignes;
        for (size_t r = 0; r < lignes.size(); ++r)
            if (lignes[r].Service == service) l->SelectionnerLigne(int(r) + 1);
        ValiderSelectionServices();
        ASSERT_EQ(SelectionServices.Services, std::vector<uint32_t>{service});
        ActualiserSaisieBulletinClient(0);
        QApplication::processEvents();
    }
    // Runs the print command; the form, once shown, is handed to the action, which clicks.
    bool Commande(const std::function<void(TFicheImpBulletinClient&)>& action) {
        bool ouvert = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheImpBulletinClient*>(w); f && f->isVisible()) {
                    ouvert = true;
                    action(*f);
                    if (f->isVisible()) f->Close();
                    return;
                }
        });
        EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
        return ouvert;
    }
    // Prints with a radio; the kinds of the lines and the rows per page kept.
    void Imprimer(QRadioButton* TQRVCLImprimante::*radio, const std::function<void(TFicheImpBulletinClient&)>& avant = {}) {
        const bool ouvert = Commande([&](TFicheImpBulletinClient& f) {
            if (avant) avant(f);
            QTest::mouseClick(f.QRVCLImprimante1->*radio, Qt::LeftButton);
            QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            types = f.TypesLignes;
            colonnes = f.ColonnesLignes;
            parPage = f.QRVCLReport1.LignesParPage;
        });
        ASSERT_TRUE(ouvert);
    }
    // The user types a margin in centimetres and confirms it with Enter.
    static void Marge(TFicheImpBulletinClient& f, int i, const char* texte) {
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        QLineEdit* e = f.QRVCLImprimante1->EditsMarges[size_t(i)];
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, texte);
        QTest::keyClick(e, Qt::Key_Return);
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string Texte(int page) { return tvl::test::PageImprimee(page); }
    static int Pages() { return tvl::test::PagesImprimees(); }
    static void Image(const char* nom, int page) {
        test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", QString::number(page), "-l", QString::number(page), "-singlefile",
                                   QString::fromStdString(Pdf()), DossierArtefacts() + "/" + nom});
    }
    // A translated text as pdftotext writes it.
    static std::string U(const char* cle) { return win::ToQString(TraduireCle(cle)).toStdString(); }
    static bool Contient(const std::string& texte, const std::string& mot) { return texte.find(mot) != std::string::npos; }
    // Whitespace-free, so that the words of a text wrapped over several lines are found.
    static std::string Compact(std::string t) {
        t.erase(std::remove_if(t.begin(), t.end(), [](unsigned char c) { return std::isspace(c); }), t.end());
        return t;
    }
    // The class figures of the service as the entry by service computes them.
    std::vector<std::string> Moyennes(uint32_t service) {
        ContexteBulletinClient x;
        ContexteBulletinClient* garde = ContexteBulletinClientCourant;
        ContexteBulletinClientCourant = &x;
        bulletinclient::ConstruireLignesBulletinClient(service, 1, false);
        std::vector<std::string> m = {bulletinclient::LireMoyenneClasse(), bulletinclient::LireMoyennePlusBasse(),
                                      bulletinclient::LireMoyennePlusHaute()};
        ContexteBulletinClientCourant = garde;
        for (std::string& s : m) s = win::ToQString(s).toStdString();
        return m;
    }

    QWidget* onglet = nullptr;
    std::vector<int32_t> types;
    std::vector<uint16_t> colonnes;
    uint32_t parPage = 0;
    GardeCrochet<TRegistreCoquille> registre_{RegistreCoquille()};
    ConnexionNotes connexion_;
    TDispositionFenetrePrincipale disposition_;
    GardeCrochet<TDispositionFenetrePrincipale*> dispositionGarde_{DispositionFenetrePrincipale};
    test::GardeMarges marges_;
    test::ImprimantesEssai imprimantes_;
    test::MessagesScriptes messages_;
};

// Every service of every class: French, Latin, Maths and its two sub-services, each on a page of
// its own, whose title names the class, the subject, the teacher and the period; the columns of a
// first trimester with two appraisal blocks; the averages block with the class figures; French's
// general appraisal; A's 255-character appraisal whole, on a row as high as its wrapped lines.
TEST_F(ImpressionBulletinClientEcole, UnServiceParPage) {
    Ouvrir(kVueRessourceClasses, classe, FR);
    Imprimer(&TQRVCLImprimante::RadioTout);
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_EQ(Pages(), 5);
    const std::vector<std::string> sujets = {"Francais", "Latin", "Maths", "Ecrit", "Oral"};
    for (int p = 1; p <= 5; ++p) {
        SCOPED_TRACE(p);
        const std::string t = Texte(p);
        EXPECT_TRUE(Contient(t, sujets[size_t(p - 1)])) << t;
        EXPECT_TRUE(Contient(t, U("TvlConstClasse") + " : 3A")) << t;
        EXPECT_TRUE(Contient(t, U("EcnImpBulletinClientPeriode") + " : ")) << t;
        for (const char* titre : {"EcnAffBulletinClientNbDevoirs", "EcnAffBulletinClientMoyenneEleve", "EcnImpBulletinClientAppreciationA",
                                  "EcnImpBulletinClientAppreciationB"})
            EXPECT_TRUE(Contient(t, U(titre))) << titre << "\n" << t;
        // no third block in the template, no reminder in a first trimester, no class column by classes
        for (const char* absent : {"EcnImpBulletinClientAppreciationC", "EcnAffBulletinClientRappelMoyenne1", "TvlRepImpressionSuite"})
            EXPECT_FALSE(Contient(t, U(absent))) << absent << "\n" << t;
    }
    const std::string p1 = Texte(1);
    EXPECT_TRUE(Contient(p1, "PREMIER")) << p1;
    EXPECT_TRUE(Contient(Texte(2), "SECOND"));
    for (const std::string& m : Moyennes(FR)) EXPECT_TRUE(Contient(p1, m)) << m << "\n" << p1;
    // the long title does not fit the lowest average's box on this page: the medium one, not cut
    EXPECT_TRUE(Contient(p1, U("EcnAffBulletinClientMoyBas"))) << p1;
    EXPECT_FALSE(Contient(p1, U("EcnAffBulletinClientMoyennePlusBasse"))) << p1;
    // the entry by service keeps 210 characters of an appraisal when the template has two blocks
    for (const char* morceau : {"Eleveserieuxetapplique", "l'oraletrenduntravailsoigne", "progressentdepuislarentree",
                                "approfondirleslecons", "relirechaquecopieavec"})
        EXPECT_TRUE(Contient(Compact(p1), morceau)) << morceau << "\n" << p1;
    EXPECT_EQ(kIbcLongue.substr(203, 7), "attenti");
    EXPECT_TRUE(Contient(p1, "attenti\n")) << p1;
    EXPECT_FALSE(Contient(p1, "erreurs")) << p1;
    EXPECT_TRUE(Contient(p1, "Continuer ainsi.")) << p1;
    EXPECT_TRUE(Contient(Compact(p1), Compact(kIbcGenerale))) << p1;
    EXPECT_TRUE(Contient(p1, U("EcnAffBulletinAppreciationGene") + " 3A " + U("EcnAffBulletinPourLeService"))) << p1;
    EXPECT_FALSE(Contient(Texte(2), U("EcnAffBulletinAppreciationGene")));
    Image("impression-appreciations-services-p1", 1);

    // The document: each page begins with a service title, the fifth line is the first pupil;
    // A's row (the first) covers its wrapped appraisal and one line more, never under two lines.
    ASSERT_GT(parPage, 5u);
    ASSERT_EQ(types.size(), 5 * size_t(parPage));
    for (uint16_t c : colonnes) EXPECT_EQ(c & kColBcClasse, 0) << "no class column by classes";
    for (size_t page = 0; page < 5; ++page) {
        EXPECT_EQ(types[page * parPage], kLigneClientTitreService);
        EXPECT_EQ(types[page * parPage + 2], kLigneClientTitresColonnes);
        EXPECT_EQ(types[page * parPage + 3], kLigneClientVide);
        EXPECT_EQ(types[page * parPage + 4], kLigneClientEleve);
    }
    size_t suivante = 5;
    while (suivante < types.size() && types[suivante] == -1) ++suivante;
    EXPECT_GE(suivante - 4, 4u) << "the 255-character appraisal takes three lines or more, plus one";
    EXPECT_EQ(types[suivante], kLigneClientEleve);
    EXPECT_EQ(types[suivante + 1], -1) << "a row without appraisal still takes two lines";
    EXPECT_EQ(types[suivante + 2], kLigneClientEleve);
}

// A page too short for French (the largest font, top and bottom margins of 9.99 cm, three long
// appraisals): the next page begins with its title and "(suite)", the column titles again; no pupil
// row runs past a page's end; the averages block never starts on a page's last line, nor on a page
// without the service's title.
TEST_F(ImpressionBulletinClientEcole, SuiteSurLaPageSuivante) {
    ASSERT_TRUE(CreerAppreciation(B, classe, FR, 2, 1, kIbcLongue));
    ASSERT_TRUE(CreerAppreciation(C, classe, FR, 1, 1, kIbcLongue));
    Ouvrir(kVueRessourceClasses, classe, FR);
    Imprimer(&TQRVCLImprimante::RadioSelection, [](TFicheImpBulletinClient& f) {
        QTest::keyClick(f.QRVCLImprimante1->ComboTaille, Qt::Key_End);
        Marge(f, 0, "999");
        Marge(f, 1, "999");
        EXPECT_NEAR(f.QRVCLReport1.TopMargin(), 99.9, 0.05);
    });
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_GT(parPage, 5u);
    const int pages = Pages();
    ASSERT_GE(pages, 2) << parPage;
    ASSERT_EQ(types.size(), size_t(pages) * parPage);
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE(p);
        const std::string t = Texte(p);
        EXPECT_TRUE(Contient(t, "Francais")) << t;
        // a page begins with the service's title, or with the general appraisal that did not fit
        const int32_t premier = types[size_t(p - 1) * parPage];
        EXPECT_TRUE(premier == kLigneClientTitreService || premier == kLigneClientTitreAppreciationGenerale) << premier;
        EXPECT_EQ(Contient(t, U("TvlRepImpressionSuite")), p > 1 && premier == kLigneClientTitreService) << t;
        EXPECT_EQ(Contient(t, U("EcnImpBulletinClientAppreciationA")), premier == kLigneClientTitreService) << t;
    }
    for (size_t i = 0; i < types.size(); ++i) {
        if (types[i] == kLigneClientMoyennes) {
            EXPECT_NE(i % parPage, parPage - 1) << i;
        }
        if (types[i] != kLigneClientEleve) continue;
        size_t fin = i + 1;
        while (fin < types.size() && types[fin] == -1 && fin % parPage != 0) ++fin;
        EXPECT_EQ(i / parPage, (fin - 1) / parPage) << "row at line " << i + 1;
    }
    Image("impression-appreciations-services-suite", 2);
}

// The groups view: LATIN's services only, with the class column, its title naming the group.
TEST_F(ImpressionBulletinClientEcole, GroupeAvecColonneClasse) {
    Ouvrir(kVueRessourceGroupes, groupe, LAT);
    Imprimer(&TQRVCLImprimante::RadioExtraction);
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_EQ(Pages(), 1);
    const std::string t = Texte(1);
    EXPECT_TRUE(Contient(t, U("TvlConstGroupe") + " : LATIN")) << t;
    EXPECT_TRUE(Contient(t, "Latin")) << t;
    EXPECT_TRUE(Contient(t, U("TvlConstClasse"))) << t;
    EXPECT_TRUE(Contient(t, "3A")) << t;
    // Latin is optional: an average of at most 10 between parentheses, a higher one without
    EXPECT_TRUE(Contient(t, "(09,00)")) << t;
    EXPECT_FALSE(Contient(t, "(15,00)")) << t;
    ASSERT_FALSE(colonnes.empty());
    for (uint16_t c : colonnes) EXPECT_NE(c & kColBcClasse, 0);
    Image("impression-appreciations-services-groupe", 1);
}

// The general appraisal left out when the box is unticked; the choice kept for the next time.
TEST_F(ImpressionBulletinClientEcole, SansAppreciationGenerale) {
    Ouvrir(kVueRessourceClasses, classe, FR);
    Imprimer(&TQRVCLImprimante::RadioSelection, [](TFicheImpBulletinClient& f) {
        ASSERT_TRUE(f.CheckBoxAppreciationGenerale->Checked());
        QTest::mouseClick(f.CheckBoxAppreciationGenerale, Qt::LeftButton, {}, QPoint(6, 9));
    });
    EXPECT_FALSE(Contient(Compact(Texte(1)), Compact(kIbcGenerale)));
    bool coche = true;
    EXPECT_TRUE(Commande([&](TFicheImpBulletinClient& f) { coche = f.CheckBoxAppreciationGenerale->Checked(); }));
    EXPECT_FALSE(coche);
}

// The preview, then "Imprimer" in the preview window: the pages go to the printer and the form
// closes as after a print.
TEST_F(ImpressionBulletinClientEcole, ImpressionDepuisLApercu) {
    Ouvrir(kVueRessourceClasses, classe, FR);
    bool vu = false, ferme = false;
    EXPECT_TRUE(Commande([&](TFicheImpBulletinClient& f) {
        QTest::mouseClick(f.QRVCLImprimante1->RadioSelection, Qt::LeftButton);
        f.QRVCLReport1.ShowPreview = [&](report::Report& r) {
            report::PreviewWindow w(r);
            w.resize(900, 700);
            w.show();
            QApplication::processEvents();
            w.grab().save(DossierArtefacts() + "/impression-appreciations-services-apercu.png");
            QTest::mouseClick(w.findChild<QToolButton*>("BtnImprimer"), Qt::LeftButton);
            vu = true;
        };
        QTest::mouseClick(f.QRVCLImprimante1->BtnApercu, Qt::LeftButton);
        ferme = f.ModalResult() != vcl::mrNone;
    }));
    EXPECT_TRUE(vu);
    EXPECT_TRUE(ferme);
    EXPECT_EQ(Pages(), 1);
    EXPECT_TRUE(Contient(Texte(1), "Francais"));
}

// Bad input: a landscape page with margins of 9.99 cm above and below is too small: it prints nothing and says so; with no active class the form does not
// open and the reason is shown.
TEST_F(ImpressionBulletinClientEcole, RefusSansRienImprimer) {
    Ouvrir(kVueRessourceClasses, classe, FR);
    Imprimer(&TQRVCLImprimante::RadioTout, [](TFicheImpBulletinClient& f) {
        QTest::mouseClick(f.QRVCLImprimante1->BtnPaysage, Qt::LeftButton);
        Marge(f, 0, "999");
        Marge(f, 1, "999");
    });
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TraduireCle("TvlRepImpressionEspaceImpressionInsuffisant"));
    EXPECT_EQ(messages_.Titres[0], TraduireCle("TvlRepImpressionImpressionImpossible"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));

    messages_.Textes.clear();
    ASSERT_TRUE(ModifierActiveClasseParHandle(classe, false));
    EXPECT_FALSE(Commande([](TFicheImpBulletinClient&) {}));
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie"));
}

} // namespace
} // namespace essai
