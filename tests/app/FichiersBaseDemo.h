#pragma once
// The files of a copy of the demonstration base, to prove that an abandoned change left every table
// file byte for byte as it was.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"

namespace essai {

// Every file of the base beside its main file (named `nom`), by name: the per-table files and the
// header's.
inline std::map<std::string, QByteArray> FichiersBaseDemo(const QString& dossier, const QString& nom) {
    std::map<std::string, QByteArray> m;
    for (const QFileInfo& fi : QDir(dossier).entryInfoList({nom + ".*"}, QDir::Files)) {
        QFile f(fi.absoluteFilePath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fi.fileName().toStdString();
        m[fi.fileName().toStdString()] = f.readAll();
    }
    return m;
}

// The table files that differ between the two readings, a file that appeared marked "+". The base's
// history (a change is journalled even when abandoned), the main file, whose header counts the
// history's records, and the journal of the update bracket are no table files.
inline std::string EcartsFichiersTables(const std::map<std::string, QByteArray>& avant,
                                        const std::map<std::string, QByteArray>& apres) {
    std::string ecarts;
    for (const auto& [nom, octets] : avant) {
        const std::string ext = nom.substr(nom.rfind('.'));
        if (ext == ".IBA" || ext == ".TVL" || ext == ".JRN") continue;
        const auto i = apres.find(nom);
        if (i == apres.end() || i->second != octets) ecarts += nom + " ";
    }
    for (const auto& [nom, octets] : apres)
        if (!avant.count(nom) && nom.substr(nom.rfind('.')) != ".JRN") ecarts += "+" + nom + " ";
    return ecarts;
}

// Every table the record-file layer registered, as it is in memory: by tag, each live record's
// number and bytes in the order of its first index.
inline std::map<std::string, std::vector<std::pair<uint32_t, QByteArray>>> TablesEnMemoire() {
    std::map<std::string, std::vector<std::pair<uint32_t, QByteArray>>> m;
    for (int32_t i = 0; i < tvl::ReseauNombreTables(); ++i) {
        const tvl::DescripteurTable* e = tvl::ReseauEntree(i);
        tvl::TTableStockage* t = e ? e->Table() : nullptr;
        if (!t) continue;
        auto& lignes = m[e->Tag];
        const uint32_t taille = tvl::StockageTailleRecord(t);
        for (uint32_t p = 1; p <= tvl::StockageNombreRecords(t); ++p) {
            const uint32_t n = tvl::StockageRecordALaPosition(t, p, 0);
            QByteArray octets(int(taille), '\0');
            EXPECT_TRUE(tvl::StockageLireRecord(t, n, octets.data(), taille)) << e->Tag << " " << n;
            lignes.emplace_back(n, octets);
        }
    }
    return m;
}

// The tags of the tables whose records differ between the two readings, those of `sauf` left out.
inline std::string EcartsTablesEnMemoire(const std::map<std::string, std::vector<std::pair<uint32_t, QByteArray>>>& avant,
                                         const std::map<std::string, std::vector<std::pair<uint32_t, QByteArray>>>& apres,
                                         const std::set<std::string>& sauf = {}) {
    std::string ecarts;
    for (const auto& [tag, lignes] : avant) {
        if (sauf.count(tag)) continue;
        const auto i = apres.find(tag);
        if (i == apres.end() || i->second != lignes) ecarts += tag + " ";
    }
    for (const auto& [tag, lignes] : apres)
        if (!avant.count(tag) && !sauf.count(tag)) ecarts += "+" + tag + " ";
    return ecarts;
}

} // namespace essai
