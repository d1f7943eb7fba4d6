#pragma once
// A course of a class taught by the teachers given, made through the real course and link tables,
// for the tests that ask who teaches a class or whether a teacher has courses; a week set written
// as its weeks; and a small timetable over the school year of essai::Quinzaine for the walks and
// searches, with the fixture that builds it in an open base.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "EssaiQuinzaine.h"
#include "tables/EssaiTables.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/emploidutemps/TvlOrdresAnnulationCours.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursSubstitut.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"

namespace essai {

inline tvl::TypeDomaineHebdomadaire Semaines(std::initializer_list<int32_t> liste) {
    tvl::TypeDomaineHebdomadaire s{};
    for (int32_t w : liste) s.Ajouter(w);
    return s;
}

inline uint32_t CoursDeClasse(uint32_t classe, const std::vector<uint32_t>& professeurs, uint32_t place = 0) {
    tvl::Cours r{};
    r.Classe = classe;
    r.Place = place;
    r.Duree = 1;
    r.Quinzaine = 2;
    r.Semaines.Ajouter(1);
    EXPECT_TRUE(tvl::CoursCreer(r));
    const uint32_t cours = tvl::CoursNumeroCourant();
    for (uint32_t p : professeurs) EXPECT_TRUE(tvl::CreerRelationCoursProfesseur(cours, p)) << p;
    return cours;
}

// A pupil the teacher teaches: a class of its own for the pair, the pupil in it over the school year
// of essai::Quinzaine, and a course of that class by the teacher.
inline void EnseignerA(uint32_t professeur, uint32_t eleve) {
    ASSERT_TRUE(tvl::CreerClasse("COURS" + std::to_string(professeur) + "-" + std::to_string(eleve)));
    const uint32_t classe = tvl::StockageNumeroRecordCourant(tvl::UniteClasses().Table());
    ASSERT_TRUE(tvl::CreerRelationClasseEleve(classe, eleve, Quinzaine::Jour(1, 9), Quinzaine::Jour(30, 6)));
    CoursDeClasse(classe, {professeur});
}

// Every link of the teacher removed, journalled.
inline void DelierProfesseur(uint32_t professeur) {
    for (uint32_t cours : tvl::ListerCoursDuProfesseur(professeur))
        if (tvl::TrouverRelationCoursProfesseur(cours, professeur)) tvl::SupprimerRelationCoursProfesseurCourante();
}

// The timetable of two classes over essai::Quinzaine's year (weeks from Monday 31 August 2026; four
// places a day, Monday 0-3, Tuesday 4-7, Wednesday 8-11, Thursday 12-15, Friday 16-19, the Wednesday
// afternoon closed), built through the real tables in an open base:
// - 6A: maths with DUPONT on Tuesday at 9h (place 5) and on Thursday at 8h (12), every week; French
//   with LEROY on Monday at 9h (1), in A weeks (odd) and, as another course, in B weeks (even);
//   maths with DUPONT for its group G1 on Wednesday at 9h (9), every week.
// - 5B: French with LEROY on Monday at 8h (0), maths with DUPONT on Wednesday at 8h (8), every week.
// - LATIN, a group of pupils of both classes: Latin with MARTIN on Friday from 8h to 10h (16-17).
// - Week 3: DUPONT absent on Thursday, the Thursday maths cancelled for that absence.
// - Week 4: the Tuesday maths cancelled (cause 0) and replaced by French with LEROY from 8h to 11h
//   (4-6), which encloses it.
// - Week 5: 5B's Wednesday maths cancelled (cause -2) with a study course at its place.
// - Friday 16 October (week 7) a public holiday.
// Pupils: ALICE in 6A, G1 and LATIN all year; BRUNO in 5B and LATIN; CLARA in 6A up to Tuesday 6
// October, in 5B from Wednesday 7 October (week 6).
struct EmploiDuTempsEssai {
    using Q = Quinzaine;
    uint32_t sixieme = 0, cinquieme = 0, latin = 0, g1 = 0;
    uint32_t maths = 0, francais = 0, matiereLatin = 0;
    uint32_t dupont = 0, leroy = 0, martin = 0;
    uint32_t alice = 0, bruno = 0, clara = 0;
    uint32_t mardi = 0, jeudi = 0, lundiA = 0, lundiB = 0, mercrediG1 = 0, lundi5 = 0, mercredi5 = 0, vendrediLatin = 0;
    uint32_t remplacement = 0, permanence = 0;
    uint32_t absence = 0;

