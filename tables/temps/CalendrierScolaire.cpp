/*
 * Computes the holiday periods of a school year from two sources: a built-in table of holidays per
 * zone and year, and the national public holidays, partly derived from Easter. CalculerConges
 * drives the work: it finds the table year and the academy's zone, applies the given choices to a
 * copy of the existing periods, adds public holidays, then the zone's days, and merges the result.
 * Table bounds lie outside the holiday while calendar periods include both ends, so the two kinds
 * must not be mixed. Dates are compared by day number.
 */
#include "tables/temps/CalendrierScolaire.h"

#include <algorithm>
#include <cstdlib>

namespace tvl {

namespace {

// Compact date for the table rows; EnDate turns it into a TDateTime when a row is asked for.
struct Jour {
    int16_t A;
    int8_t M, J;
};
// One holiday of a row. Both bounds are outside it: CalculerConges takes the days strictly between
// them. With 18 October and 3 November 2025 as bounds, the free days are 19 October to 2 November.
struct Element {
    Jour Debut, Fin;
};
// The casts are needed because brace initialisation refuses to narrow an int parameter to int16_t
// or int8_t. No range is checked, so a mistyped month goes into the table as it is.
constexpr Element E_CalendrierScolaire(int a1, int m1, int j1, int a2, int m2, int j2) {
    return {{int16_t(a1), int8_t(m1), int8_t(j1)}, {int16_t(a2), int8_t(m2), int8_t(j2)}};
}
// Holidays of one zone for one table year. Annee is the year in which the school year starts,
// except for zones 10 and 13, whose rows run from December of the year before to January of the
// year after. The order of Elements matters: VacancesZoneDisponibles takes the first start and the
// last end as the limits of what the row covers.
struct LigneCalendrierScolaire {
    uint8_t Zone;
    int32_t Annee;
    std::vector<Element> Elements;
};

// Carried as published, overlaps included: the chooser only ever looks at the days strictly inside.
const std::vector<LigneCalendrierScolaire>& TableCalendrierScolaire() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Keep one row per zone and year, since the lookup stops at its first match. Years may
    // be missing: zone 4 ends with 2007, and zone 13 has 2004 and 2006 but not 2005.
    static const std::vector<LigneCalendrierScolaire> lignes = {
    {1, 2003, {E_CalendrierScolaire(2003, 7, 31, 2003, 9, 2), E_CalendrierScolaire(2003, 10, 22, 2003, 11, 3), E_CalendrierScolaire(2003, 12, 20, 2004, 1, 5), E_CalendrierScolaire(2004, 2, 7, 2004, 2, 23), E_CalendrierScolaire(2004, 4, 3, 2004, 4, 19), E_CalendrierScolaire(2004, 6, 30, 2004, 8, 30)}},
    {1, 2004, {E_CalendrierScolaire(2004, 7, 31, 2004, 9, 2), E_CalendrierScolaire(2004, 10, 23, 2004, 11, 4), E_CalendrierScolaire(2004, 12, 18, 2005, 1, 3), E_CalendrierScolaire(2005, 2, 12, 2005, 2, 28), E_CalendrierScolaire(2005, 4, 16, 2005, 5, 2), E_CalendrierScolaire(2005, 7, 2, 2005, 8, 31)}},
    {1, 2005, {E_CalendrierScolaire(2005, 7, 31, 2005, 9, 2), E_CalendrierScolaire(2005, 10, 22, 2005, 11, 3), E_CalendrierScolaire(2005, 12, 17, 2006, 1, 3), E_CalendrierScolaire(2006, 2, 18, 2006, 3, 6), E_CalendrierScolaire(2006, 4, 22, 2006, 5, 9), E_CalendrierScolaire(2006, 7, 4, 2006, 8, 31)}},
    {1, 2006, {E_CalendrierScolaire(2006, 7, 31, 2006, 9, 4), E_CalendrierScolaire(2006, 10, 25, 2006, 11, 6), E_CalendrierScolaire(2006, 12, 23, 2007, 1, 8), E_CalendrierScolaire(2007, 2, 10, 2007, 2, 26), E_CalendrierScolaire(2007, 3, 31, 2007, 4, 16), E_CalendrierScolaire(2007, 7, 4, 2007, 8, 31)}},
    {1, 2007, {E_CalendrierScolaire(2007, 7, 31, 2007, 9, 4), E_CalendrierScolaire(2007, 10, 27, 2007, 11, 8), E_CalendrierScolaire(2007, 12, 22, 2008, 1, 7), E_CalendrierScolaire(2008, 2, 16, 2008, 3, 3), E_CalendrierScolaire(2008, 4, 12, 2008, 4, 28), E_CalendrierScolaire(2008, 7, 3, 2008, 8, 31)}},
    {1, 2008, {E_CalendrierScolaire(2008, 7, 31, 2008, 9, 2), E_CalendrierScolaire(2008, 10, 25, 2008, 11, 6), E_CalendrierScolaire(2008, 12, 20, 2009, 1, 5), E_CalendrierScolaire(2009, 2, 7, 2009, 2, 23), E_CalendrierScolaire(2009, 4, 4, 2009, 4, 20), E_CalendrierScolaire(2009, 7, 2, 2009, 8, 31)}},
    {1, 2009, {E_CalendrierScolaire(2009, 7, 31, 2009, 9, 2), E_CalendrierScolaire(2009, 10, 24, 2009, 11, 5), E_CalendrierScolaire(2009, 12, 19, 2010, 1, 4), E_CalendrierScolaire(2010, 2, 13, 2010, 3, 1), E_CalendrierScolaire(2010, 4, 10, 2010, 4, 26), E_CalendrierScolaire(2010, 7, 2, 2010, 8, 31)}},
    {2, 2003, {E_CalendrierScolaire(2003, 7, 31, 2003, 9, 2), E_CalendrierScolaire(2003, 10, 22, 2003, 11, 3), E_CalendrierScolaire(2003, 12, 20, 2004, 1, 5), E_CalendrierScolaire(2004, 2, 21, 2004, 3, 8), E_CalendrierScolaire(2004, 4, 17, 2004, 5, 3), E_CalendrierScolaire(2004, 6, 30, 2004, 8, 30)}},
    {2, 2004, {E_CalendrierScolaire(2004, 7, 31, 2004, 9, 2), E_CalendrierScolaire(2004, 10, 23, 2004, 11, 4), E_CalendrierScolaire(2004, 12, 18, 2005, 1, 3), E_CalendrierScolaire(2005, 2, 5, 2005, 2, 21), E_CalendrierScolaire(2005, 4, 9, 2005, 4, 25), E_CalendrierScolaire(2005, 7, 2, 2005, 8, 31)}},
    {2, 2005, {E_CalendrierScolaire(2005, 7, 31, 2005, 9, 2), E_CalendrierScolaire(2005, 10, 22, 2005, 11, 3), E_CalendrierScolaire(2005, 12, 17, 2006, 1, 3), E_CalendrierScolaire(2006, 2, 11, 2006, 2, 27), E_CalendrierScolaire(2006, 4, 15, 2006, 5, 2), E_CalendrierScolaire(2006, 7, 4, 2006, 8, 31)}},
    {2, 2006, {E_CalendrierScolaire(2006, 7, 31, 2006, 9, 4), E_CalendrierScolaire(2006, 10, 25, 2006, 11, 6), E_CalendrierScolaire(2006, 12, 23, 2007, 1, 8), E_CalendrierScolaire(2007, 2, 24, 2007, 3, 12), E_CalendrierScolaire(2007, 4, 14, 2007, 5, 2), E_CalendrierScolaire(2007, 7, 4, 2007, 8, 31)}},
    {2, 2007, {E_CalendrierScolaire(2007, 7, 31, 2007, 9, 4), E_CalendrierScolaire(2007, 10, 27, 2007, 11, 8), E_CalendrierScolaire(2007, 12, 22, 2008, 1, 7), E_CalendrierScolaire(2008, 2, 9, 2008, 2, 25), E_CalendrierScolaire(2008, 4, 5, 2008, 4, 21), E_CalendrierScolaire(2008, 7, 3, 2008, 8, 31)}},
    {2, 2008, {E_CalendrierScolaire(2008, 7, 31, 2008, 9, 2), E_CalendrierScolaire(2008, 10, 25, 2008, 11, 6), E_CalendrierScolaire(2008, 12, 20, 2009, 1, 5), E_CalendrierScolaire(2009, 2, 21, 2009, 3, 9), E_CalendrierScolaire(2009, 4, 18, 2009, 5, 4), E_CalendrierScolaire(2009, 7, 2, 2009, 8, 31)}},
    {2, 2009, {E_CalendrierScolaire(2009, 7, 31, 2009, 9, 2), E_CalendrierScolaire(2009, 10, 24, 2009, 11, 5), E_CalendrierScolaire(2009, 12, 19, 2010, 1, 4), E_CalendrierScolaire(2010, 2, 6, 2010, 2, 22), E_CalendrierScolaire(2010, 4, 3, 2010, 4, 19), E_CalendrierScolaire(2010, 7, 2, 2010, 8, 31)}},
    {3, 2003, {E_CalendrierScolaire(2003, 7, 31, 2003, 9, 2), E_CalendrierScolaire(2003, 10, 22, 2003, 11, 3), E_CalendrierScolaire(2003, 12, 20, 2004, 1, 5), E_CalendrierScolaire(2004, 2, 14, 2004, 3, 1), E_CalendrierScolaire(2004, 4, 10, 2004, 4, 26), E_CalendrierScolaire(2004, 6, 30, 2004, 8, 30)}},
    {3, 2004, {E_CalendrierScolaire(2004, 7, 31, 2004, 9, 2), E_CalendrierScolaire(2004, 10, 23, 2004, 11, 4), E_CalendrierScolaire(2004, 12, 18, 2005, 1, 3), E_CalendrierScolaire(2005, 2, 19, 2005, 3, 7), E_CalendrierScolaire(2005, 4, 23, 2005, 5, 9), E_CalendrierScolaire(2005, 7, 2, 2005, 8, 31)}},
    {3, 2005, {E_CalendrierScolaire(2005, 7, 31, 2005, 9, 2), E_CalendrierScolaire(2005, 10, 22, 2005, 11, 3), E_CalendrierScolaire(2005, 12, 17, 2006, 1, 3), E_CalendrierScolaire(2006, 2, 4, 2006, 2, 20), E_CalendrierScolaire(2006, 4, 8, 2006, 4, 24), E_CalendrierScolaire(2006, 7, 4, 2006, 8, 31)}},
    {3, 2006, {E_CalendrierScolaire(2006, 7, 31, 2006, 9, 4), E_CalendrierScolaire(2006, 10, 25, 2006, 11, 6), E_CalendrierScolaire(2006, 12, 23, 2007, 1, 8), E_CalendrierScolaire(2007, 2, 17, 2007, 3, 5), E_CalendrierScolaire(2007, 4, 7, 2007, 4, 23), E_CalendrierScolaire(2007, 7, 4, 2007, 8, 31)}},
    {3, 2007, {E_CalendrierScolaire(2007, 7, 31, 2007, 9, 4), E_CalendrierScolaire(2007, 10, 27, 2007, 11, 8), E_CalendrierScolaire(2007, 12, 22, 2008, 1, 7), E_CalendrierScolaire(2008, 2, 23, 2008, 3, 10), E_CalendrierScolaire(2008, 4, 19, 2008, 5, 5), E_CalendrierScolaire(2008, 7, 3, 2008, 8, 31)}},
    {3, 2008, {E_CalendrierScolaire(2008, 7, 31, 2008, 9, 2), E_CalendrierScolaire(2008, 10, 25, 2008, 11, 6), E_CalendrierScolaire(2008, 12, 20, 2009, 1, 5), E_CalendrierScolaire(2009, 2, 14, 2009, 3, 2), E_CalendrierScolaire(2009, 4, 11, 2009, 4, 27), E_CalendrierScolaire(2009, 7, 2, 2009, 8, 31)}},
    {3, 2009, {E_CalendrierScolaire(2009, 7, 31, 2009, 9, 2), E_CalendrierScolaire(2009, 10, 24, 2009, 11, 5), E_CalendrierScolaire(2009, 12, 19, 2010, 1, 4), E_CalendrierScolaire(2010, 2, 20, 2010, 3, 8), E_CalendrierScolaire(2010, 4, 17, 2010, 5, 3), E_CalendrierScolaire(2010, 7, 2, 2010, 8, 31)}},
    {4, 2003, {E_CalendrierScolaire(2003, 7, 31, 2003, 9, 8), E_CalendrierScolaire(2003, 10, 25, 2003, 11, 3), E_CalendrierScolaire(2003, 12, 20, 2004, 1, 5), E_CalendrierScolaire(2004, 2, 21, 2004, 3, 4), E_CalendrierScolaire(2004, 4, 17, 2004, 5, 3), E_CalendrierScolaire(2004, 6, 30, 2004, 8, 30)}},
    {4, 2004, {E_CalendrierScolaire(2004, 7, 31, 2004, 9, 6), E_CalendrierScolaire(2004, 10, 27, 2004, 11, 4), E_CalendrierScolaire(2004, 12, 18, 2005, 1, 3), E_CalendrierScolaire(2005, 2, 12, 2005, 2, 28), E_CalendrierScolaire(2005, 4, 16, 2005, 5, 2), E_CalendrierScolaire(2005, 7, 2, 2005, 8, 30)}},
    {4, 2005, {E_CalendrierScolaire(2005, 7, 31, 2005, 9, 6), E_CalendrierScolaire(2005, 10, 26, 2005, 11, 3), E_CalendrierScolaire(2005, 12, 17, 2006, 1, 3), E_CalendrierScolaire(2006, 2, 11, 2006, 2, 27), E_CalendrierScolaire(2006, 4, 15, 2006, 5, 2), E_CalendrierScolaire(2006, 7, 4, 2006, 8, 30)}},
    {4, 2006, {E_CalendrierScolaire(2006, 7, 31, 2006, 9, 5), E_CalendrierScolaire(2006, 10, 26, 2006, 11, 6), E_CalendrierScolaire(2006, 12, 23, 2007, 1, 8), E_CalendrierScolaire(2007, 2, 17, 2007, 3, 5), E_CalendrierScolaire(2007, 4, 14, 2007, 5, 2), E_CalendrierScolaire(2007, 7, 4, 2007, 8, 30)}},
    {4, 2007, {E_CalendrierScolaire(2007, 7, 31, 2007, 9, 4), E_CalendrierScolaire(2007, 10, 27, 2007, 11, 8), E_CalendrierScolaire(2007, 12, 22, 2008, 1, 7), E_CalendrierScolaire(2008, 2, 9, 2008, 2, 25), E_CalendrierScolaire(2008, 4, 5, 2008, 4, 21), E_CalendrierScolaire(2008, 7, 3, 2008, 8, 30)}},
    {5, 2003, {E_CalendrierScolaire(2003, 7, 31, 2003, 9, 3), E_CalendrierScolaire(2003, 10, 22, 2003, 11, 3), E_CalendrierScolaire(2003, 12, 20, 2004, 1, 5), E_CalendrierScolaire(2004, 2, 17, 2004, 3, 1), E_CalendrierScolaire(2004, 3, 17, 2004, 3, 19), E_CalendrierScolaire(2004, 4, 3, 2004, 4, 19), E_CalendrierScolaire(2004, 5, 6, 2004, 5, 8), E_CalendrierScolaire(2004, 5, 26, 2004, 5, 28), E_CalendrierScolaire(2004, 6, 30, 2004, 8, 30)}},
    {5, 2004, {E_CalendrierScolaire(2004, 7, 31, 2004, 9, 6), E_CalendrierScolaire(2004, 10, 23, 2004, 11, 4), E_CalendrierScolaire(2004, 12, 18, 2005, 1, 3), E_CalendrierScolaire(2005, 2, 4, 2005, 2, 14), E_CalendrierScolaire(2005, 3, 2, 2005, 3, 4), E_CalendrierScolaire(2005, 3, 19, 2005, 4, 4), E_CalendrierScolaire(2005, 5, 26, 2005, 5, 28), E_CalendrierScolaire(2005, 7, 1, 2005, 8, 30)}},
    {5, 2005, {E_CalendrierScolaire(2005, 7, 31, 2005, 9, 5), E_CalendrierScolaire(2005, 10, 22, 2005, 11, 3), E_CalendrierScolaire(2005, 12, 17, 2006, 1, 3), E_CalendrierScolaire(2006, 2, 24, 2006, 3, 6), E_CalendrierScolaire(2006, 3, 22, 2006, 3, 24), E_CalendrierScolaire(2006, 4, 8, 2006, 4, 24), E_CalendrierScolaire(2006, 5, 26, 2006, 5, 28), E_CalendrierScolaire(2006, 6, 30, 2006, 8, 30)}},
    {5, 2006, {E_CalendrierScolaire(2006, 7, 31, 2006, 9, 6), E_CalendrierScolaire(2006, 10, 27, 2006, 11, 6), E_CalendrierScolaire(2006, 12, 20, 2007, 1, 4), E_CalendrierScolaire(2007, 2, 17, 2007, 3, 1), E_CalendrierScolaire(2007, 3, 14, 2007, 3, 16), E_CalendrierScolaire(2007, 3, 31, 2007, 4, 16), E_CalendrierScolaire(2007, 5, 26, 2007, 5, 28), E_CalendrierScolaire(2007, 6, 30, 2007, 8, 30)}},
    {5, 2007, {E_CalendrierScolaire(2007, 7, 31, 2007, 9, 4), E_CalendrierScolaire(2007, 10, 27, 2007, 11, 8), E_CalendrierScolaire(2007, 12, 22, 2008, 1, 7), E_CalendrierScolaire(2008, 2, 2, 2008, 2, 11), E_CalendrierScolaire(2008, 2, 27, 2008, 2, 29), E_CalendrierScolaire(2008, 3, 15, 2008, 3, 31), E_CalendrierScolaire(2008, 5, 7, 2008, 5, 14), E_CalendrierScolaire(2008, 5, 26, 2008, 5, 28), E_CalendrierScolaire(2008, 7, 2, 2008, 8, 30)}},
    {5, 2008, {E_CalendrierScolaire(2008, 7, 31, 2008, 9, 2), E_CalendrierScolaire(2008, 10, 25, 2008, 11, 6), E_CalendrierScolaire(2008, 12, 20, 2009, 1, 5), E_CalendrierScolaire(2009, 2, 21, 2009, 3, 2), E_CalendrierScolaire(2009, 3, 18, 2009, 3, 20), E_CalendrierScolaire(2009, 4, 4, 2009, 4, 20), E_CalendrierScolaire(2009, 5, 15, 2009, 5, 22), E_CalendrierScolaire(2009, 5, 26, 2009, 5, 28), E_CalendrierScolaire(2009, 7, 2, 2009, 8, 30)}},
    {5, 2009, {E_CalendrierScolaire(2009, 7, 31, 2009, 9, 2), E_CalendrierScolaire(2009, 10, 24, 2009, 11, 5), E_CalendrierScolaire(2009, 12, 19, 2010, 1, 4), E_CalendrierScolaire(2010, 2, 13, 2010, 2, 22), E_CalendrierScolaire(2010, 3, 10, 2010, 3, 12), E_CalendrierScolaire(2010, 3, 27, 2010, 4, 12), E_CalendrierScolaire(2010, 5, 7, 2010, 5, 14), E_CalendrierScolaire(2010, 5, 26, 2010, 5, 28), E_CalendrierScolaire(2010, 7, 2, 2010, 8, 30)}},
    {6, 2003, {E_CalendrierScolaire(2003, 7, 31, 2003, 9, 2), E_CalendrierScolaire(2003, 10, 22, 2003, 11, 3), E_CalendrierScolaire(2003, 12, 20, 2004, 1, 5), E_CalendrierScolaire(2004, 2, 20, 2004, 3, 1), E_CalendrierScolaire(2004, 4, 3, 2004, 4, 19), E_CalendrierScolaire(2004, 5, 15, 2004, 5, 24), E_CalendrierScolaire(2004, 6, 30, 2004, 8, 30)}},
    {6, 2004, {E_CalendrierScolaire(2004, 7, 31, 2004, 9, 6), E_CalendrierScolaire(2004, 10, 23, 2004, 11, 4), E_CalendrierScolaire(2004, 12, 18, 2005, 1, 4), E_CalendrierScolaire(2005, 2, 2, 2005, 2, 14), E_CalendrierScolaire(2005, 3, 19, 2005, 4, 4), E_CalendrierScolaire(2005, 5, 4, 2005, 5, 9), E_CalendrierScolaire(2005, 5, 20, 2005, 5, 22), E_CalendrierScolaire(2005, 7, 1, 2005, 8, 30)}},
    {6, 2005, {E_CalendrierScolaire(2005, 7, 31, 2005, 9, 5), E_CalendrierScolaire(2005, 10, 22, 2005, 11, 3), E_CalendrierScolaire(2005, 12, 17, 2006, 1, 3), E_CalendrierScolaire(2006, 2, 21, 2006, 3, 6), E_CalendrierScolaire(2006, 4, 8, 2006, 4, 24), E_CalendrierScolaire(2006, 5, 20, 2006, 5, 23), E_CalendrierScolaire(2006, 6, 30, 2006, 8, 30)}},
    {6, 2006, {E_CalendrierScolaire(2006, 7, 31, 2006, 9, 4), E_CalendrierScolaire(2006, 10, 25, 2006, 11, 6), E_CalendrierScolaire(2006, 12, 22, 2007, 1, 8), E_CalendrierScolaire(2007, 2, 14, 2007, 2, 26), E_CalendrierScolaire(2007, 3, 31, 2007, 4, 16), E_CalendrierScolaire(2007, 5, 19, 2007, 5, 23), E_CalendrierScolaire(2007, 6, 30, 2007, 8, 30)}},
    {6, 2007, {E_CalendrierScolaire(2007, 7, 31, 2007, 9, 6), E_CalendrierScolaire(2007, 10, 24, 2007, 11, 5), E_CalendrierScolaire(2007, 12, 21, 2008, 1, 7), E_CalendrierScolaire(2008, 2, 1, 2008, 2, 11), E_CalendrierScolaire(2008, 3, 19, 2008, 4, 3), E_CalendrierScolaire(2008, 5, 21, 2008, 5, 27), E_CalendrierScolaire(2008, 7, 3, 2008, 8, 30)}},
    {6, 2008, {E_CalendrierScolaire(2008, 7, 31, 2008, 9, 4), E_CalendrierScolaire(2008, 10, 23, 2008, 11, 4), E_CalendrierScolaire(2008, 12, 20, 2009, 1, 5), E_CalendrierScolaire(2009, 2, 20, 2009, 3, 2), E_CalendrierScolaire(2009, 4, 4, 2009, 4, 20), E_CalendrierScolaire(2009, 5, 20, 2009, 5, 26), E_CalendrierScolaire(2009, 7, 2, 2009, 8, 30)}},
    {6, 2009, {E_CalendrierScolaire(2009, 7, 31, 2009, 9, 3), E_CalendrierScolaire(2009, 10, 24, 2009, 11, 4), E_CalendrierScolaire(2009, 12, 19, 2010, 1, 4), E_CalendrierScolaire(2010, 2, 11, 2010, 2, 22), E_CalendrierScolaire(2010, 3, 27, 2010, 4, 12), E_CalendrierScolaire(2010, 5, 21, 2010, 5, 31), E_CalendrierScolaire(2010, 7, 2, 2010, 8, 30)}},
    {7, 2003, {E_CalendrierScolaire(2003, 7, 31, 2003, 9, 2), E_CalendrierScolaire(2003, 10, 22, 2003, 11, 3), E_CalendrierScolaire(2003, 12, 20, 2004, 1, 5), E_CalendrierScolaire(2004, 2, 21, 2004, 3, 1), E_CalendrierScolaire(2004, 3, 17, 2004, 3, 19), E_CalendrierScolaire(2004, 4, 7, 2004, 4, 22), E_CalendrierScolaire(2004, 5, 29, 2004, 6, 1), E_CalendrierScolaire(2004, 6, 9, 2004, 6, 11), E_CalendrierScolaire(2004, 6, 26, 2004, 8, 30)}},
    {7, 2004, {E_CalendrierScolaire(2004, 7, 31, 2004, 9, 3), E_CalendrierScolaire(2004, 10, 27, 2004, 11, 4), E_CalendrierScolaire(2004, 12, 18, 2005, 1, 3), E_CalendrierScolaire(2005, 2, 5, 2005, 2, 14), E_CalendrierScolaire(2005, 3, 2, 2005, 3, 4), E_CalendrierScolaire(2005, 3, 19, 2005, 4, 4), E_CalendrierScolaire(2005, 6, 9, 2005, 6, 11), E_CalendrierScolaire(2005, 6, 28, 2005, 8, 30)}},
    {7, 2005, {E_CalendrierScolaire(2005, 7, 31, 2005, 9, 5), E_CalendrierScolaire(2005, 10, 26, 2005, 11, 3), E_CalendrierScolaire(2005, 12, 20, 2006, 1, 4), E_CalendrierScolaire(2006, 2, 25, 2006, 3, 6), E_CalendrierScolaire(2006, 3, 22, 2006, 3, 24), E_CalendrierScolaire(2006, 4, 8, 2006, 4, 24), E_CalendrierScolaire(2006, 6, 9, 2006, 6, 11), E_CalendrierScolaire(2006, 7, 1, 2006, 8, 30)}},
    {7, 2006, {E_CalendrierScolaire(2006, 7, 31, 2006, 9, 6), E_CalendrierScolaire(2006, 10, 28, 2006, 11, 6), E_CalendrierScolaire(2006, 12, 20, 2007, 1, 4), E_CalendrierScolaire(2007, 2, 17, 2007, 2, 26), E_CalendrierScolaire(2007, 3, 14, 2007, 3, 16), E_CalendrierScolaire(2007, 3, 31, 2007, 4, 16), E_CalendrierScolaire(2007, 6, 9, 2007, 6, 11), E_CalendrierScolaire(2007, 6, 30, 2007, 8, 30)}},
    {7, 2007, {E_CalendrierScolaire(2007, 7, 31, 2007, 9, 4), E_CalendrierScolaire(2007, 10, 23, 2007, 11, 5), E_CalendrierScolaire(2007, 12, 22, 2008, 1, 7), E_CalendrierScolaire(2008, 2, 2, 2008, 2, 13), E_CalendrierScolaire(2008, 3, 15, 2008, 3, 31), E_CalendrierScolaire(2008, 5, 6, 2008, 5, 13), E_CalendrierScolaire(2008, 6, 9, 2008, 6, 11), E_CalendrierScolaire(2008, 7, 5, 2008, 8, 30)}},
    {7, 2008, {E_CalendrierScolaire(2008, 7, 31, 2008, 9, 2), E_CalendrierScolaire(2008, 10, 21, 2008, 11, 3), E_CalendrierScolaire(2008, 12, 20, 2009, 1, 5), E_CalendrierScolaire(2009, 2, 21, 2009, 3, 4), E_CalendrierScolaire(2009, 4, 4, 2009, 4, 20), E_CalendrierScolaire(2009, 5, 1, 2009, 5, 4), E_CalendrierScolaire(2009, 5, 8, 2009, 5, 11), E_CalendrierScolaire(2009, 5, 20, 2009, 5, 25), E_CalendrierScolaire(2009, 6, 9, 2009, 6, 11), E_CalendrierScolaire(2009, 7, 4, 2009, 8, 30)}},
    {7, 2009, {E_CalendrierScolaire(2009, 7, 31, 2009, 9, 3), E_CalendrierScolaire(2009, 10, 24, 2009, 11, 5), E_CalendrierScolaire(2009, 12, 19, 2010, 1, 4), E_CalendrierScolaire(2010, 2, 12, 2010, 2, 24), E_CalendrierScolaire(2010, 3, 27, 2010, 4, 12), E_CalendrierScolaire(2010, 5, 12, 2010, 5, 17), E_CalendrierScolaire(2010, 6, 9, 2010, 6, 11), E_CalendrierScolaire(2010, 7, 1, 2010, 8, 30)}},
    {8, 2003, {E_CalendrierScolaire(2003, 7, 31, 2003, 8, 19), E_CalendrierScolaire(2003, 10, 11, 2003, 10, 27), E_CalendrierScolaire(2003, 12, 19, 2004, 1, 26), E_CalendrierScolaire(2004, 3, 6, 2004, 3, 22), E_CalendrierScolaire(2004, 4, 8, 2004, 4, 11), E_CalendrierScolaire(2004, 4, 30, 2004, 5, 17), E_CalendrierScolaire(2004, 7, 13, 2004, 8, 1)}},
    {8, 2004, {E_CalendrierScolaire(2004, 7, 31, 2004, 8, 18), E_CalendrierScolaire(2004, 10, 9, 2004, 10, 25), E_CalendrierScolaire(2004, 12, 18, 2005, 1, 26), E_CalendrierScolaire(2005, 3, 12, 2005, 3, 29), E_CalendrierScolaire(2005, 4, 30, 2005, 5, 17), E_CalendrierScolaire(2005, 7, 13, 2005, 8, 1)}},
    {8, 2005, {E_CalendrierScolaire(2005, 7, 31, 2005, 8, 23), E_CalendrierScolaire(2005, 10, 12, 2005, 10, 24), E_CalendrierScolaire(2005, 12, 17, 2006, 1, 30), E_CalendrierScolaire(2006, 3, 14, 2006, 3, 27), E_CalendrierScolaire(2006, 4, 12, 2006, 4, 17), E_CalendrierScolaire(2006, 5, 6, 2006, 5, 15), E_CalendrierScolaire(2006, 7, 8, 2006, 8, 22)}},
    {8, 2006, {E_CalendrierScolaire(2006, 7, 31, 2006, 8, 22), E_CalendrierScolaire(2006, 10, 10, 2006, 10, 23), E_CalendrierScolaire(2006, 12, 19, 2007, 1, 29), E_CalendrierScolaire(2007, 3, 10, 2007, 3, 26), E_CalendrierScolaire(2007, 4, 4, 2007, 4, 9), E_CalendrierScolaire(2007, 5, 5, 2007, 5, 14), E_CalendrierScolaire(2007, 7, 7, 2007, 8, 20)}},
    {8, 2007, {E_CalendrierScolaire(2007, 7, 31, 2007, 8, 21), E_CalendrierScolaire(2007, 10, 10, 2007, 10, 25), E_CalendrierScolaire(2007, 12, 19, 2008, 1, 28), E_CalendrierScolaire(2008, 3, 8, 2008, 3, 25), E_CalendrierScolaire(2008, 5, 3, 2008, 5, 12), E_CalendrierScolaire(2008, 7, 5, 2008, 8, 18)}},
    {9, 2003, {E_CalendrierScolaire(2003, 7, 31, 2003, 9, 9), E_CalendrierScolaire(2003, 10, 25, 2003, 11, 3), E_CalendrierScolaire(2003, 12, 20, 2004, 1, 8), E_CalendrierScolaire(2004, 2, 28, 2004, 3, 15), E_CalendrierScolaire(2004, 4, 26, 2004, 4, 28), E_CalendrierScolaire(2004, 5, 8, 2004, 5, 24), E_CalendrierScolaire(2004, 7, 13, 2004, 8, 30)}},
    {9, 2004, {E_CalendrierScolaire(2004, 7, 31, 2004, 9, 1), E_CalendrierScolaire(2004, 10, 16, 2004, 11, 2), E_CalendrierScolaire(2004, 12, 18, 2005, 1, 10), E_CalendrierScolaire(2005, 2, 26, 2005, 3, 14), E_CalendrierScolaire(2005, 4, 26, 2005, 4, 28), E_CalendrierScolaire(2005, 4, 27, 2005, 5, 9), E_CalendrierScolaire(2005, 7, 8, 2005, 8, 30)}},
    {9, 2005, {E_CalendrierScolaire(2005, 7, 31, 2005, 8, 30), E_CalendrierScolaire(2005, 10, 22, 2005, 11, 7), E_CalendrierScolaire(2005, 12, 17, 2006, 1, 9), E_CalendrierScolaire(2006, 2, 25, 2006, 3, 13), E_CalendrierScolaire(2006, 4, 26, 2006, 5, 9), E_CalendrierScolaire(2006, 7, 7, 2006, 8, 31)}},
    {9, 2006, {E_CalendrierScolaire(2006, 7, 31, 2006, 8, 29), E_CalendrierScolaire(2006, 10, 7, 2006, 10, 23), E_CalendrierScolaire(2006, 12, 16, 2007, 1, 8), E_CalendrierScolaire(2007, 2, 24, 2007, 3, 12), E_CalendrierScolaire(2007, 4, 26, 2007, 5, 9), E_CalendrierScolaire(2007, 7, 6, 2007, 8, 31)}},
    {9, 2007, {E_CalendrierScolaire(2007, 7, 31, 2007, 8, 23), E_CalendrierScolaire(2007, 10, 14, 2007, 10, 29), E_CalendrierScolaire(2007, 12, 16, 2008, 1, 14), E_CalendrierScolaire(2008, 3, 2, 2008, 3, 17), E_CalendrierScolaire(2008, 5, 4, 2008, 5, 12), E_CalendrierScolaire(2008, 7, 2, 2008, 8, 31)}},
    {9, 2008, {E_CalendrierScolaire(2008, 7, 31, 2008, 8, 25), E_CalendrierScolaire(2008, 10, 12, 2008, 10, 27), E_CalendrierScolaire(2008, 12, 14, 2009, 1, 12), E_CalendrierScolaire(2009, 3, 1, 2009, 3, 16), E_CalendrierScolaire(2009, 4, 30, 2009, 5, 11), E_CalendrierScolaire(2009, 7, 3, 2009, 8, 24)}},
    {9, 2009, {E_CalendrierScolaire(2009, 7, 31, 2009, 8, 24), E_CalendrierScolaire(2009, 10, 11, 2009, 10, 26), E_CalendrierScolaire(2009, 12, 13, 2010, 1, 11), E_CalendrierScolaire(2010, 2, 28, 2010, 3, 15), E_CalendrierScolaire(2010, 4, 30, 2010, 5, 10), E_CalendrierScolaire(2010, 7, 2, 2010, 8, 23)}},
    {10, 2004, {E_CalendrierScolaire(2003, 12, 1, 2004, 2, 19), E_CalendrierScolaire(2004, 4, 2, 2004, 4, 12), E_CalendrierScolaire(2004, 5, 21, 2004, 6, 7), E_CalendrierScolaire(2004, 7, 16, 2004, 7, 26), E_CalendrierScolaire(2004, 9, 3, 2004, 9, 20), E_CalendrierScolaire(2004, 10, 29, 2004, 11, 8), E_CalendrierScolaire(2004, 12, 10, 2005, 1, 31)}},
    {10, 2005, {E_CalendrierScolaire(2004, 12, 1, 2005, 2, 24), E_CalendrierScolaire(2005, 4, 8, 2005, 4, 18), E_CalendrierScolaire(2005, 5, 27, 2005, 6, 13), E_CalendrierScolaire(2005, 7, 22, 2005, 8, 1), E_CalendrierScolaire(2005, 9, 9, 2005, 9, 26), E_CalendrierScolaire(2005, 11, 4, 2005, 11, 14), E_CalendrierScolaire(2005, 12, 16, 2006, 1, 31)}},
    {10, 2006, {E_CalendrierScolaire(2005, 12, 1, 2006, 2, 23), E_CalendrierScolaire(2006, 4, 7, 2006, 4, 17), E_CalendrierScolaire(2006, 5, 26, 2006, 6, 12), E_CalendrierScolaire(2006, 7, 21, 2006, 7, 31), E_CalendrierScolaire(2006, 9, 8, 2006, 9, 25), E_CalendrierScolaire(2006, 11, 3, 2006, 11, 13), E_CalendrierScolaire(2006, 12, 15, 2007, 1, 31)}},
    {10, 2007, {E_CalendrierScolaire(2006, 12, 1, 2007, 2, 22), E_CalendrierScolaire(2007, 4, 6, 2007, 4, 16), E_CalendrierScolaire(2007, 5, 25, 2007, 6, 11), E_CalendrierScolaire(2007, 7, 20, 2007, 7, 30), E_CalendrierScolaire(2007, 9, 7, 2007, 9, 24), E_CalendrierScolaire(2007, 11, 2, 2007, 11, 12), E_CalendrierScolaire(2007, 12, 14, 2008, 1, 31)}},
    {10, 2008, {E_CalendrierScolaire(2007, 12, 1, 2008, 2, 21), E_CalendrierScolaire(2008, 4, 4, 2008, 4, 14), E_CalendrierScolaire(2008, 5, 23, 2008, 6, 9), E_CalendrierScolaire(2008, 7, 18, 2008, 7, 28), E_CalendrierScolaire(2008, 9, 5, 2008, 9, 22), E_CalendrierScolaire(2008, 10, 31, 2008, 11, 10), E_CalendrierScolaire(2008, 12, 12, 2009, 1, 31)}},
    {10, 2009, {E_CalendrierScolaire(2008, 12, 1, 2009, 2, 19), E_CalendrierScolaire(2009, 4, 3, 2009, 4, 13), E_CalendrierScolaire(2009, 5, 22, 2009, 6, 8), E_CalendrierScolaire(2009, 7, 17, 2009, 7, 27), E_CalendrierScolaire(2009, 9, 4, 2009, 9, 21), E_CalendrierScolaire(2009, 10, 30, 2009, 11, 9), E_CalendrierScolaire(2009, 12, 11, 2010, 1, 31)}},
    {11, 2007, {E_CalendrierScolaire(2007, 7, 31, 2007, 8, 7), E_CalendrierScolaire(2007, 9, 8, 2007, 9, 17), E_CalendrierScolaire(2007, 10, 20, 2007, 11, 5), E_CalendrierScolaire(2007, 12, 8, 2008, 1, 7), E_CalendrierScolaire(2008, 2, 9, 2008, 2, 18), E_CalendrierScolaire(2008, 3, 20, 2008, 4, 7), E_CalendrierScolaire(2008, 4, 30, 2008, 5, 5), E_CalendrierScolaire(2008, 5, 7, 2008, 5, 13), E_CalendrierScolaire(2008, 6, 28, 2008, 8, 30)}},
    {11, 2008, {E_CalendrierScolaire(2008, 7, 31, 2008, 8, 11), E_CalendrierScolaire(2008, 9, 13, 2008, 9, 22), E_CalendrierScolaire(2008, 10, 25, 2008, 11, 10), E_CalendrierScolaire(2008, 12, 13, 2009, 1, 12), E_CalendrierScolaire(2009, 2, 14, 2009, 2, 23), E_CalendrierScolaire(2009, 3, 28, 2009, 4, 14), E_CalendrierScolaire(2009, 5, 20, 2009, 5, 25), E_CalendrierScolaire(2009, 6, 27, 2009, 8, 11)}},
    {11, 2009, {E_CalendrierScolaire(2009, 7, 31, 2009, 8, 11), E_CalendrierScolaire(2009, 9, 12, 2009, 9, 21), E_CalendrierScolaire(2009, 10, 25, 2009, 11, 9), E_CalendrierScolaire(2009, 12, 12, 2010, 1, 11), E_CalendrierScolaire(2010, 2, 13, 2010, 2, 22), E_CalendrierScolaire(2010, 3, 27, 2010, 4, 12), E_CalendrierScolaire(2010, 5, 12, 2010, 5, 17), E_CalendrierScolaire(2010, 6, 26, 2010, 8, 10)}},
    {12, 2004, {E_CalendrierScolaire(2004, 7, 31, 2004, 9, 15), E_CalendrierScolaire(2004, 10, 29, 2004, 11, 8), E_CalendrierScolaire(2004, 12, 21, 2005, 1, 5), E_CalendrierScolaire(2005, 2, 24, 2005, 3, 7), E_CalendrierScolaire(2005, 4, 22, 2005, 5, 9), E_CalendrierScolaire(2005, 7, 1, 2005, 9, 13)}},
    {12, 2005, {E_CalendrierScolaire(2005, 7, 31, 2005, 9, 9), E_CalendrierScolaire(2005, 10, 28, 2005, 11, 7), E_CalendrierScolaire(2005, 12, 21, 2006, 1, 5), E_CalendrierScolaire(2006, 2, 17, 2006, 3, 2), E_CalendrierScolaire(2006, 4, 14, 2006, 5, 2), E_CalendrierScolaire(2006, 6, 30, 2006, 8, 30)}},
    {12, 2006, {E_CalendrierScolaire(2006, 7, 31, 2006, 9, 11), E_CalendrierScolaire(2006, 10, 27, 2006, 11, 6), E_CalendrierScolaire(2006, 12, 20, 2007, 1, 4), E_CalendrierScolaire(2007, 2, 15, 2007, 2, 26), E_CalendrierScolaire(2007, 4, 13, 2007, 5, 2), E_CalendrierScolaire(2007, 6, 29, 2007, 8, 30)}},
    {12, 2007, {E_CalendrierScolaire(2007, 7, 31, 2007, 9, 11), E_CalendrierScolaire(2007, 10, 26, 2007, 11, 5), E_CalendrierScolaire(2007, 12, 21, 2008, 1, 7), E_CalendrierScolaire(2008, 2, 22, 2008, 3, 6), E_CalendrierScolaire(2008, 4, 18, 2008, 5, 5), E_CalendrierScolaire(2008, 6, 30, 2008, 8, 30)}},
    {13, 2004, {E_CalendrierScolaire(2003, 12, 1, 2004, 2, 18), E_CalendrierScolaire(2004, 4, 3, 2004, 4, 13), E_CalendrierScolaire(2004, 5, 15, 2004, 6, 1), E_CalendrierScolaire(2004, 6, 27, 2004, 6, 29), E_CalendrierScolaire(2004, 7, 10, 2004, 7, 19), E_CalendrierScolaire(2004, 7, 29, 2004, 7, 31), E_CalendrierScolaire(2004, 9, 4, 2004, 9, 20), E_CalendrierScolaire(2004, 10, 30, 2004, 11, 8), E_CalendrierScolaire(2004, 11, 11, 2004, 11, 13), E_CalendrierScolaire(2004, 12, 17, 2005, 1, 31)}},
    {13, 2006, {E_CalendrierScolaire(2005, 12, 1, 2006, 2, 14), E_CalendrierScolaire(2006, 4, 7, 2006, 4, 18), E_CalendrierScolaire(2006, 5, 24, 2006, 6, 12), E_CalendrierScolaire(2006, 6, 28, 2006, 7, 3), E_CalendrierScolaire(2006, 7, 21, 2006, 7, 31), E_CalendrierScolaire(2006, 8, 11, 2006, 8, 15), E_CalendrierScolaire(2006, 9, 8, 2006, 9, 25), E_CalendrierScolaire(2006, 10, 27, 2006, 11, 2), E_CalendrierScolaire(2006, 11, 3, 2006, 11, 13), E_CalendrierScolaire(2006, 12, 15, 2007, 1, 31)}},
        // School year 2025-2026 after the reform (zones A and B; zone C's spring dates are not
        // confirmed, so its row stays out). Ascension bridge: no classes on Friday 15 and Saturday 16 May.
        {1, 2025, {E_CalendrierScolaire(2025, 7, 31, 2025, 9, 1), E_CalendrierScolaire(2025, 10, 18, 2025, 11, 3), E_CalendrierScolaire(2025, 12, 20, 2026, 1, 5),
                   E_CalendrierScolaire(2026, 2, 7, 2026, 2, 23), E_CalendrierScolaire(2026, 4, 4, 2026, 4, 20), E_CalendrierScolaire(2026, 5, 13, 2026, 5, 18),
                   E_CalendrierScolaire(2026, 7, 4, 2026, 8, 31)}},
        {2, 2025, {E_CalendrierScolaire(2025, 7, 31, 2025, 9, 1), E_CalendrierScolaire(2025, 10, 18, 2025, 11, 3), E_CalendrierScolaire(2025, 12, 20, 2026, 1, 5),
                   E_CalendrierScolaire(2026, 2, 14, 2026, 3, 2), E_CalendrierScolaire(2026, 4, 11, 2026, 4, 27), E_CalendrierScolaire(2026, 5, 13, 2026, 5, 18),
                   E_CalendrierScolaire(2026, 7, 4, 2026, 8, 31)}},
    };
    return lignes;
}

TDateTime EnDate(const Jour& j) { return EncoderDate(j.A, j.M, j.J); }

// Month and day are decoded and dropped. The result is the calendar year of the day, not the year
// under which the table files its school year; that one comes from AnneeTableVacances.
int32_t AnneeCalendrierScolaire(TDateTime d) {
    int32_t a, m, j;
    DecoderDate(d, a, m, j);
    return a;
}

// Compares day numbers rather than the values themselves, the same rule as in the other date tests
// below.
bool MemeJour(TDateTime a, TDateTime b) { return NumeroJour(a) == NumeroJour(b); }

} // namespace

