// Pupils' and classes' averages on a small school whose every figure is worked out by hand below:
// four pupils of one class (one of them arriving late), one group, trimester coefficients 1, 1 and
// 2, optional and bonus tests, marks on 40 with and without bringing them to 20, a service averaged
// by sub-subject, an optional service and the pupils' bonus points.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EcoleMoyennes.h"
#include "GardeCrochet.h"
#include "controls/NotesPourEcrans.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationEleveService.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/notes/TvlRelationProfMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

using EmEcole = essai::EcoleDesMoyennes;
class MoyennesEcole : public EmEcole {};
using essai::EmN;
using essai::EmTexte;

struct CasMoyenne {
    const char* Cas;
    int Eleve;          // 0..3 for A..D
    int Service;        // 0 FR, 1 MA, 2 LAT, 3 general
    uint32_t Periode;   // 1..3, 0 the year
    TNote Brute, Ponderee;
};

// Every pupil's raw and weighted averages, worked out by hand. Mixed scales: 20 x sum(m x c) /
// sum(s x c), a mark brought to /20 taken as m x 20 / s on 20; an optional mark counts when above
// the mean of the ordinary ones; a bonus mark adds (m - s/2) x c and nothing to the divisor; the
// raw average is 20 x sum(m) / sum(s) over every numeric mark.
const CasMoyenne kCasMoyennes[] = {
    // FR T1. A: ordinary 12/20 c1, 30/40 c2 -> mean 20 x 72 / 100 = 14.40; optional 16 > 14.40
    // counts; bonus 14 adds 4: 20 x (12 + 60 + 16 + 4) / (20 + 80 + 20) = 15.33; -1.50 -> 13.83.
    // Raw 20 x (12 + 30 + 16 + 14) / (20 + 40 + 20 + 20) = 14.40.
    {"FR T1 A", 0, 0, 1, EmN(14, 40), EmN(13, 83)},
    // B: 20 x (8 + 40) / 100 = 9.60; optional 9 is not above 9.60; bonus absent; +2.00 -> 11.60.
    // Raw 20 x (8 + 20 + 9) / 80 = 9.25.
    {"FR T1 B", 1, 0, 1, EmN(9, 25), EmN(11, 60)},
    // C: 15/20 and an absence on /40: 15.00 both.
    {"FR T1 C", 2, 0, 1, EmN(15), EmN(15)},
    // D arrives in T2: he does not follow the service in T1.
    {"FR T1 D", 3, 0, 1, kNoteSansValeurEncore, kNoteSansValeurEncore},
    // MA T1 by sub-subject. A: Ecrit 10/20 and 32/40 brought to 16/20 -> 13.00 (raw 20 x 42 / 60
    // = 14.00), Oral 14.00; weighted (13 x 2 + 14) / 3 = 13.33, raw (14 + 14) / 2 = 14.00.
    {"MA T1 A", 0, 1, 1, EmN(14), EmN(13, 33)},
    // B: Ecrit 12.00 (absent on E2), Oral 8.00: (24 + 8) / 3 = 10.67; raw 10.00.
    {"MA T1 B", 1, 1, 1, EmN(10), EmN(10, 67)},
    // C: Ecrit 14/20 and 24/40 -> 12/20: 13.00 (raw 20 x 38 / 60 = 12.67); no oral mark.
    {"MA T1 C", 2, 1, 1, EmN(12, 67), EmN(13)},
    {"LAT T1 A", 0, 2, 1, EmN(15), EmN(15)},
    {"LAT T1 B", 1, 2, 1, EmN(9), EmN(9)},
    // C is not in the group.
    {"LAT T1 C", 2, 2, 1, kNoteSansValeurEncore, kNoteSansValeurEncore},
    // General T1, Latin optional: A (13.83 + 13.33 + (15 - 10)) / 2 = 16.08, raw (14.40 + 14 +
    // 15) / 3 = 14.47; B (11.60 + 10.67 + 0) / 2 = 11.135 -> 11.14, raw (9.25 + 10 + 9) / 3 = 9.42;
    // C (15 + 13) / 2 = 14.00, raw (15 + 12.67) / 2 = 13.835 -> 13.84; D has no service: 0xFFFE.
    {"general T1 A", 0, 3, 1, EmN(14, 47), EmN(16, 8)},
    {"general T1 B", 1, 3, 1, EmN(9, 42), EmN(11, 14)},
    {"general T1 C", 2, 3, 1, EmN(13, 84), EmN(14)},
    {"general T1 D", 3, 3, 1, kNoteSansValeur, kNoteSansValeur},
    // T2: MA A (12 x 2 + 12) / 3 = 12, B (24 + 6) / 3 = 10, C (16 + 10) / 3 = 8.67, D 14.
    {"MA T2 C", 2, 1, 2, EmN(9), EmN(8, 67)},
    // General T2: A (10 + 12 + 8) / 2 = 15.00, raw (10 + 12 + 18) / 3 = 13.33; B (14 + 10 + 1) / 2
    // = 12.50, raw (14 + 9 + 11) / 3 = 11.33; C (14 + 8.67) / 2 = 11.335 -> 11.34, raw (14 + 9) / 2
    // = 11.50; D (16 + 14) / 2 = 15.00.
    {"general T2 A", 0, 3, 2, EmN(13, 33), EmN(15)},
    {"general T2 B", 1, 3, 2, EmN(11, 33), EmN(12, 50)},
    {"general T2 C", 2, 3, 2, EmN(11, 50), EmN(11, 34)},
    {"general T2 D", 3, 3, 2, EmN(15), EmN(15)},
    // T3: FR C exempt; MA A (28 + 8) / 3 = 12, B (32 + 10) / 3 = 14, C 10, D 12.
    {"FR T3 C", 2, 0, 3, essai::kEmDI, essai::kEmDI},
    // General T3: A (14 + 12 + 2) / 2 = 14, raw (14 + 11 + 12) / 3 = 12.33; B (12 + 14 + 3) / 2 =
    // 14.50, raw (12 + 13 + 13) / 3 = 12.67; C 10 (French exempt); D (10 + 12) / 2 = 11.
    {"general T3 A", 0, 3, 3, EmN(12, 33), EmN(14)},
    {"general T3 B", 1, 3, 3, EmN(12, 67), EmN(14, 50)},
    {"general T3 C", 2, 3, 3, EmN(10), EmN(10)},
    {"general T3 D", 3, 3, 3, EmN(11), EmN(11)},
    // FR year, coefficients 1, 1, 2 (raw: the plain mean of the period raw averages).
    // A (13.83 + 10 + 14 x 2) / 4 = 12.9575 -> 12.96, raw (14.40 + 10 + 14) / 3 = 12.80.
    {"FR year A", 0, 0, 0, EmN(12, 80), EmN(12, 96)},
    // B (11.60 + 14 + 24) / 4 = 12.40, raw (9.25 + 14 + 12) / 3 = 11.75.
    {"FR year B", 1, 0, 0, EmN(11, 75), EmN(12, 40)},
    // C (15 + 14) / 2 = 14.50 (T3 exempt).
    {"FR year C", 2, 0, 0, EmN(14, 50), EmN(14, 50)},
    // D (16 + 10 x 2) / 3 = 12.00 (not there in T1).
    {"FR year D", 3, 0, 0, EmN(13), EmN(12)},
    // General year: A (16.08 + 15 + 28) / 4 = 14.77; B (11.14 + 12.50 + 29) / 4 = 13.16;
    // C (14 + 11.34 + 20) / 4 = 11.335 -> 11.34; D (15 + 22) / 3 = 12.33. Raw: the plain means
    // of the period raw averages: A (14.47 + 13.33 + 12.33) / 3 = 13.38, B 11.14, C 11.78, D 13.
    {"general year A", 0, 3, 0, EmN(13, 38), EmN(14, 77)},
    {"general year B", 1, 3, 0, EmN(11, 14), EmN(13, 16)},
    {"general year C", 2, 3, 0, EmN(11, 78), EmN(11, 34)},
    {"general year D", 3, 3, 0, EmN(13), EmN(12, 33)},
};

