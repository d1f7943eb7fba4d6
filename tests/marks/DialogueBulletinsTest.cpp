// The report-card print dialog and its launcher driven with the keyboard and the mouse over the
// averages' small school: margins above 1 cm refused, the gap between the cell heights, no
// recipient keeps the dialog open, direct modes never show it, the prepared run's shorter dialog;
// and the printer choice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <cstring>
#include <string>
#include <vector>

#include "EcoleMoyennes.h"
#include "ConnexionNotes.h"
#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "dialogs/RepondeurSaisie.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/bulletins/ParamImpListeBulletin.h"
#include "marks/bulletins/VclPrStp.h"
#include "objectdb/Traduction.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/ApercuImpression.h"
#include "print/device/UtilitairesImpression.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ParamImpBulletin.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/personnes/TvlEleves.h"

namespace essai {
namespace {

using namespace tvl;

// The school, two test printers, the settings block at its defaults, the classes view with 3A
// selected, scripted messages, and the secretary, who has every right.
class DialogueBulletins : public EcoleDesMoyennes {
protected:
    ConnexionNotes connexion_;
    GardeCrochet<TParamImpBulletin> bloc_{ParamImpBulletin};
    test::ImprimantesEssai imprimantes_;
    test::MessagesScriptes messages_;
    int vue_ = VueRessourceCourante;
    // the launcher's request, which its dialogs and the dialogs shown here change
    DemandeImpressionBulletins& demande_ = DemandeDuLanceurBulletins();

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        ParamImpBulletinParDefaut();
        MiseEnPageCourante = 3;
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        VueRessourceCourante = kVueRessourceClasses;
        SelectionRessources.Reinitialiser();
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
        demande_.Classe = demande_.Vierge = false;
        demande_.ChoixEleves = 0;
    }
    void TearDown() override {
        VueRessourceCourante = vue_;
        SelectionRessources.Reinitialiser();
        FinaliserLanceurBulletins();
        EcoleDesMoyennes::TearDown();
    }
    // A dialog shown without its modal loop, as its launcher makes it.
    std::unique_ptr<TFicheParamImpListeBulletin> Montrer(int32_t mode = kModeInteractif) {
        demande_.Selection.GenreRessource = kRessourceClasses;
        demande_.Selection.Classes = {classe};
        demande_.Selection.Eleves.clear();
        auto f = std::make_unique<TFicheParamImpListeBulletin>(nullptr, demande_, mode, 1, 0);
        f->Show();
        QApplication::processEvents();
        return f;
    }
};

void Taper(QLineEdit* champ, const std::string& texte) {
    champ->setFocus();
    champ->selectAll();
    QTest::keyClick(champ, Qt::Key_Delete);
    QTest::keyClicks(champ, QString::fromStdString(texte));
}

TEST_F(DialogueBulletins, UneMargeAuDelaDUnCentimetreEstRefusee) {
    auto f = Montrer();
    struct Cas {
        int cote;
        const char* frappe;
        int32_t millimetres;
        const char* affiche;
        const char* alerte;  // empty: no message
    } cas[] = {
        {0, "0.5", 5, "0.5", ""},
        {1, "0,8", 8, "0,8", ""},
        {2, "1", 10, "1", ""},
        {3, "1.0", 10, "1.0", ""},
        // the first key already gives 2 cm: refused, 1 cm shown, and the rest of the typing does not fit
        {0, "2.5", 10, "1.0", "EcnPrBulAlerteHaut"},
        {1, "1.5", 10, "1.0", "EcnPrBulAlerteBas"},
        {2, "12", 10, "1.0", "EcnPrBulAlerteGauche"},
        {3, "9", 10, "1.0", "EcnPrBulAlerteDroite"},
    };
    QLineEdit* champs[] = {f->MaskEditHaut, f->MaskEditBas, f->MaskEditGauche, f->MaskEditDroite};
    const int32_t* stockes[] = {ParamImpBulletin.MargeHaut, ParamImpBulletin.MargeBas, ParamImpBulletin.MargeGauche,
                                ParamImpBulletin.MargeDroite};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.frappe) + " side " + std::to_string(c.cote));
        messages_.Textes.clear();
        Taper(champs[c.cote], c.frappe);
        EXPECT_EQ(stockes[c.cote][3], c.millimetres);
        EXPECT_EQ(champs[c.cote]->text().toStdString(), c.affiche);
        if (*c.alerte) {
            ASSERT_EQ(messages_.Textes.size(), 1u);
            EXPECT_EQ(messages_.Textes[0], TraduireCle(c.alerte));
        } else {
            EXPECT_TRUE(messages_.Textes.empty());
        }
    }
    // the other layouts keep theirs
    EXPECT_EQ(ParamImpBulletin.MargeHaut[0], ParamImpBulletin.MargeHaut[1]);
    test::SauverImage(f.get(), "dialogue-bulletins-marges");
}

