// The guardians data page in the real main window: a new base by the shell's command, the data tab
// on its guardians page, two guardians clicked in the list and their pupils in the page at the
// right, then a double click on a pupil that leads to his file in the same tab's pupils page.
// Pictures in build/test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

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
#include "people/EssaiResponsables.h"
#include "people/FicheDonnees.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/guardians/EcnAffDonneeResponsable.h"
#include "people/pupils/guardians/EcnAffListeRespEleve.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "platform/vcl/Forms.h"

namespace tvl {
namespace {

// Drives the guardians page through simulated mouse clicks and checks the shell's state after each
// one. The fixture logs a user in, opens the window and checks the registrations; the test then
// creates and fills a base, and picks guardians through Choisir. Each action is followed by a turn
// of the event loop until idle, so the expectations read the state its handlers leave.
class DonneeResponsableFenetre : public essai_coquille::FenetreEssai {
public:
    // the user the test logs in
    ::essai::ConnexionEssai connexion_;
    void SetUp() override {
        // an office user, who may see the pupils' files
        ASSERT_TRUE(connexion_.Connecter(::essai::kSecretaire));
        OuvrirFenetre(1024, 700);
        // A fatal failure in SetUp keeps the test body from running, so a missing registration
        // shows up here and not as a page that fails to open.
        ASSERT_TRUE(RegistreCoquille().OngletEnregistre(kOngletDonnees));
        ASSERT_TRUE(RegistreCoquille().VueRessourceEnregistree(kVueRessourceResponsables));
    }
    // Looked up afresh at each call and dereferenced unchecked: the guardians page must already be
    // open.
    TVyxSortedStringList* ListeResp() { return FicheListeResponsables()->ListeResponsables; }
    // Clicks the row that matches both the record and the rank, since the record number alone does
    // not tell apart two rows of one record. The touches are the keys held during the click.
    void Choisir(uint32_t fiche, uint32_t rang, Qt::KeyboardModifiers touches = {}) {
        const auto& l = LignesTriResponsables();
        int row = -1;
        // The index in the sorted lines is shifted by the grid's header rows: with one fixed row,
        // index 2 is grid row 3.
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].Responsables == fiche && l[i].Rang == rang) row = int(i) + ListeResp()->Liste->FixedRows();
        ASSERT_GE(row, 0);
        vcl::TRect r;
        // The column is found by name and then by its displayed position, so the click follows a
        // moved column; the position counts from one, the cell from zero.
        ListeResp()->RectangleCellule(ListeResp()->LirePositionAfficheeColonne(ListeResp()->LireNumeroColonne("ColResponsableNom")) - 1,
                                      row, r);
        QTest::mouseClick(ListeResp()->Liste->Client(), Qt::LeftButton, touches, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(DonneeResponsableFenetre, DesResponsablesALaFicheDeLeurEleve) {
    ASSERT_TRUE(RegistreCoquille().Executer("CmdNouveau"));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(BaseChargee());
    const essai::BaseResponsables b = essai::ConstruireBaseResponsables();
    ASSERT_NE(b.AutreFamille, 0u);

    SelectionnerOnglet(kOngletDonnees, kPageResponsables, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(PageDonneesCourante(), kPageResponsables);
    ASSERT_EQ(VueRessourceCourante, kVueRessourceResponsables);
    ASSERT_TRUE(DonneeResponsableAncree());
    ASSERT_NE(FicheListeRespEleve(), nullptr);
    EXPECT_TRUE(FicheListeRespEleve()->ListeEleves->isVisible());
    EXPECT_TRUE(ElevesDuResponsable().empty());

    Choisir(b.Famille, 1);
    // Control adds this guardian to the one already selected, so the page gathers the pupils of
    // both.
    Choisir(b.AutreFamille, 1, Qt::ControlModifier);
    std::vector<uint32_t> eleves;
    for (const LigneEleveDuResponsable& l : ElevesDuResponsable()) eleves.push_back(l.Eleve);
    // The order counts too: Marie at index 1 is what the double click below relies on.
    EXPECT_EQ(eleves, (std::vector<uint32_t>{b.Luc, b.Marie, b.Paul}));
    // Three rows for three pupils: this grid has no header row, so row 1 is the second pupil
    // without any shift.
    EXPECT_EQ(FicheListeRespEleve()->ListeEleves->Liste->RowCount(), 3);
    test::SauverImage(f, "DonneeResponsable-Fenetre");

    // Marie, the second row
    vcl::TRect r;
    FicheListeRespEleve()->ListeEleves->RectangleCellule(0, 1, r);
    QTest::mouseDClick(FicheListeRespEleve()->ListeEleves->Liste->Client(), Qt::LeftButton, {},
                       QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(OngletCourant, kOngletDonnees);
    EXPECT_EQ(PageDonneesCourante(), kPageEleves);
    EXPECT_EQ(VueRessourceCourante, kVueRessourceEleves);
    // Exactly one pupil must be selected before the first is read.
    ASSERT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 1u);
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].Premier(), b.Marie);
    EXPECT_TRUE(DonneeEleveAncree());
    EXPECT_EQ(SousVueDonneeEleveCourante, kSousVueFiches);
    EXPECT_FALSE(DonneeResponsableAncree());
    test::SauverImage(f, "DonneeResponsable-Fenetre-FicheMarie");
}

} // namespace
} // namespace tvl
