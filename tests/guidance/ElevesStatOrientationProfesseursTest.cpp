// The pupils the orientation rates count in teachers mode, on the averages' school of the marks
// tests (tests/marks/EcoleMoyennes.h): P1 teaches French and maths to 3A, P2 Latin to its group
// LATIN (A and B). A pupil taught by both selected teachers counts once.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/LongSet.h"
#include "marks/EcoleMoyennes.h"
#include "tables/orientation/StatOrientationClasse.h"

using namespace tvl;

namespace {

class ElevesStatOrientationProfesseurs : public essai::EcoleDesMoyennes {
protected:
    std::vector<uint32_t> Eleves(const std::vector<uint32_t>& professeurs) {
        LongSet e{};
        LongSetInitialiser(e);
        tvl::ElevesStatOrientationProfesseurs(professeurs, e);
        std::vector<uint32_t> v;
        for (uint32_t i = 1; i <= e.Nombre; ++i)
            v.push_back(e[i]);
        LongSetLiberer(e);
        return v;
    }
};

TEST_F(ElevesStatOrientationProfesseurs, ChaqueEleveUneFois) {
    struct Cas {
        const char* Quoi;
        std::vector<uint32_t> Professeurs, Eleves;
    };
    const std::vector<Cas> cas = {
        {"P1: the whole class over the year, D included", {p1}, {A, B, C, D}},
        {"P2: the Latin group", {p2}, {A, B}},
        {"both: A and B once", {p1, p2}, {A, B, C, D}},
        {"none", {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        EXPECT_EQ(Eleves(c.Professeurs), c.Eleves);
    }
}

} // namespace
