#include "foundation/Comparaison.h"

#include <functional>

namespace tvl {

TVL_DEFINIR_CLASSE(TCustomComparable, TObjetInterfacable)

bool TCustomComparable::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == IComparable::IID) {
        *sortie = static_cast<IComparable*>(this);
        return true;
    }
    return TObjetInterfacable::GetInterface(iid, sortie);
}

int32_t TCustomComparable::ComparerInstances(TObjet* a, TObjet* b, void* parametre) {
    IComparable* ca = Supports<IComparable>(a);
    if (ca && Supports<IComparable>(b)) return ca->Comparer(b, parametre);
    // Adresses comparées entières : une différence coupée à 32 bits ne serait pas un ordre.
    if (a == b) return 0;
    return std::less<TObjet*>()(a, b) ? -1 : 1;
}

} // namespace tvl
