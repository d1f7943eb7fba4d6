// A single station on the demonstration base, whose profiles file holds only the built-in users: the
// supervisor, let in without a window while he has no password, chooses the establishment's password
// by the File menu, gives one teacher a profile that lets him in teacher mode and another one a
// profile that does not, and saves. The program's start-up, run again as at the next start, then
// offers the head's entry or the teacher's; the teacher's entry logs the guest in, and the base
// opened asks the teacher's name and password. Pictures: entree-enseignant-*.png.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "results/statistics/OngletStatistiques.h"
#include "FenetreDemoEssai.h"
#include "ProfesseursEssai.h"
#include "admin/MotDePasse.h"
#include "app/ApplicationTavelin.h"
#include "communication/archive/ConteneurCommunication.h"
#include "people/OngletsNotesOrientation.h"
#include "controls/BoutonsGeneraux.h"
#include "controls/Ecran.h"
#include "homework/CahierDeTexte.h"
#include "objectdb/Traduction.h"
#include "people/EditeursProfesseurs.h"
#include "recordstore/NetFile.h"
#include "recordstore/NetQa.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "tables/UniteTable.h"
#include "web/VueNet.h"

namespace tvl::essai_demo {
namespace {

class EntreeEnseignant : public FenetreSurDemo {
protected:
    QTemporaryDir profils_;
    // the profiles file the program writes beside its data: none yet, the built-in users alone
    std::optional<::essai::ConnexionEssai> poste_;
    ::essai::GardeCrochet<bool> reseauInactif_{ReseauInactif};
    // after the teacher's entry every base opened asks the teacher: the next test's asks nobody
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};

    void SetUp() override {
        poste_.emplace(::essai::ConnexionDonnees::FichierExistant{profils_.filePath("Tvl2007.Profils").toStdString()});
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
    }
    // The program's start-up, as at a new start on that profiles file.
    bool Demarrer() {
        return poste_->Redemarrer([] { return ConnecterEtChoisirModeAcces({}); });
    }
    // A command of the File menu, clicked with the mouse.
    static void Fichier(const char* id) {
        QMenu* m = FicheMenus()->Menu("MenuFichier");
        QAction* a = FicheMenus()->Action(id);
        ASSERT_TRUE(m && a) << id;
        FicheMenus()->ActualiserCommandes();
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << id;
        QMenuBar* barre = FicheMenus()->BarreMenus;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(m->menuAction()).center());
        ASSERT_TRUE(m->isVisible());
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        essai_coquille::TournerJusquAOisivete();
    }
    // The tabs whose buttons the main window shows, and the pages of its data tab.
    struct Onglets {
        std::set<int> Boutons, PagesDonnees;
        bool operator==(const Onglets&) const = default;
    };
    Onglets Vus() const {
        Onglets vus;
        for (int i = 1; i <= TBoutonsGeneraux::kNombreBoutons; ++i)
            if (f->BoutonsGeneraux->Bouton(i).Visible()) vus.Boutons.insert(i);
        for (int p = 0; p < kNombrePagesDonnees; ++p)
            if (FicheDonnees() && FicheDonnees()->PageVisible(p)) vus.PagesDonnees.insert(p);
        return vus;
    }
    // The base's copy opened again as File > Open does.
    bool Rouvrir() {
        const bool ok = OuvrirBase(dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString(), false);
        essai_coquille::TournerJusquAOisivete();
        return ok && BaseChargee();
    }
};

// Two current teachers of the base, each alone with his name, so that his name finds him.
std::vector<std::pair<uint32_t, std::string>> DeuxProfesseurs() {
    std::map<std::string, std::vector<uint32_t>> parNom;
    ParcourirNumeros(UniteProfesseurs().Table(), [&] {
        const uint32_t n = uint32_t(StockageNumeroRecordCourant(UniteProfesseurs().Table()));
        // record 1 is the base's generic teacher
        if (n >= 2 && !ProfesseurCourant().Historique) parNom[ProfesseurCourant().Nom.Texte()].push_back(n);
        return false;
    });
    std::vector<std::pair<uint32_t, std::string>> deux;
    for (const auto& [nom, numeros] : parNom)
        if (numeros.size() == 1 && deux.size() < 2) deux.push_back({numeros[0], nom});
    return deux;
}

