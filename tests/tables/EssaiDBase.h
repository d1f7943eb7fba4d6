/*
 * Builds a dBase III table in memory from field descriptions and rows of text; the field list
 * fixes both the header's sizes and each record's width.
 */
#pragma once
// dBase III files as the former modules wrote them, made by the tests themselves: header,
// descriptors, 0x0D 0x00, the records, 0x1A.
#include <cstdint>
#include <string>
#include <vector>

namespace essai {

struct dbfChamp {
    std::string Nom;
    char Type;
    uint8_t Longueur;
};

inline std::vector<uint8_t> dbfOctets(const std::vector<dbfChamp>& champs, const std::vector<std::vector<std::string>>& lignes,
                               const std::vector<char>& drapeaux = {}) {
    // Starts at 1 for the flag byte before the fields: widths 10 and 5 give 16.
    uint32_t longueur = 1;
    for (const auto& c : champs) longueur += c.Longueur;
    // With two fields the first record starts at offset 98.
    const uint32_t entete = 32 + 32 * static_cast<uint32_t>(champs.size()) + 2;
    std::vector<uint8_t> o(32, 0);
    o[0] = 0x03;
    o[1] = 95, o[2] = 4, o[3] = 28;
    const auto n = static_cast<uint32_t>(lignes.size());
    for (int i = 0; i < 4; ++i) o[4 + i] = static_cast<uint8_t>(n >> (8 * i));
    o[8] = entete & 0xFF, o[9] = entete >> 8;
    o[10] = longueur & 0xFF, o[11] = longueur >> 8;
    for (const auto& c : champs) {
        std::vector<uint8_t> d(32, 0);
        // Stops at 10 bytes so that a zero ends the name before the type.
        for (size_t i = 0; i < c.Nom.size() && i < 10; ++i) d[i] = static_cast<uint8_t>(c.Nom[i]);
        d[11] = static_cast<uint8_t>(c.Type);
        d[16] = c.Longueur;
        o.insert(o.end(), d.begin(), d.end());
    }
    o.push_back(0x0D), o.push_back(0x00);
    for (size_t l = 0; l < lignes.size(); ++l) {
        // A row without a flag gets a space, the mark of a live record.
        o.push_back(static_cast<uint8_t>(l < drapeaux.size() ? drapeaux[l] : ' '));
        for (size_t i = 0; i < champs.size(); ++i) {
            std::string v = i < lignes[l].size() ? lignes[l][i] : "";
            // Cuts or pads to the exact width; a missing cell becomes blanks.
            v.resize(champs[i].Longueur, ' ');
            if (champs[i].Type == 'N') { // right-aligned
                std::string t = i < lignes[l].size() ? lignes[l][i] : "";
                // The text must fit the field, as it is not cut here: "12" in width 5 gets three
                // leading spaces.
                v = std::string(champs[i].Longueur - t.size(), ' ') + t;
            }
            o.insert(o.end(), v.begin(), v.end());
        }
    }
    o.push_back(0x1A);
    return o;
}

} // namespace essai
