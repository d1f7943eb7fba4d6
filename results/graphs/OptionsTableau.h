#pragma once
// The averages table's display options that the subjects options dialog sets: its median, highest
// and lowest mark lines and the pupil's rank column, all off when the program starts. The dialog
// carries them in an option byte: bit 0 the average line (always on), then bits 1 to 4 in the order
// of the four booleans below.
#include <cstdint>

namespace tvl {

inline bool AfficherNoteMediane = false;
inline bool AfficherNoteHaute = false;
inline bool AfficherNoteBasse = false;
inline bool AfficherClassement = false;

enum : uint8_t {
    kOctetOptionsMoyenne = 0x01,
    kOctetOptionsMediane = 0x02,
    kOctetOptionsHaute = 0x04,
    kOctetOptionsBasse = 0x08,
    kOctetOptionsClassement = 0x10,
};

inline uint8_t OctetOptionsTableau() {
    return uint8_t(kOctetOptionsMoyenne | (AfficherNoteMediane ? kOctetOptionsMediane : 0) | (AfficherNoteHaute ? kOctetOptionsHaute : 0) |
                   (AfficherNoteBasse ? kOctetOptionsBasse : 0) | (AfficherClassement ? kOctetOptionsClassement : 0));
}

inline void OptionsTableauDepuisOctet(uint8_t octet) {
    AfficherNoteMediane = (octet & kOctetOptionsMediane) != 0;
    AfficherNoteHaute = (octet & kOctetOptionsHaute) != 0;
    AfficherNoteBasse = (octet & kOctetOptionsBasse) != 0;
    AfficherClassement = (octet & kOctetOptionsClassement) != 0;
}

} // namespace tvl
