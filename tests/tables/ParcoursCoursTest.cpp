// The walks and searches of the courses over the small timetable of tests/tables/EssaiCours.h, each
// against what was worked out by hand: which courses a walk meets and in what order, whether a
// course takes place normally, the pupil's and the teacher's course at a place, the worked places,
// what other tables read (occurrences, missed course places), and the next and previous occurrences
// of a lesson.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "EssaiCours.h"
#include "tables/EssaiTables.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/SeancesLecon.h"
#include "tables/services/TvlService.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;
using Liste = std::vector<uint32_t>;

// The Monday of a week of the fixture's year (week 1: Monday 31 August 2026).
double Lundi(int32_t semaine) { return Q::Jour(1) - 1 + 7.0 * (semaine - 1); }
uint32_t Place(int32_t placeSemaine, int32_t semaine) { return ConvertirPlaceSemaineEnPlace(placeSemaine, semaine); }
uint32_t DebutSemaine(int32_t semaine) { return ConvertirDateEnPlace(Lundi(semaine)); }
uint32_t FinSemaine(int32_t semaine) { return ConvertirDateEnPlace(Lundi(semaine) + 6) + uint32_t(PlacesParJourGrille()) - 1; }

class ParcoursCours_ : public essai::EssaiEmploiDuTemps {
protected:
    // The courses a walk meets, in its order.
    template <class Parcours>
    static Liste Rencontres(Parcours parcourir) {
        Liste v;
        parcourir([&v] {
            v.push_back(CoursNumeroCourant());
            return false;
        });
        return v;
    }
    std::string Nom(uint32_t c) const {
        const std::pair<uint32_t, const char*> noms[] = {
            {e.mardi, "mardi"},          {e.jeudi, "jeudi"},   {e.lundiA, "lundiA"},         {e.lundiB, "lundiB"},
            {e.mercrediG1, "mercrediG1"}, {e.lundi5, "lundi5"}, {e.mercredi5, "mercredi5"},   {e.vendrediLatin, "vendrediLatin"},
            {e.remplacement, "remplacement"}, {e.permanence, "permanence"}, {0, "aucun"}};
        for (const auto& [n, nom] : noms)
            if (n == c) return nom;
        return std::to_string(c);
    }
    std::string Noms(const Liste& v) const {
        std::string s;
        for (uint32_t c : v) s += (s.empty() ? "" : " ") + Nom(c);
        return s;
    }
};

TEST_F(ParcoursCours_, MarchesSimples) {
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDeClasse(e.sixieme, a); })),
              "lundiA lundiB remplacement mardi jeudi")
        << "by group then place; the group's courses are not the class's";
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDeGroupe(e.latin, a); })), "vendrediLatin");
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDeGroupe(e.g1, a); })), "mercrediG1");
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDeMatiere(e.maths, a); })),
              "mercrediG1 mardi jeudi mercredi5")
        << "by class, the group's course (no class) first";
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDeStatut(kCoursNormal, a); })),
              "lundi5 lundiA lundiB mardi mercredi5 mercrediG1 jeudi vendrediLatin")
        << "place order";
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDeStatut(kCoursRemplacement, a); })), "remplacement");
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDeClasse(0, a); })), "");
    EXPECT_EQ(Rencontres([](const ActionCours& a) { return ParcourirCours(a); }).size(), 10u);
    EXPECT_EQ(CompterCoursDeStatut(kCoursNormal), 8u);
    EXPECT_EQ(CompterCoursDeStatut(kCoursPermanence), 1u);
    EXPECT_EQ(CompterCoursDeStatut(kCoursAnnule), 0u);

    // The first True ends the walk and is its answer; the cursor is where it was.
    ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), e.vendrediLatin));
    int vus = 0;
    EXPECT_TRUE(ParcourirCoursDeClasse(e.sixieme, [&] { return ++vus == 2; }));
    EXPECT_EQ(vus, 2);
    EXPECT_EQ(CoursNumeroCourant(), e.vendrediLatin);
    EXPECT_FALSE(ParcourirCoursDeClasse(e.sixieme, [] { return false; }));

    LongSet ensemble;
    LongSetInitialiser(ensemble);
    EXPECT_FALSE(ParcourirCoursDeClasse(e.cinquieme, AjouterCoursCourantAEnsemble(ensemble)));
    EXPECT_EQ(ensemble.Nombre, 3u);
    LongSetLiberer(ensemble);
}

// The next course is read before the action runs: an action deleting the course it is on leaves
// the walk going.
TEST_F(ParcoursCours_, UneActionSupprimeLeCoursCourant) {
    int vus = 0;
    ParcourirCoursDeClasse(e.cinquieme, [&] {
        ++vus;
        EXPECT_TRUE(CoursSupprimer());
        return false;
    });
    EXPECT_EQ(vus, 3);
    EXPECT_TRUE(CoursDeLaClasse(e.cinquieme).empty());
    EXPECT_EQ(CompterCours(), 7u);
}

