#pragma once
// The report-card template a class uses for a period, as the printouts and the pupil's sheet read it.
#include <cstdint>

#include "tables/notes/TvlBulletin.h"

namespace tvl {

// The template (record number) of the class's period; the first in name order when the class has
// none for the period or its template is gone; 0 without any template.
uint32_t ModeleBulletinDePeriode(uint32_t classe, uint32_t periode);
// That template's record; an empty one without any template.
Bulletin BulletinModeleDePeriode(uint32_t classe, uint32_t periode);

} // namespace tvl
