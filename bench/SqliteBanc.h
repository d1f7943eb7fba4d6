#pragma once
// What the benches measured beside SQLite load alike: the classes and the pupils by record number
// with their names, into tables `classe` and `eleve` (id, nom) made by the caller.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ClasseDemoBanc.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"

namespace tvl::bench {

template <class Nom> void InsererNumerosNomsBanc(sqlite3* db, const char* sql, const std::vector<uint32_t>& numeros, Nom nom) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    for (uint32_t n : numeros) {
        const std::string t = nom(n);
        sqlite3_bind_int64(s, 1, n);
        sqlite3_bind_text(s, 2, t.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
}

inline void ChargerClassesElevesBanc(sqlite3* db) {
    InsererNumerosNomsBanc(db, "INSERT INTO classe VALUES (?, ?)", NumerosBanc(UniteClasses()), [](uint32_t n) {
        std::string t;
        LireNomClasse(n, t);
        return t;
    });
    InsererNumerosNomsBanc(db, "INSERT INTO eleve VALUES (?, ?)", NumerosBanc(UniteEleves()), [](uint32_t n) {
        std::string t;
        FormaterNomEleve(n, 4, t);
        return t;
    });
}

} // namespace tvl::bench
