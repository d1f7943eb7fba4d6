#pragma once
// The display options of the averages table: its summary lines (median, highest, lowest) and its
// rank column, all off at program start; the results options dialog changes them, the table reads
// them through the byte of its summary lines.
#include <cstdint>

namespace tvl {

struct OptionsTableauMoyennes {
    bool AfficherNoteMediane = false, AfficherNoteHaute = false, AfficherNoteBasse = false, AfficherClassement = false;
};

inline OptionsTableauMoyennes OptionsTableauMoyennesCourantes;

// The lines the table shows: bit 0 the average (always), 1 median, 2 highest, 3 lowest, 4 rank.
enum : uint8_t {
    kLigneMoyenneClasse = 1u << 0,
    kLigneNoteMediane = 1u << 1,
    kLigneNoteHaute = 1u << 2,
    kLigneNoteBasse = 1u << 3,
    kLigneClassement = 1u << 4
};

inline uint8_t OctetLignesAffichees(const OptionsTableauMoyennes& o) {
    return uint8_t(kLigneMoyenneClasse | (o.AfficherNoteMediane ? kLigneNoteMediane : 0) | (o.AfficherNoteHaute ? kLigneNoteHaute : 0) |
                   (o.AfficherNoteBasse ? kLigneNoteBasse : 0) | (o.AfficherClassement ? kLigneClassement : 0));
}

inline OptionsTableauMoyennes OptionsDeLignesAffichees(uint8_t octet) {
    OptionsTableauMoyennes o;
    o.AfficherNoteMediane = (octet & kLigneNoteMediane) != 0;
    o.AfficherNoteHaute = (octet & kLigneNoteHaute) != 0;
    o.AfficherNoteBasse = (octet & kLigneNoteBasse) != 0;
    o.AfficherClassement = (octet & kLigneClassement) != 0;
    return o;
}

} // namespace tvl
