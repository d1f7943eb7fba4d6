#pragma once
// Four-part version numbers (9.0.1.6) of the program, the bases and the files.
#include <cstdint>
#include <string>
#include <string_view>

namespace tvl {

struct TypeVersion {
    std::string Nom; // shown before the numbers; may be empty
    uint32_t Majeur = 0;
    uint32_t Mineur = 0;
    uint32_t Revision = 0;
    uint32_t Construction = 0;
};

// The program's own version (filled by the application object at start-up) and the version of the
// base being read (compared by the table loaders).
extern TypeVersion VersionApplication;
extern TypeVersion VersionBase;

// Lower (or lower or equal) than the reference over parts 0 to k; false for k < 0, k above 3
// counts as 3.
bool VersionInferieure(const TypeVersion& v, const uint32_t (&reference)[4], int32_t k);
bool VersionInferieureOuEgale(const TypeVersion& v, const uint32_t (&reference)[4], int32_t k);
// Lower than a.b.c.d over the first m parts (false for m below 1; m above 4 counts as 4).
bool VersionInferieureA(const TypeVersion& v, uint32_t a, uint32_t b, uint32_t c, uint32_t d, int32_t m);
// [Nom + " " + libelle + " "] then the first m numbers joined by ".".
std::string VersionVersTexte(const TypeVersion& v, bool avecNom, int32_t m, std::string_view libelle);

} // namespace tvl
