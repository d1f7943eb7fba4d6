// The consultation modes screen driven at the keyboard and the mouse: both modes inactive, mode 1
// then mode 2 set up (a mode-2 password equal to mode 1's refused), the click rules of the feature
// boxes, mode 2 taking mode 1's place on closing, the reset of mode 1's button, a close without
// change. A mode's password survives both forms of the base file, whatever its length, and opens
// the mode at a consultation login after a single-file copy is reopened.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "admin/AccesDroits.h"
#include "admin/MotDePasse.h"
#include "admin/consultation/ModesConsultation.h"
#include "admin/parameters/Parametres.h"
#include "basefile/ChargementBase.h"
#include "basefile/CreationBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclDialogue.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"

using namespace tvl;

namespace {

// A record as the screen keeps one: every flag at v, all the absences rather than the current week,
// no week before and one after.
std::array<uint8_t, 24> Tout(uint8_t v) {
    TFonctionnalitesModeConsultation t;
    t.Octets.fill(v);
    t.Octets[kFctSemaineCouranteSeule] = 0;
    t.EcrireEntier(kFctSemainesAvant, 0);
    t.EcrireEntier(kFctSemainesApres, 1);
    return t.Octets;
}

class ModesConsultation : public ::testing::Test {
protected:
    void SetUp() override {
        OptionsDemarrage();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        // the screen is the administrators'
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        for (ModeConsultation& m : ParametresBaseCourante().Consultation) {
            m.MotDePasse = CoderMotDePasseModeConsultation("");
            m.Acces = Tout(1);
        }
        FichierBaseDonnees.MarquerBaseModifiee = [this] { ++marques; };
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
    }
    void TearDown() override {
        FinaliserModesConsultation();
        FermerBase();
    }
    static void Poser(int mode, const std::string& motDePasse, std::array<uint8_t, 24> acces) {
        ModeConsultation& m = ParametresBaseCourante().Consultation[size_t(mode)];
        m.MotDePasse = CoderMotDePasseModeConsultation(motDePasse);
        m.Acces = acces;
    }
    static void Taper(QWidget* e, const char* texte) {
        e->setFocus();
        QTest::keyClicks(e, texte);
    }
    static void Entree(QWidget* e) { QTest::keyClick(e, Qt::Key_Return); }
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, 8)); }
    static TControlesModeConsult& M(TFicheModeConsult* f, int n) { return f->Modes[size_t(n)]; }
    static std::array<uint8_t, 24> Acces(int mode) { return ParametresBaseCourante().Consultation[size_t(mode)].Acces; }

    int marques = 0;
    std::vector<std::string> messages;
    ::essai::GardeCrochet<std::function<void()>> marque_{FichierBaseDonnees.MarquerBaseModifiee};
    ::essai::GardeCrochet<TProcAfficherMessage> message_{ProcAfficherMessage};
    QTemporaryDir dossier_;
    ::essai::ConnexionEssai connexion;
};



} // namespace

