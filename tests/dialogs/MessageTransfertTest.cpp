// The question asked once per import when the file puts pupils in classes the base lacks, answered
// with the mouse and the keyboard as a user does: its texts and its default at each opening, the
// answer whatever way it is closed (untouched it answers no), and the previous opening's instance
// freed when it is asked again. The administrator is logged in, as the import runs for him.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>
#include <string>

#include "Artefacts.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "dialogs/FicPanelVYXMessage.h"
#include "dialogs/FicheMessageTransfert.h"
#include "objectdb/Traduction.h"

using namespace tvl;

namespace {

void CliquerChoixTransfert(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

class MessageTransfert : public ::testing::Test {
protected:
    essai::ConnexionEssai connexion;

    void SetUp() override { ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur)); }
    void TearDown() override { LibererFichesOuvertes(); }

    // The question asked, the scripted user acting on the dialog once it is shown.
    static bool Demander(const std::function<void(TFicheMessageTransfert*)>& geste) {
        int vues = 0;
        test::Repondeur<TFicheMessageTransfert> r([&](TFicheMessageTransfert* f) {
            ++vues;
            geste(f);
        });
        const bool reponse = DemanderImportNouveauxEleves();
        EXPECT_EQ(vues, 1);
        return reponse;
    }
};

// At every opening: the texts of its keys, "do not import" chosen, the focus on it.
TEST_F(MessageTransfert, TextesEtChoixParDefaut) {
    std::string titre, l1, l2, l3, choix1, choix2, fermer;
    bool premier = false, second = true, focus = false;
    Demander([&](TFicheMessageTransfert* f) {
        titre = vcl::QStringToAnsi(f->windowTitle());
        l1 = f->L1->Caption();
        l2 = f->L2->Caption();
        l3 = f->L3->Caption();
        choix1 = vcl::QStringToAnsi(f->RBChoix1->text());
        choix2 = vcl::QStringToAnsi(f->RBChoix2->text());
        fermer = f->BtnFermer->Caption();
        premier = f->RBChoix1->isChecked();
        second = f->RBChoix2->isChecked();
        focus = QApplication::focusWidget() == f->RBChoix1;
        f->grab().save(QString::fromStdString(essai::DossierArtefacts().toStdString() + "/message-transfert-superviseur.png"));
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    EXPECT_EQ(titre, TraduireCle("EcnMessageTransfertImportNvxEleves"));
    EXPECT_EQ(l1, TraduireCle("EcnMessageTransfertVotreFichierGEP"));
    EXPECT_EQ(l2, TraduireCle("EcnMessageTransfertDansTavelin"));
    EXPECT_EQ(l3, TraduireCle("EcnMessageTransfertVousPouvezChoisir"));
    EXPECT_EQ(choix1, TraduireCle("EcnMessageTransfertDeNePasImporter"));
    EXPECT_EQ(choix2, TraduireCle("EcnMessageTransfertDImporterCesEleves"));
    EXPECT_EQ(fermer, TraduireCle("TvlConstFermer"));
    EXPECT_NE(choix1, "EcnMessageTransfertDeNePasImporter") << "the key has its text";
    EXPECT_TRUE(premier);
    EXPECT_FALSE(second);
    EXPECT_TRUE(focus);
}

// The answer is the choice ticked when the dialog closes, by Fermer, Escape or the close box.
TEST_F(MessageTransfert, LaReponseEstLeChoixCoche) {
    struct Cas {
        const char* Nom;
        std::function<void(TFicheMessageTransfert*)> Geste;
        bool Importer;
    };
    const Cas cas[] = {
        {"untouched, Fermer", [](TFicheMessageTransfert* f) { QTest::mouseClick(f->BtnFermer, Qt::LeftButton); }, false},
        {"untouched, the close box", [](TFicheMessageTransfert* f) { f->close(); }, false},
        {"untouched, Escape", [](TFicheMessageTransfert* f) { QTest::keyClick(f->RBChoix1, Qt::Key_Escape); }, false},
        {"import clicked, Fermer",
         [](TFicheMessageTransfert* f) {
             CliquerChoixTransfert(f->RBChoix2);
             QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
         },
         true},
        {"import by the arrow key, Escape",
         [](TFicheMessageTransfert* f) {
             QTest::keyClick(f->RBChoix1, Qt::Key_Down);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
         },
         true},
        {"import clicked, then back to the first, the close box",
         [](TFicheMessageTransfert* f) {
             CliquerChoixTransfert(f->RBChoix2);
             CliquerChoixTransfert(f->RBChoix1);
             f->close();
         },
         false},
        {"import clicked, Space on Fermer",
         [](TFicheMessageTransfert* f) {
             CliquerChoixTransfert(f->RBChoix2);
             QTest::keyClick(f->RBChoix2, Qt::Key_Tab);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
         },
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Demander(c.Geste), c.Importer);
    }
}

// Asked again, the previous opening's instance, still registered, is freed and a new one shows the
// default again whatever was chosen before; the last one waits in the registry for the idle time.
TEST_F(MessageTransfert, UneNouvelleInstanceAChaqueQuestion) {
    LibererFichesOuvertes();
    const size_t avant = NombreFichesOuvertes();
    ASSERT_TRUE(Demander([](TFicheMessageTransfert* f) {
        CliquerChoixTransfert(f->RBChoix2);
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    }));
    QPointer<TFicheMessageTransfert> premiere = FicheMessageTransfert;
    ASSERT_TRUE(premiere);
    EXPECT_EQ(NombreFichesOuvertes(), avant + 1);
    bool defaut = false;
    EXPECT_FALSE(Demander([&](TFicheMessageTransfert* f) {
        defaut = f->RBChoix1->isChecked() && !f->RBChoix2->isChecked();
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    }));
    EXPECT_TRUE(defaut);
    EXPECT_TRUE(premiere.isNull());
    EXPECT_EQ(NombreFichesOuvertes(), avant + 1);
    LibererFichesOuvertes();
    EXPECT_EQ(FicheMessageTransfert, nullptr);
}

} // namespace
