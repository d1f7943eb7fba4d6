// The news tab's character styles page as a user drives it, docked in a host, on a base made on disk:
// the secretary "SEC" (modification group) or "LEC" (consultation group) logged in through the login
// window. What a stored font or size outside the lists shows, the buttons and lists that write the
// style's options at once (the strike-out bit kept), the answer text's alignment, the colour from the
// picker, the consultation mode, and the options read back from the base saved and reopened.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <memory>
#include <string>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/EssaiBaseDisque.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/VclPanel.h"
#include "tables/web/ConversionsWeb.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "web/InternetStyleCaractere.h"
#include "web/PagesOptionsInternet.h"
#include "web/SelectionCouleurWeb.h"

using namespace tvl;

namespace {

// Fixture for the page's tests. SetUp makes a new base on disk and an empty host. A test then logs
// in with Connecter, stores any options it wants loaded, and takes the docked page from Page. The
// login comes first because what the page lets the user edit depends on the account.
class StylesCaracteresActualites : public ::essai::BaseSurDisque {
protected:
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;
    // Parent of the docked page, so it has to outlive it: TearDown resets it after the page has
    // been released.
    std::unique_ptr<TVyxPanel> hote;

    // A failed ASSERT here skips the test body, but TearDown still runs and copes with a host not
    // yet made. The file name must stay the one Rouvrir opens.
    void SetUp() override {
        PreparerCoquille();
        choix = Chemin("Styles.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(true, true));
        // The helpers below pass a style number from 0 to 4 straight to PoliceActualites, so the
        // five records are checked once here.
        for (uint32_t n = 0; n < 5; ++n) ASSERT_NE(PoliceActualites(n), 0u) << "style " << n;
        hote = std::make_unique<TVyxPanel>();
        hote->SetBevelOuter(TBevelCut::bvNone);
        hote->resize(620, 520);
        // Shown before any page is docked: a child of a hidden parent is never visible, and the
        // tests check visibility and click on the children.
        hote->show();
    }
    // Order matters: the page goes first, then its host, and the base class ends last, once no
    // window is left that could read the base.
    void TearDown() override {
        LibererInternetStyleCaractere();
        LibererFichesOuvertes();
        FinaliserInternetStyleCaractere();
        FinaliserSelectionCouleurWeb();
        hote.reset();
        BaseSurDisque::TearDown();
    }
    // Returns nothing because ASSERT_TRUE can only be used in a function returning void.
    void Connecter(::essai::CompteEssai compte) { ASSERT_TRUE(connexion.Connecter(compte)); }
    // Hands back the global page pointer, which can be null, so the tests assert it first. They
    // keep it in a QPointer, which turns null by itself when the page is destroyed.
    TFicheInternetStyleCaractere* Page() {
        AfficherInternetStyleCaractere(hote.get());
        return FicheInternetStyleCaractere;
    }
    static std::string Texte(uint32_t style, const char* nom) { return LireChaineOption(PoliceActualites(style), nom, 0); }
    // Reads the option in its stored text form, the genre telling which kind it is: a colour comes
    // back as "#0000FF", an alignment as "taCenter".
    static std::string TexteStocke(uint32_t style, const char* nom, uint8_t genre) {
        return OptionsPublicationLireTexte(genre, PoliceActualites(style), nom, 0);
    }
    // The style chosen in the list with the keyboard, from the first.
    static void ChoisirStyle(TFicheInternetStyleCaractere* f, int style) {
        // Home makes the start independent of the style shown before; each Down then moves one
        // entry. For style 3 the list passes through 1 and 2 on the way.
        f->ComboBoxStyle->setFocus();
        QTest::keyClick(f->ComboBoxStyle, Qt::Key_Home);
        for (int i = 0; i < style; ++i) QTest::keyClick(f->ComboBoxStyle, Qt::Key_Down);
        ASSERT_EQ(f->ComboBoxStyle->currentIndex(), style);
    }
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // Proves that the options reached the file and not just memory. The page is released before
    // the base closes, so a test must not use its page pointer afterwards, and it asks
    // PoliceActualites again for the records.
    void Rouvrir() {
        LibererInternetStyleCaractere();
        LibererFichesOuvertes();
        ASSERT_TRUE(EnregistrerBase(0));
        FermerBase();
        ASSERT_TRUE(OuvrirBase(Chemin("Styles.TVL"), false));
    }
    void Photographier(const char* nom) { hote->grab().save(essai::DossierArtefacts() + "/" + nom); }
};

// The odd values are written before the page is made, since the page reads them when it loads a
// style.
TEST_F(StylesCaracteresActualites, PoliceEtTailleHorsListeEtTrouvees) {
    Connecter(::essai::kSecretaire);
    const uint32_t titres = PoliceActualites(0), corps = PoliceActualites(1);
    ASSERT_TRUE(EcrireChaineOption("Comic Sans", titres, "Nom", 0));
    ASSERT_TRUE(EcrireEntierOption(72, titres, "Taille", 0));
    ASSERT_TRUE(EcrireEntierOption(13, corps, "Taille", 0));
    QPointer<TFicheInternetStyleCaractere> f = Page();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ComboBoxfontTitre->currentText(), "Arial") << "a font outside the list shows the first";
    EXPECT_EQ(Texte(0, "Nom"), "Comic Sans") << "and stays stored until another is chosen";
    EXPECT_EQ(f->ComboTailleTitre->currentText(), "72");
    EXPECT_EQ(f->ComboTailleTitre->count(), 18);

