#pragma once
// One pupil's results in one teaching service, period by period: per period of the class's scheme
// his service average beside the class's, the highest and the lowest pupil averages, then each test
// of the period with his mark, the test's average, highest and lowest marks; and his yearly figures
// with the class's period coefficients. The pupil appraisal screen, the marks graph and the
// appraisals printout read the rows right after building them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"

namespace tvl {

// A period's own row has date 0 and comes first in its period; its tests follow by date.
struct ResultatDevoirEleve {
    uint32_t Periode = 0; // 1..3: its rank in the class's scheme
    std::string SousMatiere;
    double Date = 0;
    TNote Eleve = kNoteSansValeur;
    TNote Haute = kNoteSansValeur;
    TNote Basse = kNoteSansValeur;
    TNote Moyenne = kNoteSansValeur;
    TNote Bareme = 0;
};

struct ResultatsAnneeEleve {
    TNote Eleve = kNoteSansValeur;
    TNote Haute = kNoteSansValeur;
    TNote Basse = kNoteSansValeur;
    TNote Classe = kNoteSansValeur;
    // 256 = 1.00: trimesters 1-3, or semesters 1-2 in the first two.
    std::array<int16_t, 3> CoefficientsPeriodes{256, 256, 256};
    bool CoefficientsDifferents = false;
};
extern ResultatsAnneeEleve ResultatsAnnee;

// For the pupils table's current pupil and the services table's current service (its sub-services'
// tests included): the class chosen on the screen and the service selected there (the year's
// figures are of the latter). The calculation context is put back.
void ConstruireResultatsDevoirsEleve(uint32_t classeChoisie, uint32_t serviceSelectionne);
// Positions the rows on the first at or after (period, date 0): True only when that is the period's
// own row. False before any build.
bool TrouverResultatDevoir(uint32_t periode);
// The rows that follow the period's own row with a positive date; 0 without that row.
uint32_t CompterResultatsSuivants(uint32_t periode);
// The row at the position, null past the end; the next moves one row on.
const ResultatDevoirEleve* ResultatDevoirCourant();
bool ResultatDevoirSuivant();
// Every row in (period, date) order.
const std::vector<ResultatDevoirEleve>& ResultatsDevoirsEleve();
void LibererTableResultatsDevoirs();

} // namespace tvl
