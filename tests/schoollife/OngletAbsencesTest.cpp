// The attendance tab's arithmetic over essai::Quinzaine's year (grid origin Monday 31 August 2026,
// first day Tuesday 1 September, last day Sunday 4 July 2027): the school-life range from weeks
// clipped to the year, the week's text, the weeks around today that a teacher or a consulting user
// may see, and the search of the page to open when the one asked for is hidden.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "controls/RegistreCoquille.h"
#include "foundation/DateHeure.h"
#include "schoollife/absence/OngletAbsences.h"
#include "tables/EssaiCours.h"
#include "tables/structure/SelectionPeriodes.h"
#include "dialogs/EtatVieScolaire.h"

using namespace tvl;

namespace {

double jourOngletAbsences = 0;
double AujourdhuiOngletAbsences() { return jourOngletAbsences; }

class OngletAbsences_ : public essai::EssaiEmploiDuTemps {
protected:
    void SetUp() override {
        essai::EssaiEmploiDuTemps::SetUp();
        AujourdhuiPeriodes = AujourdhuiOngletAbsences;
    }
    static std::string Dates() { return DateEnTexteCourt(VieScolaire.DateDebut) + "-" + DateEnTexteCourt(VieScolaire.DateFin); }
    static std::string Semaines(const TypeDomaineHebdomadaire& d) {
        std::string s;
        for (int32_t w = 1; w <= TypeDomaineHebdomadaire::Maximum; ++w)
            if (d.Contient(w)) s += (s.empty() ? "" : ",") + std::to_string(w);
        return s;
    }

    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    essai::GardeCrochet<SelectionPeriode> periode_{AffichagePeriodes.Selection};
};

// Who reaches the school-life tab, each user logged in: the absences' rights his group's kind lets
// it hold, every absence, the week's in a consultation group, or their entry alone in an
// absences-entry group.
TEST_F(OngletAbsences_, OngletSelonLUtilisateurConnecte) {
    static constexpr essai::CompteEssai kSansAbsences{"SAB", "RIEN"}, kLectureSans{"LSA", "RIEN"}, kSemaine{"SEM", "SEMAINE"},
                                        kSaisie{"SAI", "SAISIE"}, kToutesLecture{"TAL", "VOIR"};
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion{{
        {kSansAbsences, "Sans absences", ngModification, essai::SansDroits({Droit::SBAccesAbsences})},
        {kLectureSans, "Lecture sans absences", ngConsultation,
         essai::SansDroits({Droit::SBAccesAbsences, Droit::SBAccesAbsenceSemaineConsult})},
        {kSemaine, "Semaine", ngConsultation, essai::SeulsDroits({Droit::SBAccesAbsenceSemaineConsult})},
        {kSaisie, "Saisie seule", ngSaisieAbsences, essai::SeulsDroits({Droit::SaisieAbsencesSeule})},
        {kToutesLecture, "Toutes en lecture", ngConsultation, essai::SeulsDroits({Droit::SBAccesAbsences})},
    }};
    const struct {
        essai::CompteEssai compte;
        bool autorise;
    } cas[] = {{essai::kSecretaire, true}, {kSansAbsences, false}, {kLectureSans, false},
               {kSemaine, true},           {kSaisie, true},        {kToutesLecture, true}};
    ASSERT_TRUE(RegistreCoquille().OngletEnregistre(kOngletVieScolaire));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.compte.Login);
        ASSERT_TRUE(connexion.Connecter(c.compte));
        EXPECT_EQ(RegistreCoquille().OngletAutorise(kOngletVieScolaire), c.autorise);
    }
}

TEST_F(OngletAbsences_, PlageDesSemainesBorneeALAnnee) {
    struct Cas {
        int32_t Premiere, Derniere;
        const char* Dates;
    };
    const Cas cas[] = {
        {1, 1, "01/09/2026-06/09/2026"},   // the grid's first Monday is before the year's first day
        {2, 3, "07/09/2026-20/09/2026"},
        {5, 5, "28/09/2026-04/10/2026"},
        {44, 52, "28/06/2027-04/07/2027"}, // the last weeks run beyond the year's last day
    };
    for (const Cas& c : cas) {
        DefinirPeriodeVieScolaireSemaines(c.Premiere, c.Derniere);
        EXPECT_EQ(Dates(), c.Dates) << c.Premiere << "-" << c.Derniere;
    }
}

