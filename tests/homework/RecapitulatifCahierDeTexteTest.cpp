// The notebook recap's rows over the fixture timetable (weeks from Monday 31 August 2026), compared
// with rows written by hand: only filled entries on and off, a cancelled and a replaced week, a
// study course, an unchecked weekday, the sort by subject, a teacher without the consulting right;
// the line counts of an entry row and the texts the getters give; the subject picker's refill.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/EnteteBase.h"
#include "foundation/DateHeure.h"
#include "homework/ListeDesMatieresRecap.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "tables/EssaiCours.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/FiltresVieScolaire.h"

namespace tvl {
namespace {

using Q = essai::Quinzaine;

// A row as the test writes it: 'J' day header, 'M' subject header, 'C' course row, 'E' entry row;
// the day as "dd/mm"; the course and the entry (0 none).
struct Rang {
    char Genre;
    std::string Jour;
    uint32_t Cours;
    uint32_t Cahier;
    bool operator==(const Rang&) const = default;
};

void PrintTo(const Rang& r, std::ostream* os) { *os << r.Genre << ' ' << r.Jour << " cours " << r.Cours << " cahier " << r.Cahier; }

std::vector<Rang> Rangs(const std::vector<LigneRecapCahierDeTexte>& lignes) {
    std::vector<Rang> v;
    for (const LigneRecapCahierDeTexte& l : lignes) {
        const char g = l.GenreEntete == kEnteteRecapJour ? 'J' : l.GenreEntete == kEnteteRecapMatiere ? 'M' : l.LigneCours ? 'C' : 'E';
        v.push_back({g, FormaterDateHeure("dd/mm", l.Date), g == 'J' || g == 'M' ? 0u : l.Cours, g == 'J' || g == 'M' ? 0u : l.Cahier});
    }
    return v;
}

class RecapCahier : public essai::EssaiEmploiDuTemps {
protected:
    essai::GardeCrochet<OptionsRecapCahierDeTexte> gardeOptions{OptionsRecapCDT};
    essai::GardeCrochet<PeriodeRecapCahierDeTexte> gardePeriode{PeriodeRecapCDT};
    CibleRecapCahierDeTexte cible;
    essai::ConnexionNotes connexion;
    std::vector<uint32_t> matieres;
    // the rows of the last build
    std::vector<LigneRecapCahierDeTexte> construites;
    uint32_t etude = 0;
    uint32_t pythagore = 0, jeudi3 = 0, lundiB4 = 0, g1w5 = 0, mardi4 = 0, mardi7 = 0, etude3 = 0;
    uint32_t lecon = 0, exercice = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ParametresBase& p = ParametresBaseCourante();
        p.PremierJour = quinzaine.calendrier.PremierJour;
        p.DernierJour = quinzaine.calendrier.DernierJour;
        p.JoursOuvres = quinzaine.grille.JoursOuvres;
        OptionsRecapCDT = {};
        // a study course of 6A with a subject, Thursday 9h in week 3, and an entry on it
        etude = e.UnCours(e.sixieme, 0, e.maths, 13, 1, essai::Semaines({3}), e.dupont, kCoursPermanence);
        pythagore = Entree(e.mardi, 3, "Pythagore");
        EXPECT_TRUE(CreerTravailAFaire("Le th\xE9or\xE8me", kTravailAApprendre, pythagore, Q::Jour(22)));
        lecon = NumeroCourant(UniteTravauxAFaire());
        EXPECT_TRUE(CreerTravailAFaire("Exercice 3", kTravailAFaire, pythagore, Q::Jour(18)));
        exercice = NumeroCourant(UniteTravauxAFaire());
        jeudi3 = Entree(e.jeudi, 3, "Cours annul\xE9");         // cancelled that week
        lundiB4 = Entree(e.lundiB, 4, "");                       // no title
        g1w5 = Entree(e.mercrediG1, 5, "Fractions");
        mardi4 = Entree(e.mardi, 4, "Remplac\xE9");              // cancelled and replaced
        mardi7 = Entree(e.mardi, 7, "Plus tard");                // outside the period
        etude3 = Entree(etude, 3, "Permanence");
        Periode(3, 5);
        cible = {false, e.sixieme};
        Matieres({e.maths, e.francais});
    }
    void TearDown() override {
        EssaiEmploiDuTemps::TearDown();
    }
    static uint32_t Entree(uint32_t cours, int32_t semaine, const std::string& titre) {
        EXPECT_TRUE(CreerCahierDeTexte(titre, cours, essai::Semaines({semaine})));
        return CahierDeTexteNumeroCourant();
    }
    void Periode(int32_t premiere, int32_t derniere) {
        PeriodeRecapCDT.Semaines = {};
        for (int32_t w = premiere; w <= derniere; ++w) PeriodeRecapCDT.Semaines.Ajouter(w);
        DonnerDatesRecap();
    }
    void Matieres(std::initializer_list<uint32_t> liste) {
        matieres = liste;
        std::sort(matieres.begin(), matieres.end());
    }
    // The rows for the class or group and the subjects, with the saved options over the recap period.
    std::vector<Rang> Construire() {
        construites = LignesRecapCahierDeTexte(DemandeRecapCahierDeTexteCourante(cible, matieres));
        return Rangs(construites);
    }
    // The row at that position of the display order (from 1).
    const LigneRecapCahierDeTexte& L(size_t position) const {
        static const LigneRecapCahierDeTexte vide;
        EXPECT_LE(position, construites.size());
        return position >= 1 && position <= construites.size() ? construites[position - 1] : vide;
    }
};

// The period's dates follow its weeks: weeks 3 to 5 are Monday 14 September to Sunday 4 October.
TEST_F(RecapCahier, LaPeriodeSuitSesSemaines) {
    EXPECT_EQ(PeriodeRecapCDT.Dates.Debut, Q::Jour(14));
    EXPECT_EQ(PeriodeRecapCDT.Dates.Fin, Q::Jour(4, 10));
}

// After a change of the year's dates the recap goes to the current week, its dates following.
TEST_F(RecapCahier, PlaceeSurLaSemaineCourante) {
    TypeDomaineHebdomadaire courante{};
    DomaineSemaineDuJour(courante);
    ASSERT_FALSE(courante == PeriodeRecapCDT.Semaines);
    PlacerRecapSurSemaineCourante();
    EXPECT_TRUE(PeriodeRecapCDT.Semaines == courante);
    double debut = 0, fin = 0;
    DomaineDonnerDates(courante, debut, fin);
    EXPECT_EQ(PeriodeRecapCDT.Dates.Debut, debut);
    EXPECT_EQ(PeriodeRecapCDT.Dates.Fin, fin);
}

// Only filled entries: the occurrences with an entry in the period, by day; the Thursday of week 3
// (cancelled), the Tuesday of week 4 (replaced), week 7 (outside) and the study course are gone.
TEST_F(RecapCahier, UniquementRemplis) {
    const std::vector<Rang> attendu = {
        {'J', "15/09", 0, 0}, {'C', "15/09", e.mardi, pythagore},      {'E', "15/09", e.mardi, pythagore},
        {'J', "21/09", 0, 0}, {'C', "21/09", e.lundiB, lundiB4},       {'E', "21/09", e.lundiB, lundiB4},
        {'J', "30/09", 0, 0}, {'C', "30/09", e.mercrediG1, g1w5},      {'E', "30/09", e.mercrediG1, g1w5},
    };
    EXPECT_EQ(Construire(), attendu);

    // without the courses of the class's groups, G1's Wednesday goes
    OptionsRecapCDT.CoursEnGroupe = false;
    EXPECT_EQ(Construire(), std::vector<Rang>(attendu.begin(), attendu.begin() + 6));
    // Wednesday unchecked: the same
    OptionsRecapCDT.CoursEnGroupe = true;
    OptionsRecapCDT.Jours[2] = false;
    EXPECT_EQ(Construire(), std::vector<Rang>(attendu.begin(), attendu.begin() + 6));
    // the group itself shows its own course
    OptionsRecapCDT.Jours[2] = true;
    cible = {true, e.g1};
    EXPECT_EQ(Construire(), std::vector<Rang>(attendu.begin() + 6, attendu.end()));
}

// Every occurrence of the period: an empty entry row where the notebook has none; the cancelled
// Thursday of week 3 and the replaced Tuesday of week 4 are not occurrences, their replacement is;
// the study course never shows. French alone, weeks 3 and 4.
TEST_F(RecapCahier, ToutesLesSeances) {
    OptionsRecapCDT.UniquementRemplis = false;
    Matieres({e.francais});
    Periode(3, 4);
    const std::vector<Rang> attendu = {
        {'J', "14/09", 0, 0}, {'C', "14/09", e.lundiA, 0},       {'E', "14/09", e.lundiA, 0},
        {'J', "21/09", 0, 0}, {'C', "21/09", e.lundiB, lundiB4}, {'E', "21/09", e.lundiB, lundiB4},
        {'J', "22/09", 0, 0}, {'C', "22/09", e.remplacement, 0}, {'E', "22/09", e.remplacement, 0},
    };
    EXPECT_EQ(Construire(), attendu);

    Matieres({e.maths});
    const std::vector<Rang> maths = {
        {'J', "15/09", 0, 0}, {'C', "15/09", e.mardi, pythagore}, {'E', "15/09", e.mardi, pythagore},
        {'J', "16/09", 0, 0}, {'C', "16/09", e.mercrediG1, 0},    {'E', "16/09", e.mercrediG1, 0},
        {'J', "23/09", 0, 0}, {'C', "23/09", e.mercrediG1, 0},    {'E', "23/09", e.mercrediG1, 0},
        {'J', "24/09", 0, 0}, {'C', "24/09", e.jeudi, 0},         {'E', "24/09", e.jeudi, 0},
    };
    EXPECT_EQ(Construire(), maths);
}

// Two occurrences of one day share its header; the class's course comes before its group's at the
// same place of the day, each course row just before its entry row.
TEST_F(RecapCahier, UnEnteteParJour) {
    OptionsRecapCDT.UniquementRemplis = false;
    Periode(5, 5);
    Matieres({e.maths});
    const uint32_t g1Mardi = e.UnCours(0, e.g1, e.maths, 5, 1, essai::Semaines({5}), e.dupont);
    const std::vector<Rang> attendu = {
        {'J', "29/09", 0, 0}, {'C', "29/09", e.mardi, 0}, {'E', "29/09", e.mardi, 0}, {'C', "29/09", g1Mardi, 0}, {'E', "29/09", g1Mardi, 0},
        {'J', "30/09", 0, 0}, {'C', "30/09", e.mercrediG1, g1w5}, {'E', "30/09", e.mercrediG1, g1w5},
        {'J', "01/10", 0, 0}, {'C', "01/10", e.jeudi, 0}, {'E', "01/10", e.jeudi, 0},
    };
    EXPECT_EQ(Construire(), attendu);
}

// Sorted by subject with two subjects: one block per subject in record order, its header dated by
// the occurrence that opened it, the occurrences by place; the course row gives the times and the
// date. With one subject the sort by subject is not applied.
TEST_F(RecapCahier, TriParMatiere) {
    OptionsRecapCDT.TriParMatiere = true;
    ASSERT_LT(e.maths, e.francais);
    const std::vector<Rang> attendu = {
        {'M', "15/09", 0, 0}, {'C', "15/09", e.mardi, pythagore}, {'E', "15/09", e.mardi, pythagore},
        {'C', "30/09", e.mercrediG1, g1w5}, {'E', "30/09", e.mercrediG1, g1w5},
        {'M', "21/09", 0, 0}, {'C', "21/09", e.lundiB, lundiB4}, {'E', "21/09", e.lundiB, lundiB4},
    };
    EXPECT_EQ(Construire(), attendu);
    EXPECT_EQ(LibelleTitreLigneRecap(L(1)), "MATHS");
    EXPECT_EQ(LibelleCoursLigneRecap(L(2), true, true), "09h00 \xE0 10h00 - mardi 15 septembre");

    Matieres({e.maths});
    const std::vector<Rang> seule = Construire();
    ASSERT_FALSE(seule.empty());
    EXPECT_EQ(seule[0].Genre, 'J');
    EXPECT_EQ(LibelleCoursLigneRecap(L(2), false, true), "09h00 \xE0 10h00");
}

// The entry rows' lines and texts: a one-line title, one work to learn and one to do, a
// category; an entry without title; the not-filled text; the hint of a group's course.
TEST_F(RecapCahier, TextesEtLignesDesRangs) {
    ASSERT_TRUE(CreerCategorieCahierDeTexte("Cours"));
    const uint32_t categorie = NumeroCourant(UniteCategoriesCahierDeTexte());
    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), pythagore));
    ASSERT_TRUE(ModifierNatureCahierDeTexte(categorie));
    ASSERT_TRUE(ModifierContenuCahierDeTexte(CreerTexteChaine("Triangle\trectangle")));
    Construire();
    const LigneRecapCahierDeTexte& l = L(3);
    EXPECT_EQ(l.Cahier, pythagore);
    // two genre headings and one line each; title and content one line each
    EXPECT_EQ(l.AApprendre, 1);
    EXPECT_EQ(l.AFaire, 1);
    EXPECT_EQ(l.LignesDeployees, 4);
    EXPECT_EQ(l.LignesRepliees, 1);
    EXPECT_EQ(l.LignesCourantes, 1);
    ASSERT_EQ(l.Travaux.size(), 2u);
    EXPECT_LT(l.Travaux[0], l.Travaux[1]);
    const std::string apprendre = TraduireCle("TvlTravailAFaireGenreAApprendre"), faire = TraduireCle("TvlTravailAFaireGenreAFaire");
    EXPECT_EQ(TravauxLigneRecap(l, "|"), apprendre + "| -Le th\xE9or\xE8me|" + faire + "| -Exercice 3");
    EXPECT_EQ(GenresTravauxLigneRecap(l), apprendre + " - " + faire);
    EXPECT_EQ(ContenuLigneRecap(l), "Triangle rectangle");
    EXPECT_EQ(TitreEtContenuLigneRecap(l, " / "), "Pythagore - Cours / Triangle rectangle");
    // its course row counts the works
    EXPECT_EQ(L(2).AApprendre, 1);
    EXPECT_EQ(L(2).AFaire, 1);
    EXPECT_EQ(LibelleCoursLigneRecap(L(2), true, false), "09h00 \xE0 10h00 - MATHS - Cours");

    // the entry without title
    EXPECT_EQ(TitreCahierLigneRecap(L(6)), TraduireCle("TvlAffRecapitulatifCahierDeTexteSansTitre"));
    EXPECT_EQ(L(6).LignesDeployees, 1);
    // G1's course
    EXPECT_EQ(InfoCoursLigneRecap(L(8)), TraduireCle("TvlConstGroupe") + " : G1 - " + TraduireCle("TvlConstProfesseur") + " : DUPONT Anne");

    // the work hidden: no work counted, the list kept empty; expanded at the build
    OptionsRecapCDT.AfficherTravail = false;
    OptionsRecapCDT.Deploye = true;
    Construire();
    EXPECT_EQ(L(3).Travaux.size(), 0u);
    EXPECT_EQ(L(3).LignesDeployees, 2);
    EXPECT_EQ(L(3).LignesCourantes, 2);
    EXPECT_EQ(L(3).Deploye, 1);
}

