// L'onglet des responsables et les règles des identifiants de l'espace web, sur une petite base :
// deux classes, une fratrie (Marie en 6A, Paul en 5B) qui partage sa fiche de responsables, une
// élève sans responsables et un élève d'une autre famille. Chaque geste passe par la souris et le
// clavier ; la base est relue ensuite ; les images vont dans build/test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "people/pupils/guardians/EcnAffInfosEleveResp.h"
#include "people/pupils/guardians/IdentifiantsResponsable.h"
#include "people/EssaiResponsables.h"
#include "tables/EssaiTables.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"

namespace tvl {
namespace {

class OngletResponsables : public ::testing::Test {
public:
    std::vector<std::string> messages;
    TProcAfficherMessage ancien;
    QWidget fenetre;
    uint32_t classe6A = 0, classe5B = 0;
    uint32_t marie = 0, paul = 0, julie = 0, luc = 0;
    uint32_t famille = 0, autreFamille = 0;
    // la secrétaire, avec les droits du programme
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;

    void SetUp() override {
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        Entete.IdentifiantBase = 40214;
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        const essai::BaseResponsables b = essai::ConstruireBaseResponsables();
        ASSERT_NE(b.AutreFamille, 0u);
        classe6A = b.Classe6A, classe5B = b.Classe5B;
        marie = b.Marie, paul = b.Paul, julie = b.Julie, luc = b.Luc;
        famille = b.Famille, autreFamille = b.AutreFamille;
        fenetre.resize(900, 600);
        fenetre.show();
        SelectionRessources.Genre = kVueRessourceEleves;
        DisposerInfosEleveResp(&fenetre);
        ASSERT_NE(FicheAffichageInfosEleveResp(), nullptr);
    }
    void TearDown() override {
        RetirerInfosEleveResp();
        LibererFichesOuvertes();
        FermerBase();
        SelectionRessources.Reinitialiser();
        ProcAfficherMessage = ancien;
    }
    TFicheAffichageInfosEleveResp* F() { return FicheAffichageInfosEleveResp(); }
    void Choisir(std::vector<uint32_t> choisis) {
        SelectionRessources[kVueRessourceEleves].Definir(choisis);
        RafraichirInfosEleveResp();
        QApplication::processEvents();
    }
    const Responsables& Fiche(uint32_t numero) {
        EXPECT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), numero));
        return ResponsablesCourant();
    }
    uint32_t FicheDe(uint32_t eleve) {
        StockageAllerAuRecord(UniteEleves().Table(), eleve);
        return EleveCourant().Responsables;
    }
    std::string MotDePasse(uint32_t numero, uint32_t rang) {
        Fiche(numero);
        std::string t;
        LireMotDePasseResponsable(rang, t);
        return t;
    }
    std::string Login(uint32_t numero, uint32_t rang) {
        Fiche(numero);
        std::string t;
        LireLoginResponsable(rang, t);
        return t;
    }
    void Taper(QLineEdit* m, const char* chiffres) {
        QTest::mouseClick(m, Qt::LeftButton);
        QTest::keyClick(m, Qt::Key_Home);
        QTest::keyClicks(m, chiffres);
        QTest::keyClick(m, Qt::Key_Return);
        QApplication::processEvents();
    }
};