TEST_F(ParcoursCours_, ServicesEtProfesseurs) {
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursProfesseur(e.dupont, a); })),
              "mardi jeudi mercrediG1 mercredi5");
    EXPECT_EQ(CompterCoursProfesseur(e.leroy), 4u);
    EXPECT_FALSE(CoursAPlusieursProfesseurs(e.mardi));
    EXPECT_TRUE(ProfesseurEnseigneUneSeuleMatiere(e.dupont));
    EXPECT_FALSE(ProfesseurEnseigneUneSeuleMatiere(0));
    ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), e.vendrediLatin));
    ASSERT_TRUE(AjouterProfesseursAuCours({e.dupont}));
    EXPECT_FALSE(ProfesseurEnseigneUneSeuleMatiere(e.dupont)) << "maths and Latin";
    EXPECT_TRUE(CoursAPlusieursProfesseurs(e.vendrediLatin));

    // A teaching service's courses: its subject and class (group), given by its teacher.
    auto service = [&](uint32_t matiere, uint32_t classe, uint32_t groupe, uint32_t professeur) {
        Service r{};
        ServicesInitialiserEnregistrement(r);
        r.Matiere = matiere;
        r.Classe = classe;
        r.Groupe = groupe;
        r.Professeur = professeur;
        EXPECT_TRUE(ServicesCreer(r, nullptr, false));
        return StockageNumeroRecordCourant(UniteServices().Table());
    };
    const uint32_t mathsSixieme = service(e.maths, e.sixieme, 0, e.dupont);
    const uint32_t mathsAutre = service(e.maths, e.sixieme, 0, e.leroy);
    const uint32_t latinGroupe = service(e.matiereLatin, 0, e.latin, e.martin);
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDuServiceClasse(mathsSixieme, a); })), "mardi jeudi");
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDuServiceClasse(mathsAutre, a); })), "")
        << "not the service's teacher";
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDuServiceGroupe(mathsSixieme, a); })), "")
        << "a service without a group";
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDuServiceGroupe(latinGroupe, a); })), "vendrediLatin");
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDuServiceClasse(latinGroupe, a); })), "");
}

TEST_F(ParcoursCours_, CoursEnSemaineEtEntreDates) {
    struct Cas {
        const char* Nom;
        uint32_t Cle;
        bool Groupe;
        uint32_t Eleve;
        int32_t Semaine;
        std::string Attendus;
    } const cas[] = {
        {"week A", e.sixieme, false, e.alice, 1, "lundiA mardi jeudi"},
        {"cancelled without replacement: still met", e.sixieme, false, e.alice, 3, "lundiA mardi jeudi"},
        {"the replacement enclosing the lesson hides it", e.sixieme, false, e.alice, 4, "lundiB remplacement jeudi"},
        {"no pupil: no replacement looked for", e.sixieme, false, 0, 4, "lundiB remplacement mardi jeudi"},
        {"a study course in place of a cancellation of cause -2", e.cinquieme, false, e.bruno, 5, "lundi5 permanence"},
        {"a group", e.latin, true, e.alice, 7, "vendrediLatin"},
        {"a week above 55", e.sixieme, false, e.alice, 56, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) {
                      return c.Groupe ? ParcourirCoursDeGroupeEnSemaine(c.Cle, c.Eleve, c.Semaine, a)
                                      : ParcourirCoursDeClasseEnSemaine(c.Cle, c.Eleve, c.Semaine, a);
                  })),
                  c.Attendus);
    }

    struct Periode {
        const char* Nom;
        int32_t De, A;
        bool AvecAnnulees;
        std::string Attendus;
    } const periodes[] = {
        {"week 4: the cancelled lesson left out", 4, 4, false, "lundiB remplacement jeudi"},
        {"week 4 with the cancelled ones", 4, 4, true, "lundiB remplacement mardi jeudi"},
        {"another week of the range holds it", 4, 5, false, "lundiA lundiB remplacement mardi jeudi"},
        {"week 3: the Thursday cancelled by the absence", 3, 3, false, "lundiA mardi"},
        {"a period ending before it starts holds no week", 5, 4, true, ""},
    };
    for (const Periode& p : periodes) {
        SCOPED_TRACE(p.Nom);
        EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) {
                      return ParcourirCoursDeClasseEntreDates(e.sixieme, a, p.AvecAnnulees, Lundi(p.De), Lundi(p.A) + 6);
                  })),
                  p.Attendus);
    }
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDeMatiereEntreDates(e.maths, a, false, Lundi(5), Lundi(5) + 6); })),
              "mercrediG1 mardi jeudi")
        << "5B's Wednesday is cancelled in week 5";
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursEleveEntreDates(e.alice, a, false, Lundi(1), Lundi(1) + 6); })),
              "lundiA mardi jeudi vendrediLatin mercrediG1");
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursEleveEntreDates(e.clara, a, false, Lundi(8), Lundi(8) + 6); })),
              "lundi5 mercredi5")
        << "in 5B by then";
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDeClasseEtGroupes(e.sixieme, a, false, Lundi(1), Lundi(1) + 6); })),
              "lundiA mardi jeudi vendrediLatin mercrediG1");
    EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDeClasseEtGroupes(e.cinquieme, a, false, Lundi(1), Lundi(1) + 6); })),
              "lundi5 mercredi5 vendrediLatin");
}

