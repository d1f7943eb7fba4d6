/*
 * Joins and completes paths as plain text and converts them between 1252 and the system form. Only
 * the current directory and the existence test consult the system; the cleanup of "." and ".."
 * works on the characters alone.
 */
#include "foundation/QzPath.h"

#include <unistd.h>

#include <vector>

#include "foundation/QzDirectory.h"
#include "foundation/QzFile.h"
#include "platform/windows/CodePages.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TPath, TClasseNonInstanciable)

std::string CheminSysteme(std::string_view chemin) { return win::NativePath(chemin); }

std::string CheminDepuisSysteme(std::string_view chemin) {
    // Un nom qui n'est pas en UTF-8 est gardé octet pour octet.
    auto s = win::Utf8ToCp1252(chemin);
    return s ? std::move(*s) : std::string(chemin);
}

char TPath::Separateur() { return '/'; }

std::string TPath::Combiner(std::string_view dossier, std::string_view nom) {
    std::string r(dossier);
    if (!r.empty() && r.back() != '/') r.push_back('/');
    r.append(nom);
    return r;
}

std::string TPath::CheminComplet(std::string_view nom) {
    if (nom.empty()) return {};
    std::string complet;
    if (nom.front() != '/') {
        std::vector<char> tampon(4096);
        // getcwd fails with ERANGE when the buffer is too small, so it doubles until the path
        // fits; another error gives an empty result.
        while (!::getcwd(tampon.data(), tampon.size())) {
            if (errno != ERANGE) return {};
            tampon.resize(tampon.size() * 2);
        }
        complet = CheminDepuisSysteme(tampon.data());
        complet.push_back('/');
    }
    complet.append(nom);
    // Nettoyage lexical : parties vides et "." écartés, ".." retire la partie précédente.
    std::vector<std::string_view> parties;
    // The parts are views into complet, which must not change until they have been joined.
    std::string_view reste(complet);
    while (!reste.empty()) {
        const std::size_t p = reste.find('/');
        const std::string_view partie = reste.substr(0, p);
        reste = p == std::string_view::npos ? std::string_view() : reste.substr(p + 1);
        if (partie.empty() || partie == ".") continue;
        if (partie == "..") {
            // A ".." at the root is dropped, so "/../a" becomes "/a".
            if (!parties.empty()) parties.pop_back();
            continue;
        }
        parties.push_back(partie);
    }
    std::string r;
    for (const auto& partie : parties) r.append("/").append(partie);
    // A trailing slash in the input is kept: "/a/./b/../c/" gives "/a/c/". With no part left, the
    // result is "/".
    if (r.empty() || nom.back() == '/') r.push_back('/');
    return r;
}

bool TPath::Existe(std::string_view chemin) { return TFile::Existe(chemin) || TDirectory::Existe(chemin); }

} // namespace tvl
