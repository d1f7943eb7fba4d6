#include <gtest/gtest.h>

#include "GardeCrochet.h"

#include <QTest>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "dialogs/ConnexionUtilisateur.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFile.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

using namespace tvl;

namespace {

// A users base with the built-ins and "ABC", whose password is "SECRET"; the supervisor's is "CHEF".
class Connexion : public ::testing::Test {
protected:
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    void SetUp() override {
        InitialiserBaseUtilisateurs();
        ASSERT_TRUE(LireBaseUtilisateursOctets(nullptr, 0, nullptr));
        ASSERT_TRUE(CreerUtilisateur("ABC"));
        abc = UtilisateurCourant().Ident;
        ASSERT_TRUE(ChangerMotDePasseUtilisateur(TMotDePasse::Coder("SECRET", {}), true));
        ASSERT_TRUE(ChercherUtilisateurParCode("SPR"));
        spr = UtilisateurCourant().Ident;
        ASSERT_TRUE(ChangerMotDePasseUtilisateur(TMotDePasse::Coder("CHEF", {}), true));
        CodeUtilisateurCourant.clear();
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return static_cast<int>(vcl::mrOk);
        };
    }
    void TearDown() override {
        CodeUtilisateurCourant.clear();
        InitialiserBaseUtilisateurs();
    }
    static void Taper(QWidget* w, const char* texte) {
        QTest::keyClicks(w, texte);
        QTest::keyClick(w, Qt::Key_Return);
    }
    uint32_t abc = 0, spr = 0;
    std::vector<std::string> messages;
};

TEST_F(Connexion, IdentifiantEtMotDePasseTapes) {
    bool vu = false;
    test::Repondeur<TFicheConnexion> r([&](TFicheConnexion* f) {
        vu = true;
        EXPECT_TRUE(f->UserName->Enabled());
        EXPECT_EQ(f->focusWidget(), f->UserName);
        QTest::keyClicks(f->UserName, "abc"); // typed in small letters: turned into capitals
        EXPECT_EQ(f->UserName->Text(), "ABC");
        QTest::keyClick(f->UserName, Qt::Key_Tab);
        EXPECT_EQ(f->focusWidget(), f->Password);
        QTest::keyClicks(f->Password, "secret");
        EXPECT_EQ(f->Password->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(f->Password->displayText().contains("secret", Qt::CaseInsensitive));
        test::SauverImage(f, "connexion-saisie");
        QTest::keyClick(f->Password, Qt::Key_Return);
    });
    EXPECT_EQ(DemanderConnexionUtilisateur("Connexion", "", "", false), abc);
    EXPECT_TRUE(vu);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(CodeUtilisateurCourant, "ABC");
    EXPECT_EQ(G_CodeUtilisateurConnecte, "ABC");
}

// Three wrong attempts, each answered, then none; the password never shows in a message.
TEST_F(Connexion, TroisEssaisManques) {
    test::Repondeur<TFicheConnexion> r([&](TFicheConnexion* f) {
        QTest::keyClicks(f->UserName, "ABC");
        Taper(f->Password, "FAUX1");
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->Password->text().isEmpty());
        Taper(f->Password, "FAUX2");
        f->UserName->clear();
        QTest::keyClicks(f->UserName, "XYZ");
        Taper(f->Password, "SECRET");
    });
    EXPECT_EQ(DemanderConnexionUtilisateur("Connexion", "", "", false), 0u);
    EXPECT_EQ(messages, std::vector<std::string>(3, TraduireCle("NetUserLoginIncorrect")));
    for (const std::string& m : messages) EXPECT_EQ(m.find("FAUX"), std::string::npos);
    EXPECT_TRUE(CodeUtilisateurCourant.empty());
}

TEST_F(Connexion, AnnulerALaSourisOuParEchap) {
    for (bool souris : {true, false}) {
        SCOPED_TRACE(souris ? "souris" : "Echap");
        test::Repondeur<TFicheConnexion> r([&](TFicheConnexion* f) {
            QTest::keyClicks(f->UserName, "ABC");
            QTest::keyClicks(f->Password, "SECRET");
            if (souris) QTest::mouseClick(f->BtnCancel, Qt::LeftButton);
            else QTest::keyClick(f->Password, Qt::Key_Escape);
        });
        EXPECT_EQ(DemanderConnexionUtilisateur("Connexion", "", "", false), 0u);
        EXPECT_TRUE(CodeUtilisateurCourant.empty());
    }
    EXPECT_TRUE(messages.empty());
}

// The supervisor's login locked: greyed, the cursor in the password, validated with the mouse.
TEST_F(Connexion, IdentifiantVerrouille) {
    test::Repondeur<TFicheConnexion> r([&](TFicheConnexion* f) {
        EXPECT_FALSE(f->UserName->Enabled());
        EXPECT_EQ(f->UserName->Text(), "SPR");
        EXPECT_EQ(f->focusWidget(), f->Password);
        QTest::keyClicks(f->Password, "CHEF");
        test::SauverImage(f, "connexion-verrouillee");
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    });
    EXPECT_EQ(DemanderConnexionUtilisateur("Administration", "SPR", "", true), spr);
    EXPECT_EQ(CodeUtilisateurCourant, "SPR");
    EXPECT_TRUE(SuperviseurEstConnecte());
}

