// The teacher-absence grid's rows and pupils over the timetable of essai::EssaiEmploiDuTemps (four
// places a day from 8h, weeks from Monday 31 August 2026): which absences a week lists, how
// consecutive ones chain under one summary and unfold, what the per-place reasons paint, and the
// pupils of a clicked course with their entry and exit dates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "schoollife/absence/EcnAffGrilleAbsenceProf.h"
#include "tables/EssaiCours.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

class GrilleAbsenceProf_ : public essai::EssaiEmploiDuTemps {
protected:
    void SetUp() override {
        essai::EssaiEmploiDuTemps::SetUp();
        formation = e.UnMotif("Formation", 0x000000FF, kGenreMotifAdministratif);
        maladie = e.UnMotif("Maladie", 0x0000FF00, kGenreMotifPersonnel);
    }
    // "first-last course-places" with "S" for a summary, "C" for a chain, "+" unfolded, for each
    // shown row in display order.
    static std::string Lignes(const AbsencesGrilleProf& g) {
        std::string s;
        for (uint32_t i = 1; i <= g.NombreAffichees(); ++i) {
            const LigneAbsenceGrilleProf* l = g.Ligne(i);
            s += std::string(s.empty() ? "" : " | ") + std::to_string(l->PremierePlace) + "-" + std::to_string(l->DernierePlace) +
                 " " + std::to_string(l->PlacesCours) + (l->Resume ? " S" : "") + (l->Chaine ? "C" : "") + (l->Deplie ? "+" : "");
        }
        return s;
    }
    static std::string P(uint32_t premiere, uint32_t derniere) { return std::to_string(premiere) + "-" + std::to_string(derniere); }
    // The reasons painted on the week's places (open days counted), 0 where none.
    static std::vector<uint32_t> Motifs(const AbsencesGrilleProf& g) {
        std::vector<uint32_t> v;
        for (int32_t p = 0; p < 5 * 4; ++p) v.push_back(g.MotifPlace(p));
        return v;
    }
    uint32_t formation = 0, maladie = 0;
};