TEST_F(MoyennesEcole, ChaqueMoyenneCalculeeALaMain) {
    const uint32_t services[] = {FR, MA, LAT};
    for (const CasMoyenne& c : kCasMoyennes) {
        SCOPED_TRACE(c.Cas);
        const uint32_t eleve = eleves[size_t(c.Eleve)];
        Periode(c.Periode == 0 ? 1 : c.Periode);
        MoyennesTrois m;
        if (c.Service == 3)
            m = c.Periode == 0 ? MoyenneGeneraleEleveAnnee(ContexteCalculAffiche(), eleve, 0, classe)
                               : MoyenneGeneraleEleve(ContexteCalculAffiche(), eleve, 0, classe);
        else if (c.Periode == 0)
            m = MoyennesEleveServiceAnnee(ContexteCalculAffiche(), eleve, services[c.Service], 0, classe);
        else
            m = MoyennesEleveService(eleve, services[c.Service], 0, classe, true, true);
        EXPECT_EQ(EmTexte(m.Brute), EmTexte(c.Brute));
        EXPECT_EQ(EmTexte(m.Ponderee), EmTexte(c.Ponderee));
        // The third average is not computed while its form is 0.
        EXPECT_EQ(m.Troisieme, kNoteSansValeurEncore);
    }
}

