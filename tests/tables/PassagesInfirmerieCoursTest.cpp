// A visit made at a place of the grid over the small timetable of tests/tables/EssaiCours.h: it lasts
// to the end of the pupil's course there, and reads back its course and its subject.
#include <gtest/gtest.h>

#include <string>

#include "EssaiCours.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"

using namespace tvl;

namespace {

using E = essai::EmploiDuTempsEssai;

uint32_t PlaceDuPassage(int32_t placeSemaine, int32_t semaine) { return ConvertirPlaceSemaineEnPlace(placeSemaine, semaine); }

using PassagesInfirmerieCours_ = essai::EssaiEmploiDuTemps;

TEST_F(PassagesInfirmerieCours_, LeCoursDuPassage) {
    struct Cas {
        const char* Nom;
        uint32_t E::*Eleve;
        int32_t PlaceSemaine, Semaine;
        uint32_t E::*Cours;   // nullptr: none
        uint32_t E::*Matiere; // nullptr: none
        int32_t Places;       // places the visit lasts
    };
    const Cas cas[] = {
        {"during a course", &E::alice, 5, 1, &E::mardi, &E::maths, 1},
        {"between two courses", &E::alice, 4, 1, nullptr, nullptr, 1},
        {"a group's course of two places, at its first", &E::alice, 16, 1, &E::vendrediLatin, &E::matiereLatin, 2},
        {"the same, at its second", &E::alice, 17, 2, &E::vendrediLatin, &E::matiereLatin, 1},
        {"the group's course of a pupil of another class", &E::bruno, 16, 2, &E::vendrediLatin, &E::matiereLatin, 2},
        // Nothing replaces the cancelled Thursday maths: the course still answers.
        {"a cancelled lesson", &E::alice, 12, 3, &E::jeudi, &E::maths, 1},
        // Its replacement runs from 8h to 11h: the visit lasts to its end; the class's courses planned
        // that week meet the replacement first.
        {"a lesson cancelled and replaced", &E::alice, 5, 4, &E::remplacement, &E::francais, 2},
        // The study course answers; the subject is the one planned.
        {"a lesson cancelled for a study course", &E::bruno, 8, 5, &E::permanence, &E::maths, 1},
        {"a group's course of one place", &E::alice, 9, 2, &E::mercrediG1, &E::maths, 1},
        // Clara is in 5B from week 6's Wednesday: the course is 5B's (none on Tuesday at 9h), the
        // subject is read from every class she has belonged to.
        {"after a change of class", &E::clara, 5, 7, nullptr, &E::maths, 1},
    };
    for (const Cas& c : cas) {
        const uint32_t eleve = e.*c.Eleve, premiere = PlaceDuPassage(c.PlaceSemaine, c.Semaine);
        ASSERT_TRUE(CreerPassageInfirmerieAPlace(eleve, premiere, 0)) << c.Nom;
        const PassageInfirmerie r = PassageInfirmerieCourant();
        EXPECT_EQ(r.Eleve, eleve) << c.Nom;
        EXPECT_DOUBLE_EQ(r.HeureDepart, ConvertirPlaceEnDateHeure(premiere, false)) << c.Nom;
        EXPECT_DOUBLE_EQ(r.HeureRetour, ConvertirPlaceEnDateHeure(premiere + uint32_t(c.Places) - 1, true)) << c.Nom;
        EXPECT_EQ(PassageInfirmerieCours(), c.Cours ? e.*c.Cours : 0u) << c.Nom;
        EXPECT_EQ(PassageInfirmerieMatiere(), c.Matiere ? e.*c.Matiere : 0u) << c.Nom;
    }
}

// A visit already in the course's second place: the new one ends with its own place. A last place
// given is kept whatever the course.
TEST_F(PassagesInfirmerieCours_, FinRefuseeOuDonnee) {
    const uint32_t latin = PlaceDuPassage(16, 3);
    ASSERT_TRUE(CreerPassageInfirmerieAPlace(e.alice, latin + 1, latin + 1));
    ASSERT_TRUE(CreerPassageInfirmerieAPlace(e.alice, latin, 0));
    EXPECT_DOUBLE_EQ(PassageInfirmerieCourant().HeureRetour, ConvertirPlaceEnDateHeure(latin, true));

    const uint32_t mardi = PlaceDuPassage(5, 3);
    ASSERT_TRUE(CreerPassageInfirmerieAPlace(e.alice, mardi, mardi + 2));
    EXPECT_DOUBLE_EQ(PassageInfirmerieCourant().HeureRetour, ConvertirPlaceEnDateHeure(mardi + 2, true));
    EXPECT_EQ(PassageInfirmerieCours(), e.mardi);
}

} // namespace
