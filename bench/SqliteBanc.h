#pragma once
// What the benches measured beside SQLite load alike: the classes and the pupils by record number
// with their names and the pupils' classes over time, into tables `classe` and `eleve` (id, nom) and
// `appartenance` (classe, eleve, debut, fin) made by the caller.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ClasseDemoBanc.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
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
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO appartenance VALUES (?, ?, ?, ?)", -1, &s, nullptr);
    for (uint32_t n : NumerosBanc(UniteRelationsClasseEleve()))
        if (const auto r = LireEnregistrement<RelationClasseEleve>(n)) {
            sqlite3_bind_int64(s, 1, r->Classe);
            sqlite3_bind_int64(s, 2, r->Eleve);
            sqlite3_bind_double(s, 3, r->DateDebut);
            sqlite3_bind_double(s, 4, r->DateFin);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
    sqlite3_finalize(s);
}

} // namespace tvl::bench
