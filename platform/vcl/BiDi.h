#pragma once
// Reading order of controls: right-to-left layouts apply only where the system's locale is a
// Middle-East one, as on the platform the forms were drawn for.
#include <cstdint>

namespace tvl::vcl {

enum class TBiDiMode : uint8_t { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

struct TSysLocale {
    // Taken from the system locale's text direction at first use; settable (tests).
    bool MiddleEast = false;
};
TSysLocale& SysLocale();

// True when a control of that mode lays itself out from the right.
inline bool UseRightToLeftAlignment(TBiDiMode mode) {
    return mode == TBiDiMode::bdRightToLeft && SysLocale().MiddleEast;
}

} // namespace tvl::vcl
