/*
 * Fills the slots through which the import opens its screens; until then each keeps its default
 * answer. The slot that chooses the files is not set here.
 */
#include "imports/eleves/EcransImportSconet.h"

#include "dialogs/FicheMAJClassePostImport.h"
#include "imports/common/FicheBilanImport.h"
#include "timetable/FicheCorrespondanceVyx.h"

namespace tvl {

EcransPourImportSconet EcransImportSconet;

void InitialiserEcransImportSconet() {
    // The slot passes only the genre; the form's second argument is fixed at 0.
    EcransImportSconet.MettreEnCorrespondanceRessources = [](uint8_t genre) { return OuvrirCorrespondanceVyx(genre, 0); };
    EcransImportSconet.MettreEnCorrespondanceEleves = &MettreEnCorrespondanceEleves;
    EcransImportSconet.ConfirmerChangementsClasses = &ConfirmerChangementsClasses;
    EcransImportSconet.AfficherBilan = [](const TBilanImport& bilan) { AfficherBilanImport(bilan); };
}

} // namespace tvl
