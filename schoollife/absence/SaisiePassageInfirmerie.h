#pragma once
// The small dialog that corrects an infirmary visit: departure and return times, the companion
// and a comment, or deletes it. It works on the visit the visits table stands on; every change
// goes through the visits' orders.
#include <cstdint>
#include <string>

namespace tvl {

enum : int { kPassageValide = 1, kPassageAnnule = 2, kPassageSupprime = 7 };

// Screen point (0, 0: centred); the companions are the class's pupils (else the group's); the
// delete button shows when both flags are set; the bounds are date-times. Answers 2 at once when
// the dialog is already open.
int SaisirPassageInfirmerie(int x, int y, uint32_t groupe, bool suppression1, bool suppression2,
                            const std::string& titre, uint32_t classe, double borneHaute, double borneBasse);

} // namespace tvl