// The position in this table identifies the academy: ZoneAcademie and CalculerConges take an index
// into it, and the reformed map lists academies by that index. Inserting or moving an entry would
// shift the indexes and give academies the wrong zone. The zone stored here is the one that
// applies before 2015.
const std::array<Academie, NB_ACADEMIES>& Academies() {
    // Accented letters are written as single bytes with hexadecimal escapes. Such an escape
    // swallows each hex digit that follows it, so a name is cut into two literals where the next
    // letter lies between a and f, as before the d of Nouvelle Caledonie. The compiler joins the
    // two pieces again.
    static const std::array<Academie, NB_ACADEMIES> table = {{
        {"Aix-Marseille", 2, {4, 5, 13, 84}},
        {"Amiens", 2, {2, 60, 80}},
        {"Besan\xE7on", 2, {25, 39, 70, 90}},
        {"Bordeaux", 3, {24, 33, 40, 47, 64}},
        {"Caen", 1, {14, 50, 61}},
        {"Clermont-Ferrand", 1, {3, 15, 43, 63}},
        {"Corse", 4, {20}},
        {"Cr\xE9teil", 3, {77, 93, 94}},
        {"Dijon", 2, {21, 58, 71, 89}},
        {"Grenoble", 1, {7, 26, 38, 73, 74}},
        {"Guadeloupe", 5, {971}},
        {"Guyane", 7, {973}},
        {"Lille", 2, {59, 62}},
        {"Limoges", 2, {19, 23, 87}},
        {"Lyon", 1, {1, 42, 69}},
        {"Martinique", 6, {972}},
        {"Mayotte", 9, {976}},
        {"Montpellier", 1, {11, 30, 34, 48, 66}},
        {"Nancy-Metz", 1, {54, 55, 57, 88}},
        {"Nantes", 1, {44, 49, 53, 72, 85}},
        {"Nice", 2, {6, 83}},
        {"Nouvelle Cal\xE9" "donie", 10, {988}},
        {"Orl\xE9" "ans-Tours", 2, {18, 28, 36, 37, 41}},
        {"Paris", 3, {75}},
        {"Poitiers", 2, {16, 17, 79, 86}},
        {"Polyn\xE9sie fran\xE7" "aise", 11, {987}},
        {"Reims", 2, {8, 10, 51, 52}},
        {"Rennes", 1, {22, 29, 35, 56}},
        {"R\xE9union", 8, {974, 978}},
        {"Rouen", 2, {27, 76}},
        {"St Pierre et Miquelon", 12, {975}},
        {"Strasbourg", 2, {67, 68}},
        {"Toulouse", 1, {9, 12, 31, 32, 46, 65, 81}},
        {"Versailles", 3, {78, 91, 92, 95}},
        {"Wallis et Futuna", 13, {986}},
    }};
    return table;
}

