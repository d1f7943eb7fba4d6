// The absences tab of the settings dialog, opened from the settings menu by the supervisor logged in
// with the profiles file: the time grid shown on its sub-page, a step changed with the mouse, the
// tab left and reopened, then the base saved, reopened and read again.
#include "Artefacts.h"
#include "ParametresFenetreEssai.h"

#include <QApplication>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "admin/parameters/Parametres.h"
#include "admin/settings/GrilleHoraire.h"
#include "admin/settings/OngletAbsences.h"
#include "admin/settings/ParametresGeneraux.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

class OngletAbsencesFenetre : public essai_coquille::ParametresFenetreEssai {
public:
    ::essai::GardeCrochet<int> sousPage_{SousPageAbsencesRetenue};

    // Settings > Absences chosen with the mouse.
    void OuvrirAbsencesParLeMenu(const std::function<void(TFicheParamGeneraux*)>& pendant) {
        ChoisirDansLeMenu("CmdParametresAbsences", pendant);
    }
    static void CliquerOngletParametres(TFicheParamGeneraux* d, int onglet) {
        const int place = TFicheParamGeneraux::PlaceDeLOnglet(onglet);
        ASSERT_TRUE(d->Onglets->isTabVisible(place)) << onglet;
        QTest::mouseClick(d->Onglets, Qt::LeftButton, {}, d->Onglets->tabRect(place).center());
    }
    // The grid sub-page is the one shown.
    static void VerifierGrilleMontree(TFicheParametreGrille* f) {
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->PanelAbsences->isVisible());
        EXPECT_EQ(f->PageAbsences->currentIndex(), int(spaGrilleHoraire));
        EXPECT_TRUE(f->PageGrille->isVisible());
        EXPECT_EQ(f->PageAbsences->tabText(0).toStdString(), "Grille horaire");
        // the reasons and the options are offered beside it
        for (int i = 1; i < 4; ++i) EXPECT_TRUE(f->PageAbsences->isTabVisible(i)) << i;
    }
};

// The step from 30 to 15 minutes clicked on the grid; leaving the tab for another one applies the
// closing once (the dialog's own closing finds nothing more to do) and the tab reopened shows the new
// step; the base saved, closed, reopened and read again.
TEST_F(OngletAbsencesFenetre, LePasDeQuinzeMinutesResteApresLaBaseRelue) {
    ASSERT_EQ(PlacesParHeure(), 2);
    const int32_t heures = HeuresParJour();
    OuvrirAbsencesParLeMenu([&](TFicheParamGeneraux* d) {
        EXPECT_EQ(d->Pile->currentWidget(), d->Pages[opAbsences]);
        TFicheParametreGrille* f = FicheParametreGrille;
        VerifierGrilleMontree(f);
        if (!f) return;
        TPageGrilleHoraire* g = f->PageGrille;
        EXPECT_TRUE(g->BoutonsPas[1]->isChecked());
        EXPECT_TRUE(g->BoutonsPas[2]->isEnabled());
        QTest::mouseClick(g->BoutonsPas[2], Qt::LeftButton);
        EXPECT_EQ(PlacesParHeure(), 4);
        EXPECT_EQ(MinutesParPlace(), 15);
        EXPECT_EQ(PlacesParJour(), 4 * heures);
        EXPECT_EQ(g->Bornes.size(), size_t(PlacesParJour() + 1));
        EXPECT_TRUE(g->GrilleChangee());
        QTest::qWait(20);
        d->grab().save(::essai::DossierArtefacts() + "/onglet-absences-grille.png", "PNG");

        // another tab: the absences form is given back, its labels freed
        CliquerOngletParametres(d, opAnneeScolaire);
        EXPECT_EQ(d->Pile->currentWidget(), d->Pages[opAnneeScolaire]);
        EXPECT_TRUE(f->Fermee);
        EXPECT_TRUE(g->Bornes.empty());
        // back again: a new form, its snapshot taken on the new step
        CliquerOngletParametres(d, opAbsences);
        ASSERT_NE(FicheParametreGrille, nullptr);
        EXPECT_FALSE(FicheParametreGrille->Fermee);
        VerifierGrilleMontree(FicheParametreGrille);
        EXPECT_TRUE(FicheParametreGrille->PageGrille->BoutonsPas[2]->isChecked());
        EXPECT_FALSE(FicheParametreGrille->PageGrille->GrilleChangee());
    });
    EXPECT_TRUE(FicheParametreGrille == nullptr || FicheParametreGrille->Fermee);
    EXPECT_TRUE(BaseModifiee());
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("Grille.TVL").toStdString();
    Enregistrer(chemin);
    FermerBase();
    ASSERT_TRUE(OuvrirBase(chemin, false));
    TournerJusquAOisivete();
    EXPECT_EQ(PlacesParHeure(), 4);
    EXPECT_EQ(MinutesParPlace(), 15);
    EXPECT_EQ(PlacesParJour(), 4 * heures);
    OuvrirAbsencesParLeMenu([&](TFicheParamGeneraux*) {
        ASSERT_NE(FicheParametreGrille, nullptr);
        EXPECT_TRUE(FicheParametreGrille->PageGrille->BoutonsPas[2]->isChecked());
        EXPECT_EQ(FicheParametreGrille->PageGrille->Bornes.size(), size_t(PlacesParJour() + 1));
    });
}

// Each sub-page asked for is shown, and one that does not exist falls back on the grid; the form
// opened over an earlier one still in the open-form registry replaces it.
TEST_F(OngletAbsencesFenetre, LaSousPageDemandeeEstMontree) {
    const struct {
        int demandee, montree;
    } cas[] = {{1, spaMotifAbsence}, {2, spaMotifRetard}, {3, spaOptions}, {7, spaGrilleHoraire}, {0, spaGrilleHoraire}};
    for (const auto& c : cas) {
        DansLaFenetre([&c] { OuvrirParametresGeneraux(opAbsences, c.demandee); },
                      [&](TFicheParamGeneraux*) {
                          EXPECT_EQ(SousPageAbsencesRetenue, c.demandee);
                          ASSERT_NE(FicheParametreGrille, nullptr);
                          EXPECT_EQ(FicheParametreGrille->PageAbsences->currentIndex(), c.montree) << c.demandee;
                          if (c.montree == spaGrilleHoraire) VerifierGrilleMontree(FicheParametreGrille);
                      });
    }
}

} // namespace
} // namespace tvl
