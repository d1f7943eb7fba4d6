// The SMS templates' page of the communication tab, reached in the real main window by a school-life
// user logged in with the letter-template, guardians' letters and SMS rights: a template created from
// the creation row (label typed, category chosen), its text typed with the merge field of its
// category, a text over one SMS cut with the reason said, a label already used refused, the base
// saved and opened again. Without the base's SMS service the page's button does not show.
#include <gtest/gtest.h>

#include <QTest>
#include <QLabel>
#include <QTextEdit>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <string>

#include "../controls/Ecran.h"
#include "../dialogs/RepondeurSaisie.h"
#include "FenetreDemoEssai.h"
#include "SMSVieScolaireEssai.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "communication/archive/ConteneurCommunication.h"
#include "communication/letters/FicheLettreType.h"
#include "communication/sms/AffichageModeles.h"
#include "communication/sms/FicheSMSType.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "dialogs/FicheSelection.h"
#include "objectdb/Traduction.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl::essai_demo {
namespace {

class ModelesSMSDemo : public SMSVieScolaire {
protected:
    static TFicheSMSType* Page() { return FicheSMSTypeAffichee(); }
    static TVyxStringList* Liste() { return Page()->ListeSMSType->Liste; }
    static QPoint Milieu(const vcl::TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }
    static QPoint Cellule(int colonne, int rangee) {
        vcl::TRect r;
        Liste()->RectangleCellule(colonne, rangee, r);
        return Milieu(r);
    }
    static int Rangee(uint32_t numero) {
        const auto& l = Page()->Lignes;
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].Numero == numero) return int(i) + Liste()->FixedRows();
        return -1;
    }
    // The template of that label in that addressee kind, 0 when there is none.
    static uint32_t Modele(const std::string& libelle) {
        uint32_t trouve = 0;
        for (uint32_t n = 1; n <= 200 && !trouve; ++n)
            if (const std::optional<SMSType> s = LireEnregistrement<SMSType>(n); s && s->Ident && s->Libelle.Texte() == libelle) trouve = n;
        return trouve;
    }
    static SMSType Record(uint32_t n) { return LireEnregistrement<SMSType>(n).value_or(SMSType{}); }
    // The chooser of the categories answered: its row r (from 1) clicked, then Valider.
    static void ChoisirRangee(TFicheSelection* d, int r) {
        TVyxStringList* l = d->ListeSelection->Liste;
        vcl::TRect rect;
        l->RectangleCellule(0, r - 1 + l->FixedRows(), rect);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, Milieu(rect));
        QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
    }
    void Creer(const std::string& libelle, int categorie) {
        test::RepondeurSaisie saisies({libelle});
        test::Repondeur<TFicheSelection> choix([categorie](TFicheSelection* d) { ChoisirRangee(d, categorie); });
        QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, Liste()->FixedRows() - 1));
        essai_coquille::TournerJusquAOisivete();
    }
    void Cliquer(uint32_t numero) {
        const int r = Rangee(numero);
        ASSERT_GE(r, 0);
        QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, r));
        essai_coquille::TournerJusquAOisivete();
    }
    bool Vu(const char* cle) const { return std::find(messages.begin(), messages.end(), TraduireCle(cle)) != messages.end(); }
};

