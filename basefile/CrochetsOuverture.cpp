#include "basefile/CrochetsOuverture.h"

#include <map>

#include "recordstore/CrochetsReseau.h"

namespace tvl {

extern const char* const kTextesFrOuverture;

std::function<std::string(const std::string&)> TraduireCleFichier;
std::function<void(const std::string&, const std::string&)> AfficherMessageFichier;
std::function<bool(const std::string&, const std::string&)> DemanderOuiNonFichier;
std::function<Reponse3(const std::string&)> DemanderOuiNonAnnulerFichier;
std::function<std::optional<std::string>(const std::string&, const std::string&, const std::string&)> ChoisirFichierEnregistrement;
std::function<bool(bool)> AutoriserAccesBase;
std::function<void(const std::string&)> AfficherNomBase;
std::function<void(const std::string&)> MemoriserBaseRecente;
std::function<void()> ReinitialiserReglagesBase;
std::function<void()> ParametresBaseParDefaut;
std::function<void()> EcrireCopieSav;
std::function<void()> LibererDonneesModules;

namespace {

// UTF-8 of the text file to the 1252 bytes of the program's texts.
std::string Utf8Vers1252(const std::string& s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80 || i + 1 >= s.size()) {
            r += static_cast<char>(c);
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            const unsigned v = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[++i]) & 0x3Fu);
            r += static_cast<char>(v < 0x100 ? v : '?');
        } else if ((c & 0xF0) == 0xE0 && i + 2 < s.size()) {
            const unsigned v = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                               (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            i += 2;
            r += v == 0x20AC ? '\x80' : v == 0x2019 ? '\x92' : v == 0x2026 ? '\x85' : v == 0x0152 ? '\x8C' : v == 0x0153 ? '\x9C' : '?';
        } else {
            r += '?';
        }
    }
    return r;
}

const std::map<std::string, std::string>& TextesFr() {
    static const std::map<std::string, std::string> textes = [] {
        std::map<std::string, std::string> m;
        const std::string tout = kTextesFrOuverture;
        size_t debut = 0;
        while (debut < tout.size()) {
            size_t fin = tout.find('\n', debut);
            if (fin == std::string::npos) fin = tout.size();
            const std::string ligne = tout.substr(debut, fin - debut);
            debut = fin + 1;
            const auto eg = ligne.find('=');
            if (ligne.empty() || ligne[0] == '#' || eg == std::string::npos || eg == 0) continue;
            // the text keeps its spaces: some are pieces put between others
            m[ligne.substr(0, eg)] = Utf8Vers1252(ligne.substr(eg + 1));
        }
        return m;
    }();
    return textes;
}

std::string TraduireParDefaut(const std::string& cle) {
    const auto it = TextesFr().find(cle);
    return it != TextesFr().end() ? it->second : cle;
}

} // namespace

std::string TrF(const std::string& cle) { return TraduireCleFichier ? TraduireCleFichier(cle) : TraduireParDefaut(cle); }

void ReinitialiserCrochetsOuverture() {
    TraduireCleFichier = TraduireParDefaut;
    AfficherMessageFichier = [](const std::string& texte, const std::string& titre) { ReseauAfficherMessage(texte, titre); };
    DemanderOuiNonFichier = [](const std::string&, const std::string&) { return false; };
    DemanderOuiNonAnnulerFichier = [](const std::string&) { return Reponse3::Annuler; };
    ChoisirFichierEnregistrement = [](const std::string&, const std::string&, const std::string&) { return std::nullopt; };
    AutoriserAccesBase = [](bool) { return true; };
    AfficherNomBase = nullptr;
    MemoriserBaseRecente = nullptr;
    ReinitialiserReglagesBase = nullptr;
    ParametresBaseParDefaut = nullptr;
    EcrireCopieSav = nullptr;
    LibererDonneesModules = nullptr;
}

} // namespace tvl
