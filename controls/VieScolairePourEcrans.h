#pragma once
// What the screens ask of school life (absence entry and its screens), installed by it.
#include <functional>

#include "foundation/Domaine.h"

namespace tvl {

struct VieScolairePourEcrans {
    // A pupil's absences are shown; unset, no.
    std::function<bool()> AbsencesEleveAffichees = [] { return false; };
    // The absence entry in place starts again (after a date was chosen); unset, nothing.
    std::function<void()> ReinitialiserSaisieEnPlace = [] {};
    // The weeks the connected teacher may see absences in; unset, the current week alone.
    std::function<TypeDomaineHebdomadaire()> SemainesAbsencesAutoriseesEnseignant;
    // The school-life screens whose periods are not absence periods (punishments lists, their
    // statistics and recap, the notebook recaps): one of them is docked. Unset: none.
    std::function<bool()> EcranHorsAbsencesAncre = [] { return false; };
};
extern VieScolairePourEcrans VieScolaireEcrans;

} // namespace tvl
