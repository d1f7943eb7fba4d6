// The password window typed at the keyboard, in each of its modes: the establishment's password chosen
// and changed, the entry chosen, a teacher found by his name (homonyms picked in a list, a teacher of
// a previous year not counted) and connected with his password or the establishment's, the initial
// password of a base saved under another establishment password, a consultation mode's password and
// a teacher's new login. Every refusal leaves the dialog open and stores nothing, and no password
// typed ever comes back in a message.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QRadioButton>
#include <QTest>
#include <cstring>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "admin/AccesDroits.h"
#include "admin/MotDePasse.h"
#include "basefile/EnteteBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "people/EditeursProfesseurs.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFile.h"
#include "basefile/OuvertureBase.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/PeriodeAbsence.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlProfesseur.h"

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
        if (c.ok) { EXPECT_EQ(MotDePasseNonDefini, c.nonDefini); }
    }
}

// Enter in the current password checks it and leads to the new one, in the new one to the
// confirmation: typing the current password then Enter never stores the still-empty new one.
TEST_F(FicheMotDePasse, EntreeMeneAuChampSuivant) {
    ChercherUtilisateurParCode(kCodeSuperviseur);
    ASSERT_TRUE(ChangerMotDePasseUtilisateur(TMotDePasse::Coder("CHEF", {}), true));
    test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
        Taper(f->Password, "SOUS");
        QTest::keyClick(f->Password, Qt::Key_Return);
        EXPECT_EQ(f->focusWidget(), f->Password);
        Taper(f->Password, "CHEF");
        QTest::keyClick(f->Password, Qt::Key_Return);
        EXPECT_EQ(f->focusWidget(), f->NewPassword);
        EXPECT_EQ(f->ModalResult(), vcl::mrNone);
        Taper(f->NewPassword, "NEUF");
        QTest::keyClick(f->NewPassword, Qt::Key_Return);
        EXPECT_EQ(f->focusWidget(), f->ConfirmPassword);
        EXPECT_EQ(f->ModalResult(), vcl::mrNone);
        Taper(f->ConfirmPassword, "NEUF");
        QTest::keyClick(f->ConfirmPassword, Qt::Key_Return);
    });
    EXPECT_TRUE(OuvrirFicheMotDePasse(mmModification));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnMotDePasseActuelIncorrect")});
    EXPECT_EQ(PlainSuperviseur(), "NEUF");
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
    // a week-limited user: the window of the absences he may see is set by the login
    ::essai::ConnexionEssai connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kConsultation));
    ASSERT_TRUE(AdministrationEcrans.EstAccesAbsencesLimiteSemaine());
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
        PeriodeConsultationAbsences = {};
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
            EXPECT_NE(PeriodeConsultationAbsences.Fin, 0);
        } else {
            EXPECT_EQ(FonctionnalitesConsultationCourantes.Octets[0], 1);
            EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnMotDePassePourConsultIncorrect")});
            EXPECT_EQ(PeriodeConsultationAbsences, PeriodeDates{});
        }
    }
}

// Opening a base in consultation asks the consultation password only when the base has one: mode
// 1's, else mode 2's; in modification nothing is asked. Asked or not, a week-limited user's
// absence window is set.
TEST_F(FicheMotDePasse, AccesALOuvertureEnConsultation) {
    ::essai::ConnexionEssai connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kConsultation));
    ASSERT_TRUE(AdministrationEcrans.EstAccesAbsencesLimiteSemaine());
    PeriodeConsultationAbsences = {};
    int vues = 0;
    test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
        ++vues;
        Taper(f->Password, "DEUX");
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    });
    PoserModeConsultation(0, MotDePasseParDefaut(), 0x11);
    PoserModeConsultation(1, MotDePasseParDefaut(), 0x22);
    EXPECT_TRUE(AutoriserAccesBaseOuverte(true));
    EXPECT_NE(PeriodeConsultationAbsences.Fin, 0);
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