TEST_F(DialogueBulletins, LesHauteursDeCelluleGardentLeurEcart) {
    struct Cas {
        int32_t min, max;
        bool surMinimum;  // the key goes to the minimum's list, else to the maximum's
        Qt::Key touche;
        int fois;
        int32_t minAttendu, maxAttendu;
    } cas[] = {
        // 12 as minimum with a maximum of 14 raises the maximum to 16
        {10, 14, true, Qt::Key_Down, 1, 12, 16},
        // 16 as maximum with a minimum of 14 lowers the minimum to 12 (18 on the way leaves 14)
        {14, 20, false, Qt::Key_Up, 2, 12, 16},
        // far enough apart: nothing else moves
        {6, 30, true, Qt::Key_Down, 1, 8, 30},
        // the largest minimum asks for 38
        {26, 30, true, Qt::Key_Down, 2, 30, 38},
        // the smallest maximum gives 6
        {8, 10, false, Qt::Key_Up, 1, 6, 8},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.min) + "-" + std::to_string(c.max));
        ParamImpBulletin.HauteurMinCellule[3] = c.min;
        ParamImpBulletin.HauteurMaxCellule[3] = c.max;
        auto f = Montrer();
        QComboBox* liste = c.surMinimum ? f->ComboBoxTailleMin : f->ComboBoxTailleMax;
        liste->setFocus();
        for (int i = 0; i < c.fois; ++i) QTest::keyClick(liste, c.touche);
        EXPECT_EQ(ParamImpBulletin.HauteurMinCellule[3], c.minAttendu);
        EXPECT_EQ(ParamImpBulletin.HauteurMaxCellule[3], c.maxAttendu);
        EXPECT_EQ(f->ComboBoxTailleMin->currentText().toInt(), c.minAttendu);
        EXPECT_EQ(f->ComboBoxTailleMax->currentText().toInt(), c.maxAttendu);
    }
}

// Heights and font sizes not in their lists: the font sizes show none, the heights "24" and "26".
TEST_F(DialogueBulletins, UneValeurHorsDesListesEstMontreeCommeLeDit) {
    ParamImpBulletin.TailleStandard[3] = 12;
    ParamImpBulletin.HauteurMinCellule[3] = 7;
    ParamImpBulletin.HauteurMaxCellule[3] = 41;
    auto f = Montrer();
    EXPECT_EQ(f->TailleStandard->currentIndex(), -1);
    EXPECT_EQ(f->ComboBoxTailleMin->currentText(), "24");
    EXPECT_EQ(f->ComboBoxTailleMax->currentText(), "26");
    // nothing stored until the user chooses
    EXPECT_EQ(ParamImpBulletin.TailleStandard[3], 12);
    // Arial, not installed, is drawn with the font the system puts in its place: that one is chosen
    EXPECT_EQ(f->NomDuFont->currentText(), QFontInfo(QFont("Arial")).family());
    EXPECT_EQ(vcl::AnsiToQString(ParamImpBulletin.NomPolice[3].Texte()), f->NomDuFont->currentText());
}

