// Un élève sorti de son ancienne classe, comme le fait la liste des élèves : ce qu'il a sur les dates
// (absences, punitions, sanctions, exclusions de cours) ; la confirmation parle des absences et des
// exclusions, et de rien d'autre.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnEleve.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/notes/ComptesEntreDates.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/personnes/TvlRelationClasseEleve.h"

namespace tvl {
namespace {

// Each test starts from an empty base with one school year, classes 6A and 6B, and a pupil who
// spends days f to f + 29 in 6A and the rest of the year in 6B. The helpers below add one dated
// event each for that pupil, and days are counted from f. Messages go to a replaced hook that
// stores their text, so a test can read what the confirmation said.
class SortieClasse : public ::testing::Test {
protected:
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    std::vector<std::string> messages;
    uint32_t classeA = 0, classeB = 0, eleve = 0;
    double f = 0;

    void SetUp() override {
        // Answering No keeps the removal from going through, so the same pupil can serve for every
        // row of the table. The lambda holds this, so it must not be called once the fixture is
        // gone.
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrNo);
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2025, 9, 1); // un lundi
        // Both ends count, so + 364 gives a year of 365 days. The calendar is read, changed and
        // written back, which keeps its other fields.
        c.DernierJour = c.PremierJour + 364;
        EcrireCalendrier(c);
        f = std::floor(PremiereDateAnneeRelations());
        ASSERT_TRUE(CreerClasse("6A"));
        // The creation leaves the new class as the current record, and its number is read at once,
        // before another creation moves the cursor.
        classeA = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerClasse("6B"));
        classeB = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerEleve("MARTIN", "Paul", classeA, 39000));
        eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        // en 6B dès le deuxième mois : 6A est son ancienne classe
        ASSERT_EQ(AffecterEleveALaClasse(eleve, classeB, f + 30, f + 364), ResultatPlacement::Fait);
        // The placement in 6B from f + 30 must have left the first month in 6A, otherwise there
        // would be no former class to leave.
        ASSERT_EQ(LireClasseEleveALaDate(eleve, f + 1), classeA);
        NaturesPunitionCreerParDefaut();
    }
    void TearDown() override { FermerBase(); }

    // The day becomes a place, which is then widened to the first and last places of its half day.
    // A failed ASSERT leaves only this helper: the test is marked as failed but goes on.
    void Absence(double jour) {
        uint32_t place = 0;
        ASSERT_TRUE(EssayerConvertirDateEnPlace(jour, place));
        ASSERT_TRUE(AbsenceCreer(eleve, 0, PremierePlaceDemiJournee(place), DernierePlaceDemiJournee(place), 0));
    }
    // An exclusion is stored as a punishment with a place, which is why the table expects both P
    // and X for it.
    void Exclusion(double jour) {
        uint32_t place = 0;
        ASSERT_TRUE(EssayerConvertirDateEnPlace(jour, place));
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(kGenrePunitionExclusion);
        r.PlaceExclusion = int32_t(place);
        r.DateDemande = jour;
        r.Duree = 1;
        ASSERT_TRUE(PunitionCreer(r, false));
    }
    // No place is set here: the detention is dated by DateDemande alone and counts as P without X.
    void Retenue(double jour) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
        r.DateDemande = jour;
        ASSERT_TRUE(PunitionCreer(r, false));
    }
    void SanctionLe(double jour) {
        Sanction r;
        SanctionVider(r);
        r.Eleve = eleve;
        r.Date = jour;
        ASSERT_TRUE(SanctionCreer(r));
    }
};

// L'élève, en 6A le premier mois et en 6B ensuite, est sorti de 6A.
TEST_F(SortieClasse, LaConfirmationNommeCeQuIlADansLAncienneClasse) {
    const std::string absences = TraduireCle("EcnEleveLEleveADesAbsencesDansSonAncienneClasse"),
                      exclusions = TraduireCle("EcnEleveLEleveADesExclusionsDansSonAncienneClasse");
    // These are bits that add up: an absence on day 8 and an exclusion on day 9 give A | P | X.
    constexpr uint32_t A = kEvenementsAbsences, P = kEvenementsPunitions, S = kEvenementsSanctions, X = kEvenementsExclusions;
    const struct {
        const char* Cas;
        std::vector<double> Absences, Exclusions, Retenues, Sanctions; // jours après la première date
        uint32_t Evenements;
    } cas[] = {
        {"rien", {}, {}, {}, {}, 0},
        {"une absence le premier mardi", {1}, {}, {}, {}, A},
        {"une absence après les dates", {43}, {}, {}, {}, 0},
        {"une exclusion le dernier jour des dates", {}, {29}, {}, {}, P | X},
        {"une exclusion le lendemain", {}, {30}, {}, {}, 0},
        {"les deux", {8}, {9}, {}, {}, A | P | X},
        {"une retenue", {}, {}, {3}, {}, P},
        {"une retenue après les dates", {}, {}, {31}, {}, 0},
        {"une sanction", {}, {}, {}, {5}, S},
        {"une sanction après les dates", {}, {}, {}, {40}, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        // The deletion of absences takes no pupil number and works on the current record, so the
        // cursor is placed first. Clearing all three kinds keeps the events of one row out of the
        // next.
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        EleveSupprimerAbsences();
        PunitionsSupprimerToutes();
        SanctionsSupprimerToutes();
        for (double j : c.Absences) Absence(f + j);
        for (double j : c.Exclusions) Exclusion(f + j);
        for (double j : c.Retenues) Retenue(f + j);
        for (double j : c.Sanctions) SanctionLe(f + j);
        // The creations may have moved the cursor, and the next call also reads the current pupil.
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        // The last day is included: an exclusion on day 29 counts, one on day 30 does not.
        EXPECT_EQ(EleveEvenementsEntreDates(f, f + 29), c.Evenements);
        messages.clear();
        // la confirmation répondue Non : l'élève reste
        EXPECT_FALSE(EnleverUnEleveDeClasse(
            eleve, classeA, f, f + 29, [](uint32_t, double, double) { return false; }, [](uint32_t) { return true; }));
        // One message is expected even in the row without events, since the confirmation is asked
        // there too.
        ASSERT_EQ(messages.size(), 1u);
        // Comparing two booleans also catches a text that should be absent: for a detention or a
        // sanction alone, neither sentence may appear.
        EXPECT_EQ(messages[0].find(absences) != std::string::npos, (c.Evenements & A) != 0) << messages[0];
        EXPECT_EQ(messages[0].find(exclusions) != std::string::npos, (c.Evenements & X) != 0) << messages[0];
        EXPECT_EQ(LireClasseEleveALaDate(eleve, f + 1), classeA);
    }
}

} // namespace
} // namespace tvl
