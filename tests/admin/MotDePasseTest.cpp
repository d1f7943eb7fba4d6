// The password window typed at the keyboard: the establishment's password chosen and changed, its
// refusals (wrong current password, confirmation missing or different, nothing stored before every
// check passes), and a consultation mode's password opening that mode's features.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <string>
#include <vector>

#include "admin/AccesDroits.h"
#include "admin/MotDePasse.h"
#include "basefile/EnteteBase.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetFile.h"
#include "tables/BaseUtilisateurs.h"

using namespace tvl;

namespace {

class FicheMotDePasse : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiserBaseUtilisateurs();
        ASSERT_TRUE(LireBaseUtilisateursOctets(nullptr, 0, nullptr));
        chemin_ = CheminFichierProfils;
        CheminFichierProfils = dossier_.path().toStdString() + "/Tvl2007.Profils";
        consultation_ = ParametresBaseCourante().Consultation;
        fct_ = FonctionnalitesConsultationCourantes;
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return static_cast<int>(vcl::mrOk);
        };
    }
    void TearDown() override {
        ProcAfficherMessage = nullptr;
        FermerFichierProfils();
        CheminFichierProfils = chemin_;
        ParametresBaseCourante().Consultation = consultation_;
        FonctionnalitesConsultationCourantes = fct_;
        InitialiserBaseUtilisateurs();
    }
    static std::string PlainSuperviseur() {
        ChercherUtilisateurParCode(kCodeSuperviseur);
        return TMotDePasse::Codage.Decoder(UtilisateurCourant().MotDePasse.Texte());
    }
    static void Taper(vcl::TCustomEdit* e, const char* texte) {
        e->clear();
        QTest::keyClicks(e, texte);
    }
    static void PoserModeConsultation(int i, const std::string& motDePasse, uint8_t marque) {
        ModeConsultation& m = ParametresBaseCourante().Consultation[size_t(i)];
        const std::string code = TMotDePasse::Coder(motDePasse, {});
        m.MotDePasse.fill(0);
        m.MotDePasse[0] = uint8_t(code.size());
        std::memcpy(m.MotDePasse.data() + 1, code.data(), code.size());
        m.Acces.fill(marque);
    }
    QTemporaryDir dossier_;
    std::string chemin_;
    std::array<ModeConsultation, 2> consultation_;
    TFonctionnalitesModeConsultation fct_;
    std::vector<std::string> messages;
};

// No password yet: only the new one and its confirmation are asked; stored coded, on disk too.
TEST_F(FicheMotDePasse, PremierMotDePasseDeLEtablissement) {
    test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
        EXPECT_FALSE(f->PanelPassword->isVisible());
        EXPECT_EQ(f->focusWidget(), f->NewPassword);
        Taper(f->NewPassword, "lycee");
        EXPECT_EQ(f->NewPassword->Text(), "LYCEE");
        QTest::mouseClick(f->BtnOk, Qt::LeftButton); // confirmation missing
        Taper(f->ConfirmPassword, "LYCEF");
        QTest::mouseClick(f->BtnOk, Qt::LeftButton); // different
        Taper(f->ConfirmPassword, "lycee");
        test::SauverImage(f, "mot-de-passe-etablissement-premier (superviseur)");
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    });
    EXPECT_TRUE(OuvrirFicheMotDePasse(mmModification));
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnMotDePasseConfirmerNouveauMotPasse"),
                                                   TraduireCle("EcnMotDePasseEtConfirmationDifferents")}));
    EXPECT_EQ(PlainSuperviseur(), "LYCEE");
    EXPECT_FALSE(MotDePasseNonDefini);
    // the profiles file holds it for the next login
    FermerFichierProfils();
    ASSERT_TRUE(ChargerFichierProfils(nullptr, true));
    EXPECT_EQ(PlainSuperviseur(), "LYCEE");
    EXPECT_TRUE(VerifierMotDePasseSuperviseur("LYCEE"));
    EXPECT_FALSE(VerifierMotDePasseSuperviseur("lycee"));
}

