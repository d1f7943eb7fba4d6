// School life's screens: the attendance tab and its pages, the pupil absence grid with its lists,
// the teacher-absence grid. Each registers with the screen that hosts it.
#include "schoollife/ModulesSchoollife.h"

#include "schoollife/absence/OngletAbsences.h"

namespace tvl {

namespace {
constexpr Module kModulesSchoollife[] = {
    {"OngletVieScolaire", InitialiserOngletVieScolaire, FinaliserOngletVieScolaire},
};
} // namespace

ListeModules ModulesSchoollife() { return kModulesSchoollife; }

} // namespace tvl
