#pragma once
// The absence statistics host's views 5 and 9: absence and lateness shares per class against days, hours, teachers or subjects.

namespace tvl {

void InitialiserStatClasseAbsRet();
void FinaliserStatClasseAbsRet();

} // namespace tvl
