// The marks grid's text for the clipboard over the school of the averages, byte for byte against
// texts written by hand: tab-separated cells, CR LF line ends, codes as their labels, empty marks
// as empty cells.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "EcoleMoyennes.h"
#include "marks/saisie/CopieTableauNotes.h"

namespace essai {
namespace {

using namespace tvl;

class CopieGrilleEcole : public EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        GrilleNotesCourante = &grille;
    }
    void TearDown() override {
        LibererGrilleNotes();
        GrilleNotesCourante = nullptr;
        EcoleDesMoyennes::TearDown();
    }
    GrilleNotes grille;
};

TEST_F(CopieGrilleEcole, TexteOctetParOctet) {
    struct Attendu {
        const char* Nom;
        uint32_t Service;
        std::array<bool, 3> Periodes;
        bool Semestres;
        std::string Texte;
    };
    const Attendu cas[] = {
        // four tests of one day, F2 out of 40 with coefficient 2; A's, B's and C's averages those of
        // the grid's own tests; F3 and F4 unmarked for C: empty cells
        {"francais, T1 affiche", FR, {true, false, false}, false,
         "\tMoyenne\tMoyenne brute\tMoy. T1\t20/10\t20/10\t20/10\t20/10\r\n"
         "\t\t\t\tFrancais\tFrancais\tFrancais\tFrancais\r\n"
         "\t\t\t\t01,00\t02,00\t01,00\t01,00\r\n"
         "A\t13,83\t14,40\t\t12,00\t30,00\t16,00\t14,00\r\n"
         "B\t11,60\t9,25\t\t08,00\t20,00\t09,00\tAbs\r\n"
         "C\t15,00\t15,00\t\t15,00\tAbs\t\t\r\n"},
        // the sub-service columns Ecrit (coefficient 2) and Oral (1) before the tests, each test
        // under its sub-subject; A's Ecrit (10 + 32/40 brought to /20) / 2 = 13.00
        {"maths, sous-services, semestres", MA, {true, true, false}, true,
         "\tMoyenne\tMoyenne brute\tMoy. S1\tMoy. S2\tMoyenne sous service\tMoyenne sous service\t20/10\t20/10\t20/10\r\n"
         "\t\t\t\t\tEcrit - PREMIER P.\tOral - PREMIER P.\tEcrit\tEcrit\tOral\r\n"
         "\t\t\t\t\t02,00\t01,00\t01,00\t01,00\t01,00\r\n"
         "A\t13,33\t14,00\t\t\t13,00\t14,00\t10,00\t32,00\t14,00\r\n"
         "B\t10,67\t10,00\t\t\t12,00\t8,00\t12,00\tAbs\t08,00\r\n"
         "C\t13,00\t12,67\t\t\t13,00\t\t14,00\t24,00\t\r\n"},
    };
    for (const Attendu& c : cas) {
        SCOPED_TRACE(c.Nom);
        ConstruireGrilleNotes(3, c.Service, LongSet(), false, true);
        const std::optional<std::string> t = TexteTableauNotes(grille, c.Periodes, c.Semestres);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(*t, c.Texte);
    }
}

// No service, or no pupil: nothing to copy.
TEST_F(CopieGrilleEcole, RienACopierSansServiceNiEleve) {
    EXPECT_FALSE(TexteTableauNotes(GrilleNotes{}, {true, true, true}, false).has_value());
    ConstruireGrilleNotes(3, FR, LongSet(), false, true);
    grille.Lignes.clear();
    grille.Ordre.clear();
    EXPECT_FALSE(TexteTableauNotes(grille, {true, true, true}, false).has_value());
}

} // namespace
} // namespace essai
