// The mail-merge choice that the report cards' print dialog asks before printing and e-mailing:
// the item preselected, the item the user clicks, going on or going back.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <cstdint>
#include <string>
#include <vector>

#include "communication/DialoguePublipostage.h"
#include "communication/mailmerge/ChoixPublipostage.h"
#include "controls/VclPanel.h"
#include "controls/Ecran.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"

namespace tvl {
namespace {

TEST(DialoguePublipostage, LeChoixDuPublipostageDesBulletins) {
    struct Cas {
        int32_t avant;
        int clic;          // -1: no click on the items
        bool continuer;    // "Imprimer / Envoyer", else "Retour"
        bool confirme;
        int32_t apres;
    } cas[] = {
        {0, -1, true, true, 0},
        {1, -1, true, true, 1},
        {0, 1, true, true, 1},
        {1, 0, true, true, 0},
        // going back leaves the choice as it was
        {0, 1, false, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.avant) + " " + std::to_string(c.clic) + " " + std::to_string(c.continuer));
        bool coche0 = false;
        std::string titre, imprimer;
        test::Repondeur<TFicheDialoguePublipostage> r([&](TFicheDialoguePublipostage* f) {
            coche0 = f->Choix0->isChecked();
            titre = f->Caption();
            imprimer = f->ButtonImprimer->Caption();
            if (c.clic >= 0) QTest::mouseClick(c.clic == 0 ? f->Choix0 : f->Choix1, Qt::LeftButton, {}, QPoint(6, 10));
            test::SauverImage(f, "dialogue-publipostage");
            QTest::mouseClick(c.continuer ? f->ButtonImprimer : f->ButtonRetour, Qt::LeftButton);
        });
        int32_t choix = c.avant;
        EXPECT_EQ(CommunicationBulletins.DemanderModePublipostage(choix), c.confirme);
        EXPECT_EQ(choix, c.apres);
        EXPECT_EQ(coche0, c.avant == 0);
        EXPECT_EQ(titre, TraduireCle("EcnPrBulTitre"));
        EXPECT_EQ(imprimer, TraduireCle("EcnPrBulImprimerMailer"));
    }
}

// The transcripts' e-mail button asks the same choice in the transcripts' words: its title, its
// group and buttons; the items as they stand. Going back still leaves the choice as it was.
TEST(DialoguePublipostage, LeChoixDuPublipostageDesReleves) {
    for (const bool continuer : {true, false}) {
        SCOPED_TRACE(continuer);
        std::string titre, groupe, choix0, choix1, retour, imprimer;
        test::Repondeur<TFicheDialoguePublipostage> r([&](TFicheDialoguePublipostage* f) {
            titre = f->Caption();
            groupe = vcl::QStringToAnsi(f->RadioGroupCourrier->title());
            choix0 = vcl::QStringToAnsi(f->Choix0->text());
            choix1 = vcl::QStringToAnsi(f->Choix1->text());
            retour = f->ButtonRetour->Caption();
            imprimer = f->ButtonImprimer->Caption();
            QTest::mouseClick(f->Choix1, Qt::LeftButton, {}, QPoint(6, 10));
            test::SauverImage(f, "dialogue-publipostage-releves");
            QTest::mouseClick(continuer ? f->ButtonImprimer : f->ButtonRetour, Qt::LeftButton);
        });
        int32_t choix = 0;
        EXPECT_EQ(CommunicationBulletins.DemanderModePublipostageReleve(choix), continuer);
        EXPECT_EQ(choix, continuer ? 1 : 0);
        EXPECT_EQ(titre, "Relev\xE9 de notes");
        EXPECT_EQ(groupe, " Envoi des relev\xE9s de notes par e-mail ");
        EXPECT_EQ(choix0, "Imprimer et envoyer un double par e-mail aux destinataires qui le souhaitent");
        EXPECT_EQ(choix1, "Envoyer par e-mail aux destinataires qui le souhaitent et imprimer les autres");
        EXPECT_EQ(retour, "Retour");
        EXPECT_EQ(imprimer, "Imprimer / Envoyer");
    }
}

} // namespace
} // namespace tvl

namespace tvl {
namespace {

// The form as it opens: its own texts, item 0 chosen; the caller's show callback first, then each
// button as wide as its caption plus 50, from 8 pixels off the right end; the close callback
// however it closes.
TEST(DialoguePublipostage, LaFormeEtSesDeuxRappels) {
    for (const bool clavier : {false, true}) {
        SCOPED_TRACE(clavier);
        std::vector<std::string> ordre;
        test::Repondeur<TFicheDialoguePublipostage> r([&](TFicheDialoguePublipostage* f) {
            const int droite = f->PanelBoutons->Width() - 8;
            EXPECT_EQ(f->ButtonImprimer->Left() + f->ButtonImprimer->Width(), droite);
            EXPECT_EQ(f->ButtonImprimer->Width(), QFontMetrics(f->ButtonImprimer->font()).horizontalAdvance("Imprimer puis envoyer tout") + 50);
            EXPECT_EQ(f->ButtonRetour->Left() + f->ButtonRetour->Width(), f->ButtonImprimer->Left() - 8);
            EXPECT_EQ(f->ButtonRetour->Width(), QFontMetrics(f->ButtonRetour->font()).horizontalAdvance(f->ButtonRetour->text()) + 50);
            EXPECT_EQ(f->RadioGroupCourrier->title().toStdString(), " Envoi des courriers ");
            EXPECT_EQ(vcl::QStringToAnsi(f->Choix1->text()), TraduireCle("EcnPublipostageRadioEmail"));
            EXPECT_EQ(f->ButtonRetour->Caption(), TraduireCle("EcnPublipostageRetour"));
            test::SauverImage(f, "dialogue-publipostage-forme");
            if (clavier) QTest::keyClick(f, Qt::Key_Escape);
            else QTest::mouseClick(f->ButtonImprimer, Qt::LeftButton);
        });
        const bool ok = AfficherDialoguePublipostage(
            true,
            [&](TFicheDialoguePublipostage& f) {
                ordre.push_back("affichage");
                EXPECT_TRUE(f.Choix0->isChecked());
                EXPECT_EQ(f.ButtonImprimer->Caption(), TraduireCle("EcnPublipostageImprimerMailer"));
                f.ButtonImprimer->SetCaption("Imprimer puis envoyer tout");
            },
            [&](TFicheDialoguePublipostage&) { ordre.push_back("fermeture"); });
        EXPECT_EQ(ok, !clavier);
        EXPECT_EQ(ordre, (std::vector<std::string>{"affichage", "fermeture"}));
    }
}

} // namespace
} // namespace tvl
