#pragma once
// A bench's base in memory written in per-table files, then opened from them as a station of a
// shared base does (each change then goes to its table's file and to the journal), and closed.
#include <string>

#include "basefile/FamillesTables.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"

namespace tvl::bench {

// False when the files could not be written or opened.
inline bool OuvrirEnFichiersParTable(const std::string& base) {
    DeclarerToutesLesTables();
    if (!EcrireFichiersTables(base, false)) return false;
    ReseauLibererRegistre();
    LibererTables();
    DefinirTables();
    DeclarerTables();
    ModeFichiersParTable = true;
    return ReseauPreparerFichiersBase(base, 0, true) && ReseauConnecter([](bool*) {}, "") && ReseauJournalActif();
}

inline void FermerFichiersParTable() {
    ReseauDeconnecter(nullptr);
    ModeFichiersParTable = false;
    ReseauLibererRegistre();
}

} // namespace tvl::bench
