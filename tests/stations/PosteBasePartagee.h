#pragma once
// The test's own process as one station of a shared base, beside a station run as a real process:
// the base opened as the loader of a shared base opens it, and closed; opened again, it is read from
// its files alone.
// What it sets is put back when it goes.
#include <gtest/gtest.h>

#include <string>

#include "GardeCrochet.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetQa.h"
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
        ModeFichiersParTable = true;
        ASSERT_TRUE(ReseauPreparerFichiersBase(chemin, 0, true));
        ASSERT_TRUE(ReseauConnecter([](bool*) {}, ""));
        ouverte_ = true;
        ModeFichiersParTable = true;
        AjusterCompteursUnites();
        ModeAcces = kAccesModification;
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
    ::essai::GardeCrochet<uint8_t> acces_{ModeAcces};
    bool ouverte_ = false;
};

} // namespace tvl::test