// Zone of an academy for a table year: the stored zone before 2015, the reformed map from then on.
// Bordeaux, index 3, gives its stored zone 3 for 2014 but ZONE_A for 2015. An index outside the
// table gives 0, a zone for which the holiday table has no row.
uint8_t ZoneAcademie(int indexAcademie, int32_t anneeScolaire) {
    // Has to come before the table access, since std::array does not check an index given in
    // brackets.
    if (indexAcademie < 0 || indexAcademie >= NB_ACADEMIES) return 0;
    const uint8_t avant = Academies()[indexAcademie].Zone;
    // Zones above ZONE_C are untouched by the reform and keep their number whatever the year:
    // Guadeloupe stays in zone 5 for 2025. Without this test they would reach the switch, whose
    // default would put them in ZONE_B.
    if (anneeScolaire < 2015 || avant > ZONE_C) return avant;
    // The reformed metropolitan map, by index in the academy table.
    switch (indexAcademie) {
    // Indexes count from 0: 3 is Bordeaux, 8 Dijon, 14 Lyon and 24 Poitiers. An academy listed
    // neither here nor under ZONE_C falls to ZONE_B, so a forgotten index gives no error, just the
    // wrong zone.
    case 2: case 3: case 5: case 8: case 9: case 13: case 14: case 24:
        return ZONE_A;
    // Montpellier (17) and Toulouse (32) are stored with zone 1 and change zone here, while Paris
    // (23) and Versailles (33) keep the one they had.
    case 7: case 17: case 23: case 32: case 33:
        return ZONE_C;
    default:
        return ZONE_B;
    }
}