// Une élève sans responsables : seuls le nom du premier responsable et les personnes à prévenir se
// saisissent ; le nom crée la fiche, la lie à l'élève et ouvre le reste.
TEST_F(OngletResponsables, LeNomDuPremierResponsableCreeLaFiche) {
    Choisir({julie});
    EXPECT_NE(F()->PanelTitreEleveResp->Caption().find("Julie MARTIN"), std::string::npos) << F()->PanelTitreEleveResp->Caption();
    EXPECT_TRUE(F()->R[0].VyxPanelNom->isEnabled());
    EXPECT_TRUE(F()->VyxPanelPersonne[0]->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{F()->R[0].VyxPanelPrenoms, F()->R[0].MaskPortable, F()->R[1].VyxPanelNom,
                                                      F()->VyxPanelNbACharge, F()->R[0].CheckBoxDestinataire})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    test::SauverImage(&fenetre, "onglet-responsables-sans-fiche-secretaire");

    // un nom fait de blancs n'est pas un nom : rien n'est créé
    {
        essai::Saisies s({{"   ", Qt::Key_Return}});
        QTest::mouseClick(F()->R[0].VyxPanelNom, Qt::LeftButton);
        s.Attendre(1);
    }
    EXPECT_EQ(FicheDe(julie), 0u);
    {
        essai::Saisies s({{"  MARTIN", Qt::Key_Return}, {"Claire", Qt::Key_Escape}});
        QTest::mouseClick(F()->R[0].VyxPanelNom, Qt::LeftButton);
        s.Attendre(2);
        EXPECT_EQ(s.reponses, 2) << "Enter on the name chains to the first names";
    }
    const uint32_t fiche = FicheDe(julie);
    ASSERT_NE(fiche, 0u);
    EXPECT_EQ(Fiche(fiche).R[0].Nom.Texte(), "MARTIN") << "trimmed on the left";
    EXPECT_EQ(Login(fiche, 1).substr(0, 5), "MARTI") << "a login built from the name comes with the record";
    EXPECT_TRUE(F()->R[0].VyxPanelPrenoms->isEnabled());
    EXPECT_TRUE(F()->R[0].MaskPortable->isEnabled());
    EXPECT_TRUE(F()->R[0].CheckBoxDestinataire->isChecked()) << "the first guardian receives the report cards";
}

// Marie et Paul partagent leur fiche : ce qui est saisi pour Marie se lit chez Paul.
TEST_F(OngletResponsables, SaisieVueDuFrere) {
    Choisir({marie});
    EXPECT_FALSE(F()->R[0].CheckBoxSMSResp->isEnabled()) << "no mobile, no SMS";
    // le portable ouvre la case des SMS et la coche
    Taper(F()->R[0].MaskPortable, "0612345678");
    EXPECT_EQ(Fiche(famille).R[0].TelPortable.Texte(), "0612345678");
    EXPECT_EQ(Fiche(famille).R[0].AutorisationSMS, 1);
    EXPECT_TRUE(F()->R[0].CheckBoxSMSResp->isEnabled());
    EXPECT_TRUE(F()->R[0].CheckBoxSMSResp->isChecked());

    // l'e-mail pose l'accord de l'administration et retire celui des professeurs
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), famille));
    Responsables image = ResponsablesCourant();
    image.R[0].AutEmailProf = 1;
    ASSERT_TRUE(ModifierResponsables(image));
    Choisir({marie});
    {
        essai::Saisies s({{"anne.durand@exemple.fr", Qt::Key_Return}});
        QTest::mouseClick(F()->R[0].VyxPanelEmail, Qt::LeftButton);
        s.Attendre(1);
    }
    EXPECT_EQ(Fiche(famille).R[0].Email.Texte(), "anne.durand@exemple.fr");
    EXPECT_EQ(Fiche(famille).R[0].AutorisationEmail, 1);
    EXPECT_EQ(Fiche(famille).R[0].AutEmailProf, 0);
    EXPECT_TRUE(F()->R[0].CheckBoxEmail->isChecked());
    EXPECT_TRUE(F()->R[0].CheckBoxEmail->isEnabled());
    // l'accord des professeurs passe par son ordre
    ::essai::InstallerInterlocuteurLocal();
    QTest::mouseClick(F()->R[0].CBDEmailProf, Qt::LeftButton, {}, QPoint(8, 9));
    TGestionnaireTypesInterlocuteur::Finaliser();
    EXPECT_EQ(Fiche(famille).R[0].AutEmailProf, 1);
    EXPECT_TRUE(F()->R[0].CBDEmailProf->isChecked());

    // le second responsable reçoit un nom : il prend un identifiant bâti sur ce nom
    EXPECT_EQ(F()->R[1].VyxPanelIdentifiant->Caption(), "") << "no name, no login shown";
    {
        essai::Saisies s({{"DURAND", Qt::Key_Return}, {"Marc", Qt::Key_Escape}});
        QTest::mouseClick(F()->R[1].VyxPanelNom, Qt::LeftButton);
        s.Attendre(2);
    }
    EXPECT_EQ(Fiche(famille).R[1].Nom.Texte(), "DURAND");
    EXPECT_EQ(Login(famille, 2).substr(0, 6), "DURAND");
    EXPECT_NE(Login(famille, 2), Login(famille, 1)) << "never the login of the other guardian";

    // les identifiants web ne se voient qu'en administration : cachés à la secrétaire, le
    // superviseur les saisit ; une proposition de mot de passe validée telle quelle est enregistrée
    EXPECT_FALSE(F()->R[0].VyxPanelMDP->isVisible()) << "the secretary is no administrator";
    EXPECT_FALSE(F()->R[0].VyxPanelIdentifiant->isVisible());
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), famille));
    ASSERT_TRUE(ModifierMotDePasseResponsable(1, TMotDePasse::Coder("", ""), false));
    Choisir({marie});
    ASSERT_TRUE(F()->R[0].VyxPanelMDP->isVisible());
    {
        essai::Saisies s({{"", Qt::Key_Return, true}});
        QTest::mouseClick(F()->R[0].VyxPanelMDP, Qt::LeftButton);
        s.Attendre(1);
        ASSERT_EQ(s.vus.size(), 1u);
        EXPECT_EQ(s.vus[0].size(), 12u) << "a 12-character proposal";
        EXPECT_EQ(MotDePasse(famille, 1), s.vus[0]);
    }
    test::SauverImage(&fenetre, "onglet-responsables-marie-superviseur");

    // le frère voit tout cela
    Choisir({paul});
    EXPECT_NE(F()->PanelTitreEleveResp->Caption().find("Paul DURAND"), std::string::npos);
    EXPECT_EQ(F()->R[0].VyxPanelEmail->Caption(), "anne.durand@exemple.fr");
    EXPECT_EQ(F()->R[0].MaskPortable->text().toStdString(), "06 12 34 56 78 ");
    EXPECT_TRUE(F()->R[0].CheckBoxSMSResp->isChecked());
    EXPECT_EQ(F()->R[1].VyxPanelNom->Caption(), "DURAND");
    EXPECT_EQ(F()->R[0].VyxPanelMDP->Caption(), MotDePasse(famille, 1));
    EXPECT_TRUE(messages.empty()) << messages.front();
    test::SauverImage(&fenetre, "onglet-responsables-paul-superviseur");
}

