// Message boxes: the queue's order, the answers, the layout of the box and its timed close.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <map>
#include <vector>

#include "Ecran.h"
#include "controls/VclDialogue.h"
#include "foundation/Trace.h"
#include "platform/vcl/Surveillance.h"
#include "recordstore/CrochetsReseau.h"

namespace tvl {
namespace {

using test::A;
using test::Repondeur;
using namespace vcl;

TEST(Messages, SansInteractionLaReponseSuitLesBoutons) {
    EXPECT_EQ(AfficherMessage(false, "x", "t", gmConfirmation, mbOui | mbNon), mrYes);
    EXPECT_EQ(AfficherMessage(false, "x", "t", gmSimple, mbOK), mrOk);
    EXPECT_EQ(NombreMessagesEnAttente(), 0u);
}

TEST(Messages, LaFileSAfficheDansLOrdreEtRendLaDerniereReponse) {
    std::vector<std::string> vus;
    Repondeur<TVyxMessageForm> r([&](TVyxMessageForm*) {
        vus.push_back(ModeleMessage()->LabelTexte->Caption());
        TVyxSpeedButton* b = vus.size() == 3 ? ModeleMessage()->BtnNon : ModeleMessage()->BtnOui;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    });
    EXPECT_EQ(AfficherMessage(true, "premier", "", gmConfirmation, mbOui | mbNon, nullptr, false), mrCancel);
    EXPECT_EQ(AfficherMessage(true, A("deuxième"), "", gmConfirmation, mbOui | mbNon, nullptr, false), mrCancel);
    EXPECT_EQ(NombreMessagesEnAttente(), 2u);
    EXPECT_EQ(AfficherMessage(true, A("troisième"), "", gmConfirmation, mbOui | mbNon), mrNo);
    EXPECT_EQ(vus, (std::vector<std::string>{"premier", A("deuxième"), A("troisième")}));
    EXPECT_EQ(NombreMessagesEnAttente(), 0u);
    EXPECT_FALSE(MessageEnCoursDAffichage());
}

TEST(Messages, UnMessageDemandePendantLAffichageAttendSonTour) {
    std::vector<std::string> vus;
    int reponseInterne = -1;
    Repondeur<TVyxMessageForm> r([&](TVyxMessageForm* f) {
        vus.push_back(ModeleMessage()->LabelTexte->Caption());
        if (vus.size() == 1) reponseInterne = AfficherMessage(true, "pendant", "", gmSimple, mbOK);
        f->SetModalResult(mrOk);
    });
    EXPECT_EQ(AfficherMessage(true, "avant", "", gmSimple, mbOK), mrOk);
    EXPECT_EQ(reponseInterne, mrCancel);
    EXPECT_EQ(vus, (std::vector<std::string>{"avant", "pendant"}));
}

TEST(Messages, EntreeEtEchapRepondentParLesBoutonsMarques) {
    struct Cas {
        uint8_t boutons;
        int touche;
        int attendu;
    };
    for (const Cas& c : {Cas{mbOui | mbNon, Qt::Key_Return, mrYes}, Cas{mbOui | mbNon, Qt::Key_Escape, mrNo},
                         Cas{mbOK | mbAnnuler, Qt::Key_Escape, mrCancel}, Cas{mbOK, Qt::Key_Escape, mrOk},
                         Cas{mbOui | mbNon | mbAnnuler, Qt::Key_Escape, mrCancel},
                         Cas{195, Qt::Key_Escape, mrNo}}) {
        Repondeur<TVyxMessageForm> r([&](TVyxMessageForm* f) { QTest::keyClick(f, static_cast<Qt::Key>(c.touche)); });
        EXPECT_EQ(AfficherMessage(true, "question", "", gmConfirmation, c.boutons), c.attendu) << int(c.boutons);
    }
}

// A run without anybody to click: no box waits, each question takes the answer of its marked
// button, and the text reaches standard error and the trace.
TEST(Messages, SansSurveillanceAucuneBoiteNAttend) {
    DefinirSurveillance(Surveillance::SansSurveillance);
    std::vector<std::string> trace;
    TraceurParDefaut()->SurLigne = [&](TCustomTraceur*, const std::string& l) { trace.push_back(l); };
    Repondeur<TVyxMessageForm> jamais([](TVyxMessageForm* f) {
        ADD_FAILURE() << "une boîte s'est affichée";
        f->SetModalResult(mrCancel);
    });
    DefinirSurveillance(Surveillance::SansSurveillance);
    struct Cas {
        uint8_t boutons;
        int attendu;
    };
    for (const Cas& c : {Cas{mbOK, mrOk}, Cas{mbOui | mbNon, mrYes}, Cas{mbOK | mbAnnuler, mrOk},
                         Cas{mbOui | mbNon | mbAnnuler, mrYes}, Cas{195, mrYes}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(AfficherMessage(true, A("Base utilisée\\crlf\\Continuer ?"), "Titre", gmConfirmation, c.boutons), c.attendu);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Titre : Base utilisée\r\nContinuer ?"), std::string::npos) << err;
    }
    AfficherMessageTemporise("temporise", "", 60000, gmInformation, mbOK);
    EXPECT_EQ(NombreMessagesEnAttente(), 0u);
    TraceurParDefaut()->SurLigne = nullptr;
    DefinirSurveillance(Surveillance::SelonEnvironnement);
    ASSERT_EQ(trace.size(), 6u);
    EXPECT_NE(trace[1].find("[Oui]"), std::string::npos);
}

// The tables' questions reach the boxes through the data layers' windows, with their kind, buttons
// and answer.
TEST(Messages, LesQuestionsDesTablesPassentParLesBoites) {
    ASSERT_TRUE(ControlesDonnees.MessageAvecBoutons);
    DefinirSurveillance(Surveillance::SansSurveillance);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ControlesDonnees.MessageAvecBoutons(A("Supprimer la classe ?"), gmConfirmation, mbOui | mbNon), mrYes);
    const std::string err = testing::internal::GetCapturedStderr();
    DefinirSurveillance(Surveillance::SelonEnvironnement);
    EXPECT_NE(err.find("Supprimer la classe ? [Oui]"), std::string::npos) << err;
}

// Shift held while a base opens asks for its repair: the data layers read the key as the user holds it.
TEST(Messages, LaToucheMajusculeTenueSeLitDepuisLesDonnees) {
    QLineEdit champ;
    champ.show();
    champ.activateWindow();
    champ.setFocus();
    EXPECT_FALSE(ControlesDonnees.MajusculeEnfoncee());
    QTest::keyPress(&champ, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(ControlesDonnees.MajusculeEnfoncee());
    QTest::keyRelease(&champ, Qt::Key_Shift);
    EXPECT_FALSE(ControlesDonnees.MajusculeEnfoncee());
}

TEST(Messages, LeMessageTemporiseSeFermeSeul) {
    DefinirSurveillance(Surveillance::Surveillee);
    std::unique_ptr<TVyxMessageForm> f(CreerFicheMessage(A("bientôt fermé"), "", gmInformation, 150, nullptr, mbOui | mbNon));
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_GE(t.elapsed(), 140);
    f.reset();
    t.restart();
    AfficherMessageTemporise("par la file", "", 100, gmInformation, mbOK);
    EXPECT_GE(t.elapsed(), 90);
    EXPECT_EQ(NombreMessagesEnAttente(), 0u);
    DefinirSurveillance(Surveillance::SelonEnvironnement);
}

std::string Legende(uint8_t genre, uint8_t boutons) {
    std::unique_ptr<TVyxMessageForm> f(CreerFicheMessage("x", "", genre, 0, nullptr, boutons));
    return f->Caption();
}

TEST(Messages, LegendeEtBoutonsSelonLeGenre) {
    const std::string t = TitreApplication + " - ";
    EXPECT_EQ(Legende(gmSimple, mbOK), t + "Information");
    EXPECT_EQ(Legende(gmSimple, mbOui | mbNon), t + "Confirmation");
    EXPECT_EQ(Legende(gmConseil, mbOK), t + "Conseil");
    EXPECT_EQ(Legende(gmAide, mbOK), t + "Aide");
    EXPECT_EQ(Legende(gmAlerte, mbOK), t + "Alerte");
    {
        std::unique_ptr<TVyxMessageForm> f(CreerFicheMessage("x", "", gmSimple, 0, nullptr, mbOK | mbAnnuler));
        EXPECT_EQ(ModeleMessage()->BtnOK->Caption(), " Valider ");
        // OK rightmost, Cancel 4 pixels to its left.
        EXPECT_EQ(ModeleMessage()->BtnOK->Left(), 500 - 4 - 75);
        EXPECT_EQ(ModeleMessage()->BtnAnnuler->Left(), 500 - 8 - 150);
    }
    std::unique_ptr<TVyxMessageForm> f(CreerFicheMessage("x", "", gmSimple, 0, nullptr, mbOK));
    EXPECT_EQ(ModeleMessage()->BtnOK->Caption(), " Fermer ");
    EXPECT_FALSE(ModeleMessage()->BtnAnnuler->Visible());
}

TEST(Messages, HauteurSelonLeTexte) {
    {
        std::unique_ptr<TVyxMessageForm> f(CreerFicheMessage("Une ligne.", "Titre", gmInformation, 0, nullptr, mbOK));
        EXPECT_EQ(f->ClientHeight(), 155);
        EXPECT_EQ(f->ClientWidth(), 500);
        EXPECT_FALSE(ModeleMessage()->BarreDefilement->Visible());
    }
    std::string long_;
    for (int i = 0; i < 80; ++i) long_ += A("Une ligne de texte assez longue pour remplir la boîte\\crlf\\");
    std::unique_ptr<TVyxMessageForm> f(CreerFicheMessage(long_, "Titre", gmInformation, 0, nullptr, mbOK));
    EXPECT_EQ(f->ClientHeight(), 455);
    EXPECT_TRUE(ModeleMessage()->BarreDefilement->Visible());
    EXPECT_NE(ModeleMessage()->LabelTexte->Caption().find("\r\n"), std::string::npos);
}

TEST(Messages, LeControleIncorporeRetourneASonParent) {
    QWidget hote;
    auto* c = new QWidget(&hote);
    c->resize(200, 80);
    Repondeur<TVyxMessageForm> r([&](TVyxMessageForm* f) {
        EXPECT_EQ(c->parentWidget(), f);
        EXPECT_EQ(f->ClientWidth(), 262);
        EXPECT_EQ(f->ClientHeight(), 117);
        f->SetModalResult(mrOk);
    });
    EXPECT_EQ(AfficherMessage(true, "", "", gmSimple, mbOK, c), mrOk);
    EXPECT_EQ(c->parentWidget(), &hote);
    EXPECT_EQ(ModeleMessage()->PanelBoutons->Parent(), ModeleMessage());
}

// Each kind of box: its caption, the colour of its side band and bottom, its picture in the band (the
// alert has none, the three pictures differ), its buttons and its text.
TEST(Messages, ImagesDesGenres) {
    using Image = TImage* TVyxMessageJPEG::*;
    struct Cas {
        uint8_t genre, boutons;
        const char* nom;
        const char* legende;
        TColor couleur;
        Image image;
    };
    const Image info = &TVyxMessageJPEG::ImageInformation, confirmation = &TVyxMessageJPEG::ImageConfirmation,
                aide = &TVyxMessageJPEG::ImageAide;
    constexpr TColor vert = 0x99CC99, bleu = 0x9999CC, jaune = 0xCCCC99, rouge = 0x0000FF;
    std::map<std::string, QImage> dessins;
    for (const Cas& c : {Cas{gmSimple, mbOK, "message-simple", "Information", vert, info},
                         Cas{gmSimple, mbOui | mbNon, "message-question", "Confirmation", vert, confirmation},
                         Cas{gmConfirmation, mbOui | mbNon, "message-confirmation", "Confirmation", bleu, confirmation},
                         Cas{gmConseil, mbOK | mbAnnuler, "message-conseil", "Conseil", vert, info},
                         Cas{gmInformation, mbOK, "message-information", "Information", vert, info},
                         Cas{gmAide, mbOui | mbNon | mbAnnuler, "message-aide", "Aide", jaune, aide},
                         Cas{gmAlerte, 195, "message-alerte", "Alerte", rouge, nullptr}}) {
        int vues = 0;
        Repondeur<TVyxMessageForm> r([&](TVyxMessageForm* f) {
            ++vues;
            test::SauverImage(f, c.nom);
            TVyxMessageJPEG* modele = ModeleMessage();
            EXPECT_EQ(f->Caption(), TitreApplication + " - " + c.legende) << c.nom;
            // The band on the left and the buttons' strip take the kind's colour.
            const QImage vue = f->grab().toImage();
            const QColor fond = ToQColor(c.couleur);
            const QRect bande(modele->PanelImage->mapTo(f, QPoint(0, 0)), modele->PanelImage->size());
            EXPECT_EQ(vue.pixelColor(bande.left() + 1, bande.bottom() - 1), fond) << c.nom;
            const QRect bas(modele->PanelBoutons->mapTo(f, QPoint(0, 0)), modele->PanelBoutons->size());
            EXPECT_EQ(vue.pixelColor(bas.left() + 1, bas.top() + 1), fond) << c.nom;
            // Only the kind's picture is shown, and it is really drawn in the band.
            for (Image i : {info, confirmation, aide})
                EXPECT_EQ((modele->*i)->isVisibleTo(f), i == c.image) << c.nom << " " << (modele->*i)->objectName().toStdString();
            const QRect cadre(modele->ImageInformation->mapTo(f, QPoint(0, 0)), modele->ImageInformation->size());
            const int encre = cadre.width() * cadre.height() - test::CompterPixels(vue, cadre, fond);
            if (c.image) {
                EXPECT_GT(encre, 100) << c.nom << ": no picture drawn";
                dessins[(modele->*c.image)->objectName().toStdString()] = vue.copy(cadre);
            } else {
                EXPECT_EQ(encre, 0) << c.nom << ": the alert has no picture";
            }
            // The buttons asked for, and only they, side by side within the box; the text on several lines.
            TVyxMessageJPEG* m = ModeleMessage();
            const std::pair<TVyxSpeedButton*, uint8_t> boutons[] = {{m->BtnOui, mbOui}, {m->BtnNon, mbNon},
                                                                    {m->BtnAnnuler, mbAnnuler}, {m->BtnOK, mbOK},
                                                                    {m->BtnOuiPourTous, mbOuiPourTous},
                                                                    {m->BtnNonPourTous, mbNonPourTous}};
            std::vector<QRect> places;
            for (auto [b, bit] : boutons) {
                EXPECT_EQ(b->isVisibleTo(f), (c.boutons & bit) != 0) << c.nom << " " << int(bit);
                if (!b->isVisibleTo(f)) continue;
                const QRect g(b->mapTo(f, QPoint(0, 0)), b->size());
                EXPECT_TRUE(f->rect().contains(g)) << c.nom;
                for (const QRect& autre : places) EXPECT_FALSE(autre.intersects(g)) << c.nom;
                places.push_back(g);
            }
            EXPECT_GT(m->LabelTexte->Height(), 2 * QFontMetrics(m->LabelTexte->font()).height()) << c.nom;
            f->SetModalResult(mrOk);
        });
        AfficherMessage(true, A("Le texte du message, assez long pour passer à la ligne dans la boîte de message : "
                                "il dit ce qui se passe.\\crlf\\Et une seconde ligne."),
                        "Titre du message", c.genre, c.boutons);
        EXPECT_EQ(vues, 1) << c.nom;
    }
    ASSERT_EQ(dessins.size(), 3u);
    EXPECT_NE(dessins["ImageInformation"], dessins["ImageConfirmation"]);
    EXPECT_NE(dessins["ImageInformation"], dessins["ImageAide"]);
    EXPECT_NE(dessins["ImageConfirmation"], dessins["ImageAide"]);
}

} // namespace
} // namespace tvl