// With one-hour places from 8h, a span from 8h30 to 9h30 meets the 9h course and not the 8h one.
TEST_F(ParcoursCours_, EntreDatesHeures) {
    const double lundi = Lundi(2);
    struct Cas {
        const char* Nom;
        double De, A;
        std::string Classe6, Classe5, Groupe;
    } const cas[] = {
        {"8h30 to 9h30", lundi + 8.5 / 24, lundi + 9.5 / 24, "lundiB", "", ""},
        {"7h30 to 8h30", lundi + 7.5 / 24, lundi + 8.5 / 24, "", "lundi5", ""},
        {"Friday 9h30 to 10h30", lundi + 4 + 9.5 / 24, lundi + 4 + 10.5 / 24, "", "", ""},
        {"Friday 8h30 to 9h30", lundi + 4 + 8.5 / 24, lundi + 4 + 9.5 / 24, "", "", "vendrediLatin"},
        {"Monday to the next Monday", lundi, lundi + 7, "lundiB mardi jeudi", "lundi5 mercredi5", "vendrediLatin"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDeClasseEntreDatesHeures(e.sixieme, a, false, c.De, c.A); })),
                  c.Classe6);
        EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDeClasseEntreDatesHeures(e.cinquieme, a, false, c.De, c.A); })),
                  c.Classe5);
        EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursDeGroupeEntreDatesHeures(e.latin, a, false, c.De, c.A); })),
                  c.Groupe);
    }

    // A pupil's classes and groups at those hours; CLARA leaves 6A on Tuesday 6 October (week 6).
    struct Eleve {
        const char* Nom;
        uint32_t Eleve;
        double De, A;
        std::string Attendus;
    } const eleves[] = {
        {"her last day in 6A", e.clara, Lundi(6) + 1 + 8.5 / 24, Lundi(6) + 1 + 9.5 / 24, "mardi"},
        {"her first day in 5B", e.clara, Lundi(6) + 2 + 7.5 / 24, Lundi(6) + 2 + 8.5 / 24, "mercredi5"},
        {"a group's course", e.alice, lundi + 4 + 8.5 / 24, lundi + 4 + 9.5 / 24, "vendrediLatin"},
    };
    for (const Eleve& x : eleves)
        EXPECT_EQ(Noms(Rencontres([&](const ActionCours& a) { return ParcourirCoursEleveEntreDatesHeures(x.Eleve, a, false, x.De, x.A); })),
                  x.Attendus)
            << x.Nom;
}

