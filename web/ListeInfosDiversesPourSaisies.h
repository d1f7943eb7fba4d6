#pragma once
// What the entry panel and the modification dialog of an information item ask of the news list
// that docks and opens them: its selected row, the item under the cursor, the row written back.
// The list includes both screens, so they reach it through these slots, which the publication
// module list fills at start-up.
#include <cstdint>
#include <functional>
#include <string>

#include "tables/web/ListeInfosDiversesTravail.h"

namespace tvl {

struct ListeInfosDiversesPourSaisies {
    std::function<const LigneInfoDiverseTravail*()> LigneSelectionnee = [] { return static_cast<const LigneInfoDiverseTravail*>(nullptr); };
    std::function<bool()> PositionnerItem = [] { return false; };
    std::function<void(const LigneInfoDiverseTravail&)> MettreAJourLigne = [](const LigneInfoDiverseTravail&) {};
    std::function<void(uint32_t)> SelectionnerNumero = [](uint32_t) {};
    std::function<void()> ActualiserBoutons = [] {};
    std::function<void(std::string&)> TextePublic = [](std::string& t) { t.clear(); };
    std::function<uint32_t()> Categorie = [] { return uint32_t(0); };
};
extern ListeInfosDiversesPourSaisies ListeSaisiesInfosDiverses;

} // namespace tvl
