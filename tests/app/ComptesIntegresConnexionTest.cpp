// The staff accounts the program adds to a new users base, in the program run as a process of its
// own: a new station still starts without a login; "CE", listed on the users screen, is refused at
// the login until the supervisor types it a password there, then logs in with it after a restart;
// the workspace account never opens the program.
#include <gtest/gtest.h>

#include "GardeCrochet.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <string>

#include "CopieStation.h"
#include "admin/users/AdministrationUtilisateurs.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "dialogs/ConnexionUtilisateur.h"
#include "dialogs/RepondeurSaisie.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetFile.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

using namespace tvl;
using essai_coquille::Copie;

namespace {

// The profiles file of a new station whose supervisor has the password "CHEF", as the users screen
// writes it once the supervisor, logged in at the screen's login, made the user "VS" (password
// "SECRET"), then once he typed "vie" in the password cell of "CE". The screen's images are kept
// with the supervisor's rights.
struct ProfilsComptesIntegres {
    std::string SansMotDePasse, AvecMotDePasse;
    int LignesListe = 0;
    bool CeListe = false, SuListe = false, CoListe = false;
};

ProfilsComptesIntegres ProfilsDuPersonnelALEcran() {
    ProfilsComptesIntegres p;
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        return static_cast<int>(vcl::mrOk);
    };
    essai::GardeCrochet<std::string> chemin{CheminFichierProfils}, code{CodeUtilisateurCourant};
    QTemporaryDir dossier;
    CheminFichierProfils = dossier.path().toStdString() + "/Tvl2007.Profils";
    const auto lire = [&] {
        QFile f(QString::fromStdString(CheminFichierProfils));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    };
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    ChercherUtilisateurParCode(kCodeSuperviseur);
    ChangerMotDePasseUtilisateur(TMotDePasse::Coder("CHEF", {}), true);
    EnregistrerFichierProfils();
    std::optional<test::Repondeur<TFicheConnexion>> connexion;
    connexion.emplace([](TFicheConnexion* f) {
        QTest::keyClicks(f->Password, "chef");
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    });
    test::Repondeur<TFicheAdministrationUtilisateurs> ecran([&](TFicheAdministrationUtilisateurs* f) {
        connexion.reset();
        auto* l = f->ListeGroupesModif;
        const auto ligneDe = [&](const char* c) {
            TPositionSauvee u(BaseUtilisateurs.Utilisateurs);
            return ChercherUtilisateurParCode(c) ? f->LigneDeUtilisateur(StockageNumeroRecordCourant(BaseUtilisateurs.Utilisateurs)) : 0;
        };
        p.LignesListe = l->RowCount() - l->FixedRows();
        // a user of the school's own, so that the start-up shows the login window
        {
            test::RepondeurSaisie s({"Vie scolaire"});
            QTest::mouseClick(f->BtnGroupesModif, Qt::LeftButton);
        }
        {
            test::RepondeurSaisie s({"vs", "Vie scolaire", "secret"});
            vcl::TRect g;
            l->RectangleCellule(0, f->LigneDuGroupe(f->Selection.NumeroGroupe) + l->FixedRows() - 1, g);
            QTest::mouseClick(l->Client(), Qt::LeftButton, Qt::NoModifier, QPoint(g.Left + 5, g.Top + 5));
        }
        p.SansMotDePasse = lire();
        p.CeListe = ligneDe("CE") > 0;
        p.SuListe = ligneDe("SU") > 0;
        p.CoListe = ligneDe("CO") > 0;
        test::SauverImage(f, "comptes-integres-ecran-superviseur");
        vcl::TRect r;
        l->RectangleCellule(2, ligneDe("CE") + l->FixedRows() - 1, r);
        const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        {
            test::RepondeurSaisie s({"vie"});
            QTest::mouseDClick(l->Client(), Qt::LeftButton, Qt::NoModifier, centre);
            QTest::mouseRelease(l->Client(), Qt::LeftButton, Qt::NoModifier, centre);
        }
        test::SauverImage(f, "comptes-integres-ce-mot-de-passe-superviseur");
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    OuvrirAdministrationUtilisateurs(false);
    FermerFichierProfils();
    p.AvecMotDePasse = lire();
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    return p;
}

TEST(ComptesIntegresConnexion, UnPosteNeufDemarreSansConnexion) {
    QTemporaryDir reglages;
    Copie copie(reglages.path());
    ASSERT_TRUE(copie.Attendre("pret")) << copie.Sortie() << copie.Erreurs();
    copie.Dire("droits");
    ASSERT_TRUE(copie.Attendre("droits")) << copie.Sortie();
    EXPECT_NE(copie.Sortie().find("droits SPR admin=1"), std::string::npos) << copie.Sortie();
    EXPECT_EQ(copie.Sortie().find("message:"), std::string::npos) << copie.Sortie();
    copie.Dire("fin");
    EXPECT_EQ(copie.Fin(), 0);
}

TEST(ComptesIntegresConnexion, CeAttendLeMotDePasseQueLeSuperviseurLuiDonne) {
    const ProfilsComptesIntegres p = ProfilsDuPersonnelALEcran();
    ASSERT_FALSE(p.SansMotDePasse.empty());
    ASSERT_FALSE(p.AvecMotDePasse.empty());
    EXPECT_NE(p.SansMotDePasse, p.AvecMotDePasse) << "the password typed reached the file";
    EXPECT_TRUE(p.CeListe && p.SuListe && p.CoListe);
    // administrators and supervisor, the teachers and the guest, CPE and CE, Surveillants and SU,
    // Conseiller d'orientation and CO, Encadrement social (the absence-entry group "Divers" has a
    // list of its own that this screen does not show)
    EXPECT_EQ(p.LignesListe, 11);
    ASSERT_TRUE(LireBaseUtilisateursOctets(reinterpret_cast<const uint8_t*>(p.SansMotDePasse.data()), p.SansMotDePasse.size(), nullptr));
    EXPECT_TRUE(ChercherUtilisateurParCode("VS"));
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    const std::string refus = "message: " + TraduireCle("UtilisateursConnexionCompteSansMotDePasse");
    const std::string incorrect = "message: " + TraduireCle("NetUserLoginIncorrect");
    struct Cas {
        const char* connexion;
        bool avecMotDePasse;
        const char* droits;   // empty: the program ends at the login
        std::string message;  // shown at the login, when given
    };
    for (const Cas& c : {Cas{"CE:", false, "", refus}, Cas{"CE:VIE", false, "", incorrect}, Cas{"CE:", true, "", incorrect},
                         Cas{"CE:VIE", true, "droits CE admin=0", ""}, Cas{"ENT:", true, "", incorrect}}) {
        SCOPED_TRACE(std::string(c.connexion) + (c.avecMotDePasse ? " given a password" : " without password"));
        QTemporaryDir reglages;
        Copie copie(reglages.path(), {}, TVL_STATION_COQUILLE, c.avecMotDePasse ? p.AvecMotDePasse : p.SansMotDePasse, c.connexion);
        if (!*c.droits) {
            EXPECT_EQ(copie.Fin(), 0);
            // read once: the output is taken as it is read
            const std::string sortie = copie.Sortie();
            EXPECT_EQ(sortie.find("pret"), std::string::npos) << sortie;
            EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
            if (c.message != refus) {
                EXPECT_EQ(sortie.find(refus), std::string::npos) << sortie;
            }
            continue;
        }
        ASSERT_TRUE(copie.Attendre("pret")) << copie.Sortie() << copie.Erreurs();
        copie.Dire("droits");
        ASSERT_TRUE(copie.Attendre("droits")) << copie.Sortie();
        EXPECT_NE(copie.Sortie().find(c.droits), std::string::npos) << copie.Sortie();
        copie.Dire("fin");
        EXPECT_EQ(copie.Fin(), 0);
    }
}

} // namespace