TEST_F(DialogueBulletins, LesCasesEtLesEntetesEcriventLeBloc) {
    ParamImpBulletin.MoyenneGeneraleEnGras = 0;
    ParamImpBulletin.NomAvantPrenom = 0;
    auto f = Montrer();
    QTest::mouseClick(f->CBNomAvantPrenom, Qt::LeftButton, {}, QPoint(6, 9));
    EXPECT_EQ(ParamImpBulletin.NomAvantPrenom, 1);
    // the box follows the press of the mouse
    QTest::mousePress(f->CBMoyenneGeneraleEnGras, Qt::LeftButton, {}, QPoint(6, 9));
    EXPECT_EQ(ParamImpBulletin.MoyenneGeneraleEnGras, 1);
    QTest::mouseRelease(f->CBMoyenneGeneraleEnGras, Qt::LeftButton, {}, QPoint(6, 9));
    EXPECT_TRUE(f->CBMoyenneGeneraleEnGras->Checked());
    // recipients: guardians 6, internship master 8, archive 1
    for (vcl::TCheckBox* c : {f->CBDestResponsables, f->CBDestMaitreDeStage, f->CBDestEtablissement})
        if (c->Checked()) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, 9));
    EXPECT_EQ(ParamImpBulletin.Destinataires, 0);
    QTest::mouseClick(f->CBDestMaitreDeStage, Qt::LeftButton, {}, QPoint(6, 9));
    QTest::mouseClick(f->CBDestEtablissement, Qt::LeftButton, {}, QPoint(6, 9));
    EXPECT_EQ(ParamImpBulletin.Destinataires, 9);
    // the e-mail header: lines joined by CR LF, no line break at its end
    f->OngletImpBulletin->setCurrentIndex(1);
    f->MemoEnteteEmail->setFocus();
    f->MemoEnteteEmail->selectAll();
    QTest::keyClick(f->MemoEnteteEmail, Qt::Key_Delete);
    QTest::keyClicks(f->MemoEnteteEmail, "Bonjour");
    QTest::keyClick(f->MemoEnteteEmail, Qt::Key_Return);
    QTest::keyClicks(f->MemoEnteteEmail, "Voici");
    QTest::keyClick(f->MemoEnteteEmail, Qt::Key_Return);
    EXPECT_STREQ(ParamImpBulletin.EnteteEmailResponsables, "Bonjour\r\nVoici");
    test::SauverImage(f.get(), "dialogue-bulletins-courriel");
}

// What the dialog keeps when it is closed with "Fermer": the three boxes copied by its close, the
// footer text typed in place, the number of copies chosen with the keyboard.
TEST_F(DialogueBulletins, FermerGardeLesCasesLePiedEtLesCopies) {
    ParamImpBulletin.JoindreBulletinClasse = 0;
    ParamImpBulletin.ReleveAvecBulletin = 0;
    ParamImpBulletin.PiedsDePage = 1;
    NombreCopiesBulletin = 1;
    std::string pied;
    test::Repondeur<TFicheParamImpListeBulletin> r([&](TFicheParamImpListeBulletin* f) {
        QTest::mouseClick(f->CheckBoxBulletinClasse, Qt::LeftButton, {}, QPoint(6, 9));
        QTest::mouseClick(f->CheckBoxReleveAvecBulletin, Qt::LeftButton, {}, QPoint(6, 9));
        QTest::mouseClick(f->CBPiedsDePage, Qt::LeftButton, {}, QPoint(6, 9));
        {
            test::RepondeurSaisie saisie({"Bulletin a conserver"});
            QTest::mouseDClick(f->PanelPiedDePage, Qt::LeftButton);
            pied = f->PanelPiedDePage->Caption();
        }
        f->ComboBoxNumCopies->setFocus();
        QTest::keyClick(f->ComboBoxNumCopies, Qt::Key_Down);
        QTest::keyClick(f->ComboBoxNumCopies, Qt::Key_Down);
        QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
    });
    EXPECT_FALSE(ImprimerBulletins(kModeInteractif, 1, 1, 0));
    EXPECT_EQ(ParamImpBulletin.JoindreBulletinClasse, 1);
    EXPECT_EQ(ParamImpBulletin.ReleveAvecBulletin, 1);
    EXPECT_EQ(ParamImpBulletin.PiedsDePage, 0);
    EXPECT_EQ(ParamImpBulletin.PiedDePage[3].Texte(), "Bulletin a conserver");
    EXPECT_EQ(pied, "Bulletin a conserver");
    EXPECT_EQ(NombreCopiesBulletin, 3);
    EXPECT_EQ(VyxPrinter().Copies(), 3);
}

