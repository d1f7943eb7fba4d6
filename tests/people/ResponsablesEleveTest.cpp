// Les téléphones d'un élève ancrés dans deux hôtes : les responsables avec leurs numéros formatés,
// le choix du portable au clavier qui montre la case des SMS, la case cochée à la souris qui change
// l'autorisation dans la base ; les contacts 1 à 3 ; un responsable sans téléphone ; un élève 0.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"
#include "GardeCrochet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <string>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/EcnResponsablesEleve.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"

namespace tvl {
namespace {

std::string S(const QString& q) { return win::FromQString(q); }
std::string T(const char* cle) { return TraduireCle(cle); }

class ResponsablesEleve : public ::testing::Test {
public:
    // les crochets remis à ce que les modules ont posé, quoi que l'essai y ait mis
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    vcl::TForm fenetre;
    QWidget *hoteResponsables = nullptr, *hoteContacts = nullptr;
    uint32_t marie = 0, paul = 0;
    // la secrétaire avec tous les droits ; un utilisateur dont le groupe ne peut pas modifier les fiches
    // des élèves
    static constexpr essai::CompteEssai kSansFichesEleves{"SFE", "ELEVES"};
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion{
        {{kSansFichesEleves, "Sans fiches", ngModification, essai::SansDroits({Droit::SBModifFicheEleve})}}};

    void SetUp() override {
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        ASSERT_TRUE(CreerClasse("6A"));
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerEleve("DURAND", "Marie", classe, 39000));
        marie = StockageNumeroRecordCourant(UniteEleves().Table());
        Responsables r{};
        ResponsablesInitialiserEnregistrement(r);
        r.R[0].Nom.Affecter("DURAND");
        r.R[0].Prenoms.Affecter("Luc");
        r.R[0].TelFixe.Affecter("01.23.45.67.89");
        r.R[0].TelPortable.Affecter("0611223344");
        r.R[1].Nom.Affecter("MOREAU");
        r.R[1].Prenoms.Affecter("Anne");
        ASSERT_TRUE(EleveEnregistrerResponsables(r));
        ASSERT_TRUE(CreerTelephoneEleve(marie, 1, test::A("Grand-mère"), "01-23 45/67.80", ""));
        ASSERT_TRUE(CreerTelephoneEleve(marie, 3, "Voisin", "", "0144556677"));
        ASSERT_TRUE(CreerEleve("PETIT", "Paul", classe, 39100));
        paul = StockageNumeroRecordCourant(UniteEleves().Table());

