// The letter categories' tree as the selection dialogs name its rows: communication answers the
// screens' slot from its start, group headers as plain words, categories by their texts.
#include <gtest/gtest.h>

#include "communication/CategoriesLettres.h"
#include "controls/CommunicationPourEcrans.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

TEST(CategoriesLettres, LesNoeudsDeLArbreNommesParLaCommunication) {
    const struct {
        int32_t noeud;
        std::string texte;
    } cas[] = {
        {0, "Responsables"},
        {1, TraduireCle("TvlLettreTypeAbsencesEtRetards")},
        {18, TraduireCle("TvlLettreTypeAbsencesEtRetards")},
        {3, TraduireCle("TvlLettreTypeAbsencesRepas")},
        {13, TraduireCle("TvlLettreTypeResponsables")},
        {14, "Professeurs"},
        {16, "Ma\xEEtres de stage"},
        {17, TraduireCle("TvlLettreTypeDivers")},
        {24, TraduireCle("TvlLettreTypeIPR")},
        {25, ""},
        {-1, ""},
    };
    for (const auto& c : cas) EXPECT_EQ(CommunicationEcrans.TexteCategorieLettreType(c.noeud), c.texte) << c.noeud;
    // The texts are the language module's, not their keys.
    EXPECT_EQ(CommunicationEcrans.TexteCategorieLettreType(2), "Absences");
    EXPECT_EQ(CommunicationEcrans.TexteCategorieLettreType(11), "Sanctions");
}

} // namespace
} // namespace tvl