// Unticking the three recipients and pressing "Imprimer" says so and keeps the dialog; with one
// ticked the card goes to the engine.
TEST_F(DialogueBulletins, SansDestinataireLeDialogueResteOuvert) {
    bool restee = false;
    int vues = 0;
    test::Repondeur<TFicheParamImpListeBulletin> r([&](TFicheParamImpListeBulletin* f) {
        ++vues;
        for (vcl::TCheckBox* c : {f->CBDestResponsables, f->CBDestMaitreDeStage, f->CBDestEtablissement})
            if (c->Checked()) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, 9));
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        QApplication::processEvents();
        restee = f->isVisible() && f->ModalResult() == vcl::mrNone;
        test::SauverImage(f, "dialogue-bulletins-sans-destinataire");
        QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
    });
    EXPECT_FALSE(ImprimerBulletins(kModeInteractif, 1, 1, 0));
    EXPECT_EQ(vues, 1);
    EXPECT_TRUE(restee);
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TraduireCle("EcnPrBulAucunDestinatairePrecise"));
    EXPECT_EQ(ParamImpBulletin.Destinataires, 0);
}

// "Imprimer / Envoyer" with no chosen recipient reachable by e-mail says so and keeps the dialog;
// the mail-merge choice is never asked.
TEST_F(DialogueBulletins, ImprimerEtMailerSansAdresseGardeLeDialogue) {
    GardeCrochet<CommunicationPourBulletins> communication{CommunicationBulletins};
    int questions = 0;
    CommunicationBulletins.DemanderModePublipostage = [&](int32_t&) { return ++questions, true; };
    ParamImpBulletin.Destinataires = kBulletinResponsables;
    auto f = Montrer();
    ASSERT_TRUE(f->BtnImprimerMailer->Visible());
    QTest::mouseClick(f->BtnImprimerMailer, Qt::LeftButton);
    EXPECT_EQ(f->ModalResult(), vcl::mrNone);
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TraduireCle("EcnPrBulAucunEmailSaisi"));
    EXPECT_EQ(questions, 0);
    // a user whose group may not mail-merge: no button and no e-mail page
    ASSERT_TRUE(connexion_.ConnecterSans({Droit::SBAutoriserPublipostage}));
    auto g = Montrer();
    EXPECT_FALSE(g->BtnImprimerMailer->Visible());
    EXPECT_FALSE(g->OngletImpBulletin->isTabVisible(1));
}

// The layout follows the resource view (the pupils view keeps the last one), and a pupil given
// names the print job.
TEST_F(DialogueBulletins, LaMiseEnPageSuitLaVueEtLeTitreNommeLEleve) {
    ParamImpBulletin.Destinataires = kBulletinEtablissement;
    struct Cas {
        int vue;
        uint8_t avant, apres;
    } cas[] = {{kVueRessourceMatieres, 3, 0}, {kVueRessourceProfesseurs, 3, 1}, {kVueRessourceGroupes, 0, 2},
               {kVueRessourceClasses, 0, 3},  {kVueRessourceEleves, 2, 2}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.vue);
        VueRessourceCourante = c.vue;
        MiseEnPageCourante = c.avant;
        EXPECT_TRUE(ImprimerBulletins(kModeImpressionDirecte, 1, 1, 0));
        EXPECT_EQ(MiseEnPageCourante, c.apres);
        EXPECT_EQ(VyxPrinter().Title, "TAVELIN - Bulletin");
    }
    VueRessourceCourante = kVueRessourceClasses;
    EXPECT_TRUE(ImprimerBulletins(kModeImpressionDirecte, 1, 1, A));
    std::string nom;
    LireNomPrenomEleve(A, nom);
    EXPECT_EQ(VyxPrinter().Title, "TAVELIN - Bulletin - " + nom);
}

