// The exclusions from a course on the absence grid: the click rules (delete, shrink, extend, join,
// create to the end of a course or for one place), the conversions after the hour grid or the
// grid's origin changed, and the detention booked twice on one slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "EssaiQuinzaine.h"
#include "recordstore/NetQa.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/EssaiTables.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"

using namespace tvl;

namespace {

using Exclusions = std::vector<std::pair<int32_t, int32_t>>; // place in week 1, duration

class ExclusionsCours_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        NaturesPunitionCreerParDefaut();
        exclusion = NaturePunitionDeGenre(kGenrePunitionExclusion);
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("DURAND");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        LongSetAjouter(eleve, eleves);
    }
    void TearDown() override {
        LongSetLiberer(eleves);
        essai::RendreBase();
    }
    void excCreer(int32_t placeSemaine, int32_t duree, int32_t semaine = 1) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = exclusion;
        r.PlaceExclusion = int32_t(ConvertirPlaceSemaineEnPlace(placeSemaine, semaine));
        r.DateDemande = ConvertirPlaceEnDate(uint32_t(r.PlaceExclusion));
        r.Duree = duree;
        ASSERT_TRUE(PunitionCreer(r, false));
    }
    Exclusions excListe() {
        Exclusions v;
        StockageAllerAuRecord(UniteEleves().Table(), eleve);
        EleveParcourirExclusions(
            [](void* d) {
                int32_t semaine = 0;
                bool ouvre = false;
                const int32_t p = ConvertirPlaceEnPlaceSemaine(uint32_t(PunitionCourante().PlaceExclusion), semaine, ouvre);
                static_cast<Exclusions*>(d)->push_back({p, PunitionCourante().Duree});
                return false;
            },
            &v);
        std::sort(v.begin(), v.end());
        return v;
    }
    essai::Quinzaine q;
    uint32_t exclusion = 0, eleve = 0;
    LongSet eleves{};
};

