// The old-style teacher absences of a converted base carried onto the courses of the small
// timetable of tests/tables/EssaiCours.h: which courses are cancelled for which absence in which
// weeks, and which replacement and study courses stand in for them, each case worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EssaiCours.h"
#include "tables/EssaiTables.h"
#include "tables/emploidutemps/ConversionAbsencesProfesseurs.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlRelationCoursSubstitut.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;
using E = essai::EmploiDuTempsEssai;
using Role = uint32_t E::*;

// An old absence of the teacher from a slot of an October day to another (week 8: Monday 19 to
// Friday 23; week 9: Monday 26 to Friday 30), with its replacing teacher, else its code (-1 a
// study, -2 cancelled, 0 nothing said), and the subject taught instead.
struct Absente {
    Role Professeur;
    int Jour, Creneau, JourFin, CreneauFin;
    int32_t Code = 0;
    Role Remplacant = nullptr;
    Role Matiere = nullptr;
};

class ConversionAbsences_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        essai::InstallerInterlocuteurLocal();
    }
    void TearDown() override {
        AbsencesProfesseursLibererTableDeTravail();
        essai::RendreBase();
    }

    void Reconstruire(bool deuxProfesseurs) {
        LibererTables();
        DefinirTables();
        e = {};
        e.Construire();
        deuxProfesseurs_ = deuxProfesseurs ? e.UnCours(e.sixieme, 0, e.maths, 18, 1, E::Annee(), e.dupont) : 0;
        if (deuxProfesseurs_ != 0) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), deuxProfesseurs_));
            ASSERT_TRUE(AjouterProfesseursAuCours({e.leroy}));
        }
    }

    std::string Nom(uint32_t numero, const std::vector<std::pair<uint32_t, const char*>>& noms) const {
        for (const auto& [n, nom] : noms)
            if (n == numero) return nom;
        return std::to_string(numero);
    }
    std::string Cours_(uint32_t c) const {
        return Nom(c, {{e.mardi, "mardi"}, {e.jeudi, "jeudi"}, {e.lundiA, "lundiA"}, {e.lundiB, "lundiB"}, {e.mercrediG1, "mercrediG1"},
                       {e.lundi5, "lundi5"}, {e.mercredi5, "mercredi5"}, {e.vendrediLatin, "vendrediLatin"},
                       {deuxProfesseurs_, "vendredi2"}});
    }
    std::string Professeur(uint32_t p) const { return Nom(p, {{e.dupont, "DUPONT"}, {e.leroy, "LEROY"}, {e.martin, "MARTIN"}}); }
    std::string Matiere(uint32_t m) const { return Nom(m, {{e.maths, "MATHS"}, {e.francais, "FRANCAIS"}, {e.matiereLatin, "LATIN"}}); }
    static std::string Semaines(const TypeDomaineHebdomadaire& s) {
        std::string t;
        for (int32_t w = 1; w <= 52; ++w)
            if (s.Contient(w)) t += (t.empty() ? "" : ",") + std::to_string(w);
        return "{" + t + "}";
    }
    // The fixture's own cancellations and substitutes lie in weeks 3 to 5.
    static bool DuCas(const TypeDomaineHebdomadaire& s) { return TMethodesDomaine::DerniereSemaine(s) > 5; }

    // The courses made, then for each ordinary course in record order what the conversion hung on
    // it: its cancellations (the absent teacher, the weeks; in the order the absences were made)
    // and its substitutes (status, place x length, subject, teachers, weeks, and the link's weeks
    // when they differ).
    std::string Bilan(uint32_t coursAvant) const {
        std::string s = "+" + std::to_string(CompterCours() - coursAvant);
        std::vector<uint32_t> ordinaires;
        ParcourirNumeros(UniteCours().Table(), [&] {
            if (CoursCourant().Statut == kCoursNormal) ordinaires.push_back(CoursNumeroCourant());
            return false;
        });
        for (uint32_t n : ordinaires) {
            std::string l;
            for (uint32_t a : AnnulationsDuCours(n)) {
                const auto r = LireEnregistrement<AnnulationCours>(a);
                if (!DuCas(r->Semaines)) continue;
                const auto absence = LireEnregistrement<AbsenceProfesseur>(uint32_t(r->Cause));
                l += " annul " + (absence ? Professeur(absence->Professeur) : std::to_string(r->Cause)) + Semaines(r->Semaines);
            }
            for (uint32_t k : RelationsSubstitutDuCours(n)) {
                const auto r = LireEnregistrement<RelationCoursSubstitut>(k);
                if (r->CoursNormal != n || !DuCas(r->Semaines)) continue;
                const auto sub = LireEnregistrement<Cours>(r->CoursSubstitut);
                std::string profs;
                for (uint32_t p : ListerProfesseursDuCours(r->CoursSubstitut)) profs += (profs.empty() ? "" : "+") + Professeur(p);
                l += std::string(sub->Statut == kCoursPermanence ? " perm " : sub->Statut == kCoursRemplacement ? " rempl " : " ? ") +
                     std::to_string(sub->Place) + "x" + std::to_string(sub->Duree) + " " + Matiere(sub->Matiere) + " " +
                     (profs.empty() ? "-" : profs) + Semaines(sub->Semaines) +
                     (r->Semaines == sub->Semaines ? "" : " lien" + Semaines(r->Semaines));
            }
            if (!l.empty()) s += " | " + Cours_(n) + ":" + l;
        }
        return s;
    }

    Q quinzaine;
    E e;
    uint32_t deuxProfesseurs_ = 0;
};