// Both modes inactive: only mode 1's button shows. Mode 1 then mode 2 are set up at the keyboard,
// mode 2's password equal to mode 1's refused on Enter without its confirmation opening.
TEST_F(ModesConsultation, DeuxModesDefinisAuClavier) {
    test::Repondeur<TFicheModeConsult> r([&](TFicheModeConsult* f) {
        f->activateWindow();
        EXPECT_TRUE(f->ButtonMode1->isVisible());
        EXPECT_FALSE(f->ButtonMode2->isVisible());
        EXPECT_FALSE(M(f, 0).GroupBoxMode->isEnabled());
        EXPECT_FALSE(M(f, 1).GroupBoxMode->isEnabled());
        EXPECT_EQ(f->ButtonMode1->Caption(), TraduireCle("EcnModeConsultActiverMode1"));
        test::SauverImage(f, "modes-consultation-inactifs (superviseur)");

        Cliquer(f->ButtonMode1);
        EXPECT_TRUE(M(f, 0).Actif);
        EXPECT_EQ(f->focusWidget(), M(f, 0).EditPassword);
        EXPECT_FALSE(M(f, 0).EditConfirm->isEnabled());
        // an empty password refused on Enter
        Entree(M(f, 0).EditPassword);
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnModeConsultDoitAvoirMotDePasse")});
        Taper(M(f, 0).EditPassword, "visiteur");
        EXPECT_EQ(M(f, 0).EditPassword->Text(), "VISITEUR");
        EXPECT_TRUE(M(f, 0).EditConfirm->isEnabled());
        Entree(M(f, 0).EditPassword);
        EXPECT_EQ(f->focusWidget(), M(f, 0).EditConfirm);
        test::SauverImage(f, "modes-consultation-mode1-confirmation (superviseur)");
        Taper(M(f, 0).EditConfirm, "visiteuz");
        EXPECT_FALSE(M(f, 0).FonctionnalitesOuvertes);
        Entree(M(f, 0).EditConfirm);
        EXPECT_EQ(messages.back(), TraduireCle("EcnModeConsultMDPEtConfirmationIncorrect"));
        EXPECT_EQ(M(f, 0).EditConfirm->Text(), "");
        Taper(M(f, 0).EditConfirm, "visiteur");
        EXPECT_TRUE(M(f, 0).FonctionnalitesOuvertes);
        Entree(M(f, 0).EditConfirm);
        EXPECT_TRUE(f->BtnFermer->Default);
        EXPECT_TRUE(f->ButtonMode2->isVisible());
        // mode 1 without Zentil, its absences limited to the current week and two weeks before
        Cliquer(M(f, 0).CheckBoxZentil);
        Cliquer(M(f, 0).CBAbsencesSemaine);
        EXPECT_FALSE(M(f, 0).CBToutesLesAbsences->Checked());
        EXPECT_FALSE(M(f, 0).CBAutoriserStatistiques->Checked());
        EXPECT_TRUE(M(f, 0).UpDownAvant->isEnabled());
        M(f, 0).UpDownAvant->setFocus();
        QTest::keyClick(M(f, 0).UpDownAvant, Qt::Key_Up);
        QTest::keyClick(M(f, 0).UpDownAvant, Qt::Key_Up);
        test::SauverImage(f, "modes-consultation-mode1-complet (superviseur)");

        Cliquer(f->ButtonMode2);
        EXPECT_TRUE(M(f, 1).Actif);
        EXPECT_FALSE(f->ButtonMode1->isVisible());
        EXPECT_EQ(f->focusWidget(), M(f, 1).EditPassword);
        Taper(M(f, 1).EditPassword, "VISITEUR");
        EXPECT_FALSE(M(f, 1).EditConfirm->isEnabled());
        Entree(M(f, 1).EditPassword);
        EXPECT_EQ(messages.back(), TraduireCle("EcnModeConsult2ModesDoiventAvoirMDPDifferents"));
        EXPECT_EQ(M(f, 1).EditPassword->Text(), "");
        EXPECT_FALSE(M(f, 1).ConfirmationOuverte);
        Taper(M(f, 1).EditPassword, "parents");
        Entree(M(f, 1).EditPassword);
        Taper(M(f, 1).EditConfirm, "parents");
        Entree(M(f, 1).EditConfirm);
        EXPECT_TRUE(M(f, 1).FonctionnalitesOuvertes);
        // mode 2 starts from the stored record: everything allowed here; report cards taken away
        Cliquer(M(f, 1).CheckBoxBulletin);
        EXPECT_FALSE(M(f, 1).CheckBoxImprBulletin->isEnabled());
        test::SauverImage(f, "modes-consultation-deux-modes (superviseur)");
        QTest::keyClick(f, Qt::Key_Escape);
    });
    OuvrirModesConsultation();
    EXPECT_EQ(MotDePasseModeConsultation(0), "VISITEUR");
    EXPECT_EQ(MotDePasseModeConsultation(1), "PARENTS");
    const auto a = Acces(0);
    EXPECT_EQ(a[kFctZentil], 0);
    EXPECT_EQ(a[kFctFichesEleves], 1);
    EXPECT_EQ(a[kFctSemaineCouranteSeule], 1);
    EXPECT_EQ(a[kFctAbsences], 0);
    EXPECT_EQ(a[kFctStatistiquesAbsences], 0);
    TFonctionnalitesModeConsultation t;
    t.Octets = a;
    EXPECT_EQ(t.LireEntier(kFctSemainesAvant), 2);
    const auto b = Acces(1);
    EXPECT_EQ(b[kFctBulletins], 0);
    EXPECT_EQ(b[kFctImpressionBulletins], 0);
    EXPECT_EQ(b[kFctZentil], 1);
    EXPECT_GT(marques, 0);
}

