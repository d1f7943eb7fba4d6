// The staff accounts the program adds to a new users base, in the program run as a process of its
// own: a new station still starts without a login; "CE", listed on the users screen, is refused at
// the login until the supervisor types it a password there, then logs in with it after a restart;
// the workspace account never opens the program.
#include <gtest/gtest.h>

#include "GardeCrochet.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>
#include <set>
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
#include "recordstore/TablesPourDonnees.h"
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
    // the users that a write of the profiles file held without an assignment: another station
    // reading the file then would delete them
    std::string EcritsSansAffectation;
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
    essai::GardeCrochet<std::function<void(FluxFichier&)>> gardeEcriture{TablesDonnees.EcrireBaseUtilisateurs};
    TablesDonnees.EcrireBaseUtilisateurs = [&p, ecrire = TablesDonnees.EcrireBaseUtilisateurs](FluxFichier& flux) {
        ecrire(flux);
        TPositionSauvee pu(BaseUtilisateurs.Utilisateurs), pg(BaseUtilisateurs.Groupes);
        const uint32_t bidon = ChercherIdentProfilServeur(kProfilBidon);
        ParcourirUtilisateurs([&] {
            if (!EstUtilisateurPredefini() && !ChercherGroupeDeUtilisateur(UtilisateurCourant().Ident, bidon))
                p.EcritsSansAffectation += "[" + UtilisateurCourant().Code.Texte() + "]";
            return false;
        });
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

// The codes of the users a profiles file holds, read from its users section (100-byte records, the
// code a ShortString<3> at 37) as it stands on disk.
std::set<std::string> CodesDuFichierComptesIntegres(const std::string& o) {
    std::set<std::string> codes;
    if (o.size() < 6) return codes;
    const auto octet = [&](size_t i) { return uint32_t(uint8_t(o[i])); };
    const uint32_t nombre = octet(2) | octet(3) << 8 | octet(4) << 16 | octet(5) << 24;
    for (uint32_t i = 0; i < nombre && 6 + (i + 1) * 100 <= o.size(); ++i) {
        const size_t code = 6 + i * 100 + 37;
        codes.insert(o.substr(code + 1, std::min<size_t>(octet(code), 3)));
    }
    return codes;
}

// A profiles file of the program before the staff accounts: the supervisor without a password, the
// guest, and "AN", whose group an administrator deleted then, so that nothing names it. The program
// starts as a station holding only built-ins does, without a login, and the file it writes back
// holds the workspace account but not "AN", nor any staff account.
TEST(ComptesIntegresConnexion, UnAncienFichierDemarreSansSonUtilisateurOrphelin) {
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    for (const char* code : {"CE", "SU", "CO", kCodeEnt})
        if (ChercherUtilisateurParCode(code)) SupprimerUtilisateurCourant();
    for (const char* cle : {"ComptesIntegresGroupeCPE", "ComptesIntegresGroupeSurveillants", "ComptesIntegresGroupeConseiller",
                            "ComptesIntegresGroupeEncadrement", "ComptesIntegresGroupeDivers"})
        if (ChercherGroupeUtilisateursParNom(TraduireCle(cle))) SupprimerGroupeUtilisateursCourant();
    ASSERT_TRUE(CreerUtilisateur("AN"));
    const std::string ancien = EcrireBaseUtilisateursOctets();
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    ASSERT_EQ(CodesDuFichierComptesIntegres(ancien), (std::set<std::string>{"SPR", "INV", "AN"}));

    QTemporaryDir reglages;
    Copie copie(reglages.path(), {}, TVL_STATION_COQUILLE, ancien);
    ASSERT_TRUE(copie.Attendre("pret")) << copie.Sortie() << copie.Erreurs();
    copie.Dire("droits");
    ASSERT_TRUE(copie.Attendre("droits")) << copie.Sortie();
    EXPECT_NE(copie.Sortie().find("droits SPR admin=1"), std::string::npos) << copie.Sortie();
    copie.Dire("fin");
    EXPECT_EQ(copie.Fin(), 0);
    QFile f(copie.Donnees() + "/Tvl2007.Profils");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(CodesDuFichierComptesIntegres(f.readAll().toStdString()), (std::set<std::string>{"SPR", "INV", kCodeEnt}));
}

TEST(ComptesIntegresConnexion, CeAttendLeMotDePasseQueLeSuperviseurLuiDonne) {
    const ProfilsComptesIntegres p = ProfilsDuPersonnelALEcran();
    ASSERT_FALSE(p.SansMotDePasse.empty());
    ASSERT_FALSE(p.AvecMotDePasse.empty());
    EXPECT_NE(p.SansMotDePasse, p.AvecMotDePasse) << "the password typed reached the file";
    EXPECT_TRUE(p.CeListe && p.SuListe && p.CoListe);
    EXPECT_EQ(p.EcritsSansAffectation, "") << "the user made at the screen was written before its assignment";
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
