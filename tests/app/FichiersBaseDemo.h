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
#include <string>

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

} // namespace essai