TEST_F(OngletAbsences_, PlageDUnDomaineEtDeDates) {
    AffichagePeriodes.Selection = SelectionPeriode{};
    TypeDomaineHebdomadaire d{};
    d.Ajouter(3);
    d.Ajouter(6);
    DefinirPeriodeVieScolaireDomaine(d);
    EXPECT_EQ(Dates(), "14/09/2026-11/10/2026");
    EXPECT_EQ(AffichagePeriodes.Selection.Genre, 3) << "the display period follows the weeks";
    EXPECT_EQ(DateEnTexteCourt(AffichagePeriodes.Selection.DateDebut), "14/09/2026");

    DefinirPeriodeVieScolaire(essai::Quinzaine::Jour(2, 10), essai::Quinzaine::Jour(20, 10));
    EXPECT_EQ(Dates(), "02/10/2026-20/10/2026");
    EXPECT_EQ(DateEnTexteCourt(AffichagePeriodes.Selection.DateDebut) + "-" +
                  DateEnTexteCourt(AffichagePeriodes.Selection.DateFin),
              "02/10/2026-20/10/2026");
}

TEST_F(OngletAbsences_, TexteDeLaSemaine) {
    // Monday to Friday open: the week's text ends on its fifth open day
    CalendrierBase c = LireCalendrier();
    c.DemiJournees = {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0};
    quinzaine.calendrier = c;
    EXPECT_EQ(TexteSemaineAbsences(0), "Semaine 1 (du 31/08/2026 au 04/09/2026)") << "the index counts from 0";
    EXPECT_EQ(TexteSemaineAbsences(4), "Semaine 5 (du 28/09/2026 au 02/10/2026)");
}

TEST_F(OngletAbsences_, SemainesConsultablesAutourDuJour) {
    using Q = essai::Quinzaine;
    struct Cas {
        double Jour;
        bool Toutes;
        int32_t Apres, Avant;
        const char* Semaines;
    };
    const Cas cas[] = {
        {Q::Jour(16), false, 0, 0, "3"},              // Wednesday of week 3
        {Q::Jour(16), false, 2, 1, "2,3,4,5"},
        {Q::Jour(1), false, 1, 3, "1,2"},             // never below week 1
        {Q::Jour(1, 7), false, 4, 1, "43,44,45,46,47,48"}, // 1 July 2027, week 44
        {Q::Jour(30, 6), false, 20, 0, "44,45,46,47,48,49,50,51,52"}, // never beyond 52
        {EncoderDate(2026, 8, 31), false, 2, 2, ""},  // the grid's first day, before the year
        {Q::Jour(5, 7), false, 2, 2, ""},             // after the year's last day
        {Q::Jour(5, 7), true, 0, 0, "all"},           // every week, whatever the date
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(DateEnTexteCourt(c.Jour));
        jourOngletAbsences = c.Jour;
        const std::string attendu = std::string(c.Semaines) == "all" ? Semaines([] {
            TypeDomaineHebdomadaire d{};
            for (int32_t w = 1; w <= 52; ++w) d.Ajouter(w);
            return d;
        }())
                                                                    : c.Semaines;
        EXPECT_EQ(Semaines(SemainesConsultables(c.Toutes, c.Apres, c.Avant)), attendu);
    }
}

TEST(PageVieScolaireVisible, RechercheAvecRetour) {
    struct Cas {
        int Demandee;
        std::array<bool, kNombrePagesVieScolaire> Visibles;
        int Attendue;
    };
    const Cas cas[] = {
        {0, {1, 1, 1, 1, 1, 1, 1}, 0},
        {3, {1, 0, 0, 0, 0, 1, 1}, 5},
        {6, {0, 0, 1, 0, 0, 0, 0}, 2},  // after the last page, the first ones
        {6, {1, 0, 0, 0, 0, 0, 1}, 6},
        {9, {0, 1, 0, 0, 0, 0, 0}, 1},  // an index out of range starts from the first page
        {4, {0, 0, 0, 0, 0, 0, 0}, -1}, // nothing to show
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Demandee);
        EXPECT_EQ(PageVisibleDepuis(c.Demandee, [&c](int p) { return c.Visibles[size_t(p)]; }), c.Attendue);
    }
}

} // namespace