    static tvl::TypeDomaineHebdomadaire Annee() {
        tvl::TypeDomaineHebdomadaire s{};
        for (int32_t w = 1; w <= 52; ++w) s.Ajouter(w);
        return s;
    }
    static tvl::TypeDomaineHebdomadaire Parite(int32_t reste) {
        tvl::TypeDomaineHebdomadaire s{};
        for (int32_t w = 1; w <= 52; ++w)
            if (w % 2 == reste) s.Ajouter(w);
        return s;
    }
    static uint32_t Numero(tvl::TUniteTable& u) { return tvl::StockageNumeroRecordCourant(u.Table()); }
    // A teacher absence from its first to its last place, for the reason given (0 none); its record.
    static uint32_t UneAbsence(uint32_t professeur, uint32_t motif, uint32_t premiere, uint32_t derniere) {
        tvl::AbsenceProfesseur a{};
        a.Professeur = professeur;
        a.Motif = motif;
        a.PremierePlace = int32_t(premiere);
        a.DernierePlace = int32_t(derniere);
        EXPECT_TRUE(tvl::CreerAbsenceProfesseur(a));
        return Numero(tvl::UniteAbsencesProfesseurs());
    }
    // A teacher-absence reason; its record.
    static uint32_t UnMotif(const char* libelle, uint32_t couleur, uint8_t genre) {
        EXPECT_TRUE(tvl::CreerMotifAbsenceProfesseur(libelle, couleur, genre));
        return Numero(tvl::UniteMotifsAbsenceProfesseur());
    }

    uint32_t UnCours(uint32_t classe, uint32_t groupe, uint32_t matiere, uint32_t place, uint32_t duree,
                     const tvl::TypeDomaineHebdomadaire& semaines, uint32_t professeur, uint8_t statut = tvl::kCoursNormal,
                     uint8_t quinzaine = 2) {
        tvl::Cours r{};
        r.Classe = classe;
        r.Groupe = groupe;
        r.Matiere = matiere;
        r.Place = place;
        r.Duree = duree;
        r.Quinzaine = quinzaine;
        r.Semaines = semaines;
        r.Statut = statut;
        EXPECT_TRUE(tvl::CoursCreer(r));
        const uint32_t cours = tvl::CoursNumeroCourant();
        if (professeur != 0) {
            EXPECT_TRUE(tvl::AjouterProfesseursAuCours({professeur}));
        }
        return cours;
    }

    uint32_t UnEleve(const char* nom) {
        EXPECT_TRUE(tvl::CreerEleve(nom, "", 0, 39000));
        return Numero(tvl::UniteEleves());
    }

