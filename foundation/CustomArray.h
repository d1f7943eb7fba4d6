#pragma once
// Base abstraite des tableaux : ce que tout tableau sait faire quel que soit son type d'élément.
#include <cstdint>

#include "foundation/ObjetInterfacable.h"
#include "foundation/Serialisation.h"

namespace tvl {

class TCustomArray : public TObjetInterfacable, public ISerializable {
    TVL_CLASSE(TCustomArray)
public:
    virtual int32_t GetNombreTotalElements() const = 0;
    virtual void SetNombreTotalElements(int32_t n) = 0;
    virtual int32_t GetNombreElements() const = 0;
    virtual bool GetTriInverse() const = 0;
    virtual void SetTriInverse(bool v) = 0;
    void Ecrire(IFormatter* f, ClasseRef mode) override = 0;
    void Lire(IFormatter* f, ClasseRef mode) override = 0;
    // -1, 0 ou +1 ; l'autre tableau doit être de la même instance.
    virtual int Comparer(TCustomArray& autre) = 0;
    virtual void Vider() = 0;
    virtual void AjouterTableau(TCustomArray& autre) = 0;
    virtual void SupprimerTableau(TCustomArray& autre) = 0;

    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;
};

} // namespace tvl
