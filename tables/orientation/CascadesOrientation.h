#pragma once
// The deletions of guidance's reference records that take what hangs on them from the other
// reference tables, each dependent record under its own table's command, inside the caller's bracket.
#include <cstdint>

#include "foundation/LongSet.h"

namespace tvl {

// The current orientation with its level links, its specialities and its establishment links.
void OrientationsSupprimer();
// The current receiving establishment with its orientation, speciality, option and language links.
void EtablissementsAccueilSupprimer();
// The current language with its establishment links.
void LV1sSupprimer();
// The current speciality with its option links (and the establishments' offers of them) and its
// establishment links.
void SpecialitesSupprimer();
// The current option with its speciality links.
void OptionsSupprimer();
// Each option of the set that still exists, under one command and one bracket; the set is emptied.
void OptionsSupprimerListe(LongSet& options);
// Every option no guidance wish names.
void OptionsSupprimerInutilisees();
// The current orientation-establishment link (the orientations and establishments tables on its
// ends): the establishment withdraws the orientation's specialities no wish holds there.
void RelationsOrientationEtablissementAccueilSupprimer();
// Links without their establishment go, each through its deletion.
uint32_t RelationsOrientationEtablissementAccueilReparer();

} // namespace tvl
