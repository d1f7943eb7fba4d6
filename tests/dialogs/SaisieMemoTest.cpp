// The memo dialog driven with the keyboard and the mouse: how it closes and what it hands back,
// the length cap while typing and pasting, Enter against Shift+Enter, the size it opens at and
// keeps for the run, its minimum, and the mistakes underlined for a user who may use the checker.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSizeGrip>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <functional>
#include <string>

#include "UtilisateursEssai.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/Ecran.h"
#include "controls/TexteRicheCorrige.h"
#include "controls/VclPanel.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/ModulesDialogs.h"
#include "dialogs/SaisieMemo.h"
#include "objectdb/Traduction.h"

using namespace tvl;

namespace essai_memo {

// The run's remembered size as at the program's start.
void TailleDeDemarrage() {
    for (const Module& m : ModulesDialogs())
        if (std::string(m.nom) == "SaisieMemo") m.initialiser();
}

// Opens the dialog and lets the script play with it once it is shown.
bool Ouvrir(std::string& texte, int largeur, int max, const std::function<void(TFicheSaisirMemoCorrecteur*)>& geste,
            int gauche = 0, int haut = 0) {
    test::Repondeur<TFicheSaisirMemoCorrecteur> r([&](TFicheSaisirMemoCorrecteur* f) { geste(f); });
    return SaisirMemo("Commentaire", gauche, haut, largeur, texte, max);
}

// The characters of the memo's first block drawn with the checker's underline.
QString Soulignes(TTexteRicheCorrige* memo) {
    QString s;
    const QTextBlock b = memo->document()->firstBlock();
    for (const QTextLayout::FormatRange& r : b.layout()->formats())
        if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) s += b.text().mid(r.start, r.length) + "|";
    return s;
}

} // namespace essai_memo

namespace {

using namespace essai_memo;

class SaisieMemo : public ::testing::Test {
protected:
    void SetUp() override { TailleDeDemarrage(); }
    void TearDown() override { TailleDeDemarrage(); }
};

} // namespace

