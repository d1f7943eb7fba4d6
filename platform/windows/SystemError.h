#pragma once
#include <string>

namespace tvl::win {

// The system's text for an error number, in French (1252), as the user's system would give it;
// never through the process locale. Unlisted numbers give the C library's English description.
std::string SystemErrorText(int error);

} // namespace tvl::win