// The direct modes run without the dialog; without a recipient they run nothing and say so.
TEST_F(DialogueBulletins, LesModesDirectsNeMontrentPasLeDialogue) {
    struct Cas {
        int32_t mode;
        uint8_t destinataires;
        bool resultat;
        size_t messages;
    } cas[] = {
        {kModeImpressionDirecte, 0, false, 1},
        {kModeApercuDirect, 0, false, 1},
        {kModeImpressionDirecte, 1, true, 0},
    };
    int vues = 0;
    test::Repondeur<TFicheParamImpListeBulletin> r([&](TFicheParamImpListeBulletin* f) {
        ++vues;
        QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
    });
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mode);
        ParamImpBulletin.Destinataires = c.destinataires;
        messages_.Textes.clear();
        ParamImpBulletin.ReleveAvecBulletin = 1;
        EXPECT_EQ(ImprimerBulletins(c.mode, 1, 2, 0), c.resultat);
        EXPECT_EQ(messages_.Textes.size(), c.messages);
        // a direct run never prints the transcript with the cards
        EXPECT_EQ(ParamImpBulletin.ReleveAvecBulletin, 0);
        EXPECT_EQ(NombreCopiesBulletin, 2);
    }
    EXPECT_EQ(vues, 0);
}

// "Aperçu" then printing from the preview prints once and ends the run; a direct preview shows the
// backdrop and the preview, never the dialog.
TEST_F(DialogueBulletins, LApercuEtLImpressionDepuisLApercu) {
    GardeCrochet<TProcFenetrePatienter> patienter{ProcExecuterAvecFenetrePatienter};
    ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& f, bool, bool) { f(); };
    BulletinsCreerParDefaut();
    ParamImpBulletin.Destinataires = kBulletinEtablissement;
    struct Cas {
        int32_t mode;
        bool lancer;  // "Lancer l'impression" in the preview, else "Fermer"
        int dialogues;
        bool imprime;
    } cas[] = {{kModeInteractif, true, 1, true}, {kModeApercuDirect, false, 0, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mode);
        QFile::remove(QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau")));
        int dialogues = 0, apercus = 0;
        bool fond = false;
        test::Repondeur<TFicheParamImpListeBulletin> d([&](TFicheParamImpListeBulletin* f) {
            ++dialogues;
            QTest::mouseClick(dialogues == 1 ? f->BtnPrevoir : f->BtnAnnuler, Qt::LeftButton);
        });
        test::Repondeur<TFichePrevoir> p([&](TFichePrevoir* f) {
            ++apercus;
            fond = FichePrevoirPanel && FichePrevoirPanel->isVisible();
            QTest::mouseClick(c.lancer ? f->BtnLancerImpression : f->BtnTerminer, Qt::LeftButton);
        });
        EXPECT_TRUE(ImprimerBulletins(c.mode, 0, 1, 0));
        EXPECT_EQ(dialogues, c.dialogues);
        EXPECT_GE(apercus, 1);
        EXPECT_TRUE(fond) << "the backdrop covers the screen while the preview shows";
        EXPECT_FALSE(ApercuBulletins);
        const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau"))});
        EXPECT_EQ(!test::ChampPdfinfo(info, "Pages").empty(), c.imprime) << info;
    }
}

