#pragma once
// The test's own process as one station of a shared base, beside a station run as a real process:
// the base opened as the loader of a shared base opens it, and closed; opened again, it is read from
// its files alone. Its user is the one the test logs in.
// What it sets is put back when it goes.
#include <gtest/gtest.h>

#include <string>

#include "GardeCrochet.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetQa.h"
#include "stations/ProcessusStation.h"
#include "tables/CatalogueTables.h"
#include "tables/ChargementTables.h"

namespace tvl::test {

class PosteBasePartagee {
public:
    // Opens the base that another station has made at that path.
    void Ouvrir(const std::string& chemin) {
        ReseauLibererRegistre();
        DefinirTables();
        DeclarerTables();
        CheminBase = chemin;
        // as the opening of a base file: its changes go to the shared files, whatever base this
        // process held before (a base in memory, or one closed in consultation, leaves it inactive)
        ReseauInactif = false;
        ModeFichiersParTable = true;
        ASSERT_TRUE(ReseauPreparerFichiersBase(chemin, 0, true));
        ASSERT_TRUE(ReseauConnecter([](bool*) {}, ""));
        ouverte_ = true;
        ModeFichiersParTable = true;
        AjusterCompteursUnites();
    }
    void Fermer() {
        if (!ouverte_) return;
        ouverte_ = false;
        ReseauDeconnecter(nullptr);
        ReseauLibererRegistre();
    }
    ~PosteBasePartagee() { Fermer(); }

private:
    ::essai::GardeCrochet<std::string> chemin_{CheminBase};
    ::essai::GardeCrochet<bool> parTable_{ModeFichiersParTable};
    ::essai::GardeCrochet<bool> inactif_{ReseauInactif};
    bool ouverte_ = false;
};

// The base made at that path by the station process under the supervisor that order logs in, then
// left by him: a supervisor opens a base only alone. Call under ASSERT_NO_FATAL_FAILURE.
inline void CreerBaseParSuperviseur(ProcessusStation& station, const std::string& connexion, const std::string& chemin) {
    ASSERT_EQ(station.Demander(connexion), "ok");
    ASSERT_EQ(station.Demander("creer " + chemin + " POSTEA"), "ok");
    ASSERT_EQ(station.Demander("fermer"), "ok");
}

} // namespace tvl::test