namespace {

// A base with teachers: DURAND Luc, two current MARTINs and one of a previous year.
class FicheMotDePasseProfesseurs : public FicheMotDePasse {
protected:
    void SetUp() override {
        FicheMotDePasse::SetUp();
        ::essai::PreparerBase();
        DefinirTables();
        CivilitesCreerParDefaut();
        CreerAutorisationsProfParDefaut();
        ProfesseursCreerParDefaut();
        durand = Creer("Durand", "Luc", "LUCIEN");
        martinAnne = Creer("Martin", "Anne", "ANNETTE");
        martinPaul = Creer("Martin", "Paul", "PAULO");
        martinAncien = Creer("Martin", "Marc", "MARCO");
        ASSERT_TRUE(ModifierAttributHistoriqueProfesseur(true));
        PoserSuperviseur("CHEF");
        alOuverture_ = MotDePasseALOuverture;
        choix_ = ChoixEntreeEnseignant;
        code_ = CodeUtilisateurCourant;
    }
    void TearDown() override {
        MotDePasseALOuverture = alOuverture_;
        ChoixEntreeEnseignant = choix_;
        IdentProfesseurConnecte = 0;
        ReinitialiserProfesseurConnecte();
        ::essai::RendreBase();
        ConnecterUtilisateur(code_);
        FicheMotDePasse::TearDown();
    }
    static uint32_t Creer(const std::string& nom, const std::string& prenom, const std::string& motDePasse) {
        EXPECT_TRUE(CreerProfesseur(nom, prenom)) << nom;
        EXPECT_TRUE(ModifierMotDePasseProfesseurCourant(TMotDePasse::Codage.Coder(motDePasse, ""), false));
        return StockageNumeroRecordCourant(UniteProfesseurs().Table());
    }
    static void PoserSuperviseur(const std::string& motDePasse) {
        TPositionSauvee position(BaseUtilisateurs.Utilisateurs);
        ChercherUtilisateurParCode(kCodeSuperviseur);
        ASSERT_TRUE(ChangerMotDePasseUtilisateur(TMotDePasse::Coder(motDePasse, {}), true));
    }
    static std::string PlainProfesseur(uint32_t numero) {
        TPositionSauvee position(UniteProfesseurs().Table());
        StockageAllerAuRecord(UniteProfesseurs().Table(), numero);
        return TMotDePasse::Codage.Decoder(ProfesseurCourant().MotDePasse.Texte());
    }
    static std::string LoginProfesseur(uint32_t numero) {
        TPositionSauvee position(UniteProfesseurs().Table());
        StockageAllerAuRecord(UniteProfesseurs().Table(), numero);
        return LireLoginProfesseurCourant();
    }
    // No message ever repeats a password, typed or stored.
    void AucunMotDePasseDansLesMessages() {
        for (const std::string& m : messages)
            for (const char* secret : {"CHEF", "LUCIEN", "ANNETTE", "PAULO", "MARCO", "ANCIEN", "FAUX", "NOUVEAU"})
                EXPECT_EQ(m.find(secret), std::string::npos) << m;
    }
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    uint32_t durand = 0, martinAnne = 0, martinPaul = 0, martinAncien = 0;
    bool alOuverture_ = false, choix_ = false;
    std::string code_;
};

// Mode 2 without a teacher: the name must be given and name a teacher of this year; his password,
// or the establishment's, connects him. Each refusal keeps the dialog open and connects nobody.
TEST_F(FicheMotDePasseProfesseurs, ConnexionParLeNomDuProfesseur) {
    struct Essai {
        const char* nom;
        const char* motDePasse;
        const char* cle; // the refusal, empty when accepted
    };
    struct Cas {
        const char* titre;
        std::vector<Essai> essais;
        bool connecte;
    };
    const std::vector<Cas> cas = {
        {"empty then blank name", {{"", "LUCIEN", "EcnMotDePasseSaisirNomProf"}, {"   ", "LUCIEN", "EcnMotDePasseSaisirNomProf"}}, false},
        {"unknown name", {{"DUPONT", "LUCIEN", "EcnMotDePasseNomProfInconnu"}}, false},
        {"three wrong passwords",
         {{"durand", "FAUX", "EcnMotDePasseIncorrect"}, {"DURAND", "ANNETTE", "EcnMotDePasseIncorrect"}, {"DURAND", "", "EcnMotDePasseIncorrect"}},
         false},
        {"his password", {{"durand", "lucien", ""}}, true},
        {"the establishment's password", {{" Durand ", "CHEF", ""}}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titre);
        ReinitialiserProfesseurConnecte();
        IdentProfesseurConnecte = 0;
        messages.clear();
        std::vector<std::string> attendus;
        bool ouverte = true;
        test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
            EXPECT_TRUE(f->PanelUsername->isVisible());
            EXPECT_TRUE(f->UserName->isEnabled());
            EXPECT_FALSE(f->PanelNewPassword->isVisible());
            EXPECT_EQ(f->UserName->MaxLength(), 30);
            EXPECT_EQ(f->Password->MaxLength(), 12);
            for (const Essai& e : c.essais) {
                Taper(f->UserName, e.nom);
                Taper(f->Password, e.motDePasse);
                if (std::string(e.cle) == "EcnMotDePasseIncorrect" && attendus.empty())
                    test::SauverImage(f, "mot-de-passe-connexion (sans professeur)");
                QTest::keyClick(f->Password, Qt::Key_Return);
                if (*e.cle) attendus.push_back(TraduireCle(e.cle));
            }
            ouverte = f->ModalResult() == vcl::mrNone;
            if (ouverte) Cliquer(f->BtnCancel);
        });
        EXPECT_EQ(OuvrirFicheMotDePasse(mmConnexion), c.connecte);
        EXPECT_EQ(messages, attendus);
        EXPECT_EQ(ouverte, !c.connecte) << "a refusal keeps the dialog open";
        EXPECT_EQ(ProfesseurConnecte, c.connecte ? durand : 0u);
        if (c.connecte) { EXPECT_EQ(IdentProfesseurConnecte, LireIdentProfesseur(durand)); }
        EXPECT_EQ(PlainProfesseur(durand), "LUCIEN");
        AucunMotDePasseDansLesMessages();
    }
}

