// Writes that must reach the base, on a base made on disk, saved and reopened: the national-exam
// settings, the services' defaults block that new services take, and a school-life closing date
// outside the year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basefile/EnteteBase.h"
#include "basefile/EssaiBaseDisque.h"
#include "basefile/ReglagesEntete.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

class EcrituresEntete : public essai::BaseSurDisque {
protected:
    std::vector<std::string> messages;
    void SetUp() override {
        PreparerCoquille();
        choix = Chemin("Ecole.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(true, true));
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
    }
    void Rouvrir() {
        EnregistrerBase(0);
        FermerBase();
        ASSERT_TRUE(OuvrirBase(Chemin("Ecole.TVL"), false));
    }
};

// The thresholds and the first export option come back; the fourth-year option is 0 again.
TEST_F(EcrituresEntete, ParametresDuBrevetGardesAvecLaBase) {
    const ParametresExamenBase neuve = LireParametresExamenBase();
    EXPECT_EQ(neuve.SeuilNiveauA2, 2560);
    EXPECT_EQ(neuve.SeuilAvisBrevet, 28160);
    EXPECT_FALSE(ModifierParametresExamenBase(neuve)) << "nothing changed";
    ParametresExamenBase v{2304, 25600, 2, 1};
    ASSERT_TRUE(ModifierParametresExamenBase(v));
    Rouvrir();
    const ParametresExamenBase lue = LireParametresExamenBase();
    EXPECT_EQ(lue.SeuilNiveauA2, 2304);
    EXPECT_EQ(lue.SeuilAvisBrevet, 25600);
    EXPECT_EQ(lue.ExportHistoireGeo, 2);
    EXPECT_EQ(lue.ExportOptionsQuatrieme, 0);
}

// The block read with the base, not what the process last held, is what new services take.
TEST_F(EcrituresEntete, LesServicesNeufsPrennentLeBlocDeLaBase) {
    {
        TCrochetTable crochet;
        Entete.AffichageServices[3] = 1; // appraisals entered by sub-service
        Entete.AffichageServices[0] = 0;
    }
    Rouvrir();
    ParamServiceParDefaut[3] = 0;
    ParamServiceParDefaut[0] = 1;
    Rouvrir();
    EXPECT_EQ(ParamServiceParDefaut[3], 1);
    EXPECT_EQ(ParamServiceParDefaut[0], 0);
    Service s;
    ServicesInitialiserEnregistrement(s);
    ServiceInitialiserParDefaut(s);
    EXPECT_EQ(s.SaisieAppreciationSousServices, 1);
    EXPECT_EQ(s.AfficherSousServices, 0);
}

// A closing date typed for a class's period: one outside the school year is refused and the stored
// one stays; one inside is kept, saved and reopened.
TEST_F(EcrituresEntete, DateDeClotureHorsDeLAnneeRefusee) {
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    CreerRelationsPeriodeClassePourClasse(classe);
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, kPeriodeT1));
    const uint32_t lien = StockageNumeroRecordCourant(UniteRelationsPeriodeClasse().Table());
    const double stockee = RelationPeriodeClasseCourante().DateClotureVS, debut = LireCalendrier().PremierJour;
    const auto saisir = [&](double date) {
        LongSet ensemble{};
        LongSetInitialiser(ensemble);
        LongSetAjouter(lien, ensemble);
        ModifierDateClotureVSRelationsPeriodeClasseDuTableau(ensemble, date);
        LongSetLiberer(ensemble);
        StockageAllerAuRecord(UniteRelationsPeriodeClasse().Table(), lien);
        return RelationPeriodeClasseCourante().DateClotureVS;
    };
    const struct {
        const char* Cas;
        double Date;
        bool Refusee;
    } cas[] = {{"la veille de l'année", debut - 1, true}, {"après son dernier jour", debut + 365, true}, {"son premier jour", debut, false},
               {"un jour du premier trimestre", debut + 40, false}};
    double attendue = stockee;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        messages.clear();
        if (!c.Refusee) attendue = c.Date;
        EXPECT_EQ(saisir(c.Date), attendue);
    }
    Rouvrir();
    ASSERT_TRUE(StockageAllerAuRecord(UniteRelationsPeriodeClasse().Table(), lien));
    EXPECT_EQ(RelationPeriodeClasseCourante().DateClotureVS, debut + 40);
}

} // namespace
