/*
 * Plugs the choice of an exam series into the results port, as three functions that other screens
 * call through ResultatsEcrans, and writes the chosen series to a set of pupils.
 */
#include "results/brevet/ChoixSerieBrevet.h"

#include "controls/ResultatsPourEcrans.h"
#include "dialogs/EntreesSelection.h"
#include "foundation/LongSet.h"
#include "tables/personnes/TvlMutateursEleve.h"

namespace tvl {

void AffecterSerieBrevetEleves(const std::vector<uint32_t>& eleves, uint32_t serie) {
    // Without pupils nothing is written, not even an empty change.
    if (eleves.empty()) return;
    LongSet ensemble;
    LongSetInitialiser(ensemble);
    for (uint32_t e : eleves) LongSetAjouter(e, ensemble);
    ModifierChampElevesDuTableau(ChampEleve::ExamenScolaire, ensemble, serie);
    // The set is initialised and released by hand, so an early return between the two would skip
    // the release.
    LongSetLiberer(ensemble);
}

void InitialiserChoixSerieBrevet() {
    ResultatsEcrans.SerieBrevetOfferte = [] { return true; };
    ResultatsEcrans.SelectionnerSerieBrevet = [](uint32_t& serie) { return SelectionnerSerieBrevet(serie); };
    ResultatsEcrans.AffecterSerieBrevet = AffecterSerieBrevetEleves;
}

void FinaliserChoixSerieBrevet() {}

} // namespace tvl
