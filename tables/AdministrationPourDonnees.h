#pragma once
// What administration (users, groups and their rights) adds to the users base; each default keeps
// the base's own rule.
#include <cstdint>
#include <functional>

#include "tables/BaseUtilisateurs.h"

namespace tvl {

struct AdministrationPourDonnees {
    // Upgrades the rights of a group read from a groups section of an older version than 6.
    std::function<void(uint16_t version, TEnsembleDroits& droits)> MettreAJourEnsembleDroits = [](uint16_t, TEnsembleDroits&) {};
    // The current user is a built-in one too / the current group may not be deleted either.
    std::function<bool()> UtilisateurPredefini = [] { return false; };
    std::function<bool()> GroupeNonSupprimable = [] { return false; };
};
extern AdministrationPourDonnees AdministrationDonnees;

} // namespace tvl