// Plusieurs élèves : les champs restent vides, les cases montrent la valeur commune ou l'état
// grisé, et un clic agit sur la fiche de chacun.
TEST_F(OngletResponsables, PlusieursElevesCasesATroisEtats) {
    // le second Bernard reçoit les bulletins, pas le second Durand (sans nom)
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), autreFamille));
    Responsables image = ResponsablesCourant();
    image.R[1].DestinataireBulletin = 1;
    ASSERT_TRUE(ModifierResponsables(image));
    ASSERT_EQ(Fiche(famille).R[1].DestinataireBulletin, 0);

    Choisir({marie, luc, julie});
    EXPECT_EQ(F()->PanelTitreEleveResp->Caption(), "  3 " + TraduireCle("EcnAffInfosEleveRespElevesSelectionnes"));
    EXPECT_EQ(F()->PanelTitreEleveResp->Font().Color(), vcl::clRed);
    EXPECT_EQ(F()->R[0].VyxPanelNom->Caption(), "");
    EXPECT_FALSE(F()->R[0].VyxPanelNom->isEnabled());
    EXPECT_EQ(F()->R[1].CheckBoxDestinataire->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(F()->R[1].CheckBoxDestinataire->isEnabled());
    test::SauverImage(&fenetre, "onglet-responsables-trois-eleves-secretaire");
    QTest::mouseClick(F()->R[1].CheckBoxDestinataire, Qt::LeftButton);
    EXPECT_EQ(Fiche(famille).R[1].DestinataireBulletin, 1);
    EXPECT_EQ(Fiche(autreFamille).R[1].DestinataireBulletin, 1);
    EXPECT_EQ(FicheDe(julie), 0u) << "a pupil without guardians gains no record";
    EXPECT_EQ(F()->R[1].CheckBoxDestinataire->checkState(), Qt::Checked)
        << "Julie, whom the box cannot change, does not count";

    // un premier responsable seul destinataire des courriers le reste
    Choisir({marie});
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), famille));
    image = ResponsablesCourant();
    image.R[1].Nom.Affecter("");
    image.R[0].DestinataireCourrier = 1;
    ASSERT_TRUE(ModifierResponsables(image));
    Choisir({marie});
    ASSERT_TRUE(F()->R[0].CheckBoxDestCourrier->isChecked());
    QTest::mouseClick(F()->R[0].CheckBoxDestCourrier, Qt::LeftButton);
    EXPECT_EQ(Fiche(famille).R[0].DestinataireCourrier, 1);
    EXPECT_TRUE(F()->R[0].CheckBoxDestCourrier->isChecked()) << "re-read from the record";
}

