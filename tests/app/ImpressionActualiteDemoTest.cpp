// The printout of one news item in the real program on the demonstration base, for an administrator
// made on the users screen: refused while the base has no item; the form opened on the item chosen
// by its ident, its styles set with the keyboard and the mouse (size 4 chosen, bold, the web colour
// picker, an alignment), previewed as PDF and pictures (yes/no, a list long enough for a second
// column, dotted lines) read back with pdftotext; the styles kept from one opening to the next, and
// the defaults again when the stored tree lacks one value; no item chosen, or an item deleted
// meanwhile, prints nothing and says so. From the news page, for a news editor: Ctrl+P prints the
// item chosen in the list, found by its ident.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>

#include "ActualitesDemoEssai.h"
#include "Artefacts.h"
#include "Boucle.h"
#include "GardeCrochet.h"
#include "CompositionSiteDemoEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/Ecran.h"
#include "objectdb/Traduction.h"
#include "platform/report/Report.h"
#include "print/ImpressionEssai.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/TvlChainesTexte.h"
#include "tables/web/LectureInformationsDiverses.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "web/FicheImpInternetActualite.h"
#include "web/InternetInfosDiverses.h"
#include "web/SelectionCouleurWeb.h"

namespace tvl::essai_demo {
namespace {
namespace impression_actualite_demo {

constexpr ::essai::CompteEssai kAdministrateurActualites{"AC", "ACTUALITE"};
constexpr char kCleImpActualiteDemo[] = "impListeInformationsDiverses";
constexpr char kSuffixeDroits[] = "-AC-administrateur";

class ImpressionActualiteDemo : public CompositionSiteDemoEssai {
public:
    uint32_t ouiNon = 0, liste = 0, textuelle = 0;

    void TearDown() override {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kCleImpActualiteDemo)) p->Vider();
        CompositionSiteDemoEssai::TearDown();
    }
    static std::string Nom(const std::string& nom) { return "actualite-impression-" + nom + kSuffixeDroits; }
    static std::string Pdf(const std::string& nom) { return (essai::DossierArtefacts() + "/" + QString::fromStdString(Nom(nom)) + ".pdf").toStdString(); }
    static std::string Texte(const std::string& nom) { return test::Poppler("pdftotext", {"-layout", QString::fromStdString(Pdf(nom)), "-"}); }
    static std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }

