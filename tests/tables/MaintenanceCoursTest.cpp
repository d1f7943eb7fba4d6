// The changes that touch every course at once, on the fortnight year (four one-hour places a day
// from 08h, Monday to Friday, Wednesday afternoon closed): the weeks moved with the grid's origin,
// the courses put on a new hour grid and cut at their day's end, the courses of a closed half-day,
// the substitutes' roll calls carried onto their normal courses, a deleted subject's courses, and a
// new timetable's cut from a date. The origin and grid changes go through the registry of dated
// tables, as the settings do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EssaiQuinzaine.h"
#include "GardeCrochet.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/EssaiCours.h"
#include "tables/EssaiTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/viescolaire/TablesDatees.h"
#include "tables/emploidutemps/MaintenanceCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlOrdresAnnulationCours.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursSubstitut.h"
#include "tables/emploidutemps/TvlRelationCoursSubstitut.h"
#include "tables/Referentiels.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/PlacesHoraires.h"

using namespace tvl;

namespace {

using essai::Semaines;

// "1 2 52"; "-" for none.
std::string Texte(const TypeDomaineHebdomadaire& s) {
    std::string t;
    for (int32_t w = 0; w <= TypeDomaineHebdomadaire::Maximum; ++w)
        if (s.Contient(w)) t += (t.empty() ? "" : " ") + std::to_string(w);
    return t.empty() ? "-" : t;
}

class MaintenanceCours_ : public ::testing::Test {
protected:
    essai::Quinzaine quinzaine;
    essai::GardeCrochet<PasGrilleHoraire> horaire_{GrilleHoraireBase};
    essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    std::vector<std::string> messages;

    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        essai::InstallerInterlocuteurLocal();
        GrilleHoraireBase.MinutesParPlace = 60;
        ControlesDonnees.AfficherMessage = [this](const std::string& texte, const std::string&) { messages.push_back(texte); };
        ASSERT_TRUE(CreerClasse("6A"));
        classe = NumeroCourant(UniteClasses());
        ASSERT_TRUE(CreerMatiere("MATHS", "", 0, 0, false));
        maths = NumeroCourant(UniteMatieres());
    }
    void TearDown() override { essai::RendreBase(); }

    // A course of the class at that place of the week (open-day number x 4 + slot).
    uint32_t UnCours(uint32_t place, uint32_t duree, TypeDomaineHebdomadaire semaines = Semaines({1, 2, 3}),
                     TypeDomaineHebdomadaire appel = {}, uint8_t statut = kCoursNormal) {
        Cours r{};
        r.Matiere = maths;
        r.Classe = classe;
        r.Place = place;
        r.Duree = duree;
        r.Quinzaine = 2;
        r.Semaines = semaines;
        r.SemainesAppel = appel;
        r.Statut = statut;
        EXPECT_TRUE(CoursCreer(r));
        return CoursNumeroCourant();
    }
    static std::string PlaceDuree(uint32_t cours) {
        const auto r = LireEnregistrement<Cours>(cours);
        return r ? std::to_string(r->Place) + "+" + std::to_string(r->Duree) : "absent";
    }
    static std::string SemainesDe(uint32_t cours) {
        TypeDomaineHebdomadaire s, a;
        CoursLireSemaines(cours, s);
        CoursLireSemainesAppel(cours, a);
        return CoursExiste(cours) ? Texte(s) + " / " + Texte(a) : "absent";
    }
    static std::string SemainesAnnulation(uint32_t cours) {
        return AnnulationCoursTrouver(cours, 0) ? Texte(AnnulationCoursCourante().Semaines) : "absent";
    }
    static std::string SemainesLien(uint32_t normal, uint32_t substitut) {
        return RelationCoursSubstitutTrouver(normal, substitut) ? Texte(RelationCoursSubstitutCourante().Semaines) : "absent";
    }

    uint32_t classe = 0, maths = 0;
};

