// The contacts panel of the absence mail merge, alone in a window, typed into with the keys over a
// small base: ANNE, whose guardians (two, the first with a mobile and accepting SMS) and one
// emergency contact are known, and BRUNO without guardians record. The panel has no rights of its
// own: nobody is logged in, and its picture says so. The host's selection is a list of pupils.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/EssaiBaseDisque.h"
#include "basefile/OuvertureBase.h"
#include "communication/mailmerge/VoletContactsPublipostage.h"
#include "controls/VclDialogue.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/TablesPourDonnees.h"
#include "controls/Ecran.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/communication/ContactsPublipostage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"

using namespace tvl;

namespace {
namespace voletcontactspublipostage {

class VoletContacts_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        Responsables r{};
        UniteResponsables().InitialiserEnregistrement(&r);
        r.R[0].Nom.Affecter("MARTIN");
        r.R[0].Prenoms.Affecter("Paul");
        r.R[0].TelPortable.Affecter("0601020304");
        r.R[0].AutorisationSMS = 1;
        r.R[1].Nom.Affecter("MARTIN");
        r.R[1].Prenoms.Affecter("Julie");
        ASSERT_TRUE(CreerResponsables(r));
        responsables = StockageNumeroRecordCourant(UniteResponsables().Table());
        anne = CreerEleve("MARTIN", "Anne", responsables);
        bruno = CreerEleve("PETIT", "Bruno", 0);
        ASSERT_TRUE(CreerTelephoneEleve(anne, 1, "VOISIN Marc", "0145678901", ""));

        volet.emplace();
        volet->ElevesDesLignesChoisies = [this] { return choisis; };
        volet->ActualiserListePublipostage = [this] { ++actualisations; };
        volet->DefinirSMSVisibles(true);
        volet->show();
        volet->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*volet));
    }
    void TearDown() override {
        volet.reset();
        essai::RendreBase();
    }
    static uint32_t CreerEleve(const char* nom, const char* prenom, uint32_t responsables) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter(prenom);
        e.Responsables = responsables;
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    void Choisir(std::vector<uint32_t> eleves) {
        choisis = std::move(eleves);
        volet->ActualiserContacts();
    }
    // A user's correction: the field clicked, emptied, typed into, then left with Enter.
    static void Taper(QLineEdit* champ, const char* texte) {
        QTest::mouseClick(champ, Qt::LeftButton);
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Delete);
        QTest::keyClicks(champ, texte);
        QTest::keyClick(champ, Qt::Key_Return);
        QApplication::processEvents();
    }
    Responsables Famille() const { return *LireEnregistrement<Responsables>(UniteResponsables(), responsables); }

    std::optional<TVoletContactsPublipostage> volet;
    std::vector<uint32_t> choisis;
    uint32_t responsables = 0, anne = 0, bruno = 0;
    int actualisations = 0;
};

// The stored and typed forms of a number.
TEST_F(VoletContacts_, FormesDesNumeros) {
    struct Cas {
        const char* entree;
        const char* affiche;
        const char* stocke;
    };
    for (const Cas c : {Cas{"0601020304", "0601020304  ", "0601020304"}, Cas{"", "", ""},
                        Cas{"06 01 02 03 04", "06 01 02 03 04", "0601020304"},
                        Cas{"0033601020304567890123", "00336010203045678901", "00336010203045678901"}}) {
        EXPECT_EQ(FormaterTelephone(c.entree), c.affiche) << c.entree;
        EXPECT_EQ(ConvertirTelephoneSaisi(c.entree), c.stocke) << c.entree;
    }
}

