#pragma once
// Building paths. Paths are 1252 texts; on this system the separator is "/".
#include <string>
#include <string_view>

#include "foundation/ObjetInterfacable.h"

namespace tvl {

class TPath : public TClasseNonInstanciable {
    TVL_CLASSE(TPath)

public:
    static char Separateur();
    // folder + "/" + name without doubling a separator that ends the folder; an empty folder
    // gives the name alone.
    static std::string Combiner(std::string_view dossier, std::string_view nom);
    // The name expanded to a full path against the current folder, "." and ".." resolved by the
    // text alone (links are not followed); empty for an empty name.
    static std::string CheminComplet(std::string_view nom);
    static bool Existe(std::string_view chemin);
};

// The file-system form (UTF-8) of a 1252 path, and back.
std::string CheminSysteme(std::string_view chemin);
std::string CheminDepuisSysteme(std::string_view chemin);

} // namespace tvl