// Moving the origin a week earlier puts the same dates one week later: week 1 becomes 2 and week 52
// is lost, for the weeks, the roll calls, the cancellations (one left with no week goes) and the
// substitute links (likewise); a course left with no week stays. Three days are no whole week; two
// weeks later loses weeks 1 and 2.
TEST_F(MaintenanceCours_, LesSemainesSuiventLOrigine) {
    const uint32_t cours = UnCours(0, 1, Semaines({1, 2, 51, 52}), Semaines({1, 52}));
    const uint32_t remplacant = UnCours(5, 1, Semaines({52}), {}, kCoursRemplacement);
    ASSERT_TRUE(AnnulationCoursCreer(cours, 0, Semaines({52})));
    const uint32_t autre = UnCours(8, 1, Semaines({2, 30}));
    ASSERT_TRUE(AnnulationCoursCreer(autre, 0, Semaines({2, 30})));
    ASSERT_TRUE(RelationCoursSubstitutCreer(cours, remplacant, Semaines({1, 52})));

    const double origine = OrigineGrille();
    const struct {
        const char* Nom;
        double Decalage; // days, from the previous origin
        const char *Cours, *Remplacant, *Annulation, *AutreAnnulation, *Lien;
    } etapes[] = {
        {"a week earlier", -7, "2 3 52 / 2", "- / -", "absent", "3 31", "2"},
        {"three days later", 3, "2 3 52 / 2", "- / -", "absent", "3 31", "2"},
        {"two weeks later", 14, "1 50 / -", "- / -", "absent", "1 29", "absent"},
    };
    double avant = origine;
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.Nom);
        FixerOrigineGrille(avant + e.Decalage);
        EXPECT_TRUE(TablesDateesSuivreOrigine(avant, false));
        avant += e.Decalage;
        EXPECT_EQ(SemainesDe(cours), e.Cours);
        EXPECT_EQ(SemainesDe(remplacant), e.Remplacant);
        EXPECT_EQ(SemainesAnnulation(cours), e.Annulation);
        EXPECT_EQ(SemainesAnnulation(autre), e.AutreAnnulation);
        EXPECT_EQ(SemainesLien(cours, remplacant), e.Lien);
    }
    EXPECT_TRUE(messages.empty());
}

// From an hour to half an hour, eight places a day: each course keeps its time of day and its
// length. One that ran past its day (Tuesday 11h for two hours) ends with the day and is told. Then
// a day of four half-hours (08h-10h): Monday 09h-11h ends at 10h; Thursday 11h and Tuesday 11h, past
// the day, keep its last place. A grid of no place moves nothing.
TEST_F(MaintenanceCours_, LaGrilleChangeLesCoursGardentLeurHeure) {
    const uint32_t lundi = UnCours(1, 2), jeudi = UnCours(3 * 4 + 3, 1), mardi = UnCours(4 + 3, 2);
    EXPECT_EQ(CoursDecrireSeance(mardi), "MATHS 6A, mardi 11h00-12h00") << "cut to the day's end";
    const struct {
        const char* Nom;
        int32_t Minutes, Places;
        const char *Lundi, *Jeudi, *Mardi;
        std::vector<uint32_t> Signales;
    } etapes[] = {
        {"half an hour", 30, 8, "2+4", "30+2", "14+2", {mardi}},
        {"a shorter day", 30, 4, "2+2", "15+1", "7+1", {lundi, jeudi, mardi}},
        {"no place", 30, 0, "2+2", "15+1", "7+1", {}},
    };
    int32_t minutes = 60, places = 4;
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.Nom);
        messages.clear();
        quinzaine.grille.PlacesParJour = e.Places;
        GrilleHoraireBase.MinutesParPlace = e.Minutes;
        EXPECT_TRUE(TablesDateesConvertirGrille(minutes, places));
        minutes = e.Minutes;
        places = e.Places;
        EXPECT_EQ(PlaceDuree(lundi), e.Lundi);
        EXPECT_EQ(PlaceDuree(jeudi), e.Jeudi);
        EXPECT_EQ(PlaceDuree(mardi), e.Mardi);
        if (e.Signales.empty()) {
            EXPECT_TRUE(messages.empty());
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        std::string attendu = TraduireCle("TvlCoursFinisAvecLaJournee");
        for (uint32_t c : e.Signales) attendu += "\n" + CoursDecrireSeance(c);
        EXPECT_EQ(messages[0], attendu);
    }
}

