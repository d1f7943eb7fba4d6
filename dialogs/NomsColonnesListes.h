#pragma once
// Les tables de noms fixes du catalogue des colonnes et des listes qui n'y gardent aucune ligne.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tvl {

// Une colonne de la table d'un genre : son identifiant, les clés de ses libellés (nulle : aucun
// libellé ; deux fois la même clé quand un texte sert aux deux) et ses dix largeurs par défaut.
struct ColonneDefinie {
    const char* Nom;
    const char* Court;
    const char* Long;
    int32_t Largeurs[10];
};
struct TableColonnes {
    const ColonneDefinie* Colonnes;
    size_t Nombre;
};
struct TableNoms {
    const char* const* Noms;
    size_t Nombre;
};
// Une table de noms et les genres qui la tiennent, dans l'ordre de construction du catalogue.
struct GroupeColonnes {
    TableColonnes Table;
    uint8_t Genres[3];
    uint8_t NombreGenres;
};

std::span<const GroupeColonnes> GroupesColonnes();
// La table d'un genre ; vide pour un genre hors limites.
TableColonnes TableDuGenre(uint8_t genre);
// La définition qui porte exactement ce nom (ses libellés sont les mêmes dans chaque genre qui la tient).
const ColonneDefinie* ColonneParNom(std::string_view nom);

extern const TableNoms kNomsAffichageEleve, kNomsAffichageEleveCourt, kNomsServices, kNomsAbsencesEleves,
    kNomsRepasManques, kNomsRetards, kNomsDispenses, kNomsRecapAbsences, kNomsInformations,
    kNomsCategoriesActualites;

} // namespace tvl