// Each way out: only Enter and the validate button hand the text back; Escape and the cancel
// button leave the caller's text as it was.
TEST_F(SaisieMemo, CeQueRendChaqueSortie) {
    struct Cas {
        const char* nom;
        std::function<void(TFicheSaisirMemoCorrecteur*)> sortir;
        bool valide;
        const char* attendu;
    } cas[] = {
        {"Entrée", [](TFicheSaisirMemoCorrecteur* f) { QTest::keyClick(f->MemoTexte, Qt::Key_Return); }, true, "Vu en salle B"},
        {"bouton Valider", [](TFicheSaisirMemoCorrecteur* f) { QTest::mouseClick(f->BtnValider, Qt::LeftButton); }, true, "Vu en salle B"},
        {"Echap", [](TFicheSaisirMemoCorrecteur* f) { QTest::keyClick(f->MemoTexte, Qt::Key_Escape); }, false, "Vu"},
        {"bouton Annuler", [](TFicheSaisirMemoCorrecteur* f) { QTest::mouseClick(f->BtnAnnule, Qt::LeftButton); }, false, "Vu"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string texte = "Vu";
        bool focus = false;
        std::string titre, valider, annuler, aide;
        const bool ok = Ouvrir(texte, 300, 80, [&](TFicheSaisirMemoCorrecteur* f) {
            focus = f->MemoTexte->hasFocus();
            titre = f->LabelMemo->Caption();
            valider = f->BtnValider->Caption();
            annuler = f->BtnAnnule->Caption();
            aide = f->LabelRetourALaLigne->Caption();
            QTest::keyClicks(f->MemoTexte, " en salle B");
            c.sortir(f);
        });
        EXPECT_EQ(ok, c.valide);
        EXPECT_EQ(texte, c.attendu);
        EXPECT_TRUE(focus) << "the memo has the focus when the dialog shows";
        EXPECT_EQ(titre, "Commentaire");
        EXPECT_EQ(valider, TraduireCle("SaisirMemoValider"));
        EXPECT_EQ(annuler, TraduireCle("SaisirMemoAnnuler"));
        EXPECT_EQ(aide, TraduireCle("SaisirMemoAideRetourChariot"));
    }
}

// Shift+Enter breaks the line, Enter alone validates; the cap holds for typed keys, for a line
// break and for a paste, wherever the cursor stands.
TEST_F(SaisieMemo, RetourALaLigneEtLongueurMaximale) {
    struct Cas {
        const char* nom;
        const char* depart;
        int max;
        std::function<void(TTexteRicheCorrige*)> saisir;
        const char* attendu;
    } cas[] = {
        {"Maj+Entrée", "", 80,
         [](TTexteRicheCorrige* m) {
             QTest::keyClicks(m, "Malaise");
             QTest::keyClick(m, Qt::Key_Return, Qt::ShiftModifier);
             QTest::keyClicks(m, "Parents appeles");
         },
         "Malaise\nParents appeles"},
        {"frappe au-delà", "abc", 10, [](TTexteRicheCorrige* m) { QTest::keyClicks(m, "defghijklmnop"); }, "abcdefghij"},
        {"frappe au milieu", "0123456789", 10,
         [](TTexteRicheCorrige* m) {
             QTest::keyClick(m, Qt::Key_Home);
             QTest::keyClicks(m, "xy");
         },
         "0123456789"},
        {"ligne au bout", "0123456789", 10, [](TTexteRicheCorrige* m) { QTest::keyClick(m, Qt::Key_Return, Qt::ShiftModifier); },
         "0123456789"},
        {"collage", "abc", 8,
         [](TTexteRicheCorrige* m) {
             QApplication::clipboard()->setText("0123456789");
             QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
         },
         "abc01234"},
        {"collage au début", "abc", 8,
         [](TTexteRicheCorrige* m) {
             QApplication::clipboard()->setText("0123456789");
             QTest::keyClick(m, Qt::Key_Home);
             QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
         },
         "01234abc"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string texte = c.depart;
        const bool ok = Ouvrir(texte, 300, c.max, [&](TFicheSaisirMemoCorrecteur* f) {
            c.saisir(f->MemoTexte);
            QTest::keyClick(f->MemoTexte, Qt::Key_Return);
        });
        EXPECT_TRUE(ok);
        EXPECT_EQ(texte, c.attendu);
    }
}

// The first opening of the run is 539 x 155 whatever width the caller passes; the size the user
// gives it with the grip is the one it opens at next; it never gets smaller than its minimum.
TEST_F(SaisieMemo, TailleGardeePendantLExecution) {
    struct Taille {
        int l = 0, h = 0;
    };
    auto ouvrirEtMesurer = [](int largeur, const std::function<void(TFicheSaisirMemoCorrecteur*)>& geste = {}) {
        Taille t;
        std::string texte;
        Ouvrir(texte, largeur, 80, [&](TFicheSaisirMemoCorrecteur* f) {
            t = {f->width(), f->height()};
            if (geste) geste(f);
            QTest::keyClick(f->MemoTexte, Qt::Key_Escape);
        });
        return t;
    };
    for (int largeur : {300, 400}) {
        SCOPED_TRACE(largeur);
        TailleDeDemarrage();
        const Taille t = ouvrirEtMesurer(largeur);
        EXPECT_EQ(t.l, 539);
        EXPECT_EQ(t.h, 155);
    }

    // the grip dragged 120 pixels right and 60 down
    Taille avantGlisse, minimum;
    ouvrirEtMesurer(300, [&](TFicheSaisirMemoCorrecteur* f) {
        test::SauverImage(f, "SaisieMemo-superviseur-ouverture");
        avantGlisse = {f->width(), f->height()};
        QSizeGrip* g = f->ImageResize;
        const QPoint centre = g->rect().center();
        QTest::mousePress(g, Qt::LeftButton, {}, centre);
        QTest::mouseMove(g, centre + QPoint(120, 60));
        QTest::mouseRelease(g, Qt::LeftButton, {}, centre + QPoint(120, 60));
        QApplication::processEvents();
    });
    const Taille apres = ouvrirEtMesurer(400, [&](TFicheSaisirMemoCorrecteur* f) {
        // as small as the window manager would make it
        f->resize(50, 20);
        minimum = {f->width(), f->height()};
        EXPECT_GE(f->MemoTexte->height(), 40);
        // the hint on line breaks still holds inside the buttons' border
        EXPECT_LE(f->LabelRetourALaLigne->x() + f->LabelRetourALaLigne->width(),
                  f->PanelBoutons->width() - f->PanelBoutons->BorderWidth());
    });
    EXPECT_EQ(apres.l, avantGlisse.l + 120);
    EXPECT_EQ(apres.h, avantGlisse.h + 60);
    EXPECT_GT(minimum.l, 50);
    EXPECT_GT(minimum.h, 20);
    // the small size it was left at is the next one
    EXPECT_EQ(ouvrirEtMesurer(300).l, minimum.l);
}

// A given place puts the dialog there; none centres it on the screen.
TEST_F(SaisieMemo, PlaceDonneeOuCentree) {
    QPoint place, centre;
    std::string texte;
    Ouvrir(texte, 300, 80, [&](TFicheSaisirMemoCorrecteur* f) {
        place = f->pos();
        QTest::keyClick(f->MemoTexte, Qt::Key_Escape);
    }, 120, 90);
    EXPECT_EQ(place, QPoint(120, 90));
    QRect fenetre;
    Ouvrir(texte, 300, 80, [&](TFicheSaisirMemoCorrecteur* f) {
        fenetre = f->geometry();
        QTest::keyClick(f->MemoTexte, Qt::Key_Escape);
    });
    const QRect ecran = QApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(fenetre.center().x() - ecran.center().x()), 2);
    EXPECT_LE(std::abs(fenetre.center().y() - ecran.center().y()), 2);
}

// With the shared checker, a misspelt word is underlined for the supervisor; a consultation user
// may not use the checker: nothing is underlined for him.
TEST_F(SaisieMemo, FautesSoulignees) {
    spell::TCorrecteurOrthographique correcteur;
    ASSERT_TRUE(correcteur.Charger("fr"));
    spell::TCorrecteurOrthographique* avant = CorrecteurPartage();
    DefinirCorrecteurPartage(&correcteur);
    struct Cas {
        essai::CompteEssai compte;
        const char* nom;
        const char* soulignes;
    } cas[] = {{essai::kSuperviseur, "superviseur", "bonjoure|"}, {essai::kConsultation, "consultation", ""}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        essai::DroitsDuProgramme droits;
        essai::ConnexionEssai connexion;
        ASSERT_TRUE(connexion.Connecter(c.compte));
        std::string texte;
        QString vus;
        Ouvrir(texte, 300, 80, [&](TFicheSaisirMemoCorrecteur* f) {
            QTest::keyClicks(f->MemoTexte, "Elle dit bonjoure au docteur");
            QApplication::processEvents();
            vus = Soulignes(f->MemoTexte);
            test::SauverImage(f, std::string("SaisieMemo-faute-") + c.nom);
            QTest::keyClick(f->MemoTexte, Qt::Key_Escape);
        });
        EXPECT_EQ(vus, QString::fromLatin1(c.soulignes));
    }
    DefinirCorrecteurPartage(avant);
}
