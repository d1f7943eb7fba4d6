/*
 * Small text helpers that work byte by byte on 1252 text and keep no state. Those taking a
 * non-const string change it in place; the others return a new one.
 */
#include "foundation/Chaine.h"

#include <algorithm>

#include "platform/windows/Collation.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TMethodesChaine, TClasseNonInstanciable)

TEnsembleCaracteres EnsembleCaracteres(std::string_view caracteres) {
    TEnsembleCaracteres e;
    // Without the cast, an accented letter would be negative where char is signed, and the
    // resulting huge index would make set throw.
    for (const char c : caracteres) e.set(static_cast<unsigned char>(c));
    return e;
}

bool TMethodesChaine::CaracteresEgaux(char a, char b) {
    return win::UpperCase1252(static_cast<unsigned char>(a)) == win::UpperCase1252(static_cast<unsigned char>(b));
}

std::string TMethodesChaine::CompleterADroite(std::string_view texte, int32_t longueur) {
    std::string r(texte);
    // The sign is tested first because a negative length would turn into a huge size.
    if (longueur > 0 && r.size() < static_cast<std::size_t>(longueur)) r.resize(static_cast<std::size_t>(longueur), ' ');
    return r;
}

void TMethodesChaine::CopierDansTampon(std::string_view texte, std::span<char> tampon, int32_t n) {
    if (n < 0) return;
    // Adding 1 after the cast avoids overflow at the largest n. No terminator is written: "abc"
    // with n = 4 gives "abc" and two blanks.
    const std::size_t fin = std::min(static_cast<std::size_t>(n) + 1, tampon.size());
    for (std::size_t i = 0; i < fin; ++i) tampon[i] = i < texte.size() ? texte[i] : ' ';
}

void TMethodesChaine::SupprimerCaracteres(std::string& texte, const TEnsembleCaracteres& ensemble) {
    std::erase_if(texte, [&](char c) { return ensemble.test(static_cast<unsigned char>(c)); });
}

std::string TMethodesChaine::RemplacerFin(std::string_view texte, std::string_view marqueur, std::string_view fin) {
    // An empty marker would be found at position 0 and drop the whole text, so it counts as
    // absent.
    const std::size_t p = marqueur.empty() ? std::string_view::npos : texte.find(marqueur);
    std::string r(p == std::string_view::npos ? texte : texte.substr(0, p));
    r.append(fin);
    return r;
}

void TMethodesChaine::Remplir(std::string& texte, char c) { std::fill(texte.begin(), texte.end(), c); }

void TMethodesChaine::ExtraireJusqua(std::string& texte, std::string_view separateur, std::string& tete) {
    const std::size_t p = separateur.empty() ? std::string::npos : texte.find(separateur);
    if (p == std::string::npos) {
        tete = std::move(texte);
        // A moved-from string has no guaranteed content, hence the explicit clear.
        texte.clear();
        return;
    }
    // Repeated calls walk a list: "a;b;c" gives "a" and leaves "b;c".
    tete = texte.substr(0, p);
    texte.erase(0, p + separateur.size());
}

} // namespace tvl
