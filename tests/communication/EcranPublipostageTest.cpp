// The absence mail-merge screen's small rules, each a table: the mode buttons' panel width, the kinds
// from the school life's kind of event, mode 1's default day and the list title's key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "communication/mailmerge/EcranPublipostage.h"

using namespace tvl;

namespace {

TEST(EcranPublipostage_, LargeurDesBoutonsDeMode) {
    struct Cas {
        std::vector<int> Visibles;
        int Largeur;
    };
    for (const Cas& c : {Cas{{}, 3}, Cas{{21}, 27}, Cas{{21, 21}, 51}, Cas{{21, 21, 21}, 75}, Cas{{30, 21}, 60}})
        EXPECT_EQ(LargeurBoutonsModesPublipostage(c.Visibles), c.Largeur) << c.Visibles.size() << " buttons";
}

TEST(EcranPublipostage_, GenresDuChoixEtJourParDefaut) {
    struct Cas {
        int Choix;
        uint8_t Avant, Apres;
    };
    // infirmary visits (4) and boarding absences (5) are no rows: the kinds stay
    for (const Cas& c : {Cas{0, 1, 7}, Cas{1, 7, 1}, Cas{2, 7, 2}, Cas{3, 7, 4}, Cas{4, 3, 3}, Cas{5, 6, 6}})
        EXPECT_EQ(GenresDuChoixPublipostage(c.Choix, c.Avant), c.Apres) << "choice " << c.Choix;
    // the day never later than the school year's last day
    EXPECT_EQ(JourParDefautPublipostage(46000, 46200), 46000);
    EXPECT_EQ(JourParDefautPublipostage(46300, 46200), 46200);
    EXPECT_EQ(JourParDefautPublipostage(46300, 0), 46300) << "no calendar: today";
}

TEST(EcranPublipostage_, CleDuTitreDeLaListe) {
    EXPECT_EQ(CleTitreListePublipostage(1, 1), "EcnAffPublipostageTitreJourAbsence");
    EXPECT_EQ(CleTitreListePublipostage(2, 4), "EcnAffPublipostageTitreTousAbsenceRepas");
    EXPECT_EQ(CleTitreListePublipostage(4, 7), "EcnAffPublipostageTitreTousAbsRetAR");
    EXPECT_EQ(CleTitreListePublipostage(1, 6), "EcnAffPublipostageTitreJourRetAR");
    EXPECT_EQ(CleTitrePublipostage(4), "EcnAffPublipostageTitrePublipostagePeriodeSelectionnee");
}

} // namespace
