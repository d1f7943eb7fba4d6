// The template editor as it is used: a template's body typed, a field chosen in the menu, a block
// written in its dialog and edited again by a double click, saved and read back as typed; the
// fields of another category removed; pictures refused; a read-only body; two stations on one
// template, where the second save asks and loses nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "BaseCourrierEssai.h"
#include "communication/letters/CadrePublipostageLibre.h"
#include "communication/letters/CadreTexteRiche.h"
#include "communication/letters/DialogueBlocCourrier.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/FichiersCourrier.h"
#include "communication/letters/FormatAdresses.h"
#include "communication/letters/PanneauLettreType.h"
#include "communication/mailmerge/ChoixPublipostage.h"
#include "controls/Ecran.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "platform/rtf/Rtf.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "recordstore/NetQa.h"
#include "stations/ProcessusStation.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/UniteTable.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlPays.h"

namespace tvl {
namespace {

// The literals passed here are UTF-8 spelled as byte escapes, so they don't depend on the encoding
// of the source file. A literal is cut in two when the letter after an escape is itself a
// hexadecimal digit: "\xAB" followed directly by "Classe" would be read as the escape \xABC, hence
// "\xC2\xAB" "Classe". "\xABNom" needs no cut, as N is no such digit.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A small pupil catalogue: a heading, two fields, a separator and the absence block's entry.
const RubriqueFusion kEntrees[] = {
    {"Eleve", "\xC3\x89l\xC3\xA8ve", GenreRubrique::Titre},  // 0
    {"Nom", "Nom de l'\xC3\xA9l\xC3\xA8ve", GenreRubrique::Champ},
    {"Classe", "Classe de l'\xC3\xA9l\xC3\xA8ve", GenreRubrique::Champ},
    {"", "", GenreRubrique::Separateur},
};

// A stand-alone set of menu entries for the panel: an entry is known by its index in the vector,
// the same number Offertes lists and Jeton receives. Ouvrir installs it on the panel's frame, so
// the menus in these tests depend on this small list alone.
SourceRubriques SourceEssai() {
    SourceRubriques s;
    s.Catalogue = [](uint8_t) { return CatalogueRubriques::Eleves; };
    s.Entrees = [](CatalogueRubriques) {
        // Static because a span is returned: it only points at the vector's elements, which have
        // to outlive the call. The vector is filled once, on the first call, and must not be
        // resized afterwards.
        static std::vector<RubriqueFusion> e = [] {
            std::vector<RubriqueFusion> v(kEntrees, kEntrees + 4);
            // The four entries above take indexes 0 to 3, and the vector is stretched to 22 so
            // that the absence block can sit at index 21, the code the dialog tests below also
            // pass with block kind 0. The fillers at 4 to 20 are not in Offertes, so they don't
            // reach the menu.
            v.resize(22, RubriqueFusion{"", "", GenreRubrique::Separateur});
            v[21] = {"Absences perso.", "Absences personnalis\xC3\xA9" "es", GenreRubrique::Champ};
            return v;
        }();
        return std::span<const RubriqueFusion>(e);
    };
    // The indexes offered, in menu order. The first test compares the whole menu with this list,
    // so a change here must be made there too.
    s.Offertes = [](uint8_t, bool) { return std::vector<int>{0, 1, 2, 3, 21}; };
    // What a plain field writes in the body: entry 1 gives «Nom», entry 2 gives «Classe», any
    // other number an empty string. Text found in a body for another entry therefore does not come
    // from here.
    s.Jeton = [](CatalogueRubriques, int n) {
        return n == 1 ? U("\xC2\xABNom\xC2\xBB") : n == 2 ? U("\xC2\xAB" "Classe\xC2\xBB") : QString();
    };
    return s;
}

// Names written between guillemets when a field of a block is chosen, in the order of the block's
// own menu: its entry "Début de l'absence" writes «DebutAbsence», the first name. The tests choose
// that first entry only.
const char* const kNomsBloc[] = {"DebutAbsence", "FinAbsence", "MotifAbsence"};

// Messages and questions of the screen, recorded; questions answered by reponse.
struct Messages {
    // The members are initialised before this body runs, so garde is built on the hook while it
    // still holds the previous handler, and only then is the recorder put in place. The handler
    // keeps a pointer to this object, which must therefore stay where it is as long as messages
    // can arrive.
    Messages() {
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            textes.push_back(t);
            // Only a box with a Yes button is a question and gets reponse; a plain message gets
            // mrOk. A test can change reponse between two steps, since it is read at each call.
            return (boutons & mbOui) ? reponse : int(vcl::mrOk);
        };
    }
    // Compares the start of a recorded text with the key's translation, so a message that goes on
    // with a file name or another detail after the translated words still counts.
    bool Vu(const char* cle) const {
        const std::string t = TraduireCle(cle);
        for (const std::string& m : textes)
            if (m.rfind(t, 0) == 0) return true;
        return false;
    }
    std::vector<std::string> textes;
    int reponse = vcl::mrYes;
    essai::GardeCrochet<TProcAfficherMessage> garde{ProcAfficherMessage};
};

// Runs faire on the modal dialog the next step opens, once it shows (asked again until it does).
void SurDialogue(std::function<void(QWidget*)> faire, int essais = 300) {
    // Has to be called before the click or call that opens the dialog, because a modal dialog
    // keeps the caller waiting until it closes; the timer then fires inside the dialog's own event
    // loop. With 10 ms a try and 300 further tries, it waits about three seconds before it reports
    // that nothing showed.
    QTimer::singleShot(10, [faire, essais] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            if (essais > 0) SurDialogue(faire, essais - 1);
            else ADD_FAILURE() << "no dialog showed";
            return;
        }
        // An ASSERT that fails inside faire leaves faire alone, so control comes back here with
        // the dialog perhaps still open, and the test would then wait on it for ever. The
        // visibility check spares a dialog that faire has already validated: rejecting that one
        // would spoil its result.
        faire(w);
        // A step that failed leaves no dialog open behind it.
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
    });
}

// Pending events are handled first so that a menu just asked for is on screen. Gives null when no
// popup is open or when the popup is no QMenu; CliquerAction turns that null into a failure.
QMenu* MenuOuvert() {
    QApplication::processEvents();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Clicks the middle of the first item whose text is exactly texte, so the choice takes the mouse's
// way through the menu rather than a direct trigger. It returns nothing because the fatal checks
// need a void function; callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
void CliquerAction(QMenu* menu, const QString& texte) {
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions())
        if (a->text() == texte) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return;
        }
    // Lists what the menu did hold, so that a changed label can be told from a missing entry.
    QStringList textes;
    for (QAction* a : menu->actions()) textes << a->text();
    FAIL() << "no item " << texte.toStdString() << " among " << textes.join('|').toStdString();
}

// Reads through a new TTvlCourrier, so the text comes from the disk and not from the document a
// panel still holds. In these tests the letters whose body is used are built with (nullptr, true);
// those read for their Entete alone are built with the defaults.
QString TexteDuFichier(const std::string& nom) {
    TTvlCourrier c(nullptr, true);
    EXPECT_TRUE(c.Charger(nom, false)) << c.DerniereErreur();
    return c.Editeur()->toPlainText();
}

// Gives each test a database and its letters folders. The base's SetUp comes first, as the folders
// are set up on what it has prepared, and the test body is skipped if the folders cannot be made.
class EditeurLettresTypes : public essai::BaseCourrierEssai {
protected:
    void SetUp() override {
        BaseCourrierEssai::SetUp();
        ASSERT_TRUE(InitialiserDossiersCourrier());
    }
    // A template of category 0 whose file holds that text; its record number.
    uint32_t Modele(const std::string& libelle, const QString& texte, bool fichier = true) {
        // With fichier true the letter is saved first, with letterhead and address frame both on,
        // and the name left in nom by Sauver goes into the record. With fichier false the record
        // names libelle + ".COU", a file that is not written, and is marked as having none: the
        // state of a template whose file is missing.
        std::string nom = libelle + ".COU";
        if (fichier) {
            TTvlCourrier c(nullptr, true);
            c.Entete.LibelleLettreType = libelle;
            c.Entete.EnteteEtablissement = 1;
            c.Entete.CadreAdresse = 1;
            c.Editeur()->setPlainText(texte);
            nom = ".COU";
            EXPECT_TRUE(c.Sauver(nom, 255)) << c.DerniereErreur();
        }
        EXPECT_TRUE(CreerLettreType(libelle, 0, 0, 0, nom, 46000.5, fichier, false));
        // Takes the number from the table's current record, which is the one just created. Nothing
        // that moves the table's cursor may come between the creation and this line.
        return StockageNumeroRecordCourant(UniteLettresTypes().Table());
    }
    // Reads the record again at each call, so a name changed by the panel is seen. The record must
    // exist: the result is used without a test.
    std::string Fichier(uint32_t numero) { return LireEnregistrement<LettreType>(numero)->Fichier.Texte(); }

    // The field source and the block names are set before any template is loaded. The wait until
    // the window is exposed matters because the tests go on with real clicks, focus and keys. To
    // be called through ASSERT_NO_FATAL_FAILURE, since its own ASSERT only leaves this function.
    void Ouvrir(TPanneauLettreType& p) {
        p.resize(900, 700);
        p.Cadre()->Rubriques = SourceEssai();
        p.NomsSousRubriques = kNomsBloc;
        p.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    }
    static TEditeurPageCourrier* Editeur(TPanneauLettreType& p) { return p.Cadre()->WPRichText1; }
    static void Curseur(TPanneauLettreType& p, int position) {
        // textCursor() gives a copy, so moving it changes nothing on screen until it is handed
        // back with setTextCursor.
        QTextCursor c = Editeur(p)->textCursor();
        c.setPosition(position);
        Editeur(p)->setTextCursor(c);
    }

};

