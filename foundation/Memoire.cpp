#include "foundation/Memoire.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace tvl {

void* AllouerMemoire(std::size_t taille) {
    if (taille == 0) return nullptr;
    void* p = std::calloc(1, taille);
    if (!p) throw std::bad_alloc();
    return p;
}

void ReallouerMemoire(void*& bloc, std::size_t ancienne, std::size_t nouvelle) {
    if (bloc && nouvelle == ancienne) return;
    if (nouvelle == 0) {
        std::free(bloc);
        bloc = nullptr;
        return;
    }
    if (!bloc) ancienne = 0;
    // realloc peut grandir sur place : bien moins cher qu'une copie pour les ensembles qui grandissent
    // de cinq cases à la fois.
    void* p = std::realloc(bloc, nouvelle);
    if (!p) throw std::bad_alloc();
    if (nouvelle > ancienne) std::memset(static_cast<char*>(p) + ancienne, 0, nouvelle - ancienne);
    bloc = p;
}

void LibererMemoire(void*& bloc, std::size_t) {
    std::free(bloc);
    bloc = nullptr;
}

} // namespace tvl
