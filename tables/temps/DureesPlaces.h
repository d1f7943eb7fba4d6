#pragma once
// Durations counted in places of the base's hour grid, and times of day, as texts.
#include <cstdint>
#include <string>

namespace tvl {

// The hour grid of the current base: minutes per place and places per hour; and the program-wide
// hour length in minutes. Set by the base loading.
struct PasGrilleHoraire {
    int32_t MinutesParPlace = 60;
    int32_t PlacesParHeure = 1;
    int32_t LongueurHeure = 60;
};
extern PasGrilleHoraire GrilleHoraireBase;

void FormaterDureeDePlaces(int32_t places, std::string& texte);
void FormaterDureeDeMinutes(int32_t minutes, std::string& texte);
// 0 for a grid without places per hour.
int32_t ConvertirPlacesEnMinutes(int32_t places);
void FormaterHeureMinute(std::string& texte, double heure);

} // namespace tvl
