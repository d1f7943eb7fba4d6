#pragma once
// What a teacher's marks file holds, read before it is merged: the file is loaded alone into a spare
// base slot, never into the open base, and its owner, last change and counts are taken there.
#include <array>
#include <cstdint>
#include <string>

namespace tvl {

struct TypeAffichageValidation {
    bool Corrompu = false;
    std::string Proprietaire;   // name and first name
    double DerniereModification = 0;  // 0: unknown
    uint32_t Devoirs = 0, NouveauxDevoirs = 0, DevoirsModifies = 0, DevoirsSupprimes = 0;
    uint32_t Notes = 0, Appreciations = 0;
    // the file's appraisals without a service, by kind: kind 0 without a period, kind 0 with one,
    // kinds 1 to 3, 4 to 6, 7, 8; kept, not shown
    std::array<uint32_t, 6> AppreciationsParGenre{};
};

// Loads the file as it is into the spare slot and counts, over the services of the teacher its
// header names, his tests (each once), those whose ident lies beyond the open base's tests counter
// (made at home), those he marked changed, the tests marked deleted, their marks and his
// appraisals. A file that cannot be read comes back Corrompu; the open
// base, its header values and the connected teacher are left as they were in every case.
TypeAffichageValidation AnalyserFichierProfesseur(const std::string& chemin, uint32_t professeur);

} // namespace tvl
