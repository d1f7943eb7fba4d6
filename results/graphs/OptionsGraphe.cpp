/*
 * Reads and writes the graph options through one index, whichever of two stores holds them: the
 * user settings for the first four, a process-wide array for the last two.
 * MoyenneClasseGrapheImpression is a copy, so a change of the class average has to go through
 * ActiverOptionGraphe or OptionsGrapheParDefaut to reach it.
 */
#include "results/graphs/OptionsGraphe.h"

#include "tables/utilisateurs/ParametresUtilisateur.h"

namespace tvl {

bool MoyenneClasseGrapheImpression = true;
ResultatsPourOptionsGraphes ReponsesOptionsGraphes;

namespace {
bool optionsGrapheSession[2] = {false, false};
} // namespace

bool OptionGrapheActive(OptionGraphe option) {
    if (option < kOptionGrapheMoyennesGeneralesEleve) return ReglagesUtilisateur.OptionsGraphes[option] != 0;
    // Option 5 reads slot 5 - 4 = 1; a value of 6 or more is simply inactive.
    return option < kNombreOptionsGraphe && optionsGrapheSession[option - kOptionGrapheMoyennesGeneralesEleve];
}

void ActiverOptionGraphe(OptionGraphe option, bool active) {
    if (option < kOptionGrapheMoyennesGeneralesEleve) {
        ReglagesUtilisateur.OptionsGraphes[option] = active ? 1 : 0;
        if (option == kOptionGrapheMoyenneClasse) MoyenneClasseGrapheImpression = active;
    } else if (option < kNombreOptionsGraphe) {
        optionsGrapheSession[option - kOptionGrapheMoyennesGeneralesEleve] = active;
    }
}

void OptionsGrapheParDefaut() {
    // A freshly built header supplies the initial values, so they are not repeated here.
    const ReglagesEnTeteUtilisateur initiaux;
    for (int i = 0; i < 4; ++i) ReglagesUtilisateur.OptionsGraphes[i] = initiaux.OptionsGraphes[i];
    MoyenneClasseGrapheImpression = ReglagesUtilisateur.OptionsGraphes[kOptionGrapheMoyenneClasse] != 0;
    optionsGrapheSession[0] = optionsGrapheSession[1] = false;
}

} // namespace tvl
