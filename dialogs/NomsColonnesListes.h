#pragma once
// The fixed name tables of the column catalogue and of the lists that keep no catalogue rows.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tvl {

// A column of a kind's table: its identifier, its caption keys (null: no caption; the same key
// twice when one text serves both) and its ten default widths.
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
// A name table and the kinds that hold it, in the catalogue's building order.
struct GroupeColonnes {
    TableColonnes Table;
    uint8_t Genres[3];
    uint8_t NombreGenres;
};

std::span<const GroupeColonnes> GroupesColonnes();
// The table of a kind; empty for a kind out of range.
TableColonnes TableDuGenre(uint8_t genre);
// The definition holding that exact name (captions are the same in every kind holding it).
const ColonneDefinie* ColonneParNom(std::string_view nom);

extern const TableNoms kNomsAffichageEleve, kNomsAffichageEleveCourt, kNomsServices, kNomsAbsencesEleves,
    kNomsRepasManques, kNomsRetards, kNomsDispenses, kNomsRecapAbsences, kNomsInformations,
    kNomsCategoriesActualites;

} // namespace tvl
