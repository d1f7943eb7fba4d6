#pragma once
// The screens the transfer of the pupils extract opens, each through its slot so that a test
// answers them (essai::GardeCrochet puts the program's back).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/FicheCorrespondanceEleve.h"
#include "imports/eleves/BilanImportSconet.h"
#include "tables/ChangementsClasses.h"

namespace tvl {

class TBaseDbXMLSconetTVL;
class TFichierXML;

struct EcransPourImportSconet {
    // The import dialog: files and options chosen, true after "Importer".
    std::function<bool(TBaseDbXMLSconetTVL&, std::vector<std::unique_ptr<TFichierXML>>&, const std::string& dossier,
                       bool& avecTraces)>
        ChoisirFichiers;
    // The matching form of the staged classes (genre 1) or groups (genre 2): 2 when cancelled.
    std::function<int(uint8_t genre)> MettreEnCorrespondanceRessources;
    std::function<BilanCorrespondanceEleves(ModeCorrespondanceEleves)> MettreEnCorrespondanceEleves;
    std::function<int(bool gep, int source, bool fichierTexte, std::vector<ChangementNonApplique>* nonAppliques)>
        ConfirmerChangementsClasses;
    // The end-of-import report.
    std::function<void(const TBilanImportSconet&)> AfficherBilan;
};
extern EcransPourImportSconet EcransImportSconet;

// Sets the slots to the program's screens.
void InitialiserEcransImportSconet();

} // namespace tvl