// A title that wraps, without content nor work: as many lines collapsed as expanded, more than one
// (the marker shows though expanding changes nothing).
TEST_F(RecapCahier, TitreSurPlusieursLignes) {
    essai::GardeCrochet<MesuresRecapCahierDeTexte> gardeMesures{MesuresRecapCDT};
    MesuresRecapCDT.LargeurContenu = 90;
    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), g1w5));
    ASSERT_TRUE(ModifierTitreCahierDeTexte("Fractions et nombres d\xE9" "cimaux, comparaison et rangement"));
    Construire();
    ASSERT_EQ(L(9).Cahier, g1w5);
    EXPECT_GT(L(9).LignesRepliees, 1);
    EXPECT_EQ(L(9).LignesDeployees, L(9).LignesRepliees);
}

// Nothing chosen: no row.
TEST_F(RecapCahier, SansClasseNiMatiere) {
    cible = {};
    EXPECT_TRUE(Construire().empty());
    cible = {false, e.sixieme};
    Matieres({});
    EXPECT_TRUE(Construire().empty());
}

// A teacher logged in without the right to consult the notebooks sees only his own courses; with
// the right, every course.
TEST_F(RecapCahier, EnseignantSansDroitDeConsulter) {
    uint8_t horsLigne[kTailleBlocHorsLigne] = {}, enseignant[kTailleBlocProf] = {}, web[kTailleBlocProf] = {};
    for (int i : {0, 1, 4, 5, 6, 9, 10}) horsLigne[i] = 1;
    for (int i : {0, 1, 2, 4, 6, 11, 12, 16, 29, 32, 33, 39, 41, 43, 44, 45, 50}) enseignant[i] = 1;
    ASSERT_TRUE(CreerAutorisationProfesseur("Sans", horsLigne, enseignant, web));
    enseignant[40] = 1; // consulting the notebooks
    ASSERT_TRUE(CreerAutorisationProfesseur("Avec", horsLigne, enseignant, web));
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(e.leroy, "Sans"));
    ASSERT_TRUE(connexion.ConnecterProfesseur(e.leroy));
    ASSERT_EQ(AutorisationProfConsulterCahierTexte(e.leroy), 0);
    const std::vector<Rang> siens = {{'J', "21/09", 0, 0}, {'C', "21/09", e.lundiB, lundiB4}, {'E', "21/09", e.lundiB, lundiB4}};
    EXPECT_EQ(Construire(), siens);
    // the picker lists only his subject
    const auto lignes = ListerMatieresRecap(cible, PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin, OptionsRecapCDT);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].Matiere, e.francais);

    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(e.leroy, "Avec"));
    ASSERT_TRUE(connexion.ConnecterProfesseur(e.leroy));
    ASSERT_NE(AutorisationProfConsulterCahierTexte(e.leroy), 0);
    EXPECT_EQ(Construire().size(), 9u);
}

