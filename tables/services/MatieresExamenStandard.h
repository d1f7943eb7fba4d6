#pragma once
// The 28 subjects of the school exams, built into the program: the reference subjects a new base's
// subject correspondences are made from, and the rows of the exams' matrix
// (tables/notes/ExamensScolairesStandard.h); texts are 1252.
#include <array>
#include <string>

namespace tvl {

constexpr int kNombreMatieresExamen = 28;

// An exam subject: the name under which its reference subject is created (at most 30) and its long
// label (at most 50). Its position, from 1, is its row of the matrix.
struct MatiereExamenStandard {
    const char* Nom;
    const char* LibelleLong;
};

const std::array<MatiereExamenStandard, kNombreMatieresExamen>& MatieresExamenStandard();

// The long label of the exam subject whose name equals the upper-cased argument; empty when none.
std::string LibelleLongMatiereExamen(const std::string& nom);

} // namespace tvl
