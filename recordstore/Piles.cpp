/*
 * Keeps 32-bit values in one array that grows and shrinks by blocks of ten, so that blocs_ stays
 * the smallest number of blocks holding nombre_ values; stack and queue differ only in the end
 * Depiler takes from.
 */
#include "recordstore/Piles.h"

#include <cstring>

#include "foundation/Memoire.h"

namespace tvl {

namespace {
constexpr uint32_t kValeursParBloc = 10;
}

TStockage::TStockage(bool pile) : pile_(pile) {}

TStockage::~TStockage() {
    void* bloc = valeurs_;
    LibererMemoire(bloc, 0);
}

void TStockage::Redimensionner(uint32_t blocs) {
    void* bloc = valeurs_;
    ReallouerMemoire(bloc, std::size_t(blocs_) * kValeursParBloc * 4, std::size_t(blocs) * kValeursParBloc * 4);
    valeurs_ = static_cast<uint32_t*>(bloc);
    blocs_ = blocs;
}

void TStockage::Empiler(uint32_t valeur) {
    if (nombre_ + 1 > blocs_ * kValeursParBloc) Redimensionner(blocs_ + 1);
    valeurs_[nombre_++] = valeur;
}

uint32_t TStockage::Depiler() {
    if (nombre_ == 0) return 0;
    uint32_t valeur;
    if (pile_) {
        valeur = valeurs_[nombre_ - 1];
    } else {
        valeur = valeurs_[0];
        // A queue shifts all the remaining values down, so a removal costs time in proportion to
        // their number.
        std::memmove(valeurs_, valeurs_ + 1, std::size_t(nombre_ - 1) * 4);
    }
    --nombre_;
    // Eleven values need two blocks; taking one out leaves ten, which fit in one, so the second is
    // given back. Removing the last value brings blocs_ to 0.
    if ((blocs_ - 1) * kValeursParBloc >= nombre_) Redimensionner(blocs_ - 1);
    return valeur;
}

void TStockage::Vider() {
    if (nombre_ == 0) return;
    Redimensionner(0);
    nombre_ = 0;
}

void TStockage::AjouterTout(const TStockage* autre) {
    if (!autre || autre == this) {
        if (autre == this) {  // appending a store to itself: take a snapshot of the count first
            const uint32_t n = nombre_;
            for (uint32_t i = 0; i < n; ++i) Empiler(valeurs_[i]);
        }
        return;
    }
    for (uint32_t i = 0; i < autre->nombre_; ++i) Empiler(autre->valeurs_[i]);
}

} // namespace tvl