TEST_F(FicheMotDePasse, ChangementRefusesPuisAccepte) {
    ChercherUtilisateurParCode(kCodeSuperviseur);
    ASSERT_TRUE(ChangerMotDePasseUtilisateur(TMotDePasse::Coder("CHEF", {}), true));
    // a wrong current password: refused, nothing stored
    {
        test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
            EXPECT_TRUE(f->PanelPassword->isVisible());
            EXPECT_EQ(f->focusWidget(), f->Password);
            Taper(f->Password, "SOUS");
            Taper(f->NewPassword, "NEUF");
            Taper(f->ConfirmPassword, "NEUF");
            test::SauverImage(f, "mot-de-passe-etablissement-changement (superviseur)");
            QTest::mouseClick(f->BtnOk, Qt::LeftButton);
            EXPECT_TRUE(f->isVisible());
            QTest::mouseClick(f->BtnCancel, Qt::LeftButton);
        });
        EXPECT_FALSE(OuvrirFicheMotDePasse(mmModification));
    }
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnMotDePasseChefEtabIncorrect")});
    EXPECT_EQ(PlainSuperviseur(), "CHEF");

    struct Cas {
        const char* nouveau;
        bool ok;
        std::string attendu;
        bool nonDefini;
    };
    // the same password: nothing changes and the window ends as cancelled; empty: no password
    for (const Cas& c : {Cas{"CHEF", false, "CHEF", false}, Cas{"", true, MotDePasseParDefaut(), true}}) {
        SCOPED_TRACE(c.nouveau);
        test::Repondeur<TFicheMotDePasse> r2([&](TFicheMotDePasse* f) {
            Taper(f->Password, "CHEF");
            Taper(f->NewPassword, c.nouveau);
            Taper(f->ConfirmPassword, c.nouveau);
            QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        });
        messages.clear();
        EXPECT_EQ(OuvrirFicheMotDePasse(mmModification), c.ok);
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(PlainSuperviseur(), c.attendu);
        if (c.ok) EXPECT_EQ(MotDePasseNonDefini, c.nonDefini);
    }
}

// Mode 0 stores nothing: its caller reads the password chosen.
TEST_F(FicheMotDePasse, ChoixInitial) {
    test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
        EXPECT_TRUE(f->PanelInitial->isVisible());
        EXPECT_FALSE(f->PanelPassword->isVisible());
        Taper(f->NewPassword, "COLLEGE");
        Taper(f->ConfirmPassword, "COLLEGE");
        test::SauverImage(f, "mot-de-passe-initial (sans utilisateur)");
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    });
    std::string choisi;
    EXPECT_TRUE(OuvrirFicheMotDePasse(mmInitial, &choisi));
    EXPECT_EQ(choisi, "COLLEGE");
    EXPECT_EQ(PlainSuperviseur(), MotDePasseParDefaut());
}

// Mode 1's password opens mode 1, mode 2's mode 2; an empty entry opens mode 1 only when it has
// no password, and never mode 2.
TEST_F(FicheMotDePasse, ModesDeConsultation) {
    struct Cas {
        const char* mode1;
        const char* tape;
        bool ok;
        uint8_t marque;
    };
    for (const Cas& c : {Cas{"UN", "UN", true, 0x11}, Cas{"UN", "DEUX", true, 0x22}, Cas{"UN", "", false, 0},
                         Cas{"UN", "TROIS", false, 0}, Cas{"", "", true, 0x11}}) {
        SCOPED_TRACE(std::string(c.mode1) + "/" + c.tape);
        PoserModeConsultation(0, *c.mode1 ? c.mode1 : MotDePasseParDefaut(), 0x11);
        PoserModeConsultation(1, "DEUX", 0x22);
        FonctionnalitesConsultationCourantes = FonctionnalitesInitiales();
        messages.clear();
        test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
            EXPECT_FALSE(f->PanelNewPassword->isVisible());
            Taper(f->Password, c.tape);
            if (std::string(c.tape) == "DEUX") test::SauverImage(f, "mot-de-passe-consultation (consultation)");
            QTest::mouseClick(f->BtnOk, Qt::LeftButton);
            if (!c.ok) QTest::mouseClick(f->BtnCancel, Qt::LeftButton);
        });
        EXPECT_EQ(OuvrirFicheMotDePasse(mmConsultation), c.ok);
        if (c.ok) {
            EXPECT_EQ(FonctionnalitesConsultationCourantes.Octets[0], c.marque);
            EXPECT_TRUE(messages.empty());
        } else {
            EXPECT_EQ(FonctionnalitesConsultationCourantes.Octets[0], 1);
            EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnMotDePassePourConsultIncorrect")});
        }
    }
}

// Opening a base in consultation asks the consultation password only when the base has one: mode
// 1's, else mode 2's; in modification nothing is asked.
TEST_F(FicheMotDePasse, AccesALOuvertureEnConsultation) {
    int vues = 0;
    test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
        ++vues;
        Taper(f->Password, "DEUX");
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    });
    PoserModeConsultation(0, MotDePasseParDefaut(), 0x11);
    PoserModeConsultation(1, MotDePasseParDefaut(), 0x22);
    EXPECT_TRUE(AutoriserAccesBaseOuverte(true));
    EXPECT_TRUE(AutoriserAccesBaseOuverte(false));
    EXPECT_EQ(vues, 0);
    PoserModeConsultation(1, "DEUX", 0x22);
    EXPECT_TRUE(AutoriserAccesBaseOuverte(true));
    EXPECT_EQ(vues, 1);
    EXPECT_EQ(FonctionnalitesConsultationCourantes.Octets[0], 0x22);
    EXPECT_TRUE(AutoriserAccesBaseOuverte(false));
    EXPECT_EQ(vues, 1);
}

} // namespace