// At start-up: no window while only the built-ins exist and the supervisor has no password; with
// his password, the entry the program gives.
TEST_F(Connexion, AuDemarrage) {
    QTemporaryDir dossier;
    CheminFichierProfils = dossier.path().toStdString() + "/Tvl2007.Profils";
    int fenetres = 0;
    test::Repondeur<TFicheConnexion> r([&](TFicheConnexion* f) {
        ++fenetres;
        QTest::keyClick(f->UserName, Qt::Key_Escape);
    });
    // no file: the built-ins alone, the supervisor without password
    EXPECT_TRUE(ConnecterAuDemarrage());
    EXPECT_EQ(fenetres, 0);
    EXPECT_EQ(CodeUtilisateurCourant, "SPR");
    // another user: the window shows (and is cancelled here)
    ASSERT_TRUE(CreerUtilisateur("ABC"));
    EnregistrerFichierProfils();
    FermerFichierProfils();
    CodeUtilisateurCourant.clear();
    EXPECT_FALSE(ConnecterAuDemarrage());
    FermerFichierProfils();
    EXPECT_EQ(fenetres, 1);
    EXPECT_TRUE(CodeUtilisateurCourant.empty());
    // a damaged file: a clear message, no window, nobody in
    {
        std::ofstream f(CheminFichierProfils, std::ios::binary | std::ios::trunc);
        f << std::string("\x01\x00\x05\x00\x00\x00", 6);
    }
    EXPECT_FALSE(ConnecterAuDemarrage());
    FermerFichierProfils();
    EXPECT_EQ(fenetres, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(TraduireCle("UtilisateursFichierAbime")), std::string::npos);
    EXPECT_TRUE(CodeUtilisateurCourant.empty());
    // the built-ins alone, the supervisor with a password: the entry the program gives decides, its
    // answer the start-up's, and no window shows; without one, or with another user, the window
    struct Cas {
        const char* nom;
        bool autre, avecEntree, reponse;
        int entrees, fenetres;
        bool ok;
    };
    for (const Cas& c : {Cas{"entree acceptee", false, true, true, 1, 0, true}, Cas{"entree annulee", false, true, false, 1, 0, false},
                         Cas{"sans entree", false, false, false, 0, 1, false}, Cas{"un autre utilisateur", true, true, true, 0, 1, false}}) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(LireBaseUtilisateursOctets(nullptr, 0, nullptr));
        ASSERT_TRUE(ChercherUtilisateurParCode(kCodeSuperviseur));
        ASSERT_TRUE(ChangerMotDePasseUtilisateur(TMotDePasse::Coder("CHEF", {}), true));
        if (c.autre) {
            ASSERT_TRUE(CreerUtilisateur("ABC"));
        }
        EnregistrerFichierProfils();
        FermerFichierProfils();
        fenetres = 0;
        int entrees = 0;
        const std::function<bool()> entree = [&] { return ++entrees, c.reponse; };
        EXPECT_EQ(ConnecterAuDemarrage(c.avecEntree ? entree : nullptr), c.ok);
        FermerFichierProfils();
        EXPECT_EQ(entrees, c.entrees);
        EXPECT_EQ(fenetres, c.fenetres);
    }
    EXPECT_EQ(messages.size(), 1u);
}

// The guest and the digital workspace's account have no password of their own: the login window
// opens neither, the empty password included, and says no more than for a wrong password.
TEST_F(Connexion, NiLInviteNiLEspaceNumeriqueNOuvrent) {
    ASSERT_TRUE(CreerUtilisateur("ENT"));
    for (const char* code : {"INV", "ENT"}) {
        SCOPED_TRACE(code);
        messages.clear();
        test::Repondeur<TFicheConnexion> r([&](TFicheConnexion* f) {
            for (int i = 0; i < kEssaisConnexion; ++i) {
                f->UserName->clear();
                QTest::keyClicks(f->UserName, code);
                QTest::keyClick(f->UserName, Qt::Key_Tab);
                QTest::keyClick(f->Password, Qt::Key_Return);
            }
        });
        EXPECT_EQ(DemanderConnexionUtilisateur("Connexion", "", "", false), 0u);
        EXPECT_EQ(messages, std::vector<std::string>(kEssaisConnexion, TraduireCle("NetUserLoginIncorrect")));
        EXPECT_TRUE(CodeUtilisateurCourant.empty());
    }
}

// With other users than the built-ins, the start-up's window offers the teacher's entry when the
// program gives one: its button, clicked, runs it and logs nobody in here; without it, no button.
TEST_F(Connexion, LEntreeEnseignantAuDemarrage) {
    QTemporaryDir dossier;
    CheminFichierProfils = dossier.path().toStdString() + "/Tvl2007.Profils";
    EnregistrerFichierProfils();
    FermerFichierProfils();
    for (bool offerte : {true, false}) {
        SCOPED_TRACE(offerte ? "offered" : "not offered");
        bool bouton = false;
        test::Repondeur<TFicheConnexion> r([&](TFicheConnexion* f) {
            bouton = f->BtnEnseignant->isVisible();
            if (bouton) {
                test::SauverImage(f, "connexion-entree-enseignant");
                QTest::mouseClick(f->BtnEnseignant, Qt::LeftButton);
            } else {
                QTest::mouseClick(f->BtnCancel, Qt::LeftButton);
            }
        });
        int entrees = 0;
        const std::function<bool()> entree = [&] { return ++entrees, true; };
        EXPECT_EQ(ConnecterAuDemarrage(nullptr, offerte ? entree : nullptr), offerte);
        FermerFichierProfils();
        EXPECT_EQ(bouton, offerte);
        EXPECT_EQ(entrees, offerte ? 1 : 0);
        EXPECT_TRUE(CodeUtilisateurCourant.empty()) << "the entry given logs in, not the window";
    }
}

} // namespace
