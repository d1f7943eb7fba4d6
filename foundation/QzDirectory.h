#pragma once
// Folders. Paths are 1252 texts. Deletions report their first failure as an error tree instead of
// raising, and never follow a symbolic link: a link found inside a folder is removed as a link.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ObjetInterfacable.h"

namespace tvl {

class TErreur;

class TDirectory : public TClasseNonInstanciable {
    TVL_CLASSE(TDirectory)

public:
    // The folder and every missing parent; true when the folder exists afterwards.
    static bool Creer(std::string_view dossier);
    static bool Existe(std::string_view dossier);
    // The names of the folder's files (sub-folders excluded), in the order the system lists them.
    static std::vector<std::string> ListerFichiers(std::string_view dossier);
    static int32_t CompterFichiers(std::string_view dossier);
    // Deletes every file and sub-folder, depth first; nullptr, or the first failure (the folder may
    // be left half emptied). A folder that cannot be listed (missing, or a link) gives nullptr.
    static TErreur* Vider(std::string_view dossier);
    // Removes the folder, emptied first when `vider` is set; nullptr or the error tree: the failure
    // to remove the folder, under the emptying's failure when there was one.
    static TErreur* Supprimer(std::string_view dossier, bool vider);
};

} // namespace tvl
