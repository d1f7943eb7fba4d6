/*
 * Runs seven table units from one static list, which also serves the lookup by tag. Row order
 * matters: starting follows it and stopping walks it backwards, so a new table goes after the ones
 * it depends on.
 */
#include "tables/UnitesServices.h"

#include <cstring>

#include "tables/CatalogueTables.h"
#include "tables/CrochetsServices.h"
#include "tables/TvlGroupe.h"
#include "tables/TvlMetaMatiere.h"
#include "tables/TvlNiveau.h"
#include "tables/TvlRelationGroupeEleve.h"
#include "tables/TvlRelationNiveauMetaMatiere.h"
#include "tables/TvlService.h"
#include "tables/TvlSousMatiere.h"

namespace tvl {

namespace {
const struct {
    const char* Tag;
    // A function rather than a reference, so the unit is fetched only when its row is used.
    TUniteTable& (*Unite)();
    void (*Initialiser)();
    void (*Finaliser)();
} kUnites[] = {
    {".NIV", UniteNiveaux, InitialiserNiveaux, FinaliserNiveaux},
    {".MTM", UniteMetaMatieres, InitialiserMetaMatieres, FinaliserMetaMatieres},
    {".RNM", UniteRelationsNiveauMetaMatiere, InitialiserRelationsNiveauMetaMatiere, FinaliserRelationsNiveauMetaMatiere},
    {".GRO", UniteGroupes, InitialiserGroupes, FinaliserGroupes},
    {".SSM", UniteSousMatieres, InitialiserSousMatieres, FinaliserSousMatieres},
    {".SER", UniteServices, InitialiserServices, FinaliserServices},
    {".RGE", UniteRelationsGroupeEleve, InitialiserRelationsGroupeEleve, FinaliserRelationsGroupeEleve},
};
} // namespace

void InitialiserUnitesServices() {
    for (const auto& u : kUnites) {
        u.Initialiser();
        InscrireUniteTable(u.Tag, u.Unite());
    }
}

void FinaliserUnitesServices() {
    // The index is tested, then decremented, so the body sees 6 down to 0 and the unsigned value
    // never wraps inside it.
    for (size_t i = std::size(kUnites); i-- > 0;) kUnites[i].Finaliser();
    ReinitialiserCrochetsServices();
}

TUniteTable* UniteServicesParTag(const char* tag) {
    for (const auto& u : kUnites)
        if (std::strcmp(u.Tag, tag) == 0) return &u.Unite();
    return nullptr;
}

} // namespace tvl
