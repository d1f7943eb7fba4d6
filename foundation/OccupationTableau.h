#pragma once
// Occupancy of the array containers: one bit per physical position, kept in 32-bit words, with a
// count of set bits per block of words so that rank -> position and position -> rank stay fast
// while the array has holes (a walk by rank must not cost a scan from position 0 at every step).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tvl {

class TOccupationTableau {
public:
    explicit TOccupationTableau(int32_t taille = 0) { SetTaille(taille); }

    int32_t Taille() const { return taille_; }
    // Resizes to n bits: new bits are clear, bits at n and beyond are dropped.
    void SetTaille(int32_t n);
    int32_t Compte() const { return compte_; }

    bool Test(int32_t p) const {
        return p >= 0 && p < taille_ && (mots_[static_cast<size_t>(p) >> 5] >> (p & 31)) & 1u;
    }
    // Set or clear one bit; true when it changed.
    bool Positionner(int32_t p);
    bool Effacer(int32_t p);
    // Every bit below the size set.
    void ToutPositionner();

    // Position of the set bit of rank r (from 0); -1 when r < 0 or r >= Compte().
    int32_t Nieme(int32_t r) const;
    // Number of set bits among positions 0 to p (p beyond the size counts every bit).
    int32_t CompterJusqua(int32_t p) const;
    // Lowest clear bit, Taille() when every bit is set.
    int32_t PremierLibre() const;
    // Lowest clear bit strictly after p and below the size; -1 when there is none.
    int32_t LibreApres(int32_t p) const;
    // Highest set bit, -1 when none.
    int32_t Dernier() const;
    // Bits 0 to Compte() - 1 set and no other.
    bool Compact() const { return Dernier() == compte_ - 1; }

    // Removes bit p, the bits above moving down (a clear bit comes in at the top).
    void SupprimerBit(int32_t p);
    // Inserts a clear bit at p, the bits from p moving up (the top bit is lost).
    void InsererBit(int32_t p);

private:
    static constexpr int32_t kMotsParBloc = 32;  // 1024 bits per block
    void MasquerFin();
    void RecompterDepuis(size_t mot);
    void Modifie() const {
        cumulValide_ = false;
        dernierValide_ = false;
        curseurValide_ = false;
    }
    void Cumuler() const;

    std::vector<uint32_t> mots_;
    std::vector<int32_t> blocs_;  // set bits per block
    int32_t taille_ = 0;
    int32_t compte_ = 0;
    mutable std::vector<int32_t> cumul_;  // set bits before each block
    mutable bool cumulValide_ = false;
    mutable int32_t dernier_ = -1;
    mutable bool dernierValide_ = false;
    // Dernière conversion rang -> position : un parcours par rang repart de là.
    mutable int32_t curseurRang_ = -1, curseurPosition_ = -1;
    mutable bool curseurValide_ = false;
};

} // namespace tvl
