#include "imports/eleves/EcransImportSconet.h"

#include "dialogs/FicheMAJClassePostImport.h"
#include "timetable/FicheCorrespondanceVyx.h"

namespace tvl {

EcransPourImportSconet EcransImportSconet;

void InitialiserEcransImportSconet() {
    EcransImportSconet.MettreEnCorrespondanceRessources = [](uint8_t genre) { return OuvrirCorrespondanceVyx(genre, 0); };
    EcransImportSconet.MettreEnCorrespondanceEleves = &MettreEnCorrespondanceEleves;
    EcransImportSconet.ConfirmerChangementsClasses = &ConfirmerChangementsClasses;
    // the dialog and the report come with their screens
    EcransImportSconet.ChoisirFichiers = [](TBaseDbXMLSconetTVL&, std::vector<std::unique_ptr<TFichierXML>>&, const std::string&,
                                            bool&) { return false; };
    EcransImportSconet.AfficherBilan = [](const TBilanImportSconet&) {};
}

} // namespace tvl