// Finds the row of a zone and table year and converts it to dates. The bounds come back as stored,
// outside the holiday, so EstDansPeriodes, which counts both ends, would accept one day too many
// on each side if given this list. Without a row the vector is empty, which the callers take as
// holidays not known; zone 3 for 2025 is such a case.
std::vector<PeriodeConges> DonnerVacancesScolaires(int32_t annee, uint8_t zone) {
    std::vector<PeriodeConges> tableau;
    for (const LigneCalendrierScolaire& l : TableCalendrierScolaire()) {
        if (l.Zone != zone || l.Annee != annee) continue;
        for (const Element& e : l.Elements) tableau.push_back({EnDate(e.Debut), EnDate(e.Fin)});
        break;
    }
    return tableau;
}

// Date of Easter Sunday in the Gregorian calendar. A year outside 1583 to 9999 gives 0, which is
// not an Easter date; offsets added to it would give small day numbers with no sign of the
// failure.
TDateTime DatePaques(int32_t annee) {
    if (annee < 1583 || annee > 9999) return 0;
    // Anonymous Gregorian computus.
    const int32_t a = annee % 19, b = annee / 100, c = annee % 100, d = b / 4, e = b % 4;
    const int32_t f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    // The terms of l cannot go below zero: h is at most 29 and k at most 3, and 32 - 29 - 3 is 0.
    // This matters because % in C++ gives a negative remainder for a negative left side.
    const int32_t i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int32_t m = (a + 11 * h + 22 * l) / 451;
    // For 2025: a = 11, b = 20, c = 25, d = 5, e = 0, then f = 1, g = 6, h = 23, i = 6, k = 1, l =
    // 6 and m = 0. The sum 23 + 6 + 114 is 143, so the month is 143 / 31 = 4 and the day 143 % 31
    // + 1 = 20: Easter is 20 April.
    const int32_t mois = (h + l - 7 * m + 114) / 31, jour = (h + l - 7 * m + 114) % 31 + 1;
    return EncoderDate(annee, mois, jour);
}

