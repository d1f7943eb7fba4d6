#include "tables/DeplacementEnregistrements.h"

namespace tvl {

std::vector<uint32_t> DeplacerEnregistrements(TTableStockage* table, const std::vector<uint32_t>& numeros,
                                              const std::function<bool()>& deplacer) {
    std::vector<uint32_t> enAttente;
    for (uint32_t n : numeros)
        if (StockageAllerAuRecord(table, n) && !deplacer()) enAttente.push_back(n);
    for (bool progres = true; !enAttente.empty() && progres;) {
        progres = false;
        for (size_t i = enAttente.size(); i-- > 0;) {
            if (StockageAllerAuRecord(table, enAttente[i]) && !deplacer()) continue;
            enAttente.erase(enAttente.begin() + std::ptrdiff_t(i));
            progres = true;
        }
    }
    return enAttente;
}

} // namespace tvl
