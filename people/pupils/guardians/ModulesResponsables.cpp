#include "people/pupils/guardians/ModulesResponsables.h"

#include "people/pupils/guardians/EcnAffInfosEleveResp.h"
#include "people/pupils/guardians/EcnResponsable.h"

namespace tvl {

void InitialiserEcransResponsables() { InscrireListeResponsables(); }

void FinaliserEcransResponsables() {
    FinaliserListeResponsables();
    FinaliserInfosEleveResp();
    ColonnesResponsables = {};
    DialoguesResponsables = {};
}

} // namespace tvl
