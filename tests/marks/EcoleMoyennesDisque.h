#pragma once
// The averages' school written to a whole-base file, closed and read back, so that the screen tests
// check what a change left in the base the user will open next.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "GardeCrochet.h"
#include "basefile/EcritureBase.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/TablesPourDonnees.h"
#include "recordstore/NetBases.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"

namespace essai {

class RelectureEcole {
public:
    // the ports the opening installs or the test sets, put back when the reading ends
    GardeCrochet<tvl::ControlesPourDonnees> controles{tvl::ControlesDonnees};
    GardeCrochet<tvl::CoquillePourDonnees> coquille{tvl::CoquilleDonnees};
    GardeCrochet<tvl::FichierBasePourDonnees> fichier{tvl::FichierBaseDonnees};
    GardeCrochet<tvl::TablesPourDonnees> tables{tvl::TablesDonnees};
    QTemporaryDir dossier{QDir::tempPath() + "/tavelin-XXXXXX"};
    std::optional<std::string> choix;

    // Writes the tables as they stand to a whole-base file and opens it again (converted under a
    // name of its own); False when either step fails.
    bool EcrireEtRelire() {
        const std::string source = dossier.path().toStdString() + "/ecole.TVL";
        choix = dossier.path().toStdString() + "/ecole-relue.TVL";
        if (!tvl::EnregistrerFichierBase(source, true)) return false;
        tvl::LibererTables();
        tvl::InitialiserOuvertureBase();
        tvl::CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
        tvl::NomConnexion = "POSTE";
        tvl::CodeUtilisateurCourant = "ENS";
        tvl::CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        tvl::CoquilleDonnees.ChoisirFichierEnregistrement = [this](const std::string&, const std::string&, const std::string&) {
            return choix;
        };
        tvl::OuvrirBase(source, false);
        return tvl::BaseChargee();
    }
    ~RelectureEcole() {
        if (tvl::BaseChargee()) tvl::FermerBase();
        tvl::ReinitialiserEtatBase();
        tvl::InitialiserOuvertureBase();
    }
};

} // namespace essai
