/*
 * Joins a caption and a pupil's name, testing the name's first byte to choose between an elision
 * and a plain space.
 */
#include "marks/bulletins/TitreBulletin.h"

namespace tvl {

namespace {

// A vowel of the 1252 code page, accented or not; the h is left out, mute or not.
bool Voyelle(unsigned char c) {
    switch (c) {
    case 'A': case 'E': case 'I': case 'O': case 'U': case 'Y':
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'y':
        return true;
    default:
        // The gaps leave out consonants such as Ç (0xC7) and Ñ (0xD1); 0xFF is ÿ.
        return (c >= 0xC0 && c <= 0xC6) || (c >= 0xC8 && c <= 0xCF) || (c >= 0xD2 && c <= 0xD6) || (c >= 0xD9 && c <= 0xDC) ||
               (c >= 0xE0 && c <= 0xE6) || (c >= 0xE8 && c <= 0xEF) || (c >= 0xF2 && c <= 0xF6) || (c >= 0xF9 && c <= 0xFC) ||
               c == 0xFF;
    }
}

} // namespace

std::string TitreAvecNom(const std::string& debut, const std::string& nom) {
    if (nom.empty()) return debut;
    // The space test keeps a word like "Monde" from counting as a closing "de".
    const bool finitParDe = debut.size() >= 2 && debut.compare(debut.size() - 2, 2, "de") == 0 &&
                            (debut.size() == 2 || debut[debut.size() - 3] == ' ');
    // Dropping the last "e" turns "Bulletin de" into "Bulletin d".
    if (finitParDe && Voyelle(static_cast<unsigned char>(nom.front()))) return debut.substr(0, debut.size() - 1) + "'" + nom;
    return debut + " " + nom;
}

} // namespace tvl
