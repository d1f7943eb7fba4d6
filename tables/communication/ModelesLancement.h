#pragma once
// The template choice of the mail merge's launch: one in-memory table, one row for the ticked rows
// without template (first) and one per template they use, each with the number of pupils whose
// ticked rows use it. Filled from the mail-merge rows, never saved; one launch at a time.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/ShortString.h"

namespace tvl {

struct TModeleLancement {
    ShortString<20> Libelle;
    ShortString<30> Categorie;
    uint8_t Selectionnable;  // 0 the rows without template, 1 a template
    uint32_t LettreType;     // 0 until a template is chosen for the first row
    uint32_t NombreEleves;
};

// The table again, empty: index 1 unique on (template, label with case ignored, selectable), index 2
// on the template.
void ModelesLancementDefinir();
void ModelesLancementLiberer();
// Added only with pupils; false otherwise or when the unique index refuses it.
bool ModelesLancementAjouter(const std::string& libelle, const std::string& categorie, uint8_t selectionnable,
                             uint32_t lettreType, uint32_t nombreEleves);
uint32_t ModelesLancementNombre();
// The list's walk in index 1: a row by position (from 1), then the next; the row made current.
bool ModelesLancementAllerALaPosition(uint32_t position);
bool ModelesLancementAllerAuSuivant();
// The current row; its fields zero without one.
TModeleLancement ModeleLancementCourant();
// The list's one saved pointer.
void ModelesLancementSauverPointeur();
void ModelesLancementRestaurerPointeur();
// The row at a position, cursor kept.
std::optional<TModeleLancement> ModeleLancementALaPosition(uint32_t position);
// The row of the rows without template rewritten with that label, category text and template (0:
// none); it is left current. False without that row.
bool ModeleLancementDefinirPremier(const std::string& libelle, const std::string& categorie, uint32_t lettreType);
// Some row has its template.
bool ModelesLancementUnModeleChoisi();
// The pupils whose ticked rows use the template (0: the rows without template), with the
// templates' cursor on it.
uint32_t ModeleLancementCompterEleves(uint32_t lettreType);
// The category text of a template.
std::string ModeleLancementCategorie(uint32_t lettreType);

} // namespace tvl
