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
    // Copies every entry of the source slot into the current base; the attachments extracted from
    // the archive lie under the folder given ("" when none). Unset: no notebook is recovered, and the
    // recovery is not offered (no source read, nothing said), which no default answer could tell.
    std::function<void(int source, const std::string& dossierDocuments)> CopierEntrees;
};
extern CahierTextesPourDonnees CahierTextesDonnees;

} // namespace tvl
