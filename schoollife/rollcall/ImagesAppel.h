#pragma once
// The roll call's small pictures, drawn in code and kept once made: the row buttons' check strips
// (up, disabled, pressed, down) and mark icons, the open and closed absence padlocks, and the
// exclusion and visit icons of the list's slots inside and outside the range.
#include <QPixmap>
#include <string>

namespace tvl {

// The picture of that name; an empty pixmap for a name it does not draw.
QPixmap ImageAppel(const std::string& nom);

} // namespace tvl
