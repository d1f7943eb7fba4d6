#pragma once
// The vocabulary of merge fields: one catalogue per kind of recipient, each entry a name written
// «name» in templates, a description shown when choosing it, and its kind in the list. Entry
// numbers are positions in the catalogue; the values and the letter document address entries by them.
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace tvl {

enum class GenreRubrique : uint8_t { Champ = 0, Titre = 1, Separateur = 2 };

struct RubriqueFusion {
    const char* Nom;          // UTF-8, at most 24 characters once in 1252
    const char* Description;  // UTF-8, at most 50 characters
    GenreRubrique Genre;
};

enum class CatalogueRubriques : uint8_t { Eleves = 0, Professeurs, Responsables, MaitresDeStage, Personnels, Inspecteurs, Aucun };

// 0 to 10 and 19 pupils, 11 teachers, 12 guardians, 13 to 16 supervisors, 17 staff, 18 inspectors.
CatalogueRubriques CatalogueDeCategorie(uint8_t categorie);
std::span<const RubriqueFusion> EntreesCatalogue(CatalogueRubriques catalogue);
// «name» of entry numero (taken modulo 256); empty for a number the catalogue does not hold.
QString JetonRubrique(CatalogueRubriques catalogue, int numero);
// Entry numbers offered for a category, in entry order; empty for a category of no catalogue.
std::vector<int> RubriquesOffertes(uint8_t categorie, bool administrateur);
// The same from a given catalogue: empty for a category that catalogue does not serve.
std::vector<int> RubriquesOffertes(CatalogueRubriques catalogue, uint8_t categorie, bool administrateur);

} // namespace tvl