// The picker's rows: subjects in label order with their teachers each once, joined by ", "; study
// courses and courses without subject add nothing.
TEST_F(RecapCahier, MatieresEtProfesseurs) {
    // a second French teacher on the A weeks' Monday
    ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), e.lundiA));
    const uint32_t bernard = [] {
        EXPECT_TRUE(CreerProfesseur("BERNARD", "Eve"));
        return NumeroCourant(UniteProfesseurs());
    }();
    ASSERT_TRUE(CreerRelationCoursProfesseur(e.lundiA, bernard));
    e.UnCours(e.sixieme, 0, 0, 2, 1, essai::Semaines({3}), e.martin);
    const auto lignes = ListerMatieresRecap(cible, PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin, OptionsRecapCDT);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].Matiere, e.francais);
    EXPECT_EQ(lignes[0].Professeurs, "LEROY,BERNARD") << "one course's teachers, then the other's contained already";
    EXPECT_EQ(lignes[1].Matiere, e.matiereLatin) << "LATIN holds pupils of 6A";
    EXPECT_EQ(lignes[1].Professeurs, "MARTIN");
    EXPECT_EQ(lignes[2].Matiere, e.maths);
    EXPECT_EQ(lignes[2].Professeurs, "DUPONT");

    // a course of another maths teacher in the period adds his name once
    e.UnCours(e.sixieme, 0, e.maths, 14, 1, essai::Semaines({4}), e.leroy);
    e.UnCours(e.sixieme, 0, e.maths, 15, 1, essai::Semaines({4}), e.leroy);
    EXPECT_EQ(ListerMatieresRecap(cible, PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin, OptionsRecapCDT)[2].Professeurs, "DUPONT, LEROY");
}

