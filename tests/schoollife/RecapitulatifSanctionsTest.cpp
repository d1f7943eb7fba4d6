// The recap page's weeks over the timetable fixture's year (week 1 from the grid's first Monday):
// the weeks a period selects and the period a range of weeks gives, as tables of cases. And the
// recap as the pupil file's sanctions page, the supervisor logged in: its tab clicked, the lists
// of the pupil chosen in the pupils view over the general period, its own title, and its leaving.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <memory>

#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "schoollife/discipline/LignesRecapitulatifSanctions.h"
#include "schoollife/discipline/RecapitulatifSanctions.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/PlacesHoraires.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

class SemainesRecapitulatifEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    double d = 0; // week 1's Monday

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        d = std::trunc(OrigineGrille());
        ASSERT_GT(d, 0);
    }
};

TEST_F(SemainesRecapitulatifEssai, LesSemainesDUnePeriode) {
    struct Cas {
        const char* nom;
        double debut, fin; // days from week 1's Monday
        int32_t premiere, derniere;
    };
    const Cas cas[] = {
        {"one whole week", 0, 6, 1, 1},
        {"a start in the middle of a week takes that week", 2, 4, 1, 1},
        {"the second week, ending on its Sunday: no extra week", 7, 13, 2, 2},
        {"ending on the next Monday adds that week", 7, 14, 2, 3},
        {"a start before week 1 gives week 0", -2, 4, 0, 1},
        {"three weeks from a Thursday", 10, 27, 2, 4},
        {"a time of day on the last day", 7, 13.4, 2, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const SemainesRecapitulatif s = SemainesDePeriodeRecapitulatif(d + c.debut, d + c.fin);
        EXPECT_EQ(s.Premiere, c.premiere);
        EXPECT_EQ(s.Derniere, c.derniere);
    }
}

TEST_F(SemainesRecapitulatifEssai, LaPeriodeDesSemainesResteDansLAnnee) {
    const CalendrierBase cal = LireCalendrier();
    const double premierJour = std::trunc(cal.PremierJour), dernierJour = std::trunc(cal.DernierJour);
    struct Cas {
        const char* nom;
        int32_t premiere, derniere;
        double debut, fin;
    };
    const Cas cas[] = {
        {"the second week, Monday to Sunday", 2, 2, d + 7, d + 13},
        {"weeks far apart: every day between", 2, 5, d + 7, d + 34},
        {"week 0 starts on the year's first day", 0, 1, std::max(d - 7, premierJour), std::min(d + 6, dernierJour)},
        {"past the year the end is its last day", 50, 54, d + 7 * 49, dernierJour},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        double debut = 0, fin = 0;
        PeriodeDeSemainesRecapitulatif(c.premiere, c.derniere, debut, fin);
        EXPECT_EQ(debut, std::max(c.debut, premierJour));
        EXPECT_EQ(fin, std::min(c.fin, dernierJour));
        EXPECT_GE(debut, premierJour);
        EXPECT_LE(fin, dernierJour);
    }
}

// ---- The pupil file's page ------------------------------------------------------------------

class FicheEleveRecapitulatifEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    // the general period at its start: no choice yet, the whole year
    essai::GardeCrochet<EtatAffichagePeriodes> periodes_{AffichagePeriodes};
    essai::GardeCrochet<uint8_t> genre_{GenreRecapitulatifSanctions};
    QWidget fenetre;
    QWidget* hote = nullptr;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        AffichagePeriodes.Selection = {};
        if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
        NaturesSanctionCreerParDefaut();
        fenetre.resize(1000, 600);
        hote = new QWidget(&fenetre);
        hote->setObjectName("HoteFicheEleve");
        hote->setGeometry(0, 0, 1000, 600);
        fenetre.show();
        SelectionRessources.Genre = kVueRessourceEleves;
        VueRessourceCourante = kVueRessourceEleves;
    }
    void TearDown() override {
        RetirerFichesEleve();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        VueRessourceCourante = 0;
        OngletFichesEleveCourant = 0;
        EssaiEmploiDuTemps::TearDown();
    }
    static void Punition_(uint32_t eleve, double date) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
        r.DateDemande = date;
        r.Duree = 60;
        EXPECT_TRUE(PunitionCreer(r, false));
    }
};

TEST_F(FicheEleveRecapitulatifEssai, LaPageSanctionsDeLaFicheMontreLeRecapitulatifDeLEleve) {
    const CalendrierBase cal = LireCalendrier();
    // one at each end of the year, one of another pupil
    Punition_(e.alice, std::trunc(cal.PremierJour));
    Punition_(e.alice, std::trunc(cal.DernierJour) + 10.0 / 24);
    Punition_(e.bruno, std::trunc(cal.PremierJour) + 3);
    Sanction s;
    SanctionVider(s);
    s.Eleve = e.alice;
    s.Nature = NaturesSanctionNumeros().front();
    s.Date = std::trunc(cal.PremierJour) + 1;
    ASSERT_TRUE(SanctionCreer(s));

    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{e.alice});
    DisposerFichesEleve(hote);
    TFicheAffichageInfosEleve* fiche = FicheAffichageInfosEleve();
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->OngletVisible(kFicheSanctions));
    QTabBar* barre = fiche->OngletInfosEleve->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kFicheSanctions).center());
    QApplication::processEvents();
    ASSERT_TRUE(RecapPunitionSanctionDansFicheEleve());
    EXPECT_FALSE(RecapitulatifAffiche()) << "no recap page around it";
    TFicheAffichageRecapPunitionSanction* r = FicheRecapPunitionSanction();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(GenreRecapitulatifSanctions, kRecapPunitionsEtSanctions) << "both rights";
    EXPECT_TRUE(r->PanelTitre->isVisible()) << "its own title bar";
    EXPECT_FALSE(r->PanelComboClasse->isVisible());
    EXPECT_FALSE(r->PanelCBPunitionSanction->isVisible());
    EXPECT_EQ(RecapitulatifSanctionsNombrePunitions(), 2u) << "the year's two ends, the last at 10:00 included";
    EXPECT_EQ(RecapitulatifSanctionsNombreSanctions(), 1u);
    std::string nom;
    FormaterNomEleve(e.alice, 3, nom);
    EXPECT_EQ(r->PanelTitreListe1->Caption(), TraduireCle("EcnAffRecapPunitionSanctionListeDesPunitions") + " " + nom);
    EXPECT_TRUE(r->ListeRecapPunition->isVisible());
    EXPECT_TRUE(r->ListeRecapSanction->isVisible());
    test::SauverImage(&fenetre, "recapitulatif-sanctions-fiche-eleve-administrateur");

    // another pupil chosen: the file refreshes its page
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{e.bruno});
    RafraichirFichesEleve(0);
    QApplication::processEvents();
    EXPECT_EQ(RecapitulatifSanctionsNombrePunitions(), 1u);
    EXPECT_EQ(RecapitulatifSanctionsNombreSanctions(), 0u);
    FormaterNomEleve(e.bruno, 3, nom);
    EXPECT_EQ(r->PanelTitreSanction->Caption(), TraduireCle("EcnAffRecapPunitionSanctionPasDeSanction") + " " + nom);

    // leaving the file's page undocks the screen and frees its rows
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kFicheIdentite).center());
    QApplication::processEvents();
    EXPECT_FALSE(RecapPunitionSanctionAffichee());
    EXPECT_EQ(TableRecapitulatifSanctions(), nullptr);
}

} // namespace