// The tests' shared login of a teacher: the teacher's entry chosen, then his name and password typed,
// make him the connected teacher, the guest the logged-in user; a wrong password connects nobody.
TEST_F(FicheMotDePasseProfesseurs, ConnexionDesEssaisParLEntreeEnseignant) {
    {
        ::essai::ConnexionEssai connexion;
        ASSERT_TRUE(connexion.ConnecterProfesseur("durand", "lucien"));
        EXPECT_EQ(ProfesseurConnecte, durand);
        EXPECT_EQ(IdentProfesseurConnecte, LireIdentProfesseur(durand));
        EXPECT_EQ(CodeUtilisateurCourant, kCodeInvite);
    }
    EXPECT_EQ(ProfesseurConnecte, 0u) << "put back when the login's guard goes";
    test::Repondeur<TFicheMotDePasse> annuler([](TFicheMotDePasse* f) { Cliquer(f->BtnCancel); }, 400);
    ::essai::ConnexionEssai connexion;
    EXPECT_FALSE(connexion.ConnecterProfesseur("durand", "faux"));
    EXPECT_EQ(ProfesseurConnecte, 0u);
}

// The head-teacher flags are the logged-in teacher's own: set for the head teacher of a class of
// the third year, not for the teacher who logs in after him and heads none.
TEST_F(FicheMotDePasseProfesseurs, ProfesseurPrincipalSelonCeluiQuiSeConnecte) {
    const uint32_t petit = Creer("Petit", "Paul", "PIERRE");
    ASSERT_TRUE(CreerClasse("3A"));
    ASSERT_TRUE(ModifierProfPrincipalClasse(durand));
    const struct Cas {
        const char *nom, *motDePasse;
        uint32_t professeur;
        bool principal;
    } cas[] = {{"durand", "lucien", durand, true}, {"petit", "pierre", petit, false}};
    ::essai::ConnexionEssai connexion;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(connexion.ConnecterProfesseur(c.nom, c.motDePasse));
        EXPECT_EQ(ProfesseurConnecte, c.professeur);
        EXPECT_EQ(ProfesseurConnecteEstProfPrincipal, c.principal);
        EXPECT_EQ(ProfesseurConnecteEstProfPrincipalTroisieme, c.principal) << "3A, a class of the third year's level";
    }
}

// Enter in the name field looks the name up and, found, moves to the password without closing.
TEST_F(FicheMotDePasseProfesseurs, EntreeDansLeNom) {
    std::vector<bool> surMotDePasse;
    test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
        for (const char* nom : {"  ", "dupont", "durand"}) {
            Taper(f->UserName, nom);
            QTest::keyClick(f->UserName, Qt::Key_Return);
            surMotDePasse.push_back(f->focusWidget() == f->Password);
        }
        EXPECT_EQ(f->ModalResult(), vcl::mrNone);
        Cliquer(f->BtnCancel);
    });
    EXPECT_FALSE(OuvrirFicheMotDePasse(mmConnexion));
    EXPECT_EQ(surMotDePasse, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnMotDePasseSaisisserNomProfesseur"),
                                                   TraduireCle("EcnMotDePasseNomProfInconnu")}));
    EXPECT_EQ(ProfesseurConnecte, 0u);
}