// The class's and the group's averages and ranks: equal averages share a rank and the next is
// skipped; a pupil not there (D in T1) is not one of the class's pupils.
TEST_F(MoyennesEcole, MoyennesDeClasseEtRangs) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    uint32_t rang = 99;
    TNote t = 1, p = 0, b = 0;
    // FR T1: (13.83 + 11.60 + 15) / 3 = 13.4766 -> 13.48, raw (14.40 + 9.25 + 15) / 3 = 12.88.
    CalculerMoyennesClasseService(FR, A, true, true, rang, t, p, b);
    EXPECT_EQ(EmTexte(p), "13.48");
    EXPECT_EQ(EmTexte(b), "12.88");
    EXPECT_EQ(rang, 2u);
    EXPECT_EQ(t, 1) << "third average left alone while not computed";
    FiguresClasse f = FiguresService(ContexteCalculAffiche(), classe, 0, FR, true, true);
    ASSERT_EQ(f.Eleves.size(), 3u);
    EXPECT_EQ(RangsDesFigures(f), (std::vector<uint32_t>{2, 3, 1}));
    // D is not one of the class's pupils in T1: rank 0.
    CalculerMoyennesClasseService(FR, D, true, true, rang, t, p, b);
    EXPECT_EQ(rang, 0u);
    // FR T2: A 10, B 14, C 14, D 16: 13.50; D 1, B and C 2, A 4.
    Periode(2);
    f = FiguresService(ContexteCalculAffiche(), classe, 0, FR, true, true);
    EXPECT_EQ(EmTexte(f.Classe.Ponderee), "13.50");
    EXPECT_EQ(RangsDesFigures(f), (std::vector<uint32_t>{4, 2, 2, 1}));
    for (size_t i = 0; i < f.Eleves.size(); ++i) EXPECT_EQ(RangDansFigures(f, f.Eleves[i].Moyennes.Ponderee), RangsDesFigures(f)[i]);
    // A target whose average is a code has no rank: C in T3 is exempt.
    CalculerMoyennesClasseServicePeriode(ContexteCalculAffiche(), FR, 3, 2, C, rang, t, p, b);
    EXPECT_EQ(rang, 0u);
    // (14 + 12 + 10) / 3 = 12.00, the exemption left out.
    EXPECT_EQ(EmTexte(p), "12.00");
    // The year from T3's selection (all four pupils): (12.96 + 12.40 + 14.50 + 12) / 4 = 12.965
    // -> 12.97; C first, D last.
    Periode(3);
    CalculerMoyennesClasseServiceAnnee(ContexteCalculAffiche(), FR, D, rang, t, p, b);
    EXPECT_EQ(EmTexte(p), "12.97");
    EXPECT_EQ(rang, 4u);
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 3u);
    EXPECT_EQ(ModeCalculMoyennes, 2);
    // General T1: A 16.08, B 11.14, C 14.00 -> 13.74 (raw (14.47 + 9.42 + 13.84) / 3 = 12.58).
    Periode(1);
    CalculerMoyennesGeneralesClasse(ContexteCalculAffiche(), 0, C, b, rang, t, p);
    EXPECT_EQ(EmTexte(p), "13.74");
    EXPECT_EQ(EmTexte(b), "12.58");
    EXPECT_EQ(rang, 2u);
    // The group LATIN in its optional service: A 15, B 9 -> 12.00.
    ASSERT_TRUE(StockageAllerAuRecord(UniteGroupes().Table(), groupe));
    CalculerMoyennesGroupeService(ContexteCalculAffiche(), LAT, B, true, true, rang, t, p, b);
    EXPECT_EQ(EmTexte(p), "12.00");
    EXPECT_EQ(rang, 2u);
}

// A reference subject's class and group averages: plain means of the pupils' averages in it;
// 0xFFFF when no service of the class is of it for the teacher given.
TEST_F(MoyennesEcole, MoyennesDeMatiereDeLaClasseEtDuGroupe) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    TNote b = 0, t = 1, p = 0;
    CalculerMoyennesClasseMatiere(ContexteCalculAffiche(), metaFR, 0, b, t, p);
    EXPECT_EQ(EmTexte(p), "13.48");
    EXPECT_EQ(t, 1);
    CalculerMoyennesClasseMatiere(ContexteCalculAffiche(), metaFR, p2, b, t, p);
    EXPECT_EQ(p, kNoteSansValeurEncore);
    CalculerMoyennesClasseMetaMatiere(ContexteCalculAffiche(), {metaFR, metaLAT}, p2, b, t, p);
    // Latin only, for the class's pupils: A 15, B 9, C none of it -> (15 + 9) / 2 = 12.00.
    EXPECT_EQ(EmTexte(p), "12.00");
    ASSERT_TRUE(StockageAllerAuRecord(UniteGroupes().Table(), groupe));
    CalculerMoyennesGroupeMatiere(ContexteCalculAffiche(), metaLAT, 0, b, t, p);
    EXPECT_EQ(EmTexte(p), "12.00");
}

// Inside a GardeFiguresClasses the class's figures are computed once: a mark changed meanwhile is
// not seen until the scope ends.
TEST_F(MoyennesEcole, FiguresGardeesLeTempsDUnePortee) {
    {
        GardeFiguresClasses garde;
        EXPECT_EQ(EmTexte(NotesDonnees.MoyenneClasseService(classe, FR, 1)), "13.48");
        // C's 15 in F1 becomes 18: (13.83 + 11.60 + 18) / 3 = 14.48 once computed again.
        ASSERT_TRUE(NotesDEleveChercher(1, C));
        ASSERT_TRUE(NoteDEleveModifierValeur(EmN(18), true));
        EXPECT_EQ(EmTexte(NotesDonnees.MoyenneClasseService(classe, FR, 1)), "13.48");
        EXPECT_EQ(EmTexte(NotesDonnees.MoyenneClasseService(classe, FR, 2)), "13.50") << "another period, other figures";
    }
    EXPECT_EQ(EmTexte(NotesDonnees.MoyenneClasseService(classe, FR, 1)), "14.48");
}

