#pragma once
// A record written from a copy that another station's changes may have passed: inside the update
// bracket, once those changes are in, the record is found again by its Ident and only the fields
// the writer changed from its copy go over it, by the table's field layout. TUniteTable::Modifier
// writes this way; units that rewrite a record themselves call the same pieces.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/UniteTable.h"

namespace tvl {

// A field of a memory record: where it lies and how long it is.
struct ChampEnregistrement {
    uint32_t Decalage;
    uint32_t Taille;
};

// The fields of a record type named by their members (an array member is one field).
template <class R, class... V>
std::vector<ChampEnregistrement> ChampsDe(V R::*... champs) {
    static const R modele{};
    const auto* base = reinterpret_cast<const uint8_t*>(&modele);
    return {ChampEnregistrement{static_cast<uint32_t>(reinterpret_cast<const uint8_t*>(&(modele.*champs)) - base),
                                static_cast<uint32_t>(sizeof(modele.*champs))}...};
}
// The same fields moved by a number of bytes (those of a block repeated inside a record).
std::vector<ChampEnregistrement> DecalerChamps(std::vector<ChampEnregistrement> champs, uint32_t decalage);

// The field layout of the table of that tag, declared with its description. The bytes no field
// names each make one field with their neighbours; a table without a layout is one field past its
// file key and Ident.
void DeclarerChampsTable(std::string_view tag, std::vector<ChampEnregistrement> champs);

// How a refused write names its record and field to the user: the record's designation (a 1252
// text made from the memory record as the other station left it) and the caption keys of the
// fields the screens change. A table without one is "this record".
struct LibelleChamp {
    ChampEnregistrement Champ;
    const char* Cle;
};
template <class R, class V>
LibelleChamp LibelleDe(V R::*champ, const char* cle) {
    return {ChampsDe<R>(champ).front(), cle};
}
void DeclarerDesignationTable(std::string_view tag, std::function<std::string(const void* memoire)> designer,
                              std::vector<LibelleChamp> libelles = {});
// The text of a designation key with its record's name in place of its "%s".
std::string Designation(const char* cle, const std::string& nom);
// The 1252 text naming a memory record of the unit and its field at that offset, as the refusal
// message shows it.
std::string DesignerChamp(const TUniteTable& unite, const void* memoire, uint32_t decalage);

// Inside a bracket: makes current again the unit's record of that number and Ident, found by its
// Ident when another station's change moved it; False, with the message, when it was deleted.
bool RetrouverPourEcrire(TUniteTable& unite, uint32_t numero, uint32_t ident);
// Inside the bracket, the record as the other stations left it current: True, with the message,
// when a field the caller changed from `origine` was changed meanwhile on another station to
// another value; nothing is then to be written.
bool RefuserChampChangeAilleurs(TUniteTable& unite, const void* origine, const void* local);
// Writes into the unit's buffer (its current record) the fields where `local` differs from
// `origine`; True when the buffer changed.
bool FusionnerDansTampon(TUniteTable& unite, const void* origine, const void* local);

} // namespace tvl
