/*
 * Answers the graph printing key in two steps: the count of shown graphs decides whether printing
 * is possible, then the print window opens, unless the caller only asked whether the command is
 * available.
 */
#include "printouts/results/ImpGraphesResultats.h"

#include "printouts/dispatch/LancementImpressions.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/FicheImpGraphe.h"

namespace tvl {

namespace {
constexpr const char* kCleImpGraphesResultats = "impResultatGraphe";
}

bool LancerImpGraphesResultats(bool requeteSeule) {
    if (GraphesAffiches.Nombre == 0) return false;
    if (requeteSeule) return true;
    OuvrirImpressionGraphes();
    return true;
}

void InitialiserImpGraphesResultats() { InscrireImpressionEcran(kCleImpGraphesResultats, LancerImpGraphesResultats); }
void FinaliserImpGraphesResultats() { DesinscrireImpressionEcran(kCleImpGraphesResultats); }

} // namespace tvl
