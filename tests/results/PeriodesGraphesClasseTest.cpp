// The shared period chooser while the graphs view lays out its graphs: its list greyed while the
// evolution graph, which walks every period itself, is the only one shown, and given back as soon
// as another graph shows. On the averages' school of the marks tests, the chooser docked in a host
// of its own (the results' Classes page docks none).
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <vector>

#include "controls/LiensCoquille.h"
#include "dialogs/AffichagePeriode.h"
#include "marks/EcoleMoyennes.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/EcnAffResultatClasseGraphique.h"

using namespace tvl;

namespace {

class PeriodesGraphesEcole : public essai::EcoleDesMoyennes {
protected:
    TFicheAffichageResultatClasseGraphique* f = nullptr;
    TGraphesAffiches avant_ = GraphesAffiches;
    QWidget hote_;

    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        hote_.resize(200, 22);
        hote_.show();
        AfficherPanelPeriode(&hote_, 0, false);
        f = new TFicheAffichageResultatClasseGraphique();
        FicheAffichageResultatClasseGraphique = f;
        f->resize(1000, 700);
        f->PanelAffichageResultatClasseGraphique->setGeometry(0, 0, 1000, 700);
        f->show();
    }
    void TearDown() override {
        delete f;
        FicheAffichageResultatClasseGraphique = nullptr;
        GraphesAffiches = avant_;
        LibererTablesGraphe();
        RetirerPanelPeriode();
        // The program frees the forms given to the registry at idle time: not later than here.
        LibererFichesOuvertes();
        essai::EcoleDesMoyennes::TearDown();
    }
    // Those kinds shown for the class and pupil A, laid out; the chooser's list enabled after it.
    bool ListeActiveApres(std::vector<int32_t> genres) {
        ConstruireDonneesGraphe({classe}, {A});
        TGraphesAffiches a;
        for (int32_t g : genres) a.Types[a.Nombre++] = g;
        GraphesAffiches = a;
        ConfigurerGraphesResultats();
        f->Disposer();
        QApplication::processEvents();
        return FicheAffichagePeriode->CBPeriode->isEnabled();
    }
};

TEST_F(PeriodesGraphesEcole, ListeGriseePourLEvolutionSeule) {
    ASSERT_NE(FicheAffichagePeriode, nullptr);
    ASSERT_TRUE(FicheAffichagePeriode->CBPeriode->isEnabled());
    const struct {
        const char* Nom;
        std::vector<int32_t> Genres;
        bool Active;
    } cas[] = {
        {"the evolution alone", {kGrapheEvolution}, false},
        {"the bars beside it", {kGrapheEvolution, kGrapheBarre}, true},
        {"the evolution alone again", {kGrapheEvolution}, false},
        {"the bars alone", {kGrapheBarre}, true},
        {"no graph", {}, true},
        {"the four", {kGrapheBarre, kGrapheAraignee, kGrapheEcart, kGrapheEvolution}, true},
    };
    for (const auto& c : cas) EXPECT_EQ(ListeActiveApres(c.Genres), c.Active) << c.Nom;
}

} // namespace