TEST_F(ModelesSMSDemo, LaVieScolaireCreeEcritEtRetrouveUnModele) {
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_NE(OngletsCommunication(), nullptr);
    EXPECT_EQ(OngletsCommunication()->tabText(kPageCommunicationModeles).toStdString(), TraduireCle("EcnCourrierLettresEtSMSType"));
    ASSERT_TRUE(ModelesActifs());
    // the page reopens on the one shown last in this run of the program: the letters first
    if (PageModelesCourante() != kPageModelesLettres) {
        QTest::mouseClick(BoutonPageModeles(kPageModelesLettres), Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(PageModelesCourante(), kPageModelesLettres);
    TVyxSpeedButton* sms = BoutonPageModeles(kPageModelesSMS);
    ASSERT_NE(sms, nullptr);
    EXPECT_TRUE(sms->isVisible());
    QTest::mouseClick(sms, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(PageModelesCourante(), kPageModelesSMS);
    ASSERT_NE(Page(), nullptr);
    EXPECT_FALSE(PageLettresTypesAffichee());
    EXPECT_TRUE(sms->Down());
    EXPECT_FALSE(BoutonPageModeles(kPageModelesLettres)->Down());
    // the buttons ride in the page's title bar
    EXPECT_EQ(sms->parentWidget()->parentWidget(), Page()->PanelBoutons);

    const size_t avant = Page()->Lignes.size();
    ASSERT_NO_FATAL_FAILURE(Creer("Convocation", 2));
    const uint32_t convocation = Modele("Convocation");
    ASSERT_NE(convocation, 0u) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(Record(convocation).Destinataire, 1);
    EXPECT_EQ(Record(convocation).GenreInfo, 1);
    EXPECT_EQ(Page()->Lignes.size(), avant + 1);
    EXPECT_NE(Page()->LabelTitre->text().toStdString().find("(" + std::to_string(avant + 1) + ")"), std::string::npos);
    // the new template is shown, its button offers the guardian's name
    ASSERT_EQ(Page()->SMSTypeCourantNumero, convocation);
    EXPECT_TRUE(Page()->PanelModele->isVisible());
    EXPECT_EQ(Page()->BtnAjouterPrenom->text().toStdString(), TraduireCle("EcnAffSMSTypeNomResponsable"));

    // the text typed, the field inserted, stored when the editor loses the focus
    Page()->MemoTexte->setFocus();
    QTest::keyClicks(Page()->MemoTexte, "Bonjour ");
    QTest::mouseClick(Page()->BtnAjouterPrenom, Qt::LeftButton);
    QTest::keyClicks(Page()->MemoTexte, ", venez au college.");
    Cliquer(convocation);
    EXPECT_EQ(Record(convocation).Texte.Texte(), "Bonjour \xABNom du responsable\xBB, venez au college.");
    test::SauverImage(f, "modeles-sms-vie-scolaire-cree");

    // more than one SMS: the reason said, the first 160 characters kept
    Cliquer(convocation);
    Page()->MemoTexte->setFocus();
    QTest::keyClick(Page()->MemoTexte, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(Page()->MemoTexte, QString(200, QLatin1Char('x')));
    messages.clear();
    Cliquer(convocation);
    EXPECT_TRUE(Vu("EcnApercuSMSLimitesA160Caracteres")) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(Record(convocation).Texte.Texte().size(), 160u);

    // a label already used by a guardians' template is refused
    ASSERT_NO_FATAL_FAILURE(Creer("Rappel", 2));
    const uint32_t rappel = Modele("Rappel");
    ASSERT_NE(rappel, 0u);
    messages.clear();
    ASSERT_NO_FATAL_FAILURE(Creer("Rappel", 2));
    EXPECT_TRUE(Vu("EcnAffModeleCourrierDejaDansListe")) << essai_coquille::MessagesVus(messages);
    // in the teachers' kind the same label is free
    ASSERT_NO_FATAL_FAILURE(Creer("Rappel", 3));
    size_t rappels = 0;
    for (const LigneListeSMSType& l : Page()->Lignes) rappels += Record(l.Numero).Libelle.Texte() == "Rappel";
    EXPECT_EQ(rappels, 2u);

    // deleted after the question
    Cliquer(rappel);
    ASSERT_EQ(Page()->SMSTypeCourantNumero, rappel);
    messages.clear();
    Page()->BtnSupprimerClick();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_NE(std::find_if(messages.begin(), messages.end(),
                           [](const std::string& m) { return m.find(TraduireCle("EcnAffInfosEleveRespSupprimerSMSType") + " \"Rappel\" ?") != std::string::npos; }),
              messages.end());
    EXPECT_EQ(Rangee(rappel), -1);

    // the letters page again, then saved and opened again
    QTest::mouseClick(BoutonPageModeles(kPageModelesLettres), Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(PageModelesCourante(), kPageModelesLettres);
    EXPECT_TRUE(PageLettresTypesAffichee());
    EXPECT_EQ(Page(), nullptr);
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
    essai_coquille::TournerJusquAOisivete();
    const uint32_t rouverte = Modele("Convocation");
    ASSERT_NE(rouverte, 0u);
    EXPECT_EQ(Record(rouverte).GenreInfo, 1);
    EXPECT_EQ(Record(rouverte).Texte.Texte().size(), 160u);
    EXPECT_EQ(Record(rouverte).Texte.Texte().substr(0, 8), "Bonjour ");
}

TEST_F(ModelesSMSDemo, SansServiceSMSLaPageDesModelesNeMontreQueLesLettres) {
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_TRUE(parametres::ModifierActiviteSMS(false));
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_NE(OngletsCommunication(), nullptr);
    EXPECT_EQ(OngletsCommunication()->tabText(kPageCommunicationModeles).toStdString(), TraduireCle("EcnCourrierLettresTypes"));
    ASSERT_NE(BoutonPageModeles(kPageModelesSMS), nullptr);
    EXPECT_FALSE(BoutonPageModeles(kPageModelesSMS)->isVisible());
    EXPECT_FALSE(OngletsCommunication()->isTabVisible(kPageCommunicationSMSEnvoyes));
    SelectionnerPageModeles(kPageModelesSMS);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(FicheSMSTypeAffichee(), nullptr);
    EXPECT_EQ(PageModelesCourante(), kPageModelesLettres);
    EXPECT_TRUE(PageLettresTypesAffichee());
    test::SauverImage(f, "modeles-sms-vie-scolaire-sans-service");
}

// The categories, as the list draws them and the insert button fills them, and which templates the
// composition's recipient kinds list.
TEST(CategoriesSMSType, ChampsEtGenres) {
    struct Cas {
        uint8_t Destinataire, GenreInfo;
        const char* Cle;
        const char* Champ;
        bool Genres[5]; // kinds 0, 2, 5, 6, 8
    };
    const Cas cas[] = {
        {1, 0, "TvlSMSTypeResponsablesEleves", "Pr\xE9nom de l'\xE9l\xE8ve", {true, false, true, false, false}},
        {1, 1, "TvlSMSTypeResponsablesDivers", "Nom du responsable", {true, false, false, true, false}},
        {1, 7, "TvlSMSTypeResponsablesDivers", "Nom du responsable", {true, false, false, false, false}},
        {2, 1, "TvlSMSTypeProfesseurs", "Nom du professeur", {true, true, false, false, false}},
        {3, 1, "TvlSMSTypePersonnels", "Nom de la personne", {true, false, false, false, true}},
        {0, 4, "TvlSMSTypeEleves", "Pr\xE9nom de l'\xE9l\xE8ve", {true, false, false, false, false}},
    };
    const uint8_t genres[5] = {0, 2, 5, 6, 8};
    for (const Cas& c : cas) {
        EXPECT_STREQ(CleCategorieSMSType(c.Destinataire, c.GenreInfo), c.Cle) << int(c.Destinataire) << "/" << int(c.GenreInfo);
        EXPECT_STREQ(ChampCategorieSMSType(c.Destinataire, c.GenreInfo), c.Champ) << int(c.Destinataire) << "/" << int(c.GenreInfo);
        for (int g = 0; g < 5; ++g)
            EXPECT_EQ(SMSTypeConvientAuGenre(genres[g], c.Destinataire, c.GenreInfo), c.Genres[g])
                << int(c.Destinataire) << "/" << int(c.GenreInfo) << " kind " << int(genres[g]);
    }
}

} // namespace
} // namespace tvl::essai_demo
