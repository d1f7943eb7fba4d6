// The discipline tab's first view in the real program on the demonstration base, the supervisor
// logged in: a pupil clicked in the docked pupil panel has his punishments listed, the creation row
// gives him one more through the creation dialog, the new one selected shows the entry window below
// the list; the base saved and opened again keeps it.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "PunitionsEssai.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/PanelEleves.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/AffSaisiePunition.h"
#include "schoollife/discipline/CreationPunition.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "schoollife/discipline/PagePunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {
namespace {

// Today a school day, and the selections, the remembered view, period and entry mode that other
// tests leave behind set back as at program start: the pupil clicked and his list owe nothing to the
// order the tests ran in.
class AffSaisiePunitionDemo : public essai_demo::PunitionsSurDemo {
public:

    static std::vector<uint32_t> PunitionsDe(uint32_t eleve) {
        struct Parcours {
            uint32_t Eleve;
            std::vector<uint32_t> Punitions;
        } p{eleve, {}};
        PunitionsParcourir(
            [](void* d) {
                auto* q = static_cast<Parcours*>(d);
                if (PunitionCourante().Eleve == q->Eleve) q->Punitions.push_back(StockageNumeroRecordCourant(UnitePunitions().Table()));
                return false;
            },
            &p);
        return p.Punitions;
    }
    static void CliquerCellule(TVyxCustomList* l, int col, int row) {
        vcl::TRect r;
        l->RectangleCellule(col, row, r);
        ASSERT_FALSE(r.Empty()) << "cell " << col << ", " << row << " out of sight";
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(AffSaisiePunitionDemo, UneNouvellePunitionDUnEleveGardeeALEnregistrement) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
    ASSERT_EQ(VuePunitionsCourante(), kVueSaisiePunitions);
    TFicheAffSaisiePunition* v = FicheAffSaisiePunition();
    ASSERT_TRUE(v && v->PanelFond->isVisible());
    ASSERT_TRUE(FicheListeElevesSelection && FicheListeElevesSelection->ListeElevesSelection->isVisible()) << "the pupil panel docked";

    // a class chosen above the panel, whatever it showed before, then its first pupil clicked
    ASSERT_EQ(ChoisirEleves("6A", 1).size(), 1u);
    const uint32_t eleve = ElevesCourants().front();
    const size_t avant = PunitionsDe(eleve).size();
    auto* l = v->ListePunition->Liste;
    EXPECT_EQ(size_t(l->RowCount() - l->FixedRows()), avant) << "his punishments listed";
    ASSERT_EQ(l->FixedRows(), 2) << "the creation row";

    const uint32_t nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
    ASSERT_NE(nature, 0u);
    bool ouvert = false;
    {
        test::Repondeur<TFicheCreationPunition> r([&](TFicheCreationPunition* d) {
            ouvert = true;
            TVyxStringList* natures = d->ListePunition;
            const int rang = int(StockagePositionDuRecord(UniteNaturesPunition().Table(), nature, UniteNaturesPunition().Description().IndexNom));
            vcl::TRect cellule;
            natures->RectangleCellule(0, rang + natures->FixedRows() - 1, cellule);
            QTest::mouseClick(natures->Client(), Qt::LeftButton, {}, QPoint((cellule.Left + cellule.Right) / 2, (cellule.Top + cellule.Bottom) / 2));
            QTest::mouseClick(d->BtnValider, Qt::LeftButton, {}, d->BtnValider->rect().center());
        });
        ASSERT_NO_FATAL_FAILURE(CliquerCellule(l, 0, l->FixedRows() - 1));
    }
    ASSERT_TRUE(ouvert);
    const std::vector<uint32_t> apres = PunitionsDe(eleve);
    ASSERT_EQ(apres.size(), avant + 1);
    EXPECT_EQ(size_t(l->RowCount() - l->FixedRows()), avant + 1);
    const std::vector<uint32_t> choisies = v->PunitionsDesLignesSelectionnees();
    ASSERT_EQ(choisies.size(), 1u) << "the new one selected";
    EXPECT_EQ(LireEnregistrement<Punition>(choisies.front())->Nature, nature);
    QWidget* saisie = PanneauSaisiePunition();
    ASSERT_TRUE(saisie);
    EXPECT_TRUE(saisie->isVisible() && v->ScrollBoxInterfaceDeSaisie->isAncestorOf(saisie)) << "the entry window below the list";
    test::SauverImage(f, "onglet-punitions-vue1-saisie-administrateur");

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    EXPECT_EQ(PunitionsDe(eleve).size(), avant + 1) << "kept in the base";
}

} // namespace
} // namespace tvl
