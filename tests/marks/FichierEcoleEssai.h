#pragma once
// The screens' tests that check what typing left in the base: the base written to a single file, the
// screen let go, every table freed, and the file read back.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "tables/CatalogueTables.h"

namespace essai {

// Writes the base as "Ecole.TVL" in that folder with the writer's and loader's ports as they start,
// runs lacher (the screen let go before its tables), frees every table and reads the file back; a
// failed reading shows the first message noted. The caller keeps a GardesPortsBase beside it. Call
// under ASSERT_NO_FATAL_FAILURE.
inline void EcrireEtLireFichierEcole(const QTemporaryDir& dossier, const std::function<void()>& lacher,
                                     const std::vector<std::string>& messages) {
    ASSERT_TRUE(dossier.isValid());
    const std::string chemin = dossier.path().toStdString() + "/Ecole.TVL";
    tvl::InitialiserChargementBase();
    tvl::OuvertureChargement = {};
    tvl::InitialiserEcritureBase();
    tvl::OuvertureEcriture = {};
    tvl::OuvertureChargement.FermerBase = [] { tvl::LibererTables(); };
    ASSERT_TRUE(tvl::EnregistrerFichierBase(chemin, false));
    lacher();
    tvl::LibererTables();
    tvl::InitialiserEnteteBase();
    ASSERT_TRUE(tvl::LireFichierBase(chemin)) << (messages.empty() ? "" : messages[0]);
}

} // namespace essai