// A half-day's courses: Monday 09h-11h lies on both Monday half-days, Monday 11h on the afternoon,
// Tuesday 08h on neither. A course with a notebook entry, whatever its weeks, answers it and stays.
TEST_F(MaintenanceCours_, DemiJourneeFermee) {
    struct Cas {
        const char* Nom;
        int32_t Jour, Demi;
        int Cahier; // 0 none, 1 the Monday 09h-11h course holds an entry of week 2, 2 the Monday 08h one of week 40
        bool Trouve, AvecCahier;
        const char* Restent; // Monday 08h, 09h-11h, 11h, Tuesday 08h
    };
    for (const Cas& k : {Cas{"Monday morning", 0, 0, 0, true, false, "- - x x"},
                         Cas{"Monday afternoon", 0, 1, 0, true, false, "x - - x"},
                         Cas{"Thursday afternoon", 3, 1, 0, false, false, "x x x x"},
                         Cas{"Monday afternoon, an entry", 0, 1, 1, true, true, "x x - x"},
                         Cas{"Monday morning, an entry of another week", 0, 0, 2, true, true, "x - x x"}}) {
        SCOPED_TRACE(k.Nom);
        const std::vector<uint32_t> cours = {UnCours(0, 1), UnCours(1, 2), UnCours(3, 1), UnCours(4, 1)};
        if (k.Cahier == 1) {
            ASSERT_TRUE(CreerCahierDeTexte("", cours[1], essai::Semaines({2})));
        } else if (k.Cahier == 2) {
            ASSERT_TRUE(CreerCahierDeTexte("", cours[0], essai::Semaines({40})));
        }
        bool avecCahier = !k.AvecCahier;
        EXPECT_EQ(ChercherCoursSurDemiJournee(k.Jour, k.Demi, avecCahier), k.Trouve);
        EXPECT_EQ(avecCahier, k.AvecCahier);
        CoursSupprimerDemiJournee(k.Jour, k.Demi);
        std::string restent;
        for (uint32_t c : cours) restent += std::string(restent.empty() ? "" : " ") + (CoursExiste(c) ? "x" : "-");
        EXPECT_EQ(restent, k.Restent);
        // the placeholder's case comes last: it keeps every course
        for (uint32_t c : cours) CoursSupprimerNumero(c);
    }
}

// The days' cleaning of the registry takes the courses of every closed half-day of the open days:
// Wednesday afternoon here, Wednesday morning's course stays.
TEST_F(MaintenanceCours_, LesDemiJourneesFermeesPerdentLeursCours) {
    const uint32_t matin = UnCours(2 * 4 + 1, 1), apresMidi = UnCours(2 * 4 + 2, 2), jeudi = UnCours(3 * 4 + 2, 2);
    EXPECT_TRUE(TablesDateesSupprimerJoursFermes());
    EXPECT_TRUE(CoursExiste(matin));
    EXPECT_FALSE(CoursExiste(apresMidi));
    EXPECT_TRUE(CoursExiste(jeudi));
}

// A normal course takes the roll calls of its substitutes, whatever the link's weeks, joined with its
// own; one without substitutes, a substitute course itself and a normal course whose substitutes
// called nothing keep theirs.
TEST_F(MaintenanceCours_, LesAppelsDesSubstitutsReviennentAuCoursNormal) {
    const uint32_t normal = UnCours(0, 1, Semaines({1, 2, 3, 4, 5, 6}), Semaines({3}));
    const uint32_t remplacement = UnCours(1, 1, Semaines({5}), Semaines({5}), kCoursRemplacement);
    const uint32_t permanence = UnCours(2, 1, Semaines({6}), Semaines({6}), kCoursPermanence);
    const uint32_t seul = UnCours(4, 1, Semaines({1}), Semaines({1}));
    const uint32_t sansAppel = UnCours(8, 1, Semaines({1, 2}), Semaines({2}));
    const uint32_t muet = UnCours(9, 1, Semaines({2}), {}, kCoursRemplacement);
    ASSERT_TRUE(RelationCoursSubstitutCreer(normal, remplacement, Semaines({5})));
    ASSERT_TRUE(RelationCoursSubstitutCreer(normal, permanence, Semaines({1})));
    ASSERT_TRUE(RelationCoursSubstitutCreer(sansAppel, muet, Semaines({2})));
    CoursReporterSubstituts();
    EXPECT_EQ(SemainesDe(normal), "1 2 3 4 5 6 / 3 5 6");
    EXPECT_EQ(SemainesDe(remplacement), "5 / 5");
    EXPECT_EQ(SemainesDe(seul), "1 / 1");
    EXPECT_EQ(SemainesDe(sansAppel), "1 2 / 2");
}

// A subject deleted leaves its courses without a subject; a subject created next, which may take
// its record number, is no course's.
TEST_F(MaintenanceCours_, UneMatiereSupprimeeQuitteSesCours) {
    ASSERT_TRUE(CreerMatiere("FRANCAIS", "", 0, 0, false));
    const uint32_t francais = NumeroCourant(UniteMatieres());
    const uint32_t deMaths = UnCours(0, 1), deFrancais = UnCours(1, 1);
    StockageAllerAuRecord(UniteCours().Table(), deFrancais);
    Cours r = CoursCourant();
    r.Matiere = francais;
    ASSERT_TRUE(CoursModifier(r));
    ASSERT_TRUE(SupprimerMatiereParHandle(maths));
    ASSERT_TRUE(CreerMatiere("ANGLAIS", "", 0, 0, false));
    EXPECT_EQ(LireEnregistrement<Cours>(deMaths)->Matiere, 0u);
    EXPECT_EQ(LireEnregistrement<Cours>(deFrancais)->Matiere, francais);
}

