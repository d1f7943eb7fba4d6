#pragma once
// Ce que montre la page de l'historique des bases des professeurs, pour son impression : les lignes
// dans l'ordre de l'écran, le tri, le critère et les lignes sélectionnées.
#include <cstdint>
#include <vector>

#include "tables/personnes/TvlBasesProfesseurs.h"

namespace tvl {

struct EtatVueBasesProfesseurs {
    CritereBasesProfesseurs Critere = CritereBasesProfesseurs::Toutes;
    double Depuis = 0;
    bool ParProfesseur = true;
    bool Montree = false;
    std::vector<LigneListeBasesProfesseurs> Lignes;
    std::vector<uint32_t> Professeurs; // les professeurs choisis (numéros d'enregistrement, croissants)
    std::vector<int> Selection; // rangs (depuis 0) des lignes sélectionnées, dans l'ordre de la liste
};
// L'état gardé entre deux activations tant que le programme tourne.
const EtatVueBasesProfesseurs& EtatBasesProfesseursMontre();

} // namespace tvl
