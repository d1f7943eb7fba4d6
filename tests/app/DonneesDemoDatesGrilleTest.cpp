// The dated records of the demonstration base (absences, lateness, tests, and an exclusion, a
// detention, teachers' absences and an exemption added to them) keep their calendar date and time of
// day when the school year's first date moves a week earlier, and when the time grid goes from 30 to
// 60 minutes a place and back, through the routines the school-year tab and the time-grid tab run;
// the same once the base is saved and reopened.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "BaseDemoEssai.h"
#include "DatesDemoEssai.h"
#include "admin/parameters/Parametres.h"
#include "admin/parameters/ReglesAnnee.h"
#include "admin/settings/GrilleHoraire.h"
#include "basefile/CreationBase.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {
namespace {

using namespace essai_dates;

class DatesEtGrilleDemo : public essai_demo::BaseDemoOuverte {
protected:
    // The time-grid tab opened, its step chosen (0: one hour, 1: half an hour), then closed.
    static void ChangerPasCommeLOnglet(int pas) {
        QWidget hote;
        TPageGrilleHoraire page(&hote);
        page.ChangerPas(pas);
        page.AppliquerFermeture();
    }
    // The school-year tab: the first date moved, then the tab closed.
    static void DeplacerPremiereDateCommeLOnglet(double date) {
        const double origine = OrigineGrille();
        ChangerPremiereDateAnnee(DerniereDate() - date > 364, false, false, date, false, true);
        if (DerniereDate() > OrigineGrille() + 363) ModifierDateFinAnnee(OrigineGrille() + 363);
        ReinitialiserSemainesCourantes();
        RecalerDonneesSurNouvelleOrigine(origine);
    }
};

TEST_F(DatesEtGrilleDemo, ChaqueEnregistrementGardeSaDateEtSonHeure) {
    ASSERT_EQ(MinutesParPlace(), 30);
    EXPECT_EQ(GrilleHoraireBase.MinutesParPlace, 30) << "the base's step, as loaded";
    ASSERT_NO_FATAL_FAILURE(AjouterDatesManquantes());
    const std::vector<Date> avant = DatesDeLaBase();
    ASSERT_GT(avant.size(), 100u);

    const struct {
        const char* Etape;
        std::function<void()> Faire;
        int32_t Minutes;
    } etapes[] = {
        {"première date une semaine plus tôt", [] { DeplacerPremiereDateCommeLOnglet(PremiereDate() - 7); }, 30},
        {"grille d'une heure", [] { ChangerPasCommeLOnglet(0); }, 60},
        {"grille d'une demi-heure", [] { ChangerPasCommeLOnglet(1); }, 30},
    };
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.Etape);
        e.Faire();
        EXPECT_EQ(MinutesParPlace(), e.Minutes);
        EXPECT_EQ(GrilleHoraireBase.MinutesParPlace, e.Minutes);
        EXPECT_EQ(Ecarts(avant, DatesDeLaBase()), "");
    }
    EXPECT_TRUE(messages.empty()) << messages.front();

    const std::string chemin = dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString();
    ASSERT_TRUE(EnregistrerBase(0));
    FermerBase();
    ASSERT_TRUE(OuvrirBase(chemin, false));
    EXPECT_EQ(GrilleHoraireBase.MinutesParPlace, 30);
    EXPECT_EQ(Ecarts(avant, DatesDeLaBase()), "");
    FermerBase();
}

} // namespace
} // namespace tvl
