// The rows of the work given per teacher and of a class's workload over the fixture timetable (weeks
// from Monday 31 August 2026), compared with rows written by hand for the week of Monday 7
// September: two teachers of one subject sharing a given header, works given on two days, a work due
// outside the week, a study course, another class's work, a group's course; the workload built
// through the due-date index gives the rows of the course walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/EnteteBase.h"
#include "foundation/DateHeure.h"
#include "homework/ChargeDeTravail.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "homework/TravailDonne.h"
#include "objectdb/Traduction.h"
#include "tables/EssaiCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/viescolaire/FiltresVieScolaire.h"

namespace tvl {
namespace {

using Q = essai::Quinzaine;

std::string Jour(double d) { return FormaterDateHeure("dd/mm", d); }

std::string Noms(const std::vector<uint32_t>& profs) {
    std::string r;
    for (size_t i = 0; i < profs.size(); ++i) r += (i > 0 ? ", " : "") + FormaterNomProfesseur(profs[i], false, 0);
    return r;
}

std::string Textes(const std::vector<TravailCharge>& travaux) {
    std::string r;
    for (const TravailCharge& t : travaux) r += (r.empty() ? "" : ", ") + LireLibelleTravailAFaire(t.Travail);
    return r;
}

// A workload row as the test writes it: "J day" a day header, "D subject given teachers" a given
// header, "C subject given A[to learn] F[to do]" a content row.
std::vector<std::string> RangsCharge(const std::vector<LigneChargeDeTravail>& lignes) {
    std::vector<std::string> v;
    for (const LigneChargeDeTravail& l : lignes) {
        if (l.EnteteJour) v.push_back("J " + Jour(l.Echeance));
        else if (l.EnteteDonne) v.push_back("D " + LireLibelleMatiere(l.Matiere) + " " + Jour(l.DateDonne) + " " + Noms(l.Professeurs));
        else
            v.push_back("C " + LireLibelleMatiere(l.Matiere) + " " + Jour(l.DateDonne) + " A[" + Textes(l.AApprendre) + "] F[" + Textes(l.AFaire) + "]");
    }
    return v;
}

// A row of the work given: "J day", "M subject", "W text given files | links".
std::vector<std::string> RangsTravail(const std::vector<LigneTravailDonne>& lignes) {
    std::vector<std::string> v;
    for (const LigneTravailDonne& l : lignes) {
        if (l.EnteteJour) v.push_back("J " + Jour(l.Echeance));
        else if (l.EnteteMatiere) v.push_back("M " + LireLibelleMatiere(l.Matiere));
        else
            v.push_back("W " + TexteLigneTravail(l) + " " + DateCahierLigneTravail(l) + " " + DocumentsLigneTravail(l) + " | " +
                        SitesLigneTravail(l));
    }
    return v;
}

class TravailEtCharge : public essai::EssaiEmploiDuTemps {
protected:
    essai::GardeCrochet<PeriodeRecapCahierDeTexte> gardePeriode{PeriodeRecapCDT};
    uint32_t mardiG1 = 0, jeudiFrancais = 0, etude = 0;
    uint32_t exercice3 = 0, probleme5 = 0;

    static uint32_t Entree(uint32_t cours, int32_t semaine) {
        EXPECT_TRUE(CreerCahierDeTexte("", cours, essai::Semaines({semaine})));
        return CahierDeTexteNumeroCourant();
    }
    static uint32_t Travail(uint32_t cahier, const char* texte, uint8_t genre, double echeance) {
        EXPECT_TRUE(CreerTravailAFaire(texte, genre, cahier, echeance));
        return NumeroCourant(UniteTravauxAFaire());
    }
    uint32_t Document(uint32_t travail, uint32_t cahier, const char* libelle, uint8_t nature) {
        EXPECT_TRUE(CreerDocumentJoint(e.dupont, std::string("/x/") + libelle, libelle, "", 0, 0, nature));
        const uint32_t d = NumeroCourant(UniteDocumentsJoints());
        EXPECT_TRUE(CreerRelationDocumentJointTAF(d, travail, cahier));
        return d;
    }

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ParametresBase& p = ParametresBaseCourante();
        p.PremierJour = quinzaine.calendrier.PremierJour;
        p.DernierJour = quinzaine.calendrier.DernierJour;
        p.JoursOuvres = quinzaine.grille.JoursOuvres;
        // G1 (pupils of 6A) has maths with MARTIN on Tuesday at 10h, 6A French with DUPONT on Thursday
        // at 9h, and a study course with a subject on Monday at 10h in week 1
        mardiG1 = e.UnCours(0, e.g1, e.maths, 6, 1, essai::EmploiDuTempsEssai::Annee(), e.martin);
        jeudiFrancais = e.UnCours(e.sixieme, 0, e.francais, 13, 1, essai::EmploiDuTempsEssai::Annee(), e.dupont);
        etude = e.UnCours(e.sixieme, 0, e.maths, 2, 1, essai::Semaines({1}), e.dupont, kCoursPermanence);

