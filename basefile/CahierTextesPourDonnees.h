#pragma once
// What the data layers ask of the homework notebook.
#include <cstdint>
#include <functional>
#include <string>

namespace tvl {

struct CahierTextesPourDonnees {
    // The number of notebook entries of the base slot, in the recovery from another base; none
    // while homework/ is not built.
    std::function<uint32_t(int base)> NombreEntrees = [](int) { return 0u; };
    // The notebooks' recovery from another base is offered; by default not, and the command reads no
    // source and says nothing.
    std::function<bool()> RecuperationOfferte = [] { return false; };
    // Copies every entry of the source slot into the current base; the attachments extracted from
    // the archive lie under the folder given ("" when none). By default nothing is copied.
    std::function<void(int source, const std::string& dossierDocuments)> CopierEntrees = [](int, const std::string&) {};
};
extern CahierTextesPourDonnees CahierTextesDonnees;

} // namespace tvl