// The public holidays of one calendar year: five that move with Easter, then eight at fixed dates.
// CleJourFerieNational finds its keys by position, so a change of order or number here must be
// made there too. The list is not in date order and may hold the same day twice.
std::array<TDateTime, 13> JoursFeriesNationaux(int32_t annee) {
    const TDateTime p = DatePaques(annee);
    // The offsets are days after Easter Sunday: 1 for Easter Monday, 39 for Ascension, 49 for Whit
    // Sunday and 50 for Whit Monday. In 2025, with Easter on 20 April, they give 21 April, 29 May,
    // 8 June and 9 June.
    return {p,
            p + 1,
            p + 39,
            p + 49,
            p + 50,
            EncoderDate(annee, 1, 1),
            EncoderDate(annee, 12, 25),
            EncoderDate(annee, 7, 14),
            EncoderDate(annee, 8, 15),
            EncoderDate(annee, 11, 1),
            EncoderDate(annee, 11, 11),
            EncoderDate(annee, 5, 1),
            EncoderDate(annee, 5, 8)};
}

// Key of the public holiday that falls on the day, or nullptr for an ordinary day. The pointer
// leads to a string literal: it stays valid, and the caller must not free it.
const char* CleJourFerieNational(TDateTime jour) {
    // in the order of JoursFeriesNationaux
    static constexpr const char* kCles[13] = {"TvlJourFeriePaques",        "TvlJourFerieLundiDePaques", "TvlJourFerieAscension",
                                              "TvlJourFeriePentecote",     "TvlJourFerieLundiDePentecote", "TvlJourFerieJourDeLAn",
                                              "TvlJourFerieNoel",          "TvlJourFerieFeteNationale",  "TvlJourFerieAssomption",
                                              "TvlJourFerieToussaint",     "TvlJourFerieArmistice",      "TvlJourFerieFeteDuTravail",
                                              "TvlJourFerieVictoire1945"};
    // Before 1583 DatePaques has no date to give, so the function returns no key at all, not even
    // for a fixed date such as 25 December.
    if (AnneeCalendrierScolaire(jour) < 1583) return nullptr;
    const std::array<TDateTime, 13> feries = JoursFeriesNationaux(AnneeCalendrierScolaire(jour));
    // The first match wins when two holidays share a day. In 2008 Easter is 23 March and 39 days
    // later is 1 May, so that day gets the key of Ascension, at position 2, and not the one at
    // position 11.
    for (size_t i = 0; i < feries.size(); ++i)
        if (MemeJour(feries[i], jour)) return kCles[i];
    return nullptr;
}

