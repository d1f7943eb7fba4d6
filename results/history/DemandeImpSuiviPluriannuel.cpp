/*
 * Holds a single replaceable callback and calls it afresh at each read, so a request reflects the
 * screen at that moment; with no callback, a default request with Affiche false comes back.
 */
#include "results/history/DemandeImpSuiviPluriannuel.h"

#include <utility>

namespace tvl {

namespace {
TLecteurDemandeImpSuiviPluriannuel& LecteurDemandeSuiviImp() {
    static TLecteurDemandeImpSuiviPluriannuel l;
    return l;
}
} // namespace

void InscrireDemandeImpSuiviPluriannuel(TLecteurDemandeImpSuiviPluriannuel lecteur) { LecteurDemandeSuiviImp() = std::move(lecteur); }

DemandeImpSuiviPluriannuel LireDemandeImpSuiviPluriannuel() {
    return LecteurDemandeSuiviImp() ? LecteurDemandeSuiviImp()() : DemandeImpSuiviPluriannuel{};
}

} // namespace tvl
