#pragma once
// A course of a class taught by the teachers given, made through the real course and link tables,
// for the tests that ask who teaches a class or whether a teacher has courses; a week set written
// as its weeks.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"

namespace essai {

inline tvl::TypeDomaineHebdomadaire Semaines(std::initializer_list<int32_t> liste) {
    tvl::TypeDomaineHebdomadaire s{};
    for (int32_t w : liste) s.Ajouter(w);
    return s;
}

inline uint32_t CoursDeClasse(uint32_t classe, const std::vector<uint32_t>& professeurs, uint32_t place = 0) {
    tvl::Cours r{};
    r.Classe = classe;
    r.Place = place;
    r.Duree = 1;
    r.Quinzaine = 2;
    r.Semaines.Ajouter(1);
    EXPECT_TRUE(tvl::CoursCreer(r));
    const uint32_t cours = tvl::CoursNumeroCourant();
    for (uint32_t p : professeurs) EXPECT_TRUE(tvl::CreerRelationCoursProfesseur(cours, p)) << p;
    return cours;
}

// Every link of the teacher removed, journalled.
inline void DelierProfesseur(uint32_t professeur) {
    for (uint32_t cours : tvl::ListerCoursDuProfesseur(professeur))
        if (tvl::TrouverRelationCoursProfesseur(cours, professeur)) tvl::SupprimerRelationCoursProfesseurCourante();
}

} // namespace essai
