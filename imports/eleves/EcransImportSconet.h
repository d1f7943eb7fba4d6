#pragma once
// The screens the transfer of the pupils extract opens, each through its slot so that a test
// answers them (essai::GardeCrochet puts the program's back).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/FicheCorrespondanceEleve.h"
#include "imports/common/BilanImport.h"
#include "tables/notes/ChangementsClasses.h"

namespace tvl {

class TBaseDbXMLSconetTVL;
class TFichierXML;

struct EcransPourImportSconet {
    // The import dialog: files and options chosen, true after "Importer". Without it nothing is chosen.
    std::function<bool(TBaseDbXMLSconetTVL&, std::vector<std::unique_ptr<TFichierXML>>&, const std::string& dossier,
                       bool& avecTraces)>
        ChoisirFichiers = [](TBaseDbXMLSconetTVL&, std::vector<std::unique_ptr<TFichierXML>>&, const std::string&, bool&) {
            return false;
        };
    // The matching form of the staged classes (genre 1) or groups (genre 2): 2 when cancelled. Without
    // a form to ask, the import stops as when it is cancelled.
    std::function<int(uint8_t genre)> MettreEnCorrespondanceRessources = [](uint8_t) { return 2; };
    // Without the form, no proposal is settled: only what the matching itself reported.
    std::function<BilanCorrespondanceEleves(ModeCorrespondanceEleves)> MettreEnCorrespondanceEleves = [](ModeCorrespondanceEleves) {
        BilanCorrespondanceEleves bilan;
        bilan.Signalements = SignalementsCorrespondancesEleves();
        return bilan;
    };
    // Without the screen, no move is refused.
    std::function<int(bool gep, int source, bool fichierTexte, std::vector<ChangementNonApplique>* nonAppliques)>
        ConfirmerChangementsClasses = [](bool, int, bool, std::vector<ChangementNonApplique>*) { return 0; };
    // The end-of-import report.
    std::function<void(const TBilanImport&)> AfficherBilan = [](const TBilanImport&) {};
};
extern EcransPourImportSconet EcransImportSconet;

// Sets the slots to the program's screens.
void InitialiserEcransImportSconet();

} // namespace tvl