// A new timetable over weeks 20 to 52 from Wednesday 09h of week 20: week 20 stays to the courses
// held before then (Monday, Wednesday 08h-09h), goes from those at or after it (Wednesday 09h,
// Thursday), and so from their cancellations and substitute links; earlier weeks stay everywhere.
TEST_F(MaintenanceCours_, CoupeAPartirDUneDate) {
    const TypeDomaineHebdomadaire annee = Semaines({18, 19, 20, 21, 30});
    const uint32_t lundi = UnCours(0, 1, annee), mercrediTot = UnCours(2 * 4, 1, annee), mercredi = UnCours(2 * 4 + 1, 1, annee),
                   jeudi = UnCours(3 * 4 + 1, 2, annee);
    const uint32_t substitut = UnCours(3 * 4 + 3, 1, annee, {}, kCoursRemplacement);
    ASSERT_TRUE(AnnulationCoursCreer(lundi, 0, Semaines({19, 20, 21})));
    ASSERT_TRUE(AnnulationCoursCreer(jeudi, 0, Semaines({20, 21})));
    ASSERT_TRUE(RelationCoursSubstitutCreer(jeudi, substitut, Semaines({18, 20})));
    TypeDomaineHebdomadaire import{};
    for (int32_t w = 20; w <= 52; ++w) import.Ajouter(w);
    const double mercrediSemaine20 = OrigineGrille() + 19 * 7 + 2;

    TypeDomaineHebdomadaire coupees = Semaines({7});
    EXPECT_FALSE(CoursCouperSemaines(0, ConvertirDateHeureEnPlace(mercrediSemaine20 + 9 / 24.0), import, coupees));
    EXPECT_EQ(Texte(coupees), "7") << "a missing course leaves the weeks given";

    CoursCouperAPartirDe(import, mercrediSemaine20 + 9 / 24.0);
    EXPECT_EQ(SemainesDe(lundi), "18 19 20 / -");
    EXPECT_EQ(SemainesDe(mercrediTot), "18 19 20 / -");
    EXPECT_EQ(SemainesDe(mercredi), "18 19 / -");
    EXPECT_EQ(SemainesDe(jeudi), "18 19 / -");
    EXPECT_EQ(SemainesAnnulation(lundi), "19 20");
    EXPECT_EQ(SemainesAnnulation(jeudi), "absent");
    EXPECT_EQ(SemainesLien(jeudi, substitut), "18");
}

// Before a new timetable: the timetable product's data older than its cancellations bring the
// special courses and the teacher absences again, so those go, once the substitutes' roll calls are
// on their normal courses; newer data and the planning product's keep them. Every kind cuts the
// courses from the import's first day.
TEST_F(MaintenanceCours_, AvantUnNouvelEmploiDuTemps) {
    const struct {
        bool ImportVyx, Version13;
        const char* Normal;
        const char* Remplacement;
        uint32_t AbsencesRestantes;
    } cas[] = {
        {true, false, "18 19 20 21 / 21", "absent", 0},
        {true, true, "18 19 20 21 / -", "21 / 21", 1},
        {false, false, "18 19 20 21 / -", "21 / 21", 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.ImportVyx) + std::to_string(c.Version13));
        const uint32_t normal = UnCours(0, 1, Semaines({18, 19, 20, 21, 30}));
        const uint32_t remplacement = UnCours(1, 1, Semaines({21}), Semaines({21}), kCoursRemplacement);
        ASSERT_TRUE(RelationCoursSubstitutCreer(normal, remplacement, Semaines({21})));
        AbsenceProfesseur a{};
        a.Professeur = 1;
        a.PremierePlace = 4;
        a.DernierePlace = 5;
        ASSERT_TRUE(CreerAbsenceProfesseur(a));
        TypeDomaineHebdomadaire import{};
        for (int32_t w = 22; w <= 52; ++w) import.Ajouter(w);
        CoursApresChangementEmploiDuTemps(c.ImportVyx, c.Version13, import, OrigineGrille() + 21 * 7);
        EXPECT_EQ(SemainesDe(normal), c.Normal);
        EXPECT_EQ(SemainesDe(remplacement), c.Remplacement);
        EXPECT_EQ(AbsencesProfesseursNombre(), c.AbsencesRestantes);
        SupprimerToutesAbsencesProfesseurs();
        ASSERT_TRUE(CoursSupprimerNumero(normal));
        if (CoursExiste(remplacement)) {
            ASSERT_TRUE(CoursSupprimerNumero(remplacement));
        }
    }
}

} // namespace
