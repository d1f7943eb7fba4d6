#include "imports/eleves/EcransImportSconet.h"

#include "dialogs/FicheMAJClassePostImport.h"
#include "imports/eleves/FicheBilanImportSconet.h"
#include "timetable/FicheCorrespondanceVyx.h"

namespace tvl {

EcransPourImportSconet EcransImportSconet;

void InitialiserEcransImportSconet() {
    EcransImportSconet.MettreEnCorrespondanceRessources = [](uint8_t genre) { return OuvrirCorrespondanceVyx(genre, 0); };
    EcransImportSconet.MettreEnCorrespondanceEleves = &MettreEnCorrespondanceEleves;
    EcransImportSconet.ConfirmerChangementsClasses = &ConfirmerChangementsClasses;
    EcransImportSconet.AfficherBilan = &AfficherBilanImportSconet;
}

} // namespace tvl
