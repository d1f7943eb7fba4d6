/*
 * Compiles the sorted association template once for each of five traits types and holds the few
 * bodies that are not templates: byte comparison, cutting to 255 bytes, object deletion and lookup
 * of a key by value. Both cardinal to cardinal classes share one instantiation.
 */
#include "foundation/Associations.h"

#include <cstring>

namespace tvl {

template class _TEMPLATE_ASSOC<TraitsStringClass>;
template class _TEMPLATE_ASSOC<TraitsCardinalObjet>;
template class _TEMPLATE_ASSOC<TraitsCardinalString>;
template class _TEMPLATE_ASSOC<TraitsStringCardinal>;
template class _TEMPLATE_ASSOC<TraitsCardinalCardinal>;

TVL_DEFINIR_CLASSE(TAssociationStringClass, TObjetInterfacable)
TVL_DEFINIR_CLASSE(TAssociationCardinalObjet, TObjetInterfacable)
TVL_DEFINIR_CLASSE(TAssociationCardinalString, TObjetInterfacable)
TVL_DEFINIR_CLASSE(TAssociationStringCardinal, TObjetInterfacable)
TVL_DEFINIR_CLASSE(TAssociationCardinalCardinal, TObjetInterfacable)
TVL_DEFINIR_CLASSE(TMultiAssociationCardinalCardinal, TObjetInterfacable)

int ComparerOctets(const std::string& a, const std::string& b) noexcept {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    const int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
    if (c != 0) return c < 0 ? -1 : 1;
    // With a common prefix the shorter string comes first: "ab" against "abc" finds 2 equal bytes,
    // then gives -1.
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

std::string ChaineCourte(const std::string& s) { return s.size() > 255 ? s.substr(0, 255) : s; }

void TAssociationCardinalObjet::LibererValeur(TObjet*& v) {
    delete v;
    v = nullptr;
}

// Without a value index the search finds nothing: the result is false and cle keeps its content.
bool TAssociationCardinalString::CleDeValeur(const std::string& valeur, uint32_t& cle) {
    // L'index des valeurs est trié par valeur puis par clé : la première entrée a la plus petite clé.
    int32_t p = 0;
    if (!ChercherValeur(valeur, p)) return false;
    cle = EntreeParValeur(p).cle;
    return true;
}

} // namespace tvl