    static uint32_t Creer(const std::string& titre, uint8_t genre, uint32_t enumere, const std::string& corps, int32_t taille) {
        const uint32_t chaine = corps.empty() ? 0 : CreerTexteChaine(corps);
        EXPECT_TRUE(InformationDiverseCreer(0, enumere, titre, "Votre reponse", "Le principal", genre, 46000, 46000, 46100, true, chaine,
                                            taille))
            << titre;
        return InformationDiverseCourante().Ident;
    }
    // The three items: yes/no with a body of three paragraphs and a word longer than the line, a
    // single choice list of 45 choices, a written answer of 400 dots.
    void PreparerItems() {
        ASSERT_TRUE(EnumereCreer("Creneaux", false));
        const uint32_t enumere = StockageNumeroRecordCourant(UniteEnumeres().Table());
        for (int k = 1; k <= 45; ++k) ASSERT_TRUE(CreerChoixReponse(enumere, k, "Creneau numero " + std::to_string(k)));
        ouiNon = Creer("Sortie au musee", kReponseOuiNon, 0,
                       "Premier paragraphe de la sortie.\r\nDeuxieme paragraphe.\r\n\r\n" + std::string(150, 'W') + " fin", 10);
        liste = Creer("Reunion parents professeurs", kReponseListe, enumere, "Choisissez un creneau.", 10);
        textuelle = Creer("Vos remarques", kReponseTextuelle, 0, "", 400);
        ASSERT_NE(ouiNon, 0u);
        ASSERT_NE(liste, 0u);
        ASSERT_NE(textuelle, 0u);
    }
    // The form of that item, handed to the script once shown, closed with its button.
    void Imprimer(uint32_t ident, const std::function<void(TFicheImpListeInformationsDiverses*)>& script) {
        bool vu = false;
        test::Repondeur<TFicheImpListeInformationsDiverses> repondeur([&](TFicheImpListeInformationsDiverses* fi) {
            vu = true;
            script(fi);
            if (fi->isVisible()) QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        OuvrirImpInternetActualite(ident);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_TRUE(vu) << essai_coquille::MessagesVus(messages);
    }
    static void Apercu(TFicheImpListeInformationsDiverses* fi, const std::string& nom, QImage* page = nullptr) {
        QFile::remove(QString::fromStdString(Pdf(nom)));
        fi->QRVCLReport1.ShowPreview = [nom, page](report::Report& r) {
            if (page) *page = r.RenderPage(0, 60);
            EXPECT_TRUE(r.ExportPdf(Pdf(nom)));
            r.ExportPng((essai::DossierArtefacts() + "/" + QString::fromStdString(Nom(nom))).toStdString(), 90);
        };
        QTest::mouseClick(fi->QRVCLImprimante1->BtnApercu, Qt::LeftButton);
    }
    static void OngletMiseEnPage(TFicheImpListeInformationsDiverses* fi) {
        TQRVCLImprimante* p = fi->QRVCLImprimante1;
        QTabBar* b = p->Onglets->tabBar();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(p->Onglets->indexOf(p->OngletMiseEnPage)).center());
        ASSERT_TRUE(fi->GroupBoxStyles->isVisible());
    }
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }
    // The style chosen in the combo with the keyboard, from the first entry down.
    static void ChoisirStyle(TFicheImpListeInformationsDiverses* fi, int style) {
        QComboBox* c = fi->ComboBoxStyle;
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Home);
        for (int k = 0; k < style; ++k) QTest::keyClick(c, Qt::Key_Down);
        ASSERT_EQ(fi->StyleCourant, size_t(style));
    }
};

