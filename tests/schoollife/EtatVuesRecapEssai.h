#pragma once
// What a recap view holds, for a test that compares it before and after: every row of its table in
// the display order, "class:pupil" (positions in their name orders, pupil 0 on a class row) and "+"
// when the view shows it.
#include <string>
#include <vector>

#include "schoollife/recap/ComptageRecapListe.h"
#include "schoollife/recap/RecapRepas.h"

namespace essai {

template <class L, class ALaPosition> std::vector<std::string> EtatVueRecap(size_t nombre, ALaPosition aLaPosition) {
    std::vector<std::string> v;
    for (uint32_t p = 1; p <= nombre; ++p)
        if (const L* l = aLaPosition(p)) v.push_back(std::to_string(l->Classe) + ":" + std::to_string(l->Eleve) + (l->Visible ? "+" : ""));
    return v;
}
inline std::vector<std::string> EtatVueRecapListe() {
    return EtatVueRecap<tvl::LigneRecapListeAbsRet>(tvl::RecapListeAbsRet.Lignes.Nombre(), tvl::LigneRecapListeALaPosition);
}
inline std::vector<std::string> EtatVueRecapRepas() {
    return EtatVueRecap<tvl::LigneRecapRepas>(tvl::RecapRepasAbsRet.Lignes.Nombre(), tvl::LigneRecapRepasALaPosition);
}

} // namespace essai
