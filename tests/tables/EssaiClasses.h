#pragma once
// Test helpers of the classes and subjects tables: neighbouring tables held in memory (record n
// has the Ident n + 1000), and disk records written byte by byte.
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/ShortString.h"

namespace essai {

struct TableMemoire {
    std::set<uint32_t> Numeros;
    std::map<uint32_t, std::string> Libelles;
    uint32_t Courant = 0;
    void Installer(tvl::TableVoisine& t, const char* tag) {
        t.Tag = tag;
        t.NumeroParIdent = [this](uint32_t ident) { return ident > 1000 && Numeros.count(ident - 1000) ? ident - 1000 : 0; };
        t.IdentDe = [this](uint32_t n) { return Numeros.count(n) ? n + 1000 : 0; };
        t.NumeroCourant = [this] { return Courant; };
        t.SauverPosition = [] {};
        t.RestaurerPosition = [] {};
        t.AllerA = [this](uint32_t n) { return Numeros.count(n) ? (Courant = n, true) : false; };
    }
    uint32_t Ajouter(const std::string& libelle) {
        const uint32_t n = Numeros.empty() ? 1 : *Numeros.rbegin() + 1;
        Numeros.insert(n);
        Libelles[n] = libelle;
        return n;
    }
    uint32_t Trouver(const std::string& libelle) const {
        for (const auto& [n, l] : Libelles)
            if (l == libelle) return n;
        return 0;
    }
};

// The real table of the tag, whose record n is read and written with the Ident n + 1000 as the
// disk records of the tests spell them.
inline tvl::TableVoisine VoisineReelleDecalee(const char* tag) {
    tvl::TableVoisine t = tvl::VoisineParTag(tag);
    const tvl::TableVoisine reelle = t;
    t.IdentDe = [reelle](uint32_t n) { return reelle.IdentDe(n) ? n + 1000 : 0; };
    t.NumeroParIdent = [reelle](uint32_t i) { return i > 1000 && reelle.IdentDe(i - 1000) ? i - 1000 : 0; };
    return t;
}

// A disk record written field by field at the offsets of its layout.
class Octets {
public:
    explicit Octets(size_t taille) : o_(taille, 0) {}
    Octets& U32(size_t p, uint32_t v) {
        tvl::EcrireU32(v, &o_[p]);
        return *this;
    }
    Octets& U8(size_t p, uint8_t v) {
        o_[p] = v;
        return *this;
    }
    Octets& Texte(size_t p, const std::string& s) {
        o_[p] = static_cast<uint8_t>(s.size());
        std::memcpy(&o_[p + 1], s.data(), s.size());
        return *this;
    }
    Octets& Double(size_t p, double v) {
        tvl::EcrireDouble(v, &o_[p]);
        return *this;
    }
    const std::vector<uint8_t>& Vecteur() const { return o_; }
    const uint8_t* Donnees() const { return o_.data(); }

private:
    std::vector<uint8_t> o_;
};

} // namespace essai
