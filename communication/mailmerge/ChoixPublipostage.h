#pragma once
// The user's last output choice of a mail merge, print or e-mail, and the default country of letter
// addresses: kept for the run, saved in each base's settings file.
#include <cstdint>

namespace tvl {

extern uint8_t ChoixPublipostageImprimer;  // 1 by default
extern uint8_t ChoixPublipostageEmail;     // 1 by default
extern uint32_t PaysParDefautLettres;      // ident of a country, 0: none

void ChoixPublipostageParDefaut();

} // namespace tvl
