// The edit menu's commands of the staff list in the real main window: a new base by the shell's
// command, the data tab on its staff page, greyed entries until members are clicked in the list,
// then a function given to the two selected members from the menu, opened and clicked with the
// mouse. The function chooser is replaced by a fixed answer (its dialog has its own tests).
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <optional>
#include <string>

#include "Boucle.h"
#include "FenetreEssai.h"
#include "UtilisateursEssai.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "people/FicheDonnees.h"
#include "people/ListeAgents.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlFonctions.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {
namespace {

// Fixture for clicking members in the staff list by name: the name is turned into a grid row, the
// row into a cell rectangle, and the rectangle into a mouse click on the real grid. The helpers
// read the list through `L()`, so the staff page must be showing before they are called.
class CommandesAgentsFenetre : public essai_coquille::FenetreEssai {
public:
    // the user the test logs in
    ::essai::ConnexionEssai connexion_;

    void SetUp() override {
        // an office user who may see and change the staff list
        ASSERT_TRUE(connexion_.Connecter(::essai::kSecretaire));
        OuvrirFenetre(1280, 700);
    }
    static TFicheListeAgents* L() { return FicheListePersonnels(); }
    static int LigneDe(const std::string& nom) {
        TPositionSauvee garde(UniteAgents().Table());
        for (size_t i = 0; i < L()->Lignes.size(); ++i) {
            StockageAllerAuRecord(UniteAgents().Table(), L()->Lignes[i].Agent);
            if (AgentCourant().Nom.Texte() == nom) return int(i) + L()->Liste->Liste->FixedRows();
        }
        return -1;
    }
    static void Choisir(const std::string& nom, Qt::KeyboardModifiers touches = {}) {
        const int row = LigneDe(nom);
        ASSERT_GE(row, 0) << nom;
        vcl::TRect r;
        // The name column is found by its identifier, then by its displayed position, so the click
        // does not depend on the column order. The position less one is the cell's column:
        // position 1 gives column 0.
        L()->Liste->RectangleCellule(L()->Liste->LirePositionAfficheeColonne(L()->Liste->LireNumeroColonne("ColPersonnelNom")) - 1,
                                     row, r);
        // The point is 5 pixels inside the left edge and halfway down the row: a top of 20 and a
        // bottom of 40 give y = 30.
        QTest::mouseClick(L()->Liste->Liste->Client(), Qt::LeftButton, touches, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(CommandesAgentsFenetre, UneFonctionDonneeParLeMenuAuxMembresChoisis) {
    ASSERT_TRUE(RegistreCoquille().Executer("CmdNouveau"));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(BaseChargee());
    ASSERT_TRUE(CreerAgent("Roux", "Lea"));
    ASSERT_TRUE(CreerAgent("Blanc", "Yves"));
    ASSERT_TRUE(CreerAgent("Petit", "Jean"));
    ExtraireTousAgents();
    ASSERT_TRUE(CreerFonction("Documentaliste", true));
    // Read straight after the creation, while the new function is still its table's current
    // record; the chooser's answer and the final checks both use this number.
    const uint32_t documentaliste = StockageNumeroRecordCourant(UniteFonctions().Table());
    essai::GardeCrochet garde(DialoguesEcrans);
    // Returning true with the number filled in stands for a validated choice.
    DialoguesEcrans.ChoisirFonction = [documentaliste](QWidget*, uint32_t& fonction) {
        fonction = documentaliste;
        return true;
    };

    SelectionnerOnglet(kOngletDonnees, kPagePersonnels, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(VueRessourceCourante, kVueRessourcePersonnels);
    ASSERT_NE(L(), nullptr);
    QAction* civilite = FicheMenus()->Action("CmdAffecterCivilitePersonnels");
    QAction* fonction = FicheMenus()->Action("CmdAffecterFonctionPersonnels");
    QAction* inspecteurs = FicheMenus()->Action("CmdAffecterCiviliteInspecteurs");
    ASSERT_NE(civilite, nullptr);
    ASSERT_NE(fonction, nullptr);
    ASSERT_NE(inspecteurs, nullptr);
    EXPECT_EQ(fonction->text().toStdString(), "Affecter une fonction aux personnels sélectionnés");
    QMenu* m = OuvrirMenu("MenuEdition");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(fonction->isVisible());
    EXPECT_FALSE(fonction->isEnabled()) << "nobody selected";
    m->close();

    // The plain click selects Roux alone; Ctrl then adds Blanc instead of replacing the selection.
    Choisir("Roux");
    Choisir("Blanc", Qt::ControlModifier);
    m = OuvrirMenu("MenuEdition");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(civilite->isEnabled());
    EXPECT_TRUE(fonction->isEnabled());
    // Stays greyed with two members selected, so a selection alone does not enable it.
    EXPECT_FALSE(inspecteurs->isEnabled()) << "not the inspectors list";
    test::SauverImage(m, "MenuEdition-Personnels");
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(fonction).center());
    essai_coquille::TournerJusquAOisivete();
    for (const char* nom : {"Roux", "Blanc"}) {
        // The initial picks the first name: 'R' gives Roux Lea, otherwise Blanc Yves. The search
        // also makes that agent current, which the next line relies on.
        ASSERT_TRUE(AgentsChercherParNom(nom, nom[0] == 'R' ? "Lea" : "Yves"));
        EXPECT_EQ(FonctionAgent(StockageNumeroRecordCourant(UniteAgents().Table())), documentaliste) << nom;
    }
    // Petit was never clicked, so this shows the command reached only the selected members.
    ASSERT_TRUE(AgentsChercherParNom("Petit", "Jean"));
    EXPECT_NE(FonctionAgent(StockageNumeroRecordCourant(UniteAgents().Table())), documentaliste);
    test::SauverImage(f, "ListePersonnels-Fenetre-Fonction");
}

} // namespace
} // namespace tvl
