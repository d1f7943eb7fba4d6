#pragma once
// A whole school year's annual averages merged into the multi-year history of the user's base:
// the base's own year when its cleaning archives it, or a previous year's base opened beside it.
#include <cstdint>
#include <functional>

namespace tvl {

// The source base (made current by the caller, inside its update bracket) archived into the
// history of `utilisateur`: that year's history replaced, each pupil visited once, from his class
// over the year, with his averages in that class's main services and the class's averages in their
// reference subjects. From another base, the references are matched (or made, historical) in the
// user's base, the 4EME appraisals of the pupils now in 3EME come along, and the source's own
// history of older years too. `avancer` is told once per class.
void HistoriqueImporterBase(int source, int utilisateur, const std::function<void()>& avancer = {});
// The number of classes of the source base (the gauge's end).
uint32_t HistoriqueNombreClassesSource(int source);

} // namespace tvl
