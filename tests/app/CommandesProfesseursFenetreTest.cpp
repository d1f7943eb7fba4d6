// The edit menu's commands of the teachers list in the real main window: a new base by the shell's
// command, the data tab on its teachers page, greyed entries until teachers are clicked in the list,
// then a civility given to the two selected teachers from the menu, opened and clicked with the
// mouse. The civility chooser is replaced by a fixed answer (its dialog has its own tests).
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
#include "people/EditeursProfesseurs.h"
#include "people/FicheDonnees.h"
#include "people/ListeProfesseurs.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlProfesseur.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {
namespace {

// Drives one command from the menu to the stored records and checks both who receives the value
// and who does not. The fixture logs in and opens the window, then its static helpers turn a
// teacher's name into a grid row and that row into a mouse click. The test builds its data, opens
// the teachers page, selects two of three teachers and runs the command on them. The helpers read
// the list's current sort order at every call, so they need the teachers page to be open and the
// teachers extracted beforehand.
class CommandesProfesseursFenetre : public essai_coquille::FenetreEssai {
public:
    // the user the test logs in
    ::essai::ConnexionEssai connexion_;

    // The login comes before the window so that it opens with this user's rights. A failed
    // assertion here makes GoogleTest skip the test body.
    void SetUp() override {
        // an office user who may see and change the teachers' files
        ASSERT_TRUE(connexion_.Connecter(::essai::kSecretaire));
        OuvrirFenetre(1280, 700);
    }
    // Dereferences the sheet directly, so the teachers page must exist first; the test asserts
    // this before its first click.
    static TVyxSortedStringList* L() { return FicheListeProfesseurs()->ListeProfesseurs; }
    // Gives the grid row, not the index in the sort table: with one fixed row, index 0 becomes row
    // 1. The first matching name wins, and -1 means not found. Reading each name moves the table's
    // current record, hence the saved position.
    static int LigneDe(const std::string& nom) {
        TPositionSauvee garde(UniteProfesseurs().Table());
        const auto& t = TableTriProfesseurs();
        for (size_t i = 0; i < t.size(); ++i) {
            StockageAllerAuRecord(UniteProfesseurs().Table(), t[i].Professeur);
            if (ProfesseurCourant().Nom.Texte() == nom) return int(i) + L()->Liste->FixedRows();
        }
        return -1;
    }
    // A plain click replaces the selection, while Ctrl adds to it. A failed assertion leaves only
    // this helper, not the calling test.
    static void Choisir(const std::string& nom, Qt::KeyboardModifiers touches = {}) {
        const int row = LigneDe(nom);
        ASSERT_GE(row, 0) << nom;
        vcl::TRect r;
        // The column is looked up by name and then by displayed position, so the click still lands
        // on it if the columns are reordered.
        L()->RectangleCellule(L()->LirePositionAfficheeColonne(L()->LireNumeroColonne("ColProfNom")) - 1, row, r);
        QTest::mouseClick(L()->Liste->Client(), Qt::LeftButton, touches, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(CommandesProfesseursFenetre, UneCiviliteDonneeParLeMenuAuxProfesseursChoisis) {
    ASSERT_TRUE(RegistreCoquille().Executer("CmdNouveau"));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(BaseChargee());
    ASSERT_TRUE(CreerProfesseur("Roux", "Lea"));
    ASSERT_TRUE(CreerProfesseur("Blanc", "Yves"));
    ASSERT_TRUE(CreerProfesseur("Petit", "Jean"));
    ExtraireTousProfesseurs(true);
    const uint32_t madame = StockageRecordALaPosition(UniteCivilites().Table(), 2, 2);
    // With a zero id, the equality checks at the end would pass on civility fields still at zero.
    ASSERT_NE(madame, 0u);
    essai::GardeCrochet garde(DialoguesEcrans);
    DialoguesEcrans.ChoisirCiviliteProfesseur = [madame](QWidget*, uint32_t& civilite) {
        // The answer goes back through the reference, and true stands for a confirmed choice.
        civilite = madame;
        return true;
    };

    SelectionnerOnglet(kOngletDonnees, kPageProfesseurs, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(VueRessourceCourante, kVueRessourceProfesseurs);
    ASSERT_NE(FicheListeProfesseurs(), nullptr);
    QAction* civilite = FicheMenus()->Action("CmdAffecterCiviliteProfesseurs");
    QAction* profil = FicheMenus()->Action("CmdAffecterAutorisationProfesseurs");
    QAction* discipline = FicheMenus()->Action("CmdAffecterDisciplineProfesseurs");
    ASSERT_NE(civilite, nullptr);
    ASSERT_NE(profil, nullptr);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(civilite->text().toStdString(), "Affecter une civilité aux professeurs sélectionnés");
    QMenu* m = OuvrirMenu("MenuEdition");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(civilite->isVisible());
    EXPECT_FALSE(civilite->isEnabled()) << "nobody selected";
    // An open popup menu grabs the mouse, so it is closed before the list is clicked.
    m->close();

    Choisir("Roux");
    // Without Ctrl, Blanc would replace Roux and only one teacher would be changed.
    Choisir("Blanc", Qt::ControlModifier);
    m = OuvrirMenu("MenuEdition");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(civilite->isEnabled());
    EXPECT_TRUE(profil->isEnabled());
    EXPECT_TRUE(discipline->isEnabled());
    test::SauverImage(m, "MenuEdition-Professeurs");
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(civilite).center());
    essai_coquille::TournerJusquAOisivete();
    for (auto [nom, prenom] : {std::pair{"Roux", "Lea"}, std::pair{"Blanc", "Yves"}}) {
        // The search makes the teacher found the current record, which the next line reads.
        ASSERT_TRUE(ProfesseursTrouverParNomPrenom(nom, prenom));
        EXPECT_EQ(ProfesseurCourant().Civilite, madame) << nom;
    }
    // Petit was never selected, so this catches a command that writes to the whole list.
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Petit", "Jean"));
    EXPECT_NE(ProfesseurCourant().Civilite, madame);
    test::SauverImage(f, "ListeProfesseurs-Fenetre-Civilite");
}

} // namespace
} // namespace tvl