TEST_F(ConversionAbsences_, CoursAnnulesEtRemplaces) {
    struct Cas {
        const char* Nom;
        bool DeuxProfesseurs;
        std::vector<Absente> Absences;
        const char* Attendu;
    } cas[] = {
        {"cancelled", false, {{&E::dupont, 20, 1, 20, 1, -2}}, "+0 | mardi: annul DUPONT{8}"},
        {"a study, of the course's subject", false, {{&E::dupont, 20, 1, 20, 1, -1, nullptr, &E::francais}},
         "+1 | mardi: annul DUPONT{8} perm 5x1 MATHS -{8}"},
        {"nothing said", false, {{&E::dupont, 20, 1, 20, 1, 0}}, "+0 | mardi: annul DUPONT{8}"},
        {"another teacher, another subject", false, {{&E::dupont, 20, 0, 20, 3, 0, &E::leroy, &E::francais}},
         "+1 | mardi: annul DUPONT{8} rempl 5x1 FRANCAIS LEROY{8}"},
        // one absence over both Tuesdays: one cancellation of both weeks, the week-8 replacement
        // taking week 9; the courses in between have theirs
        {"two weeks", false, {{&E::dupont, 20, 1, 27, 1, 0, &E::leroy}},
         "+4 | mardi: annul DUPONT{8,9} rempl 5x1 MATHS LEROY{8,9} | jeudi: annul DUPONT{8} rempl 12x1 MATHS LEROY{8}"
         " | mercrediG1: annul DUPONT{8} rempl 9x1 MATHS LEROY{8} | mercredi5: annul DUPONT{8} rempl 8x1 MATHS LEROY{8}"},
        // the A-week and B-week Mondays look alike, yet a replacement serves its own course only
        {"one replacement per source", false, {{&E::leroy, 19, 1, 19, 1, 0, &E::martin}, {&E::leroy, 26, 1, 26, 1, 0, &E::martin}},
         "+2 | lundiA: annul LEROY{9} rempl 1x1 FRANCAIS MARTIN{9} | lundiB: annul LEROY{8} rempl 1x1 FRANCAIS MARTIN{8}"},
        {"the replacing teacher absent", false, {{&E::dupont, 20, 1, 20, 1, 0, &E::leroy}, {&E::leroy, 20, 0, 20, 3, 0}},
         "+0 | mardi: annul DUPONT{8}"},
        {"the replacing teacher absent, replaced", false, {{&E::dupont, 20, 1, 20, 1, 0, &E::leroy}, {&E::leroy, 20, 0, 20, 3, 0, &E::martin}},
         "+1 | mardi: annul DUPONT{8} rempl 5x1 MATHS MARTIN{8}"},
        // the Friday Latin holds 8h-10h (places 16-17)
        {"from the second hour on", false, {{&E::martin, 23, 1, 23, 3, 0, &E::leroy}},
         "+2 | vendrediLatin: annul MARTIN{8} rempl 16x1 LATIN MARTIN{8} rempl 17x1 LATIN LEROY{8}"},
        {"the first hour", false, {{&E::martin, 23, 0, 23, 0, -1}},
         "+2 | vendrediLatin: annul MARTIN{8} rempl 17x1 LATIN MARTIN{8} perm 16x1 LATIN -{8}"},
        {"two absences in one course", false, {{&E::martin, 23, 0, 23, 0, -1}, {&E::martin, 23, 1, 23, 3, 0, &E::leroy}},
         "+2 | vendrediLatin: annul MARTIN{8} annul MARTIN{8} perm 16x1 LATIN -{8} rempl 17x1 LATIN LEROY{8}"},
        // a Friday 10h maths (place 18) taught by DUPONT and LEROY
        {"two teachers, one absent", true, {{&E::dupont, 23, 2, 23, 2, 0}}, "+1 | vendredi2: annul DUPONT{8} rempl 18x1 MATHS LEROY{8}"},
        {"two teachers, one replaced", true, {{&E::dupont, 23, 2, 23, 2, 0, &E::martin}},
         "+1 | vendredi2: annul DUPONT{8} rempl 18x1 MATHS LEROY+MARTIN{8}"},
        {"two teachers, both absent", true, {{&E::dupont, 23, 2, 23, 2, 0}, {&E::leroy, 23, 2, 23, 2, -1}},
         "+1 | vendredi2: annul DUPONT{8} annul LEROY{8} perm 18x1 MATHS -{8}"},
        {"two teachers, one cancelling", true, {{&E::leroy, 23, 2, 23, 2, 0}, {&E::dupont, 23, 2, 23, 2, -2}},
         "+0 | vendredi2: annul LEROY{8} annul DUPONT{8}"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Reconstruire(c.DeuxProfesseurs);
        const uint32_t avant = CompterCours();
        for (const Absente& a : c.Absences) {
            AbsenceProfesseurAncienne r;
            r.Professeur = e.*a.Professeur;
            r.PremierePlace = int32_t(Q::Place(a.Jour, a.Creneau, 10));
            r.DernierePlace = int32_t(Q::Place(a.JourFin, a.CreneauFin, 10));
            r.Remplacant = a.Remplacant ? int32_t(e.*a.Remplacant) : a.Code;
            r.Matiere = a.Matiere ? e.*a.Matiere : 0;
            TableAbsencesProfesseursAnciennes().push_back(r);
        }
        const uint32_t absencesAvant = AbsencesProfesseursNombre();
        EXPECT_FALSE(ConvertirAnciennesAbsencesProfesseurs(true)) << "every ordinary course walked";
        EXPECT_EQ(AbsencesProfesseursNombre(), absencesAvant + c.Absences.size());
        EXPECT_TRUE(TableAbsencesProfesseursAnciennes().empty());
        EXPECT_EQ(Bilan(avant), c.Attendu);
    }
}

} // namespace
