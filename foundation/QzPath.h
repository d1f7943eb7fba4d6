#pragma once
// Construction des chemins. Les chemins sont des textes 1252 ; sur ce système, le séparateur est "/".
#include <string>
#include <string_view>

#include "foundation/ObjetInterfacable.h"

namespace tvl {

class TPath : public TClasseNonInstanciable {
    TVL_CLASSE(TPath)

public:
    static char Separateur();
    // dossier + "/" + nom sans doubler un séparateur qui termine le dossier ; un dossier vide
    // donne le nom seul.
    static std::string Combiner(std::string_view dossier, std::string_view nom);
    // Le nom complété en chemin complet par le dossier courant, "." et ".." résolus sur le seul texte
    // (les liens ne sont pas suivis) ; vide pour un nom vide.
    static std::string CheminComplet(std::string_view nom);
    static bool Existe(std::string_view chemin);
};

// La forme système (UTF-8) d'un chemin 1252, et le retour.
std::string CheminSysteme(std::string_view chemin);
std::string CheminDepuisSysteme(std::string_view chemin);

} // namespace tvl
