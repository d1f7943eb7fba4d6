#pragma once
// Every resource string of the program, defined once from the list, and the list itself for the
// map of resource strings.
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

// In the order of the list.
std::span<const TEntreeChaineRessource> ListeChainesRessources();

} // namespace tvl
