// Builds a language module from its source texts: every "key=text" line of the given files (UTF-8;
// "#" starts a comment line; "\n" in a text is a line break, "\\" a backslash) becomes one entry
// of the "CHAINES" resource. A key given twice, or a line without key, stops the build.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/windows/ResourceModules.h"

namespace {

std::string Echapper(const std::string& s) {
    std::string r;
    for (char c : s) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        default: r += c;
        }
    }
    return r;
}

std::string Desechapper(const std::string& s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
            r += s[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            r += s[i];
        }
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s module.tlr textes.txt...\n", argv[0]);
        return 2;
    }
    std::map<std::string, std::string> vues;  // key -> where it was given
    std::string chaines;
    for (int i = 2; i < argc; ++i) {
        std::ifstream f(argv[i], std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "%s: cannot read\n", argv[i]);
            return 1;
        }
        std::string ligne;
        int numero = 0;
        while (std::getline(f, ligne)) {
            ++numero;
            if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
            if (ligne.empty() || ligne[0] == '#') continue;
            const size_t egal = ligne.find('=');
            const std::string ici = std::string(argv[i]) + ":" + std::to_string(numero);
            if (egal == std::string::npos || egal == 0) {
                std::fprintf(stderr, "%s: expected key=text\n", ici.c_str());
                return 1;
            }
            const std::string cle = ligne.substr(0, egal);
            if (auto [it, neuve] = vues.emplace(cle, ici); !neuve) {
                std::fprintf(stderr, "%s: key %s already given at %s\n", ici.c_str(), cle.c_str(), it->second.c_str());
                return 1;
            }
            chaines += "<chaine cle=\"" + Echapper(cle) + "\">" + Echapper(Desechapper(ligne.substr(egal + 1))) +
                       "</chaine>\n";
        }
    }
    if (!tvl::win::WriteModuleFile(argv[1], {{"CHAINES", chaines}})) {
        std::fprintf(stderr, "%s: cannot write\n", argv[1]);
        return 1;
    }
    return 0;
}