        // the group's work of Tuesday 8 is written first, so that the due-date index meets it first
        const uint32_t g1w2 = Entree(mardiG1, 2);
        Travail(g1w2, "Exercice du groupe", kTravailAFaire, Q::Jour(10));
        const uint32_t mardi1 = Entree(e.mardi, 1);
        exercice3 = Travail(mardi1, "Exercice 3 p. 20", kTravailAFaire, Q::Jour(8));
        Travail(mardi1, "Th\xE9or\xE8me de Pythagore", kTravailAApprendre, Q::Jour(10));
        Travail(mardi1, "D\xFB avant la semaine", kTravailAFaire, Q::Jour(4));
        Document(exercice3, mardi1, "Fiche.pdf", kNatureDocumentFichier);
        Document(exercice3, mardi1, "Site des maths", kNatureDocumentLien);
        const uint32_t jeudi1 = Entree(e.jeudi, 1);
        probleme5 = Travail(jeudi1, "Probl\xE8me 5", kTravailAFaire, Q::Jour(8));
        for (const char* f : {"Figure 1", "Figure 2", "Figure 3"}) Document(probleme5, jeudi1, f, kNatureDocumentFichier);
        const uint32_t mardi2 = Entree(e.mardi, 2);
        Travail(mardi2, "Fiche 2", kTravailAFaire, Q::Jour(10));
        Travail(mardi2, "Exercice hors p\xE9riode", kTravailAFaire, Q::Jour(15));
        Travail(Entree(e.lundiA, 1), "R\xE9" "citation", kTravailAApprendre, Q::Jour(7));
        Travail(Entree(e.vendrediLatin, 1), "D\xE9" "clinaison rosa", kTravailAApprendre, Q::Jour(11));
        Travail(Entree(jeudiFrancais, 2), "Lecture", kTravailAFaire, Q::Jour(11));
        Travail(Entree(etude, 1), "En permanence", kTravailAFaire, Q::Jour(9));
        Travail(Entree(e.lundi5, 1), "Autre classe", kTravailAFaire, Q::Jour(7));
        Travail(Entree(e.lundiB, 2), "Dimanche", kTravailAFaire, Q::Jour(13));