// Chooses the Annee under which the table files the school year that begins at premiere. The limit
// differs by caller: CalculerConges passes NotationFin, VacancesZoneDisponibles the last day.
// Whether the table has a row for the result is left to the caller to find out.
int32_t AnneeTableVacances(uint8_t zone, TDateTime premiere, TDateTime borne) {
    int32_t y = AnneeCalendrierScolaire(premiere);
    if (zone == 10 || zone == 13) {
        // These two zones follow the calendar year, so the nearest 1 January decides. From 2
        // September 2008 it is 245 days back to 1 January 2008 and 121 days on to 1 January 2009,
        // which gives 2009. From 16 February 2009 it is 46 days against 319, and the year stays
        // 2009. At equal distance the year of premiere is kept.
        const int32_t versY = std::abs(NumeroJour(premiere) - NumeroJour(EncoderDate(y, 1, 1)));
        const int32_t versY1 = std::abs(NumeroJour(EncoderDate(y + 1, 1, 1)) - NumeroJour(premiere));
        if (versY1 < versY) ++y;
    } else if (NumeroJour(EncoderDate(y, 8, 1)) >= NumeroJour(borne)) {
        // The limit comes no later than 1 August, so the school year began in the calendar year
        // before. With premiere on 5 January 2009 and borne on 3 July 2009, the result is 2008.
        // With 2 September 2008 and 2 July 2009, 1 August 2008 is before borne and 2008 stands.
        --y;
    }
    return y;
}