// Outside the day mode the panel and its box are hidden whatever is wanted; with no row or two
// rows selected it is disabled and empty.
TEST_F(VoletContacts_, ModesEtSelection) {
    for (uint8_t mode : {2, 3, 4}) {
        volet->Mode = mode;
        Choisir({anne});
        EXPECT_FALSE(volet->PanelContact->isVisibleTo(&*volet)) << int(mode);
        EXPECT_FALSE(volet->CBAfficherContacts->isVisibleTo(&*volet)) << int(mode);
    }
    volet->Mode = 1;
    for (const std::vector<uint32_t>& s : {std::vector<uint32_t>{}, std::vector<uint32_t>{anne, bruno}}) {
        Choisir(s);
        EXPECT_TRUE(volet->PanelContact->isVisibleTo(&*volet));
        EXPECT_FALSE(volet->GBContacts->isEnabled()) << s.size();
        EXPECT_TRUE(volet->MaskPortable1->text().isEmpty());
        EXPECT_EQ(volet->LabelPremierResponsable->Caption(), "");
    }
    // unticking the box hides the panel
    Choisir({anne});
    QTest::mouseClick(volet->CBAfficherContacts, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_FALSE(volet->AfficherContacts);
    EXPECT_FALSE(volet->PanelContact->isVisibleTo(&*volet));
}

// One pupil: names, the padded mobile, the SMS boxes by number and consent, the emergency contact.
TEST_F(VoletContacts_, UnEleveChoisi) {
    Choisir({anne});
    EXPECT_TRUE(volet->GBContacts->isEnabled());
    EXPECT_EQ(volet->LabelPremierResponsable->Caption(), "MARTIN Paul");
    EXPECT_EQ(volet->MaskPortable1->text().toStdString(), "0601020304  ");
    EXPECT_TRUE(volet->CheckBoxSMSPortable1->isEnabled());
    EXPECT_TRUE(volet->CheckBoxSMSPortable1->isChecked());
    EXPECT_TRUE(volet->MaskPortable2->text().isEmpty());
    EXPECT_TRUE(volet->MaskPortable2->isEnabled()) << "a second guardian is named";
    EXPECT_FALSE(volet->CheckBoxSMSPortable2->isEnabled()) << "no number: no SMS";
    EXPECT_EQ(volet->LabelResp1->Caption(), "VOISIN Marc");
    EXPECT_EQ(volet->MEPerso1->text().toStdString(), "0145678901  ");
    EXPECT_TRUE(volet->MEProfe1->isEnabled());
    EXPECT_FALSE(volet->MEPerso2->isEnabled()) << "no second contact";
    EXPECT_EQ(volet->MEPerso2->cursor().shape(), Qt::ForbiddenCursor);
    test::SauverImage(&*volet, "contacts-publipostage-anne-sans-utilisateur");

    Choisir({bruno});
    EXPECT_TRUE(volet->GBContacts->isEnabled());
    EXPECT_FALSE(volet->MaskPortable1->isEnabled()) << "no guardians record";
    EXPECT_FALSE(volet->MaskPortable2->isEnabled());
}

// Typed numbers go into the record at once, blanks removed; the SMS consent follows its box.
TEST_F(VoletContacts_, CorrectionsEnregistrees) {
    Choisir({anne});
    Taper(volet->MaskPortable2, "06 11 22 33 44");
    EXPECT_EQ(Famille().R[1].TelPortable.Texte(), "0611223344");
    EXPECT_TRUE(volet->GBContacts->hasFocus()) << "Enter leaves the field for the box";
    EXPECT_TRUE(volet->CheckBoxSMSPortable2->isEnabled());

    Taper(volet->MEProfe1, "01 99 88 77 66");
    volet->ActualiserContacts();
    EXPECT_EQ(volet->MEProfe1->text().toStdString(), "0199887766  ");
    EXPECT_EQ(volet->MEPerso1->text().toStdString(), "0145678901  ") << "the home number kept";

    QTest::mouseClick(volet->CheckBoxSMSPortable1, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(Famille().R[0].AutorisationSMS, 0);
    EXPECT_EQ(actualisations, 1) << "the rows' SMS flags are built again";
    volet->ActualiserContacts();
    EXPECT_FALSE(volet->CheckBoxSMSPortable1->isChecked());

    // a field left without change writes nothing
    const Responsables avant = Famille();
    QTest::mouseClick(volet->MaskPortable1, Qt::LeftButton);
    QTest::keyClick(volet->MaskPortable1, Qt::Key_Return);
    EXPECT_EQ(Famille().R[0].TelPortable.Texte(), avant.R[0].TelPortable.Texte());
}

// A pupil without guardians record: an SMS switch is undone. A missing emergency contact gets created
// with the number typed and an empty name.
TEST_F(VoletContacts_, SansResponsablesNiContact) {
    EXPECT_FALSE(ContactsModifierSMS(bruno, 1, true));
    EXPECT_EQ(ContactsModifierTelephone(bruno, 2, true, "01 02 03 04 05"), "0102030405  ");
    ContactsPublipostage c;
    ASSERT_TRUE(LireContactsPublipostage(bruno, c));
    EXPECT_TRUE(c.Contacts[1]);
    EXPECT_EQ(c.NomsContacts[1], "");
    EXPECT_EQ(c.Domiciles[1], "0102030405  ");
    EXPECT_EQ(c.Bureaux[1], "");
    EXPECT_FALSE(c.Contacts[0]);

    volet->Mode = 1;
    Choisir({bruno});
    EXPECT_TRUE(volet->MEPerso2->isEnabled());
    EXPECT_EQ(volet->MEPerso2->text().toStdString(), "0102030405  ");
}

// A family with one guardian: the second's number cannot be entered.
TEST_F(VoletContacts_, UnSeulResponsable) {
    Responsables r{};
    UniteResponsables().InitialiserEnregistrement(&r);
    r.R[0].Nom.Affecter("LEROY");
    r.R[1].Prenoms.Affecter("Sans nom");
    ASSERT_TRUE(CreerResponsables(r));
    const uint32_t claire = CreerEleve("LEROY", "Claire", StockageNumeroRecordCourant(UniteResponsables().Table()));
    Choisir({claire});
    EXPECT_TRUE(volet->MaskPortable1->isEnabled());
    EXPECT_FALSE(volet->MaskPortable2->isEnabled()) << "a first name alone names no guardian";
    EXPECT_FALSE(volet->CheckBoxSMSPortable1->isEnabled()) << "no mobile number";
}

// On a base made on disk: a mobile number and an emergency contact's work number typed in the
// panel, the base saved, closed and opened again, both read back from its files.
class VoletContactsDisque_ : public essai::BaseSurDisque {
protected:
    essai::GardeCrochet<FichierBasePourDonnees> gardeFichier{FichierBaseDonnees};
    essai::GardeCrochet<TablesPourDonnees> gardeTables{TablesDonnees};
    essai::GardeCrochet<CoquillePourDonnees> gardeCoquilleDonnees{CoquilleDonnees};
    essai::GardeCrochet<RythmeAttente> gardeRythme{RythmeAttenteReseau};
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
    std::vector<std::string> messages;

    void SetUp() override {
        PreparerCoquille();
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        essai::InstallerInterlocuteurLocal();
        choix = Chemin("Ecole.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
    }
    void TearDown() override {
        essai::BaseSurDisque::TearDown();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
};

TEST_F(VoletContactsDisque_, CorrectionsRelues) {
    Responsables r{};
    UniteResponsables().InitialiserEnregistrement(&r);
    r.R[0].Nom.Affecter("MARTIN");
    ASSERT_TRUE(CreerResponsables(r));
    const uint32_t famille = StockageNumeroRecordCourant(UniteResponsables().Table());
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("MARTIN");
    e.Prenom.Affecter("Anne");
    e.Responsables = famille;
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t anne = StockageNumeroRecordCourant(UniteEleves().Table());
    ASSERT_TRUE(CreerTelephoneEleve(anne, 1, "VOISIN Marc", "0145678901", ""));
    {
        TVoletContactsPublipostage volet;
        volet.ElevesDesLignesChoisies = [anne] { return std::vector<uint32_t>{anne}; };
        volet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&volet));
        volet.ActualiserContacts();
        for (QLineEdit* champ : {static_cast<QLineEdit*>(volet.MaskPortable1), static_cast<QLineEdit*>(volet.MEProfe1)}) {
            QTest::mouseClick(champ, Qt::LeftButton);
            QTest::keyClicks(champ, champ == volet.MaskPortable1 ? "07 08 09 10 11" : "01 99 88 77 66");
            QTest::keyClick(champ, Qt::Key_Return);
            QApplication::processEvents();
        }
    }
    ASSERT_TRUE(EnregistrerBase(0));
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("Ecole.TVL"), false)) << (messages.empty() ? "" : messages.back());
    ContactsPublipostage c;
    ASSERT_TRUE(LireContactsPublipostage(anne, c));
    EXPECT_EQ(c.Portables[0], "0708091011  ");
    EXPECT_EQ(c.Bureaux[0], "0199887766  ");
    EXPECT_EQ(c.Domiciles[0], "0145678901  ");
}

} // namespace voletcontactspublipostage
} // namespace