// Two teachers of this year named MARTIN open the pick list (the one of a previous year is not in
// it); the one chosen is connected with his own password, and a cancelled pick connects nobody.
TEST_F(FicheMotDePasseProfesseurs, HomonymesChoisisDansLaListe) {
    for (bool choisir : {true, false}) {
        SCOPED_TRACE(choisir);
        ReinitialiserProfesseurConnecte();
        messages.clear();
        int lignes = -1;
        std::string nomMontre;
        test::Repondeur<TFicheListeSelection> liste([&](TFicheListeSelection* l) {
            lignes = l->NombreLignes;
            if (choisir) {
                QTest::keyClick(l->ListeSelection->Liste, Qt::Key_Down); // the last row: names sort Anne, Paul
                test::SauverImage(l, "mot-de-passe-homonymes (sans professeur)");
                QTest::keyClick(l->ListeSelection->Liste, Qt::Key_Return);
            } else {
                Cliquer(l->BtnAnnuler);
            }
        });
        test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
            Taper(f->UserName, "martin");
            Taper(f->Password, "PAULO");
            Cliquer(f->BtnOk);
            nomMontre = f->UserName->Text();
            if (f->ModalResult() == vcl::mrNone) Cliquer(f->BtnCancel);
        });
        EXPECT_EQ(OuvrirFicheMotDePasse(mmConnexion), choisir);
        EXPECT_EQ(lignes, 2);
        EXPECT_EQ(ProfesseurConnecte, choisir ? martinPaul : 0u);
        EXPECT_EQ(nomMontre, choisir ? "MARTIN PAUL" : "MARTIN");
        EXPECT_TRUE(messages.empty());
    }
}

// A teacher already connected (read from the base): his name is shown and locked, only his password
// (or the establishment's) is asked; a profile that forbids the teacher entry refuses him anyway.
TEST_F(FicheMotDePasseProfesseurs, ProfesseurConnecteEtSonProfil) {
    // seam: the teacher the base's header names, read with it, before anybody logs in
    ProfesseurConnecte = martinAnne;
    {
        test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
            EXPECT_FALSE(f->UserName->isEnabled());
            EXPECT_EQ(f->UserName->Text(), "MARTIN");
            EXPECT_EQ(f->focusWidget(), f->Password);
            Taper(f->Password, "PAULO");
            QTest::keyClick(f->Password, Qt::Key_Return);
            Taper(f->Password, "annette");
            test::SauverImage(f, "mot-de-passe-connexion (professeur connecte)");
            QTest::keyClick(f->Password, Qt::Key_Return);
        });
        EXPECT_TRUE(OuvrirFicheMotDePasse(mmConnexion));
    }
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnMotDePasseIncorrect")});
    EXPECT_EQ(ProfesseurConnecte, martinAnne);

    // a profile without the teacher entry
    const uint8_t aucun[64] = {};
    ASSERT_TRUE(CreerAutorisationProfesseur("SANS ENTREE", aucun, aucun, aucun));
    const uint32_t profil = StockageNumeroRecordCourant(UniteAutorisationsProf().Table());
    StockageAllerAuRecord(UniteProfesseurs().Table(), martinAnne);
    ASSERT_TRUE(ModifierAutorisationProfesseur(profil));
    ASSERT_EQ(AutorisationProfConnecteModeEnseignant(), 0);
    // refused after the right password, and as well when the window is cancelled
    for (bool annule : {false, true}) {
        SCOPED_TRACE(annule);
        messages.clear();
        test::Repondeur<TFicheMotDePasse> r2([&](TFicheMotDePasse* f) {
            if (annule) return QTest::mouseClick(f->BtnCancel, Qt::LeftButton);
            Taper(f->Password, "ANNETTE");
            QTest::keyClick(f->Password, Qt::Key_Return);
        });
        EXPECT_FALSE(OuvrirFicheMotDePasse(mmConnexion));
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnMotDePasseProfNonAutorise")});
    }
}

