// The default widths of the pupils list's columns in the column catalogue, by screen-width class,
// for the columns that have their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dialogs/NomsColonnesListes.h"

namespace tvl {
namespace {

// Names, first names, birth date, class, and the address, contact and text columns.
TEST(LargeursColonnesEleve, ParDefaut) {
    const std::vector<int32_t> prenom{75, 75, 90, 110, 120, 180, 200, 200, 200, 100},
        naissance{50, 46, 60, 70, 110, 130, 150, 150, 150, 100}, classe{70, 70, 90, 100, 100, 150, 170, 170, 170, 100},
        texte{50, 46, 60, 150, 160, 160, 180, 180, 180, 100}, nom{95, 105, 105, 120, 160, 200, 220, 220, 220, 100},
        sexe{20, 20, 20, 20, 30, 30, 40, 40, 40, 40};
    const struct {
        const char* colonne;
        const std::vector<int32_t>& largeurs;
    } cas[] = {
        {"ColEleveNom", nom},           {"ColElevePrenom", prenom},         {"ColElevePrenom2", prenom},
        {"ColElevePrenom3", prenom},    {"ColEleveNaissance", naissance},   {"ColEleveSexe", sexe},
        {"ColEleveClasse", classe},     {"ColEleveAdresse1", texte},        {"ColEleveAdresse4", texte},
        {"ColEleveVille", texte},       {"ColEleveEmail", texte},           {"ColEleveContact1Nom", texte},
        {"ColEleveContact3TelPro", texte}, {"ColEleveResp1Adr1", texte},    {"ColEleveResp2Ville", texte},
        {"ColEleveLieu", texte},        {"ColEleveEntreprise", texte},      {"ColEleveOptions", texte},
    };
    for (const auto& c : cas) {
        const ColonneDefinie* d = ColonneParNom(c.colonne);
        ASSERT_NE(d, nullptr) << c.colonne;
        EXPECT_EQ(std::vector<int32_t>(d->Largeurs, d->Largeurs + 10), c.largeurs) << c.colonne;
    }
}

} // namespace
} // namespace tvl
