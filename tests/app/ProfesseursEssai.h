#pragma once
// A teachers' profile of chosen rights for the teacher the screens' tests log in through the
// teacher's entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlProfesseur.h"

namespace essai {

// A teachers' profile of the base that lets its teachers enter the teacher mode (the first place of
// its teacher-mode block), or not, and gives them there only the rights at those places, made the
// teacher's profile.
inline ::testing::AssertionResult DonnerProfilProfesseur(uint32_t professeur, const std::string& nom, const std::vector<int>& droits,
                                                         bool entree = true) {
    using namespace tvl;
    uint8_t horsLigne[kTailleBlocHorsLigne] = {}, enseignant[kTailleBlocProf] = {}, web[kTailleBlocProf] = {};
    enseignant[0] = entree;
    for (int d : droits) enseignant[d] = 1;
    if (!CreerAutorisationProfesseur(nom, horsLigne, enseignant, web)) return ::testing::AssertionFailure() << "profile " << nom;
    const uint32_t profil = StockageNumeroRecordCourant(UniteAutorisationsProf().Table());
    TPositionSauvee position(UniteProfesseurs().Table());
    if (!StockageAllerAuRecord(UniteProfesseurs().Table(), professeur) || !ModifierAutorisationProfesseur(profil))
        return ::testing::AssertionFailure() << "profile " << nom << " not given to teacher " << professeur;
    return ::testing::AssertionSuccess();
}

} // namespace essai
