#pragma once
// What the screens need of the imports (teachers' marks files, appraisal files), installed by the
// imports folder from its own start.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/LongSet.h"

namespace tvl {

struct ImportsPourEcrans {
    // The import of the teachers' marks files. Unset: nothing.
    std::function<void()> ImporterFichiersNotes;
    // The import of an appraisal file. Unset: nothing is imported, and the search for such a file
    // has no command.
    std::function<void(const std::string& chemin)> ImporterFichierAppreciations;

    // The base's settings that the teachers' file names read. By default long names, no
    // compression, the school taken from the base's printed name (unset).
    std::function<bool()> NomsCourts = [] { return false; };
    std::function<bool()> CompresserFichiers = [] { return false; };
    std::function<std::string()> NomEtablissement;

    // The transfer of the teachers' files: by default the destination dialog is cancelled (nothing
    // is generated), every teacher is allowed, no mail is sent and the history keeps nothing.
    // The folder chosen (empty: cancelled), the sending by mail and the message typed.
    std::function<std::string(const std::string& propose, const LongSet& professeurs, bool modeProfesseur,
                              bool& parCourrier, std::string& message)>
        ChoisirDossier;
    std::function<void(const LongSet& professeurs)> MontrerProgression;
    std::function<void(const std::string& nomFichier)> AfficherFichier;
    std::function<void()> CacherProgression;
    std::function<bool(uint32_t professeur)> ProfesseurAutoriseFichierNotes = [](uint32_t) { return true; };
    // The sending of an attached file: recipient, subject, HTML body, path; False on failure.
    std::function<bool(const std::string& adresse, const std::string& objet, const std::string& corps,
                       const std::string& piece)>
        EnvoyerCourrier;
    std::function<bool(const std::string& chemin, std::string& archive)> Compresser;
    std::function<void(uint32_t professeur, uint32_t numero, bool parCourrier, double date)> AjouterGeneration;
    // The automatic saves put in this state; answers the state before.
    std::function<bool(bool actives)> SauvegardesAutomatiques = [](bool) { return false; };
};
extern ImportsPourEcrans ImportsEcrans;

} // namespace tvl