TEST_F(ParcoursCours_, SeancesAnnuleesOuRemplacees) {
    struct Cas {
        const char* Nom;
        uint32_t Cours;
        int32_t Semaine;
        bool Attendu;
    } const cas[] = {
        {"cancelled by the teacher's absence", e.jeudi, 3, true},
        {"the week after", e.jeudi, 4, false},
        {"cancelled and replaced", e.mardi, 4, true},
        {"a replacement course never is", e.remplacement, 4, false},
        {"a cancellation of cause -2", e.mercredi5, 5, true},
        {"no course", 0, 4, false},
        {"a course that does not exist", 999, 4, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(EstSeanceAnnuleeOuRemplacee(c.Cours, c.Semaine), c.Attendu) << c.Nom;

    struct Special {
        const char* Nom;
        uint32_t Cours;
        uint8_t Statut;
        int32_t Semaine;
        uint32_t Professeur, Eleve, Attendu;
    } const speciaux[] = {
        {"a replacement enclosing the lesson", e.mardi, kCoursRemplacement, 4, 0, 0, e.remplacement},
        {"given by its teacher", e.mardi, kCoursRemplacement, 4, e.leroy, 0, e.remplacement},
        {"not by another teacher", e.mardi, kCoursRemplacement, 4, e.dupont, 0, 0},
        {"for a pupil of the class", e.mardi, kCoursRemplacement, 4, 0, e.alice, e.remplacement},
        {"not for a pupil of another class", e.mardi, kCoursRemplacement, 4, 0, e.bruno, 0},
        {"not held that week", e.mardi, kCoursRemplacement, 3, 0, 0, 0},
        {"a study course", e.mercredi5, kCoursPermanence, 5, 0, e.bruno, e.permanence},
        {"a pupil still in 6A on the day", e.mercredi5, kCoursPermanence, 5, 0, e.clara, 0},
    };
    for (const Special& s : speciaux)
        EXPECT_EQ(Nom(TrouverCoursStatutSurCours(s.Cours, s.Statut, s.Semaine, s.Professeur, s.Eleve)), Nom(s.Attendu)) << s.Nom;
    EXPECT_TRUE(ExisteCoursRemplacementSurCours(e.mercredi5, 5, 0, e.bruno));
    EXPECT_FALSE(ExisteRemplacementSurCours(e.mercredi5, 5, 0, e.bruno));

    EXPECT_EQ(ListerSubstitutsEnSemaine(e.mardi, 4), Liste{e.remplacement});
    EXPECT_EQ(ListerSubstitutsEnSemaine(e.mardi, 3), Liste{});
    EXPECT_EQ(ListerSubstitutsEnSemaine(e.jeudi, 3), Liste{}) << "cancelled, not replaced";
}

// The pupil's course at a place of a week, and the faults it had: the memberships read over the
// following days too, a replacement enclosing the lesson not found, a cancellation of cause -2 not
// seen.
TEST_F(ParcoursCours_, CoursDeLEleveAUnePlace) {
    struct Cas {
        const char* Nom;
        uint32_t Eleve;
        int32_t PlaceSemaine, Semaine;
        uint32_t Attendu;
    } const cas[] = {
        {"week A", e.alice, 1, 3, e.lundiA},
        {"before the pupil's first day", e.alice, 1, 1, 0},
        {"week B", e.alice, 1, 2, e.lundiB},
        {"another class's course", e.alice, 0, 3, 0},
        {"Tuesday", e.alice, 5, 1, e.mardi},
        {"the replacement at the lesson's place", e.alice, 5, 4, e.remplacement},
        {"the replacement before the lesson", e.alice, 4, 4, e.remplacement},
        {"nothing there in another week", e.alice, 4, 1, 0},
        {"cancelled, nothing in its place: the course", e.alice, 12, 3, e.jeudi},
        {"a group's course where the class has none", e.alice, 9, 1, e.mercrediG1},
        {"the second place of a course", e.alice, 17, 1, e.vendrediLatin},
        {"a holiday changes nothing here", e.bruno, 16, 7, e.vendrediLatin},
        {"5B's Wednesday", e.bruno, 8, 1, e.mercredi5},
        {"the study course of a cancellation of cause -2", e.bruno, 8, 5, e.permanence},
        {"Monday, still in 6A: not 5B's course", e.clara, 0, 6, 0},
        {"Monday, still in 6A: week B", e.clara, 1, 6, e.lundiB},
        {"Tuesday, still in 6A", e.clara, 5, 6, e.mardi},
        {"Wednesday, in 5B", e.clara, 8, 6, e.mercredi5},
        {"the week after, in 5B", e.clara, 0, 7, e.lundi5},
        {"no pupil", 0, 1, 1, 0},
        {"a week above 55", e.alice, 1, 56, 0},
        {"past the open days", e.alice, 20, 1, 0},
    };
    for (int tour = 0; tour < 2; ++tour)  // the second time from what the first kept
        for (const Cas& c : cas) EXPECT_EQ(Nom(TrouverCoursEleveAPlace(c.Eleve, c.PlaceSemaine, c.Semaine)), Nom(c.Attendu)) << c.Nom;

    int32_t decalage = -1;
    EXPECT_EQ(TrouverCoursEleveAPlaceAbsolue(e.alice, Place(17, 1), decalage), e.vendrediLatin);
    EXPECT_EQ(decalage, 1);
    EXPECT_EQ(TrouverCoursEleveAPlaceAbsolue(e.alice, Place(0, 1), decalage), 0u);
    EXPECT_EQ(decalage, 0);
    EXPECT_EQ(Nom(TrouverProchainCoursEleveDuJour(e.alice, Place(0, 3))), "lundiA");
    EXPECT_EQ(Nom(TrouverProchainCoursEleveDuJour(e.alice, Place(2, 3))), "aucun") << "nothing later that Monday";
    EXPECT_EQ(Nom(TrouverProchainCoursEleveDuJour(e.alice, Place(4, 3))), "mardi");
}

// What was kept of a pupil's week goes when a record changes.
TEST_F(ParcoursCours_, LaSemaineGardeeSuitLesChangements) {
    EXPECT_EQ(TrouverCoursEleveAPlace(e.alice, 5, 2), e.mardi);
    ASSERT_TRUE(AnnulationCoursCreer(e.mardi, -1, essai::Semaines({2})));
    const uint32_t remplacant = e.UnCours(e.sixieme, 0, e.francais, 5, 1, essai::Semaines({2}), e.leroy, kCoursRemplacement);
    EXPECT_EQ(TrouverCoursEleveAPlace(e.alice, 5, 2), remplacant);
    ASSERT_TRUE(CoursSupprimerNumero(remplacant));
    EXPECT_EQ(TrouverCoursEleveAPlace(e.alice, 5, 2), e.mardi) << "cancelled, nothing in its place";

    // Tuesday to Saturday open: the second open day of week 6 is CLARA's Wednesday, in 5B.
    EXPECT_EQ(TrouverCoursEleveAPlace(e.clara, 5, 6), e.mardi);
    quinzaine.grille.JoursOuvres = {0, 1, 1, 1, 1, 1, 0};
    EXPECT_EQ(TrouverCoursEleveAPlace(e.clara, 5, 6), 0u) << "the same number of open days, other weekdays";
}

TEST_F(ParcoursCours_, CoursDuProfesseurAUnePlace) {
    struct Cas {
        const char* Nom;
        uint32_t Professeur;
        int32_t PlaceSemaine, Semaine;
        uint32_t Attendu;
    } const cas[] = {
        {"his Tuesday", e.dupont, 5, 1, e.mardi},
        {"cancelled and replaced by another teacher: still his", e.dupont, 5, 4, e.mardi},
        {"the replacing teacher", e.leroy, 5, 4, e.remplacement},
        {"not in another week", e.leroy, 5, 1, 0},
        {"a two-place course's second place", e.martin, 17, 1, e.vendrediLatin},
        {"no teacher", 0, 5, 1, 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(Nom(TrouverCoursProfesseurAPlace(c.Professeur, c.PlaceSemaine, c.Semaine)), Nom(c.Attendu)) << c.Nom;

    struct Classe {
        const char* Nom;
        uint32_t Cours, Classe;
        bool Attendu;
    } const classes[] = {
        {"the class's course", e.mardi, e.sixieme, true},
        {"another class's", e.mardi, e.cinquieme, false},
        {"a group holding pupils of 6A", e.vendrediLatin, e.sixieme, true},
        {"and of 5B", e.vendrediLatin, e.cinquieme, true},
        {"a group of 6A only", e.mercrediG1, e.cinquieme, false},
        {"no course", 0, e.sixieme, false},
    };
    for (const Classe& c : classes) EXPECT_EQ(CoursConcerneClasse(c.Cours, c.Classe), c.Attendu) << c.Nom;
}

TEST_F(ParcoursCours_, SeancesDuProfesseur) {
    using Seances = std::vector<std::pair<std::string, int32_t>>;
    auto seances = [&](uint32_t professeur, uint32_t de, uint32_t a, bool avecAnnulees) {
        Seances v;
        ParcourirSeancesProfesseur(
            professeur,
            [&](int32_t w) {
                v.emplace_back(Nom(CoursNumeroCourant()), w);
                return false;
            },
            de, a, avecAnnulees);
        return v;
    };
    EXPECT_EQ(seances(e.dupont, DebutSemaine(3), FinSemaine(3), false), (Seances{{"mardi", 3}, {"mercrediG1", 3}, {"mercredi5", 3}}));
    EXPECT_EQ(seances(e.dupont, DebutSemaine(3), FinSemaine(3), true),
              (Seances{{"mardi", 3}, {"jeudi", 3}, {"mercrediG1", 3}, {"mercredi5", 3}}));
    EXPECT_EQ(seances(e.dupont, DebutSemaine(3), FinSemaine(4), false),
              (Seances{{"mardi", 3}, {"jeudi", 4}, {"mercrediG1", 3}, {"mercrediG1", 4}, {"mercredi5", 3}, {"mercredi5", 4}}));
    EXPECT_EQ(seances(e.dupont, Place(4, 3), Place(9, 3), false), (Seances{{"mardi", 3}, {"mercrediG1", 3}, {"mercredi5", 3}}))
        << "both ends in one week";
    EXPECT_EQ(seances(e.dupont, Place(4, 3), Place(8, 3), false), (Seances{{"mardi", 3}, {"mercredi5", 3}}));
    EXPECT_EQ(seances(e.martin, DebutSemaine(7), FinSemaine(7), false), Seances{}) << "the Friday holiday";

    struct Compte {
        const char* Nom;
        uint32_t Professeur;
        int32_t Semaine;
        bool HorsSpeciaux;
        uint32_t Attendu;
    } const comptes[] = {
        {"every course of the week, cancelled ones too", e.dupont, 3, false, 4},
        {"with the replacement", e.leroy, 4, false, 5},
        {"without it", e.leroy, 4, true, 2},
        {"the holiday", e.martin, 7, false, 0},
    };
    for (const Compte& c : comptes)
        EXPECT_EQ(CompterPlacesOuvreesProfesseur(c.Professeur, DebutSemaine(c.Semaine), FinSemaine(c.Semaine), c.HorsSpeciaux), c.Attendu)
            << c.Nom;

    auto ordonnees = [&](bool decroissant) {
        std::string s;
        ParcourirSeancesProfesseurMatiereOrdonnees(
            e.dupont, e.maths,
            [&](int32_t) {
                s += (s.empty() ? "" : " ") + Nom(CoursNumeroCourant());
                return false;
            },
            DebutSemaine(2), FinSemaine(2), decroissant);
        return s;
    };
    EXPECT_EQ(ordonnees(false), "mardi mercredi5 mercrediG1 jeudi");
    EXPECT_EQ(ordonnees(true), "jeudi mercrediG1 mercredi5 mardi");
    int vues = 0;
    EXPECT_TRUE(ParcourirSeancesProfesseurMatiere(e.dupont, e.maths, [&](int32_t) { return ++vues > 0; }, DebutSemaine(2), FinSemaine(2)));
    EXPECT_EQ(vues, 4) << "True does not stop it";

    EXPECT_EQ(ListerMatieresProfesseur(e.dupont, e.sixieme, 0, Lundi(1), Lundi(1) + 6), Liste{e.maths});
    EXPECT_EQ(ListerMatieresProfesseur(e.martin, e.sixieme, 0, Lundi(1), Lundi(1) + 6), Liste{}) << "a group's course";
    EXPECT_EQ(ListerMatieresProfesseur(e.martin, 0, e.latin, Lundi(1), Lundi(1) + 6), Liste{e.matiereLatin});
    EXPECT_EQ(ListerMatieresProfesseur(e.leroy, 0, 0, Lundi(4), Lundi(4) + 6), Liste{e.francais});
    EXPECT_EQ(ListerProfesseursMatiere(e.maths, e.sixieme, 0, Lundi(4), Lundi(4) + 6), Liste{e.dupont});
    EXPECT_EQ(ListerProfesseursMatiere(e.francais, e.sixieme, 0, Lundi(4), Lundi(4) + 6), Liste{e.leroy});
    EXPECT_EQ(ListerProfesseursMatiere(e.maths, e.cinquieme, 0, Lundi(5), Lundi(5) + 6), Liste{}) << "cancelled that week";
}

TEST_F(ParcoursCours_, PlacesTravaillees) {
    struct Jour {
        const char* Nom;
        uint32_t Cle;
        bool Groupe;
        double Date;
        uint32_t Attendu;
    } const jours[] = {
        {"Monday of a week B", e.sixieme, false, Lundi(2), 1},
        // the pupils are expected at the substitute or study course, not also at the one it replaces
        {"the Tuesday of the replacement: the replaced lesson left out", e.sixieme, false, Lundi(4) + 1, 3},
        {"5B's Wednesday of the study course: the cancelled lesson left out", e.cinquieme, false, Lundi(5) + 2, 1},
        {"a group", e.g1, true, Lundi(1) + 2, 1},
        {"a day without its courses", e.sixieme, false, Lundi(1) + 2, 0},
    };
    for (const Jour& j : jours)
        EXPECT_EQ(j.Groupe ? CompterPlacesCoursGroupeJour(j.Cle, j.Date) : CompterPlacesCoursClasseJour(j.Cle, j.Date), j.Attendu) << j.Nom;
    EXPECT_EQ(CompterPlacesCoursClasseEntreDates(e.sixieme, Lundi(2), Lundi(2) + 6), 3u);
    EXPECT_EQ(CompterPlacesCoursClasseEntreDates(e.sixieme, Lundi(4), Lundi(4) + 6), 5u);
    EXPECT_EQ(CompterPlacesCoursGroupeEntreDates(e.latin, Lundi(6), Lundi(6) + 6), 2u);
    EXPECT_EQ(CompterPlacesCoursGroupeEntreDates(e.latin, Lundi(7), Lundi(7) + 6), 0u) << "the Friday holiday";

    struct Seance {
        const char* Nom;
        uint32_t Cours, De, A, Attendu;
    } const seances[] = {
        {"a week", e.vendrediLatin, DebutSemaine(6), FinSemaine(6), 2},
        {"from its second place", e.vendrediLatin, Place(17, 6), FinSemaine(6), 1},
        {"the holiday", e.vendrediLatin, DebutSemaine(7), FinSemaine(7), 0},
        {"three weeks", e.mardi, DebutSemaine(1), FinSemaine(3), 3},
        {"weeks A only", e.lundiA, DebutSemaine(1), FinSemaine(4), 2},
    };
    for (const Seance& s : seances) EXPECT_EQ(CompterPlacesSeanceEntre(s.Cours, s.De, s.A), s.Attendu) << s.Nom;
    // A course on the closed Wednesday afternoon counts none of its places.
    const uint32_t apresMidi = e.UnCours(e.sixieme, 0, e.francais, 10, 2, essai::EmploiDuTempsEssai::Annee(), e.leroy);
    EXPECT_EQ(CompterPlacesCoursClasseJour(e.sixieme, Lundi(2) + 2), 0u);
    EXPECT_EQ(CompterPlacesCoursClasseEntreDates(e.sixieme, Lundi(2), Lundi(2) + 6), 3u);
    EXPECT_EQ(CompterPlacesSeanceEntre(apresMidi, DebutSemaine(2), FinSemaine(2)), 0u);
    ASSERT_TRUE(CoursSupprimerNumero(apresMidi));
    EXPECT_EQ(CompterPlacesMatiere(e.maths, DebutSemaine(4), FinSemaine(4)), 4u);
    EXPECT_EQ(CompterPlacesMatiere(e.francais, DebutSemaine(4), FinSemaine(4)), 2u) << "the replacement left out";
}

// What the other tables read: the pupil's occurrences, the teacher's, and the course places an
// absence misses.
TEST_F(ParcoursCours_, SeancesLuesParLesAutresTables) {
    using Seances = std::vector<std::pair<std::string, int32_t>>;
    auto lire = [&](const std::vector<SeanceCours>& v) {
        Seances s;
        for (const SeanceCours& x : v) s.emplace_back(Nom(x.Cours), x.Semaine);
        return s;
    };
    std::vector<SeanceCours> v;
    SeancesEleve(e.alice, Lundi(4), Lundi(4) + 6, 4, 4, v);
    EXPECT_EQ(lire(v), (Seances{{"lundiB", 4}, {"remplacement", 4}, {"jeudi", 4}, {"vendrediLatin", 4}, {"mercrediG1", 4}}));
    v.clear();
    SeancesEleve(e.bruno, Lundi(5), Lundi(5) + 6, 5, 6, v);
    EXPECT_EQ(lire(v), (Seances{{"lundi5", 5}, {"lundi5", 6}, {"mercredi5", 6}, {"permanence", 5}, {"vendrediLatin", 5}, {"vendrediLatin", 6}}));
    v.clear();
    SeancesProfesseur(e.dupont, e.maths, int32_t(DebutSemaine(3)), int32_t(FinSemaine(3)), v);
    EXPECT_EQ(lire(v), (Seances{{"mardi", 3}, {"jeudi", 3}, {"mercrediG1", 3}, {"mercredi5", 3}})) << "cancelled ones included";

    struct Absence {
        const char* Nom;
        uint32_t De, A, Manquees;
    } const absences[] = {
        {"Tuesday morning: the 9h lesson", Place(4, 2), Place(7, 2), 1},
        {"Tuesday of the replacement: its three places", Place(4, 4), Place(7, 4), 3},
        {"Thursday cancelled by the absence", Place(12, 3), Place(15, 3), 0},
        {"Friday: the Latin group's course", Place(16, 2), Place(19, 2), 2},
    };
    for (const Absence& a : absences) {
        SCOPED_TRACE(a.Nom);
        ASSERT_TRUE(AbsenceCreer(e.alice, 0, a.De, a.A, 0));
        EXPECT_EQ(AbsenceCompterPlacesCoursManquees(), a.Manquees);
    }
}

// A build's kept copy gives the plain walk's occurrences in its order: ALICE's cancelled Thursday,
// replaced Tuesday and two groups, BRUNO's Wednesday under a study course, CLARA changing class in
// week 6; a cancellation made while the copy is kept is followed, and nothing is kept after.
TEST_F(ParcoursCours_, SeancesGardeesPendantUneConstruction) {
    using Seances = std::vector<std::tuple<uint32_t, uint32_t, int32_t, int32_t, int32_t>>;
    struct Fenetre {
        const char* Nom;
        uint32_t Eleve;
        double De, A;
        int32_t Premiere, Derniere;
    } const fenetres[] = {
        {"ALICE, weeks 2 to 5", e.alice, Lundi(2), Lundi(5) + 6, 2, 5},
        {"BRUNO, week 5", e.bruno, Lundi(5), Lundi(5) + 6, 5, 5},
        {"CLARA over her change of class", e.clara, Lundi(5), Lundi(7) + 6, 5, 7},
        {"CLARA on her last day in 6A", e.clara, Lundi(6) + 1, Lundi(6) + 1, 6, 6},
        {"CLARA on her first day in 5B", e.clara, Lundi(6) + 2, Lundi(6) + 2, 6, 6},
        {"weeks past the last one", e.alice, Lundi(52), Lundi(52) + 6, 52, 60},
        {"no pupil", 0, Lundi(2), Lundi(5) + 6, 2, 5},
    };
    auto seances = [](const Fenetre& f) {
        std::vector<SeanceCours> v;
        SeancesEleve(f.Eleve, f.De, f.A, f.Premiere, f.Derniere, v);
        Seances s;
        for (const SeanceCours& x : v) s.emplace_back(x.Cours, x.Matiere, x.Semaine, x.PlaceSemaine, x.Duree);
        return s;
    };
    std::vector<Seances> sans;
    for (const Fenetre& f : fenetres) sans.push_back(seances(f));
    ASSERT_FALSE(sans[0].empty());
    ASSERT_FALSE(sans[2].empty());
    Seances annuleeGardee;
    {
        const SeancesGardeesPendantConstruction garde;
        for (int passage = 1; passage <= 2; ++passage)
            for (size_t i = 0; i < std::size(fenetres); ++i) EXPECT_EQ(seances(fenetres[i]), sans[i]) << fenetres[i].Nom << ", pass " << passage;
        ASSERT_TRUE(AnnulationCoursCreer(e.lundiA, -1, essai::Semaines({3})));
        annuleeGardee = seances(fenetres[0]);
    }
    EXPECT_EQ(annuleeGardee, seances(fenetres[0]));
    EXPECT_EQ(annuleeGardee.size() + 1, sans[0].size()) << "the A-week Monday of week 3 gone";
}

// The next and previous occurrences of a lesson: DUPONT's maths of 6A on Tuesday at 9h and Thursday
// at 8h, the Thursday of week 3 cancelled, the Tuesday of week 4 cancelled and replaced by another
// teacher; G1's maths with the same teacher on Wednesday is another lesson.
TEST_F(ParcoursCours_, SeancesSuivantesEtPrecedentes) {
    enum Genre { Suivante, SuivanteSelon, Nieme, Precedente };
    struct Cas {
        const char* Nom;
        Genre G;
        int32_t Semaine;
        uint32_t Cours, Professeur;
        bool AvecAnnulees;
        int32_t Rang;
        double Attendue;
        uint32_t Trouve;
    } const cas[] = {
        {"Tuesday to Thursday of the week", Suivante, 1, e.mardi, e.dupont, true, 0, Q::Jour(3), e.jeudi},
        {"Thursday to next Tuesday", Suivante, 1, e.jeudi, e.dupont, true, 0, Q::Jour(8), e.mardi},
        {"another teacher given: the course's first", Suivante, 1, e.mardi, e.leroy, true, 0, Q::Jour(3), e.jeudi},
        {"another group's lesson", Suivante, 1, e.mercrediG1, e.dupont, true, 0, Q::Jour(9), e.mercrediG1},
        {"the cancelled Thursday passed over", SuivanteSelon, 3, e.mardi, e.dupont, false, 0, Q::Jour(24), 0},
        {"the cancelled Thursday taken", SuivanteSelon, 3, e.mardi, e.dupont, true, 0, Q::Jour(17), 0},
        {"rank 1: Thursday skipped once", Nieme, 1, e.mardi, e.dupont, true, 1, Q::Jour(8), 0},
        {"rank 2", Nieme, 1, e.mardi, e.dupont, true, 2, Q::Jour(10), 0},
        {"the first of the year has none before", Precedente, 1, e.mardi, e.dupont, true, 0, 0, 0},
        {"back to the week before", Precedente, 2, e.mardi, e.dupont, true, 0, Q::Jour(3), e.jeudi},
        {"back to a Tuesday replaced by another teacher", Precedente, 4, e.jeudi, e.dupont, true, 0, Q::Jour(22), e.mardi},
        {"back over a week", Precedente, 5, e.mardi, e.dupont, true, 0, Q::Jour(24), e.jeudi},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TypeDomaineHebdomadaire s = essai::Semaines({c.Semaine});
        uint32_t trouve = 0;
        double date = 0;
        switch (c.G) {
        case Suivante: date = DateSeanceSuivante(s, c.Cours, c.Professeur, trouve, false); break;
        case SuivanteSelon: date = DateSeanceSuivanteSelon(s, c.Cours, c.Professeur, c.AvecAnnulees); break;
        case Nieme: date = DateNiemeSeanceSuivante(s, c.Cours, c.Professeur, c.Rang, c.AvecAnnulees); break;
        case Precedente: date = DateSeancePrecedente(s, c.Cours, c.Professeur, trouve, false); break;
        }
        EXPECT_EQ(date, c.Attendue);
        if (c.G == Suivante || c.G == Precedente) {
            EXPECT_EQ(Nom(trouve), Nom(c.Trouve));
        }
    }
    uint32_t trouve = 0;
    int32_t semaine = 0;
    EXPECT_EQ(DateSeancePrecedenteSemaine(essai::Semaines({2}), e.mardi, e.dupont, trouve, false, semaine), Q::Jour(3));
    EXPECT_EQ(semaine, 1);

    struct Precedent {
        const char* Nom;
        uint32_t Cours;
        int32_t Semaine;
        uint32_t Attendu;
        int32_t SemaineTrouvee;
    } const precedents[] = {
        {"earlier that week: G1's Wednesday, a group of the class", e.jeudi, 2, e.mercrediG1, 2},
        {"the week before", e.mardi, 2, e.jeudi, 1},
        {"none before the first", e.mardi, 1, 0, 1},
    };
    for (const Precedent& p : precedents) {
        int32_t w = p.Semaine;
        EXPECT_EQ(Nom(TrouverSeancePrecedente(p.Cours, e.sixieme, e.dupont, e.maths, w)), Nom(p.Attendu)) << p.Nom;
        EXPECT_EQ(w, p.SemaineTrouvee) << p.Nom;
    }

    uint32_t premiere = 0, derniere = 0;
    ASSERT_TRUE(SeancePrecedente(e.jeudi, e.dupont, 2, premiere, derniere));
    EXPECT_EQ(premiere, Place(5, 2));
    EXPECT_EQ(derniere, Place(5, 2));
    EXPECT_FALSE(SeancePrecedente(e.mardi, e.dupont, 1, premiere, derniere));
    // The pupil absent at the Tuesday before the Thursday's lesson.
    ASSERT_TRUE(AbsenceCreer(e.alice, 0, Place(5, 2), Place(5, 2), 0));
    EXPECT_TRUE(EleveAbsentSeancePrecedente(e.alice, e.dupont, e.jeudi, 2));
    EXPECT_FALSE(EleveAbsentSeancePrecedente(e.alice, e.dupont, e.jeudi, 3));
}

// With memeJour off, a second lesson the same day is passed over.
TEST_F(ParcoursCours_, DeuxSeancesLeMemeJour) {
    const uint32_t bis = e.UnCours(e.sixieme, 0, e.maths, 7, 1, essai::EmploiDuTempsEssai::Annee(), e.dupont);
    uint32_t trouve = 0;
    EXPECT_EQ(DateSeanceSuivante(essai::Semaines({1}), e.mardi, e.dupont, trouve, true), Q::Jour(1));
    EXPECT_EQ(trouve, bis);
    EXPECT_EQ(DateSeanceSuivante(essai::Semaines({1}), e.mardi, e.dupont, trouve, false), Q::Jour(3));
    EXPECT_EQ(trouve, e.jeudi);
}

} // namespace