// Mode 1: the head-of-school entry needs the establishment password, whose field shows only when
// there is one; the teacher entry logs the guest user in.
TEST_F(FicheMotDePasseProfesseurs, ChoixDeLEntree) {
    struct Cas {
        const char* superviseur;
        bool enseignant;
        const char* tape;
        bool ok;
    };
    for (const Cas& c : {Cas{"CHEF", false, "FAUX", false}, Cas{"CHEF", false, "chef", true}, Cas{"CHEF", true, "", true},
                         Cas{"", false, "", true}}) {
        SCOPED_TRACE(std::string(c.superviseur) + "/" + c.tape + (c.enseignant ? "/enseignant" : ""));
        PoserSuperviseur(*c.superviseur ? c.superviseur : MotDePasseParDefaut());
        ConnecterUtilisateur(kCodeSuperviseur);
        ChoixEntreeEnseignant = !c.enseignant;
        messages.clear();
        bool champMontre = false;
        test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
            EXPECT_TRUE(f->PanelChoixEntree->isVisible());
            EXPECT_TRUE(f->RadioEtablissement->isChecked());
            champMontre = f->PasswordEtablissement->isVisible();
            if (c.enseignant) {
                QTest::mouseClick(f->RadioEnseignant, Qt::LeftButton, {}, QPoint(8, f->RadioEnseignant->height() / 2));
                EXPECT_TRUE(f->RadioEnseignant->isChecked());
                EXPECT_FALSE(f->PasswordEtablissement->isEnabled());
            }
            if (champMontre && !c.enseignant) Taper(f->PasswordEtablissement, c.tape);
            test::SauverImage(f, std::string("mot-de-passe-choix-entree (") + (*c.superviseur ? "avec" : "sans") + " mot de passe)");
            Cliquer(f->BtnOk);
            if (f->ModalResult() == vcl::mrNone) Cliquer(f->BtnCancel);
        });
        EXPECT_EQ(OuvrirFicheMotDePasse(mmChoixEntree), c.ok);
        EXPECT_EQ(champMontre, *c.superviseur != 0);
        EXPECT_EQ(messages, c.ok ? std::vector<std::string>{} : std::vector<std::string>{TraduireCle("EcnMotDePasseEtabIncorrect")});
        if (c.ok) {
            EXPECT_EQ(ChoixEntreeEnseignant, c.enseignant);
            EXPECT_EQ(CodeUtilisateurCourant, c.enseignant ? kCodeInvite : kCodeSuperviseur);
        }
        AucunMotDePasseDansLesMessages();
    }
}

// Opening in modification without a teacher: the default teacher's record keeps the establishment
// password the base was saved under. The same as the supervisor's, or none: nothing is asked and
// the supervisor's is written. Another: mode 4 asks it (OK only once something is typed); three wrong
// tries and a cancel refuse the base and store nothing; the right one lets it open.
TEST_F(FicheMotDePasseProfesseurs, MotDePasseInitialALOuverture) {
    const uint32_t parDefaut = ProfesseurParIdent(1);
    auto poserInitial = [&](const std::string& m) {
        StockageAllerAuRecord(UniteProfesseurs().Table(), parDefaut);
        ASSERT_TRUE(ModifierMotDePasseProfesseurCourant(TMotDePasse::Codage.Coder(m, ""), false));
    };
    int vues = 0;
    {
        test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse*) { ++vues; });
        for (const std::string& m : {std::string("CHEF"), MotDePasseParDefaut()}) {
            poserInitial(m);
            EXPECT_TRUE(AutoriserAccesBaseOuverte(false));
            EXPECT_EQ(PlainProfesseur(parDefaut), "CHEF");
        }
    }
    EXPECT_EQ(vues, 0);

    poserInitial("ANCIEN");
    {
        test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
            EXPECT_TRUE(f->PanelVerification->isVisible());
            EXPECT_FALSE(f->PanelUsername->isVisible());
            EXPECT_FALSE(f->BtnOk->isEnabled());
            EXPECT_TRUE(f->BtnCancel->Default);
            for (const char* faux : {"CHEF", "FAUX", "LUCIEN"}) {
                Taper(f->Password, faux);
                EXPECT_TRUE(f->BtnOk->isEnabled());
                EXPECT_TRUE(f->BtnOk->Default);
                QTest::keyClick(f->Password, Qt::Key_Return);
            }
            test::SauverImage(f, "mot-de-passe-initial-base (sans professeur)");
            f->Password->clear();
            EXPECT_FALSE(f->BtnOk->isEnabled());
            QTest::keyClick(f->Password, Qt::Key_Escape);
        });
        EXPECT_FALSE(AutoriserAccesBaseOuverte(false));
    }
    EXPECT_EQ(messages, std::vector<std::string>(3, TraduireCle("EcnMotDePasseIncorrect")));
    EXPECT_EQ(PlainProfesseur(parDefaut), "ANCIEN");
    messages.clear();
    {
        test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
            Taper(f->Password, "ancien");
            QTest::keyClick(f->Password, Qt::Key_Return);
        });
        EXPECT_TRUE(AutoriserAccesBaseOuverte(false));
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(PlainProfesseur(parDefaut), "CHEF");
    AucunMotDePasseDansLesMessages();
}