// The chains a week shows, and what its places paint. Week 2 is 7-11 September, week 3 14-18.
TEST_F(GrilleAbsenceProf_, ChainesDeLaSemaine) {
    struct Absence {
        uint32_t Premiere, Derniere;
        bool Formation;
    };
    struct Cas {
        const char* Nom;
        std::vector<Absence> Absences; // of MARTIN, whose one course is Friday's Latin at 8h and 9h
        int32_t Semaine;
        std::string Lignes;          // folded
        std::string Deplie;          // after a click on the first row; empty when the click does nothing
        std::vector<uint32_t> Motifs; // the week's places, 1 training, 2 illness
    };
    const auto semaine = [](std::initializer_list<std::pair<int32_t, uint32_t>> places) {
        std::vector<uint32_t> v(20, 0);
        for (auto [p, m] : places) v[size_t(p)] = m;
        return v;
    };
    const Cas cas[] = {
        // Thursday 8h-10h then 10h-12h: one chain over both, its course places counted over the span
        // (the Latin is on Friday, none); the second absence's reason does not break it.
        {"two consecutive absences",
         {{Q::Place(10, 0), Q::Place(10, 1), true}, {Q::Place(10, 2), Q::Place(11, 1), false}},
         2,
         P(Q::Place(10, 0), Q::Place(11, 1)) + " 2 SC",
         P(Q::Place(10, 0), Q::Place(11, 1)) + " 2 SC+ | " + P(Q::Place(10, 0), Q::Place(10, 1)) + " 0 | " +
             P(Q::Place(10, 2), Q::Place(11, 1)) + " 2",
         semaine({{12, 1}, {13, 1}, {14, 2}, {15, 2}, {16, 2}, {17, 2}})},
        {"a single absence",
         {{Q::Place(11, 0), Q::Place(11, 0), true}},
         2,
         P(Q::Place(11, 0), Q::Place(11, 0)) + " 1 S",
         "",
         semaine({{16, 1}})},
        // Friday 9h to Monday 8h, seen from week 3: only the Monday's first place is painted, the row
        // keeps the whole period.
        {"an absence begun before the week",
         {{Q::Place(11, 1), Q::Place(14, 0), false}},
         3,
         P(Q::Place(11, 1), Q::Place(14, 0)) + " 1 S",
         "",
         semaine({{0, 2}})},
        // a gap of one place: two summaries
        {"two absences one place apart",
         {{Q::Place(11, 0), Q::Place(11, 0), true}, {Q::Place(11, 2), Q::Place(11, 3), true}},
         2,
         P(Q::Place(11, 0), Q::Place(11, 0)) + " 1 S | " + P(Q::Place(11, 2), Q::Place(11, 3)) + " 0 S",
         "",
         semaine({{16, 1}, {18, 1}, {19, 1}})},
        {"an absence of another week", {{Q::Place(21, 0), Q::Place(21, 3), true}}, 2, "", "", semaine({})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        SupprimerToutesAbsencesProfesseurs();
        for (const Absence& a : c.Absences) e.UneAbsence(e.martin, a.Formation ? formation : maladie, a.Premiere, a.Derniere);
        AbsencesGrilleProf g = LireAbsencesGrilleProf({e.martin, c.Semaine});
        EXPECT_EQ(Lignes(g), c.Lignes);
        std::vector<uint32_t> attendus;
        for (uint32_t m : c.Motifs) attendus.push_back(m == 1 ? formation : m == 2 ? maladie : 0);
        EXPECT_EQ(Motifs(g), attendus);
        EXPECT_EQ(g.Basculer(1), !c.Deplie.empty());
        EXPECT_EQ(Lignes(g), c.Deplie.empty() ? c.Lignes : c.Deplie);
        if (c.Deplie.empty()) continue;
        // the second click folds it again
        EXPECT_TRUE(g.Basculer(1));
        EXPECT_EQ(Lignes(g), c.Lignes);
    }
}

// A summary repeats its absence's reason and period text; a chain's summary takes the first one's
// reason and the whole span's period.
TEST_F(GrilleAbsenceProf_, ResumeReprendMotifEtPeriode) {
    SupprimerToutesAbsencesProfesseurs();
    e.UneAbsence(e.dupont, formation, Q::Place(8, 0), Q::Place(8, 3));
    e.UneAbsence(e.dupont, maladie, Q::Place(9, 0), Q::Place(9, 1));
    const AbsencesGrilleProf g = LireAbsencesGrilleProf({e.dupont, 2});
    const LigneAbsenceGrilleProf* resume = g.Ligne(1);
    ASSERT_TRUE(resume);
    EXPECT_TRUE(resume->Chaine);
    EXPECT_EQ(resume->Motif, formation);
    EXPECT_EQ(resume->Periode, AbsenceProfesseurLibellePeriode(int32_t(Q::Place(8, 0)), int32_t(Q::Place(9, 1)), true));
    EXPECT_EQ(resume->PlacesCours, CompterPlacesOuvreesProfesseur(e.dupont, Q::Place(8, 0), Q::Place(9, 1)));
    EXPECT_EQ(resume->PlacesCours, 3u) << "Tuesday's maths, 5B's and G1's on Wednesday";
    EXPECT_EQ(resume->Groupe, resume->Numero);
    EXPECT_EQ(g.CouleurPlace(4 + 1), 0x000000FFu) << "Tuesday 9h in the training's colour";
    EXPECT_EQ(g.CouleurPlace(3 * 4), 0x00949494u) << "Thursday: no absence this week";
    // the hidden members follow the shown rows, each naming the summary
    for (uint32_t n : {2u, 3u}) {
        const LigneAbsenceGrilleProf* m = g.Ligne(n);
        ASSERT_TRUE(m);
        EXPECT_FALSE(m->Affichee);
        EXPECT_EQ(m->Groupe, resume->Numero);
    }
    EXPECT_FALSE(g.Ligne(4));
}

// The pupils of the course clicked: its class's over the displayed week with their membership's
// dates, an open-ended membership without exit date; a group course its group's.
TEST_F(GrilleAbsenceProf_, ElevesDuCours) {
    const double annee = std::floor(PremiereDateAnneeRelations());
    const uint32_t david = e.UnEleve("DAVID");
    ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, david, Q::Jour(1), annee + 364));
    // week 6 (5-9 October): CLARA leaves 6A on Tuesday 6
    const ElevesGrilleAbsenceProf six = LireElevesGrilleAbsenceProf({0, 6, e.mardi});
    EXPECT_EQ(six.Titre, TraduireCle("EcnAffGrilleAbsenceProfClasse") + " 6A (3 " + TraduireCle("EcnAffGrilleAbsenceProfEleves") + ")");
    const std::vector<LigneEleveGrilleAbsenceProf>& lignes = six.Lignes;
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].Eleve, e.alice);
    EXPECT_EQ(lignes[1].Eleve, e.clara);
    EXPECT_EQ(lignes[2].Eleve, david);
    EXPECT_EQ(TexteSortieGrilleAbsenceProf(lignes[1].Sortie), DateEnTexteCourt(Q::Jour(6, 10)));
    EXPECT_EQ(TexteSortieGrilleAbsenceProf(lignes[2].Sortie), "") << "no end";
    EXPECT_EQ(lignes[2].Entree, Q::Jour(1));
    // week 7: CLARA is in 5B
    EXPECT_EQ(LireElevesGrilleAbsenceProf({0, 7, e.mardi}).Lignes.size(), 2u);

    EXPECT_EQ(LireElevesGrilleAbsenceProf({0, 6, e.vendrediLatin}).Titre,
              TraduireCle("EcnAffGrilleAbsenceProfGroupe") + " LATIN (2 " + TraduireCle("EcnAffGrilleAbsenceProfEleves") + ")");
    const ElevesGrilleAbsenceProf aucun = LireElevesGrilleAbsenceProf({0, 6, 0});
    EXPECT_EQ(aucun.Titre, "");
    EXPECT_TRUE(aucun.Lignes.empty());
}

// A pupil back in the class within the week is listed once, with his first membership's dates; the
// rows follow the names, not the order the pupils were created in.
TEST_F(GrilleAbsenceProf_, EleveRevenuUneFoisEtOrdreDesNoms) {
    const uint32_t emile = e.UnEleve("EMILE");
    ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, emile, Q::Jour(1), Q::Jour(6, 10)));
    ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, emile, Q::Jour(8, 10), Q::Jour(4, 7)));
    const uint32_t aaron = e.UnEleve("AARON");
    ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, aaron, Q::Jour(1), Q::Jour(4, 7)));
    const ElevesGrilleAbsenceProf six = LireElevesGrilleAbsenceProf({0, 6, e.mardi});
    std::vector<uint32_t> eleves;
    for (const LigneEleveGrilleAbsenceProf& l : six.Lignes) eleves.push_back(l.Eleve);
    EXPECT_EQ(eleves, (std::vector<uint32_t>{aaron, e.alice, e.clara, emile}));
    ASSERT_EQ(six.Lignes.size(), 4u);
    EXPECT_EQ(six.Lignes[3].Sortie, Q::Jour(6, 10));
    EXPECT_NE(six.Titre.find("(4 "), std::string::npos) << six.Titre;
}

} // namespace
