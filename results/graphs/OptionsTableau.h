#pragma once
// The averages table's display options that the subjects options dialog sets: its median, highest
// and lowest mark lines and the pupil's rank column, all off when the program starts. They are the
// averages table's own options (results/core/OptionsTableauMoyennes.h), under the dialog's names: one
// store, so that what the dialog ticks is what the table shows and copies. The dialog carries them in
// an option byte: bit 0 the average line (always on), then bits 1 to 4 in the order of the four
// booleans below.
#include <cstdint>

#include "results/core/OptionsTableauMoyennes.h"

namespace tvl {

inline bool& AfficherNoteMediane = OptionsTableauMoyennesCourantes.AfficherNoteMediane;
inline bool& AfficherNoteHaute = OptionsTableauMoyennesCourantes.AfficherNoteHaute;
inline bool& AfficherNoteBasse = OptionsTableauMoyennesCourantes.AfficherNoteBasse;
inline bool& AfficherClassement = OptionsTableauMoyennesCourantes.AfficherClassement;

enum : uint8_t {
    kOctetOptionsMoyenne = kLigneMoyenneClasse,
    kOctetOptionsMediane = kLigneNoteMediane,
    kOctetOptionsHaute = kLigneNoteHaute,
    kOctetOptionsBasse = kLigneNoteBasse,
    kOctetOptionsClassement = kLigneClassement,
};

inline uint8_t OctetOptionsTableau() { return OctetLignesAffichees(OptionsTableauMoyennesCourantes); }

inline void OptionsTableauDepuisOctet(uint8_t octet) { OptionsTableauMoyennesCourantes = OptionsDeLignesAffichees(octet); }

} // namespace tvl
