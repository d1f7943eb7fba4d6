/*
 * Holds the single registered set of routines in a function-local static, built empty on first use
 * and overwritten by each registration.
 */
#include "schoollife/discipline/SectionEnvoisSaisieDiscipline.h"

#include <utility>

namespace tvl {

namespace {
SectionEnvoisSaisieDiscipline& Inscrite() {
    static SectionEnvoisSaisieDiscipline s;
    return s;
}
} // namespace

void InscrireSectionEnvoisSaisieDiscipline(SectionEnvoisSaisieDiscipline section) { Inscrite() = std::move(section); }
SectionEnvoisSaisieDiscipline& SectionEnvoisSaisieDisciplineInscrite() { return Inscrite(); }

} // namespace tvl
