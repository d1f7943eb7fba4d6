#pragma once
// Objets qui savent se comparer entre eux : les tableaux d'objets trient et cherchent avec.
#include <cstdint>

#include "foundation/ObjetInterfacable.h"

namespace tvl {

class IComparable : public virtual IInterface {
public:
    static constexpr TGUID IID{0x1ED26CE5, 0x2DC2, 0x4CB2, {0xBB, 0x76, 0x45, 0x99, 0x77, 0x28, 0xBD, 0xC6}};
    // −1, 0 ou +1.
    virtual int32_t Comparer(TObjet* autre, void* parametre) = 0;

protected:
    ~IComparable() = default;
};

class TCustomComparable : public TObjetInterfacable, public IComparable {
    TVL_CLASSE(TCustomComparable)
public:
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;
    // La comparaison de a quand les deux objets sont comparables ; sinon l'ordre de leurs adresses.
    static int32_t ComparerInstances(TObjet* a, TObjet* b, void* parametre);
};

} // namespace tvl
