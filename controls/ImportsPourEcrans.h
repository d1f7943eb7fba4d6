#pragma once
// What the screens need of the imports (teachers' marks files, appraisal files), installed by the
// imports folder from its own start.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/LongSet.h"

namespace tvl {

// A plain folder dialog under that title (the dialog named nom): the folder, or empty when
// cancelled.
std::string ChoisirDossierSimple(const std::string& titre, const std::string& propose, const char* nom);
// The plain choice of the folder of the teachers' files, in the folder dialog: the folder, or empty
// when cancelled.
std::string ChoisirDossierFichiersNotes(const std::string& propose);
// A mail that cannot leave: the user is told the Internet settings are not valid; False.
bool EnvoiCourrierImpossible();

struct ImportsPourEcrans {
    // The imports of the teachers' marks files and of an appraisal file are there; by default not:
    // the teachers' data shows no import button and the search for an appraisal file opens nothing.
    std::function<bool()> ImportFichiersNotesOffert = [] { return false; };
    std::function<bool()> ImportAppreciationsOffert = [] { return false; };
    // The import of the teachers' marks files; by default nothing.
    std::function<void()> ImporterFichiersNotes = [] {};
    // The import of an appraisal file; by default nothing is imported.
    std::function<void(const std::string& chemin)> ImporterFichierAppreciations = [](const std::string&) {};

    // The national-exam export screen; by default not there: the exchanges' command writes the file
    // from the save dialog alone. Opening it answers whether it was shown.
    std::function<bool()> ExportNotanetOffert = [] { return false; };
    std::function<bool()> OuvrirExportNotanet = [] { return false; };

    // The base's settings that the teachers' file names read. By default long names and no
    // compression; the school is the base's printed name.
    std::function<bool()> NomsCourts = [] { return false; };
    std::function<bool()> CompresserFichiers = [] { return false; };

    // The transfer of the teachers' files: by default a plain folder dialog (no mail, no message),
    // a mail cannot leave, no progress is shown, nothing is compressed and the history keeps nothing.
    // The folder chosen (empty: cancelled), the sending by mail and the message typed.
    std::function<std::string(const std::string& propose, const LongSet& professeurs, bool modeProfesseur,
                              bool& parCourrier, std::string& message)>
        ChoisirDossier = [](const std::string& propose, const LongSet&, bool, bool&, std::string&) {
            return ChoisirDossierFichiersNotes(propose);
        };
    std::function<void(const LongSet& professeurs)> MontrerProgression = [](const LongSet&) {};
    std::function<void(const std::string& nomFichier)> AfficherFichier = [](const std::string&) {};
    std::function<void()> CacherProgression = [] {};
    // The sending of an attached file: recipient, subject, HTML body, path; False on failure.
    std::function<bool(const std::string& adresse, const std::string& objet, const std::string& corps,
                       const std::string& piece)>
        EnvoyerCourrier = [](const std::string&, const std::string&, const std::string&, const std::string&) {
            return EnvoiCourrierImpossible();
        };
    std::function<bool(const std::string& chemin, std::string& archive)> Compresser = [](const std::string&, std::string&) {
        return false;
    };
    std::function<void(uint32_t professeur, uint32_t numero, bool parCourrier, double date)> AjouterGeneration =
        [](uint32_t, uint32_t, bool, double) {};
    // The automatic saves put in this state; answers the state before.
    std::function<bool(bool actives)> SauvegardesAutomatiques = [](bool) { return false; };
};
extern ImportsPourEcrans ImportsEcrans;

} // namespace tvl
