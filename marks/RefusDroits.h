#pragma once
// The last check of every change a marks screen makes, whatever reached it (a key, a menu, a drop,
// an in-place editor): the right that governs the screen, in modification mode, the user's session
// not locked. Each routine asks it before it writes, not only the screen before it offers.

namespace tvl {

// True when refused: the message of that key has been shown and nothing may be written.
bool RefuserSansDroit(bool droit, const char* cle);

} // namespace tvl
