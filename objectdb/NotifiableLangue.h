#pragma once
// Ce que partagent le dictionnaire et le changement de langue : le journal de diagnostic et
// l'interface des objets prévenus d'un changement de langue.
#include <string>

#include "foundation/ObjetInterfacable.h"
#include "platform/windows/ResourceModules.h"

namespace tvl {

using win::ModuleHandle;

// Un puits de lignes de diagnostic.
class IJournalTraduction {
public:
    virtual ~IJournalTraduction() = default;
    virtual void EcrireLigne(const std::string& ligne) = 0;
};

// Le changement se fait en deux temps : chacun prépare (et peut refuser), puis tous basculent.
class INotifiableLangue : public virtual IInterface {
public:
    static constexpr TGUID IID{0x6A839580, 0x0498, 0x4E00, {0xB2, 0x16, 0x18, 0x82, 0xF1, 0x48, 0x59, 0x93}};
    virtual bool PreparerLangue(ModuleHandle module) = 0;
    virtual void AppliquerLangue(ModuleHandle module) = 0;

protected:
    ~INotifiableLangue() = default;
};

} // namespace tvl