// The class card previewed, then printed from the preview: the print is the class card again, one
// copy for the class, not its pupils' cards; the next dialog offers the pupils' cards.
TEST_F(DialogueBulletins, LaCarteDeClasseImprimeeDepuisLApercu) {
    GardeCrochet<TProcFenetrePatienter> patienter{ProcExecuterAvecFenetrePatienter};
    ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& f, bool, bool) { f(); };
    BulletinsCreerParDefaut();
    ParamImpBulletin.Destinataires = kBulletinEtablissement;
    int apercus = 0;
    test::Repondeur<TFicheParamImpListeBulletin> d([&](TFicheParamImpListeBulletin* f) {
        QTest::mouseClick(f->RadioBtnImpBulletinClasse, Qt::LeftButton, {}, QPoint(6, 9));
        QTest::mouseClick(f->BtnPrevoir, Qt::LeftButton);
    });
    test::Repondeur<TFichePrevoir> p([&](TFichePrevoir* f) {
        ++apercus;
        QTest::mouseClick(f->BtnLancerImpression, Qt::LeftButton);
    });
    EXPECT_TRUE(ImprimerBulletins(kModeInteractif, 0, 1, 0));
    EXPECT_GE(apercus, 1);
    EXPECT_EQ(BilanBulletins.CopiesImprimees, 1) << "one class card, not the class's pupils' cards";
    EXPECT_FALSE(demande_.Classe);
}

// The pupil file's direct print of one pupil leaves nothing of him to the next run: the report-card
// tab's print that follows prints the class's pupils.
TEST_F(DialogueBulletins, LEleveDUneImpressionDirecteNeResteQuaElle) {
    GardeCrochet<TProcFenetrePatienter> patienter{ProcExecuterAvecFenetrePatienter};
    ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& f, bool, bool) { f(); };
    BulletinsCreerParDefaut();
    ParamImpBulletin.Destinataires = kBulletinEtablissement;
    ASSERT_TRUE(ImprimerBulletins(kModeImpressionDirecte, 1, 1, A));
    EXPECT_EQ(BilanBulletins.CopiesImprimees, 1);
    test::Repondeur<TFicheParamImpListeBulletin> d([](TFicheParamImpListeBulletin* f) { QTest::mouseClick(f->BtnValider, Qt::LeftButton); });
    EXPECT_TRUE(ImprimerBulletins(kModeInteractif, 1, 1, 0));
    EXPECT_EQ(BilanBulletins.CopiesImprimees, 3) << "A, B and C of the class in T1";
}

TEST_F(DialogueBulletins, LeModePrepareEstPlusCourt) {
    int hauteurInteractive = 0;
    {
        auto f = Montrer();
        hauteurInteractive = f->Height();
        EXPECT_TRUE(f->VyxPanel5->Visible());
        EXPECT_TRUE(f->GroupBoxChoix->isVisible());
    }
    ParamImpBulletin.Destinataires = kBulletinResponsables;
    auto f = Montrer(kModePrepare);
    EXPECT_FALSE(f->VyxPanel5->Visible());
    EXPECT_FALSE(f->GroupBoxChoix->isVisible());
    EXPECT_EQ(f->Height(), hauteurInteractive - 170);
    EXPECT_EQ(f->GroupBoxDestinataires->y(), 10);
    EXPECT_EQ(f->OngletImpBulletin->y(), 170);
    EXPECT_LE(f->BtnValider->Top() + f->BtnValider->Height(), f->Height());
    test::SauverImage(f.get(), "dialogue-bulletins-prepare");
}

