/*
 * Finds interface texts by key in a table parsed from one UTF-8 text at the first lookup and then
 * kept. Traduire goes through a replaceable function pointer, whose default gives back the key
 * itself when the table lacks it.
 */
#include "controls/Traduction.h"

#include <QString>
#include <map>

#include "platform/vcl/Graphics.h"

namespace tvl {

extern const char* const kTextesFrControls;

namespace {
const std::map<std::string, std::string>& TextesFr() {
    static const std::map<std::string, std::string> textes = [] {
        std::map<std::string, std::string> m;
        const QString tout = QString::fromUtf8(kTextesFrControls);
        for (const QString& ligne : tout.split('\n')) {
            if (ligne.startsWith('#')) continue;
            const qsizetype eg = ligne.indexOf('=');
            // Refuses a missing sign (-1) and an empty key (0). For a repeated key the last line
            // wins.
            if (eg <= 0) continue;
            m[ligne.left(eg).trimmed().toStdString()] = vcl::QStringToAnsi(ligne.mid(eg + 1).trimmed());
        }
        return m;
    }();
    return textes;
}

void TraduireCleParDefaut(const std::string& cle, uint32_t, std::string& texte) {
    auto it = TextesFr().find(cle);
    texte = it != TextesFr().end() ? it->second : cle;
}
} // namespace

void (*TraduireCle)(const std::string&, uint32_t, std::string&) = TraduireCleParDefaut;

std::string Traduire(const std::string& cle) {
    std::string t;
    TraduireCle(cle, 0, t);
    return t;
}

} // namespace tvl
