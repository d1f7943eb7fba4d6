#include "dialogs/SaisieMemo.h"

namespace tvl {

bool SaisirMemo(const std::string&, int, int, int, std::string&, int) { return false; }

} // namespace tvl
