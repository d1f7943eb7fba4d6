// Un élève sorti de son ancienne classe, comme le fait la liste des élèves : la confirmation parle des
// absences et des exclusions de cours qu'il y a sur les dates, et de rien d'autre.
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
#include "tables/viescolaire/ComptesEntreDates.h"
#include "tables/viescolaire/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/personnes/TvlRelationClasseEleve.h"

namespace tvl {
namespace {

class SortieClasse : public ::testing::Test {
protected:
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    std::vector<std::string> messages;
    uint32_t classeA = 0, classeB = 0, eleve = 0;
    double f = 0;

    void SetUp() override {
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrNo);
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2025, 9, 1); // un lundi
        c.DernierJour = c.PremierJour + 364;
        EcrireCalendrier(c);
        f = std::floor(PremiereDateAnneeRelations());
        ASSERT_TRUE(CreerClasse("6A"));
        classeA = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerClasse("6B"));
        classeB = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerEleve("MARTIN", "Paul", classeA, 39000));
        eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        // en 6B dès le deuxième mois : 6A est son ancienne classe
        ASSERT_EQ(AffecterEleveALaClasse(eleve, classeB, f + 30, f + 364), ResultatPlacement::Fait);
        ASSERT_EQ(LireClasseEleveALaDate(eleve, f + 1), classeA);
        NaturesPunitionCreerParDefaut();
    }
    void TearDown() override { FermerBase(); }

    void Absence(double jour) {
        uint32_t place = 0;
        ASSERT_TRUE(EssayerConvertirDateEnPlace(jour, place));
        ASSERT_TRUE(AbsenceCreer(eleve, 0, PremierePlaceDemiJournee(place), DernierePlaceDemiJournee(place), 0));
    }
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
};

// L'élève, en 6A le premier mois et en 6B ensuite, est sorti de 6A.
TEST_F(SortieClasse, LaConfirmationNommeCeQuIlADansLAncienneClasse) {
    const std::string absences = TraduireCle("EcnEleveLEleveADesAbsencesDansSonAncienneClasse"),
                      exclusions = TraduireCle("EcnEleveLEleveADesExclusionsDansSonAncienneClasse");
    const struct {
        const char* Cas;
        std::vector<double> Absences, Exclusions; // jours après la première date
        bool Absent, Exclu;
    } cas[] = {
        {"rien", {}, {}, false, false},
        {"une absence le premier mardi", {1}, {}, true, false},
        {"une absence après les dates", {43}, {}, false, false},
        {"une exclusion le dernier jour des dates", {}, {29}, false, true},
        {"une exclusion le lendemain", {}, {30}, false, false},
        {"les deux", {8}, {9}, true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        EleveSupprimerAbsences();
        PunitionsSupprimerToutes();
        for (double j : c.Absences) Absence(f + j);
        for (double j : c.Exclusions) Exclusion(f + j);
        EXPECT_EQ(EvenementsEleveEntreDates(eleve, f, f + 29),
                  (c.Absent ? kEvenementsAbsences : 0u) | (c.Exclu ? kEvenementsExclusions : 0u));
        messages.clear();
        // la confirmation répondue Non : l'élève reste
        EXPECT_FALSE(EnleverUnEleveDeClasse(
            eleve, classeA, f, f + 29, [](uint32_t, double, double) { return false; }, [](uint32_t) { return true; }));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].find(absences) != std::string::npos, c.Absent) << messages[0];
        EXPECT_EQ(messages[0].find(exclusions) != std::string::npos, c.Exclu) << messages[0];
        EXPECT_EQ(LireClasseEleveALaDate(eleve, f + 1), classeA);
    }
}

} // namespace
} // namespace tvl
