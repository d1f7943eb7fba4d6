// A new base and the demonstration base, made as the program makes them with today fixed at
// 15/12/2026: the school year 2026-2027 from Monday 31/08/2026, three dated trimesters, a pupil
// placed for that year (memberships run to the first date + 364); the year is still there once the
// base is saved and reopened.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>
#include <string>

#include "admin/parameters/Parametres.h"
#include "app/BaseDemo.h"
#include "app/FicheMenus.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/NettoyageBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "recordstore/CoquillePourDonnees.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/structure/SelectionPeriodes.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/EssaiTables.h"

using namespace tvl;

namespace {

constexpr double kPremiere = 46265; // lundi 31/08/2026
constexpr double kDerniere = kPremiere + 363;

double Aujourdhui() { return 46371.4; } // 15/12/2026

class AnneeNouvelleBase : public ::testing::Test {
protected:
    void SetUp() override {
        AujourdhuiPeriodes = &Aujourdhui;
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
    }
    void TearDown() override {
        if (BaseChargee()) FermerBase();
    }
    std::string Chemin(const std::string& nom) const { return dossier.path().toStdString() + "/" + nom; }

    // The year, the three trimesters and the semesters of the open base.
    void VerifierAnnee() {
        EXPECT_EQ(PremiereDate(), kPremiere);
        EXPECT_EQ(DerniereDate(), kDerniere);
        EXPECT_EQ(AnneeScolaire(), "2026-2027");
        const double debuts[] = {kPremiere, kPremiere + 90, kPremiere + 180};
        const double fins[] = {kPremiere + 89, kPremiere + 179, kDerniere};
        for (uint32_t t = 0; t < 3; ++t) {
            SelectionPeriode s;
            CalculerSelectionPeriode(kPeriodeT1 + t, s);
            EXPECT_EQ(s.DateDebut, debuts[t]) << "T" << t + 1;
            EXPECT_EQ(s.DateFin, fins[t]) << "T" << t + 1;
        }
    }

    QTemporaryDir dossier;
    ::essai::GardeCrochet<double (*)()> jour_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    ::essai::GardeCrochet<CoquillePourDonnees> coquille_{CoquilleDonnees};
    ::essai::GardeCrochet<OptionsNettoyage> nettoyage_{OptionsNettoyageBase};
};

TEST_F(AnneeNouvelleBase, UneNouvelleBaseALAnneeDAujourdhui) {
    const std::string chemin = Chemin("College.TVL");
    CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(chemin);
    };
    CmdNouveau();
    ASSERT_TRUE(BaseChargee());
    VerifierAnnee();
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerEleve("MARTIN", "Lucie", classe, 39000));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    EXPECT_EQ(LireDateFinClasseEleveEntreDates(eleve, kPremiere, kDerniere), kPremiere + 364);
    EnregistrerBase(0);
    EXPECT_FALSE(BaseModifiee());
    FermerBase();

    ASSERT_TRUE(OuvrirBase(chemin, false));
    VerifierAnnee();
    EXPECT_EQ(LireDateFinClasseEleveEntreDates(eleve, kPremiere, kDerniere), kPremiere + 364);
}

TEST_F(AnneeNouvelleBase, LaBaseDeDemonstrationAussi) {
    const std::string chemin = Chemin("Demo.TVL");
    ASSERT_TRUE(ConstruireBaseDemo(chemin));
    ASSERT_TRUE(OuvrirBase(chemin, false));
    VerifierAnnee();
}

// Last year's base is read in memory from the defaults, as any base is loaded: a value that no file
// holds does not come from the base closed before it.
TEST_F(AnneeNouvelleBase, LaBaseDeLAnneeDernierePartDesDefauts) {
    std::optional<std::string> nom = Chemin("Annee2026.TVL");
    CoquilleDonnees.ChoisirFichierEnregistrement = [&nom](const std::string&, const std::string&, const std::string&) { return nom; };
    CmdNouveau();
    ASSERT_TRUE(BaseChargee());
    EnregistrerBase(0);
    FermerBase();
    nom = Chemin("Autre.TVL");
    CmdNouveau();
    ASSERT_TRUE(BaseChargee());
    ASSERT_TRUE(parametres::ModifierNumeroCourrier(57));
    EnregistrerBase(0);
    FermerBase();

    ::essai::GardeCrochet<AdministrationPourDonnees> administration(AdministrationDonnees);
    AdministrationDonnees.ConstruireDepuisAnneePrecedente = [] {
        OptionsNettoyageBase.PremierJour = PremiereDate() + 365;
        return true;
    };
    nom = Chemin("Annee2027.TVL");
    ASSERT_TRUE(OuvrirBase(Chemin("Annee2026.TVL"), true));
    EXPECT_EQ(EntreeCourante()->NomFichier(), "Annee2027.TVL");
    EXPECT_EQ(AnneeScolaire(), "2027-2028");
    EXPECT_EQ(NumeroCourrier(), 0);
}

// The new year's base built from the demonstration base puts the recaps' date range on the new
// year's first and last dates.
TEST_F(AnneeNouvelleBase, LaNouvelleAnneeDeLaDemonstrationBorneLesRecapitulatifs) {
    ::essai::GardeCrochet<DatesRecapitulatifs> recapitulatifs(DatesRecapitulatifsAbsences);
    DatesRecapitulatifsAbsences = {kPremiere, kPremiere + 7};
    ASSERT_TRUE(ConstruireBaseDemo(Chemin("Demo.TVL")));
    ::essai::GardeCrochet<AdministrationPourDonnees> administration(AdministrationDonnees);
    // the Monday a year later
    const double suivante = kPremiere + 364;
    AdministrationDonnees.ConstruireDepuisAnneePrecedente = [suivante] {
        OptionsNettoyageBase.PremierJour = suivante;
        return true;
    };
    std::optional<std::string> nom = Chemin("Demo2027.TVL");
    CoquilleDonnees.ChoisirFichierEnregistrement = [&nom](const std::string&, const std::string&, const std::string&) { return nom; };
    ASSERT_TRUE(OuvrirBase(Chemin("Demo.TVL"), true));
    ASSERT_EQ(EntreeCourante()->NomFichier(), "Demo2027.TVL");
    EXPECT_EQ(PremiereDate(), suivante);
    EXPECT_EQ(DatesRecapitulatifsAbsences.Debut, PremiereDate());
    EXPECT_EQ(DatesRecapitulatifsAbsences.Fin, DerniereDate());
    EXPECT_GT(DatesRecapitulatifsAbsences.Fin, suivante + 300);
}

} // namespace
