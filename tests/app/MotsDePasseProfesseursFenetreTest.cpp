// Random teacher passwords for the teachers selected in the list, in the real main window: an
// administrator typed on the users screen logs in, selects three teachers with the mouse, opens the
// edit menu's entry and validates or cancels the length dialog; the passwords are read back after
// the base is saved and opened again. Pictures taken with the administrator's rights.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreEssai.h"
#include "UtilisateursEssai.h"
#include "app/FicheMenus.h"
#include "basefile/CreationBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "foundation/Codage.h"
#include "people/EcnChoixCombo.h"
#include "people/ListeProfesseurs.h"
#include "recordstore/Stockage.h"
#include "stations/ProcessusStation.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

constexpr ::essai::CompteEssai kAdministrateurMdp{"AD", "ADMIN"};

class MotsDePasseProfesseursFenetre : public essai_coquille::FenetreEssai {
public:
    QTemporaryDir dossier;
    std::optional<::essai::ConnexionEssai> connexion_;
    std::string chemin;
    std::vector<uint32_t> professeurs;

    void SetUp() override {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurMdp, "Admin"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurMdp));
        OuvrirFenetre(1280, 760);
        chemin = dossier.filePath("College.TVL").toStdString();
        ASSERT_NO_FATAL_FAILURE(NouvelleBase(chemin));
        for (const char* nom : {"BLANC", "NOIR", "ROUX", "VERT"}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Luc"));
            professeurs.push_back(StockageNumeroRecordCourant(UniteProfesseurs().Table()));
        }
        EnregistrerBase(0);
        TournerJusquAOisivete();
    }

    static std::string MotDePasse(uint32_t p) {
        if (!StockageAllerAuRecord(UniteProfesseurs().Table(), p)) return "<absent>";
        return TMotDePasse::Codage.Decoder(ProfesseurCourant().MotDePasse.Texte());
    }
    std::vector<std::string> MotsDePasse() const {
        std::vector<std::string> v;
        for (uint32_t p : professeurs) v.push_back(MotDePasse(p));
        return v;
    }
    // The first three teachers of the list: the first row clicked, the third shift-clicked.
    static void ChoisirTroisProfesseurs() {
        TFicheListeProfesseurs* l = FicheListeProfesseurs();
        ASSERT_NE(l, nullptr);
        TVyxStringList* liste = l->ListeProfesseurs->Liste;
        auto clic = [&](int rang, Qt::KeyboardModifiers m) {
            vcl::TRect r;
            liste->RectangleCellule(0, liste->FixedRows() + rang, r);
            QTest::mouseClick(liste->Client(), Qt::LeftButton, m, QPoint(r.Left + 4, (r.Top + r.Bottom) / 2));
            TournerJusquAOisivete();
        };
        clic(0, {});
        clic(2, Qt::ShiftModifier);
        ASSERT_EQ(SelectionRessources[kVueRessourceProfesseurs].Nombre(), 3u);
    }
    // A sub-menu opened from its entry: the mouse over it, then the right arrow.
    static bool OuvrirSousMenuMdp(QMenu* m, QAction* entree) {
        QTest::mouseMove(m, m->actionGeometry(entree).center());
        m->setActiveAction(entree);
        QTest::keyClick(m, Qt::Key_Right);
        TournerJusquAOisivete();
        return entree->menu() && entree->menu()->isVisible();
    }
    // The edit menu, its sub-menu, then the entry clicked with the mouse.
    static bool CliquerCommande(const std::string& photo) {
        QMenu* m = OuvrirMenu("MenuEdition");
        if (!m) return false;
        QMenu* sous = FicheMenus()->Menu("MenuEdition/MenuMotDePasseEnseignantProfesseurs");
        if (!sous || !OuvrirSousMenuMdp(m, sous->menuAction())) return false;
        QAction* a = FicheMenus()->Action("CmdAffecterMotDePasseAleatoireProfesseurs");
        test::SauverImage(sous, photo);
        if (!a || !a->isVisible() || !a->isEnabled()) return false;
        QTest::mouseClick(sous, Qt::LeftButton, {}, sous->actionGeometry(a).center());
        TournerJusquAOisivete();
        return true;
    }
    // The three first teachers selected and given passwords of 8 characters through the menu.
    void AffecterHuit(const std::string& photo) {
        SelectionnerOnglet(kOngletDonnees, kPageProfesseurs, true);
        TournerJusquAOisivete();
        ASSERT_NO_FATAL_FAILURE(ChoisirTroisProfesseurs());
        bool vue = false;
        test::Repondeur<TFicheChoixCombo> valider([&](TFicheChoixCombo* f) {
            vue = true;
            EXPECT_EQ(f->ComboBox1->currentText().toStdString(), "8");
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        });
        ASSERT_TRUE(CliquerCommande(photo));
        ASSERT_TRUE(vue);
    }
    void ReouvrirBase() {
        EnregistrerBase(0);
        TournerJusquAOisivete();
        FermerBase();
        TournerJusquAOisivete();
        ASSERT_TRUE(OuvrirBase(chemin, false));
        TournerJusquAOisivete();
    }
};

