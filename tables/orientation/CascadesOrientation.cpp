#include "tables/orientation/CascadesOrientation.h"

#include "recordstore/Stockage.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"

namespace tvl {

void OrientationsSupprimer() {
    TTableStockage* t = UniteOrientations().Table();
    if (!t || StockageNumeroRecordCourant(t) == 0) return;
    UniteOrientations().Supprimer(CM_SUPPRIMER_ORIENTATION, [] {
        OrientationParcourirNiveaux(
            [](void*) {
                RelationsOrientationNiveauSupprimer();
                return false;
            },
            nullptr);
    });
}

} // namespace tvl