        PeriodeRecapCDT.Semaines = essai::Semaines({2});
        PeriodeRecapCDT.Dates = {Q::Jour(7), Q::Jour(13)};
    }
    // The workload asked for that class over the recap period.
    static DemandeChargeDeTravail Demande(uint32_t classe) { return {classe, PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin, {}}; }
};

// The week of 6A: each due day under its header, subjects by record (maths, French, Latin), each day
// of giving under its header; the Tuesday maths of 6A (DUPONT) and of its group G1 (MARTIN) share
// one header for Thursday 10, the class's course first; maths given on Tuesday 1 and Thursday 3 for
// Tuesday 8 have two headers; Sunday 13 ends the week. Works due on Friday 4 or Tuesday 15, the study
// course's and 5B's are absent. Both builds give these rows.
TEST_F(TravailEtCharge, ChargeDeLaSemaineEcriteALaMain) {
    const std::vector<std::string> attendu = {
        "J 07/09",
        "D FRANCAIS 31/08 LEROY",
        "C FRANCAIS 31/08 A[R\xE9" "citation] F[]",
        "J 08/09",
        "D MATHS 01/09 DUPONT",
        "C MATHS 01/09 A[] F[Exercice 3 p. 20]",
        "D MATHS 03/09 DUPONT",
        "C MATHS 03/09 A[] F[Probl\xE8me 5]",
        "J 10/09",
        "D MATHS 01/09 DUPONT",
        "C MATHS 01/09 A[Th\xE9or\xE8me de Pythagore] F[]",
        "D MATHS 08/09 DUPONT, MARTIN",
        "C MATHS 08/09 A[] F[Fiche 2, Exercice du groupe]",
        "J 11/09",
        "D FRANCAIS 10/09 DUPONT",
        "C FRANCAIS 10/09 A[] F[Lecture]",
        "D LATIN 04/09 MARTIN",
        "C LATIN 04/09 A[D\xE9" "clinaison rosa] F[]",
        "J 13/09",
        "D FRANCAIS 07/09 LEROY",
        "C FRANCAIS 07/09 A[] F[Dimanche]",
    };
    EXPECT_EQ(RangsCharge(LignesChargeDeTravailParCours(Demande(e.sixieme))), attendu) << "the course walk";
    EXPECT_EQ(RangsCharge(LignesChargeDeTravail(Demande(e.sixieme))), attendu) << "the due-date index";
}

// Whatever the period (one day, its bounds' days included; two weeks; the whole year; a period
// before the year), the build through the due-date index gives the course walk's rows.
TEST_F(TravailEtCharge, LesDeuxConstructionsSAccordent) {
    struct Cas {
        double Debut, Fin;
        size_t Rangs;
    };
    for (const Cas& c : {Cas{Q::Jour(10), Q::Jour(10), 5}, Cas{Q::Jour(10) + 0.5, Q::Jour(11) + 0.25, 10}, Cas{Q::Jour(1), Q::Jour(20), 27},
                         Cas{Q::Jour(1), Q::Jour(4, 7), 27}, Cas{Q::Jour(1) - 40, Q::Jour(1) - 1, 0}}) {
        PeriodeRecapCDT.Dates = {c.Debut, c.Fin};
        const std::vector<std::string> parCours = RangsCharge(LignesChargeDeTravailParCours(Demande(e.sixieme)));
        EXPECT_EQ(RangsCharge(LignesChargeDeTravail(Demande(e.sixieme))), parCours) << Jour(c.Debut) << " - " << Jour(c.Fin);
        EXPECT_EQ(parCours.size(), c.Rangs) << Jour(c.Debut) << " - " << Jour(c.Fin);
    }
}

// A work's lines are the largest of its text's lines and its files' and links' counts; a content
// row's lines add its works'; headers have one line. Three files take three lines.
TEST_F(TravailEtCharge, LignesDesTravauxEtDesRangs) {
    bool vu = false;
    for (const LigneChargeDeTravail& l : LignesChargeDeTravail(Demande(e.sixieme))) {
        if (l.EnteteJour || l.EnteteDonne) {
            EXPECT_EQ(l.Lignes, 1);
            continue;
        }
        EXPECT_EQ(l.Lignes, l.LignesApprendre + l.LignesFaire);
        for (const TravailCharge& t : l.AFaire) {
            if (t.Travail != probleme5) continue;
            vu = true;
            EXPECT_EQ(t.Fichiers, 3);
            EXPECT_EQ(t.Sites, 0);
            EXPECT_EQ(t.Documents.size(), 3u);
            EXPECT_EQ(t.Lignes, 3);
            EXPECT_EQ(l.LignesFaire, 3);
        }
    }
    EXPECT_TRUE(vu);
}

// No row for no class, and for a week without work.
TEST_F(TravailEtCharge, SansClasseOuSansTravail) {
    EXPECT_TRUE(LignesChargeDeTravail(Demande(0)).empty());
    PeriodeRecapCDT.Dates = {Q::Jour(21), Q::Jour(27)};
    EXPECT_TRUE(LignesChargeDeTravail(Demande(e.sixieme)).empty());
    EXPECT_TRUE(LignesChargeDeTravailParCours(Demande(e.sixieme)).empty());
}

// The header texts: the due day in full, the day of giving as day and month, the teachers with
// their initial.
TEST_F(TravailEtCharge, TextesDesEntetes) {
    const std::vector<LigneChargeDeTravail> l = LignesChargeDeTravail(Demande(e.sixieme));
    ASSERT_GE(l.size(), 12u);
    EXPECT_EQ(TitreJourCharge(l[0]), "Pour le lundi 7 septembre");
    EXPECT_EQ(TitreLigneCharge(l[0], "avant"), "Pour le lundi 7 septembre");
    EXPECT_EQ(TitreLigneCharge(l[1], "avant"), "avant");
    EXPECT_EQ(MatiereLigneCharge(l[1]), "FRANCAIS");
    EXPECT_EQ(DonneLeLigneCharge(l[1]), TraduireCle("TvlAffChargeDeTravailDesClassesDonnele") + " 31/08");
    EXPECT_EQ(ProfesseursLigneCharge(l[1]), TraduireCle("TvlAffChargeDeTravailDesClassesPar") + " P. LEROY");
    EXPECT_EQ(ProfesseursLigneCharge(l[11]), TraduireCle("TvlAffChargeDeTravailDesClassesPar") + " A. DUPONT, L. MARTIN");
    std::string t;
    AjouterGenreAApprendreCharge(t);
    EXPECT_EQ(t, TraduireCle("TvlTravailAFaireGenreAApprendre") + " : ");
}

// DUPONT's work in 6A: his courses of the class itself (not of its groups), works due in the week
// by due day; maths and French there give subject headers; each work with the day it was given and
// its files and links. Due outside the week: absent, though given inside it. His study course's work
// is his and is listed (only the workload leaves study courses out).
TEST_F(TravailEtCharge, TravailDonneEcritALaMain) {
    const CibleTravailDonne dupont{false, e.sixieme, e.dupont};
    const std::vector<uint32_t> matieres = ListerMatieresTravailDonne(dupont, Q::Jour(7), Q::Jour(13));
    EXPECT_EQ(matieres, (std::vector<uint32_t>{e.maths, e.francais}));
    const std::vector<LigneTravailDonne> lignes = LignesTravailDonne({dupont, matieres, Q::Jour(7), Q::Jour(13)});
    EXPECT_EQ(RangsTravail(lignes), (std::vector<std::string>{
                                  "J 08/09",
                                  "M MATHS",
                                  "W Exercice 3 p. 20 01/09/2026 Fiche.pdf | Site des maths",
                                  "W Probl\xE8me 5 03/09/2026 Figure 1, Figure 2, Figure 3 | ",
                                  "J 09/09",
                                  "M MATHS",
                                  "W En permanence 31/08/2026  | ",
                                  "J 10/09",
                                  "M MATHS",
                                  "W Th\xE9or\xE8me de Pythagore 01/09/2026  | ",
                                  "W Fiche 2 08/09/2026  | ",
                                  "J 11/09",
                                  "M FRANCAIS",
                                  "W Lecture 10/09/2026  | ",
                              }));
    ASSERT_GE(lignes.size(), 2u);
    EXPECT_EQ(TitreJourLigneTravail(lignes[0]), " Pour le mardi 8 septembre");
    EXPECT_EQ(TitreMatiereLigneTravail(lignes[1]), "  MATHS");

    // one subject: no subject header
    EXPECT_EQ(RangsTravail(LignesTravailDonne({dupont, {e.maths}, Q::Jour(7), Q::Jour(13)})), (std::vector<std::string>{
                                  "J 08/09",
                                  "W Exercice 3 p. 20 01/09/2026 Fiche.pdf | Site des maths",
                                  "W Probl\xE8me 5 03/09/2026 Figure 1, Figure 2, Figure 3 | ",
                                  "J 09/09",
                                  "W En permanence 31/08/2026  | ",
                                  "J 10/09",
                                  "W Th\xE9or\xE8me de Pythagore 01/09/2026  | ",
                                  "W Fiche 2 08/09/2026  | ",
                                  "J 11/09",
                                  "W Lecture 10/09/2026  | ",
                              }));
}

// MARTIN teaches 6A only through its groups: nothing for the class, his work for the group G1.
TEST_F(TravailEtCharge, TravailDonneAUnGroupe) {
    const CibleTravailDonne classe{false, e.sixieme, e.martin}, groupe{true, e.g1, e.martin};
    EXPECT_TRUE(ListerMatieresTravailDonne(classe, Q::Jour(7), Q::Jour(13)).empty());
    EXPECT_TRUE(LignesTravailDonne({classe, {}, Q::Jour(7), Q::Jour(13)}).empty());
    EXPECT_EQ(RangsTravail(LignesTravailDonne({groupe, ListerMatieresTravailDonne(groupe, Q::Jour(7), Q::Jour(13)), Q::Jour(7), Q::Jour(13)})),
              (std::vector<std::string>{"J 10/09", "W Exercice du groupe 08/09/2026  | "}));
}

// The walk by due dates: both bounds' days included, a work without date never met.
TEST_F(TravailEtCharge, TravauxEntreDeuxDates) {
    Travail(Entree(e.mardi, 5), "Sans date", kTravailAFaire, 0);
    std::vector<std::string> vus;
    ParcourirTravauxAFaireEntreDates(
        [](void* p) {
            static_cast<std::vector<std::string>*>(p)->push_back(TravailAFaireCourant().Libelle.Texte());
            return false;
        },
        Q::Jour(10) + 0.75, Q::Jour(11) + 0.25, &vus);
    // read as values: the same works in the same order, each with its record number
    std::vector<std::string> lus;
    for (const auto& [numero, t] : TravauxAFaireEntreDates(Q::Jour(10) + 0.75, Q::Jour(11) + 0.25)) {
        EXPECT_EQ(LireLibelleTravailAFaire(numero), t.Libelle.Texte());
        lus.push_back(t.Libelle.Texte());
    }
    EXPECT_EQ(lus, vus);
    EXPECT_TRUE(TravauxAFaireEntreDates(0, 0).empty());
    std::sort(vus.begin(), vus.end());
    EXPECT_EQ(vus, (std::vector<std::string>{"D\xE9" "clinaison rosa", "Exercice du groupe", "Fiche 2", "Lecture",
                                             "Th\xE9or\xE8me de Pythagore"}));
    vus.clear();
    ParcourirTravauxAFaireEntreDates([](void* p) {
            static_cast<std::vector<std::string>*>(p)->push_back("x");
            return false;
        }, 0, 0, &vus);
    EXPECT_TRUE(vus.empty());
}

} // namespace
} // namespace tvl