// The counts of the choices and the class cards chosen before stay chosen when the dialog comes back.
TEST_F(DialogueBulletins, LeChoixDesBulletinsRevientAvecLeDialogue) {
    {
        auto f = Montrer();
        // 3A's pupils over the printed period; no pupil selected
        const uint32_t n = CompterElevesAImprimer(demande_.Selection, 1);
        EXPECT_GT(n, 0u);
        EXPECT_EQ(f->RadioBtnExtraction->text(),
                  vcl::AnsiToQString(TraduireCle("EcnPrBulClassesSelectionnees") + " (" + std::to_string(n) + ")"));
        EXPECT_TRUE(f->RadioBtnExtraction->isChecked());
        EXPECT_FALSE(f->RadioBtnSelection->isEnabled());
        QTest::mouseClick(f->RadioBtnImpBulletinClasse, Qt::LeftButton, {}, QPoint(6, 9));
        EXPECT_TRUE(demande_.Classe);
        EXPECT_FALSE(f->CheckBoxBulletinClasse->isEnabled());
    }
    auto f = Montrer();
    EXPECT_TRUE(demande_.Classe);
    EXPECT_TRUE(f->RadioBtnImpBulletinClasse->isChecked());
    EXPECT_EQ(demande_.ChoixEleves, 1);
    test::SauverImage(f.get(), "dialogue-bulletins-choix");
}

// The print counts while the dialog is open read what the launcher took from the view: the
// selected pupils, the pupils of the selected classes or groups over the printed period (T1: D not
// yet in 3A), every class's; with the class card or the blank card, one document per class. The
// dialog's own pupil counts are the same figures.
TEST_F(DialogueBulletins, LesComptesDImpressionSuiventLaSelectionDeLaVue) {
    // the class without a name of every base, which the counts of all classes leave out
    ClassesCreerParDefaut();
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t troisiemeB = NumeroCourant(UniteClasses());
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("E");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    ASSERT_TRUE(CreerRelationClasseEleve(troisiemeB, NumeroCourant(UniteEleves()), 45900, 46200));
    const uint32_t classes = StockageNombreRecords(UniteClasses().Table()) - 1;
    const uint32_t tousEleves = StockageNombreRecords(UniteEleves().Table()) - 1;
    ParamImpBulletin.Destinataires = kBulletinEtablissement;
    enum Carte { kEleves, kClasse, kVierge };
    struct Cas {
        const char* quoi;
        int vue;
        std::vector<uint32_t> eleves;
        Carte carte;
        uint32_t selection, extraction, tout;  // NombreDocuments(0), (1), (2)
    } cas[] = {
        {"classes view, two pupils selected", kVueRessourceClasses, {A, B}, kEleves, 2, 3, 4},
        {"classes view, no pupil selected", kVueRessourceClasses, {}, kEleves, 0, 3, 4},
        {"class card: the selected class", kVueRessourceClasses, {A}, kClasse, 1, 0, classes},
        {"blank card: the selected class", kVueRessourceClasses, {A}, kVierge, 1, 0, classes},
        {"groups view: LATIN's pupils, every group's", kVueRessourceGroupes, {C}, kEleves, 1, 2, 2},
        {"pupils view: the selected ones, every pupil", kVueRessourceEleves, {A, B, C}, kEleves, 3, 3, tousEleves},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        VueRessourceCourante = c.vue;
        SelectionRessources.Reinitialiser();
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
        SelectionRessources[kVueRessourceGroupes].Definir(std::vector<uint32_t>{groupe});
        SelectionRessources[kVueRessourceEleves].Definir(c.eleves);
        demande_.Classe = demande_.Vierge = false;
        uint32_t n[3] = {99, 99, 99};
        std::string texteExtraction;
        test::Repondeur<TFicheParamImpListeBulletin> r([&](TFicheParamImpListeBulletin* f) {
            if (c.carte == kClasse) QTest::mouseClick(f->RadioBtnImpBulletinClasse, Qt::LeftButton, {}, QPoint(6, 9));
            if (c.carte == kVierge) QTest::mouseClick(f->RadioBtnImpBulletinVierge, Qt::LeftButton, {}, QPoint(6, 9));
            for (int32_t portee = 0; portee < 3; ++portee) n[portee] = NombreDocuments(portee);
            texteExtraction = f->RadioBtnExtraction->text().toStdString();
            QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
        });
        EXPECT_FALSE(ImprimerBulletins(kModeInteractif, 1, 1, 0));
        EXPECT_EQ(n[0], c.selection);
        // the extracted classes are not counted here (none extracted): only the pupil modes' figure
        if (c.carte == kEleves) {
            EXPECT_EQ(n[1], c.extraction);
        }
        EXPECT_EQ(n[2], c.tout);
        if (c.carte == kEleves && c.vue != kVueRessourceEleves) {
            EXPECT_EQ(texteExtraction, vcl::AnsiToQString(TraduireCle("EcnPrBulClassesSelectionnees") + " (" +
                                                          std::to_string(c.extraction) + ")")
                                           .toStdString());
        }
    }
}

