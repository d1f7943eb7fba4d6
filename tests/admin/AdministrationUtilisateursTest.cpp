// The users and groups screen worked with the mouse and the keyboard: the supervisor's password opens
// it; a group and its users are made in the cells of the list, a user is dragged to another group
// and deleted by dropping it outside. Each refusal shows its message and leaves the profiles file as
// it was; the file read back holds what the screen did.
#include <gtest/gtest.h>

#include "GardeCrochet.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "admin/AccesDroits.h"
#include "admin/users/AdministrationUtilisateurs.h"
#include "controls/Ecran.h"
#include "controls/Fantome.h"
#include "controls/VclDialogue.h"
#include "dialogs/ConnexionUtilisateur.h"
#include "dialogs/RepondeurSaisie.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFile.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/utilisateurs/ModeAcces.h"

using namespace tvl;

namespace {

class EcranUtilisateurs : public ::testing::Test {
protected:
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    // The screen's own story, told on a users base of its own built-ins only: the product's staff
    // accounts and groups are left out here (tests/app/ComptesIntegresConnexionTest.cpp shows them
    // on the screen), and the program's hooks are put back when the test ends.
    essai::GardeCrochet<AdministrationPourDonnees> gardeComptes{AdministrationDonnees};
    void SetUp() override {
        const AdministrationPourDonnees defauts;
        AdministrationDonnees.CreerComptesIntegres = defauts.CreerComptesIntegres;
        AdministrationDonnees.EstCompteENT = defauts.EstCompteENT;
        AdministrationDonnees.CreerGroupesIntegres = defauts.CreerGroupesIntegres;
        AdministrationDonnees.CreerProfilServeurBidon = defauts.CreerProfilServeurBidon;
        AdministrationDonnees.AffecterComptesIntegres = defauts.AffecterComptesIntegres;
        AdministrationDonnees.EstCompteIntegre = defauts.EstCompteIntegre;
        InitialiserBaseUtilisateurs();
        ASSERT_TRUE(LireBaseUtilisateursOctets(nullptr, 0, nullptr));
        ASSERT_TRUE(ChercherUtilisateurParCode(kCodeSuperviseur));
        ASSERT_TRUE(ChangerMotDePasseUtilisateur(TMotDePasse::Coder("CHEF", {}), true));
        chemin_ = CheminFichierProfils;
        CheminFichierProfils = dossier_.path().toStdString() + "/Tvl2007.Profils";
        EnregistrerFichierProfils();
        codeAvant_ = CodeUtilisateurCourant;
        CodeUtilisateurCourant.clear();
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(t);
            if (boutons & mbOui) return static_cast<int>(oui ? vcl::mrYes : vcl::mrNo);
            return static_cast<int>(vcl::mrOk);
        };
    }
    void TearDown() override {
        FermerFichierProfils();
        CheminFichierProfils = chemin_;
        CodeUtilisateurCourant = codeAvant_;
        InitialiserBaseUtilisateurs();
    }

