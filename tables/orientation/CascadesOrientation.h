#pragma once
// The deletions of guidance's reference records that take what hangs on them from the other
// reference tables, each dependent record under its own table's command, inside the caller's bracket.

namespace tvl {

// The current orientation with its level links.
void OrientationsSupprimer();

} // namespace tvl
