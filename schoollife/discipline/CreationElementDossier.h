#pragma once
// The item choice dialog of pupil files: the absences, lateness, exemptions, punishments, sanctions or
// communications of some pupils, shown (mode 0) or picked to become items of a file (mode 2).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"

namespace tvl {

constexpr uint8_t kModeElementDossierConsultation = 0;
constexpr uint8_t kModeElementDossierAjout = 2;

// `genre` 0 absences to 5 communications; `objet` the file in addition mode, 0 in consultation.
vcl::TModalResult ChoisirElementsDossier(const std::string& titre, uint8_t genre, const std::vector<uint32_t>& eleves,
                                         uint8_t mode, uint32_t objet);

} // namespace tvl
