#include "people/pupils/guardians/ModulesResponsables.h"

#include "people/pupils/guardians/EcnAffDonneeResponsable.h"
#include "people/pupils/guardians/EcnAffInfosEleveResp.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "people/pupils/EcnAffInfosEleve.h"

namespace tvl {

void InitialiserEcransResponsables() {
    InscrireListeResponsables();
    InscrireEcranFicheEleve(kFicheResponsables, VueEcran(DisposerInfosEleveResp, RetirerInfosEleveResp,
                                                          [](int32_t) { RafraichirInfosEleveResp(); },
                                                          RedimensionnerInfosEleveResp));
    InscrireDonneeResponsable();
}

void FinaliserEcransResponsables() {
    FinaliserDonneeResponsable();
    FinaliserListeResponsables();
    FinaliserInfosEleveResp();
}

} // namespace tvl