// Length 8 shown and used: each of the three teachers selected gets 8 characters of the letters
// without G, I, L, O and the digits without 0, 1, 6, none repeated; the fourth keeps his. Cancel
// then changes nothing.
TEST_F(MotsDePasseProfesseursFenetre, HuitCaracteresAuxTroisChoisisEtAnnulerNeChangeRien) {
    SelectionnerOnglet(kOngletDonnees, kPageProfesseurs, true);
    TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(ChoisirTroisProfesseurs());
    const std::set<uint32_t> choisis(SelectionRessources[kVueRessourceProfesseurs].OrdreSelection().begin(),
                                     SelectionRessources[kVueRessourceProfesseurs].OrdreSelection().end());
    const std::vector<std::string> avant = MotsDePasse();

    std::string montre;
    bool vue = false;
    {
        test::Repondeur<TFicheChoixCombo> valider([&](TFicheChoixCombo* f) {
            vue = true;
            montre = f->ComboBox1->currentText().toStdString();
            test::SauverImage(f, "mots-de-passe-aleatoires-AD");
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        });
        ASSERT_TRUE(CliquerCommande("menu-mots-de-passe-AD"));
    }
    ASSERT_TRUE(vue);
    EXPECT_EQ(montre, "8");
    ASSERT_NO_FATAL_FAILURE(ReouvrirBase());

    const std::string alphabet = "ABCDEFHJKMNPQRSTUVWXYZ2345789";
    const std::vector<std::string> apres = MotsDePasse();
    std::set<std::string> differents;
    for (size_t i = 0; i < professeurs.size(); ++i) {
        SCOPED_TRACE(i);
        if (!choisis.count(professeurs[i])) {
            EXPECT_EQ(apres[i], avant[i]);
            continue;
        }
        const std::string& m = apres[i];
        ASSERT_EQ(m.size(), 8u);
        EXPECT_EQ(std::set<char>(m.begin(), m.end()).size(), 8u) << "a character repeated";
        for (char c : m) EXPECT_NE(alphabet.find(c), std::string::npos) << c;
        differents.insert(m);
    }
    EXPECT_EQ(differents.size(), 3u);

    // Cancel, after the length was changed: nothing moves.
    SelectionnerOnglet(kOngletDonnees, kPageProfesseurs, true);
    TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(ChoisirTroisProfesseurs());
    bool annule = false;
    test::Repondeur<TFicheChoixCombo> annuler([&](TFicheChoixCombo* f) {
        annule = true;
        f->ComboBox1->setCurrentIndex(0);
        EXPECT_EQ(f->Longueur, 6);
        QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
    });
    ASSERT_TRUE(CliquerCommande("menu-mots-de-passe-annuler-AD"));
    ASSERT_TRUE(annule);
    EXPECT_FALSE(BaseModifiee());
    ASSERT_NO_FATAL_FAILURE(ReouvrirBase());
    EXPECT_EQ(MotsDePasse(), apres);
}

// The new password opens the teacher's entry on another station, a process of its own reading the
// saved base; the password he had before, itself given by the menu, is refused there.
TEST_F(MotsDePasseProfesseursFenetre, LeNouveauMotDePasseConnecteLeProfesseurSurUnAutrePoste) {
    ASSERT_NO_FATAL_FAILURE(AffecterHuit("menu-mots-de-passe-premier-AD"));
    ASSERT_NO_FATAL_FAILURE(ReouvrirBase());
    const uint32_t noir = professeurs[1];
    const std::string ancien = MotDePasse(noir);
    ASSERT_EQ(ancien.size(), 8u);
    ASSERT_NO_FATAL_FAILURE(AffecterHuit("menu-mots-de-passe-second-AD"));
    ASSERT_NO_FATAL_FAILURE(ReouvrirBase());
    const std::string nouveau = MotDePasse(noir);
    ASSERT_EQ(nouveau.size(), 8u);
    ASSERT_NE(nouveau, ancien);
    const std::string deBlanc = MotDePasse(professeurs[0]);
    ASSERT_EQ(deBlanc.size(), 8u);
    FermerBase();
    TournerJusquAOisivete();

    test::ProcessusStation autre(TVL_STATION_PARAMETRES);
    ASSERT_EQ(autre.Demander(::essai::OrdreConnexionStation(kAdministrateurMdp)), "ok");
    ASSERT_EQ(autre.Demander("ouvrir " + chemin + " POSTEB"), "ok");
    EXPECT_EQ(autre.Demander("enseignant NOIR " + ancien), "ko");
    EXPECT_EQ(autre.Demander("enseignant NOIR " + nouveau), "ok " + std::to_string(noir));
    // another teacher's new password does not open NOIR's entry
    EXPECT_EQ(autre.Demander("enseignant NOIR " + deBlanc), "ko");
    autre.Envoyer("fin");
}

// The list shows each length as the one validation uses.
TEST_F(MotsDePasseProfesseursFenetre, LaListeDonneLaLongueur) {
    TFicheChoixCombo f;
    ASSERT_EQ(f.ComboBox1->count(), 3);
    for (int i = 0; i < 3; ++i) {
        f.ComboBox1->setCurrentIndex(i);
        EXPECT_EQ(f.Longueur, 6 + i);
        EXPECT_EQ(f.ComboBox1->currentText().toInt(), f.Longueur);
    }
}

} // namespace
} // namespace tvl
