#pragma once
// Numéros de version en quatre parties (9.0.1.6) du programme, des bases et des fichiers.
#include <cstdint>
#include <string>
#include <string_view>

namespace tvl {

struct TypeVersion {
    std::string Nom; // affiché avant les numéros ; peut être vide
    uint32_t Majeur = 0;
    uint32_t Mineur = 0;
    uint32_t Revision = 0;
    uint32_t Construction = 0;
};

// La version du programme lui-même (remplie au démarrage par l'objet application) et celle de la
// base en cours de lecture (comparée par les chargeurs de tables).
extern TypeVersion VersionApplication;
extern TypeVersion VersionBase;

// Inférieure (ou inférieure ou égale) à la référence sur les parties 0 à k ; faux pour k < 0, k
// au-dessus de 3 compte pour 3.
bool VersionInferieure(const TypeVersion& v, const uint32_t (&reference)[4], int32_t k);
bool VersionInferieureOuEgale(const TypeVersion& v, const uint32_t (&reference)[4], int32_t k);
// Inférieure à a.b.c.d sur les m premières parties (faux pour m sous 1 ; m au-dessus de 4 compte pour 4).
bool VersionInferieureA(const TypeVersion& v, uint32_t a, uint32_t b, uint32_t c, uint32_t d, int32_t m);
// [Nom + " " + libelle + " "] puis les m premiers numéros joints par ".".
std::string VersionVersTexte(const TypeVersion& v, bool avecNom, int32_t m, std::string_view libelle);

} // namespace tvl
