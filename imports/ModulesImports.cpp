/*
 * Gathers the start and stop functions of the import and export modules in one constant table,
 * which ModulesImports() hands to its caller. An entry joins a name to an initialising and a
 * finalising function, and the order of the table is the order of initialisation. The entries
 * exchange nothing here: what they share is set up by their own initialisers, so an entry that
 * relies on another has to stand after it.
 */
#include "imports/ModulesImports.h"

#include "imports/ChoixSourceImport.h"
#include "imports/FicheMessageConstruireBaseVyx.h"
#include "imports/administratif/GepScolarite.h"
#include "imports/administratif/GepEleves.h"
#include "imports/administratif/GepStructures.h"
#include "imports/administratif/TvlGep.h"
#include "imports/ImportBanqueAppreciations.h"
#include "imports/professeurs/ImportAbsencesAutreBase.h"
#include "imports/professeurs/ImportFichiersNotes.h"
#include "imports/exports/FicheExportNotesTerminale.h"
#include "imports/exports/FicheIDNB2008.h"
#include "imports/exports/FicheExportAbsence.h"
#include "imports/professeurs/FicheValidationFichierNotes.h"
#include "imports/professeurs/TransfertFichiersNotes.h"
#include "imports/exports/FicheNewExport.h"
#include "imports/exports/ParcoursExport.h"
#include "imports/eleves/BaseDbXMLSconet.h"
#include "imports/eleves/CommandeImportSconet.h"
#include "imports/eleves/EcransImportSconet.h"
#include "imports/eleves/FicheImportSconet.h"
#include "imports/eleves/TransfertElevesSconet.h"
#include "imports/eleves/TransfertResponsablesSconet.h"
#include "imports/eleves/TransfertStructuresSconet.h"
#include "imports/structures/CommandeImportStsWeb.h"
#include "imports/texte/FicheNewImport.h"
#include "imports/texte/ImportEleves.h"
#include "imports/texte/ImportEntreprises.h"
#include "imports/texte/ImportGroupesEleves.h"
#include "imports/texte/ImportMatieresProfesseursClasses.h"
#include "imports/texte/ImportPersonnels.h"
#include "imports/texte/ImportServices.h"
#include "imports/texte/ListeDonneesImportExport.h"
#include "imports/xml/BaseDbXML.h"

namespace tvl {

namespace {
// Stands in for the finalising function of modules that have nothing to undo, from ImportEleves
// down to FicheImportSconet in the table. With it the table needs no null entry, and code that
// walks the list can treat the modules alike.
void FinaliserBaseDbXMLModules() {}

// A new module needs its include above and an entry here, placed after whatever its initialiser
// uses. The text assistants from ImportEleves to ImportEntreprises follow
// ListeDonneesImportExport, whose catalogue comes first. InitialiserGepEleves registers its
// readers through EnregistrerLecteurGep and stands after TvlGep. Moving an entry for the sake of
// tidiness can therefore change what is ready when it starts.
constexpr Module kModules[] = {
    // the text assistants' catalogue exists before any screen opens
    {"ListeDonneesImportExport", InitialiserListeDonneesImportExport, FinaliserListeDonneesImportExport},
    {"ValeursExport", InitialiserValeursExport, FinaliserValeursExport},
    {"FicheNewExport", InitialiserFicheNewExport, FinaliserFicheNewExport},
    {"FicheIDNB2008", InitialiserFicheIDNB2008, FinaliserFicheIDNB2008},
    {"FicheExportNotesTerminale", InitialiserFicheExportNotesTerminale, FinaliserFicheExportNotesTerminale},

    {"FicheExportAbsence", InitialiserFicheExportAbsence, FinaliserFicheExportAbsence},
    {"ImportEleves", EnregistrerImportEleves, FinaliserBaseDbXMLModules},
    {"ImportGroupesEleves", EnregistrerImportGroupesEleves, FinaliserBaseDbXMLModules},
    {"ImportMatieresProfesseursClasses", EnregistrerImportMatieresProfesseursClasses, FinaliserBaseDbXMLModules},
    {"ImportServices", EnregistrerImportServices, FinaliserBaseDbXMLModules},
    {"ImportPersonnels", EnregistrerImportPersonnels, FinaliserBaseDbXMLModules},
    {"ImportEntreprises", EnregistrerImportEntreprises, FinaliserBaseDbXMLModules},
    {"BaseDbXML", InitialiserBaseDbXML, FinaliserBaseDbXMLModules},
    {"BaseDbXMLSconet", InitialiserBaseDbXMLSconet, FinaliserBaseDbXMLModules},
    {"EcransImportSconet", InitialiserEcransImportSconet, FinaliserBaseDbXMLModules},
    {"TransfertStructuresSconet", InitialiserTransfertStructuresSconet, FinaliserBaseDbXMLModules},
    {"TransfertElevesSconet", InitialiserTransfertElevesSconet, FinaliserBaseDbXMLModules},
    {"TransfertResponsablesSconet", InitialiserTransfertResponsablesSconet, FinaliserBaseDbXMLModules},
    {"FicheImportSconet", InitialiserFicheImportSconet, FinaliserBaseDbXMLModules},
    {"CommandeImportSconet", InitialiserCommandeImportSconet, FinaliserCommandeImportSconet},
    {"ImportBanqueAppreciations", InitialiserImportBanqueAppreciations, FinaliserImportBanqueAppreciations},
    {"ImportFichiersNotes", InitialiserImportFichiersNotes, FinaliserImportFichiersNotes},
    {"ImportAbsencesAutreBase", InitialiserImportAbsencesAutreBase, FinaliserImportAbsencesAutreBase},
    {"FicheValidationFichierNotes", InitialiserFicheValidationFichierNotes, FinaliserFicheValidationFichierNotes},
    {"TransfertFichiersNotes", InitialiserTransfertFichiersNotes, FinaliserTransfertFichiersNotes},
    {"TvlGep", InitialiserTvlGep, FinaliserTvlGep},
    {"GepStructures", InitialiserGepStructures, FinaliserGepStructures},
    {"GepScolarite", InitialiserGepScolarite, FinaliserGepScolarite},
    {"GepEleves", InitialiserGepEleves, FinaliserGepEleves},
    {"ChoixSourceImport", InitialiserChoixSourceImport, FinaliserChoixSourceImport},
    {"FicheMessageConstruireBaseVyx", InitialiserMessageConstruireBaseVyx, FinaliserMessageConstruireBaseVyx},
    {"CommandeImportStsWeb", InitialiserCommandeImportStsWeb, FinaliserCommandeImportStsWeb},
    {"FicheNewImport", InitialiserFicheNewImport, FinaliserFicheNewImport},
};
} // namespace

// The table has static storage, so what the returned list refers to in it stays valid until the
// program ends, and the call can be repeated at no cost.
ListeModules ModulesImports() { return kModules; }

} // namespace tvl
