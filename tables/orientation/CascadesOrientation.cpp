#include "tables/orientation/CascadesOrientation.h"

#include "recordstore/Stockage.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlLV1.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/orientation/TvlRelationsEtablissementAccueil.h"

namespace tvl {

namespace {
bool SurRecord(TUniteTable& unite) { return unite.Table() && StockageNumeroRecordCourant(unite.Table()) != 0; }

template <void (*Supprimer)()>
bool SupprimerCourant(void*) {
    Supprimer();
    return false;
}
} // namespace

void OrientationsSupprimer() {
    if (!SurRecord(UniteOrientations())) return;
    UniteOrientations().Supprimer(CM_SUPPRIMER_ORIENTATION, [] {
        OrientationParcourirNiveaux(SupprimerCourant<RelationsOrientationNiveauSupprimer>, nullptr);
        OrientationParcourirEtablissementsAccueil(SupprimerCourant<RelationsOrientationEtablissementAccueilSupprimer>, nullptr);
    });
}

void EtablissementsAccueilSupprimer() {
    if (!SurRecord(UniteEtablissementsAccueil())) return;
    UniteEtablissementsAccueil().Supprimer(CM_SUPPRIMER_ETABLISSEMENTACCUEIL, [] {
        EtablissementAccueilParcourirOrientations(SupprimerCourant<RelationsOrientationEtablissementAccueilSupprimer>, nullptr);
        EtablissementAccueilParcourirLV1s(SupprimerCourant<RelationsEtablissementAccueilLV1Supprimer>, nullptr);
    });
}

void LV1sSupprimer() {
    if (!SurRecord(UniteLV1s())) return;
    UniteLV1s().Supprimer(CM_SUPPRIMER_LV1, [] {
        LV1ParcourirEtablissementsAccueil(SupprimerCourant<RelationsEtablissementAccueilLV1Supprimer>, nullptr);
    });
}

} // namespace tvl