// The click rules of the feature boxes, each from a complete mode 1 with everything allowed.
TEST_F(ModesConsultation, ReglesDesCases) {
    Poser(0, "UN", Tout(1));
    test::Repondeur<TFicheModeConsult> r([&](TFicheModeConsult* f) {
        TControlesModeConsult& m = M(f, 0);
        ASSERT_TRUE(m.FonctionnalitesOuvertes);
        EXPECT_FALSE(m.EditConfirm->isEnabled());
        EXPECT_TRUE(m.CBToutesLesAbsences->Checked());
        EXPECT_FALSE(m.UpDownAvant->isEnabled());
        // statistics ticked with neither absence choice stays unticked
        Cliquer(m.CBToutesLesAbsences);
        EXPECT_FALSE(m.CBAutoriserStatistiques->Checked());
        Cliquer(m.CBAutoriserStatistiques);
        EXPECT_FALSE(m.CBAutoriserStatistiques->Checked());
        EXPECT_EQ(m.Fonctionnalites.Octets[kFctStatistiquesAbsences], 0);
        // current week only unticks all absences and statistics
        Cliquer(m.CBToutesLesAbsences);
        Cliquer(m.CBAutoriserStatistiques);
        EXPECT_TRUE(m.CBAutoriserStatistiques->Checked());
        Cliquer(m.CBAbsencesSemaine);
        EXPECT_FALSE(m.CBToutesLesAbsences->Checked());
        EXPECT_FALSE(m.CBAutoriserStatistiques->Checked());
        EXPECT_TRUE(m.UpDownAvant->isEnabled());
        // report cards unticked: printing cleared and disabled until both are ticked again
        Cliquer(m.CheckBoxBulletin);
        EXPECT_FALSE(m.CheckBoxImprBulletin->isEnabled());
        EXPECT_EQ(m.Fonctionnalites.Octets[kFctImpressionBulletins], 0);
        Cliquer(m.CheckBoxImpression);
        Cliquer(m.CheckBoxBulletin);
        EXPECT_FALSE(m.CheckBoxImprBulletin->isEnabled());
        Cliquer(m.CheckBoxImpression);
        EXPECT_TRUE(m.CheckBoxImprBulletin->isEnabled());
        EXPECT_FALSE(m.CheckBoxImprBulletin->Checked());
        Cliquer(m.CheckBoxImprBulletin);
        EXPECT_EQ(m.Fonctionnalites.Octets[kFctImpressionBulletins], 1);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    OuvrirModesConsultation();
    const auto a = Acces(0);
    EXPECT_EQ(a[kFctSemaineCouranteSeule], 1);
    EXPECT_EQ(a[kFctAbsences], 0);
    EXPECT_EQ(a[kFctStatistiquesAbsences], 0);
    EXPECT_EQ(a[kFctImpressionBulletins], 1);
    EXPECT_EQ(MotDePasseModeConsultation(0), "UN");
}

// Mode 1 left without its password while mode 2 is complete: on closing mode 2 takes its place.
TEST_F(ModesConsultation, LeMode2PrendLaPlaceDuMode1) {
    Poser(0, "UN", Tout(1));
    Poser(1, "DEUX", Tout(0));
    ParametresBaseCourante().Consultation[1].Acces[kFctOrientation] = 1;
    test::Repondeur<TFicheModeConsult> r([&](TFicheModeConsult* f) {
        f->activateWindow();
        EXPECT_TRUE(f->Complet(0));
        EXPECT_TRUE(f->Complet(1));
        EXPECT_FALSE(f->ButtonMode1->isVisible());
        M(f, 0).EditPassword->setFocus();
        M(f, 0).EditPassword->selectAll();
        QTest::keyClick(M(f, 0).EditPassword, Qt::Key_Delete);
        EXPECT_FALSE(f->Complet(0));
        EXPECT_TRUE(f->Complet(1));
        test::SauverImage(f, "modes-consultation-mode1-vide (superviseur)");
        QTest::keyClick(f, Qt::Key_Escape);
    });
    OuvrirModesConsultation();
    EXPECT_EQ(MotDePasseModeConsultation(0), "DEUX");
    EXPECT_EQ(MotDePasseModeConsultation(1), "");
    EXPECT_EQ(Acces(0)[kFctOrientation], 1);
    EXPECT_EQ(Acces(0)[kFctFichesEleves], 0);
    EXPECT_EQ(Acces(1), Tout(1));
    EXPECT_GT(marques, 0);
}

// Mode 1's button resets both stored modes at once: after switching mode 1 off and closing, an empty
// consultation password gives every feature, statistics and current week only as they were.
TEST_F(ModesConsultation, LeBoutonDuMode1RemetLesDeuxModes) {
    std::array<uint8_t, 24> a = Tout(0);
    a[kFctStatistiquesAbsences] = 1;
    a[kFctSemaineCouranteSeule] = 1;
    Poser(0, "UN", a);
    Poser(1, "", Tout(1));
    test::Repondeur<TFicheModeConsult> r([&](TFicheModeConsult* f) {
        EXPECT_TRUE(f->Complet(0));
        EXPECT_EQ(f->ButtonMode1->Caption(), TraduireCle("EcnModeConsultDesactiver") + " n\xB0" "1");
        Cliquer(f->ButtonMode1);
        EXPECT_FALSE(M(f, 0).Actif);
        EXPECT_FALSE(f->ButtonMode2->isVisible());
        QTest::keyClick(f, Qt::Key_Escape);
    });
    OuvrirModesConsultation();
    EXPECT_EQ(MotDePasseModeConsultation(0), "");
    const auto r1 = Acces(0);
    for (size_t champ : {kFctFichesEleves, kFctAbsences, kFctZentil, kFctBulletins, kFctOrientation, kFctImpressions,
                         kFctImpressionBulletins, kFctPunitionsSanctions})
        EXPECT_EQ(r1[champ], 1) << champ;
    EXPECT_EQ(r1[kFctStatistiquesAbsences], 1);
    EXPECT_EQ(r1[kFctSemaineCouranteSeule], 1);
    EXPECT_EQ(Acces(1)[kFctFichesEleves], 0);
    EXPECT_EQ(Acces(1)[kFctStatistiquesAbsences], 1);

    FonctionnalitesConsultationCourantes = FonctionnalitesInitiales();
    test::Repondeur<TFicheMotDePasse> login([&](TFicheMotDePasse* f) { QTest::mouseClick(f->BtnOk, Qt::LeftButton); });
    EXPECT_TRUE(OuvrirFicheMotDePasse(mmConsultation));
    EXPECT_EQ(FonctionnalitesConsultationCourantes.Octets, r1);
}

// Opened and closed without a change: the passwords decode the same and the base is not marked.
TEST_F(ModesConsultation, FermerSansChangementNeMarquePas) {
    Poser(0, "UN", Tout(1));
    Poser(1, "DEUX", Tout(1));
    marques = 0;
    test::Repondeur<TFicheModeConsult> r([&](TFicheModeConsult* f) { QTest::keyClick(f, Qt::Key_Escape); });
    OuvrirModesConsultation();
    EXPECT_EQ(marques, 0);
    EXPECT_EQ(MotDePasseModeConsultation(0), "UN");
    EXPECT_EQ(MotDePasseModeConsultation(1), "DEUX");
    // a second opening frees the first form left in the registry
    const size_t fiches = NombreFichesOuvertes();
    test::Repondeur<TFicheModeConsult> r2([&](TFicheModeConsult* f) { QTest::keyClick(f, Qt::Key_Escape); });
    OuvrirModesConsultation();
    EXPECT_EQ(NombreFichesOuvertes(), fiches);
}

// A password of every length survives the main file and the single file; a code whose first
// character could be read as a length keeps the field's old layout.
TEST_F(ModesConsultation, MotDePasseAuTraversDesDeuxFormes) {
    for (const char* mdp : {"", "A", "ONZECHIFFRE", "DOUZECHIFFRE"}) {
        SCOPED_TRACE(mdp);
        for (int essai = 0; essai < 20; ++essai) {
            const auto code = CoderMotDePasseModeConsultation(mdp);
            ASSERT_EQ(code[0], 16);
            EXPECT_GT(code[1], 16);
            EXPECT_EQ(std::find(code.begin() + 1, code.end(), 0), code.end());
            EXPECT_EQ(TMotDePasse::Decoder(std::string(reinterpret_cast<const char*>(code.data() + 1), 16)), mdp);
        }
        Poser(0, mdp, Tout(1));
        Poser(1, "AUTRE", Tout(0));
        FluxBaseMemoire principal;
        EcrireEnteteFichierPrincipal(principal);
        InitialiserEnteteBase();
        ASSERT_TRUE(LireEnteteFichierPrincipal(principal));
        EXPECT_EQ(MotDePasseModeConsultation(0), mdp);
        EXPECT_EQ(MotDePasseModeConsultation(1), "AUTRE");

        const std::string chemin = dossier_.path().toStdString() + "/Copie.TVL";
        ASSERT_TRUE(EnregistrerFichierBase(chemin, true));
        LibererTables();
        InitialiserEnteteBase();
        ASSERT_TRUE(LireFichierBase(chemin));
        EXPECT_EQ(MotDePasseModeConsultation(0), mdp);
        EXPECT_EQ(MotDePasseModeConsultation(1), "AUTRE");
        EXPECT_EQ(Acces(1), Tout(0));
    }
}

// Set on the screen, a 12-character password opens its mode at a consultation login after a
// single-file copy of the base is reopened.
TEST_F(ModesConsultation, ConnexionApresUneCopieEnFichierUnique) {
    test::Repondeur<TFicheModeConsult> r([&](TFicheModeConsult* f) {
        Cliquer(f->ButtonMode1);
        Taper(M(f, 0).EditPassword, "bibliotheque");
        Entree(M(f, 0).EditPassword);
        Taper(M(f, 0).EditConfirm, "bibliotheque");
        Entree(M(f, 0).EditConfirm);
        ASSERT_TRUE(f->Complet(0));
        Cliquer(M(f, 0).CheckBoxOrientation);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    OuvrirModesConsultation();
    const std::string chemin = dossier_.path().toStdString() + "/Bibliotheque.TVL";
    ASSERT_TRUE(EnregistrerFichierBase(chemin, true));
    FinaliserModesConsultation();
    LibererTables();
    InitialiserEnteteBase();
    ASSERT_TRUE(LireFichierBase(chemin));

    FonctionnalitesConsultationCourantes = FonctionnalitesInitiales();
    test::Repondeur<TFicheMotDePasse> login([&](TFicheMotDePasse* f) {
        f->Password->setFocus();
        QTest::keyClicks(f->Password, "BIBLIOTHEQUE");
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    });
    EXPECT_TRUE(OuvrirFicheMotDePasse(mmConsultation));
    EXPECT_EQ(FonctionnalitesConsultationCourantes.Octets[kFctOrientation], 0);
    EXPECT_EQ(FonctionnalitesConsultationCourantes.Octets[kFctFichesEleves], 1);
}

// The command is offered to an administrator in modification, on a loaded base.
TEST_F(ModesConsultation, CommandeDuMenu) {
    const TCommandeCoquille* c = RegistreCoquille().Commande("CmdModesConsultation");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(TraduireCle(c->Libelle.c_str()), "M&odes de consultation...");
    EXPECT_EQ(c->Menu, kMenuParametres);
    const std::pair<::essai::CompteEssai, bool> cas[] = {
        {::essai::kSuperviseur, true}, {::essai::kSecretaire, false}, {::essai::kConsultation, false}};
    for (const auto& [compte, actif] : cas) {
        SCOPED_TRACE(compte.Login);
        ASSERT_TRUE(connexion.Connecter(compte));
        EXPECT_EQ(c->Active(), actif);
    }
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    FermerBase();
    EXPECT_FALSE(c->Active());
}
