#pragma once
// The sanctions page in the real program on the demonstration base, over the punishments' fixture:
// the page reached by its tab and a sub-screen by its button, sanctions made in pupil files where
// a test needs some before it starts, rows of the sanctions of the selected pupils clicked. The
// sub-screen the page reopens on, the entry window's mode, the proposed durations and the selected
// sanctions are given back.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Boucle.h"
#include "GardeCrochet.h"
#include "PunitionsEssai.h"
#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/AffSaisieSanction.h"
#include "schoollife/discipline/FicheListeSanctions.h"
#include "schoollife/discipline/FicheSaisieSanction.h"
#include "schoollife/discipline/LiensPagePunitions.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "schoollife/discipline/PageSanctions.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl::essai_demo {

class SanctionsSurDemo : public PunitionsSurDemo {
public:
    ::essai::GardeCrochet<int> modeSanction_{ModeFenetreSanction}, modeListe_{ModeSaisieListeSanctions};
    ::essai::GardeCrochet<std::vector<uint32_t>> dureesProposees_{DureesProposeesSanction};
    const int sousEcranMemorise_ = SousEcranSanctionsMemorise();

    SanctionsSurDemo() {
        // the page opens on its first sub-screen, as at program start
        DefinirSousEcranSanctionsMemorise(kSousEcranSaisieSanctions);
        // the list's entry window hidden until its button, as at program start
        ModeFenetreSanction = ModeSaisieListeSanctions = 0;
        LongSetVider(SanctionsSelectionnees);
    }
    void TearDown() override {
        PunitionsSurDemo::TearDown();
        DefinirSousEcranSanctionsMemorise(sousEcranMemorise_);
        LongSetVider(SanctionsSelectionnees);
    }

    // The natures the school would have set up too, where the base has none.
    static void PreparerSanctions() {
        PreparerParametres();
        if (NaturesSanctionNombre() == 0) NaturesSanctionCreerParDefaut();
    }
    static uint32_t NatureDeGenre(uint8_t genre) {
        for (uint32_t n : NaturesSanctionNumeros())
            if (NatureSanctionDonnerGenre(n) == genre) return n;
        return 0;
    }
    // The n-th behaviour object (from 1).
    static uint32_t ObjetComportement(uint32_t n) {
        TPositionSauvee garde(UniteObjetsDossier().Table());
        return ObjetsDossierAllerAuNieme(n, 0) ? StockageNumeroRecordCourant(UniteObjetsDossier().Table()) : 0;
    }

    // The discipline tab by its button, the page "Sanctions" by its tab, then the sub-screen by the
    // page's button.
    void OuvrirSousEcran(int sousEcran) {
        if (OngletCourant != kOngletSanctions) {
            ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
        }
        if (PageSanctionsCourante() != kPageSanctions) {
            auto* onglets = f->findChild<QTabWidget*>("OngletSanction");
            ASSERT_NE(onglets, nullptr);
            ASSERT_TRUE(onglets->isTabVisible(kPageSanctions)) << "no sanctions page for this user";
            QTabBar* barre = onglets->tabBar();
            QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kPageSanctions).center());
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_EQ(PageSanctionsCourante(), kPageSanctions);
        if (SousEcranSanctionsCourant() != sousEcran) {
            ASSERT_NO_FATAL_FAILURE(Cliquer(BoutonSousEcranSanctions(sousEcran)));
        }
        ASSERT_EQ(SousEcranSanctionsCourant(), sousEcran);
    }
    // The first n pupils of the class clicked in the docked pupil panel of sub-screen 1.
    static std::vector<uint32_t> ChoisirElevesSanctions(const std::string& classe, int n) {
        TFicheAffSaisieSanction* v = FicheAffSaisieSanction();
        EXPECT_NE(v, nullptr);
        if (!v) return {};
        return ChoisirElevesDuPanneau(v->ComboClasses, classe, n);
    }

    // A sanction decided today for the pupil, in a new pupil file of that behaviour object; a
    // temporary exclusion starts today for `duree` days from the morning. Its record number.
    static uint32_t CreerSanction(uint32_t eleve, uint8_t genre, uint32_t objet, float duree = 0) {
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleve;
        s.Nature = NatureDeGenre(genre);
        s.ObjetDossier = objet;
        s.Date = Aujourdhui();
        if (genre == kSanctionExclusionTemporaire) {
            s.Debut = Aujourdhui();
            s.Fin = Aujourdhui() + std::ceil(duree) - 1;
            s.Duree = duree;
            s.GenreDuree = 0;
        }
        EXPECT_TRUE(SanctionCreerDansDossier(s, objet));
        return StockageNumeroRecordCourant(UniteSanctions().Table());
    }
    // Every sanction of the base.
    static std::vector<Sanction> Sanctions() {
        std::vector<Sanction> v;
        ParcourirNumeros(UniteSanctions().Table(), [&] {
            v.push_back(SanctionCourante());
            return false;
        });
        return v;
    }
    static uint32_t NumeroDeLIdent(uint32_t ident) {
        uint32_t n = 0;
        ParcourirNumeros(UniteSanctions().Table(), [&] {
            if (SanctionCourante().Ident == ident) n = StockageNumeroRecordCourant(UniteSanctions().Table());
            return n != 0;
        });
        return n;
    }
    // The pupil files holding the sanction.
    static std::vector<uint32_t> DossiersDeLaSanction(uint32_t sanction) {
        std::vector<uint32_t> v;
        ElementsDossierParcourirDe(
            kElementSanction, sanction,
            [](void* p) {
                static_cast<std::vector<uint32_t>*>(p)->push_back(ElementDossierCourant().Dossier);
                return false;
            },
            &v);
        return v;
    }

    // The sanctions the list of sub-screen 1 shows.
    static std::set<uint32_t> SanctionsListees() {
        std::set<uint32_t> s;
        for (uint32_t p = 1; p <= LignesSanctionsNombre(); ++p)
            if (const auto l = LigneSanctionALaPosition(p)) s.insert(l->Sanction);
        return s;
    }
    // The rows of those sanctions clicked on their nature, the first alone, the others with Ctrl.
    static void ChoisirSanctions(const std::vector<uint32_t>& sanctions) {
        TFicheAffSaisieSanction* v = FicheAffSaisieSanction();
        ASSERT_NE(v, nullptr);
        auto* l = v->ListeSanction->Liste;
        const int colonne = l->LirePositionAfficheeColonne(l->LireNumeroColonne("ColNatureSanction")) - 1;
        for (size_t i = 0; i < sanctions.size(); ++i) {
            ASSERT_GT(PositionLigneSanction(sanctions[i]), 0u) << sanctions[i];
            vcl::TRect r;
            l->RectangleCellule(colonne, int(PositionLigneSanction(sanctions[i])) + l->FixedRows() - 1, r);
            ASSERT_FALSE(r.Empty()) << "row of sanction " << sanctions[i] << " out of sight";
            QTest::mouseClick(l->Client(), Qt::LeftButton, i ? Qt::ControlModifier : Qt::NoModifier, Milieu(r));
            essai_coquille::TournerJusquAOisivete();
        }
    }
};

} // namespace tvl::essai_demo