    // the stored "arial" of a new base is the list's "Arial"; 13 is not a size of the list
    ChoisirStyle(f, 1);
    EXPECT_EQ(f->ComboBoxfontTitre->currentText(), "Arial");
    // The stored 13 has no entry, so the list falls back to its first one, 4, while the base keeps
    // 13.
    EXPECT_EQ(f->ComboTailleTitre->currentText(), "4");
    EXPECT_EQ(LireEntierOption(corps, "Taille", 0), 13) << "loading writes nothing";
    EXPECT_EQ(f->LabelCaracteristiqueDuStyle->Caption().find("\"Corps du message\"") != std::string::npos, true)
        << f->LabelCaracteristiqueDuStyle->Caption();

    // choosing writes at once: the last font, a size with the keyboard
    f->ComboBoxfontTitre->setFocus();
    // End jumps to the last entry, which the next check expects to be Verdana.
    QTest::keyClick(f->ComboBoxfontTitre, Qt::Key_End);
    EXPECT_EQ(Texte(1, "Nom"), "Verdana");
    f->ComboTailleTitre->setFocus();
    // The step starts from the entry shown, not from the stored size: Down goes from 4 to 6, and 6
    // replaces the 13.
    QTest::keyClick(f->ComboTailleTitre, Qt::Key_Down);
    EXPECT_EQ(LireEntierOption(corps, "Taille", 0), 6);
    EXPECT_EQ(f->LabelTestCorps->Font().Name(), "Verdana");
    EXPECT_EQ(f->LabelTestCorps->Font().Size(), 6);
    EXPECT_EQ(Texte(0, "Nom"), "Comic Sans") << "the titles untouched";

    Rouvrir();
    EXPECT_EQ(Texte(0, "Nom"), "Comic Sans");
    EXPECT_EQ(LireEntierOption(PoliceActualites(0), "Taille", 0), 72);
    EXPECT_EQ(Texte(1, "Nom"), "Verdana");
    EXPECT_EQ(LireEntierOption(PoliceActualites(1), "Taille", 0), 6);
}

TEST_F(StylesCaracteresActualites, BoutonsDeStyleEtAlignements) {
    Connecter(::essai::kSecretaire);
    // the titles: strike-out alone, then bold pressed
    ASSERT_TRUE(EcrireStyleOption(vcl::fsStrikeOut, PoliceActualites(0), "Style", 0));
    QPointer<TFicheInternetStyleCaractere> f = Page();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->BtnGrasTitre->Down());
    EXPECT_TRUE(f->BtnAlignGaucheTitre->Down());
    Cliquer(f->BtnGrasTitre);
    EXPECT_TRUE(f->BtnGrasTitre->Down());
    EXPECT_EQ(LireStyleOption(PoliceActualites(0), "Style", 0), vcl::fsBold | vcl::fsStrikeOut) << "the strike-out bit kept";
    EXPECT_TRUE(f->LabelTestTitre->Font().Style() & vcl::fsBold) << "the preview title turns bold";