// Opening with a teacher connected asks his password (mode 2) and nothing about the default
// teacher's record.
TEST_F(FicheMotDePasseProfesseurs, ProfesseurConnecteALOuverture) {
    // seam: the teacher the base's header names, read with it, before anybody logs in
    ProfesseurConnecte = durand;
    std::vector<int> modes;
    for (const char* tape : {"FAUX", "LUCIEN"}) {
        test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
            modes.push_back(f->Mode);
            Taper(f->Password, tape);
            QTest::keyClick(f->Password, Qt::Key_Return);
            if (f->ModalResult() == vcl::mrNone) Cliquer(f->BtnCancel);
        });
        EXPECT_EQ(AutoriserAccesBaseOuverte(false), std::string(tape) == "LUCIEN");
    }
    EXPECT_EQ(modes, (std::vector<int>{mmConnexion, mmConnexion}));
    EXPECT_TRUE(MotDePasseALOuverture);
}

// Mode 3 with a teacher connected changes his own password: a wrong current one (the establishment's
// included) is refused with nothing stored; the new one is his, marked as chosen by him, and the
// establishment's stays as it was.
TEST_F(FicheMotDePasseProfesseurs, ChangementDuMotDePasseDuProfesseur) {
    ::essai::ConnexionEssai connexion;
    ASSERT_TRUE(connexion.ConnecterProfesseur("durand", "lucien"));
    {
        test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
            EXPECT_TRUE(f->PanelPassword->isVisible());
            EXPECT_NE(f->LabelPassword->Caption().find("Durand"), std::string::npos) << f->LabelPassword->Caption();
            EXPECT_EQ(f->Caption(), TraduireCle("EcnMotDePasseModifClient"));
            for (const char* faux : {"CHEF", "FAUX"}) {
                Taper(f->Password, faux);
                Taper(f->NewPassword, "NOUVEAU");
                Taper(f->ConfirmPassword, "NOUVEAU");
                Cliquer(f->BtnOk);
            }
            test::SauverImage(f, "mot-de-passe-changement (professeur connecte)");
            EXPECT_EQ(f->ModalResult(), vcl::mrNone);
            Cliquer(f->BtnCancel);
        });
        EXPECT_FALSE(ModifierMotDePasse());
    }
    EXPECT_EQ(messages, std::vector<std::string>(2, "Le mot de passe du professeur est incorrect"));
    EXPECT_EQ(PlainProfesseur(durand), "LUCIEN");
    messages.clear();
    {
        test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
            Taper(f->Password, "lucien");
            Taper(f->NewPassword, "nouveau");
            Taper(f->ConfirmPassword, "nouveau");
            Cliquer(f->BtnOk);
        });
        EXPECT_TRUE(ModifierMotDePasse());
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(PlainProfesseur(durand), "NOUVEAU");
    StockageAllerAuRecord(UniteProfesseurs().Table(), durand);
    EXPECT_EQ(ProfesseurCourant().MotDePasseParProfesseur, 1);
    EXPECT_TRUE(VerifierMotDePasseSuperviseur("CHEF"));
    AucunMotDePasseDansLesMessages();
}

