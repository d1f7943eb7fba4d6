#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/temps/DifferencesImportAbsences.h"

using namespace tvl;

namespace {

double DJoursFeries(int a, int m, int j) { return EncoderDate(a, m, j); }

class JoursFeries : public ::testing::Test {
protected:
    // The school year of the test's header, taken away with the test.
    essai::GardeCrochet<FichierBasePourDonnees> entete_{FichierBaseDonnees};
    void SetUp() override {
        essai::PreparerBase();
        JoursFeriesDefinirTable();
        FichierBaseDonnees.AnneeScolaire = [](double& premier, double& dernier) {
            premier = DJoursFeries(2026, 9, 1);
            dernier = DJoursFeries(2027, 7, 4);
        };
    }
    void TearDown() override { essai::RendreBase(); }
    // "start-end label" of every span in start order.
    static std::string Spans() {
        std::string s;
        TTableStockage* t = UniteJoursFeries().Table();
        TPositionSauvee position(t);
        for (bool ok = StockageAllerAuPremier(t, 2); ok; ok = StockageAllerAuSuivant(t, 2)) {
            const JourFerie& r = JourFerieCourant();
            int32_t a, m, j, a2, m2, j2;
            DecoderDate(r.DateDebut, a, m, j);
            DecoderDate(r.DateFin, a2, m2, j2);
            s += (s.empty() ? "" : ", ") + std::to_string(j) + "/" + std::to_string(m) + "-" + std::to_string(j2) + "/" +
                 std::to_string(m2) + (r.Libelle.Longueur ? " " + r.Libelle.Texte() : "");
        }
        return s;
    }
};

TEST_F(JoursFeries, LibellesAutomatiques) {
    struct Cas {
        double Debut, Fin;
        const char* Libelle;
    } cas[] = {
        {DJoursFeries(2026, 12, 19), DJoursFeries(2027, 1, 3), "Vacances de No\xEBl"},
        {DJoursFeries(2026, 10, 24), DJoursFeries(2026, 11, 3), "Vacances de la Toussaint"},
        {DJoursFeries(2026, 11, 1), DJoursFeries(2026, 11, 2), "Vacances de la Toussaint"},
        // public holidays alone bear the first one's name, even on the days the holidays' rules name
        {DJoursFeries(2027, 3, 28), DJoursFeries(2027, 3, 29), "P\xE2ques"},
        {DJoursFeries(2026, 11, 1), DJoursFeries(2026, 11, 1), "Toussaint"},
        {DJoursFeries(2026, 12, 25), DJoursFeries(2026, 12, 25), "No\xEBl"},
        {DJoursFeries(2026, 11, 11), DJoursFeries(2026, 11, 11), "Armistice 1918"},
        {DJoursFeries(2027, 5, 6), DJoursFeries(2027, 5, 6), "Ascension"},
        {DJoursFeries(2027, 3, 29), DJoursFeries(2027, 3, 29), "Lundi de P\xE2ques"},
        {DJoursFeries(2027, 1, 1), DJoursFeries(2027, 1, 1), "Jour de l'an"},
        // longer than the day, or another day: the holidays' rules
        {DJoursFeries(2026, 12, 25), DJoursFeries(2026, 12, 26), "Vacances de No\xEBl"},
        {DJoursFeries(2026, 11, 2), DJoursFeries(2026, 11, 2), ""},
        {DJoursFeries(2027, 2, 2), DJoursFeries(2027, 2, 12), ""},
        {DJoursFeries(2026, 12, 26), DJoursFeries(2027, 1, 3), ""},
    };
    for (const Cas& c : cas) {
        std::string libelle;
        LibelleAutomatiqueJourFerie(libelle, c.Debut, c.Fin);
        EXPECT_EQ(libelle, c.Libelle);
    }
}

TEST_F(JoursFeries, EstJourFerie) {
    EXPECT_FALSE(EstJourFerie(DJoursFeries(2026, 12, 20)));
    ASSERT_TRUE(CreerJourFerie(DJoursFeries(2026, 12, 19), DJoursFeries(2027, 1, 3)));
    EXPECT_FALSE(CreerJourFerie(DJoursFeries(2026, 12, 19), DJoursFeries(2026, 12, 21))) << "two spans never start on one day";
    EXPECT_FALSE(CreerJourFerie(DJoursFeries(2026, 12, 1), DJoursFeries(2027, 1, 3))) << "nor end on one day";
    const double soir = DJoursFeries(2027, 1, 3) + 23.0 / 24;
    EXPECT_TRUE(EstJourFerie(soir));
    EXPECT_FALSE(EstDansJourFerie(soir));
    EXPECT_FALSE(EstJourFerie(DJoursFeries(2027, 1, 4)));
    ASSERT_TRUE(StockageAllerAuPremier(UniteJoursFeries().Table(), 1));
    const uint32_t numero = StockageNumeroRecordCourant(UniteJoursFeries().Table());
    JourFerie r = JourFerieCourant();
    r.DateFin = DJoursFeries(2027, 1, 5);
    EXPECT_TRUE(ModifierJourFerieDepuis(numero, r));
    EXPECT_FALSE(ModifierJourFerieDepuis(numero + 5, r));
    EXPECT_TRUE(EstJourFerie(DJoursFeries(2027, 1, 5)));
}

TEST_F(JoursFeries, AjouterUnJour) {
    ASSERT_TRUE(AjouterJourFerie(DJoursFeries(2026, 10, 24)));
    ASSERT_TRUE(AjouterJourFerie(DJoursFeries(2026, 10, 23))) << "the day before the first day";
    ASSERT_TRUE(AjouterJourFerie(DJoursFeries(2026, 10, 25))) << "the day after the last day";
    EXPECT_FALSE(AjouterJourFerie(DJoursFeries(2026, 10, 24))) << "a day inside a span";
    EXPECT_EQ(Spans(), "23/10-25/10");
    ASSERT_TRUE(CreerJourFerie(DJoursFeries(2026, 10, 27), DJoursFeries(2026, 11, 2)));
    EXPECT_EQ(Spans(), "23/10-25/10, 27/10-2/11 Vacances de la Toussaint");
    // The gap day merges the three into one span, with the later span's label.
    ASSERT_TRUE(AjouterJourFerie(DJoursFeries(2026, 10, 26)));
    EXPECT_EQ(Spans(), "23/10-2/11 Vacances de la Toussaint");
    EXPECT_EQ(JoursFeriesCompter(), 1u);
}

TEST_F(JoursFeries, BornesDeLAnnee) {
    EXPECT_FALSE(AjouterJourFerie(DJoursFeries(2026, 9, 1))) << "the year starts after its first day";
    EXPECT_EQ(JoursFeriesCompter(), 0u);
    EXPECT_TRUE(AjouterJourFerie(DJoursFeries(2027, 7, 4)));
    EXPECT_EQ(Spans(), "4/7-4/7");
    EXPECT_FALSE(AjouterJourFerie(DJoursFeries(2027, 7, 6)));

    ASSERT_TRUE(CreerJourFerie(DJoursFeries(2026, 8, 20), DJoursFeries(2026, 9, 5)));
    ASSERT_TRUE(CreerJourFerie(DJoursFeries(2026, 7, 1), DJoursFeries(2026, 7, 10)));
    ASSERT_TRUE(CreerJourFerie(DJoursFeries(2027, 7, 1), DJoursFeries(2027, 7, 3)));
    ASSERT_TRUE(StockageAllerAuPremier(UniteJoursFeries().Table(), 2));
    FichierBaseDonnees.AnneeScolaire = [](double& premier, double& dernier) {
        premier = DJoursFeries(2026, 9, 1);
        dernier = DJoursFeries(2027, 7, 2);
    };
    RecadrerJoursFeriesSurAnnee();
    EXPECT_EQ(Spans(), "1/9-5/9, 1/7-2/7");
    SupprimerJoursFeries();
    EXPECT_EQ(JoursFeriesCompter(), 0u);
}

// Old base files: 20-byte records before 3.0.0.0 (no label), 24-byte records before 7.0.0.0 (the
// automatic label); the current 112-byte layout after.
TEST_F(JoursFeries, AnciennesDispositions) {
    auto record = [](uint32_t taille, uint32_t ident, double debut, double fin) {
        std::vector<uint8_t> d(taille, 0);
        EcrireU32(ident, d.data());
        const uint32_t decalage = taille == 20 ? 4 : 8;
        EcrireDouble(debut, d.data() + decalage);
        EcrireDouble(fin, d.data() + decalage + 8);
        if (taille == 112) {
            d[24] = 3;
            d[25] = 'P', d[26] = 'o', d[27] = 'n';
        }
        return d;
    };
    struct Cas {
        VersionFichier Version;
        uint32_t Taille;
        const char* Attendu;
    } cas[] = {
        {{2, 5, 0, 0}, 20, "19/12-3/1, 1/5-1/5"},
        {{5, 0, 0, 0}, 24, "19/12-3/1 Vacances de No\xEBl, 1/5-1/5 F\xEAte du travail"},
        {{9, 0, 1, 6}, 112, "19/12-3/1 Pon, 1/5-1/5 Pon"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Taille);
        JoursFeriesDefinirTable();
        std::vector<uint8_t> octets = record(c.Taille, 1, DJoursFeries(2026, 12, 19), DJoursFeries(2027, 1, 3));
        const auto second = record(c.Taille, 2, DJoursFeries(2027, 5, 1), DJoursFeries(2027, 5, 1));
        octets.insert(octets.end(), second.begin(), second.end());
        octets.push_back(0x77);
        VersionFichierLu = c.Version;
        FluxBaseMemoire flux(octets);
        JoursFeriesCharger(flux, 2);
        EXPECT_EQ(flux.Position(), 2 * c.Taille);
        EXPECT_EQ(Spans(), c.Attendu);
    }
}

// The per-table files of a base being converted hold the 24-byte records, even for the oldest
// versions; otherwise the current layout.
TEST_F(JoursFeries, DispositionDesFichiersDeTable) {
    struct Cas {
        bool Conversion;
        VersionFichier Version;
        uint32_t Taille;
    } cas[] = {{true, {5, 0, 0, 0}, 24}, {true, {2, 0, 0, 0}, 24}, {true, {8, 0, 0, 0}, 112}, {false, {5, 0, 0, 0}, 112}};
    for (const Cas& c : cas) {
        ConversionEnCours = c.Conversion;
        VersionFichierLu = c.Version;
        EXPECT_EQ(UniteJoursFeries().DispositionDeclaree().Taille, c.Taille) << TexteVersion(c.Version);
    }
    ConversionEnCours = false;
}

TEST_F(JoursFeries, ComparaisonDuCalendrierImporte) {
    ASSERT_TRUE(CreerJourFerie(DJoursFeries(2026, 12, 19), DJoursFeries(2027, 1, 3)));
    FluxBaseMemoire flux;
    JoursFeriesEnregistrer(flux, nullptr);
    EffacerDifferencesImportAbsences();
    FichierBaseDonnees.EstTableSelectionnee = [](int n) { return n == 61; };
    JoursFeriesCharger(flux, 1);
    EXPECT_EQ(DifferencesImportAbsences(), 0u);
    EXPECT_EQ(JoursFeriesCompter(), 1u) << "compared, not loaded";
    ASSERT_TRUE(ModifierDateDebutJourFerie(DJoursFeries(2026, 12, 18)));
    flux.Rembobiner();
    JoursFeriesCharger(flux, 1);
    EXPECT_EQ(DifferencesImportAbsences(), 8u);
    EffacerDifferencesImportAbsences();
}

} // namespace
