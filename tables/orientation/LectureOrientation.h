#pragma once
// What the guidance reference tables share when a base file is read: a partial import that chose
// the table makes its records anew, a teacher's file only maps its records onto the base's (by
// ident, then by the table's natural key) and adds none, any other read inserts what it reads.
#include <cstdint>
#include <string>

#include "tables/UniteTable.h"

namespace tvl {

struct RegleLectureOrientation {
    TUniteTable& (*Unite)();
    // The record made anew from what was read (a new ident), the table on it; null: inserted as read.
    bool (*Recreer)(const void* lu) = nullptr;
    // Tried in a merge when the ident finds nothing; 0: none.
    uint32_t IndexNaturel = 0;
    // Whether a record read outside a merge and a partial import is kept; null: always.
    bool (*Inserable)(const void* lu) = nullptr;
    // A teacher's file's records of the table are neither inserted nor mapped.
    bool IgnoreEnFusion = false;
};

void InsererLuOrientation(const RegleLectureOrientation& regle, void* memoire, uint32_t identLu);

// The ident of a reference read from a file, as the running import translates it (0 when it has
// no mapping); the ident itself outside an import.
uint32_t IdentLuTraduit(const std::string& tag, uint32_t ident);

// The rank after the highest one of the table, whose ranks lie at that offset of the memory record:
// the record count would repeat a rank once a record is deleted.
uint32_t RangSuivantOrientation(TUniteTable& unite, uint32_t decalageRang);

} // namespace tvl
