// The display menu's commands of the staff and inspector pages, as the menu runs them: from another
// tab they bring the data tab on the staff (inspectors) page and show the page asked for, as its
// button would. Image in build/test-artifacts.
#include <gtest/gtest.h>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <string>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "dialogs/DonneeAgents.h"
#include "dialogs/FichesIdentiteAgents.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "people/ListeAgents.h"
#include "platform/vcl/Forms.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlFonctions.h"

namespace tvl {
namespace {

class AffichageDonneesAgents : public ::testing::Test {
public:
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    // the staff's and inspectors' pages are the administration's: the supervisor logs in
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    vcl::TForm fenetre;
    QWidget* hote = nullptr;
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;
    CoquillePourEcrans anciensLiens;

    void SetUp() override {
        ancienneDisposition = DispositionFenetrePrincipale;
        disposition.ClasseLargeur = 4;
        DispositionFenetrePrincipale = &disposition;
        anciensLiens = CoquilleEcrans;
        // the main window's switching: the leaving view deactivated, then the new one activated
        CoquilleEcrans.SelectionnerOnglet = [this](int onglet, int32_t argument, bool) {
            DeselectionnerVueRessource();
            if (OngletCourant) RegistreCoquille().VueOnglet(OngletCourant).Desactiver();
            OngletCourant = onglet;
            if (RegistreCoquille().VueOnglet(onglet).Activer) RegistreCoquille().VueOnglet(onglet).Activer(hote, argument);
        };
        CoquilleEcrans.SelectionnerVueRessource = [](int vue, QWidget* h, int32_t a) {
            if (VueRessourceCourante) RegistreCoquille().VueRessource(VueRessourceCourante).Desactiver();
            VueRessourceCourante = vue;
            RegistreCoquille().VueRessource(vue).Activer(h, a);
            RegistreCoquille().VueRessource(vue).Actualiser(0);
        };
        // the main window lays the shown list out again once the pages took their widths
        CoquilleEcrans.AdapterTailleEcran = [](bool) {
            QApplication::processEvents();
            if (VueRessourceCourante) RegistreCoquille().VueRessource(VueRessourceCourante).Redimensionner();
            return 0;
        };
        CoquilleEcrans.DeselectionnerVueRessource = [] {
            if (VueRessourceCourante) RegistreCoquille().VueRessource(VueRessourceCourante).Desactiver();
            VueRessourceCourante = 0;
        };
        EtatUtilisateur.Verrouille = false;
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(CreerAgent("Petit", "Jean"));
        ASSERT_TRUE(CreerAgent("Lenoir", "Paul"));
        ASSERT_TRUE(ModifierFonctionAgent(RecupererFonctionIPR()));
        ExtraireTousAgents();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        RegistreCoquille().InitialiserVues();
        fenetre.SetBounds(0, 0, 1200, 500);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1200, 500);
        fenetre.Show();
        OngletCourant = 0;
    }
    void TearDown() override {
        DeselectionnerVueRessource();
        if (OngletCourant) RegistreCoquille().VueOnglet(OngletCourant).Desactiver();
        OngletCourant = 0;
        LibererFichesOuvertes();
        FermerBase();
        CoquilleEcrans = anciensLiens;
        DispositionFenetrePrincipale = ancienneDisposition;
        SelectionRessources.Reinitialiser();
    }
    // What the menu does for an item: the command with its tag.
    static bool Menu(const char* id) {
        const TCommandeCoquille* c = RegistreCoquille().Commande(id);
        if (!c || !RegistreCoquille().Active(id)) return false;
        const bool fait = RegistreCoquille().Executer(id, c->Tag);
        QApplication::processEvents();
        return fait;
    }
};

TEST_F(AffichageDonneesAgents, LeMenuOuvreLaPageDemandee) {
    struct Cas {
        const char* Commande;
        int PageOnglet;
        int Page;
        const char* Libelle;
    };
    const Cas cas[] = {
        {"CmdAfficherFichePersonnel", kPagePersonnels, kPageFicheAgents, "Fiche du personnel"},
        {"CmdAfficherListePersonnel", kPagePersonnels, kPageListeAgents, "Liste du personnel"},
        {"CmdAfficherFicheInspecteur", kPageInspecteurs, kPageFicheAgents, "Fiche de l'inspecteur p\xE9" "dagogique"},
        {"CmdAfficherListeInspecteur", kPageInspecteurs, kPageListeAgents, "Liste des inspecteurs p\xE9" "dagogiques"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Commande);
        const TCommandeCoquille* commande = RegistreCoquille().Commande(c.Commande);
        ASSERT_NE(commande, nullptr);
        EXPECT_EQ(commande->Menu, "MenuAffichage");
        EXPECT_EQ(TraduireCle(commande->Libelle), std::string(c.Libelle));
        ASSERT_TRUE(Menu(c.Commande));
        EXPECT_EQ(OngletCourant, kOngletDonnees);
        EXPECT_EQ(PageDonneesCourante(), c.PageOnglet);
        const bool inspecteur = c.PageOnglet == kPageInspecteurs;
        EXPECT_EQ(inspecteur ? PageDonneeInspecteurCourante() : PageDonneePersonnelCourante(), c.Page);
        TFicheAffichageDonneeAgents* e = inspecteur ? FicheDonneeInspecteur() : FicheDonneePersonnel();
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->Boutons[c.Page]->isChecked()) << "its button pressed, as if clicked";
        EXPECT_FALSE(e->Boutons[3 - c.Page]->isChecked());
        const bool fiche = inspecteur ? FicheIdentiteInspecteur() != nullptr : FicheIdentitePersonnel() != nullptr;
        EXPECT_EQ(fiche, c.Page == kPageFicheAgents);
        if (c.Page == kPageFicheAgents) test::SauverImage(&fenetre, std::string("menu-affichage-") + (inspecteur ? "inspecteur" : "personnel"));
        // from another tab
        SelectionnerOnglet(0, 0, true);
        ASSERT_EQ(OngletCourant, 0);
    }
}

// Without a base nothing can be shown: the items are disabled.
TEST_F(AffichageDonneesAgents, SansBaseInactif) {
    FermerBase();
    EXPECT_TRUE(RegistreCoquille().Visible("CmdAfficherFichePersonnel"));
    EXPECT_FALSE(RegistreCoquille().Active("CmdAfficherFichePersonnel"));
    EXPECT_FALSE(RegistreCoquille().Active("CmdAfficherListeInspecteur"));
}

} // namespace
} // namespace tvl
