#pragma once
// The history page's three sub-views (follow-up, purge, class-averages recap) behind one table of
// operations: each sub-view's unit enters its own at its module start, the container only calls
// them, so no sub-view knows another.
#include <cstdint>
#include <functional>

class QWidget;

namespace tvl {

enum SousVueHistorique : int32_t {
    kSousVueHistoriqueAucune = 0,
    kSousVueHistoriqueSuivi = 1,
    kSousVueHistoriquePurge = 2,
    kSousVueHistoriqueRecapitulatif = 3,
    kNombreSousVuesHistorique = 4
};

struct OperationsSousVueHistorique {
    std::function<void(QWidget* hote, uint32_t parametre)> Ouvrir;
    std::function<void()> Fermer;
    std::function<void()> Actualiser;
    std::function<void()> Dimensionner;
};

// Entered by the sub-view's unit (1 to 3); an entry left empty does nothing when called.
void InscrireSousVueHistorique(int32_t sousVue, OperationsSousVueHistorique operations);
const OperationsSousVueHistorique& OperationsDeSousVueHistorique(int32_t sousVue);

} // namespace tvl