TEST_F(ImpressionActualiteDemo, StylesPagesEtCasLimitesDepuisLeProgramme) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateurComposition(kAdministrateurActualites, "Administrateur des actualites", {}));
    ASSERT_TRUE(AucuneInformationDiverse()) << "the demonstration base has no news item";

    // no item in the base: the print command says so and opens nothing
    messages.clear();
    {
        bool ouverte = false;
        test::Repondeur<TFicheImpListeInformationsDiverses> r([&](TFicheImpListeInformationsDiverses*) { ouverte = true; });
        OuvrirImpInternetActualite(0);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_FALSE(ouverte);
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("FicheImpListeInformationsDiversesAucuneActualite"));
    EXPECT_EQ(Utf8(messages[0]), "Aucune actualité n'a été saisie.");

    ASSERT_NO_FATAL_FAILURE(PreparerItems());

    // yes/no item: the styles set as a user sets them, then previewed
    QImage pageOuiNon;
    Imprimer(ouiNon, [&](TFicheImpListeInformationsDiverses* fi) {
        EXPECT_EQ(fi->Ident, ouiNon);
        ASSERT_NO_FATAL_FAILURE(OngletMiseEnPage(fi));
        EXPECT_EQ(fi->width(), 584);
        EXPECT_EQ(fi->height(), 577);
        EXPECT_EQ(fi->GroupBoxStyles->y(), 200);
        EXPECT_EQ(fi->GroupBoxStyles->title().toStdString(), " Styles de caractères ");
        // the stored default font is "arial": the combo shows its first entry, the style keeps its own
        EXPECT_EQ(fi->ComboBoxFontTitre->currentText().toStdString(), "Arial");
        EXPECT_EQ(fi->Styles[0].Police, "arial");
        EXPECT_EQ(fi->ComboTailleTitre->currentText().toStdString(), "14");
        EXPECT_TRUE(fi->BtnGrasTitre->Down() && fi->BtnSouligneTitre->Down() && !fi->BtnItaliqueTitre->Down());
        EXPECT_EQ(fi->LabelCaracteristiqueDuStyle->text().toStdString(), "Caractèristique du style \"Titres\"");
        test::SauverImage(fi, Nom("fenetre"));
        // the style and alignment buttons show no trace of a picture's key colour
        for (QWidget* b : std::initializer_list<QWidget*>{fi->BtnGrasTitre, fi->BtnItaliqueTitre, fi->BtnSouligneTitre, fi->BtnAlignGaucheTitre,
                                                          fi->BtnAlignCentretitre, fi->BtnAlignDroiteTitre}) {
            const QImage face = b->grab().toImage();
            int magenta = 0;
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x) {
                    const QColor k = face.pixelColor(x, y);
                    magenta += k.red() - k.green() > 60 && k.blue() - k.green() > 60;
                }
            EXPECT_EQ(magenta, 0) << b->objectName().toStdString();
        }

        // the body: size 4 (the first entry), bold, a colour of the web picker
        ASSERT_NO_FATAL_FAILURE(ChoisirStyle(fi, 1));
        EXPECT_EQ(fi->ComboTailleTitre->currentText().toStdString(), "10");
        fi->ComboTailleTitre->setFocus();
        QTest::keyClick(fi->ComboTailleTitre, Qt::Key_Home);
        EXPECT_EQ(fi->Styles[1].Taille, 4) << "size 4 can be chosen";
        QTest::keyClick(fi->ComboTailleTitre, Qt::Key_Down);
        QTest::keyClick(fi->ComboTailleTitre, Qt::Key_Down);
        EXPECT_EQ(fi->Styles[1].Taille, 8);
        Cliquer(fi->BtnGrasTitre);
        EXPECT_EQ(fi->Styles[1].Style, kGrasImpInfo);
        EXPECT_TRUE(fi->LabelTestCorps->font().bold());
        {
            test::Repondeur<TFicheSelectionCouleurWeb> r([](TFicheSelectionCouleurWeb* s) {
                QTest::mouseClick(s->ImageGrilleCouleur, Qt::LeftButton, {}, QPoint(10, 50));
            });
            Cliquer(fi->PanelCouleurTitre);
        }
        EXPECT_EQ(fi->Styles[1].Couleur, 0x003300u);
        EXPECT_EQ(fi->LabelTestCorps->palette().color(QPalette::WindowText), QColor(0, 0x33, 0));
        EXPECT_EQ(fi->LabelCaracteristiqueDuStyle->text().toStdString(), "Caractéristiques du style \"Corps du message\"");
        // the signatories centred; the font chosen with the mouse in the combo's list
        ASSERT_NO_FATAL_FAILURE(ChoisirStyle(fi, 2));
        EXPECT_TRUE(fi->BtnAlignDroiteTitre->Down());
        Cliquer(fi->BtnAlignCentretitre);
        EXPECT_EQ(fi->Styles[2].Alignement, kCentreImpInfo);
        EXPECT_TRUE(fi->BtnAlignCentretitre->Down() && !fi->BtnAlignDroiteTitre->Down());
        fi->ComboBoxFontTitre->setFocus();
        QTest::keyClick(fi->ComboBoxFontTitre, Qt::Key_End);
        EXPECT_EQ(fi->Styles[2].Police, "Verdana");
        // the answer text cannot be aligned
        ASSERT_NO_FATAL_FAILURE(ChoisirStyle(fi, 4));
        EXPECT_FALSE(fi->BtnAlignCentretitre->isEnabled());
        EXPECT_TRUE(fi->BtnAlignGaucheTitre->Down());
        ASSERT_NO_FATAL_FAILURE(ChoisirStyle(fi, 1));
        EXPECT_TRUE(fi->BtnAlignCentretitre->isEnabled());
        // the whole group within the layout tab, above the buttons
        EXPECT_TRUE(fi->CheckBoxReponse->isVisible());
        const QPoint basGroupe = fi->GroupBoxStyles->mapTo(fi, QPoint(0, fi->GroupBoxStyles->height()));
        EXPECT_LE(basGroupe.y(), fi->QRVCLImprimante1->BtnFermer->mapTo(fi, QPoint(0, 0)).y());
        test::SauverImage(fi, Nom("fenetre-styles"));

        Apercu(fi, "oui-non", &pageOuiNon);
        EXPECT_EQ(fi->DernierPassage.Pages, 1);
        EXPECT_EQ(fi->DernierePage.Cases.size(), 2u);
    });
    {
        const std::string t = Texte("oui-non");
        for (const char* mot : {"Sortie au musee", "Premier paragraphe de la sortie.", "Deuxieme paragraphe.", "Le principal", "Votre reponse",
                                "Oui", "Non", "fin"})
            EXPECT_NE(t.find(mot), std::string::npos) << mot << "\n" << t;
        // the paragraphs keep their breaks: each on a line of its own
        const size_t p1 = t.find("Premier paragraphe"), p2 = t.find("Deuxieme paragraphe");
        ASSERT_NE(p2, std::string::npos);
        EXPECT_NE(t.substr(p1, p2 - p1).find('\n'), std::string::npos) << t;
        // the word of 150 letters is cut over several lines, none longer than it
        size_t lignesW = 0, lettresW = 0;
        for (size_t debut = 0, fin; debut < t.size(); debut = fin + 1) {
            fin = t.find('\n', debut);
            if (fin == std::string::npos) fin = t.size();
            const std::string ligne = t.substr(debut, fin - debut);
            const size_t w = size_t(std::count(ligne.begin(), ligne.end(), 'W'));
            lignesW += w > 0;
            lettresW += w;
        }
        EXPECT_GE(lignesW, 2u) << t;
        EXPECT_EQ(lettresW, 150u) << t;
    }

    // closing kept the panel's settings and the five styles side by side
    {
        TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kCleImpActualiteDemo);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->Existe("OptionsVclQrImprimante"));
        for (const char* chemin : {"0.Police", "1.Taille", "2.Alignement", "3.Couleur", "4.Style"}) EXPECT_TRUE(p->Existe(chemin)) << chemin;
        EXPECT_EQ(p->LireEntier("1.Taille", 0), 8);
    }

    // opened again: the styles are those left at closing
    Imprimer(liste, [&](TFicheImpListeInformationsDiverses* fi) {
        EXPECT_EQ(fi->Styles[1].Taille, 8);
        EXPECT_EQ(fi->Styles[1].Style, kGrasImpInfo);
        EXPECT_EQ(fi->Styles[1].Couleur, 0x003300u);
        EXPECT_EQ(fi->Styles[2].Alignement, kCentreImpInfo);
        EXPECT_EQ(fi->Styles[2].Police, "Verdana");
        ASSERT_NO_FATAL_FAILURE(OngletMiseEnPage(fi));
        EXPECT_EQ(fi->ComboBoxFontTitre->currentText().toStdString(), "Arial");
        Apercu(fi, "liste");
        EXPECT_EQ(fi->DernierPassage.Pages, 1);
        EXPECT_EQ(fi->DernierePage.Colonnes, 2) << "45 choices go on in a second column";
        EXPECT_EQ(fi->DernierePage.Cases.size(), 45u);
        // several answers allowed: framed squares instead of circles
        ASSERT_TRUE(InformationsDiversesTrouverParIdent(liste));
        ASSERT_TRUE(StockageAllerAuRecord(UniteEnumeres().Table(), InformationDiverseCourante().NumeroEnumere));
        ASSERT_TRUE(EnumereModifierChoixMultiple(true));
        Apercu(fi, "liste-choix-multiple");
        EXPECT_EQ(fi->DernierePage.Cases.size(), 45u);
    });
    {
        const std::string t = Texte("liste");
        EXPECT_NE(t.find("Reunion parents professeurs"), std::string::npos) << t;
        // the first and the last choices side by side on one line: the second column starts at the top
        const size_t premier = t.find("Creneau numero 1 "), dernier = t.find("Creneau numero 45");
        ASSERT_NE(premier, std::string::npos) << t;
        ASSERT_NE(dernier, std::string::npos) << t;
        const size_t finPremier = t.find('\n', premier);
        const std::string ligne = t.substr(premier, finPremier - premier);
        EXPECT_NE(ligne.find("Creneau numero", 5), std::string::npos) << "the first line holds a choice of each column\n" << ligne;
    }

    // the stored tree without one of the five values: every style back to its default
    {
        TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kCleImpActualiteDemo);
        ASSERT_NE(p, nullptr);
        TProprietes* sous = ExtraireProprietes(p, "3");
        ASSERT_NE(sous, nullptr);
        TProprietes reste;
        for (int32_t k = 0; k < sous->NombreProprietes(); ++k) {
            std::string nom;
            TValeur v;
            sous->LireParIndice(k, nom, v);
            if (nom != "Alignement") reste.Ajouter(nom, v);
        }
        delete sous;
        TValeur v;
        ConstruireValeurProprietes(DupliquerProprietes(&reste), v);
        p->Ajouter("3", v);
        ASSERT_TRUE(p->Existe("3.Police"));
        ASSERT_FALSE(p->Existe("3.Alignement"));
    }
    Imprimer(textuelle, [&](TFicheImpListeInformationsDiverses* fi) {
        EXPECT_EQ(fi->Styles, StylesImpInformationParDefaut());
        Apercu(fi, "pointilles");
        EXPECT_EQ(fi->DernierPassage.Pages, 1);
        EXPECT_TRUE(fi->DernierePage.Cases.empty());
    });
    {
        const std::string t = Texte("pointilles");
        EXPECT_NE(t.find("Vos remarques"), std::string::npos) << t;
        // the 400 dots over several lines
        const size_t debut = t.find("Votre reponse");
        ASSERT_NE(debut, std::string::npos) << t;
        const std::string zone = t.substr(debut, t.find(Utf8(TraduireCle("VclQrReportMention")), debut) - debut);
        EXPECT_EQ(std::count(zone.begin(), zone.end(), '.'), 400) << zone;
        EXPECT_GE(std::count(zone.begin(), zone.end(), '\n'), 4) << zone;
    }

    // no row chosen on the news screen, then an item deleted by another station meanwhile: no row,
    // the report's own message, nothing printed
    const std::string vide = TraduireCle("VclQrReportAucuneDonneeAImprimer");
    for (const uint32_t ident : {uint32_t(0), ouiNon}) {
        SCOPED_TRACE(ident);
        messages.clear();
        Imprimer(ident, [&](TFicheImpListeInformationsDiverses* fi) {
            if (ident != 0) {
                ASSERT_TRUE(InformationsDiversesTrouverParIdent(ident));
                InformationDiverseSupprimer();
            }
            Apercu(fi, ident ? "supprimee" : "sans-ligne");
            EXPECT_EQ(fi->DernierPassage.Lignes, 0u);
            EXPECT_EQ(fi->DernierPassage.Pages, 0);
            EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf(ident ? "supprimee" : "sans-ligne"))));
            EXPECT_TRUE(fi->isVisible()) << "the form stays open";
        });
        EXPECT_NE(std::find(messages.begin(), messages.end(), vide), messages.end()) << essai_coquille::MessagesVus(messages);
    }
}

