#pragma once
// The access mode: how the open base may be used, 1 modification, 2 consultation. Chosen at
// start-up, lowered to consultation by the login of a user of a consultation group and while a base
// in use elsewhere is read (basefile/OuvertureBase.h); every table and screen reads it here.
#include <cstdint>

namespace tvl {

constexpr uint8_t kAccesModification = 1;
constexpr uint8_t kAccesConsultation = 2;
extern uint8_t ModeAcces;
inline bool AccesEnModification() { return ModeAcces == kAccesModification; }

} // namespace tvl
