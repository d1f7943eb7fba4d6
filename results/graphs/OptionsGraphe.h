#pragma once
// The graph options of the class results views, process-wide. The first four (class average,
// distribution, level average, colours of the subject rather than of the period) live in the
// per-base user settings' header and go with it; the two general-average options last the run.
#include <cstdint>
#include <functional>

namespace tvl {

enum OptionGraphe : uint8_t {
    kOptionGrapheMoyenneClasse = 0,
    kOptionGrapheRepartition = 1,
    kOptionGrapheMoyenneNiveau = 2,
    kOptionGrapheCouleursMatiere = 3,
    kOptionGrapheMoyennesGeneralesEleve = 4,
    kOptionGrapheMoyennesGeneralesClasse = 5,
    kNombreOptionsGraphe = 6
};

bool OptionGrapheActive(OptionGraphe option);
void ActiverOptionGraphe(OptionGraphe option, bool active);
// The copy of the class-average option that the graph printout reads.
extern bool MoyenneClasseGrapheImpression;
// What the options dialog asks of the graphs view, set by the view: after an option or at closing,
// the graphs laid out again from the data as it stands, or the data rebuilt (the level averages are
// computed only with their option).
struct ResultatsPourOptionsGraphes {
    std::function<void(bool reconstruire)> ApresOptions = [](bool) {};
};
extern ResultatsPourOptionsGraphes ReponsesOptionsGraphes;
// Every option back to its value at program start.
void OptionsGrapheParDefaut();

} // namespace tvl
