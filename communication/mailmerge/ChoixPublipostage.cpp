#include "communication/mailmerge/ChoixPublipostage.h"

namespace tvl {

uint8_t ChoixPublipostageImprimer = 1;
uint8_t ChoixPublipostageEmail = 1;
uint32_t PaysParDefautLettres = 0;

void ChoixPublipostageParDefaut() {
    ChoixPublipostageImprimer = 1;
    ChoixPublipostageEmail = 1;
    PaysParDefautLettres = 0;
}

} // namespace tvl
