#include "foundation/CustomArray.h"

#include <string>

#include "foundation/ArrayTemplate.h"
#include "platform/rtl/Exceptions.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TCustomArray, TObjetInterfacable)

bool TCustomArray::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == ISerializable::IID) {
        *sortie = static_cast<ISerializable*>(this);
        return true;
    }
    return TObjetInterfacable::GetInterface(iid, sortie);
}

namespace detail_tableaux {

void FluxInvalide(const char* quoi) { throw rtl::EReadError(std::string("Lecture d'un tableau : ") + quoi); }

int64_t OctetsRestants(IFormatter* f) {
    auto* formateur = dynamic_cast<TCustomFormatter*>(f);
    if (formateur && formateur->Flux()) return formateur->Flux()->Remaining();
    return INT64_MAX;
}

} // namespace detail_tableaux

} // namespace tvl
