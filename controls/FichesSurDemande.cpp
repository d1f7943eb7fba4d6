/*
 * Tracks form variables by their address in two lists: forms created and still in use, and forms
 * given back but not yet freed. Each creation first empties the second list, so a returned form
 * stays readable until then. Taking an entry back out of that list cancels its pending release.
 */
#include "controls/FichesSurDemande.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace tvl {

namespace {
// Both lists are created on first use and dropped when they become empty.
std::unique_ptr<std::vector<TVariableFiche>> creees;
std::unique_ptr<std::vector<TVariableFiche>> aLiberer;

std::vector<TVariableFiche>::iterator TrouverFichesSurDemande(std::vector<TVariableFiche>& v, void* adresse) {
    return std::find_if(v.begin(), v.end(), [&](const TVariableFiche& f) { return f.adresse == adresse; });
}
} // namespace

void LibererFichesEnAttente() {
    if (!aLiberer) return;
    // Last queued first.
    while (!aLiberer->empty()) {
        TVariableFiche f = aLiberer->back();
        aLiberer->pop_back();
        f.liberer();
    }
    aLiberer.reset();
}

void CreerFicheSurDemande(const TVariableFiche& variable) {
    LibererFichesEnAttente();
    variable.creer();
    if (!creees) creees = std::make_unique<std::vector<TVariableFiche>>();
    creees->push_back(variable);
}

bool RelacherFicheSurDemande(void* adresse) {
    if (!creees) return false;
    auto it = TrouverFichesSurDemande(*creees, adresse);
    if (it == creees->end()) return false;
    // Copied because erase destroys the entry, while its functions are still needed below.
    const TVariableFiche f = *it;
    creees->erase(it);
    if (creees->empty()) creees.reset();
    // A variable that is already null is not queued, yet the call still returns true.
    if (f.lire()) {
        if (!aLiberer) aLiberer = std::make_unique<std::vector<TVariableFiche>>();
        if (TrouverFichesSurDemande(*aLiberer, adresse) == aLiberer->end()) aLiberer->push_back(f);
    }
    return true;
}

bool RetirerFicheALiberer(void* adresse) {
    if (!aLiberer) return false;
    auto it = TrouverFichesSurDemande(*aLiberer, adresse);
    // An entry whose variable reads null stays queued and is reported as not found.
    if (it == aLiberer->end() || !it->lire()) return false;
    aLiberer->erase(it);
    if (aLiberer->empty()) aLiberer.reset();
    return true;
}

} // namespace tvl