class ImpressionActualitePageDemo : public PageActualitesDemoEssai {
public:
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};
    void TearDown() override {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kCleImpActualiteDemo)) p->Vider();
        PageActualitesDemoEssai::TearDown();
    }
};

TEST_F(ImpressionActualitePageDemo, CtrlPImprimeLItemChoisiDansLaListe) {
    ASSERT_NO_FATAL_FAILURE(OuvrirRedacteur());
    ASSERT_TRUE(AdministrationEcrans.AutoriseImpressions());
    ASSERT_NO_FATAL_FAILURE(OuvrirActualites());
    // no item yet: Ctrl+P says so
    ASSERT_EQ(NombreItems(), 0u);
    messages.clear();
    CtrlP();
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("FicheImpListeInformationsDiversesAucuneActualite")}) << EtatCtrlP;
    EXPECT_EQ(FicheImpInternetActualiteOuverte(), nullptr);

    EXPECT_EQ(TaperDansLigneCreation("Kermesse de juin"), 1);
    EXPECT_EQ(TaperDansLigneCreation("Conseil de classe"), 1);
    const auto conseil = Item("Conseil de classe");
    ASSERT_TRUE(conseil);
    ASSERT_NO_FATAL_FAILURE(Selectionner("Kermesse de juin"));
    ASSERT_NO_FATAL_FAILURE(Selectionner("Conseil de classe"));
    EXPECT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn"));

    const std::string nom = "actualite-impression-page-des-actualites-RA-redacteur";
    const QString pdf = essai::DossierArtefacts() + "/" + QString::fromStdString(nom) + ".pdf";
    QFile::remove(pdf);
    // the printout reads the item without moving the items table off its current record (another
    // item's here)
    const auto kermesse = Item("Kermesse de juin");
    ASSERT_TRUE(kermesse);
    ASSERT_TRUE(InformationsDiversesTrouverParIdent(kermesse->Ident));
    const uint32_t courant = InformationDiverseCouranteNumero();
    bool vu = false;
    {
        test::Repondeur<TFicheImpListeInformationsDiverses> r([&](TFicheImpListeInformationsDiverses* fi) {
            vu = true;
            EXPECT_EQ(fi->Ident, conseil->Ident);
            test::SauverImage(fi, nom + "-fenetre");
            fi->QRVCLReport1.ShowPreview = [&](report::Report& rapport) {
                EXPECT_TRUE(rapport.ExportPdf(pdf.toStdString()));
                rapport.ExportPng((essai::DossierArtefacts() + "/" + QString::fromStdString(nom)).toStdString(), 90);
            };
            QTest::mouseClick(fi->QRVCLImprimante1->BtnApercu, Qt::LeftButton);
            EXPECT_EQ(fi->DernierPassage.Pages, 1);
            QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        CtrlP();
    }
    ASSERT_TRUE(vu) << EtatCtrlP;
    EXPECT_EQ(InformationDiverseCouranteNumero(), courant);
    const std::string t = test::Poppler("pdftotext", {"-layout", pdf, "-"});
    EXPECT_NE(t.find("Conseil de classe"), std::string::npos) << t;
    EXPECT_EQ(t.find("Kermesse"), std::string::npos) << "only the chosen item prints\n" << t;

    // the answers mode prints nothing: the command is not offered and Ctrl+P opens no printout
    ASSERT_NO_FATAL_FAILURE(CliquerWidget(FicheAffichageInternetInfosDiverses()->BtnAfficherReponsesInfosDiverses));
    ASSERT_EQ(ModeInfosDiverses(), kModeInfosDiversesReponses);
    EXPECT_FALSE(RegistreCoquille().RepondeurConcerne("PrintBtn"));
    {
        bool ouverte = false;
        test::Repondeur<TFicheImpListeInformationsDiverses> r([&](TFicheImpListeInformationsDiverses* fi) {
            ouverte = true;
            QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        CtrlP();
        EXPECT_FALSE(ouverte) << EtatCtrlP;
    }
    // back in the entry mode the command is offered again
    ASSERT_NO_FATAL_FAILURE(CliquerWidget(FicheAffichageInternetInfosDiverses()->BtnAfficherSaisieInfosDiverses));
    EXPECT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn"));
}

} // namespace impression_actualite_demo
} // namespace
} // namespace tvl::essai_demo