    void Construire() {
        EXPECT_TRUE(tvl::CreerClasse("6A"));
        sixieme = Numero(tvl::UniteClasses());
        EXPECT_TRUE(tvl::CreerClasse("5B"));
        cinquieme = Numero(tvl::UniteClasses());
        EXPECT_TRUE(tvl::GroupesCreer("LATIN"));
        latin = Numero(tvl::UniteGroupes());
        EXPECT_TRUE(tvl::GroupesCreer("G1"));
        g1 = Numero(tvl::UniteGroupes());
        EXPECT_TRUE(tvl::CreerMatiere("MATHS", "MAT", 0, 0, false));
        maths = Numero(tvl::UniteMatieres());
        EXPECT_TRUE(tvl::CreerMatiere("FRANCAIS", "FRA", 0, 0, false));
        francais = Numero(tvl::UniteMatieres());
        EXPECT_TRUE(tvl::CreerMatiere("LATIN", "LAT", 0, 0, false));
        matiereLatin = Numero(tvl::UniteMatieres());
        EXPECT_TRUE(tvl::CreerProfesseur("DUPONT", "Anne"));
        dupont = Numero(tvl::UniteProfesseurs());
        EXPECT_TRUE(tvl::CreerProfesseur("LEROY", "Paul"));
        leroy = Numero(tvl::UniteProfesseurs());
        EXPECT_TRUE(tvl::CreerProfesseur("MARTIN", "Luc"));
        martin = Numero(tvl::UniteProfesseurs());

        const double debut = Q::Jour(1), fin = Q::Jour(4, 7);
        alice = UnEleve("ALICE");
        EXPECT_TRUE(tvl::CreerRelationClasseEleve(sixieme, alice, debut, fin));
        EXPECT_TRUE(tvl::GroupeAjouterEleve(alice, g1, debut, fin));
        EXPECT_TRUE(tvl::GroupeAjouterEleve(alice, latin, debut, fin));
        bruno = UnEleve("BRUNO");
        EXPECT_TRUE(tvl::CreerRelationClasseEleve(cinquieme, bruno, debut, fin));
        EXPECT_TRUE(tvl::GroupeAjouterEleve(bruno, latin, debut, fin));
        clara = UnEleve("CLARA");
        EXPECT_TRUE(tvl::CreerRelationClasseEleve(sixieme, clara, debut, Q::Jour(6, 10)));
        EXPECT_TRUE(tvl::CreerRelationClasseEleve(cinquieme, clara, Q::Jour(7, 10), fin));

        mardi = UnCours(sixieme, 0, maths, 5, 1, Annee(), dupont);
        jeudi = UnCours(sixieme, 0, maths, 12, 1, Annee(), dupont);
        lundiA = UnCours(sixieme, 0, francais, 1, 1, Parite(1), leroy, tvl::kCoursNormal, 0);
        lundiB = UnCours(sixieme, 0, francais, 1, 1, Parite(0), leroy, tvl::kCoursNormal, 1);
        mercrediG1 = UnCours(0, g1, maths, 9, 1, Annee(), dupont);
        lundi5 = UnCours(cinquieme, 0, francais, 0, 1, Annee(), leroy);
        mercredi5 = UnCours(cinquieme, 0, maths, 8, 1, Annee(), dupont);
        vendrediLatin = UnCours(0, latin, matiereLatin, 16, 2, Annee(), martin);

        absence = UneAbsence(dupont, 0, Q::Place(17, 0), Q::Place(17, 3));
        EXPECT_TRUE(tvl::AnnulationCoursCreer(jeudi, int32_t(absence), Semaines({3})));

        EXPECT_TRUE(tvl::AnnulationCoursCreer(mardi, 0, Semaines({4})));
        remplacement = UnCours(sixieme, 0, francais, 4, 3, Semaines({4}), leroy, tvl::kCoursRemplacement);
        EXPECT_TRUE(tvl::RelationCoursSubstitutCreer(mardi, remplacement, Semaines({4})));

        EXPECT_TRUE(tvl::AnnulationCoursCreer(mercredi5, -2, Semaines({5})));
        permanence = UnCours(cinquieme, 0, 0, 8, 1, Semaines({5}), 0, tvl::kCoursPermanence);

        EXPECT_TRUE(tvl::CreerJourFerie(Q::Jour(16, 10), Q::Jour(16, 10)));
    }
};

// A test over EmploiDuTempsEssai, built in a fresh open base before each case.
class EssaiEmploiDuTemps : public ::testing::Test {
protected:
    void SetUp() override {
        PreparerBase();
        tvl::DefinirTables();
        InstallerInterlocuteurLocal();
        e.Construire();
    }
    void TearDown() override { RendreBase(); }

    Quinzaine quinzaine;
    EmploiDuTempsEssai e;
};

} // namespace essai
