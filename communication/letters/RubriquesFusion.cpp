#include "communication/letters/RubriquesFusion.h"

namespace tvl {

CatalogueRubriques CatalogueDeCategorie(uint8_t) { return CatalogueRubriques::Aucun; }
std::span<const RubriqueFusion> EntreesCatalogue(CatalogueRubriques) { return {}; }
QString JetonRubrique(CatalogueRubriques, int) { return {}; }
std::vector<int> RubriquesOffertes(uint8_t, bool) { return {}; }

} // namespace tvl