// Four places a day, Monday to Friday: Tuesday's places of the week are 4 to 7.
TEST_F(ExclusionsCours_, ReglesDuClic) {
    struct Cas {
        const char* Nom;
        Exclusions Avant;
        int32_t Clic, Fin;
        bool Retirer;
        Exclusions Apres;
    } cas[] = {
        {"first place of a one-place exclusion: deleted", {{1, 1}}, 1, 0, false, {}},
        {"first place of a three-place exclusion: deleted", {{4, 3}}, 4, 0, false, {}},
        {"its second place: shrunk to one", {{4, 3}}, 5, 0, false, {{4, 1}}},
        {"its third place: shrunk to two", {{4, 3}}, 6, 0, false, {{4, 2}}},
        {"the place right after: extended to four", {{4, 3}}, 7, 0, false, {{4, 4}}},
        {"a place inside, to be removed: deleted", {{4, 3}}, 6, 0, true, {}},
        {"between two exclusions: joined, the sum plus one", {{4, 1}, {6, 1}}, 5, 0, false, {{4, 3}}},
        {"the place just before: the later one starts there", {{5, 2}}, 4, 0, false, {{4, 3}}},
        {"a day's first place never joins the day before", {{3, 1}}, 4, 0, false, {{3, 1}, {4, 1}}},
        {"a free place without course: one place", {}, 9, 0, false, {{9, 1}}},
        {"a range without course: its length", {}, 1, 3, false, {{1, 2}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        PunitionsSupprimerToutes();
        for (const auto& [place, duree] : c.Avant) excCreer(place, duree);
        ExclusionsAppliquerSurGrille(eleves, c.Clic, c.Fin, 0, 1, c.Retirer);
        EXPECT_EQ(excListe(), c.Apres);
    }
}

// A click on a course creates an exclusion to the course's end, with its subject; a course next to
// a place keeps the exclusions on either side apart.
TEST_F(ExclusionsCours_, CoursDeLEleve) {
    // Wednesday morning (places 8 and 9 of the week): subject 12.
    const uint32_t cours = q.Cours({{0, 12, 0, 8, 2}}).at(0);
    ExclusionsAppliquerSurGrille(eleves, 8, 0, 0, 1, false);
    ASSERT_EQ(excListe(), (Exclusions{{8, 2}}));
    EXPECT_EQ(PunitionCourante().Matiere, 12u);
    EXPECT_EQ(EleveExclusionPendantCours(cours, eleve, 1), StockageNumeroRecordCourant(UnitePunitions().Table()));
    EXPECT_EQ(EleveExclusionPendantCours(cours, eleve, 2), 0u);
    EXPECT_EQ(EleveExclusionPendantCours(0, eleve, 1), 0u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    EXPECT_TRUE(EleveExclusionAPlace(ConvertirPlaceSemaineEnPlace(9, 1))) << "the course holds it";
    PunitionsSupprimerToutes();
    ExclusionsAppliquerSurGrille(eleves, 9, 0, 0, 1, false);
    EXPECT_EQ(excListe(), (Exclusions{{9, 1}})) << "from its second place to its end";
    // The place after the course: its neighbour is a course place, no join.
    ExclusionsAppliquerSurGrille(eleves, 10, 0, 0, 1, false);
    EXPECT_EQ(excListe(), (Exclusions{{9, 1}, {10, 1}}));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    EXPECT_EQ(EleveCompterExclusionsEntreDates(essai::Quinzaine::Jour(2), essai::Quinzaine::Jour(2)), 2u);
    EXPECT_EQ(EleveCompterExclusionsEntreDates(essai::Quinzaine::Jour(3), essai::Quinzaine::Jour(30)), 0u);
}

// A second nature of kind 0 sorting first becomes the exclusion nature the walks follow.
TEST_F(ExclusionsCours_, NatureDExclusion) {
    excCreer(1, 1);
    ASSERT_TRUE(NaturePunitionCreer("A exclure", kGenrePunitionExclusion));
    EXPECT_EQ(excListe(), Exclusions{});
    exclusion = NaturePunitionDeGenre(kGenrePunitionExclusion);
    excCreer(2, 1);
    EXPECT_EQ(excListe(), (Exclusions{{2, 1}}));
}

// The places per day from 10 to 8 (same minutes): slot 9 becomes the last, 7; an execution slot
// past the new day's end becomes places per day + 1. Then the origin one week later: places lose
// 7 days of places, a negative one becomes 0, and a date asked before the new origin moves to it.
TEST_F(ExclusionsCours_, ConversionsDeLaGrille) {
    const uint32_t retenue = NaturePunitionDeGenre(kGenrePunitionRetenue);
    q.grille.PlacesParJour = 8;
    q.grille.HeuresParJour = 8;
    struct Cas {
        const char* Nom;
        int32_t AncienneMinutes, AnciennesPlaces;
        uint32_t Nature;
        int32_t Place, Creneau;
        int32_t PlaceAttendue, CreneauAttendu;
    } cas[] = {
        {"slot 9 of day 2 of ten", 60, 10, exclusion, 2 * 10 + 9, 0, 2 * 8 + 7, 0},
        {"slot 3 of day 1 of ten", 60, 10, exclusion, 13, 0, 11, 0},
        {"half-hour places: slot 6 at 3 hours", 30, 16, exclusion, 16 + 6, 0, 8 + 3, 0},
        {"execution slot past the end", 60, 10, retenue, 0, 10, 0, 9},
        {"execution slot at the end", 60, 10, retenue, 0, 9, 0, 9},
        {"execution slot of half-hours", 30, 16, retenue, 0, 4, 0, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        PunitionsSupprimerToutes();
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = c.Nature;
        r.PlaceExclusion = c.Place;
        r.PlaceExecution = c.Creneau;
        r.DateDemande = essai::Quinzaine::Jour(1);
        ASSERT_TRUE(PunitionCreer(r, false));
        PunitionsConvertirPlacesGrilleHoraire(c.AncienneMinutes, c.AnciennesPlaces);
        ASSERT_TRUE(PunitionsTrouverParIdent(PunitionCourante().Ident));
        EXPECT_EQ(PunitionCourante().PlaceExclusion, c.PlaceAttendue);
        EXPECT_EQ(PunitionCourante().PlaceExecution, c.CreneauAttendu);
    }

    q.grille.PlacesParJour = 4;
    q.grille.HeuresParJour = 4;
    const double origine = OrigineGrille();
    struct Origine {
        int32_t Place;
        double Date;
        int32_t Attendue;
        double DateAttendue;
    } origines[] = {{40, origine + 10, 40 - 28, origine + 10}, {10, origine + 20, 0, origine + 20}, {10, origine + 2, 2, origine + 7}};
    PunitionsSupprimerToutes();
    std::vector<uint32_t> numeros;
    for (const Origine& o : origines) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = exclusion;
        r.PlaceExclusion = o.Place;
        r.DateDemande = o.Date;
        ASSERT_TRUE(PunitionCreer(r, false));
        numeros.push_back(StockageNumeroRecordCourant(UnitePunitions().Table()));
    }
    FixerOrigineGrille(origine + 7);
    PunitionsDecalerOrigine(origine);
    for (uint32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), numeros[i]));
        EXPECT_EQ(PunitionCourante().PlaceExclusion, origines[i].Attendue);
        EXPECT_EQ(PunitionCourante().DateDemande, origines[i].DateAttendue);
    }
}

// Slot 0 matches any other detention of the day; a slot only that slot; the record being edited
// never matches; pupil 0 or date 0 never.
TEST_F(ExclusionsCours_, RetenueMemeCreneau) {
    const uint32_t retenue = NaturePunitionDeGenre(kGenrePunitionRetenue);
    const double jour = essai::Quinzaine::Jour(8);
    Punition r;
    PunitionVider(r);
    r.Eleve = eleve;
    r.Nature = retenue;
    r.DateExecution = jour;
    r.PlaceExecution = 3;
    ASSERT_TRUE(PunitionCreer(r, false));
    const uint32_t edite = StockageNumeroRecordCourant(UnitePunitions().Table());
    struct Cas {
        uint32_t Eleve, Ignorer;
        double Date;
        int32_t Creneau;
        bool Trouvee;
    } cas[] = {{eleve, 0, jour, 0, true},  {eleve, 0, jour, 3, true},  {eleve, 0, jour, 2, false},
               {eleve, edite, jour, 0, false}, {eleve, 0, jour + 1, 0, false}, {0, 0, jour, 0, false},
               {eleve, 0, 0.0, 0, false}};
    for (const Cas& c : cas) {
        uint32_t trouvee = 99;
        EXPECT_EQ(EleveRetenueMemeCreneau(c.Eleve, c.Ignorer, trouvee, c.Date, c.Creneau), c.Trouvee)
            << c.Eleve << " " << c.Ignorer << " " << c.Date << " " << c.Creneau;
        EXPECT_EQ(trouvee, c.Trouvee ? edite : 0u);
    }
    uint32_t trouvee = 0;
    EXPECT_FALSE(EleveTIGMemeCreneau(eleve, 0, trouvee, jour, 0)) << "another nature";
}

} // namespace