// The averages kept from one computation to the next follow every change they hang on, whether
// its table announces it or not: after each change below, made one after the other, what is given
// from what was kept is what a computation from nothing gives, and the change did move it.
TEST_F(MoyennesEcole, MoyennesGardeesSuiventLesChangements) {
    const auto voir = [&] {
        std::vector<TNote> v;
        for (uint32_t p : {1u, 2u}) {
            Periode(p);
            for (uint32_t e : eleves) {
                for (uint32_t s : {FR, MA, LAT}) {
                    const MoyennesTrois m = MoyennesEleveService(e, s, 0, classe, true, true);
                    v.insert(v.end(), {m.Brute, m.Ponderee});
                }
                v.push_back(MoyenneGeneraleEleve(ContexteCalculAffiche(), e, 0, classe).Ponderee);
            }
            const FiguresClasse f = FiguresService(ContexteCalculAffiche(), classe, 0, FR, true, true);
            v.push_back(f.Classe.Ponderee);
            for (uint32_t r : RangsDesFigures(f)) v.push_back(TNote(r));
        }
        v.push_back(MoyennesEleveServiceAnnee(ContexteCalculAffiche(), A, FR, 0, classe).Ponderee);
        Periode(1);
        return v;
    };
    // Tests 1 and 2 are French's F1 and F2, 5 maths' E1, 9 French's of the second trimester.
    struct Cas {
        const char* Nom;
        std::function<void()> Changer;
    };
    const Cas cas[] = {
        {"a mark typed over", [&] {
             ASSERT_TRUE(NotesDEleveChercher(1, C));
             ASSERT_TRUE(NoteDEleveModifierValeur(EmN(18), true));
         }},
        {"a mark deleted", [&] {
             ASSERT_TRUE(NotesDEleveChercher(1, A));
             bool recalculer = true;
             NoteDEleveSupprimer(&recalculer);
         }},
        {"a mark created", [&] { ASSERT_TRUE(NoteDEleveCreer(EmN(4), A, 1, true)); }},
        {"a mark of the second trimester", [&] {
             ASSERT_TRUE(NotesDEleveChercher(9, D));
             ASSERT_TRUE(NoteDEleveModifierValeur(EmN(2), true));
         }},
        {"a mark written straight into the store", [&] {
             ASSERT_TRUE(NotesDEleveChercher(5, B));
             NoteDEleveCourante().Note = EmN(20);
             ASSERT_TRUE(StockageModifierRecord(UniteNotesDEleve().Table()));
         }},
        {"a mark moved to another pupil", [&] {
             ASSERT_TRUE(NotesDEleveChercher(5, B));
             NoteDEleve n = NoteDEleveCourante();
             n.Eleve = D;
             ASSERT_TRUE(UniteNotesDEleve().Modifier(&n, CM_MODIFIER_VALEUR_NOTE_D_ELEVE));
         }},
        {"a test's coefficient", [&] {
             ASSERT_TRUE(StockageAllerAuRecord(UniteTableDevoirs().Table(), 2));
             ASSERT_TRUE(ModifierCoefficientDevoir(EmN(5)));
         }},
        {"a pupil leaving the group", [&] { ASSERT_TRUE(GroupeRetirerEleveEntreDates(B, groupe, 45900, 46200)); }},
        {"a pupil's bonus points", [&] { Bonus(C, FR, 1, int16_t(EmN(3))); }},
        // Still in the class in the first trimester, but no longer on the date of its tests.
        {"a pupil joining the class after the tests", [&] {
             SurEnregistrement(UniteEleves(), C, [&] {
                 ASSERT_TRUE(RelationsClasseEleveTrouverEntreDates(45900, 46200));
                 ASSERT_TRUE(ModifierDateDebutRelationClasseEleve(essai::kEmT1 + 10));
             });
         }},
    };
    std::vector<TNote> avant = voir();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        c.Changer();
        const std::vector<TNote> gardees = voir();
        OublierMoyennesGardees();
        const std::vector<TNote> fraiches = voir();
        EXPECT_EQ(gardees, fraiches);
        EXPECT_NE(fraiches, avant);
        avant = fraiches;
    }
}