    QByteArray Fichier() const {
        QFile f(QString::fromStdString(CheminFichierProfils));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static uint32_t Groupe(const std::string& nom) {
        TPositionSauvee p(BaseUtilisateurs.Groupes);
        return ChercherGroupeUtilisateursParNom(nom) ? StockageNumeroRecordCourant(BaseUtilisateurs.Groupes) : 0;
    }
    static uint32_t Utilisateur(const std::string& code) {
        TPositionSauvee p(BaseUtilisateurs.Utilisateurs);
        return ChercherUtilisateurParCode(code) ? StockageNumeroRecordCourant(BaseUtilisateurs.Utilisateurs) : 0;
    }
    // The name of the group a user belongs to, empty when none.
    static std::string GroupeDe(const std::string& code) {
        TPositionSauvee pu(BaseUtilisateurs.Utilisateurs);
        TPositionSauvee pg(BaseUtilisateurs.Groupes);
        if (!ChercherUtilisateurParCode(code)) return {};
        return ChercherGroupeDeUtilisateur(UtilisateurCourant().Ident, ChercherIdentProfilServeur(kProfilBidon))
                   ? GroupeUtilisateursCourant().Nom.Texte()
                   : std::string();
    }
    static std::string Cle(const char* cle) { return TraduireCle(cle); }
    static std::string Q(const std::string& t) { return " '" + t + "'"; }

    // The centre of a cell: column 0 code, 1 name, 2 password; data row from 1.
    QPoint Centre(int col, int ligne) const {
        vcl::TRect r;
        F->ListeGroupesModif->RectangleCellule(col, ligne + F->ListeGroupesModif->FixedRows() - 1, r);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    QWidget* Client() const { return F->ListeGroupesModif->Client(); }
    void Cliquer(int col, int ligne) { QTest::mouseClick(Client(), Qt::LeftButton, Qt::NoModifier, Centre(col, ligne)); }
    // A double click, then the release that ends it.
    void DoubleCliquer(int col, int ligne) {
        QTest::mouseDClick(Client(), Qt::LeftButton, Qt::NoModifier, Centre(col, ligne));
        QTest::mouseRelease(Client(), Qt::LeftButton, Qt::NoModifier, Centre(col, ligne));
    }
    // Entries answered with these texts, then Escape.
    int Saisir(std::deque<std::string> textes, const std::function<void()>& geste) {
        test::RepondeurSaisie r(std::move(textes));
        geste();
        return r.Reponses();
    }
    // Drags the row to a point of the list (or outside it); the ghost's colour where it was let go.
    vcl::TColor Glisser(int ligne, QPoint vers) {
        const QPoint de = Centre(1, ligne);
        QTest::mousePress(Client(), Qt::LeftButton, Qt::NoModifier, de);
        QTest::mouseMove(Client(), de + QPoint(10, 0));
        EXPECT_TRUE(F->ListeGroupesModif->FantomeAffiche());
        if (Fantome) {
            EXPECT_EQ(Fantome->Color(), vcl::clGreen) << "over the list";
        }
        QTest::mouseMove(Client(), vers);
        const vcl::TColor couleur = Fantome ? Fantome->Color() : vcl::clNone;
        QTest::mouseRelease(Client(), Qt::LeftButton, Qt::NoModifier, vers);
        return couleur;
    }
    // Right of the lists, over the rights panel: outside both groups lists.
    QPoint Dehors() const { return {Client()->width() + 40, Centre(1, 1).y()}; }

    QTemporaryDir dossier_;
    std::string chemin_, codeAvant_;
    std::vector<std::string> messages;
    bool oui = true;
    TFicheAdministrationUtilisateurs* F = nullptr;
};

TEST_F(EcranUtilisateurs, HistoireDuSuperviseur) {
    const std::string admin = Cle("GroupeUtilisateursAdministration");
    // the reserved "ENT" is never listed
    ASSERT_TRUE(CreerUtilisateur(kCodeEnt));
    AffecterUtilisateurAuProfilUtilPourPrfSrv(UtilisateurCourant().Ident, IdentGroupeAdministrationParDefaut(),
                                              ChercherIdentProfilServeur(kProfilBidon));
    EnregistrerFichierProfils();
    std::optional<test::Repondeur<TFicheConnexion>> connexion;
    connexion.emplace([&](TFicheConnexion* f) {
        EXPECT_EQ(f->UserName->Text(), kCodeSuperviseur);
        EXPECT_FALSE(f->UserName->Enabled()) << "the supervisor's login is locked";
        QTest::keyClicks(f->Password, "chef");
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    });
    // every change of the users base is made with the screen disabled
    int changements = 0, activee = 0;
    const int jeton = AbonnerBaseUtilisateurs([&] {
        if (!F) return;
        ++changements;
        if (F->isEnabled()) ++activee;
    });
    bool vu = false;
    test::Repondeur<TFicheAdministrationUtilisateurs> r([&](TFicheAdministrationUtilisateurs* f) {
        connexion.reset();
        vcl::DefinirSurveillance(vcl::Surveillance::Surveillee); // the login's scripted user is gone, this one stays
        vu = true;
        F = f;
        auto* l = f->ListeGroupesModif;
        // at first: the administrators and the supervisor, then the teachers' group and its guest,
        // the teacher's entry, nothing chosen
        const std::string professeurs = Cle("GroupeUtilisateursProfesseurs");
        EXPECT_EQ(l->RowCount() - l->FixedRows(), 4);
        EXPECT_EQ(f->LigneDuGroupe(Groupe(admin)), 1);
        EXPECT_EQ(f->LigneDeUtilisateur(Utilisateur("SPR")), 2);
        EXPECT_EQ(f->LigneDuGroupe(Groupe(professeurs)), 3);
        EXPECT_EQ(f->LigneDeUtilisateur(Utilisateur(kCodeInvite)), 4);
        EXPECT_EQ(f->Selection.genre, SelectionAutorisations::Genre::Aucun);
        EXPECT_FALSE(f->PanelAutorisations->isVisible());

        // the group "Bureau vie scolaire"
        Saisir({"Bureau vie scolaire"}, [&] { QTest::mouseClick(f->BtnGroupesModif, Qt::LeftButton); });
        const uint32_t vie = Groupe("Bureau vie scolaire");
        ASSERT_NE(vie, 0u);
        EXPECT_FALSE(f->NouveauGroupeEnAttente);
        EXPECT_EQ(f->LigneDuGroupe(vie), 3);
        EXPECT_EQ(f->Selection.genre, SelectionAutorisations::Genre::Groupe);
        EXPECT_EQ(f->Selection.NumeroGroupe, vie);
        EXPECT_TRUE(f->PanelAutorisations->isVisible());
        EXPECT_TRUE(messages.empty());

        // a click on the group's icon makes a user: code, name and password follow; a 13th
        // character of the password is not taken, small letters are stored as capitals
        Saisir({"vs", "Vie Scolaire CPE", "abcdefghijklm"}, [&] { Cliquer(0, f->LigneDuGroupe(vie)); });
        const uint32_t vs = Utilisateur("VS");
        ASSERT_NE(vs, 0u);
        EXPECT_FALSE(f->NouvelUtilisateurEnAttente);
        EXPECT_EQ(f->Selection.NumeroUtilisateur, vs);
        EXPECT_EQ(GroupeDe("VS"), "Bureau vie scolaire");
        // a second one without password
        Saisir({"ab", "Assistant", ""}, [&] { Cliquer(0, f->LigneDuGroupe(vie)); });
        ASSERT_NE(Utilisateur("AB"), 0u);
        EXPECT_TRUE(messages.empty());
        {
            TPositionSauvee p(BaseUtilisateurs.Utilisateurs);
            ASSERT_TRUE(ChercherUtilisateurParCode("AB"));
            EXPECT_TRUE(EstMotDePasseParDefaut(TMotDePasse::Codage, UtilisateurCourant().MotDePasse.Texte()));
        }
        // a password shows one star per character, none without a password
        Cliquer(1, f->LigneDuGroupe(vie));
        {
            const QImage image = Client()->grab().toImage();
            vcl::TRect avec, sans;
            l->RectangleCellule(2, f->LigneDeUtilisateur(vs) + l->FixedRows() - 1, avec);
            l->RectangleCellule(2, f->LigneDeUtilisateur(Utilisateur("AB")) + l->FixedRows() - 1, sans);
            const auto zone = [](const vcl::TRect& r) { return QRect(r.Left + 1, r.Top + 1, r.Width() - 2, r.Height() - 2); };
            EXPECT_FALSE(test::BoiteEncre(image, zone(avec), Qt::white).isEmpty());
            EXPECT_TRUE(test::BoiteEncre(image, zone(sans), Qt::white).isEmpty());
        }
        // the users of a group follow it by code
        EXPECT_EQ(f->LigneDeUtilisateur(Utilisateur("AB")), 4);
        EXPECT_EQ(f->LigneDeUtilisateur(vs), 5);
        // a new user whose code is abandoned leaves nobody behind
        const uint32_t nombre = NombreUtilisateurs();
        Saisir({}, [&] { Cliquer(0, f->LigneDuGroupe(vie)); });
        EXPECT_EQ(NombreUtilisateurs(), nombre);
        EXPECT_EQ(l->RowCount() - l->FixedRows(), 7);
        EXPECT_FALSE(f->NouvelUtilisateurEnAttente);
        // a new code puts the user again among his group's users, and the entry ends there
        const uint32_t ab = Utilisateur("AB");
        EXPECT_EQ(Saisir({"za", "Intrus"}, [&] { DoubleCliquer(0, f->LigneDeUtilisateur(ab)); }), 1);
        EXPECT_EQ(Utilisateur("ZA"), ab);
        EXPECT_EQ(f->LigneDeUtilisateur(vs), 4);
        EXPECT_EQ(f->LigneDeUtilisateur(ab), 5);
        EXPECT_EQ(f->Selection.NumeroUtilisateur, ab);
        Saisir({"ab"}, [&] { DoubleCliquer(0, f->LigneDeUtilisateur(ab)); });
        ASSERT_EQ(Utilisateur("AB"), ab);
        // a new user whose name is abandoned keeps his code; a new group whose name is abandoned goes
        Saisir({"tt"}, [&] { Cliquer(0, f->LigneDuGroupe(vie)); });
        const uint32_t tt = Utilisateur("TT");
        ASSERT_NE(tt, 0u);
        EXPECT_FALSE(f->NouvelUtilisateurEnAttente);
        EXPECT_EQ(f->Selection.NumeroUtilisateur, tt);
        Glisser(f->LigneDeUtilisateur(tt), Dehors());
        EXPECT_EQ(Utilisateur("TT"), 0u);
        const uint32_t groupes = NombreGroupesUtilisateurs();
        Saisir({}, [&] { QTest::mouseClick(f->BtnGroupesModif, Qt::LeftButton); });
        EXPECT_EQ(NombreGroupesUtilisateurs(), groupes);
        EXPECT_FALSE(f->NouveauGroupeEnAttente);
        EXPECT_EQ(f->Selection.genre, SelectionAutorisations::Genre::Aucun);
        EXPECT_EQ(l->RowCount() - l->FixedRows(), 7);
        EXPECT_EQ(messages, std::vector<std::string>{Cle("EcnAdminVoulezVousSupprimerUtilisateur") + Q("TT") + " ?"});

        // refusals: each message, nothing written
        const QByteArray avant = Fichier();
        ASSERT_FALSE(avant.isEmpty());
        struct Refus {
            const char* quoi;
            std::function<void()> geste;
            std::vector<std::string> attendus;
        };
        const std::vector<Refus> refus = {
            {"code too short, then taken", [&] { Saisir({"a", "ab"}, [&] { DoubleCliquer(0, f->LigneDeUtilisateur(vs)); }); },
             {Cle("EcnAdminLoginDeuxCaracteresObligatoires"), Cle("EcnAdminLoginDejaExistant")}},
            // a third letter is refused aloud, not dropped: "sec" never becomes "SE"
            {"code of three letters", [&] { Saisir({"sec"}, [&] { DoubleCliquer(0, f->LigneDeUtilisateur(vs)); }); },
             {Cle("EcnAdminLoginDeuxCaracteresObligatoires")}},
            {"guest's code, name and password",
             [&] {
                 Saisir({"XX", "Prof", "MDP"}, [&] {
                     const int invite = f->LigneDeUtilisateur(Utilisateur(kCodeInvite));
                     DoubleCliquer(0, invite);
                     DoubleCliquer(1, invite);
                     DoubleCliquer(2, invite);
                 });
             },
             {Cle("EcnAdminModifCodeUtilImpossible") + Q(Cle("EcnAdminNomInvite")),
              Cle("EcnAdminModifNomUtilImpossible") + Q(Cle("EcnAdminNomInvite")), Cle("EcnAdminMotDePasseInvite")}},
            {"guest deleted", [&] { Glisser(f->LigneDeUtilisateur(Utilisateur(kCodeInvite)), Dehors()); },
             {Cle("EcnAdminImpossibleSupprimerUtilisateur") + Q(Cle("EcnAdminNomInvite"))}},
            {"group name of blanks, then taken",
             [&] { Saisir({"   ", admin}, [&] { DoubleCliquer(1, f->LigneDuGroupe(vie)); }); },
             {Cle("EcnAdminGroupeNonVide"), Cle("EcnAdminGroupeDejaExistant")}},
            {"first group keeps its name", [&] { Saisir({"Chefs"}, [&] { DoubleCliquer(1, 1); }); },
             {Cle("EcnAdminModifImpossibleNomGroupe") + Q(admin)}},
            {"supervisor's code and name",
             [&] {
                 Saisir({"XX", "Chef"}, [&] {
                     DoubleCliquer(0, 2);
                     DoubleCliquer(1, 2);
                 });
             },
             {Cle("EcnAdminModifCodeUtilImpossible") + Q(""), Cle("EcnAdminModifNomUtilImpossible") + Q("")}},
            {"supervisor moved", [&] { Glisser(2, Centre(1, f->LigneDuGroupe(vie))); },
             {Cle("EcnAdminImpossibleDeplacerUtilisateur") + Q("")}},
            {"user moved into the administrators", [&] { Glisser(f->LigneDeUtilisateur(vs), Centre(1, 2)); },
             {Cle("EcnAdminImpossibleDeplacerUtilisateur") + Q("Vie Scolaire CPE") + " " +
              Cle("EcnAdminImpossibleDeplacerUtilisateurVersLeGroupe") + Q(admin)}},
            {"user dropped on his own group", [&] { Glisser(f->LigneDeUtilisateur(vs), Centre(2, f->LigneDuGroupe(vie))); }, {}},
            {"administrators moved", [&] { Glisser(1, Centre(1, f->LigneDuGroupe(vie))); },
             {Cle("EcnAdminImpossibleDeplacerGroupe") + Q(admin)}},
            {"administrators deleted", [&] { EXPECT_EQ(Glisser(1, Dehors()), vcl::clRed); },
             {Cle("EcnAdminSuppressionGroupeImpossible") + Q(admin)}},
            {"supervisor deleted", [&] { Glisser(2, Dehors()); }, {Cle("EcnAdminImpossibleSupprimerUtilisateur") + Q("SPR")}},
            {"deletion answered No",
             [&] {
                 oui = false;
                 Glisser(f->LigneDeUtilisateur(vs), Dehors());
                 oui = true;
             },
             {Cle("EcnAdminVoulezVousSupprimerUtilisateur") + Q("Vie Scolaire CPE") + " ?"}},
        };
        for (const Refus& c : refus) {
            SCOPED_TRACE(c.quoi);
            messages.clear();
            c.geste();
            EXPECT_EQ(messages, c.attendus);
            EXPECT_EQ(Fichier(), avant);
            EXPECT_TRUE(f->isVisible());
        }
        EXPECT_EQ(Utilisateur("VS"), vs);
        EXPECT_EQ(GroupeDe("VS"), "Bureau vie scolaire");
        EXPECT_EQ(GroupeDe("SPR"), admin);
        EXPECT_EQ(GroupeDe(kCodeInvite), professeurs);
        EXPECT_EQ(Utilisateur("SE"), 0u);

        // Escape ends an entry, not the dialog
        messages.clear();
        Saisir({}, [&] { DoubleCliquer(1, f->LigneDeUtilisateur(vs)); });
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->BtnFermer->Cancel);
        EXPECT_EQ(Fichier(), avant);

        // a second group; the assistant moves to it, then is deleted, then the group
        Saisir({test::A("Secrétariat")}, [&] { QTest::mouseClick(f->BtnGroupesModif, Qt::LeftButton); });
        const uint32_t secretariat = Groupe(test::A("Secrétariat"));
        ASSERT_NE(secretariat, 0u);
        messages.clear();
        EXPECT_EQ(Glisser(f->LigneDeUtilisateur(Utilisateur("AB")), Centre(1, f->LigneDuGroupe(secretariat))), vcl::clGreen);
        EXPECT_EQ(messages, std::vector<std::string>{Cle("EcnAdminVoulezVousDeplacerUtilisateur") + Q("Assistant") + " " +
                                                     Cle("EcnAdminVoulezVousDeplacerUtilisateurDuGroupe") + Q("Bureau vie scolaire") + " " +
                                                     Cle("EcnAdminVoulezVousDeplacerUtilisateurVersLeGroupe") +
                                                     Q(test::A("Secrétariat")) + " ?"});
        EXPECT_EQ(GroupeDe("AB"), test::A("Secrétariat"));
        EXPECT_EQ(f->Selection.NumeroUtilisateur, Utilisateur("AB"));
        EXPECT_EQ(f->LigneDeUtilisateur(Utilisateur("AB")), f->LigneDuGroupe(secretariat) + 1);
        // dropped on the row of another group's user, he joins that user's group
        messages.clear();
        Glisser(f->LigneDeUtilisateur(Utilisateur("AB")), Centre(0, f->LigneDeUtilisateur(vs)));
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_EQ(GroupeDe("AB"), "Bureau vie scolaire");
        messages.clear();
        Glisser(f->LigneDeUtilisateur(Utilisateur("AB")), Dehors());
        EXPECT_EQ(messages, std::vector<std::string>{Cle("EcnAdminVoulezVousSupprimerUtilisateur") + Q("Assistant") + " ?"});
        EXPECT_EQ(Utilisateur("AB"), 0u);
        EXPECT_EQ(f->Selection.genre, SelectionAutorisations::Genre::Aucun);
        // the guest, whose group gives the teachers their rights, moves like any user
        messages.clear();
        Glisser(f->LigneDeUtilisateur(Utilisateur(kCodeInvite)), Centre(1, f->LigneDuGroupe(secretariat)));
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_EQ(GroupeDe(kCodeInvite), test::A("Secrétariat"));
        Glisser(f->LigneDeUtilisateur(Utilisateur(kCodeInvite)), Centre(1, f->LigneDuGroupe(Groupe(professeurs))));
        EXPECT_EQ(GroupeDe(kCodeInvite), professeurs);
        Glisser(f->LigneDuGroupe(secretariat), Dehors());
        EXPECT_EQ(Groupe(test::A("Secrétariat")), 0u);

        // the supervisor's password may change
        Saisir({"nouveau"}, [&] { DoubleCliquer(2, 2); });

        // pictures: a group, a user, the administrators chosen
        Cliquer(1, f->LigneDuGroupe(vie));
        EXPECT_EQ(f->Selection.genre, SelectionAutorisations::Genre::Groupe);
        test::SauverImage(f, "utilisateurs-groupe-choisi");
        Cliquer(1, f->LigneDeUtilisateur(vs));
        EXPECT_EQ(f->Selection.genre, SelectionAutorisations::Genre::Utilisateur);
        test::SauverImage(f, "utilisateurs-utilisateur-choisi");
        Cliquer(1, 1);
        EXPECT_EQ(f->Selection.NumeroGroupe, Groupe(admin));
        test::SauverImage(f, "utilisateurs-administrateurs-choisis");
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    EXPECT_TRUE(OuvrirAdministrationUtilisateurs(false));
    EXPECT_TRUE(vu);
    DesabonnerBaseUtilisateurs(jeton);
    EXPECT_GT(changements, 20);
    EXPECT_EQ(activee, 0);
    EXPECT_EQ(CodeUtilisateurCourant, kCodeSuperviseur) << "the supervisor stays logged in";
    EXPECT_EQ(FicheAdministrationUtilisateurs(), nullptr);
    EXPECT_EQ(TableLignesDeListe(1), nullptr);

    // the profiles file read back
    FermerFichierProfils();
    ASSERT_TRUE(ChargerFichierProfils(nullptr, true));
    ASSERT_NE(Utilisateur("VS"), 0u);
    ChercherUtilisateurParCode("VS");
    EXPECT_EQ(UtilisateurCourant().Login.Texte(), "VS");
    EXPECT_EQ(UtilisateurCourant().Nom.Texte(), "Vie Scolaire CPE");
    EXPECT_TRUE(VerifierMotDePasse("ABCDEFGHIJKL", UtilisateurCourant().MotDePasse.Texte()));
    EXPECT_EQ(GroupeDe("VS"), "Bureau vie scolaire");
    ASSERT_NE(Groupe("Bureau vie scolaire"), 0u);
    ChercherGroupeUtilisateursParNom("Bureau vie scolaire");
    EXPECT_EQ(GroupeUtilisateursCourant().Nature, ngModification);
    EXPECT_EQ(Utilisateur("AB"), 0u);
    EXPECT_EQ(Groupe(test::A("Secrétariat")), 0u);
    EXPECT_EQ(NombreGroupesUtilisateurs(), 3u) << "the administrators, the teachers, the office";
    ChercherUtilisateurParCode(kCodeSuperviseur);
    EXPECT_TRUE(VerifierMotDePasse("NOUVEAU", UtilisateurCourant().MotDePasse.Texte()));
}

// A consultation group made with the button of the lower list, a user made in it and one dragged
// into it from the upper list; the profiles file read back; each user then logged in through the
// login window: the modification group's user may change the base, the consultation group's opens it
// in consultation and changes nothing.
TEST_F(EcranUtilisateurs, UnGroupeDeConsultationEtSesLecteurs) {
    essai::GardeCrochet<uint8_t> mode{ModeAcces};
    const std::string professeurs = Cle("GroupeUtilisateursProfesseurs");
    std::optional<test::Repondeur<TFicheConnexion>> connexion;
    connexion.emplace([&](TFicheConnexion* f) {
        QTest::keyClicks(f->Password, "chef");
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    });
    bool vu = false;
    test::Repondeur<TFicheAdministrationUtilisateurs> r([&](TFicheAdministrationUtilisateurs* f) {
        connexion.reset();
        vcl::DefinirSurveillance(vcl::Surveillance::Surveillee);
        vu = true;
        F = f;
        auto* consult = f->ListeGroupesConsult;
        // a cell of the lower list, in its own coordinates and in the upper list's
        const auto centreConsult = [&](int col, int ligne) {
            vcl::TRect c;
            consult->RectangleCellule(col, ligne + consult->FixedRows() - 1, c);
            return QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2);
        };
        EXPECT_EQ(consult->RowCount() - consult->FixedRows(), 0) << "no consultation group at first";

        Saisir({"Lecteurs"}, [&] { QTest::mouseClick(f->BtnGroupesConsult, Qt::LeftButton); });
        const uint32_t lecteurs = Groupe("Lecteurs");
        ASSERT_NE(lecteurs, 0u);
        EXPECT_EQ(f->ListeDuGroupe(lecteurs), consult);
        EXPECT_EQ(f->LigneDuGroupe(lecteurs), 1);
        EXPECT_EQ(f->ListeGroupesModif->RowCount() - f->ListeGroupesModif->FixedRows(), 4) << "the upper list keeps its rows";
        {
            TPositionSauvee p(BaseUtilisateurs.Groupes);
            ASSERT_TRUE(StockageAllerAuRecord(BaseUtilisateurs.Groupes, lecteurs));
            EXPECT_EQ(GroupeUtilisateursCourant().Nature, ngConsultation);
        }
        // its rights: the one page a consultation group has
        EXPECT_EQ(f->Selection.NumeroGroupe, lecteurs);
        EXPECT_TRUE(f->PanelAutorisations->isVisible());
        auto* categories = f->PanelAutorisations->ListeCategories();
        EXPECT_EQ(categories->RowCount() - categories->FixedRows(), 1);
        EXPECT_EQ(f->PanelAutorisations->PageAffichee(), f->PanelAutorisations->Page("GBServices"));

        // a user made in it with its icon: code, name, password
        Saisir({"lc", "Lecteur", "lire"}, [&] {
            QTest::mouseClick(consult->Client(), Qt::LeftButton, Qt::NoModifier, centreConsult(0, f->LigneDuGroupe(lecteurs)));
        });
        ASSERT_NE(Utilisateur("LC"), 0u);
        EXPECT_EQ(GroupeDe("LC"), "Lecteurs");
        EXPECT_EQ(f->ListeDeUtilisateur(Utilisateur("LC")), consult);
        // two in the teachers' group; one of them dragged onto the consultation group's row
        Saisir({"mo", "Modifie", "ecrit"}, [&] { Cliquer(0, f->LigneDuGroupe(Groupe(professeurs))); });
        Saisir({"ab", "Assistant", "aide"}, [&] { Cliquer(0, f->LigneDuGroupe(Groupe(professeurs))); });
        ASSERT_NE(Utilisateur("AB"), 0u);
        messages.clear();
        const QPoint vers = Client()->mapFromGlobal(consult->Client()->mapToGlobal(centreConsult(1, f->LigneDuGroupe(lecteurs))));
        EXPECT_EQ(Glisser(f->LigneDeUtilisateur(Utilisateur("AB")), vers), vcl::clGreen) << "over the lower list";
        EXPECT_EQ(messages.size(), 1u) << "the move asked";
        EXPECT_EQ(GroupeDe("AB"), "Lecteurs");
        EXPECT_EQ(f->ListeDeUtilisateur(Utilisateur("AB")), consult);
        EXPECT_EQ(GroupeDe("MO"), professeurs);
        test::SauverImage(f, "utilisateurs-groupe-consultation");
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    ASSERT_TRUE(OuvrirAdministrationUtilisateurs(false));
    ASSERT_TRUE(vu);

    FermerFichierProfils();
    ASSERT_TRUE(ChargerFichierProfils(nullptr, true));
    ASSERT_TRUE(ChercherGroupeUtilisateursParNom("Lecteurs"));
    EXPECT_EQ(GroupeUtilisateursCourant().Nature, ngConsultation);
    EXPECT_EQ(GroupeDe("LC"), "Lecteurs");
    EXPECT_EQ(GroupeDe("AB"), "Lecteurs");

    // the modification user first: a consultation login leaves the program in consultation
    ASSERT_EQ(ModeAcces, kAccesModification);
    struct Cas {
        const char *login, *code, *motDePasse;
        bool modification;
    } cas[] = {{"mo", "MO", "ecrit", true}, {"lc", "LC", "lire", false}, {"ab", "AB", "aide", false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.login);
        test::Repondeur<TFicheConnexion> login([&](TFicheConnexion* f) {
            QTest::keyClicks(f->UserName, c.login);
            QTest::keyClicks(f->Password, c.motDePasse);
            QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        });
        ASSERT_NE(DemanderConnexionUtilisateur("", "", "", false), 0u);
        EXPECT_EQ(CodeUtilisateurCourant, c.code);
        EXPECT_EQ(ModeAcces == kAccesModification, c.modification);
        EXPECT_EQ(EstModeModification(), c.modification);
        EXPECT_EQ(AutoriseModifFicheEleve(), c.modification);
        EXPECT_EQ(AutoriseSaisieNotes(), c.modification);
        EXPECT_EQ(AutoriseSaisieSanction(), c.modification);
        EXPECT_EQ(AutoriseSaisieAppreciationBulletin(), c.modification);
        // what a consultation group keeps: it still sees the services and the pupil files
        EXPECT_TRUE(AutoriseAccesService());
        EXPECT_TRUE(AutoriseAccesFicheEleve());
    }
}

// A refused or cancelled login opens nothing.
TEST_F(EcranUtilisateurs, SansLeMotDePasseDuSuperviseurRienNeSOuvre) {
    test::Repondeur<TFicheConnexion> connexion([](TFicheConnexion* f) { QTest::mouseClick(f->BtnCancel, Qt::LeftButton); });
    bool vu = false;
    test::Repondeur<TFicheAdministrationUtilisateurs> r([&](TFicheAdministrationUtilisateurs* f) {
        vu = true;
        f->SetModalResult(vcl::mrCancel);
    });
    EXPECT_FALSE(OuvrirAdministrationUtilisateurs(false));
    EXPECT_FALSE(vu);
    EXPECT_TRUE(CodeUtilisateurCourant.empty());
}

} // namespace
