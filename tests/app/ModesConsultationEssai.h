#pragma once
// Two consultation modes of the open base for the printing tests: "VISITE" with every feature,
// printouts included, and "PARENTS" with every feature but the printouts. A consultation user who
// opens the base and types one of these passwords works in that mode.
#include <array>
#include <cstdint>

#include "admin/AccesDroits.h"
#include "admin/consultation/ModesConsultation.h"
#include "basefile/EnteteBase.h"
#include "tables/ChangementHorsEnregistrements.h"

namespace essai {

// Every feature of a mode, its printouts on or off.
inline std::array<uint8_t, 24> AccesModeConsultation(bool impressions) {
    using namespace tvl;
    TFonctionnalitesModeConsultation t;
    t.Octets.fill(1);
    t.Octets[kFctSemaineCouranteSeule] = 0;
    t.EcrireEntier(kFctSemainesAvant, 0);
    t.EcrireEntier(kFctSemainesApres, 1);
    t.Octets[kFctImpressions] = impressions ? 1 : 0;
    return t.Octets;
}

inline bool DefinirModesImpressions() {
    using namespace tvl;
    return ChangerHorsEnregistrements(0, [] {
        auto& modes = ParametresBaseCourante().Consultation;
        modes[0].MotDePasse = CoderMotDePasseModeConsultation("VISITE");
        modes[0].Acces = AccesModeConsultation(true);
        modes[1].MotDePasse = CoderMotDePasseModeConsultation("PARENTS");
        modes[1].Acces = AccesModeConsultation(false);
    });
}

} // namespace essai
