#pragma once
// Domaines : ensembles de semaines de l'année scolaire (1 à 52, comptées depuis le lundi de
// rentrée), de jours d'un mois (1 à 31) et de rangs de mois de l'année scolaire (1 à 13).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/DateHeure.h"
#include "foundation/ObjetInterfacable.h"

namespace tvl {

class IFormatter;

using TypeIntervalleDomaineHebdomadaire = int32_t;
using TypeIntervalleDomaineJours = int32_t;

// Semaine w : bit (w mod 8) de l'octet (w div 8). Un numéro hors de 0..55 n'est jamais ajouté et
// n'appartient jamais à l'ensemble.
struct TypeDomaineHebdomadaire {
    uint8_t Octets[7];

    static constexpr int32_t Maximum = 55;
    bool Contient(int32_t semaine) const;
    void Ajouter(int32_t semaine);
    void Retirer(int32_t semaine);
    bool EstVide() const;
    void Vider();
    TypeDomaineHebdomadaire& operator|=(const TypeDomaineHebdomadaire& autre);
    TypeDomaineHebdomadaire& operator&=(const TypeDomaineHebdomadaire& autre);
    bool operator==(const TypeDomaineHebdomadaire& autre) const;
};
static_assert(sizeof(TypeDomaineHebdomadaire) == 7);

// Jour d : bit d ; le bit 0 n'est jamais posé.
struct TypeDomaineJours {
    uint32_t Bits;

    bool Contient(int32_t jour) const;
    void Ajouter(int32_t jour);
    void Retirer(int32_t jour);
    bool operator==(const TypeDomaineJours& autre) const { return Bits == autre.Bits; }
};
static_assert(sizeof(TypeDomaineJours) == 4);

// Rang r (1 à 13) : bit r.
using TypeDomaineMois = uint16_t;

class TMethodesDomaine : public TClasseNonInstanciable {
    TVL_CLASSE(TMethodesDomaine)
public:

    static int32_t PremiereSemaine(const TypeDomaineHebdomadaire& d);
    static int32_t DerniereSemaine(const TypeDomaineHebdomadaire& d);
    static int32_t NombreSemaines(const TypeDomaineHebdomadaire& d);
    static int32_t RangSemaine(int32_t semaine, const TypeDomaineHebdomadaire& d);
    // Semaines 52 à 1 : un ensemble qui tient une semaine plus tardive se range avant.
    static int32_t Comparer(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b);
    // Même règle sur les jours 31 à 1.
    static int32_t ComparerJours(TypeDomaineJours a, TypeDomaineJours b);
    // Ajoute (valeur vraie) ou retire des semaines tous les « cycle » semaines, de la première à la
    // dernière semaine du domaine ; rend le nombre de cycles complets parcourus. Un cycle de moins
    // d'une semaine est refusé : le domaine reste tel quel et le résultat est 0.
    static int32_t AppliquerPeriodicite(bool valeur, bool depuisLeDebut, int32_t nombre, int32_t cycle,
                                        TypeDomaineHebdomadaire& d);
    static TypeDomaineHebdomadaire DomaineEntreDates(TDateTime date1, TDateTime date2, TDateTime debut);
    // Suites d'éléments consécutifs parmi 1..n : "[1..3,5,7..9]", "[]" pour aucun. Les éléments au-delà
    // de la taille du tampon sont absents.
    static std::string EnTexte(const void* ensemble, std::size_t tailleOctets, int32_t n);
    static std::string EnTexte(const TypeDomaineHebdomadaire& d, int32_t n = 52);
    static std::string EnTexte(TypeDomaineJours d, int32_t n = 31);
    static std::string LibelleDates(const TypeDomaineHebdomadaire& d, int32_t decalagePremier, TDateTime debut,
                                    int32_t decalageDernier, std::string_view style);
    static int32_t PremierMois(TypeDomaineMois m);
    static int32_t DernierMois(TypeDomaineMois m);
    static TypeDomaineMois MoisComplets(const TypeDomaineHebdomadaire& d, bool bornes, TDateTime debut);
    static TypeDomaineHebdomadaire DomaineDesMois(TypeDomaineMois m, TDateTime debut);
};

// Forme de flux d'un ensemble (éléments des tableaux de domaines) : le nombre d'éléments puis chacun,
// croissant, en entiers de 32 bits. À la lecture, un numéro hors du type est sauté ; un flux coupé
// lève rtl::EReadError.
void EcrireDomaine(IFormatter* formateur, const TypeDomaineHebdomadaire& d);
void LireDomaine(IFormatter* formateur, TypeDomaineHebdomadaire& d);
void EcrireDomaineJours(IFormatter* formateur, TypeDomaineJours d);
void LireDomaineJours(IFormatter* formateur, TypeDomaineJours& d);

} // namespace tvl
