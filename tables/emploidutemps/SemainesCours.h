#pragma once
// The week-set arithmetic the course tables share: whether two sets meet, one week alone, a set
// without another, every week.
#include <cstdint>

#include "foundation/Domaine.h"

namespace tvl {

inline bool SemainesSeRencontrent(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
    for (int i = 0; i < 7; ++i)
        if (a.Octets[i] & b.Octets[i]) return true;
    return false;
}

// A week outside 0..55 gives the empty set, which meets nothing.
inline TypeDomaineHebdomadaire SemaineSeule(int32_t semaine) {
    TypeDomaineHebdomadaire s{};
    s.Ajouter(semaine);
    return s;
}

inline TypeDomaineHebdomadaire SemainesSauf(TypeDomaineHebdomadaire semaines, const TypeDomaineHebdomadaire& retirees) {
    for (int i = 0; i < 7; ++i) semaines.Octets[i] &= uint8_t(~retirees.Octets[i]);
    return semaines;
}

inline TypeDomaineHebdomadaire SemainesToutes() {
    TypeDomaineHebdomadaire s{};
    for (int i = 0; i < 7; ++i) s.Octets[i] = 0xFF;
    return s;
}

} // namespace tvl
