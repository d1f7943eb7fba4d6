#pragma once
// The absence statistics host's views 6 and 10: absence and lateness shares per reason, and the classes' mean rates.

namespace tvl {

void InitialiserStatMotifAbsRet();
void FinaliserStatMotifAbsRet();

} // namespace tvl