    struct Cas {
        const char* geste;
        // A pointer to member, so the table can name a button before it is tied to a particular
        // page.
        TVyxSpeedButton* TFicheInternetStyleCaractere::*bouton;
        uint8_t style;
        const char* alignement;
    };
    // The rows build on one another and cannot be reordered. The titles start as bold and
    // strike-out; italic is added, then underline, which sets all four flags, 15. Clicking bold
    // again removes that flag alone, and the three alignment rows must leave the style as it is.
    const Cas cas[] = {
        {"italic pressed", &TFicheInternetStyleCaractere::BtnItaliqueTitre, vcl::fsBold | vcl::fsItalic | vcl::fsStrikeOut, "taLeftJustify"},
        {"underline pressed", &TFicheInternetStyleCaractere::BtnSouligneTitre, 15, "taLeftJustify"},
        {"bold released", &TFicheInternetStyleCaractere::BtnGrasTitre, vcl::fsItalic | vcl::fsUnderline | vcl::fsStrikeOut, "taLeftJustify"},
        {"right", &TFicheInternetStyleCaractere::BtnAlignDroiteTitre, vcl::fsItalic | vcl::fsUnderline | vcl::fsStrikeOut, "taRightJustify"},
        {"centre", &TFicheInternetStyleCaractere::BtnAlignCentretitre, vcl::fsItalic | vcl::fsUnderline | vcl::fsStrikeOut, "taCenter"},
        {"left", &TFicheInternetStyleCaractere::BtnAlignGaucheTitre, vcl::fsItalic | vcl::fsUnderline | vcl::fsStrikeOut, "taLeftJustify"},
    };
    for (const Cas& c : cas) {
        // QPointer has no ->* operator, hence data().
        Cliquer(f.data()->*c.bouton);
        EXPECT_EQ(LireStyleOption(PoliceActualites(0), "Style", 0), c.style) << c.geste;
        // Both options are read after every click, so a style button that disturbed the alignment,
        // or the reverse, would show up.
        EXPECT_EQ(TexteStocke(0, "Alignement", web::kGenreAlignement), c.alignement) << c.geste;
    }
    // The table ended on left; this click leaves right stored, which is the 1 read back after
    // reopening.
    Cliquer(f->BtnAlignDroiteTitre);
    EXPECT_EQ(f->LabelTestTitre->Alignment, vcl::TAlignment::taRightJustify);

    // the signatory shows its own right alignment and italic; the answer text has no alignment to choose
    ChoisirStyle(f, 2);
    EXPECT_TRUE(f->BtnAlignDroiteTitre->Down());
    EXPECT_TRUE(f->BtnItaliqueTitre->Down());
    EXPECT_FALSE(f->BtnGrasTitre->Down());
    EXPECT_TRUE(f->BtnAlignDroiteTitre->isEnabled());
    ChoisirStyle(f, 4);
    for (TVyxSpeedButton* b : {f->BtnAlignGaucheTitre, f->BtnAlignCentretitre, f->BtnAlignDroiteTitre})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(f->BtnAlignGaucheTitre->Down());
    // Compared with its own earlier value, so the check holds whatever alignment the base gives
    // this style.
    const std::string avant = TexteStocke(4, "Alignement", web::kGenreAlignement);
    Cliquer(f->BtnAlignDroiteTitre);
    EXPECT_EQ(TexteStocke(4, "Alignement", web::kGenreAlignement), avant);
    EXPECT_TRUE(f->BtnGrasTitre->isEnabled()) << "its other characteristics stay editable";
    // Back on a style that has an alignment, the buttons must be usable again: the disabling
    // belongs to the style, not to the page.
    ChoisirStyle(f, 0);
    EXPECT_TRUE(f->BtnAlignDroiteTitre->isEnabled());
    Photographier("styles-actualites-SEC-secretaire-modification.png");

    Rouvrir();
    EXPECT_EQ(LireStyleOption(PoliceActualites(0), "Style", 0), vcl::fsItalic | vcl::fsUnderline | vcl::fsStrikeOut);
    EXPECT_EQ(LireAlignementOption(PoliceActualites(0), "Alignement", 0), 1) << "right";
}