// The options kept in the per-base user settings: written and read back; a block whose weekdays
// cannot be read gives seven checked days, a block cut in the options gives the defaults.
TEST_F(RecapCahier, OptionsDansLesParametresUtilisateur) {
    OptionsRecapCDT.AfficherTravail = false;
    OptionsRecapCDT.UniquementRemplis = false;
    OptionsRecapCDT.TriParMatiere = true;
    OptionsRecapCDT.Jours[2] = false;
    OptionsRecapCDT.Deploye = true;
    const std::string fichier = EcrireParametresUtilisateurOctets();
    InitialiserOptionsRecapCahierDeTexte();
    LireParametresUtilisateurOctets(reinterpret_cast<const uint8_t*>(fichier.data()), fichier.size());
    EXPECT_FALSE(OptionsRecapCDT.AfficherTravail);
    EXPECT_FALSE(OptionsRecapCDT.UniquementRemplis);
    EXPECT_TRUE(OptionsRecapCDT.CoursEnGroupe);
    EXPECT_TRUE(OptionsRecapCDT.TriParMatiere);
    EXPECT_FALSE(OptionsRecapCDT.Jours[2]);
    EXPECT_TRUE(OptionsRecapCDT.Jours[3]);
    EXPECT_FALSE(OptionsRecapCDT.Deploye) << "not saved";

    const BlocParametresUtilisateur* bloc = nullptr;
    for (const BlocParametresUtilisateur& b : BlocsParametresUtilisateur())
        if (b.Cle == "RecapCahierDeTexte") bloc = &b;
    ASSERT_TRUE(bloc && bloc->LireOctets);
    // four options, then a weekday block of the wrong size
    const uint8_t jours[] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0};
    OptionsRecapCDT.Jours.fill(false);
    EXPECT_TRUE(bloc->LireOctets(jours, sizeof jours, 1));
    EXPECT_FALSE(OptionsRecapCDT.AfficherTravail);
    EXPECT_EQ(OptionsRecapCDT.Jours, (std::array<bool, 7>{true, true, true, true, true, true, true}));
    // cut in the third option: refused, the file's reader then gives the defaults
    EXPECT_FALSE(bloc->LireOctets(jours, 12, 1));
}

// The refill keeps the remembered subjects still listed, else selects the first row.
TEST_F(RecapCahier, SelectionApresRemplissage) {
    const std::vector<MatiereListeRecap> lignes = {{3, ""}, {1, ""}, {7, ""}};
    struct Cas {
        const char* nom;
        std::vector<MatiereListeRecap> lignes;
        std::vector<uint32_t> retenues, attendu;
    };
    const std::vector<Cas> cas = {
        {"all kept", lignes, {1, 3}, {1, 3}},
        {"one gone", lignes, {1, 9}, {1}},
        {"none left: the first row", lignes, {9}, {3}},
        {"nothing remembered: the first row", lignes, {}, {3}},
        {"no rows", {}, {1}, {}},
    };
    for (const Cas& c : cas) EXPECT_EQ(SelectionApresRemplissage(c.lignes, c.retenues), c.attendu) << c.nom;
}

} // namespace
} // namespace tvl
