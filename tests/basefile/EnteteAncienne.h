#pragma once
// A header in the layout of an older file version, built field by field from the sizes each
// version gave its blocks, independently of the program's reader and writer.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tables/EtatBase.h"

namespace essai_entete {

struct Ancienne {
    tvl::VersionFichier Version{9, 0, 1, 6};
    bool Principal = false;  // the main file of a base kept in per-table files
    int32_t Places = 2;      // places per day, from 3.0.0.0
    uint16_t Identifiant = 0x2345;
    uint16_t Mot12 = 0;      // a setting word that some versions used
    uint16_t Mot24 = 0;      // the exam points' rounding kind, read from 8.0.0.15
    double PremierJour = 45900;
    // The count blocks, word by word in the file's order: record counts (single file only), ident
    // counters, the ident counters again.
    std::vector<int32_t> Comptes, Compteurs, CompteursFichier;
    // The backup settings of a main file: before 9.0.0.0 the date is that of the next backup.
    uint8_t SauvegardeActive = 0;
    int32_t SauvegardeNombre = 0;
    std::string SauvegardeDossier;
    double SauvegardeDate = 0;
    // The feature bytes of each consultation mode as the version lays them out; zeros when empty.
    std::vector<uint8_t> Fonctionnalites;
};

inline bool Avant(const tvl::VersionFichier& v, uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    if (v.Majeure != a) return v.Majeure < a;
    if (v.Mineure != b) return v.Mineure < b;
    if (v.Revision != c) return v.Revision < c;
    return v.Construction < d;
}

inline std::vector<uint8_t> Construire(const Ancienne& a) {
    std::vector<uint8_t> o;
    auto u16 = [&](uint16_t x) { o.push_back(uint8_t(x)), o.push_back(uint8_t(x >> 8)); };
    auto i32 = [&](int32_t x) { for (int k = 0; k < 4; ++k) o.push_back(uint8_t(uint32_t(x) >> (8 * k))); };
    auto zeros = [&](size_t n) { o.insert(o.end(), n, 0); };
    auto date = [&](double d) {
        uint8_t b[8];
        std::memcpy(b, &d, 8);
        o.insert(o.end(), b, b + 8);
    };
    auto avant = [&](uint16_t x, uint16_t y, uint16_t z, uint16_t t) { return Avant(a.Version, x, y, z, t); };
    const auto& v = a.Version;
    if (!a.Principal) u16(0xFFFF), u16(9);
    uint16_t mots[32] = {v.Majeure, v.Mineure, v.Revision};
    // before 1.0.5.0 no build word: the teacher Ident in word 3 and the identifier in word 4
    if (avant(1, 0, 5, 0)) mots[4] = a.Identifiant;
    else mots[3] = v.Construction, mots[5] = a.Identifiant, mots[12] = a.Mot12, mots[24] = a.Mot24;
    for (uint16_t m : mots) u16(m);
    if (!avant(9, 0, 0, 0)) i32(150);
    o.push_back(7);
    o.insert(o.end(), {'V', 'i', 'e', 'u', 'x', 'T', 'V'});
    zeros(40 - 7);
    zeros(16);
    date(a.PremierJour);
    if (!avant(9, 0, 0, 0)) date(a.PremierJour + 364);
    date(0), date(0);
    for (int i = 0; i < (avant(9, 0, 0, 0) ? 5 : 6); ++i) date(a.PremierJour + 1 + i);
    for (int i = 0; i < 14; ++i) o.push_back(i < 10 ? 1 : 0);
    zeros(256);
    zeros(avant(4, 0, 0, 0) ? 0 : avant(5, 0, 0, 0) ? 693 : avant(6, 0, 0, 0) ? 945 : 950);
    zeros(20);
    if (!avant(3, 0, 0, 0)) {
        for (int i = 0; i < 7; ++i) o.push_back(i < 5 ? 1 : 0);
        for (int32_t g : {30, 2, 10, a.Places, 5, 5 * a.Places, 7 * a.Places, 10}) i32(g);
        zeros(52);
        zeros(2 * 24 * size_t(a.Places + 1));
    }
    zeros(avant(1, 1, 1, 0) ? 620 : 624);
    if (!avant(1, 0, 7, 0))
        for (int m = 0; m < 2; ++m) {
            zeros(16);
            const size_t n = avant(3, 0, 0, 0) ? 9 : avant(3, 0, 1, 0) ? 20 : 24;
            if (a.Fonctionnalites.size() == n) o.insert(o.end(), a.Fonctionnalites.begin(), a.Fonctionnalites.end());
            else zeros(n);
        }
    if (!avant(1, 1, 0, 3)) zeros(13);
    if (!avant(3, 0, 0, 0)) zeros(24);
    if (!avant(4, 0, 0, 0)) zeros(2 + 16 + (avant(6, 0, 0, 0) ? 8 : avant(9, 0, 0, 0) ? 9 : 11));
    if (a.Principal && !avant(9, 0, 0, 0)) zeros(17);
    if (!avant(5, 0, 0, 0)) zeros((avant(6, 0, 0, 0) ? 17 : 19) + 56);
    if (!avant(5, 0, 3, 0)) date(0);
    if (!avant(6, 0, 0, 0)) {
        if (avant(7, 0, 0, 0)) zeros(276);
        date(0), date(0);
        zeros(16);
    }
    if (!avant(7, 0, 0, 0)) {
        for (int i = 0; i < 7; ++i) o.push_back(1);
        if (avant(9, 0, 0, 0)) zeros(6);
        i32(5);
    }
    if (a.Principal) {
        if (!avant(8, 0, 0, 0)) zeros(avant(8, 0, 1, 0) ? 352 : 344);
        if (!avant(5, 0, 0, 0)) {
            // backups: flag, count, folder (a 32-bit length and its characters)
            o.push_back(a.SauvegardeActive), i32(a.SauvegardeNombre), i32(int32_t(a.SauvegardeDossier.size()));
            o.insert(o.end(), a.SauvegardeDossier.begin(), a.SauvegardeDossier.end());
            if (avant(9, 0, 0, 0)) date(a.SauvegardeDate);
            else i32(0), date(a.SauvegardeDate);
            o.push_back(0), date(0), i32(0), i32(0), date(0); // archiving
            if (!avant(8, 0, 0, 0)) zeros(3);
        }
    } else {
        for (int32_t c : a.Comptes) i32(c);
    }
    for (int32_t c : a.Compteurs) i32(c);
    for (int32_t c : a.CompteursFichier) i32(c);
    if (a.Principal || !avant(5, 0, 0, 0)) i32(0); // no logo
    if (!avant(8, 0, 0, 0)) zeros(64);
    return o;
}

} // namespace essai_entete