// Un nombre d'enfants qui n'est pas un entier : message, rien d'enregistré ; un entier passe au
// nombre suivant.
TEST_F(OngletResponsables, NombresDEnfants) {
    Choisir({marie});
    {
        essai::Saisies s({{"deux", Qt::Key_Return}});
        QTest::mouseClick(F()->VyxPanelNbACharge, Qt::LeftButton);
        s.Attendre(1);
    }
    EXPECT_EQ(Fiche(famille).NbEnfantsACharge, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("deux"), std::string::npos) << messages[0];
    {
        essai::Saisies s({{"3", Qt::Key_Return}, {"2", Qt::Key_Return}, {"2", Qt::Key_Return}});
        QTest::mouseClick(F()->VyxPanelNbACharge, Qt::LeftButton);
        s.Attendre(3);
    }
    EXPECT_EQ(Fiche(famille).NbEnfantsACharge, 3);
    EXPECT_EQ(Fiche(famille).NbEnfantsSecondDegre, 2);
    EXPECT_EQ(Fiche(famille).NbEnfantsDansEts, 2);
    EXPECT_EQ(F()->VyxPanelEnfantsDansEts->Caption(), "2");

    // sans fiche, le message le dit et rien ne s'ouvre
    Choisir({julie});
    messages.clear();
    F()->SaisirNombre(F()->VyxPanelNbACharge);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnAffInfosEleveRespAucunResponsable"));
}

// Les règles des identifiants, les mêmes pour l'onglet et pour la liste.
TEST_F(OngletResponsables, ReglesDesIdentifiants) {
    struct Cas {
        const char* Saisi;
        IssueIdentifiant Issue;
        const char* Garde;
    };
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), famille));
    ASSERT_TRUE(ModifierMotDePasseResponsable(1, TMotDePasse::Coder("ANCIEN1", ""), true));
    const Cas motsDePasse[] = {
        {"abcde", IssueIdentifiant::TropCourt, "ANCIEN1"},
        {"  abcd  ", IssueIdentifiant::TropCourt, "ANCIEN1"}, // compté après le rognage
        {"  secret12 ", IssueIdentifiant::Enregistre, "SECRET12"},
        {"\xE9t\xE9" "2026", IssueIdentifiant::Enregistre, "\xC9T\xC9" "2026"},
    };
    for (const Cas& c : motsDePasse) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), famille));
        EXPECT_EQ(EnregistrerMotDePasseSaisiResponsable(1, c.Saisi, "", false, true), c.Issue) << c.Saisi;
        EXPECT_EQ(MotDePasse(famille, 1), c.Garde) << c.Saisi;
    }
    EXPECT_EQ(Fiche(famille).R[0].MotDePasseMasque, 0) << "a stored password is no longer hidden";
    // dans l'onglet, un texte inchangé qui n'était pas une proposition ne réécrit rien
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), famille));
    EXPECT_EQ(EnregistrerMotDePasseSaisiResponsable(1, "secret12", "SECRET12", false, false), IssueIdentifiant::Inchange);

    const std::string loginBernard = Login(autreFamille, 1);
    ASSERT_FALSE(loginBernard.empty());
    const Cas logins[] = {
        {"ABCD", IssueIdentifiant::TropCourt, nullptr},
        {"  abcd   ", IssueIdentifiant::TropCourt, nullptr},
        {" anne5 ", IssueIdentifiant::Enregistre, "ANNE5"},
        {loginBernard.c_str(), IssueIdentifiant::Refuse, "ANNE5"},
        {"anne5", IssueIdentifiant::Enregistre, "ANNE5"}, // le sien, tapé de nouveau
    };
    for (const Cas& c : logins) {
        const std::string avant = Login(famille, 1);
        ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), famille));
        EXPECT_EQ(EnregistrerLoginSaisiResponsable(1, c.Saisi), c.Issue) << c.Saisi;
        EXPECT_EQ(Login(famille, 1), c.Garde ? c.Garde : avant) << c.Saisi;
    }
    // le second responsable de la même fiche ne prend pas l'identifiant du premier
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), famille));
    EXPECT_EQ(EnregistrerLoginSaisiResponsable(2, "anne5"), IssueIdentifiant::Refuse);
    EXPECT_NE(Login(famille, 2), "ANNE5");

    // l'identifiant bâti sur les noms
    const std::pair<std::pair<const char*, const char*>, const char*> noms[] = {
        {{"Li", "Anna"}, "LIANN"},
        {{"D'Ar", "cy-Jo"}, "DARCY"},     // l'apostrophe et le trait d'union ne passent pas
        {{"O'Neill", "Sean"}, "ONEILL"},
    };
    for (const auto& [n, attendu] : noms) {
        const std::string clair = TCustomCodage::Decoder(GenererLoginResponsable(n.first, n.second));
        EXPECT_EQ(clair.substr(0, std::string(attendu).size()), attendu) << n.first;
        EXPECT_EQ(clair.find_first_of("'-,_"), std::string::npos) << clair;
        EXPECT_GE(clair.size(), 5u) << clair;
    }

    // l'affichage de l'onglet et de la liste
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), famille));
    EXPECT_EQ(MotDePasseAfficheOngletResponsable(1, false), kMotDePasseCacheOnglet);
    EXPECT_EQ(LoginAfficheOngletResponsable(1, false), "**");
    EXPECT_EQ(LoginAfficheOngletResponsable(2, false), "");
    ASSERT_TRUE(ModifierMotDePasseResponsable(1, TMotDePasse::Coder("CACHE99", ""), true));
    EXPECT_EQ(MotDePasseAfficheOngletResponsable(1, true), kMotDePasseCacheOnglet);
    EXPECT_EQ(MotDePasseAfficheListeResponsable(1), kMotDePasseCacheListe);
    ASSERT_TRUE(ModifierMotDePasseResponsable(1, TMotDePasse::Coder("VISIBLE9", ""), false));
    EXPECT_EQ(MotDePasseAfficheOngletResponsable(1, true), "VISIBLE9");
    EXPECT_EQ(MotDePasseAfficheListeResponsable(1), "VISIBLE9");
}


