#pragma once
// Toutes les chaînes de ressources du programme, définies une fois depuis la liste, et la liste
// elle-même pour la carte des chaînes de ressources.
#include <cstdint>
#include <span>

#include "foundation/ChaineRessource.h"
#include "foundation/ListeChainesRessources.h"

namespace tvl {

#define TVL_DECLARER_CHAINE(numero, unite, nom, texte) extern const TChaineRessource nom;
TVL_LISTE_CHAINES_RESSOURCES(TVL_DECLARER_CHAINE)
#undef TVL_DECLARER_CHAINE

struct TEntreeChaineRessource {
    int32_t Numero;
    const char* Unite;
    const char* Nom;
    const char* Texte;
};

// Dans l'ordre de la liste.
std::span<const TEntreeChaineRessource> ListeChainesRessources();

} // namespace tvl