TEST_F(EntreeEnseignant, LeProfesseurEntreParLeDemarrageEtSeNommeALOuverture) {
    // the supervisor without password: in without a window, on the base
    {
        int fenetres = 0;
        test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse*) { ++fenetres; });
        ASSERT_TRUE(Demarrer());
        EXPECT_EQ(fenetres, 0);
    }
    ASSERT_EQ(CodeUtilisateurCourant, kCodeSuperviseur);
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1024, 700));
    const Onglets superviseur = Vus();
    // the establishment's password, chosen by the File menu: no current one to give
    {
        test::Repondeur<TFicheMotDePasse> r([](TFicheMotDePasse* m) {
            EXPECT_EQ(m->Mode, mmModification);
            QTest::keyClicks(m->NewPassword, "chef");
            QTest::keyClick(m->NewPassword, Qt::Key_Return);
            QTest::keyClicks(m->ConfirmPassword, "chef");
            QTest::mouseClick(m->BtnOk, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(Fichier("CmdChangerMotDePasse"));
    }
    ASSERT_TRUE(VerifierMotDePasseSuperviseur("CHEF"));
    const auto deux = DeuxProfesseurs();
    ASSERT_EQ(deux.size(), 2u);
    const auto& [admis, nomAdmis] = deux[0];
    const auto& [refuse, nomRefuse] = deux[1];
    ASSERT_TRUE(::essai::DonnerProfilProfesseur(admis, "Entree en mode enseignant", {}));
    ASSERT_TRUE(::essai::DonnerProfilProfesseur(refuse, "Sans le mode enseignant", {}, false));
    // each gets a password in his file, as the file's password editor takes it: without one, nothing
    // opens his entry
    for (uint32_t numero : {admis, refuse}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), numero));
        std::string refus;
        ASSERT_TRUE(ValiderMotDePasseInternetProfesseur("craie1", refus)) << refus;
    }
    ASSERT_NO_FATAL_FAILURE(Fichier("CmdEnregistrer"));
    ASSERT_FALSE(BaseModifiee());
    ASSERT_TRUE(FermerBaseApresConfirmation());

    // the next start: the entry window, the head's entry chosen, its password shown; the teacher's
    // entry taken with the mouse on its round
    struct Entree {
        std::string nom;
        const char* faux;      // a wrong password typed first, or none
        bool entre;
    };
    for (const Entree& e : {Entree{nomAdmis, "faux", true}, Entree{nomRefuse, nullptr, false}}) {
        SCOPED_TRACE(e.nom);
        messages.clear();
        {
            int fenetres = 0;
            test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* m) {
                ++fenetres;
                EXPECT_EQ(m->Mode, mmChoixEntree);
                EXPECT_TRUE(m->RadioEtablissement->isChecked());
                EXPECT_TRUE(m->PasswordEtablissement->isVisible());
                if (e.entre) test::SauverImage(m, "entree-enseignant-1-choix (SPR avec mot de passe)");
                QTest::mouseClick(m->RadioEnseignant, Qt::LeftButton, {}, QPoint(8, m->RadioEnseignant->height() / 2));
                QTest::mouseClick(m->BtnOk, Qt::LeftButton);
            });
            ASSERT_TRUE(Demarrer());
            EXPECT_EQ(fenetres, 1);
        }
        EXPECT_EQ(CodeUtilisateurCourant, kCodeInvite);
        EXPECT_EQ(ProfesseurConnecte, 0u);
        // the base opened: the teacher's name, Enter, then the password of his file
        int demandes = 0;
        {
            test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* m) {
                ++demandes;
                EXPECT_EQ(m->Mode, mmConnexion);
                EXPECT_TRUE(m->UserName->isVisible() && m->UserName->isEnabled());
                QTest::keyClicks(m->UserName, win::ToQString(e.nom));
                QTest::keyClick(m->UserName, Qt::Key_Return);
                if (e.faux) {
                    QTest::keyClicks(m->Password, e.faux);
                    QTest::mouseClick(m->BtnOk, Qt::LeftButton);
                    EXPECT_EQ(m->ModalResult(), vcl::mrNone);
                    m->Password->clear();
                }
                QTest::keyClicks(m->Password, "craie1");
                if (e.entre) test::SauverImage(m, "entree-enseignant-2-nom (INV, " + win::ToQString(e.nom).toStdString() + ")");
                QTest::mouseClick(m->BtnOk, Qt::LeftButton);
            });
            EXPECT_EQ(Rouvrir(), e.entre);
        }
        EXPECT_EQ(demandes, 1);
        std::vector<std::string> attendus;
        if (e.faux) attendus.push_back(TraduireCle("EcnMotDePasseIncorrect"));
        if (!e.entre) attendus.push_back(TraduireCle("EcnMotDePasseProfNonAutorise"));
        EXPECT_EQ(messages, attendus);
        if (!e.entre) {
            EXPECT_EQ(ProfesseurConnecte, 0u);
            continue;
        }
        EXPECT_EQ(ProfesseurConnecte, admis);
        EXPECT_EQ(CodeUtilisateurCourant, kCodeInvite);
        // the main window shows the teacher's tabs; of the data tab, only the pages a teacher sees
        const Onglets professeur = Vus();
        // but the school-life, discipline and notebook tabs, which his profile, without any
        // absence, punishment or notebook right, keeps closed
        std::set<int> ongletsAttendus = superviseur.Boutons;
        EXPECT_EQ(ongletsAttendus.erase(kOngletVieScolaire), 1u);
        EXPECT_EQ(ongletsAttendus.erase(kOngletSanctions), 1u);
        EXPECT_EQ(ongletsAttendus.erase(kOngletCahierDeTexte), 1u);
        // and the statistics tab, which his profile, without any statistics right, keeps closed
        EXPECT_EQ(ongletsAttendus.erase(kOngletStatistiques), 1u);
        // and the communication tab, never a teacher's
        EXPECT_EQ(ongletsAttendus.erase(kOngletCommunication), 1u);
        // and the guidance tab, which his profile, without guidance consultation, keeps closed to a
        // teacher who heads no class
        EXPECT_EQ(ongletsAttendus.erase(kOngletOrientation), 1u);
        // and the web tab, which his profile, without any news, agenda or menus right, keeps closed
        EXPECT_EQ(ongletsAttendus.erase(kOngletInternet), 1u);
        EXPECT_EQ(professeur.Boutons, ongletsAttendus);
        EXPECT_FALSE(professeur.PagesDonnees.empty());
        EXPECT_LT(professeur.PagesDonnees.size(), superviseur.PagesDonnees.size());
        EXPECT_TRUE(std::includes(superviseur.PagesDonnees.begin(), superviseur.PagesDonnees.end(), professeur.PagesDonnees.begin(),
                                  professeur.PagesDonnees.end()));
        test::SauverImage(f, "entree-enseignant-3-fenetre (INV, " + win::ToQString(e.nom).toStdString() + ")");
        // the base opened again in the same run asks him again
        demandes = 0;
        {
            test::Repondeur<TFicheMotDePasse> r([&](TFicheMotDePasse* m) {
                ++demandes;
                EXPECT_EQ(m->Mode, mmConnexion);
                QTest::keyClicks(m->UserName, win::ToQString(e.nom));
                QTest::keyClick(m->UserName, Qt::Key_Return);
                QTest::keyClicks(m->Password, "craie1");
                QTest::mouseClick(m->BtnOk, Qt::LeftButton);
            });
            EXPECT_TRUE(Rouvrir());
        }
        EXPECT_EQ(demandes, 1);
        EXPECT_EQ(ProfesseurConnecte, admis);
        EXPECT_TRUE(Vus() == professeur);
        ASSERT_TRUE(FermerBaseApresConfirmation());
    }
}

} // namespace
} // namespace tvl::essai_demo
