#pragma once
// The school year of essai::Quinzaine given to the base's parameters too, where the open-day rules of
// the administration read it (first and last day, the open weekdays).
#include "basefile/EnteteBase.h"
#include "tables/EssaiQuinzaine.h"

namespace essai {

inline void DonnerAnneeAuxParametres(const Quinzaine& quinzaine) {
    tvl::ParametresBase& p = tvl::ParametresBaseCourante();
    p.PremierJour = quinzaine.calendrier.PremierJour;
    p.DernierJour = quinzaine.calendrier.DernierJour;
    p.JoursOuvres = quinzaine.grille.JoursOuvres;
}

} // namespace essai