TEST_F(EditeurLettresTypes, CorpsTapeRubriqueBlocEtDoubleClicEnregistresTelsQuels) {
    Messages messages;
    const uint32_t n = Modele("Convocation", U("Madame, Monsieur,"));
    TPanneauLettreType panneau;
    ASSERT_NO_FATAL_FAILURE(Ouvrir(panneau));
    ASSERT_TRUE(panneau.ChargerLettreType(n, false));
    EXPECT_TRUE(panneau.Cadre()->isVisible());
    EXPECT_FALSE(panneau.PanelFichierAbsent()->isVisible());
    TEditeurPageCourrier* ed = Editeur(panneau);
    EXPECT_EQ(ed->toPlainText(), U("Madame, Monsieur,"));
    // Loading a body is no change by the user: the document starts unmodified, and what the test
    // types next is the first modification.
    EXPECT_FALSE(ed->document()->isModified());

    ed->setFocus();
    QTest::keyClick(ed, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(ed, Qt::Key_Return);
    QTest::keyClicks(ed, "Votre enfant ");

    // A field from the menu, by the mouse.
    QToolButton* inserer = panneau.Cadre()->findChild<QToolButton*>("VyxSBInsererRubrique");
    ASSERT_NE(inserer, nullptr);
    QTest::mouseClick(inserer, Qt::LeftButton);
    QMenu* menu = MenuOuvert();
    ASSERT_NE(menu, nullptr);
    QStringList lignes;
    // Writes the menu as one line: a dash for a separator and a # after an entry that can't be
    // chosen. The heading is thus "Élève#", shown but disabled.
    for (QAction* a : menu->actions()) lignes << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : "#"));
    EXPECT_EQ(lignes.join('|'), U("\xC3\x89l\xC3\xA8ve#|Nom de l'\xC3\xA9l\xC3\xA8ve|Classe de l'\xC3\xA9l\xC3\xA8ve|-|Absences personnalis\xC3\xA9" "es"));
    ASSERT_NO_FATAL_FAILURE(CliquerAction(menu, U("Nom de l'\xC3\xA9l\xC3\xA8ve")));
    QTest::keyClicks(ed, " est absent :");
    QTest::keyClick(ed, Qt::Key_Return);

    // A block through its dialog: typed there, a block field from its own menu.
    SurDialogue([](QWidget* w) {
        // The cast gives null for a dialog of another class, so the check also proves that the
        // right dialog opened.
        auto* d = dynamic_cast<TDialogueBlocCourrier*>(w);
        ASSERT_NE(d, nullptr);
        QTest::keyClicks(d->RichEditAbsence, "le ");
        QTest::mouseClick(d->VyxSBInsererRubrique, Qt::LeftButton);
        ASSERT_NO_FATAL_FAILURE(CliquerAction(MenuOuvert(), U("D\xC3\xA9" "but de l'absence")));
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    });
    QTest::mouseClick(inserer, Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(CliquerAction(MenuOuvert(), U("Absences personnalis\xC3\xA9" "es")));
    // A block of kind 0 stands in the body between §* and *§. The text typed, "le ", and the field
    // chosen in the dialog come between the two markers.
    const QString bloc = U("\xC2\xA7*le \xC2\xAB" "DebutAbsence\xC2\xBB*\xC2\xA7");
    EXPECT_EQ(ed->toPlainText(), U("Madame, Monsieur,\nVotre enfant \xC2\xABNom\xC2\xBB est absent :\n") + bloc);
    // written in the dialog's own font, it prints in the letter's
    {
        // A cursor's character format is that of the character before it. One past the index of "
        // :" reads the space after "absent", in the letter's own text; two past the index of "le "
        // reads the "e" inside the block. The two must have the same size and family.
        const int avantBloc = int(ed->toPlainText().indexOf(U(" :")));
        const int dansBloc = int(ed->toPlainText().indexOf(U("le "))) + 2;
        QTextCursor a(ed->document()), b(ed->document());
        a.setPosition(avantBloc + 1);
        b.setPosition(dansBloc);
        EXPECT_EQ(b.charFormat().font().pointSizeF(), a.charFormat().font().pointSizeF());
        EXPECT_EQ(b.charFormat().font().family(), a.charFormat().font().family());
    }

    // A double click inside the block opens it again without its markers.
    const int dans = int(ed->toPlainText().indexOf(U("le "))) + 1;
    Curseur(panneau, dans);
    SurDialogue([](QWidget* w) {
        auto* d = dynamic_cast<TDialogueBlocCourrier*>(w);
        ASSERT_NE(d, nullptr);
        // The dialog gets the inside of the block only. The markers are put back on validation, as
        // the text expected further down shows.
        EXPECT_EQ(d->RichEditAbsence->toPlainText(), U("le \xC2\xAB" "DebutAbsence\xC2\xBB"));
        QTest::keyClick(d->RichEditAbsence, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(d->RichEditAbsence, " (matin)");
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    });
    QTest::mouseDClick(ed->viewport(), Qt::LeftButton, {}, ed->cursorRect().center());
    const QString attendu =
        U("Madame, Monsieur,\nVotre enfant \xC2\xABNom\xC2\xBB est absent :\n\xC2\xA7*le \xC2\xAB" "DebutAbsence\xC2\xBB (matin)*\xC2\xA7");
    EXPECT_EQ(ed->toPlainText(), attendu);

    // Saved when left, read back as typed, and no question without another station.
    panneau.QuitterLettreType(true);
    EXPECT_FALSE(panneau.EditeurCharge());
    EXPECT_EQ(TexteDuFichier(Fichier(n)), attendu);
    // The streamed part is evaluated only when the check fails, that is when the list holds at
    // least one text, so front() is not called on an empty list.
    EXPECT_TRUE(messages.textes.empty()) << messages.textes.front();
    ASSERT_TRUE(panneau.ChargerLettreType(n, false));
    EXPECT_EQ(ed->toPlainText(), attendu);
}

// Enter in an empty paragraph of a body read from its file adds a paragraph at the first stroke,
// whatever that paragraph's format: format and font go on to the new one and stay on the old one;
// Shift+Enter still breaks the line inside the paragraph.
TEST_F(EditeurLettresTypes, EntreeDansUnParagrapheVideReluAjouteSonParagrapheDuPremierCoup) {
    TTvlCourrier source(nullptr, true);
    source.Entete.LibelleLettreType = "Vides";
    QTextDocument* d = source.Editeur();
    // Six paragraphs, which the cases below name by number: 0 "Madame, Monsieur,", 1 to 3 empty, 4
    // "Fin", 5 "Suite". Paragraph 1 stays plain, 2 is centred, 3 is bold and 5 opens a page.
    d->setPlainText(U("Madame, Monsieur,\n\n\n\nFin\nSuite"));
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    centre.setBottomMargin(12);
    QTextCursor(d->findBlockByNumber(2)).mergeBlockFormat(centre);
    QTextCharFormat gras;
    gras.setFontWeight(QFont::Bold);
    // An empty paragraph has no character to carry a font, so bold goes into the block's own
    // character format. It must survive the file for case 3 to mean anything, which the ASSERT on
    // the font weight checks after loading.
    QTextCursor(d->findBlockByNumber(3)).mergeBlockCharFormat(gras);
    QTextBlockFormat saut;
    saut.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(d->findBlockByNumber(5)).mergeBlockFormat(saut);
    std::string nom = ".COU";
    ASSERT_TRUE(source.Sauver(nom, 255)) << source.DerniereErreur();
    ASSERT_TRUE(CreerLettreType("Vides", 0, 0, 0, nom, 46000.5, true, false));
    const uint32_t n = StockageNumeroRecordCourant(UniteLettresTypes().Table());

    TPanneauLettreType panneau;
    ASSERT_NO_FATAL_FAILURE(Ouvrir(panneau));
    const struct {
        const char* nom;
        int bloc;
        Qt::KeyboardModifiers touches;
        int ajoutes;
        QString apres;  // the paragraph's text once "x" is typed after the key
    } cas[] = {
        {"empty, as written", 1, {}, 1, U("x")},
        {"empty, centred with space after", 2, {}, 1, U("x")},
        {"empty, bold", 3, {}, 1, U("x")},
        {"end of a text", 0, {}, 1, U("x")},
        {"Shift+Enter in an empty one", 1, Qt::ShiftModifier, 0, QString(QChar::LineSeparator) + "x"},
        {"end of a paragraph opening a page", 5, {}, 1, U("x")},
    };
    for (const auto& c : cas) {
        // Each case starts again from the file: the previous one left with
        // QuitterLettreType(false), so its key and its "x" were not saved and the count is six
        // again.
        ASSERT_TRUE(panneau.ChargerLettreType(n, false));
        TEditeurPageCourrier* ed = Editeur(panneau);
        ASSERT_EQ(ed->document()->blockCount(), 6);
        const QTextBlock avant = ed->document()->findBlockByNumber(c.bloc);
        if (c.bloc == 2) {
            ASSERT_EQ(avant.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        }
        if (c.bloc == 5) {
            ASSERT_EQ(avant.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
        }
        // Taken as a value before the key is pressed, since the block itself is about to change.
        const QTextBlockFormat format = avant.blockFormat();
        // the page break stays with the paragraph that opens the page
        QTextBlockFormat formatSuivant = format;
        // Only case 5 is affected: Enter at the end of "Suite" makes a paragraph 6 without the
        // page break, while paragraph 5 keeps its own. Were it copied, each Enter at the top of a
        // page would start another page.
        formatSuivant.clearProperty(QTextFormat::PageBreakPolicy);
        QTextCursor k(avant);
        k.movePosition(QTextCursor::EndOfBlock);
        ed->setFocus();
        ed->setTextCursor(k);
        // The font at the cursor before the key. After Enter and the "x", weight, family and size
        // must still be these.
        const QTextCharFormat police = ed->textCursor().charFormat();
        if (c.bloc == 3) {
            ASSERT_EQ(police.fontWeight(), int(QFont::Bold));
        }

        QTest::keyClick(ed, Qt::Key_Return, c.touches);
        EXPECT_EQ(ed->document()->blockCount(), 6 + c.ajoutes) << c.nom;
        // one undo step takes the key back, all of it
        ed->undo();
        EXPECT_EQ(ed->document()->blockCount(), 6) << c.nom;
        EXPECT_TRUE(ed->document()->findBlockByNumber(c.bloc).blockFormat() == format) << c.nom;
        // Redo must bring the paragraph back too; the "x" is then typed where the redo left the
        // cursor, so the checks below also cover the cursor's place after an undo and a redo.
        ed->redo();
        EXPECT_EQ(ed->document()->blockCount(), 6 + c.ajoutes) << c.nom;
        QTest::keyClicks(ed, "x");
        const QTextBlock tape = ed->textCursor().block();
        EXPECT_EQ(tape.blockNumber(), c.bloc + c.ajoutes) << c.nom;
        // Compares the end of the paragraph only, over the length expected. After Shift+Enter this
        // is the line separator and the "x", two characters in the same paragraph; after Enter it
        // is the "x" alone.
        EXPECT_EQ(tape.text().right(c.apres.size()), c.apres) << c.nom;
        // Shift+Enter adds no paragraph, so the text typed is still in the old one and the full
        // format, page break included, is expected. After Enter it is the format without the
        // break.
        EXPECT_TRUE(tape.blockFormat() == (c.ajoutes ? formatSuivant : format)) << c.nom;
        EXPECT_TRUE(ed->document()->findBlockByNumber(c.bloc).blockFormat() == format) << c.nom;
        EXPECT_EQ(ed->textCursor().charFormat().fontWeight(), police.fontWeight()) << c.nom;
        EXPECT_EQ(ed->textCursor().charFormat().font().family(), police.font().family()) << c.nom;
        EXPECT_EQ(ed->textCursor().charFormat().fontPointSize(), police.fontPointSize()) << c.nom;
        panneau.QuitterLettreType(false);
    }
}

TEST_F(EditeurLettresTypes, EnteteEtCadreSuiventLeursBoutonsEtSontEnregistres) {
    const uint32_t n = Modele("Entete", U("Texte de la lettre"));
    TPanneauLettreType panneau;
    ASSERT_NO_FATAL_FAILURE(Ouvrir(panneau));
    ASSERT_TRUE(panneau.ChargerLettreType(n, false));
    TCadreTexteRiche* cadre = panneau.Cadre();
    EXPECT_TRUE(cadre->CheckBoxEnteteEtablissement->isChecked());
    EXPECT_TRUE(cadre->SBCadreAdresse->isChecked());

    // The PNG with letterhead and frame, before they are turned off.
    const QImage image = panneau.grab().toImage();
    ASSERT_TRUE(image.save(essai::DossierArtefacts() + "/editeur-lettre-type-entete-cadre.png"));

    // Clicks near the left edge, on the box itself: a check box answers only over its box and
    // label, and the middle of a wide one may lie beyond them.
    QTest::mouseClick(cadre->CheckBoxEnteteEtablissement, Qt::LeftButton, {}, QPoint(6, cadre->CheckBoxEnteteEtablissement->height() / 2));
    QTest::mouseClick(cadre->SBCadreAdresse, Qt::LeftButton);
    // The letter in memory follows the buttons at once, before the save; the file is checked
    // separately after QuitterLettreType.
    EXPECT_EQ(panneau.Courrier()->Entete.EnteteEtablissement, 0);
    EXPECT_EQ(panneau.Courrier()->Entete.CadreAdresse, 0);
    panneau.QuitterLettreType(true);

    TTvlCourrier relu;
    ASSERT_TRUE(relu.Charger(Fichier(n), false));
    EXPECT_EQ(relu.Entete.EnteteEtablissement, 0);
    EXPECT_EQ(relu.Entete.CadreAdresse, 0);
    // The text is not touched by either.
    EXPECT_EQ(TexteDuFichier(Fichier(n)), U("Texte de la lettre"));
    ASSERT_TRUE(panneau.ChargerLettreType(n, false));
    EXPECT_FALSE(cadre->CheckBoxEnteteEtablissement->isChecked());
    EXPECT_FALSE(cadre->SBCadreAdresse->isChecked());
}

TEST_F(EditeurLettresTypes, LectureSeuleRienNeChangeRienNEstEcrit) {
    Messages messages;
    const uint32_t n = Modele("Consultee", U("Texte fixe"));
    std::string avant;
    // The whole file is kept as bytes, so a rewrite that left the text alone but changed anything
    // else in the file would still be seen at the end.
    ASSERT_TRUE(LireFichierEntier(RepertoireCourrier() + Fichier(n), avant));
    TPanneauLettreType panneau;
    ASSERT_NO_FATAL_FAILURE(Ouvrir(panneau));
    // Set before the template is loaded, so the body opens read-only.
    panneau.DefinirLectureSeule(true);
    ASSERT_TRUE(panneau.ChargerLettreType(n, false));
    TEditeurPageCourrier* ed = Editeur(panneau);
    ed->setFocus();
    QTest::keyClicks(ed, "ajout");
    QTest::keyClick(ed, Qt::Key_Delete);
    EXPECT_EQ(ed->toPlainText(), U("Texte fixe"));
    QToolButton* inserer = panneau.Cadre()->findChild<QToolButton*>("VyxSBInsererRubrique");
    EXPECT_FALSE(inserer->isEnabled());
    EXPECT_FALSE(panneau.Cadre()->SBImage->isEnabled());
    EXPECT_FALSE(panneau.Cadre()->CheckBoxEnteteEtablissement->isEnabled());
    // Even asked directly, nothing reaches the body.
    panneau.InsererRubriqueChoisie(0, 1);
    panneau.InsererRubriqueChoisie(0, 68);
    panneau.SupprimerRubriquesHorsCategorie(1, 12);
    EXPECT_EQ(ed->toPlainText(), U("Texte fixe"));
    panneau.QuitterLettreType(true);
    std::string apres;
    ASSERT_TRUE(LireFichierEntier(RepertoireCourrier() + Fichier(n), apres));
    EXPECT_EQ(apres, avant);

    // A missing file is not written again by who may not change templates.
    const uint32_t m = Modele("SansFichier", {}, false);
    EXPECT_FALSE(panneau.ChargerLettreType(m, false));
    EXPECT_TRUE(panneau.PanelFichierAbsent()->isVisible());
    EXPECT_FALSE(panneau.PanelFichierAbsent()->findChild<QPushButton*>("BoutonReattribuerLettre")->isVisible());
    // Passing true as the second argument does not change the outcome in a read-only panel: no
    // body is loaded, and no question is asked either.
    EXPECT_FALSE(panneau.ChargerLettreType(m, true));
    EXPECT_TRUE(messages.textes.empty());
}

TEST_F(EditeurLettresTypes, FichierAbsentPuisRedigeDeNouveau) {
    Messages messages;
    const uint32_t n = Modele("Perdue", U("x"));
    const std::string perdu = Fichier(n);
    ASSERT_TRUE(QFile::remove(QString::fromStdString(RepertoireCourrier() + perdu)));
    TPanneauLettreType panneau;
    ASSERT_NO_FATAL_FAILURE(Ouvrir(panneau));
    EXPECT_FALSE(panneau.ChargerLettreType(n, false));
    EXPECT_FALSE(panneau.EditeurCharge());
    EXPECT_TRUE(panneau.PanelFichierAbsent()->isVisible());
    EXPECT_FALSE(panneau.Cadre()->isVisible());
    // The record was created as having its file. The failed load has corrected it, so the table
    // says what the disk holds.
    EXPECT_EQ(LireEnregistrement<LettreType>(n)->FichierPresent, 0);

    QPushButton* rediger = panneau.PanelFichierAbsent()->findChild<QPushButton*>("BoutonReattribuerLettre");
    ASSERT_TRUE(rediger->isVisible());
    QTest::mouseClick(rediger, Qt::LeftButton);
    EXPECT_TRUE(panneau.EditeurCharge());
    EXPECT_TRUE(panneau.Cadre()->isVisible());
    const LettreType r = *LireEnregistrement<LettreType>(n);
    EXPECT_EQ(r.FichierPresent, 1);
    // Writing the template again gives a present file and an unprotected record, and the lines
    // below check that name, label and date still pair the two.
    EXPECT_EQ(r.Protegee, 0);
    EXPECT_EQ(r.Fichier.Texte(), perdu) << "the template takes its own name back";
    TTvlCourrier relu;
    ASSERT_TRUE(relu.Charger(r.Fichier.Texte(), false)) << relu.DerniereErreur();
    EXPECT_EQ(relu.Entete.LibelleLettreType, "Perdue");
    EXPECT_EQ(relu.Entete.DateTampon, r.Date) << "the new file pairs with its record";
    // A4, its side margins those of new letters, the address block of the category at the top.
    TTvlCourrier texte(nullptr, true);
    ASSERT_TRUE(texte.Charger(r.Fichier.Texte(), false));
    // Sizes are in twips, 1440 to the inch: 11906 by 16838 is 210 by 297 mm, and side margins of
    // 1343 are about 23.7 mm.
    const rtf::PageRtf page = rtf::LirePage(*texte.Editeur());
    EXPECT_EQ(std::make_pair(page.Largeur, page.Hauteur), std::make_pair(11906, 16838));
    EXPECT_EQ(std::make_pair(page.MargeGauche, page.MargeDroite), std::make_pair(1343, 1343));
    EXPECT_TRUE(texte.Editeur()->toPlainText().contains(U("\xC2\xAB" "CivResp.\xC2\xBB")));
    EXPECT_TRUE(messages.textes.empty());
}

TEST_F(EditeurLettresTypes, UneImageQuiNEnEstPasOuTropGrandeEstRefusee) {
    TPanneauLettreType panneau;
    ASSERT_NO_FATAL_FAILURE(Ouvrir(panneau));
    const uint32_t n = Modele("Images", U("a"));
    ASSERT_TRUE(panneau.ChargerLettreType(n, false));
    QTemporaryDir d;
    const QString texte = d.filePath("photo.png"), enorme = d.filePath("grande.png"), vraie = d.filePath("vraie.bmp");
    {
        QFile f(texte);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The name says PNG but the content is RTF text, so a check of the extension alone would
        // let it through.
        f.write("{\\rtf1 pas une image}");
        QFile g(enorme);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        // One byte more than 20 MiB, that is 20971521 bytes. Only the length is set and nothing is
        // written, so the content is no picture either: the message about the size shows that the
        // size is looked at first. The files close at the end of this block, before the dialog
        // opens them.
        ASSERT_TRUE(g.resize((qint64(20) << 20) + 1));
        QImage i(40, 20, QImage::Format_RGB32);
        i.fill(Qt::red);
        ASSERT_TRUE(i.save(vraie, "BMP"));
    }
    const struct {
        QString chemin;
        const char* message;  // nullptr: inserted
    } cas[] = {
        {texte, "EcnAffLettreTypeImageRefusee"},
        {enorme, "EcnAffLettreTypeImageTropGrande"},
        {vraie, nullptr},
    };
    for (const auto& c : cas) {
        // A new recorder for each case, so the message of a refused picture is not taken for one
        // of the next.
        Messages messages;
        // The HTML holds formats and pictures as well as text, so a refused picture that left any
        // trace in the body would show in the comparison.
        const QString avant = Editeur(panneau)->toHtml();
        // Chosen as the user does, in the picture dialog.
        SurDialogue([&c](QWidget* w) {
            auto* f = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(f, nullptr);
            // The name given by Qt's own file dialog to its file name field. The picture button
            // must open that dialog and not the desktop's, which has no such child.
            auto* ligne = f->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(ligne, nullptr);
            f->setNameFilter(QStringLiteral("*"));
            ligne->setText(c.chemin);
            QTest::keyClick(ligne, Qt::Key_Return);
        });
        QTest::mouseClick(panneau.Cadre()->SBImage, Qt::LeftButton);
        if (c.message) {
            EXPECT_TRUE(messages.Vu(c.message)) << c.chemin.toStdString();
            EXPECT_EQ(Editeur(panneau)->toHtml(), avant) << c.chemin.toStdString();
        } else {
            EXPECT_TRUE(messages.textes.empty());
            // An accepted picture is referred to in the body by a name under the kSchemaImage
            // scheme, not by the path it was chosen from.
            EXPECT_TRUE(Editeur(panneau)->toHtml().contains(QString(rtf::kSchemaImage) + ":"));
            EXPECT_TRUE(Editeur(panneau)->document()->isModified());
        }
    }
}

TEST(SupprimerRubriquesHorsCategorie, ChaqueChangementDeCategorieGardeCeQuiReste) {
    // Each sample holds both things a category can lose: a field between guillemets and a block
    // between its markers.
    const QString absences = U("\xC2\xABN Abs.\xC2\xBB \xC2\xA7*\xC2\xAB" "DebutAbsence\xC2\xBB*\xC2\xA7");
    const QString retards = U("\xC2\xABRetards\xC2\xBB \xC2\xA7#\xC2\xAB" "DateRetard\xC2\xBB#\xC2\xA7");
    const QString repas = U("\xC2\xABN Abs. repas\xC2\xBB");
    // From category 8 to 4, «Nb Retenues» and its £ block stay while «TIG», the µ block and
    // «Punition» go. The spaces typed before those three are ordinary text and stay, hence the
    // three spaces at the end of the expected result.
    const QString punitions = U("\xC2\xABNb Retenues\xC2\xBB \xC2\xA7\xC2\xA3r\xC2\xA3\xC2\xA7 \xC2\xABTIG\xC2\xBB \xC2\xA7\xC2\xB5t\xC2\xB5\xC2\xA7 \xC2\xABPunition\xC2\xBB");
    const QString identite = U("Cher \xC2\xABNom\xC2\xBB \xC2\xABPr\xC3\xA9nom\xC2\xBB, en \xC2\xAB" "Classe\xC2\xBB. Classe");
    const struct {
        uint8_t ancienne, nouvelle;
        QString texte, attendu;
    } cas[] = {
        // absences to absences and lateness: everything stays
        {1, 0, absences + "\n" + repas, absences + "\n" + repas},
        // the other way: lateness and meals go, absences stay; the block's paragraph break goes with it
        {0, 1, absences + "\n" + retards + "\nfin " + repas, absences + "\n fin "},
        // the summary of punishments to detentions: only the detentions stay
        {8, 4, punitions, U("\xC2\xABNb Retenues\xC2\xBB \xC2\xA7\xC2\xA3r\xC2\xA3\xC2\xA7   ")},
        // to the guardians: the pupil's identity goes, the word "Classe" typed stays
        {1, 12, identite, U("Cher , en . Classe")},
        // a block without its closing marker is left in place
        {0, 1, U("\xC2\xA7#sans fin \xC2\xABRetards\xC2\xBB"), U("\xC2\xA7#sans fin ")},
        // a value written as a pattern character is no pattern
        {0, 1, U("\xC2\xA7#a*b#\xC2\xA7x"), U("x")},
    };
    for (const auto& c : cas) {
        QTextDocument d;
        d.setPlainText(c.texte);
        // Works on a bare document, with no panel or file. In the second case (0 to 1) «Retards»
        // goes and leaves the space after it, the # block goes with its paragraph break, and the
        // meals field goes after "fin ": what follows the absences is "\n fin ".
        SupprimerRubriquesHorsCategorieDocument(d, c.ancienne, c.nouvelle);
        EXPECT_EQ(d.toPlainText(), c.attendu) << int(c.ancienne) << " -> " << int(c.nouvelle) << ": " << c.texte.toStdString();
    }
}

TEST(DialogueBlocCourrier, MarqueursEtRubriquesDeChaqueGenre) {
    // The code matters for some kinds only: kind 3 offers 16 fields under code 33 and none under
    // 21, while kind 7 offers its 10 under code 0 as well as 49. The markers depend on the kind
    // alone.
    const struct {
        int genre, code;
        const char* ouverture;
        size_t rubriques;
    } cas[] = {
        {0, 21, "\xC2\xA7*", 9},  {1, 25, "\xC2\xA7#", 3},  {2, 37, "\xC2\xA7@", 10}, {3, 33, "\xC2\xA7\xC2\xA3", 16},
        {3, 21, "\xC2\xA7\xC2\xA3", 0},  // a punishment kind under another code offers nothing
        {4, 40, "\xC2\xA7\xC2\xB5", 16}, {5, 43, "\xC2\xA7%", 10}, {6, 46, "\xC2\xA7|", 10}, {7, 49, "\xC2\xA7$", 10},
        {7, 0, "\xC2\xA7$", 10},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(MarqueursDuBloc(c.genre).Ouverture, U(c.ouverture)) << c.genre;
        EXPECT_EQ(SousRubriquesDuBloc(c.genre, c.code).size(), c.rubriques) << c.genre << " " << c.code;
    }
    // Kinds run from 0 to 7; 8 is the first without markers.
    EXPECT_FALSE(MarqueursDuBloc(8).Valide());
    // The short list for kind 0 keeps seven of its nine fields, without indexes 6 and 7.
    EXPECT_EQ(SousRubriquesReduitesDuBloc(0), (std::vector<int>{0, 1, 2, 3, 4, 5, 8}));
    QByteArray flux("inchange");
    // No SurDialogue is set here: both calls must refuse before they open a dialog, or the test
    // would stay waiting on it. The second one refuses kind 2, which has markers and is valid for
    // the general editor. In both cases the stream passed in is left as it was.
    EXPECT_FALSE(EditerBlocCourrier(false, 8, 0, flux));
    EXPECT_FALSE(EditerBlocAbsencesRetards(false, 2, 37, flux));
    EXPECT_EQ(flux, QByteArray("inchange"));
}

TEST(DialogueBlocCourrier, BlocAutourDuCurseur) {
    QTextDocument d;
    // Counted by characters: the first block opens with § at 2 and its closing § is at 12, so it
    // runs from 2 to 13, the end not included. The lone star at 6 does not close it, as only a
    // star followed by § does.
    d.setPlainText(U("a \xC2\xA7*un*deux*\xC2\xA7 b \xC2\xA7*trois c"));
    const MarqueursBloc m = MarqueursDuBloc(0);
    int debut = -1, fin = -1;
    // inside the first block, on its markers, outside, and in one that is never closed
    const struct {
        int position;
        bool trouve;
        // Both ends count as inside: position 2 is just before the opening marker and 13 just
        // after the closing one, while 14 is out. Position 20 is in the block opened at 16, which
        // has no end, so nothing is found. debut and fin are compared only when a block is found.
        int debut, fin;
    } cas[] = {{5, true, 2, 13}, {2, true, 2, 13}, {13, true, 2, 13}, {0, false, 0, 0}, {14, false, 0, 0}, {20, false, 0, 0}};
    for (const auto& c : cas) {
        EXPECT_EQ(TrouverBlocAutour(d, c.position, m, debut, fin), c.trouve) << c.position;
        if (c.trouve) {
            EXPECT_EQ(std::make_pair(debut, fin), std::make_pair(c.debut, c.fin)) << c.position;
        }
    }
}

TEST(DialogueBlocCourrier, EditionGardeLesEtoilesDuTexteEtAnnulerNeChangeRien) {
    QTextDocument source;
    source.setPlainText(U("\xC2\xA7*un * deux*\xC2\xA7"));
    QTextCursor tout(&source);
    tout.select(QTextCursor::Document);
    // The stream passed to the dialog is the RTF of the whole block, markers included. The same
    // variable receives the result, so a copy is kept to compare after a cancel.
    QByteArray flux = rtf::EcrireSelectionRtf(tout);
    const QByteArray avant = flux;

    SurDialogue([](QWidget* w) {
        auto* d = dynamic_cast<TDialogueBlocCourrier*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->RichEditAbsence->toPlainText(), U("un * deux"));
        QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
    });
    // The first argument is true for a block that already exists, whose markers are taken off
    // before it is shown; the last call of this test passes false for a new one. A cancel returns
    // false and leaves the stream byte for byte the same.
    EXPECT_FALSE(EditerBlocCourrier(true, 0, 21, flux, nullptr, kNomsBloc));
    EXPECT_EQ(flux, avant);

    // Enter breaks the block's paragraph; it does not validate the dialog.
    SurDialogue([](QWidget* w) {
        auto* d = dynamic_cast<TDialogueBlocCourrier*>(w);
        ASSERT_NE(d, nullptr);
        QTest::keyClick(d->RichEditAbsence, Qt::Key_End, Qt::ControlModifier);
        // If Enter reached the default button instead of the text, the dialog would close here,
        // and the visibility check two lines below would fail.
        QTest::keyClick(d->RichEditAbsence, Qt::Key_Return);
        QTest::keyClicks(d->RichEditAbsence, "trois");
        EXPECT_TRUE(d->isVisible());
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    });
    ASSERT_TRUE(EditerBlocCourrier(true, 0, 21, flux, nullptr, kNomsBloc));
    QTextDocument relu;
    QTextCursor c(&relu);
    ASSERT_TRUE(rtf::InsererRtf(QByteArrayView(flux), c));
    EXPECT_EQ(relu.toPlainText(), U("\xC2\xA7*un * deux\ntrois*\xC2\xA7"));
    // toPlainText gives "\n" for a line break inside a paragraph as well as for a new paragraph,
    // so only the count of blocks proves that Enter made a real paragraph.
    EXPECT_EQ(relu.blockCount(), 2);

    // Enter in the block's empty paragraph, read from the stream, adds a paragraph at once.
    source.setPlainText(U("\xC2\xA7*un\n\ndeux*\xC2\xA7"));
    tout = QTextCursor(&source);
    tout.select(QTextCursor::Document);
    QByteArray avecVide = rtf::EcrireSelectionRtf(tout);
    SurDialogue([](QWidget* w) {
        auto* d = dynamic_cast<TDialogueBlocCourrier*>(w);
        ASSERT_NE(d, nullptr);
        // Ctrl+Home then Down puts the cursor on the second line, the empty paragraph between "un"
        // and "deux"; the ASSERT makes sure of it before Enter is tried.
        QTest::keyClick(d->RichEditAbsence, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(d->RichEditAbsence, Qt::Key_Down);
        ASSERT_TRUE(d->RichEditAbsence->textCursor().block().text().isEmpty());
        const int blocs = d->RichEditAbsence->document()->blockCount();
        QTest::keyClick(d->RichEditAbsence, Qt::Key_Return);
        EXPECT_EQ(d->RichEditAbsence->document()->blockCount(), blocs + 1);
        QTest::keyClicks(d->RichEditAbsence, "trois");
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    });
    ASSERT_TRUE(EditerBlocCourrier(true, 0, 21, avecVide, nullptr, kNomsBloc));
    QTextDocument relu3;
    QTextCursor c3(&relu3);
    ASSERT_TRUE(rtf::InsererRtf(QByteArrayView(avecVide), c3));
    // The empty paragraph stays and "trois" stands in a new one after it, so "un", empty, "deux"
    // becomes "un", empty, "trois", "deux".
    EXPECT_EQ(relu3.toPlainText(), U("\xC2\xA7*un\n\ntrois\ndeux*\xC2\xA7"));

    // A new block validated empty is just its two markers.
    QByteArray vide;
    SurDialogue([](QWidget* w) { QTest::mouseClick(dynamic_cast<TDialogueBlocCourrier*>(w)->BtnValider, Qt::LeftButton); });
    ASSERT_TRUE(EditerBlocCourrier(false, 7, 49, vide, nullptr, kNomsBloc));
    QTextDocument d2;
    QTextCursor c2(&d2);
    ASSERT_TRUE(rtf::InsererRtf(QByteArrayView(vide), c2));
    EXPECT_EQ(d2.toPlainText(), U("\xC2\xA7$$\xC2\xA7"));
}

TEST(CadrePublipostageLibre, LibelleNettoye) {
    EXPECT_EQ(NettoyerLibelleLettre("a\"b*c,d/e:f<g>h?i\\j|k~l"), "abcdefghijkl");
    EXPECT_EQ(NettoyerLibelleLettre("*?*"), "");
    // A long label is cut to 24 characters: 30 letters in, 24 out.
    EXPECT_EQ(NettoyerLibelleLettre(std::string(30, 'x')).size(), 24u);
}

// Two stations on one template: the second save asks, and either answer keeps both texts.
TEST_F(EditeurLettresTypes, DeuxPostesSurUnModeleRienNEstPerdu) {
    const uint32_t n = Modele("Commune", U("depart"));
    const std::string nom = Fichier(n);
    // A second process on the same database, driven by text commands. Demander gives the answer
    // back, so when "ok" has come the other station has finished that step.
    test::ProcessusStation autre(TVL_STATION_COURRIERS);
    ASSERT_EQ(autre.Demander("base " + CheminBase), "ok");

    // The passes follow on one file. In the first, "depart" is loaded, "depart ici" typed, and the
    // answer No leaves "labas" in the file. The second therefore loads "labas", types "labas ici",
    // and the answer Yes puts that over the other station's "ailleurs".
    for (const int reponse : {int(vcl::mrNo), int(vcl::mrYes)}) {
        Messages messages;
        messages.reponse = reponse;
        TPanneauLettreType panneau;
        ASSERT_NO_FATAL_FAILURE(Ouvrir(panneau));
        ASSERT_TRUE(panneau.ChargerLettreType(n, false));
        TEditeurPageCourrier* ed = Editeur(panneau);
        ed->setFocus();
        QTest::keyClick(ed, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(ed, " ici");
        const QString ici = ed->toPlainText();
        // Meanwhile the other station writes the same template.
        const std::string labas = reponse == vcl::mrNo ? "labas" : "ailleurs";
        // The other station must write after this panel has loaded the template and before it
        // leaves it: that is the conflict the question is about.
        ASSERT_EQ(autre.Demander("modele " + nom + " " + labas), "ok");
        // Listed after the other station's write, so a file that appears later can only come from
        // the save made here.
        const QStringList avant = QDir(QString::fromStdString(RepertoireCourrier())).entryList(QDir::Files);

        panneau.QuitterLettreType(true);
        EXPECT_TRUE(messages.Vu("EcnAffLettreTypeModifieAilleurs"));
        const QStringList apres = QDir(QString::fromStdString(RepertoireCourrier())).entryList(QDir::Files);
        if (reponse == vcl::mrNo) {
            EXPECT_EQ(TexteDuFichier(nom).toStdString(), labas) << "the other station's text stays";
            // Exactly one file more, which the loop below then finds as the only name missing from
            // the earlier list.
            ASSERT_EQ(apres.size(), avant.size() + 1);
            QString copie;
            for (const QString& f : apres)
                if (!avant.contains(f)) copie = f;
            EXPECT_EQ(TexteDuFichier(copie.toStdString()), ici) << "ours is kept beside";
            EXPECT_TRUE(messages.Vu("EcnAffLettreTypeCopieEnregistree"));
        } else {
            EXPECT_EQ(TexteDuFichier(nom), ici) << "replaced only once asked";
            EXPECT_EQ(apres.size(), avant.size());
        }
    }
}

} // namespace
} // namespace tvl

namespace tvl {
namespace {

TEST_F(EditeurLettresTypes, PleinEcranEtOriginalAbsent) {
    Messages messages;
    const uint32_t n = Modele("Sans original", U("avant"));
    TPanneauLettreType panneau;
    std::vector<bool> pleins;
    // Called with the new state at each switch. The list checked at the end holds four values for
    // four clicks, so a switch neither goes untold nor is told twice.
    panneau.SurPleinEcran = [&pleins](bool plein) { pleins.push_back(plein); };
    ASSERT_NO_FATAL_FAILURE(Ouvrir(panneau));
    QToolButton* bouton = panneau.Cadre()->findChild<QToolButton*>("BtnPleinEcran");
    ASSERT_NE(bouton, nullptr);
    EXPECT_FALSE(bouton->isEnabled()) << "nothing to write before a body is loaded";
    ASSERT_TRUE(panneau.ChargerLettreType(n, false));
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_TRUE(panneau.PleinEcran());
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_FALSE(panneau.PleinEcran());
    // the title strip and the text beside the button switch it too
    QTest::mouseClick(panneau.Cadre()->TitreMiseEnPage, Qt::LeftButton);
    EXPECT_TRUE(panneau.PleinEcran());
    // Two pixels from the right edge of the strip, so the click falls on the strip itself and not
    // on the title or the button it holds.
    QTest::mouseClick(panneau.Cadre()->PanelTitreMiseEnPage, Qt::LeftButton, {}, QPoint(panneau.Cadre()->PanelTitreMiseEnPage->width() - 2, 2));
    EXPECT_FALSE(panneau.PleinEcran());
    EXPECT_EQ(pleins, (std::vector<bool>{true, false, true, false}));

    // Restoring a template that has no original: said so, and the body typed before is kept.
    TEditeurPageCourrier* ed = Editeur(panneau);
    ed->setFocus();
    QTest::keyClick(ed, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(ed, " apres");
    messages.reponse = vcl::mrYes;
    // The user says Yes to the question, then learns that there is no original. The body must not
    // have been dropped between the two: " apres" was typed and not saved, so a reload from the
    // file would lose it.
    panneau.RestaurerOriginalLettreType();
    EXPECT_TRUE(messages.Vu("EcnAffLettreTypeRestaurerLettreType"));
    EXPECT_TRUE(messages.Vu("EcnAffLettreTypeModeleNExistePas"));
    EXPECT_TRUE(panneau.EditeurCharge());
    EXPECT_EQ(ed->toPlainText(), U("avant apres"));
    EXPECT_EQ(LireEnregistrement<LettreType>(n)->FichierPresent, 1);
}

TEST_F(EditeurLettresTypes, LettreLibreEnregistreeCommeModele) {
    Messages messages;
    {
        // The frame lives in its own block so that it is destroyed before the last check of the
        // test, which looks at what its destruction removes.
        TCadrePublipostageLibre cadre;
        // Creates a template with an empty label for category 12, which stays in the table while
        // the frame lives. This is why a label made of forbidden characters only, cleaned to
        // nothing, is refused as already taken.
        cadre.InitialiserCourrier(12);
        ASSERT_TRUE(TrouverLettreTypeParLibelle("")) << "the scratch template holds the category meanwhile";
        cadre.WPRichText1->textCursor().insertText(U("Bonjour"));

        const struct {
            std::string libelle, nettoye;
            bool enregistre;
            const char* message;
        } cas[] = {
            {"Relance: parents*", "Relance parents", true, nullptr},
            // only forbidden characters: the empty label is the scratch template's
            {"*?/", "", false, "EcnAffLettreTypeCourrierExisteDeja"},
            {"Relance parents", "Relance parents", false, "EcnAffLettreTypeCourrierExisteDeja"},
            // 22 characters: the letter keeps them, the table its first 20
            {"Convocation des famil", "Convocation des famil", true, nullptr},
        };
        // The order of the cases counts: the first saves "Relance parents", cleaned from "Relance:
        // parents*", and the third is refused because that template now exists.
        for (const auto& c : cas) {
            messages.textes.clear();
            // A copy, because EnregistrerLettreType writes the cleaned label back into its
            // argument, also when it refuses to save.
            std::string libelle = c.libelle;
            EXPECT_EQ(cadre.EnregistrerLettreType(libelle, 12), c.enregistre) << c.libelle;
            EXPECT_EQ(libelle, c.nettoye);
            if (c.message) EXPECT_TRUE(messages.Vu(c.message)) << c.libelle;
            else EXPECT_TRUE(messages.textes.empty()) << c.libelle;
            if (!c.enregistre) continue;
            // The table is searched by the first 20 characters, "Convocation des fami" for the
            // last case, while the file's Entete keeps the whole cleaned label. The search also
            // makes the record found the current one, which the next line reads.
            ASSERT_TRUE(TrouverLettreTypeParLibelle(c.nettoye.substr(0, 20)));
            const LettreType r = LettreTypeCourante();
            EXPECT_EQ(r.Libelle.Texte(), c.nettoye.substr(0, 20));
            EXPECT_EQ(r.FichierPresent, 1);
            TTvlCourrier relu(nullptr, true);
            ASSERT_TRUE(relu.Charger(r.Fichier.Texte(), false)) << relu.DerniereErreur();
            EXPECT_EQ(relu.Entete.LibelleLettreType, c.nettoye);
            // Only the end is compared, because the typed text was put into a body that
            // InitialiserCourrier had prepared.
            EXPECT_TRUE(relu.Editeur()->toPlainText().endsWith(U("Bonjour")));
        }
        // a body that cannot be written (a file stands where the letters folder was): the template
        // made for it goes again, and the message says so
        std::string dossier = RepertoireCourrier();
        // Without the final slash, the same path can name the folder to move away and then the
        // plain file put in its place.
        if (!dossier.empty() && dossier.back() == '/') dossier.pop_back();
        const QString courrier = QString::fromStdString(dossier), ecarte = courrier + ".ecarte";
        ASSERT_TRUE(QDir().rename(courrier, ecarte));
        {
            // The file is closed at the end of this block and stays on the disk, so the folder's
            // name exists but nothing can be created under it.
            QFile bouchon(courrier);
            ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
        }
        messages.textes.clear();
        std::string libelle = "Sans dossier";
        // The result is kept and checked only once the folder is back, so the checks and the
        // frame's destruction work on the real folder. The file in the way has to be removed
        // first: the rename fails while its target exists.
        const bool ecrit = cadre.EnregistrerLettreType(libelle, 12);
        QFile::remove(courrier);
        ASSERT_TRUE(QDir().rename(ecarte, courrier));
        EXPECT_FALSE(ecrit);
        EXPECT_TRUE(messages.Vu("EcnAffLettreTypePbCreation"));
        EXPECT_FALSE(TrouverLettreTypeParLibelle("Sans dossier"));
    }
    EXPECT_FALSE(TrouverLettreTypeParLibelle("")) << "the scratch template goes with the frame";
}

} // namespace
} // namespace tvl

namespace tvl {
namespace {

// The menu's address entries write the address block of their recipients; any other entry its token.
TEST_F(EditeurLettresTypes, EntreesDuMenuAdresseOuJeton) {
    // An entry number has a meaning only within the catalogue of its category: 25 is the address
    // entry for category 12, where 68 is for category 0. The last row is the plain field, for
    // comparison.
    const struct {
        uint8_t categorie;
        int entree;
        const char* attendu;  // UTF-8, found in the body
    } cas[] = {
        {0, 68, "\xC2\xABNomFamResp.\xC2\xBB"}, {11, 20, "\xC2\xABNomProf\xC2\xBB"}, {12, 25, "\xC2\xABNomFamResp.\xC2\xBB"},
        {13, 32, "\xC2\xABNomMStg.\xC2\xBB"},   {17, 17, "\xC2\xABNomPrsn\xC2\xBB"},  {18, 19, "\xC2\xABNomIPR\xC2\xBB"},
        {0, 1, "\xC2\xABNom\xC2\xBB"},
    };
    for (const auto& c : cas) {
        const uint32_t n = Modele("Adresse " + std::to_string(c.categorie) + "-" + std::to_string(c.entree), U("corps"));
        TPanneauLettreType panneau;
        ASSERT_NO_FATAL_FAILURE(Ouvrir(panneau));
        // Replaces the catalogue choice that Ouvrir has just installed, so it must come after
        // Ouvrir; it is also set before the template is loaded. The entries and tokens stay those
        // of SourceEssai, which gives an empty token for the address entries: their text has to
        // come from the address block.
        panneau.Cadre()->Rubriques.Catalogue = [](uint8_t k) {
            return k == 11 ? CatalogueRubriques::Professeurs : k == 12 ? CatalogueRubriques::Responsables
                 : k == 13 ? CatalogueRubriques::MaitresDeStage : k == 17 ? CatalogueRubriques::Personnels
                 : k == 18 ? CatalogueRubriques::Inspecteurs : CatalogueRubriques::Eleves;
        };
        ASSERT_TRUE(panneau.ChargerLettreType(n, false));
        panneau.InsererRubriqueChoisie(c.categorie, c.entree);
        const QString texte = Editeur(panneau)->toPlainText();
        EXPECT_TRUE(texte.contains(U(c.attendu))) << int(c.categorie) << " " << c.entree << ": " << texte.toStdString();
        // The insertion adds to the body and does not replace it.
        EXPECT_TRUE(texte.contains(U("corps")));
        EXPECT_TRUE(Editeur(panneau)->document()->isModified());
    }
}

// Modal dialogs that show while it lives are counted and closed.
struct CompteurDialogues {
    // The timer looks every 20 ms, also while a modal dialog runs its own event loop, which is how
    // it can close a dialog that holds the test up. The callback uses this object's members, so
    // the object must not be moved while it runs.
    CompteurDialogues() {
        minuterie.setInterval(20);
        QObject::connect(&minuterie, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++vus;
                d->reject();
            }
        });
        minuterie.start();
    }
    QTimer minuterie;
    int vus = 0;
};

// The spell check command walks the body's mistakes in the correction dialog; asked while an entry
// is typed in place, it only validates that entry.
TEST_F(EditeurLettresTypes, CorrecteurSurLeCorps) {
    spell::TCorrecteurOrthographique correcteur;
    if (!correcteur.Charger("fr")) GTEST_SKIP() << "no French dictionary";
    // Keeps the shared corrector in use so far, so it must be built before the next one is set.
    // Its destructor also runs when an ASSERT leaves the test early. As it is declared after
    // correcteur it is destroyed before it, so the shared pointer does not outlast the local
    // object.
    struct Rendre {
        spell::TCorrecteurOrthographique* avant = CorrecteurPartage();
        ~Rendre() { DefinirCorrecteurPartage(avant); }
    } rendre;
    DefinirCorrecteurPartage(&correcteur);
    Messages messages;
    const uint32_t n = Modele("Orthographe", U("Nous vous informons que votre enfan est absent."));
    TPanneauLettreType panneau;
    ASSERT_NO_FATAL_FAILURE(Ouvrir(panneau));
    ASSERT_TRUE(panneau.ChargerLettreType(n, false));
    {
        // Makes the program believe that an entry is being typed. On leaving the block the
        // previous test is put back and FinSaisie cleared, so the second half of the test runs
        // with no entry open.
        struct GardeSaisie {
            TTestSaisieEnCours ancien = DefinirTestSaisieEnCours([] { return true; });
            ~GardeSaisie() {
                DefinirTestSaisieEnCours(ancien);
                FinSaisie = 0;
            }
        } garde;
        FinSaisie = 0;
        CompteurDialogues compteur;
        panneau.LancerLeCorrecteur();
        // Five ticks of the counter's timer, so that a dialog opened a little later than the call
        // would be seen too.
        QTest::qWait(100);
        EXPECT_EQ(compteur.vus, 0) << "no check while an entry is open";
        // Of the three flags, validated and confirmed must be set and abandoned must not. The mask
        // leaves the other bits of FinSaisie out of the comparison.
        EXPECT_EQ(FinSaisie & (fsValidee | fsConfirmee | fsAbandonnee), fsValidee | fsConfirmee) << "the entry validated";
        EXPECT_EQ(Editeur(panneau)->toPlainText(), U("Nous vous informons que votre enfan est absent."));
    }
    int dialogues = 0;
    // Serves one dialog only, which is enough as the text holds one mistake, "enfan". It has to be
    // set before the command, since the correction dialog is modal.
    SurDialogue([&dialogues](QWidget* w) {
        auto* d = dynamic_cast<TDialogueCorrection*>(w);
        ASSERT_NE(d, nullptr);
        ++dialogues;
        d->Remplacement->setText("enfant");
        QTest::mouseClick(d->BoutonRemplacer, Qt::LeftButton);
    });
    panneau.LancerLeCorrecteur();
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(Editeur(panneau)->toPlainText(), U("Nous vous informons que votre enfant est absent."));
    panneau.QuitterLettreType(true);
    EXPECT_EQ(TexteDuFichier(Fichier(n)), U("Nous vous informons que votre enfant est absent."));
}

} // namespace
} // namespace tvl

namespace tvl {
namespace {

// Finds the action by its object name. The check is an EXPECT because the function returns a
// value, so the caller must still test for null.
QAction* Action(TCadreTexteRiche& cadre, const char* nom) {
    QAction* a = cadre.findChild<QAction*>(nom);
    EXPECT_NE(a, nullptr) << nom;
    return a;
}

// Presses the button the user would press: widgetForAction gives the action's button on that bar,
// or null when it is on the other one. When the action itself is unknown, Action has already
// reported it.
void CliquerBarre(TCadreTexteRiche& cadre, const char* nom) {
    QAction* a = Action(cadre, nom);
    if (!a) return;
    for (QToolBar* barre : {cadre.WPToolBar1, cadre.WPToolBar2})
        if (QWidget* w = barre->widgetForAction(a)) return QTest::mouseClick(w, Qt::LeftButton);
    ADD_FAILURE() << nom << " not on a bar";
}

// The table commands of the bar: a table made, a cell split into two, a row selected; the table
// read back from the file as it was left.
TEST_F(EditeurLettresTypes, TableauSaisiScindeEtRelu) {
    const uint32_t n = Modele("Tableau", U("Avant"));
    TPanneauLettreType panneau;
    ASSERT_NO_FATAL_FAILURE(Ouvrir(panneau));
    ASSERT_TRUE(panneau.ChargerLettreType(n, false));
    TCadreTexteRiche& cadre = *panneau.Cadre();
    TEditeurPageCourrier* ed = Editeur(panneau);
    ed->setFocus();
    QTest::keyClick(ed, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(ed, Qt::Key_Return);
    CliquerBarre(cadre, "ActionTableau");
    // Making the table has put the cursor in it, so the cursor gives the table back, and the "a"
    // typed next goes into its first cell, as the reading of the file confirms.
    QTextTable* t = ed->textCursor().currentTable();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(std::make_pair(t->rows(), t->columns()), std::make_pair(2, 2));
    ed->setFocus();
    QTest::keyClicks(ed, "a");
    CliquerBarre(cadre, "ActionScinderCellule");
    // The table is a grid, so splitting a cell of one column adds a column to all of it: two
    // columns become three, and the cell below covers two of them to keep its width.
    ASSERT_EQ(t->columns(), 3);
    EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 1);
    // cellAt gives the same cell for all the positions it covers, so two different results prove
    // that the cell was split.
    EXPECT_NE(t->cellAt(0, 0), t->cellAt(0, 1)) << "the cell typed in is two";
    EXPECT_EQ(t->cellAt(1, 0).columnSpan(), 2) << "the cell below spans both";
    EXPECT_EQ(t->cellAt(0, 2).columnSpan(), 1);
    // the split cell merged again goes back to two
    t->mergeCells(0, 0, 1, 2);
    QTextCursor dans = t->cellAt(0, 0).firstCursorPosition();
    ed->setTextCursor(dans);
    CliquerBarre(cadre, "ActionScinderCellule");
    EXPECT_EQ(t->columns(), 3);
    EXPECT_NE(t->cellAt(0, 0), t->cellAt(0, 1));
    ed->setTextCursor(t->cellAt(1, 2).firstCursorPosition());
    CliquerBarre(cadre, "ActionSelectionnerLigne");
    int premiereLigne = -1, lignes = 0, premiereColonne = -1, colonnes = 0;
    // Gives the first row, the number of rows, the first column and the number of columns. From
    // the last cell of the second row, the whole row is expected: row 1, one row, from column 0,
    // three columns.
    ed->textCursor().selectedTableCells(&premiereLigne, &lignes, &premiereColonne, &colonnes);
    EXPECT_EQ(std::make_tuple(premiereLigne, lignes, premiereColonne, colonnes), std::make_tuple(1, 1, 0, 3));

    panneau.QuitterLettreType(true);
    TTvlCourrier relu(nullptr, true);
    ASSERT_TRUE(relu.Charger(Fichier(n), false)) << relu.DerniereErreur();
    QTextTable* r = nullptr;
    // The body may hold other frames, so the first child that is a table is taken, and r stays
    // null when there is none.
    for (QTextFrame* f : relu.Editeur()->rootFrame()->childFrames())
        if ((r = qobject_cast<QTextTable*>(f))) break;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::make_pair(r->rows(), r->columns()), std::make_pair(2, 3));
    EXPECT_EQ(r->cellAt(1, 0).columnSpan(), 2);
    // The text typed before the split is still in the first cell after a split, a merge, a second
    // split and the passage through the file.
    EXPECT_EQ(r->cellAt(0, 0).firstCursorPosition().block().text(), U("a"));
}

// The address-format button: the country chosen in its dialog stored by its ident, the countries'
// cursor left on the country it was on.
TEST_F(EditeurLettresTypes, FormatDesAdressesParLeBouton) {
    // The code of each test country is the first two letters of its name, so the names must differ
    // in them.
    for (const char* nom : {"France", "Belgique", "Suisse"})
        ASSERT_TRUE(CreerPays(std::string(nom, 2), nom, std::string(nom) + "-nationalite"));
    // The default country is shared by the whole program; it is put back at the end of the test,
    // also after a failed ASSERT.
    struct Rendre {
        uint32_t avant = PaysParDefautLettres;
        ~Rendre() { PaysParDefautLettres = avant; }
    } rendre;
    PaysParDefautLettres = PaysIdentDeNom("France");
    const uint32_t n = Modele("Adresses", U("corps"));
    TPanneauLettreType panneau;
    ASSERT_NO_FATAL_FAILURE(Ouvrir(panneau));
    ASSERT_TRUE(panneau.ChargerLettreType(n, false));
    // Puts the countries' cursor on a country that is neither the one shown nor the one chosen, so
    // the last check can tell whether the dialog moved it.
    ASSERT_TRUE(PaysTrouverParNom("Suisse"));
    QString montre;
    bool enfonce = false;
    auto* bouton = panneau.findChild<QToolButton*>("SBParametreLettreType");
    ASSERT_NE(bouton, nullptr);
    {
        // The responder is in place before the click, as the dialog holds the test up until it
        // closes. What can be seen only while it is open is noted in montre and enfonce and
        // checked afterwards.
        test::Repondeur<TFicheParametrageLettreType> r([&](TFicheParametrageLettreType* f) {
            montre = f->ComboBoxPays->currentText();
            enfonce = bouton->isDown();
            QLineEdit* saisie = f->ComboBoxPays->lineEdit();
            saisie->setFocus();
            // Selects the country shown, so that the typed name replaces it instead of being added
            // to it.
            QTest::keyClick(saisie, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(saisie, "Belgique");
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        });
        QTest::mouseClick(bouton, Qt::LeftButton);
    }
    EXPECT_EQ(montre, U("France"));
    EXPECT_TRUE(enfonce) << "held down while its dialog shows";
    EXPECT_FALSE(bouton->isDown());
    EXPECT_EQ(PaysParDefautLettres, PaysIdentDeNom("Belgique"));
    EXPECT_EQ(PaysCourant().Nom.Texte(), "Suisse");
}

// Ctrl with the first letter of bold, italic and underline: a word selected by the keys made bold,
// then what is typed after Ctrl+I and Ctrl+U italic and underlined; read back so from the file.
TEST_F(EditeurLettresTypes, RaccourcisDuClavierSurLaSelectionEtLaFrappe) {
    const uint32_t n = Modele("Raccourcis", U("Madame Monsieur"));
    TPanneauLettreType panneau;
    ASSERT_NO_FATAL_FAILURE(Ouvrir(panneau));
    ASSERT_TRUE(panneau.ChargerLettreType(n, false));
    TEditeurPageCourrier* ed = Editeur(panneau);
    ed->setFocus();
    QTest::keyClick(ed, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 6; ++i) QTest::keyClick(ed, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(ed, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(ed, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(ed, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(ed, Qt::Key_U, Qt::ControlModifier);
    QTest::keyClicks(ed, " bis");
    EXPECT_EQ(ed->toPlainText(), U("Madame Monsieur bis")) << "the shortcuts type nothing";
    panneau.QuitterLettreType(true);

    TTvlCourrier relu(nullptr, true);
    ASSERT_TRUE(relu.Charger(Fichier(n), false)) << relu.DerniereErreur();
    // Gives the format of the character at that index: a cursor describes the character before it,
    // hence the + 1. In "Madame Monsieur bis", 0 and 5 are the ends of the bold word, 8 is the "o"
    // of "Monsieur" and 17 the "i" of "bis".
    const auto format = [&relu](int position) {
        QTextCursor c(relu.Editeur());
        c.setPosition(position + 1);
        return c.charFormat();
    };
    EXPECT_EQ(format(0).fontWeight(), QFont::Bold);
    EXPECT_EQ(format(5).fontWeight(), QFont::Bold);
    EXPECT_NE(format(8).fontWeight(), QFont::Bold);
    EXPECT_FALSE(format(8).fontItalic());
    EXPECT_TRUE(format(17).fontItalic());
    EXPECT_TRUE(format(17).fontUnderline());
    EXPECT_NE(format(17).fontWeight(), QFont::Bold);
}

// Pixels of that colour in a zone of the picture.
int Pixels(const QImage& image, const QRect& zone, const QColor& couleur) {
    // The zone is first cut to the picture, so one that reaches outside is counted for its visible
    // part and one wholly outside gives 0. Only the exact colour counts: a pixel blended with its
    // background is left out.
    int n = 0;
    const QRect z = zone.intersected(image.rect());
    for (int y = z.top(); y <= z.bottom(); ++y)
        for (int x = z.left(); x <= z.right(); ++x) n += image.pixelColor(x, y) == couleur;
    return n;
}

// The free letter's frame: a picture of any size goes in one inch square; the envelope's window
// frame is painted over the page, not typed, and goes from the page as soon as its button is up.
TEST_F(EditeurLettresTypes, CadreLibreImageCarreeEtCadreDeFenetrePeint) {
    Messages messages;
    TCadrePublipostageLibre cadre;
    cadre.resize(1000, 800);
    cadre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cadre));
    cadre.InitialiserCourrier(12);
    EXPECT_TRUE(cadre.SBCadreAdresse->isChecked());
    EXPECT_TRUE(cadre.CheckBoxEnteteEtablissement->isChecked());
    TEditeurPageCourrier* ed = cadre.WPRichText1;
    // Taken after InitialiserCourrier, so it holds the text that call has put in the body; the end
    // of the test compares with it.
    const QString texte = ed->toPlainText();

    QTemporaryDir d;
    const QString chemin = d.filePath("large.bmp");
    // Four times as wide as high, so a size that followed the picture's proportions could not pass
    // for a square.
    QImage i(400, 100, QImage::Format_RGB32);
    i.fill(Qt::blue);
    ASSERT_TRUE(i.save(chemin, "BMP"));
    QTextCursor fin = ed->textCursor();
    fin.movePosition(QTextCursor::End);
    ed->setTextCursor(fin);
    ASSERT_TRUE(cadre.InsererImage(chemin));
    QTextImageFormat image;
    // Pictures are characters with an image format, so the body is walked block by block and
    // fragment by fragment; the last image found is kept.
    for (QTextBlock b = ed->document()->begin(); b.isValid(); b = b.next())
        for (auto f = b.begin(); !f.atEnd(); ++f)
            if (f.fragment().charFormat().isImageFormat()) image = f.fragment().charFormat().toImageFormat();
    ASSERT_TRUE(image.isValid());
    // 1440 twips make one inch, converted with the program's own function so that the expected
    // value is rounded as the inserted one is.
    const double pouce = ConvertirLongueur(1440, UniteLongueur::Twips, UniteLongueur::Pixels);
    EXPECT_EQ(std::make_pair(image.width(), image.height()), std::make_pair(pouce, pouce));
    EXPECT_TRUE(messages.textes.empty());

    // the top edge of the window frame, 109 mm from the left and 44 mm from the top of the first page
    const auto bord = [] {
        // A strip one pixel high along that edge. At 96 pixels to the inch, 109 mm is about 412
        // pixels, 44 mm about 166 and the width of 78 mm about 295.
        return QRect(PixelsDeMillimetres(109, 96), PixelsDeMillimetres(44, 96), PixelsDeMillimetres(78, 96), 1);
    };
    const QColor gris(192, 192, 192);
    // The strip is measured from the corner of the first page, so the view must be scrolled fully
    // to the top left before it is grabbed.
    ed->verticalScrollBar()->setValue(0);
    ed->horizontalScrollBar()->setValue(0);
    const QImage avant = ed->viewport()->grab().toImage();
    ASSERT_TRUE(avant.save(essai::DossierArtefacts() + "/cadre-lettre-libre-fenetre.png"));
    // More than 20 grey pixels out of some 295 are enough to say that the edge is there, without
    // asking for an unbroken line. Once the button is up, not one may be left.
    EXPECT_GT(Pixels(avant, bord(), gris), 20);
    QTest::mouseClick(cadre.SBCadreAdresse, Qt::LeftButton);
    EXPECT_EQ(cadre.Courrier().Entete.CadreAdresse, 0);
    const QImage apres = ed->viewport()->grab().toImage();
    EXPECT_EQ(Pixels(apres, bord(), gris), 0);
    // neither the frame nor the picture's size changed the text
    QString sansImage = ed->toPlainText();
    // The picture counts as one special character in the text. Without it, the body must be the
    // same as before the picture and the frame.
    sansImage.remove(QChar::ObjectReplacementCharacter);
    EXPECT_EQ(sansImage, texte);
}

// A long body is laid out page by page: no line crosses from one sheet to the next, also once the
// editor is resized, and each page starts below its top margin. Its file names no paper: the sheets
// are A4 all the same, as many as the printed letter has.
TEST_F(EditeurLettresTypes, LesLignesNeChevauchentPasDeuxPages) {
    QString texte;
    for (int i = 1; i <= 90; ++i) texte += QStringLiteral("Ligne %1 de la lettre\n").arg(i);
    // Ninety numbered lines, enough for at least two pages. The trim takes off the last line
    // break, which would otherwise add an empty paragraph.
    const uint32_t n = Modele("Longue", texte.trimmed());
    TPanneauLettreType panneau;
    ASSERT_NO_FATAL_FAILURE(Ouvrir(panneau));
    ASSERT_TRUE(panneau.ChargerLettreType(n, false));
    TEditeurPageCourrier* ed = Editeur(panneau);
    EXPECT_EQ(ed->HauteurPagePixels(), PixelsDeMillimetres(297, 96));
    EXPECT_EQ(ed->lineWrapColumnOrWidth(), PixelsDeMillimetres(210, 96));
    // The screen and the printed letter work out their pages separately; the counts must agree, or
    // the user would see page breaks where the paper has none.
    EXPECT_EQ(ed->NombrePagesAffichees(), TPagesCourrier(*panneau.Courrier()).NombrePages());
    for (const QSize taille : {QSize(900, 700), QSize(700, 500)}) {
        panneau.resize(taille);
        // Lets the editor handle the resize before its layout is measured.
        QApplication::processEvents();
        QTextDocument* d = ed->document();
        const double h = ed->HauteurPagePixels();
        // The margin is kept in twips in the page's description, while the layout is in pixels.
        const double marge = rtf::LirePage(*d).MargeHaut / rtf::kTwipsParPixel;
        ASSERT_GE(d->pageCount(), 2);
        EXPECT_EQ(ed->NombrePagesAffichees(), d->pageCount());
        for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
            const QRectF r = d->documentLayout()->blockBoundingRect(b);
            // The number of the page that holds the top of the paragraph, counted from 0: with
            // pages 1123 pixels high, a top at 1130 is on page 1. One pixel is taken off the
            // bottom because a paragraph that ends exactly at the edge still belongs to the page
            // above.
            const int page = int(r.top() / h);
            EXPECT_EQ(page, int((r.bottom() - 1) / h)) << b.text().toStdString();
            // The distance from the top of its own page must be at least the margin, give or take
            // one pixel for rounding.
            EXPECT_GE(r.top() - page * h, marge - 1) << b.text().toStdString();
        }
    }
    panneau.resize(900, 700);
    QApplication::processEvents();
    // Scrolls to 300 pixels before the end of the first page, so that the picture shows the gap
    // between the two sheets.
    ed->verticalScrollBar()->setValue(ed->HauteurPagePixels() - 300);
    ASSERT_TRUE(panneau.grab().toImage().save(essai::DossierArtefacts() + "/editeur-lettre-type-saut-de-page.png"));
}

} // namespace
} // namespace tvl
