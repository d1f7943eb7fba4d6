// The one-line entry dialog driven with the keyboard: the validate button follows the mandatory
// text and the six characters of a web password, Enter goes to the button and a second Enter
// validates, Escape cancels and still hands back what was typed, passwords are typed in upper case.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <functional>
#include <string>

#include "controls/Ecran.h"
#include "dialogs/EcnSaisieChaine.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"

using namespace tvl;

namespace {

struct SchEtat {
    bool activeAuDepart = false;
    std::string titre, invite;
    std::vector<bool> apresFrappes;
    bool focusSurValider = false;
};

// Opens the dialog and lets the script play with it once it is shown.
bool SchOuvrir(int mode, std::string& texte, int max, bool obligatoire, const std::function<void(TFicheSaisieChaine*)>& geste) {
    test::Repondeur<TFicheSaisieChaine> r([&](TFicheSaisieChaine* f) { geste(f); });
    return SaisirChaine(mode, texte, max, obligatoire);
}

// A letter outside ASCII comes as the text of its key, as a French keyboard gives it.
void SchTaper(QWidget* w, const char* texte) {
    for (const QChar c : QString::fromLatin1(texte)) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
            continue;
        }
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &appui);
        QApplication::sendEvent(w, &relache);
    }
    QApplication::processEvents();
}

} // namespace

TEST(SaisieChaine, NomObligatoireValideParDeuxEntrees) {
    SchEtat e;
    std::string texte;
    const bool ok = SchOuvrir(mscJeuCoefficients, texte, 13, true, [&](TFicheSaisieChaine* f) {
        e.titre = f->Caption();
        e.invite = f->LabelTitre->Caption();
        e.activeAuDepart = f->BtnValider->isEnabled();
        QWidget* champ = f->EditSaisieCommentaire;
        SchTaper(champ, "x");
        e.apresFrappes.push_back(f->BtnValider->isEnabled());
        QTest::keyClick(champ, Qt::Key_Backspace);
        e.apresFrappes.push_back(f->BtnValider->isEnabled());
        // Enter on an empty mandatory field does nothing
        QTest::keyClick(champ, Qt::Key_Return);
        e.apresFrappes.push_back(f->isVisible());
        SchTaper(champ, "Option latin renforce");
        test::SauverImage(f, "SaisieChaineJeuCoefficients");
        QTest::keyClick(champ, Qt::Key_Return);
        e.focusSurValider = f->BtnValider->hasFocus();
        QTest::keyClick(f->BtnValider, Qt::Key_Return);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(e.titre, TraduireCle("EcnSaisieChaineJeuCoefficient"));
    EXPECT_EQ(e.invite, TraduireCle("EcnSaisieChaineJeuCoeff"));
    EXPECT_FALSE(e.activeAuDepart);
    EXPECT_EQ(e.apresFrappes, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(e.focusSurValider);
    EXPECT_EQ(texte, "Option latin ") << "the field keeps the maximum length";
}

// Web password: five characters are refused, six accepted, in upper case whatever is typed.
TEST(SaisieChaine, MotDePasseInternetSixCaracteresEnMajuscules) {
    std::string texte;
    bool activeACinq = true, ouverteApresEntree = false;
    std::string affiche;
    const bool ok = SchOuvrir(mscMotDePasseInternet, texte, 12, true, [&](TFicheSaisieChaine* f) {
        QWidget* champ = f->EditSaisieCommentaire;
        SchTaper(champ, "abcd\xE9");
        activeACinq = f->BtnValider->isEnabled();
        affiche = f->EditSaisieCommentaire->Text();
        QTest::keyClick(champ, Qt::Key_Return);
        ouverteApresEntree = f->isVisible() && !f->BtnValider->hasFocus();
        SchTaper(champ, "f");
        QTest::keyClick(champ, Qt::Key_Return);
        QTest::keyClick(f->BtnValider, Qt::Key_Return);
    });
    EXPECT_TRUE(ok);
    EXPECT_FALSE(activeACinq);
    EXPECT_EQ(affiche, "ABCD\xC9");
    EXPECT_TRUE(ouverteApresEntree);
    EXPECT_EQ(texte, "ABCD\xC9" "F");
}

// Escape cancels: False, and the variable holds what was typed. A mode that does not need a text
// starts enabled, and the given text is in the field; mode 5 puts a given lower-case text in capitals.
TEST(SaisieChaine, AnnulationEtTexteDonne) {
    struct Cas {
        int mode;
        bool obligatoire;
        const char* donne;
        const char* tape;
        bool activeAttendu;
        const char* attendu;
    } cas[] = {
        {mscCommentaire, false, "", "devoir commun", true, "devoir commun"},
        {mscNomCourrier, true, "Convocation", " parents", true, "Convocation parents"},
        {mscMotDePasse, true, "secret", "x", true, "SECRETX"},
        {mscTypeOrientation, true, "", "", false, ""},
    };
    for (const Cas& c : cas) {
        std::string texte = c.donne;
        bool active = false;
        std::string titre;
        const bool ok = SchOuvrir(c.mode, texte, 25, c.obligatoire, [&](TFicheSaisieChaine* f) {
            active = f->BtnValider->isEnabled();
            titre = f->Caption();
            f->EditSaisieCommentaire->end(false);
            SchTaper(f->EditSaisieCommentaire, c.tape);
            QTest::keyClick(f->EditSaisieCommentaire, Qt::Key_Escape);
        });
        EXPECT_FALSE(ok) << c.mode;
        EXPECT_EQ(active, c.activeAttendu) << c.mode;
        EXPECT_EQ(texte, c.attendu) << c.mode;
        if (c.mode == mscTypeOrientation) {
            EXPECT_EQ(titre, "Type Orientation");
        }
    }
    // the form of the last call waits in the open forms, and the next call replaces it
    EXPECT_NE(FicheSaisieChaine, nullptr);
}
