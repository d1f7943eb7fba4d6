#include "controls/LiensCoquille.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tvl {

namespace {
std::vector<std::pair<QWidget*, void*>>& Registre() {
    static std::vector<std::pair<QWidget*, void*>> r;
    return r;
}

bool InscrireParDefaut(QWidget* fiche, void* adresse) {
    auto& r = Registre();
    if (!fiche || std::any_of(r.begin(), r.end(), [&](const auto& p) { return p.first == fiche; })) return false;
    r.emplace_back(fiche, adresse);
    return true;
}

bool DesinscrireParDefaut(QWidget* fiche) {
    auto& r = Registre();
    auto it = std::find_if(r.begin(), r.end(), [&](const auto& p) { return p.first == fiche; });
    if (!fiche || it == r.end()) return false;
    r.erase(it);
    return true;
}

TDispositionFenetrePrincipale dispositionParDefaut;
} // namespace

bool (*InscrireFicheOuverte)(QWidget*, void*) = InscrireParDefaut;
bool (*DesinscrireFicheOuverte)(QWidget*) = DesinscrireParDefaut;
TDispositionFenetrePrincipale* DispositionFenetrePrincipale = &dispositionParDefaut;

} // namespace tvl