// The rounding kinds (1 half up, 2 point up, 3 tenth up, 4 nearest half, 5 nearest point, 6 nearest
// tenth, an exact tie going up) where each is set: the service's period link rounds the pupil's
// weighted average before his bonus points, the service's year link its year average, the class's
// period link the general average that enters the year, the class's year link the general year.
TEST_F(MoyennesEcole, ArrondisDesLiensDePeriode) {
    struct Cas {
        uint8_t Genre;
        const char *A, *C1225, *C1205, *AnneeB, *GeneraleD;
    };
    // A FR T1: 20 x 92 / 120 = 15.33 before his -1.50; C's only mark made 12.25, then 12.05; B's
    // FR year 12.40; D's general year (15 + 11 x 2) / 3 = 12.33.
    const Cas cas[] = {
        {0, "13.83", "12.25", "12.05", "12.40", "12.33"}, {1, "14.00", "12.50", "12.50", "12.50", "12.50"},
        {2, "14.50", "13.00", "13.00", "13.00", "13.00"}, {3, "13.90", "12.30", "12.10", "12.40", "12.40"},
        {4, "14.00", "12.50", "12.00", "12.50", "12.50"}, {5, "13.50", "12.00", "12.00", "12.00", "12.00"},
        {6, "13.80", "12.30", "12.10", "12.40", "12.30"},
    };
    const auto lienService = [&](uint32_t periode, uint8_t genre) {
        if (periode == 0) return ModifierArrondiServiceSansPeriode(FR, genre);
        ASSERT_TRUE(ChercherRelationPeriodeService(periode, FR));
        ASSERT_TRUE(ModifierArrondiRelationPeriodeService(genre));
    };
    const auto lienClasse = [&](uint32_t periode, uint8_t genre) {
        ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, periode));
        ASSERT_TRUE(ModifierArrondiRelationPeriodeClasse(genre));
    };
    const auto noteDeC = [&](TNote n) {
        ASSERT_TRUE(NotesDEleveChercher(1, C));
        ASSERT_TRUE(NoteDEleveModifierValeur(n, true));
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        lienService(1, c.Genre);
        Periode(1);
        EXPECT_EQ(EmTexte(MoyennesEleveService(A, FR, 0, classe, true, true).Ponderee), c.A);
        noteDeC(EmN(12, 25));
        EXPECT_EQ(EmTexte(MoyennesEleveService(C, FR, 0, classe, true, true).Ponderee), c.C1225);
        noteDeC(EmN(12, 5));
        EXPECT_EQ(EmTexte(MoyennesEleveService(C, FR, 0, classe, true, true).Ponderee), c.C1205);
        noteDeC(EmN(15));
        lienService(1, 0);
        lienService(0, c.Genre);
        EXPECT_EQ(EmTexte(MoyennesEleveServiceAnnee(ContexteCalculAffiche(), B, FR, 0, classe).Ponderee),
                  c.AnneeB);
        lienService(0, 0);
        lienClasse(0, c.Genre);
        EXPECT_EQ(EmTexte(MoyenneGeneraleEleveAnnee(ContexteCalculAffiche(), D, 0, classe).Ponderee),
                  c.GeneraleD);
        lienClasse(0, 0);
    }
    // The class's T1 link, point up: A's general T1 16.08 enters his year as 17, (17 + 15 + 14 x 2)
    // / 4 = 15.00; D was not there in T1.
    lienClasse(1, 2);
    EXPECT_EQ(EmTexte(MoyenneGeneraleEleveAnnee(ContexteCalculAffiche(), A, 0, classe).Ponderee), "15.00");
    EXPECT_EQ(EmTexte(MoyenneGeneraleEleveAnnee(ContexteCalculAffiche(), D, 0, classe).Ponderee), "12.33");
}

TEST_F(MoyennesEcole, ExtremesDUnService) {
    Periode(2);
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), FR));
    TNote bb, hb, bp, hp, bt = 1, ht = 1;
    CalculerExtremesMoyennes(ContexteCalculAffiche(), classe, true, true, bb, hb, bp, hp, bt, ht);
    EXPECT_EQ(EmTexte(bp), "10.00");
    EXPECT_EQ(EmTexte(hp), "16.00");
    EXPECT_EQ(bt, 1);
    // Latin in T3 with only zero marks: the highest 0.00 is answered as no value.
    Periode(3);
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), LAT));
    ASSERT_TRUE(NotesDEleveChercher(16, A));
    ASSERT_TRUE(NoteDEleveModifierValeur(0, true));
    ASSERT_TRUE(NotesDEleveChercher(16, B));
    ASSERT_TRUE(NoteDEleveModifierValeur(0, true));
    CalculerExtremesMoyennes(ContexteCalculAffiche(), classe, true, true, bb, hb, bp, hp, bt, ht);
    EXPECT_EQ(hp, kNoteSansValeurEncore);
    EXPECT_EQ(EmTexte(bp), "0.00");
}

