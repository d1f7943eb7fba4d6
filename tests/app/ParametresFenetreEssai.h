#pragma once
// The settings dialog as a user reaches it: a new base in the real main window, the supervisor
// logged in through the login window, modification access; the dialog opened from the
// Paramètres menu with the mouse, and the base saved with File > Save, closed and read again.
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "FenetreEssai.h"
#include "MessagesVus.h"
#include "admin/settings/ParametresGeneraux.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFile.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace essai_coquille {

class ParametresFenetreEssai : public FenetreEssai {
public:
    // the supervisor logged in through the login window, from a profiles file of the test's; or
    // the account given with the groups added to that file
    ParametresFenetreEssai() = default;
    ParametresFenetreEssai(const std::vector<::essai::GroupeEssai>& groupes, ::essai::CompteEssai compte)
        : connexion_(groupes), compte_(compte) {}
    ::essai::ConnexionEssai connexion_;
    ::essai::CompteEssai compte_ = ::essai::kSuperviseur;
    // the sub-pages and the tab the dialog remembers, as the modules left them
    ::essai::GardeCrochet<std::array<int32_t, tvl::kNombreOngletsParametres>> sousPages_{tvl::SousPagesParametres};
    ::essai::GardeCrochet<int> ongletCourant_{tvl::OngletParametresCourant};
    // every message shown; the questions take these answers in turn, then No
    std::vector<std::string> messages;
    std::deque<int> reponses;

    void SetUp() override {
        using namespace tvl;
        ASSERT_TRUE(connexion_.Connecter(compte_));
        OuvrirFenetre(1024, 700);
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(t);
            if (boutons & mbOK) return int(vcl::mrOk);
            if (reponses.empty()) return int(vcl::mrNo);
            const int r = reponses.front();
            reponses.pop_front();
            return r;
        };
        ASSERT_TRUE(RegistreCoquille().Executer("CmdNouveau"));
        TournerJusquAOisivete();
        ASSERT_TRUE(BaseChargee());
        TournerJusquAOisivete();
    }

    // The menu entry `id` of Paramètres clicked; `pendant` runs inside the dialog's modal loop, and
    // the dialog is closed with its button after it.
    void ChoisirDansLeMenu(const char* id, const std::function<void(tvl::TFicheParamGeneraux*)>& pendant) {
        ChoisirParametresDansLeMenu(id, pendant);
    }
    static void ChoisirParametresDansLeMenu(const char* id, const std::function<void(tvl::TFicheParamGeneraux*)>& pendant) {
        using namespace tvl;
        QMenu* m = OuvrirMenu(kMenuParametres);
        ASSERT_NE(m, nullptr);
        QAction* a = FicheMenus()->Action(id);
        ASSERT_TRUE(a && a->isVisible() && a->isEnabled()) << id;
        bool vu = false;
        QTimer attente;
        QObject::connect(&attente, &QTimer::timeout, [&] {
            if (vu || !FicheParamGeneraux || !FicheParamGeneraux->isVisible()) return;
            vu = true;
            attente.stop();
            pendant(FicheParamGeneraux);
            if (FicheParamGeneraux->isVisible()) QTest::mouseClick(FicheParamGeneraux->BtnFermer, Qt::LeftButton);
        });
        attente.start(5);
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        TournerJusquAOisivete();
        EXPECT_TRUE(vu) << id;
    }

    // `pendant` runs inside the dialog's modal loop, opened by `ouvrir`; the dialog is closed after it.
    static void DansLaFenetre(const std::function<void()>& ouvrir, const std::function<void(tvl::TFicheParamGeneraux*)>& pendant) {
        using namespace tvl;
        bool vu = false;
        QTimer attente;
        QObject::connect(&attente, &QTimer::timeout, [&] {
            if (vu || !FicheParamGeneraux || !FicheParamGeneraux->isVisible()) return;
            vu = true;
            attente.stop();
            pendant(FicheParamGeneraux);
            if (FicheParamGeneraux->isVisible()) QTest::mouseClick(FicheParamGeneraux->BtnFermer, Qt::LeftButton);
        });
        attente.start(5);
        ouvrir();
        TournerJusquAOisivete();
        EXPECT_TRUE(vu);
    }
    // File > Save with the mouse, to `chemin`.
    void Enregistrer(const std::string& chemin) {
        using namespace tvl;
        ::essai::GardeCrochet<decltype(CoquilleDonnees.ChoisirFichierEnregistrement)> choix{CoquilleDonnees.ChoisirFichierEnregistrement};
        CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(chemin);
        };
        QMenu* fichier = OuvrirMenu("MenuFichier");
        ASSERT_NE(fichier, nullptr);
        // the click lands on the menu once it is on screen, and the entry says it was chosen
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fichier));
        QAction* a = FicheMenus()->Action("CmdEnregistrer");
        ASSERT_TRUE(a && a->isEnabled()) << "File > Save greyed; " << MessagesVus(messages);
        bool choisi = false;
        const QMetaObject::Connection c = QObject::connect(a, &QAction::triggered, [&choisi] { choisi = true; });
        QTest::mouseClick(fichier, Qt::LeftButton, {}, fichier->actionGeometry(a).center());
        TournerJusquAOisivete();
        QObject::disconnect(c);
        ASSERT_TRUE(choisi) << "the click on File > Save chose nothing; " << MessagesVus(messages);
        ASSERT_FALSE(BaseModifiee()) << MessagesVus(messages);
    }

    // Saved so, then the base closed and opened again from its file.
    void EnregistrerFermerRouvrir(const std::string& chemin) {
        using namespace tvl;
        Enregistrer(chemin);
        if (::testing::Test::HasFatalFailure()) return;
        FermerBase();
        ASSERT_TRUE(OuvrirBase(chemin, false));
        TournerJusquAOisivete();
    }
};

} // namespace essai_coquille
