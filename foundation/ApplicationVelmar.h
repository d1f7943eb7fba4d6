#pragma once
// Racine de la chaîne des objets application : un abonné, pour recevoir les événements des services.
#include <memory>
#include <string>

#include "foundation/Evenements.h"

namespace tvl {

// Le mode service du programme : un nom de service, vide tant que personne n'en donne. Sans nom,
// le programme n'est pas un service et le démarrage en service ne lance aucun fil.
class TModeServiceApplication {
public:
    std::string NomService;
    bool EstService() const noexcept { return !NomService.empty(); }
    // Vrai quand le démarrage en service a eu lieu ; faux, sans rien lancer, sans nom de service.
    bool Demarrer();
    bool Demarre() const noexcept { return demarre_; }

private:
    bool demarre_ = false;
};

class TApplicationVelmar : public TObjetAbonne {
    TVL_CLASSE(TApplicationVelmar)
public:
    // Retient le nom de l'exécutable sans son extension et crée l'aide du mode service.
    TApplicationVelmar();
    ~TApplicationVelmar() override;
    const std::string& NomExecutable() const noexcept { return nomExecutable_; }
    TModeServiceApplication& ModeService() noexcept { return *modeService_; }

private:
    std::string nomExecutable_;
    std::unique_ptr<TModeServiceApplication> modeService_;
};

} // namespace tvl