// The empty results keep their meaning, and the third average appears only while computed.
TEST_F(MoyennesEcole, ResultatsVidesEtTroisiemeMoyenne) {
    // C follows the oral sub-service in T1 but has no mark there: 0xFFFE; D does not follow it.
    EXPECT_EQ(MoyennesEleveService(C, MAO, 0, classe, false, false).Ponderee, kNoteSansValeur);
    EXPECT_EQ(MoyennesEleveService(D, MAO, 0, classe, false, false).Ponderee, kNoteSansValeurEncore);
    // An empty set of services: 0xFFFF; D's general average in T1 (no service): 0xFFFE.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), A));
    TNote b = 1, p = 1, t = 1;
    CalculerMoyennesEleveServices(ContexteCalculAffiche(), {}, 0, classe, b, p, t);
    EXPECT_EQ(p, kNoteSansValeurEncore);
    CalculerMoyennesEleveServices(ContexteCalculAffiche(), {FR, LAT}, 0, classe, b, p, t);
    // (13.83 + (15 - 10)) / 1 = 18.83: Latin optional adds its points above 10.
    EXPECT_EQ(EmTexte(p), "18.83");
    // A teacher filter: only P2's services count.
    CalculerMoyennesEleveServices(ContexteCalculAffiche(), {FR, LAT}, p2, classe, b, p, t);
    EXPECT_EQ(EmTexte(p), "15.00");
    // Reference subject of French for A in T1.
    CalculerMoyennesEleveMatiere(ContexteCalculAffiche(), metaFR, 0, classe, b, p, t);
    EXPECT_EQ(EmTexte(p), "13.83");
    EXPECT_EQ(t, 1);
    // Trimesters 1 and 2 only: (13.83 + 10) / 2 = 11.915 -> 11.92.
    CalculerMoyennesEleveServiceDeuxTrimestres(ContexteCalculAffiche(), FR, 0, classe, nullptr, b, p, t);
    EXPECT_EQ(EmTexte(p), "11.92");
    // The third average with a single teacher per reference subject: the marks are left as they
    // are, no bonus points: FR 15.33, MA 13.33.
    TroisiemeMoyenne.FormeActive = 2;
    EXPECT_EQ(EmTexte(MoyennesEleveService(A, FR, 0, classe, true, true).Troisieme), "15.33");
    EXPECT_EQ(EmTexte(MoyennesEleveService(A, MA, 0, classe, true, true).Troisieme), "13.33");
}

// The year in a reference subject (French: 12.96 for A), the exam mark rounded up to the half
// point (13.00), and the plain means over a service's pupils (FR T1: 13.48).
TEST_F(MoyennesEcole, MatiereAnnuelleEtMoyennesDuService) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), A));
    EXPECT_EQ(EmTexte(MoyenneAnneeEleveMetaMatiere(metaFR, classe)), "12.96");
    TNote examen = 0;
    NoteExamenEleveMetaMatiere(metaFR, examen, classe);
    EXPECT_EQ(EmTexte(examen), "13.00");
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), FR));
    TNote b = 0, p = 0, t = 1;
    CalculerMoyennesServiceEleves(ContexteCalculAffiche(), 0, classe, true, true, b, p, t);
    EXPECT_EQ(EmTexte(p), "13.48");
    EXPECT_EQ(EmTexte(b), "12.88");
    EXPECT_EQ(t, 1);
}

// Every wrapper puts the context and the cursors back, an exception included.
TEST_F(MoyennesEcole, ContexteEtCurseursRemisEnPlace) {
    Periode(2);
    const SelectionPeriode avant = AffichagePeriodes.Selection;
    const auto positions = AffichagePeriodes.Positions;
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), B));
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), MA));
    const auto verifier = [&](const char* cas) {
        SCOPED_TRACE(cas);
        EXPECT_EQ(ModeCalculMoyennes, 2);
        EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 2u);
        EXPECT_EQ(ComparerSelectionsPeriode(AffichagePeriodes.Selection, avant), 0);
        EXPECT_EQ(AffichagePeriodes.Selection.DateDebut, avant.DateDebut);
        EXPECT_EQ(AffichagePeriodes.Positions, positions);
        EXPECT_EQ(NumeroCourant(UniteEleves()), B);
        EXPECT_EQ(NumeroCourant(UniteServices()), MA);
    };
    MoyenneGeneraleEleveAnnee(ContexteCalculAffiche(), A, 0, classe);
    verifier("general year");
    TNote b, p, t;
    CalculerMoyennesEleveServicePeriode(ContexteCalculAffiche(), FR, 0, classe, b, p, t, 1, 3);
    verifier("service wrapper, year mode");
    CalculerMoyennesEleveMatiereAnnee(ContexteCalculAffiche(), metaFR, 0, classe, b, p, t);
    verifier("reference subject, year");
    EXPECT_THROW(
        {
            GardeContexteCalcul garde;
            ChoisirPeriodeCalcul(1, 6);
            AffichagePeriodes.Position(1) = 4;
            throw std::runtime_error("interrompu");
        },
        std::runtime_error);
    verifier("exception");
}

// What the other layers read through the ports.
TEST_F(MoyennesEcole, CrochetsInstalles) {
    Periode(2);
    EXPECT_EQ(EmTexte(NotesDonnees.MoyenneEleveService(A, FR, 1)), "13.83");
    EXPECT_EQ(EmTexte(NotesDonnees.MoyenneEleveService(A, 0, 1)), "16.08");
    EXPECT_EQ(EmTexte(NotesDonnees.MoyenneClasseService(classe, FR, 1)), "13.48");
    EXPECT_EQ(EmTexte(NotesDonnees.MoyenneClasseService(classe, 0, 1)), "13.74");
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 2u);
    Periode(1);
    EXPECT_EQ(NotesEcrans.MoyenneGenerale(A, classe), 1608);
    EXPECT_EQ(NotesEcrans.MoyenneGenerale(D, classe), -1);
}

