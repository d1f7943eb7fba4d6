#pragma once
// Racine de la chaîne des objets application : un abonné, pour recevoir les événements des services.
#include <string>

#include "foundation/Evenements.h"

namespace tvl {

class TApplicationVelmar : public TObjetAbonne {
    TVL_CLASSE(TApplicationVelmar)
public:
    // Retient le nom de l'exécutable sans son extension.
    TApplicationVelmar();
    const std::string& NomExecutable() const noexcept { return nomExecutable_; }

private:
    std::string nomExecutable_;
};

} // namespace tvl
