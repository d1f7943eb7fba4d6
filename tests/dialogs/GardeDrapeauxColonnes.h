#pragma once
// The column catalogue outlives a base: a test that chooses a kind's columns puts their flags back
// as it found them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/ColonnesListes.h"
#include "dialogs/NomsColonnesListes.h"

namespace essai {

class GardeDrapeauxColonnes {
public:
    explicit GardeDrapeauxColonnes(uint8_t genre) : genre_(genre) {
        const tvl::TableColonnes t = tvl::TableDuGenre(genre);
        for (size_t i = 0; i < t.Nombre; ++i)
            if (tvl::ChercherColonneListe(genre, t.Colonnes[i].Nom)) drapeaux_.emplace_back(t.Colonnes[i].Nom, tvl::LigneCouranteColonnes().Drapeaux);
    }
    ~GardeDrapeauxColonnes() {
        for (const auto& [nom, d] : drapeaux_) {
            tvl::ModifierDrapeauxColonneListe(genre_, nom, true, d);
            tvl::ModifierDrapeauxColonneListe(genre_, nom, false, uint8_t(~d));
        }
    }
    GardeDrapeauxColonnes(const GardeDrapeauxColonnes&) = delete;
    GardeDrapeauxColonnes& operator=(const GardeDrapeauxColonnes&) = delete;

private:
    uint8_t genre_;
    std::vector<std::pair<std::string, uint8_t>> drapeaux_;
};

} // namespace essai
