// The users screen reached from the File menu of the main window, through the supervisor's password;
// a user made on it logs in to the program run as a process of its own, and gets what his group
// allows; a wrong password of his ends that program at the login.
#include <gtest/gtest.h>

#include "GardeCrochet.h"

#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "CopieStation.h"
#include "FenetreEssai.h"
#include "app/FicheMenus.h"
#include "dialogs/ConnexionUtilisateur.h"
#include "admin/DroitsFonctionnels.h"
#include "admin/users/AdministrationUtilisateurs.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "dialogs/RepondeurSaisie.h"
#include "foundation/Codage.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFile.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

using namespace tvl;
using essai_coquille::Copie;

namespace {

// The profiles file the screen wrote: the group "Vie scolaire" and its user "VS" (password
// "SECRET") typed in the list, read back from the disk; the group then loses the staff and
// teacher-file rights.
std::string ProfilsFaitsALEcran() {
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        return static_cast<int>(vcl::mrOk);
    };
    QTemporaryDir dossier;
    const std::string chemin = CheminFichierProfils;
    CheminFichierProfils = dossier.path().toStdString() + "/Tvl2007.Profils";
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    ChercherUtilisateurParCode(kCodeSuperviseur);
    ChangerMotDePasseUtilisateur(TMotDePasse::Coder("CHEF", {}), true);
    EnregistrerFichierProfils();
    test::Repondeur<TFicheAdministrationUtilisateurs> r([](TFicheAdministrationUtilisateurs* f) {
        {
            test::RepondeurSaisie s({"Vie scolaire"});
            QTest::mouseClick(f->BtnGroupesModif, Qt::LeftButton);
        }
        {
            test::RepondeurSaisie s({"vs", "Vie scolaire", "secret"});
            auto* l = f->ListeGroupesModif;
            vcl::TRect cellule;
            l->RectangleCellule(0, f->LigneDuGroupe(f->Selection.NumeroGroupe) + l->FixedRows() - 1, cellule);
            QTest::mouseClick(l->Client(), Qt::LeftButton, Qt::NoModifier, QPoint(cellule.Left + 5, cellule.Top + 5));
        }
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    OuvrirAdministrationUtilisateurs(true);
    FermerFichierProfils();
    std::string octets;
    if (ChargerFichierProfils(nullptr, true) && ChercherUtilisateurParCode("VS") && ChercherGroupeUtilisateursParNom("Vie scolaire")) {
        TDroitsFonctionnels d;
        d.Droits.fill(1);
        for (Droit sans : {Droit::SBAccesListePersonnel, Droit::SBModifListePersonnel, Droit::SBAccesFicheProfesseur,
                           Droit::SBModifFicheProfesseur})
            d[sans] = 0;
        EnregistrerDroitsGroupeCourant(d);
        octets = EcrireBaseUtilisateursOctets();
    }
    FermerFichierProfils();
    CheminFichierProfils = chemin;
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    return octets;
}

TEST(UtilisateursConnexion, LUtilisateurCreeALEcranSeConnecte) {
    const std::string profils = ProfilsFaitsALEcran();
    ASSERT_FALSE(profils.empty());
    struct Cas {
        const char* connexion;
        const char* droits; // empty: the program ends at the login
    };
    for (const Cas& c : {Cas{"VS:SECRET", "droits VS admin=0 personnel=0 fiche_prof=0 fiche_eleve=1 mode=1"}, Cas{"VS:FAUX", ""}}) {
        SCOPED_TRACE(c.connexion);
        QTemporaryDir reglages;
        Copie copie(reglages.path(), {}, TVL_STATION_COQUILLE, profils, c.connexion);
        if (!*c.droits) {
            EXPECT_EQ(copie.Fin(), 0);
            EXPECT_EQ(copie.Sortie().find("pret"), std::string::npos) << copie.Sortie();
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

// File > Users and groups, with the mouse, no base open: the supervisor's password asked (his login
// locked), then the screen.
class MenuUtilisateurs : public essai_coquille::FenetreEssai {};

TEST_F(MenuUtilisateurs, LeMenuFichierOuvreLEcranApresLeMotDePasse) {
    QTemporaryDir dossier;
    const std::string chemin = CheminFichierProfils, code = CodeUtilisateurCourant;
    CheminFichierProfils = dossier.path().toStdString() + "/Tvl2007.Profils";
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    ChercherUtilisateurParCode(kCodeSuperviseur);
    ChangerMotDePasseUtilisateur(TMotDePasse::Coder("CHEF", {}), true);
    OuvrirFenetre(1024, 700);
    bool connexion = false, ecran = false;
    test::Repondeur<TFicheConnexion> c([&](TFicheConnexion* fiche) {
        connexion = true;
        EXPECT_EQ(fiche->UserName->Text(), kCodeSuperviseur);
        EXPECT_FALSE(fiche->UserName->Enabled());
        QTest::keyClicks(fiche->Password, "chef");
        QTest::keyClick(fiche->Password, Qt::Key_Return);
    });
    test::Repondeur<TFicheAdministrationUtilisateurs> e([&](TFicheAdministrationUtilisateurs* fiche) {
        ecran = true;
        // the administrators and the supervisor, the teachers' group and its guest, then the staff
        // groups: three with their account, "Encadrement social" alone
        EXPECT_EQ(fiche->ListeGroupesModif->RowCount() - fiche->ListeGroupesModif->FixedRows(), 11);
        QTest::keyClick(fiche->ListeGroupesModif, Qt::Key_Escape); // the dialog's cancel button
    });
    QMenu* m = FicheMenus()->Menu("MenuFichier");
    ASSERT_NE(m, nullptr);
    QAction* a = FicheMenus()->Action("CmdAdministrationUtilisateurs");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible() && a->isEnabled());
    QMenuBar* barre = FicheMenus()->BarreMenus;
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(m->menuAction()).center());
    ASSERT_TRUE(m->isVisible());
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(connexion);
    EXPECT_TRUE(ecran);
    EXPECT_EQ(FicheAdministrationUtilisateurs(), nullptr);
    EXPECT_EQ(CodeUtilisateurCourant, kCodeSuperviseur);
    CodeUtilisateurCourant = code;
    FermerFichierProfils();
    CheminFichierProfils = chemin;
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
}

} // namespace
