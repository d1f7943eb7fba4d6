#pragma once
// The school year of the absence tests, as a test's fixture and a station program both set it: from
// Tuesday 1 September 2026, grid origin Monday 31 August, four places a day (08h, 09h morning; 10h,
// 11h afternoon), Monday to Friday open, Wednesday afternoon not worked.
#include <vector>

#include "foundation/DateHeure.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/LibellesHeures.h"

namespace essai {

inline void RemplirAnneeQuinzaine(tvl::CalendrierBase& calendrier, tvl::GrilleLibelles& grille, std::vector<tvl::LibellePlace>& debut,
                                  std::vector<tvl::LibellePlace>& fin) {
    calendrier = tvl::CalendrierBase{};
    calendrier.PremierJour = tvl::EncoderDate(2026, 9, 1);
    calendrier.DernierJour = tvl::EncoderDate(2027, 7, 4);
    calendrier.DemiJournees[2 * 2 + 1] = 0;
    grille.PlacesParHeure = 1;
    grille.PlacesParJour = 4;
    grille.HeuresParJour = 4;
    grille.PremierePlaceApresMidi = 2;
    grille.JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
    grille.Debut = &debut;
    grille.Fin = &fin;
}

} // namespace essai
