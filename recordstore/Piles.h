#pragma once
// TStockage: a growable store of 32-bit values handed back last in, first out (stack) or first in,
// first out (queue), in blocks of 10. TPile is its stack form; the record store keeps one per table
// for saved cursor positions.
#include <cstdint>

namespace tvl {

class TStockage {
public:
    explicit TStockage(bool pile);
    virtual ~TStockage();
    TStockage(const TStockage&) = delete;
    TStockage& operator=(const TStockage&) = delete;

    void Empiler(uint32_t valeur);
    // The last value (stack) or the first (queue); 0 when empty, so a caller that may store 0
    // tests ContientElements first.
    uint32_t Depiler();
    bool ContientElements() const { return nombre_ != 0; }
    void Vider();
    // Appends every value of the other store, first to last; nothing when it is missing.
    void AjouterTout(const TStockage* autre);

    uint32_t Nombre() const { return nombre_; }
    uint32_t NombreBlocs() const { return blocs_; }
    bool EstPile() const { return pile_; }
    uint32_t Valeur(uint32_t rang) const { return valeurs_[rang]; }  // storage order, 0-based

private:
    void Redimensionner(uint32_t blocs);

    uint32_t nombre_ = 0;
    uint32_t blocs_ = 0;
    uint32_t* valeurs_ = nullptr;
    bool pile_;
};

class TPile : public TStockage {
public:
    TPile() : TStockage(true) {}
};

} // namespace tvl
