#pragma once
// The pieces every marks bench's school starts with: the year of three terms and its default
// periods, one subject and one teacher a service, a class's services over them. Same records, same
// order as each bench made them by hand, so their figures stand.
#include <cstdint>
#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/temps/CalendrierAnnee.h"

namespace tvl::bench {

inline void EcrireAnneeNotesBanc() {
    CalendrierBase c;
    c.PremierJour = 45900;
    c.DernierJour = 46200;
    c.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
    EcrireCalendrier(c);
    PeriodesCreerParDefaut();
}

// Subject "Matiere<i>" under the reference subject "M<i>", taught by "PROF<i>".
inline void CreerMatieresProfesseursBanc(int nombre, std::vector<uint32_t>& matieres, std::vector<uint32_t>& profs) {
    for (int i = 0; i < nombre; ++i) {
        const std::string n = "M" + std::to_string(i);
        MetaMatieresCreer(n, n, 1);
        CreerMatiere("Matiere" + std::to_string(i), n, NumeroCourant(UniteMetaMatieres()), 0, false);
        matieres.push_back(NumeroCourant(UniteMatieres()));
        CreerProfesseur("PROF" + std::to_string(i), "P");
        profs.push_back(NumeroCourant(UniteProfesseurs()));
    }
}

// One service a subject for the class, its subject's teacher; the services in subject order.
inline std::vector<uint32_t> CreerServicesClasseBanc(uint32_t classe, const std::vector<uint32_t>& matieres,
                                                     const std::vector<uint32_t>& profs) {
    std::vector<uint32_t> services;
    for (size_t s = 0; s < matieres.size(); ++s) {
        Service r;
        ServicesInitialiserEnregistrement(r);
        r.Matiere = matieres[s];
        r.Classe = classe;
        r.Professeur = profs[s];
        ServicesCreer(r, nullptr, true);
        services.push_back(NumeroCourant(UniteServices()));
    }
    return services;
}

} // namespace tvl::bench
