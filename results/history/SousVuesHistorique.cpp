/*
 * Keeps one table of operations indexed by sub-view number, which each sub-view fills and the
 * container reads back.
 */
#include "results/history/SousVuesHistorique.h"

#include <array>

namespace tvl {
namespace {

// Being a function-local static, the table is built on first use, so a registration made during
// static initialisation already finds it.
std::array<OperationsSousVueHistorique, kNombreSousVuesHistorique>& TableOperationsSousVues() {
    static std::array<OperationsSousVueHistorique, kNombreSousVuesHistorique> table;
    return table;
}

} // namespace

void InscrireSousVueHistorique(int32_t sousVue, OperationsSousVueHistorique operations) {
    if (sousVue <= kSousVueHistoriqueAucune || sousVue >= kNombreSousVuesHistorique) return;
    TableOperationsSousVues()[size_t(sousVue)] = std::move(operations);
}

const OperationsSousVueHistorique& OperationsDeSousVueHistorique(int32_t sousVue) {
    static const OperationsSousVueHistorique aucune;
    // Numbers outside 1 to 3 share one entry whose functions are all empty.
    if (sousVue <= kSousVueHistoriqueAucune || sousVue >= kNombreSousVuesHistorique) return aucune;
    return TableOperationsSousVues()[size_t(sousVue)];
}

} // namespace tvl
