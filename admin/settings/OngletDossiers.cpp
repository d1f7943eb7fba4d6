#include "admin/settings/OngletDossiers.h"

#include "admin/settings/ParametresGeneraux.h"
#include "schoollife/discipline/ParametresDossiers.h"

namespace tvl {

void InitialiserOngletDossiers() {
    EnregistrerOngletParametres(opSanctions, {[](QWidget* hote, int32_t sousPage) { return AfficherParametresDossier(hote, sousPage); },
                                              [] { MasquerParametresDossier(); }});
}

void FinaliserOngletDossiers() {
    MasquerParametresDossier();
    EnregistrerOngletParametres(opSanctions, {});
}

} // namespace tvl
