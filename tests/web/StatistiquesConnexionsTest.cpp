// The parents' statistics page laid out from the usage tables with the drawing objects: the yearly
// histogram of the monthly totals, the day-by-day histogram and the pages' shares of the month
// shown first, and, after a mouse click on October's bar, October's days and shares under its
// title. The page is drawn on a bare host, no user logged in.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "controls/Ecran.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiFamilles.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "tables/web/TvlStatsPageInternet.h"
#include "tables/web/TvlStatsUtilisateurInternet.h"
#include "web/DessinStatistiques.h"
#include "web/StatistiquesConnexions.h"

using namespace tvl;

namespace {

class StatistiquesConnexionsPage : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        for (TUniteTable* u : {&UniteResponsables(), &UniteStatsUtilisateurInternet(), &UniteStatsPageInternet(), &UniteOptionsPublication()})
            u->DefinirTable();
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2026, 9, 1);
        c.DernierJour = c.PremierJour + 364;
        EcrireCalendrier(c);
        OptionsPublicationDeclarerDefauts();
        hote_ = std::make_unique<TVyxPanel>();
        hote_->SetBounds(0, 0, 900, 1400);
        hote_->show();
    }
    void TearDown() override {
        doc_.reset();
        hote_.reset();
        essai::RendreBase();
    }
    // A guardians record whose guardian 1 holds that login, with a password: its Ident.
    static uint32_t FamilleStatPage(const std::string& login) {
        EXPECT_NE(::essai::FamilleAvecAccesInternet(login, "MDP"), 0u) << login;
        return ResponsablesCourant().Ident;
    }
    // One parents' connection record per guardian, with its days of October and November, read as
    // the web server writes them.
    static void ConnexionsStatPage(const std::vector<std::pair<uint32_t, std::pair<uint32_t, uint32_t>>>& comptes) {
        std::vector<uint8_t> octets;
        uint32_t ident = 0;
        for (const auto& [responsable, jours] : comptes) {
            std::vector<uint8_t> d(64, 0);
            EcrireU32(++ident, d.data());
            d[4] = kPublicParents;
            EcrireU32(responsable, d.data() + 8);
            EcrireU32(1, d.data() + 12);
            EcrireU32(jours.first, d.data() + 16 + 4 * 9);
            EcrireU32(jours.second, d.data() + 16 + 4 * 10);
            octets.insert(octets.end(), d.begin(), d.end());
        }
        FluxBaseMemoire flux(octets);
        StatsUtilisateurInternetCharger(flux, uint32_t(comptes.size()));
    }
    static void LecturesStatPage(uint8_t page, double date, int32_t visites, uint32_t ident) {
        std::vector<uint8_t> d(32, 0);
        EcrireU32(ident, d.data());
        d[4] = page;
        d[5] = kPublicParents;
        EcrireDouble(date, d.data() + 8);
        EcrireU32(uint32_t(visites), d.data() + 16);
        FluxBaseMemoire flux(d);
        StatsPageInternetCharger(flux, 1);
    }
    std::unique_ptr<TVyxPanel> hote_;
    std::unique_ptr<TObjetGraphique> doc_;
};

TEST_F(StatistiquesConnexionsPage, PageDesParentsEtClicSurOctobre) {
    const uint32_t a = FamilleStatPage("DUPONT"), b = FamilleStatPage("MARTIN");
    // October: DUPONT on the 5th and 6th, MARTIN on the 6th; November: DUPONT on the 2nd
    ConnexionsStatPage({{a, {1u << 5 | 1u << 6, 1u << 2}}, {b, {1u << 6, 0}}});
    PreparerStatistiques();
    const TablesStatistiques& t = TablesStatistiquesPreparees();
    std::vector<uint8_t> genres;
    for (uint32_t i = 0; i < kNombrePositionsOnglets && genres.size() < 2; ++i)
        if (const uint8_t g = OngletDesEspaces(kPublicParents, i)) genres.push_back(g);
    ASSERT_EQ(genres.size(), 2u);
    LecturesStatPage(genres[0], EncoderDate(2026, 10, 5), 3, 1);
    LecturesStatPage(genres[1], EncoderDate(2026, 11, 2), 1, 2);

    doc_ = std::make_unique<TObjetGraphique>(hote_.get());
    // on 15 January: December is shown first
    ASSERT_TRUE(ConstruireStatistiques(kPublicParents, EncoderDate(2027, 1, 15)));
    doc_->Construire();
    doc_->Redimensionner(hote_.get());
    std::vector<int32_t> genresElements;
    for (const ElementGraphique& e : doc_->Elements()) genresElements.push_back(e.Genre);
    EXPECT_EQ(genresElements, (std::vector<int32_t>{kElementZoneTexte, kElementHistogramme, kElementZoneTexte, kElementHistogrammeBasculable,
                                                    kElementGraphBarresBasculable}));
    EXPECT_EQ(doc_->Histogrammes().Definitions.size(), 13u) << "the year and one per month";
    EXPECT_EQ(doc_->GraphesBarres().Definitions.size(), 12u);

    TObjetComposeHistogramme* annee = doc_->Histogrammes().Emplacements[1];
    TObjetComposeHistogramme* jours = doc_->Histogrammes().Emplacements[2];
    TObjetComposeGraphBarres* parts = doc_->GraphesBarres().Emplacements[1];
    TObjetComposeZoneTexte* titre = doc_->ZonesTexte().Emplacements[2];
    ASSERT_TRUE(annee && jours && parts && titre);
    ASSERT_EQ(annee->Barres().size(), 12u);
    EXPECT_EQ(titre->Caption(), TraduireCle("TvlAffStatsFreqMensuelle") + t.NomsLongs[3]);
    EXPECT_GT(annee->Barres()[1]->Height(), annee->Barres()[2]->Height()) << "October's 3 days above November's 1";
    EXPECT_EQ(annee->Barres()[3]->Height(), 0) << "no day in December";
    EXPECT_EQ(jours->NombreGraduations(), 0) << "December's histogram: no connection";
    EXPECT_EQ(jours->PanelGraphe->Caption(), TraduireCle("TvlStatsFreqMessageHisto") + t.NomsLongs[3]);

    // October, by the mouse on its bar
    QWidget* octobre = annee->Barres()[1];
    QTest::mouseClick(octobre, Qt::LeftButton, Qt::NoModifier, QPoint(octobre->width() / 2, octobre->height() / 2));
    EXPECT_EQ(titre->Caption(), TraduireCle("TvlAffStatsFreqMensuelle") + t.NomsLongs[1]);
    ASSERT_EQ(jours->Barres().size(), 31u);
    EXPECT_EQ(jours->PanelGraphe->Caption(), "");
    EXPECT_GT(jours->Barres()[5]->Height(), jours->Barres()[4]->Height()) << "two parents on the 6th, one on the 5th";
    EXPECT_GT(jours->Barres()[4]->Height(), 0);
    EXPECT_EQ(jours->Barres()[6]->Height(), 0);
    bool lue = false;
    for (const TObjetComposeGraphBarres::Ligne& l : parts->Lignes()) {
        if (l.Libelle->Caption().find(t.NomsPages[genres[0]]) == std::string::npos) continue;
        lue = true;
        EXPECT_EQ(l.ValeurGauche, 75) << "3 of the year's 4 reads";
        EXPECT_EQ(l.ValeurDroite, 100) << "every read of October";
    }
    EXPECT_TRUE(lue);
    test::SauverImage(hote_.get(), "statistiques-parents-octobre-sans-utilisateur");
}

} // namespace
