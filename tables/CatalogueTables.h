#pragma once
// The catalogue of every record table of the base: its place in the single-file base, its tag, the
// slot of its record count and ident counter. The record-file layer registers the tables in the
// catalogue's order, so every station gives a table the same registry index: the order is a
// protocol between stations and never changes. The catalogue knows no unit: each unit registers
// itself under its tag from its own folder's module start, and a position no unit registered is a
// placeholder unit that keeps its records as raw bytes and writes them back unchanged.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "tables/UniteTable.h"

namespace tvl {

struct EntreeCatalogue {
    int Position;        // from 1, the order of the single file and of registration
    const char* Tag;
    int Emplacement;     // slot of the counts and ident counters of the base header
    const char* Contenu; // what the table holds
};

std::span<const EntreeCatalogue> CatalogueTables();
DescriptionTable DescriptionSubstitut(const EntreeCatalogue& entree);
bool EstSubstitut(const TUniteTable& unite);

// Binds the unit to the tag's position; the tag must be one of the catalogue's. A later unit of the
// same tag takes its place. A unit leaves the catalogue by itself when it is destroyed.
void InscrireUniteTable(const std::string& tag, TUniteTable& unite);
void DesinscrireUniteTable(const TUniteTable& unite);

// The unit of each table, once the catalogue is initialised: the registered one, else a placeholder.
TUniteTable* UniteParPosition(int position);
TUniteTable* UniteParTag(std::string_view tag);
void PourChaqueTable(const std::function<void(TUniteTable&)>& action);
// A neighbour by its tag, looked up at each call: the unit registered under the tag, or until there
// is one the placeholder, whose records keep their idents through a load and a save. A table that
// refers to another binds itself this way, whatever the order in which the two start.
TableVoisine VoisineParTag(const char* tag);

// Whole-base sequences, in the catalogue's order, for the current base.
void DefinirTables();
void LibererTables();
void DeclarerTables();

void InitialiserCatalogueTables();
void FinaliserCatalogueTables();

} // namespace tvl