TEST_F(StylesCaracteresActualites, CouleurChoisieDansLeSelecteur) {
    Connecter(::essai::kSecretaire);
    QPointer<TFicheInternetStyleCaractere> f = Page();
    ASSERT_NE(f, nullptr);
    ChoisirStyle(f, 3);
    EXPECT_EQ(TexteStocke(3, "Couleur", web::kGenreCouleur), "#0000FF");
    // TColor keeps blue in the high byte and red in the low one, so the text "#0000FF" becomes
    // 0xFF0000.
    EXPECT_EQ(f->PanelCouleurTitre->Color(), 0xFF0000u);
    // cancelled: nothing changes
    {
        // The responder must exist before the click, because the click returns only once the
        // picker has closed.
        test::Repondeur<TFicheSelectionCouleurWeb> r([](TFicheSelectionCouleurWeb* s) { QTest::mouseClick(s->VyxSpeedButton1, Qt::LeftButton); });
        Cliquer(f->PanelCouleurTitre);
    }
    EXPECT_EQ(TexteStocke(3, "Couleur", web::kGenreCouleur), "#0000FF");
    // cell (0, 2): dark green
    {
        // With cells 20 pixels wide, (10, 50) falls in column 0, row 2. That is cell 2 * 18 + 0 =
        // 36, one full green step: 51, or 0x33.
        test::Repondeur<TFicheSelectionCouleurWeb> r([](TFicheSelectionCouleurWeb* s) {
            QTest::mouseClick(s->ImageGrilleCouleur, Qt::LeftButton, {}, QPoint(10, 50));
        });
        Cliquer(f->PanelCouleurTitre);
    }
    // The page must still be the same object after the picker has closed, as the following checks
    // read through f.
    ASSERT_EQ(FicheInternetStyleCaractere, f);
    EXPECT_EQ(TexteStocke(3, "Couleur", web::kGenreCouleur), "#003300");
    // Only the middle byte is set, so the value reads the same as in the text form.
    EXPECT_EQ(f->PanelCouleurTitre->Color(), 0x003300u);
    EXPECT_EQ(f->LabelTestTitreReponse->Font().Color(), 0x003300u);
    EXPECT_EQ(TexteStocke(4, "Couleur", web::kGenreCouleur), "#0000FF") << "the answer text keeps its own";

    Rouvrir();
    EXPECT_EQ(TexteStocke(3, "Couleur", web::kGenreCouleur), "#003300");
}

TEST_F(StylesCaracteresActualites, ConsultationNeChangeRien) {
    Connecter(::essai::kConsultation);
    QPointer<TFicheInternetStyleCaractere> f = Page();
    ASSERT_NE(f, nullptr);
    // The style list stays usable, since looking through the styles changes nothing.
    EXPECT_TRUE(f->ComboBoxStyle->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{f->ComboBoxfontTitre, f->ComboTailleTitre, f->PanelCouleurTitre, f->BtnGrasTitre,
                                                      f->BtnItaliqueTitre, f->BtnSouligneTitre, f->BtnAlignGaucheTitre,
                                                      f->BtnAlignCentretitre, f->BtnAlignDroiteTitre, f->ButtonValeurParDefaut})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    const uint8_t avant = LireStyleOption(PoliceActualites(0), "Style", 0);
    Cliquer(f->BtnGrasTitre);
    Cliquer(f->PanelCouleurTitre);
    // Relies on TearDown finalising the picker, as another test in the same process may have
    // opened one.
    EXPECT_EQ(FicheSelectionCouleurWeb, nullptr) << "no picker in consultation";
    EXPECT_EQ(LireStyleOption(PoliceActualites(0), "Style", 0), avant);
    // the preview still shows the five styles, each with its own font
    for (vcl::TLabel* l : f->LabelsTest()) {
        EXPECT_TRUE(l->isVisible());
        EXPECT_FALSE(l->Caption().empty());
    }
    // These are the values of a new base, which SetUp makes afresh for each test.
    EXPECT_EQ(f->LabelTestTitre->Font().Size(), 14);
    EXPECT_TRUE(f->LabelTestTitre->Font().Style() & vcl::fsUnderline);
    EXPECT_EQ(f->LabelTestSignataire->Alignment, vcl::TAlignment::taRightJustify);
    EXPECT_EQ(f->LabelReponse->Font().Color(), 0xFF0000u);
    Photographier("styles-actualites-LEC-consultation.png");
}

TEST_F(StylesCaracteresActualites, DeuxAffichagesDonnentUnePage) {
    Connecter(::essai::kSecretaire);
    QPointer<TFicheInternetStyleCaractere> premiere = Page();
    ASSERT_NE(premiere, nullptr);
    // Leaves the first page on another style, so that index 0 on the second page cannot be a
    // leftover.
    ChoisirStyle(premiere, 2);
    LibererInternetStyleCaractere();
    QPointer<TFicheInternetStyleCaractere> seconde = Page();
    ASSERT_NE(seconde, nullptr);
    EXPECT_TRUE(premiere.isNull()) << "the first page, waiting for its release, freed before the second is made";
    int pages = 0;
    // Adds 1 for each visible panel docked directly in the host; two would mean that the old page
    // still shows beside the new one.
    for (QWidget* w : hote->findChildren<QWidget*>("PanelPrincipal", Qt::FindDirectChildrenOnly)) pages += w->isVisible();
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(seconde->ComboBoxStyle->currentIndex(), 0) << "a new page starts on the first style";
    // The current style kept outside the page must follow the list back to the first one.
    EXPECT_EQ(StyleCourantActualites(), PoliceActualites(0));
}

}  // namespace
