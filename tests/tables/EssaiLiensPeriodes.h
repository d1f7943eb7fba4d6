#pragma once
// A base for the tests of the period links: the nine default periods over a known calendar, one
// report-card template, the classes given, and no hook of the other tables installed (each test
// installs what it needs).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/services/CrochetsServices.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlMEF.h"
#include "tables/structure/TvlRelationsMef.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/notes/UnitesLiensPeriodes.h"

namespace essai {

// The year 45900 to 46200: T1 ends 45989, T2 46079, T3 46180; S1 ends 46039, S2 46180.
inline tvl::CalendrierBase CalendrierEssai() {
    tvl::CalendrierBase c;
    c.PremierJour = 45900;
    c.DernierJour = 46200;
    c.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
    return c;
}

// Keeps every hook that the period links install (and that RetirerReponsesLiensPeriodes takes
// away) as the program installed it, and puts it back when the test ends.
class GardeLiensPeriodes {
    GardeCrochet<tvl::TEvenementsEnregistrements> evenements_{tvl::EvenementsEnregistrements};
    GardeCrochet<decltype(tvl::DevoirsSelectionPeriodes)> devoirs_{tvl::DevoirsSelectionPeriodes};
    GardeCrochet<tvl::ControlesPourDonnees> controles_{tvl::ControlesDonnees};
};

// Every hook the period links install, taken away for the test (GardeLiensPeriodes puts them back).
inline void RetirerReponsesLiensPeriodes() {
    tvl::EvenementsEnregistrements.Desabonner(tvl::kAbonneLiensPeriodes);
    tvl::DevoirsSelectionPeriodes.FinPeriodeClasse = tvl::DevoirsPourSelectionPeriodes{}.FinPeriodeClasse;
    tvl::DevoirsSelectionPeriodes.LiensDevoir = tvl::DevoirsPourSelectionPeriodes{}.LiensDevoir;
    tvl::DevoirsSelectionPeriodes.DateDevoir = tvl::DevoirsPourSelectionPeriodes{}.DateDevoir;
    tvl::EvenementsEnregistrements.Desabonner(tvl::kAbonneRelationsMef);
}

class BaseLiensPeriodes : public ::testing::Test {
protected:
    GardeLiensPeriodes programme_;
    void SetUp() override {
        PreparerBase();
        Vider();
        tvl::EcrireCalendrier(CalendrierEssai());
        tvl::PeriodesDefinirTable();
        tvl::ClassesDefinirTable();
        tvl::UniteRelationsPeriodeClasse().DefinirTable();
        tvl::TUniteTable* bulletins = tvl::UniteParTag(".BUL");
        bulletins->DefinirTable();
        std::vector<uint8_t> m(bulletins->Description().TailleMemoire);
        bulletins->InitialiserEnregistrement(m.data());
        ASSERT_TRUE(bulletins->Creer(m.data(), bulletins->Commande(1, 0)));
        tvl::PeriodesCreerParDefaut();
    }
    void TearDown() override {
        Vider();
        RendreBase();
    }
    static void Vider() {
        RetirerReponsesLiensPeriodes();
        tvl::ControlesDonnees.Attente = {};
        tvl::VersionFichierLu = tvl::VersionFichier{};
    }
    // A class of the scheme (1 trimesters, 2 semesters, 3 the year); its record number.
    static uint32_t Classe(const std::string& nom, uint8_t genre) {
        EXPECT_TRUE(tvl::CreerClasse(nom));
        const uint32_t c = tvl::NumeroCourant(tvl::UniteClasses());
        EXPECT_TRUE(tvl::ModifierGenreNotationClasseParHandle(c, genre));
        return c;
    }
    static uint32_t LienCourant() { return tvl::NumeroCourant(tvl::UniteRelationsPeriodeClasse()); }
};

} // namespace essai
