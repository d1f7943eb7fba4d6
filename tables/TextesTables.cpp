/*
 * Answers a key with its built-in French text, or with the key itself when it has none, from a
 * list parsed into a code page 1252 map at the first request.
 */
#include <QString>
#include <map>
#include <string>

#include "platform/windows/CodePages.h"

namespace tvl {

extern const char* const kTextesFrTables;

namespace {
const std::map<std::string, std::string>& TextesFr() {
    static const std::map<std::string, std::string> textes = [] {
        std::map<std::string, std::string> m;
        const QString tout = QString::fromUtf8(kTextesFrTables);
        for (const QString& ligne : tout.split('\n')) {
            if (ligne.startsWith('#')) continue;
            // Only the first "=" splits: "a=b=c" gives key "a" and text "b=c"; a line without one,
            // or starting with one, is skipped.
            const qsizetype eg = ligne.indexOf('=');
            if (eg <= 0) continue;
            m[win::Utf16ToCp1252(ligne.left(eg).trimmed().toStdU16String())] =
                win::Utf16ToCp1252(ligne.mid(eg + 1).trimmed().toStdU16String());
        }
        return m;
    }();
    return textes;
}
} // namespace

// The translation until the dictionary is installed: the French text of the key, else the key.
std::string TraduireCleTablesParDefaut(const std::string& cle) {
    auto it = TextesFr().find(cle);
    return it != TextesFr().end() ? it->second : cle;
}

} // namespace tvl
