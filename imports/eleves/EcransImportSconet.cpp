#include "imports/eleves/EcransImportSconet.h"

#include "dialogs/FicheMAJClassePostImport.h"
#include "timetable/FicheCorrespondanceVyx.h"

namespace tvl {

EcransPourImportSconet EcransImportSconet;

void InitialiserEcransImportSconet() {
    EcransImportSconet.MettreEnCorrespondanceRessources = [](uint8_t genre) { return OuvrirCorrespondanceVyx(genre, 0); };
    EcransImportSconet.MettreEnCorrespondanceEleves = &MettreEnCorrespondanceEleves;
    EcransImportSconet.ConfirmerChangementsClasses = &ConfirmerChangementsClasses;
}

} // namespace tvl