        fenetre.SetBounds(0, 0, 520, 220);
        auto* l = new QVBoxLayout(&fenetre);
        hoteResponsables = new QWidget(&fenetre);
        hoteContacts = new QWidget(&fenetre);
        l->addWidget(hoteResponsables);
        l->addWidget(hoteContacts);
        AttacherInfosResponsablesEleve(hoteResponsables, hoteContacts);
        fenetre.Show();
        QApplication::setActiveWindow(&fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }
    void TearDown() override {
        DetacherInfosResponsablesEleve();
        FinaliserInfosResponsablesEleve();
        FermerBase();
    }
    static TFicheInfosResponsablesEleve* F() { return FicheInfosResponsablesEleve(); }
    static bool SMSResponsable1() {
        TPositionSauvee pe(UniteEleves().Table()), pr(UniteResponsables().Table());
        StockageAllerAuRecord(UniteResponsables().Table(), F()->Responsables);
        return ResponsablesCourant().R[0].AutorisationSMS != 0;
    }
};

TEST_F(ResponsablesEleve, TelephonesAuClavierEtALaSouris) {
    ASSERT_NE(F(), nullptr);
    AfficherResponsablesEleve(marie);
    ASSERT_TRUE(F()->PanelResponsables->isVisible());
    ASSERT_TRUE(F()->PanelContacts->isVisible());
    // Responsable 1 : domicile puis portable, le domicile montré formaté ; le responsable 2 n'a pas de
    // téléphone.
    EXPECT_EQ(S(F()->LabelResponsable1->text()), "DURAND Luc  :");
    ASSERT_EQ(F()->CBTelResp1->count(), 2);
    EXPECT_EQ(S(F()->CBTelResp1->itemText(0)), T("EcnAbsenceEleveDomicile"));
    EXPECT_EQ(S(F()->LabelNumeroResp1->text()), "01 23 45 67 89");
    EXPECT_FALSE(F()->CBSMSResp1->isVisible());
    EXPECT_EQ(S(F()->LabelResponsable2->text()), "MOREAU Anne ");
    EXPECT_FALSE(F()->CBTelResp2->isVisible());
    EXPECT_TRUE(F()->LabelNumeroResp2->text().isEmpty());
    // Contacts 1 et 3 ; le numéro 2 n'existe pas.
    EXPECT_EQ(S(F()->LabelContact[0]->text()), test::A("Grand-mère"));
    EXPECT_EQ(S(F()->LabelNumeroContact[0]->text()), "01 23 45 67 80");
    EXPECT_TRUE(F()->LabelContact[1]->text().isEmpty());
    EXPECT_FALSE(F()->CBContact[1]->isVisible());
    EXPECT_EQ(S(F()->CBContact[2]->currentText()), T("EcnAbsenceEleveBureau"));
    EXPECT_EQ(S(F()->LabelNumeroContact[2]->text()), "01 44 55 66 77");
    EXPECT_GE(F()->PanelContactsGauche->width(), F()->LabelContact[0]->sizeHint().width() + 3);

    // Le portable choisi au clavier : son numéro et la case des SMS, qu'un clic coche dans la base.
    F()->CBTelResp1->setFocus();
    QTest::keyClick(F()->CBTelResp1, Qt::Key_Down);
    EXPECT_EQ(S(F()->CBTelResp1->currentText()), T("EcnAbsenceElevePortable"));
    EXPECT_EQ(S(F()->LabelNumeroResp1->text()), "06 11 22 33 44");
    ASSERT_TRUE(F()->CBSMSResp1->isVisible());
    ASSERT_TRUE(F()->CBSMSResp1->isEnabled());
    const bool avant = SMSResponsable1();
    EXPECT_EQ(F()->CBSMSResp1->isChecked(), avant);
    QTest::mouseClick(F()->CBSMSResp1, Qt::LeftButton, {}, QPoint(6, F()->CBSMSResp1->height() / 2));
    EXPECT_EQ(SMSResponsable1(), !avant) << "the permission stored";
    test::SauverImage(&fenetre, "responsables-eleve");
    QTest::keyClick(F()->CBTelResp1, Qt::Key_Up);
    EXPECT_FALSE(F()->CBSMSResp1->isVisible());

    // Sans le droit de modifier les fiches des élèves, la case se montre mais ne sert pas.
    ASSERT_TRUE(connexion.Connecter(kSansFichesEleves));
    QTest::keyClick(F()->CBTelResp1, Qt::Key_Down);
    EXPECT_TRUE(F()->CBSMSResp1->isVisible());
    EXPECT_FALSE(F()->CBSMSResp1->isEnabled());
}

TEST_F(ResponsablesEleve, SansResponsableNiContactEtEleveZero) {
    AfficherResponsablesEleve(paul);
    EXPECT_FALSE(F()->CBTelResp1->isVisible());
    EXPECT_FALSE(F()->CBTelResp2->isVisible());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(F()->CBContact[i]->isVisible());
        EXPECT_TRUE(F()->LabelContact[i]->text().isEmpty());
    }
    AfficherResponsablesEleve(0);
    EXPECT_FALSE(F()->PanelResponsables->isVisible());
    EXPECT_FALSE(F()->PanelContacts->isVisible());
    // Ancrer deux fois laisse les panneaux où ils sont ; détachés, rien n'est rempli.
    AttacherInfosResponsablesEleve(nullptr, nullptr);
    EXPECT_EQ(F()->PanelResponsables->parentWidget(), hoteResponsables);
    DetacherInfosResponsablesEleve();
    EXPECT_EQ(FicheInfosResponsablesEleve(), nullptr);
    AfficherResponsablesEleve(marie);
}

} // namespace
} // namespace tvl
