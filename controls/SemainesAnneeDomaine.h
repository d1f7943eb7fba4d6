#pragma once
// A week selector over the school year, as the screens that choose weeks of the timetable set it:
// one list-mode selector from the grid's origin, the A and B weeks in their colours, the weeks out
// of the year in silver, each week's dates as its hint.
namespace tvl {

class TObjetDomaine;

void ObjetDomaineInitialiserSemainesAnnee(TObjetDomaine& domaine);

} // namespace tvl
