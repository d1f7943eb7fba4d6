#pragma once
// The standard content of the school exams, built into the program: the 28 exam subjects, the 18
// series of the national exam and the matrix that says, for each subject and series, whether the
// subject counts and how. The exams and their subject links of a new base (and of a rebuilt one) are
// made from these tables; texts are 1252. The subjects sit with the subjects
// (tables/services/MatieresExamenStandard.h), whose correspondences are made from them too.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/ValeursNotes.h"
#include "tables/services/MatieresExamenStandard.h"

namespace tvl {

constexpr int kNombreExamensScolaires = 18;

// A series: name (20), series (50), long name (80), option label (50). Its position, from 1, is its
// column of the matrix.
struct ExamenScolaireStandard {
    const char* Nom;
    const char* Serie;
    const char* NomLong;
    const char* LibelleOption;
};

// One cell: an empty code means the subject does not count in that series.
struct CelluleExamenMatiere {
    uint32_t Ordre = 0;
    std::string Code;
    TNote Coefficient = 256; // 1.00
    bool Facultative = false;
    bool HorsTotal = false;
    bool CompetenceValidee = false;
};

using MatriceExamenMatiere = std::array<std::array<CelluleExamenMatiere, kNombreExamensScolaires>, kNombreMatieresExamen>;

const std::array<ExamenScolaireStandard, kNombreExamensScolaires>& ExamensScolairesStandard();

// The matrix, rebuilt from the declared table at each call: row = subject - 1, column = series - 1.
MatriceExamenMatiere InitialiserMatriceExamenMatiere();

} // namespace tvl