// Une fiche à responsable unique montre un second responsable vide ; un champ du second saisi lève
// le drapeau. Les personnes à prévenir sont celles de l'élève : un nom, puis un téléphone.
TEST_F(OngletResponsables, ResponsableUniqueEtPersonnesAPrevenir) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), autreFamille));
    Responsables image = ResponsablesCourant();
    image.R[0].ResponsableUnique = 1;
    ASSERT_TRUE(ModifierResponsables(image));
    Choisir({luc});
    EXPECT_EQ(F()->R[1].VyxPanelNom->Caption(), "") << "the second guardian is hidden";
    Taper(F()->R[1].MaskFixe, "0102030405");
    EXPECT_EQ(Fiche(autreFamille).R[0].ResponsableUnique, 0);
    EXPECT_EQ(Fiche(autreFamille).R[1].TelFixe.Texte(), "0102030405");
    EXPECT_EQ(F()->R[1].VyxPanelNom->Caption(), "BERNARD") << "shown again";

    {
        essai::Saisies s({{"Mme LEROY (voisine)", Qt::Key_Return}});
        QTest::mouseDClick(F()->VyxPanelPersonne[1], Qt::LeftButton);
        s.Attendre(1);
    }
    Taper(F()->MaskPerso[1], "0611111111");
    StockageAllerAuRecord(UniteEleves().Table(), luc);
    ASSERT_TRUE(ChercherTelephoneEleve(2));
    EXPECT_EQ(TelephoneCourant().Nom.Texte(), "Mme LEROY (voisine)");
    EXPECT_EQ(TelephoneCourant().Domicile.Texte(), "0611111111");
    EXPECT_EQ(F()->VyxPanelPersonne[1]->Caption(), "Mme LEROY (voisine)");
    // un élève d'une autre famille n'a pas ces personnes
    Choisir({paul});
    EXPECT_EQ(F()->VyxPanelPersonne[1]->Caption(), "");
}

} // namespace
} // namespace tvl
