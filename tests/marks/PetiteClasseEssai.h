#pragma once
// The small class the two-station tests share: 3B on trimesters, pupils ARNAUD and BERTIN, one
// history service taught by DUPONT. Each test adds its own tests, marks and templates.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "tables/structure/CalendrierPeriodes.h"
#include "tables/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"

namespace essai {

struct PetiteClasse {
    tvl::CalendrierBase calendrier;  // written again by the tests that reopen the base
    uint32_t classe = 0, matiere = 0, service = 0;
    std::vector<uint32_t> eleves;
};

// Call under ASSERT_NO_FATAL_FAILURE. avantLaClasse runs once the periods exist, before the class
// is made (templates made there are the ones its periods take).
inline void CreerPetiteClasse(PetiteClasse& p, const std::function<void()>& avantLaClasse = {}) {
    using namespace tvl;
    CalendrierBase c;
    c.PremierJour = 45900;
    c.DernierJour = 46200;
    c.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
    EcrireCalendrier(c);
    p.calendrier = c;
    PeriodesCreerParDefaut();
    if (avantLaClasse) avantLaClasse();
    ASSERT_TRUE(CreerClasse("3B"));
    p.classe = NumeroCourant(UniteClasses());
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(p.classe, 1));
    CreerRelationsPeriodeClassePourClasse(p.classe);
    for (const char* nom : {"ARNAUD", "BERTIN"}) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        p.eleves.push_back(NumeroCourant(UniteEleves()));
        ASSERT_TRUE(CreerRelationClasseEleve(p.classe, p.eleves.back(), 45900, 46200));
    }
    ASSERT_TRUE(MetaMatieresCreer("HG", "Histoire", 1));
    ASSERT_TRUE(CreerMatiere("Histoire", "HIS", NumeroCourant(UniteMetaMatieres()), 0, false));
    p.matiere = NumeroCourant(UniteMatieres());
    ASSERT_TRUE(CreerProfesseur("DUPONT", "P"));
    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Matiere = p.matiere;
    s.Classe = p.classe;
    s.Professeur = NumeroCourant(UniteProfesseurs());
    ASSERT_TRUE(ServicesCreer(s, nullptr, true));
    p.service = NumeroCourant(UniteServices());
}

} // namespace essai