// Mode 6: OK waits for a login of five characters (blanks not counted); the teacher's password must
// be right, else nothing is stored; the new login is stored in capitals, trimmed.
TEST_F(FicheMotDePasseProfesseurs, NouvelIdentifiantDuProfesseur) {
    ::essai::ConnexionEssai connexion;
    ASSERT_TRUE(connexion.ConnecterProfesseur("durand", "lucien"));
    const std::string avant = LoginProfesseur(durand);
    ASSERT_FALSE(avant.empty());
    {
        test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
            EXPECT_TRUE(f->PanelNewLogin->isVisible());
            EXPECT_EQ(f->NewIdentifiant->MaxLength(), 32);
            EXPECT_NE(f->LabelIdentifiantActuelle->Caption().find(avant), std::string::npos);
            EXPECT_FALSE(f->BtnOk->isEnabled());
            Taper(f->Password, "FAUX");
            QTest::keyClick(f->Password, Qt::Key_Return); // OK still greyed: the password is checked
            EXPECT_EQ(f->focusWidget(), f->Password);
            Taper(f->Password, "lucien");
            QTest::keyClick(f->Password, Qt::Key_Return);
            EXPECT_EQ(f->focusWidget(), f->NewIdentifiant);
            for (const char* court : {"abcd", "  ab  ", "ABCD "}) {
                Taper(f->NewIdentifiant, court);
                EXPECT_FALSE(f->BtnOk->isEnabled()) << court;
            }
            Taper(f->NewIdentifiant, "abcde");
            EXPECT_TRUE(f->BtnOk->isEnabled());
            Taper(f->Password, "ANNETTE");
            Cliquer(f->BtnOk);
            EXPECT_EQ(f->ModalResult(), vcl::mrNone);
            test::SauverImage(f, "mot-de-passe-identifiant (professeur connecte)");
            Cliquer(f->BtnCancel);
        });
        EXPECT_FALSE(ModifierIdentifiantProfesseur());
    }
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnMotDePasseActuelIncorrect"), TraduireCle("EcnMotDePasseProfIncorrect")}));
    EXPECT_EQ(LoginProfesseur(durand), avant);
    {
        test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* f) {
            Taper(f->Password, "LUCIEN");
            Taper(f->NewIdentifiant, " l.durand ");
            QTest::keyClick(f->NewIdentifiant, Qt::Key_Return);
        });
        EXPECT_TRUE(ModifierIdentifiantProfesseur());
    }
    EXPECT_EQ(LoginProfesseur(durand), "L.DURAND");
    AucunMotDePasseDansLesMessages();
}

} // namespace

namespace {

// A teacher's entry opens with her own password or with the one her file holds, which the
// administration types there; a teacher with neither is opened by nothing, the empty field and the
// default password included. Once in, she may type marks: the guest the entry logs in is in the
// teachers' group of the users base, not a group the test makes.
TEST_F(FicheMotDePasseProfesseurs, MotDePasseDeLaFicheEtJamaisVide) {
    ASSERT_TRUE(CreerProfesseur("Petit", "Paul"));
    const uint32_t petit = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(CreerProfesseur("Leroy", "Lea"));
    const uint32_t leroy = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    // the file's password editor, as the administrator validates it on her file
    std::string refus;
    ASSERT_TRUE(ValiderMotDePasseInternetProfesseur("craie1", refus)) << refus;
    // Petit has no password of his own, and none in his file
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), petit));
    if (!MotDePasseInternetAEditer().empty()) {
        ASSERT_TRUE(ModifierMotDePasseInternetProfesseur(TCustomCodage::Coder(MotDePasseParDefaut(), ""), false));
    }
    ASSERT_FALSE(MotDePasseProfesseurCourantDefini());
    EXPECT_FALSE(VerifierMotDePasseProfesseurCourant(""));
    EXPECT_FALSE(VerifierMotDePasseProfesseurCourant(MotDePasseParDefaut()));
    struct Cas {
        const char *nom, *motDePasse;
        uint32_t professeur; // 0: refused
    };
    for (const Cas& c : {Cas{"petit", "", 0}, Cas{"leroy", "", 0}, Cas{"leroy", "faux", 0}, Cas{"leroy", "craie1", leroy},
                         Cas{"durand", "lucien", durand}}) {
        SCOPED_TRACE(std::string(c.nom) + " / " + c.motDePasse);
        messages.clear();
        test::Repondeur<TFicheMotDePasse> annuler([](TFicheMotDePasse* f) { Cliquer(f->BtnCancel); }, 400);
        ::essai::ConnexionEssai connexion;
        EXPECT_EQ(connexion.ConnecterProfesseur(c.nom, c.motDePasse), c.professeur != 0);
        EXPECT_EQ(ProfesseurConnecte, c.professeur);
        if (c.professeur) {
            EXPECT_EQ(CodeUtilisateurCourant, kCodeInvite);
            EXPECT_TRUE(AutoriseSaisieNotes()) << "the teacher's entry may type marks";
        } else {
            EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnMotDePasseIncorrect")});
        }
    }
    AucunMotDePasseDansLesMessages();
}

} // namespace
