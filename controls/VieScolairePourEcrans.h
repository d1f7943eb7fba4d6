#pragma once
// What the screens ask of school life (absence entry and its screens), installed by it.
#include <cstdint>
#include <functional>

#include "foundation/Domaine.h"

namespace tvl {

class TVyxStringList;

struct VieScolairePourEcrans {
    // A pupil's absences are shown (docked), and their list; unset, no.
    std::function<bool()> AbsencesEleveAffichees = [] { return false; };
    std::function<TVyxStringList*()> ListeAbsencesEleve = [] { return static_cast<TVyxStringList*>(nullptr); };
    // The absence entry in place starts again (after a date was chosen); unset, nothing.
    std::function<void()> ReinitialiserSaisieEnPlace = [] {};
    // The weeks the connected teacher may see absences in; unset, the current week alone.
    std::function<TypeDomaineHebdomadaire()> SemainesAbsencesAutoriseesEnseignant;
    // The school-life screens whose periods are not absence periods (punishments lists, their
    // statistics and recap, the notebook recaps): one of them is docked. Unset: none.
    std::function<bool()> EcranHorsAbsencesAncre = [] { return false; };
    // What the pupil has over the dates besides marks: 1 absences, 4 punishments, 8 sanctions,
    // 16 exclusions. Unset: nothing.
    std::function<uint32_t(uint32_t eleve, double debut, double fin)> EvenementsEleveEntreDates =
        [](uint32_t, double, double) { return 0u; };
};
extern VieScolairePourEcrans VieScolaireEcrans;

} // namespace tvl
