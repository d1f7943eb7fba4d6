/*
 * Keeps untyped pointers in one malloc block that grows by steps. The count stays within the
 * capacity, and a bad position or size raises EListError before anything changes.
 */
#include "foundation/VyxList.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/Trace.h"
#include "platform/rtl/Exceptions.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TVyxList, TObjet, CreerInstance<TVyxList>)

TVyxList::~TVyxList() { Vider(); }

void TVyxList::Erreur(const std::string& format, int32_t valeur) {
    throw rtl::EListError(FormaterTexte(format, {int64_t{valeur}}));
}

void TVyxList::Agrandir() {
    const int32_t c = capacite_;
    // From empty the capacity goes 4, 8, 12, 28, 44, 60, 76, 95.
    const int32_t pas = c > 64 ? c / 4 : c > 8 ? 16 : 4;
    SetCapacite(c + pas);
}

int32_t TVyxList::Ajouter(void* element) {
    if (nombre_ == capacite_) Agrandir();
    elements_[nombre_++] = element;
    // The new count is also the element's position, counted from 1.
    return nombre_;
}

void* TVyxList::GetElement(int32_t position) const {
    if (position < 1 || position > nombre_) Erreur("Indice de liste hors limites (%d)", position);
    return elements_[position - 1];
}

void TVyxList::Supprimer(int32_t position) {
    if (position < 1 || position > nombre_) Erreur("Indice de liste hors limites (%d)", position);
    // Source and target overlap, hence memmove; for the last element the length is zero.
    std::memmove(elements_ + position - 1, elements_ + position, sizeof(void*) * static_cast<size_t>(nombre_ - position));
    --nombre_;
}

void TVyxList::SetCapacite(int32_t n) {
    if (n < nombre_ || n > Limite) Erreur("Capacit\xE9 de liste hors limites (%d)", n);
    if (n == capacite_) return;
    if (n == 0) {
        std::free(elements_);
        elements_ = nullptr;
    } else {
        void* p = std::realloc(elements_, sizeof(void*) * static_cast<size_t>(n));
        // elements_ still holds the old block here, so a failed growth leaves the list intact.
        if (!p) throw std::bad_alloc();
        elements_ = static_cast<void**>(p);
    }
    capacite_ = n;
}

void TVyxList::SetNombre(int32_t n) {
    if (n < 0 || n > Limite) Erreur("Compte de liste hors limites (%d)", n);
    if (n > capacite_) SetCapacite(n);
    // Slots past the count may hold removed pointers.
    for (int32_t i = nombre_; i < n; ++i) elements_[i] = nullptr;
    nombre_ = n;
}

void TVyxList::Vider() {
    // The count goes first, since SetCapacite refuses a capacity below it.
    nombre_ = 0;
    SetCapacite(0);
}

} // namespace tvl
