#pragma once
// Values of the header that other parts of the program read and change through these routines
// rather than through the header's layout: the hour-grid step that place counts use, and the
// national-exam settings.
#include <cstdint>

namespace tvl {

// The current base's hour-grid step (minutes per place, places per hour) handed to what counts in
// places (tables/temps/DureesPlaces.h): after a read of the header and after every change of its grid.
void SuivreGrilleHoraireEntete();

// The national-exam settings the header keeps: the A2 level threshold (a mark) and the favourable
// opinion threshold (points, 16 bits) in the additional words 9 and 10; the history-geography
// export option (0, 1, 2) and the fourth-year options export in the settings words 12 and 13, which
// a main file keeps (a single file does not, and a read sets the second to 0).
struct ParametresExamenBase {
    uint16_t SeuilNiveauA2 = 2560, SeuilAvisBrevet = 28160;
    uint8_t ExportHistoireGeo = 0, ExportOptionsQuatrieme = 0;
};
ParametresExamenBase LireParametresExamenBase();
// Inside an update bracket, the base marked modified; False when nothing changed.
bool ModifierParametresExamenBase(const ParametresExamenBase& valeurs);
// One of them changed, the others kept.
template <class T>
bool ModifierParametreExamenBase(T ParametresExamenBase::*champ, T valeur) {
    ParametresExamenBase p = LireParametresExamenBase();
    p.*champ = valeur;
    return ModifierParametresExamenBase(p);
}

} // namespace tvl