// Tells whether the table knows the holidays of the school year from premiere to derniere, for one
// zone or, when zone is 0, for at least one of them. A single reference day, a 1 January, is
// tested against the outer limits of the row; the individual holidays are not looked at.
bool VacancesZoneDisponibles(uint8_t zone, TDateTime premiere, TDateTime derniere) {
    const auto couverte = [&](uint8_t z) {
        const int32_t y = AnneeTableVacances(z, premiere, derniere);
        int32_t r;
        if (z == 10 || z == 13) {
            // Here y is already a calendar year, and its 1 January lies inside the row: in zone 10
            // the row for 2009 runs from 1 December 2008 to 31 January 2010.
            r = NumeroJour(EncoderDate(y, 1, 1));
        } else {
            // The 1 January in the middle of the school year. For 2 September 2008 to 2 July 2009,
            // y is 2008 and the day is 1 January 2009, which zone 1 covers with its row from 31
            // July 2008 to 31 August 2009.
            r = NumeroJour(EncoderDate(y + 1, 1, 1));
            // If the school year ends on or before that day, the 1 January of y is taken instead.
            // The rows of these zones open on 31 July of y, so such a short year comes out as not
            // covered.
            if (r >= NumeroJour(derniere)) r = NumeroJour(EncoderDate(y, 1, 1));
        }
        const std::vector<PeriodeConges> t = DonnerVacancesScolaires(y, z);
        // The test for an empty row must stay first, because front and back are undefined on an
        // empty vector.
        return !t.empty() && r > NumeroJour(t.front().Debut) && r < NumeroJour(t.back().Fin);
    };
    if (zone != 0) return couverte(zone);
    // Each zone works out its own table year, since zones 10 and 13 count differently from the
    // rest. Zone 0 has no row and simply fails. 13 is the highest zone in the table, so a zone
    // added above it needs a higher bound here.
    for (uint8_t z = 0; z <= 13; ++z)
        if (couverte(z)) return true;
    return false;
}

// Both ends of a period count as inside. The list may be unsorted or hold overlapping periods, and
// an empty list gives false.
bool EstDansPeriodes(const PeriodesFeriees& periodes, TDateTime date) {
    const int32_t d = NumeroJour(date);
    return std::any_of(periodes.begin(), periodes.end(), [d](const PeriodeConges& p) {
        return NumeroJour(p.Debut) <= d && d <= NumeroJour(p.Fin);
    });
}

