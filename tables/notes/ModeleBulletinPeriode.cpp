/*
 * Finds the report-card template of a class for a period, falling back on the first of the
 * templates' index, and reads its record by that number.
 */
#include "tables/notes/ModeleBulletinPeriode.h"

#include "tables/Referentiels.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {

uint32_t ModeleBulletinDePeriode(uint32_t classe, uint32_t periode) {
    uint32_t numero = RecupererBulletinPeriodeDeClasse(classe, periode);
    if (!EnregistrementExiste(UniteBulletins(), numero)) {
        numero = 0;
        // Returning true ends the walk at the first record, which is the fallback.
        ParcourirIndex(UniteBulletins(), 2, [&] {
            numero = NumeroCourant(UniteBulletins());
            return true;
        });
    }
    return numero;
}

Bulletin BulletinModeleDePeriode(uint32_t classe, uint32_t periode) {
    Bulletin b{};
    SurEnregistrement(UniteBulletins(), ModeleBulletinDePeriode(classe, periode), [&] { b = BulletinCourant(); });
    return b;
}

} // namespace tvl
