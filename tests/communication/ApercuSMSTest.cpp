// The SMS preview of a pupil: the template merged for him, what the user types held to 160
// characters (a line break counting as its two), an empty or too long message refused with its
// message and the window left open, cancelling giving nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextCursor>

#include <optional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "communication/mailmerge/ApercuSMS.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl {
namespace {

class ApercuSMS_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        // the pupils' first names, as the SMS templates' merge reads them
        DestinatairesSMSTypes.Valeur[SmsEleve] = [](uint32_t n, std::string& v) {
            const std::optional<Eleve> e = LireEnregistrement<Eleve>(n);
            if (e) v = e->Prenom.Texte();
            return e.has_value();
        };
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("ARNAUD");
        e.Prenom.Affecter("Sam");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        ASSERT_TRUE(CreerSMSType("Absence", 1, 0, "\xAB" "Pr\xE9nom de l'\xE9l\xE8ve\xBB est absent."));
        modele = StockageNumeroRecordCourant(UniteSMSTypes().Table());
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
    }
    void TearDown() override { essai::RendreBase(); }

    essai::GardeCrochet<DestinatairesPourSMSTypes> sms_{DestinatairesSMSTypes};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    std::vector<std::string> messages;
    uint32_t eleve = 0, modele = 0;
};

void Taper(QWidget* w, const QString& texte) {
    for (const QChar c : texte) {
        if (c == QLatin1Char('\n')) QTest::keyClick(w, Qt::Key_Return);
        else QTest::keyClicks(w, QString(c));
    }
}

TEST_F(ApercuSMS_, LeModeleFusionneEtEnvoye) {
    std::string titre, memo;
    test::Repondeur<TFicheApercuSMS> r([&](TFicheApercuSMS* f) {
        titre = f->LabelTitre->Caption();
        memo = f->MemoMessage->Text();
        test::SauverImage(f, "apercu-sms");
        QTest::mouseClick(f->BtnEnvoyerSMS, Qt::LeftButton);
    });
    std::string texte = "avant";
    EXPECT_TRUE(ApercuSMS(eleve, modele, texte));
    EXPECT_EQ(titre, TraduireCle("EcnApercuSMSEnvoiDuSMSAuxResponsablesDe") + " Sam ARNAUD");
    EXPECT_EQ(memo, "Sam est absent.");
    EXPECT_EQ(texte, "Sam est absent.");
    EXPECT_TRUE(messages.empty());
}

// What is typed into an empty memo, then sent: the memo keeps at most 160 characters, a line
// break counting two; an empty memo is refused and the window stays until cancelled.
TEST_F(ApercuSMS_, CentSoixanteCaracteresAuPlus) {
    struct Cas {
        const char* nom;
        QString tape;
        bool envoye;
        std::string garde;      // what the memo keeps
        const char* message;    // nullptr: none
    } cas[] = {
        {"160 tout juste", QString(160, QLatin1Char('a')), true, std::string(160, 'a'), nullptr},
        {"le 161e refuse", QString(161, QLatin1Char('b')), true, std::string(160, 'b'), nullptr},
        // 158 + a line break = 160; the next character no longer fits
        {"retour compte deux", QString(158, QLatin1Char('c')) + "\nd", true, std::string(158, 'c') + "\r\n", nullptr},
        {"159 puis un retour refuse", QString(159, QLatin1Char('e')) + "\n", true, std::string(159, 'e'), nullptr},
        {"vide", QString(), false, "", "EcnApercuSMSMessageVide"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.clear();
        test::Repondeur<TFicheApercuSMS> r([&](TFicheApercuSMS* f) {
            f->MemoMessage->setFocus();
            Taper(f->MemoMessage, c.tape);
            QTest::mouseClick(f->BtnEnvoyerSMS, Qt::LeftButton);
            // refused: still open, given up with the cancel button
            if (!c.envoye) {
                EXPECT_TRUE(f->isVisible());
                QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
            }
        });
        std::string texte = "avant";
        EXPECT_EQ(ApercuSMS(eleve, 0, texte), c.envoye);
        EXPECT_EQ(texte, c.garde);
        ASSERT_EQ(messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(messages[0], TraduireCle(c.message));
        }
    }
}

// Pasted over a selection, what fits in the room the selection leaves.
TEST_F(ApercuSMS_, UnCollageCoupeALaPlaceRestante) {
    std::string memo;
    test::Repondeur<TFicheApercuSMS> r([&](TFicheApercuSMS* f) {
        f->MemoMessage->setFocus();
        QTest::keyClicks(f->MemoMessage, QString(150, QLatin1Char('a')));
        // the last ten typed selected with the keyboard, then replaced by a paste of 30
        for (int i = 0; i < 10; ++i) QTest::keyClick(f->MemoMessage, Qt::Key_Left, Qt::ShiftModifier);
        QApplication::clipboard()->setText(QString(30, QLatin1Char('p')));
        QTest::keyClick(f->MemoMessage, Qt::Key_V, Qt::ControlModifier);
        memo = f->MemoMessage->Text();
        QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
    });
    std::string texte;
    EXPECT_FALSE(ApercuSMS(eleve, 0, texte));
    EXPECT_EQ(memo, std::string(140, 'a') + std::string(20, 'p'));
    EXPECT_EQ(texte, "");
}

// A text the program puts there is kept whole, past the limit: sending it is refused.
TEST_F(ApercuSMS_, UnTextePlusLongRefuseALEnvoi) {
    // 159 characters before the merge; the first name is longer than its field
    ASSERT_TRUE(SurEnregistrement(UniteSMSTypes(), modele, [] {
        return ModifierTexteSMSType(std::string(100, 'x') + "\r\n" + std::string(38, 'y') + "\xAB" "Pr\xE9nom de l'\xE9l\xE8ve\xBB");
    }));
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("BLANC");
    e.Prenom.Affecter("Marie-Christine-Eleonore");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t longue = StockageNumeroRecordCourant(UniteEleves().Table());
    bool refuse = false;
    test::Repondeur<TFicheApercuSMS> r([&](TFicheApercuSMS* f) {
        EXPECT_EQ(LongueurSMS(f->MemoMessage->toPlainText()), 164);
        QTest::mouseClick(f->BtnEnvoyerSMS, Qt::LeftButton);
        refuse = f->isVisible();
        QTest::keyClick(f, Qt::Key_Escape);
    });
    std::string texte = "avant";
    EXPECT_FALSE(ApercuSMS(longue, modele, texte));
    EXPECT_TRUE(refuse);
    EXPECT_EQ(texte, "");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnApercuSMSLimitesA160Caracteres"));
}

} // namespace
} // namespace tvl
