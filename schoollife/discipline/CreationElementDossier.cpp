#include "schoollife/discipline/CreationElementDossier.h"

namespace tvl {

vcl::TModalResult ChoisirElementsDossier(const std::string&, uint8_t, const std::vector<uint32_t>&, uint8_t, uint32_t) {
    return vcl::mrCancel;
}

} // namespace tvl
