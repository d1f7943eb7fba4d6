#pragma once
// A teachers' profile of chosen rights for the teacher the screens' tests log in through the
// teacher's entry.
#include <gtest/gtest.h>

#include <string>
#include <utility>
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

// The teachers' profile of that label given those places of its teacher-mode block ticked (true)
// or not, the others kept.
inline ::testing::AssertionResult CocherDroitsProfil(const std::string& libelle, const std::vector<std::pair<int, bool>>& droits) {
    using namespace tvl;
    TTableStockage* t = UniteAutorisationsProf().Table();
    if (!t) return ::testing::AssertionFailure() << "no profiles table";
    TPositionSauvee position(t);
    uint32_t profil = 0;
    for (bool ok = StockageAllerAuPremier(t, 0); ok && profil == 0; ok = StockageAllerAuSuivant(t, 0))
        if (AutorisationProfCourante().Libelle.Texte() == libelle) profil = StockageNumeroRecordCourant(t);
    if (profil == 0 || !StockageAllerAuRecord(t, profil)) return ::testing::AssertionFailure() << "profile " << libelle;
    AutorisationProfesseur a = AutorisationProfCourante();
    for (const auto& [place, coche] : droits) a.ModeEnseignant[place] = coche ? 1 : 0;
    if (!ModifierAutorisationProfesseur(a)) return ::testing::AssertionFailure() << "profile " << libelle << " not changed";
    return ::testing::AssertionSuccess();
}

} // namespace essai
