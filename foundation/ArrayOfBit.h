#pragma once
// Vecteur de bits extensible rangé en mots de 32 bits : l'occupation des tableaux (bit p posé quand
// la position physique p tient un élément). Les opérations vont mot par mot et sautent les mots
// entièrement vides ou entièrement pleins.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/ObjetInterfacable.h"

namespace tvl {

using TypeBitSetInterval = int32_t;  // 0..31
using BitSet = uint32_t;             // bit b du mot : élément b

class TArrayOfBit : public TObjet {
    TVL_CLASSE(TArrayOfBit)
public:
    // Marqueur « depuis le bit 0 » / « jusqu'au dernier bit » de CompterBits.
    static constexpr int32_t kBorne = INT32_MIN;

    explicit TArrayOfBit(int32_t nombreBits = 0);

    int32_t GetTaille() const { return Taille; }
    // Les mots ne changent que si leur nombre change ; les bits au-delà de la taille dans le
    // dernier mot gardé restent tels quels. Une taille négative vaut 0.
    void SetTaille(int32_t n);
    int32_t GetNombreMots() const { return NombreMots; }

    bool Bit(int32_t i) const;
    void PoserBit(int32_t i, bool valeur);

    int32_t PremierBitLibre() const;
    int32_t DernierBitPositionne() const;
    int32_t NiemeBitPositionne(int32_t n) const;
    int32_t NiemeBitLibreApres(int32_t n, int32_t position) const;
    // Une position hors du vecteur de mots ne change rien.
    void SupprimerBit(int32_t position);
    void InsererBit(int32_t position);
    int32_t CompterBits(int32_t depuis, int32_t jusqua) const;

private:
    std::vector<BitSet> Mots;
    int32_t Taille = 0;
    int32_t NombreMots = 0;
};

class TMethodesBitSet : public TClasseNonInstanciable {
    TVL_CLASSE(TMethodesBitSet)
public:
    // Bit n du vecteur (mot n div 32, bit n mod 32) ; faux au-delà des mots donnés.
    static bool BitPositionne(uint16_t n, std::span<const BitSet> mots);
};

} // namespace tvl
