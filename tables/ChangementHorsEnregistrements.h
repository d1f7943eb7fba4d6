#pragma once
// The one way to change values kept outside the records (the header's, the calendar's), so that a
// station in consultation refuses such a change as it refuses a record's.
#include <cstdint>
#include <functional>

namespace tvl {

// Refused in consultation before anything is touched (False, the consultation message said), else
// made under the command (none for 0) inside the bracket, which reads the header again before and
// writes it after, and the base marked modified.
bool ChangerHorsEnregistrements(uint32_t commande, const std::function<void()>& changer);

} // namespace tvl