// The class's general coefficient of French (2.00, for period 1 and so every trimester) weighs
// in the general average: A in T1 (13.83 x 2 + 13.33 + 5) / 3 = 15.33.
TEST_F(MoyennesEcole, CoefficientGeneralDeLaClasse) {
    ASSERT_TRUE(EcrireCoefficientGeneralClasse(classe, francais, 3, EmN(2)));
    EXPECT_EQ(EmTexte(MoyenneGeneraleEleve(ContexteCalculAffiche(), A, 0, classe).Ponderee), "15.33");
    // Back to 1.00: the record goes and the average with it.
    ASSERT_TRUE(EcrireCoefficientGeneralClasse(classe, francais, 1, kNoteUn));
    EXPECT_EQ(EmTexte(MoyenneGeneraleEleve(ContexteCalculAffiche(), A, 0, classe).Ponderee), "16.08");
}

// C's coefficient set gives French 3.00 (stored for period 1, so every trimester); the others keep
// the class's coefficients. C in T1: (15 x 3 + 13) / 4 = 14.50; T2 (14 x 3 + 8.67) / 4 = 12.6675 ->
// 12.67; T3 10 (French exempt); the year (14.50 + 12.67 + 10 x 2) / 4 = 11.7925 -> 11.79.
TEST_F(MoyennesEcole, JeuDeCoefficientsDUnEleve) {
    ASSERT_TRUE(JeuCoefficientsCreer(classe, "Renforce", 1));
    const uint32_t jeu = NumeroCourant(UniteJeuxCoefficients());
    ASSERT_TRUE(CoefficientGeneralCreer(francais, 0, jeu, classe, EmN(3), 2));
    SurEnregistrement(UniteEleves(), C, [&] { EXPECT_TRUE(EleveAffecterJeu(jeu, 3)); });
    EXPECT_EQ(EmTexte(MoyenneGeneraleEleve(ContexteCalculAffiche(), C, 0, classe).Ponderee), "14.50");
    EXPECT_EQ(EmTexte(MoyenneGeneraleEleve(ContexteCalculAffiche(), A, 0, classe).Ponderee), "16.08");
    Periode(2);
    EXPECT_EQ(EmTexte(MoyenneGeneraleEleve(ContexteCalculAffiche(), C, 0, classe).Ponderee), "12.67");
    EXPECT_EQ(EmTexte(MoyenneGeneraleEleveAnnee(ContexteCalculAffiche(), C, 0, classe).Ponderee), "11.79");
}

// A's school exam: French coefficient 2 at its year average 12.96 rounded up to the half point,
// 13.00 -> 26.00 points out of 40; maths optional, (13.33 + 12 + 12 x 2) / 4 = 12.33 -> 12.50,
// adds 2.50 and nothing to the maximum; Latin out of total adds nothing. 28.50 out of 40.00.
TEST_F(MoyennesEcole, PointsDeLExamenDUnEleve) {
    ASSERT_NO_FATAL_FAILURE(DonnerExamenAA());
    TNoteCumul points = 1, maximum = 1;
    CalculerPointsExamenEleve(points, maximum);
    EXPECT_EQ(NoteCumulUnites(points), 28u);
    EXPECT_EQ(NoteCumulCentiemes(points), 50u);
    EXPECT_EQ(NoteCumulUnites(maximum), 40u);
    EXPECT_EQ(NoteCumulCentiemes(maximum), 0u);
    // B has no exam: nothing.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), B));
    CalculerPointsExamenEleve(points, maximum);
    EXPECT_EQ(points, 0u);
    EXPECT_EQ(maximum, 0u);
}

// Exam points: an optional subject adds only its points above 10 and nothing to the maximum, an
// out-of-total one nothing, an exempt one nothing to the maximum.
TEST(MoyennesExamen, PointsEtMaximum) {
    struct Cas {
        const char* Nom;
        std::vector<MatiereExamen> Matieres;
        const char* Points;
        const char* Maximum;
    } cas[] = {
        {"optional at 8", {{EmN(12), EmN(2)}, {EmN(8), kNoteUn, true}}, "24.00", "40.00"},
        {"optional at 14", {{EmN(12), EmN(2)}, {EmN(14), kNoteUn, true}}, "28.00", "40.00"},
        {"out of total", {{EmN(12), EmN(2)}, {EmN(14), kNoteUn, false, true}}, "24.00", "40.00"},
        {"optional and out of total", {{EmN(12), EmN(2)}, {EmN(18), kNoteUn, true, true}}, "24.00", "40.00"},
        {"exempt", {{EmN(12), EmN(2)}, {kNoteDispense, EmN(3)}}, "24.00", "40.00"},
        {"no average yet", {{EmN(12), EmN(2)}, {kNoteSansValeur, kNoteUn}}, "24.00", "60.00"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TNoteCumul points = 1, maximum = 1;
        CumulerPointsExamen(c.Matieres, points, maximum);
        EXPECT_EQ(std::to_string(NoteCumulUnites(points)) + "." + std::to_string(NoteCumulCentiemes(points)) + "0", c.Points);
        EXPECT_EQ(std::to_string(NoteCumulUnites(maximum)) + "." + std::to_string(NoteCumulCentiemes(maximum)) + "0", c.Maximum);
    }
}

// Fault mended: the totals were carried from one subject to the next as 16-bit mark values, so
// fourteen subjects at 19.00 gave 266.00 - 256 = 10.00 points out of 280.00 - 256 = 24.00. The
// 32-bit accumulators keep 266.00 and 280.00.
TEST(MoyennesExamen, TotalAuDelaDe256Points) {
    const std::vector<MatiereExamen> matieres(14, MatiereExamen{EmN(19), kNoteUn});
    TNoteCumul points = 0, maximum = 0;
    CumulerPointsExamen(matieres, points, maximum);
    EXPECT_EQ(NoteCumulUnites(points), 266u);
    EXPECT_EQ(NoteCumulUnites(maximum), 280u);
    EXPECT_EQ(TNote(points & 0xFFFF), EmN(10)) << "what a 16-bit carry would have kept";
}

} // namespace

