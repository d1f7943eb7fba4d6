#include "foundation/ChainesRessources.h"

namespace tvl {

#define TVL_DEFINIR_CHAINE(numero, unite, nom, texte) constinit const TChaineRessource nom = {numero, texte};
TVL_LISTE_CHAINES_RESSOURCES(TVL_DEFINIR_CHAINE)
#undef TVL_DEFINIR_CHAINE

namespace {
#define TVL_ENTREE_CHAINE(numero, unite, nom, texte) {numero, #unite, #nom, texte},
constexpr TEntreeChaineRessource kListe[] = {TVL_LISTE_CHAINES_RESSOURCES(TVL_ENTREE_CHAINE)};
#undef TVL_ENTREE_CHAINE
} // namespace

std::span<const TEntreeChaineRessource> ListeChainesRessources() { return kListe; }

} // namespace tvl
