#pragma once
// A text of the pupils extract kept to its digits (the phone numbers of pupils and guardians).
#include <string>

namespace tvl {

std::string GarderChiffres(const std::string& texte);

} // namespace tvl
