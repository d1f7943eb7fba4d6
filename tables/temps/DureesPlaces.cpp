/*
 * Turns counts of places and times of day into text or minutes, scaling them by the one shared
 * grid, whose defaults of one 60-minute place per hour hold until a base is loaded.
 */
#include "tables/temps/DureesPlaces.h"

#include <cstdio>

#include "foundation/DateHeure.h"
#include "foundation/FormateurDuree.h"
#include "foundation/Times.h"

namespace tvl {

PasGrilleHoraire GrilleHoraireBase;

void FormaterDureeDeMinutes(int32_t minutes, std::string& texte) {
    const TFormateurDureeEnHeuresEtMinutes formateur(std::string(1, SeparateurHeures), "",
                                                     std::string(1, Reglages().SeparateurMilliers));
    // With 1440 units to the day, one unit is one minute.
    formateur.DureeEnChaine(TypeDuree::DepuisUnites(1440, minutes), texte);
}

void FormaterDureeDePlaces(int32_t places, std::string& texte) {
    FormaterDureeDeMinutes(places * GrilleHoraireBase.MinutesParPlace, texte);
}

// Integer division comes first: 60 / 4 gives 15, so 3 places make 45.
int32_t ConvertirPlacesEnMinutes(int32_t places) {
    const auto parHeure = static_cast<uint32_t>(GrilleHoraireBase.PlacesParHeure);
    if (parHeure == 0) return 0;
    return places * static_cast<int32_t>(static_cast<uint32_t>(GrilleHoraireBase.LongueurHeure) / parHeure);
}

// Seconds are dropped: 08:05:40 gives "8h05", 00:45 gives "45min".
void FormaterHeureMinute(std::string& texte, double heure) {
    int32_t h, m, s, ms;
    DecoderHeure(heure, h, m, s, ms);
    char tampon[32];
    if (h != 0)
        std::snprintf(tampon, sizeof tampon, "%dh%02d", h, m);
    else
        std::snprintf(tampon, sizeof tampon, "%dmin", m);
    texte = tampon;
}

} // namespace tvl