// The printer choice: the listed printers, the chosen one made current; leaving after a change or
// after the settings closes with OK.
TEST_F(DialogueBulletins, LeChoixDeLImprimante) {
    GardeCrochet<OperationsImprimanteCourante> panneau{ImprimantePanneau};
    int configurations = 0;
    ImprimantePanneau.Configurer = [&] { ++configurations; };
    struct Cas {
        const char* action;
        int32_t indice;
        int resultat;
    } cas[] = {{"rien", 0, vcl::mrCancel}, {"double-clic", 1, vcl::mrOk}, {"configurer", 0, vcl::mrOk}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.action);
        VyxPrinter().SetPrinterIndex(0);
        int resultat = -1;
        std::string libelle, bouton;
        test::Repondeur<TFicheCnfImpression> r([&](TFicheCnfImpression* f) {
            EXPECT_EQ(f->ListeImprimantes->count(), 2);
            EXPECT_EQ(f->LabelImprimanteSelection->Caption(), "Bureau");
            if (std::string(c.action) == "double-clic") {
                const QRect rect = f->ListeImprimantes->visualItemRect(f->ListeImprimantes->item(1));
                QTest::mouseClick(f->ListeImprimantes->viewport(), Qt::LeftButton, {}, rect.center());
                QTest::mouseDClick(f->ListeImprimantes->viewport(), Qt::LeftButton, {}, rect.center());
            } else if (std::string(c.action) == "configurer") {
                QTest::mouseClick(f->BoutonConfigurer, Qt::LeftButton);
            }
            libelle = f->LabelImprimanteSelection->Caption();
            bouton = f->BoutonFermer->Caption();
            test::SauverImage(f, std::string("choix-imprimante-") + c.action);
            QTest::mouseClick(f->BoutonFermer, Qt::LeftButton);
            resultat = f->ModalResult();
        });
        TVyxPrinterSetup s;
        s.Execute();
        EXPECT_EQ(resultat, c.resultat);
        EXPECT_EQ(VyxPrinter().PrinterIndex(), c.indice);
        EXPECT_EQ(libelle, c.indice == 1 ? "Salle 12" : "Bureau");
        EXPECT_EQ(bouton, TraduireCle(c.resultat == vcl::mrOk ? "vclPrStpFermer" : "vclPrStpAnnuler"));
    }
    EXPECT_EQ(configurations, 1);
}

TEST(ChoixImprimanteSansImprimante, LeLibelleLeDitEtLaSelectionNeFaitRien) {
    test::ImprimantesEssai aucune({}, "");
    bool vue = false;
    test::Repondeur<TFicheCnfImpression> r([&](TFicheCnfImpression* f) {
        vue = true;
        EXPECT_EQ(f->LabelImprimanteSelection->Caption(), TraduireCle("vclPrStpNonConnecte"));
        EXPECT_EQ(f->ListeImprimantes->count(), 0);
        QTest::mouseClick(f->BoutonDefaut, Qt::LeftButton);
        EXPECT_EQ(f->BoutonFermer->Caption(), TraduireCle("vclPrStpAnnuler"));
        QTest::mouseClick(f->BoutonFermer, Qt::LeftButton);
    });
    TVyxPrinterSetup s;
    s.Execute();
    EXPECT_TRUE(vue);
}

} // namespace
} // namespace essai
