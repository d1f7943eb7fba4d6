#pragma once
// Ce que la liste des matières montre, que l'impression de sa liste prend sans lire l'écran.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/ListeMontree.h"

namespace tvl {

struct ListeMatieresMontree {
    ListeMontree Liste;              // sa sélection et ses colonnes ; vides sans la liste
    bool Listee = false;             // ses lignes sont construites
    std::vector<uint32_t> Matieres;  // les matières de ses lignes, dans son ordre
    std::string ColonneTri = "ColMatiereCode";
    // La clé de tri d'une colonne pour la matière courante, comme la liste la calcule ; nulle sans
    // la liste.
    std::function<std::string(const std::string& colonne)> Cle;
};
// La liste des matières maintenant.
ListeMatieresMontree LireListeMatieresMontree();

} // namespace tvl
