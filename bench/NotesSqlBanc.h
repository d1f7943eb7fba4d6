#pragma once
// A school's period marks loaded alike by the benches measured beside SQLite, into table `notes`
// (eleve, classe, service, periode, note) made by the caller, in one transaction.
#include <sqlite3.h>

#include <cstdint>
#include <vector>

namespace tvl::bench {

// One period mark of a pupil in a service, in hundredths.
struct NoteSqlBanc {
    uint32_t Eleve, Classe, Service, Periode;
    int32_t Centiemes;
};

inline void ChargerNotesSqlBanc(sqlite3* db, const std::vector<NoteSqlBanc>& notes) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO notes VALUES (?, ?, ?, ?, ?)", -1, &st, nullptr);
    for (const NoteSqlBanc& l : notes) {
        sqlite3_bind_int(st, 1, int(l.Eleve));
        sqlite3_bind_int(st, 2, int(l.Classe));
        sqlite3_bind_int(st, 3, int(l.Service));
        sqlite3_bind_int(st, 4, int(l.Periode));
        sqlite3_bind_int(st, 5, l.Centiemes);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

} // namespace tvl::bench