// Adds the public holidays of the 364 days from premiere, joining each to the periods it touches.
// The window does not depend on the last day of the school year: from 1 September 2025 it runs to
// 30 August 2026 and so takes in 14 July and 15 August. The list need not be sorted and is not
// sorted on return.
void AjouterJoursFeriesNationaux(PeriodesFeriees& periodes, TDateTime premiere) {
    const int32_t debut = NumeroJour(premiere);
    // No day in the walk has the year -1, so the first one loads its holidays. After that they are
    // computed again when the year changes, at 1 January, and not for each day.
    int32_t anneeFeries = -1;
    std::array<TDateTime, 13> feries{};
    for (int32_t n = debut; n < debut + 364; ++n) {
        const TDateTime jour = n;
        if (AnneeCalendrierScolaire(jour) != anneeFeries) {
            anneeFeries = AnneeCalendrierScolaire(jour);
            feries = JoursFeriesNationaux(anneeFeries);
        }
        if (std::none_of(feries.begin(), feries.end(), [&](TDateTime f) { return MemeJour(f, jour); })) continue;
        // A day already covered needs no change. Past this test no period contains n, so a period
        // that touches it either ends at n - 1 or starts at n + 1, the two cases sought below.
        if (EstDansPeriodes(periodes, jour)) continue;
        // The first period in order that touches the day, on either side.
        size_t trouve = periodes.size();
        bool apres = false;
        for (size_t i = 0; i < periodes.size(); ++i) {
            // The period begins the day after n and will be extended backwards; the next test
            // finds one that ended the day before and will be extended forwards.
            if (NumeroJour(periodes[i].Debut) - 1 == n) {
                trouve = i, apres = true;
                break;
            }
            if (NumeroJour(periodes[i].Fin) + 1 == n) {
                trouve = i, apres = false;
                break;
            }
        }
        // Nothing touches the day, so it becomes a period of its own. Starting from an empty list,
        // Easter Sunday 5 April 2026 enters this way; Easter Monday then finds a period that ended
        // the day before and stretches it to 5-6 April.
        if (trouve == periodes.size()) {
            periodes.push_back({jour, jour});
            continue;
        }
        // The day may close the gap between two periods. With 12-14 November stored before 8-10
        // November, the 11th first moves the start of 12-14 back by one day; the inner loop then
        // finds the period that ends on the 10th, takes over its start and removes it, which
        // leaves 8-14 November.
        if (apres) {
            periodes[trouve].Debut = jour;
            for (size_t j = 0; j < periodes.size(); ++j) {
                if (j == trouve || NumeroJour(periodes[j].Fin) != n - 1) continue;
                periodes[trouve].Debut = periodes[j].Debut;
                // Erasing may shift the period at trouve, so its new start is written beforehand
                // and neither index is used afterwards; the break leaves the loop at once.
                periodes.erase(periodes.begin() + std::ptrdiff_t(j));
                break;
            }
        } else {
            // Mirror of the case above: the period grows forward to n and, if another starts at n
            // + 1, takes over its end. With 8-10 November stored before 12-14 November, the 11th
            // again gives 8-14 November.
            periodes[trouve].Fin = jour;
            for (size_t j = 0; j < periodes.size(); ++j) {
                if (j == trouve || NumeroJour(periodes[j].Debut) != n + 1) continue;
                periodes[trouve].Fin = periodes[j].Fin;
                periodes.erase(periodes.begin() + std::ptrdiff_t(j));
                break;
            }
        }
    }
}

// Sorts the periods and joins those that overlap or follow each other without a free day.
// Afterwards they are in date order, with at least one day between two neighbours. Given 3-5,
// 9-10, 4-4 and 6-6 of a month, it leaves 3-6 and 9-10. An empty list stays empty.
void FusionnerPeriodes(PeriodesFeriees& periodes) {
    // The pass below compares each period with the last one kept and with no other, which is
    // enough only if the starts come in rising order.
    std::stable_sort(periodes.begin(), periodes.end(), [](const PeriodeConges& a, const PeriodeConges& b) {
        return NumeroJour(a.Debut) < NumeroJour(b.Debut);
    });
    PeriodesFeriees fusion;
    for (const PeriodeConges& p : periodes) {
        // The + 1 joins adjacent days as well as overlaps: after a period that ends on the 5th,
        // one that starts on the 6th is merged and one that starts on the 7th opens a new period.
        if (!fusion.empty() && NumeroJour(p.Debut) <= NumeroJour(fusion.back().Fin) + 1) {
            // The end moves forward only. Otherwise a period inside the last one, such as 4-4
            // within 3-5, would cut it short.
            if (NumeroJour(p.Fin) > NumeroJour(fusion.back().Fin)) fusion.back().Fin = p.Fin;
        } else {
            fusion.push_back(p);
        }
    }
    // Replaced after the loop, which reads the old list until its end.
    periodes = std::move(fusion);
}

// Works out the new holiday periods on a copy, so existantes stays as it was. An empty optional
// comes back for the answer Annuler and in no other case. The order of the steps matters: erasing,
// then public holidays, then the zone's days where nothing covers them yet, then the merge.
std::optional<ResultatConges> CalculerConges(const PeriodesFeriees& existantes, const AnneeScolaireConges& annee,
                                             const ChoixConges& choix) {
    ResultatConges r{existantes, false};
    std::vector<PeriodeConges> vacances;
    // An index outside the academies leaves vacances empty. The zone holidays are then skipped,
    // but the public holidays can still be added.
    if (choix.Academie >= 0 && choix.Academie < NB_ACADEMIES) {
        // Whether a zone follows the calendar year does not change with the reform: year first, then zone.
        const int32_t y = AnneeTableVacances(Academies()[choix.Academie].Zone, annee.Premiere, annee.NotationFin);
        // The stored zone serves only to find y; ZoneAcademie then needs y to choose between the
        // stored zone and the reformed map. For Bordeaux and a school year from September 2025 to
        // July 2026, y is 2025 and the zone ZONE_A. If the table has no such row, vacances stays
        // empty.
        vacances = DonnerVacancesScolaires(y, ZoneAcademie(choix.Academie, y));
    }
    // The answer about erasing is consulted only when there are zone holidays to offer and periods
    // to erase. Annuler leaves before anything has changed, Oui empties the working copy, and
    // another answer keeps the periods so that new days are added around them.
    if (!vacances.empty() && !r.Periodes.empty()) {
        if (choix.EffacerAvantVacances == ReponseEffacer::Annuler) return std::nullopt;
        if (choix.EffacerAvantVacances == ReponseEffacer::Oui) r.Periodes.clear();
    }
    // Provisional value: it decides alone when no public holidays are asked for, and is replaced
    // below when they are.
    bool appliquer = choix.VacancesScolaires && !vacances.empty();
    if (choix.JoursFeries) {
        // Declining the public holidays' confirmation also skips the zone holidays.
        appliquer = r.Periodes.empty() || choix.ConfirmerJoursFeries;
        if (appliquer) {
            // Clearing comes before the first new day goes in, so it cannot remove days added by
            // this call. After a Oui above, the list is already empty and this has no effect.
            if (!r.Periodes.empty() && choix.EffacerAvantJoursFeries) r.Periodes.clear();
            AjouterJoursFeriesNationaux(r.Periodes, annee.Premiere);
        }
    }
    if (appliquer) {
        // The public holidays alone can have made appliquer true, so the conditions of the zone
        // holidays are tested again.
        if (!vacances.empty() && choix.VacancesScolaires) {
            // Walking the school year day by day clips holidays that reach beyond it, such as the
            // summer ones. Each day strictly inside a table entry goes in as a one-day period
            // unless it is already covered, so overlapping entries add it once. For 18 October to
            // 3 November 2025 these are the days from 19 October to 2 November, without 1 November
            // if the public holidays have already put it there.
            for (int32_t n = NumeroJour(annee.Premiere); n <= NumeroJour(annee.Derniere); ++n)
                for (const PeriodeConges& e : vacances)
                    if (NumeroJour(e.Debut) < n && n < NumeroJour(e.Fin) && !EstDansPeriodes(r.Periodes, n))
                        r.Periodes.push_back({double(n), double(n)});
        }
        // Turns the single days into ranges: in the October example, the one-day periods and 1
        // November become 19 October to 2 November. Periods kept from before are sorted and merged
        // along with them; when nothing is applied, they keep their order and their bounds.
        FusionnerPeriodes(r.Periodes);
    }
    // Set on each path except the cancellation, even when no period was added or removed.
    r.MarquerModifiee = true;
    return r;
}

} // namespace tvl