// A computation in its own context (a printout of T1, the year) while the screens show T2: each
// gives its own figures, the kept ones are not mixed up, and the screens' context is not touched.
TEST_F(MoyennesEcole, DeuxContextesNeSeGenentPas) {
    Periode(2);
    const ContexteCalcul t1 = ContexteCalculPeriode(ContexteCalculAffiche(), 2, 1);
    ContexteCalcul annee = ContexteCalculAffiche();
    annee.Mode = 1;
    GardeFiguresClasses figures;
    for (int tour = 0; tour < 2; ++tour) {
        SCOPED_TRACE(tour == 0 ? "computed" : "kept");
        EXPECT_EQ(EmTexte(MoyennesEleveService(t1, A, FR, 0, classe, true, true).Ponderee), "13.83");
        EXPECT_EQ(EmTexte(MoyennesEleveService(A, FR, 0, classe, true, true).Ponderee), "10.00");
        EXPECT_EQ(EmTexte(MoyennesEleveServiceAnnee(annee, A, FR, 0, classe).Ponderee), "12.96");
        EXPECT_EQ(EmTexte(FiguresService(t1, classe, 0, FR, true, true).Classe.Ponderee), "13.48");
        EXPECT_EQ(EmTexte(FiguresService(ContexteCalculAffiche(), classe, 0, FR, true, true).Classe.Ponderee),
                  "13.50");
        EXPECT_EQ(EmTexte(MoyenneGeneraleEleve(t1, A, 0, classe).Ponderee), "16.08");
        EXPECT_EQ(EmTexte(MoyenneGeneraleEleve(ContexteCalculAffiche(), A, 0, classe).Ponderee), "15.00");
    }
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 2u);
    EXPECT_EQ(ModeCalculMoyennes, 2);
    EXPECT_EQ(t1.Periodes.PeriodeAffichee, 1u) << "the context given is a value";
}

// A service's averages are computed for every pupil of the class at once when its first pupil asks:
// whoever asks first, with or without a guard, each pupil gets what he gets when he asks first
// from nothing. French has a Latin group's French attached, which A and B follow and C and D do
// not; D is not there in the first trimester.
TEST_F(MoyennesEcole, LePremierQuiDemandeNeChangeRienPourLesAutres) {
    const uint32_t groupeFR = NouveauService(francais, classe, groupe, p1);
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), groupeFR));
    ASSERT_TRUE(AffecterRattachementService(FR));
    Noter(Test(groupeFR, 1, kEmT1), {EmN(20), EmN(4), kEmRien, kEmRien});
    struct Demande {
        uint32_t Eleve, Service, Periode;  // period 0: the year
    };
    std::vector<Demande> demandes;
    for (uint32_t p : {1u, 2u, 3u, 0u})
        for (uint32_t s : {FR, MA, LAT})
            for (uint32_t e : eleves) demandes.push_back({e, s, p});
    const auto moyennes = [&](const Demande& d) {
        Periode(d.Periode == 0 ? 1 : d.Periode);
        const MoyennesTrois m = d.Periode == 0 ? MoyennesEleveServiceAnnee(ContexteCalculAffiche(), d.Eleve, d.Service, 0, classe)
                                               : MoyennesEleveService(d.Eleve, d.Service, 0, classe, true, true);
        return EmTexte(m.Brute) + " " + EmTexte(m.Ponderee);
    };
    std::vector<std::string> seul;
    for (const Demande& d : demandes) {
        OublierMoyennesGardees();
        seul.push_back(moyennes(d));
    }
    ASSERT_NE(seul[0], "14.40 13.83") << "A's French of the first trimester takes the group's test";
    ASSERT_EQ(seul[2], "15.00 15.00") << "C's does not";
    for (bool garde : {false, true})
        for (uint32_t premier : eleves) {
            SCOPED_TRACE(std::string(garde ? "with a guard, " : "") + "first pupil " + std::to_string(premier));
            OublierMoyennesGardees();
            std::optional<GardeFiguresClasses> figures;
            if (garde) figures.emplace();
            for (const Demande& d : demandes)
                if (d.Eleve == premier) moyennes(d);
            for (size_t i = 0; i < demandes.size(); ++i) EXPECT_EQ(moyennes(demandes[i]), seul[i]) << i;
        }
}
