#pragma once
// The deletions of guidance's reference records that take what hangs on them from the other
// reference tables, each dependent record under its own table's command, inside the caller's bracket.

namespace tvl {

// The current orientation with its level links and its establishment links.
void OrientationsSupprimer();
// The current receiving establishment with its orientation and language links.
void EtablissementsAccueilSupprimer();
// The current language with its establishment links.
void LV1sSupprimer();

} // namespace tvl
